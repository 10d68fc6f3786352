#include "module/rules_de_ru/counted_groups.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

bool HasCase(const TReadingEntry* e, Case c) {
  if (e == nullptr) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(c)) return true;
  return false;
}

bool IsCountingNumeral(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Numeral) ||
         (SubclassIs(e, WordClass::Adjective) && e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral);
}

// The numeral that opens the group of noun n, adjectives between; 0 where
// none does or an article or preposition stands before it.
int CountingNumeralOf(Sentence& sn, int n) {
  int w = n - 1;
  while (w >= 1 && SubclassIs(WordEntry(sn, w, 1), WordClass::Adjective) && !IsCountingNumeral(sn, w)) --w;
  if (w < 1 || !IsCountingNumeral(sn, w)) return 0;
  if (w > 1 && (IsNounGroupWord(sn, w - 1) || SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition))) return 0;
  return w;
}

// The clause of word w has a subject of a step's other than the words from
// first to last, and a verb that takes an object.
bool ClauseHasSubjectAndObjectVerb(Sentence& sn, int first, int last) {
  int start = first;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  bool subject = false, verb = false;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (x >= first && x <= last) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubclassIs(e, WordClass::Noun) && e->TargetCaseIs(Case::Nominative)) subject = true;
    if (SubclassIs(e, WordClass::Verb)) {
      if (de_ru::BaseIn(sn, x, de_ru::lexicon::kCopulaVerbs)) return false;
      verb = true;
    }
  }
  return subject && verb;
}

void DropSubjectCases(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr) continue;
    const bool object = HasCase(e, Case::Accusative) || HasCase(e, Case::Dative);
    if (!object) continue;
    RemoveFeatureChar(r, 1, Case::Nominative);
    RemoveFeatureChar(r, 1, Case::Genitive);
  }
}

}  // namespace

void CountedGroupAsObject(Sentence& sn) {
  for (int n = 2; n <= sn.WordCount; ++n) {
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    if (!SubclassIs(noun, WordClass::Noun) || !noun->TargetCaseIs(Case::Unset)) continue;
    // A stretch of time says how long, not what: Meine Uhr geht fünf Minuten vor.
    if (de_ru::BaseIn(sn, n, de_ru::lexicon::kTimeNouns) || de_ru::BaseIn(sn, n, de_ru::lexicon::kStretchesOfTime))
      continue;
    if (!HasCase(noun, Case::Nominative) || !HasCase(noun, Case::Accusative)) continue;
    const int numeral = CountingNumeralOf(sn, n);
    if (numeral == 0 || !ClauseHasSubjectAndObjectVerb(sn, numeral, n)) continue;
    for (int w = numeral; w <= n; ++w) DropSubjectCases(sn, w);
  }
}

}  // namespace mireld
