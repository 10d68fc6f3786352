#include "module/formats/utf16_format.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "module/driver/context.h"
#include "module/formats/text_format_common.h"
#include "module/model/char_conversion.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/bytes/little_endian.h"

namespace mireld {

namespace {

using text_format::AddSaturated;
using text_format::FindRunId;
using text_format::RestoreQuote;

constexpr char16_t kCR = 13;
constexpr char16_t kLF = 10;
constexpr char16_t kEnd = 26;
constexpr char16_t kEllipsis = 0x2026;  // ^Z: end of input as the text driver sees it
constexpr std::uint8_t kEndChar = 26;
// The most ellipses in a row whose dots DotsPending holds at once.
constexpr int kEllipsesAtOnce = 85;

bool IsBlankUnit(char16_t u) { return u == ' ' || u == '\t' || u == kCR || u == kLF || u == 0 || u == kEnd; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// ---- character sets --------------------------------------------------------

bool IsBulletUnit(char16_t u) {
  switch (u) {
    case '*': case '-': case '=': case '_':
    case 0x00AD: case 0x00B7: case 0x2013: case 0x2014: case 0x2022:
      return true;
    default:
      return false;
  }
}

// A tab is a blank of the text's own: none is added beside it.
bool InNoSpaceBefore(char c) { return std::string_view("\t!\"%')+,./:;=?\\]|}").find(c) != std::string_view::npos; }

bool InNoSpaceAfter(char c) { return std::string_view("\t(+/=[\\`{|").find(c) != std::string_view::npos; }

// ---- reader ----------------------------------------------------------------

UnicodeReader::UnicodeReader(Context& cx) : FormatReader(cx.Format) {}

bool UnicodeReader::IsWordUnit(char16_t u) const {
  if (IsBlankUnit(u)) return false;
  const char c = WideToSingle(u);
  return c != '"' && c != '\'' && !run_.WordDelimSet.test(static_cast<std::uint8_t>(c));
}

char16_t UnicodeReader::Next() {
  state_.LastUnitTaken = false;
  if (run_.InBufEnd - run_.InCur < 2) {
    RefillInput(run_);
    if (run_.InBufEnd - run_.InCur < 2) {
      run_.WordPos.Mark(run_, false);
      return kEnd;
    }
  }
  char16_t u = platform::LoadLe16(run_.InCur);
  state_.UnitBefore = state_.LastUnit;
  state_.LastUnit = u;
  const bool delimiter = u == kLF || (u < 256 && run_.WordDelimSet.test(u));
  run_.WordPos.Mark(run_, !delimiter);
  run_.InCur += 2;
  state_.LastUnitTaken = true;
  if (u == kEnd || u == 0) {
    inputOver_ = true;
    return kEnd;
  }
  return u;
}

void UnicodeReader::StepBack() {
  if (state_.LastUnitTaken) run_.InCur -= 2;
  state_.LastUnitTaken = false;
}

// Makes `bytes` bytes readable after InCur when the input has them, keeping
// the unit just taken in the room before the data so it can be stepped back
// over. Look-aheads then do not depend on where the buffer happens to end.
void UnicodeReader::EnsureAhead(std::ptrdiff_t bytes) {
  if (run_.InBufEnd - run_.InCur >= bytes || InputAtStreamEnd(run_)) return;
  std::uint8_t previous[2] = {run_.InCur[-2], run_.InCur[-1]};
  RefillInput(run_);
  run_.InCur[-2] = previous[0];
  run_.InCur[-1] = previous[1];
}

// The unit k places after InCur, or 0 when the input has none.
char16_t UnicodeReader::Peek(int k) const {
  const std::uint8_t* p = run_.InCur + 2 * k;
  return run_.InBufEnd - p >= 2 ? platform::LoadLe16(p) : 0;
}

void UnicodeReader::PutBlank() {
  // The room before the buffer's data makes this safe right after a refill.
  run_.InCur -= 2;
  run_.InCur[0] = ' ';
  run_.InCur[1] = 0;
}

// After a CR, and once at the start: 26 when the paragraph ends, else a blank;
// may queue a paragraph or indentation item.
std::uint8_t UnicodeReader::LineBreak() {
  std::uint16_t extraLines = 0;
  std::uint16_t indent = 0;
  const char16_t c = text_format::SkipLineStart(*this, indent, extraLines);
  std::uint16_t bulletCount = 0;
  char16_t bulletChar = 0;
  bool blankAfterBullets = false;
  std::uint8_t result = kEndChar;

  // A paragraph without a bullet is continued by lines as indented as at
  // the start of the text; a bullet's by lines of any indentation.
  const bool bullet = IsBulletUnit(c) && !text_format::OptionAtLineStart(*this, c);
  const bool newParagraph = !bullet && (text_format::IsListItemStart(*this, c) || extraLines > 0);
  if (newParagraph) state_.ParaIndent = 0;
  if (bullet) {
    bulletChar = c;
    const char16_t v = text_format::CountBulletRun(*this, c, bulletCount);
    blankAfterBullets = v == ' ';
    state_.ParaLineCount = AddSaturated(state_.ParaLineCount, 1);
    state_.ParaIndent = -1;
    if (v != kEnd) StepBack();
  } else if (newParagraph) {
    StepBack();
  } else if (indent != state_.ParaIndent && state_.ParaLineCount > 0) {
    StepBack();
    result = ' ';
  } else {
    if (indent != state_.ParaIndent) text_format::QueueIndentItem(run_, indent);
    if (c != kEnd) {
      StepBack();
      result = ' ';
    }
    state_.ParaLineCount = AddSaturated(state_.ParaLineCount, 1);
    return result;
  }

  text_format::QueueParagraphItem(run_, extraLines, indent, bulletCount, bulletChar, blankAfterBullets,
                                 state_.ParaLineCount);
  return result;
}

void UnicodeReader::QueueHexDigits(char16_t u) {
  static const char kHex[] = "0123456789ABCDEF";
  for (int i = 0; i < 4; ++i) state_.HexPending.Digits[i] = kHex[(u >> (12 - 4 * i)) & 0xF];
  state_.HexPending.Count = 4;
}

std::uint8_t UnicodeReader::NextChar() {
  switch (mode_) {
    case Mode::kFirstChar: return FirstChar();
    case Mode::kText: break;
  }
  return ReadText();
}

std::uint8_t UnicodeReader::FirstChar() {
  state_.ParaIndent = 0;
  state_.ParaLineCount = 1;
  const std::uint8_t result = LineBreak();
  mode_ = Mode::kText;
  return result;
}

// As in plain text (PlainReader::ApostropheIsQuote).
bool UnicodeReader::ApostropheIsQuote(std::uint8_t side) {
  if (side == text_format::kQuoteCloses && state_.SingleQuoteOpen) {
    state_.SingleQuoteOpen = false;
    return true;
  }
  if (side != text_format::kQuoteOpens) return false;
  const int ahead =
      static_cast<int>(std::min<std::ptrdiff_t>((run_.InBufEnd - run_.InCur) / 2, text_format::kQuoteLookahead));
  state_.SingleQuoteOpen = text_format::ClosingApostropheAhead(
      ahead, [this](int k) { return WideToSingle(Peek(k)); }, [this](int k) { return IsWordUnit(Peek(k)); });
  return state_.SingleQuoteOpen;
}

std::uint8_t UnicodeReader::HyphenBeforeParagraphEnd() { return state_.HyphenEnd.Hyphen(run_); }

std::uint8_t UnicodeReader::ReadText() {
  if (state_.HyphenEnd.TakeEnd(run_)) return kEndChar;
  if (state_.ApostropheNext) {
    state_.ApostropheNext = false;
    return '\'';
  }
  if (state_.DotsPending > 0) {
    --state_.DotsPending;
    return '.';
  }
  if (state_.HexPending.Count > 0) {
    char d = state_.HexPending.Digits[4 - state_.HexPending.Count];
    --state_.HexPending.Count;
    return static_cast<std::uint8_t>(d);
  }
  char16_t u = Next();
  if (u == kCR) return LineBreak();
  auto c = static_cast<std::uint8_t>(WideToSingle(u));

  if (c == '"' || c == '\'') {
    // The text driver sees an apostrophe; the quote comes back from the item,
    // as the unit it was.
    EnsureAhead(2 * text_format::kQuoteLookahead);
    const char16_t after = Peek(0);
    const auto a = static_cast<std::uint8_t>(WideToSingle(after));
    const bool markAfter = !IsBlankUnit(after) && a != '"' && a != '\'';
    const std::uint8_t side = text_format::SideOfQuote(IsWordUnit(state_.UnitBefore),
                                                       IsBlankUnit(state_.UnitBefore), IsWordUnit(after), markAfter);
    if (c == '\'' && !ApostropheIsQuote(side)) return c;
    TTokenItem* item = QueueItem(run_, kItemQuote);
    if (item != nullptr) {
      item->Payload()[0] = c;
      text_format::SetQuoteSide(*item, side);
      item->SetWord(1, u);
    }
    // A closing quote's item goes before the apostrophe when a word or a
    // full stop takes the apostrophe in, so that the item stays with what the
    // quote closes; otherwise the apostrophe stands as a word of its own,
    // which the item then follows.
    const bool itemFirst =
        side == text_format::kQuoteCloses && (IsWordUnit(state_.UnitBefore) || state_.UnitBefore == '.');
    if (item != nullptr && itemFirst && run_.ItemsReady) {
      state_.ApostropheNext = true;
      return ReadChar();
    }
    return '\'';
  }

  if (c == '-') return text_format::ReadAfterHyphen(*this, u);

  // The rules know three dots, not the character; the item has the writer
  // put it back. Ellipses in a row queue their items together at the first
  // dot: the driver cuts a run of dots into words of its own, and each item
  // must reach the word that starts the run, which gives back its dots.
  if (u == kEllipsis) {
    int count = 1;
    for (; count < kEllipsesAtOnce; ++count) {
      EnsureAhead(2);
      if (Peek(0) != kEllipsis) break;
      Next();
    }
    for (int i = 0; i < count; ++i) QueueItem(run_, kItemEllipsis);
    state_.DotsPending = static_cast<std::uint8_t>(3 * count - 1);
    return '.';
  }

  // A unit without a single-byte equivalent travels as 0x7F and four hex
  // digits; so does U+007F itself, so that it comes back as itself.
  if ((c == '_' && u != '_') || u == 0x7F) {
    QueueHexDigits(u);
    return 0x7F;
  }
  return c;
}

bool UnicodeReader::EndOfInput() {
  if (inputOver_) return true;
  // The item may have been released with its sentence in a run without output.
  ForgetItem(run_.LastParaItem);
  return state_.HexPending.Count == 0 && state_.DotsPending == 0 && !state_.HyphenEnd.endNext && run_.InBufEnd - run_.InCur < 2 && InputAtStreamEnd(run_);
}

void UnicodeReader::Finish(bool cancelled, TStreamObj* outStream) {
  if (!cancelled && outStream != nullptr && run_.RecordRuns) {
    const std::uint8_t zero = 0;
    outStream->Write(&zero, 1);
  }
  WriteRunTables(run_, cancelled, outStream);
}

std::uint16_t UnicodeTextDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, bool fileMode,
                                bool record, bool markersOn) {
  if (!text_format::StartTextRun<UnicodeReader, TUnicodeWriter>(cx, inStream, outStream, record, markersOn)) {
    return 3;
  }
  FormatRunCore& run = cx.Format;
  ForgetItem(run.LastParaItem);

  if (fileMode) {
    RefillInput(run);
    if (run.InBufEnd - run.InCur >= 2 && run.InCur[0] == 0xFF && run.InCur[1] == 0xFE) {
      run.InCur += 2;
      const std::uint8_t bom[2] = {0xFF, 0xFE};
      outStream->Write(bom, 2);
    }
  }
  run.WordPos.Init(2);
  InstallTextCharSets(run);
  return 0;
}

// ---- writer ----------------------------------------------------------------

TUnicodeWriter::TUnicodeWriter(Context& cx, TStreamObj* stream, bool markersOn)
    : TTextWriter(cx, stream), cx_(cx) {
  KindSet.set(kItemQuote);
  KindSet.set(kItemSourceRun);
  MarkersOn = markersOn ? 1 : 0;
  CloseMarker = markersOn ? '\x04' : ']';
  OpenMarker = markersOn ? '\x03' : '[';
}

void TUnicodeWriter::WriteUnit(char16_t u) {
  std::uint8_t bytes[2];
  platform::StoreLe16(bytes, u);
  WriteBytes(bytes, 2);
}

void TUnicodeWriter::WriteWide(std::string_view s, bool cyrillic) {
  // Every word comes here: its units gather on the stack, a long one in
  // chunks, and no word allocates.
  std::array<std::uint8_t, 512> out;
  std::size_t used = 0;
  auto put = [this, &out, &used](char16_t u) {
    if (used == out.size()) {
      WriteBytes(out.data(), used);
      used = 0;
    }
    out[used++] = static_cast<std::uint8_t>(u & 0xFF);
    out[used++] = static_cast<std::uint8_t>(u >> 8);
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\x7F' && s.size() - i - 1 >= 4) {
      int v = 0;
      bool hex = true;
      for (std::size_t k = 1; k <= 4 && hex; ++k) {
        int d = HexValue(s[i + k]);
        hex = d >= 0;
        v = v * 16 + d;
      }
      if (hex) {
        put(static_cast<char16_t>(v));
        i += 4;
        continue;
      }
      put(0x7F);
      continue;
    }
    put(SingleToWide(s[i], cyrillic));
  }
  WriteBytes(out.data(), used);
}

void TUnicodeWriter::StartLine() {
  for (std::uint16_t i = 0; i < LineIndent; ++i) WriteUnit(' ');
  Column = LineIndent;
}

void TUnicodeWriter::NewLine(std::uint16_t indent) {
  WriteUnit(kCR);
  WriteUnit(kLF);
  Column = 0;
  LineIndent = indent;
}

bool TUnicodeWriter::BeginWord(TTokenItem* items, std::uint16_t flags) {
  if ((flags & (kWordOpensGroup | kWordFirstOfForm)) == kWordFirstOfForm && !InGroup) {
    cx_.Format.QuoteChars[0] = cx_.Format.QuoteChars[1] = '\'';
  }
  if (InGroup && !(flags & kWordFirstOfForm) && !GroupStarted) {
    // Nothing of the group has been written yet, so the word is dropped; a
    // group that closes here closes without output instead of swallowing
    // the words after it. Items are never lost with a dropped word.
    if (flags & kWordClosesGroup) InGroup = 0;
    if (items != nullptr) WriteItems(items);
    return false;
  }
  if (flags & kWordOpensGroup) {
    InGroup = 1;
    GroupStarted = 0;
    if (items != nullptr) WriteItems(items);
    return false;
  }
  if (flags & kWordFirstOfForm) RunId = InGroup ? 0 : FindRunId(items);
  TextWritten = true;
  return true;
}

void TUnicodeWriter::RestoreQuotes(std::string& text, const TTokenItem* items) {
  RestoreQuote(text, 1, items, InGroup != 0, cx_.Format.QuoteChars[0]);
  RestoreQuote(text, text.size(), items, InGroup != 0, cx_.Format.QuoteChars[1]);
  // A quote inside the word (a="1", it’s) comes back where the form keeps
  // its apostrophe, the quotes in their order.
  std::size_t at = 1;
  for (const TTokenItem* item = items; item != nullptr; item = item->Next) {
    if (item->Kind != kItemQuote || text_format::QuoteSide(*item) != text_format::kQuoteNoSide) continue;
    at = text.find('\'', at);
    if (at == std::string::npos || at + 1 >= text.size()) return;
    const char16_t mark = QuoteMark(*item);
    if (mark <= 0xFF) {
      text[at] = static_cast<char>(mark);
      ++at;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const std::string unit = {'\x7F', kHex[mark >> 12], kHex[(mark >> 8) & 0xF], kHex[(mark >> 4) & 0xF], kHex[mark & 0xF]};
      text.replace(at, 1, unit);
      at += unit.size();
    }
  }
}

char16_t TUnicodeWriter::QuoteMark(const TTokenItem& item) {
  const std::uint16_t unit = item.Word(1);
  return unit != 0 ? static_cast<char16_t>(unit) : static_cast<char16_t>(item.QuoteChar());
}

void TUnicodeWriter::TakeSidedQuotes(std::string_view& text, TTokenItem* items, QuoteMarks& marks) {
  marks.Opens.swap(PendingOpens);
  PendingOpens.clear();
  bool leadTaken = false;
  bool trailTaken = false;
  for (TTokenItem* item = items; item != nullptr; item = item->Next) {
    if (item->Kind != kItemQuote) continue;
    const std::uint8_t side = text_format::QuoteSide(*item);
    if (side == text_format::kQuoteOpens) {
      if (!leadTaken && !text.empty() && text.front() == '\'') text.remove_prefix(1);
      leadTaken = true;
      marks.Opens += QuoteMark(*item);
    } else if (side == text_format::kQuoteCloses) {
      if (!trailTaken && !text.empty() && text.back() == '\'') text.remove_suffix(1);
      trailTaken = true;
      marks.Closes += QuoteMark(*item);
    } else {
      continue;
    }
    text_format::SetQuoteSide(*item, text_format::kQuoteWritten);
  }
}

void TUnicodeWriter::WriteQuoteMarks(std::u16string_view marks) {
  for (char16_t u : marks) WriteUnit(u <= 0xFF ? SingleToWide(static_cast<char>(u), false) : u);
  Column = AddSaturated(Column, marks.size());
  TextWritten = true;
}

void TUnicodeWriter::WriteStrayQuote(TTokenItem& item) {
  const std::uint8_t side = text_format::QuoteSide(item);
  if (side == text_format::kQuoteOpens) {
    PendingOpens += QuoteMark(item);
  } else if (side == text_format::kQuoteCloses) {
    // An opening quote still waiting closes with it rather than be lost.
    const std::u16string marks = std::move(PendingOpens) + QuoteMark(item);
    PendingOpens.clear();
    WriteQuoteMarks(marks);
  }
}

bool TUnicodeWriter::ClosesWord(const TTokenItem& item) const {
  return item.Kind == kItemQuote && text_format::QuoteSide(item) == text_format::kQuoteCloses;
}

void TUnicodeWriter::WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) {
  Sentence& sn = cx_.sentence;
  if (!BeginWord(items, flags)) return;

  QuoteMarks marks;
  TakeSidedQuotes(word, items, marks);
  std::string text(word);
  const std::size_t ellipses = TakeEllipsisDots(text, items);
  const std::size_t len = text.size();
  // An empty word gets neither a blank nor a separator, unless it is a quote
  // that opens before a mark („?“): it takes the mark's blank.
  const bool apart = (flags & kWordStandsApart) != 0;
  const bool opensAlone = len == 0 && !marks.Opens.empty();
  const bool spaced = len > 1 || (len == 1 && (apart || !InNoSpaceBefore(text[0]))) || opensAlone;
  if (spaced) {
    bool blank = true;
    if (InGroup && (flags & kWordFirstOfForm) && GroupStarted) {
      WriteUnit('|');
      Column = AddSaturated(Column, 1);
      blank = false;
    }
    if (flags & kWordJoinsBefore) blank = false;
    if (InGroup && !GroupStarted) {
      if (Column == 0) StartLine();
      std::int32_t n = GroupStart == -1 ? 0 : UnitPos() - GroupStart;
      WriteUnit(static_cast<std::uint8_t>(OpenMarker));
      Column = AddSaturated(Column, 1);
      if (MarkersOn) WriteUnit(static_cast<char16_t>(n & 0xFFFF));
      GroupStart = -1;
      GroupStarted = 1;
    } else if (Column == 0) {
      StartLine();
    } else if (blank && !GlueNext) {
      WriteUnit(' ');
      Column = AddSaturated(Column, 1);
    }
  }

  RestoreQuotes(text, items);

  GlueNext = ((len == 1 && !apart && InNoSpaceAfter(text[0])) || opensAlone) ? 1 : 0;
  RestoreEllipses(text, ellipses);
  const bool countsSpaced = spaced && !GlueNext;

  if (!marks.Opens.empty()) WriteQuoteMarks(marks.Opens);
  const std::int32_t wordStart = UnitPos();
  if (flags & kWordFirstOfForm) {
    GroupStart = (cx_.Format.ShowAlternatives && (flags & kWordMarkGroupStart)) ? wordStart : -1;
  }
  // Untranslated words are source-language text and keep its letters.
  const bool cyrillic = (flags & kWordUntranslated) ? sn.Source->Is(Language::Russian) : sn.Source->TargetIs(Language::Russian);
  WriteWide(text, cyrillic);
  Column = AddSaturated(Column, static_cast<unsigned>(std::min<std::size_t>(len, 0xFFFF)));

  if (!InGroup && countsSpaced) cx_.Format.TargetRuns.Add(wordStart, UnitPos() - wordStart, RunId < 0 ? 0 : RunId);
  if (!marks.Closes.empty()) WriteQuoteMarks(marks.Closes);
  if (flags & kWordClosesGroup) {
    WriteUnit(static_cast<std::uint8_t>(CloseMarker));
    Column = AddSaturated(Column, 1);
    InGroup = 0;
  }
  if (items != nullptr) WriteItems(items);
}

std::size_t TUnicodeWriter::TakeEllipsisDots(std::string& text, const TTokenItem* items) {
  const std::size_t lead = std::min(text.find_first_not_of('.'), text.size());
  const std::size_t dropped = std::min(DotsOwed, lead);
  text.erase(0, dropped);
  DotsOwed = lead < text.size() + dropped ? 0 : DotsOwed - dropped;
  if (text.empty() || text.find_first_not_of('.') != std::string::npos) return 0;
  std::size_t ellipses = 0;
  for (const TTokenItem* item = items; item != nullptr; item = item->Next) ellipses += item->Kind == kItemEllipsis;
  // The driver may split an ellipsis's dots between two words: those the
  // character stands for and this word lacks are the next word's first.
  if (3 * ellipses > text.size()) DotsOwed = 3 * ellipses - text.size();
  return ellipses;
}

void TUnicodeWriter::RestoreEllipses(std::string& text, std::size_t ellipses) {
  static constexpr std::string_view kUnit = "\x7F" "2026";
  std::string out;
  for (std::size_t i = 0; i < ellipses; ++i) out += kUnit;
  const std::size_t dots = std::min(text.size(), 3 * ellipses);
  if (ellipses > 0) text.replace(0, dots, out);
}

void TUnicodeWriter::WriteParagraph(const TTokenItem& item) {
  auto indent = static_cast<std::uint16_t>(std::min<unsigned>(100, item.ParaIndent()));
  LineIndent = indent;
  for (unsigned i = TextWritten ? 0 : 1; i <= item.ExtraLines(); ++i) NewLine(indent);
  TextWritten = true;
  if (item.BulletCount() > 0) {
    StartLine();
    for (unsigned i = 0; i < item.BulletCount(); ++i) WriteUnit(item.BulletChar());
    Column = AddSaturated(Column, item.BulletCount());
    GlueNext = item.BlankAfterBullets() ? 0 : 1;
  }
}

void TUnicodeWriter::WriteItems(TTokenItem* items) {
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    switch (items->Kind) {
      case kItemParagraph:
        WriteParagraph(*items);
        break;
      case kItemIndent:
        Indent = static_cast<std::uint16_t>(std::min<unsigned>(100, items->Value16()));
        break;
      case kItemQuote:
        WriteStrayQuote(*items);
        break;
      case kItemSourceRun:
        break;
      case kItemEllipsis:
        // Away from its dots (they went with a word of their own): they stay dots.
        break;
      default:
        // No reader of this format makes other kinds; they are released, not leaked.
        FreeItemList(items);
        return;
    }
    FreeTokenItem(items);
    items = next;
  }
}

}  // namespace mireld
