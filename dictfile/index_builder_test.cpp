/*
 * Checks the index builder by reading its output back with the test page decoder instead of the
 * builder's own code. ExpectBuiltShape walks every page of a built image twice: first the leaves
 * in page order, matched against the pairs sorted and deduplicated as the tests expect, then the
 * inner pages, each of which must name lower pages by those pages' first own keys. The tests cover
 * an empty list, the key length and record offset limits of each format, a refused run of one
 * repeated key, and random prefix-heavy word lists spanning one leaf or many.
 */
#include "tools/mkdict/index_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "dictfile/btree_index.h"
#include "dictfile/index_test_pages.h"
#include "dictfile/stored_form.h"
#include "platform/strings/literals.h"

namespace mireld {
namespace {

using namespace test_pages;
using mkdict::BuildIndex;
using mkdict::IndexBuildError;
using mkdict::IndexFormat;
using mkdict::IndexKey;

std::string Stored(std::string_view russian) { return ToStoredForm(platform::String255(russian), true).str(); }

IndexLayout LayoutOf(IndexFormat f) { return f == IndexFormat::Ndi ? IndexLayout::Ndi : IndexLayout::Ndx; }

// Orders keys by unsigned byte values, so bytes at 0x80 and above sort after ASCII ones whatever
// the signedness of char; the expected leaf order follows this rule.
bool KeyLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

struct Pair {
  std::string key;
  std::uint32_t pointer;
};

// Checks the shape of a built image against the sorted pairs: leaves hold the
// pairs in order, each beginning with exactly the earlier pairs whose keys
// are prefixes of its first own key; every inner entry names a page below and
// carries that page's first own key. Returns how many leaves had a chain.
int ExpectBuiltShape(const Bytes& image, IndexFormat format, const std::vector<Pair>& sorted) {
  const IndexLayout layout = LayoutOf(format);
  // Page 0 is the header, so leaves and inner pages are numbered 1 to pages - 1.
  const std::size_t pages = image.size() / kIndexPageSize;
  // firstOwn[n] is the key of page n's first own entry, filled for leaves by the first pass and
  // for inner pages by the second; each parent entry is compared with it.
  std::vector<std::string> firstOwn(pages);
  // g is the index in sorted of the next pair no leaf has taken as its own yet; leaves must take
  // pairs in page order.
  std::size_t g = 0;
  int chained = 0;
  for (std::size_t n = 1; n < pages; ++n) {
    const FxPageView v = FxRead(image, n, layout);
    EXPECT_LE(v.used, kIndexPageSize);
    if (v.level != 0) continue;
    std::vector<Pair> want;
    // The chain is every already placed pair whose key is a prefix of the leaf's first own key.
    // Example: with placed keys "a", "ab", "ac" and first own key "abd", the chain is "a" then
    // "ab".
    for (std::size_t i = 0; i < g; ++i)
      if (sorted[g].key.compare(0, sorted[i].key.size(), sorted[i].key) == 0) want.push_back(sorted[i]);
    if (!want.empty()) ++chained;
    const std::size_t chain = want.size();
    // A leaf must hold at least one own pair after its chain, or g would not advance.
    EXPECT_GT(v.entries.size(), chain) << "page " << n;
    // After the chain, the leaf's remaining entries must be the next pairs of sorted, as many as
    // the leaf holds.
    for (std::size_t i = g; want.size() < v.entries.size() && i < sorted.size(); ++i) want.push_back(sorted[i]);
    // Fewer expected pairs than entries means the leaf holds more than is left, so the
    // entry-by-entry comparison cannot go on.
    if (v.entries.size() != want.size()) {
      ADD_FAILURE() << "page " << n << " holds " << v.entries.size() << " entries, want " << want.size();
      return chained;
    }
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(v.entries[i].key, want[i].key) << "page " << n << " entry " << i;
      EXPECT_EQ(v.entries[i].pointer, want[i].pointer) << "page " << n << " entry " << i;
      // Leaf entries name no child page.
      EXPECT_EQ(v.entries[i].child, 0) << "page " << n << " entry " << i;
    }
    firstOwn[n] = sorted[g].key;
    // Only own entries advance g; chain copies were placed as own entries by earlier leaves.
    g += v.entries.size() - chain;
  }
  // Every sorted pair must end up as an own entry on some leaf.
  EXPECT_EQ(g, sorted.size());
  // Every inner entry, own or chain copy, carries the first own key of the
  // page it names; each page below the root is named by exactly one own entry.
  std::vector<bool> named(pages, false);
  std::size_t ownEntries = 0;
  for (std::size_t n = 1; n < pages; ++n) {
    const FxPageView v = FxRead(image, n, layout);
    if (v.level == 0) continue;
    bool first = true;
    for (const FxEntry& e : v.entries) {
      // An .NDI inner entry keeps the child page number in the low 16 bits of its offset field,
      // with the high bits zero; .NDX has a separate child field.
      const std::uint16_t child = format == IndexFormat::Ndi ? static_cast<std::uint16_t>(e.pointer) : e.child;
      if (format == IndexFormat::Ndi) {
        EXPECT_EQ(e.pointer >> 16, 0u) << "page " << n;
      }
      // A child must have a lower number than its parent, so its firstOwn is already known when
      // the parent is read; this also puts the root last.
      if (child < 1 || child >= n) {
        ADD_FAILURE() << "page " << n << " names page " << child;
        return chained;
      }
      EXPECT_EQ(e.key, firstOwn[child]) << "page " << n;
      // A page named again is a chain copy; only its first naming counts as an own entry.
      if (named[child]) continue;
      named[child] = true;
      ++ownEntries;
      // An inner page's first own entry gives that page's first own key, which its own parent is
      // checked against.
      if (first) firstOwn[n] = e.key;
      first = false;
    }
  }
  // Only the header and the root go unnamed, so the distinct named pages number pages - 2.
  EXPECT_EQ(ownEntries, pages - 2);
  return chained;
}

TEST(IndexBuilder, EmptyListGivesHeaderAndOneEmptyLeaf) {
  for (IndexFormat f : {IndexFormat::Ndi, IndexFormat::Ndx}) {
    const Bytes image = BuildIndex({}, f);
    // Both formats give the same empty image.
    EXPECT_EQ(image, EmptyIndexImage());
  }
}

TEST(IndexBuilder, RefusesWhatTheIndexCannotHold) {
  struct Case {
    const char* name;
    IndexFormat format;
    std::vector<IndexKey> keys;
    bool ok;
  } cases[] = {
      {"empty key", IndexFormat::Ndi, {{"", 1}}, false},
      {"longest .NDI key", IndexFormat::Ndi, {{std::string(251, 'k'), 1}}, true},
      {".NDI key too long", IndexFormat::Ndi, {{std::string(252, 'k'), 1}}, false},
      {"longest .NDX key", IndexFormat::Ndx, {{std::string(247, 'k'), 1}}, true},
      {".NDX key too long", IndexFormat::Ndx, {{std::string(248, 'k'), 1}}, false},
      {"offset at 16 MB", IndexFormat::Ndi, {{"k", 0x1000000}}, false},
      {"last offset below 16 MB", IndexFormat::Ndi, {{"k", 0xFFFFFF}}, true},
      {".NDX 32-bit offset", IndexFormat::Ndx, {{"k", 0x80000000}}, true},
  };
  // The longest accepted keys follow from the one-byte entry length: .NDI stores 4 + key length, 4
  // + 251 = 255, and .NDX stores 8 + key length, 8 + 247 = 255. .NDI keeps a record offset in
  // three bytes, so 0xFFFFFF is the last it holds; .NDX keeps four.
  for (const Case& c : cases) {
    if (c.ok) {
      MemoryIndexStore store(BuildIndex(c.keys, c.format));
      TBTree tree;
      // An accepted case must open as a tree and find its one key with exactly one result.
      ASSERT_TRUE(InitBTree(tree, &store, LayoutOf(c.format))) << c.name;
      std::uint32_t r[kMaxPrefixResults];
      EXPECT_EQ(FindPrefixes(tree, c.keys[0].key, r), 1u) << c.name;
    } else {
      EXPECT_THROW(BuildIndex(c.keys, c.format), IndexBuildError) << c.name;
    }
  }
}

TEST(IndexBuilder, TooManyEntriesSharingOnePrefixAreRefused) {
  std::vector<IndexKey> keys;
  // Every key is the same, so each is a prefix of all later ones and a later leaf's chain would
  // have to repeat every earlier pair; the builder must throw.
  for (std::uint32_t p = 0; p < 900; ++p) keys.push_back({std::string(60, 'h'), p});
  EXPECT_THROW(BuildIndex(keys, IndexFormat::Ndi), IndexBuildError);
}

TEST(IndexBuilder, LeavesBeginWithThePrefixChainOfTheirFirstKey) {
  static constexpr auto kDom = platform::cp1251("дом");
  static constexpr auto kLetters = platform::cp1251("амиох");
  struct Case {
    const char* name;
    IndexFormat format;
    std::size_t count;
  } cases[] = {
      {".NDI", IndexFormat::Ndi, 3000},
      {".NDX", IndexFormat::Ndx, 3000},
      {".NDI, one leaf", IndexFormat::Ndi, 20},
  };
  for (const Case& c : cases) {
    // Words of дом and a few letters: many are prefixes of many others.
    std::mt19937 rng(3);
    std::vector<IndexKey> keys;
    for (std::size_t i = 0; i < c.count; ++i) {
      std::string word(kDom.view());
      // The first three words are the bare stem with their own random offsets, so one key starts
      // with several pairs; the fixed seed above keeps the list the same on every run.
      const std::size_t extra = i < 3 ? 0 : 1 + rng() % 6;
      for (std::size_t j = 0; j < extra; ++j) word += kLetters.view()[rng() % kLetters.view().size()];
      // One key in eight gets 20 'z' bytes appended.
      keys.push_back({Stored(word) + std::string(rng() % 8 == 0 ? 20 : 0, 'z'), static_cast<std::uint32_t>(rng() % 100000)});
    }
    keys.push_back(keys[5]);  // a repeated pair is kept once
    const Bytes image = BuildIndex(keys, c.format);
    ASSERT_EQ(image.size() % kIndexPageSize, 0u) << c.name;

    std::vector<Pair> sorted;
    for (const IndexKey& k : keys) sorted.push_back({k.key, k.pointer});
    // Sorted by key, then by pointer for equal keys, then exact duplicates removed: the order
    // leaves are expected to hold their own pairs in.
    std::sort(sorted.begin(), sorted.end(), [](const Pair& a, const Pair& b) {
      return a.key != b.key ? KeyLess(a.key, b.key) : a.pointer < b.pointer;
    });
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const Pair& a, const Pair& b) { return a.key == b.key && a.pointer == b.pointer; }),
                 sorted.end());
    const int chained = ExpectBuiltShape(image, c.format, sorted);
    // Only the large cases span several leaves; the 20-key case fits on one leaf, which has no
    // chain.
    if (c.count > 100) {
      EXPECT_GT(chained, 0) << c.name;
    }

    // The header page stores the root page number little-endian in bytes 6 and 7, as FxIndex
    // writes it.
    const std::uint16_t root = static_cast<std::uint16_t>(image[6] | (image[7] << 8));
    EXPECT_EQ(root, image.size() / kIndexPageSize - 1) << c.name;
    const FxPageView top = FxRead(image, root, LayoutOf(c.format));
    // A root at level 0 means the whole index is one leaf, expected only for the 20-key case.
    EXPECT_EQ(top.level == 0, c.count <= 100) << c.name;
  }
}

}  // namespace
}  // namespace mireld
