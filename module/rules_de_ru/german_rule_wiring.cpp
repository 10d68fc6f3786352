/*
 * InstallGermanRulePasses fills the driver's GermanHooks table. The clause finder and verb-group
 * hooks come from their own install functions. The auxiliary finder, the reflexive test and the
 * word rules are set here, the first two through adapters that fit the hook signatures.
 */
#include "module/rules_de_ru/german_rule_wiring.h"

#include <cstdint>

#include "module/rules_de_ru/auxiliary_forms.h"
#include "module/rules_de_ru/clause_hooks.h"
#include "module/rules_de_ru/german_rule_hooks.h"
#include "module/rules_de_ru/particular_words.h"
#include "module/rules_de_ru/verb_group_hooks.h"

namespace mireld {
namespace {

std::uint8_t Byte(std::int16_t v) { return v < 0 || v > 255 ? 0 : static_cast<std::uint8_t>(v); }

void AuxVerbHook(int kind, std::int16_t& subjectWord, std::int16_t& subjectEntry, std::int16_t& auxWord,
                 std::int16_t& auxEntry, std::int16_t moveAfter, std::int16_t verbWord, std::int16_t verbEntry,
                 char side, EntryStepProc step, std::int16_t& notFound) {
  // Inputs are narrowed to bytes, and an out-of-range index becomes 0. Only subjectWord and
  // notFound are written back, so the finder's changes to the other arguments never reach the
  // caller.
  std::uint8_t subject = Byte(subjectWord), missing = Byte(notFound);
  FindAuxVerb(static_cast<std::uint8_t>(kind), subject, Byte(subjectEntry), Byte(auxWord), Byte(auxEntry),
              Byte(moveAfter), verbWord, verbEntry, side, step, missing);
  subjectWord = subject;
  notFound = missing;
}

bool ReflexiveHook(std::int16_t w) { return HasReflexiveVerbReading(w); }

}  // namespace

void InstallGermanRulePasses() {
  InstallClauseFinderHooks();
  InstallVerbGroupHooks();
  GermanHooks.findAuxVerb = AuxVerbHook;
  GermanHooks.hasReflexiveVerbReading = ReflexiveHook;
  GermanHooks.wordRules = GermanWordRules;
}

}  // namespace mireld
