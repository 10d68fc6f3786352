/*
 * Tests the dictionary set end to end. The fixtures pack German-Russian record images with the
 * entry-file functions, append them into an entry file, and index each record under its stored
 * headword in a B-tree written beside it. The files are then opened through OpenDictSet. Every
 * test shares one TDictSet, which SetUp initialises with an entry buffer and TearDown closes and
 * frees, so a test that reopens the set must close it first. Walk records each walk as letter
 * strings in the calling order the header lays down. The last tests read the sample dictionaries
 * from the build's binary directory and check their codes against the morphology's tables.
 */
#include "dictfile/dict_set.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "dictfile/entry_file.h"
#include "dictfile/inflection_tables.h"
#include "dictfile/resource_tables.h"
#include "dictfile/streams.h"
#include "dictfile/test_entries.h"
#include "platform/strings/literals.h"
#include "testkit/permission_override.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A prefix chain of Russian headwords: one lookup of the longest word can find all three, covering
// 6, 4 and 3 characters.
constexpr auto kDom = platform::cp1251("дом");
constexpr auto kDoma = platform::cp1251("дома");
constexpr auto kDomami = platform::cp1251("домами");
constexpr auto kHaus = platform::latin1("Haus");
constexpr auto kHaeuser = platform::latin1("Häuser");

using test_entries::Entry;

// The tag says what a node is: 2 marks a translation and 1 a phrase item. Nodes are packed in the
// order given. A translation right after the head belongs to the headword, and one after an item
// belongs to that item, as the walks in WalksGroupsItemsAndTranslations show.
TEntryNode Tr(std::initializer_list<std::string_view> words) { return {Entry(words), 2}; }
TEntryNode Item(std::initializer_list<std::string_view> words) { return {Entry(words), 1}; }

// One group of a record: its headword component with codes, then its nodes in file order.
struct Group {
  TDictComponent head;
  std::vector<TEntryNode> nodes;
};

// Only the word, the part-of-speech letter and the first code are set; every other field keeps its
// default, so walks can compare against zero.
TDictComponent Head(std::string_view word, std::uint8_t pos, std::string_view code_a = "") {
  TDictComponent c;
  c.Word = word;
  c.PosLetter = pos;
  c.CodeA = code_a;
  return c;
}

// A record image with its headword in stored form, as it stands in a file.
Bytes RecordBytes(std::string_view headword, const std::vector<Group>& groups, std::uint8_t direction) {
  // Starts from a zeroed full-size buffer so that PackGroup can append groups in place; the buffer
  // is trimmed to the record's real size at the end.
  Bytes r(kEntryBufferSize);
  InitEntryRecord(r.data(), headword);
  for (const auto& g : groups) {
    TDictEntry head;
    head.ComponentCount = 1;
    head.Component(1) = g.head;
    TEntryList list = NewEntryNode(head);
    for (const auto& n : g.nodes) list.Nodes.push_back(n);
    // A false return means the group did not fit; the test is marked failed but the record is
    // still built.
    EXPECT_TRUE(PackGroup(r.data(), list, direction));
  }
  // The stored form is applied after packing. FixtureDictionary::Add takes its default index key
  // from this stored headword.
  HeadwordToStoredForm(r.data(), direction);
  // The length field does not count its own two bytes, so adding 2 gives the whole record.
  // AllComponents steps from record to record by the same amount.
  r.resize(static_cast<std::size_t>(RecordLength(r.data())) + 2);
  return r;
}

// A dictionary on disk: records appended in order, each indexed under its
// stored headword (or under the keys given).
class FixtureDictionary {
 public:
  // Records and keys collect in memory; no file exists until Write, so every test calls Write
  // before OpenDictSet.
  FixtureDictionary(std::string base, std::uint8_t direction) : base_(std::move(base)), direction_(direction) {}

  // The returned offset is the record's byte position in the entry file, which is what the index
  // stores and what ReadEntry takes.
  std::uint32_t Add(const Bytes& record, std::vector<std::string> keys = {}) {
    auto offset = static_cast<std::uint32_t>(dic_.size());
    dic_.insert(dic_.end(), record.begin(), record.end());
    // The default key is the stored headword: its length byte at offset 3 and its bytes from
    // offset 4, matching the layout written out in MalformedRecordsEndTheWalk.
    if (keys.empty()) keys.emplace_back(reinterpret_cast<const char*>(record.data() + 4), record[3]);
    // Several keys may name one offset. Adding the same record twice gives equal keys with
    // different offsets, which LookupKeepsTheFortyLongest relies on.
    for (auto& k : keys) keys_.push_back({k, offset});
    return offset;
  }
  std::uint32_t Add(std::string_view headword, const std::vector<Group>& groups) {
    return Add(RecordBytes(headword, groups, direction_));
  }

  void Write() const {
    ::testkit::WriteBytesFile(DicFileName(base_, direction_), dic_);
    // The index is grown from an empty image, one key at a time in the order of the Add calls, and
    // the store's bytes are written out as the index file.
    MemoryIndexStore store(EmptyIndexImage());
    TBTree tree;
    EXPECT_TRUE(InitBTree(tree, &store));
    for (const auto& k : keys_) EXPECT_TRUE(InsertKey(tree, k.key, k.offset));
    ::testkit::WriteBytesFile(IndexFileName(base_, direction_, ".NDI"), store.Bytes());
  }

  const std::string& Base() const { return base_; }

 private:
  struct Key {
    std::string key;
    std::uint32_t offset;
  };
  std::string base_;
  std::uint8_t direction_;
  Bytes dic_;
  std::vector<Key> keys_;
};

// tables is used only by the test of the sample codes. dir_ is a fresh temporary directory per
// test.
class DictSetTest : public ::testing::Test {
 protected:
  InflectionTables tables;

  // An empty path means the temporary directory could not be made. The entry buffer must exist
  // before any ReadEntry.
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    InitDictSet(set_);
    ASSERT_TRUE(AllocateEntryBuffer(set_));
  }
  // Tests that close the set themselves leave Count at 0, so this CloseDictSet then runs on an
  // already closed set; the entry buffer is freed only after the close.
  void TearDown() override {
    CloseDictSet(set_);
    FreeEntryBuffer(set_);
  }

  // A small German-Russian dictionary at dir/<name>.
  FixtureDictionary Small(const std::string& name) {
    // One record, Haus as a noun translated by дом, written at once so that its files exist for
    // OpenDictSet.
    FixtureDictionary d(dir_ + "/" + name, kGermanSource);
    d.Add(kHaus.view(), {{Head(kHaus.view(), 'n'), {Tr({kDom.view()})}}});
    d.Write();
    return d;
  }

  // Bases fill the paths from the first entry on, and the rest stay empty strings, where
  // OpenDictSet stops opening.
  DictionaryPaths Paths(std::initializer_list<std::string> bases) {
    DictionaryPaths p;
    std::size_t i = 0;
    for (const auto& b : bases) p[i++] = b;
    return p;
  }

  ::testkit::TempDir temp_{"dictset"};
  // dir_ is initialised from temp_, so temp_ must stay declared above it.
  const std::string dir_ = temp_.path();
  TDictSet set_;
};

// --- Opening --------------------------------------------------------------

TEST_F(DictSetTest, EmptyFirstPathOpensNothing) {
  // A value OpenDictSet would never set, so the check below can show that the status was not
  // written when nothing was opened.
  std::int16_t status = 77;
  EXPECT_TRUE(OpenDictSet(set_, Paths({"", Small("a").Base()}), 0, status, kGermanSource));
  EXPECT_EQ(set_.Count, 0);
  EXPECT_EQ(status, 77);  // untouched
}

TEST_F(DictSetTest, EightPathsOpenEightSlots) {
  std::string base = Small("a").Base();
  DictionaryPaths paths;
  // The same base is used in all eight paths: each slot opens its own streams on the same two
  // files.
  paths.fill(base);
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, paths, 0, status, kGermanSource));
  EXPECT_EQ(set_.Count, 8);
  std::uint32_t results[kLookupResults];
  // Every slot answers on its own, each finding the single Haus headword.
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(LookupInSlot(set_, kHaus.view(), slot, results), 1) << slot;
  // Closing returns Count to 0 and clears both pointers of every slot, including slots past Count.
  CloseDictSet(set_);
  EXPECT_EQ(set_.Count, 0);
  for (const auto& slot : set_.Slots) {
    EXPECT_EQ(slot.DicFile, nullptr);
    EXPECT_EQ(slot.IndexStream, nullptr);
  }
}

// Three paths with the third index write-locked by another stream, so that only the third open
// meets the lock.
TEST_F(DictSetTest, LockFailureAtTheThirdDictionary) {
  std::string a = Small("a").Base(), b = Small("b").Base(), c = Small("c").Base();
  // A writer holds the third index's lock longer than a reader waits.
  TDiskStream holder(IndexFileName(c, kGermanSource, ".NDI"), kModeReadShareAll);
  // holder is opened with sharing so that it can take the write lock while the set tries the same
  // file.
  ASSERT_EQ(holder.Status, kStreamOk);
  ASSERT_TRUE(holder.LockForWriting());

  std::int16_t status = 0;
  EXPECT_FALSE(OpenDictSet(set_, Paths({a, b, c}), 0, status, kGermanSource));
  EXPECT_EQ(status, -3);
  // The first two slots stay open; the set is closed before the same paths are tried again.
  EXPECT_EQ(set_.Count, 2);
  EXPECT_EQ(set_.Slot(3).DicFile, nullptr);  // the failed slot released what it had opened
  EXPECT_EQ(set_.Slot(3).IndexStream, nullptr);
  CloseDictSet(set_);

  // Without index locks the same set opens, and the others keep no lock.
  EXPECT_TRUE(OpenDictSet(set_, Paths({a, b, c}), 0, status, kGermanSource, /*noIndexLock=*/true));
  EXPECT_EQ(set_.Count, 3);
  CloseDictSet(set_);
  holder.Unlock();
  holder.Done();
}

// After OpenDictSet has copied the index, another stream can take a write lock on the file, so an
// open set blocks no writer of its indexes.
TEST_F(DictSetTest, IndexesAreUnlockedOnceCopied) {
  std::string a = Small("a").Base();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({a}), 0, status, kGermanSource));
  TDiskStream other(IndexFileName(a, kGermanSource, ".NDI"), kModeReadShareAll);
  EXPECT_TRUE(other.LockForWriting());  // the set holds its copy, not the file
  other.Unlock();
  other.Done();
}

// Each case spoils the middle of three paths (good, bad, good). Count 1 then shows that the first
// dictionary opened and that the failure stopped the set before the third.
TEST_F(DictSetTest, OpenFailuresAndTheirStatus) {
  std::string good = Small("good").Base();
  auto index_of = [&](const std::string& base) { return IndexFileName(base, kGermanSource, ".NDI"); };
  auto dic_of = [&](const std::string& base) { return DicFileName(base, kGermanSource); };
  // Builds an index image of whole 2048-byte pages with the root page number little-endian in
  // bytes 6 and 7 of page 0. With two pages, page 1 is made an empty leaf, so that only the root
  // number decides the case.
  auto page = [](std::uint16_t root, std::size_t pages) {
    Bytes b(pages * 2048, 0);
    b[6] = static_cast<std::uint8_t>(root);
    b[7] = static_cast<std::uint8_t>(root >> 8);
    if (pages > 1) {
      b[2048] = 5;
      b[2048 + 3] = 6;  // an empty leaf
    }
    return b;
  };
  // Missing or unreadable entry files give 2, and index files that cannot be opened, read or used
  // give -2.
  struct Case {
    const char* what;
    std::function<void(const std::string& base)> make;
    std::int16_t status;
  } cases[] = {
      {"no entry file", [&](const std::string& base) { std::filesystem::remove(dic_of(base)); }, 2},
      {"no index", [&](const std::string& base) { std::filesystem::remove(index_of(base)); }, -2},
      {"empty index", [&](const std::string& base) { ::testkit::WriteBytesFile(index_of(base), {}); }, -2},
      {"index not a whole number of pages",
       [&](const std::string& base) { ::testkit::WriteBytesFile(index_of(base), Bytes(3000, 0)); }, -2},
      {"index of the header page only",
       [&](const std::string& base) { ::testkit::WriteBytesFile(index_of(base), page(1, 1)); }, -2},
      {"root beyond the pages", [&](const std::string& base) { ::testkit::WriteBytesFile(index_of(base), page(2, 2)); },
       -2},
      {"root is the header page",
       [&](const std::string& base) { ::testkit::WriteBytesFile(index_of(base), page(0, 2)); }, -2},
      {"index that cannot be read",
       [&](const std::string& base) {
         std::filesystem::remove(index_of(base));
         std::filesystem::create_directory(index_of(base));
       },
       -2},
      {"path too long for the file system",
       [&](const std::string&) {}, 2},
  };
  // n names a fresh dictionary per case (bad0, bad1, and so on), so a file spoiled by one case
  // never reaches the next.
  int n = 0;
  for (const auto& c : cases) {
    std::string base = Small("bad" + std::to_string(n++)).Base();
    // rfind at position 0 is a prefix test. That case does nothing in make; it swaps in a base of
    // 300 characters instead, so the entry file's name is too long and the open fails with 2.
    if (std::string(c.what).rfind("path too long", 0) == 0) base = dir_ + "/" + std::string(300, 'x');
    c.make(base);
    std::int16_t status = 0;
    EXPECT_FALSE(OpenDictSet(set_, Paths({good, base, good}), 0, status, kGermanSource)) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(set_.Count, 1) << c.what;
    CloseDictSet(set_);
  }
  std::string base = Small("denied").Base();
  // Removing every permission from the entry file is only enough in a process without the
  // permission override, so the open runs in a child process.
  std::filesystem::permissions(dic_of(base), std::filesystem::perms::none);
  // The child returns the status on failure and 99 if the open succeeded, so 5, access denied, is
  // the only passing value.
  EXPECT_EQ(testkit::InChildWithoutPermissionOverride([&] {
              std::int16_t status = 0;
              return OpenDictSet(set_, Paths({base}), 0, status, kGermanSource) ? 99 : status;
            }),
            5);
}

// --- Lookup ---------------------------------------------------------------

TEST_F(DictSetTest, LookupFindsEveryHeadwordThatBeginsTheWordLongestFirst) {
  // A Russian-source dictionary of the three nested headwords, and a second one holding дом alone,
  // show that lookups stay within their slot.
  FixtureDictionary ru(dir_ + "/ru", kRussianSource);
  std::uint32_t dom = ru.Add(kDom.view(), {{Head(kDom.view(), 'n'), {Tr({kHaus.view()})}}});
  std::uint32_t doma = ru.Add(kDoma.view(), {{Head(kDoma.view(), 'd'), {Tr({"zu", "Hause"})}}});
  std::uint32_t domami = ru.Add(kDomami.view(), {{Head(kDomami.view(), 'n'), {Tr({kHaeuser.view()})}}});
  ru.Write();
  FixtureDictionary second(dir_ + "/ru2", kRussianSource);
  std::uint32_t dom2 = second.Add(kDom.view(), {{Head(kDom.view(), 'n'), {Tr({"Heim"})}}});
  second.Write();

  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({ru.Base(), second.Base()}), 0, status, kRussianSource));
  // For домами in slot 1 the results come longest first: 6 covering домами, 4 covering дома, 3
  // covering дом, each with its record offset in the low 24 bits.
  struct Case {
    int slot;
    std::string_view word;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {1, kDomami.view(), {6u << 24 | domami, 4u << 24 | doma, 3u << 24 | dom}},
      {1, kDoma.view(), {4u << 24 | doma, 3u << 24 | dom}},
      {2, kDomami.view(), {3u << 24 | dom2}},
      {1, "", {}},
      {3, kDom.view(), {}},  // a slot that is not open finds nothing
  };
  for (const auto& c : cases) {
    std::uint32_t results[kLookupResults];
    std::uint8_t n = LookupInSlot(set_, c.word, c.slot, results);
    EXPECT_EQ(std::vector<std::uint32_t>(results, results + n), c.expected) << c.slot;
  }
}

// There are 45 records under the equal key "a" and one under "ab". "abc" begins all 46, more than
// kLookupResults, so "ab" comes first and only 39 of the "a" records fit.
TEST_F(DictSetTest, LookupKeepsTheFortyLongest) {
  FixtureDictionary d(dir_ + "/many", kGermanSource);
  Bytes record = RecordBytes("a", {{Head("a", 'n'), {}}}, kGermanSource);
  std::vector<std::uint32_t> offsets;
  for (int i = 0; i < 45; ++i) offsets.push_back(d.Add(record));
  std::uint32_t longer = d.Add(RecordBytes("ab", {{Head("ab", 'n'), {}}}, kGermanSource));
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
  // The array has 8 spare places with a guard value at index 40; it must stay unchanged if
  // LookupInSlot writes no more than kLookupResults.
  std::uint32_t results[kLookupResults + 8];
  results[kLookupResults] = 0xDEADBEEF;
  EXPECT_EQ(LookupInSlot(set_, "abc", 1, results), kLookupResults);
  // The result is covered length 2, in the top byte, combined with the offset of the "ab" record.
  EXPECT_EQ(results[0], 2u << 24 | longer);
  EXPECT_EQ(results[1], 1u << 24 | offsets.back());  // of equal keys the last stored first
  EXPECT_EQ(results[kLookupResults], 0xDEADBEEF);
}

// The index is read back, its root page is spoiled, and the file is written again before the set
// opens it.
TEST_F(DictSetTest, AMalformedIndexPageFailsTheLookupWithoutReadingPastIt) {
  std::string base = Small("broken").Base();
  std::string index = IndexFileName(base, kGermanSource, ".NDI");
  std::ifstream in(index, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // The root page number is little-endian in bytes 6 and 7 of the header page; multiplying by the
  // page size gives the root page's file offset.
  std::uint16_t root = static_cast<std::uint16_t>(bytes[6] | bytes[7] << 8);
  std::size_t page = std::size_t{root} * 2048;
  bytes[page + 3] = 0xFF;  // PageUsed beyond the page
  bytes[page + 4] = 0x7F;
  ::testkit::WriteBytesFile(index, bytes);
  std::int16_t status = 0;
  // The open itself still succeeds; the spoiled page shows only when LookupInSlot reads it, and
  // then as an IndexPageError exception.
  ASSERT_TRUE(OpenDictSet(set_, Paths({base}), 0, status, kGermanSource));
  std::uint32_t results[kLookupResults];
  EXPECT_THROW(LookupInSlot(set_, kHaus.view(), 1, results), IndexPageError);
}

// --- Walking entries ------------------------------------------------------

// The calls of one walk over a record, written as letters: F/E/S for
// FirstEntryItem, NextEntryItem, NextSubItem with their results, and what each
// delivered.
std::vector<std::string> Walk(TDictSet& set) {
  // Each call result decides the next loop, exactly as the header orders them: a group's headword
  // with its translations, then each item with its translations, until FirstEntryItem returns 1.
  std::vector<std::string> out;
  TDictEntry source, target;
  auto words = [](const TDictEntry& e) {
    std::string s;
    for (int k = 1; k <= e.ComponentCount; ++k) s += (k > 1 ? " " : "") + e.Component(k).Word.str();
    return s;
  };
  // Components are joined by spaces, so "E Haus nach" is component 1 (the headword again) followed
  // by the item's words.
  while (FirstEntryItem(set, source) == 0) {
    out.push_back("F " + words(source));
    while (NextSubItem(set, target) == 0) out.push_back("S " + words(target));
    while (NextEntryItem(set, source) == 0) {
      out.push_back("E " + words(source));
      while (NextSubItem(set, target) == 0) out.push_back("S " + words(target));
    }
  }
  return out;
}

// One dictionary holds every case, and the cases run in order on one set. A failed read after a
// good one must therefore leave nothing of the good record to walk.
TEST_F(DictSetTest, WalksGroupsItemsAndTranslations) {
  FixtureDictionary d(dir_ + "/walk", kGermanSource);
  constexpr auto kZdanie = platform::cp1251("здание");
  constexpr auto kDomoj = platform::cp1251("домой");
  std::uint32_t two_groups = d.Add(kHaus.view(), {
      {Head(kHaus.view(), 'n'), {Tr({kDom.view()}), Tr({kZdanie.view()})}},
      {Head(kHaus.view(), 'v'), {Item({"nach"}), Tr({kDomoj.view()}), Item({"zu", "x"})}},
  });
  std::uint32_t no_groups = d.Add("leer", {});
  // In this group an item of eight words with its translation дом comes first, then "b" with
  // домой. The walk skips the long item together with its translation and goes on at "b".
  std::uint32_t eight = d.Add("acht", {{Head("acht", 'u'),
                                        {Item({"a", "b", "c", "d", "e", "f", "g", "h"}), Tr({kDom.view()}),
                                         Item({"b"}), Tr({kDomoj.view()})}}});
  // A record is flagged by storing its length field as the negative of its length. ReadEntry then
  // returns -1, and the walk yields nothing.
  Bytes flagged = RecordBytes("flag", {{Head("flag", 'n'), {Tr({kDom.view()})}}}, kGermanSource);
  std::int16_t negative = static_cast<std::int16_t>(-RecordLength(flagged.data()));
  platform::StoreLe16(flagged.data(), static_cast<std::uint16_t>(negative));
  std::uint32_t flagged_at = d.Add(flagged, {"flag"});
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));

  const std::string dom = kDom.str(), zdanie = kZdanie.str(), domoj = kDomoj.str(), haus = kHaus.str();
  struct Case {
    const char* what;
    std::uint32_t offset;
    int read;
    std::vector<std::string> walk;
  } cases[] = {
      {"two groups", two_groups, 0,
       {"F " + haus, "S " + dom, "S " + zdanie, "F " + haus, "E " + haus + " nach", "S " + domoj,
        "E " + haus + " zu x"}},
      {"no groups", no_groups, 0, {}},
      {"an item of 8 words is passed over", eight, 0, {"F acht", "E acht b", "S " + domoj}},
      {"flagged record", flagged_at, -1, {}},
      {"offset past the file", 1u << 20, -1, {}},
  };
  // ReadEntry's result is checked first; the walk must then match even when the read failed.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadEntry(set_, c.offset, 1), c.read) << c.what;
    EXPECT_EQ(Walk(set_), c.walk) << c.what;
  }
}

// Decoded items are kept: a second walk gives what the first gave, and an
// item that begins as a kept one and goes on otherwise is read as itself.
TEST_F(DictSetTest, AWalkAgainGivesTheSameItems) {
  // The same two records are walked twice, so the second round runs with the decoded items kept
  // from the first.
  FixtureDictionary d(dir_ + "/again", kGermanSource);
  constexpr auto kDomoj = platform::cp1251("домой");
  std::uint32_t haus = d.Add(kHaus.view(), {{Head(kHaus.view(), 'v'),
                                             {Item({"nach", "Hause"}), Tr({kDom.view()}), Item({"nach", "Hausen"}),
                                              Tr({kDomoj.view()}), Item({"nach"}), Tr({kDom.view()})}}});
  // The item "nach Hause hin" begins with the same bytes as "nach Hause" of the Haus record. A
  // kept item found through a hash of first bytes must not stand in for it, and the walk must
  // still show "hin".
  std::uint32_t haut = d.Add("Haut", {{Head("Haut", 'v'), {Item({"nach", "Hause", "hin"}), Tr({kDomoj.view()})}}});
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
  const std::string dom = kDom.str(), domoj = kDomoj.str(), h = kHaus.str();
  const std::vector<std::string> hausWalk = {"F " + h, "E " + h + " nach Hause", "S " + dom, "E " + h + " nach Hausen",
                                             "S " + domoj, "E " + h + " nach", "S " + dom};
  const std::vector<std::string> hautWalk = {"F Haut", "E Haut nach Hause hin", "S " + domoj};
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(ReadEntry(set_, haus, 1), 0);
    EXPECT_EQ(Walk(set_), hausWalk);
    ASSERT_EQ(ReadEntry(set_, haut, 1), 0);
    EXPECT_EQ(Walk(set_), hautWalk);
  }
}

// A mark brings the walk back to the item it was taken before, with its
// translations; a mark past the items ends the group's walk, not the next
// group's.
TEST_F(DictSetTest, AMarkTakesTheItemWalkBack) {
  // Two groups: a verb group of three items, each with one translation, and a noun group whose
  // headword translation comes before its item "zu".
  FixtureDictionary d(dir_ + "/mark", kGermanSource);
  constexpr auto kDomoj = platform::cp1251("домой");
  std::uint32_t haus = d.Add(kHaus.view(), {{Head(kHaus.view(), 'v'),
                                             {Item({"nach", "Hause"}), Tr({kDom.view()}), Item({"nach", "Hausen"}),
                                              Tr({kDomoj.view()}), Item({"nach"}), Tr({kDom.view()})}},
                                            {Head(kHaus.view(), 'n'), {Tr({kDom.view()}), Item({"zu"})}}});
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
  ASSERT_EQ(ReadEntry(set_, haus, 1), 0);
  TDictEntry source, target;
  ASSERT_EQ(FirstEntryItem(set_, source), 0);
  ASSERT_EQ(NextEntryItem(set_, source), 0);
  // Taken after the first item, the mark points at the second item, "nach Hausen".
  const std::size_t second = EntryItemMark(set_);
  // Walking on takes "nach Hausen", then "nach", and then reaches the group's end.
  ASSERT_EQ(NextEntryItem(set_, source), 0);
  ASSERT_EQ(NextEntryItem(set_, source), 0);
  EXPECT_EQ(source.Component(2).Word, "nach");
  EXPECT_EQ(NextEntryItem(set_, source), 1);
  // Setting the mark after the group's end still reopens the group. "nach Hausen" comes back with
  // its own single translation, домой.
  SetEntryItemMark(set_, second);
  ASSERT_EQ(NextEntryItem(set_, source), 0);
  EXPECT_EQ(source.ComponentCount, 3);
  EXPECT_EQ(source.Component(3).Word, "Hausen");
  ASSERT_EQ(NextSubItem(set_, target), 0);
  EXPECT_EQ(target.Component(1).Word, kDomoj.view());
  EXPECT_EQ(NextSubItem(set_, target), 1);
  // A mark of the largest size_t lies past every item, so the group's walk ends; the following
  // FirstEntryItem still moves on to the noun group.
  SetEntryItemMark(set_, second);
  SetEntryItemMark(set_, static_cast<std::size_t>(-1));
  EXPECT_EQ(NextEntryItem(set_, source), 1);
  ASSERT_EQ(FirstEntryItem(set_, source), 0);
  EXPECT_EQ(source.Component(1).PosLetter, 'n');
  ASSERT_EQ(NextEntryItem(set_, source), 0);
  EXPECT_EQ(source.Component(2).Word, "zu");
}

// The headword carries the code "ab", and the item carries its own Mark and Level, to see which
// header each walk call fills in.
TEST_F(DictSetTest, ItemsKeepTheHeadwordComponentAndTheirOwnHeader) {
  FixtureDictionary d(dir_ + "/head", kGermanSource);
  TDictEntry phrase = Entry({"nach", "Hause"});
  phrase.Mark = '*';
  phrase.Level = '2';
  std::uint32_t at = d.Add(kHaus.view(), {{Head(kHaus.view(), 'n', "ab"), {{phrase, 1}, Tr({kDom.view()})}}});
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
  ASSERT_EQ(ReadEntry(set_, at, 1), 0);
  TDictEntry e;
  ASSERT_EQ(FirstEntryItem(set_, e), 0);
  TDictComponent head = e.Component(1);
  EXPECT_EQ(head.PosLetter, 'n');
  EXPECT_EQ(head.CodeA.view(), "ab");
  EXPECT_EQ(e.ComponentCount, 1);
  TDictEntry t;
  // The group's first node after the head is an item, so the headword alone has no translations.
  EXPECT_EQ(NextSubItem(set_, t), 1);  // no translations of the headword alone
  // The caller's component 1 is overwritten before NextEntryItem. The next check shows that the
  // headword is restored in full from the record, with ClassByte back to 0 and CodeA kept.
  e.Component(1).Word = "scribbled";
  e.Component(1).ClassByte = 9;
  ASSERT_EQ(NextEntryItem(set_, e), 0);
  EXPECT_EQ(e.Component(1).Word.view(), kHaus.view());
  EXPECT_EQ(e.Component(1).ClassByte, 0);
  EXPECT_EQ(e.Component(1).CodeA.view(), "ab");
  // Three components: the headword, then "nach" and "Hause".
  EXPECT_EQ(e.ComponentCount, 3);
  EXPECT_EQ(e.Mark, '*');
  EXPECT_EQ(e.Level, '2');
  EXPECT_EQ(e.Component(3).Word.view(), "Hause");
  ASSERT_EQ(NextSubItem(set_, t), 0);
  EXPECT_EQ(t.Component(1).Word.view(), kDom.view());
  // The item's Mark is not passed on: its translation comes with Mark 0.
  EXPECT_EQ(t.Mark, 0);
}

// The marks of the current part's first translation, whatever was decoded
// before and however many of its translations were taken.
TEST_F(DictSetTest, FirstSubItemMarksAreTheCurrentParts) {
  // The nodes in order are the headword's marked translation; item a with a marked and then a
  // plain translation; item b with a plain one; and item c with none.
  FixtureDictionary d(dir_ + "/marks", kGermanSource);
  TDictEntry marked = Entry({kDom.view()});
  marked.Mark = '*';
  marked.Level = '2';
  std::uint32_t at = d.Add(kHaus.view(), {{Head(kHaus.view(), 'n'),
                                           {{marked, 2}, Item({"a"}), {marked, 2}, Tr({kDom.view()}), Item({"b"}),
                                            Tr({kDom.view()}), Item({"c"})}}});
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
  ASSERT_EQ(ReadEntry(set_, at, 1), 0);
  TDictEntry e, t;
  auto marks = [&] {
    const TSideMarks m = FirstSubItemMarks(set_);
    // Zero fields print as the character '0', so "00" means there is no first translation.
    return std::string{static_cast<char>(m.Level ? m.Level : '0'), static_cast<char>(m.Mark ? m.Mark : '0')};
  };
  ASSERT_EQ(FirstEntryItem(set_, e), 0);
  EXPECT_EQ(marks(), "2*") << "headword";
  // Taking a translation does not change the answer, which always refers to the first one.
  ASSERT_EQ(NextSubItem(set_, t), 0);
  EXPECT_EQ(marks(), "2*") << "headword, its translation taken";
  ASSERT_EQ(NextEntryItem(set_, e), 0);
  EXPECT_EQ(marks(), "2*") << "a: two translations, the first marked";
  while (NextSubItem(set_, t) == 0) {
  }
  EXPECT_EQ(marks(), "2*") << "a, all taken";
  ASSERT_EQ(NextEntryItem(set_, e), 0);
  // b's own first translation is unmarked, even though a marked one was decoded just before it.
  EXPECT_EQ(marks(), "00") << "b, after a marked translation was decoded";
  ASSERT_EQ(NextEntryItem(set_, e), 0);
  EXPECT_EQ(marks(), "00") << "c: no translations";
  EXPECT_EQ(NextEntryItem(set_, e), 1);
  EXPECT_EQ(marks(), "00") << "past the group's items";
}

// Each case changes one byte of an intact record. Faults in the group structure end the walk at
// once, counts larger than what was written leave the walk as it is, and an item too long ends it
// after the headword's translation.
TEST_F(DictSetTest, MalformedRecordsEndTheWalk) {
  constexpr auto kDomoj = platform::cp1251("домой");
  Bytes good = RecordBytes("x", {{Head("x", 'n'), {Tr({kDom.view()}), Item({"y"}), Tr({kDomoj.view()})}}},
                           kGermanSource);
  // Layout: 0-1 length, 2 groups, 3-4 headword, group at 5: 5-6 length,
  // 7-8 d, 9 count, 10 items, 11-12 codes, 13-16 translation, item at 17:
  // 17-18 length, 19 count, 20-24 side, 25-31 translation.
  ASSERT_EQ(platform::LoadLe16(good.data() + 7), 8);
  // Copies the intact record and changes the single byte at the given offset.
  auto with = [&](std::size_t at, std::uint8_t value) {
    Bytes b = good;
    b[at] = value;
    return b;
  };
  struct Case {
    const char* what;
    Bytes record;
    std::vector<std::string> walk;
  } cases[] = {
      {"intact", good, {"F x", "S " + kDom.str(), "E x y", "S " + kDomoj.str()}},
      {"group longer than the record", with(5, 200), {}},
      {"group shorter than its header", with(5, 1), {}},
      {"first item beyond the group", with(7, 100), {}},
      {"first item inside the header", with(7, 1), {}},
      {"more headword translations than written", with(9, 3), {"F x", "S " + kDom.str(), "E x y", "S " + kDomoj.str()}},
      {"item longer than the group", with(17, 50), {"F x", "S " + kDom.str()}},
      {"item translation count too high", with(19, 9), {"F x", "S " + kDom.str(), "E x y", "S " + kDomoj.str()}},
      {"codes run past the headword part", with(11, 0xFF), {}},
  };
  // Every case rewrites the same dictionary base and closes the set at the end of its round, so
  // each case opens fresh files.
  for (const auto& c : cases) {
    FixtureDictionary d(dir_ + "/bad", kGermanSource);
    // The key is given, since the spoiled bytes may include the ones a default key would be read
    // from.
    std::uint32_t at = d.Add(c.record, {"x"});
    d.Write();
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
    // ReadEntry still returns 0: these faults show only while walking.
    EXPECT_EQ(ReadEntry(set_, at, 1), 0) << c.what;
    EXPECT_EQ(Walk(set_), c.walk) << c.what;
    CloseDictSet(set_);
  }
}

// A good record is read first, so the calls after the failed read show what the walk keeps of it.
TEST_F(DictSetTest, AnUnreadableRecordExposesNothingOfTheLastOne) {
  FixtureDictionary d(dir_ + "/stale", kGermanSource);
  std::uint32_t at = d.Add(kHaus.view(), {{Head(kHaus.view(), 'n'), {Tr({kDom.view()})}}});
  d.Write();
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({d.Base()}), 0, status, kGermanSource));
  ASSERT_EQ(ReadEntry(set_, at, 1), 0);
  // An offset 5000 bytes past a small file cannot be read, and all three walk calls return 1
  // afterwards.
  EXPECT_EQ(ReadEntry(set_, at + 5000, 1), -1);
  TDictEntry e;
  EXPECT_EQ(FirstEntryItem(set_, e), 1);
  EXPECT_EQ(NextEntryItem(set_, e), 1);
  EXPECT_EQ(NextSubItem(set_, e), 1);
}

// --- The sample dictionaries ----------------------------------------------

// The first translation of the longest headword found for a word, with that
// headword and how many letters it covers: "Haus 4 дом".
std::string FirstTranslation(TDictSet& set, std::string_view word) {
  // Only slot 1 is searched, and only results[0], the longest headword found, is read.
  std::uint32_t results[kLookupResults];
  std::uint8_t n = LookupInSlot(set, word, 1, results);
  if (n == 0 || ReadEntry(set, results[0], 1) != 0) return "not found";
  TDictEntry source, target;
  // Gives "no translation" when the first group's headword has no translation of its own, even if
  // its items have some.
  if (FirstEntryItem(set, source) != 0 || NextSubItem(set, target) != 0) return "no translation";
  // results[0] shifted right by 24 is the covered length that goes into the output.
  std::string out = source.Component(1).Word.str() + " " + std::to_string(results[0] >> 24);
  for (int k = 1; k <= target.ComponentCount; ++k) out += " " + target.Component(k).Word.str();
  return out;
}

TEST_F(DictSetTest, SampleDictionariesTranslateTheirWords) {
  // TAVMOR_BIN_DIR comes from the build; DicFileName and IndexFileName make the two file names
  // from this base and the direction.
  const std::string base = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
  struct Case {
    std::string word;
    std::string expected;
  };
#define DE(x) platform::latin1(x).str()
#define RU(x) platform::cp1251(x).str()
  const Case german[] = {
      {DE("Haus"), DE("Haus 4 ") + RU("дом")},
      {DE("Häusern"), DE("Haus 4 ") + RU("дом")},  // indexed under its plural stem
      {DE("liest"), DE("les 4 ") + RU("чита")},
      {DE("aufstehen"), DE("auf 3 ") + RU("на")},  // splitting the prefix is the analysis' business
      {DE("Straße"), DE("Straße 6 ") + RU("улиц")},
      {DE("für"), DE("für 3 ") + RU("для")},
      {DE("weil"), DE("weil 4 ") + RU("потому что")},
      {DE("sei"), DE("sei 3 ") + RU("б")},
      {DE("Hauptstadt"), "not found"},
  };
  const Case russian[] = {
      {RU("дом"), RU("дом 3 ") + DE("Haus")},
      {RU("книгами"), RU("книг 4 ") + DE("Buch")},
      {RU("читать"), RU("чита 4 ") + DE("les")},
      {RU("ты"), RU("т 1 ") + DE("du")},
      {RU("очень"), RU("очень 5 ") + DE("sehr")},
      {RU("улица"), RU("улиц 4 ") + DE("Straße")},
      {RU("нам"), RU("нас 3 ") + DE("wir")},  // an oblique pronoun, under its own headword
  };
#undef DE
#undef RU
  struct Dictionary {
    std::uint8_t direction;
    const Case* begin;
    const Case* end;
  } dictionaries[] = {
      {kGermanSource, std::begin(german), std::end(german)},
      {kRussianSource, std::begin(russian), std::end(russian)},
  };
  // The same base opens once per direction, and the set is closed before the other direction
  // opens.
  for (const auto& d : dictionaries) {
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(set_, Paths({base}), 0, status, d.direction)) << status;
    for (const Case* c = d.begin; c != d.end; ++c) EXPECT_EQ(FirstTranslation(set_, c->word), c->expected) << c->word;
    CloseDictSet(set_);
  }
}

// "zu" finds exactly one headword, whose single group holds a headword translation and the item
// "zu Hause".
TEST_F(DictSetTest, SamplePhraseItemsAndHomographGroups) {
  const std::string base = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set_, Paths({base}), 0, status, kGermanSource));
  std::uint32_t results[kLookupResults];
  ASSERT_EQ(LookupInSlot(set_, "zu", 1, results), 1);
  ASSERT_EQ(ReadEntry(set_, results[0], 1), 0);
  constexpr auto kK = platform::cp1251("к");
  constexpr auto kDoma = platform::cp1251("дома");
  EXPECT_EQ(Walk(set_), (std::vector<std::string>{"F zu", "S " + kK.str(), "E zu Hause", "S " + kDoma.str()}));
  CloseDictSet(set_);

  // The set was closed above, so it can be opened again in the Russian direction.
  ASSERT_TRUE(OpenDictSet(set_, Paths({base}), 0, status, kRussianSource));
  // One record of three groups: the pronoun and the preposition with each case.
  constexpr auto kV = platform::cp1251("в");
  // в finds one record with three groups, each carrying the headword again, with one translation
  // each.
  ASSERT_EQ(LookupInSlot(set_, kV.view(), 1, results), 1);
  ASSERT_EQ(ReadEntry(set_, results[0], 1), 0);
  EXPECT_EQ(Walk(set_), (std::vector<std::string>{"F " + kV.str(), "S ihr", "F " + kV.str(), "S in", "F " + kV.str(), "S in"}));
}

// Every component of a dictionary, record after record, with its language.
struct SampleComponent {
  // russian tells the component's language, and target tells whether it came from a translation.
  TDictComponent c;
  bool russian;
  bool target;
};

// Records are read from offset 0 on, each one starting where the one before ended. The walk
// therefore assumes contiguous records, and it stops with a failure at the first offset that
// cannot be read.
std::vector<SampleComponent> AllComponents(TDictSet& set, const std::string& dic) {
  std::vector<SampleComponent> out;
  const bool source_russian = set.Direction == kRussianSource;
  auto add = [&](const TDictEntry& e, int from, bool target) {
    // The language follows from the side and the direction. In a Russian-source dictionary a
    // source component gets false != true, which is Russian, and a translation gets true != true,
    // which is German.
    for (int k = from; k <= e.ComponentCount; ++k) out.push_back({e.Component(k), target != source_russian, target});
  };
  const auto size = std::filesystem::file_size(dic);
  for (std::uint32_t at = 0; at < size;) {
    if (ReadEntry(set, at, 1) != 0) {
      ADD_FAILURE() << dic << ": no record at " << at;
      break;
    }
    // The next offset is taken from the record's length field before the walk.
    const auto next = at + static_cast<std::uint32_t>(RecordLength(set.EntryBuffer)) + 2;
    TDictEntry source, target;
    while (FirstEntryItem(set, source) == 0) {
      add(source, 1, false);
      while (NextSubItem(set, target) == 0) add(target, 1, true);
      while (NextEntryItem(set, source) == 0) {
        // Components start at 2 here, since component 1 of every item is the headword already
        // counted by FirstEntryItem.
        add(source, 2, false);
        while (NextSubItem(set, target) == 0) add(target, 1, true);
      }
    }
    at = next;
  }
  return out;
}

bool HasParadigmRow(InflectionTables& tables, std::string_view group, std::string_view key) {
  // Group records are numbered from 1 to ParadigmGroupCount, and each holds an inclusive range of
  // rows. Any group with the matching key can supply the row.
  for (int g = 1; g <= tables.ParadigmGroupCount; ++g) {
    const ParadigmGroupRecord& rec = ParadigmGroupAt(tables, g);
    if (rec.Key.view() != group) continue;
    for (int r = rec.FirstRow; r <= rec.LastRow; ++r) {
      if (ParadigmRowAt(tables, r).Key.view() == key) return true;
    }
  }
  return false;
}

// The paradigm group in which the morphology looks a Russian word's key up.
std::string ParadigmGroupOf(const TDictComponent& c, bool code_b) {
  // The group is chosen by part-of-speech letter. A verb's CodeB key looks in group 40; otherwise
  // a verb with CodeByte5 'm' looks in 47, and any other verb in a third group.
  switch (c.PosLetter) {
    case 'n': return "33";
    case 'a': return "22";
    case 'r': return "20";
    case 's': return "25";
    case 'w': return platform::cp1251("4б").str();
    case 'v': return code_b ? "40" : c.CodeByte5 == 'm' ? "47" : platform::cp1251("4а").str();
  }
  return "no group";
}

// The codes of the sample words are the ones the morphology reads.
TEST_F(DictSetTest, SampleWordsCarryCodesTheMorphologyReads) {
  // The morphology tables and the stem alternations must both be loaded before the rules can
  // consult them.
  ASSERT_TRUE(LoadDataTables(tables, std::string(TAVMOR_BIN_DIR) + "/", false));
  ASSERT_TRUE(StemAlternations().Loaded());

  // Each rule gives a complaint about one component, or "".
  using Rule = std::function<std::string(const SampleComponent&)>;
  // Every component of both sample dictionaries goes through every rule, and any text other than
  // "" fails the test.
  const Rule rules[] = {
      // A Russian paradigm key names a row of the word's group.
      [&](const SampleComponent& s) -> std::string {
        if (!s.russian) return "";
        // CodeA and CodeB are each checked in their own group, and an empty key is skipped.
        for (bool code_b : {false, true}) {
          const auto& key = code_b ? s.c.CodeB : s.c.CodeA;
          if (key.empty() || HasParadigmRow(tables, ParadigmGroupOf(s.c, code_b), key.view())) continue;
          return "key " + key.str() + " has no row in group " + ParadigmGroupOf(s.c, code_b);
        }
        return "";
      },
      // A German stem alternation (position, row) replaces a vowel group that
      // lies inside the stem.
      [](const SampleComponent& s) -> std::string {
        // Only a two-byte CodeB is checked, read as position then row; a row whose replaced length
        // is 0 is left alone.
        if (s.russian || s.c.CodeB.size() != 2) return "";
        const std::size_t position = s.c.CodeB.byte(1);
        const int replaced = AlternationReplacedLength(s.c.CodeB.byte(2));
        if (replaced == 0) return "";
        constexpr auto kVowels = platform::latin1("aeiouäöüAEIOUÄÖÜ");
        // Position 0 is rejected, as is any range past the word. With position 2 and replaced
        // length 2 on a four-letter word, 2 + 2 - 1 = 3 stays within 4, and Word[2] must be a
        // vowel.
        if (position < 1 || position + static_cast<std::size_t>(replaced) - 1 > s.c.Word.size() ||
            kVowels.view().find(s.c.Word[position]) == std::string_view::npos)
          return "alternation at " + std::to_string(position) + " is not on the stem's vowel";
        return "";
      },
      // A digit "1".."7" in a noun's fourth code asks the analyses for an
      // implied pronoun member; a German target noun's plural and genitive
      // classes are byte values.
      [](const SampleComponent& s) -> std::string {
        // Only nouns are checked: any digit from '1' to '7' in the fourth code fails, and so does
        // a plural class above 6 on a German translation.
        if (s.c.PosLetter != 'n') return "";
        if (s.c.CodeByte4 >= '1' && s.c.CodeByte4 <= '7') return "fourth code asks for a pronoun member";
        if (!s.russian && s.target && s.c.CodeByte3 > 6) return "plural class is not a class number";
        return "";
      },
      // A Russian word that writes nothing (a German article's) is coded "d",
      // which the case search from a noun back to its preposition passes over.
      // The future's werden is the one exception: coded "v", the rules turn it
      // into the verb буд- or leave it empty.
      [](const SampleComponent& s) -> std::string {
        // "*" stands for the empty word; on a Russian translation it may only carry the letter d
        // or v.
        if (!s.russian || !s.target || s.c.Word.view() != "*" || s.c.PosLetter == 'd' || s.c.PosLetter == 'v') return "";
        return "an empty word coded " + std::string(1, static_cast<char>(s.c.PosLetter)) + " stops the case search";
      },
      // A Russian target verb's class byte is its aspect: "0" imperfective (the
      // future is буду and its infinitive), "3" perfective (its own future).
      // Modal predicates and the empty werden have none.
      [](const SampleComponent& s) -> std::string {
        // Modal verbs (CodeByte5 'm') and the empty word are exempt; every other Russian target
        // verb needs class byte '0' or '3'.
        if (!s.russian || !s.target || (s.c.PosLetter != 'v' && s.c.PosLetter != 'w') || s.c.CodeByte5 == 'm' ||
            s.c.Word.view() == "*")
          return "";
        return s.c.ClassByte == '0' || s.c.ClassByte == '3' ? "" : "verb without an aspect code";
      },
      // A German source noun's third code is its declension as a byte (#1 the
      // plural in -e, #4 in -s), not a letter or digit.
      [](const SampleComponent& s) -> std::string {
        // A byte below the character '0' is accepted; a digit or a letter in this code fails.
        if (s.russian || s.target || s.c.PosLetter != 'n' || s.c.CodeByte3 < '0') return "";
        return "declension code is a character, not a byte";
      },
      // A Russian source verb's class byte is the tense of its non-past forms
      // ("0" present, "3" future); without one the German verb keeps its stem.
      [](const SampleComponent& s) -> std::string {
        // Only Russian source verbs that are not modal are checked, by the same two class bytes.
        if (!s.russian || s.target || s.c.PosLetter != 'v' || s.c.CodeByte5 == 'm') return "";
        return s.c.ClassByte == '0' || s.c.ClassByte == '3' ? "" : "verb without a tense code";
      },
      // German targets: the Russian case decides the preposition's, so no "7"
      // (which would go by the noun's animacy); no article either, since the
      // synthesis puts one in front of every noun group that lacks a
      // determiner-like adjective.
      [](const SampleComponent& s) -> std::string {
        // German translations may not use preposition case 7 or the part of speech t.
        if (s.russian || !s.target) return "";
        if (s.c.PosLetter == 'p' && s.c.ClassByte == '7') return "preposition case 7";
        if (s.c.PosLetter == 't') return "article as a translation";
        return "";
      },
  };
  // Both directions are read from the same base, each opened, walked in full and closed before the
  // next.
  for (std::uint8_t direction : {kGermanSource, kRussianSource}) {
    const std::string base = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
    std::int16_t status = 0;
    ASSERT_TRUE(OpenDictSet(set_, Paths({base}), 0, status, direction)) << status;
    const auto components = AllComponents(set_, DicFileName(base, direction));
    EXPECT_GT(components.size(), 100u);
    for (const auto& s : components) {
      for (const auto& rule : rules) {
        const std::string complaint = rule(s);
        EXPECT_EQ(complaint, "") << DicFileName(base, direction) << ": " << s.c.Word.str();
      }
    }
    CloseDictSet(set_);
  }
  FreeDataTables(tables);
}

}  // namespace
}  // namespace mireld
