#include "module/rules_ru_de/german_clause_plan.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

namespace {

using namespace german_generation;

constexpr std::string_view kExclamationMark = "!";

bool EndsWithQuestionMark(Sentence& sn) { return SourceOf(sn, sn.WordCount) == "?"; }

// The start of the next clause that a comma and a subordinating conjunction
// open after word `from` (", что ...", ", когда ..."); 0 when none. The clause
// finder gives it only after a clause whose subject and verb it found; the
// subordinate clause needs its verb last all the same (Все знают, что ...).
int NextSubordinateClause(Sentence& sn, int from) {
  for (int w = from + 1; w + 1 < sn.WordCount; ++w)
    if (OpensSubordinateClause(sn, w + 1)) return w + 1;
  return 0;
}

// A question's main clause, also where a subordinate clause follows it (Ты
// знаешь, где он? → Weißt du, wo ...?).
bool QuestionMainClause(Sentence& sn, ClausePlan& p) {
  if (!EndsWithQuestionMark(sn) || p.kind == kClauseSubordinate) return false;
  if (p.next != 0 && !(p.start == 1 && OpensSubordinateClause(sn, p.next))) return false;
  p.type = ClauseType::Question;
  return true;
}

// A subordinate clause: its finite verb last. Without one, a clause that a
// conjunction opens (um zu, ohne zu) is an infinitive clause, its infinitive
// last.
bool VerbLastClause(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseSubordinate) return false;
  const TReadingEntry* verb = WordEntry(sn, p.found.verbWord, p.found.verbMember);
  if (verb == nullptr || verb->Pair(1).Personless())
    p.type = ClauseType::Infinitive;
  else
    p.type = OpensRelativeClause(sn, p.start) ? ClauseType::Relative : ClauseType::Subordinate;
  return true;
}

// After an opening subordinate clause or phrase the main clause's finite verb
// comes right after the comma: that clause is its first field.
bool MainAfterOpeningClause(Sentence&, ClausePlan& p) {
  if (p.previousKind != kClauseSubordinate || !p.opening) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::OpeningClause;
  return true;
}

// An object, adverbs or a phrase before the subject: the clause finder's
// anchor ends the first field.
bool FrontedMainClause(Sentence&, ClausePlan& p) {
  if (p.kind != kClauseFronted || p.found.verbWord == 0) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::Fronted;
  return true;
}

bool SubjectFirstMainClause(Sentence&, ClausePlan& p) {
  if (p.kind != kClauseSubjectFirst || p.found.verbWord == 0) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::SubjectGroup;
  return true;
}

// Russian put the verb before its subject; German puts the subject first,
// except in an exclamation and after a subordinate clause.
bool VerbFirstMainClause(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseVerbFirst || p.found.verbWord == 0 || SourceOf(sn, sn.WordCount) == kExclamationMark ||
      p.previousKind == kClauseSubordinate)
    return false;
  p.type = ClauseType::Main;
  p.field = FirstField::Subject;
  return true;
}

}  // namespace

bool OpensSubordinateClause(Sentence& sn, int w) {
  return w >= 2 && w <= sn.WordCount && SourceOf(sn, w - 1) == "," &&
         (WordClassIs(sn, w, 1, WordClass::Subordinator) || ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator) ||
          OpensRelativeClause(sn, w) || OpensIndirectQuestion(sn, w));
}

void PlanGermanClause(Sentence& sn, ClausePlan& plan) {
  plan.found = TargetClause{};
  plan.kind = FindTargetClause(sn, plan.start, plan.found);
  plan.next = plan.found.nextStart != 0 ? plan.found.nextStart : NextSubordinateClause(sn, plan.start);
  plan.type = ClauseType::Unplaced;
  plan.field = FirstField::None;
  // The first step that knows the clause decides.
  static_cast<void>(QuestionMainClause(sn, plan) || VerbLastClause(sn, plan) ||
                    MainAfterOpeningClause(sn, plan) || FrontedMainClause(sn, plan) ||
                    SubjectFirstMainClause(sn, plan) || VerbFirstMainClause(sn, plan));
}

}  // namespace mireld
