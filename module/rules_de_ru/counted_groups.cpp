#include "module/rules_de_ru/counted_groups.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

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

// What the clause of the counted group says of it: whether it has a subject
// of a step's other than the group and the word after it, a verb other than
// a copula, and a verb of an accusative object (a member of the German
// accusative after it: kennen, sehen; not helfen).
struct ClauseOfGroup {
  bool subject = false;
  bool verb = false;
  bool accusativeVerb = false;
};

bool TakesAccusativeObject(Sentence& sn, int v) {
  TReading* r = First(sn, v);
  for (int m = 2; r != nullptr && m <= r->EntryTotal; ++m) {
    const TReadingEntry* e = EntryAt(r, m);
    if (SubclassIs(e, WordClass::Preposition) && e->SourceGovernedCase() == Case::Accusative) return true;
  }
  return false;
}

ClauseOfGroup ReadClause(Sentence& sn, int first, int last) {
  ClauseOfGroup c;
  int start = first;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    // A noun right after the group is what it measures: zwei Millionen Einwohner.
    if (x >= first && x <= last + 1) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubclassIs(e, WordClass::Noun) && e->TargetCaseIs(Case::Nominative)) c.subject = true;
    if (SubclassIs(e, WordClass::Verb)) {
      if (de_ru::BaseIn(sn, x, de_ru::lexicon::kCopulaVerbs)) return ClauseOfGroup{};
      c.verb = true;
      c.accusativeVerb = c.accusativeVerb || TakesAccusativeObject(sn, x);
    }
  }
  return c;
}

// The object of a verb of the accusative takes it unless a step gives
// another (звонить кому): Das kostet zwei Millionen Euro → два миллиона.
void AccusativeFirst(TReadingEntry& e) {
  for (int k = 2; k <= e.FeatureCount && k <= kMaxFeaturePairs; ++k) {
    if (!e.Pair(k).CaseIs(Case::Accusative)) continue;
    const FeaturePair accusative = e.Pair(k);
    for (int j = k; j > 1; --j) e.Pair(j) = e.Pair(j - 1);
    e.Pair(1) = accusative;
    return;
  }
}

void DropSubjectCases(Sentence& sn, int w, bool accusativeFirst) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr) continue;
    const bool object = HasCase(e, Case::Accusative) || HasCase(e, Case::Dative);
    if (!object) continue;
    RemoveFeatureChar(r, 1, Case::Nominative);
    RemoveFeatureChar(r, 1, Case::Genitive);
    if (accusativeFirst) AccusativeFirst(*EntryAt(r, 1));
  }
}


// The plural noun of the group word w opens, adjectives passed over; 0 for
// none.
int PluralNounAfter(Sentence& sn, int w) {
  int n = w + 1;
  while (n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective)) ++n;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  const bool plural = SubclassIs(e, WordClass::Noun) && e->FeatureCount > 0 && e->Pair(1).GenderIs(Gender::Plural);
  return n < sn.WordCount && plural ? n : 0;
}

// The German ending of a quantity's strong plural: -en the dative, -er the
// genitive; none for -e (the nominative and accusative).
constexpr std::int16_t kStrongDative = 43;
constexpr std::int16_t kStrongGenitive = 51;

// The group of the quantity at word w and its noun stands in an oblique
// case: its preposition governs neither the nominative nor the accusative,
// or, without one, the noun has a reading of the case c its ending says (a
// compound's last part may have none).
bool ObliqueCaseSettled(Sentence& sn, int w, int noun, bool governed, Case c) {
  if (!governed) return HasCase(WordEntry(sn, noun, 1), c);
  const TReadingEntry* before = WordEntry(sn, w - 1, 1);
  if (!SubclassIs(before, WordClass::Preposition) || before->Code30.empty()) return false;
  const Case governs = before->GovernedCase();
  return governs != Case::Nominative && governs != Case::Accusative;
}

}  // namespace

void ObliqueQuantityAsAdjective(Sentence& sn) {
  namespace quantity = de_ru::lexicon::declined_quantities;
  for (int w = 1; w < sn.WordCount; ++w) {
    TReading* r = First(sn, w);
    TReadingEntry* e = WordEntry(sn, w, 1);
    if (r->WordSpan != 1 || !SubclassIs(e, WordClass::Adjective)) continue;
    const grammar::RuleRows rows = de_ru::lexicon::kDeclinedQuantities.Rows(r->BaseText.view());
    const int noun = rows.empty() ? 0 : PluralNounAfter(sn, w);
    if (noun == 0) continue;
    // After a preposition or an article the case is theirs: mit vielen, die vielen.
    const TReadingEntry* before = w > 1 ? WordEntry(sn, w - 1, 1) : nullptr;
    const bool governed = SubclassIs(before, WordClass::Preposition) || SubclassIs(before, WordClass::Article);
    const Case c = e->FormClass == kStrongDative ? Case::Dative : Case::Genitive;
    if (!governed && e->FormClass != kStrongDative && e->FormClass != kStrongGenitive) continue;
    if (!rows.front()[quantity::kNominative].empty() && !ObliqueCaseSettled(sn, w, noun, governed, c)) continue;
    KeepFirstReading(sn, w);
    e->SetTargetClass(WordClass::Adjective);
    e->Form = rows.front()[quantity::kRussian];
    e->InflKey1 = rows.front()[quantity::kKey];
    e->InflKey2 = "";
    // The German case, which the verb's own object case may still change
    // (Wir danken vielen Kollegen → благодарим многих коллег).
    if (!governed)
      for (int x = w; x <= noun; ++x)
        if (HasCase(WordEntry(sn, x, 1), c)) ReduceReadingFeatures(sn, x, 1, c);
  }
}

void CountedGroupAsObject(Sentence& sn) {
  for (int n = 2; n <= sn.WordCount; ++n) {
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    if (!SubclassIs(noun, WordClass::Noun) || !noun->TargetCaseIs(Case::Unset)) continue;
    // A stretch of time says how long, not what: Meine Uhr geht fünf Minuten vor.
    if (de_ru::BaseIn(sn, n, de_ru::lexicon::kTimeNouns) || de_ru::BaseIn(sn, n, de_ru::lexicon::kStretchesOfTime))
      continue;
    if (!HasCase(noun, Case::Nominative) || !HasCase(noun, Case::Accusative)) continue;
    const int numeral = CountingNumeralOf(sn, n);
    if (numeral == 0) continue;
    const ClauseOfGroup clause = ReadClause(sn, numeral, n);
    if (!clause.subject || !clause.verb) continue;
    for (int w = numeral; w <= n; ++w) DropSubjectCases(sn, w, clause.accusativeVerb);
  }
}

}  // namespace mireld
