/*
 * Converts GUIDs between their binary fields and the 38-character braced text, for both the
 * platform ParseGuid/FormatGuid functions and the C entry points built on them. Parse walks the
 * text once and checks the dashes at fixed positions. It packs each hex pair into a 16-byte
 * buffer, then assembles the fields most significant byte first. The C entry points add the null
 * checks, the cleared output on bad text, and the room and terminator rule for 16-bit output.
 */
#include "platform/com/guid.h"

namespace platform {
namespace {

// Returns the digit value 0 to 15, or -1 for any other character, which Parse turns into a
// failure.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Groups of hex digits between the braces: 8-4-4-4-12.
template <class Char>
std::optional<GUID> Parse(std::basic_string_view<Char> text) {
  // Two braces, 32 hex digits and four dashes make 38 characters. Checking the length first means
  // the loop below never indexes past the end.
  constexpr std::size_t kLength = 38;
  if (text.size() != kLength || text.front() != '{' || text.back() != '}') return std::nullopt;
  std::uint8_t bytes[16];
  std::size_t next = 0;
  for (std::size_t i = 1; i + 1 < kLength;) {
    // Positions 9, 14, 19 and 24 hold the four dashes of the 8-4-4-4-12 grouping. Every other step
    // consumes two digits, so exactly 16 bytes are filled.
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (text[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    int hi = HexValue(static_cast<char16_t>(text[i]));
    int lo = HexValue(static_cast<char16_t>(text[i + 1]));
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[next++] = static_cast<std::uint8_t>(hi * 16 + lo);
    i += 2;
  }
  GUID guid{};
  // Data1, Data2 and Data3 take their bytes in text order, most significant first:
  // "{00000001-0002-..." gives Data1 = 1 and Data2 = 2.
  guid.Data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
               bytes[3];
  guid.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  guid.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int k = 0; k < 8; ++k) guid.Data4[k] = bytes[8 + k];
  return guid;
}

HRESULT FromString(LPCOLESTR text, GUID* out) {
  if (out == nullptr || text == nullptr) return E_INVALIDARG;
  std::optional<GUID> guid = ParseGuid(std::u16string_view(text));
  *out = guid.value_or(GUID_NULL);
  return guid ? S_OK : CO_E_CLASSSTRING;
}

}  // namespace

std::optional<GUID> ParseGuid(std::string_view text) { return Parse(text); }
std::optional<GUID> ParseGuid(std::u16string_view text) { return Parse(text); }

std::string FormatGuid(const GUID& guid) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text = "{";
  auto put = [&](std::uint32_t value, int digits) {
    // Emits `digits` hex digits of value, highest nibble first; value 0x2 with 4 digits becomes
    // "0002".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += kHex[(value >> shift) & 15];
  };
  put(guid.Data1, 8);
  text += '-';
  put(guid.Data2, 4);
  text += '-';
  put(guid.Data3, 4);
  text += '-';
  put(guid.Data4[0], 2);
  put(guid.Data4[1], 2);
  text += '-';
  for (int k = 2; k < 8; ++k) put(guid.Data4[k], 2);
  text += '}';
  return text;
}

}  // namespace platform

extern "C" {

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) { return platform::FromString(text, clsid); }

HRESULT IIDFromString(LPCOLESTR text, IID* iid) { return platform::FromString(text, iid); }

int StringFromGUID2(REFGUID guid, LPOLESTR out, int room) {
  std::string text = platform::FormatGuid(guid);
  // FormatGuid always yields 38 characters, so room must be at least 39 to fit the terminator.
  // With room 38 nothing is written and 0 is returned.
  if (out == nullptr || room < static_cast<int>(text.size()) + 1) return 0;
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<OLECHAR>(text[i]);
  out[text.size()] = 0;
  return static_cast<int>(text.size()) + 1;
}

}  // extern "C"
