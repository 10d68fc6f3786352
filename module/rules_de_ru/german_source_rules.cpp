/*
 * GermanSourceRules runs a fixed sequence of passes over one sentence. Word-level passes come
 * first. Then come the clause passes (verb groups and passives), either once over the whole
 * sentence or clause by clause. Aspect, imperative and construction passes come last. A pre-scan
 * through steps.PreScanClause picks between the two clause modes: the clause loop runs only when a
 * clause reported the end flag. The pre-scan and the clause loop share AdvanceClause and the same
 * guard, which bounds each walk to WordCount + 1 clauses.
 */
#include "module/grammar/rule_names_de_ru.h"
#include "module/rules_de_ru/german_source_rules.h"

#include <cstdint>

#include "module/model/word_movement.h"
#include "module/model/noun_group_reorder.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_steps.h"
#include "module/rules_de_ru/du_imperative.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/fronted_objects.h"
#include "module/rules_de_ru/instruction_infinitives.h"
#include "module/rules_de_ru/lasting_states.h"
#include "module/rules_de_ru/german_agreement.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/imperative_aspect.h"
#include "module/rules_de_ru/leaving_verbs.h"
#include "module/rules_de_ru/modal_aspect.h"
#include "module/rules_de_ru/zu_infinitive_aspect.h"
#include "module/rules_de_ru/object_pronouns.h"
#include "module/rules_de_ru/possessive_readings.h"
#include "module/rules_de_ru/possessor_names.h"
#include "module/rules_de_ru/predicate_nouns.h"
#include "module/rules_de_ru/participle_readings.h"
#include "module/rules_de_ru/phrase_verbs.h"
#include "module/rules_de_ru/preparatory_passes.h"
#include "module/rules_de_ru/reported_speech.h"
#include "module/rules_de_ru/verb_government.h"
#include "module/rules_de_ru/sentence_start_readings.h"
#include "module/rules_de_ru/separable_parts.h"
#include "module/rules_de_ru/start_adverbs.h"
#include "module/rules_de_ru/wir_imperative.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::BaseIs;
using de_ru::SourceIs;

// Next clause start after a clause of the given kind; 0 ends the walk. An
// infinitive clause reports the word before its successor's start.
std::int16_t AdvanceClause(Sentence& sn, int kind, std::int16_t& clauseStart, std::int16_t nextStart) {
  // When nextStart is 0, clauseStart is left alone and 0 is returned, which ends the walk. After
  // an infinitive clause (kind 5) with nextStart 3, the next clause starts at 4. After any other
  // kind, it starts at nextStart itself. A start beyond the last word also returns 0.
  if (nextStart != 0) clauseStart = static_cast<std::int16_t>(kind == 5 ? nextStart + 1 : nextStart);
  if (clauseStart > sn.WordCount) nextStart = 0;
  return nextStart;
}

// Moves words groupFirst..groupLast so they begin at the target, or at the word before it when
// that word is nicht. With target 2 and group 3–4, word 3 goes after word 1 and word 4 after word
// 2, giving Heute der Mann kommt.
void MoveSubjectGroup(Sentence& sn, const GermanClauseReport& r) {
  std::int16_t target = r.target;
  // Nothing moves unless the target lies before the group. A group whose last word comes before
  // its first gives a loop count of zero or less and also moves nothing.
  if (target < 1 || target >= r.groupFirst) return;
  // A comma followed by a reporting verb keeps its order.
  if (target > 1 && SourceIs(sn, target - 1, ",") && de_ru::BaseIn(sn, target, de_ru::lexicon::kReportingVerbs)) return;
  std::int16_t p = (target > 1 && SourceIs(sn, target - 1, kNicht)) ? static_cast<std::int16_t>(target - 1) : target;
  for (int i = 1; i <= r.groupLast - r.groupFirst + 1; ++i)
    MoveWordLeft(sn, static_cast<std::int16_t>(p + i - 2), static_cast<std::int16_t>(r.groupFirst + i - 1));
}

// For each clause, the finder reports a range. Unless skip is set, the clause and passive passes
// run over words 1 up to the clause's end, so earlier clauses are visited again. A subject group
// is moved after a kind-4 clause, or after a kind-1 clause that directly follows a kind-5 one. The
// skip flag does not suppress that move.
void RunClauseLoop(MorphologyContext& cx, const GermanRuleSteps& steps) {
  Sentence& sn = cx.sentence;
  // nextStart starts nonzero so the loop is entered. The guard allows at most WordCount + 1
  // clauses even if the finder never advances.
  std::int16_t nextStart = sn.WordCount, clauseStart = 1;
  int previousKind = 0;
  // A finder that does not advance must not hold the sentence forever.
  for (int guard = 0; guard <= sn.WordCount && nextStart != 0; ++guard) {
    GermanClauseReport report;
    int kind = steps.FindClause(cx, clauseStart, static_cast<std::int16_t>(previousKind), report);
    nextStart = report.nextStart;
    // The last clause, which reports 0, covers the whole sentence.
    std::int16_t rangeEnd = nextStart != 0 ? nextStart : sn.WordCount;
    if (report.skip == 0) {
      GermanClauseRules(sn, rangeEnd, steps);
      GermanPassiveRules(cx, rangeEnd, steps);
    }
    if (kind == 4 || (kind == 1 && previousKind == 5)) MoveSubjectGroup(sn, report);
    nextStart = AdvanceClause(sn, kind, clauseStart, nextStart);
    previousKind = kind;
  }
}

}  // namespace

// Returns false without calling the steps when no clause finder exists. Otherwise it returns true
// once any clause set the flag.
bool PreScanGermanSentence(MorphologyContext& cx, const GermanRuleSteps& steps) {
  Sentence& sn = cx.sentence;
  if (!steps.FindsClauses()) return false;
  std::int16_t nextStart = sn.WordCount, clauseStart = 1;
  int previousKind = 0;
  bool endFlag = false;
  for (int guard = 0; guard <= sn.WordCount && nextStart != 0; ++guard) {
    GermanClauseReport report;
    int kind = steps.PreScanClause(cx, clauseStart, static_cast<std::int16_t>(previousKind), report, endFlag);
    nextStart = AdvanceClause(sn, kind, clauseStart, report.nextStart);
    previousKind = kind;
  }
  return endFlag;
}

void GermanSourceRules(MorphologyContext& cx, const GermanRuleSteps& steps) {
  Sentence& sn = cx.sentence;
  // Sentences of fewer than two words get no passes at all.
  if (sn.WordCount < 2) return;
  PreferLowerCaseWordAtStart(sn);
  BareStemYieldsAtStart(sn);
  KonjunktivOfSeinUnsaid(sn);
  WholeAdverbAtStart(sn);
  IhrWithEndingIsPossessive(sn);
  PoliteIhrInsideSentence(sn);
  IhrAtStartIsHer(sn);
  JoinSeparatedParts(sn);
  ParticipleOfItsAuxiliary(sn);
  VerbOfItsPreposition(sn);
  LassenWithoutInfinitive(sn);
  GermanSieRules(sn);
  MarkImperativeAfterSubordinateClause(sn);
  ReorderNounGroups(sn);
  UnknownGenitiveName(sn);
  PossessorNameAfterNoun(sn);
  GermanPostpositionRules(sn);
  PredicateNounIsNominative(sn);
  ObjectFirstByNumber(sn);
  InfinitiveOfAnInstruction(sn);
  GermanAgreementPass(sn, steps);
  GermanPronounRules(sn);
  SieAfterSubjectIsObject(sn);
  EsAfterSubjectIsObject(sn);
  const TReading* last = FirstReadingOf(sn, sn.WordCount);
  // The sentence is read whole if it ends in a question or exclamation mark, opens with an
  // imperative, has no clause finder, or its pre-scan reports no end. Short-circuiting means the
  // pre-scan only runs when none of the earlier tests holds.
  bool wholeSentence = last->SourceText.view() == kQuestionMark || last->SourceText.view() == kExclamationMark ||
                       OpensWithImperative(sn) || !steps.FindsClauses() || !PreScanGermanSentence(cx, steps);
  if (wholeSentence) {
    GermanClauseRules(sn, sn.WordCount, steps);
    GermanPassiveRules(cx, sn.WordCount, steps);
  } else {
    RunClauseLoop(cx, steps);
  }
  GermanModalInfinitiveRules(sn, steps);
  GermanDieRules(sn);
  GermanImperativeRules(sn);
  PhraseVerbImperative(sn);
  ImperativeAfterClause(sn);
  MarkWirImperative(sn);
  ImperativeOfOneAct(sn);
  PerfectiveAwaitedAfterBis(sn);
  ImperfectiveAfterModal(sn);
  ImperfectiveAfterNothingOrTime(sn);
  ImperfectiveAfterPhaseVerb(sn);
  StateAfterBleiben(sn);
  steps.WordRules(sn);
  ImperativeAspectChosen(sn);
  AwaitedAspectChosen(sn);
  GermanConstructionSteps(sn);
}

}  // namespace mireld
