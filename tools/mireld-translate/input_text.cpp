/*
 * Reads text documents into UTF-16 and writes translations back in the input's encoding and line
 * ends. The refusal helpers scan raw bytes for NUL, misplaced ^Z or invalid UTF-8 and report the
 * byte offset and line, and ReadUtf8Text and ReadUtf16Text run a TextDecoder over the whole input
 * and copy its findings into a TextDocument. The later helpers change line ends, replace no-break
 * spaces for the module, and encode the result as UTF-8 or little-endian UTF-16.
 */
#include "tools/mireld-translate/input_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/bytes/little_endian.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "tools/mireld-translate/text_stream.h"

namespace translate_cli {

namespace {

std::string Hex(unsigned value, int digits) {
  char buf[16];
  // The width pads with zeros after the "0x" prefix: Hex(0xDF, 2) gives "0xDF".
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
  return buf;
}

// 1-based line of the byte at `offset`.
std::size_t LineOf(std::string_view bytes, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) line += bytes[i] == '\n';
  return line;
}

// Length of the well-formed UTF-8 sequence at `i` (and its code point), 0
// when the bytes there are not one.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
  platform::Utf8ByteSpan rest{bytes + i + 1, bytes + s.size()};
  const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Strict>(bytes[i], rest);
  if (c.status != platform::Utf8Char::Ok) return 0;
  cp = c.value;
  // The length counts the lead byte too, since `rest.next` is past the whole sequence.
  return static_cast<std::size_t>(rest.next - (bytes + i));
}

Refusal BinaryAt(std::size_t offset, unsigned value, std::size_t line, bool wide) {
  const std::string what = value == 0 ? (wide ? "a NUL character" : "a NUL byte") : "the control character ^Z";
  return "binary input (" + what + " at byte offset " + std::to_string(offset) + ", line " + std::to_string(line) +
         "); only text documents can be translated";
}

bool EndsWithLineEnd(std::u16string_view text) {
  return !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
}

}  // namespace

bool StripUtf8Bom(std::string& bytes) {
  // rfind from position 0 only matches at the start, so this is a prefix test.
  if (bytes.rfind("\xEF\xBB\xBF", 0) != 0) return false;
  bytes.erase(0, 3);
  return true;
}

Refusal RefuseBinaryBytes(std::string& bytes) {
  // One final ^Z is accepted as an end-of-file mark and removed from `bytes`, so the caller's copy
  // shrinks: "Ende\x1A" becomes "Ende"; a second one before it is still refused.
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0' || bytes[i] == '\x1A') {
      return BinaryAt(i, static_cast<unsigned char>(bytes[i]), LineOf(bytes, i), false);
    }
  }
  return std::nullopt;
}

Refusal RefuseInvalidUtf8(std::string_view bytes) {
  char32_t cp;
  for (std::size_t i = 0; i < bytes.size();) {
    // Each well-formed sequence is skipped whole, so the offset reported is that of the first byte
    // that starts no valid sequence.
    const std::size_t n = Utf8Sequence(bytes, i, cp);
    if (n == 0) {
      return "not UTF-8 text (byte " + Hex(static_cast<unsigned char>(bytes[i]), 2) + " at byte offset " +
             std::to_string(i) + ", line " + std::to_string(LineOf(bytes, i)) +
             "); convert it to UTF-8 first, e.g. iconv -f LATIN1 -t UTF-8 (German) or iconv -f CP1251 -t UTF-8 "
             "(Russian)";
    }
    i += n;
  }
  return std::nullopt;
}

// The platform's converter: strict UTF-8, a lone surrogate as U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // The first call only measures the output in UTF-16 units; the second fills the string sized
  // from it.
  std::u16string out(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), static_cast<int>(out.size()));
  return out;
}

namespace {

// The common text, with no surrogate or only whole pairs, encoded in one
// pass; false, with `out` undefined, at an unpaired surrogate.
bool EncodePairedUtf8(std::u16string_view text, std::string& out) {
  // Three bytes per unit is the most any single unit needs, and a surrogate pair needs four bytes
  // for two units, so the buffer never overflows.
  out.resize(text.size() * 3);
  char* o = out.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t u = text[i];
    if (u < 0x80) {
      *o++ = static_cast<char>(u);
    } else if (u < 0x800) {
      *o++ = static_cast<char>(0xC0 | (u >> 6));
      *o++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0xD800 || u > 0xDFFF) {
      *o++ = static_cast<char>(0xE0 | (u >> 12));
      *o++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
      // A low surrogate first, a high one at the end, or a high one not followed by a low one all
      // end the fast path.
      if (u > 0xDBFF || i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      // For U+D83D U+DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
      const char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (text[++i] - 0xDC00);
      *o++ = static_cast<char>(0xF0 | (cp >> 18));
      *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return true;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
  if (text.empty()) return {};
  std::string out;
  if (EncodePairedUtf8(text, out)) return out;
  // An unpaired surrogate: the code page's replacement.
  const int size = static_cast<int>(text.size());
  // The code page conversion is run only when the fast path gave up, again measuring first and
  // then filling.
  out.assign(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
             '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  return out;
}

namespace {

Refusal ReadText(Format format, std::string_view bytes, TextDocument& doc) {
  TextDecoder decoder(format);
  std::u16string text;
  if (Refusal r = decoder.Feed(bytes, text)) return r;
  // `doc` is only written when both Feed and Finish accept the input, so a refused document leaves
  // it as it was.
  if (Refusal r = decoder.Finish(text)) return r;
  doc.text = std::move(text);
  doc.crlf = decoder.crlf();
  doc.final_line_end = decoder.final_line_end();
  doc.bom = decoder.bom();
  return std::nullopt;
}

}  // namespace

Refusal ReadUtf8Text(std::string bytes, TextDocument& doc) { return ReadText(Format::Text, bytes, doc); }

Refusal ReadUtf16Text(std::string_view bytes, TextDocument& doc) { return ReadText(Format::Utf16, bytes, doc); }

std::u16string ToCrLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '\n' already preceded by '\r' is kept as is; "a\nb\r" becomes "a\r\nb\r\n".
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
    if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) out += u'\n';
  }
  return out;
}

std::u16string ToInputLineEnds(std::u16string_view translation, const TextDocument& doc) {
  std::u16string out;
  out.reserve(translation.size());
  for (std::size_t i = 0; i < translation.size(); ++i) {
    // For an input with '\n' line ends, the '\r' of each "\r\n" is dropped; a lone '\r' is kept.
    if (!doc.crlf && translation[i] == u'\r' && i + 1 < translation.size() && translation[i + 1] == u'\n') continue;
    out += translation[i];
  }
  // Adds a line end only when the input ended with one and the translation lost it, in the input's
  // style.
  if (doc.final_line_end && !EndsWithLineEnd(out)) out += doc.crlf ? u"\r\n" : u"\n";
  return out;
}

std::u16string PreparedForModule(std::u16string_view text) {
  std::u16string out(text);
  // Every no-break space U+00A0 becomes a plain space before the text reaches the module.
  std::replace(out.begin(), out.end(), char16_t{0x00A0}, u' ');
  return out;
}

std::u16string FromUtf16LeBytes(std::string_view bytes) {
  // An odd final byte is dropped by the division.
  std::u16string out(bytes.size() / 2, u'\0');
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(platform::LoadLe16(p + 2 * i));
  return out;
}

std::string EncodeUtf8Output(std::u16string_view text) { return Utf16ToUtf8(text); }

std::string EncodeUtf16Output(std::u16string_view text, bool bom) {
  // Two bytes per unit plus two for the FF FE mark when `bom` is set, which fixes the size
  // exactly.
  std::string out(text.size() * 2 + (bom ? 2 : 0), '\0');
  char* o = out.data();
  if (bom) {
    *o++ = '\xFF';
    *o++ = '\xFE';
  }
  for (char16_t u : text) {
    *o++ = static_cast<char>(u & 0xFF);
    *o++ = static_cast<char>(u >> 8);
  }
  return out;
}

}  // namespace translate_cli
