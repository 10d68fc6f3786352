#include "tools/opendict/particle_verbs.h"

#include <algorithm>
#include <map>

#include "dictfile/resource_tables.h"
#include "tools/opendict/german_words.h"

namespace opendict {

std::string SeparableParticle(const std::string& infinitive, const std::set<std::string>& verbs) {
  std::string longest;
  for (std::size_t n = 2; n + 4 <= infinitive.size(); ++n) {
    const std::string particle(infinitive, 0, n);
    std::string latin;
    if (ToLatin1(particle, latin) && mireld::SeparablePrefixes().Find(latin) != 0 &&
        verbs.count(std::string(infinitive, n)) != 0)
      longest = particle;
  }
  return longest;
}

bool IsRussianInfinitive(const std::string& word) {
  std::string w = word;
  if (w.ends_with("ся") || w.ends_with("сь")) w.resize(w.size() - std::string("ся").size());
  return w.find(' ') == std::string::npos && (w.ends_with("ть") || w.ends_with("ти") || w.ends_with("чь"));
}

namespace {

// The guess's translations, or the verbs two third languages lead to where
// they lead to none of those (see AddParticleVerbs).
std::vector<std::string> ConfirmedTranslations(const std::string& infinitive, const DictdEntry& from,
                                               const Agreement& agreement) {
  const std::map<std::string, int> reached = agreement.Reached(infinitive, true);
  for (const std::string& t : from.translations) {
    if (reached.count(RussianKey(t)) != 0) return from.translations;
  }
  if (reached.empty()) return from.translations;
  std::vector<std::pair<int, std::string>> verbs;
  for (const auto& [word, languages] : reached) {
    if (languages >= 2 && IsRussianInfinitive(word)) verbs.emplace_back(-languages, word);
  }
  std::sort(verbs.begin(), verbs.end());
  std::vector<std::string> out;
  for (const auto& [languages, word] : verbs) {
    if (out.size() == 3) break;
    out.push_back(word);
  }
  // No verb two languages agree on: the guess, as without them.
  return out.empty() ? from.translations : out;
}

}  // namespace

int AddParticleVerbs(std::vector<DictdEntry>& entries, const Json& verbs,
                     const std::vector<Agreement::GermanWord>& carried, const Agreement* agreement) {
  // Each verb's commonest entry (the longest); a verb the data gives only
  // with sich gives none: its particle verb need not be reflexive.
  std::map<std::string, const DictdEntry*> base;
  std::set<std::string> have;
  for (const DictdEntry& e : entries) {
    if (e.pos != "v") continue;
    // An entry by agreement may give no verb (abkühlen: прохлада alone).
    if (!e.agreed) have.insert(GermanKey(e.headword));
    if (e.translations.empty() || GermanKey(e.headword) != e.headword) continue;
    const DictdEntry*& b = base[e.headword];
    if (b == nullptr || e.size > b->size) b = &e;
  }
  std::set<std::string> bases;
  for (const auto& [k, e] : base) bases.insert(k);
  // How many sources carry each particle verb: the German lexicon, where it
  // marks the verb separable, and each third language.
  std::map<std::string, int> wanted;
  for (const auto& [infinitive, forms] : verbs.members) {
    const Json* separable = forms.Find("hasPrefix");
    if (separable != nullptr && separable->boolean) ++wanted[infinitive];
  }
  std::set<std::string> carried_only;
  for (const Agreement::GermanWord& w : carried) {
    const std::string key = GermanKey(w.headword);
    if (w.pos != "v" || key.find(' ') != std::string::npos) continue;
    if (verbs.Find(key) == nullptr) carried_only.insert(key);
    if (verbs.Find(key) == nullptr || wanted.count(key) != 0) wanted[key] += w.languages;
  }
  // A verb the German lexicon lacks splits only before one it has, whose
  // forms it gives (abzocken: zocken is not one, and stays a word).
  std::set<std::string> known_bases;
  for (const std::string& b : bases) {
    if (verbs.Find(b) != nullptr) known_bases.insert(b);
  }
  // A verb's groups, its particle verbs' included: the analysis reads a
  // bounded number of readings of one word, and a common verb's own groups
  // must stay among them (geht: идти, not a guessed particle verb's уйти).
  std::map<std::string, int> groups;
  for (const DictdEntry& e : entries) {
    if (e.pos != "v") continue;
    const std::string key = GermanKey(e.headword);
    ++groups[key.substr(SeparableParticle(key, bases).size())];
  }
  // A particle that adds to its verb's sense what Russian leaves to the
  // words around it (mitliefern: доставлять вместе, nachfüllen: доливать,
  // weiterlesen, zurückfahren): the German lexicon alone suffices.
  const auto adds_only = [&](const std::string& infinitive) {
    const std::string particle = SeparableParticle(infinitive, bases);
    return particle == "mit" || particle == "nach" || particle == "weiter" || particle == "zurück";
  };
  std::vector<std::pair<int, std::string>> order;
  for (const auto& [infinitive, sources] : wanted) {
    if (sources >= kMinParticleVerbSources || (carried_only.count(infinitive) == 0 && adds_only(infinitive)))
      order.emplace_back(-sources, infinitive);
  }
  std::sort(order.begin(), order.end());
  std::vector<DictdEntry> added;
  for (const auto& [sources, infinitive] : order) {
    if (have.count(infinitive) != 0) continue;
    const std::string particle = SeparableParticle(infinitive, carried_only.count(infinitive) ? known_bases : bases);
    if (particle.empty()) continue;
    const std::string verb = infinitive.substr(particle.size());
    if (++groups[verb] > kMaxVerbGroups) continue;
    const DictdEntry& from = *base.at(verb);
    std::vector<std::string> translations =
        agreement != nullptr ? ConfirmedTranslations(infinitive, from, *agreement) : from.translations;
    added.push_back(DictdEntry{.headword = infinitive,
                               .pos = std::string(1, 'v'),
                               .gender = {},
                               .translations = std::move(translations),
                               .size = 0,
                               .senses = from.senses,
                               .agreed = true,
                               .from_base = true});
  }
  entries.insert(entries.end(), added.begin(), added.end());
  return static_cast<int>(added.size());
}

}  // namespace opendict
