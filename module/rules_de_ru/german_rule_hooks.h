// Entry points of the clause finder, the verb-group resolution and the word
// rules, which live in their own files. Each is reached through a pointer
// that is null until its code is wired in; a null hook is skipped and the
// passes that need it leave the sentence as it is.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"

namespace mireld {

struct GermanClauseReport {
  std::int16_t groupFirst = 0;
  std::int16_t groupLast = 0;
  std::int16_t target = 0;
  std::int16_t verbEntry = 0;
  std::int16_t nextStart = 0;
  std::int16_t skip = 0;
};

struct GermanRuleHooks {
  // The clause starting at clauseStart: returns its kind (0, 1, 4 or 5).
  int (*findClause)(std::int16_t clauseStart, std::int16_t previousKind, GermanClauseReport& report) = nullptr;
  // The same walk moving nothing; sets endFlag, never clears it.
  int (*preScanClause)(std::int16_t clauseStart, std::int16_t previousKind, GermanClauseReport& report,
                       bool& endFlag) = nullptr;
  void (*wordRules)() = nullptr;
  void (*resolveVerbGroup)(int kind, std::int16_t verbWord, std::int16_t verbEntry, std::int16_t subjectWord,
                           std::int16_t subjectEntry, char side, EntryStepProc step, std::int16_t& retry) = nullptr;
  void (*findAuxVerb)(int kind, std::int16_t& subjectWord, std::int16_t& subjectEntry, std::int16_t& auxWord,
                      std::int16_t& auxEntry, std::int16_t moveAfter, std::int16_t verbWord, std::int16_t verbEntry,
                      char side, EntryStepProc step, std::int16_t& notFound) = nullptr;
  void (*resolveWuerdeConditional)(std::int16_t infinitiveWord, std::int16_t subjectWord, std::int16_t subjectEntry,
                                   TReading*& reading, std::int16_t entry, std::int16_t pairIndex,
                                   std::int16_t verbWord, std::int16_t verbEntry) = nullptr;
  bool (*hasWerdenReading)(std::int16_t w, std::int16_t n) = nullptr;
  bool (*hasReflexiveVerbReading)(std::int16_t w) = nullptr;
};

extern GermanRuleHooks GermanHooks;

}  // namespace mireld
