/*
 * Two passes pair a word of time with its neighbour using rule-lexicon lists. One puts a
 * time-of-day noun after a day adverb into the instrumental; the other writes nothing for a
 * duration adverb after a stretch of time.
 */
#include "module/rules_de_ru/time_of_day_groups.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace lexicon = de_ru::lexicon;

void TimeOfDayAfterDay(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) ||
        !lexicon::kDaysBeforeTimeOfDay.Contains(LowerSourceWord(sn, w).view()))
      continue;
    const TReading* next = de_ru::First(sn, w + 1);
    // The noun is matched by its source text as written, not lower-cased and not by its base.
    if (SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Noun) && lexicon::kTimesOfDay.Contains(next->SourceText.view()))
      SetCaseOfWord(sn, w + 1, Case::Instrumental);
  }
}

void LangAfterDuration(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (!lexicon::kDurationAdverbs.Contains(LowerSourceWord(sn, w).view())) continue;
    const TReading* before = de_ru::First(sn, w - 1);
    // Only the adverb is blanked; the noun before it is not touched.
    if (SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Noun) && lexicon::kStretchesOfTime.Contains(before->BaseText.view()))
      WriteFixedWord(sn, w, kUnsaidForm);
  }
}

}  // namespace mireld
