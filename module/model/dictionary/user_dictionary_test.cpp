/*
 * Tests the user dictionary, a triple of entry file, headword index (.NDI) and word index (.NDX)
 * that AddUserWord extends with each word it is offered. Triple::Make writes a triple with
 * bulk-built indexes. The fixture opens it with OpenUserDictionary, offers words, closes it, and
 * then checks the files on disk. ExactMatches walks an index file for exact keys, and
 * ExpectRecorded also reopens the triple as a dictionary set to read the record back. SetUp
 * allocates the entry buffer that every AddUserWord call is handed, and TearDown closes the user
 * dictionary before freeing that buffer.
 */
#include "module/model/dictionary/dictionaries.h"
#include "module/model/dictionary/user_dictionary.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dictfile/dict_set.h"
#include "dictfile/entry_file.h"
#include "dictfile/stored_form.h"
#include "module/model/word_table.h"
#include "platform/strings/literals.h"
#include "testkit/temp_dir.h"
#include "tools/mkdict/index_builder.h"

namespace mireld {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr auto kBaer = platform::latin1("Bär");
constexpr auto kStrasse = platform::latin1("Straße");
constexpr auto kNordSued = platform::latin1("Nord-Süd'");
constexpr auto kCafe = platform::latin1("Café");
constexpr auto kDom = platform::cp1251("дом");
constexpr auto kYozh = platform::cp1251("Ёж");
constexpr auto kYezh = platform::cp1251("еж");
constexpr auto kPoRusski = platform::cp1251("по-\"русски\"");
constexpr auto kDom1 = platform::cp1251("дом1");
constexpr auto kTisch = platform::latin1("Tisch");

// An offered word is the unknown-word marker followed by the word. The module records it with '?'
// in the marker's place, so Offered("Haus") is stored as "?Haus" (see ExpectRecorded).
std::string Offered(std::string_view word) { return std::string(1, kUnknownWordMarker) + std::string(word); }

using ::testkit::ReadBytesFile;
using ::testkit::WriteBytesFile;

// The .NDI key is the whole headword in stored form, with no length cut.
std::string StoredKey(std::string_view word, bool russian) {
  return ToStoredForm(platform::String255(word), russian).str();
}

// The .NDX key is built from at most the first 40 characters, so two words that share those 40
// characters get the same key (see LongWords).
std::string WordKey(std::string_view word, bool russian) {
  return MakeIndexKey(platform::String255(word.substr(0, 40)), russian).str();
}

// The pointers of the entries whose key is exactly `key`, from the index file
// as it stands on disk.
std::vector<std::uint32_t> ExactMatches(const std::string& file, IndexLayout layout, std::string_view key) {
  // The file is read afresh on each call, so the result shows what a closed dictionary left on
  // disk.
  MemoryIndexStore store(ReadBytesFile(file));
  TBTree tree;
  EXPECT_TRUE(InitBTree(tree, &store, layout)) << file;
  std::uint32_t results[kMaxPrefixResults];
  // Each result packs the matched key length in its top byte and the entry offset in its low 24
  // bits, and only results whose length equals the key's are kept. For "?Haus" (5 characters), a
  // result 0x05000F00 is kept as offset 0x000F00, while a match on a shorter key is dropped.
  std::size_t n = FindPrefixes(tree, key, results);
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < n; ++i)
    if ((results[i] >> 24) == key.size()) out.push_back(results[i] & 0xFFFFFF);
  return out;
}

// A user dictionary triple on disk. Words already in it are recorded as the
// module records them: a record with one empty group, indexed under its stored
// headword and its collation key (bulk-built indexes).
struct Triple {
  // Path without extension; the three file names are derived from it together with the direction.
  std::string base;
  // kGermanSource or kRussianSource; Russian() decides how both index keys are formed.
  std::uint8_t direction;

  bool Russian() const { return direction == kRussianSource; }
  std::string Dic() const { return DicFileName(base, direction); }
  std::string Ndi() const { return IndexFileName(base, direction, ".NDI"); }
  std::string Ndx() const { return IndexFileName(base, direction, ".NDX"); }

  // Builds each headword's record the way the module does and appends it to the entry file. A
  // record's offset is the entry file's size before its append, and both index keys point to that
  // offset. With no headwords the entry file is written empty.
  static Triple Make(const std::string& base, std::uint8_t direction, const std::vector<std::string>& headwords) {
    Triple t{base, direction};
    Bytes dic;
    std::vector<mkdict::IndexKey> ndi, ndx;
    for (const std::string& h : headwords) {
      // A fresh full-size buffer for each record, so nothing from the previous record carries
      // over.
      Bytes r(kEntryBufferSize);
      InitEntryRecord(r.data(), h);
      TDictEntry head;
      head.ComponentCount = 1;
      head.Component(1).Word = h;
      EXPECT_TRUE(PackGroup(r.data(), NewEntryNode(head), direction));
      // The headword inside the record is turned into stored form after the group is packed; the
      // .NDI key below is the same stored form.
      HeadwordToStoredForm(r.data(), direction);
      const auto offset = static_cast<std::uint32_t>(dic.size());
      // A record takes RecordLength plus two bytes: the "?Bär" record expected in
      // TheRecordHasOneEmptyGroupWhateverTheBufferHeld has 13 in its first two bytes and is 15
      // bytes long.
      dic.insert(dic.end(), r.begin(), r.begin() + RecordLength(r.data()) + 2);
      ndi.push_back({StoredKey(h, t.Russian()), offset});
      ndx.push_back({WordKey(h, t.Russian()), offset});
    }
    WriteBytesFile(t.Dic(), dic);
    WriteBytesFile(t.Ndi(), mkdict::BuildIndex(ndi, mkdict::IndexFormat::Ndi));
    WriteBytesFile(t.Ndx(), mkdict::BuildIndex(ndx, mkdict::IndexFormat::Ndx));
    return t;
  }
};

class UserDictTest : public ::testing::Test {
 protected:
  Dictionaries dicts;

  void SetUp() override {
    // An empty dir_ would put every triple at the filesystem root, since names are built as dir_ +
    // "/" + name.
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(AllocateEntryBuffer(dicts.DictSet));
  }
  void TearDown() override {
    // Closes the user dictionary before its buffer is freed. Tests that have already closed it
    // rely on a repeated close doing nothing more (ReopeningAndClosingTwiceAreSafe).
    CloseUserDictionary(dicts.UserDict);
    FreeEntryBuffer(dicts.DictSet);
  }

  Triple Make(const std::string& name, std::uint8_t direction, const std::vector<std::string>& headwords = {}) {
    return Triple::Make(dir_ + "/" + name, direction, headwords);
  }

  // Opens the triple as user dictionary slot 1.
  void Open(const Triple& t) {
    DictionaryPaths paths;
    // Slots count from 1 over paths, so slot 1 is paths[0]; slot 0 opens nothing
    // (SlotZeroOpensNothingAndRecordsNothing).
    paths[0] = t.base;
    std::uint32_t error = 0;
    ASSERT_TRUE(OpenUserDictionary(dicts.UserDict, paths, 1, t.direction, error));
    ASSERT_EQ(dicts.UserDict.Open, 1);
    EXPECT_EQ(error, 0u);
  }

  // The record of `offered` is in the entry file and both indexes point to
  // it; returns its offset.
  std::uint32_t ExpectRecorded(const Triple& t, std::string_view offered) {
    // The record keeps '?' where the offered word had the marker.
    std::string word = "?" + std::string(offered.substr(1));
    auto ndi = ExactMatches(t.Ndi(), IndexLayout::Ndi, StoredKey(word, t.Russian()));
    EXPECT_EQ(ndi.size(), 1u) << word;
    // Without exactly one .NDI entry there is no offset to follow, so 0 is returned after the
    // failed expectation.
    if (ndi.size() != 1) return 0;
    auto ndx = ExactMatches(t.Ndx(), IndexLayout::Ndx, WordKey(word, t.Russian()));
    // An .NDX key can be shared by several words (Ёж and еж, or words alike in their first 40
    // characters), so the .NDI offset need only be among its matches.
    EXPECT_NE(std::find(ndx.begin(), ndx.end(), ndi[0]), ndx.end()) << word;

    // Read back as a dictionary: one group, the headword with empty codes, no
    // translation and no phrase item.
    TDictSet set;
    InitDictSet(set);
    EXPECT_TRUE(AllocateEntryBuffer(set));
    DictionaryPaths paths;
    paths[0] = t.base;
    std::int16_t status = 0;
    EXPECT_TRUE(OpenDictSet(set, paths, 0, status, t.direction));
    // The lookup reads 40 characters of a word; a longer headword is reached
    // through its offset only.
    if (word.size() <= 40) {
      std::uint32_t results[kLookupResults];
      EXPECT_GE(LookupInSlot(set, word, 1, results), 1) << word;
      EXPECT_EQ(results[0] & 0xFFFFFF, ndi[0]) << word;
    }
    // The stored form cannot keep every letter (Ё, ё); the headword reads back
    // as stored.
    platform::String255 head = ToStoredForm(platform::String255(word), t.Russian());
    FromStoredForm(head);
    // The record keeps at most 29 characters of the headword, so a 60-letter word reads back as
    // its first 29.
    const std::string_view want = head.view().substr(0, 29);
    EXPECT_EQ(ReadEntry(set, ndi[0], 1), 0) << word;
    // The headword length is byte 3 of the buffer and its text starts at byte 4. This matches the
    // record layout 0x0D 0x00 0x01 0x04 '?' ... in TheRecordHasOneEmptyGroupWhateverTheBufferHeld.
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(set.EntryBuffer + 4), set.EntryBuffer[3]), want);
    TDictEntry e, target;
    EXPECT_EQ(FirstEntryItem(set, e), 0) << word;
    EXPECT_EQ(e.Component(1).Word.view(), want);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(e.Component(1).CodeByte(k), 0) << k;
    EXPECT_TRUE(e.Component(1).CodeA.empty());
    EXPECT_TRUE(e.Component(1).CodeB.empty());
    // Each of these returns 1 where the first read returned 0: the record has no sub item and no
    // second item.
    EXPECT_EQ(NextSubItem(set, target), 1);
    EXPECT_EQ(NextEntryItem(set, e), 1);
    EXPECT_EQ(FirstEntryItem(set, e), 1);
    CloseDictSet(set);
    return ndi[0];
  }

  ::testkit::TempDir temp_{"userdict"};
  const std::string dir_ = temp_.path();
};

// --- Opening --------------------------------------------------------------

TEST_F(UserDictTest, SlotZeroOpensNothingAndRecordsNothing) {
  Triple t = Make("user", kGermanSource);
  DictionaryPaths paths;
  paths[0] = t.base;
  // A sentinel: with slot 0, error must come back untouched, so slot 0 is no failure.
  std::uint32_t error = 77;
  EXPECT_TRUE(OpenUserDictionary(dicts.UserDict, paths, 0, kGermanSource, error));
  EXPECT_EQ(dicts.UserDict.Open, 0);
  EXPECT_EQ(dicts.UserDict.DicFile, nullptr);
  EXPECT_EQ(error, 77u);
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  // The dictionary stayed closed, so the offered word was dropped.
  EXPECT_TRUE(ReadBytesFile(t.Dic()).empty());
}

TEST_F(UserDictTest, TheSlotChoosesThePath) {
  Triple other = Make("other", kGermanSource);
  Triple t = Make("user", kGermanSource);
  DictionaryPaths paths;
  paths[0] = other.base;
  paths[1] = t.base;
  std::uint32_t error = 0;
  // Slot 2 takes paths[1]; the word must land there, and the triple at paths[0] stays empty.
  ASSERT_TRUE(OpenUserDictionary(dicts.UserDict, paths, 2, kGermanSource, error));
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  CloseUserDictionary(dicts.UserDict);
  EXPECT_TRUE(ReadBytesFile(other.Dic()).empty());
  ExpectRecorded(t, Offered("Haus"));
}

TEST_F(UserDictTest, OpenFailuresLeaveNothingOpen) {
  // A zeroed index of `pages` pages whose header page names `root` as the root page, low byte at 6
  // and high byte at 7. For example, page(5, 2) names page 5 although only pages 0 and 1 exist.
  auto page = [](std::uint16_t root, std::size_t pages) {
    Bytes b(pages * kIndexPageSize, 0);
    b[6] = static_cast<std::uint8_t>(root);
    b[7] = static_cast<std::uint8_t>(root >> 8);
    return b;
  };
  using Edit = std::function<void(const Triple&)>;
  struct Case {
    const char* what;
    Edit edit;
    // 1 names paths[0], 3 names an empty path, and 9 lies past the paths.
    int slot;
    // Only a missing .NDX on its own gives kUserDictNdxMissing. When .NDX is missing along with
    // another file, as in every other failure here, the code is kUserDictOpenFailed.
    std::uint32_t error;
  } cases[] = {
      {"no entry file", [](const Triple& t) { std::filesystem::remove(t.Dic()); }, 1, kUserDictOpenFailed},
      {"no .NDI", [](const Triple& t) { std::filesystem::remove(t.Ndi()); }, 1, kUserDictOpenFailed},
      {"no .NDX", [](const Triple& t) { std::filesystem::remove(t.Ndx()); }, 1, kUserDictNdxMissing},
      {"no .NDI and no .NDX",
       [](const Triple& t) {
         std::filesystem::remove(t.Ndi());
         std::filesystem::remove(t.Ndx());
       },
       1, kUserDictOpenFailed},
      {"no entry file and no .NDX",
       [](const Triple& t) {
         std::filesystem::remove(t.Dic());
         std::filesystem::remove(t.Ndx());
       },
       1, kUserDictOpenFailed},
      {".NDX that is a folder",
       [](const Triple& t) {
         std::filesystem::remove(t.Ndx());
         std::filesystem::create_directory(t.Ndx());
       },
       1, kUserDictOpenFailed},
      {"empty .NDI", [](const Triple& t) { WriteBytesFile(t.Ndi(), {}); }, 1, kUserDictOpenFailed},
      {".NDI root is the header page", [&](const Triple& t) { WriteBytesFile(t.Ndi(), page(0, 2)); }, 1,
       kUserDictOpenFailed},
      {".NDI root beyond its pages", [&](const Triple& t) { WriteBytesFile(t.Ndi(), page(5, 2)); }, 1,
       kUserDictOpenFailed},
      {".NDX of the header page only", [&](const Triple& t) { WriteBytesFile(t.Ndx(), page(1, 1)); }, 1,
       kUserDictOpenFailed},
      {".NDX not a whole number of pages", [](const Triple& t) { WriteBytesFile(t.Ndx(), Bytes(3000, 0)); }, 1,
       kUserDictOpenFailed},
      {"slot beyond the paths", [](const Triple&) {}, 9, kUserDictOpenFailed},
      {"slot of an empty path", [](const Triple&) {}, 3, kUserDictOpenFailed},
  };
  int n = 0;
  for (const auto& c : cases) {
    Triple t = Make("bad" + std::to_string(n++), kGermanSource);
    c.edit(t);
    // Taken after the edit, so the check below shows that a failed open creates none of the three
    // files.
    const bool had[] = {std::filesystem::exists(t.Dic()), std::filesystem::exists(t.Ndi()),
                        std::filesystem::exists(t.Ndx())};
    DictionaryPaths paths;
    paths[0] = t.base;
    // Slots 1 and 2 both name the broken triple; slot 3 and above stay empty.
    paths[1] = t.base;
    std::uint32_t error = 0;
    EXPECT_FALSE(OpenUserDictionary(dicts.UserDict, paths, c.slot, kGermanSource, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(dicts.UserDict.Open, 0) << c.what;
    EXPECT_EQ(dicts.UserDict.DicFile, nullptr) << c.what;
    EXPECT_EQ(dicts.UserDict.NdiStream, nullptr) << c.what;
    EXPECT_EQ(dicts.UserDict.NdxStream, nullptr) << c.what;
    // Nothing created, nothing left open: each file that is there opens exclusively.
    const std::string files[] = {t.Dic(), t.Ndi(), t.Ndx()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(std::filesystem::exists(files[i]), had[i]) << c.what << " " << files[i];
      // Only regular files are opened as streams; the folder left in .NDX's place is not.
      if (had[i] && std::filesystem::is_regular_file(files[i])) {
        TDiskStream s(files[i], kModeReadWriteExclusive);
        EXPECT_EQ(s.Status, kStreamOk) << c.what << " " << files[i];
        s.Done();
      }
    }
    // The same dictionary serves every case, so a word offered after a failed open must be dropped
    // quietly.
    AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  }
}

TEST_F(UserDictTest, OpensBesideTheDictionarySetThatHoldsTheSamePath) {
  Triple t = Make("user", kGermanSource, {"?Tisch"});
  TDictSet set;
  InitDictSet(set);
  DictionaryPaths paths;
  paths[0] = t.base;
  std::int16_t status = 0;
  ASSERT_TRUE(OpenDictSet(set, paths, 1, status, kGermanSource));
  std::uint32_t error = 0;
  // The user dictionary opens while a dictionary set has the same three files open. The error is
  // printed in hex if the open fails.
  EXPECT_TRUE(OpenUserDictionary(dicts.UserDict, paths, 1, kGermanSource, error)) << std::hex << error;
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  CloseUserDictionary(dicts.UserDict);
  CloseDictSet(set);
  ExpectRecorded(t, Offered("Haus"));
}

TEST_F(UserDictTest, ReopeningAndClosingTwiceAreSafe) {
  Triple t = Make("user", kGermanSource);
  Open(t);
  Open(t);  // closes the first opening before opening again
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  CloseUserDictionary(dicts.UserDict);
  EXPECT_EQ(dicts.UserDict.Open, 0);
  // A second close on an already closed dictionary.
  CloseUserDictionary(dicts.UserDict);
  const Bytes dic = ReadBytesFile(t.Dic());
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Hund"));  // closed: ignored
  EXPECT_EQ(ReadBytesFile(t.Dic()), dic);
  ExpectRecorded(t, Offered("Haus"));
}

// --- Recording --------------------------------------------------------------

TEST_F(UserDictTest, WordsAreRecordedWhenEveryLetterIsAWordLetter) {
  struct Case {
    std::uint8_t direction;
    std::string offered;
    bool recorded;
  } cases[] = {
      // German: A-Z, a-z, the umlauts and ß, apostrophe, hyphen, double quote.
      {kGermanSource, Offered("Haus"), true},
      {kGermanSource, Offered(kBaer.view()), true},
      {kGermanSource, Offered(kStrasse.view()), true},
      {kGermanSource, Offered(kNordSued.view()), true},
      {kGermanSource, Offered("\"Zitat\""), true},
      {kGermanSource, Offered("Haus2"), false},
      {kGermanSource, Offered(kCafe.view()), false},
      {kGermanSource, Offered("zwei Worte"), false},
      {kGermanSource, Offered(kDom.view()), false},
      {kGermanSource, Offered("Haus."), false},
      {kGermanSource, Offered(""), false},
      {kGermanSource, "", false},
      // Russian: А-я, Ё, ё, apostrophe, hyphen, double quote.
      {kRussianSource, Offered(kDom.view()), true},
      {kRussianSource, Offered(kYozh.view()), true},
      {kRussianSource, Offered(kYezh.view()), true},
      {kRussianSource, Offered(kPoRusski.view()), true},
      {kRussianSource, Offered(kDom1.view()), false},
      {kRussianSource, Offered("Haus"), false},
      {kRussianSource, Offered(""), false},
  };
  // Each direction gets its own triple, and cases of the other direction are skipped.
  for (std::uint8_t direction : {kGermanSource, kRussianSource}) {
    Triple t = Make(direction == kGermanSource ? "de" : "ru", direction);
    Open(t);
    std::size_t records = 0;
    for (const auto& c : cases) {
      if (c.direction != direction) continue;
      const std::size_t before = ReadBytesFile(t.Dic()).size();
      AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, c.offered);
      // A word counts as recorded exactly when the entry file changed size.
      EXPECT_EQ(ReadBytesFile(t.Dic()).size() != before, c.recorded) << c.offered;
      records += c.recorded;
    }
    CloseUserDictionary(dicts.UserDict);
    std::vector<std::uint32_t> offsets;
    for (const auto& c : cases)
      if (c.direction == direction && c.recorded) offsets.push_back(ExpectRecorded(t, c.offered));
    EXPECT_EQ(offsets.size(), records);
  }
}

TEST_F(UserDictTest, IndexKeysAreTheStoredFormAndTheCollationKey) {
  // Ёж and еж differ in the stored form but share a collation key.
  struct Case {
    std::uint8_t direction;
    std::string offered;
    Bytes ndi;
    Bytes ndx;
  } cases[] = {
      {kGermanSource, Offered(kBaer.view()), {'?', 'B', 0xF5, 'r'}, {'?', 0x43, 0x42, 0x54}},
      {kGermanSource, Offered("Haus"), {'?', 'H', 'a', 'u', 's'}, {'?', 0x49, 0x41, 0x58, 0x55}},
      {kRussianSource, Offered(kDom.view()), {'?', 0xA4, 0xAE, 0xAC}, {'?', 0x84, 0x8E, 0x8C}},
      {kRussianSource, Offered(kYozh.view()), {'?', 0xFE, 0xA6}, {'?', 0x85, 0x86}},
      {kRussianSource, Offered(kYezh.view()), {'?', 0xA5, 0xA6}, {'?', 0x85, 0x86}},
  };
  // Both triples are filled and closed before any index is read.
  Triple de = Make("de", kGermanSource), ru = Make("ru", kRussianSource);
  for (const Triple* t : {&de, &ru}) {
    Open(*t);
    for (const auto& c : cases)
      if (c.direction == t->direction) AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, c.offered);
    CloseUserDictionary(dicts.UserDict);
  }
  for (const auto& c : cases) {
    const Triple& t = c.direction == kGermanSource ? de : ru;
    // The expected bytes are used as raw keys, not rebuilt with StoredKey or WordKey, so a change
    // in either key form shows here.
    const std::string ndi(c.ndi.begin(), c.ndi.end()), ndx(c.ndx.begin(), c.ndx.end());
    auto at = ExactMatches(t.Ndi(), IndexLayout::Ndi, ndi);
    ASSERT_EQ(at.size(), 1u) << c.offered;
    auto words = ExactMatches(t.Ndx(), IndexLayout::Ndx, ndx);
    EXPECT_NE(std::find(words.begin(), words.end(), at[0]), words.end()) << c.offered;
  }
  // Ёж and еж are two records under one .NDX key.
  EXPECT_EQ(ExactMatches(ru.Ndx(), IndexLayout::Ndx, "?\x85\x86").size(), 2u);
}

TEST_F(UserDictTest, TheRecordHasOneEmptyGroupWhateverTheBufferHeld) {
  Triple t = Make("user", kGermanSource);
  Open(t);
  std::memset(dicts.DictSet.EntryBuffer, 0xFF, kEntryBufferSize);  // a full record's leftovers
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered(kBaer.view()));
  CloseUserDictionary(dicts.UserDict);
  // Length 13, one group, headword "?Bär" stored; group: length 5, first item
  // at 3 (the group's end), no translation, no item, codes flags 0.
  const Bytes want = {0x0D, 0x00, 0x01, 0x04, '?', 'B', 0xF5, 'r', 0x05, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(ReadBytesFile(t.Dic()), want);
}

TEST_F(UserDictTest, NoEntryBufferRecordsNothing) {
  Triple t = Make("user", kGermanSource);
  Open(t);
  // With the buffer freed, offering a word writes nothing.
  FreeEntryBuffer(dicts.DictSet);
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  EXPECT_TRUE(ReadBytesFile(t.Dic()).empty());
}

TEST_F(UserDictTest, AWordIsRecordedOnce) {
  // Headwords are given as the module records them, with '?' in the marker's place.
  Triple t = Make("user", kGermanSource, {"?Tisch", "?Haus"});
  const std::size_t initial = ReadBytesFile(t.Dic()).size();
  Open(t);
  struct Step {
    std::string offered;
    bool grows;
  } steps[] = {
      {Offered(kTisch.view()), false},  // in the dictionary already
      {Offered("Haus"), false},
      {Offered("Hausa"), true},  // "?Haus" only begins it
      {Offered("Hausa"), false},
      {Offered("Hau"), true},
      {Offered("haus"), true},  // the headword index tells the letter case
  };
  for (const auto& s : steps) {
    const std::size_t before = ReadBytesFile(t.Dic()).size();
    AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, s.offered);
    EXPECT_EQ(ReadBytesFile(t.Dic()).size() > before, s.grows) << s.offered;
  }
  CloseUserDictionary(dicts.UserDict);
  // Still once after reopening.
  const Bytes dic = ReadBytesFile(t.Dic());
  // Reopened, the same offers must leave the entry file byte for byte as it was, so duplicates are
  // found through the indexes on disk.
  Open(t);
  for (const auto& s : steps) AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, s.offered);
  CloseUserDictionary(dicts.UserDict);
  EXPECT_EQ(ReadBytesFile(t.Dic()), dic);
  // Three steps grew it: "?Hausa", "?Hau" and "?haus".
  EXPECT_GT(dic.size(), initial);
  for (const char* w : {"Hausa", "Hau", "haus", "Haus", "Tisch"}) ExpectRecorded(t, Offered(w));
}

// A reader copying the headword index holds its shared lock: the word waits
// for it, and is not written when the reader outlasts the wait.
TEST_F(UserDictTest, AWordIsWrittenUnderTheIndexLock) {
  Triple t = Make("user", kGermanSource);
  Open(t);
  // A separate open file description, so its flock lock is independent of the module's own
  // handles.
  const int reader = ::open(t.Ndi().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(::flock(reader, LOCK_SH), 0);
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  // Nothing is appended, not even the entry record, while the index is locked.
  EXPECT_TRUE(ReadBytesFile(t.Dic()).empty());
  ::flock(reader, LOCK_UN);
  // Offered again after unlocking: the earlier call left no trace, so the word is new.
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  EXPECT_FALSE(ReadBytesFile(t.Dic()).empty());
  // The writer let go of the lock.
  EXPECT_EQ(::flock(reader, LOCK_EX | LOCK_NB), 0);
  ::close(reader);
  CloseUserDictionary(dicts.UserDict);
  ExpectRecorded(t, Offered("Haus"));
}

TEST_F(UserDictTest, LongWords) {
  Triple t = Make("user", kGermanSource);
  Open(t);
  const std::string longWord(60, 'b');      // headword cut to 29, word key to 40
  const std::string tooLong(251, 'c');      // "?" + 251 letters: no room in an index entry
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered(longWord));
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer,
              Offered(longWord.substr(0, 45)));  // same record headword, another word
  // Size after the two distinct long words; the repeat and the over-long word must not change it.
  const std::size_t size = ReadBytesFile(t.Dic()).size();
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered(longWord));
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered(tooLong));
  EXPECT_EQ(ReadBytesFile(t.Dic()).size(), size);
  CloseUserDictionary(dicts.UserDict);

  const std::uint32_t a = ExpectRecorded(t, Offered(longWord));
  const std::uint32_t b = ExpectRecorded(t, Offered(longWord.substr(0, 45)));
  // Both have the same 29-character headword, yet they are distinct records because their .NDI
  // keys take the full words.
  EXPECT_NE(a, b);
  // Both share the first 40 characters, so the word index holds the key twice.
  EXPECT_EQ(ExactMatches(t.Ndx(), IndexLayout::Ndx, WordKey("?" + longWord, false)).size(), 2u);
}

TEST_F(UserDictTest, ManyWordsAreFoundThroughBothIndexes) {
  // Enough words to split pages of both indexes and grow inner levels.
  Triple t = Make("user", kGermanSource, {"?Tisch"});
  Open(t);
  std::vector<std::string> words;
  // Each word is "Wort" plus i in base 26 written with a-z, lowest digit first: i = 27 gives
  // "Wortbb", and 28 gives "Wortcb". The last digit is never a, so no two words are alike, and i =
  // 0 gives bare "Wort".
  for (int i = 0; i < 1500; ++i) {
    std::string w = "Wort";
    for (int n = i; n > 0; n /= 26) w += static_cast<char>('a' + n % 26);
    if (i % 3 == 0) w += "\xE4";  // ä
    words.push_back(w);
    AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered(w));
  }
  CloseUserDictionary(dicts.UserDict);
  // More than 4 and 8 pages show that both indexes grew well past a single page.
  EXPECT_GT(ReadBytesFile(t.Ndi()).size(), 4 * kIndexPageSize);
  EXPECT_GT(ReadBytesFile(t.Ndx()).size(), 8 * kIndexPageSize);
  for (const std::string& w : words) {
    const std::string word = "?" + w;
    auto ndi = ExactMatches(t.Ndi(), IndexLayout::Ndi, StoredKey(word, false));
    ASSERT_EQ(ndi.size(), 1u) << w;
    auto ndx = ExactMatches(t.Ndx(), IndexLayout::Ndx, WordKey(word, false));
    ASSERT_EQ(ndx.size(), 1u) << w;
    // No word here reaches 40 characters, so each .NDX key is unique and must point to the same
    // record as the .NDI key.
    EXPECT_EQ(ndx[0], ndi[0]) << w;
  }
  ExpectRecorded(t, Offered(words.back()));
  // The bulk-built entry must still be found after all those page splits.
  ExpectRecorded(t, Offered(kTisch.view()));
}

// --- Failures while recording -------------------------------------------

TEST_F(UserDictTest, AFailedAppendRecordsNothingFurther) {
  Triple t = Make("user", kGermanSource);
  Open(t);
  // An entry file that refuses writes.
  CloseDicFile(dicts.UserDict.DicFile);
  // Opened for reading only, so the module's append through this stream fails.
  dicts.UserDict.DicFile = new TDiskStream(t.Dic(), kModeReadShareRead);
  ASSERT_EQ(dicts.UserDict.DicFile->Status, kStreamOk);
  // Index bytes before the call; both must come back unchanged, so nothing reaches an index once
  // the append fails.
  const Bytes ndi = ReadBytesFile(t.Ndi()), ndx = ReadBytesFile(t.Ndx());
  AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus"));
  CloseUserDictionary(dicts.UserDict);
  EXPECT_TRUE(ReadBytesFile(t.Dic()).empty());
  EXPECT_EQ(ReadBytesFile(t.Ndi()), ndi);
  EXPECT_EQ(ReadBytesFile(t.Ndx()), ndx);
}

TEST_F(UserDictTest, AMalformedIndexPageEndsTheCall) {
  Triple t = Make("user", kGermanSource, {"?Tisch"});
  Bytes ndi = ReadBytesFile(t.Ndi());
  // Page 1 is the first page after the header page; bytes 3 and 4 of it are set to 3 and 0.
  ndi[kIndexPageSize + 3] = 3;  // the leaf's used size below its header
  ndi[kIndexPageSize + 4] = 0;
  WriteBytesFile(t.Ndi(), ndi);
  const Bytes dic = ReadBytesFile(t.Dic());
  Open(t);
  // The page error propagates out of AddUserWord, and the unchanged entry file shows that no
  // record was appended before it.
  EXPECT_THROW(AddUserWord(dicts.UserDict, dicts.DictSet.EntryBuffer, Offered("Haus")), IndexPageError);
  CloseUserDictionary(dicts.UserDict);
  EXPECT_EQ(ReadBytesFile(t.Dic()), dic);
}

}  // namespace
}  // namespace mireld
