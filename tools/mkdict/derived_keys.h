// The Russian words of a source as the open data inflects them. A word given
// with only its part of speech (камбала [n]) is written in its citation form:
// its stem, its paradigm keys and the codes of its class (gender, animacy,
// aspect, object case) come from the Russian lexicon and the paradigm table,
// as the general dictionaries get them. A word given with a key is checked:
// when the lexicon knows the word as written but the key makes of it a
// citation form the lexicon does not know (камбала with A=ж1: камбалаа), the
// key is refused.
#pragma once

#include <string>
#include <vector>

#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/dict_source.h"
#include "tools/opendict/opencorpora.h"
#include "tools/opendict/russian_words.h"

namespace mkdict {

// Throws SourceError naming the line and the word for a word the lexicon does
// not know, or whose rows the table lacks, and for a refused key. `paradigms`
// names the table's source in messages.
void DeriveRussianWords(std::vector<SourceRecord>& records, Direction direction,
                        const opendict::RussianLexicon& lexicon, const opendict::ParadigmTable& table,
                        const std::string& paradigms, const std::string& name);

// A lexicon that knows no word: with it, a word given alone is refused and no
// key is checked.
class EmptyLexicon : public opendict::RussianLexicon {
 public:
  std::vector<opendict::RuLexeme> Lemma(std::string_view) const override { return {}; }
};

}  // namespace mkdict
