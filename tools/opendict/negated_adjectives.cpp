#include "tools/opendict/negated_adjectives.h"

#include <map>
#include <set>
#include <string>

namespace opendict {

namespace {

bool IsRussianAdjective(const RussianLexicon& russian, const std::string& lemma) {
  for (const RuLexeme& l : russian.Lemma(lemma)) {
    if (l.form == 0 && l.paradigm != nullptr && !l.paradigm->forms.empty() &&
        l.paradigm->forms[0].grammemes.count("ADJF") != 0)
      return true;
  }
  return false;
}

}  // namespace

int AddNegatedAdjectives(std::vector<DictdEntry>& entries, const Json& adjectives, const RussianLexicon& russian,
                         const Agreement* agreement) {
  std::set<std::string> headwords;
  std::map<std::string, std::string> first;  // adjective -> its first one-word translation
  std::set<std::string> agreed;              // adjectives only third languages give
  for (const DictdEntry& e : entries) {
    headwords.insert(e.headword);
    if (e.pos != "adj" || first.count(e.headword) != 0) continue;
    for (const std::string& t : e.translations) {
      if (t.find(' ') == std::string::npos) {
        first[e.headword] = t;
        if (e.agreed) agreed.insert(e.headword);
        break;
      }
    }
  }
  int added = 0;
  for (const auto& [word, forms] : adjectives.members) {
    if (word.size() < 6 || !word.starts_with("un") || headwords.count(word) != 0) continue;
    auto base = first.find(word.substr(2));
    // A translation that is negative already (unsicher from sicher: не-
    // before небезопасный) gives nothing.
    if (base == first.end() || base->second.starts_with("не")) continue;
    const std::string negated = "не" + base->second;
    if (!IsRussianAdjective(russian, negated)) continue;
    // A base only third languages give may have a sense of the pivot word
    // as its first (mündig: major, важный): where they translate the word
    // in un- too, they must give the negation (unmündig is
    // несовершеннолетний).
    if (agreement != nullptr && agreed.count(base->first) != 0) {
      const std::map<std::string, int> reached = agreement->Reached(word);
      if (!reached.empty() && reached.count(negated) == 0) continue;
    }
    DictdEntry e;
    e.headword = word;
    e.pos = "adj";
    e.translations = {negated};
    entries.push_back(std::move(e));
    headwords.insert(word);
    ++added;
  }
  return added;
}

}  // namespace opendict
