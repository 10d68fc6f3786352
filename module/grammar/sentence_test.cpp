#include "module/grammar/sentence.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::SentenceTest;

class ClauseEndTest : public SentenceTest {};

// Each kind of clause end, and each edge a step may ask about, on one
// sentence: Er kam - und sie blieb, weil es regnete.
TEST_F(ClauseEndTest, EachKindStopsWhereItSays) {
  Build(
      "src=Er n n он\n"
      "src=- ** ** *\n"
      "src=und c c и\n"
      "src=, ** ** ,\n"
      "src=weil 2 2 потому_что\n"
      "src=es n n оно\n"
      "src=. !! !! .\n");
  struct Row {
    const char* name;
    ClauseEnd kinds;
    int w;
    bool ends;
  } rows[] = {
      // member 1
      {"a dash is a mark", ClauseEnd::Mark, 2, true},
      {"a closing mark is a mark", ClauseEnd::Mark, 7, true},
      {"a conjunction is no mark", ClauseEnd::Mark, 3, false},
      {"conjunction", ClauseEnd::Conjunction, 3, true},
      {"a subordinator is no conjunction", ClauseEnd::Conjunction, 5, false},
      {"subordinator", ClauseEnd::Subordinator, 5, true},
      {"a noun ends nothing", kClauseBoundary, 1, false},
      // source text
      {"comma", ClauseEnd::Comma, 4, true},
      {"a dash is no comma", ClauseEnd::Comma, 2, false},
      {"a full stop is punctuation", ClauseEnd::Punctuation, 7, true},
      {"a word is no punctuation", ClauseEnd::Punctuation, 3, false},
      // the edges
      {"past the words, no member", ClauseEnd::NoMember, 8, true},
      {"past the words, no reading", ClauseEnd::NoReading, 8, true},
      {"past the words", ClauseEnd::PastSentence, 8, true},
      {"the last word is not past", ClauseEnd::PastSentence, 7, false},
      {"the last word", ClauseEnd::LastWord, 7, true},
      {"before the last word", ClauseEnd::LastWord, 6, false},
      {"past the words without an edge kind", kComparisonBoundary, 8, false},
      {"before the first word without an edge kind", ClauseEnd::Mark | ClauseEnd::Comma, 0, false},
      // the sets the steps use
      {"coordinate: subordinator goes on", kCoordinateBoundary, 5, false},
      {"boundary: subordinator ends", kClauseBoundary, 5, true},
      {"predicate: the last word ends", kPredicateBoundary, 7, true},
      {"comparison: comma ends", kComparisonBoundary, 4, true},
      {"clause sign: conjunction goes on", kClauseSign, 3, false},
      {"punctuation end: past the words", kPunctuationEnd, 9, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EndsClause(sn, row.w, row.kinds), row.ends);
  }
}

// Russian source text: и by its text, whatever its class; И opening a
// sentence and another conjunction are no such end.
TEST_F(ClauseEndTest, RussianAndByItsText) {
  Build(
      "src=И c c und\n"
      "src=дом n n Haus\n"
      "src=и c c und\n"
      "src=или c c oder\n"
      "src=и d d auch\n"
      "src=, ** ** ,\n"
      "src=. !! !! .\n",
      testkit::Direction::RussianToGerman);
  struct Row {
    const char* name;
    ClauseEnd kinds;
    int w;
    bool ends;
  } rows[] = {
      {"и", ClauseEnd::RussianAnd, 3, true},
      {"и read as a particle", ClauseEnd::RussianAnd, 5, true},
      {"a capital И", ClauseEnd::RussianAnd, 1, false},
      {"или", ClauseEnd::RussianAnd, 4, false},
      {"a comma is no и", ClauseEnd::RussianAnd, 6, false},
      {"past the words", ClauseEnd::RussianAnd, 8, false},
      {"coordinate part: и", kCoordinatePartEnd, 3, true},
      {"coordinate part: comma", kCoordinatePartEnd, 6, true},
      {"coordinate part: a noun goes on", kCoordinatePartEnd, 2, false},
      {"coordinate part: a full stop goes on", kCoordinatePartEnd, 7, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EndsClause(sn, row.w, row.kinds), row.ends);
  }
}

// A step may ask about a member other than the first: "im" reads as a
// preposition and an article, "Haus" is a noun, and the predicate of a
// sentence without a verb ends at the preposition or the last word.
TEST_F(ClauseEndTest, AsksAboutTheMemberNamed) {
  Build(
      "src=groß a a большой\n"
      "src=im d d * ; p p в\n"
      "src=Haus n n дом\n");
  struct Row {
    const char* name;
    ClauseEnd kinds;
    int w;
    int n;
    bool ends;
  } rows[] = {
      {"member 1 is no preposition", ClauseEnd::Preposition, 2, 1, false},
      {"member 2 is", ClauseEnd::Preposition, 2, 2, true},
      {"a member the reading lacks", ClauseEnd::NoMember, 3, 2, true},
      {"verbless predicate: an adjective goes on", kVerblessPredicateEnd, 1, 1, false},
      {"verbless predicate: the preposition ends", kVerblessPredicateEnd, 2, 2, true},
      {"verbless predicate: the last word ends", kVerblessPredicateEnd, 3, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EndsClause(sn, row.w, row.n, row.kinds), row.ends);
  }
}

TEST(OneOfTest, MatchesWholeWordsOnly) {
  constexpr std::string_view kList[] = {"komm", "geh"};
  EXPECT_TRUE(OneOf("geh", kList));
  EXPECT_FALSE(OneOf("bekomm", kList));
  EXPECT_FALSE(OneOf("ge", kList));
  EXPECT_TRUE(OneOf("b", {"a", "b"}));
  EXPECT_FALSE(OneOf("", {"a", "b"}));
}

}  // namespace
}  // namespace mireld
