/*
 * Parses the line-based dictionary source into records of groups, phrase items and translation
 * sides, throwing each error as a SourceError that starts with "name:line". ParseSource decodes
 * each line from UTF-8 and splits it at the first "=" outside brackets. It hands the left side and
 * each ";"-separated translation to ParseSide, which reads an optional {header} and then words,
 * each with optional [codes]. ParseCodes and ParseHeader turn those tokens into bytes through
 * CodeValue, CodeString and CodeByte. A headword line opens a group, merged into the previous
 * record when consecutive lines repeat the headword; "+" lines attach phrase items to the last
 * group, so one must come after a headword line.
 */
#include "tools/mkdict/dict_source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace mkdict {

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw SourceError(where + ": " + what); }

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// One code character as the module's byte: ASCII as is, Cyrillic as
// Windows-1251, the rest of Latin-1 as itself.
std::uint8_t CodeByte(char32_t c, const std::string& where) {
  // Code points below 0x100 pass as their own byte. А–я (U+0410–U+044F) map to 0xC0–0xFF, so ж
  // (U+0436) becomes 0xE6. ё and every other character are refused.
  if (c < 0x100) return static_cast<std::uint8_t>(c);
  if (c >= 0x410 && c <= 0x44F) return static_cast<std::uint8_t>(c - 0x410 + 0xC0);
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  Fail(where, "the code character \"" + EncodeUtf8(std::u32string(1, c)) + "\" (" + hex +
                  ") cannot be stored: codes are ASCII, Latin-1 or Russian letters");
}

// "x", "_" (absent) or "#n" (a byte by number).
std::uint8_t CodeValue(std::u32string_view v, const std::string& where) {
  if (v == U"_") return 0;
  // A lone "#" has size 1, so it falls through to CodeByte and stores 0x23.
  if (v.size() > 1 && v[0] == U'#') {
    std::string digits = EncodeUtf8(v.substr(1));
    char* end = nullptr;
    long n = std::strtol(digits.c_str(), &end, 10);
    // end must reach the end of the digits, so "#1x" fails. #0 and values above 255 are refused;
    // an absent byte is written "_".
    if (*end != 0 || n < 1 || n > 255) Fail(where, "bad byte number #" + digits);
    return static_cast<std::uint8_t>(n);
  }
  if (v.size() != 1) {
    Fail(where, "the code \"" + EncodeUtf8(v) + "\" is not one character, _ (none) or #n (a byte by number)");
  }
  return CodeByte(v[0], where);
}

// The A= or B= inflection key.
std::string CodeString(std::u32string_view v, const std::string& where) {
  const auto too_long = [&] {
    Fail(where, "the inflection key \"" + EncodeUtf8(v) + "\" is too long: an A= or B= key has one or two characters");
  };
  std::string out;
  if (!v.empty() && v[0] == U'#') {
    // Bytes by number: #2#50
    std::size_t i = 0;
    // Each piece runs from one "#" to the next. So "#2#50" splits into "#2" and "#50" and gives
    // the bytes 2 and 50.
    while (i < v.size()) {
      std::size_t next = v.find(U'#', i + 1);
      out += static_cast<char>(CodeValue(v.substr(i, next == std::u32string_view::npos ? next : next - i), where));
      i = next == std::u32string_view::npos ? v.size() : next;
    }
    if (out.size() > 2) too_long();
    for (char b : out) {
      // Same rule as for letter keys below: bytes 0x80–0xBF are refused.
      if ((static_cast<unsigned char>(b) & 0xC0) == 0x80) {
        Fail(where, "the byte #" + std::to_string(static_cast<unsigned char>(b)) +
                        " cannot be stored in an inflection key (it does not read back as itself)");
      }
    }
    return out;
  }
  if (v.empty()) Fail(where, "an empty inflection key: write A=x or B=xy, or leave it out");
  if (v.size() > 2) too_long();
  for (char32_t c : v) {
    std::uint8_t b = CodeByte(c, where);
    // Reading sets bit 6 wherever bit 7 is set: such a byte would change.
    if (b >= 0x80 && b < 0xC0) {
      Fail(where, "the character \"" + EncodeUtf8(std::u32string(1, c)) +
                      "\" cannot be stored in an inflection key (it does not read back as itself)");
    }
    out += static_cast<char>(b);
  }
  return out;
}

// Splits on runs of spaces and tabs and drops empty pieces, so leading, trailing or doubled blanks
// yield no tokens.
std::vector<std::u32string_view> SplitSpaces(std::u32string_view s) {
  std::vector<std::u32string_view> parts;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) parts.push_back(s.substr(start, i - start));
  }
  return parts;
}

// A= and B= tokens may stand anywhere and set the keys, a later one replacing an earlier. Every
// other token fills the next of the six code bytes in order. Example: "n 3 A=ж1" gives codes 'n',
// '3' and code_a 0xE6, '1'. A bare "A" is a positional code.
void ParseCodes(std::u32string_view inside, SourceComponent& c, const std::string& where) {
  std::size_t positional = 0;
  for (auto tok : SplitSpaces(inside)) {
    if (tok.size() >= 2 && (tok[0] == U'A' || tok[0] == U'B') && tok[1] == U'=') {
      (tok[0] == U'A' ? c.code_a : c.code_b) = CodeString(tok.substr(2), where);
      continue;
    }
    if (positional == 6) Fail(where, "more than six code bytes");
    c.codes[positional++] = CodeValue(tok, where);
  }
}

// A repeated letter overwrites the earlier value, and a value of "_" stores 0, the same as leaving
// it out.
void ParseHeader(std::u32string_view inside, SourceSide& side, const std::string& where) {
  for (auto tok : SplitSpaces(inside)) {
    if (tok.size() < 3 || tok[1] != U'=') Fail(where, "header bytes are written F=x, L=x or M=x");
    std::uint8_t v = CodeValue(tok.substr(2), where);
    switch (tok[0]) {
      case U'F': side.flag = v; break;
      case U'L': side.level = v; break;
      case U'M': side.mark = v; break;
      default: Fail(where, "header bytes are written F=x, L=x or M=x");
    }
  }
}

// "{hdr} word [codes] word [codes] ..."
SourceSide ParseSide(std::u32string_view s, const std::string& where) {
  SourceSide side;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && IsSpace(s[i])) ++i;
  };
  // Expects s[i] to be the opening bracket. Returns the text up to the first closing bracket and
  // moves past it, refusing a second opener inside.
  auto bracketed = [&](char32_t open, char32_t close) {
    std::size_t end = s.find(close, i);
    if (end == std::u32string_view::npos) Fail(where, std::string("missing ") + static_cast<char>(close));
    std::u32string_view inside = s.substr(i + 1, end - i - 1);
    if (inside.find(open) != std::u32string_view::npos) Fail(where, "nested brackets");
    i = end + 1;
    return inside;
  };
  skip();
  // A header is read only before the first word; a "{" found later trips the "codes without a
  // word" check.
  if (i < s.size() && s[i] == U'{') ParseHeader(bracketed(U'{', U'}'), side, where);
  for (;;) {
    skip();
    if (i >= s.size()) break;
    if (s[i] == U'[' || s[i] == U']' || s[i] == U'{' || s[i] == U'}') Fail(where, "codes without a word");
    std::size_t start = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != U'[' && s[i] != U'{') ++i;
    SourceComponent c;
    c.word = std::u32string(s.substr(start, i - start));
    skip();
    if (i < s.size() && s[i] == U'[') ParseCodes(bracketed(U'[', U']'), c, where);
    side.components.push_back(std::move(c));
  }
  // Reached for an empty piece, such as the text after a trailing ";" or after an "=" with nothing
  // following.
  if (side.components.empty()) Fail(where, "a side without words");
  return side;
}

bool HasCyrillic(std::u32string_view w) {
  return std::any_of(w.begin(), w.end(), [](char32_t c) { return c >= 0x400 && c <= 0x4FF; });
}

bool HasLatin(std::u32string_view w) {
  return std::any_of(w.begin(), w.end(),
                     [](char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); });
}

// German and Russian words on one side of a line without "=": the "=" that
// parts the phrase from its translations is missing.
bool MixesLanguages(const SourceSide& side) {
  // A word with any character in U+0400–U+04FF counts as Cyrillic, and one with A–Z or a–z as
  // Latin. The two may sit in different words.
  bool cyrillic = false, latin = false;
  for (const auto& c : side.components) {
    cyrillic = cyrillic || HasCyrillic(c.word);
    latin = latin || HasLatin(c.word);
  }
  return cyrillic && latin;
}

std::vector<SourceSide> ParseTranslations(std::u32string_view s, const std::string& where) {
  std::vector<SourceSide> out;
  std::size_t start = 0;
  for (;;) {
    // Every ";" ends a side, and brackets do not shield it, so an empty piece fails in ParseSide.
    std::size_t semi = s.find(U';', start);
    out.push_back(ParseSide(s.substr(start, semi == std::u32string_view::npos ? semi : semi - start), where));
    if (semi == std::u32string_view::npos) break;
    start = semi + 1;
  }
  return out;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s, const std::string& where) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // extra is the number of continuation bytes the lead byte announces. A stray continuation
    // byte, or a lead byte that fits none of the 1–4 byte patterns, gives -1.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // The last continuation byte must lie inside s, so a sequence cut off at the end of the line
    // fails.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
      Fail(where, "bad UTF-8 (save the source as UTF-8)");
    }
    // Keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // Example: D0 B6 gives 0x10, then (0x10 << 6) | 0x36 = 0x436, which is ж.
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) Fail(where, "bad UTF-8 (save the source as UTF-8)");
      cp = (cp << 6) | (c & 0x3F);
    }
    out += cp;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Writes 1 to 4 bytes per code point, chosen by its range.
std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<SourceRecord> ParseSource(std::string_view text, const std::string& name) {
  std::vector<SourceRecord> records;
  int line_no = 0;
  std::size_t pos = 0;
  // The <= lets a last line without a newline be read. A text that ends in "\n" yields one more,
  // empty line, which is skipped.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++line_no;
    // A CR before the newline is dropped, so CRLF files parse like LF files.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string where = name + ":" + std::to_string(line_no);
    std::u32string line = DecodeUtf8(raw, where);
    std::size_t first = line.find_first_not_of(U" \t");
    // Blank lines and lines whose first non-blank is "#" are skipped but still counted in line
    // numbers.
    if (first == std::u32string::npos || line[first] == U'#') continue;
    std::u32string_view body(line);
    body.remove_prefix(first);

    bool item = body[0] == U'+';
    if (item) body.remove_prefix(1);
    // "=" inside a bracket belongs to a code (A=xy); the side ends at the first "=" outside.
    int depth = 0;
    std::size_t eq = std::u32string_view::npos;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i] == U'[' || body[i] == U'{') ++depth;
      if (body[i] == U']' || body[i] == U'}') --depth;
      if (body[i] == U'=' && depth == 0) {
        eq = i;
        break;
      }
    }
    std::u32string_view left = body.substr(0, eq);
    std::vector<SourceSide> translations;
    // Without "=" the translations stay empty; a one-word headword or a one-language phrase item
    // accepts that.
    if (eq != std::u32string_view::npos) translations = ParseTranslations(body.substr(eq + 1), where);

    if (item) {
      // A non-empty records always has a group, since each record is pushed together with its
      // first group, so groups.back() is valid.
      if (records.empty()) Fail(where, "a phrase item before any headword");
      SourceItem it;
      it.phrase = ParseSide(left, where);
      if (eq == std::u32string_view::npos && MixesLanguages(it.phrase)) {
        Fail(where, "missing \"=\" between the phrase and its translations");
      }
      it.translations = std::move(translations);
      it.line = line_no;
      records.back().groups.back().items.push_back(std::move(it));
      continue;
    }
    SourceSide head = ParseSide(left, where);
    // Several words without "=" are read as a missing "=". This is tested before the one-word rule
    // so the message names that cause.
    if (head.components.size() != 1 && eq == std::u32string_view::npos) {
      const std::string word = EncodeUtf8(head.components[0].word);
      Fail(where, "missing \"=\" between the headword \"" + word + "\" and its translations (write: " + word +
                      " [codes] = translation ; translation)");
    }
    if (head.components.size() != 1) Fail(where, "a headword is one word; phrases go on \"+\" lines");
    if (head.flag || head.level || head.mark) Fail(where, "a headword carries no header bytes");
    SourceGroup group;
    group.head = head.components[0];
    std::vector<std::u32string> variants;
    {
      std::u32string all = group.head.word;
      std::size_t start = 0;
      for (;;) {
        std::size_t slash = all.find(U'/', start);
        std::u32string part = all.substr(start, slash == std::u32string::npos ? slash : slash - start);
        if (part.empty()) Fail(where, "an empty word before or after /");
        if (start == 0) {
          group.head.word = part;
        } else {
          variants.push_back(part);
        }
        if (slash == std::u32string::npos) break;
        start = slash + 1;
      }
    }
    group.translations = std::move(translations);
    group.line = line_no;
    // Consecutive lines with the same headword add groups to one record; the same headword
    // appearing again after another one starts a new record. r.line stays the first group's line.
    if (records.empty() || records.back().headword != group.head.word) {
      SourceRecord r;
      r.headword = group.head.word;
      r.line = line_no;
      records.push_back(std::move(r));
    }
    for (auto& v : variants) {
      auto& known = records.back().variants;
      // A variant equal to the headword or already listed is dropped.
      if (v != records.back().headword && std::find(known.begin(), known.end(), v) == known.end()) known.push_back(v);
    }
    records.back().groups.push_back(std::move(group));
  }
  return records;
}

}  // namespace mkdict
