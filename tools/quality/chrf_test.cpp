/*
 * Checks chrF++ figures against fixed expected values to two decimals, that corpus counts are
 * pooled before scoring, the choice of the best reference, word splitting, ё folding, malformed
 * UTF-8 and the alphabet word count.
 */
#include "chrf.h"

#include <gtest/gtest.h>

namespace tavmor::quality {
namespace {

// Follows the corpus path a scoring tool takes: each sentence's best-reference counts are summed,
// then scored once.
double Corpus(const std::vector<std::pair<std::string, std::vector<std::string>>>& rows) {
  NgramCounts total;
  for (const auto& [hyp, refs] : rows) total += BestOfReferences(hyp, refs);
  return FScore(total);
}

// Figures of the reference scorer that the published results use.
TEST(ChrfPlusPlus, AgreesWithTheReferenceScorer) {
  struct Case {
    std::string hyp;
    std::vector<std::string> refs;
    double expected;
  } cases[] = {
      {"Der Hund bellte.", {"Der Hund bellt laut."}, 62.76},
      {"Ich sah ein Haus.", {"Ich sehe das Haus.", "Ich sehe ein Haus."}, 59.83},
      {"Я еще тут.", {"Я ещё здесь."}, 29.67},
      {"Das Haus ist groß.", {"Das Haus ist groß."}, 100.0},
      {"", {"Das Haus ist groß."}, 0.0},
  };
  for (const Case& c : cases) {
    // For the second case the second reference is the better one, so taking the first would miss
    // the expected figure.
    EXPECT_NEAR(FScore(BestOfReferences(c.hyp, c.refs)), c.expected, 0.005) << c.hyp;
  }
}

// The corpus figure pools the n-gram counts; it is not a mean of sentences.
TEST(ChrfPlusPlus, PoolsCountsOverTheCorpus) {
  // Alone these sentences score 62.76, 59.83 and 29.67, a mean of 50.75; the expected 55.00 holds
  // only if counts, not scores, are combined.
  EXPECT_NEAR(Corpus({{"Der Hund bellte.", {"Der Hund bellt laut."}},
                      {"Ich sah ein Haus.", {"Ich sehe das Haus.", "Ich sehe ein Haus."}},
                      {"Я еще тут.", {"Я ещё здесь."}}}),
              55.00, 0.005);
}

TEST(ChrfPlusPlus, TakesTheBestReferenceNotTheFirst) {
  const std::vector<std::string> refs = {"Völlig anders.", "Ich sehe ein Haus."};
  EXPECT_DOUBLE_EQ(FScore(BestOfReferences("Ich sehe ein Haus.", refs)), 100.0);
}

TEST(ChrfPlusPlus, SplitsOnePunctuationMarkOffAWord) {
  const std::vector<std::u32string> expected = {U"Hallo", U",", U"Welt", U"!", U"(hi", U")", U"-", U"x"};
  EXPECT_EQ(ScoringWords(DecodeUtf8("Hallo, Welt! (hi) -x")), expected);
}

TEST(ChrfPlusPlus, ReadsYoAsYe) { EXPECT_EQ(DecodeUtf8("ещё Ёж"), DecodeUtf8("еще Еж")); }

TEST(ChrfPlusPlus, AMalformedByteStandsForItself) {
  // 0xFF cannot lead a sequence and a lone 0xD0 lacks its continuation byte; each comes out as its
  // byte value.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b"), (std::u32string{U'a', 0xFF, U'b'}));
  EXPECT_EQ(DecodeUtf8("\xD0"), (std::u32string{0xD0}));
}

TEST(SourceAlphabet, CountsWordsHoldingALetterOfTheSource) {
  struct Case {
    const char* text;
    Alphabet source;
    std::int64_t words, in_alphabet;
  } cases[] = {
      {"Я вижу Tom и Müller, 3 раза.", Alphabet::Latin, 6, 2},
      {"Ich sehe дом und WeiЯ.", Alphabet::Cyrillic, 5, 2},
      {"1968, 2.", Alphabet::Latin, 0, 0},
  };
  // In the first case the six words are Я, вижу, Tom, и, Müller and раза (3 holds no letter), two
  // of them Latin; in the second, WeiЯ is a single run that holds a Cyrillic letter.
  for (const Case& c : cases) {
    WordTally t = CountAlphabetWords(c.text, c.source);
    EXPECT_EQ(t.words, c.words) << c.text;
    EXPECT_EQ(t.in_alphabet, c.in_alphabet) << c.text;
  }
}

}  // namespace
}  // namespace tavmor::quality
