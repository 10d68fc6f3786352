// Working state of one clause-finder call, shared by its nested analyses. Not
// part of the interface: the finder and the pre-scan build one per call.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_table.h"
#include "module/rules_de_ru/german_rule_steps.h"
#include "platform/strings/short_string.h"

namespace mireld {
struct MorphologyContext;
}  // namespace mireld

namespace mireld::clause {

// Member m of word w's first reading; nullptr past the sentence or the reading.
bool CodedNull(Sentence& sn, int w, int m);
bool AuxAt(Sentence& sn, int w, int m);       // IsAuxiliaryEntry for a member that exists
bool IsVerbCode(Sentence& sn, int w, int m);  // v, w or s
// The case of the member's first pair (Case::None without a pair); none for
// a member that is not there.
std::optional<Case> CaseAt(Sentence& sn, int w, int m);
bool SenseIs(Sentence& sn, int w, SenseMark m);
// One member on; a cursor off the sentence or past kMaxEntries is blocked.
bool Step(Sentence& sn, SentenceCursor& c);
void FollowingNoun(Sentence& sn, int w, std::int16_t& nounWord, std::int16_t& nounMember, std::int16_t& notFound);
int ClauseEndStopWord(Sentence& sn, int from, int member, std::uint8_t kind);

class ClauseFinder {
 public:
  ClauseFinder(MorphologyContext& context, bool preScan, std::uint8_t& groupLast, std::uint8_t& groupFirst,
               std::uint8_t& target, std::uint8_t& verbMember, std::uint8_t& nextStart, std::uint8_t& skipFlag,
               std::uint8_t* endFlag, const GermanRuleSteps& steps)
      : cx(context),
        sn(context.sentence),
        scan_(preScan),
        groupLast_(groupLast),
        groupFirst_(groupFirst),
        target_(target),
        verbMember_(verbMember),
        nextStart_(nextStart),
        skip_(skipFlag),
        endFlag_(endFlag),
        steps_(steps) {}

  std::uint8_t Run(std::uint8_t start, std::uint8_t previousKind);

  // Verb pairs and constructions; public so that tests can drive them on a
  // prepared state.
  void AnalyseVerbPair(std::uint8_t& groupLast, int subjectMember, int v1, int m1, int anchor, int v2, int m2,
                       bool& cont, std::uint8_t& skip, std::uint8_t& kind);
  void AnalyseClauseFinalVerbPair();
  void ResolveModalWithInfinitive(std::uint8_t kind, std::uint8_t& groupLast, int subjectMember, int modal,
                                  int modalMember, int inf, int infMember);
  void ResolveSeiZuConstruction(int subjectWord, int subjectMember, int sei, int seiMember, int inf, int infMember);
  void AnalyseUmZuClause(int umWord, std::uint8_t& nextStart, std::uint8_t& failed);
  void ResolveClauseVerb(std::uint8_t kind, int subjectWord, int subjectMember, int verbWord, int verbMember);
  void FindAuxLeft(std::uint8_t kind, std::uint8_t& subjectWord, int subjectMember, int aux, int auxMember,
                   int anchor, int part, int partMember);
  void FindAuxRight(std::uint8_t kind, std::uint8_t& subjectWord, int subjectMember, int aux, int auxMember,
                    int anchor, int part, int partMember);

  // Working values (see the finder's description of its state).
  std::uint8_t kind_ = 0;
  bool inversion_ = false;
  SentenceCursor at_;
  std::int16_t nw_ = 0, nm_ = 0, notFound_ = 1;
  std::uint8_t subjectMember_ = 0;
  bool verbGroupFound_ = false;
  std::int16_t endScanStart_ = 0;
  std::int16_t kind5Word_ = 0;
  platform::String255 formBuffer_;
  std::int16_t v2_ = 0, v2m_ = 0, v3_ = 0, v3m_ = 0;
  std::uint8_t conjWord_ = 0;
  bool cont_ = false;
  std::uint8_t umZuFailed_ = 0;

 private:
  void AnalyseSubjectFirstClause(int before);
  void AnalyseInvertedClause();
  void CoordinatedVerbWalk(bool subjectFirst);
  void ClauseEnd(int from, int member, std::uint8_t kind, std::uint8_t& nextStart, bool mark);
  void SettleAdjectiveOrVerb(int w, int m);
  bool AdjectiveOrVerb(int w, int m) const;
  std::uint8_t KindByInversion() const { return inversion_ ? 4 : 1; }

  MorphologyContext& cx;
  Sentence& sn;
  bool scan_;
  std::uint8_t& groupLast_;
  std::uint8_t& groupFirst_;
  std::uint8_t& target_;
  std::uint8_t& verbMember_;
  std::uint8_t& nextStart_;
  std::uint8_t& skip_;
  std::uint8_t* endFlag_;
  const GermanRuleSteps& steps_;
};

}  // namespace mireld::clause
