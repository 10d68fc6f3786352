/*
 * Puts the verb of a clause of purpose into the Russian past. DamitVerbInPast looks for each damit
 * that is read as a conjunction. It finds where the subject ends with SubjectEnd and gets its
 * gender with SubjectPastGender. It then rewrites the first finite verb after the subject, but
 * only if IsPresent accepts it.
 */
#include "module/rules_de_ru/purpose_clauses.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

// A finite verb with a person: a present the clause passes wrote.
bool IsPresent(const TReadingEntry* e) {
  // A null entry, one with no feature pair, or one whose first pair has no person is not a
  // present, so a past written without a person fails here.
  return e != nullptr && e->FeatureCount >= 1 && !e->Pair(1).PersonIs(Person::None) &&
         (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb));
}

}  // namespace

void DamitVerbInPast(Sentence& sn) {
  // c stops two words short of the end, which leaves room for a subject and a verb after damit.
  for (int c = 1; c + 2 < sn.WordCount; ++c) {
    if (LowerSourceWord(sn, c) != de_ru::words::kDamit || !SubclassIs(WordEntry(sn, c, 1), WordClass::Conjunction))
      continue;
    const int subject = SubjectEnd(sn, c + 1);
    // A zero from SubjectEnd means no subject was found, and that damit is skipped.
    if (subject == 0) continue;
    const Gender gender = SubjectPastGender(sn, subject);
    // Only the first finite verb of the clause is looked at, because of the break below. A past
    // there ends the search unchanged, and with kann kaufen only kann is changed.
    for (int v = subject + 1; v <= sn.WordCount && !EndsClause(sn, v, kClauseBoundary); ++v) {
      if (!IsFiniteVerb(sn, v)) continue;
      if (IsPresent(WordEntry(sn, v, 1)))
        for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next)
          if (TReadingEntry* e = EntryOf(r, 1); IsPresent(e)) {
            // Every reading of the verb whose first entry is a present is cut to one feature pair,
            // and that pair is set to the past in the subject's gender.
            e->FeatureCount = 1;
            e->Pair(1).SetPast(gender);
          }
      break;
    }
  }
}

}  // namespace mireld
