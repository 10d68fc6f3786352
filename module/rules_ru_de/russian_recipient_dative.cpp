/*
 * Narrows the pronoun им to its dative plural when its clause holds a verb from the lexicon's
 * giving list or dative-object list. RecipientDativeAfterGiving finds им through IsIm and asks the
 * clause helper about either list. Only then does KeepDativePlural rewrite the noun readings'
 * feature pairs.
 */
#include "module/rules_ru_de/russian_recipient_dative.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

// The source word is compared with its first letter lowered, so a sentence-initial Им matches too,
// as the test's third case shows.
bool IsIm(Sentence& sn, int w) { return rules_ru::LowerFirstRussianSourceWord(sn, w).view() == kIm.view(); }

// The pronoun readings of word w keep only their dative plural pair.
void KeepDativePlural(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (!SubclassIs(e, WordClass::Noun)) continue;
    // k is 1-based and capped at kMaxFeaturePairs, so a FeatureCount above the table size never
    // reads past it.
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k) {
      if (!e->Pair(k).CaseIs(Case::Dative) || !e->Pair(k).GenderIs(Gender::Plural)) continue;
      // The first dative plural pair moves to slot 1, and the rest are cleared; f=51,32 thus
      // becomes f=32. A noun reading without such a pair keeps all its pairs.
      e->Pair(1) = e->Pair(k);
      for (int rest = 2; rest <= kMaxFeaturePairs; ++rest) e->Pair(rest) = FeaturePair{};
      e->FeatureCount = 1;
      break;
    }
  }
}

}  // namespace

void RecipientDativeAfterGiving(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsIm(sn, w)) continue;
    // Either list is enough. The verb may stand before or after им within its clause, but not
    // across a comma, as the test with доволен shows.
    if (!rules_ru::ClauseHasVerbFrom(sn, w, lexicon::kVerbsOfGiving) &&
        !rules_ru::ClauseHasVerbFrom(sn, w, lexicon::kDativeObjectVerbs))
      continue;
    KeepDativePlural(sn, w);
  }
}

}  // namespace mireld
