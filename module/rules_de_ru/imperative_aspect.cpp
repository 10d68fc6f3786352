/*
 * Sets WordMark::Imperative on every reading of a verb whose Russian should stay open to the
 * perfective, and clears the mark once the word rules have chosen the aspect. ImperativeOfOneAct
 * marks imperatives, and PerfectiveAwaitedAfterBis marks the verb that ends a clause opened by the
 * conjunction bis. ImperativeAspectChosen clears only imperatives, and AwaitedAspectChosen clears
 * only non-imperative verbs after bis, so each clearing step undoes just its own pair's marks.
 */
#include "module/rules_de_ru/imperative_aspect.h"

#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/past_aspect.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// Only the first member of the first reading decides, through the person of its first feature
// pair; a verb with no feature pairs is never imperative.
bool IsImperativeVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->FeatureCount >= 1 &&
         e->Pair(1).PersonIs(Person::Imperative);
}

// Komm!, Gehen Sie!: an invitation, said in the imperfective.
bool InvitesToCome(Sentence& sn, int v) {
  const TReading* r = FirstReadingOf(sn, v);
  return r != nullptr && de_ru::lexicon::kImperfectiveImperatives.Contains(r->BaseText.view());
}

// nicht, kein ..., nichts, nie: Russian forbids with the imperfective.
bool IsNegation(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  // The kKein prefix test catches keine, keinen and keiner. The word's class is not checked, so
  // keinen read as an adjective counts too.
  return s == kNicht || s == kNichts || s.view().substr(0, kKein.size()) == kKein ||
         de_ru::lexicon::kNegativeAdverbs.Contains(s.view());
}

// The verb that ends the clause conjunction c opens where c is bis.
int VerbAfterBis(Sentence& sn, int c) {
  // The class check keeps the preposition bis (bis morgen) out. It returns 0, which callers treat
  // as no verb.
  if (LowerSourceWord(sn, c) != kBis || !SubclassIs(WordEntry(sn, c, 1), WordClass::Conjunction)) return 0;
  return ClauseFinalVerb(sn, c);
}

}  // namespace

// Scans outward from v in both directions until EndsClause, so a negation in a neighbouring
// clause, such as a nicht after a comma, does not count.
bool ClauseIsNegated(Sentence& sn, int v) {
  for (int x = v - 1; x >= 1 && !EndsClause(sn, x, kClauseBoundary); --x)
    if (IsNegation(sn, x)) return true;
  for (int x = v + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (IsNegation(sn, x)) return true;
  return false;
}

void ImperativeOfOneAct(Sentence& sn) {
  for (int v = 1; v <= sn.WordCount; ++v) {
    if (!IsImperativeVerb(sn, v) || ClauseIsNegated(sn, v) || ClauseAsksImperfective(sn, v) || InvitesToCome(sn, v))
      continue;
    for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next) r->SetMark(WordMark::Imperative);
  }
}

void PerfectiveAwaitedAfterBis(Sentence& sn) {
  for (int c = 1; c < sn.WordCount; ++c) {
    const int v = VerbAfterBis(sn, c);
    if (v == 0 || ClauseIsNegated(sn, v) || ClauseAsksImperfective(sn, v)) continue;
    const TReadingEntry* e = WordEntry(sn, v, 1);
    if (e->FeatureCount < 1 || !IsPersonOfThree(e->Pair(1).Person())) continue;
    for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next) r->SetMark(WordMark::Imperative);
  }
}

void AwaitedAspectChosen(Sentence& sn) {
  for (int c = 1; c < sn.WordCount; ++c) {
    const int v = VerbAfterBis(sn, c);
    if (v == 0 || IsImperativeVerb(sn, v)) continue;
    for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next)
      if (r->Mark() == WordMark::Imperative) r->SetMark(WordMark::None);
  }
}

void ImperativeAspectChosen(Sentence& sn) {
  for (int v = 1; v <= sn.WordCount; ++v) {
    if (!IsImperativeVerb(sn, v)) continue;
    for (TReading* r = FirstReadingOf(sn, v); r != nullptr; r = r->Next)
      if (r->Mark() == WordMark::Imperative) r->SetMark(WordMark::None);
  }
}

}  // namespace mireld
