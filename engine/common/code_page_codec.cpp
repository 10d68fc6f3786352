/*
 * Converts between byte text in a numbered code page and UTF-16, choosing per page among built-in
 * single-byte tables, hand-written UTF-16 and UTF-8 coders, and the system conversion calls.
 * CodePageCodec::ToWide and FromWide pick the path. Every coder shares one convention: it takes
 * the output room in a size_t reference, leaves in it the count actually written, and stops rather
 * than overrunning. The string front ends size a growable buffer first (count + 5 units towards
 * UTF-16, ConvertedSizeBound bytes the other way), run the codec, and build the result from the
 * written count.
 */
#include "engine/common/code_page_codec.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/common/conversion_buffer.h"
#include "engine/common/japanese_code_type.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/single_byte_tables.h"
#include "platform/codepage/utf8.h"

namespace engine {
namespace {

// The UTF-7 byte-order mark. Its length is kept apart because the array also holds a terminator,
// which must be neither compared nor written.
constexpr char kUtf7Mark[] = "+/v8-";
constexpr std::size_t kUtf7MarkLength = 5;

// Pages read into UTF-16 through the built-in tables rather than the system. ToWide checks this
// before any other path.
bool HasOwnTable(int codePage) {
  switch (codePage) {
    case 2:
    case 437:
    case 850:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
      return true;
    default:
      return false;
  }
}

// The way back through our own table; 1253 to 1256 go to the system instead.
bool WritesWithOwnTable(int codePage) {
  return codePage == 2 || codePage == 437 || codePage == 850 || codePage == 1252;
}

// The system calls take int sizes. A room above INT_MAX is passed as INT_MAX, so the call only
// ever sees less room than there is.
int ClampToInt(std::size_t n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

// Copies whole two-byte units only, so an odd last byte is dropped. Room becomes the smaller of
// the unit count and the room given.
void Utf16Copy(const char* bytes, std::size_t count, char16_t* out, std::size_t& room, bool bigEndian) {
  std::size_t n = std::min(count / 2, room);
  const auto* s = reinterpret_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < n; ++i) {
    unsigned first = s[2 * i], second = s[2 * i + 1];
    out[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  }
  room = n;
}

void Utf16Write(const char16_t* text, std::size_t count, char* out, std::size_t& room, bool bigEndian,
                bool mark) {
  // Without room for at least one two-byte value, nothing is written, not even the mark.
  if (room < 2) {
    room = 0;
    return;
  }
  std::size_t written = 0;
  auto put = [&](char16_t unit) {
    out[written++] = static_cast<char>(bigEndian ? unit >> 8 : unit & 0xFF);
    out[written++] = static_cast<char>(bigEndian ? unit & 0xFF : unit >> 8);
  };
  // The mark is written whenever it is asked for, since room is at least 2 here. Example: room 3
  // gives the mark alone, because the first unit would need bytes 3 and 4.
  if (mark) put(0xFEFF);
  for (std::size_t i = 0; i < count && written + 2 <= room; ++i) put(text[i]);
  room = written;
}

}  // namespace

// Decodes leniently through the platform decoder. Values up to U+FFFF go out as one unit, values
// up to U+10FFFF as a surrogate pair, and anything beyond as U+FFFD. Example: U+1F600 minus
// 0x10000 is 0xF600, giving D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
void Utf8ToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes);
  platform::Utf8ByteSpan source{s, s + count};
  std::size_t written = 0;
  while (source.next < source.end) {
    const std::uint8_t lead = *source.next;
    source.Take();
    // A sequence cut off by the end is dropped.
    const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Lenient>(lead, source);
    if (c.status == platform::Utf8Char::Truncated) break;
    std::uint32_t value = c.value;
    // The room test comes after decoding, so a full output stops at a whole character. A pair that
    // finds only one unit left stops without writing half of it.
    if (written >= room) break;
    if (value <= 0xFFFF) {
      out[written++] = static_cast<char16_t>(value);
    } else if (value <= 0x10FFFF) {
      if (room - written < 2) break;
      value -= 0x10000;
      out[written++] = static_cast<char16_t>(0xD800 + (value >> 10));
      out[written++] = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    } else {
      out[written++] = 0xFFFD;
    }
  }
  room = written;
}

// A high surrogate directly followed by a low one is joined into one value, and both units are
// consumed through units.
void WideToUtf8(const char16_t* text, std::size_t count, char* out, std::size_t& room) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t value = text[i];
    std::size_t units = 1;
    if (value >= 0xD800 && value <= 0xDBFF && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      value = 0x10000 + ((value - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
      units = 2;
    }
    // Unpaired surrogates are encoded by their own value.
    std::size_t length = value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
    // A character that does not fit ends the output whole. room - written cannot wrap, because
    // written never passes room.
    if (room - written < length) break;
    static constexpr unsigned char kLeadMarks[5] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    // Trail bytes are filled from the end, six bits each, and the remaining high bits go into the
    // lead. Example: for U+20AC the last byte is AC, the middle one 82, and the lead E0 | 2 = E2.
    for (std::size_t k = length - 1; k > 0; --k) {
      out[written + k] = static_cast<char>(0x80 | (value & 0x3F));
      value >>= 6;
    }
    out[written] = static_cast<char>(kLeadMarks[length] | value);
    written += length;
    i += units - 1;
  }
  room = written;
}

// One unit per byte through the page's table, for as many bytes as the room allows.
void CodePageCodec::TableToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) const {
  const platform::SingleByteTable& table = *platform::FindSingleByteTable(codePage);
  std::size_t n = std::min(count, room);
  const auto* s = reinterpret_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < n; ++i) out[i] = table[s[i]];
  room = n;
}

// One byte per unit, up to the room. Units are not combined, so a surrogate pair gives two bytes.
void CodePageCodec::WideToTable(const char16_t* text, std::size_t count, char* out, std::size_t& room) const {
  const platform::SingleByteCodePage& page = *platform::FindSingleByteCodePage(codePage);
  std::size_t n = std::min(count, room);
  for (std::size_t i = 0; i < n; ++i) {
    // No best fit: what the table lacks becomes "?".
    auto byte = page.FromUnit(text[i]);
    out[i] = byte ? static_cast<char>(*byte) : '?';
  }
  room = n;
}

void CodePageCodec::SystemToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) const {
  int result = 0;
  // Empty input, zero room or a count beyond INT_MAX gives zero units without calling the system.
  // A page the system does not know makes the call return zero too, so the result is empty.
  if (count > 0 && count <= INT_MAX && room > 0) {
    result = MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes, static_cast<int>(count), out,
                                 ClampToInt(room));
  }
  room = static_cast<std::size_t>(result);
}

void CodePageCodec::SystemFromWide(const char16_t* text, std::size_t count, char* out, std::size_t& room) const {
  int result = 0;
  if (count > 0 && count <= INT_MAX && room > 0) {
    result = WideCharToMultiByte(static_cast<UINT>(codePage), 0, text, static_cast<int>(count), out,
                                 ClampToInt(room), nullptr, nullptr);
  }
  room = static_cast<std::size_t>(result);
}

void CodePageCodec::ToWide(const char* bytes, std::size_t count, char16_t* out, std::size_t& room) const {
  // A mark is skipped only when it names this very page. Without a mark DetectByteOrderMark
  // returns the ANSI page with length 0, so a match on that page skips nothing.
  if (byteOrderMark) {
    int markLength = 0;
    if (DetectByteOrderMark(bytes, count, nullptr, &markLength) == codePage) {
      bytes += markLength;
      count -= static_cast<std::size_t>(markLength);
    }
  }
  if (HasOwnTable(codePage)) {
    TableToWide(bytes, count, out, room);
  } else if (codePage == kCodePageUtf16Le || codePage == kCodePageUtf16Be) {
    Utf16Copy(bytes, count, out, room, codePage == kCodePageUtf16Be);
  } else if (codePage == kCodePageUtf8) {
    Utf8ToWide(bytes, count, out, room);
  } else {
    SystemToWide(bytes, count, out, room);
  }
}

void CodePageCodec::FromWide(const char16_t* text, std::size_t count, char* out, std::size_t& room) const {
  if (WritesWithOwnTable(codePage)) {
    WideToTable(text, count, out, room);
  } else if (codePage == kCodePageUtf16Le || codePage == kCodePageUtf16Be) {
    Utf16Write(text, count, out, room, codePage == kCodePageUtf16Be, byteOrderMark);
  } else if (codePage == kCodePageUtf7 || codePage == kCodePageUtf8) {
    const bool utf8 = codePage == kCodePageUtf8;
    const std::size_t markLength = utf8 ? 3 : kUtf7MarkLength;
    std::size_t mark = 0;
    std::size_t rest = room;
    // The mark is written only whole. When it does not fit, rest becomes 0 and nothing follows, so
    // a short output never holds part of a mark. Example: UTF-8 with room 2 writes nothing.
    if (byteOrderMark) {
      if (room >= markLength) {
        std::memcpy(out, utf8 ? "\xEF\xBB\xBF" : kUtf7Mark, markLength);
        mark = markLength;
        rest = room - markLength;
      } else {
        rest = 0;
      }
    }
    if (utf8) {
      WideToUtf8(text, count, out + mark, rest);
    } else {
      // UTF-7 text is written by the system call into the room left after the mark.
      CodePageCodec system{false, codePage};
      system.SystemFromWide(text, count, out + mark, rest);
    }
    room = mark + rest;
  } else {
    SystemFromWide(text, count, out, room);
  }
}

// Reserves one byte per unit for the built-in single-byte writers, two for page 932, six for UTF-7
// and eight for every other page. A mark adds bytes only on pages that write one. Example: 10
// units of UTF-8 with a mark give 8 * 10 + 3 = 83.
std::size_t ConvertedSizeBound(const CodePageCodec& codec, std::size_t count) {
  std::size_t bound;
  switch (codec.codePage) {
    case 2:
    case 437:
    case 850:
    case 1252: bound = count; break;
    case 932: bound = 2 * count; break;
    case kCodePageUtf7: bound = 6 * count; break;
    default: bound = 8 * count; break;
  }
  if (codec.byteOrderMark) {
    switch (codec.codePage) {
      case kCodePageUtf16Le:
      case kCodePageUtf16Be: bound += 2; break;
      case kCodePageUtf7: bound += kUtf7MarkLength; break;
      case kCodePageUtf8: bound += 3; break;
      default: break;
    }
  }
  return bound;
}

// Checks the two-byte marks first, then the UTF-8 and UTF-7 marks, each only when enough bytes are
// present. Confidence is 100 for a found mark and 0 otherwise.
int DetectByteOrderMark(const char* bytes, std::size_t count, int* confidence, int* markLength) {
  int found = 0;
  int length = 0;
  auto starts = [&](const char* mark, std::size_t n) { return count >= n && std::memcmp(bytes, mark, n) == 0; };
  if (starts("\xFF\xFE", 2)) {
    found = kCodePageUtf16Le;
    length = 2;
  } else if (starts("\xFE\xFF", 2)) {
    found = kCodePageUtf16Be;
    length = 2;
  } else if (starts("\xEF\xBB\xBF", 3)) {
    found = kCodePageUtf8;
    length = 3;
  } else if (starts(kUtf7Mark, kUtf7MarkLength)) {
    found = kCodePageUtf7;
    length = static_cast<int>(kUtf7MarkLength);
  }
  if (confidence) *confidence = found ? 100 : 0;
  if (markLength) *markLength = length;
  return found ? found : static_cast<int>(GetACP());
}

// Reserves count + 5 units, then cuts at the first U+0000 among the units written. Example: bytes
// a, b, NUL, c, d in page 1252 give ab.
std::u16string MultiByteToWString(const char* bytes, std::size_t count, int codePage, bool byteOrderMark) {
  // Japanese text of any code type; there is no mark to skip.
  if (codePage == kCodePageJapaneseAnyType) return JapaneseBytesToWString(bytes, count);
  WideConversionBuffer buffer;
  std::size_t room = count + 5;
  buffer.Grow(room);
  CodePageCodec codec{byteOrderMark, codePage};
  codec.ToWide(bytes, count, buffer.data(), room);
  std::u16string_view text(buffer.data(), room);
  return std::u16string(text.substr(0, text.find(u'\0')));
}

// The buffer is sized by ConvertedSizeBound, and the string takes exactly the byte count the codec
// reports.
std::string WStringToMultiByte(const char16_t* text, std::size_t count, int codePage, bool byteOrderMark) {
  CodePageCodec codec{byteOrderMark, codePage};
  ByteConversionBuffer buffer;
  std::size_t room = ConvertedSizeBound(codec, count);
  buffer.Grow(room);
  codec.FromWide(text, count, buffer.data(), room);
  return std::string(buffer.data(), room);
}

std::string WideToCodePage(std::u16string_view text, int codePage) {
  // Empty text returns before any buffer is sized or any system call is made.
  if (text.empty()) return {};
  return WStringToMultiByte(text.data(), text.size(), codePage, false);
}

std::u16string CodePageToWide(const std::string& text, int codePage) {
  if (text.empty()) return {};
  // Without the terminator: a sequence cut off at the end must not take the
  // NUL as one of its bytes.
  return MultiByteToWString(text.data(), text.size(), codePage, false);
}

// Both functions use the page GetACP reports at the time of each call.
std::u16string AnsiToWide(const std::string& text) { return CodePageToWide(text, static_cast<int>(GetACP())); }

std::string WideToAnsi(std::u16string_view text) { return WideToCodePage(text, static_cast<int>(GetACP())); }

}  // namespace engine
