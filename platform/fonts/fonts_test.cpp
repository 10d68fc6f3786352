/*
 * Tests the font calls of gdi_fonts.h against a hand-filled fixture catalogue, and checks the
 * installed catalogue only for what holds on any system. Each test makes its catalogue current
 * through the CurrentCatalogue guard, which restores the previous one on scope exit. It then
 * creates a display information context, through which enumeration and glyph outlines are reached.
 * Collect records each face EnumFontFamiliesA reports into a Collector passed as the LPARAM.
 * Contours counts the polygon headers of a GGO_NATIVE outline.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts/font_catalogue.h"
#include "platform/fonts/gdi_fonts.h"

namespace {

using platform::FontFace;
using platform::FixtureFontCatalogue;

// The defaults give a TrueType face of weight 400 with variable pitch and the roman family; italic
// stays false.
FontFace Face(const char* family, const char* style, BYTE charSet, BYTE pitchAndFamily = VARIABLE_PITCH | FF_ROMAN,
              LONG weight = 400, bool trueType = true) {
  FontFace f;
  f.family = family;
  f.style = style;
  f.charSet = charSet;
  f.pitchAndFamily = pitchAndFamily;
  f.weight = weight;
  f.trueType = trueType;
  return f;
}

// Makes `catalogue` current for the test and restores the previous one.
class CurrentCatalogue {
 public:
  // SetFontCatalogue hands back the old catalogue. The destructor puts it back even when an ASSERT
  // leaves the test early.
  explicit CurrentCatalogue(std::shared_ptr<const platform::FontCatalogue> c)
      : previous_(platform::SetFontCatalogue(std::move(c))) {}
  ~CurrentCatalogue() { platform::SetFontCatalogue(previous_); }

 private:
  std::shared_ptr<const platform::FontCatalogue> previous_;
};

// Serifa has regular and bold faces in both character sets, and its Russian bold face has no
// glyphs at all. Glatt and Pixel exist only in ANSI. Pixel is not an outline font, so it is
// reported with the raster type.
std::shared_ptr<FixtureFontCatalogue> SampleFonts() {
  auto c = std::make_shared<FixtureFontCatalogue>();
  c->Add(Face("Serifa", "Regular", ANSI_CHARSET), {{U'Ö', 4}, {U'È', 2}});
  c->Add(Face("Serifa", "Regular", RUSSIAN_CHARSET), {{U'И', 1}});
  c->Add(Face("Serifa", "Bold", ANSI_CHARSET, VARIABLE_PITCH | FF_ROMAN, 700), {{U'Ö', 5}});
  c->Add(Face("Serifa", "Bold", RUSSIAN_CHARSET, VARIABLE_PITCH | FF_ROMAN, 700));
  c->Add(Face("Glatt", "Regular", ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS));
  c->Add(Face("Pixel", "Regular", ANSI_CHARSET, FIXED_PITCH | FF_MODERN, 400, false));
  return c;
}

// The defaulted == compares every field, so expected lists are checked entry by entry and in
// order.
struct Seen {
  std::string name;
  BYTE charSet;
  LONG weight;
  DWORD type;
  bool operator==(const Seen&) const = default;
};

struct Collector {
  std::vector<Seen> seen;
  std::size_t stopAfter = 0;  // 0: never stop
};

// The callback expects a null metrics pointer. It returns 0 to stop the enumeration, and the tests
// expect EnumFontFamiliesA to return 0 then. Example: with stopAfter 2 it returns 1 for the first
// face and 0 for the second.
int Collect(const LOGFONTA* lf, const void* metrics, DWORD type, LPARAM data) {
  auto* c = reinterpret_cast<Collector*>(data);
  EXPECT_EQ(metrics, nullptr);
  c->seen.push_back({lf->lfFaceName, lf->lfCharSet, lf->lfWeight, type});
  return c->stopAfter != 0 && c->seen.size() >= c->stopAfter ? 0 : 1;
}

// Only the display driver name, in any letter case, yields a context. DeleteDC on the null handle
// of a refused one returns FALSE.
TEST(GdiFonts, InformationContextOnlyForTheDisplay) {
  struct Case {
    const char* driver;
    bool made;
  };
  for (const Case& c : std::vector<Case>{{"DISPLAY", true}, {"display", true}, {"WINSPOOL", false}, {nullptr, false}}) {
    SCOPED_TRACE(c.driver ? c.driver : "(null)");
    HDC dc = CreateICA(c.driver, nullptr, nullptr, nullptr);
    EXPECT_EQ(dc != nullptr, c.made);
    EXPECT_EQ(DeleteDC(dc), c.made ? TRUE : FALSE);
  }
}

TEST(GdiFonts, EnumeratesFamiliesOrTheFacesOfOne) {
  CurrentCatalogue current(SampleFonts());
  HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  struct Case {
    const char* family;
    std::size_t stopAfter;
    std::vector<Seen> expected;
    int result;
  };
  // An empty name behaves like no name, so with stopAfter 1 it stops after Serifa and returns 0. A
  // name that is only a prefix of a family ("Serif") matches nothing, yet the enumeration still
  // returns 1.
  const std::vector<Case> cases = {
      // Without a name: the first face of each family in each character set.
      {nullptr, 0,
       {{"Serifa", 0, 400, TRUETYPE_FONTTYPE}, {"Serifa", 204, 400, TRUETYPE_FONTTYPE},
        {"Glatt", 0, 400, TRUETYPE_FONTTYPE}, {"Pixel", 0, 400, RASTER_FONTTYPE}},
       1},
      {"", 1, {{"Serifa", 0, 400, TRUETYPE_FONTTYPE}}, 0},
      // With a name, in any letter case: every face in every character set.
      {"sERIFA", 0,
       {{"Serifa", 0, 400, TRUETYPE_FONTTYPE}, {"Serifa", 204, 400, TRUETYPE_FONTTYPE},
        {"Serifa", 0, 700, TRUETYPE_FONTTYPE}, {"Serifa", 204, 700, TRUETYPE_FONTTYPE}},
       1},
      {"Serifa", 2, {{"Serifa", 0, 400, TRUETYPE_FONTTYPE}, {"Serifa", 204, 400, TRUETYPE_FONTTYPE}}, 0},
      {"Serif", 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family ? c.family : "(null)");
    Collector got;
    got.stopAfter = c.stopAfter;
    EXPECT_EQ(EnumFontFamiliesA(dc, c.family, Collect, reinterpret_cast<LPARAM>(&got)), c.result);
    EXPECT_EQ(got.seen, c.expected);
  }
  // A null context or a null callback fails with 0 before any callback runs, so none.seen stays
  // empty.
  Collector none;
  EXPECT_EQ(EnumFontFamiliesA(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&none)), 0);
  EXPECT_EQ(EnumFontFamiliesA(dc, nullptr, nullptr, 0), 0);
  EXPECT_TRUE(none.seen.empty());
  DeleteDC(dc);
}

// The context is made while SampleFonts is current. The guard then restores the old catalogue and
// an empty one is made current, yet Glatt is still found once through the context.
TEST(GdiFonts, ContextKeepsTheCatalogueItStartedWith) {
  HDC dc = nullptr;
  {
    CurrentCatalogue current(SampleFonts());
    dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  }
  CurrentCatalogue empty(std::make_shared<FixtureFontCatalogue>());
  Collector got;
  EnumFontFamiliesA(dc, "Glatt", Collect, reinterpret_cast<LPARAM>(&got));
  EXPECT_EQ(got.seen.size(), 1u);
  DeleteDC(dc);
}

// snprintf cuts a long name to fit lfFaceName and ends it with a NUL; every other field stays
// zero.
LOGFONTA Font(const char* name, BYTE charSet, LONG weight = 400) {
  LOGFONTA lf{};
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", name);
  lf.lfCharSet = charSet;
  lf.lfWeight = weight;
  return lf;
}

// Contours of `ch` in the font, counted by walking the polygon headers; -1
// when the outline is refused.
int Contours(HDC dc, const LOGFONTA& lf, UINT ch) {
  // The first GetGlyphOutlineA call, with size 0 and no buffer, asks for the needed size; the
  // second fills a buffer of exactly that size. The walk steps by each header's cb. A cb of 0
  // stops the walk uncounted, so a bad header cannot loop forever. Example: four contours need
  // four headers, so n ends at 4.
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS gm;
  DWORD size = GetGlyphOutlineA(dc, ch, GGO_NATIVE, &gm, 0, nullptr, &identity);
  int n = -1;
  if (size != GDI_ERROR) {
    std::vector<unsigned char> buffer(size);
    EXPECT_EQ(GetGlyphOutlineA(dc, ch, GGO_NATIVE, &gm, size, buffer.data(), &identity), size);
    n = 0;
    for (DWORD at = 0; at < size; ++n) {
      TTPOLYGONHEADER h;
      std::memcpy(&h, buffer.data() + at, sizeof h);
      EXPECT_EQ(h.dwType, TT_POLYGON_TYPE);
      if (h.cb == 0) break;
      at += h.cb;
    }
  }
  // The old font is selected back first, because a font still selected in a context cannot be
  // deleted.
  SelectObject(dc, old);
  EXPECT_EQ(DeleteObject(font), TRUE);
  return n;
}

TEST(GdiFonts, GlyphOutlineHasOnePolygonPerContour) {
  CurrentCatalogue current(SampleFonts());
  HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  struct Case {
    LOGFONTA font;
    UINT ch;
    int contours;
  };
  // When no face has the asked weight, the family's first face in that character set is used. A
  // missing character set, family or glyph, or a code above one byte, refuses the outline.
  const std::vector<Case> cases = {
      {Font("Serifa", ANSI_CHARSET), 0xD6, 4},             // Ö in code page 1252
      {Font("serifa", ANSI_CHARSET), 0xC8, 2},             // È
      {Font("Serifa", RUSSIAN_CHARSET), 0xC8, 1},          // И in code page 1251
      {Font("Serifa", ANSI_CHARSET, 700), 0xD6, 5},        // the bold face
      {Font("Serifa", ANSI_CHARSET, 600), 0xD6, 4},        // no such weight: the first face
      {Font("Serifa", RUSSIAN_CHARSET), 0xD6, -1},         // Ц: no glyph
      {Font("Serifa", 161), 0xD6, -1},                     // a character set the family lacks
      {Font("Nirgends", ANSI_CHARSET), 0xD6, -1},          // not installed
      {Font("Serifa", ANSI_CHARSET), 0x1D6, -1},           // not a byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font.lfFaceName) + " " + std::to_string(c.font.lfCharSet) + " " + std::to_string(c.ch));
    EXPECT_EQ(Contours(dc, c.font, c.ch), c.contours);
  }
  DeleteDC(dc);
}

TEST(GdiFonts, GlyphOutlineRefusesWhatItCannotServe) {
  CurrentCatalogue current(SampleFonts());
  HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  unsigned char buffer[64];
  // The context's own font has no glyphs.
  EXPECT_EQ(GetGlyphOutlineA(dc, 0xD6, GGO_NATIVE, nullptr, 0, nullptr, &identity), GDI_ERROR);
  LOGFONTA lf = Font("Serifa", ANSI_CHARSET);
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  EXPECT_EQ(GetGlyphOutlineA(dc, 0xD6, GGO_NATIVE, nullptr, 0, nullptr, &identity), 4 * sizeof(TTPOLYGONHEADER));
  EXPECT_EQ(GetGlyphOutlineA(dc, 0xD6, GGO_NATIVE, nullptr, 63, buffer, &identity), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(dc, 0xD6, GGO_NATIVE, nullptr, 0, nullptr, nullptr), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(dc, 0xD6, 1, nullptr, 0, nullptr, &identity), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(nullptr, 0xD6, GGO_NATIVE, nullptr, 0, nullptr, &identity), GDI_ERROR);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

TEST(GdiFonts, FontObjectsAreDeletedOnlyWhenNotSelected) {
  HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  LOGFONTA lf = Font("Serifa", ANSI_CHARSET);
  HFONT a = CreateFontIndirectA(&lf);
  HFONT b = CreateFontIndirectA(&lf);
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
  // SelectObject returns the font selected before; the first call returns the context's own font.
  HGDIOBJ stock = SelectObject(dc, a);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(SelectObject(dc, b), a);
  EXPECT_EQ(DeleteObject(b), FALSE);  // still selected
  EXPECT_EQ(DeleteObject(a), TRUE);
  EXPECT_EQ(DeleteObject(a), FALSE);  // already deleted
  // A deleted font cannot be selected and a null context selects nothing; both calls return null.
  EXPECT_EQ(SelectObject(dc, a), nullptr);
  EXPECT_EQ(SelectObject(nullptr, b), nullptr);
  EXPECT_EQ(SelectObject(dc, stock), b);
  EXPECT_EQ(DeleteObject(stock), FALSE);  // the context's own font stays
  // Deleting the context deselects its font.
  SelectObject(dc, b);
  EXPECT_EQ(DeleteDC(dc), TRUE);
  // A second DeleteDC of the same context fails. b is no longer selected anywhere, so deleting it
  // now succeeds.
  EXPECT_EQ(DeleteDC(dc), FALSE);
  EXPECT_EQ(DeleteObject(b), TRUE);
}

// The installed fonts differ from system to system; what holds on every one
// is checked always, what DejaVu fonts show only where they are installed.
TEST(InstalledFonts, ListsNamedFacesOfBothCharacterSets) {
  // Built directly, not through CurrentFontCatalogue, so the checks see the installed fonts
  // whatever catalogue is current.
  auto installed = platform::MakeInstalledFontCatalogue();
  bool dejaVu = false;
  for (std::size_t i = 0; i < installed->Faces().size(); ++i) {
    const FontFace& f = installed->Faces()[i];
    SCOPED_TRACE(f.family + " " + f.style);
    EXPECT_FALSE(f.family.empty());
    EXPECT_LE(f.family.size(), 31u);
    EXPECT_TRUE(f.charSet == ANSI_CHARSET || f.charSet == RUSSIAN_CHARSET);
    // A character no face is expected to cover must count 0 contours. И counts 1 in every Russian
    // face, because covered letters without marks count one.
    EXPECT_EQ(installed->GlyphContours(i, U'\U0010FFFD'), 0);
    if (f.charSet == RUSSIAN_CHARSET) {
      EXPECT_EQ(installed->GlyphContours(i, U'И'), 1);
    }
    if (f.family == "DejaVu Sans") dejaVu = true;
  }
  // The skip comes after the checks that hold everywhere, so those still run on systems without
  // DejaVu.
  if (!dejaVu) GTEST_SKIP() << "DejaVu fonts are not installed";
  struct Case {
    const char* family;
    BYTE pitchAndFamily;
  };
  // The guard is created after the skip, so a skipped test never changes the current catalogue.
  CurrentCatalogue current(installed);
  HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  for (const Case& c : std::vector<Case>{{"DejaVu Sans", VARIABLE_PITCH | FF_SWISS},
                                         {"DejaVu Serif", VARIABLE_PITCH | FF_ROMAN},
                                         {"DejaVu Sans Mono", FIXED_PITCH | FF_MODERN}}) {
    SCOPED_TRACE(c.family);
    Collector got;
    EnumFontFamiliesA(dc, c.family, Collect, reinterpret_cast<LPARAM>(&got));
    ASSERT_GE(got.seen.size(), 2u);
    // The regular face first, in both character sets.
    EXPECT_EQ(got.seen[0], (Seen{c.family, ANSI_CHARSET, 400, TRUETYPE_FONTTYPE}));
    EXPECT_EQ(got.seen[1], (Seen{c.family, RUSSIAN_CHARSET, 400, TRUETYPE_FONTTYPE}));
    bool found = false;
    for (const FontFace& f : installed->Faces()) {
      if (f.family == c.family) {
        EXPECT_EQ(f.pitchAndFamily, c.pitchAndFamily);
        found = true;
      }
    }
    EXPECT_TRUE(found);
    // Ö counts four through the table of marked letters, whatever the real outline looks like.
    EXPECT_EQ(Contours(dc, Font(c.family, ANSI_CHARSET), 0xD6), 4);
  }
  DeleteDC(dc);
}

}  // namespace
