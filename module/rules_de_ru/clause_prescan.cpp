/*
 * Builds one clause::ClauseFinder bound to the caller's output variables (endFlag by address) and
 * the given steps, runs it from word start with the previous clause's kind, and returns the kind
 * it reports.
 */
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/clause_finder.h"
#include "module/rules_de_ru/clause_finder_state.h"

namespace mireld {

std::uint8_t PreScanGermanClause(MorphologyContext& cx, std::uint8_t start, std::uint8_t& groupLast,
                                 std::uint8_t& groupFirst, std::uint8_t& target, std::uint8_t& verbMember,
                                 std::uint8_t& nextStart, std::uint8_t previousKind, std::uint8_t& skipFlag,
                                 std::uint8_t& endFlag, const GermanRuleSteps& steps) {
  clause::ClauseFinder scan(cx, true, groupLast, groupFirst, target, verbMember, nextStart, skipFlag, &endFlag, steps);
  return scan.Run(start, previousKind);
}

}  // namespace mireld
