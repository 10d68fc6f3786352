/*
 * Adds German feminine nouns in -in to the dictionary entries, each translated by a Russian
 * feminine built from its masculine base's translation. AddFeminineNouns indexes the lower-cased
 * headwords and the masculine noun entries, then for each feminine -in noun of the German lexicon
 * finds its masculine base and takes that entry's first one-word translation. NounGrammemes must
 * show that translation as an animate masculine noun, and the spellings FeminineSpellings proposes
 * are tried until one is an animate feminine noun in the lexicon.
 */
#include "tools/opendict/feminine_nouns.h"

#include <map>
#include <set>
#include <string>

#include "tools/opendict/text.h"

namespace opendict {

namespace {

// The grammemes of the lexeme `lemma` names as a noun, empty when none.
std::set<std::string> NounGrammemes(const RussianLexicon& russian, const std::string& lemma) {
  for (const RuLexeme& l : russian.Lemma(lemma)) {
    // Only a lexeme's base form (form 0) is checked, and its paradigm's first form stands for the
    // whole lexeme; the first lexeme that is a noun wins, so homonyms of other classes are passed
    // over.
    if (l.form != 0 || l.paradigm == nullptr || l.paradigm->forms.empty()) continue;
    const std::set<std::string>& g = l.paradigm->forms[0].grammemes;
    if (g.count("NOUN") != 0) return g;
  }
  return {};
}

// Lowers ASCII letters and the three umlauted capitals only, enough to match German headwords; ß
// and other letters pass unchanged.
std::string Lower(const std::string& word) {
  std::u32string w = Decode(word);
  for (char32_t& c : w) {
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (c == U'Ä' || c == U'Ö' || c == U'Ü') c = c + (U'ä' - U'Ä');
  }
  return Encode(w);
}

}  // namespace

std::vector<std::string> FeminineSpellings(const std::string& masculine) {
  const std::u32string w = Decode(masculine);
  const auto cut = [&](std::size_t n) { return Encode(w.substr(0, w.size() - n)); };
  if (w.ends_with(U"ник")) return {cut(3) + "ница"};       // работник: работница
  if (w.ends_with(U"тель")) return {masculine + "ница"};   // учитель: учительница
  if (w.ends_with(U"ец")) return {cut(2) + "ка"};           // немец: немка
  // A masculine in -ь or -й that is not -тель gets no candidate, so its entry keeps the masculine
  // itself.
  if (w.ends_with(U"ь") || w.ends_with(U"й")) return {};
  return {masculine + "ка", masculine + "ша"};                // студентка, секретарша
}

int AddFeminineNouns(std::vector<DictdEntry>& entries, const Json& nouns, const RussianLexicon& russian) {
  std::set<std::string> headwords;
  std::map<std::string, const DictdEntry*> masculine;  // lower-case headword -> its first masculine noun entry
  for (const DictdEntry& e : entries) {
    headwords.insert(Lower(e.headword));
    if (e.pos == "n" && e.gender == "masc") masculine.try_emplace(Lower(e.headword), &e);
  }
  std::vector<DictdEntry> added;
  for (const auto& [word, forms] : nouns.members) {
    const Json* g = forms.Find("G");
    // Sizes are UTF-8 bytes, so the base left after -in has at least three bytes, and an umlaut
    // counts two.
    if (g == nullptr || g->text != "F" || word.size() < 5 || !word.ends_with("in") || headwords.count(Lower(word)))
      continue;
    // Töpferin loses its last two bytes, and töpfer is looked up among the masculine headwords.
    const auto base = masculine.find(Lower(word.substr(0, word.size() - 2)));
    if (base == masculine.end()) continue;
    std::string first;
    for (const std::string& t : base->second->translations) {
      if (t.find(' ') == std::string::npos) {
        first = t;
        break;
      }
    }
    // A person: the masculine is an animate noun (Läufer the runner, not the rug).
    const std::set<std::string> grams = first.empty() ? std::set<std::string>{} : NounGrammemes(russian, first);
    if (grams.count("anim") == 0 || grams.count("masc") == 0) continue;
    // Stays the masculine when no candidate is an animate feminine noun in the lexicon.
    std::string feminine = first;
    for (const std::string& f : FeminineSpellings(first)) {
      const std::set<std::string> fg = NounGrammemes(russian, f);
      if (fg.count("femn") != 0 && fg.count("anim") != 0) {
        feminine = f;
        break;
      }
    }
    DictdEntry e;
    e.headword = word;
    e.pos = "n";
    e.gender = "fem";
    e.translations = {feminine};
    added.push_back(std::move(e));
    // Recording the word keeps a noun the German lexicon lists twice from being added twice.
    headwords.insert(Lower(word));
  }
  // Appending only after the loop keeps the `base` pointers into `entries` valid, as an insertion
  // could reallocate.
  entries.insert(entries.end(), added.begin(), added.end());
  return static_cast<int>(added.size());
}

}  // namespace opendict
