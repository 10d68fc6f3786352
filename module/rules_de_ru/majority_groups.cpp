#include "module/rules_de_ru/majority_groups.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

// The plural noun of the group that opens at w, adjectives before it; 0 for
// none.
int PluralNounFrom(Sentence& sn, int w) {
  int n = w;
  while (n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective)) ++n;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).GenderIs(Gender::Plural)) return 0;
  return n;
}

}  // namespace

void MajorityOfAGroup(Sentence& sn) {
  namespace majority = de_ru::lexicon::majority_words;
  for (int w = 1; w < sn.WordCount; ++w) {
    const grammar::RuleRows rows = de_ru::lexicon::kMajorityWords.Rows(LowerSourceWord(sn, w).view());
    if (rows.empty()) continue;
    const int noun = PluralNounFrom(sn, w + 1);
    if (noun == 0) continue;
    const TReadingEntry* n = WordEntry(sn, noun, 1);
    const FeaturePair place = n->Pair(1);
    const char targetCase = n->TargetCase;
    KeepFirstReading(sn, w);
    TReadingEntry* e = WordEntry(sn, w, 1);
    if (e == nullptr) continue;
    // A word no dictionary knows is written as it stands unless it spans itself.
    de_ru::First(sn, w)->WordSpan = 1;
    // большинство in the case the group had. Its paradigm key gives its
    // singular forms; its gender is the group's plural, which its predicate
    // takes, as Russian allows after a plural genitive (Большинство домов
    // старые, not старое).
    e->Form = rows.front()[majority::kRussian];
    e->InflKey1 = rows.front()[majority::kKey];
    e->InflKey2 = "";
    e->SetSourceClass(WordClass::Noun);
    e->SetTargetClass(WordClass::Noun);
    e->SetNounGender(Gender::Plural);
    e->SetSourceNounGender(Gender::Plural);
    e->FeatureCount = 1;
    e->Pair(1).Set(static_cast<Case>(place.Case()), Gender::Plural);
    e->TargetCase = targetCase;
    for (int x = w + 1; x <= noun; ++x) {
      for (TReading* r = de_ru::First(sn, x); r != nullptr; r = r->Next)
        for (int k = 1; k <= r->EntryTotal; ++k)
          if (TReadingEntry* m = EntryOf(r, k); m->FeatureCount >= 1) m->Pair(1).SetCase(Case::Genitive);
      SetCaseOfWord(sn, x, Case::Genitive);
    }
    w = noun;
  }
}

}  // namespace mireld
