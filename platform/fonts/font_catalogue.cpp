/*
 * Stores the faces and glyph contour counts of the test catalogue, and keeps the process-wide
 * current catalogue behind one mutex. A catalogue set by SetFontCatalogue wins; otherwise the
 * installed one is built on first need and reused after that.
 */
#include "platform/fonts/font_catalogue.h"

#include <mutex>
#include <utility>

namespace platform {

// Faces and glyph maps are pushed in step, so index i of Faces() always matches glyphs_[i].
void FixtureFontCatalogue::Add(FontFace face, std::map<char32_t, int> contours) {
  faces_.push_back(std::move(face));
  glyphs_.push_back(std::move(contours));
}

// An index past the last face and a character the face lacks both give 0, the same as no glyph.
int FixtureFontCatalogue::GlyphContours(std::size_t face, char32_t ch) const {
  if (face >= glyphs_.size()) return 0;
  auto it = glyphs_[face].find(ch);
  return it == glyphs_[face].end() ? 0 : it->second;
}

namespace {

std::mutex& CatalogueMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<const FontCatalogue>& Current() {
  static std::shared_ptr<const FontCatalogue> current;
  return current;
}

std::shared_ptr<const FontCatalogue>& Installed() {
  static std::shared_ptr<const FontCatalogue> installed;
  return installed;
}

}  // namespace

std::shared_ptr<const FontCatalogue> CurrentFontCatalogue() {
  std::lock_guard lock(CatalogueMutex());
  // Building under the mutex means callers racing at the first use still read the installed fonts
  // only once.
  if (Current()) return Current();
  // Reading the installed fonts takes a while; it is done once per process.
  if (!Installed()) Installed() = MakeInstalledFontCatalogue();
  return Installed();
}

std::shared_ptr<const FontCatalogue> SetFontCatalogue(std::shared_ptr<const FontCatalogue> catalogue) {
  std::lock_guard lock(CatalogueMutex());
  auto previous = std::exchange(Current(), std::move(catalogue));
  // When nothing was set, the installed catalogue (possibly still null) is returned. Restoring
  // either value later makes the installed fonts current again.
  return previous ? previous : Installed();
}

}  // namespace platform
