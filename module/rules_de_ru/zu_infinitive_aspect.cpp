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

// A German verb one of whose readings is a Russian verb of `phase_verbs`.
bool SaysAPhase(Sentence& sn, int w) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Verb)) return false;
  for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
    if (const TReadingEntry* t = TargetMemberOf(r, 1);
        t != nullptr && de_ru::lexicon::kPhaseVerbs.Contains(t->Form.view()))
      return true;
  return false;
}

// A verb of `phase_verbs` before word zu in its clause, or in the clause
// right before its comma (Sie hat aufgehört, Fleisch zu essen).
bool FollowsPhaseVerb(Sentence& sn, int zu) {
  bool commaPassed = false;
  for (int w = zu - 1; w >= 1; --w) {
    if (EndsClause(sn, w, kClauseBoundary)) {
      if (commaPassed || LowerSourceWord(sn, w) != kComma) return false;
      commaPassed = true;
      continue;
    }
    if (SaysAPhase(sn, w)) return true;
  }
  return false;
}

}  // namespace

void ImperfectiveAfterPhaseVerb(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w - 1) != kZu || !IsInfinitiveWord(sn, w) || !HasBothAspects(sn, w)) continue;
    if (FollowsPhaseVerb(sn, w - 1)) KeepImperfectiveReadings(sn, w);
  }
}

void ImperfectiveAfterNothingOrTime(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w - 1) != kZu || !IsInfinitiveWord(sn, w) || !HasBothAspects(sn, w)) continue;
    if (de_ru::BaseIn(sn, w, de_ru::lexicon::kOneActAfterNothing)) continue;
    if (FollowsNothingToHave(sn, w - 1) || FollowsTimeForAnAct(sn, w - 1)) KeepImperfectiveReadings(sn, w);
  }
}

}  // namespace mireld
