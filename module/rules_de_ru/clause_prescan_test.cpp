/*
 * Checks PreScanGermanClause case by case. Each sentence is built into the fixture's context and
 * scanned from word 1. The returned kind, group bounds, target, next start, end flag and the
 * sentence dump are then compared with the case. The steps passed in count their own calls, so any
 * verb-group or auxiliary resolution during the scan shows up as a nonzero count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/rules_de_ru/clause_finder.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Both counting functions share this counter, and it is reset before each case; Run requires it to
// stay 0.
int g_resolved = 0;
void CountVerbGroup(std::uint8_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, Direction,
                    std::uint8_t&) {
  ++g_resolved;
}
void CountAux(std::uint8_t, std::uint8_t&, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::int16_t,
              std::int16_t, Direction, std::uint8_t&) {
  ++g_resolved;
}

// Joins the words one per line and closes with a full-stop line, so every case sentence ends the
// same way: S({kMann, kNicht}) is the two word lines followed by that line.
std::string S(std::initializer_list<const char*> words) {
  std::string s;
  for (const char* w : words) s += std::string(w) + "\n";
  return s + "src=. \\0 \\0 .\n";
}

// The verb groups and auxiliaries the pre-scan must leave alone are counted.
class CountingSteps : public GermanRuleSteps {
 public:
  void ResolveVerbGroup(Sentence&, std::uint8_t kind, std::int16_t slot, std::int16_t member, std::int16_t subjSlot,
                        std::int16_t subjMember, Direction direction,
                        std::uint8_t& retry) const override {
    CountVerbGroup(kind, slot, member, subjSlot, subjMember, direction, retry);
  }
  void FindAuxVerb(MorphologyContext&, std::uint8_t kind, std::uint8_t& subjectWord, std::uint8_t subjectEntry,
                   std::uint8_t auxWord, std::uint8_t auxEntry, std::uint8_t moveAfter, std::int16_t verbWord,
                   std::int16_t verbEntry, Direction side, std::uint8_t& notFound) const override {
    CountAux(kind, subjectWord, subjectEntry, auxWord, auxEntry, moveAfter, verbWord, verbEntry, side, notFound);
  }
};
// One const instance serves every case; both overrides are const, so it can be passed as the
// steps.
const CountingSteps kCountingSteps;

class ClausePreScanTest : public testkit::ContextCaseTest {
 protected:

  // Expected results of one case; after holds the expected dump only when the scan is meant to
  // rewrite the sentence.
  struct Case {
    const char* name;
    std::string sentence;
    int kind, groupFirst, groupLast, target, nextStart, endFlag;
    std::string after;  // empty: unchanged
  };
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      g_resolved = 0;
      // Every output starts at 0, so an expected 0 also passes when the finder leaves that output
      // unwritten; vm and skip are never checked.
      std::uint8_t gl = 0, gf = 0, target = 0, vm = 0, next = 0, skip = 0, end = 0;
      const int kind = PreScanGermanClause(cx, 1, gl, gf, target, vm, next, 0, skip, end, kCountingSteps);
      EXPECT_EQ(kind, c.kind);
      EXPECT_EQ(gf, c.groupFirst);
      EXPECT_EQ(gl, c.groupLast);
      EXPECT_EQ(target, c.target);
      EXPECT_EQ(next, c.nextStart);
      EXPECT_EQ(end, c.endFlag);
      // An empty after means the dump must reproduce the built text exactly.
      EXPECT_EQ(Dump(), c.after.empty() ? c.sentence : c.after);
      EXPECT_EQ(g_resolved, 0) << "the pre-scan resolved a verb group";
    }
  }
};

const char* kMann = "src=Mann n n мужчина f=11";
const char* kNicht = "src=nicht base=nicht d d не";

TEST_F(ClausePreScanTest, Clauses) {
  // Only the last case expects a rewrite: the word with an adjective and a verb reading keeps just
  // the verb reading. The no-verb case expects every output to stay 0.
  Run({
      {"one clause to the end sets the end flag", S({kMann, "src=liest v v читать"}), 1, 1, 1, 2, 0, 1, ""},
      {"nicht stays where it is", S({"src=deshalb c c deshalb", "src=liest v v читать", kMann, kNicht}), 4, 3, 3, 2,
       0, 1, ""},
      {"modal with infinitive: nothing moves",
       S({"src=Buch n n книга f=44", "src=kann v v мочь vk=m", kMann, kNicht, "src=lesen v v читать fc=43"}), 4, 3, 3,
       2, 0, 1, ""},
      {"rejected pair leaves the end flag clear",
       S({kMann, "src=hat v v иметь vk=h", "src=gelesen v v читать pk=g", "src=Buch n n книга f=44"}), 0, 1, 1, 2, 0,
       0, ""},
      {"no verb", S({kMann, "src=heute d d сегодня"}), 0, 0, 0, 0, 0, 0, ""},
      {"um-zu clause closing on the last word",
       S({"src=um base=um 2 2 чтобы || src=um base=um p p вокруг", "src=Buch n n книга f=14",
          "src=zu base=zu 1 1 * || src=zu base=zu p p к", "src=lesen v v читать fc=43"}),
       5, 0, 0, 0, 5, 1, ""},
      {"adjective-or-verb settled as a verb", S({kMann, "src=arbeitet a a рабочий || src=arbeitet v v работать"}), 1,
       1, 1, 2, 0, 1, S({kMann, "src=arbeitet v v работать"})},
  });
}

}  // namespace
}  // namespace mireld
