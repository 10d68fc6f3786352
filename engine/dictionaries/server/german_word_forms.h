// The German word of a user's entry as the module reads and builds it. The
// general dictionaries store a noun with its plural class and the stems of
// its plural (Apfel, indexed under Äpfel too), a verb under its stem with the
// stems of its other forms (schwimm: schwamm, geschwommen) and whether it is
// reflexive, so that the analysis finds the inflected forms and the
// synthesis builds them. A user's word is coded by
// the same functions (tools/opendict/german_words.h) from the same German
// lexicon, found beside the server as mkdict finds the Russian one
// (lexicon/german/); a word the lexicon lacks is coded by its ending.
//
// An entry keeps the word as it was given: a verb's record holds the stem
// with the ending its infinitive had as the word's first key, which the
// module reads for no German word, and its particle and "sich" in its codes;
// read back, they give the infinitive as it was written. A separable verb
// (anrufen) is stored under its base verb's stem with its particle in its
// codes, as the general dictionaries store it (ruft ... an); as a headword
// the module reads the general dictionary's readings of the base verb's
// forms too (Er ruft mich), and the sentence's particle chooses.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictfile/dict_entry.h"
#include "engine/dictionaries/server/general_noun_genders.h"
#include "tools/opendict/json.h"

namespace engine::dictserver {

// The noun and verb tables of the German lexicon (JSON objects keyed by the
// word). Only their members' places are read at first; an entry is parsed
// when it is asked for.
class GermanLexicon {
 public:
  // From the tables' texts; false when one is not a JSON object.
  bool Load(std::string nouns, std::string verbs);
  // `folder` + "lexicon/german/words.json" and "verbs.json"; null when
  // either is missing or unreadable. `folder` ends in "/".
  static std::shared_ptr<const GermanLexicon> LoadFrom(const std::string& folder);

  // The entry of a word (UTF-8), or null.
  const opendict::Json* Noun(const std::string& word) const { return nouns_.Find(word); }
  const opendict::Json* Verb(const std::string& word) const { return verbs_.Find(word); }

 private:
  class Table {
   public:
    bool Index(std::string text);
    const opendict::Json* Find(const std::string& word) const;

   private:
    struct Place {
      std::string_view word;  // in text_, or in decoded_ when written with escapes
      std::size_t at = 0, size = 0;
    };
    std::string text_;
    std::deque<std::string> decoded_;
    std::vector<Place> places_;  // by word
    mutable std::mutex lock_;
    mutable std::unordered_map<std::string, std::unique_ptr<opendict::Json>> parsed_;
  };
  Table nouns_, verbs_;
};

// What the store uses: the lexicon, and the general dictionary's noun
// genders, read from `folder` on first use.
void UseGermanLexiconFrom(const std::string& folder);
// Tests: exactly this one (null: words are coded by their endings).
void UseGermanLexicon(std::shared_ptr<const GermanLexicon> lexicon);
std::shared_ptr<const GermanLexicon> CurrentGermanLexicon();
// Tests: exactly these genders (null: none).
void UseGeneralNounGenders(std::shared_ptr<const GeneralNounGenders> genders);
std::shared_ptr<const GeneralNounGenders> CurrentGeneralNounGenders();

// The German side of an entry (`given`, Latin-1 words) as one stored word,
// into `word`, whose PosLetter (and a noun's ClassByte) the entry set: a
// word, or a verb's infinitive with "sich" before it. `source` for a
// headword, `transitive` when the Russian verb takes a direct object.
// False when the side is no such word (a phrase): `word` is then
// untouched. `variants` gets the further stems (Latin-1) the index finds
// a headword under.
bool StoreGermanWord(const std::vector<std::string>& given, bool source, bool transitive, mireld::TDictComponent& word,
                     std::vector<std::string>& variants);

// The words the German side was given with, from the stored word.
std::vector<std::string> GivenGermanWords(const mireld::TDictComponent& word);

}  // namespace engine::dictserver
