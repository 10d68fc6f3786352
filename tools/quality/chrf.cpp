/*
 * Counts the character and word n-grams a translation shares with a reference, turns pooled counts
 * into a chrF++ figure, and separately counts the words of a text that hold letters of a given
 * alphabet. CountSentence decodes both texts with DecodeUtf8, which folds ё to е. It then fills
 * character orders 1..6 from the non-space code points and word orders 1..2 from ScoringWords into
 * one NgramCounts. BestOfReferences keeps the counts of the best-scoring reference, callers sum
 * them with += over a corpus, and FScore turns the total into one figure. CountAlphabetWords
 * shares only the decoder and the letter tests with the rest.
 */
#include "chrf.h"

#include <algorithm>
#include <map>

namespace tavmor::quality {
namespace {

// The references write ё where the translations may write е.
char32_t Fold(char32_t c) {
  if (c == U'ё') return U'е';
  if (c == U'Ё') return U'Е';
  return c;
}

bool IsSpace(char32_t c) {
  // Code point 0xA0 is treated as white space too, both when Characters drops blanks and when
  // ScoringWords splits words.
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0xA0;
}

bool IsAsciiPunctuation(char32_t c) {
  // Only characters in these four ASCII ranges are split off a word by ScoringWords; any other
  // punctuation stays attached to its word.
  return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
         (c >= 0x7B && c <= 0x7E);
}

bool IsLetter(char32_t c) {
  // Besides ASCII letters, code points 0xC0 to 0x24F other than 0xD7 and 0xF7 count, plus the
  // range IsCyrillic tests; digits and everything else end a word in CountAlphabetWords.
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x400 && c <= 0x4FF);
}

bool IsCyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }

using Gram = std::u32string;

// Each hypothesis n-gram can be matched by no more reference n-grams than it occurs, because each
// match decrements its count. Example, n = 1, hypothesis a a b, reference a b b: hyp {a:2, b:1};
// reference a matches (a:1), b matches (b:0), the second b finds 0; totals 3 and 3, match 2. A
// side shorter than n adds 0 to its total.
template <typename Unit>
void AddMatches(const std::vector<Unit>& hyp, const std::vector<Unit>& ref, int n, int order_index,
                NgramCounts& counts) {
  std::map<std::basic_string<typename Unit::value_type>, std::int64_t> hyp_grams;
  // For one-character units and n = 3, the units a, b, c give the key a\0b\0c, so different splits
  // of the same characters cannot produce the same key.
  auto key = [&](const std::vector<Unit>& units, std::size_t at) {
    std::basic_string<typename Unit::value_type> k;
    for (int i = 0; i < n; ++i) {
      if (i > 0) k.push_back(0);  // words never hold NUL: a safe joint
      k += units[at + i];
    }
    return k;
  };
  std::int64_t hyp_total = 0, ref_total = 0, match = 0;
  if (hyp.size() >= static_cast<std::size_t>(n)) {
    for (std::size_t i = 0; i + n <= hyp.size(); ++i) {
      ++hyp_grams[key(hyp, i)];
      ++hyp_total;
    }
  }
  if (ref.size() >= static_cast<std::size_t>(n)) {
    for (std::size_t i = 0; i + n <= ref.size(); ++i) {
      ++ref_total;
      auto found = hyp_grams.find(key(ref, i));
      if (found != hyp_grams.end() && found->second > 0) {
        --found->second;
        ++match;
      }
    }
  }
  counts.hyp[order_index] += hyp_total;
  counts.ref[order_index] += ref_total;
  counts.match[order_index] += match;
}

// Blanks are dropped, not kept, so character n-grams run across word boundaries: "ab cd" gives a,
// b, c, d, and b c is one of its bigrams.
std::vector<std::u32string> Characters(std::u32string_view text) {
  std::vector<std::u32string> chars;
  for (char32_t c : text) {
    if (!IsSpace(c)) chars.emplace_back(1, c);
  }
  return chars;
}

}  // namespace

// Element-wise over all kOrders slots; summing counts like this is why a corpus figure differs
// from a mean of sentence figures.
NgramCounts& NgramCounts::operator+=(const NgramCounts& other) {
  for (int i = 0; i < kOrders; ++i) {
    hyp[i] += other.hyp[i];
    ref[i] += other.ref[i];
    match[i] += other.match[i];
  }
  return *this;
}

// The lead byte's high bits give the number of continuation bytes (0 to 3, or -1 for a byte that
// cannot lead), and each continuation must look like 10xxxxxx and adds six bits. On failure only
// the lead byte is emitted, as its own value, and decoding resumes at the next byte, so
// continuation bytes that followed are re-read one by one and, not being valid leads, are emitted
// as themselves too.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      // A sequence cut off by the end of the text is malformed: a lone 0xD0 at the end comes out
      // as code point 0xD0.
      if (i + k >= text.size()) {
        ok = false;
        break;
      }
      auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      out.push_back(b);
      ++i;
      continue;
    }
    // Folding applies only to well-formed sequences; a malformed byte is pushed unchanged above.
    out.push_back(Fold(c));
    i += extra + 1;
  }
  return out;
}

// At most one character is split off each word, the last one taking precedence over the first; a
// one-character word stays whole. "Welt!" gives Welt and !, "(hi)" gives (hi and ), "-x" gives -
// and x.
std::vector<std::u32string> ScoringWords(std::u32string_view text) {
  std::vector<std::u32string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    // Reached when only blanks remain, which ends the loop.
    if (start == i) break;
    std::u32string word(text.substr(start, i - start));
    if (word.size() > 1 && IsAsciiPunctuation(word.back())) {
      words.push_back(word.substr(0, word.size() - 1));
      words.push_back(word.substr(word.size() - 1));
    } else if (word.size() > 1 && IsAsciiPunctuation(word.front())) {
      words.push_back(word.substr(0, 1));
      words.push_back(word.substr(1));
    } else {
      words.push_back(std::move(word));
    }
  }
  return words;
}

NgramCounts CountSentence(std::string_view hypothesis, std::string_view reference) {
  const std::u32string hyp = DecodeUtf8(hypothesis);
  const std::u32string ref = DecodeUtf8(reference);
  NgramCounts counts;
  const auto hyp_chars = Characters(hyp);
  const auto ref_chars = Characters(ref);
  // Character orders fill slots 0..kCharOrder-1 and word orders the slots after them, so word
  // bigrams land in slot 7.
  for (int n = 1; n <= kCharOrder; ++n) AddMatches(hyp_chars, ref_chars, n, n - 1, counts);
  const auto hyp_words = ScoringWords(hyp);
  const auto ref_words = ScoringWords(ref);
  for (int n = 1; n <= kWordOrder; ++n) AddMatches(hyp_words, ref_words, n, kCharOrder + n - 1, counts);
  return counts;
}

double FScore(const NgramCounts& counts) {
  // Precision and recall are each averaged over the orders first, then
  // combined: one F for the whole, not a mean of per-order Fs.
  double precision = 0.0, recall = 0.0;
  // Orders absent on either side are left out of both averages instead of counting as 0; with none
  // left, as for an empty hypothesis, the score is 0.
  int effective = 0;
  for (int i = 0; i < kOrders; ++i) {
    if (counts.hyp[i] == 0 || counts.ref[i] == 0) continue;
    precision += static_cast<double>(counts.match[i]) / counts.hyp[i];
    recall += static_cast<double>(counts.match[i]) / counts.ref[i];
    ++effective;
  }
  if (effective == 0) return 0.0;
  precision /= effective;
  recall /= effective;
  // With kBeta 2, recall weighs more: precision 0.5 and recall 1.0 give 100 × 5 × 0.5 / (4 × 0.5 +
  // 1) = 83.33, the reverse gives 100 × 5 × 0.5 / (4 × 1 + 0.5) = 55.56.
  const double factor = kBeta * kBeta;
  const double denominator = factor * precision + recall;
  return denominator > 0 ? 100.0 * (1 + factor) * precision * recall / denominator : 0.0;
}

NgramCounts BestOfReferences(std::string_view hypothesis, const std::vector<std::string>& references) {
  NgramCounts best;
  // Starting below any possible score lets the first reference win even at 0; only a strictly
  // higher score replaces it, and an empty reference list returns all-zero counts.
  double best_score = -1.0;
  for (const std::string& reference : references) {
    NgramCounts counts = CountSentence(hypothesis, reference);
    const double score = FScore(counts);
    if (score > best_score) {
      best_score = score;
      best = counts;
    }
  }
  return best;
}

// A word is a maximal run of IsLetter characters and counts as in the alphabet if any one of its
// letters is, so the mixed run WeiЯ counts for Cyrillic; for Latin, any letter outside the
// Cyrillic range counts.
WordTally CountAlphabetWords(std::string_view text, Alphabet alphabet) {
  WordTally tally;
  const std::u32string chars = DecodeUtf8(text);
  std::size_t i = 0;
  while (i < chars.size()) {
    if (!IsLetter(chars[i])) {
      ++i;
      continue;
    }
    bool hit = false;
    while (i < chars.size() && IsLetter(chars[i])) {
      const bool cyrillic = IsCyrillic(chars[i]);
      if (alphabet == Alphabet::Cyrillic ? cyrillic : !cyrillic) hit = true;
      ++i;
    }
    ++tally.words;
    if (hit) ++tally.in_alphabet;
  }
  return tally;
}

}  // namespace tavmor::quality
