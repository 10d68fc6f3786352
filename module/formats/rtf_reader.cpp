#include "module/formats/rtf_reader.h"

#include <algorithm>
#include <cstring>

#include "module/driver/context.h"
#include "module/formats/rtf_writer.h"
#include "module/model/char_conversion.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/ascii.h"

namespace mireld {

namespace {

// The byte returned where text ends. Refill writes it when the input is exhausted, and GroupChar
// pushes it back when the top group of a deferred pass closes.
constexpr std::uint8_t kEnd = 26;
// Bytes kept readable ahead of a backslash, so a whole control word, its
// blank and a few more lie in the buffer whatever its boundaries.
constexpr std::ptrdiff_t kLookAhead = kMaxRtfToken + 16;

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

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

// After lower-casing, '0' to '9' give 0 to 9. Letters are shifted down by a further 39: 'a' is 49
// above '0', so it gives 10, and 'f' gives 15.
int HexDigit(std::uint8_t c) {
  c = platform::AsciiLower(c);
  int v = c - '0';
  if (c > '9') v -= 39;
  return v;
}

// What a control word does to the reading. A destination skipped or deferred
// is one only when the word opens its group ({\footnote ...}); \tc always.
enum class WordAction : std::uint8_t {
  Binary,
  Unicode,
  UcValue,
  Paragraph,
  Hidden,
  Line,
  SkipGroup,
  Deferred,
  Quote,
  Dash,
  Lang,
};

// afterBraceOnly marks words that act only directly after an opening brace; elsewhere they pass
// through as ordinary control words.
struct ControlWordRow {
  std::string_view name;
  WordAction action;
  bool afterBraceOnly;
  // The quote's side and kind (1 left, 2 left double, 3 right, 4 right
  // double); the dash's letter.
  std::uint8_t value;
};

// Searched linearly by exact name. The "\r" and "\n" rows make a backslash before a line end count
// as a paragraph end.
constexpr ControlWordRow kControlWords[] = {
    {"bin", WordAction::Binary, false, 0},
    {"u", WordAction::Unicode, false, 0},
    {"uc", WordAction::UcValue, false, 0},
    // Paragraph ends.
    {"par", WordAction::Paragraph, false, 0},
    {"tab", WordAction::Paragraph, false, 0},
    {"row", WordAction::Paragraph, false, 0},
    {"sect", WordAction::Paragraph, false, 0},
    {"cell", WordAction::Paragraph, false, 0},
    {"\r", WordAction::Paragraph, false, 0},
    {"\n", WordAction::Paragraph, false, 0},
    {"v", WordAction::Hidden, false, 0},
    {"line", WordAction::Line, false, 0},
    // Destinations passed raw.
    {"*", WordAction::SkipGroup, true, 0},
    {"pn", WordAction::SkipGroup, true, 0},
    {"pict", WordAction::SkipGroup, true, 0},
    {"do", WordAction::SkipGroup, true, 0},
    {"xe", WordAction::SkipGroup, true, 0},
    {"ftncn", WordAction::SkipGroup, true, 0},
    {"atnid", WordAction::SkipGroup, true, 0},
    {"pgnhn", WordAction::SkipGroup, true, 0},
    {"nextfile", WordAction::SkipGroup, true, 0},
    {"template", WordAction::SkipGroup, true, 0},
    {"ftnsep", WordAction::SkipGroup, true, 0},
    {"ftnsepc", WordAction::SkipGroup, true, 0},
    {"aftnsep", WordAction::SkipGroup, true, 0},
    {"aftnsepc", WordAction::SkipGroup, true, 0},
    {"aftncn", WordAction::SkipGroup, true, 0},
    {"pnseclvl", WordAction::SkipGroup, true, 0},
    {"pntxta", WordAction::SkipGroup, true, 0},
    {"pntxtb", WordAction::SkipGroup, true, 0},
    {"bmkstart", WordAction::SkipGroup, true, 0},
    {"bmkend", WordAction::SkipGroup, true, 0},
    {"object", WordAction::SkipGroup, true, 0},
    {"filetbl", WordAction::SkipGroup, true, 0},
    // Destinations translated in a pass of their own.
    {"footnote", WordAction::Deferred, true, 0},
    {"annotation", WordAction::Deferred, true, 0},
    {"header", WordAction::Deferred, true, 0},
    {"footer", WordAction::Deferred, true, 0},
    {"headerf", WordAction::Deferred, true, 0},
    {"headerl", WordAction::Deferred, true, 0},
    {"headerr", WordAction::Deferred, true, 0},
    {"footerf", WordAction::Deferred, true, 0},
    {"footerl", WordAction::Deferred, true, 0},
    {"footerr", WordAction::Deferred, true, 0},
    {"tc", WordAction::Deferred, false, 0},
    {"lquote", WordAction::Quote, false, 1},
    {"ldblquote", WordAction::Quote, false, 2},
    {"rquote", WordAction::Quote, false, 3},
    {"rdblquote", WordAction::Quote, false, 4},
    {"emdash", WordAction::Dash, false, 'm'},
    {"endash", WordAction::Dash, false, 'n'},
    {"lang", WordAction::Lang, false, 0},
    {"langfe", WordAction::Lang, false, 0},
    {"langnp", WordAction::Lang, false, 0},
    {"langfenp", WordAction::Lang, false, 0},
    {"deflang", WordAction::Lang, false, 0},
};

// The row of a control word that does more than pass through; null for one
// that passes.
const ControlWordRow* ControlWordOf(std::string_view name, bool afterBrace) {
  // The first row whose name matches decides. A row that needs a preceding brace yields null when
  // there is none, so, for example, a \footnote word in the middle of a group is copied unchanged.
  for (const ControlWordRow& row : kControlWords) {
    if (row.name == name) return row.afterBraceOnly && !afterBrace ? nullptr : &row;
  }
  return nullptr;
}

}  // namespace

std::uint8_t RtfReader::TakeByte() {
  // Refill guarantees at least one byte, the end marker if nothing else, so the dereference below
  // always has data.
  if (run_.InCur >= run_.InBufEnd) Refill();
  return *run_.InCur++;
}

// Makes n bytes readable after InCur when the input still has them.
void RtfReader::EnsureAhead(std::ptrdiff_t n) {
  // Does nothing when enough bytes are already buffered or the stream has nothing more; one refill
  // may still leave fewer than n.
  if (run_.InBufEnd - run_.InCur >= n || InputAtStreamEnd(run_)) return;
  RefillInput(run_);
}

// The next read returns c. The buffer keeps a spare byte in front of its data,
// and every push-back follows a byte taken, so there is room.
void RtfReader::PushBack(std::uint8_t c) {
  // At the very start of the buffer the push-back is silently lost.
  if (run_.InCur > run_.InBuffer) *--run_.InCur = c;
}

void RtfReader::AddPending(TTokenItem* item) {
  if (item != nullptr) AppendItem(run_.PendingItems, item);
}

// Records the quote so NewWord can attach it to the next word, and queues an item marking its
// place. The apostrophe is pushed back, so this read returns ItemMark and the next one returns
// '\'' as text.
std::uint8_t RtfReader::QuoteItem(std::uint8_t q) {
  state_.PendingQuote = q;
  TTokenItem* item = NewTokenItem(kRtfQuoteHere, 1);
  if (item != nullptr) item->Payload()[0] = q;
  AddPending(item);
  PushBack('\'');
  return ItemMark;
}

// Returns '-' as the text character and pushes ItemMark back, so the dash item is delivered on the
// read right after the hyphen.
std::uint8_t RtfReader::DashItem(std::uint8_t d) {
  if (state_.HiddenText == 1) return d;
  TTokenItem* item = NewTokenItem(kRtfDash, 1);
  if (item != nullptr) item->Payload()[0] = d;
  AddPending(item);
  PushBack(ItemMark);
  return '-';
}

// Acts only after \ansi has set QuotesFromHighBytes, only outside hidden text, and only for bytes
// below 0xC0. The listed bytes become quote or dash items, with the byte itself as the item's
// value; every other byte is returned as it is.
std::uint8_t RtfReader::HighByte(std::uint8_t b) {
  if (state_.QuotesFromHighBytes != 1 || state_.HiddenText != 0 || b >= 0xC0) return b;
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

void RtfReader::PopUcValue() {
  if (!state_.UcStack.empty()) {
    state_.UcValue = static_cast<std::uint8_t>(state_.UcStack.back());
    state_.UcStack.pop_back();
  }
}

std::uint8_t RtfReader::GroupChar(std::uint8_t brace) {
  if (brace == '{') {
    state_.AfterBrace = 1;
    ++state_.GroupDepth;
    state_.UcStack.push_back(static_cast<char>(state_.UcValue));
  } else {
    state_.AfterBrace = 0;
    --state_.GroupDepth;
    PopUcValue();
    // In a deferred pass (EndAtTop) closing the destination's group ends the text, so the pass
    // stops where the destination ends.
    if (state_.GroupDepth == 0 && state_.EndAtTop == 1) PushBack(kEnd);
  }
  AddPending(NewTokenItem(brace, 0));
  return ItemMark;
}

// Reads count bytes from the input (buffer first), fewer at its end.
void RtfReader::TakeRaw(std::int64_t count, std::string& out) {
  while (count > 0) {
    if (run_.InCur >= run_.InBufEnd) {
      if (InputAtStreamEnd(run_)) return;
      RefillInput(run_);
      if (run_.InCur >= run_.InBufEnd) return;
    }
    auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, run_.InBufEnd - run_.InCur));
    out.append(reinterpret_cast<const char*>(run_.InCur), n);
    run_.InCur += n;
    count -= static_cast<std::int64_t>(n);
  }
}

// lang, langfe, langnp, langfenp, deflang: a source-language id becomes the
// target language's.
TTokenItem* RtfReader::LangItem(std::string_view token, std::size_t nameLength) {
  Sentence& sn = cx_.sentence;
  std::string_view name = token.substr(0, nameLength);
  std::string_view param = token.substr(nameLength);
  if (!param.empty() && param.back() == ' ') param.remove_suffix(1);
  std::int64_t n = 0;
  if (param.empty() || param[0] == '-' || !ParseNumber(param, n) || n > 0xFFFF) {
    return NewPayloadItem(kRtfControl, token);
  }
  const auto low = static_cast<std::uint8_t>(n & 0xFF);
  // Low byte 0x09 is mapped as well, so 1033 (0x409) also becomes 1049.
  if (sn.Source->Is(Language::German) && (low == 0x07 || low == 0x09)) n = 1049;
  if (sn.Source->Is(Language::Russian) && low == 0x19) n = 1031;
  std::string text(name);
  text += std::to_string(n);
  text += ' ';
  return NewPayloadItem(kRtfControl, text);
}

// The "u" control word: the character it stands for.
std::uint8_t RtfReader::UnicodeChar(std::int64_t n) {
  if (n < -32768 || n > 0xFFFF) return '_';  // no such code unit
  if (n < 0) n += 65536;
  if (n == 0) return kEnd;
  if (n == kEnd) {
    state_.EndOfDocument = 1;
    return kEnd;
  }
  if (n < 128) return static_cast<std::uint8_t>(n);
  return static_cast<std::uint8_t>(WideToSingle(static_cast<char16_t>(n)));
}

// token: the bytes at InCur (name, parameter and the blank when there is one).
std::uint8_t RtfReader::ControlWord(std::size_t nameLength, std::size_t tokenLength) {
  const std::string_view token(reinterpret_cast<const char*>(run_.InCur), tokenLength);
  const std::string_view name = token.substr(0, nameLength);
  std::string_view param = token.substr(nameLength);
  if (!param.empty() && param.back() == ' ') param.remove_suffix(1);
  const ControlWordRow* row = ControlWordOf(name, state_.AfterBrace == 1);
  state_.AfterBrace = 0;

  auto passThrough = [&]() {
    AddPending(NewPayloadItem(kRtfControl, token));
    run_.InCur += tokenLength;
    return ItemMark;
  };
  // The token's bytes are already copied into an item at this point. For "par " (length 4), InCur
  // moves 3 bytes to the blank and replaces it with c.
  auto overwriteLast = [&](std::uint8_t c) {
    run_.InCur += tokenLength - 1;
    *run_.InCur = c;
  };

  std::int64_t number = 0;
  const bool hasNumber = ParseNumber(param, number);
  // False only when the parameter starts with '0': "\v0" turns hidden text off, while "\v" and
  // "\v1" turn it on.
  const bool visibleSwitch = param.empty() || param[0] != '0';

  // \binN: N bytes of binary data follow; they pass unscanned with the word.
  if (row != nullptr && row->action == WordAction::Binary && hasNumber && number >= 0) {
    std::string data(token);
    run_.InCur += tokenLength;
    TakeRaw(number, data);
    AddPending(NewPayloadItem(kRtfControl, data));
    return ItemMark;
  }
  // In hidden text every word is copied. \v0 or \plain ends the hidden text only when HiddenDepth
  // is not above 0, that is, when no group opened inside the hidden text is still open.
  if (state_.HiddenText == 1) {
    if ((name == "v" && !visibleSwitch) || name == "plain") state_.HiddenText = state_.HiddenDepth > 0 ? 1 : 0;
    return passThrough();
  }
  if (row == nullptr) return passThrough();
  switch (row->action) {
    case WordAction::Binary: return passThrough();
    case WordAction::Unicode: {
      std::uint8_t result = ItemMark;
      if (!hasNumber) {
        AddPending(NewPayloadItem(kRtfControl, "uc0"));
        passThrough();
      } else {
        run_.InCur += tokenLength;
        result = UnicodeChar(number);
      }
      // The next UcValue characters are the fallback for the Unicode character just read, so they
      // are skipped.
      state_.UcSkip = state_.UcValue;
      if (state_.UcSkip > 0) mode_ = ReadMode::SkipUc;
      return result;
    }
    case WordAction::UcValue:
      if (hasNumber) state_.UcValue = static_cast<std::uint8_t>(std::clamp<std::int64_t>(number, 0, 255));
      return passThrough();
    case WordAction::Paragraph:
      AddPending(NewPayloadItem(kRtfParagraph, token));
      // The sentence ends now with kEnd; the following read then gives ItemMark, which delivers
      // the paragraph item.
      overwriteLast(ItemMark);
      return kEnd;
    case WordAction::Hidden:
      if (!visibleSwitch) return passThrough();
      // From here EndOfInput copies the hidden text untranslated. The rewritten kEnd ends the
      // current text right after the \v item.
      end_ = EndMode::HiddenText;
      state_.HiddenText = 1;
      state_.HiddenDepth = 0;
      AddPending(NewPayloadItem(kRtfControl, token));
      overwriteLast(kEnd);
      return ItemMark;
    case WordAction::Line:
      AddPending(NewPayloadItem(kRtfControl, token));
      // A blank after the item keeps the words on either side of \line apart.
      overwriteLast(' ');
      return ItemMark;
    case WordAction::SkipGroup:
      passThrough();
      // Depth 1 stands for the group's own opening brace, which GroupChar already counted;
      // SkipGroupChars lowers GroupDepth when the group closes.
      state_.SkipDepth = 1;
      mode_ = ReadMode::SkipGroup;
      return ItemMark;
    case WordAction::Deferred:
      // The group is first copied raw. The end-of-input handlers later decide whether it is read
      // in place or translated in a second pass.
      AddPending(NewPayloadItem(kRtfDeferred, token));
      run_.InCur += tokenLength;
      state_.SkipDepth = 1;
      mode_ = ReadMode::SkipGroup;
      return ItemMark;
    case WordAction::Quote: {
      state_.PendingQuote = row->value;
      TTokenItem* item = NewTokenItem(kRtfQuoteHere, 1);
      if (item != nullptr) item->Payload()[0] = row->value;
      AddPending(item);
      overwriteLast('\'');
      return ItemMark;
    }
    // The token is consumed whole, and DashItem supplies both the hyphen and the item.
    case WordAction::Dash: run_.InCur += tokenLength; return DashItem(row->value);
    case WordAction::Lang:
      AddPending(LangItem(token, nameLength));
      run_.InCur += tokenLength;
      return ItemMark;
  }
  return passThrough();
}

// After a backslash. Returns the character for the text driver, or -1 when
// reading goes on.
int RtfReader::ScanControlWord() {
  EnsureAhead(kLookAhead);
  const std::ptrdiff_t avail = run_.InBufEnd - run_.InCur;
  // Nothing follows the backslash; TakeByte then refills and yields the end marker.
  if (avail <= 0) return TakeByte();  // the backslash ended the input
  const std::uint8_t first = run_.InCur[0];
  std::size_t nameLength = 0;
  std::size_t tokenLength = 0;
  if (platform::IsAsciiLetter(first)) {
    const auto limit = static_cast<std::size_t>(std::min<std::ptrdiff_t>(avail, kMaxRtfToken));
    while (nameLength < limit && platform::IsAsciiLetter(run_.InCur[nameLength])) ++nameLength;
    tokenLength = nameLength;
    // A '-' joins the token only when a digit follows, so in "\b-x" the '-' stays as text.
    if (tokenLength + 1 < limit && run_.InCur[tokenLength] == '-' && IsDigit(run_.InCur[tokenLength + 1])) {
      ++tokenLength;
    }
    while (tokenLength < limit && IsDigit(run_.InCur[tokenLength])) ++tokenLength;
  } else if (first == ':' || first == '*' || first == '\r' || first == '\n' || state_.HiddenText == 1) {
    nameLength = tokenLength = 1;
  } else {
    ++run_.InCur;
    switch (first) {
      case '-': return -1;
      case '_': return '-';
      case '~': return ' ';
      default: return first;
    }
  }
  // The one blank that delimits a control word belongs to the token and is consumed with it.
  if (tokenLength < static_cast<std::size_t>(avail) && run_.InCur[tokenLength] == ' ') ++tokenLength;
  return ControlWord(nameLength, tokenLength);
}

// InCur is at the apostrophe; -1 when nothing is returned.
int RtfReader::HexChar() {
  // Needs the apostrophe and two hex digits in the buffer.
  EnsureAhead(3);
  if (run_.InBufEnd - run_.InCur < 3) {
    run_.InCur = run_.InBufEnd;  // a cut escape at the very end is dropped
    return -1;
  }
  const int value = HexDigit(run_.InCur[1]) * 16 + HexDigit(run_.InCur[2]);
  run_.InCur += 3;
  const auto b = static_cast<std::uint8_t>(value & 0xFF);
  // For example, "'e4" gives 0xE4, which is at or above 0xC0, so HighByte returns it unchanged.
  return b >= 0x80 ? HighByte(b) : b;
}

RtfReader::RtfReader(Context& cx, TRtfWriter& writer, TScratchMemStream* aux)
    : FormatReader(cx.Format), cx_(cx), writer_(writer), aux_(aux) {
  // Links the writer back to this reader; the destructor clears the link.
  writer_.Source = this;
}

RtfReader::~RtfReader() {
  // A run ended without its writer's Done: the writer still in place gets
  // its stream back before the scratch stream goes.
  if (run_.CurWriter == &writer_) {
    ReleaseStreams(writer_);
    writer_.Source = nullptr;
  }
  // Safe to repeat after ReleaseStreams, which leaves deferred_ empty and aux_ null.
  FreeItemList(deferred_.Items);
  if (aux_ != nullptr) DisposeStream(aux_);
}

std::uint8_t RtfReader::NextChar() {
  switch (mode_) {
    case ReadMode::SkipGroup: return SkipGroupChars();
    case ReadMode::SkipUc: return SkipUcChars();
    case ReadMode::Text: break;
  }
  return ReadText();
}

bool RtfReader::EndOfInput() {
  switch (end_) {
    case EndMode::Header: return HeaderEndOfInput();
    case EndMode::HiddenText: return HiddenTextEndOfInput();
    case EndMode::BeginDeferred: return BeginDeferredPass();
    case EndMode::Deferred: return DeferredEndOfInput();
    case EndMode::Text: break;
  }
  return TextEndOfInput();
}

// When a refill yields nothing, one end byte is written at the start of the buffer and
// EndOfDocument is set, so each later TakeByte returns the end byte again.
void RtfReader::Refill() {
  RefillInput(run_);
  if (run_.InBufEnd == run_.InBufStart) {
    *run_.InBufStart = kEnd;
    run_.InBufEnd = run_.InBufStart + 1;
    state_.EndOfDocument = 1;
  }
}

std::uint8_t RtfReader::ReadText() {
  for (;;) {
    const std::uint8_t c = TakeByte();
    switch (c) {
      case '\\': {
        EnsureAhead(1);
        // EnsureAhead(1) lets the apostrophe test see a byte that lies across a buffer boundary.
        const int r = run_.InCur < run_.InBufEnd && *run_.InCur == '\'' ? HexChar() : ScanControlWord();
        // A negative result (a dropped "\-" or a cut hex escape) means nothing is returned yet, so
        // reading continues.
        if (r < 0) continue;
        return static_cast<std::uint8_t>(r);
      }
      case '{':
      case '}':
        return GroupChar(c);
      case '\n':
      case '\r':
        continue;
      case '"':
        // A straight double quote becomes a quote item, except inside hidden text.
        return state_.HiddenText == 1 ? c : QuoteItem(c);
      case 0:
        // A NUL byte in the input ends the document.
        state_.EndOfDocument = 1;
        return kEnd;
      default:
        return c >= 0x80 ? HighByte(c) : c;
    }
  }
}

// Reads the fallback characters through ReadText, where any escape, brace or control word counts
// as one character. Items they produce stay pending. The inner loop stops early if a character
// switches the mode, for example by starting a group to copy raw.
std::uint8_t RtfReader::SkipUcChars() {
  for (;;) {
    mode_ = ReadMode::Text;
    while (state_.UcSkip > 0 && state_.EndOfDocument == 0 && mode_ == ReadMode::Text) {
      --state_.UcSkip;
      ReadText();
    }
    // A \u among the skipped characters starts a skip of its own.
    if (mode_ != ReadMode::SkipUc) break;
  }
  state_.UcSkip = 0;
  return NextChar();
}

std::uint8_t RtfReader::SkipGroupChars() {
  // Keeps at least kLookAhead bytes buffered, so a \bin and its count are seen whole.
  if (run_.InBufEnd - run_.InCur < kLookAhead && !InputAtStreamEnd(run_)) RefillInput(run_);
  if (run_.InCur >= run_.InBufEnd) {
    // The input ended inside the group.
    mode_ = ReadMode::Text;
    return ReadText();
  }
  std::uint8_t* p = run_.InCur;
  bool closed = false;
  while (p < run_.InBufEnd && !closed) {
    // BinRemaining carries across calls, so binary data longer than one buffer is skipped over
    // several items.
    if (state_.BinRemaining > 0) {
      auto n = std::min<std::int64_t>(state_.BinRemaining, run_.InBufEnd - p);
      p += n;
      state_.BinRemaining -= n;
      continue;
    }
    const std::uint8_t b = *p;
    // The byte after a backslash never changes the depth, so "\{" or "\}" inside the group is not
    // counted.
    if (state_.SkipEscaped) {
      state_.SkipEscaped = false;
      ++p;
      if (b == 'b' && run_.InBufEnd - p >= 2 && p[0] == 'i' && p[1] == 'n') {
        // \binN inside a raw destination: its bytes are not scanned for braces.
        std::uint8_t* q = p + 2;
        std::int64_t n = 0;
        bool digits = false;
        while (q < run_.InBufEnd && IsDigit(*q)) {
          n = std::min<std::int64_t>(n * 10 + (*q - '0'), 0x7FFFFFFFLL);
          digits = true;
          ++q;
        }
        // Only digits followed by a non-letter count: "\bin5 " skips 5 bytes and its blank, while
        // "\binx" is ignored.
        if (digits && (q >= run_.InBufEnd || !platform::IsAsciiLetter(*q))) {
          if (q < run_.InBufEnd && *q == ' ') ++q;
          p = q;
          state_.BinRemaining = n;
        }
      }
      continue;
    }
    // Refill first.
    if (b == '\\' && p > run_.InCur && run_.InBufEnd - p < kLookAhead && !InputAtStreamEnd(run_)) break;
    ++p;
    if (b == '\\') {
      state_.SkipEscaped = true;
    } else if (b == '{') {
      ++state_.SkipDepth;
    } else if (b == '}') {
      if (--state_.SkipDepth <= 0) closed = true;
    }
  }
  // One raw item holds the bytes copied by this call, up to and including the closing brace when
  // it was met.
  AddPending(MakeRtfItem(run_.InCur, static_cast<std::size_t>(p - run_.InCur), 0));
  run_.InCur = p;
  if (closed) {
    state_.SkipEscaped = false;
    state_.BinRemaining = 0;
    state_.AfterBrace = 0;
    --state_.GroupDepth;
    PopUcValue();
    mode_ = ReadMode::Text;
  }
  return ItemMark;
}

// Attaches a pending quote to the word that starts now, moving its item and anything else pending
// onto the word's list.
void RtfReader::NewWord(TTokenItem*& items) {
  if (state_.PendingQuote == 0) return;
  TTokenItem* item = NewTokenItem(kRtfQuoteWord, 1);
  if (item != nullptr) item->Payload()[0] = state_.PendingQuote;
  AddPending(item);
  state_.PendingQuote = 0;
  AppendItem(items, TakePendingItems(run_));
}

bool RtfReader::TextEndOfInput() {
  // Items already gathered by an earlier call are still to be delivered, so only the end state is
  // reported.
  if (run_.ItemsReady) return state_.EndOfDocument != 0;
  ItemChain local;
  bool readAny = false;
  while (state_.EndOfDocument == 0) {
    // Reading stops at the first character that is not ItemMark. That character is kept in
    // PushedChar, and every item read before it goes out in one WriteItems call.
    run_.PushedChar = ReadChar();
    readAny = true;
    TTokenItem* fresh = TakePendingItems(run_);
    for (TTokenItem* i = fresh; i != nullptr; i = i->Next) {
      if (i->Kind == kRtfDeferred) {
        // Between sentences a footnote or the like is translated in place.
        i->Kind = kRtfControl;
        mode_ = ReadMode::Text;
      }
    }
    local.Append(fresh);
    if (run_.PushedChar != ItemMark) break;
  }
  if (TTokenItem* items = local.Take()) writer_.WriteItems(items);
  if (readAny) {
    savedMode_ = mode_;
    run_.ItemsReady = true;
  }
  return state_.EndOfDocument != 0;
}

bool RtfReader::HiddenTextEndOfInput() {
  // High characters are written escaped while hidden text is copied; the previous setting comes
  // back at the end.
  const std::uint8_t savedRaw = writer_.Markup.RawHighChars;
  writer_.Markup.RawHighChars = 0;
  while (state_.HiddenText == 1 && state_.EndOfDocument == 0) {
    const std::uint8_t c = ReadChar();
    if (c == ItemMark) {
      TTokenItem* items = TakePendingItems(run_);
      for (TTokenItem* i = items; i != nullptr; i = i->Next) {
        if (i->Kind == kRtfOpen) {
          ++state_.HiddenDepth;
        } else if (i->Kind == kRtfClose) {
          --state_.HiddenDepth;
          // Hidden text continues until the group that held \v closes, which takes HiddenDepth
          // below 0.
          state_.HiddenText = state_.HiddenDepth >= 0 ? 1 : 0;
        }
      }
      if (items != nullptr) writer_.WriteItems(items);
    } else if (c != kEnd) {
      const char ch = static_cast<char>(c);
      // Hidden text stays in the source language.
      WriteEscaped(writer_, std::string_view(&ch, 1), cx_.sentence.Source->Is(Language::Russian));
    }
  }
  // Hidden text cut off by the end of the document ends with it.
  state_.HiddenText = 0;
  end_ = EndMode::Text;
  const bool result = TextEndOfInput();
  writer_.Markup.RawHighChars = savedRaw;
  return result;
}

// A nonzero kind stores the bytes as they are. With kind 0, a first byte that is printable, a tab,
// CR or LF becomes the item's kind and the remaining bytes its payload; any other first byte gives
// a raw-chunk item holding all the bytes. Empty data gives null.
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

// The leading lower-case letters of the payload: "fcharset0 " gives "fcharset".
std::string_view ItemName(const TTokenItem* item) {
  if (item == nullptr) return {};
  const auto* p = reinterpret_cast<const char*>(item->Payload());
  std::size_t n = 0;
  while (n < item->PayloadSize() && p[n] >= 'a' && p[n] <= 'z') ++n;
  return {p, n};
}

// Reads digits from start until a blank or non-digit, clamped to 0xFFFF. For example, "f12 " read
// from 1 gives 12, and "fcharset204 " read from 8 gives 204.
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
  // Items with an empty payload, such as brace items, give their kind instead.
  if (item->PayloadSize() == 0) return item->Kind;
  return item->Payload()[item->PayloadSize() - 1];
}

// One past the first backslash or brace, or 0 when there is none: "ab{c" gives 3.
std::size_t FindRtfSpecial(std::string_view s) {
  std::size_t at = s.find_first_of("\\{}");
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace mireld
