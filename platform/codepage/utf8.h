// The one UTF-8 sequence decoder, with the three readings the system needs:
//
//   Strict     well-formed UTF-8 only (the platform converter): a lead byte
//              outside C2..F4, an overlong form, a surrogate or a value past
//              U+10FFFF is invalid, and the sequence ends unread at the byte
//              that broke it, so each maximal ill-formed part counts once.
//   Lenient    whatever the bytes say (the engine's codec): the lead byte
//              alone tells how many bytes follow (up to five), and those are
//              taken as they come; overlong forms and surrogates pass. A
//              sequence cut off by the end of the bytes is Truncated.
//   Streaming  markup read byte by byte (the HTML reader): the lead byte's
//              leading ones tell the length (up to six bytes); a byte that is
//              no continuation ends the sequence unread, and so does the end.
//
// The lead byte has been taken by the caller; the bytes after it come from a
// source with `int Peek()` (the next byte, or -1 at the end) and `void Take()`.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

enum class Utf8Policy { Strict, Lenient, Streaming };

struct Utf8Char {
  enum Status : std::uint8_t { Ok, Invalid, Truncated };
  char32_t value = 0;  // meaningful when Ok
  Status status = Ok;
};

// A source over bytes in memory.
struct Utf8ByteSpan {
  const std::uint8_t* next;
  const std::uint8_t* end;
  int Peek() const { return next < end ? *next : -1; }
  void Take() { ++next; }
};

template <Utf8Policy P, class Source>
Utf8Char DecodeUtf8(std::uint8_t lead, Source& source) {
  if (lead < 0x80) return {lead, Utf8Char::Ok};
  if constexpr (P == Utf8Policy::Lenient) {
    // Lead and trailing bytes minus their marker bits, in 32-bit arithmetic
    // as the bytes come: trailing bytes are not checked.
    static constexpr std::uint32_t kMarkers[6] = {0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    const int trailing = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : lead < 0xFC ? 4 : 5;
    std::uint32_t value = lead - kMarkers[trailing];
    for (int k = 0; k < trailing; ++k) {
      const int b = source.Peek();
      if (b < 0) return {0, Utf8Char::Truncated};
      source.Take();
      value = (value << 6) + (static_cast<std::uint32_t>(b) - 0x80u);
    }
    return {value, Utf8Char::Ok};
  } else {
    int trailing;
    std::uint32_t value;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the first trailing byte
    if constexpr (P == Utf8Policy::Strict) {
      if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        value = lead & 0x1Fu;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        value = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        value = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
      } else {
        return {0, Utf8Char::Invalid};
      }
    } else {
      int ones = 0;
      while (ones < 8 && (lead & (0x80 >> ones)) != 0) ++ones;
      // A continuation byte on its own, or a lead byte no sequence has.
      if (ones == 1 || ones >= 7) return {0, Utf8Char::Invalid};
      trailing = ones - 1;
      value = lead & (0x7Fu >> ones);
    }
    for (int k = 0; k < trailing; ++k) {
      const int b = source.Peek();
      if (b < 0) return {0, Utf8Char::Invalid};
      const bool fits = k == 0 ? (b >= low && b <= high) : (b & 0xC0) == 0x80;
      if (!fits) return {0, Utf8Char::Invalid};
      source.Take();
      value = (value << 6) | (static_cast<std::uint32_t>(b) & 0x3Fu);
    }
    return {value, Utf8Char::Ok};
  }
}

}  // namespace platform
