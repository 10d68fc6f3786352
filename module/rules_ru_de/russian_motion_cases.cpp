/*
 * Chooses between the accusative and the prepositional reading of a preposition (kV, kVo or kNa)
 * that has a reading for each case. It looks for the noun group after the preposition, and every
 * word of that group must allow an accusative. The noun must not be a means of transport, and the
 * clause must hold a verb of motion. When all this holds, the prepositional readings of the
 * preposition are deleted, so that only the accusative one is left. If any check fails, both
 * readings stay for later passes.
 */
#include "module/rules_ru_de/russian_motion_cases.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

bool IsVOrNa(Sentence& sn, int p) {
  const std::string_view src = GetRussianSourceWord(sn, p).view();
  return src == kV.view() || src == kVo.view() || src == kNa.view();
}

// The noun of the group after word p, adjectives passed over; 0 when none.
int NounAfter(Sentence& sn, int p) {
  // Adjectives are skipped first. The last word of the sentence is never taken as the noun, so a
  // group reaching it gives 0.
  int n = p + 1;
  while (n < sn.WordCount && WordClassIs(sn, n, 1, WordClass::Adjective)) ++n;
  return n < sn.WordCount && WordClassIs(sn, n, 1, WordClass::Noun) ? n : 0;
}

// True when a noun or adjective reading has an accusative among its member-1 pairs. Readings of
// other classes are passed over.
bool MayBeAccusative(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr || (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective))) continue;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (e->Pair(k).CaseIs(Case::Accusative)) return true;
  }
  return false;
}

bool IsMeansOfTransport(Sentence& sn, int n) {
  const TReadingEntry* e = WordEntry(sn, n, 1);
  return e != nullptr && lexicon::kMeansOfTransport.Contains(e->Form.view());
}

void KeepAccusativeReadings(Sentence& sn, int p) {
  TReading* r = FirstReadingOf(sn, p);
  while (r != nullptr) {
    const TReadingEntry* e = EntryAt(r, 1);
    // Only preposition readings that govern the prepositional go. The accusative reading and any
    // others stay.
    if (SubclassIs(e, WordClass::Preposition) && e->SourceGovernedCase() == Case::Prepositional)
      rules_ru::DeleteOrSkip(sn, p, r);
    else
      r = r->Next;
  }
}

}  // namespace

void AccusativeAfterMotion(Sentence& sn) {
  // The bound p + 1 < WordCount leaves at least one word after p for the noun group.
  for (int p = 1; p + 1 < sn.WordCount; ++p) {
    if (!IsVOrNa(sn, p) || !HasPrepositionWithCase(sn, p, 1, Case::Accusative) ||
        !HasPrepositionWithCase(sn, p, 1, Case::Prepositional))
      continue;
    const int n = NounAfter(sn, p);
    // This runs from the word after p through the noun itself. One non-accusative word, such as
    // главной, is enough to stop the choice.
    bool accusative = n != 0;
    // The adjectives too: на главной площади is no accusative, though
    // площади may be one.
    for (int w = p + 1; accusative && w <= n; ++w) accusative = MayBeAccusative(sn, w);
    if (!accusative || IsMeansOfTransport(sn, n)) continue;
    // The verb is looked for only in p's own clause, so a verb of motion in another clause does
    // not count.
    if (!rules_ru::ClauseHasVerbFrom(sn, p, lexicon::kVerbsOfMotion)) continue;
    KeepAccusativeReadings(sn, p);
  }
}

}  // namespace mireld
