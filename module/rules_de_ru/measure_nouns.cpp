/*
 * Finds a noun from the measure lexicon that is followed by adjectives and then a noun, and sets
 * each word after the measure, up to that noun, to the genitive. The measure noun keeps its own
 * case.
 */
#include "module/rules_de_ru/measure_nouns.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

bool IsMeasureNoun(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  return r != nullptr && SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) &&
         de_ru::lexicon::kMeasureNouns.Contains(r->BaseText.view());
}

// The noun of the group that opens at w, adjectives before it; 0 for none.
int MeasuredNoun(Sentence& sn, int w) {
  // The scan starts at the word after the measure, and stops at WordCount so it never reads past
  // the last word.
  int n = w;
  while (n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective)) ++n;
  // Words count from 1, so 0 cannot be a real position and serves as "no group".
  return SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

}  // namespace

void MeasuredGroupInGenitive(Sentence& sn) {
  // The last word is never taken as a measure, since nothing can follow it.
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsMeasureNoun(sn, w)) continue;
    const int noun = MeasuredNoun(sn, w + 1);
    if (noun == 0) continue;
    // Only the group is recast: the loop starts at w + 1, so the measure itself is not touched.
    for (int x = w + 1; x <= noun; ++x) SetCaseOfWord(sn, x, Case::Genitive);
    // Jumping to the noun means a noun that ended one group is not tested again as a new measure.
    w = noun;
  }
}

}  // namespace mireld
