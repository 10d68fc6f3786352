#include "module/interface/rtf_reader.h"

#include <algorithm>
#include <cstring>

#include "module/interface/context.h"
#include "module/interface/rtf_writer.h"
#include "module/model/char_conversion.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/ascii.h"

namespace mireld {

std::uint8_t AfterBrace = 0;
std::int32_t GroupDepth = 0;
std::uint8_t HiddenText = 0;
std::int32_t HiddenDepth = 0;
std::uint8_t UcValue = 1;
std::string UcStack;
std::uint8_t UcSkip = 0;
std::int32_t SkipDepth = 0;
std::uint8_t PendingQuote = 0;
std::uint8_t QuotesFromHighBytes = 0;
std::uint8_t EndOfDocument = 0;
std::uint8_t EndAtTop = 0;
std::uint8_t RawHighChars = 0;

namespace {

constexpr std::uint8_t kEnd = 26;
// Bytes kept readable ahead of a backslash, so a whole control word, its
// blank and a few more lie in the buffer whatever its boundaries.
constexpr std::ptrdiff_t kLookAhead = kMaxRtfToken + 16;

// State of the raw-destination scan that must survive a refill.
bool skipEscaped = false;        // the previous byte was an unescaped backslash
std::int64_t binRemaining = 0;   // bytes of \bin data still to pass unscanned

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

std::uint8_t TakeByte() {
  if (InCur >= InBufEnd) RtfRefill();
  return *InCur++;
}

// Makes n bytes readable after InCur when the input still has them.
void EnsureAhead(std::ptrdiff_t n) {
  if (InBufEnd - InCur >= n || InputAtStreamEnd()) return;
  RefillInput();
}

// The next read returns c. The buffer keeps a spare byte in front of its data,
// and every push-back follows a byte taken, so there is room.
void PushBack(std::uint8_t c) {
  if (InCur > InBuffer) *--InCur = c;
}

void AddPending(TTokenItem* item) {
  if (item != nullptr) AppendItem(PendingItems, item);
}

TTokenItem* NewPayloadItem(std::uint8_t kind, std::string_view payload) { return NewTextItem(kind, payload); }

// Parses an optionally signed decimal; false when there are no digits.
bool ParseNumber(std::string_view s, std::int64_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= s.size() || !IsDigit(static_cast<std::uint8_t>(s[i]))) return false;
  std::int64_t v = 0;
  for (; i < s.size() && IsDigit(static_cast<std::uint8_t>(s[i])); ++i) {
    v = std::min<std::int64_t>(v * 10 + (s[i] - '0'), 0x7FFFFFFFLL);
  }
  value = negative ? -v : v;
  return true;
}

std::uint8_t QuoteItem(std::uint8_t q) {
  PendingQuote = q;
  TTokenItem* item = NewTokenItem(kRtfQuoteHere, 1);
  if (item != nullptr) item->Payload()[0] = q;
  AddPending(item);
  PushBack('\'');
  return ItemMark;
}

std::uint8_t DashItem(std::uint8_t d) {
  if (HiddenText == 1) return d;
  TTokenItem* item = NewTokenItem(kRtfDash, 1);
  if (item != nullptr) item->Payload()[0] = d;
  AddPending(item);
  PushBack(ItemMark);
  return '-';
}

std::uint8_t HighByte(std::uint8_t b) {
  if (QuotesFromHighBytes != 1 || HiddenText != 0 || b >= 0xC0) return b;
  switch (b) {
    case 0x82: case 0x84: case 0x8B: case 0x91: case 0x92:
    case 0x93: case 0x94: case 0x9B: case 0xAB: case 0xBB:
      return QuoteItem(b);
    case 0x96: case 0x97:
      return DashItem(b);
    default:
      return b;
  }
}

int HexDigit(std::uint8_t c) {
  c = platform::AsciiLower(c);
  int v = c - '0';
  if (c > '9') v -= 39;
  return v;
}

void PopUcValue() {
  if (!UcStack.empty()) {
    UcValue = static_cast<std::uint8_t>(UcStack.back());
    UcStack.pop_back();
  }
}

std::uint8_t RtfGroupChar(std::uint8_t brace) {
  if (brace == '{') {
    AfterBrace = 1;
    ++GroupDepth;
    UcStack.push_back(static_cast<char>(UcValue));
  } else {
    AfterBrace = 0;
    --GroupDepth;
    PopUcValue();
    if (GroupDepth == 0 && EndAtTop == 1) PushBack(kEnd);
  }
  AddPending(NewTokenItem(brace, 0));
  return ItemMark;
}

// Reads count bytes from the input (buffer first), fewer at its end.
void TakeRaw(std::int64_t count, std::string& out) {
  while (count > 0) {
    if (InCur >= InBufEnd) {
      if (InputAtStreamEnd()) return;
      RefillInput();
      if (InCur >= InBufEnd) return;
    }
    auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, InBufEnd - InCur));
    out.append(reinterpret_cast<const char*>(InCur), n);
    InCur += n;
    count -= static_cast<std::int64_t>(n);
  }
}

bool InList(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// lang, langfe, langnp, langfenp, deflang: a source-language id becomes the
// target language's.
TTokenItem* LangItem(std::string_view token, std::size_t nameLength) {
  Sentence& sn = ModuleContext().sentence;
  std::string_view name = token.substr(0, nameLength);
  std::string_view param = token.substr(nameLength);
  if (!param.empty() && param.back() == ' ') param.remove_suffix(1);
  std::int64_t n = 0;
  if (param.empty() || param[0] == '-' || !ParseNumber(param, n) || n > 0xFFFF) {
    return NewPayloadItem(kRtfControl, token);
  }
  const auto low = static_cast<std::uint8_t>(n & 0xFF);
  if (!sn.Source->Russian && (low == 0x07 || low == 0x09)) n = 1049;
  if (sn.Source->Russian && low == 0x19) n = 1031;
  std::string text(name);
  text += std::to_string(n);
  text += ' ';
  return NewPayloadItem(kRtfControl, text);
}

// The "u" control word: the character it stands for.
std::uint8_t UnicodeChar(std::int64_t n) {
  if (n < -32768 || n > 0xFFFF) return '_';  // no such code unit
  if (n < 0) n += 65536;
  if (n == 0) return kEnd;
  if (n == kEnd) {
    EndOfDocument = 1;
    return kEnd;
  }
  if (n < 128) return static_cast<std::uint8_t>(n);
  return static_cast<std::uint8_t>(WideToSingle(static_cast<char16_t>(n)));
}

// token: the bytes at InCur (name, parameter and the blank when there is one).
std::uint8_t RtfControlWord(std::size_t nameLength, std::size_t tokenLength) {
  const std::string_view token(reinterpret_cast<const char*>(InCur), tokenLength);
  const std::string_view name = token.substr(0, nameLength);
  std::string_view param = token.substr(nameLength);
  if (!param.empty() && param.back() == ' ') param.remove_suffix(1);
  const bool afterBrace = AfterBrace == 1;
  AfterBrace = 0;

  auto passThrough = [&]() {
    AddPending(NewPayloadItem(kRtfControl, token));
    InCur += tokenLength;
    return ItemMark;
  };
  auto overwriteLast = [&](std::uint8_t c) {
    InCur += tokenLength - 1;
    *InCur = c;
  };

  std::int64_t number = 0;
  const bool hasNumber = ParseNumber(param, number);

  // \binN: N bytes of binary data follow; they pass unscanned with the word.
  if (name == "bin" && hasNumber && number >= 0) {
    std::string data(token);
    InCur += tokenLength;
    TakeRaw(number, data);
    AddPending(NewPayloadItem(kRtfControl, data));
    return ItemMark;
  }
  if (HiddenText == 1) {
    if ((name == "v" && !param.empty() && param[0] == '0') || name == "plain") HiddenText = HiddenDepth > 0 ? 1 : 0;
    return passThrough();
  }
  if (name == "u") {
    std::uint8_t result = ItemMark;
    if (!hasNumber) {
      AddPending(NewPayloadItem(kRtfControl, "uc0"));
      passThrough();
    } else {
      InCur += tokenLength;
      result = UnicodeChar(number);
    }
    UcSkip = UcValue;
    if (UcSkip > 0) ReadCharProc = SkipUcChars;
    return result;
  }
  if (name == "uc") {
    if (hasNumber) UcValue = static_cast<std::uint8_t>(std::clamp<std::int64_t>(number, 0, 255));
    return passThrough();
  }
  if (InList(name, {"par", "tab", "row", "sect", "cell", "\r", "\n"})) {
    AddPending(NewPayloadItem(kRtfParagraph, token));
    overwriteLast(ItemMark);
    return kEnd;
  }
  if (name == "v" && (param.empty() || param[0] != '0')) {
    EndOfInputProc = HiddenTextPump;
    HiddenText = 1;
    HiddenDepth = 0;
    AddPending(NewPayloadItem(kRtfControl, token));
    overwriteLast(kEnd);
    return ItemMark;
  }
  if (name == "line") {
    AddPending(NewPayloadItem(kRtfControl, token));
    overwriteLast(' ');
    return ItemMark;
  }
  if (afterBrace && InList(name, {"*", "pn", "pict", "do", "xe", "ftncn", "atnid", "pgnhn", "nextfile", "template",
                                  "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "aftncn", "pnseclvl", "pntxta",
                                  "pntxtb", "bmkstart", "bmkend", "object", "filetbl"})) {
    passThrough();
    SkipDepth = 1;
    ReadCharProc = SkipGroupReadChar;
    return ItemMark;
  }
  if ((afterBrace && InList(name, {"footnote", "annotation", "header", "footer", "headerf", "headerl", "headerr",
                                   "footerf", "footerl", "footerr"})) ||
      name == "tc") {
    AddPending(NewPayloadItem(kRtfDeferred, token));
    InCur += tokenLength;
    SkipDepth = 1;
    ReadCharProc = SkipGroupReadChar;
    return ItemMark;
  }
  if ((name.size() == 6 || name.size() == 9) && name.substr(name.size() - 5) == "quote") {
    std::uint8_t q = name[0] == 'r' ? 3 : 1;
    if (name[1] == 'd') ++q;
    PendingQuote = q;
    TTokenItem* item = NewTokenItem(kRtfQuoteHere, 1);
    if (item != nullptr) item->Payload()[0] = q;
    AddPending(item);
    overwriteLast('\'');
    return ItemMark;
  }
  if (name == "emdash" || name == "endash") {
    InCur += tokenLength;
    return DashItem(name[1] == 'm' ? 'm' : 'n');
  }
  if (InList(name, {"lang", "langfe", "langnp", "langfenp", "deflang"})) {
    AddPending(LangItem(token, nameLength));
    InCur += tokenLength;
    return ItemMark;
  }
  return passThrough();
}

// After a backslash. Returns the character for the text driver, or -1 when
// reading goes on.
int ScanControlWord() {
  EnsureAhead(kLookAhead);
  const std::ptrdiff_t avail = InBufEnd - InCur;
  if (avail <= 0) return TakeByte();  // the backslash ended the input
  const std::uint8_t first = InCur[0];
  std::size_t nameLength = 0;
  std::size_t tokenLength = 0;
  if (platform::IsAsciiLetter(first)) {
    const auto limit = static_cast<std::size_t>(std::min<std::ptrdiff_t>(avail, kMaxRtfToken));
    while (nameLength < limit && platform::IsAsciiLetter(InCur[nameLength])) ++nameLength;
    tokenLength = nameLength;
    if (tokenLength + 1 < limit && InCur[tokenLength] == '-' && IsDigit(InCur[tokenLength + 1])) ++tokenLength;
    while (tokenLength < limit && IsDigit(InCur[tokenLength])) ++tokenLength;
  } else if (first == ':' || first == '*' || first == '\r' || first == '\n' || HiddenText == 1) {
    nameLength = tokenLength = 1;
  } else {
    ++InCur;
    switch (first) {
      case '-': return -1;
      case '_': return '-';
      case '~': return ' ';
      default: return first;
    }
  }
  if (tokenLength < static_cast<std::size_t>(avail) && InCur[tokenLength] == ' ') ++tokenLength;
  return RtfControlWord(nameLength, tokenLength);
}

// InCur is at the apostrophe; -1 when nothing is returned.
int HexChar() {
  EnsureAhead(3);
  if (InBufEnd - InCur < 3) {
    InCur = InBufEnd;  // a cut escape at the very end is dropped
    return -1;
  }
  const int value = HexDigit(InCur[1]) * 16 + HexDigit(InCur[2]);
  InCur += 3;
  const auto b = static_cast<std::uint8_t>(value & 0xFF);
  return b >= 0x80 ? HighByte(b) : b;
}

}  // namespace

void ResetRtfReader() {
  AfterBrace = 0;
  GroupDepth = 0;
  HiddenText = 0;
  HiddenDepth = 0;
  UcValue = 1;
  UcStack.clear();
  UcSkip = 0;
  SkipDepth = 0;
  PendingQuote = 0;
  QuotesFromHighBytes = 0;
  EndOfDocument = 0;
  EndAtTop = 0;
  RawHighChars = 0;
  skipEscaped = false;
  binRemaining = 0;
}

void RtfRefill() {
  RefillInput();
  if (InBufEnd == InBufStart) {
    *InBufStart = kEnd;
    InBufEnd = InBufStart + 1;
    EndOfDocument = 1;
  }
}

std::uint8_t RtfReadChar() {
  for (;;) {
    const std::uint8_t c = TakeByte();
    switch (c) {
      case '\\': {
        EnsureAhead(1);
        const int r = InCur < InBufEnd && *InCur == '\'' ? HexChar() : ScanControlWord();
        if (r < 0) continue;
        return static_cast<std::uint8_t>(r);
      }
      case '{':
      case '}':
        return RtfGroupChar(c);
      case '\n':
      case '\r':
        continue;
      case '"':
        return HiddenText == 1 ? c : QuoteItem(c);
      case 0:
        EndOfDocument = 1;
        return kEnd;
      default:
        return c >= 0x80 ? HighByte(c) : c;
    }
  }
}

std::uint8_t SkipUcChars() {
  for (;;) {
    ReadCharProc = RtfReadChar;
    while (UcSkip > 0 && EndOfDocument == 0 && ReadCharProc == RtfReadChar) {
      --UcSkip;
      RtfReadChar();
    }
    // A \u among the skipped characters starts a skip of its own.
    if (ReadCharProc != SkipUcChars) break;
  }
  UcSkip = 0;
  return ReadCharProc();
}

std::uint8_t SkipGroupReadChar() {
  if (InBufEnd - InCur < kLookAhead && !InputAtStreamEnd()) RefillInput();
  if (InCur >= InBufEnd) {
    // The input ended inside the group.
    ReadCharProc = RtfReadChar;
    return RtfReadChar();
  }
  std::uint8_t* p = InCur;
  bool closed = false;
  while (p < InBufEnd && !closed) {
    if (binRemaining > 0) {
      auto n = std::min<std::int64_t>(binRemaining, InBufEnd - p);
      p += n;
      binRemaining -= n;
      continue;
    }
    const std::uint8_t b = *p;
    if (skipEscaped) {
      skipEscaped = false;
      ++p;
      if (b == 'b' && InBufEnd - p >= 2 && p[0] == 'i' && p[1] == 'n') {
        // \binN inside a raw destination: its bytes are not scanned for braces.
        std::uint8_t* q = p + 2;
        std::int64_t n = 0;
        bool digits = false;
        while (q < InBufEnd && IsDigit(*q)) {
          n = std::min<std::int64_t>(n * 10 + (*q - '0'), 0x7FFFFFFFLL);
          digits = true;
          ++q;
        }
        if (digits && (q >= InBufEnd || !platform::IsAsciiLetter(*q))) {
          if (q < InBufEnd && *q == ' ') ++q;
          p = q;
          binRemaining = n;
        }
      }
      continue;
    }
    if (b == '\\' && p > InCur && InBufEnd - p < kLookAhead && !InputAtStreamEnd()) break;  // refill first
    ++p;
    if (b == '\\') {
      skipEscaped = true;
    } else if (b == '{') {
      ++SkipDepth;
    } else if (b == '}') {
      if (--SkipDepth <= 0) closed = true;
    }
  }
  AddPending(MakeRtfItem(InCur, static_cast<std::size_t>(p - InCur), 0));
  InCur = p;
  if (closed) {
    skipEscaped = false;
    binRemaining = 0;
    AfterBrace = 0;
    --GroupDepth;
    PopUcValue();
    ReadCharProc = RtfReadChar;
  }
  return ItemMark;
}

void RtfNewWord(TTokenItem*& items) {
  if (PendingQuote == 0) return;
  TTokenItem* item = NewTokenItem(kRtfQuoteWord, 1);
  if (item != nullptr) item->Payload()[0] = PendingQuote;
  AddPending(item);
  PendingQuote = 0;
  AppendItem(items, TakePendingItems());
}

bool RtfEndOfInput() {
  if (ReadCharProc == DeliverPendingItems) return EndOfDocument != 0;
  TItemChain local;
  bool readAny = false;
  while (EndOfDocument == 0) {
    PushedChar = ReadCharProc();
    readAny = true;
    TTokenItem* fresh = TakePendingItems();
    for (TTokenItem* i = fresh; i != nullptr; i = i->Next) {
      if (i->Kind == kRtfDeferred) {
        // Between sentences a footnote or the like is translated in place.
        i->Kind = kRtfControl;
        ReadCharProc = RtfReadChar;
      }
    }
    local.Append(fresh);
    if (PushedChar != ItemMark) break;
  }
  if (TTokenItem* items = local.Take()) CurWriter->WriteItems(items);
  if (readAny) {
    SavedReadCharProc = ReadCharProc;
    ReadCharProc = DeliverPendingItems;
  }
  return EndOfDocument != 0;
}

bool HiddenTextPump() {
  const std::uint8_t savedRaw = RawHighChars;
  RawHighChars = 0;
  while (HiddenText == 1 && EndOfDocument == 0) {
    const std::uint8_t c = ReadCharProc();
    if (c == ItemMark) {
      TTokenItem* items = TakePendingItems();
      for (TTokenItem* i = items; i != nullptr; i = i->Next) {
        if (i->Kind == kRtfOpen) {
          ++HiddenDepth;
        } else if (i->Kind == kRtfClose) {
          --HiddenDepth;
          HiddenText = HiddenDepth >= 0 ? 1 : 0;
        }
      }
      if (items != nullptr) CurWriter->WriteItems(items);
    } else if (c != kEnd) {
      const char ch = static_cast<char>(c);
      WriteEscaped(*CurWriter, std::string_view(&ch, 1));
    }
  }
  // Hidden text cut off by the end of the document ends with it.
  HiddenText = 0;
  EndOfInputProc = RtfEndOfInput;
  const bool result = RtfEndOfInput();
  RawHighChars = savedRaw;
  return result;
}

TTokenItem* MakeRtfItem(const void* data, std::size_t length, std::uint8_t kind) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (kind != 0) return NewTextItem(kind, std::string_view(reinterpret_cast<const char*>(bytes), length));
  if (length == 0) return nullptr;
  const std::uint8_t first = bytes[0];
  if (first >= 32 || first == 9 || first == 10 || first == 13) {
    return NewTextItem(first, std::string_view(reinterpret_cast<const char*>(bytes + 1), length - 1));
  }
  return NewTextItem(kRtfRawChunk, std::string_view(reinterpret_cast<const char*>(bytes), length));
}

std::string_view ItemName(const TTokenItem* item) {
  if (item == nullptr) return {};
  const auto* p = reinterpret_cast<const char*>(item->Payload());
  std::size_t n = 0;
  while (n < item->PayloadSize() && p[n] >= 'a' && p[n] <= 'z') ++n;
  return {p, n};
}

std::uint16_t ItemNumber(const TTokenItem* item, std::size_t start) {
  if (item == nullptr) return 0;
  const std::uint8_t* p = item->Payload();
  std::uint32_t v = 0;
  for (std::size_t i = start; i < item->PayloadSize() && p[i] != ' '; ++i) {
    if (!IsDigit(p[i])) break;
    v = std::min<std::uint32_t>(v * 10 + (p[i] - '0'), 0xFFFF);
  }
  return static_cast<std::uint16_t>(v);
}

std::uint8_t ItemLastByte(const TTokenItem* item) {
  if (item->PayloadSize() == 0) return item->Kind;
  return item->Payload()[item->PayloadSize() - 1];
}

std::size_t FindRtfSpecial(std::string_view s) {
  std::size_t at = s.find_first_of("\\{}");
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace mireld
