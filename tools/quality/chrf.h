// chrF++ of a corpus of translations against one or more references per
// sentence, and the share of output words still in the source alphabet: the
// two figures by which every change to rules or dictionaries is judged.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavmor::quality {

inline constexpr int kCharOrder = 6;
inline constexpr int kWordOrder = 2;
inline constexpr int kOrders = kCharOrder + kWordOrder;
inline constexpr double kBeta = 2.0;

// Per n-gram order (characters 1..6, then words 1..2): n-grams in the
// hypothesis, in the reference, and shared by both (clipped counts).
struct NgramCounts {
  std::array<std::int64_t, kOrders> hyp{};
  std::array<std::int64_t, kOrders> ref{};
  std::array<std::int64_t, kOrders> match{};
  NgramCounts& operator+=(const NgramCounts& other);
};

// UTF-8 text as code points; a malformed byte stands for itself, so that a
// broken hypothesis scores low instead of stopping the measure.
std::u32string DecodeUtf8(std::string_view text);

// Words for the word n-grams: split at white space, with one punctuation
// character split off the end (or, failing that, the start) of a word.
std::vector<std::u32string> ScoringWords(std::u32string_view text);

NgramCounts CountSentence(std::string_view hypothesis, std::string_view reference);

// F-beta of the precision and recall averaged over the orders that occur on
// both sides, 0..100.
double FScore(const NgramCounts& counts);

// The counts of the reference that scores best for this hypothesis (the
// first of equals).
NgramCounts BestOfReferences(std::string_view hypothesis, const std::vector<std::string>& references);

enum class Alphabet { Latin, Cyrillic };

// Words (runs of letters) of the text, and how many of them hold a letter of
// the given alphabet.
struct WordTally {
  std::int64_t words = 0;
  std::int64_t in_alphabet = 0;
};
WordTally CountAlphabetWords(std::string_view text, Alphabet alphabet);

}  // namespace tavmor::quality
