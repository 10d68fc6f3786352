/*
 * Provides the standard German-to-Russian steps: each virtual step forwards to the free function
 * that does the work, so the rule passes call through a GermanRuleSteps reference that a test can
 * replace. The two clause steps also convert between GermanClauseReport's 16-bit fields and the
 * byte-sized arguments of the clause finder. verbEntry and skip go in from the report, and all six
 * fields come back into it, so the caller reads every result from the report after the call.
 */
#include "module/rules_de_ru/german_rule_steps.h"

#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/auxiliary_forms.h"
#include "module/rules_de_ru/clause_finder.h"
#include "module/rules_de_ru/future_conditional.h"
#include "module/rules_de_ru/particular_words.h"
#include "module/rules_de_ru/verb_groups.h"

namespace mireld {
namespace {

// Narrows a word index to a byte. Any value outside 0..255 reads as 0: 200 stays 200, while -1 and
// 300 both become 0.
std::uint8_t Byte(std::int16_t v) { return v < 0 || v > 255 ? 0 : static_cast<std::uint8_t>(v); }

// Takes groupLast before groupFirst, the order of the clause finder's out arguments, and stores
// each in its named field.
void Report(GermanClauseReport& report, std::uint8_t gl, std::uint8_t gf, std::uint8_t target, std::uint8_t vm,
            std::uint8_t next, std::uint8_t skip) {
  report.groupFirst = gf;
  report.groupLast = gl;
  report.target = target;
  report.verbEntry = vm;
  report.nextStart = next;
  report.skip = skip;
}

}  // namespace

// Built on the first call and returned by reference after that. The class declares no data
// members, so one shared object serves every context.
const GermanRuleSteps& GermanRuleSteps::Standard() {
  static const GermanRuleSteps standard;
  return standard;
}

int GermanRuleSteps::FindClause(MorphologyContext& cx, std::int16_t clauseStart, std::int16_t previousKind,
                                GermanClauseReport& report) const {
  // gl, gf, target and next are pure outputs and start at 0 on each call. vm and skip carry the
  // caller's report values in and the finder's values back out.
  std::uint8_t gl = 0, gf = 0, target = 0, next = 0;
  std::uint8_t vm = Byte(report.verbEntry), skip = Byte(report.skip);
  // clauseStart and previousKind are narrowed too, so a start past word 255 reaches the finder as
  // 0.
  const int kind = FindGermanClause(cx, Byte(clauseStart), gl, gf, target, vm, next, Byte(previousKind), skip, *this);
  Report(report, gl, gf, target, vm, next, skip);
  return kind;
}

int GermanRuleSteps::PreScanClause(MorphologyContext& cx, std::int16_t clauseStart, std::int16_t previousKind,
                                   GermanClauseReport& report, bool& endFlag) const {
  std::uint8_t gl = 0, gf = 0, target = 0, next = 0, end = 0;
  std::uint8_t vm = Byte(report.verbEntry), skip = Byte(report.skip);
  const int kind =
      PreScanGermanClause(cx, Byte(clauseStart), gl, gf, target, vm, next, Byte(previousKind), skip, end, *this);
  Report(report, gl, gf, target, vm, next, skip);
  // Only ever sets the flag, so a caller that walks several clauses with one flag learns whether
  // any of them reported an end.
  if (end != 0) endFlag = true;
  return kind;
}

void GermanRuleSteps::WordRules(Sentence& sn) const { GermanWordRules(sn); }

void GermanRuleSteps::ResolveVerbGroup(Sentence& sn, std::uint8_t kind, std::int16_t verbWord, std::int16_t verbEntry,
                                       std::int16_t subjectWord, std::int16_t subjectEntry, Direction side,
                                       std::uint8_t& retry) const {
  ResolveGermanVerbGroup(sn, kind, verbWord, verbEntry, subjectWord, subjectEntry, side, retry);
}

void GermanRuleSteps::FindAuxVerb(MorphologyContext& cx, std::uint8_t kind, std::uint8_t& subjectWord,
                                  std::uint8_t subjectEntry, std::uint8_t auxWord, std::uint8_t auxEntry,
                                  std::uint8_t moveAfter, std::int16_t verbWord, std::int16_t verbEntry,
                                  Direction side, std::uint8_t& notFound) const {
  // Qualified with mireld:: because, inside the member, the plain name would find this member
  // instead of the free function.
  mireld::FindAuxVerb(cx, kind, subjectWord, subjectEntry, auxWord, auxEntry, moveAfter, verbWord, verbEntry, side,
                      notFound);
}

void GermanRuleSteps::ResolveWuerdeConditional(Sentence& sn, std::int16_t infinitiveWord, std::int16_t subjectWord,
                                               std::int16_t subjectEntry, TReading*& reading, std::int16_t entry,
                                               std::int16_t pairIndex, std::int16_t verbWord,
                                               std::int16_t verbEntry) const {
  mireld::ResolveWuerdeConditional(sn, infinitiveWord, subjectWord, subjectEntry, reading, entry, pairIndex, verbWord,
                                   verbEntry);
}

bool GermanRuleSteps::HasWerdenReading(Sentence& sn, std::int16_t w, std::int16_t n) const {
  return mireld::HasWerdenReading(sn, w, n);
}

bool GermanRuleSteps::HasReflexiveVerbReading(Sentence& sn, std::int16_t w) const {
  return mireld::HasReflexiveVerbReading(sn, w);
}

}  // namespace mireld
