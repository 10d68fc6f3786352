/*
 * Converts dictionary words between the module's single-byte text and two byte layouts, using
 * fixed 256-entry tables built at compile time. Writing a stored form picks the German or the
 * Russian table, while one shared table reads either layout back. The index keys use two more
 * tables that fold case and give each umlaut and ß a key position next to its base letter. Apply
 * maps every byte of a copy through a table, and FromStoredForm does the same in place.
 */
#include "dictfile/stored_form.h"

#include <array>
#include <cstdint>

namespace mireld {

namespace {

using Map = std::array<std::uint8_t, 256>;

constexpr Map Identity() {
  Map m{};
  for (int b = 0; b < 256; ++b) m[b] = static_cast<std::uint8_t>(b);
  return m;
}

constexpr Map MakeGermanStored() {
  Map m = Identity();
  m[0xC4] = 0xF2; m[0xD6] = 0xF3; m[0xDC] = 0xF4;
  m[0xE4] = 0xF5; m[0xF6] = 0xF6; m[0xFC] = 0xF7; m[0xDF] = 0xF8;
  return m;
}

constexpr Map MakeRussianStored() {
  Map m = Identity();
  // 0x80-0xBF has no place in the stored layout; Ё and ё are among them.
  for (int b = 0x80; b <= 0xBF; ++b) m[b] = 0xFE;
  // The two Cyrillic ranges move by different amounts: 0xC0-0xEF goes to 0x80-0xAF and 0xF0-0xFF
  // goes to 0xE0-0xEF. kFromStored undoes this by adding 0x40 and 0x10.
  for (int b = 0xC0; b <= 0xEF; ++b) m[b] = static_cast<std::uint8_t>(b - 0x40);
  for (int b = 0xF0; b <= 0xFF; ++b) m[b] = static_cast<std::uint8_t>(b - 0x10);
  return m;
}

constexpr Map MakeFromStored() {
  Map m = Identity();
  for (int b = 0x80; b <= 0xAF; ++b) m[b] = static_cast<std::uint8_t>(b + 0x40);
  // Stored bytes 0xB0-0xDF and 0xF9-0xFF have no letter and read back as 0x98; the 0xFE written
  // for a lost Russian byte is among them.
  for (int b = 0xB0; b <= 0xDF; ++b) m[b] = 0x98;
  for (int b = 0xE0; b <= 0xEF; ++b) m[b] = static_cast<std::uint8_t>(b + 0x10);
  constexpr std::uint8_t kHigh[] = {0xA8, 0xB8, 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
  // Stored 0xF0-0xF8 read back through kHigh, so 0xF2 gives 0xC4 (Ä) and 0xF8 gives 0xDF (ß).
  for (int i = 0; i < 9; ++i) m[0xF0 + i] = kHigh[i];
  for (int b = 0xF9; b <= 0xFF; ++b) m[b] = 0x98;
  return m;
}

// Shared by both keys for 0x00-0x7A: fold to capitals, then open one free key
// position after A, O, S and U for the umlauts and ß.
constexpr std::uint8_t AsciiKey(std::uint8_t b) {
  if (b >= 'a' && b <= 'z') b = static_cast<std::uint8_t>(b - 0x20);
  if (b < 0x42) return b;
  // The gaps traced: 'B' 0x42 becomes 0x43, leaving 0x42 for Ä; 'P' 0x50 becomes 0x52 after Ö at
  // 0x51; 'T' 0x54 becomes 0x57 after ß at 0x56; 'V' 0x56 becomes 0x5A after Ü at 0x59.
  if (b <= 0x4F) return static_cast<std::uint8_t>(b + 1);
  if (b <= 0x53) return static_cast<std::uint8_t>(b + 2);
  if (b <= 0x55) return static_cast<std::uint8_t>(b + 3);
  return static_cast<std::uint8_t>(b + 4);
}

constexpr Map MakeGermanKey() {
  Map m = Identity();
  for (int b = 0; b <= 0x7A; ++b) m[b] = AsciiKey(static_cast<std::uint8_t>(b));
  for (int b = 0xC0; b <= 0xFF; ++b) m[b] = static_cast<std::uint8_t>((b + 0x20) & 0xFF);
  // These follow the 0xC0-0xFF loop, so they overwrite its entries for the umlauts and ß, and
  // upper and lower case share one key.
  m[0xE4] = m[0xC4] = 0x42;
  m[0xF6] = m[0xD6] = 0x51;
  m[0xFC] = m[0xDC] = 0x59;
  m[0xDF] = 0x56;
  return m;
}

constexpr Map MakeRussianKey() {
  Map m = Identity();
  for (int b = 0; b <= 0x7A; ++b) m[b] = AsciiKey(static_cast<std::uint8_t>(b));
  m[0xA8] = m[0xB8] = 0x85;  // Ё sorts as Е
  // Masking with 0x1F folds both cases onto one key: А 0xC0 and а 0xE0 give 0x80, and Я 0xDF and я
  // 0xFF give 0x9F. The loop does not reach 0xA8 and 0xB8, so Ё keeps the key of Е set above.
  for (int b = 0xC0; b <= 0xFF; ++b) m[b] = static_cast<std::uint8_t>(0x80 + ((b - 0xC0) & 0x1F));
  return m;
}

constexpr Map kGermanStored = MakeGermanStored();
constexpr Map kRussianStored = MakeRussianStored();
constexpr Map kFromStored = MakeFromStored();
constexpr Map kGermanKey = MakeGermanKey();
constexpr Map kRussianKey = MakeRussianKey();

platform::String255 Apply(const platform::String255& s, const Map& m) {
  platform::String255 r = s;
  // String255 positions run from 1 to size(), and byte(i) serves as the table index; the length is
  // left as it is.
  for (std::size_t i = 1; i <= r.size(); ++i) r[i] = static_cast<char>(m[r.byte(i)]);
  return r;
}

}  // namespace

platform::String255 GermanToStoredForm(const platform::String255& s) { return Apply(s, kGermanStored); }
platform::String255 RussianToStoredForm(const platform::String255& s) { return Apply(s, kRussianStored); }

platform::String255 ToStoredForm(const platform::String255& s, bool russian) {
  return russian ? RussianToStoredForm(s) : GermanToStoredForm(s);
}

void FromStoredForm(platform::String255& s) {
  for (std::size_t i = 1; i <= s.size(); ++i) s[i] = static_cast<char>(kFromStored[s.byte(i)]);
}

platform::String255 GermanIndexKey(const platform::String255& s) { return Apply(s, kGermanKey); }
platform::String255 RussianIndexKey(const platform::String255& s) { return Apply(s, kRussianKey); }

platform::String255 MakeIndexKey(const platform::String255& s, bool russian) {
  return russian ? RussianIndexKey(s) : GermanIndexKey(s);
}

}  // namespace mireld
