// The Russian lexicon (OpenCorpora, as the npm package "az" ships it in
// dicts/): paradigms of suffixes, grammatical tags and prefixes, and the word
// list mapping every form to its paradigm.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/opendict/dawg.h"

namespace opendict {

struct RuForm {
  std::string suffix;               // UTF-8
  std::set<std::string> grammemes;  // "NOUN", "masc", "sing", "nomn", ...
  bool prefixed = false;            // comparative forms with по-, наи-
};

struct RuParadigm {
  std::vector<RuForm> forms;  // form 0 is the lemma
};

// A lexeme whose lemma is the word looked up.
struct RuLexeme {
  const RuParadigm* paradigm = nullptr;
  std::string stem;  // UTF-8, the word without its form's suffix
  int form = 0;      // the word's form: 0 the lemma, else a plural nominative, a participle or a feminine
};

class RussianLexicon {
 public:
  virtual ~RussianLexicon() = default;
  // Every lexeme whose lemma is `lemma` (lower case), in the lexicon's order;
  // when there is none, the nouns whose plural nominative it is and the verbs
  // whose participle it is, the adjectives whose superlative it is; when
  // there is none of those, the adjectives and
  // verbs whose feminine nominative (of an adjective or participle) it is.
  virtual std::vector<RuLexeme> Lemma(std::string_view lemma) const = 0;
  // The grammemes of each reading of the word form `word` (lower case);
  // none where the lexicon does not say.
  virtual std::vector<std::set<std::string>> FormGrammemes(std::string_view) const { return {}; }
};

// The az files. Load reads paradigms.array, suffixes.json,
// gramtab-opencorpora-int.json and words.dawg from `dir`.
class AzLexicon : public RussianLexicon {
 public:
  bool Load(const std::string& dir, std::string& error);
  std::vector<RuLexeme> Lemma(std::string_view lemma) const override;
  std::vector<std::set<std::string>> FormGrammemes(std::string_view word) const override;

 private:
  // Paradigm and form of each entry of `word` in words.dawg.
  std::vector<std::pair<unsigned, unsigned>> Hits(std::string_view word) const;
  std::vector<RuParadigm> paradigms_;
  // Paradigms that open with an abbreviation's forms before the full word's
  // (мес., месяц): the full word's forms alone, by paradigm, with the
  // number of the full word's first form.
  std::map<std::size_t, std::pair<std::size_t, RuParadigm>> unabbreviated_;
  Dawg words_;
};

// Grammemes of a tag such as "NOUN,anim,masc sing,nomn".
std::set<std::string> Grammemes(std::string_view tag);

}  // namespace opendict
