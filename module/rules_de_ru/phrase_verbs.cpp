/*
 * Gives a phrase verb the polite imperative when the sentence's imperative verb was moved into
 * that phrase.
 */
#include "module/rules_de_ru/phrase_verbs.h"

#include "module/grammar/sentence.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/preparatory_passes.h"

namespace mireld {

void PhraseVerbImperative(Sentence& sn) {
  const int v = ImperativeVerbWord(sn);
  // There is nothing to do unless the imperative verb's first reading carries VerbMoved.
  if (v == 0 || de_ru::First(sn, v)->Mark() != WordMark::VerbMoved) return;
  for (int w = v + 1; w < sn.WordCount; ++w) {
    TReading* head = de_ru::First(sn, w);
    if (head->Sense() != SenseMark::Phrase || head->Mark() != WordMark::Imperative) continue;
    for (TReading* r = head; r != nullptr; r = r->Next) {
      // The person says the imperative from here on, as for a verb alone.
      r->SetMark(WordMark::None);
      for (int k = 1; k <= r->EntryTotal; ++k) {
        TReadingEntry* e = EntryAt(r, k);
        if (!SubclassIs(e, WordClass::Verb)) continue;
        // Every feature pair is cleared before the single imperative plural pair is written, so no
        // earlier pair remains.
        e->FeaturePairs.fill(FeaturePair{});
        e->Pair(1).Set(Person::Imperative, Number::Plural);
        e->FeatureCount = 1;
      }
    }
    // Only the first matching phrase after the verb is changed.
    return;
  }
}

}  // namespace mireld
