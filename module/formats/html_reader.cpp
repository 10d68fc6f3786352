#include "module/formats/html_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "module/driver/context.h"
#include "module/formats/html_writer.h"
#include "module/formats/plain_text_format.h"
#include "module/formats/text_format_common.h"
#include "module/model/char_conversion.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/strings/ascii.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

constexpr std::uint8_t kEnd = 26;

// ---- tables ----------------------------------------------------------------

// Sorted; a tag's number is its place from 1.
constexpr std::array<std::string_view, 109> kTags = {
    "!--",      "A",        "ABBR",     "ACRONYM", "ADDRESS",  "APPLET",   "AREA",     "B",         "BASE",
    "BASEFONT", "BDO",      "BIG",      "BLINK",   "BLOCKQUOTE", "BODY",   "BR",       "BUTTON",    "CAPTION",
    "CENTER",   "CITE",     "CODE",     "COL",     "COLGROUP", "DD",       "DEL",      "DFN",       "DIR",
    "DIV",      "DL",       "DT",       "EM",      "EMBED",    "FIELDSET", "FONT",     "FORM",      "FRAME",
    "FRAMESET", "H1",       "H2",       "H3",      "H4",       "H5",       "H6",       "HEAD",      "HR",
    "HTML",     "I",        "IFRAME",   "IMG",     "INPUT",    "INS",      "ISINDEX",  "KBD",       "KEYGEN",
    "LABEL",    "LEGEND",   "LI",       "LINK",    "LISTING",  "MAP",      "MARQUEE",  "MENU",      "META",
    "MULTICOL", "NOBR",     "NOEMBED",  "NOFRAMES", "NOLAYER", "NOSCRIPT", "OBJECT",   "OL",        "OPTGROUP",
    "OPTION",   "P",        "PARAM",    "PLAINTEXT", "PRE",    "Q",        "RT",       "RUBY",      "S",
    "SAMP",     "SCRIPT",   "SELECT",   "SERVER",  "SMALL",    "SPACER",   "SPAN",     "STRIKE",    "STRONG",
    "STYLE",    "SUB",      "SUP",      "TABLE",   "TBODY",    "TD",       "TEXTAREA", "TFOOT",     "TH",
    "THEAD",    "TITLE",    "TR",       "TT",      "U",        "UL",       "VAR",      "WBR",       "XML",
    "XMP"};

enum : int {
  kTagComment = 1,
  kTagApplet = 6,
  kTagArea = 7,
  kTagBody = 15,
  kTagButton = 17,
  kTagHead = 44,
  kTagImg = 49,
  kTagInput = 50,
  kTagMeta = 63,
};

constexpr std::array<std::string_view, 42> kInlineTags = {
    "A",    "ABBR",  "ACRONYM", "B",      "BDO",    "BIG",   "BLINK", "BUTTON", "CAPTION", "CITE", "CODE",
    "DEL",  "DFN",   "EM",      "FONT",   "I",      "IMG",   "INPUT", "INS",    "KBD",     "LABEL", "META",
    "Q",    "RT",    "RUBY",    "S",      "SAMP",   "SELECT", "SMALL", "SPACER", "SPAN",   "STRIKE", "STRONG",
    "SUB",  "SUP",   "TEXTAREA", "TT",    "U",      "VAR",   "WBR",   "XML",    "XMP"};

constexpr std::array<std::string_view, 10> kVerbatimTags = {"CODE", "IFRAME", "KBD",   "LISTING", "PLAINTEXT",
                                                            "PRE",  "SAMP",   "SCRIPT", "SERVER", "STYLE"};

struct Entity {
  std::string_view name;
  std::uint8_t ch;
};
// Case-sensitive, sorted. The umlauts are engine text (Latin-1).
constexpr std::array<Entity, 22> kEntities = {{{"Auml", 0xC4},  {"Ouml", 0xD6},   {"Uuml", 0xDC},  {"amp", '&'},
                                               {"auml", 0xE4},  {"bdquo", 0x84},  {"gt", '>'},     {"laquo", 0xAB},
                                               {"ldquo", 0x93}, {"lsaquo", 0x8B}, {"lsquo", 0x91}, {"lt", '<'},
                                               {"nbsp", 0xA0},  {"ouml", 0xF6},   {"quot", 0x27},  {"raquo", 0xBB},
                                               {"rdquo", 0x94}, {"rsaquo", 0x9B}, {"rsquo", 0x92}, {"sbquo", 0x82},
                                               {"szlig", 0xDF}, {"uuml", 0xFC}}};

struct Charset {
  std::string_view name;
  std::uint8_t type;
};
constexpr std::array<Charset, 52> kCharsets = {{
    {"ansi_x3.4-1968", 1}, {"ansi_x3.4-1986", 1}, {"ascii", 1}, {"cp367", 1}, {"cp819", 1}, {"csascii", 1},
    {"csisolatin1", 1}, {"csisolatin2", 6}, {"cskoi8r", 3}, {"ibm367", 1}, {"ibm819", 1}, {"iso-8859-1", 1},
    {"iso-8859-15", 1}, {"iso-8859-2", 6}, {"iso-ir-100", 1}, {"iso-ir-101", 6}, {"iso-ir-6", 1},
    {"iso646-us", 1}, {"iso8859-1", 1}, {"iso8859-15", 1}, {"iso8859-2", 6}, {"iso_646.irv:1991", 1},
    {"iso_8859-1", 1}, {"iso_8859-1:1987", 1}, {"iso_8859-15", 1}, {"iso_8859-2", 6}, {"iso_8859-2:1987", 6},
    {"koi", 3}, {"koi8", 3}, {"koi8-r", 3}, {"koi8-ru", 3}, {"koi8-u", 3}, {"koi8r", 3}, {"l1", 1}, {"l2", 6},
    {"latin-9", 1}, {"latin1", 1}, {"latin2", 6}, {"latin9", 1}, {"unicode-1-1-utf-8", 5},
    {"unicode-2-0-utf-8", 5}, {"us", 1}, {"us-ascii", 1}, {"utf-8", 5}, {"windows-1250", 4},
    {"windows-1251", 2}, {"windows-1252", 1}, {"x-ansi", 1}, {"x-cp1250", 4}, {"x-cp1251", 2},
    {"x-europa", 1}, {"x-unicode-2-0-utf-8", 5},
}};

// The Cyrillic letters at KOI8-R 0xC0..0xDF, lower case; 0xE0..0xFF are the
// same letters in upper case.
constexpr auto kKoiLetters = platform::cp1251("юабцдефгхийклмнопярстужвьызшэщчъ");


std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = platform::AsciiUpper(c);
  return r;
}

int LookupTag(std::string_view upperName) {
  auto it = std::lower_bound(kTags.begin(), kTags.end(), upperName);
  return it != kTags.end() && *it == upperName ? static_cast<int>(it - kTags.begin()) + 1 : 0;
}

std::string_view TagName(int n) {
  if (n < 0) n = -n;
  return n >= 1 && n <= static_cast<int>(kTags.size()) ? kTags[static_cast<std::size_t>(n - 1)] : std::string_view();
}

bool IsInlineTag(int n) {
  std::string_view name = TagName(n);
  return !name.empty() && std::find(kInlineTags.begin(), kInlineTags.end(), name) != kInlineTags.end();
}

bool IsBlockTag(int n) { return !IsInlineTag(n); }

bool IsVerbatimTag(int n) {
  return n > 0 && std::find(kVerbatimTags.begin(), kVerbatimTags.end(), TagName(n)) != kVerbatimTags.end();
}

bool HasTranslatedAttr(int n) {
  return n == kTagApplet || n == kTagArea || n == kTagImg || n == kTagButton || n == kTagInput || n == kTagMeta;
}

int LookupEntity(std::string_view name) {
  for (const Entity& e : kEntities) {
    if (e.name == name) return e.ch;
  }
  return -1;
}

std::uint8_t LookupCharset(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = platform::AsciiLower(c);
  for (const Charset& cs : kCharsets) {
    if (cs.name == lower) return cs.type;
  }
  return 0;
}

bool AcceptableCharset(std::uint8_t type) { return type == 1 || type == 2 || type == 3 || type == 5 || type == 6; }

std::uint8_t KoiToCp1251(std::uint8_t c) {
  if (c == 0xA3) return 0xB8;
  if (c == 0xB3) return 0xA8;
  if (c == 0xAE) return 0x93;
  if (c == 0xAF) return 0x94;
  if (c >= 0xC0) {
    auto lower = static_cast<std::uint8_t>(kKoiLetters.data[(c - 0xC0) & 0x1F]);
    return c >= 0xE0 ? static_cast<std::uint8_t>(lower - 0x20) : lower;
  }
  return c;
}

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(int c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsUrlEnd(int c) {
  return c < 0x20 || c == 0x7F || std::string_view(" \"#%<>[\\]^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
}

// ---- input -----------------------------------------------------------------

using RawChar = HtmlRawChar;

// What the scanning works on: the run's input and pending items, the page
// state and the context whose source language converts KOI8.
struct Page {
  Context& cx;
  FormatRunCore& run;
  HtmlRunState& st;
};

int PeekByte(Page& p) {
  FormatRunCore& run = p.run;
  if (run.InCur >= run.InBufEnd) {
    RefillInput(run);
    if (run.InCur >= run.InBufEnd) return -1;
  }
  return *run.InCur;
}

void TakeByte(Page& p, std::uint8_t b) {
  FormatRunCore& run = p.run;
  ++run.InCur;
  if (p.st.LastRaw.length < sizeof p.st.LastRaw.bytes) p.st.LastRaw.bytes[p.st.LastRaw.length++] = b;
}

// The input bytes after a UTF-8 lead byte, as far as they belong to it.
struct HtmlInputBytes {
  Page& p;
  int Peek() const { return PeekByte(p); }
  void Take() const { TakeByte(p, static_cast<std::uint8_t>(PeekByte(p))); }
};

std::uint8_t DecodeUtf8(Page& p, std::uint8_t first) {
  HtmlInputBytes rest{p};
  // A sequence cut off by the end, or by a byte that starts something else,
  // gives "_"; that byte is read again in its own right.
  const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Streaming>(first, rest);
  if (c.status != platform::Utf8Char::Ok) return '_';
  const std::uint32_t value = c.value;
  if (value < 0x80) return static_cast<std::uint8_t>(value == 0 ? kEnd : value);
  if (value > 0xFFFF) return '_';
  return static_cast<std::uint8_t>(WideToSingle(static_cast<char16_t>(value)));
}

std::uint8_t HtmlNextChar(Page& p) {
  if (p.st.Pushed.has) {
    p.st.Pushed.has = false;
    p.st.LastRaw = p.st.Pushed.raw;
    return p.st.Pushed.c;
  }
  p.st.LastRaw.length = 0;
  if (p.st.InputEnded != 0) return kEnd;
  int b = PeekByte(p);
  if (b <= 0) {
    p.st.InputEnded = 1;
    return kEnd;
  }
  TakeByte(p, static_cast<std::uint8_t>(b));
  if (p.st.CharsetType != 5) return static_cast<std::uint8_t>(b);
  std::uint8_t c = DecodeUtf8(p, static_cast<std::uint8_t>(b));
  if (c == kEnd) p.st.InputEnded = 1;
  return c;
}

void PushBack(Page& p, std::uint8_t c) {
  p.st.Pushed.has = true;
  p.st.Pushed.c = c;
  p.st.Pushed.raw = p.st.LastRaw;
}

bool AtEnd(Page& p, std::uint8_t c) { return c == kEnd && p.st.InputEnded != 0; }

void AppendRaw(Page& p, std::string& item) {
  item.append(reinterpret_cast<const char*>(p.st.LastRaw.bytes), p.st.LastRaw.length);
}

std::uint8_t ConvertChar(const Page& p, std::uint8_t c) {
  return HtmlConvertChar(c, p.st.CharsetType, p.cx.sentence.Source->Is(Language::Russian));
}

bool IsWordText(const Page& p, int c);

// Counts the characters of the word being read: letters, dots (a word may
// start with one: .deb) and a path's slashes, as the text driver keeps them.
void CountWordChar(Page& p, std::uint8_t text) {
  if (p.st.WordChars == 0) p.st.PathWord = text == '/';
  if (IsWordText(p, text) || text == '.' || (text == '/' && p.st.PathWord)) {
    if (p.st.WordChars < UINT16_MAX) ++p.st.WordChars;
  } else {
    p.st.WordChars = 0;
  }
}

// The end mark is never converted.
void QueueText(Page& p, std::uint8_t c) {
  p.st.BlankBefore = IsSpace(c);
  if (p.st.BlankBefore || c == kEnd) p.st.WordTags.clear();  // the word has ended
  const std::uint8_t text = c == kEnd ? kEnd : ConvertChar(p, c);
  p.st.TextBefore = text;
  CountWordChar(p, text);
  p.st.CharQueue.push_back(text);
}

// Item text is its kind character followed by the payload.
void AddPendingItem(Page& p, std::string_view text) {
  if (text.empty()) return;
  AppendItem(p.run.PendingItems, NewTextItem(static_cast<std::uint8_t>(text[0]), text.substr(1)));
}

void QueueItemText(Page& p, std::string_view text) {
  p.st.CharQueue.push_back(ItemMark);
  AddPendingItem(p, text);
}

// Text kept in the output as it stood (an entity the reader has no
// character for, a character of a UTF-8 page the engine cannot hold): an
// item with the page's blank before it, so it stands apart from the word
// before as on the page; inside a word it parts the word (a blank for the
// text driver, which the writer does not write).
void QueueKeptText(Page& p, std::string_view text) {
  if (p.st.BlankBefore) AddPendingItem(p, std::string(1, static_cast<char>(p.st.TextBefore)));
  QueueItemText(p, text);
  const int next = p.st.Pushed.has ? p.st.Pushed.c : PeekByte(p);
  const bool inWord = p.st.WordChars > 0;
  p.st.BlankBefore = false;
  p.st.WordChars = 0;
  if (inWord && next >= 0 && !IsSpace(next)) {
    p.st.CharQueue.push_back(' ');
    p.st.TextBefore = ' ';
  }
}

void CopyUpToTagEnd(Page& p, std::string& item) {
  for (;;) {
    std::uint8_t c = HtmlNextChar(p);
    if (AtEnd(p, c)) return;
    AppendRaw(p, item);
    if (c == '>') return;
  }
}

// The terminator of a tag name has been read: it and the rest of the tag.
void FinishTag(Page& p, std::string& item, std::uint8_t c) {
  if (AtEnd(p, c)) return;
  AppendRaw(p, item);
  if (c != '>') CopyUpToTagEnd(p, item);
}

bool CopyQuoted(Page& p, std::string& item, std::uint8_t quote) {
  for (;;) {
    std::uint8_t c = HtmlNextChar(p);
    if (AtEnd(p, c)) return false;
    AppendRaw(p, item);
    if (c == quote) return true;
  }
}

// Copies an unquoted value; the blank or ">" after it is given back.
void CopyUnquoted(Page& p, std::string& item, std::string* value) {
  for (;;) {
    std::uint8_t c = HtmlNextChar(p);
    if (AtEnd(p, c)) return;
    if (IsSpace(c) || c == '>') {
      PushBack(p, c);
      return;
    }
    AppendRaw(p, item);
    if (value != nullptr) *value += static_cast<char>(c);
  }
}

// Reads the tag's attributes from the current position, copying them into
// the item, up to the value of `want`: TRUE with the value's first character
// next to read; FALSE when the tag (or the input) ended first.
bool FindAttr(Page& p, std::string& item, std::string_view want) {
  for (;;) {
    std::uint8_t c = HtmlNextChar(p);
    if (AtEnd(p, c)) return false;
    AppendRaw(p, item);
    if (c == '>') return false;
    if (IsSpace(c) || c == '/') continue;
    if (c == '"' || c == '\'') {
      if (!CopyQuoted(p, item, c)) return false;
      continue;
    }
    std::string name(1, platform::AsciiUpper(static_cast<char>(c)));
    for (;;) {
      c = HtmlNextChar(p);
      if (AtEnd(p, c)) return false;
      if (IsSpace(c) || c == '=' || c == '>') break;
      AppendRaw(p, item);
      name += platform::AsciiUpper(static_cast<char>(c));
    }
    while (IsSpace(c)) {
      AppendRaw(p, item);
      c = HtmlNextChar(p);
      if (AtEnd(p, c)) return false;
    }
    if (c != '=') {  // an attribute without a value
      PushBack(p, c);
      continue;
    }
    AppendRaw(p, item);
    c = HtmlNextChar(p);
    while (IsSpace(c)) {
      AppendRaw(p, item);
      c = HtmlNextChar(p);
    }
    if (AtEnd(p, c)) return false;
    if (name == want) {
      PushBack(p, c);
      return true;
    }
    if (c == '"' || c == '\'') {
      AppendRaw(p, item);
      if (!CopyQuoted(p, item, c)) return false;
    } else {
      PushBack(p, c);
      CopyUnquoted(p, item, nullptr);
    }
  }
}

// The value FindAttr stopped at, copied into the item (its quotes included).
std::string ReadAttrValue(Page& p, std::string& item) {
  std::string value;
  std::uint8_t c = HtmlNextChar(p);
  if (AtEnd(p, c)) return value;
  if (c == '"' || c == '\'') {
    AppendRaw(p, item);
    const std::uint8_t quote = c;
    for (;;) {
      c = HtmlNextChar(p);
      if (AtEnd(p, c)) return value;
      AppendRaw(p, item);
      if (c == quote) return value;
      value += static_cast<char>(c);
    }
  }
  PushBack(p, c);
  CopyUnquoted(p, item, &value);
  return value;
}

// Attribute values of a tag already read whole (the item text).
std::optional<std::string> AttrOfText(std::string_view tag, std::string_view want) {
  std::size_t i = 1;
  while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;  // the tag name
  while (i < tag.size()) {
    char c = tag[i];
    if (c == '>') break;
    if (IsSpace(c) || c == '/') {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '>') ++i;
    std::string name = UpperCase(tag.substr(start, i - start));
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    std::string value;
    if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
      char quote = tag[i++];
      std::size_t close = tag.find(quote, i);
      if (close == std::string_view::npos) close = tag.size();
      value = tag.substr(i, close - i);
      i = close + 1;
    } else {
      start = i;
      while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;
      value = tag.substr(start, i - start);
    }
    if (name == want) return value;
  }
  return std::nullopt;
}

void CopyComment(Page& p, std::string& item) {
  int dashes = 0;
  bool spaceAfterDashes = false;
  for (;;) {
    std::uint8_t c = HtmlNextChar(p);
    if (AtEnd(p, c)) return;
    AppendRaw(p, item);
    if (c == '-') {
      dashes = spaceAfterDashes ? 1 : dashes + 1;
      spaceAfterDashes = false;
    } else if (IsSpace(c) && dashes >= 2) {
      spaceAfterDashes = true;
    } else if (c == '>' && dashes >= 2) {
      return;
    } else {
      dashes = 0;
      spaceAfterDashes = false;
    }
  }
}

// Everything up to and including the closing tag of `name`; in scripts a
// closing tag inside a quoted string does not count.
void CopyVerbatimContent(Page& p, std::string& item, std::string_view name) {
  const bool script = name == "SCRIPT";
  bool quoted = false;
  for (;;) {
    std::uint8_t c = HtmlNextChar(p);
    if (AtEnd(p, c)) return;
    AppendRaw(p, item);
    if (script) {
      if (c == '"' || c == '\'') {
        quoted = !quoted;
        continue;
      }
      if (c == '\r' || c == '\n') {
        quoted = false;
        continue;
      }
      if (quoted) continue;
    }
    if (c != '<') continue;
    c = HtmlNextChar(p);
    if (AtEnd(p, c)) return;
    if (c != '/') {
      PushBack(p, c);
      continue;
    }
    AppendRaw(p, item);
    bool matched = true;
    for (char expected : name) {
      c = HtmlNextChar(p);
      if (AtEnd(p, c)) return;
      if (platform::AsciiUpper(static_cast<char>(c)) != expected) {
        PushBack(p, c);
        matched = false;
        break;
      }
      AppendRaw(p, item);
    }
    if (matched) {
      CopyUpToTagEnd(p, item);
      return;
    }
  }
}

std::uint8_t DrainQueue(Page& p) {
  if (p.st.CharQueue.empty()) return kEnd;
  std::uint8_t c = p.st.CharQueue.front();
  p.st.CharQueue.pop_front();
  return c;
}

// The mode reading goes on in.
HtmlReadMode HandleMeta(Page& p, std::string& item, std::uint8_t c) {
  FinishTag(p, item, c);
  std::optional<std::string> equiv = AttrOfText(item, "HTTP-EQUIV");
  // <meta charset=X> declares the page's character set as well; left in the
  // output beside ours, it would name a second one.
  std::optional<std::string> charset = AttrOfText(item, "CHARSET");
  const bool contentType = equiv && platform::EqualIgnoringAsciiCase(*equiv, "Content-Type");
  if (!contentType && !charset) {
    QueueItemText(p, item);
    return HtmlReadMode::Text;
  }
  if (!contentType) {
    p.st.CharsetType = LookupCharset(*charset);
  } else if (std::optional<std::string> content = AttrOfText(item, "CONTENT")) {
    std::string upper = UpperCase(*content);
    std::size_t at = upper.find("CHARSET");
    if (at != std::string::npos) {
      std::size_t i = at + 7;
      while (i < content->size() && IsSpace((*content)[i])) ++i;
      if (i < content->size() && (*content)[i] == '=') ++i;
      while (i < content->size() && IsSpace((*content)[i])) ++i;
      std::size_t start = i;
      while (i < content->size() && !IsSpace((*content)[i]) && (*content)[i] != ';' && (*content)[i] != ',' &&
             (*content)[i] != '"' && (*content)[i] != '\'') {
        ++i;
      }
      p.st.CharsetType = LookupCharset(std::string_view(*content).substr(start, i - start));
    }
  }
  if (!AcceptableCharset(p.st.CharsetType)) {
    p.st.CharQueue.push_back(ItemMark);
    p.st.CharQueue.push_back(kEnd);
    AddPendingItem(p, "<B>Unacceptable character set</B>");
    p.st.InputEnded = 1;
    return HtmlReadMode::QueueOnly;
  }
  // The page's own declaration gives way to ours.
  if (p.st.MetaWritten != 0) return HtmlReadMode::Text;
  p.st.MetaWritten = 1;
  QueueItemText(p, kUtf8MetaTag);
  return HtmlReadMode::Text;
}

// The mode reading goes on in.
HtmlReadMode HandleAttrTag(Page& p, std::string& item, std::uint8_t c, int n) {
  if (AtEnd(p, c)) {
    QueueItemText(p, item);
    return HtmlReadMode::Text;
  }
  AppendRaw(p, item);
  if (c == '>') {
    QueueItemText(p, item);
    return HtmlReadMode::Text;
  }
  std::string_view attr = n == kTagButton ? "VALUE" : "ALT";
  if (n == kTagInput) {
    if (!FindAttr(p, item, "TYPE")) {
      QueueItemText(p, item);
      return HtmlReadMode::Text;
    }
    std::string type = UpperCase(ReadAttrValue(p, item));
    attr = type == "SUBMIT" || type == "RESET" || type == "BUTTON" ? "VALUE" : "ALT";
  }
  if (!FindAttr(p, item, attr)) {
    QueueItemText(p, item);
    return HtmlReadMode::Text;
  }
  c = HtmlNextChar(p);
  p.st.ValueEnd.reset();
  p.st.ValueEnd.set(kEnd);
  if (c == '"' || c == '\'') {
    AppendRaw(p, item);
    p.st.ValueQuote = c;
    p.st.ValueEnd.set(c);
  } else {
    // The value comes back quoted.
    item += '"';
    p.st.ValueQuote = 0;
    for (unsigned char e : std::string_view("\t\n\r >")) p.st.ValueEnd.set(e);
    PushBack(p, c);
  }
  // The value is a text of its own, from its start.
  p.st.CharQueue.push_back(kEnd);
  QueueItemText(p, item);
  return HtmlReadMode::AttrValue;
}

// ---- the language of the page -----------------------------------------------

// The language code of a lang value: what stands before "-" or "_".
std::string_view PrimaryLanguage(std::string_view value) { return value.substr(0, value.find_first_of("-_")); }

// A tag with its lang and xml:lang values naming the target language where
// they named the source's; the page's <html> tag names the target in any
// case, and gets a lang attribute when it has none.
std::string WithTargetLanguage(const Page& p, const std::string& tag, int n) {
  const std::string_view source = p.cx.sentence.Source->Is(Language::Russian) ? "ru" : "de";
  const std::string_view target = p.cx.sentence.Source->TargetIs(Language::Russian) ? "ru" : "de";
  const bool page = n == LookupTag("HTML");
  std::string out;
  bool named = false;
  std::size_t i = 1, copied = 0;
  while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;  // the tag name
  while (i < tag.size() && tag[i] != '>') {
    if (IsSpace(tag[i]) || tag[i] == '/') {
      ++i;
      continue;
    }
    const std::size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '>') ++i;
    const std::string name = UpperCase(std::string_view(tag).substr(nameStart, i - nameStart));
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    const char quote = i < tag.size() && (tag[i] == '"' || tag[i] == '\'') ? tag[i] : 0;
    if (quote != 0) ++i;
    const std::size_t valueStart = i;
    while (i < tag.size() && (quote != 0 ? tag[i] != quote : !IsSpace(tag[i]) && tag[i] != '>')) ++i;
    const std::string_view value = std::string_view(tag).substr(valueStart, i - valueStart);
    if (quote != 0 && i < tag.size()) ++i;
    if (name != "LANG" && name != "XML:LANG") continue;
    named = true;
    if (!page && !platform::EqualIgnoringAsciiCase(PrimaryLanguage(value), source)) continue;
    out.append(tag, copied, valueStart - copied);
    out += target;
    copied = valueStart + value.size();
  }
  out.append(tag, copied);
  if (page && !named) {
    const std::size_t nameEnd = tag.find_first_of(" \t\r\n/>", 1);
    if (nameEnd != std::string::npos) out.insert(nameEnd, " lang=\"" + std::string(target) + "\"");
  }
  return out;
}

// ---- inline elements of one word ------------------------------------------

bool IsWordText(const Page& p, int c);

// How far ahead an element of one word is looked for.
constexpr std::ptrdiff_t kWordElementLookahead = 512;

// A tag of the input ahead: its name in upper case, whether it closes, and
// where it ends.
struct TagAhead {
  std::string name;
  bool closing = false;
  std::size_t end = 0;
};

// The tag starting at v[i] ('<'); none when it does not end within v.
std::optional<TagAhead> TagAt(std::string_view v, std::size_t i) {
  TagAhead tag;
  std::size_t j = i + 1;
  tag.closing = j < v.size() && v[j] == '/';
  if (tag.closing) ++j;
  const std::size_t start = j;
  while (j < v.size() && (platform::IsAsciiLetter(static_cast<unsigned char>(v[j])) || IsDigit(v[j]))) ++j;
  const std::size_t close = v.find('>', j);
  if (j == start || close == std::string_view::npos) return std::nullopt;
  tag.name = UpperCase(v.substr(start, j - start));
  tag.end = close + 1;
  return tag;
}

bool IsPlainInlineTag(std::string_view upperName) {
  const int n = LookupTag(upperName);
  return IsInlineTag(n) && !HasTranslatedAttr(n) && !IsVerbatimTag(n);
}

// The bytes of a word character at v[i] (its UTF-8 sequence in a UTF-8 page),
// 0 when v[i] is no word character.
std::size_t WordCharAt(const Page& p, std::string_view v, std::size_t i) {
  const auto c = static_cast<std::uint8_t>(v[i]);
  if (c < 0x80 || p.st.CharsetType != 5) return IsWordText(p, ConvertChar(p, c)) ? 1 : 0;
  // No-break space, guillemets and the general punctuation (quotes, dashes).
  const auto next = i + 1 < v.size() ? static_cast<std::uint8_t>(v[i + 1]) : 0;
  if ((c == 0xC2 && (next == 0xA0 || next == 0xAB || next == 0xBB)) || (c == 0xE2 && next == 0x80)) return 0;
  std::size_t n = 1;
  while (i + n < v.size() && (static_cast<std::uint8_t>(v[i + n]) & 0xC0) == 0x80) ++n;
  // A character the engine's text cannot hold is kept apart (QueueKeptText).
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(v.data() + i);
  platform::Utf8ByteSpan rest{bytes + 1, bytes + n};
  const platform::Utf8Char u = platform::DecodeUtf8<platform::Utf8Policy::Strict>(c, rest);
  if (u.status == platform::Utf8Char::Ok && rest.next == rest.end &&
      (u.value > 0xFFFF || WideToSingle(static_cast<char16_t>(u.value)) == '_')) {
    return 0;
  }
  return n;
}

// A letter written as an entity (&uuml;): its length, else 0.
std::size_t LetterEntityAt(const Page& p, std::string_view v, std::size_t i) {
  const std::size_t semi = v.find(';', i);
  if (semi == std::string_view::npos || semi - i > 10) return 0;
  const int ch = LookupEntity(v.substr(i + 1, semi - i - 1));
  return ch > 0 && IsWordText(p, ch) ? semi + 1 - i : 0;
}

// The tags of the word around the tag just read, as far as the input shown
// tells: the word's text goes on through plain inline tags, a dot between
// its characters included (<i>Datei</i><b>.deb</b>, -z<i>Stufe</i>), and ends
// at the first other character. Each tag is placed before the word's first
// character, inside the word or after its last one; the closing tags after
// it belong to the word as far as they close what the word's tags opened.
// None when the word's elements do not nest inside it (a tag closes an
// element opened before the word, or one stays open after it).
struct SeenTag {
  bool closing;
  std::size_t chars;  // of the word before the tag
};

// Marks right after a word, then end tags (<b>.deb.</b>, <i>Haus,</i>): the
// element holds the word and its mark, and those end tags close it. They
// count as the word's, after its text (the mark's word writes them).
void AddTagsAfterMarks(std::string_view v, std::size_t i, std::size_t chars, std::vector<SeenTag>& tags) {
  std::size_t k = i;
  while (k < v.size() && std::string_view(".,;:!?)").find(v[k]) != std::string_view::npos) ++k;
  if (k == i) return;
  while (k < v.size() && v[k] == '<') {
    const std::optional<TagAhead> tag = TagAt(v, k);
    if (!tag || !tag->closing || !IsPlainInlineTag(tag->name)) return;
    tags.push_back({true, chars});
    k = tag->end;
  }
}

struct WordTagsPlan {
  HtmlWordTag first;              // the tag just read
  std::vector<HtmlWordTag> rest;  // the tags ahead, in their order
};

std::optional<WordTagsPlan> PlanWordTags(Page& p) {
  FormatRunCore& run = p.run;
  if (p.st.Pushed.has) return std::nullopt;
  if (run.InBufEnd - run.InCur < kWordElementLookahead && !InputAtStreamEnd(run)) RefillInput(run);
  const auto shown = std::min(run.InBufEnd - run.InCur, kWordElementLookahead);
  const std::string_view v(reinterpret_cast<const char*>(run.InCur), static_cast<std::size_t>(shown));
  const bool inputEnds = run.InBufEnd - run.InCur <= kWordElementLookahead && InputAtStreamEnd(run);
  std::vector<SeenTag> tags;
  std::size_t chars = p.st.WordChars;
  bool path = chars > 0 && p.st.PathWord;
  std::size_t i = 0;
  bool ended = false;
  while (i < v.size() && !ended) {
    if (v[i] == '<') {
      const std::optional<TagAhead> tag = TagAt(v, i);
      if (!tag) return std::nullopt;
      if (!IsInlineTag(LookupTag(tag->name))) {
        ended = true;  // a block tag ends the sentence
        break;
      }
      if (!IsPlainInlineTag(tag->name)) return std::nullopt;
      tags.push_back({tag->closing, chars});
      i = tag->end;
      continue;
    }
    std::size_t n = v[i] == '&' ? LetterEntityAt(p, v, i) : WordCharAt(p, v, i);
    // A slash that starts a word starts a path, which keeps its slashes.
    if (v[i] == '/' && (path || (chars == 0 && i + 1 < v.size() && WordCharAt(p, v, i + 1) != 0))) {
      path = true;
      n = 1;
    }
    if (v[i] == '.') {
      std::size_t k = i + 1;
      while (k < v.size() && v[k] == '<') {
        const std::optional<TagAhead> tag = TagAt(v, k);
        if (!tag) break;
        k = tag->end;
      }
      if (k < v.size() && WordCharAt(p, v, k) != 0) n = 1;
    }
    if (n == 0) {
      ended = true;
    } else {
      ++chars;
      i += n;
    }
  }
  if (!ended && !(i >= v.size() && inputEnds)) return std::nullopt;
  if (chars == p.st.WordChars || chars > UINT16_MAX) return std::nullopt;
  if (ended) AddTagsAfterMarks(v, i, chars, tags);
  WordTagsPlan plan;
  const auto length = static_cast<std::uint16_t>(chars);
  auto place = [&](std::size_t before) {
    HtmlWordTag t;
    t.place = before == 0 ? HtmlWordTag::Before : before < chars ? HtmlWordTag::Inside : HtmlWordTag::After;
    t.offset = static_cast<std::uint16_t>(before);
    t.length = length;
    return t;
  };
  plan.first = place(p.st.WordChars);
  int depth = 1;  // the tag just read opens an element
  for (const SeenTag& tag : tags) {
    const bool after = tag.chars == chars;
    if (after && (depth == 0 || !tag.closing)) break;  // the rest is outside the word
    depth += tag.closing ? -1 : 1;
    if (depth < 0 || (tag.closing && tag.chars == 0)) return std::nullopt;
    plan.rest.push_back(place(tag.chars));
  }
  if (depth != 0) return std::nullopt;
  return plan;
}

bool IsQuoteChar(std::uint8_t c);

// A quotation mark at v[i] as the page writes it: an ASCII quote, an entity
// of one (&quot; &bdquo; &#39;), or in a UTF-8 page a typographic one; its
// length, else 0.
std::size_t QuoteMarkAt(const Page& p, std::string_view v, std::size_t i) {
  const auto c = static_cast<std::uint8_t>(v[i]);
  if (c == '\'' || c == '"') return 1;
  if (c == '&') {
    const std::size_t semi = v.find(';', i);
    if (semi == std::string_view::npos || semi - i > 10) return 0;
    const std::string_view name = v.substr(i + 1, semi - i - 1);
    const int ch = name == "#39" ? '\'' : name == "#34" ? '"' : LookupEntity(name);
    return ch > 0 && (ch == '\'' || IsQuoteChar(static_cast<std::uint8_t>(ch))) ? semi + 1 - i : 0;
  }
  if (p.st.CharsetType != 5 || i + 1 >= v.size()) return 0;
  const auto next = static_cast<std::uint8_t>(v[i + 1]);
  if (c == 0xC2) return next == 0xAB || next == 0xBB ? 2 : 0;  // « »
  if (c != 0xE2 || next != 0x80 || i + 2 >= v.size()) return 0;
  const auto last = static_cast<std::uint8_t>(v[i + 2]);
  return (last >= 0x98 && last <= 0x9A) || (last >= 0x9C && last <= 0x9E) ? 3 : 0;  // ‘ ’ ‚ “ ” „
}

// The rest of an inline element that holds only quotation marks (<b>'</b>,
// <b>&ldquo;</b>), its end tag included: its length in the input after the
// start tag just read, 0 when the element holds anything else. The marks
// belong to no word, so the element stays whole where it stood.
std::size_t QuotesOnlyElementAhead(Page& p, std::string_view upperName) {
  FormatRunCore& run = p.run;
  if (p.st.Pushed.has) return 0;
  if (run.InBufEnd - run.InCur < kWordElementLookahead && !InputAtStreamEnd(run)) RefillInput(run);
  const auto shown = std::min(run.InBufEnd - run.InCur, kWordElementLookahead);
  const std::string_view v(reinterpret_cast<const char*>(run.InCur), static_cast<std::size_t>(shown));
  std::size_t i = 0;
  bool quotes = false;
  while (i < v.size() && v[i] != '<') {
    std::size_t n = QuoteMarkAt(p, v, i);
    quotes = quotes || n > 0;
    if (n == 0 && IsSpace(v[i])) n = 1;
    if (n == 0) return 0;
    i += n;
  }
  if (!quotes || i >= v.size()) return 0;
  const std::optional<TagAhead> tag = TagAt(v, i);
  return tag && tag->closing && tag->name == upperName ? tag->end : 0;
}

// A tag of a word's elements as the item the text driver gets: one before
// the word's first character waits for it.
void QueueWordTag(Page& p, const std::string& item, const HtmlWordTag& tag) {
  if (tag.place == HtmlWordTag::Before) {
    // What is pending stays before the word.
    if (p.run.PendingItems != nullptr) p.st.CharQueue.push_back(ItemMark);
    AppendItem(p.st.WordTagsAhead, NewTextItem(kItemWordTag, item));
    return;
  }
  TTokenItem* node = nullptr;
  if (tag.place == HtmlWordTag::After) {
    node = NewTextItem(kItemWordTag, item);
  } else {
    std::string payload(kInnerTagHeader, '\0');
    payload[0] = static_cast<char>(tag.offset & 0xFF);
    payload[1] = static_cast<char>(tag.offset >> 8);
    payload[2] = static_cast<char>(tag.length & 0xFF);
    payload[3] = static_cast<char>(tag.length >> 8);
    payload[4] = static_cast<char>(p.st.TextBefore);
    payload += item;
    node = NewTextItem(kItemInnerWordTag, payload);
  }
  p.st.CharQueue.push_back(ItemMark);
  AppendItem(p.run.PendingItems, node);
}

// An inline tag read at a word's start or inside a word: taken for the word
// when the elements of its tags nest inside the word. True when so taken.
bool TakeAsWordTag(Page& p, const std::string& item, int n) {
  if (!p.st.WordTags.empty()) {
    const HtmlWordTag tag = p.st.WordTags.front();
    p.st.WordTags.pop_front();
    QueueWordTag(p, item, tag);
    return true;
  }
  if (n < 0 || !IsPlainInlineTag(TagName(n))) return false;
  std::optional<WordTagsPlan> plan = PlanWordTags(p);
  if (!plan) return false;
  p.st.WordTags.assign(plan->rest.begin(), plan->rest.end());
  QueueWordTag(p, item, plan->first);
  return true;
}

// After "<": the tag, queued as an item. The mode reading goes on in.
HtmlReadMode ReadTag(Page& p) {
  std::string item = "<";
  std::string name;
  std::uint8_t c = 0;
  bool comment = false;
  for (;;) {
    c = HtmlNextChar(p);
    if (AtEnd(p, c) || c == 0 || c == '\n' || c == '\r' || c == ' ' || c == '>') break;
    if (name.size() >= 255) break;
    AppendRaw(p, item);
    name += static_cast<char>(c);
    if (name == "!--") {
      comment = true;
      break;
    }
  }
  if (comment) {
    CopyComment(p, item);
    QueueItemText(p, item);
    return HtmlReadMode::Text;
  }
  std::string upper = UpperCase(name);
  const int n = !upper.empty() && upper[0] == '/' ? -LookupTag(std::string_view(upper).substr(1)) : LookupTag(upper);
  if (IsBlockTag(n)) {
    p.st.CharQueue.push_back(kEnd);  // the sentence ends before the tag
    p.st.WordChars = 0;
    p.st.WordTags.clear();
  } else if (p.st.BlankBefore && n != kTagMeta) {
    AddPendingItem(p, std::string(1, static_cast<char>(p.st.TextBefore)));
  }
  p.st.BlankBefore = false;
  if (n > 0 && HasTranslatedAttr(n)) {
    return n == kTagMeta ? HandleMeta(p, item, c) : HandleAttrTag(p, item, c, n);
  }
  FinishTag(p, item, c);
  if (n > 0) item = WithTargetLanguage(p, item, n);
  if (n > 0 && p.st.WordTags.empty() && IsPlainInlineTag(TagName(n))) {
    if (const std::size_t rest = QuotesOnlyElementAhead(p, TagName(n)); rest > 0) {
      item.append(reinterpret_cast<const char*>(p.run.InCur), rest);
      p.run.InCur += rest;
      QueueKeptText(p, item);
      return HtmlReadMode::Text;
    }
  }
  if (n != 0 && !IsBlockTag(n) && TakeAsWordTag(p, item, n)) return HtmlReadMode::Text;
  if (IsVerbatimTag(n)) {
    CopyVerbatimContent(p, item, TagName(n));
  } else if (n == kTagHead) {
    item += kUtf8MetaTag;
    p.st.MetaWritten = 1;
  } else if (n == kTagBody && p.st.MetaWritten == 0) {
    AddPendingItem(p, kUtf8MetaTag);
    p.st.MetaWritten = 1;
  }
  QueueItemText(p, item);
  return HtmlReadMode::Text;
}

// A blank item when white space follows markup that was just read.
void QueueBlankAfter(Page& p) {
  const std::uint8_t next = HtmlNextChar(p);
  if (IsSpace(next)) QueueItemText(p, std::string(1, static_cast<char>(next)));
  PushBack(p, next);
}

// A tag in the page's text, with a blank item after an inline one that white
// space follows.
HtmlReadMode ReadTagAndBlankAfter(Page& p) {
  const std::size_t pending = p.st.CharQueue.size();
  const HtmlReadMode mode = ReadTag(p);
  if (mode != HtmlReadMode::Text || p.st.Pushed.has || p.st.InputEnded != 0) return mode;
  // A block tag ended the sentence before it.
  for (std::size_t i = pending; i < p.st.CharQueue.size(); ++i) {
    if (p.st.CharQueue[i] == kEnd) return mode;
  }
  QueueBlankAfter(p);
  return mode;
}

bool EntityCharOk(std::uint8_t c, std::string_view name) {
  if (name.empty()) return c == '#' || platform::IsAsciiLetter(c);
  if (name[0] != '#') return platform::IsAsciiLetter(c) || IsDigit(c);  // &sup2; &frac14;
  if (name.size() == 1) return IsDigit(c) || c == 'x' || c == 'X';
  if (name[1] == 'x' || name[1] == 'X') return IsHexDigit(c);
  return IsDigit(c);
}

// After "&": queues the character of the entity (and an item for one that
// stays in the output), or the text as it stood. TRUE when the entity ended
// with ";", which is consumed; otherwise `stop` is the character after it,
// still to be handled.
void QueueQuote(Page& p, std::uint8_t q, std::string_view raw, int after);
bool IsQuoteChar(std::uint8_t c);

bool HandleEntity(Page& p, std::uint8_t& stop, bool inText) {
  std::string name;
  std::uint8_t c = HtmlNextChar(p);
  while (name.size() < 9 && EntityCharOk(c, name)) {
    name += static_cast<char>(c);
    c = HtmlNextChar(p);
  }
  stop = c;
  int ch = -1;
  std::string item;
  if (!name.empty() && name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    std::string_view digits = std::string_view(name).substr(hex ? 2 : 1);
    if (!digits.empty()) {
      long n = std::stol(std::string(digits), nullptr, hex ? 16 : 10);
      if (n > 0 && n <= 0xFFFF) {
        ch = n >= 256 ? static_cast<std::uint8_t>(WideToSingle(static_cast<char16_t>(n)))
                      : ConvertChar(p, static_cast<std::uint8_t>(n));
        if (ch == '_') ch = -1;
      }
    }
  } else if (!name.empty()) {
    ch = LookupEntity(name);
    if (name == "nbsp" && stop == ';') {
      QueueKeptText(p, "&nbsp;");
      return true;
    }
    if (name == "nbsp") {
      item = "&nbsp;";
      ch = ' ';
    }
  }
  if (ch < 0 && stop == ';') {
    QueueKeptText(p, "&" + name + ";");
    return true;
  }
  if (ch < 0) {
    QueueText(p, '&');
    for (char k : name) QueueText(p, static_cast<std::uint8_t>(k));
    return false;
  }
  // A quote written as an entity (&quot; &bdquo; &#39;) comes back as it was
  // written, as a quote of the text does; in an attribute value it stays a
  // character, so that it cannot end the value.
  const std::uint8_t q = name == "quot" ? '"' : static_cast<std::uint8_t>(ch);
  if (inText && item.empty() && (IsQuoteChar(q) || q == '\'')) {
    const std::string raw = "&" + name + (stop == ';' ? ";" : "");
    int after = stop;
    if (stop == ';') {
      const std::uint8_t next = HtmlNextChar(p);
      after = AtEnd(p, next) ? -1 : next;
      PushBack(p, next);
    }
    QueueQuote(p, q, raw, after);
    return stop == ';';
  }
  CountWordChar(p, static_cast<std::uint8_t>(ch));
  p.st.CharQueue.push_back(static_cast<std::uint8_t>(ch));
  if (!item.empty()) QueueItemText(p, item);
  return stop == ';';
}

// ---- quotes ----------------------------------------------------------------

bool IsQuoteChar(std::uint8_t c) { return c == '"' || InQuoteSet(c); }

// A character of the page's text that is part of a word; -1 is the end.
bool IsWordText(const Page& p, int c) {
  if (c < 0 || c == kEnd || c == '<' || c == '&' || c == '\'' || IsSpace(c) || IsQuoteChar(static_cast<std::uint8_t>(c))) {
    return false;
  }
  return !p.run.WordDelimSet.test(static_cast<std::uint8_t>(c));
}

// As in plain text: an apostrophe that opens a word quotes when one that
// closes a word follows on the line (tags in between are not looked through).
bool ApostropheQuotes(Page& p, std::uint8_t side, int after) {
  if (side == text_format::kQuoteCloses && p.st.SingleQuoteOpen) {
    p.st.SingleQuoteOpen = false;
    return true;
  }
  if (side != text_format::kQuoteOpens) return false;
  const FormatRunCore& run = p.run;
  const auto buffered = static_cast<int>(std::min<std::ptrdiff_t>(run.InBufEnd - run.InCur, text_format::kQuoteLookahead));
  auto at = [&](int k) -> int { return k == 0 ? after : (k - 1 < buffered ? run.InCur[k - 1] : 0); };
  p.st.SingleQuoteOpen = text_format::ClosingApostropheAhead(
      buffered + 1, at, [&](int k) { return IsWordText(p, at(k)); });
  return p.st.SingleQuoteOpen;
}

// A quote of the page's text (`q` as the text driver reads it, `raw` as it
// stood): the text driver gets an apostrophe, the writer a quote item that
// gives the quote back as it stood, before or after the word it belongs to.
// `after` is the character after it, -1 at the end.
// Whether a word follows the inline tags that begin after a quote (the "<"
// read already, the rest in the input): „<b>-</b>“ opens the bold word.
bool WordFollowsTags(Page& p) {
  const FormatRunCore& run = p.run;
  const auto shown = std::min(run.InBufEnd - run.InCur, kWordElementLookahead);
  std::string v = "<";
  v.append(reinterpret_cast<const char*>(run.InCur), static_cast<std::size_t>(shown));
  std::size_t i = 0;
  while (i < v.size() && v[i] == '<') {
    const std::optional<TagAhead> tag = TagAt(v, i);
    if (!tag || !IsPlainInlineTag(tag->name)) return false;
    i = tag->end;
  }
  if (i >= v.size()) return false;
  return (v[i] == '&' ? LetterEntityAt(p, v, i) : WordCharAt(p, v, i)) != 0;
}

// Whether the end tag of an inline element follows (the "<" read already).
bool EndTagFollows(Page& p) {
  const FormatRunCore& run = p.run;
  const auto shown = std::min(run.InBufEnd - run.InCur, kWordElementLookahead);
  std::string v = "<";
  v.append(reinterpret_cast<const char*>(run.InCur), static_cast<std::size_t>(shown));
  const std::optional<TagAhead> tag = TagAt(v, 0);
  return tag && tag->closing && IsPlainInlineTag(tag->name);
}

void QueueQuote(Page& p, std::uint8_t q, std::string_view raw, int after) {
  const std::uint8_t before = p.st.TextBefore;
  const bool wordBefore = IsWordText(p, before);
  const bool wordAfter = after == '<' ? WordFollowsTags(p) : IsWordText(p, after);
  const bool markAfter = after >= 0 && after != kEnd && after != '<' && after != '&' && after != '\'' &&
                         !IsSpace(after) && !IsQuoteChar(static_cast<std::uint8_t>(after));
  const std::uint8_t side = text_format::SideOfQuote(wordBefore, IsSpace(before), wordAfter, markAfter);
  // A quote that ends its element while the word it opens stands after it
  // (<b>--format '</b><i>%f</i>) cannot go with that word and keep the
  // element whole: it stays where it stood.
  if (side != text_format::kQuoteCloses && after == '<' && EndTagFollows(p)) {
    QueueKeptText(p, raw);
    p.st.TextBefore = '\'';
    return;
  }
  if (q == '\'' && !ApostropheQuotes(p, side, after)) {
    p.st.TextBefore = '\'';
    p.st.BlankBefore = false;
    p.st.WordChars = 0;
    p.st.CharQueue.push_back('\'');
    return;
  }
  std::string payload{static_cast<char>(q), static_cast<char>(side)};
  payload += raw;
  TTokenItem* item = NewTextItem(kItemQuote, payload);
  const bool itemFirst = side == text_format::kQuoteCloses && (wordBefore || before == '.');
  if (!itemFirst) p.st.CharQueue.push_back('\'');
  if (item != nullptr) {
    p.st.CharQueue.push_back(ItemMark);
    AppendItem(p.run.PendingItems, item);
  }
  if (itemFirst) p.st.CharQueue.push_back('\'');
  p.st.TextBefore = '\'';
  p.st.BlankBefore = false;
  p.st.WordChars = 0;
}

// The quote as it stood: its own bytes in a UTF-8 page or in ASCII, else the
// byte read in its code page, as UTF-8 (the output's).
std::string RawQuote(const Page& p) {
  const HtmlRawChar& raw = p.st.LastRaw;
  const std::string bytes(reinterpret_cast<const char*>(raw.bytes), raw.length);
  if (p.st.CharsetType == 5 || (raw.length == 1 && raw.bytes[0] < 0x80)) return bytes;
  if (raw.length != 1) return "\"";
  const char in = static_cast<char>(raw.bytes[0]);
  char16_t u = '"';
  MultiByteToWideChar(p.st.CharsetType == 2 ? 1251 : 1252, 0, &in, 1, &u, 1);
  std::string out;
  if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (u & 0x3F));
  return out;
}

// Whether the character just read is a well-formed character of a UTF-8
// page that the engine's text has no byte for (•, €, an emoji).
bool IsUnheldUtf8Char(const Page& p) {
  const HtmlRawChar& raw = p.st.LastRaw;
  if (p.st.CharsetType != 5 || raw.length < 2) return false;
  platform::Utf8ByteSpan rest{raw.bytes + 1, raw.bytes + raw.length};
  const platform::Utf8Char c = platform::DecodeUtf8<platform::Utf8Policy::Strict>(raw.bytes[0], rest);
  return c.status == platform::Utf8Char::Ok && rest.next == rest.end;
}

// One character of the page's text and whatever it starts. The mode
// reading goes on in.
HtmlReadMode HandleTextChar(Page& p, std::uint8_t c) {
  for (;;) {
    if (c == '&') {
      if (HandleEntity(p, c, true)) return HtmlReadMode::Text;
      continue;
    }
    if (c == ':') {
      std::uint8_t d = HtmlNextChar(p);
      if (d != '/') {
        QueueText(p, ':');
        c = d;
        continue;
      }
      std::uint8_t e = HtmlNextChar(p);
      if (e != '/') {
        QueueText(p, ':');
        QueueText(p, '/');
        c = e;
        continue;
      }
      std::string url = "://";
      for (c = HtmlNextChar(p); !IsUrlEnd(c); c = HtmlNextChar(p)) AppendRaw(p, url);
      QueueItemText(p, url);
      continue;
    }
    if (c == '<') return ReadTagAndBlankAfter(p);
    if (c != kEnd && (IsQuoteChar(ConvertChar(p, c)) || c == '\'') && !p.st.Pushed.has) {
      const std::string raw = RawQuote(p);
      const std::uint8_t q = ConvertChar(p, c);
      const std::uint8_t next = HtmlNextChar(p);
      const int after = AtEnd(p, next) ? -1 : next;
      PushBack(p, next);
      QueueQuote(p, q, raw, after);
      return HtmlReadMode::Text;
    }
    if (c == '_' && IsUnheldUtf8Char(p)) {
      QueueKeptText(p, std::string_view(reinterpret_cast<const char*>(p.st.LastRaw.bytes), p.st.LastRaw.length));
      return HtmlReadMode::Text;
    }
    QueueText(p, c);
    return HtmlReadMode::Text;
  }
}

// One character of an attribute value being translated. The mode reading
// goes on in: the page's text once the value has ended.
HtmlReadMode HandleValueChar(Page& p, std::uint8_t c) {
  for (;;) {
    if (c == '&') {
      if (HandleEntity(p, c, false)) return HtmlReadMode::AttrValue;
      continue;
    }
    if (!p.st.ValueEnd.test(c)) {
      QueueText(p, c);
      return HtmlReadMode::AttrValue;
    }
    if (c == kEnd) {
      p.st.CharQueue.push_back(kEnd);
      return HtmlReadMode::Text;
    }
    std::string tail;
    if (p.st.ValueQuote != 0) {
      AppendRaw(p, tail);
    } else {
      tail = "\"";
      AppendRaw(p, tail);
    }
    if (c != '>') CopyUpToTagEnd(p, tail);
    // The value is a text of its own: its words join neither the next
    // value's nor the page's.
    p.st.CharQueue.push_back(kEnd);
    QueueItemText(p, tail);
    return HtmlReadMode::Text;
  }
}

void InstallHtmlCharSets(FormatRunCore& run) {
  // "=" parts an option from its value, which a page marks up apart
  // (<b>--block-size</b>=<i>SIZE</i>); "|" parts alternatives, each in an
  // element of its own (<b>-a</b>|<b>-s</b>).
  InstallCharSets(run, std::string_view("\0\t\n\r\x1A !(),./:;<=>?[\\]{|}", 25), std::string_view("\0\x1A!.:;?", 7));
  // White space of the page's source text never ends a word part.
  for (unsigned char c : std::string_view("\t\n\r")) run.PartEndSet.reset(c);
}

// The page is given back as it came: the output is the input from its first
// byte, and a file is cut to it.
void CopyWholeInput(Page& p) {
  FormatRunCore& run = p.run;
  TStreamObj* out = run.CurWriter->Stream;
  run.CurWriter->Flush();
  out->Seek(0);
  run.InStream->Seek(0);
  out->CopyFrom(*run.InStream, run.InStream->GetSize());
  if (run.InStream->Status != kStreamOk) run.IOErrorWord = 1;
  if (auto* disk = dynamic_cast<TDiskStream*>(out)) disk->Truncate();
  run.InCur = run.InBufEnd;
  p.st.CharQueue.clear();
  p.st.Pushed.has = false;
  FreeItemList(run.PendingItems);
  run.PendingItems = nullptr;
  FreeItemList(p.st.WordTagsAhead);
  p.st.WordTagsAhead = nullptr;
  p.st.WordTags.clear();
  p.st.GivenUp = true;
}

// ---- clipboard header ------------------------------------------------------

// The header line at pos, without its line end; pos moves past the line end.
// Lines end at LF, CR or CR LF, or at limit.
bool ReadHeaderLine(Page& p, std::int32_t& pos, std::int32_t limit, std::string& line) {
  FormatRunCore& run = p.run;
  line.clear();
  if (pos >= limit) return false;
  run.InStream->Seek(pos);
  char chunk[256];
  while (pos < limit) {
    auto n = static_cast<std::uint32_t>(std::min<std::int32_t>(limit - pos, sizeof chunk));
    run.InStream->Read(chunk, n);
    if (run.InStream->Status != kStreamOk) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
      const char c = chunk[i];
      if (c != '\n' && c != '\r') {
        line += c;
        continue;
      }
      pos += static_cast<std::int32_t>(i) + 1;
      if (c == '\r') {
        if (i + 1 < n) {
          if (chunk[i + 1] == '\n') ++pos;
        } else if (pos < limit) {
          char next = 0;
          run.InStream->Read(&next, 1);
          if (run.InStream->Status != kStreamOk) return false;
          if (next == '\n') ++pos;
        }
      }
      return true;
    }
    pos += static_cast<std::int32_t>(n);
  }
  return true;
}

// A non-negative decimal number that fits 32 bits, nothing else on the line
// but blanks.
bool ParseOffset(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::int64_t v = 0;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    v = v * 10 + (text[i] - '0');
    if (v > INT32_MAX) return false;
  }
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (digits == 0 || i != text.size()) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

std::string Field8(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, ":%08d", std::clamp<std::int32_t>(value, 0, 99999999));
  return text;
}

bool ReadClipHeader(Page& p) {
  FormatRunCore& run = p.run;
  const std::int32_t size = run.InStream->GetSize();
  std::int32_t pos = 0;
  std::string version;
  std::string startLine;
  if (!ReadHeaderLine(p, pos, size, version) || version.rfind("Version:", 0) != 0) return false;
  if (!ReadHeaderLine(p, pos, size, startLine) || startLine.rfind("StartHTML:", 0) != 0) return false;
  std::int32_t start = 0;
  // The HTML must lie inside the data and after the lines read so far.
  if (!ParseOffset(std::string_view(startLine).substr(10), start) || start < pos || start > size) return false;

  std::string sourceUrl;
  std::string line;
  while (ReadHeaderLine(p, pos, start, line)) {
    if (line.rfind("SourceURL:", 0) == 0) {
      sourceUrl = line;
      break;
    }
  }

  p.st.HeaderVersionLength = static_cast<std::int32_t>(version.size());
  p.st.HeaderStart = p.st.HeaderVersionLength + 81;
  if (!sourceUrl.empty()) p.st.HeaderStart += static_cast<std::int32_t>(sourceUrl.size()) + 1;
  std::string header = version + "\nStartHTML" + Field8(p.st.HeaderStart) +
                       "\nEndHTML:00000000\nStartFragment:00000000" + "\nEndFragment:00000000\n";
  if (!sourceUrl.empty()) header += sourceUrl + "\n";
  run.CurWriter->WriteStr(header);

  run.InStream->Seek(start);
  run.InBufEnd = run.InBuffer + kInBufSize;
  run.InCur = run.InBufEnd;
  p.st.EndHtmlPos = p.st.StartFragmentPos = p.st.EndFragmentPos = 0;
  return true;
}

}  // namespace

// ---- reader ----------------------------------------------------------------

std::uint8_t HtmlConvertChar(std::uint8_t c, std::uint8_t charsetType, bool russianSource) {
  switch (charsetType) {
    case 1:
    case 4:
    case 6:
      if (c == 0x84 || c == 0x93 || c == 0x94) return '"';
      if (c == 0x91 || c == 0x92) return '\'';
      return c;
    case 2:
    case 5:
      return c;
    case 3:
      return russianSource ? KoiToCp1251(c) : c;
    default:
      return '_';
  }
}

HtmlReader::HtmlReader(Context& cx, bool clipboard) : FormatReader(cx.Format), cx_(cx) {
  state_.CharsetType = clipboard ? 5 : 2;
  state_.ClipboardMode = clipboard ? 1 : 0;
}

HtmlReader::~HtmlReader() { FreeItemList(state_.WordTagsAhead); }

std::uint8_t HtmlReader::NextChar() {
  Page p{cx_, run_, state_};
  switch (mode_) {
    case HtmlReadMode::Text:
      // A page's own meta tag that gives way queues nothing: read on.
      while (state_.CharQueue.empty()) mode_ = HandleTextChar(p, HtmlNextChar(p));
      break;
    case HtmlReadMode::AttrValue:
      while (state_.CharQueue.empty()) mode_ = HandleValueChar(p, HtmlNextChar(p));
      break;
    case HtmlReadMode::QueueOnly:
      break;
  }
  const std::uint8_t c = DrainQueue(p);
  if (state_.WordTagsAhead != nullptr && c != ItemMark && c != kEnd && !IsSpace(c)) {
    // The held tags join the word this character starts, before anything
    // queued after it.
    AppendItem(state_.WordTagsAhead, run_.PendingItems);
    run_.PendingItems = state_.WordTagsAhead;
    state_.WordTagsAhead = nullptr;
    state_.CharQueue.push_front(ItemMark);
  }
  return c;
}

bool HtmlReader::EndOfInput() {
  Page p{cx_, run_, state_};
  if (state_.InputEnded == 0 && state_.WordsWritten > 20 &&
      state_.WordsWritten - state_.UntranslatedWords < state_.WordsWritten / 4) {
    CopyWholeInput(p);
    state_.InputEnded = 1;
  }
  // What is still queued when the input ends (a tag cut off by the end) is
  // written too.
  while (state_.InputEnded == 0 || !state_.CharQueue.empty()) {
    std::uint8_t c = NextChar();
    if (c == ItemMark) {
      if (TTokenItem* items = TakePendingItems(run_)) run_.CurWriter->WriteItems(items);
    } else if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
      run_.CurWriter->WriteBytes(&c, 1);
      state_.SpacingWritten = true;
    } else if (c != kEnd) {
      state_.CharQueue.push_front(c);
      return false;
    }
  }
  return true;
}

void HtmlReader::Finish(bool cancelled, TStreamObj* outStream) {
  // A page given up keeps the header it came with.
  if (cancelled || state_.ClipboardMode == 0 || state_.GivenUp || outStream == nullptr) return;
  if (run_.CurWriter != nullptr) run_.CurWriter->Flush();
  const std::int32_t end = outStream->GetPos();
  const std::int32_t offsets[4] = {10, 27, 50, 71};
  const std::int32_t values[4] = {state_.HeaderStart, state_.EndHtmlPos, state_.StartFragmentPos,
                                  state_.EndFragmentPos};
  for (int i = 0; i < 4; ++i) {
    outStream->Seek(state_.HeaderVersionLength + offsets[i]);
    std::string field = Field8(values[i]);
    outStream->Write(field.data(), static_cast<std::uint32_t>(field.size()));
  }
  outStream->Seek(end);
}

std::uint16_t HtmlDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, bool clipboard) {
  FormatRunCore& run = cx.Format;
  if (!StartFormatRun(cx, inStream, 0, false)) return 3;
  std::unique_ptr<HtmlReader> reader(new (std::nothrow) HtmlReader(cx, clipboard));
  THtmlWriter* writer = reader != nullptr ? new (std::nothrow) THtmlWriter(cx, outStream, reader->State()) : nullptr;
  if (writer == nullptr || !writer->Ok()) {
    delete writer;
    ReleaseInputBuffer(run);
    return 3;
  }
  SetCurWriter(cx, writer);
  Page p{cx, run, reader->State()};
  run.Reader = std::move(reader);
  InstallHtmlCharSets(run);
  run.WordPos.Init(1);
  if (clipboard && !ReadClipHeader(p)) {
    DisposeCurWriter(cx, true);
    return 7;
  }
  return 0;
}

bool IsHtmlBlockTag(std::string_view name) { return IsBlockTag(LookupTag(UpperCase(name))); }

}  // namespace mireld
