// German and Russian words linked through a third language: German -> X
// dictionaries (FreeDict deu-eng, deu-fra, ...) and X -> Russian ones
// (FreeDict eng-rus and Mueller's English-Russian, fra-rus, ...). A Russian
// translation of a German word that several independent languages reach is
// more likely its common sense than one a single dictionary gives.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/opendict/dictd.h"

namespace opendict {

// Mueller's English-Russian dictionary: each headword's Russian words (the
// lists of its numbered senses), and each English phrase of its examples
// ("to catch cold простудиться") with the Russian words given for it. Keys
// lower case, an infinitive without "to".
std::unordered_map<std::string, std::vector<std::string>> ReadMueller(std::string_view index, std::string_view text);

// A Russian word or phrase as the agreement compares it: е for ё, without
// stress marks; a capital stays (Стрелец the sign, стрелец the archer).
std::string RussianKey(std::string_view word);
// A German headword as the agreement compares it: without a leading "sich ".
std::string GermanKey(std::string_view headword);

class Agreement {
 public:
  // One third language. `german` holds the German -> X entries (their
  // translations as LatinTranslations gives them); `russian` maps X words to
  // Russian ones. A language given twice counts once.
  void AddLanguage(const std::string& name, const std::vector<DictdEntry>& german,
                   const std::unordered_map<std::string, std::vector<std::string>>& russian);

  // Each Russian word (as RussianKey) that a German headword reaches, with
  // the number of languages that reach it (with `partners_too`, it or its
  // other aspect).
  std::map<std::string, int> Reached(const std::string& german_headword, bool partners_too = false) const;
  // The same words with the number of X words, in all languages, that lead
  // to each.
  std::map<std::string, int> ReachedThroughWords(const std::string& german_headword) const;

  // The Russian words (as RussianKey) that a German headword reaches through
  // a language's main senses: one of the first `x_words` X words of the
  // German word, and one of the first `russian_words` Russian words of that
  // X word (Flug: flight: полёт, рейс).
  std::set<std::string> MainSenseReached(const std::string& german_headword, std::size_t x_words,
                                         std::size_t russian_words) const;

  // The German entries of the German -> X dictionaries: headword, part of
  // speech and gender as they give them, and how many languages carry it.
  struct GermanWord {
    std::string headword, pos, gender;
    int languages = 0;
  };
  std::vector<GermanWord> GermanWords() const;

  // Entries for the German nouns (of a gender), verbs and adjectives of one
  // word that `direct` lacks in their class, and adverbs it lacks in every
  // class: the Russian words at least two
  // languages reach, the most reached first (a verb or its other aspect;
  // among equals the one more X words lead to), a verb's other aspect left
  // to the build; the words more languages carry first.
  std::vector<DictdEntry> Entries(const std::vector<DictdEntry>& direct) const;

  // Gives an entry of one word that `entries` lists without a class the
  // adverb's, where a language carries it as an adverb and none as another
  // class (derzeit, inzwischen: the translations are the entry's own);
  // returns how many it gave.
  int GiveAdverbClass(std::vector<DictdEntry>& entries) const;

  // Gives a verb of one word that `entries` lists without sich the sich of
  // a reflexive verb (verspäten: sich verspäten), where two of `languages`,
  // whose dictionaries write sich with a reflexive verb, list it with sich
  // and none without; returns how many it gave.
  int GiveReflexiveMark(std::vector<DictdEntry>& entries, const std::vector<std::string>& languages) const;

  // Whether one of `languages`, whose dictionaries write sich with a
  // reflexive verb, lists the verb `headword` (without sich) with sich.
  bool HasReflexiveUse(const std::string& headword, const std::vector<std::string>& languages) const;

  // Whether a language labels the German word (as GermanKey) out of use or
  // rare in each of its entries of the class `pos` (dünken: [obs.] think).
  bool Dated(const std::string& headword, const std::string& pos) const;

  // Whether a language labels the German word (as GermanKey) a region's in
  // each of its entries of the class `pos` (heuer: [Süddt.] this year),
  // though the others do not.
  bool Regional(const std::string& headword, const std::string& pos) const;

  bool empty() const { return languages_.empty(); }

 private:
  // How many languages reach a Russian word, and through how many X words.
  struct Support {
    int languages = 0, words = 0;
  };
  std::map<std::string, Support> Reach(const std::string& german_headword, bool partners_too) const;
  // Whether a language gives the German word (as GermanKey) a class other
  // than the adverb (an entry without one says nothing).
  bool OfOtherClass(const std::string& key) const;

  struct Language {
    std::unordered_map<std::string, std::vector<std::string>> german;  // German key -> X words
    std::unordered_map<std::string, std::vector<std::string>> russian;  // X word -> Russian keys
    std::set<std::string> verbs_with_sich, verbs_without;  // German verbs as its headwords write them
  };
  std::map<std::string, Language> languages_;
  std::map<std::string, GermanWord> german_words_;      // by German key TAB pos
  std::map<std::string, std::set<std::string>> carried_;  // German key TAB pos -> languages
  std::map<std::string, std::pair<int, int>> regional_;    // language TAB German key TAB pos -> regional entries, all
  std::map<std::string, std::pair<int, int>> dated_;       // language TAB German key TAB pos -> dated entries, all
  // German key -> the languages that carry it with no class (the German-
  // Italian and -Dutch dictionaries write none).
  std::map<std::string, std::set<std::string>> unclassed_;
  // How many languages carry the word `w` in its class, a language that
  // writes a capitalised word with no class counting for the noun.
  int Carriers(const GermanWord& w) const;
};

}  // namespace opendict
