// The steps the German rule driver and the clause finder take through code of
// other files: the clause finder and its pre-scan, the verb-group resolution,
// the auxiliary finder, the werden and würde constructions and the word
// rules. The standard steps call that code; a test derives its own steps to
// script one, record it or leave it out.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/grammar/walk_direction.h"

namespace mireld {

struct GermanClauseReport {
  std::int16_t groupFirst = 0;
  std::int16_t groupLast = 0;
  std::int16_t target = 0;
  std::int16_t verbEntry = 0;
  std::int16_t nextStart = 0;
  std::int16_t skip = 0;
};

class GermanRuleSteps {
 public:
  virtual ~GermanRuleSteps() = default;

  // What every German-to-Russian context uses.
  static const GermanRuleSteps& Standard();

  // A test's steps may have no clause finder (the passes then treat the
  // sentence as one clause) or no auxiliary finder (a participle then finds
  // no auxiliary). The standard steps have both.
  virtual bool FindsClauses() const { return true; }
  virtual bool FindsAuxiliaries() const { return true; }

  // The clause starting at clauseStart: returns its kind (0, 1, 4 or 5).
  virtual int FindClause(MorphologyContext& cx, std::int16_t clauseStart, std::int16_t previousKind,
                         GermanClauseReport& report) const;
  // The same walk moving nothing; sets endFlag, never clears it.
  virtual int PreScanClause(MorphologyContext& cx, std::int16_t clauseStart, std::int16_t previousKind,
                            GermanClauseReport& report, bool& endFlag) const;
  virtual void WordRules(Sentence& sn) const;
  virtual void ResolveVerbGroup(Sentence& sn, std::uint8_t kind, std::int16_t verbWord, std::int16_t verbEntry,
                                std::int16_t subjectWord, std::int16_t subjectEntry, Direction side,
                                std::uint8_t& retry) const;
  virtual void FindAuxVerb(MorphologyContext& cx, std::uint8_t kind, std::uint8_t& subjectWord,
                           std::uint8_t subjectEntry, std::uint8_t auxWord, std::uint8_t auxEntry,
                           std::uint8_t moveAfter, std::int16_t verbWord, std::int16_t verbEntry, Direction side,
                           std::uint8_t& notFound) const;
  virtual void ResolveWuerdeConditional(Sentence& sn, std::int16_t infinitiveWord, std::int16_t subjectWord,
                                        std::int16_t subjectEntry, TReading*& reading, std::int16_t entry,
                                        std::int16_t pairIndex, std::int16_t verbWord, std::int16_t verbEntry) const;
  virtual bool HasWerdenReading(Sentence& sn, std::int16_t w, std::int16_t n) const;
  virtual bool HasReflexiveVerbReading(Sentence& sn, std::int16_t w) const;
};

}  // namespace mireld
