/*
 * Adapts the German clause finder, its pre-scan and the werden checks to the signatures of the
 * GermanHooks table. The two clause adapters narrow their 16-bit arguments to bytes. They pass the
 * report's verbEntry and skip in and out, and copy every byte the finder produced back into the
 * GermanClauseReport. InstallClauseFinderHooks stores all four adapters in GermanHooks.
 */
#include "module/rules_de_ru/clause_hooks.h"

#include <cstdint>

#include "module/rules_de_ru/clause_finder.h"
#include "module/rules_de_ru/future_conditional.h"
#include "module/rules_de_ru/german_rule_hooks.h"

namespace mireld {
namespace {

// Out-of-range values map to 0 instead of wrapping: -1 and 300 both give 0, while 42 stays 42.
std::uint8_t Byte(std::int16_t v) { return v < 0 || v > 255 ? 0 : static_cast<std::uint8_t>(v); }

void Report(GermanClauseReport& report, std::uint8_t gl, std::uint8_t gf, std::uint8_t target, std::uint8_t vm,
            std::uint8_t next, std::uint8_t skip) {
  report.groupFirst = gf;
  report.groupLast = gl;
  report.target = target;
  report.verbEntry = vm;
  report.nextStart = next;
  report.skip = skip;
}

int FindClauseHook(std::int16_t clauseStart, std::int16_t previousKind, GermanClauseReport& report) {
  std::uint8_t gl = 0, gf = 0, target = 0, next = 0;
  // verbEntry and skip are in-out: the report's values go in, and the finder's updated ones come
  // back through Report. The other four outputs start at 0.
  std::uint8_t vm = Byte(report.verbEntry), skip = Byte(report.skip);
  const int kind = FindGermanClause(Byte(clauseStart), gl, gf, target, vm, next, Byte(previousKind), skip);
  Report(report, gl, gf, target, vm, next, skip);
  return kind;
}

int PreScanClauseHook(std::int16_t clauseStart, std::int16_t previousKind, GermanClauseReport& report,
                      bool& endFlag) {
  std::uint8_t gl = 0, gf = 0, target = 0, next = 0, end = 0;
  std::uint8_t vm = Byte(report.verbEntry), skip = Byte(report.skip);
  const int kind = PreScanGermanClause(Byte(clauseStart), gl, gf, target, vm, next, Byte(previousKind), skip, end);
  Report(report, gl, gf, target, vm, next, skip);
  // endFlag is only ever raised here, never cleared.
  if (end != 0) endFlag = true;
  return kind;
}

void WuerdeHook(std::int16_t infinitiveWord, std::int16_t subjectWord, std::int16_t subjectEntry, TReading*& reading,
                std::int16_t entry, std::int16_t pairIndex, std::int16_t verbWord, std::int16_t verbEntry) {
  ResolveWuerdeConditional(infinitiveWord, subjectWord, subjectEntry, reading, entry, pairIndex, verbWord, verbEntry);
}

bool WerdenHook(std::int16_t w, std::int16_t n) { return HasWerdenReading(w, n); }

}  // namespace

void InstallClauseFinderHooks() {
  GermanHooks.findClause = FindClauseHook;
  GermanHooks.preScanClause = PreScanClauseHook;
  GermanHooks.resolveWuerdeConditional = WuerdeHook;
  GermanHooks.hasWerdenReading = WerdenHook;
}

}  // namespace mireld
