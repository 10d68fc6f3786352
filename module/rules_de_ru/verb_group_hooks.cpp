/*
 * Connects ResolveGermanVerbGroup to the German rule driver: InstallVerbGroupHooks stores
 * ResolveVerbGroupHook in GermanHooks.resolveVerbGroup. Each call runs the resolution with a byte
 * flag that starts at zero and copies it into the driver's int16 retry.
 */
#include "module/rules_de_ru/verb_group_hooks.h"

#include <cstdint>

#include "module/rules_de_ru/german_rule_hooks.h"
#include "module/rules_de_ru/verb_groups.h"

namespace mireld {
namespace {

void ResolveVerbGroupHook(int kind, std::int16_t verbWord, std::int16_t verbEntry, std::int16_t subjectWord,
                          std::int16_t subjectEntry, char side, EntryStepProc step, std::int16_t& retry) {
  std::uint8_t again = 0;
  ResolveGermanVerbGroup(static_cast<std::uint8_t>(kind), verbWord, verbEntry, subjectWord, subjectEntry, side, step,
                         again);
  retry = again;
}

}  // namespace

void InstallVerbGroupHooks() { GermanHooks.resolveVerbGroup = ResolveVerbGroupHook; }

}  // namespace mireld
