// How common a Russian word is, told by the running text of a large
// dictionary: the definitions and examples of Mueller's English-Russian one.
// No frequency list is installed; a word the entries use often in their own
// text is a common word (вещь, накопление), one they never use a rare one
// (аккумуляция, стагнация).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/opendict/opencorpora.h"

namespace opendict {

class TextCounts {
 public:
  // The Russian words of each entry of a dictd dictionary into Russian; an
  // entry the index names twice counts once.
  void AddRussianText(std::string_view index, std::string_view text);

  // Occurrences of a word form (lower case, е for ё).
  int Russian(const std::string& form) const;

  // Occurrences of the forms of the Russian lemma (as the lexicon spells it)
  // in its lexemes of the class `pos` ('n', 'a', 'v' or 'w'; 0 any); of the
  // lemma as written where the lexicon has no lexeme of it.
  int RussianLemma(const RussianLexicon& lexicon, const std::string& lemma, char pos) const;

  bool empty() const { return russian_.empty(); }

 private:
  std::unordered_map<std::string, int> russian_;
};

// A count as a rank: 0 a word the text never uses, 1 one it uses. Finer
// steps let the vaguer of two common words win (Ausfall: недостаток before
// авария), and the age of the one dictionary decide (Flughafen: аэродром,
// 12 times, before аэропорт, twice; Kassette: кессон before кассета).
int FrequencyClass(int count);

}  // namespace opendict
