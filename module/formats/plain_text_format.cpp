#include "module/formats/plain_text_format.h"

#include <algorithm>
#include <cstring>

#include "module/driver/context.h"
#include "module/driver/spell_out.h"
#include "module/formats/text_format_common.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "platform/strings/ascii.h"

namespace mireld {

namespace {

using text_format::AddSaturated;

constexpr std::uint8_t kCR = 13;
constexpr std::uint8_t kLF = 10;
constexpr std::uint8_t kEndChar = 26;  // ^Z: end of input as the text driver sees it

bool IsPlainBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == kCR || c == kLF || c == 0 || c == kEndChar; }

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

PlainReader::PlainReader(Context& cx) : FormatReader(cx.Format) {}

// Refills keeping the two bytes before InCur in the room in front of the data,
// so a step back reads what was there whatever the buffer boundaries.
void PlainReader::RefillKeepingTail() {
  const std::uint8_t tail[2] = {run_.InCur[-2], run_.InCur[-1]};
  RefillInput(run_);
  run_.InCur[-2] = tail[0];
  run_.InCur[-1] = tail[1];
}

// Makes `count` bytes readable after InCur when the input has them.
void PlainReader::EnsureAhead(std::ptrdiff_t count) {
  if (run_.InBufEnd - run_.InCur < count && !InputAtStreamEnd(run_)) RefillKeepingTail();
}

// The byte k places after InCur, or 0 when the input has none there.
std::uint8_t PlainReader::Peek(int k) const { return run_.InBufEnd - run_.InCur > k ? run_.InCur[k] : 0; }

void PlainReader::StepBack() {
  if (state_.LastByteTaken) --run_.InCur;
  state_.LastByteTaken = false;
}

void PlainReader::PutBlank() {
  // The room before the buffer's data makes this safe right after a refill.
  --run_.InCur;
  *run_.InCur = ' ';
}

bool PlainReader::DirectiveAhead(std::string_view name) {
  if (run_.InBufEnd - run_.InCur < static_cast<std::ptrdiff_t>(name.size())) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (platform::AsciiLower(run_.InCur[i]) != static_cast<std::uint8_t>(name[i])) return false;
  }
  run_.InCur += name.size();
  return true;
}

// A CR or CR LF right after a directive goes with it.
void PlainReader::SkipLineEnd() {
  EnsureAhead(2);
  if (Peek(0) != kCR) return;
  ++run_.InCur;
  if (Peek(0) == kLF) ++run_.InCur;
}

// After a "{" was taken: recognises and skips a directive, applying what it
// does to the continuation mode. kNone leaves everything unread.
PlainReader::Directive PlainReader::Brace() {
  EnsureAhead(8);
  if (DirectiveAhead("troff}")) return Directive::kTroff;
  if (DirectiveAhead("tron}")) return Directive::kTron;
  if (DirectiveAhead("conton}")) {
    SkipLineEnd();
    state_.ContMode = 1;
    return Directive::kContOn;
  }
  if (DirectiveAhead("contoff}")) {
    SkipLineEnd();
    state_.ContMode = static_cast<std::uint8_t>(0 - state_.ContMode);
    state_.ParaIndent = 255;
    state_.ParaLineCount = 1;
    return Directive::kContOff;
  }
  return Directive::kNone;
}

// A run of dots in continuation mode reads as one dot (dot leaders of a
// contents line).
std::uint8_t PlainReader::DotRun() {
  state_.ContMode = 0;
  std::uint8_t b;
  do {
    b = Next();
  } while (b == '.');
  if (b != kEndChar) StepBack();
  state_.ContMode = 1;
  // Stepping back over the dot re-reads the run's last dot, if it is there.
  state_.LastByteTaken = run_.InCur[-1] == '.';
  return '.';
}

std::uint8_t PlainReader::Next() {
  for (;;) {
    state_.LastByteTaken = false;
    // Once a TROFF directive has ended the sentence, nothing after it is read
    // as text until the part has been copied.
    if (ending_ == Ending::kVerbatimPart) return kEndChar;
    if (run_.InCur >= run_.InBufEnd) {
      RefillKeepingTail();
      if (run_.InCur >= run_.InBufEnd) {
        run_.WordPos.Mark(run_, false);
        return kEndChar;
      }
    }
    const std::uint8_t b = *run_.InCur;
    run_.WordPos.Mark(run_, !(b == kLF || run_.WordDelimSet.test(b)));
    ++run_.InCur;
    state_.LastByteTaken = true;
    if (b == '.' && state_.ContMode != 0) return DotRun();
    if (b == '{') {
      const Directive d = Brace();
      if (d == Directive::kNone) return '{';
      if (d == Directive::kTroff) {
        state_.LastByteTaken = false;
        ending_ = Ending::kVerbatimPart;
        return kEndChar;
      }
      continue;
    }
    if (b == kEndChar || b == 0) {
      ending_ = Ending::kInputOver;
      return kEndChar;
    }
    return b;
  }
}

// 0xC4 and 0xCD are rule characters of DOS text, but also letters here (Ä and
// Í in Latin-1, Д and Н in Windows-1251): they make a bullet only when their
// run stands apart, not when they begin a word.
bool PlainReader::IsRuleRun(std::uint8_t c) {
  std::ptrdiff_t k = 0;
  for (;;) {
    if (run_.InBufEnd - run_.InCur <= k) {
      if (InputAtStreamEnd(run_)) return true;
      RefillKeepingTail();
      if (run_.InBufEnd - run_.InCur <= k) return true;  // a run longer than the buffer
    }
    const std::uint8_t n = run_.InCur[k];
    if (n == c) {
      ++k;
      continue;
    }
    return n == ' ' || n == '\t' || n == kCR || n == kLF || n == 0 || n == kEndChar;
  }
}

bool PlainReader::StartsBullet(std::uint8_t c) {
  if (!IsPlainBullet(c)) return false;
  if (text_format::OptionAtLineStart(*this, c)) return false;
  return (c != 0xC4 && c != 0xCD) || IsRuleRun(c);
}

// After a CR, and once at the start: 26 when the paragraph ends, else a blank;
// may queue a paragraph or indentation item.
std::uint8_t PlainReader::LineBreak() {
  PlainReaderState& r = state_;
  std::uint16_t extraLines = 0;
  std::uint16_t indent = 0;
  const std::uint8_t c = text_format::SkipLineStart(*this, indent, extraLines);
  std::uint16_t bulletCount = 0;
  std::uint8_t bulletChar = 0;
  bool blankAfterBullets = false;
  std::uint8_t result = kEndChar;

  if (StartsBullet(c)) {
    bulletChar = c;
    const std::uint8_t v = text_format::CountBulletRun(*this, c, bulletCount);
    blankAfterBullets = v == ' ';
    r.ParaLineCount = AddSaturated(r.ParaLineCount, 1);
    r.ParaIndent = -1;
    if (v != kEndChar) StepBack();
  } else if (text_format::IsListItemStart(*this, c)) {
    if (r.ContMode == 255) r.ContMode = 0;
    StepBack();
  } else if (extraLines > 0 || r.ContMode != 0) {
    StepBack();
  } else if (indent != r.ParaIndent && r.ParaLineCount > 0) {
    StepBack();
    result = ' ';
  } else {
    if (indent != r.ParaIndent) text_format::QueueIndentItem(run_, indent);
    if (c != kEndChar) {
      StepBack();
      result = ' ';
    }
    r.ParaLineCount = AddSaturated(r.ParaLineCount, 1);
    return result;
  }

  text_format::QueueParagraphItem(run_, extraLines, indent, bulletCount, bulletChar, blankAfterBullets,
                                 r.ParaLineCount);
  return result;
}

bool PlainReader::IsWordByte(std::uint8_t c) const {
  return !IsPlainBlank(c) && !run_.WordDelimSet.test(c) && c != '\'' && !InQuoteSet(c);
}

// A closing quote's item goes before the apostrophe when a word or a full
// stop takes the apostrophe in, so that the item stays with what the quote
// closes; otherwise the apostrophe stands as a word of its own, which the
// item then follows.
std::uint8_t PlainReader::QuoteAfterItsItem(bool itemFirst) {
  if (!itemFirst || !run_.ItemsReady) return '\'';
  state_.ApostropheNext = 1;
  return ReadChar();
}

// An apostrophe that opens a word quotes when one that closes a word follows
// on the line ('gut'); the one that closes it then quotes too. Elisions
// (geht's, 's, Hans') stay apostrophes.
bool PlainReader::ApostropheIsQuote(std::uint8_t side) {
  if (side == text_format::kQuoteCloses && state_.SingleQuoteOpen) {
    state_.SingleQuoteOpen = false;
    return true;
  }
  if (side != text_format::kQuoteOpens) return false;
  const int ahead = static_cast<int>(std::min<std::ptrdiff_t>(run_.InBufEnd - run_.InCur, text_format::kQuoteLookahead));
  state_.SingleQuoteOpen = text_format::ClosingApostropheAhead(
      ahead, [this](int k) { return Peek(k); }, [this](int k) { return IsWordByte(Peek(k)); });
  return state_.SingleQuoteOpen;
}

std::uint8_t PlainReader::NextChar() {
  switch (mode_) {
    case Mode::kFirstChar: return FirstChar();
    case Mode::kText: break;
  }
  return ReadText();
}

std::uint8_t PlainReader::FirstChar() {
  state_.ParaIndent = 0;
  state_.ContMode = 0;
  state_.ParaLineCount = 1;
  const std::uint8_t result = LineBreak();
  mode_ = Mode::kText;
  return result;
}

std::uint8_t PlainReader::ReadText() {
  if (state_.HyphenEnd.TakeEnd(run_)) return text_format::kEndOfText;
  if (state_.ApostropheNext != 0) {
    state_.ApostropheNext = 0;
    return '\'';
  }
  const std::uint8_t c = Next();
  if (c == kCR) return LineBreak();

  if (IsHyphenByte(c)) return text_format::ReadAfterHyphen(*this, c);

  if (InQuoteSet(c) || c == '\'') {
    // The text driver sees an apostrophe; the quote comes back from the item.
    const std::uint8_t before = run_.InCur[-2];
    EnsureAhead(text_format::kQuoteLookahead);
    const std::uint8_t after = Peek(0);
    const bool markAfter = after != 0 && after != kCR && !IsPlainBlank(after) && !InQuoteSet(after) && after != '\'';
    const std::uint8_t side =
        text_format::SideOfQuote(IsWordByte(before), IsPlainBlank(before), IsWordByte(after), markAfter);
    if (c == '\'' && !ApostropheIsQuote(side)) return c;
    TTokenItem* item = QueueItem(run_, kItemQuote);
    if (item != nullptr) {
      item->Payload()[0] = c;
      text_format::SetQuoteSide(*item, side);
    }
    return QuoteAfterItsItem(item != nullptr && side == text_format::kQuoteCloses &&
                             (IsWordByte(before) || before == '.'));
  }
  return c;
}

bool PlainReader::InputOver() {
  // The item may have been released with its sentence in a run without output.
  ForgetItem(run_.LastParaItem);
  return !state_.HyphenEnd.endNext && run_.InCur >= run_.InBufEnd && InputAtStreamEnd(run_);
}

bool PlainReader::EndOfInput() {
  switch (ending_) {
    case Ending::kVerbatimPart: return CopyVerbatim();
    case Ending::kInputOver: return true;
    case Ending::kInputMayFollow: break;
  }
  return InputOver();
}

bool PlainReader::CopyVerbatim() {
  if (run_.PendingItems != nullptr) {
    run_.CurWriter->WriteItems(TakePendingItems(run_));
    run_.ItemsReady = false;
    mode_ = Mode::kText;
  }
  for (;;) {
    if (run_.InCur >= run_.InBufEnd) {
      RefillKeepingTail();
      if (run_.InCur >= run_.InBufEnd) break;  // no TRON: the part runs to the end
    }
    const auto unread = static_cast<std::size_t>(run_.InBufEnd - run_.InCur);
    const auto* brace = static_cast<const std::uint8_t*>(std::memchr(run_.InCur, '{', unread));
    std::uint8_t* stop = brace != nullptr ? run_.InCur + (brace - run_.InCur) : run_.InBufEnd;
    if (stop > run_.InCur) {
      run_.CurWriter->WriteBytes(run_.InCur, static_cast<std::size_t>(stop - run_.InCur));
      run_.InCur = stop;
      continue;
    }
    ++run_.InCur;  // the brace
    const Directive d = Brace();
    if (d == Directive::kTron) break;
    if (d == Directive::kNone) run_.CurWriter->WriteBytes("{", 1);
  }
  ending_ = Ending::kInputMayFollow;
  return InputOver();
}

void PlainReader::Finish(bool cancelled, TStreamObj* outStream) { WriteRunTables(run_, cancelled, outStream); }

std::uint16_t PlainTextDriver(Context& cx, std::uint8_t /*kind*/, TStreamObj* inStream, TStreamObj* outStream,
                              std::uint8_t /*noOutput*/, bool record, bool markersOn) {
  if (!text_format::StartTextRun<PlainReader, TPlainWriter>(cx, inStream, outStream, record, markersOn)) return 3;
  FormatRunCore& run = cx.Format;
  ForgetItem(run.LastParaItem);
  run.WordPos.Init(1);
  InstallTextCharSets(run);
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
  Sentence& sn = cx_.sentence;
  if (!BeginWord(items, flags)) return;

  // Untranslated words are spelled out for the target's letters; nothing is
  // cut, so a long untranslated word keeps its whole text.
  QuoteMarks marks;
  TakeSidedQuotes(word, items, marks);
  std::string text = (flags & kWordUntranslated) ? SpellOutLongWord(word, sn.Source->Is(Language::Russian)) : std::string(word);
  if (sn.Source->Is(Language::Russian)) ToOemUmlauts(text);

  const std::size_t len = word.size();
  // An empty word gets neither a blank nor a separator, unless it is a quote
  // that opens before a mark („?“): it takes the mark's blank.
  const bool apart = (flags & kWordStandsApart) != 0;
  const bool opensAlone = len == 0 && !marks.Opens.empty();
  const bool spaced = len > 1 || (len == 1 && (apart || !InNoSpaceBefore(word[0]))) || opensAlone;
  const std::size_t quotes = marks.Opens.size() + marks.Closes.size();
  if (spaced) {
    std::uint16_t blank = 1;
    if (InGroup && (flags & kWordFirstOfForm) && GroupStarted) {
      WriteByte('|');
      Column = AddSaturated(Column, 1);
      blank = 0;
    }
    if (flags & kWordJoinsBefore) blank = 0;
    // Wrapping; a word that starts a line stays there however long it is.
    if (Column > 0 && std::size_t{Column} + blank + text.size() + quotes > LineWidth) {
      if ((flags & kWordJoinsBefore) && !text.empty() && text[0] == '-') {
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

  GlueNext = ((len == 1 && !apart && InNoSpaceAfter(word[0])) || opensAlone) ? 1 : 0;
  const bool countsSpaced = spaced && !GlueNext;

  if (!marks.Opens.empty()) WriteQuoteMarks(marks.Opens);
  const std::int32_t wordStart = GetPos();
  if (flags & kWordFirstOfForm) {
    GroupStart = (cx_.Format.ShowAlternatives && (flags & kWordMarkGroupStart)) ? wordStart : -1;
  }
  WriteBytes(text.data(), text.size());
  Column = AddSaturated(Column, text.size());

  if (!InGroup && countsSpaced) cx_.Format.TargetRuns.Add(wordStart, GetPos() - wordStart, RunId < 0 ? 0 : RunId);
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
  LineIndent = indent;
  for (unsigned i = TextWritten ? 0 : 1; i <= item.ExtraLines(); ++i) PlainNewLine(indent);
  TextWritten = true;
  if (item.BulletCount() > 0) {
    PlainStartLine();
    const std::string bullets(item.BulletCount(), static_cast<char>(item.BulletChar() & 0xFF));
    WriteBytes(bullets.data(), bullets.size());
    Column = AddSaturated(Column, bullets.size());
    GlueNext = item.BlankAfterBullets() ? 0 : 1;
  }
}

}  // namespace mireld
