#include "tools/mireld-translate/input_text.h"

#include <cstdint>
#include <cstdio>

namespace translate_cli {

namespace {

std::string Hex(unsigned value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
  return buf;
}

// 1-based line of the byte at `offset`.
std::size_t LineOf(std::string_view bytes, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) line += bytes[i] == '\n';
  return line;
}

// Length of the valid UTF-8 sequence at `i` (and its code point), 0 when the
// bytes there are not one: overlong forms, surrogates and values past
// U+10FFFF are not UTF-8.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  std::size_t n;
  char32_t min;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2, min = 0x80, cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, min = 0x800, cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, min = 0x10000, cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

Refusal BinaryAt(std::size_t offset, unsigned value, std::size_t line, bool wide) {
  const std::string what = value == 0 ? (wide ? "a NUL character" : "a NUL byte") : "the control character ^Z";
  return "binary input (" + what + " at byte offset " + std::to_string(offset) + ", line " + std::to_string(line) +
         "); only text documents can be translated";
}

void Append(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

bool EndsWithLineEnd(std::u16string_view text) {
  return !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
}

}  // namespace

bool StripUtf8Bom(std::string& bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) != 0) return false;
  bytes.erase(0, 3);
  return true;
}

Refusal RefuseBinaryBytes(std::string& bytes) {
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

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  char32_t cp;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = Utf8Sequence(utf8, i, cp);
    if (n == 0) {
      Append(out, 0xFFFD);
      ++i;
      continue;
    }
    Append(out, cp);
    i += n;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

Refusal ReadUtf8Text(std::string bytes, TextDocument& doc) {
  if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0) {
    return std::string("UTF-16 text (it begins with a UTF-16 byte-order mark); use --format utf16");
  }
  StripUtf8Bom(bytes);  // UTF-8 needs none, and Unix tools expect none
  if (Refusal r = RefuseBinaryBytes(bytes)) return r;
  if (Refusal r = RefuseInvalidUtf8(bytes)) return r;
  const std::u16string text = Utf8ToUtf16(bytes);
  doc.crlf = text.find(u"\r\n") != std::u16string::npos;
  doc.final_line_end = EndsWithLineEnd(text);
  doc.text = ToCrLf(text);
  return std::nullopt;
}

Refusal ReadUtf16Text(std::string_view bytes, TextDocument& doc) {
  if (bytes.rfind("\xFE\xFF", 0) == 0) {
    return std::string("big-endian UTF-16 (byte-order mark FE FF); convert it first: iconv -f UTF-16BE -t UTF-16LE");
  }
  if (bytes.size() % 2 != 0) {
    return "not UTF-16 text (an odd number of bytes, " + std::to_string(bytes.size()) + ")";
  }
  std::size_t start = 0;
  if (bytes.rfind("\xFF\xFE", 0) == 0) {
    doc.bom = true;
    start = 2;
  }
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = start; i < bytes.size(); i += 2) {
    text.push_back(
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  if (!text.empty() && text.back() == 0x1A) text.pop_back();
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    const std::size_t offset = start + 2 * i;
    if (u == 0 || u == 0x1A) return BinaryAt(offset, u, line, true);
    if (u == u'\n') ++line;
    const bool high = u >= 0xD800 && u <= 0xDBFF;
    const bool low = u >= 0xDC00 && u <= 0xDFFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      return "not UTF-16 text (an unpaired surrogate " + Hex(u, 4) + " at byte offset " + std::to_string(offset) +
             ", line " + std::to_string(line) + ")";
    }
  }
  doc.crlf = text.find(u"\r\n") != std::u16string::npos;
  doc.final_line_end = EndsWithLineEnd(text);
  doc.text = ToCrLf(text);
  return std::nullopt;
}

std::u16string ToCrLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
  }
  return out;
}

std::u16string ToInputLineEnds(std::u16string_view translation, const TextDocument& doc) {
  std::u16string out;
  out.reserve(translation.size());
  for (std::size_t i = 0; i < translation.size(); ++i) {
    if (!doc.crlf && translation[i] == u'\r' && i + 1 < translation.size() && translation[i + 1] == u'\n') continue;
    out += translation[i];
  }
  if (doc.final_line_end && !EndsWithLineEnd(out)) out += doc.crlf ? u"\r\n" : u"\n";
  return out;
}

std::string EncodeUtf8Output(std::u16string_view text) { return Utf16ToUtf8(text); }

std::string EncodeUtf16Output(std::u16string_view text, bool bom) {
  std::string out;
  out.reserve(text.size() * 2 + 2);
  if (bom) out += "\xFF\xFE";
  for (char16_t u : text) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

}  // namespace translate_cli
