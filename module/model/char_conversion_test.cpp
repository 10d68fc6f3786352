#include "module/model/char_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

using platform::String255;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// --- UTF-16 to engine bytes ---

TEST(CharConversionTest, WideToSingle) {
  const struct {
    char16_t in;
    int out;
  } cases[] = {
      {u'A', 'A'},   {0x007E, 0x7E}, {0x007F, 0x7F},  // 0x7F is not in the ASCII row but keeps its byte
      {0x2014, 0x5F}, {0x2013, 0x5F}, {0x00AD, 0x2D}, {0x0096, 0x2D}, {0x0097, 0x2D},
      {0x0082, 0x27}, {0x00B4, 0x27}, {0x2019, 0x27}, {0x203A, 0x27}, {0x2032, 0x27},
      {0x0084, 0x22}, {0x00AB, 0x22}, {0x201E, 0x22}, {0x2033, 0x22},
      {0x00E9, 0xE9}, {0x00C4, 0xC4}, {0x00DF, 0xDF}, {0x0085, 0x85},
      {0x0401, 0xA8}, {0x0451, 0xB8}, {0x0410, 0xC0}, {0x0414, 0xC4}, {0x044F, 0xFF},
      {0x0400, 0x5F}, {0x0450, 0x5F}, {0x0452, 0x5F}, {0x20AC, 0x5F}, {0xFFFF, 0x5F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<std::uint8_t>(WideToSingle(c.in)), c.out) << std::hex << int(c.in);
  }
}

TEST(CharConversionTest, SingleToWide) {
  const struct {
    int in;
    bool cyrillic;
    char16_t out;
  } cases[] = {
      {0xC4, true, 0x0414},  {0xC4, false, 0x00C4}, {0xB8, true, 0x0451}, {0xA8, false, 0x0401},
      {0xB8, false, 0x0451}, {0xFF, true, 0x044F},  {0xC0, true, 0x0410}, {0xBF, true, 0x00BF},
      {0xDF, false, 0x00DF}, {'z', true, u'z'},     {0x00, true, 0x0000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleToWide(static_cast<char>(c.in), c.cyrillic), c.out) << c.in << " " << c.cyrillic;
  }
}

// Every Cyrillic letter but Ё/ё and every Latin-1 byte survive the trip
// UTF-16 -> engine -> UTF-16 in its own language.
TEST(CharConversionTest, WideRoundTrip) {
  for (char16_t w = 0x0401; w <= 0x0451; ++w) {
    if (w != 0x0401 && w != 0x0451 && (w < 0x0410 || w > 0x044F)) continue;
    EXPECT_EQ(SingleToWide(WideToSingle(w), true), w) << int(w);
  }
  for (char16_t w = 0; w < 0x100; ++w) {
    const char b = WideToSingle(w);
    if (static_cast<std::uint8_t>(b) != w) continue;  // quotes and dashes are folded on purpose
    if (w == 0xA8 || w == 0xB8) continue;             // read back as Ё/ё whatever the flag
    EXPECT_EQ(SingleToWide(b, false), w) << int(w);
  }
}

// --- Stored form ---

TEST(CharConversionTest, StoredForm) {
  const struct {
    const char* what;
    std::string in;
    bool russian;
    std::string stored;
    std::string back;  // FromStoredForm of stored
  } cases[] = {
      {"ё ж", Bytes({0xB8, 0xE6}), true, Bytes({0xFE, 0xA6}), Bytes({0x98, 0xE6})},
      {"Öl", platform::latin1("Öl").str(), false, Bytes({0xF3, 'l'}), platform::latin1("Öl").str()},
      {"all umlauts", platform::latin1("ÄÖÜäöüß").str(), false, Bytes({0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8}),
       platform::latin1("ÄÖÜäöüß").str()},
      {"other Latin-1 letters keep their bytes", Bytes({0xE9, 0xC0}), false, Bytes({0xE9, 0xC0}),
       Bytes({0xF9, 0x98})},
      {"Russian alphabet", platform::cp1251("АПРЯапря").str(), true,
       Bytes({0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xAF, 0xE0, 0xEF}), platform::cp1251("АПРЯапря").str()},
      {"Russian keeps ASCII", platform::cp1251("дом-2").str(), true, Bytes({0xA4, 0xAE, 0xAC, '-', '2'}),
       platform::cp1251("дом-2").str()},
      {"Ё and no-letter bytes are lost", Bytes({0xA8, 0x80, 0xBF}), true, Bytes({0xFE, 0xFE, 0xFE}),
       Bytes({0x98, 0x98, 0x98})},
      {"empty", "", true, "", ""},
  };
  for (const auto& c : cases) {
    String255 stored = ToStoredForm(String255(c.in), c.russian);
    EXPECT_EQ(stored.str(), c.stored) << c.what;
    FromStoredForm(stored);
    EXPECT_EQ(stored.str(), c.back) << c.what;
  }
}

TEST(CharConversionTest, FromStoredFormHighBytes) {
  String255 s(Bytes({0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFF, 0xB0, 0xDF, 0x7F}));
  FromStoredForm(s);
  EXPECT_EQ(s.str(), Bytes({0xA8, 0xB8, 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF, 0x98, 0x98, 0x98, 0x98, 0x7F}));
}

// Both writers are undone by the one reader for every letter they keep.
TEST(CharConversionTest, StoredFormRoundTripsLetters) {
  String255 russian;
  for (int b = 0xC0; b <= 0xFF; ++b) russian += static_cast<char>(b);
  String255 r = RussianToStoredForm(russian);
  FromStoredForm(r);
  EXPECT_EQ(r, russian);

  String255 german;
  for (int b = 0x20; b < 0x80; ++b) german += static_cast<char>(b);
  german += platform::latin1("ÄÖÜäöüß").view();
  String255 g = GermanToStoredForm(german);
  FromStoredForm(g);
  EXPECT_EQ(g, german);
}

// --- Index keys ---

TEST(CharConversionTest, IndexKeys) {
  const struct {
    const char* what;
    std::string in;
    bool russian;
    std::string key;
  } cases[] = {
      {"Bär", platform::latin1("Bär").str(), false, Bytes({0x43, 0x42, 0x54})},
      {"BÄR", platform::latin1("BÄR").str(), false, Bytes({0x43, 0x42, 0x54})},
      {"two umlauts", platform::latin1("Öfen Üß").str(), false, Bytes({0x51, 0x47, 0x46, 0x4F, ' ', 0x59, 0x56})},
      {"letters and gaps", "AOSUZ[`az{", false, Bytes({0x41, 0x50, 0x55, 0x58, 0x5E, 0x5F, 0x64, 0x41, 0x5E, 0x7B})},
      {"below B unchanged", "0@!", false, "0@!"},
      {"German high bytes", Bytes({0xBF, 0xC0, 0xE0, 0xFF}), false, Bytes({0xBF, 0xE0, 0x00, 0x1F})},
      {"Ёж", platform::cp1251("Ёж").str(), true, Bytes({0x85, 0x86})},
      {"еж", platform::cp1251("еж").str(), true, Bytes({0x85, 0x86})},
      {"Я я", platform::cp1251("Яя").str(), true, Bytes({0x9F, 0x9F})},
      {"Russian keeps the ASCII folding", "ab", true, Bytes({0x41, 0x43})},
      {"Russian bytes 0x7B-0xBF", Bytes({0x7B, 0x80, 0xBF}), true, Bytes({0x7B, 0x80, 0xBF})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeIndexKey(String255(c.in), c.russian).str(), c.key) << c.what;
  }
}

TEST(CharConversionTest, GermanKeysSortUmlautAfterBaseLetter) {
  // Bäcker sorts after every Ba and before Bb; ß comes after s.
  const std::string sorted_order[] = {"Bazar", platform::latin1("Bäcker").str(), "Bbb", platform::latin1("Öl").str(),
                                      "Pa", "Strasse", platform::latin1("Straße").str(), "Stu", "Tag"};
  for (std::size_t i = 0; i + 1 < std::size(sorted_order); ++i) {
    EXPECT_LT(GermanIndexKey(String255(sorted_order[i])), GermanIndexKey(String255(sorted_order[i + 1])))
        << sorted_order[i];
  }
}

// --- Three-way comparisons ---

TEST(CharConversionTest, Compare3) {
  const struct {
    std::string a, b;
    int expected;
  } cases[] = {
      {"ab", "abc", 0}, {"b", "a", 2}, {"A", "a", 0}, {"abc", "abc", 1}, {"", "", 1},
      {"", "a", 0},     {Bytes({0xFF}), "z", 2},      {"abc", "ab", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrCompare3(String255(c.a), String255(c.b)), c.expected) << c.a << " " << c.b;
    if (c.a.size() == c.b.size()) {
      EXPECT_EQ(CharsCompare3(c.a.data(), c.b.data(), static_cast<std::uint16_t>(c.a.size())), c.expected);
    }
  }
  EXPECT_EQ(CharsCompare3("ax", "ay", 1), 1);
  EXPECT_EQ(CharsCompare3("x", "y", 0), 1);
  EXPECT_EQ(CharsCompare3("\x80", "\x7F", 1), 2);
}

}  // namespace
}  // namespace mireld
