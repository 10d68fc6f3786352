#include "dictfile/entry_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictfile/streams.h"
#include "dictfile/test_entries.h"
#include "platform/strings/literals.h"
#include "testkit/permission_override.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr auto kUnd = platform::latin1("und");
constexpr auto kHaus = platform::latin1("Haus");
constexpr auto kStrasse = platform::latin1("Straße");
constexpr auto kDom = platform::cp1251("дом");
constexpr auto kD = platform::cp1251("Д");
constexpr auto kUlica = platform::cp1251("улица");
constexpr auto kZdanie = platform::cp1251("здание");
constexpr auto kDomoj = platform::cp1251("домой");
constexpr auto kYozh = platform::cp1251("ёж");

using test_entries::Entry;

Bytes Side(const TDictEntry& e, std::uint8_t kind, bool russian) {
  std::uint8_t out[600];
  std::size_t n = PackEntrySide(e, kind, russian, out, sizeof out);
  return Bytes(out, out + n);
}

// --- File names -----------------------------------------------------------

TEST(DicFileName, ByDirectionAndGrammarBase) {
  struct Case {
    const char* base;
    std::uint8_t direction;
    const char* dic;
  } cases[] = {
      {"/d/gen_", 0, "/d/gen_DR.dic"},
      {"/d/gen_", 1, "/d/gen_RD.dic"},
      {"xgramy", 0, "xgramyDR.grd"},     // four characters before the last are "gram"
      {"/u/GRAMs", 1, "/u/GRAMsRD.grd"},  // compared without case
      {"gramx", 0, "gramxDR.dic"},        // exactly five characters: never a grammar
      {"abgramxy", 0, "abgramxyDR.dic"},  // "gram" not right before the last character
      {"", 0, "DR.dic"},
  };
  for (const auto& c : cases) EXPECT_EQ(DicFileName(c.base, c.direction), c.dic) << c.base;
  EXPECT_EQ(IndexFileName("/d/gen_", 1, ".NDI"), "/d/gen_RD.NDI");
  EXPECT_EQ(IndexFileName("/d/xgramy", 0, ".NDX"), "/d/xgramyDR.NDX");
}

// --- Packed sides ---------------------------------------------------------

TEST(PackEntrySide, WordCodingExamples) {
  struct Case {
    const char* what;
    std::string_view word;
    bool russian;
    Bytes expected;  // header, words, codes (flags 0)
  } cases[] = {
      // u = primary 8, n = primary 14, d = secondary 15, end 7
      {"und", kUnd.view(), false, {0x00, 0x8E, 0x0F, 0x70, 0x00}},
      // a digit is carried raw: 0, 0, high, low
      {"digit", "1", false, {0x00, 0x00, 0x31, 0x70, 0x00}},
      // a capital Cyrillic letter is raw, in its stored form 0x84
      {"capital", kD.view(), true, {0x00, 0x00, 0x84, 0x70, 0x00}},
      // д = primary 2, о = primary 15, м = primary 1
      {"dom", kDom.view(), true, {0x00, 0x2F, 0x17, 0x00}},
      // S = secondary 2, ß raw (stored 0xF8); the stream ends on a high half
      {"eszett", kStrasse.view(), false, {0x00, 0x02, 0xBD, 0x90, 0x0F, 0x8F, 0x70, 0x00}},
      // ё is not in the stored form: it is written as 0xFE and comes back raw
      {"yo", kYozh.view(), true, {0x00, 0x00, 0xFE, 0x08, 0x70, 0x00}},
      // a blank inside a word goes raw rather than ending the word
      {"blank", "a b", false, {0x00, 0x90, 0x02, 0x01, 0x70, 0x00}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Side(Entry({c.word}), 0, c.russian), c.expected) << c.what;
  }
}

TEST(PackEntrySide, HeaderAndCodes) {
  TDictEntry e = Entry({"a", "b"});
  e.Level = '2';
  e.Mark = '*';
  e.Component(1).PosLetter = 'n';
  e.Component(2).ClassByte = '3';
  e.Component(2).CodeByte6 = 0x80;
  e.Component(2).CodeA = "x";
  e.Component(2).CodeB = "yz";
  // count-1 = 1, kind 2, Level and Mark present
  // words: a = primary 9, end, b = primary 1, end
  Bytes expected = {0xD1, '2', '*', 0x97, 0x17, 0x01, 'n', 0xE2, '3', 0x80, 'x', 0x00, 'y', 'z'};
  EXPECT_EQ(Side(e, 2, false), expected);
}

TEST(DecodeEntrySide, RoundTrips) {
  TDictEntry ru = Entry({kUlica.view(), kDom.view()});
  ru.Flag = 3;
  ru.Component(1).PosLetter = 'n';
  ru.Component(1).ClassByte = '3';
  ru.Component(1).CodeA = "ab";
  ru.Component(2).CodeByte4 = 'h';
  ru.Component(2).CodeB = "q";
  TDictEntry de = Entry({kStrasse.view(), kHaus.view(), "1x"});
  de.Mark = '&';
  de.Component(3).CodeByte5 = 0xFF;
  struct Case {
    const char* what;
    TDictEntry entry;
    std::uint8_t kind;
    std::uint8_t direction;
    bool russian;
  } cases[] = {
      {"Russian translation of a German-source dictionary", ru, 2, kGermanSource, true},
      {"Russian source side", ru, 0, kRussianSource, true},
      {"German source side", de, 1, kGermanSource, false},
      {"German translation of a Russian-source dictionary", de, 3, kRussianSource, false},
  };
  for (const auto& c : cases) {
    Bytes b = Side(c.entry, c.kind, c.russian);
    TDictEntry out;
    const std::uint8_t* end = DecodeEntrySide(c.direction, out, b.data(), b.data() + b.size());
    ASSERT_EQ(end, b.data() + b.size()) << c.what;
    EXPECT_EQ(out.ComponentCount, c.entry.ComponentCount) << c.what;
    EXPECT_EQ(out.Flag, c.entry.Flag) << c.what;
    EXPECT_EQ(out.Level, c.entry.Level) << c.what;
    EXPECT_EQ(out.Mark, c.entry.Mark) << c.what;
    for (int k = 1; k <= c.entry.ComponentCount; ++k) {
      const auto& want = c.entry.Component(k);
      const auto& got = out.Component(k);
      EXPECT_EQ(got.Word.view(), want.Word.view()) << c.what << " " << k;
      for (int b2 = 1; b2 <= 6; ++b2) EXPECT_EQ(got.CodeByte(b2), want.CodeByte(b2)) << c.what << " " << k;
      // Code strings come back with length 2 (a one-character code gains a 0).
      if (want.CodeA.empty()) {
        EXPECT_TRUE(got.CodeA.empty());
      } else {
        EXPECT_EQ(got.CodeA.size(), 2u);
        EXPECT_EQ(got.CodeA.byte(1), want.CodeA.byte(1));
      }
      if (!want.CodeB.empty()) {
        EXPECT_EQ(got.CodeB.byte(1), want.CodeB.byte(1));
      }
    }
  }
}

TEST(DecodeEntrySide, SideDecodesInTheLanguageItsKindAndDirectionGive) {
  // The same nibbles read as German "e" or Russian "о" by the side's table.
  Bytes b = {0x00 /* kind 0 */, 0xF7, 0x00};
  Bytes t = {0x10 /* kind 2 */, 0xF7, 0x00};
  struct Case {
    const Bytes* bytes;
    std::uint8_t direction;
    char expected;
  } cases[] = {
      {&b, kGermanSource, 'e'},
      {&b, kRussianSource, static_cast<char>(0xEE)},
      {&t, kGermanSource, static_cast<char>(0xEE)},
      {&t, kRussianSource, 'e'},
  };
  for (const auto& c : cases) {
    TDictEntry out;
    ASSERT_NE(DecodeEntrySide(c.direction, out, c.bytes->data(), c.bytes->data() + c.bytes->size()), nullptr);
    EXPECT_EQ(out.Component(1).Word.view(), std::string_view(&c.expected, 1));
  }
}

TEST(DecodeEntrySide, CodeStringsGainBit6WhereBit7IsSet) {
  Bytes b = {0x00, 0x97, 0xC0, 0xA4, 0x31, 0xE1, 0x00};
  TDictEntry out;
  ASSERT_NE(DecodeEntrySide(kGermanSource, out, b.data(), b.data() + b.size()), nullptr);
  EXPECT_EQ(out.Component(1).CodeA.view(), "\xE4" "1");
  EXPECT_EQ(out.Component(1).CodeB.view(), std::string_view("\xE1\x00", 2));
}

TEST(DecodeEntrySide, LongWordIsCutAt29AndItsCodesConsumed) {
  // 31 times "e" (code 15), then the end; then a second word "n"
  Bytes b = {0x01};
  std::vector<std::uint8_t> nibbles(31, 15);
  nibbles.push_back(7);
  nibbles.push_back(14);
  nibbles.push_back(7);
  for (std::size_t i = 0; i < nibbles.size(); i += 2) {
    b.push_back(static_cast<std::uint8_t>(nibbles[i] << 4 | (i + 1 < nibbles.size() ? nibbles[i + 1] : 0)));
  }
  b.push_back(0);
  b.push_back(0);
  TDictEntry out;
  ASSERT_EQ(DecodeEntrySide(kGermanSource, out, b.data(), b.data() + b.size()), b.data() + b.size());
  EXPECT_EQ(out.Component(1).Word.view(), std::string(29, 'e'));
  EXPECT_EQ(out.Component(2).Word.view(), "n");
}

TEST(DecodeEntrySide, MalformedSidesNeverReadPastTheEnd) {
  TDictEntry e = Entry({kHaus.view(), kUnd.view()});
  e.Flag = 1;
  e.Level = '1';
  e.Mark = '*';
  e.Component(2).ClassByte = '4';
  e.Component(2).CodeA = "ab";
  Bytes b = Side(e, 0, false);
  // Every proper prefix of a side is refused (each decoded into its own heap
  // copy, so a read beyond it would be caught by the sanitizer).
  for (std::size_t n = 0; n < b.size(); ++n) {
    std::vector<std::uint8_t> cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
    TDictEntry out;
    EXPECT_EQ(DecodeEntrySide(kGermanSource, out, cut.data(), cut.data() + cut.size()), nullptr) << n;
  }
  // A side of 8 words does not fit from component 2 on.
  TDictEntry eight = Entry({"a", "b", "c", "d", "e", "f", "g", "h"});
  Bytes b8 = Side(eight, 1, false);
  TDictEntry out;
  EXPECT_EQ(DecodeEntrySide(kGermanSource, out, b8.data(), b8.data() + b8.size(), 2), nullptr);
  EXPECT_NE(DecodeEntrySide(kGermanSource, out, b8.data(), b8.data() + b8.size(), 1), nullptr);
  // Seven words land in components 2..8.
  TDictEntry seven = Entry({"a", "b", "c", "d", "e", "f", "g"});
  Bytes b7 = Side(seven, 1, false);
  ASSERT_NE(DecodeEntrySide(kGermanSource, out, b7.data(), b7.data() + b7.size(), 2), nullptr);
  EXPECT_EQ(out.ComponentCount, 8);
  EXPECT_EQ(out.Component(8).Word.view(), "g");
}

// --- Records --------------------------------------------------------------

struct Record {
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kEntryBufferSize, 0xCC);
  std::uint8_t* data() { return bytes.data(); }
  Bytes Used() const {
    auto n = static_cast<std::size_t>(RecordLength(bytes.data())) + 2;
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
  }
};

TEntryNode Node(TDictEntry e, std::uint8_t kind) { return TEntryNode{e, kind}; }

TEST(PackGroup, HeadwordTranslationsAndItems) {
  Record r;
  InitEntryRecord(r.data(), kHaus.view());
  EXPECT_EQ(r.Used(), (Bytes{6, 0, 0, 4, 'H', 'a', 'u', 's'}));

  TDictEntry head = Entry({kHaus.view()});
  head.Component(1).PosLetter = 'n';
  TEntryList list = NewEntryNode(head);
  TDictEntry dom = Entry({kDom.view()});
  list.Nodes.push_back(Node(dom, 2));
  TDictEntry item = Entry({"e"});  // the phrase words after the headword
  list.Nodes.push_back(Node(item, 1));
  list.Nodes.push_back(Node(Entry({kDomoj.view()}), 2));
  ASSERT_TRUE(PackGroup(r.data(), list, kGermanSource));

  Bytes expected = {
      // record: length, one group, headword
      31, 0, 1, 4, 'H', 'a', 'u', 's',
      // group: length 23, d 8, one translation, one item
      23, 0, 8, 0, 1, 1,
      // headword codes: PosLetter n
      0x01, 'n',
      // translation: kind 2, дом, no codes
      0x10, 0x2F, 0x17, 0x00,
      // item: length 11, one translation
      11, 0, 1,
      // source side: kind 1, "e"
      0x08, 0xF7, 0x00,
      // translation: kind 2, домой (д о м о й: й is raw 0xA9)
      0x10, 0x2F, 0x1F, 0x00, 0xA9, 0x70, 0x00,
  };
  EXPECT_EQ(r.Used(), expected);

  // A second group appends after the first and counts.
  TEntryList second = NewEntryNode(head);
  second.Nodes.push_back(Node(Entry({kZdanie.view()}), 2));
  ASSERT_TRUE(PackGroup(r.data(), second, kGermanSource));
  EXPECT_EQ(r.bytes[2], 2);
  EXPECT_EQ(platform::LoadLe16(r.data() + 33), RecordLength(r.data()) - 33);
}

TDictEntry Filled(int components, std::size_t letters) {
  TDictEntry e;
  e.ComponentCount = static_cast<std::uint8_t>(components);
  for (int k = 1; k <= components; ++k) {
    e.Component(k).Word = std::string(letters, '1');  // raw letters: 4 nibbles each
    e.Component(k).CodeA = "ab";
    e.Component(k).CodeB = "cd";
    for (int b = 1; b <= 6; ++b) e.Component(k).CodeByte(b) = 'z';
  }
  return e;
}

TEST(PackGroup, NodesPastTheMarginAreDropped) {
  TDictEntry hundred = Filled(2, 19);  // packs into exactly 100 bytes
  ASSERT_EQ(Side(hundred, 2, false).size(), 100u);
  Record r;
  InitEntryRecord(r.data(), "x");
  TEntryList list = NewEntryNode(Entry({"x"}));
  for (int i = 0; i < 250; ++i) list.Nodes.push_back(Node(hundred, 2));
  ASSERT_TRUE(PackGroup(r.data(), list, kGermanSource));
  // The group's codes end at 12; nodes start at 12 + 100k while below 20380.
  EXPECT_EQ(RecordLength(r.data()) + 2, 12 + 204 * 100);
  EXPECT_EQ(r.bytes[9], 204);  // the headword's translation count
}

TEST(PackGroup, RefusedGroupsLeaveTheRecordUnchanged) {
  struct Case {
    const char* what;
    TDictEntry node;
    int count;
  } cases[] = {
      // 557-byte nodes: the 37th starts at 20064 and would end at 20621
      {"a node past the buffer", Filled(8, 29), 40},
      // a count byte cannot hold 300 translations
      {"more than 255 translations", Entry({"a"}), 300},
  };
  for (const auto& c : cases) {
    Record r;
    InitEntryRecord(r.data(), "x");
    TEntryList one = NewEntryNode(Entry({"x"}));
    one.Nodes.push_back(Node(Entry({"b"}), 2));
    ASSERT_TRUE(PackGroup(r.data(), one, kGermanSource));
    Bytes before = r.bytes;
    TEntryList list = NewEntryNode(Entry({"x"}));
    for (int i = 0; i < c.count; ++i) list.Nodes.push_back(Node(c.node, 2));
    EXPECT_FALSE(PackGroup(r.data(), list, kGermanSource)) << c.what;
    EXPECT_EQ(r.bytes, before) << c.what;
  }
}

// --- Files ----------------------------------------------------------------

class DicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    base_ = dir_ + "/gen_";
  }

  void WriteFile(const Bytes& bytes) { ::testkit::WriteBytesFile(DicFileName(base_, kGermanSource), bytes); }

  // A record of the given headword padded with `extra` group-less bytes.
  static Bytes RawRecord(std::string_view stored_headword, std::int16_t length_sign, std::size_t extra) {
    std::size_t length = 2 + stored_headword.size() + extra;
    Bytes b(2 + length, 0x55);
    auto l = static_cast<std::uint16_t>(length_sign * static_cast<int>(length));
    b[0] = static_cast<std::uint8_t>(l & 0xFF);
    b[1] = static_cast<std::uint8_t>(l >> 8);
    b[2] = 0;
    b[3] = static_cast<std::uint8_t>(stored_headword.size());
    for (std::size_t i = 0; i < stored_headword.size(); ++i) b[4 + i] = static_cast<std::uint8_t>(stored_headword[i]);
    return b;
  }

  ::testkit::TempDir temp_{"dicfile"};
  const std::string dir_ = temp_.path();
  std::string base_;
};

TEST_F(DicFileTest, OpenStatuses) {
  TDiskStream* file = nullptr;
  EXPECT_EQ(OpenDicFile(file, base_, kGermanSource, kDictionaryMode), 2);
  EXPECT_EQ(file, nullptr);
  WriteFile({});
  EXPECT_EQ(OpenDicFile(file, base_, kGermanSource, kDictionaryMode), 0);
  ASSERT_NE(file, nullptr);
  CloseDicFile(file);
  EXPECT_EQ(file, nullptr);
  CloseDicFile(file);  // closing twice is harmless
  std::filesystem::permissions(DicFileName(base_, kGermanSource), std::filesystem::perms::none);
  EXPECT_EQ(testkit::InChildWithoutPermissionOverride([&] {
              TDiskStream* denied = nullptr;
              const int status = OpenDicFile(denied, base_, kGermanSource, kDictionaryMode);
              return denied == nullptr ? status : 99;
            }),
            5);
}

TEST_F(DicFileTest, ReadsRecordsOfEveryShape) {
  constexpr auto kStoredDom = "\xA4\xAE\xAC";  // дом in the stored form
  Bytes file;
  auto add = [&](const Bytes& r) {
    auto at = static_cast<std::int32_t>(file.size());
    file.insert(file.end(), r.begin(), r.end());
    return at;
  };
  std::int32_t small = add(RawRecord("Haus", 1, 3));
  std::int32_t flagged = add(RawRecord("Haus", -1, 300));
  std::int32_t long_one = add(RawRecord("Haus", 1, 5000));
  std::int32_t exactly_128 = add(RawRecord("ab", 1, 122));
  std::int32_t last_short = add(RawRecord(kStoredDom, 1, 10));
  WriteFile(file);

  struct Case {
    const char* what;
    std::int32_t offset;
    bool result;
    std::size_t length;
  } cases[] = {
      {"small", small, true, 9},
      {"flagged: read in full, not found", flagged, false, 306},
      {"long", long_one, true, 5006},
      {"exactly 128 bytes", exactly_128, true, 126},
      {"last record shorter than 128 bytes", last_short, true, 15},
  };
  TDiskStream* dic = nullptr;
  ASSERT_EQ(OpenDicFile(dic, base_, kGermanSource, kDictionaryMode), 0);
  EntryFileImage image;
  image.Open(dic);
  for (const auto& c : cases) {
    // From the file, then from the bytes the image holds.
    for (bool held : {false, true}) {
      std::vector<std::uint8_t> buf(kEntryBufferSize);
      EXPECT_EQ(held ? ReadDicRecord(image, dic, c.offset, buf.data()) : ReadDicRecord(dic, c.offset, buf.data()),
                c.result)
          << c.what << held;
      EXPECT_EQ(RecordLength(buf.data()), static_cast<std::int16_t>(c.length)) << c.what << held;
      EXPECT_EQ(std::memcmp(buf.data() + 4 + buf[3], file.data() + c.offset + 4 + buf[3], c.length - 2 - buf[3]), 0)
          << c.what << held;
    }
  }
  image.Close();
  // The headword comes back in engine text.
  std::vector<std::uint8_t> buf(kEntryBufferSize);
  ASSERT_TRUE(ReadDicRecord(dic, last_short, buf.data()));
  EXPECT_EQ(std::string_view(reinterpret_cast<char*>(buf.data() + 4), buf[3]), kDom.view());
  CloseDicFile(dic);
}

TEST_F(DicFileTest, BadRecordsAreUnreadable) {
  struct Case {
    const char* what;
    Bytes file;
    std::int32_t offset;
  } cases[] = {
      {"length beyond the entry buffer", RawRecord("x", 1, 20477), 0},
      {"negative length beyond the buffer", RawRecord("x", -1, 20477), 0},
      {"length beyond a long file", [] {
         Bytes b = RawRecord("x", 1, 400);
         b.resize(300);
         return b;
       }(), 0},
      {"length beyond a short file", [] {
         Bytes b = RawRecord("x", 1, 40);
         b.resize(20);
         return b;
       }(), 0},
      {"offset at the end of the file", RawRecord("x", 1, 3), 6},
      {"offset past the end of the file", RawRecord("x", 1, 3), 1000},
      {"one byte only", Bytes{5}, 0},
      {"headword longer than the record", Bytes{3, 0, 0, 9, 'a', 'b', 'c'}, 0},
  };
  for (const auto& c : cases) {
    WriteFile(c.file);
    TDiskStream* dic = nullptr;
    ASSERT_EQ(OpenDicFile(dic, base_, kGermanSource, kDictionaryMode), 0);
    std::vector<std::uint8_t> buf(kEntryBufferSize);
    EXPECT_FALSE(ReadDicRecord(dic, c.offset, buf.data())) << c.what;
    EntryFileImage image;
    image.Open(dic);
    EXPECT_FALSE(ReadDicRecord(image, dic, c.offset, buf.data())) << c.what << " held";
    image.Close();
    CloseDicFile(dic);
  }
}

// The image holds the bytes it has read; what it does not hold comes from the
// file as it is now, so a record cut off is unreadable and one appended is
// found. Nothing is read outside the image or the file.
TEST_F(DicFileTest, FileChangedAfterOpening) {
  Bytes file = RawRecord("a", 1, 100);
  const auto second = static_cast<std::int32_t>(file.size());
  Bytes pad = RawRecord("b", 1, 20000);
  file.insert(file.end(), pad.begin(), pad.end());
  pad = RawRecord("c", 1, 20000);
  const auto third = static_cast<std::int32_t>(file.size());  // in the second block of the image
  file.insert(file.end(), pad.begin(), pad.end());
  WriteFile(file);
  TDiskStream* dic = nullptr;
  ASSERT_EQ(OpenDicFile(dic, base_, kGermanSource, kDictionaryMode), 0);
  EntryFileImage image;
  image.Open(dic);
  std::vector<std::uint8_t> buf(kEntryBufferSize);
  ASSERT_TRUE(ReadDicRecord(image, dic, 0, buf.data()));

  // A record added at the end, as the unknown-word dictionary adds them.
  const auto fourth = static_cast<std::int32_t>(file.size());
  {
    std::ofstream out(DicFileName(base_, kGermanSource), std::ios::binary | std::ios::app);
    const Bytes added = RawRecord("d", 1, 10);
    out.write(reinterpret_cast<const char*>(added.data()), static_cast<std::streamsize>(added.size()));
  }
  EXPECT_TRUE(ReadDicRecord(image, dic, fourth, buf.data()));
  // Then the file cut inside the third record.
  std::filesystem::resize_file(DicFileName(base_, kGermanSource), static_cast<std::uintmax_t>(third + 50));
  struct Case {
    const char* what;
    std::int32_t offset;
    bool result;
  } cases[] = {
      {"a record read before the cut", 0, true},
      {"a record the cut left whole", second, true},
      {"a record the cut ran through", third, false},
      {"the record added, now cut off", fourth, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDicRecord(image, dic, c.offset, buf.data()), c.result) << c.what;
  image.Close();
  CloseDicFile(dic);
}

TEST_F(DicFileTest, AFailedReadDoesNotSpoilTheNext) {
  Bytes file = RawRecord("x", 1, 200);
  Bytes tail = RawRecord("y", 1, 400);
  tail.resize(250);  // claims more than the file holds
  file.insert(file.end(), tail.begin(), tail.end());
  WriteFile(file);
  TDiskStream* dic = nullptr;
  ASSERT_EQ(OpenDicFile(dic, base_, kGermanSource, kDictionaryMode), 0);
  std::vector<std::uint8_t> buf(kEntryBufferSize);
  EXPECT_FALSE(ReadDicRecord(dic, 204, buf.data()));
  EXPECT_TRUE(ReadDicRecord(dic, 0, buf.data()));
  CloseDicFile(dic);
}

TEST_F(DicFileTest, AppendWritesStoredHeadwordsAndReadsBack) {
  WriteFile({});
  TDiskStream* dic = nullptr;
  ASSERT_EQ(OpenDicFile(dic, base_, kGermanSource, kUserDictionaryMode), 0);
  Record r;
  constexpr auto kGross = platform::latin1("größer");
  InitEntryRecord(r.data(), kGross.view());
  TEntryList list = NewEntryNode(Entry({kGross.view()}));
  list.Nodes.push_back(Node(Entry({kDom.view()}), 2));
  ASSERT_TRUE(PackGroup(r.data(), list, kGermanSource));
  Bytes in_memory = r.Used();
  EXPECT_EQ(AppendDicRecord(dic, r.data(), kGermanSource), 0);
  EXPECT_EQ(r.Used(), in_memory);  // the record keeps its engine-text headword
  EXPECT_EQ(AppendDicRecord(dic, r.data(), kGermanSource), static_cast<std::int32_t>(in_memory.size()));
  CloseDicFile(dic);

  std::ifstream f(DicFileName(base_, kGermanSource), std::ios::binary);
  Bytes stored((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(stored.size(), 2 * in_memory.size());
  EXPECT_EQ(stored[6], 0xF6);  // ö stored as 0xF6
  EXPECT_EQ(stored[7], 0xF8);  // ß stored as 0xF8

  ASSERT_EQ(OpenDicFile(dic, base_, kGermanSource, kDictionaryMode), 0);
  std::vector<std::uint8_t> buf(kEntryBufferSize);
  ASSERT_TRUE(ReadDicRecord(dic, static_cast<std::int32_t>(in_memory.size()), buf.data()));
  EXPECT_EQ(Bytes(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(in_memory.size())), in_memory);
  CloseDicFile(dic);
}

}  // namespace
}  // namespace mireld
