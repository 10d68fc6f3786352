/*
 * Tests FindGermanClause and SkipSentenceLead on sentences built from one text description per
 * word. The finder gets a GermanRuleSteps subclass that does no resolution and only records each
 * verb-group resolution and auxiliary search as a string. Each finder case then checks three
 * things: the returned kind with the out-parameters, the sentence dump after the call, and the
 * recorded calls. Cases share one fixture, so the record is cleared in SetUp and again before
 * every case. The lead tests check only where the cursor stops and that the sentence is left as
 * built.
 */
#include "module/rules_de_ru/clause_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Calls that the finder hands on to the verb-group resolution and the
// auxiliary finder, as "name kind word member subject-word subject-member side".
std::vector<std::string> g_calls;

// Anything other than TowardStart prints as 'r', so an "l" in an expected call means the search
// ran toward the sentence start.
char SideLetter(Direction d) { return d == Direction::TowardStart ? 'l' : 'r'; }

// The retry output is left unwritten, so the finder sees whatever value it passed in.
void RecordVerbGroup(std::uint8_t kind, std::int16_t slot, std::int16_t member, std::int16_t subjSlot,
                     std::int16_t subjMember, Direction direction, std::uint8_t&) {
  // Fields are kind, verb word, verb member, subject word, subject member, side. For example,
  // "group 4 3 1 4 1 r" is an inverted clause with the verb at word 3 member 1 and the subject at
  // word 4 member 1, searched rightwards.
  g_calls.push_back("group " + std::to_string(kind) + " " + std::to_string(slot) + " " + std::to_string(member) + " " +
                    std::to_string(subjSlot) + " " + std::to_string(subjMember) + " " + SideLetter(direction));
}

void RecordAux(std::uint8_t kind, std::uint8_t& subjectWord, std::uint8_t subjectEntry, std::uint8_t auxWord,
               std::uint8_t auxEntry, std::uint8_t moveAfter, std::int16_t verbWord, std::int16_t verbEntry, Direction side,
               std::uint8_t& notFound) {
  // Every auxiliary search reports success, so the finder takes each one as found and never goes
  // down its not-found path.
  notFound = 0;
  // The order follows the parameters. For example, "aux 1 1 1 2 1 2 3 1 l" reads kind 1, subject
  // 1/1, auxiliary 2/1, moveAfter 2, verb 3/1, leftwards.
  g_calls.push_back("aux " + std::to_string(kind) + " " + std::to_string(subjectWord) + " " +
                    std::to_string(subjectEntry) + " " + std::to_string(auxWord) + " " + std::to_string(auxEntry) +
                    " " + std::to_string(moveAfter) + " " + std::to_string(verbWord) + " " +
                    std::to_string(verbEntry) + " " + SideLetter(side));
}

// Fields are in the order the expectations are written. So {1, 1, 1, 2, 1, 0, 1} means kind 1,
// group 1..1, verb at word 2 member 1, no next clause, skip 1.
struct ClauseResult {
  int kind, groupFirst, groupLast, target, verbMember, nextStart, skip;
  friend bool operator==(const ClauseResult&, const ClauseResult&) = default;
};

// Lets gtest print a failing ClauseResult as readable fields instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ClauseResult& r) {
  return os << "{kind " << r.kind << ", group " << r.groupFirst << ".." << r.groupLast << ", verb " << r.target << "/"
            << r.verbMember << ", next " << r.nextStart << ", skip " << r.skip << "}";
}

// The finder's verb groups and auxiliaries go to the recorders.
class RecordingSteps : public GermanRuleSteps {
 public:
  void ResolveVerbGroup(Sentence&, std::uint8_t kind, std::int16_t slot, std::int16_t member, std::int16_t subjSlot,
                        std::int16_t subjMember, Direction direction,
                        std::uint8_t& retry) const override {
    RecordVerbGroup(kind, slot, member, subjSlot, subjMember, direction, retry);
  }
  void FindAuxVerb(MorphologyContext&, std::uint8_t kind, std::uint8_t& subjectWord, std::uint8_t subjectEntry,
                   std::uint8_t auxWord, std::uint8_t auxEntry, std::uint8_t moveAfter, std::int16_t verbWord,
                   std::int16_t verbEntry, Direction side, std::uint8_t& notFound) const override {
    RecordAux(kind, subjectWord, subjectEntry, auxWord, auxEntry, moveAfter, verbWord, verbEntry, side, notFound);
  }
};
// A single const instance serves every call, since the finder only holds its steps by const
// reference.
const RecordingSteps kRecordingSteps;

class ClauseFinderTest : public testkit::ContextCaseTest {
 protected:
  void SetUp() override {
    testkit::ContextCaseTest::SetUp();
    g_calls.clear();
  }

  // All outputs start at zero, so an output the finder leaves alone reads as 0 in the
  // expectations.
  ClauseResult Find(int start, int previousKind) {
    std::uint8_t gl = 0, gf = 0, target = 0, vm = 0, next = 0, skip = 0;
    // FindGermanClause takes groupLast before groupFirst, the reverse of ClauseResult's order.
    int kind = FindGermanClause(cx, static_cast<std::uint8_t>(start), gl, gf, target, vm, next,
                                static_cast<std::uint8_t>(previousKind), skip, kRecordingSteps);
    // gf is placed before gl here so that the result matches ClauseResult's field order.
    return {kind, gf, gl, target, vm, next, skip};
  }

  struct Case {
    const char* name;
    std::string sentence;
    int start, previousKind;
    ClauseResult expected;
    std::string after;  // empty: the sentence is unchanged
    std::vector<std::string> calls;
  };
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      // Cleared after Build and before the call, so only this case's finder calls are compared.
      g_calls.clear();
      EXPECT_EQ(Find(c.start, c.previousKind), c.expected);
      // An empty `after` stands for the input itself, so the check then asserts that the finder
      // moved or rewrote nothing.
      EXPECT_EQ(Dump(), c.after.empty() ? c.sentence : c.after);
      EXPECT_EQ(g_calls, c.calls);
    }
  }
};

// The final full-stop word that S appends to every sentence.
constexpr const char* kEnd = "src=. \\0 \\0 .\n";

// Each description becomes one word on its own line, and the stop always comes last. For example,
// S({kMann, "src=liest v v читать fc=38"}) builds three words, the stop being word 3.
std::string S(std::initializer_list<const char*> words) {
  std::string s;
  for (const char* w : words) s += std::string(w) + "\n";
  return s + kEnd;
}

const char* kMann = "src=Mann n n мужчина f=11";
const char* kComma = "src=, \\0 \\0 ,";
const char* kNicht = "src=nicht base=nicht d d не";

// Two readings separated by ||. After a closed um-zu clause the expected dump keeps only the
// first.
const char* kUm = "src=um base=um 2 2 чтобы || src=um base=um p p вокруг";
const char* kZu = "src=zu base=zu 1 1 * || src=zu base=zu p p к";
const char* kLesen = "src=lesen v v читать fc=43";

// The imperative case passes previousKind 5 and expects kind 0 with target 1/1, so the verb
// position is written even when no clause kind is returned.
TEST_F(ClauseFinderTest, SubjectFirstAndInvertedClauses) {
  Run({
      {"noun then one verb", S({kMann, "src=liest v v читать fc=38"}), 1, 0, {1, 1, 1, 2, 1, 0, 1}, "",
       {"group 1 2 1 1 1 l"}},
      {"deshalb inverts and nicht goes before the verb",
       S({"src=deshalb c c deshalb", "src=liest v v читать", kMann, kNicht}), 1, 0, {4, 4, 4, 3, 1, 0, 1},
       S({"src=deshalb c c deshalb", kNicht, "src=liest v v читать", kMann}), {"group 4 3 1 4 1 r"}},
      {"no verb: nothing found", S({kMann, "src=heute d d сегодня"}), 1, 0, {0, 0, 0, 0, 0, 0, 0}, "", {}},
      {"a noun without pairs has no case: the clause is left alone",
       S({"src=Freund n n друг", "src=kauft v v покупать", "src=Auto n n машина f=44"}), 1, 0, {0, 0, 0, 0, 0, 0, 0},
       "", {}},
      {"a pronoun without pairs is a subject", S({"src=er n n он", "src=kauft v v покупать"}), 1, 0,
       {1, 1, 1, 2, 1, 0, 1}, "", {"group 1 2 1 1 1 l"}},
      {"object first inverts", S({"src=Buch n n книга f=44", "src=liest v v читать", kMann}), 1, 0,
       {4, 3, 3, 2, 1, 0, 1}, "", {"group 4 2 1 3 1 r"}},
      {"accusative behind the verb taken as subject",
       S({"src=heute sem=t d d сегодня", "src=liest v v читать", "src=Buch n n книга f=44"}), 1, 0,
       {4, 3, 3, 2, 1, 0, 1}, S({"src=heute sem=t d d сегодня", "src=liest v v читать", "src=Buch n n книга f=14"}),
       {"group 4 2 1 3 1 r"}},
      {"an imperative takes no subject: its accusative stays (Wenn du Zeit hast, lies das Buch)",
       S({"src=lies wc=i v v читать", "src=Buch n n книга f=44"}), 1, 5, {0, 0, 0, 1, 1, 0, 0}, "", {}},
  });
}

// In `both` word 3 is the comma and word 4 is und. The first call reports nextStart 4, and the
// second call starts there with previousKind 1 and finds subject 5 and verb 6. When no verb
// follows und, nextStart stays 0 and the first clause runs to the end.
TEST_F(ClauseFinderTest, ClauseEnds) {
  const std::string both = S({kMann, "src=liest v v читать", kComma, "src=und c c и", "src=Frau n n женщина f=13",
                              "src=schreibt v v писать"});
  Run({
      {"comma and und with a clause of its own", both, 1, 0, {1, 1, 1, 2, 1, 4, 1}, "",
       {"group 1 2 1 1 1 l"}},
      {"an imperative after the comma opens a clause of its own, its object left accusative",
       S({kMann, "src=liest v v читать", kComma, "src=lies wc=i v v читать", "src=Buch n n книга f=44"}), 1, 0,
       {1, 1, 1, 2, 1, 4, 1}, "", {"group 1 2 1 1 1 l"}},
      {"the second clause", both, 4, 1, {1, 5, 5, 6, 1, 0, 1}, "", {"group 1 6 1 5 1 l"}},
      {"comma and und without a verb runs on",
       S({kMann, "src=liest v v читать", kComma, "src=und c c и", "src=Frau n n женщина f=13"}), 1, 0,
       {1, 1, 1, 2, 1, 0, 1}, "", {"group 1 2 1 1 1 l"}},
  });
}

TEST_F(ClauseFinderTest, UmZuClause) {
  // Buch is word 2 and the comma is word 5, where the second clause starts.
  const std::string sentence = S({kUm, "src=Buch n n книга f=14", kZu, "src=lesen v v читать fc=43 f=11", kComma,
                                  "src=kommt v v приходить", kMann});
  Run({
      {"closed infinitive clause", sentence, 1, 0, {5, 0, 0, 0, 0, 5, 1},
       S({"src=um base=um 2 2 чтобы", "src=Buch n n книга f=44", "src=zu base=zu 1 1 *",
          "src=lesen v v читать fc=43 f=00", kComma, "src=kommt v v приходить", kMann}),
       {}},
      {"after it the clause is inverted", sentence, 5, 5, {4, 7, 7, 6, 1, 0, 1}, "", {"group 4 6 1 7 1 r"}},
      {"zu as last word: um fails and the clause runs on", S({kUm, "src=Buch n n книга f=14", kZu}), 1, 0,
       {5, 0, 0, 0, 0, 0, 0}, "", {}},
  });
}

// Several of these repairs rewrite and reorder words while recording no call, because the
// lass-sich and sei-zu constructions settle the verb without a verb-group resolution. The
// coordinated cases show kind 0 returned with the group and target still written.
TEST_F(ClauseFinderTest, VerbPairs) {
  Run({
      {"modal: nicht and infinitive follow it, the subject group shifts",
       S({"src=Buch n n книга f=44", "src=kann base=kann v v мочь vk=m", kMann, "src=heute d d сегодня", kNicht,
          kLesen}),
       1, 0, {4, 5, 5, 2, 1, 0, 1},
       S({"src=Buch n n книга f=44", "src=kann base=kann v v мочь vk=m", kNicht,
          "src=lesen wc=m v v читать fc=43 f=00", kMann, "src=heute d d сегодня"}),
       {"group 4 2 1 3 1 r"}},
      {"lass sich nicht: нельзя, no verb-group resolution",
       S({"src=Tür n n дверь f=13", "src=lässt base=lass v v пускать vk=m", "src=sich base=sich n n себя f=44",
          kNicht, "src=öffnen v v открыть fc=43"}),
       1, 0, {1, 1, 1, 2, 1, 0, 1},
       S({"src=Tür n n дверь tc=4 f=43", "src=lässt base=lass d d нельзя vk=m", "src=nicht base=nicht d d \"\"",
          "src=öffnen wc=m v v открыть fc=43 f=00", "src=sich base=sich d d * f=44"}),
       {}},
      {"lass sich: можно",
       S({"src=Tür n n дверь f=13", "src=lässt base=lass v v пускать vk=m", "src=sich base=sich n n себя f=44",
          "src=öffnen v v открыть fc=43"}),
       1, 0, {1, 1, 1, 2, 1, 0, 1},
       S({"src=Tür n n дверь tc=4 f=43", "src=lässt base=lass d d можно vk=m",
          "src=öffnen wc=m v v открыть fc=43 f=00", "src=sich base=sich d d * f=44"}),
       {}},
      {"sei nicht zu: нельзя, the subject becomes the object",
       S({"src=Brief n n письмо f=11", "src=sei base=sei v v быть vk=s", kNicht, kZu, kLesen}), 1, 0,
       {1, 1, 1, 2, 1, 0, 1},
       S({"src=Brief n n письмо tc=4 f=41", "src=sei base=sei d d нельзя vk=s", "src=nicht base=nicht \\0 \\0 *",
          "src=zu base=zu 1 1 *", "src=lesen wc=m v v читать fc=43 f=00"}),
       {}},
      {"sei zu with a preposition member: its case",
       S({"src=Brief n n письмо f=11", "src=sei base=sei v v быть vk=s", kZu,
          "src=warten ec=1 v v ждать fc=43 ; \"\" p ждать c30=2"}),
       1, 0, {1, 1, 1, 2, 1, 0, 1},
       S({"src=Brief n n письмо tc=2 f=21", "src=sei base=sei d d нужно vk=s", "src=zu base=zu 1 1 *",
          "src=warten wc=m ec=1 v v ждать fc=43 f=00 ; \"\" p ждать c30=2"}),
       {}},
      {"participle with worden: worden dropped, auxiliary found leftwards",
       S({"src=Brief n n письмо f=11", "src=ist base=ist v v быть vk=s", "src=geschrieben v v написать pk=g",
          "src=worden v v стать vk=w || src=worden a a ставший"}),
       1, 0, {1, 1, 1, 2, 1, 0, 1},
       S({"src=Brief n n письмо f=11", "src=ist base=ist v v быть vk=s", "src=geschrieben v v написать pk=g",
          "src=worden \\0 \\0 * vk=w"}),
       {"aux 1 1 1 2 1 2 3 1 l"}},
      {"participle after zu is left alone",
       S({"src=Brief n n письмо f=11", "src=ist base=ist v v быть vk=s", kZu, "src=geschrieben v v написать pk=g"}),
       1, 0, {1, 1, 1, 2, 1, 0, 0}, "", {}},
      {"werden with an infinitive: future",
       S({kMann, "src=wird base=werd v v становиться vk=w", "src=lesen v v читать fc=43 c30=3"}), 1, 0,
       {1, 1, 1, 2, 1, 0, 1},
       S({kMann, "src=wird base=werd v v становиться vk=w f=|31", "src=lesen v v читать c30=3 pk=f fc=43 f=31"}),
       {"group 1 2 1 1 1 l"}},
      {"wurde with a participle that looks like an infinitive: the auxiliary, no future",
       S({kMann, "src=wurde base=werd abl=2 v v становиться vk=w", "src=geboren v v рожать c30=0 pk=G fc=43"}), 1, 0,
       {1, 1, 1, 2, 1, 0, 1}, "", {"aux 1 1 1 2 1 2 3 1 l"}},
      {"coordinated participles share the auxiliary",
       S({kMann, "src=hat v v иметь vk=h", "src=gelesen v v читать pk=g", "src=und c c и",
          "src=geschrieben v v писать pk=g"}),
       1, 0, {1, 1, 1, 2, 1, 0, 1}, "", {"aux 1 1 1 2 1 2 3 1 l", "aux 1 1 1 2 1 4 5 1 l"}},
      {"coordinated verbs without an auxiliary are left to the clause passes",
       S({kMann, "src=liest v v читать", "src=und c c и", "src=schreibt v v писать"}), 1, 0, {0, 1, 1, 2, 1, 0, 0},
       "", {}},
      {"clause-final modal of an infinitive clause",
       S({"src=damit base=damit 2 2 чтобы", kMann, kLesen, "src=kann v v мочь vk=m"}), 1, 0, {5, 2, 2, 3, 1, 0, 1},
       S({"src=damit base=damit 2 2 чтобы", kMann, "src=lesen wc=m v v читать fc=43 f=00", "src=kann v v мочь vk=m"}),
       {"group 5 4 1 2 1 l"}},
      {"clause-final werden of an infinitive clause",
       S({"src=damit base=damit 2 2 чтобы", kMann, "src=lesen v v читать fc=43 c30=3",
          "src=wird v v становиться vk=w"}),
       1, 0, {5, 2, 2, 3, 1, 0, 1},
       S({"src=damit base=damit 2 2 чтобы", kMann, "src=lesen v v читать c30=3 pk=f fc=43 f=31",
          "src=wird v v становиться vk=w f=|31"}),
       {"group 5 4 1 2 1 l"}},
      {"auxiliary with a verb that does not end the clause: rejected",
       S({kMann, "src=hat v v иметь vk=h", "src=gelesen v v читать pk=g", "src=Buch n n книга f=44"}), 1, 0,
       {0, 1, 1, 2, 1, 0, 0}, "", {}},
  });
}

// Only the cursor's word is checked. Every case expects member 1 and an unchanged dump, so
// skipping the lead moves the cursor and never the words.
TEST_F(ClauseFinderTest, SentenceLead) {
  struct LeadCase {
    const char* name;
    std::string sentence;
    // An expected word of 1 means nothing was skipped.
    int word;  // where the cursor from word 1 ends
  };
  const std::vector<LeadCase> cases = {
      {"addressed noun, comma, then the clause", S({kMann, kComma, "src=er n n он", "src=liest v v читать"}), 3},
      {"addressed noun followed by an object only", S({kMann, kComma, "src=Buch n n книга f=44"}), 1},
      {"dash before a capitalised word", S({kMann, "src=- \\0 \\0 -", "cap=1 src=Der t t \\0", "src=Hund n n собака f=11"}),
       3},
      {"dash before a lower-case word", S({kMann, "src=- \\0 \\0 -", "src=der t t \\0", "src=Hund n n собака f=11"}), 1},
      {"an object first: nothing skipped", S({"src=Buch n n книга f=44", kComma, "src=er n n он"}), 1},
      {"set-aside words, comma, then the clause", S({"src=ja \\0 \\0 \"\"", "src=, !! !! ,", "src=er n n он", "src=liest v v читать"}),
       3},
      {"a greeting held as one phrase, comma, then a subject pronoun (Guten Tag, wir suchen ein Hotel)",
       S({"cap=1 src=Guten base=gut a a добр ; n n день", kComma, "src=wir n n мы", "src=suchen v v искать", "src=Hotel n n гостиниц f=14"}),
       3},
      {"a lone adverb, comma, then a subject pronoun (Hallo, ich heiße Max)",
       S({"cap=1 src=Hallo d d привет", kComma, "src=ich n n я", "src=heiße v v знач", "src=Max n n Макс f=11"}), 3},
      {"a lone adverb, comma, then no subject pronoun: nothing skipped",
       S({"cap=1 src=Hallo d d привет", kComma, "src=Tom n n Том f=11"}), 1},
  };
  for (const LeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    // The cursor starts at the first word and its first member, as the finder's callers would
    // place it.
    std::int16_t word = 1, member = 1;
    SkipSentenceLead(sn, word, member);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(member, 1);
    EXPECT_EQ(Dump(), c.sentence);
  }
}

}  // namespace
}  // namespace mireld
