/*
 * Translates between a line-based text notation and a sentence's word table. BuildSentence decodes
 * each line from UTF-8 and skips blank and '#' lines; Lex splits a line into text, ';' and '||'
 * tokens; BuildList and BuildReading turn the '||'-separated parts into a chain of readings whose
 * ';'-separated segments become entries. The dumpers walk the same structures back into that
 * notation and write only fields that differ from their defaults. Text is stored as single bytes:
 * source texts and target forms use Latin-1 or Windows-1251 according to the direction, while
 * codes always use Windows-1251. Errors throw NotationError after the partly built readings are
 * freed.
 */
#include "testkit/sentence_notation.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "module/model/reading_pool.h"

namespace mireld::testkit {

namespace {

// Which single-byte encoding a text is stored in; it selects the byte mapping used by Encode and
// DecodeBytes.
enum class Lang { Latin1, Cp1251 };

// Code points of a token; an escaped raw byte is kept as kRaw + byte so that it
// is never converted.
constexpr char32_t kRaw = 0x110000;

// Byte for a code point in Windows-1251, or -1 when it has none. ASCII passes through, the
// contiguous block is shifted by an offset (0x0412 gives 0x0412 - 0x0410 + 0xC0 = 0xC2), and the
// remaining code points are listed one by one.
int Cp1251Byte(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  switch (cp) {
    case 0x0401: return 0xA8;
    case 0x0451: return 0xB8;
    case 0x00A0: return 0xA0;
    case 0x00A7: return 0xA7;
    case 0x00AB: return 0xAB;
    case 0x00B0: return 0xB0;
    case 0x00BB: return 0xBB;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x2116: return 0xB9;
  }
  return -1;
}

// Reverse of Cp1251Byte over the same bytes. It returns 0 for a byte without a code point, and
// DecodeBytes takes that 0 to mean the byte is not printable.
char32_t Cp1251CodePoint(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return 0x0410 + (b - 0xC0);
  switch (b) {
    case 0xA8: return 0x0401;
    case 0xB8: return 0x0451;
    case 0xA0: return 0x00A0;
    case 0xA7: return 0x00A7;
    case 0xAB: return 0x00AB;
    case 0xB0: return 0x00B0;
    case 0xBB: return 0x00BB;
    case 0x96: return 0x2013;
    case 0x97: return 0x2014;
    case 0xB9: return 0x2116;
  }
  return 0;
}

// The lead byte decides how many continuation bytes follow (0 to 3). A stray continuation byte, or
// a sequence that runs past the end, throws. Continuation bytes are only masked, not checked.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size())
      throw NotationError("invalid UTF-8 in notation");
    // The lead byte keeps its low 6 - extra bits. For example, 0xD0 followed by 0x92 gives 0xD0 &
    // 0x1F = 0x10, then (0x10 << 6) | 0x12 = 0x412.
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    ++i;
    for (int k = 0; k < extra; ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out += cp;
  }
  return out;
}

// Writes one byte below 0x80, two below 0x800 and three otherwise. It is used for error messages
// and for decoded dump text.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Maps each code point to exactly one byte. A kRaw-tagged value from a \0 or \xHH escape yields
// its byte with no conversion; a character with no byte in the chosen encoding throws, with the
// character shown in UTF-8.
std::string Encode(const std::u32string& cps, Lang lang) {
  std::string out;
  for (char32_t cp : cps) {
    int b;
    if (cp >= kRaw) {
      b = static_cast<int>(cp - kRaw);
    } else if (lang == Lang::Latin1) {
      b = cp < 0x100 ? static_cast<int>(cp) : -1;
    } else {
      b = Cp1251Byte(cp);
    }
    if (b < 0) {
      std::string ch;
      AppendUtf8(ch, cp);
      throw NotationError("character '" + ch + "' has no byte in " +
                          (lang == Lang::Latin1 ? "Latin-1" : "Windows-1251"));
    }
    out += static_cast<char>(b);
  }
  return out;
}

// Bytes back to UTF-8; a byte without a printable character becomes \xHH.
std::string DecodeBytes(std::string_view bytes, Lang lang) {
  std::string out;
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    char32_t cp = 0;
    // Printable ASCII is always kept. Latin-1 also keeps 0xA0 and above, and Windows-1251 asks its
    // table. Everything else leaves cp at 0 and is written as \xHH, so byte 0x07 becomes \x07.
    if (b >= 0x20 && b < 0x7F) cp = b;
    else if (b >= 0xA0 && lang == Lang::Latin1) cp = b;
    else if (b >= 0x80 && lang == Lang::Cp1251) cp = Cp1251CodePoint(b);
    // A zero byte gets its own short escape, which Lex reads back as a raw zero byte.
    if (b == 0) {
      out += "\\0";
    } else if (cp == '\\') {
      out += "\\\\";
    } else if (cp == '"') {
      out += "\\\"";
    } else if (cp == 0) {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      AppendUtf8(out, cp);
    }
  }
  return out;
}

// Quotes the text when it is empty, or when it holds a character that would split or end a token
// or start a comment line (space, ';', '=', '#', '"', '||'). An empty code therefore dumps as ""
// and keeps its positional slot.
std::string Quote(std::string_view bytes, Lang lang) {
  std::string body = DecodeBytes(bytes, lang);
  bool plain = !bytes.empty();
  for (char c : bytes)
    if (c == ' ' || c == ';' || c == '=' || c == '#' || c == '"') plain = false;
  if (bytes.find("||") != std::string_view::npos) plain = false;
  return plain ? body : "\"" + body + "\"";
}

// Lexer ----------------------------------------------------------------------

struct Token {
  // Text tokens carry a value; Semicolon separates the members of a reading and Bar separates
  // readings.
  enum Kind { Text, Semicolon, Bar } kind = Text;
  // Filled only when the text before the first '=' was unquoted, nonempty and made only of
  // lowercase letters and digits.
  std::string key;  // set for key=value tokens
  std::u32string value;
};

bool IsKeyChar(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Returns -1 for a non-hex character, which makes Lex reject the escape.
int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Whitespace and unquoted ';' or '||' end a token. Quotes may open and close anywhere inside a
// token and only switch those separators off. A single '|' stays part of the text, so f="ab cd" is
// one token with key f and value 'ab cd'.
std::vector<Token> Lex(const std::u32string& line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  auto is_space = [](char32_t c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    if (is_space(line[i])) { ++i; continue; }
    if (line[i] == ';') { tokens.push_back({Token::Semicolon, {}, {}}); ++i; continue; }
    if (line[i] == '|' && i + 1 < line.size() && line[i + 1] == '|') {
      tokens.push_back({Token::Bar, {}, {}});
      i += 2;
      continue;
    }
    Token t;
    bool quoted_seen = false;
    bool in_quotes = false;
    while (i < line.size()) {
      char32_t c = line[i];
      if (!in_quotes) {
        if (is_space(c) || c == ';') break;
        if (c == '|' && i + 1 < line.size() && line[i + 1] == '|') break;
        // Only the first such '=' can form a key. "x"=1 and A=1 therefore stay plain values that
        // contain '='.
        if (c == '=' && t.key.empty() && !quoted_seen && !t.value.empty() &&
            std::all_of(t.value.begin(), t.value.end(), IsKeyChar)) {
          for (char32_t k : t.value) t.key += static_cast<char>(k);
          t.value.clear();
          ++i;
          continue;
        }
      }
      if (c == '"') {
        in_quotes = !in_quotes;
        quoted_seen = true;
        ++i;
        continue;
      }
      if (c == '\\') {
        if (i + 1 >= line.size()) throw NotationError("backslash at end of line");
        char32_t e = line[i + 1];
        // \0 and \xHH push a kRaw-tagged byte that Encode writes unconverted; for example, \xC2
        // pushes kRaw + 194.
        if (e == '0') { t.value += kRaw; i += 2; continue; }
        if (e == 'x') {
          int hi = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
          int lo = i + 3 < line.size() ? HexDigit(line[i + 3]) : -1;
          if (hi < 0 || lo < 0) throw NotationError("bad \\x escape");
          t.value += kRaw + static_cast<char32_t>(hi * 16 + lo);
          i += 4;
          continue;
        }
        if (e == '\\' || e == '"') { t.value += e; i += 2; continue; }
        throw NotationError("unknown escape");
      }
      t.value += c;
      ++i;
    }
    // An odd number of quotes in a token is an error, even when the token ends at the end of the
    // line.
    if (in_quotes) throw NotationError("unterminated quote");
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// Builder --------------------------------------------------------------------

struct Langs {
  Lang source;
  Lang target;
};

// With a Russian source, source texts are Windows-1251 and target forms Latin-1; otherwise the two
// are swapped.
Langs LangsOf(bool russianSource) {
  return russianSource ? Langs{Lang::Cp1251, Lang::Latin1} : Langs{Lang::Latin1, Lang::Cp1251};
}

// Encodes the value, then throws instead of truncating when it exceeds the field's N bytes.
template <std::size_t N>
platform::ShortString<N> Str(const Token& t, Lang lang) {
  std::string s = Encode(t.value, lang);
  if (s.size() > N)
    throw NotationError("value of " + (t.key.empty() ? std::string("member") : t.key) + " longer than " +
                        std::to_string(N));
  return platform::ShortString<N>(s);
}

// An empty value gives '\0', which the dumper treats as unset.
char Char(const Token& t) {
  std::string s = Encode(t.value, Lang::Cp1251);
  if (s.size() > 1) throw NotationError("value of " + t.key + " is more than one character");
  return s.empty() ? '\0' : s[0];
}

// The whole text must parse as a decimal within [lo, hi]. Trailing characters, as in '12x', throw.
long Number(const Token& t, long lo, long hi) {
  std::string s = Encode(t.value, Lang::Latin1);
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi)
    throw NotationError("value of " + t.key + " is not a number in " + std::to_string(lo) + ".." +
                        std::to_string(hi));
  return v;
}

// For a value such as 'ab,cd|ef', the pairs before '|' are counted in FeatureCount (2 here). Those
// after it fill the following slots without being counted. Each pair must be exactly two bytes,
// and all of them together must fit kMaxFeaturePairs.
void SetPairs(TReadingEntry& e, const Token& t) {
  std::string s = Encode(t.value, Lang::Cp1251);
  std::size_t bar = s.find('|');
  std::string counted = s.substr(0, bar);
  std::string stale = bar == std::string::npos ? "" : s.substr(bar + 1);
  int k = 0;
  auto add = [&](const std::string& list) {
    if (list.empty()) return;
    std::size_t start = 0;
    while (true) {
      std::size_t comma = list.find(',', start);
      std::string pair = list.substr(start, comma - start);
      if (pair.size() != 2) throw NotationError("feature pair '" + pair + "' is not two characters");
      if (k >= kMaxFeaturePairs) throw NotationError("more than six feature pairs");
      e.FeaturePairs[static_cast<std::size_t>(k)] = FeaturePair{{pair[0], pair[1]}};
      ++k;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  };
  add(counted);
  e.FeatureCount = static_cast<std::uint8_t>(k);
  add(stale);
}

// Unknown keys throw, so a misspelled member field is never silently dropped.
void SetMemberField(TReadingEntry& e, const Token& t, const Langs&) {
  const std::string& k = t.key;
  if (k == "c30") e.Code30 = Str<1>(t, Lang::Cp1251);
  else if (k == "c32") e.Code32 = Str<1>(t, Lang::Cp1251);
  else if (k == "pi") e.PrefixIndex = static_cast<std::uint8_t>(Number(t, 0, 255));
  else if (k == "iv") e.InflVariant = Char(t);
  else if (k == "vk") e.VerbKind = Char(t);
  else if (k == "pk") e.PartKind = Char(t);
  else if (k == "fc") e.FormClass = static_cast<std::int16_t>(Number(t, -32768, 32767));
  else if (k == "k0") e.InflKey0 = Str<2>(t, Lang::Cp1251);
  else if (k == "k1") e.InflKey1 = Str<2>(t, Lang::Cp1251);
  else if (k == "k2") e.InflKey2 = Str<2>(t, Lang::Cp1251);
  else if (k == "tc") e.TargetCase = Char(t);
  else if (k == "tg") e.TargetGender = Char(t);
  else if (k == "f") SetPairs(e, t);
  else throw NotationError("unknown member field " + k);
}

// Keys that belong to the reading rather than to a member. They are accepted only at the head of
// the first segment.
bool IsReadingKey(const std::string& k) {
  return k == "span" || k == "src" || k == "base" || k == "sem" || k == "wc" || k == "ec" || k == "ec2" ||
         k == "abl" || k == "name";
}

// Word-level values found at the head of a line's first reading; the has_ flags tell an explicit
// value from the default.
struct WordFields {
  bool has_cap = false, has_rc = false;
  std::uint8_t cap = 0, rc = 0;
};

// Builds one reading from its tokens; `word` collects word fields when given.
TReading* BuildReading(Sentence& sn, const std::vector<Token>& tokens, const Langs& langs, WordFields* word,
                       TReading* prev) {
  // One segment per ';'. Each segment describes one member, after the leading fields are removed
  // from the first.
  std::vector<std::vector<const Token*>> members(1);
  for (const Token& t : tokens) {
    if (t.kind == Token::Semicolon) members.emplace_back();
    else members.back().push_back(&t);
  }
  // Leading word and reading fields belong to the first segment.
  std::vector<const Token*> reading_fields;
  auto& first = members.front();
  std::size_t lead = 0;
  // Keyed tokens at the start of the first segment are word or reading fields. The first unkeyed
  // token ends them, and a member key here throws.
  while (lead < first.size() && !first[lead]->key.empty()) {
    const Token& t = *first[lead];
    if (t.key == "cap" || t.key == "rc") {
      if (word == nullptr) throw NotationError("word field " + t.key + " in a reading list");
      if (t.key == "cap") { word->cap = static_cast<std::uint8_t>(Number(t, 0, 255)); word->has_cap = true; }
      else { word->rc = static_cast<std::uint8_t>(Number(t, 0, 255)); word->has_rc = true; }
    } else if (IsReadingKey(t.key)) {
      reading_fields.push_back(&t);
    } else {
      throw NotationError("field " + t.key + " before the member's codes and form");
    }
    ++lead;
  }
  first.erase(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(lead));
  std::size_t count = members.size();
  // A reading with no member tokens, such as src=x alone, gets zero entries rather than one empty
  // member.
  if (count == 1 && first.empty()) count = 0;
  if (count > kMaxEntries) throw NotationError("more than eight members");

  // From here on, any throw frees r before rethrowing, so a bad field leaves no reading allocated.
  TReading* r = NewReading(sn, prev, static_cast<int>(count));
  try {
    r->WordSpan = 1;
    // Both counts default to the member count; ec and ec2 may set them anywhere from 0 to that
    // count.
    r->EntryCount = r->EntryCount2 = static_cast<std::uint8_t>(count);
    for (const Token* t : reading_fields) {
      const std::string& k = t->key;
      if (k == "span") r->WordSpan = static_cast<std::int16_t>(Number(*t, -32768, 32767));
      else if (k == "src") r->SourceText = Str<80>(*t, langs.source);
      else if (k == "base") r->BaseText = Str<80>(*t, langs.source);
      else if (k == "sem") r->SemCode = Str<1>(*t, Lang::Cp1251);
      else if (k == "wc") r->WordCode = Str<1>(*t, Lang::Cp1251);
      else if (k == "ec") r->EntryCount = static_cast<std::uint8_t>(Number(*t, 0, static_cast<long>(count)));
      else if (k == "ec2") r->EntryCount2 = static_cast<std::uint8_t>(Number(*t, 0, static_cast<long>(count)));
      else if (k == "name") r->ListedName = Number(*t, 0, 1) != 0;
      else if (k == "abl") {
        // A comma-separated list of numbers, each checked through Number. For example, '3,0,7'
        // sets the first three variants. An empty value gives one empty part, which fails.
        std::string s = Encode(t->value, Lang::Latin1);
        std::size_t i = 0, start = 0;
        while (start <= s.size()) {
          if (i >= 4) throw NotationError("more than four ablaut variants");
          std::size_t comma = s.find(',', start);
          Token part{Token::Text, "abl", DecodeUtf8(s.substr(start, comma - start))};
          r->AblautVariants[i++] = static_cast<std::uint8_t>(Number(part, 0, 255));
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
    }
    for (std::size_t m = 0; m < count; ++m) {
      const auto& seg = members[m];
      std::size_t positional = 0;
      while (positional < seg.size() && seg[positional]->key.empty()) ++positional;
      // Each member starts with exactly three positional values (subclass, class and form, as in
      // ab cd Haus). Any further value must be keyed.
      if (positional != 3)
        throw NotationError("member " + std::to_string(m + 1) + " needs subclass, class and form");
      TReadingEntry& e = r->Entries[m];
      e.SubclassCode = Str<2>(*seg[0], Lang::Cp1251);
      e.ClassCode = Str<2>(*seg[1], Lang::Cp1251);
      // The form is target-language text, so its encoding follows the direction, unlike the codes.
      e.Form = Str<29>(*seg[2], langs.target);
      for (std::size_t i = 3; i < seg.size(); ++i) {
        if (seg[i]->key.empty()) throw NotationError("stray value after the member's fields");
        if (IsReadingKey(seg[i]->key))
          throw NotationError("reading field " + seg[i]->key + " must come before the first member");
        SetMemberField(e, *seg[i], langs);
      }
    }
  } catch (...) {
    FreeReading(sn, r);
    throw;
  }
  return r;
}

// Splits on '||' and chains the readings through Next, counting them in `readings`. Only the first
// reading may carry word fields. On a throw, every reading built so far is freed.
TReading* BuildList(Sentence& sn, const std::vector<Token>& tokens, const Langs& langs, WordFields* word,
                    int& readings) {
  std::vector<std::vector<Token>> parts(1);
  for (const Token& t : tokens) {
    if (t.kind == Token::Bar) parts.emplace_back();
    else parts.back().push_back(t);
  }
  TReading* head = nullptr;
  TReading* last = nullptr;
  readings = 0;
  try {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      TReading* r = BuildReading(sn, parts[i], langs, i == 0 ? word : nullptr, last);
      if (last == nullptr) head = r;
      else last->Next = r;
      last = r;
      ++readings;
    }
  } catch (...) {
    FreeReadingList(sn, head);
    throw;
  }
  return head;
}

// Trailing '\r' is also removed, so lines with CRLF endings parse like plain ones.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Dumper ---------------------------------------------------------------------

std::string Field(const char* key, const std::string& value) { return std::string(" ") + key + "=" + value; }

// Always writes the three positional values, then each keyed field that is nonzero or nonempty, in
// the order SetMemberField accepts them.
std::string DumpEntry(const TReadingEntry& e, const Langs& langs) {
  std::string out = Quote(e.SubclassCode.view(), Lang::Cp1251) + " " + Quote(e.ClassCode.view(), Lang::Cp1251) +
                    " " + Quote(e.Form.view(), langs.target);
  auto code = [&](const char* key, std::string_view v) {
    if (!v.empty()) out += Field(key, Quote(v, Lang::Cp1251));
  };
  auto ch = [&](const char* key, char c) {
    if (c != 0) out += Field(key, Quote(std::string_view(&c, 1), Lang::Cp1251));
  };
  code("c30", e.Code30.view());
  code("c32", e.Code32.view());
  if (e.PrefixIndex != 0) out += Field("pi", std::to_string(e.PrefixIndex));
  ch("iv", e.InflVariant);
  ch("vk", e.VerbKind);
  ch("pk", e.PartKind);
  if (e.FormClass != 0) out += Field("fc", std::to_string(e.FormClass));
  code("k0", e.InflKey0.view());
  code("k1", e.InflKey1.view());
  code("k2", e.InflKey2.view());
  ch("tc", e.TargetCase);
  ch("tg", e.TargetGender);
  std::string pairs;
  // A FeatureCount above the slot count is clamped for the listing and also written as
  // FeatureCount=N, a key the builder does not accept, so the dump shows it.
  int count = e.FeatureCount > kMaxFeaturePairs ? kMaxFeaturePairs : e.FeatureCount;
  for (int k = 0; k < count; ++k) {
    if (k > 0) pairs += ',';
    pairs.append(e.FeaturePairs[static_cast<std::size_t>(k)].c, 2);
  }
  // Slots past the count are listed after '|' up to the last non-blank one, as SetPairs reads
  // them. Count 1 with non-blank slots 1 and 3 lists slot 2 as well, whatever it holds.
  int last_stale = count;
  for (int k = count; k < kMaxFeaturePairs; ++k)
    if (!e.FeaturePairs[static_cast<std::size_t>(k)].Blank()) last_stale = k + 1;
  if (last_stale > count) {
    pairs += '|';
    for (int k = count; k < last_stale; ++k) {
      if (k > count) pairs += ',';
      pairs.append(e.FeaturePairs[static_cast<std::size_t>(k)].c, 2);
    }
  }
  if (e.FeatureCount > kMaxFeaturePairs) out += Field("FeatureCount", std::to_string(e.FeatureCount));
  if (!pairs.empty()) out += Field("f", Quote(pairs, Lang::Cp1251));
  return out;
}

// Writes each reading field only where it differs from the default it is compared with: span 1,
// SemCode " ", and ec or ec2 equal to EntryTotal.
std::string DumpReadingWith(const TReading& r, const Langs& langs) {
  std::string out;
  if (r.WordSpan != 1) out += Field("span", std::to_string(r.WordSpan));
  if (!r.SourceText.empty()) out += Field("src", Quote(r.SourceText.view(), langs.source));
  if (!r.BaseText.empty()) out += Field("base", Quote(r.BaseText.view(), langs.source));
  if (r.SemCode.view() != " ") out += Field("sem", Quote(r.SemCode.view(), Lang::Cp1251));
  if (!r.WordCode.empty()) out += Field("wc", Quote(r.WordCode.view(), Lang::Cp1251));
  if (r.EntryCount != r.EntryTotal) out += Field("ec", std::to_string(r.EntryCount));
  if (r.EntryCount2 != r.EntryTotal) out += Field("ec2", std::to_string(r.EntryCount2));
  if (r.ListedName) out += Field("name", "1");
  int last = 0;
  // Trailing zero variants are dropped and inner zeros kept, so 3,0,7,0 dumps as abl=3,0,7.
  for (int i = 0; i < 4; ++i)
    if (r.AblautVariants[static_cast<std::size_t>(i)] != 0) last = i + 1;
  if (last > 0) {
    std::string abl;
    for (int i = 0; i < last; ++i) {
      if (i > 0) abl += ',';
      abl += std::to_string(r.AblautVariants[static_cast<std::size_t>(i)]);
    }
    out += Field("abl", abl);
  }
  // A nonzero EntryTotal with no entries array is marked rather than dereferenced.
  if (r.Entries == nullptr && r.EntryTotal != 0) out += " <entries missing>";
  for (int i = 0; r.Entries != nullptr && i < r.EntryTotal; ++i) {
    if (i > 0) out += " ;";
    out += " " + DumpEntry(r.Entries[i], langs);
  }
  // Each field was written with a leading space; only the first one is removed.
  return out.empty() ? out : out.substr(1);
}

}  // namespace

// Clears the sentence first, so a build replaces it. Skipped lines still advance line_no, so an
// error names the line of the original text. A NotationError clears the partly built sentence and
// is rethrown with that line number.
void BuildSentence(Sentence& sn, std::string_view text, Direction direction) {
  ClearSentence(sn);
  sn.Source = &SourceLanguageOf(direction == Direction::RussianToGerman);
  Langs langs = LangsOf(sn.Source->Is(Language::Russian));
  int line_no = 0;
  try {
    while (!text.empty()) {
      std::size_t nl = text.find('\n');
      std::string_view line = Trim(text.substr(0, nl));
      text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
      ++line_no;
      if (line.empty() || line.front() == '#') continue;
      // The limit is checked before each new word is built.
      if (sn.WordCount >= kMaxWords) throw NotationError("more than 100 words");
      WordFields word;
      int readings = 0;
      TReading* head = BuildList(sn, Lex(DecodeUtf8(line)), langs, &word, readings);
      // Word slots are 1-based: the nth word of the text lives at WordTable[n].
      TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(sn.WordCount + 1)];
      slot = TWordSlot{};
      slot.FirstReading = head;
      // rc overrides the stored reading count, so a test can build a count that disagrees with the
      // chain.
      slot.ReadingCount = word.has_rc ? word.rc : static_cast<std::uint8_t>(readings);
      slot.CapCode = word.cap;
      ++sn.WordCount;
    }
  } catch (const NotationError& e) {
    ClearSentence(sn);
    throw NotationError("line " + std::to_string(line_no) + ": " + e.what());
  }
}

// Builds a chain that is stored in no word slot. Word fields are refused because no WordFields is
// passed.
TReading* BuildReadingList(Sentence& sn, std::string_view line, Direction direction) {
  int readings = 0;
  return BuildList(sn, Lex(DecodeUtf8(Trim(line))), LangsOf(direction == Direction::RussianToGerman), nullptr,
                   readings);
}

std::string DumpReading(Sentence& sn, const TReading& reading) {
  return DumpReadingWith(reading, LangsOf(sn.Source->Is(Language::Russian)));
}

// Checks links while walking. A Prev that does not point at the reading before is marked, and a
// chain longer than 255 readings is cut off with a marker, so a cycle cannot loop forever.
std::string DumpWord(Sentence& sn, int w) {
  const TWordSlot& slot = SlotAt(sn, w);
  Langs langs = LangsOf(sn.Source->Is(Language::Russian));
  std::string out;
  if (slot.CapCode != 0) out += "cap=" + std::to_string(slot.CapCode) + " ";
  int readings = 0;
  std::string body;
  const TReading* prev = nullptr;
  for (const TReading* r = slot.FirstReading; r != nullptr; prev = r, r = r->Next) {
    if (readings > 0) body += " || ";
    if (r->Prev != prev) body += "<bad Prev link> ";
    body += DumpReadingWith(*r, langs);
    if (++readings > 255) return out + body + " <reading list does not end>";
  }
  if (slot.FirstReading == nullptr) body = "<no readings>";
  // rc is written only when the slot's count differs from the number of readings walked.
  if (slot.ReadingCount != readings) out += "rc=" + std::to_string(slot.ReadingCount) + " ";
  // A word whose fields are all at their defaults would print as a blank line,
  // which the builder skips; one field written out keeps the word.
  if (out.empty() && body.empty()) return "span=1";
  return out + body;
}

// Joins the forms of every entry of each word's first reading with single spaces, skipping empty
// forms and '*'. The bytes stay in the sentence's encoding, so tests compare against German(...).
std::string WrittenForms(Sentence& sn) {
  std::string text;
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    for (int e = 1; r != nullptr && e <= r->EntryTotal; ++e) {
      std::string_view form = EntryOf(r, e)->Form.view();
      if (form.empty() || form == "*") continue;
      if (!text.empty()) text += ' ';
      text += form;
    }
  }
  return text;
}

// One line per word, in word order, each ending in a newline.
std::string DumpSentence(Sentence& sn) {
  std::string out;
  for (int w = 1; w <= sn.WordCount; ++w) out += DumpWord(sn, w) + "\n";
  return out;
}

// Turn UTF-8 test text into the bytes a sentence stores, and throw on any character the encoding
// has no byte for.
std::string German(std::string_view utf8) { return Encode(DecodeUtf8(utf8), Lang::Latin1); }
std::string Russian(std::string_view utf8) { return Encode(DecodeUtf8(utf8), Lang::Cp1251); }

}  // namespace mireld::testkit
