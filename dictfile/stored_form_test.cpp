/*
 * Checks the stored-form writers and the reader, and the index keys, against tables of expected
 * bytes. These include which bytes are lost on the way back, a round trip over every kept letter,
 * and the sort order of German keys.
 */
#include "dictfile/stored_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

using platform::String255;

// Builds a string from raw byte values, so cases can name bytes above 0x7F without depending on
// the encoding of this source file.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// --- Stored form ---

TEST(StoredFormTest, StoredForm) {
  // Each case is written with the chosen language and then read back with FromStoredForm, so back
  // shows what survives. For example, ё becomes 0xFE when written and 0x98 when read, while ж goes
  // from 0xE6 to 0xA6 and back to 0xE6.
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
    // The reader works in place on the same String255, so the second check sees the converted-back
    // bytes.
    FromStoredForm(stored);
    EXPECT_EQ(stored.str(), c.back) << c.what;
  }
}

TEST(StoredFormTest, FromStoredFormHighBytes) {
  String255 s(Bytes({0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFF, 0xB0, 0xDF, 0x7F}));
  FromStoredForm(s);
  EXPECT_EQ(s.str(), Bytes({0xA8, 0xB8, 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF, 0x98, 0x98, 0x98, 0x98, 0x7F}));
}

// Both writers are undone by the one reader for every letter they keep.
TEST(StoredFormTest, StoredFormRoundTripsLetters) {
  String255 russian;
  // Covers every cp1251 byte from 0xC0 to 0xFF, 64 bytes, leaving out Ё and ё, which the Russian
  // writer cannot keep.
  for (int b = 0xC0; b <= 0xFF; ++b) russian += static_cast<char>(b);
  String255 r = RussianToStoredForm(russian);
  FromStoredForm(r);
  EXPECT_EQ(r, russian);

  String255 german;
  // The German input is all ASCII from 0x20 plus the seven umlaut letters, 103 bytes. Both tables
  // leave every byte below 0x80 unchanged.
  for (int b = 0x20; b < 0x80; ++b) german += static_cast<char>(b);
  german += platform::latin1("ÄÖÜäöüß").view();
  String255 g = GermanToStoredForm(german);
  FromStoredForm(g);
  EXPECT_EQ(g, german);
}

// --- Index keys ---

TEST(StoredFormTest, IndexKeys) {
  // For Bär: B becomes 0x43 after the gap, ä takes the gap 0x42, and r folds to R 0x52, which
  // moves to 0x54.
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

TEST(StoredFormTest, GermanKeysSortUmlautAfterBaseLetter) {
  // Bäcker sorts after every Ba and before Bb; ß comes after s.
  const std::string sorted_order[] = {"Bazar", platform::latin1("Bäcker").str(), "Bbb", platform::latin1("Öl").str(),
                                      "Pa", "Strasse", platform::latin1("Straße").str(), "Stu", "Tag"};
  // Neighbours are compared pair by pair. Strasse and Straße first differ at S 0x55 against ß
  // 0x56, and Bazar and Bäcker at a 0x41 against ä 0x42.
  for (std::size_t i = 0; i + 1 < std::size(sorted_order); ++i) {
    EXPECT_LT(GermanIndexKey(String255(sorted_order[i])), GermanIndexKey(String255(sorted_order[i + 1])))
        << sorted_order[i];
  }
}

}  // namespace
}  // namespace mireld
