#include "dictfile/lookup_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace mireld {
namespace {

using Results = std::vector<std::uint32_t>;

std::optional<Results> Found(const LookupCache& cache, const std::string& key) {
  std::uint32_t out[40];
  std::size_t n = 0;
  if (!cache.Find(key, out, n)) return std::nullopt;
  return Results(out, out + n);
}

TEST(LookupCache, KeepsWhatItCanHold) {
  struct Case {
    const char* what;
    std::string key;
    Results results;
    bool kept;
  } cases[] = {
      {"no results", "xyz", {}, true},
      {"a few results", "Haus", {0x04000010, 0x03000020}, true},
      {"forty bytes of key", std::string(40, 'k'), {1}, true},
      {"a key longer than forty bytes", std::string(41, 'k'), {1}, false},
      {"sixteen results", "sechzehn", Results(16, 7), true},
      {"seventeen results", "siebzehn", Results(17, 7), false},
  };
  for (const Case& c : cases) {
    LookupCache cache;
    EXPECT_FALSE(Found(cache, c.key)) << c.what;
    cache.Store(c.key, c.results);
    const auto got = Found(cache, c.key);
    EXPECT_EQ(got.has_value(), c.kept) << c.what;
    if (got) {
      EXPECT_EQ(*got, c.results) << c.what;
    }
    // A key that begins or extends it is another key.
    EXPECT_FALSE(Found(cache, c.key + "e")) << c.what;
    if (!c.key.empty()) {
      EXPECT_FALSE(Found(cache, c.key.substr(0, c.key.size() - 1))) << c.what;
    }
    cache.Clear();
    EXPECT_FALSE(Found(cache, c.key)) << c.what;
  }
}

// Far more keys than lines: a key pushed out is missed, never answered with
// another key's results.
TEST(LookupCache, NeverAnswersWithAnotherKeysResults) {
  LookupCache cache;
  std::mt19937 rng(27);
  std::vector<std::string> keys;
  for (int i = 0; i < 5000; ++i) {
    std::string k(1 + rng() % 12, 'a');
    for (char& c : k) c = static_cast<char>(0xA0 + rng() % 40);
    keys.push_back(k);
    cache.Store(k, Results{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(k.size())});
  }
  int found = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto got = Found(cache, keys[i]);
    if (!got) continue;
    ++found;
    // The last key stored under the same text wins.
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ(keys[(*got)[0]], keys[i]);
    EXPECT_EQ((*got)[1], keys[i].size());
  }
  EXPECT_GT(found, 0);
}

// Words of a text come back in turn: a key stays found after any one other
// key is stored, whatever line that one falls on.
TEST(LookupCache, KeepsAKeyWhileOneOtherComes) {
  LookupCache cache;
  std::mt19937 rng(52);
  auto key = [&rng] {
    std::string k(1 + rng() % 12, 'a');
    for (char& c : k) c = static_cast<char>(0xA0 + rng() % 40);
    return k;
  };
  for (int i = 0; i < 5000; ++i) {
    const std::string first = key();
    const std::string second = key();
    cache.Store(first, Results{1});
    cache.Store(second, Results{2});
    const auto got = Found(cache, first);
    ASSERT_TRUE(got.has_value()) << i;
    EXPECT_EQ(*got, first == second ? Results{2} : Results{1});
  }
}

}  // namespace
}  // namespace mireld
