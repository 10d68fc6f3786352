#include "module/model/letters.h"

#include <array>
#include <cstdint>

#include "platform/files/file_names.h"

namespace mireld {


namespace {

// The 33 Russian letters in alphabetical order, Ё/ё after Е/е, upper and lower
// aligned index by index.
constexpr std::array<std::uint8_t, 33> MakeCyrTable(std::uint8_t first, std::uint8_t yo) {
  std::array<std::uint8_t, 33> t{};
  int k = 0;
  for (int i = 0; i < 6; ++i) t[k++] = static_cast<std::uint8_t>(first + i);
  t[k++] = yo;
  for (int i = 6; i < 32; ++i) t[k++] = static_cast<std::uint8_t>(first + i);
  return t;
}

constexpr auto kCyrUpper = MakeCyrTable(0xC0, 0xA8);
constexpr auto kCyrLower = MakeCyrTable(0xE0, 0xB8);

// Byte-indexed maps built from the two tables, so a case change is one load.
struct CyrMaps {
  std::array<std::uint8_t, 256> up{};
  std::array<std::uint8_t, 256> low{};
  std::array<bool, 256> is_upper{};
  std::array<bool, 256> is_lower{};
};

constexpr CyrMaps MakeCyrMaps() {
  CyrMaps m;
  for (int b = 0; b < 256; ++b) {
    m.up[b] = static_cast<std::uint8_t>(b);
    m.low[b] = static_cast<std::uint8_t>(b);
  }
  for (std::size_t i = 0; i < kCyrUpper.size(); ++i) {
    m.up[kCyrLower[i]] = kCyrUpper[i];
    m.low[kCyrUpper[i]] = kCyrLower[i];
    m.is_upper[kCyrUpper[i]] = true;
    m.is_lower[kCyrLower[i]] = true;
  }
  return m;
}

constexpr CyrMaps kCyr = MakeCyrMaps();

constexpr std::uint8_t U(char ch) { return static_cast<std::uint8_t>(ch); }
constexpr char C(std::uint8_t b) { return static_cast<char>(b); }

}  // namespace

char UpCaseGerman(char ch) {
  std::uint8_t b = U(ch);
  switch (b) {
    case 0xE4: return C(0xC4);
    case 0xF6: return C(0xD6);
    case 0xFC: return C(0xDC);
  }
  return (b >= 'a' && b <= 'z') ? C(b - 0x20) : ch;
}

char LoCaseGerman(char ch) {
  std::uint8_t b = U(ch);
  switch (b) {
    case 0xC4: return C(0xE4);
    case 0xD6: return C(0xF6);
    case 0xDC: return C(0xFC);
  }
  return (b >= 'A' && b <= 'Z') ? C(b + 0x20) : ch;
}

bool IsGermanUpper(char ch) {
  std::uint8_t b = U(ch);
  return (b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC;
}

bool IsGermanLower(char ch) {
  std::uint8_t b = U(ch);
  return (b >= 'a' && b <= 'z') || b == 0xDF || b == 0xE4 || b == 0xF6 || b == 0xFC;
}

char UpCaseCyr(char ch) { return C(kCyr.up[U(ch)]); }
char LoCaseCyr(char ch) { return C(kCyr.low[U(ch)]); }
bool IsCyrUpper(char ch) { return kCyr.is_upper[U(ch)]; }
bool IsCyrLower(char ch) { return kCyr.is_lower[U(ch)]; }

std::string ModuleDirectory() {
  std::string dir = platform::ModuleDirectoryOf(reinterpret_cast<const void*>(&ModuleDirectory));
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace mireld
