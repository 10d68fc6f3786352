#include "module/rules_de_ru/zu_infinitive_aspect.h"

#include <algorithm>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/modal_aspect.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsFiniteHabenWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) && de_ru::BaseIs(sn, w, kHabStem) && !IsInfinitiveWord(sn, w);
}

// nichts before word zu in its clause, with a finite haben there too.
bool FollowsNothingToHave(Sentence& sn, int zu) {
  bool nothing = false;
  for (int w = zu - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w) {
    if (LowerSourceWord(sn, w) == kNichts) nothing = true;
    if (nothing && IsFiniteHabenWord(sn, w)) return true;
  }
  return false;
}

// A phrase of `time_for_an_act` in word zu's clause, or right before its
// comma.
bool FollowsTimeForAnAct(Sentence& sn, int zu) {
  int w = zu - 1;
  if (w < 1) return false;  // zu opens the sentence
  while (w > 1 && !EndsClause(sn, w, kClauseBoundary)) --w;
  if (LowerSourceWord(sn, w) == kComma) --w;
  for (w = std::max(w, 1); w < zu; ++w)
    if (de_ru::BaseIn(sn, w, de_ru::lexicon::kTimeForAnAct)) return true;
  return false;
}

}  // namespace

void ImperfectiveAfterNothingOrTime(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w - 1) != kZu || !IsInfinitiveWord(sn, w) || !HasBothAspects(sn, w)) continue;
    if (de_ru::BaseIn(sn, w, de_ru::lexicon::kOneActAfterNothing)) continue;
    if (FollowsNothingToHave(sn, w - 1) || FollowsTimeForAnAct(sn, w - 1)) KeepImperfectiveReadings(sn, w);
  }
}

}  // namespace mireld
