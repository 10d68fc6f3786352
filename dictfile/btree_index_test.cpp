/*
 * Checks the B-tree index against hand-built pages, a plain reference model and indexes built by
 * mkdict. Fixtures come from test_pages: FxIndex takes a root page number and the page images,
 * FxPage a level and its entries, and FxRead parses a page back so splits can be inspected. Damage
 * is applied as byte patches at absolute offsets, and each damaged index is searched through a
 * copied store, searched in place twice and inserted into. Store failures, entry limits, homograph
 * pressure and module streams each get their own cases.
 */
#include "dictfile/btree_index.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictfile/index_test_pages.h"
#include "dictfile/stored_form.h"
#include "dictfile/streams.h"
#include "platform/strings/literals.h"
#include "testkit/temp_dir.h"
#include "tools/mkdict/index_builder.h"

namespace mireld {
namespace {

using namespace test_pages;
using Results = std::vector<std::uint32_t>;

// DomIndex keys and queries both go through the same stored-form conversion, so the search
// compares bytes of one form.
std::string Stored(std::string_view russian) { return ToStoredForm(platform::String255(russian), true).str(); }

// Packs a result the way FindPrefixes reports it, e.g. Hit(3, 21) is 0x03000015. The pointer is
// not masked, so callers pass values below 2^24.
std::uint32_t Hit(std::size_t length, std::uint32_t pointer) {
  return static_cast<std::uint32_t>(length << 24) | pointer;
}

// Makes room for the most results a search can give, then shrinks to the count it returned, so
// comparisons ignore unused slots.
Results Find(TBTree& tree, std::string_view key) {
  Results r(kMaxPrefixResults);
  r.resize(FindPrefixes(tree, key, r));
  return r;
}

// What a correct index answers, from the plain list of pairs.
class Reference {
 public:
  // The pointer is masked to 24 bits because search results carry only bits 0-23. The set also
  // collapses duplicate pairs, as InsertKey does.
  explicit Reference(const std::vector<std::pair<std::string, std::uint32_t>>& pairs) {
    for (const auto& [k, p] : pairs) byKey_[k].insert(p & 0xFFFFFF);
  }
  // Tries every prefix length from the longest down to 1, so an empty key never matches. Equal
  // keys come out by descending pointer from the reversed set. For "abc" with "a"→{1,2} and
  // "ab"→{5} the answer is Hit(2,5), Hit(1,2), Hit(1,1). It stops at kMaxPrefixResults, keeping
  // the longest.
  Results Answer(std::string_view key) const {
    if (key.size() > 255) key = key.substr(0, 255);
    Results r;
    for (std::size_t len = key.size(); len >= 1 && r.size() < kMaxPrefixResults; --len) {
      auto it = byKey_.find(std::string(key.substr(0, len)));
      if (it == byKey_.end()) continue;
      for (auto p = it->second.rbegin(); p != it->second.rend() && r.size() < kMaxPrefixResults; ++p)
        r.push_back(Hit(len, *p));
    }
    return r;
  }

 private:
  std::map<std::string, std::set<std::uint32_t>> byKey_;
};

// One-shot form of Reference for a single query.
Results Expected(const std::vector<std::pair<std::string, std::uint32_t>>& pairs, std::string_view key) {
  return Reference(pairs).Answer(key);
}

class OpenIndex {
 public:
  // store is declared before tree, so it exists when InitBTree stores its address. The tree points
  // into this object, so an OpenIndex must stay where it was built.
  explicit OpenIndex(Bytes image, IndexLayout layout = IndexLayout::Ndi) : store(std::move(image)) {
    ok = InitBTree(tree, &store, layout);
  }
  MemoryIndexStore store;
  TBTree tree;
  bool ok = false;
};

// ---- Opening

TEST(BTreeOpen, SizeAndRootAreChecked) {
  struct Case {
    const char* name;
    std::size_t size;
    std::uint16_t root;
    bool ok;
  } cases[] = {
      {"empty file", 0, 0, false},
      {"short header", 100, 1, false},
      {"header page only", 2048, 1, false},
      {"not a page multiple", 4096 + 1, 1, false},
      {"root zero", 4096, 0, false},
      {"root past the end", 4096, 2, false},
      {"root 0xFFFF", 4096, 0xFFFF, false},
      {"header and one leaf", 4096, 1, true},
      {"root on the last page", 3 * 2048, 2, true},
  };
  // Each image is zeros with the root page number written little-endian at bytes 6-7 of the header
  // page. A 4096-byte file holds the header and page 1 only, so a root of 2 is past the end while
  // 3 * 2048 bytes allows it.
  for (const Case& c : cases) {
    Bytes image(c.size, 0);
    if (c.size >= 8) {
      image[6] = c.root & 0xFF;
      image[7] = c.root >> 8;
    }
    // Writes 6 into the used-size field at offset 3 of each whole page after the header, making it
    // an empty page. In the 4097-byte case only page 1 qualifies and the stray byte stays.
    for (std::size_t p = 1; p * 2048 + 2048 <= c.size; ++p) image[p * 2048 + 3] = 6;
    OpenIndex index(image);
    EXPECT_EQ(index.ok, c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(index.tree.RootPage, c.root) << c.name;
    }
  }
}

// ---- Prefix search

// Leaf 2 begins with the chain до, дом, дом, дома copied from leaf 1 before its own домами.
class DomIndex : public ::testing::Test {
 protected:
  // Root page 3 sends words from до up to leaf 1 and words from домами on to leaf 2. Leaf 2
  // repeats до, дом, дом, дома with leaf 1's pointers, because they are prefixes of its first own
  // key. домаа stays only on leaf 1, since it is no prefix of домами.
  DomIndex()
      : dom(Stored(kDom)), doma(Stored(kDoma)), domami(Stored(kDomami)), domah(Stored(kDomah)),
        index(FxIndex(3, {FxPage(0, {{Stored(kDo), 10}, {dom, 20}, {dom, 21}, {doma, 30}, {Stored(kDomaa), 35}}),
                          FxPage(0, {{Stored(kDo), 10}, {dom, 20}, {dom, 21}, {doma, 30}, {domami, 40}, {domah, 50}}),
                          FxPage(1, {{Stored(kDo), 1}, {domami, 2}})})) {}

  static constexpr auto kDo = platform::cp1251("до");
  static constexpr auto kDom = platform::cp1251("дом");
  static constexpr auto kDoma = platform::cp1251("дома");
  static constexpr auto kDomaa = platform::cp1251("домаа");
  static constexpr auto kDomami = platform::cp1251("домами");
  static constexpr auto kDomah = platform::cp1251("домах");
  std::string dom, doma, domami, domah;
  OpenIndex index;
};

// домамиз sorts after домами and so reaches leaf 2. домы sorts after every root key and reaches
// leaf 2 too, where only the copied chain matches it. а sorts before до and lands on leaf 1, which
// holds none of its prefixes.
TEST_F(DomIndex, FindsEveryHeadwordThatBeginsTheWordLongestFirst) {
  static constexpr auto kDomamiX = platform::cp1251("домамиз");
  static constexpr auto kDomy = platform::cp1251("домы");
  static constexpr auto kA = platform::cp1251("а");
  static constexpr auto kDomaaa = platform::cp1251("домааа");
  struct Case {
    std::string word;
    Results expected;
  } cases[] = {
      // домами finds домами, дома, дом and до, longest first; of the two
      // homographs of дом the one stored last comes first.
      {domami, {Hit(6, 40), Hit(4, 30), Hit(3, 21), Hit(3, 20), Hit(2, 10)}},
      {Stored(kDomamiX), {Hit(6, 40), Hit(4, 30), Hit(3, 21), Hit(3, 20), Hit(2, 10)}},
      {domah, {Hit(5, 50), Hit(4, 30), Hit(3, 21), Hit(3, 20), Hit(2, 10)}},
      // Below the first key of leaf 2: leaf 1, where до is an own entry.
      {doma, {Hit(4, 30), Hit(3, 21), Hit(3, 20), Hit(2, 10)}},
      {Stored(kDomaaa), {Hit(5, 35), Hit(4, 30), Hit(3, 21), Hit(3, 20), Hit(2, 10)}},
      // Beyond every key of the root: its last entry, leaf 2.
      {Stored(kDomy), {Hit(3, 21), Hit(3, 20), Hit(2, 10)}},
      // Below every key of the root: its first entry.
      {Stored(kA), {}},
      {"", {}},
  };
  // The byte size labels a failing case, since the cp1251 words do not print readably.
  for (const Case& c : cases) EXPECT_EQ(Find(index.tree, c.word), c.expected) << c.word.size();
}

// "ab" comes first, then the fifty "a" entries by descending pointer until the cap: 1 + 39
// results, so the last kept "a" is pointer 50 - 38 = 12.
TEST(BTreeFind, KeepsTheLongestFortyResults) {
  std::vector<FxEntry> entries;
  for (std::uint32_t p = 1; p <= 50; ++p) entries.push_back({"a", p});
  entries.push_back({"ab", 100});
  OpenIndex index(FxIndex(1, {FxPage(0, entries)}));
  const Results r = Find(index.tree, "abc");
  ASSERT_EQ(r.size(), kMaxPrefixResults);
  EXPECT_EQ(r.front(), Hit(2, 100));
  EXPECT_EQ(r[1], Hit(1, 50));
  EXPECT_EQ(r.back(), Hit(1, 12));
}

// ---- Malformed pages are read failures, never reads out of bounds

struct Patch {
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

// Root page 3 over leaves 1 and 2, as in DomIndex but with plain keys.
Bytes TwoLeafIndex() {
  // Leaf 2 carries no copied chain because no key of leaf 1 is a prefix of "c". The root entries
  // point to pages 1 and 2.
  return FxIndex(3, {FxPage(0, {{"ab", 1}, {"abc", 2}, {"b", 3}}),
                     FxPage(0, {{"c", 4}, {"cd", 5}}),
                     FxPage(1, {{"ab", 1}, {"c", 2}})});
}

// The in-place store is searched twice: a page that fails its check must fail again, not pass as
// checked on the second visit. The insertion must throw the same read code and leave every byte as
// it was.
void ExpectReadFailure(const Bytes& image, std::string_view word, const char* name,
                       IndexLayout layout = IndexLayout::Ndi) {
  OpenIndex index(image, layout);
  ASSERT_TRUE(index.ok) << name;
  try {
    Find(index.tree, word);
    ADD_FAILURE() << name << ": no failure";
  } catch (const IndexPageError& e) {
    EXPECT_EQ(e.Code(), kIndexReadFailure) << name;
  }
  // Searched in place, the page fails its check every time it is reached.
  const Bytes copy = index.store.Bytes();
  IndexImageStore inPlace(copy.data(), copy.size());
  TBTree tree;
  ASSERT_TRUE(InitBTree(tree, &inPlace, layout)) << name;
  for (int round = 0; round < 2; ++round) {
    try {
      Find(tree, word);
      ADD_FAILURE() << name << ": no failure in place, round " << round;
    } catch (const IndexPageError& e) {
      EXPECT_EQ(e.Code(), kIndexReadFailure) << name;
    }
  }
  // An insertion reads the same pages and fails the same way, writing nothing.
  const Bytes before = index.store.Bytes();
  try {
    InsertKey(index.tree, word, 77);
    ADD_FAILURE() << name << ": insertion did not fail";
  } catch (const IndexPageError& e) {
    EXPECT_EQ(e.Code(), kIndexReadFailure) << name;
  }
  EXPECT_EQ(index.store.Bytes(), before) << name;
}

TEST(BTreeCorruption, MalformedPagesFailTheRead) {
  // The patches rely on this layout. A page has its used size as two little-endian bytes at offset
  // 3 and its level at offset 5, and entries start at offset 6. A .NDI entry is its length byte,
  // three pointer bytes and a prefix count at +4, then the key bytes. So leaf 1's "ab" takes 7
  // bytes, and leaf1+6+7+4 is the prefix count of "abc". In the root, the child page number sits
  // at +1 of an entry.
  constexpr std::size_t leaf1 = 2048, leaf2 = 4096, root = 6144;
  struct Case {
    const char* name;
    std::vector<Patch> patches;
    std::string word;
  } cases[] = {
      {"used size below the header", {{root + 3, {5, 0}}}, "cd"},
      {"used size past the page", {{leaf2 + 3, {0x01, 0x08}}}, "cd"},
      {"used size far past the page", {{leaf2 + 3, {0xFF, 0xFF}}}, "cd"},
      {"entry length below the fixed fields", {{leaf2 + 6, {3}}}, "cd"},
      {"entry running past the used part", {{leaf2 + 6 + 6, {200}}}, "cd"},
      {"first entry with a prefix count", {{leaf2 + 6 + 4, {1}}}, "cd"},
      {"prefix count past the previous key", {{leaf1 + 6 + 7 + 4, {5}}}, "abc"},
      {"child page zero", {{root + 6 + 1, {0, 0}}}, "ab"},
      {"child page past the end", {{root + 6 + 1, {4, 0}}}, "ab"},
      {"child page far past the end", {{root + 6 + 1, {0xFF, 0xFF}}}, "ab"},
      {"inner page without entries", {{root + 3, {6, 0}}}, "ab"},
      {"root page that is its own child", {{root + 6 + 1, {3, 0}}}, "ab"},
      {"leaf that claims to be inner", {{leaf2 + 5, {1}}}, "cd"},
  };
  for (const Case& c : cases) {
    Bytes image = TwoLeafIndex();
    for (const Patch& p : c.patches) std::copy(p.bytes.begin(), p.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(p.offset));
    ExpectReadFailure(image, c.word, c.name);
  }
}

// Page p points to page p-1 and page 1 is the leaf, so root 18 sits 17 inner levels up, one more
// than kIndexMaxDepth. Dropping page 18 and rooting at 17 leaves 16 levels, which must still be
// searched normally.
TEST(BTreeCorruption, TreesDeeperThanSixteenInnerLevelsFail) {
  // Pages 2..18 form a chain of 17 inner levels over leaf 1.
  std::vector<Bytes> pages{FxPage(0, {{"a", 1}})};
  for (std::uint16_t p = 2; p <= 18; ++p) pages.push_back(FxPage(1, {{"a", p - 1u}}));
  ExpectReadFailure(FxIndex(18, pages), "a", "17 inner levels");
  pages.pop_back();
  OpenIndex sixteen(FxIndex(17, pages));
  EXPECT_EQ(Find(sixteen.tree, "a"), (Results{Hit(1, 1)}));
}

TEST(BTreeCorruption, NdxEntriesNeedTheirFixedFields) {
  Bytes image = FxIndex(1, {FxPage(0, {{"ab", 1}, {"b", 2}}, IndexLayout::Ndx)});
  // A first-entry length of 7, which a .NDI entry for "ab" would have, is too short for the .NDX
  // fixed fields.
  image[2048 + 6] = 7;
  ExpectReadFailure(image, "ab", "length 7", IndexLayout::Ndx);
}

// Six hundred random keys over four letters grow the index past three pages.
TEST(BTreeCorruption, RandomDamageNeverReadsOutOfBounds) {
  OpenIndex built(EmptyIndexImage());
  std::mt19937 rng(12345);
  for (int i = 0; i < 600; ++i) {
    std::string key(1 + rng() % 6, 'a');
    for (char& ch : key) ch = static_cast<char>('a' + rng() % 4);
    ASSERT_TRUE(InsertKey(built.tree, key, static_cast<std::uint32_t>(i)));
  }
  const Bytes clean = built.store.Bytes();
  ASSERT_GT(clean.size(), 3 * kIndexPageSize);
  // Damage never touches the header page and never changes the size, so every round still opens.
  for (int round = 0; round < 300; ++round) {
    Bytes image = clean;
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f)
      image[kIndexPageSize + rng() % (image.size() - kIndexPageSize)] = static_cast<std::uint8_t>(rng());
    OpenIndex index(image);
    ASSERT_TRUE(index.ok);
    // In place, with each page checked once, the answers are those of pages
    // copied and checked on every visit.
    IndexImageStore inPlace(image.data(), image.size());
    TBTree tree;
    ASSERT_TRUE(InitBTree(tree, &inPlace));
    // The second pass runs after the first has marked pages checked, so answers based on those
    // marks must equal answers that re-check every visit. A failure maps to 0xFFFFFFFF; no query
    // here is long enough to produce a length-255 hit, so that value cannot be a real answer.
    for (int pass = 0; pass < 2; ++pass) {
      for (const char* word : {"a", "abcd", "dddddd", "bacab", "ccccccccc"}) {
        auto answer = [&](TBTree& t) {
          try {
            return Find(t, word);
          } catch (const IndexPageError&) {
            return Results{0xFFFFFFFFu};
          }
        };
        EXPECT_EQ(answer(tree), answer(index.tree)) << round << " " << word;
      }
    }
    // On the damaged copy, searches and insertions must either finish or throw IndexPageError; any
    // other outcome ends the test.
    for (const char* word : {"a", "abcd", "dddddd", "bacab", "ccccccccc"}) {
      try {
        Find(index.tree, word);
        InsertKey(index.tree, word, 9999);
      } catch (const IndexPageError&) {
      }
    }
  }
}

// ---- Read and write failures of the store

class FailingStore : public IndexStore {
 public:
  explicit FailingStore(Bytes image) : inner_(std::move(image)) {}
  std::int64_t Size() override { return inner_.Size(); }
  // A failing flag short-circuits, so the inner store is not touched.
  bool Read(std::int64_t pos, std::uint8_t* b, std::size_t n) override { return !failReads && inner_.Read(pos, b, n); }
  bool Write(std::int64_t pos, const std::uint8_t* b, std::size_t n) override {
    return !failWrites && inner_.Write(pos, b, n);
  }
  bool failReads = false;
  bool failWrites = false;

 private:
  MemoryIndexStore inner_;
};

// The flags are set after InitBTree, so opening succeeds and only the insertion meets the failure.
// With reads blocked it throws code 100; with only writes blocked it reaches the write-back and
// throws 101.
TEST(BTreeStore, FailedReadsAndWritesRaiseTheirCodes) {
  struct Case {
    bool failReads, failWrites;
    int code;
  } cases[] = {{true, false, kIndexReadFailure}, {false, true, kIndexWriteFailure}};
  for (const Case& c : cases) {
    FailingStore store(TwoLeafIndex());
    TBTree tree;
    ASSERT_TRUE(InitBTree(tree, &store));
    store.failReads = c.failReads;
    store.failWrites = c.failWrites;
    try {
      InsertKey(tree, "abcd", 9);
      ADD_FAILURE() << c.code;
    } catch (const IndexPageError& e) {
      EXPECT_EQ(e.Code(), c.code);
    }
  }
}

// ---- Insertion

TEST(BTreeInsert, RefusesWhatAnEntryCannotHold) {
  struct Case {
    const char* name;
    IndexLayout layout;
    std::string key;
    std::uint32_t pointer;
    bool ok;
  } cases[] = {
      {"empty key", IndexLayout::Ndi, "", 1, false},
      {"longest .NDI key", IndexLayout::Ndi, std::string(251, 'k'), 1, true},
      {"key one too long", IndexLayout::Ndi, std::string(252, 'k'), 1, false},
      {"largest 24-bit offset", IndexLayout::Ndi, "k", 0xFFFFFF, true},
      {"offset beyond 24 bits", IndexLayout::Ndi, "k", 0x1000000, false},
      {"longest .NDX key", IndexLayout::Ndx, std::string(247, 'k'), 1, true},
      {".NDX key one too long", IndexLayout::Ndx, std::string(248, 'k'), 1, false},
      {".NDX 32-bit offset", IndexLayout::Ndx, "k", 0xFFFFFFFF, true},
  };
  // Limits: keys of 251 bytes for .NDI and 247 for .NDX, and 24-bit pointers for .NDI only. A
  // refused pair must leave the image byte-identical to the empty one. An accepted .NDX pointer is
  // still reported through its low 24 bits, hence the mask.
  for (const Case& c : cases) {
    OpenIndex index(EmptyIndexImage(), c.layout);
    EXPECT_EQ(InsertKey(index.tree, c.key, c.pointer), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(Find(index.tree, c.key), (Results{Hit(c.key.size(), c.pointer & 0xFFFFFF)})) << c.name;
    } else {
      EXPECT_EQ(index.store.Bytes(), EmptyIndexImage()) << c.name;
    }
  }
}

// The repeated pair must not change a byte. A second pointer under the same key adds a homograph,
// found first because 6 > 5.
TEST(BTreeInsert, APairAlreadyPresentIsNotAddedTwice) {
  OpenIndex index(EmptyIndexImage());
  ASSERT_TRUE(InsertKey(index.tree, "dom", 5));
  const Bytes once = index.store.Bytes();
  ASSERT_TRUE(InsertKey(index.tree, "dom", 5));
  EXPECT_EQ(index.store.Bytes(), once);
  ASSERT_TRUE(InsertKey(index.tree, "dom", 6));
  EXPECT_EQ(Find(index.tree, "domy"), (Results{Hit(3, 6), Hit(3, 5)}));
}

TEST(BTreeInsert, SplitMovesTheOverflowingEntryToTheNewPage) {
  OpenIndex index(EmptyIndexImage());
  // 40 keys of 46 bytes fill the root leaf; the 41st overflows it.
  auto key = [](int i) { return std::string(1, static_cast<char>('A' + i)) + std::string(45, 'x'); };
  // Each key differs in its first byte, so its .NDI entry is 5 fixed bytes plus 46 key bytes, 51
  // in all. Forty entries use 6 + 40 * 51 = 2046 bytes, and the 41st would need 2097.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(InsertKey(index.tree, key(i), static_cast<std::uint32_t>(i)));
  ASSERT_EQ(index.tree.RootPage, 1);
  ASSERT_TRUE(InsertKey(index.tree, key(40), 40));

  const Bytes& image = index.store.Bytes();
  // After the split the file holds the header, the old leaf 1, the new leaf 2 and the new root 3,
  // and the header's root field names page 3.
  ASSERT_EQ(image.size(), 4 * kIndexPageSize);
  EXPECT_EQ(index.tree.RootPage, 3);
  EXPECT_EQ(image[6] | (image[7] << 8), 3);
  const FxPageView left = FxRead(image, 1), right = FxRead(image, 2), root = FxRead(image, 3);
  EXPECT_EQ(right.entries.back().key, key(40));
  EXPECT_EQ(left.entries.size() + right.entries.size(), 41u);
  // Keys went in ascending order, so the overflowing key is the largest and ends the right page.
  // The left page keeps at least half of the bytes the two pages use past one header.
  EXPECT_GE(left.used, (left.used + right.used - 6) / 2);
  EXPECT_NE(root.level, 0);
  ASSERT_EQ(root.entries.size(), 2u);
  EXPECT_EQ(root.entries[0].key, "");
  EXPECT_EQ(root.entries[0].pointer, 1u);
  EXPECT_EQ(root.entries[1].key, right.entries.front().key);
  EXPECT_EQ(root.entries[1].pointer, 2u);
  for (int i = 0; i <= 40; ++i)
    EXPECT_EQ(Find(index.tree, key(i) + "yz"), (Results{Hit(46, static_cast<std::uint32_t>(i))})) << i;
}

// "m" and "ma" are prefixes of all sixty later keys, so after a split page 2 must begin with
// copies of both.
TEST(BTreeInsert, SplitPagesCarryThePrefixChain) {
  OpenIndex index(EmptyIndexImage());
  ASSERT_TRUE(InsertKey(index.tree, "m", 1));
  ASSERT_TRUE(InsertKey(index.tree, "ma", 2));
  for (int i = 0; i < 60; ++i)
    ASSERT_TRUE(InsertKey(index.tree, "ma" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i) +
                                          std::string(30, 'q'), static_cast<std::uint32_t>(100 + i)));
  ASSERT_NE(index.tree.RootPage, 1);
  const FxPageView right = FxRead(index.store.Bytes(), 2);
  ASSERT_GE(right.entries.size(), 3u);
  EXPECT_EQ(right.entries[0].key, "m");
  EXPECT_EQ(right.entries[1].key, "ma");
}

// Every page within 2048 bytes, inner entries pointing at pages of the file.
void ExpectSoundPages(const Bytes& image, IndexLayout layout, const char* name) {
  const std::size_t pages = image.size() / kIndexPageSize;
  for (std::size_t n = 1; n < pages; ++n) {
    const FxPageView v = FxRead(image, n, layout);
    EXPECT_LE(v.used, kIndexPageSize) << name << " page " << n;
    EXPECT_GE(v.used, 6u) << name << " page " << n;
  }
}

// Key bytes from 0xA0 up are negative as plain char, so they test unsigned comparison. About one
// key in fifty gets a long tail. About one in twenty also gets a homograph with pointer + 1, which
// still fits 24 bits because pointers stay below 0xFFFFFF. Repeated pairs are skipped, and the
// list can end one past count.
std::vector<std::pair<std::string, std::uint32_t>> SampleKeys(std::size_t count, unsigned seed, std::size_t longTail) {
  std::mt19937 rng(seed);
  std::vector<std::pair<std::string, std::uint32_t>> pairs;
  std::set<std::pair<std::string, std::uint32_t>> seen;
  while (pairs.size() < count) {
    // Short keys over a small alphabet share many prefixes; a few long ones
    // and repeated keys (homographs) load the prefix chains.
    std::string key(1 + rng() % 7, 'a');
    for (char& ch : key) ch = static_cast<char>(0xA0 + rng() % 5);
    if (rng() % 50 == 0) key += std::string(longTail, static_cast<char>(0xA0 + rng() % 3));
    const std::uint32_t pointer = static_cast<std::uint32_t>(rng() % 0xFFFFFF);
    if (seen.insert({key, pointer}).second) pairs.emplace_back(key, pointer);
    if (rng() % 20 == 0 && seen.insert({key, pointer + 1}).second) pairs.emplace_back(key, pointer + 1);
  }
  return pairs;
}

// Each key is queried exactly, extended by two bytes, and with its last byte replaced by 0xFF so
// it sorts past its siblings. The extra queries add a 300-byte word that exercises the 255-byte
// cut, and one-byte words below and above every key.
std::vector<std::string> Queries(const std::vector<std::pair<std::string, std::uint32_t>>& pairs) {
  std::vector<std::string> q;
  for (const auto& [k, p] : pairs) {
    q.push_back(k);
    q.push_back(k + static_cast<char>(0xA1) + static_cast<char>(0xA4));
    q.push_back(k.substr(0, k.size() - 1) + static_cast<char>(0xFF));
  }
  q.push_back(std::string(300, static_cast<char>(0xA0)));
  q.push_back(std::string(1, '\x01'));
  q.push_back(std::string(1, '\xFF'));
  return q;
}

// Three indexes must give the reference answers: one bulk-built by mkdict, one inserted into an
// empty index in shuffled order, and one bulk-built from the first half and then grown by
// inserting the rest. The long-tail case keeps keys at or below 207 bytes, within the .NDI limit.
TEST(BTreeInsert, BulkBuiltAndInsertedIndexesAnswerAlike) {
  struct Case {
    const char* name;
    IndexLayout layout;
    std::size_t count;
    std::size_t longTail;
  } cases[] = {
      {".NDI, 2000 keys", IndexLayout::Ndi, 2000, 40},
      {".NDI, long keys", IndexLayout::Ndi, 600, 200},
      {".NDX, 2000 keys", IndexLayout::Ndx, 2000, 40},
  };
  for (const Case& c : cases) {
    auto pairs = SampleKeys(c.count, 77, c.longTail);
    std::vector<mkdict::IndexKey> keys;
    for (const auto& [k, p] : pairs) keys.push_back({k, p});
    OpenIndex bulk(mkdict::BuildIndex(keys, c.layout == IndexLayout::Ndi ? mkdict::IndexFormat::Ndi
                                                                        : mkdict::IndexFormat::Ndx),
                   c.layout);
    ASSERT_TRUE(bulk.ok) << c.name;

    // Inserted in an order unrelated to the key order.
    auto shuffled = pairs;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    OpenIndex inserted(EmptyIndexImage(), c.layout);
    for (const auto& [k, p] : shuffled) ASSERT_TRUE(InsertKey(inserted.tree, k, p)) << c.name;
    ASSERT_GT(inserted.store.Bytes().size(), 5 * kIndexPageSize) << c.name;
    ExpectSoundPages(inserted.store.Bytes(), c.layout, c.name);

    // A built index grown by insertion: full pages, real keys on the first
    // inner entries, chains on inner pages.
    std::vector<mkdict::IndexKey> half(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2));
    OpenIndex grown(mkdict::BuildIndex(half, c.layout == IndexLayout::Ndi ? mkdict::IndexFormat::Ndi
                                                                         : mkdict::IndexFormat::Ndx),
                    c.layout);
    for (std::size_t i = keys.size() / 2; i < shuffled.size(); ++i)
      ASSERT_TRUE(InsertKey(grown.tree, pairs[i].first, pairs[i].second)) << c.name;
    ExpectSoundPages(grown.store.Bytes(), c.layout, c.name);

    const Reference reference(pairs);
    for (const std::string& word : Queries(pairs)) {
      const Results want = reference.Answer(word);
      ASSERT_EQ(Find(bulk.tree, word), want) << c.name << " bulk, word of " << word.size();
      ASSERT_EQ(Find(inserted.tree, word), want) << c.name << " inserted, word of " << word.size();
      ASSERT_EQ(Find(grown.tree, word), want) << c.name << " grown, word of " << word.size();
    }
  }
}

// Captureless lambdas convert to the plain function pointers the cases store. The single-key case
// is expected to reach a page that no split can fit, so some pairs are refused. Querying each key
// plus "!" checks that every homograph and prefix stays findable.
TEST(BTreeInsert, ManyHomographsStayWithinPages) {
  // Keys repeated until their entries fill pages: the prefix chain a split
  // copies must never push a page past 2048 bytes. A pair that cannot be
  // placed is refused; every accepted one stays findable.
  struct Case {
    const char* name;
    std::string (*key)(std::uint32_t);
    bool someRefused;
  } cases[] = {
      {"one key in three repeated",
       [](std::uint32_t p) { return p % 3 == 0 ? std::string(60, 'h') : "h" + std::to_string(p) + std::string(50, 'z'); },
       false},
      {"a single key", [](std::uint32_t) { return std::string(60, 'h'); }, true},
  };
  for (const Case& c : cases) {
    OpenIndex index(EmptyIndexImage());
    std::vector<std::pair<std::string, std::uint32_t>> pairs;
    bool refused = false;
    for (std::uint32_t p = 0; p < 900; ++p) {
      const std::string key = c.key(p);
      if (InsertKey(index.tree, key, p))
        pairs.emplace_back(key, p);
      else
        refused = true;
    }
    EXPECT_EQ(refused, c.someRefused) << c.name;
    EXPECT_GT(pairs.size(), 300u) << c.name;
    ExpectSoundPages(index.store.Bytes(), IndexLayout::Ndi, c.name);
    const Reference reference(pairs);
    for (const auto& [k, p] : pairs)
      ASSERT_EQ(Find(index.tree, k + "!"), reference.Answer(k + "!")) << c.name << " " << p;
  }
}

TEST(BTreeInsert, NdxEntriesCarryChildPointerAndTrailingLength) {
  OpenIndex index(EmptyIndexImage(), IndexLayout::Ndx);
  // Pointers from 0x80000000 need all 32 bits, which only .NDX accepts.
  for (std::uint32_t i = 0; i < 120; ++i)
    ASSERT_TRUE(InsertKey(index.tree, "w" + std::to_string(1000 + i) + std::string(20, 'n'), 0x80000000u + i));
  const Bytes& image = index.store.Bytes();
  ASSERT_NE(index.tree.RootPage, 1);
  const FxPageView root = FxRead(image, index.tree.RootPage, IndexLayout::Ndx);
  // The root's first entry leads to page 1. Its second repeats the first key and pointer of a
  // leaf, and leaf entries carry child 0.
  ASSERT_GE(root.entries.size(), 2u);
  EXPECT_EQ(root.entries[0].child, 1);
  const FxPageView second = FxRead(image, root.entries[1].child, IndexLayout::Ndx);
  EXPECT_EQ(second.level, 0);
  EXPECT_EQ(root.entries[1].key, second.entries.front().key);
  EXPECT_EQ(root.entries[1].pointer, second.entries.front().pointer);
  const FxPageView leaf = FxRead(image, 1, IndexLayout::Ndx);
  EXPECT_EQ(leaf.entries.front().child, 0);
  EXPECT_EQ(leaf.entries.front().pointer, 0x80000000u);
  // The trailing copy of the length byte after each entry.
  const std::uint8_t* p = image.data() + kIndexPageSize + 6;
  // The byte p[0] positions past the length byte repeats that length.
  EXPECT_EQ(p[p[0]], p[0]);
}

// ---- Module streams

TEST(BTreeStreams, InsertsThroughADiskStreamAndSearchesAMemoryCopy) {
  ::testkit::TempDir dir{"btree_test"};
  const std::string name = dir.File("userDR.NDI");
  dir.Write("userDR.NDI", EmptyIndexImage());
  std::vector<std::pair<std::string, std::uint32_t>> pairs;
  {
    // The block closes the disk stream before the file is read back, so the read sees every
    // written page.
    StreamPtr disk(new TDiskStream(name, kModeReadWriteExclusive));
    ASSERT_EQ(disk->Status, kStreamOk);
    StreamIndexStore store(disk.get());
    TBTree tree;
    ASSERT_TRUE(InitBTree(tree, &store));
    for (std::uint32_t i = 0; i < 200; ++i) {
      // 7919 and 1000 share no factor, so i * 7919 % 1000 is distinct for i < 200 and every key is
      // different.
      pairs.emplace_back("?w" + std::to_string(i * 7919 % 1000) + std::string(12, 'x'), i * 40);
      ASSERT_TRUE(InsertKey(tree, pairs.back().first, pairs.back().second));
    }
    EXPECT_NE(tree.RootPage, 1);
  }
  const Bytes file = ::testkit::ReadBytesFile(name);
  ASSERT_EQ(file.size() % kIndexPageSize, 0u);

  // The memory copy is sized to the file exactly. Searches through it must match the reference
  // just as the disk file does.
  StreamPtr copy(TGlobalMemStream::InitMoveable(static_cast<std::int32_t>(file.size())));
  copy->Write(file.data(), static_cast<std::uint32_t>(file.size()));
  ASSERT_EQ(copy->Status, kStreamOk);
  StreamIndexStore store(copy.get());
  TBTree tree;
  ASSERT_TRUE(InitBTree(tree, &store));
  const Reference reference(pairs);
  for (const auto& [k, p] : pairs) EXPECT_EQ(Find(tree, k + "s"), reference.Answer(k + "s")) << k;

  // The copy cannot grow: an insertion that needs a new page fails to write,
  // and the stream is clear again for the next lookup.
  try {
    // Enough 30-byte-tail keys are added that one insertion needs a new page, and the loop ends on
    // the IndexPageError that must follow.
    for (std::uint32_t i = 0; i < 200; ++i) InsertKey(tree, "?v" + std::to_string(i) + std::string(30, 'y'), i);
    ADD_FAILURE() << "no write failure";
  } catch (const IndexPageError& e) {
    EXPECT_EQ(e.Code(), kIndexWriteFailure);
  }
  // After the write failure the stream status must be clear, so the next lookup still answers
  // correctly.
  EXPECT_EQ(copy->Status, kStreamOk);
  EXPECT_EQ(Find(tree, pairs[0].first), Expected(pairs, pairs[0].first));
}

}  // namespace
}  // namespace mireld
