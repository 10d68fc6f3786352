// The German clause finder: one call per clause finds the finite verb, the word
// group of its subject, the kind of clause and where the next clause begins;
// on the way it has the clause's verb group settled and repairs a few verb
// constructions (modal with infinitive, "lass ... sich", "sei ... zu",
// "um ... zu"). The pre-scan is its twin that decides and settles words but
// resolves no verb group and moves no word.
#pragma once

#include <cstdint>

#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/german_rule_steps.h"

namespace mireld {

// Clause kinds returned by the finder.
inline constexpr std::uint8_t kClauseNone = 0;
inline constexpr std::uint8_t kClauseSubjectFirst = 1;
inline constexpr std::uint8_t kClauseInverted = 4;
inline constexpr std::uint8_t kClauseInfinitive = 5;

// Positions are words of the sentence, 0 for none. verbMember and skipFlag are
// left as the caller set them unless the clause writes them. The verb groups
// and auxiliaries found are resolved through `steps`.
std::uint8_t FindGermanClause(MorphologyContext& cx, std::uint8_t start, std::uint8_t& groupLast,
                              std::uint8_t& groupFirst, std::uint8_t& target, std::uint8_t& verbMember,
                              std::uint8_t& nextStart, std::uint8_t previousKind, std::uint8_t& skipFlag,
                              const GermanRuleSteps& steps);

// endFlag is set (never cleared) when the walk reaches the sentence end inside a
// clause whose verb group was accepted, or an infinitive clause closes on the
// last word.
std::uint8_t PreScanGermanClause(MorphologyContext& cx, std::uint8_t start, std::uint8_t& groupLast,
                                 std::uint8_t& groupFirst, std::uint8_t& target, std::uint8_t& verbMember,
                                 std::uint8_t& nextStart, std::uint8_t previousKind, std::uint8_t& skipFlag,
                                 std::uint8_t& endFlag, const GermanRuleSteps& steps);

// Tests and steps shared by the finder and the pre-scan.
void SkipSentenceLead(Sentence& sn, std::int16_t& word, std::int16_t& member);
bool ClauseHasSubjectAndVerb(Sentence& sn, int a);
// Sets nextStart to the start of the next clause, 0 when the clause runs to the end.
void FindClauseEnd(Sentence& sn, int from, int member, std::uint8_t kind, std::uint8_t& nextStart);
std::uint8_t FindNextClauseVerb(Sentence& sn, std::uint8_t kind, int from, int verbWord, int verbMember, int limit);
bool SubjectNounBeforeVerb(Sentence& sn, int a);
bool SubjectFollows(Sentence& sn, int a);
bool PromoteAccusativeSubject(Sentence& sn, int word, int member, int limit);
std::int16_t FirstVerbMember(Sentence& sn, int a);

}  // namespace mireld
