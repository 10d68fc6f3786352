// Compile-time conversion of UTF-8 source literals into the module's single-byte
// text: cp1251("дом") for Russian (Windows-1251), latin1("für") for German.
// Keep the result in a variable (constexpr auto k = cp1251("...")) before taking a view.
// A character the target page cannot hold fails the build.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

template <std::size_t N>
struct SingleByteLiteral {
  char data[N] = {};
  std::size_t size = 0;
  constexpr std::string_view view() const { return std::string_view(data, size); }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(data, size); }
};

namespace literals_detail {

constexpr char32_t decode_utf8(const char* s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) { ++i; return b; }
  int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : 1;
  char32_t cp = b & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra; ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// Windows-1251 for the Cyrillic letters and the few signs the module uses.
constexpr int to_cp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  switch (cp) {
    case 0x0401: return 0xA8;  // Ё
    case 0x0451: return 0xB8;  // ё
    case 0x00A0: return 0xA0;
    case 0x00AB: return 0xAB;
    case 0x00BB: return 0xBB;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x2116: return 0xB9;  // №
    case 0x00A7: return 0xA7;
    case 0x00B0: return 0xB0;
  }
  return -1;
}

constexpr int to_latin1(char32_t cp) { return cp < 0x100 ? static_cast<int>(cp) : -1; }

template <std::size_t N, typename Map>
consteval SingleByteLiteral<N> convert(const char (&s)[N], Map map) {
  SingleByteLiteral<N> out;
  std::size_t i = 0;
  while (i < N - 1) {
    int b = map(decode_utf8(s, i));
    if (b < 0) throw "character not representable in the target code page";
    out.data[out.size++] = static_cast<char>(b);
  }
  return out;
}

}  // namespace literals_detail

template <std::size_t N>
consteval SingleByteLiteral<N> cp1251(const char (&s)[N]) {
  return literals_detail::convert(s, literals_detail::to_cp1251);
}

template <std::size_t N>
consteval SingleByteLiteral<N> latin1(const char (&s)[N]) {
  return literals_detail::convert(s, literals_detail::to_latin1);
}

}  // namespace platform
