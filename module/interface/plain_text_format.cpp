#include "module/interface/plain_text_format.h"

#include <algorithm>
#include <cstring>

#include "module/interface/context.h"
#include "module/interface/format_run.h"
#include "module/interface/spell_out.h"
#include "module/interface/text_format_common.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/ascii.h"

namespace mireld {

namespace {

using text_format::AddSaturated;

constexpr std::uint8_t kCR = 13;
constexpr std::uint8_t kLF = 10;
constexpr std::uint8_t kEndChar = 26;  // ^Z: end of input as the text driver sees it

enum class Directive { kNone, kTroff, kTron, kContOn, kContOff };

// Refills keeping the two bytes before InCur in the room in front of the data,
// so a step back reads what was there whatever the buffer boundaries.
void RefillKeepingTail() {
  FormatRun& run = Formats();
  const std::uint8_t tail[2] = {run.InCur[-2], run.InCur[-1]};
  RefillInput();
  run.InCur[-2] = tail[0];
  run.InCur[-1] = tail[1];
}

// Makes `count` bytes readable after InCur when the input has them.
void EnsureAhead(std::ptrdiff_t count) {
  if (Formats().InBufEnd - Formats().InCur < count && !InputAtStreamEnd()) RefillKeepingTail();
}

// The byte k places after InCur, or 0 when the input has none there.
std::uint8_t PeekByte(std::ptrdiff_t k) { return Formats().InBufEnd - Formats().InCur > k ? Formats().InCur[k] : 0; }

void StepBack() {
  FormatRun& run = Formats();
  if (run.Plain.LastByteTaken) --run.InCur;
  run.Plain.LastByteTaken = false;
}


bool DirectiveAhead(std::string_view name) {
  FormatRun& run = Formats();
  if (run.InBufEnd - run.InCur < static_cast<std::ptrdiff_t>(name.size())) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (platform::AsciiLower(run.InCur[i]) != static_cast<std::uint8_t>(name[i])) return false;
  }
  run.InCur += name.size();
  return true;
}

// A CR or CR LF right after a directive goes with it.
void SkipLineEnd() {
  EnsureAhead(2);
  if (PeekByte(0) != kCR) return;
  ++Formats().InCur;
  if (PeekByte(0) == kLF) ++Formats().InCur;
}

// After a "{" was taken: recognises and skips a directive, applying what it
// does to the continuation mode. kNone leaves everything unread.
Directive PlainBrace() {
  FormatRun& run = Formats();
  EnsureAhead(8);
  if (DirectiveAhead("troff}")) return Directive::kTroff;
  if (DirectiveAhead("tron}")) return Directive::kTron;
  if (DirectiveAhead("conton}")) {
    SkipLineEnd();
    run.Plain.ContMode = 1;
    return Directive::kContOn;
  }
  if (DirectiveAhead("contoff}")) {
    SkipLineEnd();
    run.Plain.ContMode = static_cast<std::uint8_t>(0 - run.Plain.ContMode);
    run.Plain.ParaIndent = 255;
    run.Plain.ParaLineCount = 1;
    return Directive::kContOff;
  }
  return Directive::kNone;
}

std::uint8_t ReadPlainByte();

// A run of dots in continuation mode reads as one dot (dot leaders of a
// contents line).
std::uint8_t DotRun() {
  FormatRun& run = Formats();
  run.Plain.ContMode = 0;
  std::uint8_t b;
  do {
    b = ReadPlainByte();
  } while (b == '.');
  if (b != kEndChar) StepBack();
  run.Plain.ContMode = 1;
  // Stepping back over the dot re-reads the run's last dot, if it is there.
  run.Plain.LastByteTaken = run.InCur[-1] == '.';
  return '.';
}

std::uint8_t ReadPlainByte() {
  FormatRun& run = Formats();
  for (;;) {
    run.Plain.LastByteTaken = false;
    // Once a TROFF directive has ended the sentence, nothing after it is read
    // as text until the part has been copied.
    if (run.EndOfInputProc == CopyVerbatim) return kEndChar;
    if (run.InCur >= run.InBufEnd) {
      RefillKeepingTail();
      if (run.InCur >= run.InBufEnd) {
        run.WordPos.Mark(false);
        return kEndChar;
      }
    }
    const std::uint8_t b = *run.InCur;
    run.WordPos.Mark(!(b == kLF || run.WordDelimSet.test(b)));
    ++run.InCur;
    run.Plain.LastByteTaken = true;
    if (b == '.' && run.Plain.ContMode != 0) return DotRun();
    if (b == '{') {
      const Directive d = PlainBrace();
      if (d == Directive::kNone) return '{';
      if (d == Directive::kTroff) {
        run.Plain.LastByteTaken = false;
        run.EndOfInputProc = CopyVerbatim;
        return kEndChar;
      }
      continue;
    }
    if (b == kEndChar || b == 0) {
      run.EndOfInputProc = AlwaysEnd;
      return kEndChar;
    }
    return b;
  }
}

std::uint8_t PlainLineBreak();

struct TByteReader {
  using Unit = std::uint8_t;
  static Unit Next() { return ReadPlainByte(); }
  static void StepBack() { mireld::StepBack(); }
  static void EnsureTwoAhead() { EnsureAhead(2); }
  static Unit Peek(int k) { return PeekByte(k); }
  static void PutBlank() {
    // The room before the buffer's data makes this safe right after a refill.
    --Formats().InCur;
    *Formats().InCur = ' ';
  }
  static std::uint8_t LineBreak() { return PlainLineBreak(); }
};

// 0xC4 and 0xCD are rule characters of DOS text, but also letters here (Ä and
// Í in Latin-1, Д and Н in Windows-1251): they make a bullet only when their
// run stands apart, not when they begin a word.
bool IsRuleRun(std::uint8_t c) {
  FormatRun& run = Formats();
  std::ptrdiff_t k = 0;
  for (;;) {
    if (run.InBufEnd - run.InCur <= k) {
      if (InputAtStreamEnd()) return true;
      RefillKeepingTail();
      if (run.InBufEnd - run.InCur <= k) return true;  // a run longer than the buffer
    }
    const std::uint8_t n = run.InCur[k];
    if (n == c) {
      ++k;
      continue;
    }
    return n == ' ' || n == '\t' || n == kCR || n == kLF || n == 0 || n == kEndChar;
  }
}

bool StartsBullet(std::uint8_t c) {
  if (!IsPlainBullet(c)) return false;
  return (c != 0xC4 && c != 0xCD) || IsRuleRun(c);
}

// After a CR, and once at the start: 26 when the paragraph ends, else a blank;
// may queue a paragraph or indentation item.
std::uint8_t PlainLineBreak() {
  TPlainReaderState& r = Formats().Plain;
  std::uint16_t extraLines = 0;
  std::uint16_t indent = 0;
  const std::uint8_t c = text_format::SkipLineStart<TByteReader>(indent, extraLines);
  std::uint16_t bulletCount = 0;
  std::uint8_t bulletChar = 0;
  std::uint8_t result = kEndChar;

  if (StartsBullet(c)) {
    bulletChar = c;
    const std::uint8_t v = text_format::CountBulletRun<TByteReader>(c, bulletCount);
    r.ParaLineCount = AddSaturated(r.ParaLineCount, 1);
    r.ParaIndent = -1;
    if (v != kEndChar) StepBack();
  } else if (text_format::IsListItemStart<TByteReader>(c)) {
    if (r.ContMode == 255) r.ContMode = 0;
    StepBack();
  } else if (extraLines > 0 || r.ContMode != 0) {
    StepBack();
  } else if (indent != r.ParaIndent && r.ParaLineCount > 0) {
    StepBack();
    result = ' ';
  } else {
    if (indent != r.ParaIndent) text_format::QueueIndentItem(indent, PlainReadChar);
    if (c != kEndChar) {
      StepBack();
      result = ' ';
    }
    r.ParaLineCount = AddSaturated(r.ParaLineCount, 1);
    return result;
  }

  text_format::QueueParagraphItem(extraLines, indent, bulletCount, bulletChar, r.ParaLineCount);
  return result;
}

bool IsPlainBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == kCR || c == kLF || c == 0 || c == kEndChar; }

bool IsPlainWordByte(std::uint8_t c) {
  return !IsPlainBlank(c) && !Formats().WordDelimSet.test(c) && c != '\'' && !InQuoteSet(c);
}

// A closing quote's item goes before the apostrophe when a word or a full
// stop takes the apostrophe in, so that the item stays with what the quote
// closes; otherwise the apostrophe stands as a word of its own, which the
// item then follows.
std::uint8_t QuoteAfterItsItem(bool itemFirst) {
  FormatRun& run = Formats();
  if (!itemFirst || run.ReadCharProc != DeliverPendingItems) return '\'';
  run.Plain.ApostropheNext = 1;
  return run.ReadCharProc();
}

bool IsHyphenByte(std::uint8_t c) { return c == 0x2D || c == 0x96 || c == 0xAD; }

// Where a long word may be cut for spelling out piece by piece without
// changing the result: not inside a letter group that transliterates as one
// (дж, кс, ьо, ью, ья) and not before a letter whose spelling depends on its
// place in the word (ß, Ä, Ö, Ü).
bool SafeCut(std::string_view word, std::size_t cut, bool transliterate) {
  const auto prev = static_cast<std::uint8_t>(word[cut - 1]);
  const auto next = static_cast<std::uint8_t>(word[cut]);
  if (transliterate) {
    return prev != 0xE4 && prev != 0xEA && prev != 0xFC && prev != 0xC4 && prev != 0xCA && prev != 0xDC;
  }
  return next != 0xDF && next != 0xC4 && next != 0xD6 && next != 0xDC;
}

}  // namespace

bool IsPlainBullet(std::uint8_t c) {
  return c == '*' || c == '-' || c == '=' || c == '_' || c == 0xC4 || c == 0xCD;
}

bool InQuoteSet(std::uint8_t c) {
  switch (c) {
    case 0x22: case 0x82: case 0x84: case 0x8B: case 0x91: case 0x92:
    case 0x93: case 0x94: case 0x9B: case 0xAB: case 0xBB:
      return true;
    default:
      return false;
  }
}

// ---- reader ----------------------------------------------------------------

std::uint8_t PlainFirstChar() {
  FormatRun& run = Formats();
  run.Plain.ParaIndent = 0;
  run.Plain.ContMode = 0;
  run.Plain.ParaLineCount = 1;
  const std::uint8_t result = PlainLineBreak();
  if (run.ReadCharProc != DeliverPendingItems) run.ReadCharProc = PlainReadChar;
  return result;
}

std::uint8_t PlainReadChar() {
  FormatRun& run = Formats();
  if (run.Plain.ApostropheNext != 0) {
    run.Plain.ApostropheNext = 0;
    return '\'';
  }
  const std::uint8_t c = ReadPlainByte();
  if (c == kCR) return PlainLineBreak();

  if (IsHyphenByte(c)) return text_format::ReadAfterHyphen<TByteReader>(c);

  if (InQuoteSet(c)) {
    // The text driver sees an apostrophe; the quote comes back from the item.
    const std::uint8_t before = run.InCur[-2];
    EnsureAhead(1);
    const std::uint8_t side = text_format::SideOfQuote(IsPlainWordByte(before), IsPlainBlank(before),
                                                       IsPlainWordByte(PeekByte(0)));
    TTokenItem* item = QueueItem(kItemQuote);
    if (item != nullptr) {
      item->Payload()[0] = c;
      text_format::SetQuoteSide(*item, side);
    }
    return QuoteAfterItsItem(item != nullptr && side == text_format::kQuoteCloses &&
                             (IsPlainWordByte(before) || before == '.'));
  }
  return c;
}

bool PlainEndOfInput() {
  FormatRun& run = Formats();
  // The item may have been released with its sentence in a run without output.
  ForgetItem(run.LastParaItem);
  return run.InCur >= run.InBufEnd && InputAtStreamEnd();
}

bool CopyVerbatim() {
  FormatRun& run = Formats();
  if (run.PendingItems != nullptr) {
    run.CurWriter->WriteItems(TakePendingItems());
    run.ReadCharProc = run.SavedReadCharProc;
  }
  for (;;) {
    if (run.InCur >= run.InBufEnd) {
      RefillKeepingTail();
      if (run.InCur >= run.InBufEnd) break;  // no TRON: the part runs to the end
    }
    const auto unread = static_cast<std::size_t>(run.InBufEnd - run.InCur);
    const auto* brace = static_cast<const std::uint8_t*>(std::memchr(run.InCur, '{', unread));
    std::uint8_t* stop = brace != nullptr ? run.InCur + (brace - run.InCur) : run.InBufEnd;
    if (stop > run.InCur) {
      run.CurWriter->WriteBytes(run.InCur, static_cast<std::size_t>(stop - run.InCur));
      run.InCur = stop;
      continue;
    }
    ++run.InCur;  // the brace
    const Directive d = PlainBrace();
    if (d == Directive::kTron) break;
    if (d == Directive::kNone) run.CurWriter->WriteBytes("{", 1);
  }
  run.EndOfInputProc = PlainEndOfInput;
  return PlainEndOfInput();
}

std::uint16_t PlainTextDriver(std::uint8_t /*kind*/, TStreamObj* inStream, TStreamObj* outStream,
                              std::uint8_t /*noOutput*/, bool record, bool markersOn) {
  if (!text_format::StartTextRun<TPlainWriter>(inStream, outStream, record, markersOn)) return 3;
  Formats().ReadCharProc = PlainFirstChar;
  Formats().SavedReadCharProc = PlainReadChar;
  Formats().EndOfInputProc = PlainEndOfInput;
  Formats().FinishProc = WriteRunTables;
  ForgetItem(Formats().LastParaItem);
  Formats().Plain = TPlainReaderState{};
  Formats().Plain.LastByteTaken = false;
  Formats().WordPos.Init(1);
  InstallTextCharSets();
  return 0;
}

// ---- writer ----------------------------------------------------------------

void ToOemUmlauts(std::string& text) {
  for (char& ch : text) {
    switch (static_cast<std::uint8_t>(ch)) {
      case 0xC4: ch = '\x8E'; break;
      case 0xD6: ch = '\x99'; break;
      case 0xDC: ch = '\x9A'; break;
      case 0xE4: ch = '\x84'; break;
      case 0xF6: ch = '\x94'; break;
      case 0xFC: ch = '\x81'; break;
      case 0xDF: ch = '\xE1'; break;
      default: break;
    }
  }
}

std::string SpellOutLongWord(std::string_view word, bool transliterate) {
  // A piece spelled out stays within a short string: no letter becomes more
  // than four.
  constexpr std::size_t kPiece = 60;
  std::string out;
  std::size_t pos = 0;
  while (pos < word.size()) {
    std::size_t end = std::min(word.size(), pos + kPiece);
    if (end < word.size()) {
      std::size_t cut = end;
      while (cut > pos + 1 && !SafeCut(word, cut, transliterate)) --cut;
      if (cut > pos + 1) end = cut;
    }
    platform::String255 piece(word.substr(pos, end - pos));
    platform::String255 spelled;
    SpellOutWord(piece, spelled, transliterate);
    out += spelled.view();
    pos = end;
  }
  return out;
}

void TPlainWriter::PlainStartLine() {
  const std::uint16_t n = std::min<std::uint16_t>(LineIndent, 100);
  const std::string blanks(n, ' ');
  WriteBytes(blanks.data(), blanks.size());
  Column = n;
}

void TPlainWriter::PlainNewLine(std::uint16_t indent) {
  WriteBytes("\r\n", 2);
  Column = 0;
  LineIndent = indent;
}

void TPlainWriter::WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) {
  Sentence& sn = ModuleContext().sentence;
  if (!BeginWord(items, flags)) return;

  // Untranslated words are spelled out for the target's letters; nothing is
  // cut, so a long untranslated word keeps its whole text.
  TQuoteMarks marks;
  TakeSidedQuotes(word, items, marks);
  std::string text = (flags & kWordUntranslated) ? SpellOutLongWord(word, sn.Source->Is(Language::Russian)) : std::string(word);
  if (sn.Source->Is(Language::Russian)) ToOemUmlauts(text);

  const std::size_t len = word.size();
  // An empty word gets neither a blank nor a separator.
  const bool spaced = len > 1 || (len == 1 && !InNoSpaceBefore(word[0]));
  const std::size_t quotes = marks.Opens.size() + marks.Closes.size();
  if (spaced) {
    std::uint16_t blank = 1;
    if (InGroup && (flags & kWordFirstOfForm) && GroupStarted) {
      WriteByte('|');
      Column = AddSaturated(Column, 1);
      blank = 0;
    }
    if (len > 1 && word[0] == '-') blank = 0;
    // Wrapping; a word that starts a line stays there however long it is.
    if (Column > 0 && std::size_t{Column} + blank + text.size() + quotes > LineWidth) {
      if (!text.empty() && text[0] == '-') {
        // The hyphen stays at the end of the old line.
        if (blank != 0) WriteByte(' ');
        WriteByte('-');
        text.erase(0, 1);
      }
      PlainNewLine(Indent);
    }
    if (InGroup && !GroupStarted) {
      if (Column == 0) PlainStartLine();
      const std::int32_t n = GroupStart == -1 ? 0 : GetPos() - GroupStart;
      WriteByte(static_cast<std::uint8_t>(OpenMarker));
      Column = AddSaturated(Column, 1);
      if (MarkersOn) {
        WriteByte(static_cast<std::uint8_t>(n & 0xFF));
        WriteByte(static_cast<std::uint8_t>((n >> 8) & 0xFF));
      }
      GroupStart = -1;
      GroupStarted = 1;
    } else if (Column == 0) {
      PlainStartLine();
    } else if (blank != 0 && !GlueNext) {
      WriteByte(' ');
      Column = AddSaturated(Column, 1);
    }
  }

  RestoreQuotes(text, items);

  GlueNext = (len == 1 && InNoSpaceAfter(word[0])) ? 1 : 0;
  const bool countsSpaced = spaced && !GlueNext;

  if (!marks.Opens.empty()) WriteQuoteMarks(marks.Opens);
  const std::int32_t wordStart = GetPos();
  if (flags & kWordFirstOfForm) {
    GroupStart = (Formats().ShowAlternatives && (flags & kWordMarkGroupStart)) ? wordStart : -1;
  }
  WriteBytes(text.data(), text.size());
  Column = AddSaturated(Column, text.size());

  if (!InGroup && countsSpaced) Formats().TargetRuns.Add(wordStart, GetPos() - wordStart, RunId < 0 ? 0 : RunId);
  if (!marks.Closes.empty()) WriteQuoteMarks(marks.Closes);
  if (flags & kWordClosesGroup) {
    WriteByte(static_cast<std::uint8_t>(CloseMarker));
    Column = AddSaturated(Column, 1);
    InGroup = 0;
  }
  if (items != nullptr) WriteItems(items);
}

void TPlainWriter::WriteQuoteMarks(std::u16string_view marks) {
  for (char16_t u : marks) WriteByte(static_cast<std::uint8_t>(u));
  Column = AddSaturated(Column, marks.size());
}

void TPlainWriter::WriteParagraph(const TTokenItem& item) {
  const auto indent = static_cast<std::uint16_t>(std::min<unsigned>(100, item.ParaIndent()));
  for (unsigned i = 0; i <= item.ExtraLines(); ++i) PlainNewLine(indent);
  if (item.BulletCount() > 0) {
    PlainStartLine();
    const std::string bullets(item.BulletCount(), static_cast<char>(item.BulletChar() & 0xFF));
    WriteBytes(bullets.data(), bullets.size());
  }
}

}  // namespace mireld
