/*
 * Checks font choice against fixture catalogues installed through platform::SetFontCatalogue. Most
 * tests build faces from FaceSpec lists, and ScannedFonts scans them into InstalledFonts().
 * Afterwards it scans an empty catalogue, so both lists give up their global blocks before the
 * previous catalogue is restored. The cases cover the pointer quicksort, the split into Latin and
 * Cyrillic lists, the best font per family class and the default, the replacement of document font
 * names, rescans, a failed allocation, and the installed DejaVu fonts where the system has them.
 */
#include "module/formats/font_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "platform/fonts/font_catalogue.h"
#include "platform/fonts/gdi_fonts.h"
#include "platform/memory/global_memory.h"

namespace mireld {
namespace {

using platform::FixtureFontCatalogue;
using platform::FontFace;

// Pitch-and-family bytes whose high four bits are the family classes of font_choice.h: FF_ROMAN,
// FF_SWISS and FF_MODERN give classes 1, 2 and 3.
constexpr BYTE kRoman = VARIABLE_PITCH | FF_ROMAN;
constexpr BYTE kSwiss = VARIABLE_PITCH | FF_SWISS;
constexpr BYTE kModern = FIXED_PITCH | FF_MODERN;

// One face for the fixture catalogue. The scanning test shows how a face is sorted.
// RUSSIAN_CHARSET faces go to the Cyrillic list. ANSI faces with kLatinGlyphs or with no glyphs go
// to the Latin list, and ANSI faces with kOldCyrillicGlyphs go to the Cyrillic one. A face with
// trueType false, or with another character set, goes to neither.
struct FaceSpec {
  const char* family;
  BYTE charSet;
  BYTE pitchAndFamily;
  std::map<char32_t, int> glyphs;  // for ANSI faces: what tells Latin from old Cyrillic
  bool trueType = true;
};

const std::map<char32_t, int> kLatinGlyphs = {{U'Ö', 4}, {U'È', 2}, {U'é', 3}};
// Cyrillic letters at the Latin-1 positions: И at È, й at é.
const std::map<char32_t, int> kOldCyrillicGlyphs = {{U'È', 1}, {U'é', 2}};

// Every face is added in the Regular style. Listing a family several times gives it several faces,
// and those face counts are what the best-font cases compare.
std::shared_ptr<FixtureFontCatalogue> Catalogue(const std::vector<FaceSpec>& specs) {
  auto c = std::make_shared<FixtureFontCatalogue>();
  for (const FaceSpec& s : specs) {
    FontFace f;
    f.family = s.family;
    f.style = "Regular";
    f.charSet = s.charSet;
    f.pitchAndFamily = s.pitchAndFamily;
    f.trueType = s.trueType;
    c->Add(f, s.glyphs);
  }
  return c;
}

// Scans `catalogue` as the installed fonts; afterwards the lists are scanned
// from an empty catalogue, which releases their blocks.
class ScannedFonts {
 public:
  // The previous catalogue is kept so that the destructor can put it back once the lists are
  // empty.
  explicit ScannedFonts(std::shared_ptr<const platform::FontCatalogue> catalogue)
      : previous_(platform::SetFontCatalogue(std::move(catalogue))) {
    ScanFonts();
  }
  // The empty scan comes first, while the test's catalogue is still replaced, so both lists end
  // with Count 0 and their blocks released. Only then is the previous catalogue restored, and no
  // scan follows.
  ~ScannedFonts() {
    platform::SetFontCatalogue(std::make_shared<FixtureFontCatalogue>());
    ScanFonts();
    platform::SetFontCatalogue(previous_);
  }

 private:
  std::shared_ptr<const platform::FontCatalogue> previous_;
};

// Gives names 1..Count in list order, which is the sorted order the scan left.
std::vector<std::string> Names(const TFontList& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 1; i <= list.Count; ++i) names.push_back(list.Name(i).str());
  return names;
}

// Gives one entry per family slot, in the order any, roman, swiss, modern, script, decorative. A
// slot holding 0 yields Name(0), which the cases expect to be an empty string.
std::vector<std::string> BestNames(const TFontList& list) {
  std::vector<std::string> names;
  for (std::int32_t i : list.Best) names.push_back(list.Name(i).str());
  return names;
}

// ---- sorting ----------------------------------------------------------------

bool IntNotLess(const void* a, const void* b) { return *static_cast<const int*>(a) >= *static_cast<const int*>(b); }

// The expected result is std::sort applied only to items lo..hi of a copy, with everything outside
// the range left in place. A sort that strays before lo or past hi therefore fails. The cases
// cover sorted, reversed and repeated values, an inner range, and one-element ranges.
TEST(FontChoice, QuickSortPtrsSortsTheRangeOnly) {
  struct Case {
    std::vector<int> values;
    int lo, hi;
  };
  const std::vector<Case> cases = {
      {{5, 3, 9, 1, 7}, 0, 4},
      {{1, 2, 3, 4, 5, 6}, 0, 5},
      {{6, 5, 4, 3, 2, 1}, 0, 5},
      {{2, 2, 1, 2, 1, 1, 2}, 0, 6},
      {{9, 8, 7, 6, 5}, 1, 3},  // the ends stay where they are
      {{4}, 0, 0},
      {{3, 1}, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<int> values = c.values;
    std::vector<void*> items;
    // The items point into `values`, so sorting moves only pointers; reading them back in item
    // order gives the sorted values.
    for (int& v : values) items.push_back(&v);
    QuickSortPtrs(items.data(), c.lo, c.hi, IntNotLess);
    std::vector<int> got;
    for (void* p : items) got.push_back(*static_cast<int*>(p));
    std::vector<int> expected = c.values;
    std::sort(expected.begin() + c.lo, expected.begin() + c.hi + 1);
    EXPECT_EQ(got, expected);
  }
}

// ---- scanning ---------------------------------------------------------------

TEST(FontChoice, ScanSortsFontsIntoLatinAndCyrillicLists) {
  // Expected split: 'Alpha' has an ANSI face with Latin glyphs and a Russian face, so it is in
  // both lists. 'Plain' (ANSI, no glyphs) is Latin, and 'Old Cyr' is Cyrillic through its glyphs.
  // 'Bitmap' (not TrueType) and 'Greek' (charset 161) are in neither list.
  ScannedFonts scanned(Catalogue({
      {"Zeta", RUSSIAN_CHARSET, kRoman, {}},
      {"beta", ANSI_CHARSET, kSwiss, kLatinGlyphs},
      {"Alpha", ANSI_CHARSET, kRoman, kLatinGlyphs},
      {"Alpha", RUSSIAN_CHARSET, kRoman, {}},
      {"Old Cyr", ANSI_CHARSET, kRoman, kOldCyrillicGlyphs},
      {"Plain", ANSI_CHARSET, kSwiss, {}},  // neither: with the Latin fonts
      {"Bitmap", RUSSIAN_CHARSET, kRoman, {}, false},
      {"Greek", 161, kRoman, kLatinGlyphs},
  }));
  // In byte order: capitals before small letters.
  EXPECT_EQ(Names(InstalledFonts()[0]), (std::vector<std::string>{"Alpha", "Plain", "beta"}));
  // 'Old Cyr' sorts before 'Zeta' because 'O' (0x4F) is below 'Z' (0x5A).
  EXPECT_EQ(Names(InstalledFonts()[1]), (std::vector<std::string>{"Alpha", "Old Cyr", "Zeta"}));
  // The scan sets IsNT on both lists, so the NT suffix " CYR" is what the replacement tests
  // expect.
  EXPECT_TRUE(InstalledFonts()[0].IsNT);
  EXPECT_TRUE(InstalledFonts()[1].IsNT);
  // FindFontName counts from 1 and compares bytes exactly. 'Old Cyr' is second; its lower-case
  // spelling, and a name found only in the other list, give 0.
  EXPECT_EQ(FindFontName(InstalledFonts()[1], "Old Cyr"), 2);
  EXPECT_EQ(FindFontName(InstalledFonts()[1], "old cyr"), 0);
  EXPECT_EQ(FindFontName(InstalledFonts()[0], "Zeta"), 0);
}

// The cases trace the choice. At two faces each, 'Mirel Rmn' is chosen over 'Antiqua'. With three
// faces against two, 'Antiqua' wins, its ANSI face counting as well. A family class above 5 fills
// no slot. In every case here the default equals the any-family slot.
TEST(FontChoice, BestFontOfEachFamilyAndDefault) {
  struct Case {
    const char* what;
    std::vector<FaceSpec> faces;
    int list;
    std::vector<std::string> best;  // any, roman, swiss, modern, script, decorative
    std::string defaultName;
    BYTE defaultPitchAndFamily, defaultCharSet;
  };
  const std::vector<Case> cases = {
      {"own fonts win at equal face counts",
       {{"Antiqua", RUSSIAN_CHARSET, kRoman, {}}, {"Antiqua", RUSSIAN_CHARSET, kRoman, {}},
        {"Mirel Rmn", RUSSIAN_CHARSET, kRoman, {}}, {"Mirel Rmn", RUSSIAN_CHARSET, kRoman, {}},
        {"Grotesk", RUSSIAN_CHARSET, kSwiss, {}}, {"Mirel Hlv", RUSSIAN_CHARSET, kSwiss, {}},
        {"Mirel Mono", RUSSIAN_CHARSET, kModern, {}}},
       1,
       {"Mirel Rmn", "Mirel Rmn", "Mirel Hlv", "Mirel Mono", "", ""},
       "Mirel Rmn", kRoman, RUSSIAN_CHARSET},
      {"more faces win",
       {{"Antiqua", RUSSIAN_CHARSET, kRoman, {}}, {"Antiqua", RUSSIAN_CHARSET, kRoman, {}},
        {"Antiqua", ANSI_CHARSET, kRoman, kLatinGlyphs}, {"Mirel Rmn", RUSSIAN_CHARSET, kRoman, {}},
        {"Mirel Rmn", RUSSIAN_CHARSET, kRoman, {}}},
       1,
       {"Antiqua", "Antiqua", "", "", "", ""},
       // The face in the list's character set, though the family's first is ANSI.
       "Antiqua", kRoman, RUSSIAN_CHARSET},
      {"Latin list: fonts with ANSI faces; no roman or swiss, so modern is the default",
       {{"Antiqua", RUSSIAN_CHARSET, kRoman, {}}, {"Typewriter", ANSI_CHARSET, kModern, kLatinGlyphs},
        {"Kursiv", ANSI_CHARSET, VARIABLE_PITCH | FF_SCRIPT, kLatinGlyphs}},
       0,
       {"Typewriter", "", "", "Typewriter", "Kursiv", ""},
       "Typewriter", kModern, ANSI_CHARSET},
      {"any-family slot from the first family that has a font",
       {{"Zier", ANSI_CHARSET, VARIABLE_PITCH | FF_DECORATIVE, kLatinGlyphs}},
       0,
       {"Zier", "", "", "", "", "Zier"},
       "Zier", VARIABLE_PITCH | FF_DECORATIVE, ANSI_CHARSET},
      {"a font of the any-family class keeps that slot and is the default",
       {{"Egal", ANSI_CHARSET, VARIABLE_PITCH, kLatinGlyphs}},
       0,
       {"Egal", "", "", "", "", ""},
       "Egal", VARIABLE_PITCH, ANSI_CHARSET},
      {"family class beyond 5 is no choice",
       {{"Fremd", ANSI_CHARSET, 0x60, kLatinGlyphs}},
       0,
       {"", "", "", "", "", ""},
       "", 0, 0},
  };
  // Each case scans its own catalogue. The ScannedFonts of the loop body empties the lists again
  // before the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScannedFonts scanned(Catalogue(c.faces));
    const TFontList& list = InstalledFonts()[c.list];
    EXPECT_EQ(BestNames(list), c.best);
    // Sentinel values show whether DefaultCyrillicFont wrote its outputs. When it returns FALSE
    // they must stay as set.
    platform::String255 name = "unchanged";
    std::uint8_t pitchAndFamily = 77, charSet = 77;
    EXPECT_EQ(DefaultCyrillicFont(list, name, pitchAndFamily, charSet), !c.defaultName.empty());
    if (c.defaultName.empty()) {
      EXPECT_EQ(name, "unchanged");
      EXPECT_EQ(pitchAndFamily, 77);
      EXPECT_EQ(charSet, 77);
    } else {
      EXPECT_EQ(name.str(), c.defaultName);
      EXPECT_EQ(pitchAndFamily, c.defaultPitchAndFamily);
      EXPECT_EQ(charSet, c.defaultCharSet);
    }
  }
}

// ---- replacing a document font ---------------------------------------------

TEST(FontChoice, FindCyrillicFontKeepsNormalisesOrReplaces) {
  // In this list the best roman font is 'Times', with three faces against one for 'Mirel Rmn', and
  // it is also the any-family font. The best swiss font is 'Arial CYR' and the best modern one is
  // 'Courier CYR'.
  ScannedFonts scanned(Catalogue({
      {"Arial CYR", RUSSIAN_CHARSET, kSwiss, {}},
      {"Courier CYR", RUSSIAN_CHARSET, kModern, {}},
      {"Mirel Rmn", RUSSIAN_CHARSET, kRoman, {}},
      {"Times", RUSSIAN_CHARSET, kRoman, {}},
      {"Times", RUSSIAN_CHARSET, kRoman, {}},
      {"Times", RUSSIAN_CHARSET, kRoman, {}},
  }));
  const TFontList& cyrillic = InstalledFonts()[1];
  // A 29-character name gets no suffix (see the next test), so it and the 28-character name are
  // both replaced by the best font of their family.
  const std::string long28(28, 'x');
  const std::string long29(29, 'x');
  struct Case {
    std::string name;
    std::uint8_t family;
    bool replaced;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Times", kFontFamilySwiss, false, "Times"},            // in the list: kept
      {"Arial", kFontFamilyRoman, true, "Arial CYR"},         // NT suffix
      {"Times Cyr", kFontFamilySwiss, true, "Times"},         // suffix dropped
      {"Times CYR", kFontFamilySwiss, true, "Times"},
      {"Courier CE", kFontFamilyRoman, true, "Courier CYR"},  // " CE" becomes " CYR"
      {"Helvetica CE", kFontFamilyModern, true, "Courier CYR"},  // best modern
      {"Helvetica", kFontFamilyScript, true, "Times"},        // no script font: best of any
      {"Helvetica", 9, true, "Times"},                        // no such family: any
      {long28, kFontFamilySwiss, true, "Arial CYR"},
      {long29, kFontFamilyRoman, true, "Times"},
      {" Cyr", kFontFamilySwiss, true, "Arial CYR"},          // the suffix alone is a name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::String255 name(c.name);
    // `cyrillic` is passed as TRUE throughout.
    EXPECT_EQ(FindCyrillicFont(cyrillic, name, c.family, true), c.replaced);
    EXPECT_EQ(name.str(), c.expected);
  }
}

TEST(FontChoice, WithoutFontsNamesAreOnlyNormalised) {
  struct Case {
    bool nt;
    std::string name, expected;
  };
  const std::vector<Case> cases = {
      {true, "Arial", "Arial CYR"},  {false, "Arial", "Arial Cyr"},     {false, "Arial CE", "Arial Cyr"},
      {true, "Arial Cyr", "Arial"},  {true, std::string(29, 'y'), std::string(29, 'y')},
      {true, "", " CYR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A default TFontList has Count 0, so no name is ever found and the call returns TRUE after
    // only normalising. IsNT picks " CYR" or " Cyr". The 29-character name comes back unchanged,
    // and an empty name becomes the bare suffix.
    TFontList list;
    list.IsNT = c.nt;
    platform::String255 name(c.name);
    EXPECT_TRUE(FindCyrillicFont(list, name, kFontFamilyRoman, true));
    EXPECT_EQ(name.str(), c.expected);
  }
  // A system without any font: both lists empty, names normalised for NT.
  ScannedFonts scanned(std::make_shared<FixtureFontCatalogue>());
  // With no fonts the scan still sets IsNT on both lists, so names get " CYR", and
  // DefaultCyrillicFont returns FALSE.
  for (const TFontList& list : InstalledFonts()) {
    EXPECT_EQ(list.Count, 0);
    platform::String255 name = "Tahoma";
    EXPECT_TRUE(FindCyrillicFont(list, name, kFontFamilySwiss, true));
    EXPECT_EQ(name, "Tahoma CYR");
    std::uint8_t pf = 0, cs = 0;
    EXPECT_FALSE(DefaultCyrillicFont(list, name, pf, cs));
  }
}

// ---- lifecycle --------------------------------------------------------------

TEST(FontChoice, RescanReplacesTheListsWithoutLeaking) {
  auto fonts = Catalogue({{"Alpha", ANSI_CHARSET, kRoman, kLatinGlyphs}, {"Zeta", RUSSIAN_CHARSET, kRoman, {}}});
  ScannedFonts scanned(fonts);
  // The count of global blocks must be the same after a second scan, so the scan releases the old
  // blocks of both lists. The names show the lists rebuilt with the same content.
  const SIZE_T blocks = platform::GlobalBlockCount();
  ScanFonts();
  EXPECT_EQ(platform::GlobalBlockCount(), blocks);
  EXPECT_EQ(Names(InstalledFonts()[0]), std::vector<std::string>{"Alpha"});
  EXPECT_EQ(Names(InstalledFonts()[1]), std::vector<std::string>{"Zeta"});
}

TEST(FontChoice, ListThatCannotBeAllocatedStaysEmpty) {
  ScannedFonts scanned(Catalogue({{"Alpha", ANSI_CHARSET, kRoman, kLatinGlyphs}}));
  // Under the lowered block limit the scan leaves both lists empty and without a default. The old
  // limit is restored before the checks, so the destructor's rescan runs without it.
  const SIZE_T old = platform::SetGlobalBlockLimit(4);
  ScanFonts();
  platform::SetGlobalBlockLimit(old);
  for (const TFontList& list : InstalledFonts()) {
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.DefaultIndex, 0);
    platform::String255 name = "Alpha";
    // IsNT is still set on a list that could not be filled, as the appended " CYR" shows.
    EXPECT_TRUE(FindCyrillicFont(list, name, kFontFamilyRoman, true));
    EXPECT_EQ(name, "Alpha CYR");
  }
}

TEST(FontChoice, InstalledDejaVuServesBothLanguages) {
  ScannedFonts scanned(nullptr);
  // The catalogue is set to null, and the test is skipped unless the resulting Cyrillic list holds
  // 'DejaVu Serif'.
  if (FindFontName(InstalledFonts()[1], "DejaVu Serif") == 0) GTEST_SKIP() << "DejaVu fonts are not installed";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(FindFontName(InstalledFonts()[i], "DejaVu Sans"), 0);
    platform::String255 name;
    std::uint8_t pf = 0, cs = 0;
    ASSERT_TRUE(DefaultCyrillicFont(InstalledFonts()[i], name, pf, cs));
    // In both lists the default must be of the roman class, in ANSI_CHARSET for the Latin list and
    // RUSSIAN_CHARSET for the Cyrillic one.
    EXPECT_EQ(pf >> 4, kFontFamilyRoman) << name.str();
    EXPECT_EQ(cs, i == 1 ? RUSSIAN_CHARSET : ANSI_CHARSET);
  }
}

TEST(FontChoice, SystemIsOfTheNtFamily) { EXPECT_TRUE(IsWinNT()); }

}  // namespace
}  // namespace mireld
