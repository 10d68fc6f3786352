#include "module/interface/rtf_reader.h"

#include <algorithm>
#include <cstring>

#include "module/interface/context.h"
#include "module/interface/format_run.h"
#include "module/interface/rtf_writer.h"
#include "module/model/char_conversion.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/ascii.h"

namespace mireld {

namespace {

constexpr std::uint8_t kEnd = 26;
// Bytes kept readable ahead of a backslash, so a whole control word, its
// blank and a few more lie in the buffer whatever its boundaries.
constexpr std::ptrdiff_t kLookAhead = kMaxRtfToken + 16;

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// RtfRefill plants an end byte when the input is exhausted, so there is always a byte to
// dereference.
std::uint8_t TakeByte() {
  FormatRun& run = Formats();
  if (run.InCur >= run.InBufEnd) RtfRefill();
  return *run.InCur++;
}

// Makes n bytes readable after InCur when the input still has them.
void EnsureAhead(std::ptrdiff_t n) {
  if (Formats().InBufEnd - Formats().InCur >= n || InputAtStreamEnd()) return;
  RefillInput();
}

// The next read returns c. The buffer keeps a spare byte in front of its data,
// and every push-back follows a byte taken, so there is room.
void PushBack(std::uint8_t c) {
  FormatRun& run = Formats();
  // Does nothing when InCur is already at the buffer's start.
  if (run.InCur > run.InBuffer) *--run.InCur = c;
}

void AddPending(TTokenItem* item) {
  if (item != nullptr) AppendItem(Formats().PendingItems, item);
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

// PendingQuote lets RtfNewWord tag the next word. The pushed-back apostrophe makes the text driver
// see a quote character right after the ItemMark that carries the item.
std::uint8_t QuoteItem(std::uint8_t q) {
  Formats().RtfReader.PendingQuote = q;
  TTokenItem* item = NewTokenItem(kRtfQuoteHere, 1);
  if (item != nullptr) item->Payload()[0] = q;
  AddPending(item);
  PushBack('\'');
  return ItemMark;
}

// Hidden text keeps the byte itself. Otherwise the driver gets '-' first and then, through the
// pushed-back ItemMark, the dash item ('m', 'n' or the original byte).
std::uint8_t DashItem(std::uint8_t d) {
  if (Formats().RtfReader.HiddenText == 1) return d;
  TTokenItem* item = NewTokenItem(kRtfDash, 1);
  if (item != nullptr) item->Payload()[0] = d;
  AddPending(item);
  PushBack(ItemMark);
  return '-';
}

// Only after \ansi, outside hidden text and below 0xC0 do the listed bytes become quote or dash
// items; every other byte passes unchanged.
std::uint8_t HighByte(std::uint8_t b) {
  if (Formats().RtfReader.QuotesFromHighBytes != 1 || Formats().RtfReader.HiddenText != 0 || b >= 0xC0) return b;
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

// Letters are lowered first: 'a' is 97 - 48 = 49, minus 39 gives 10, and 'f' gives 15. Digits are
// not checked.
int HexDigit(std::uint8_t c) {
  c = platform::AsciiLower(c);
  int v = c - '0';
  if (c > '9') v -= 39;
  return v;
}

// An empty stack keeps the current value.
void PopUcValue() {
  FormatRun& run = Formats();
  if (!run.RtfReader.UcStack.empty()) {
    run.RtfReader.UcValue = static_cast<std::uint8_t>(run.RtfReader.UcStack.back());
    run.RtfReader.UcStack.pop_back();
  }
}

std::uint8_t RtfGroupChar(std::uint8_t brace) {
  FormatRun& run = Formats();
  if (brace == '{') {
    run.RtfReader.AfterBrace = 1;
    ++run.RtfReader.GroupDepth;
    run.RtfReader.UcStack.push_back(static_cast<char>(run.RtfReader.UcValue));
  } else {
    run.RtfReader.AfterBrace = 0;
    --run.RtfReader.GroupDepth;
    PopUcValue();
    if (run.RtfReader.GroupDepth == 0 && run.RtfReader.EndAtTop == 1) PushBack(kEnd);
  }
  AddPending(NewTokenItem(brace, 0));
  return ItemMark;
}

// Reads count bytes from the input (buffer first), fewer at its end.
void TakeRaw(std::int64_t count, std::string& out) {
  FormatRun& run = Formats();
  while (count > 0) {
    if (run.InCur >= run.InBufEnd) {
      if (InputAtStreamEnd()) return;
      RefillInput();
      if (run.InCur >= run.InBufEnd) return;
    }
    auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, run.InBufEnd - run.InCur));
    out.append(reinterpret_cast<const char*>(run.InCur), n);
    run.InCur += n;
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
  if (sn.Source->Is(Language::German) && (low == 0x07 || low == 0x09)) n = 1049;
  if (sn.Source->Is(Language::Russian) && low == 0x19) n = 1031;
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
    Formats().RtfReader.EndOfDocument = 1;
    return kEnd;
  }
  if (n < 128) return static_cast<std::uint8_t>(n);
  return static_cast<std::uint8_t>(WideToSingle(static_cast<char16_t>(n)));
}

// token: the bytes at InCur (name, parameter and the blank when there is one).
std::uint8_t RtfControlWord(std::size_t nameLength, std::size_t tokenLength) {
  FormatRun& run = Formats();
  const std::string_view token(reinterpret_cast<const char*>(run.InCur), tokenLength);
  const std::string_view name = token.substr(0, nameLength);
  std::string_view param = token.substr(nameLength);
  if (!param.empty() && param.back() == ' ') param.remove_suffix(1);
  const bool afterBrace = run.RtfReader.AfterBrace == 1;
  run.RtfReader.AfterBrace = 0;

  auto passThrough = [&]() {
    AddPending(NewPayloadItem(kRtfControl, token));
    run.InCur += tokenLength;
    return ItemMark;
  };
  auto overwriteLast = [&](std::uint8_t c) {
    run.InCur += tokenLength - 1;
    *run.InCur = c;
  };

  std::int64_t number = 0;
  const bool hasNumber = ParseNumber(param, number);

  // \binN: N bytes of binary data follow; they pass unscanned with the word.
  if (name == "bin" && hasNumber && number >= 0) {
    std::string data(token);
    run.InCur += tokenLength;
    TakeRaw(number, data);
    AddPending(NewPayloadItem(kRtfControl, data));
    return ItemMark;
  }
  // In hidden text every word passes unchanged; \v0 or \plain end the hidden state only outside a
  // nested hidden group.
  if (run.RtfReader.HiddenText == 1) {
    if ((name == "v" && !param.empty() && param[0] == '0') || name == "plain")
      run.RtfReader.HiddenText = run.RtfReader.HiddenDepth > 0 ? 1 : 0;
    return passThrough();
  }
  if (name == "u") {
    std::uint8_t result = ItemMark;
    if (!hasNumber) {
      AddPending(NewPayloadItem(kRtfControl, "uc0"));
      passThrough();
    } else {
      run.InCur += tokenLength;
      result = UnicodeChar(number);
    }
    run.RtfReader.UcSkip = run.RtfReader.UcValue;
    if (run.RtfReader.UcSkip > 0) run.ReadCharProc = SkipUcChars;
    return result;
  }
  if (name == "uc") {
    if (hasNumber) run.RtfReader.UcValue = static_cast<std::uint8_t>(std::clamp<std::int64_t>(number, 0, 255));
    return passThrough();
  }
  // Returns the end byte now and the ItemMark on the next read, so the sentence ends before the
  // break item is delivered. "\r" and "\n" are a backslash before a line break.
  if (InList(name, {"par", "tab", "row", "sect", "cell", "\r", "\n"})) {
    AddPending(NewPayloadItem(kRtfParagraph, token));
    overwriteLast(ItemMark);
    return kEnd;
  }
  // The ItemMark comes first and the end byte next, ending the sentence; HiddenTextPump, now the
  // end-of-input hook, writes the hidden part.
  if (name == "v" && (param.empty() || param[0] != '0')) {
    run.EndOfInputProc = HiddenTextPump;
    run.RtfReader.HiddenText = 1;
    run.RtfReader.HiddenDepth = 0;
    AddPending(NewPayloadItem(kRtfControl, token));
    overwriteLast(kEnd);
    return ItemMark;
  }
  if (name == "line") {
    AddPending(NewPayloadItem(kRtfControl, token));
    overwriteLast(' ');
    return ItemMark;
  }
  // These destinations, when they open a group, are copied raw up to their closing brace.
  if (afterBrace && InList(name, {"*", "pn", "pict", "do", "xe", "ftncn", "atnid", "pgnhn", "nextfile", "template",
                                  "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "aftncn", "pnseclvl", "pntxta",
                                  "pntxtb", "bmkstart", "bmkend", "object", "filetbl"})) {
    passThrough();
    run.RtfReader.SkipDepth = 1;
    run.ReadCharProc = SkipGroupReadChar;
    return ItemMark;
  }
  // Skipped raw like the list above, but marked deferred. Whoever meets the item either turns it
  // into an ordinary word and reads its text in place, or diverts the sentence for a second pass.
  // \tc qualifies even without a brace before it.
  if ((afterBrace && InList(name, {"footnote", "annotation", "header", "footer", "headerf", "headerl", "headerr",
                                   "footerf", "footerl", "footerr"})) ||
      name == "tc") {
    AddPending(NewPayloadItem(kRtfDeferred, token));
    run.InCur += tokenLength;
    run.RtfReader.SkipDepth = 1;
    run.ReadCharProc = SkipGroupReadChar;
    return ItemMark;
  }
  // Matches lquote and rquote (6 letters) and ldblquote and rdblquote (9): q starts at 1 for 'l'
  // or 3 for 'r' and gains 1 when the second letter is 'd', so rdblquote gives 4.
  if ((name.size() == 6 || name.size() == 9) && name.substr(name.size() - 5) == "quote") {
    std::uint8_t q = name[0] == 'r' ? 3 : 1;
    if (name[1] == 'd') ++q;
    run.RtfReader.PendingQuote = q;
    TTokenItem* item = NewTokenItem(kRtfQuoteHere, 1);
    if (item != nullptr) item->Payload()[0] = q;
    AddPending(item);
    overwriteLast('\'');
    return ItemMark;
  }
  if (name == "emdash" || name == "endash") {
    run.InCur += tokenLength;
    return DashItem(name[1] == 'm' ? 'm' : 'n');
  }
  if (InList(name, {"lang", "langfe", "langnp", "langfenp", "deflang"})) {
    AddPending(LangItem(token, nameLength));
    run.InCur += tokenLength;
    return ItemMark;
  }
  return passThrough();
}

// After a backslash. Returns the character for the text driver, or -1 when
// reading goes on.
int ScanControlWord() {
  FormatRun& run = Formats();
  EnsureAhead(kLookAhead);
  const std::ptrdiff_t avail = run.InBufEnd - run.InCur;
  // TakeByte then refills, and gives the end byte when nothing is left.
  if (avail <= 0) return TakeByte();  // the backslash ended the input
  const std::uint8_t first = run.InCur[0];
  std::size_t nameLength = 0;
  std::size_t tokenLength = 0;
  if (platform::IsAsciiLetter(first)) {
    const auto limit = static_cast<std::size_t>(std::min<std::ptrdiff_t>(avail, kMaxRtfToken));
    while (nameLength < limit && platform::IsAsciiLetter(run.InCur[nameLength])) ++nameLength;
    tokenLength = nameLength;
    if (tokenLength + 1 < limit && run.InCur[tokenLength] == '-' && IsDigit(run.InCur[tokenLength + 1])) ++tokenLength;
    while (tokenLength < limit && IsDigit(run.InCur[tokenLength])) ++tokenLength;
  } else if (first == ':' || first == '*' || first == '\r' || first == '\n' || run.RtfReader.HiddenText == 1) {
    nameLength = tokenLength = 1;
  } else {
    ++run.InCur;
    switch (first) {
      case '-': return -1;
      case '_': return '-';
      case '~': return ' ';
      default: return first;
    }
  }
  if (tokenLength < static_cast<std::size_t>(avail) && run.InCur[tokenLength] == ' ') ++tokenLength;
  return RtfControlWord(nameLength, tokenLength);
}

// InCur is at the apostrophe; -1 when nothing is returned.
int HexChar() {
  FormatRun& run = Formats();
  EnsureAhead(3);
  if (run.InBufEnd - run.InCur < 3) {
    run.InCur = run.InBufEnd;  // a cut escape at the very end is dropped
    return -1;
  }
  const int value = HexDigit(run.InCur[1]) * 16 + HexDigit(run.InCur[2]);
  run.InCur += 3;
  const auto b = static_cast<std::uint8_t>(value & 0xFF);
  return b >= 0x80 ? HighByte(b) : b;
}

}  // namespace

void ResetRtfReader() {
  FormatRun& run = Formats();
  run.RtfReader.AfterBrace = 0;
  run.RtfReader.GroupDepth = 0;
  run.RtfReader.HiddenText = 0;
  run.RtfReader.HiddenDepth = 0;
  run.RtfReader.UcValue = 1;
  run.RtfReader.UcStack.clear();
  run.RtfReader.UcSkip = 0;
  run.RtfReader.SkipDepth = 0;
  run.RtfReader.PendingQuote = 0;
  run.RtfReader.QuotesFromHighBytes = 0;
  run.RtfReader.EndOfDocument = 0;
  run.RtfReader.EndAtTop = 0;
  run.RtfReader.RawHighChars = 0;
  run.RtfReader.SkipEscaped = false;
  run.RtfReader.BinRemaining = 0;
}

// When a refill brings nothing, one end byte is planted and the document is marked ended, so every
// later read returns it.
void RtfRefill() {
  FormatRun& run = Formats();
  RefillInput();
  if (run.InBufEnd == run.InBufStart) {
    *run.InBufStart = kEnd;
    run.InBufEnd = run.InBufStart + 1;
    run.RtfReader.EndOfDocument = 1;
  }
}

// Line breaks in the source are not text and are skipped; a NUL ends the document.
std::uint8_t RtfReadChar() {
  FormatRun& run = Formats();
  for (;;) {
    const std::uint8_t c = TakeByte();
    switch (c) {
      case '\\': {
        EnsureAhead(1);
        const int r = run.InCur < run.InBufEnd && *run.InCur == '\'' ? HexChar() : ScanControlWord();
        // -1 means the escape yielded nothing (\- or a cut hex escape), so reading goes on.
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
        return run.RtfReader.HiddenText == 1 ? c : QuoteItem(c);
      case 0:
        run.RtfReader.EndOfDocument = 1;
        return kEnd;
      default:
        return c >= 0x80 ? HighByte(c) : c;
    }
  }
}

std::uint8_t SkipUcChars() {
  FormatRun& run = Formats();
  for (;;) {
    run.ReadCharProc = RtfReadChar;
    while (run.RtfReader.UcSkip > 0 && run.RtfReader.EndOfDocument == 0 && run.ReadCharProc == RtfReadChar) {
      --run.RtfReader.UcSkip;
      RtfReadChar();
    }
    // A \u among the skipped characters starts a skip of its own.
    if (run.ReadCharProc != SkipUcChars) break;
  }
  run.RtfReader.UcSkip = 0;
  return run.ReadCharProc();
}

// Each call copies the scanned bytes as one raw item, counting braces but not escaped ones, so \{
// and \} leave the depth alone. Scanning stops before a backslash near the buffer's end so an
// escape and a \bin count are not split. BinRemaining carries binary data across calls.
std::uint8_t SkipGroupReadChar() {
  FormatRun& run = Formats();
  if (run.InBufEnd - run.InCur < kLookAhead && !InputAtStreamEnd()) RefillInput();
  // The input ended inside the group; RtfReadChar then returns the end byte.
  if (run.InCur >= run.InBufEnd) {
    // The input ended inside the group.
    run.ReadCharProc = RtfReadChar;
    return RtfReadChar();
  }
  std::uint8_t* p = run.InCur;
  bool closed = false;
  while (p < run.InBufEnd && !closed) {
    if (run.RtfReader.BinRemaining > 0) {
      auto n = std::min<std::int64_t>(run.RtfReader.BinRemaining, run.InBufEnd - p);
      p += n;
      run.RtfReader.BinRemaining -= n;
      continue;
    }
    const std::uint8_t b = *p;
    if (run.RtfReader.SkipEscaped) {
      run.RtfReader.SkipEscaped = false;
      ++p;
      if (b == 'b' && run.InBufEnd - p >= 2 && p[0] == 'i' && p[1] == 'n') {
        // \binN inside a raw destination: its bytes are not scanned for braces.
        std::uint8_t* q = p + 2;
        std::int64_t n = 0;
        bool digits = false;
        while (q < run.InBufEnd && IsDigit(*q)) {
          n = std::min<std::int64_t>(n * 10 + (*q - '0'), 0x7FFFFFFFLL);
          digits = true;
          ++q;
        }
        // A count counts only when digits follow "bin" and no letter follows them.
        if (digits && (q >= run.InBufEnd || !platform::IsAsciiLetter(*q))) {
          if (q < run.InBufEnd && *q == ' ') ++q;
          p = q;
          run.RtfReader.BinRemaining = n;
        }
      }
      continue;
    }
    if (b == '\\' && p > run.InCur && run.InBufEnd - p < kLookAhead && !InputAtStreamEnd()) break;  // refill first
    ++p;
    if (b == '\\') {
      run.RtfReader.SkipEscaped = true;
    } else if (b == '{') {
      ++run.RtfReader.SkipDepth;
    } else if (b == '}') {
      if (--run.RtfReader.SkipDepth <= 0) closed = true;
    }
  }
  AddPending(MakeRtfItem(run.InCur, static_cast<std::size_t>(p - run.InCur), 0));
  run.InCur = p;
  if (closed) {
    run.RtfReader.SkipEscaped = false;
    run.RtfReader.BinRemaining = 0;
    run.RtfReader.AfterBrace = 0;
    --run.RtfReader.GroupDepth;
    PopUcValue();
    run.ReadCharProc = RtfReadChar;
  }
  return ItemMark;
}

// The word after a quote gets a kRtfQuoteWord item carrying the quote's code, once; PendingQuote
// is cleared afterwards.
void RtfNewWord(TTokenItem*& items) {
  FormatRun& run = Formats();
  if (run.RtfReader.PendingQuote == 0) return;
  TTokenItem* item = NewTokenItem(kRtfQuoteWord, 1);
  if (item != nullptr) item->Payload()[0] = run.RtfReader.PendingQuote;
  AddPending(item);
  run.RtfReader.PendingQuote = 0;
  AppendItem(items, TakePendingItems());
}

// Between sentences, reads items up to the first text character and writes them directly; deferred
// destinations here are read in place. That character waits in PushedChar behind
// DeliverPendingItems, and with that reader already installed nothing is read. True once the
// document has ended.
bool RtfEndOfInput() {
  FormatRun& run = Formats();
  if (run.ReadCharProc == DeliverPendingItems) return run.RtfReader.EndOfDocument != 0;
  TItemChain local;
  bool readAny = false;
  while (run.RtfReader.EndOfDocument == 0) {
    run.PushedChar = run.ReadCharProc();
    readAny = true;
    TTokenItem* fresh = TakePendingItems();
    for (TTokenItem* i = fresh; i != nullptr; i = i->Next) {
      if (i->Kind == kRtfDeferred) {
        // Between sentences a footnote or the like is translated in place.
        i->Kind = kRtfControl;
        run.ReadCharProc = RtfReadChar;
      }
    }
    local.Append(fresh);
    if (run.PushedChar != ItemMark) break;
  }
  if (TTokenItem* items = local.Take()) run.CurWriter->WriteItems(items);
  if (readAny) {
    run.SavedReadCharProc = run.ReadCharProc;
    run.ReadCharProc = DeliverPendingItems;
  }
  return run.RtfReader.EndOfDocument != 0;
}

bool HiddenTextPump() {
  FormatRun& run = Formats();
  // High bytes are escaped while hidden text is written, and the setting comes back afterwards.
  const std::uint8_t savedRaw = run.RtfReader.RawHighChars;
  run.RtfReader.RawHighChars = 0;
  while (run.RtfReader.HiddenText == 1 && run.RtfReader.EndOfDocument == 0) {
    const std::uint8_t c = run.ReadCharProc();
    if (c == ItemMark) {
      TTokenItem* items = TakePendingItems();
      for (TTokenItem* i = items; i != nullptr; i = i->Next) {
        // Opens raise HiddenDepth and closes lower it; the hidden part ends when a close takes the
        // depth below 0, which is the group that held \v. Characters are escaped and written
        // directly, and end bytes are dropped.
        if (i->Kind == kRtfOpen) {
          ++run.RtfReader.HiddenDepth;
        } else if (i->Kind == kRtfClose) {
          --run.RtfReader.HiddenDepth;
          run.RtfReader.HiddenText = run.RtfReader.HiddenDepth >= 0 ? 1 : 0;
        }
      }
      if (items != nullptr) run.CurWriter->WriteItems(items);
    } else if (c != kEnd) {
      const char ch = static_cast<char>(c);
      WriteEscaped(*run.CurWriter, std::string_view(&ch, 1));
    }
  }
  // Hidden text cut off by the end of the document ends with it.
  run.RtfReader.HiddenText = 0;
  run.EndOfInputProc = RtfEndOfInput;
  const bool result = RtfEndOfInput();
  run.RtfReader.RawHighChars = savedRaw;
  return result;
}

// With kind 0, a first byte that is printable, a tab or a line break becomes the kind and the rest
// the payload, so a chunk "{\*\x}" gives kind '{' with payload "\*\x}". Other chunks keep all
// their bytes under kRtfRawChunk, and an empty one gives null.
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

// The leading lowercase letters only: "fcharset204 " gives "fcharset"; null gives an empty name.
std::string_view ItemName(const TTokenItem* item) {
  if (item == nullptr) return {};
  const auto* p = reinterpret_cast<const char*>(item->Payload());
  std::size_t n = 0;
  while (n < item->PayloadSize() && p[n] >= 'a' && p[n] <= 'z') ++n;
  return {p, n};
}

// Digits from `start` up to a blank or non-digit, capped at 0xFFFF: ("f12 ", 1) gives 12, and no
// digits give 0.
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

// An item without payload answers with its kind.
std::uint8_t ItemLastByte(const TTokenItem* item) {
  if (item->PayloadSize() == 0) return item->Kind;
  return item->Payload()[item->PayloadSize() - 1];
}

// The 1-based position of the first backslash or brace, 0 when there is none: "ab{c" gives 3.
std::size_t FindRtfSpecial(std::string_view s) {
  std::size_t at = s.find_first_of("\\{}");
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace mireld
