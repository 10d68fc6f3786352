// What the plain-text and UTF-16 formats have in common: the steps of the
// line-start analysis and of a hyphen (over bytes or code units, through each
// reader's own functions), the items a line start queues, the start of a run,
// and the lookups the writers make in a word's items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/model/token_items.h"

namespace mireld::text_format {

inline constexpr char16_t kCarriageReturn = 13;
inline constexpr char16_t kLineFeed = 10;
inline constexpr std::uint8_t kEndOfText = 26;  // what the readers give at the end of input

std::uint16_t AddSaturated(std::uint16_t a, std::size_t b);
bool IsAsciiAlnum(char16_t c);

// The steps below read through a reader of one format, an object with
//   Unit                   a byte or a code unit
//   Unit Next()            the next character; 26 at the end of input
//   void StepBack()        back over the last character taken, if any
//   void EnsureTwoAhead()  makes the next two characters readable
//   Unit Peek(int k)       the character k places ahead, 0 past the end
//   void PutBlank()        places a blank before the read position
//   std::uint8_t LineBreak()  the format's line-start analysis
//   std::uint8_t ReadChar()   the reader's next character, items first

// The first character of a line after a line break: skips the line feed,
// measures the indentation (a tab sets the low three bits) and counts the
// empty lines passed over.
template <class Reader>
typename Reader::Unit SkipLineStart(Reader& reader, std::uint16_t& indent, std::uint16_t& extraLines) {
  typename Reader::Unit u;
  for (;;) {
    indent = 0;
    u = reader.Next();
    if (u == kLineFeed) u = reader.Next();
    while (u == ' ' || u == '\t') {
      indent = u == ' ' ? AddSaturated(indent, 1) : static_cast<std::uint16_t>(indent | 7);
      u = reader.Next();
    }
    if (u == kCarriageReturn) extraLines = AddSaturated(extraLines, 1);
    if (u != kCarriageReturn && u != kLineFeed) break;
  }
  return u;
}

// Counts a bullet run whose first character `c` has been read; returns the
// character after the run.
template <class Reader>
typename Reader::Unit CountBulletRun(Reader& reader, typename Reader::Unit c, std::uint16_t& count) {
  count = 1;
  typename Reader::Unit v = reader.Next();
  while (v == c) {
    count = AddSaturated(count, 1);
    v = reader.Next();
  }
  return v;
}

// A hyphen at a line start that begins an option (-v, --verbose), a word of
// its own rather than a bullet.
template <class Reader>
bool OptionAtLineStart(Reader& reader, char16_t c) {
  if (c != '-') return false;
  reader.EnsureTwoAhead();
  const char16_t next = reader.Peek(0);
  if (next >= 'a' && next <= 'z') return true;
  const char16_t after = reader.Peek(1);
  return next == '-' && ((after >= 'a' && after <= 'z') || (after >= 'A' && after <= 'Z'));
}

// A list item at a line start: a letter or digit, or two digits from 10 on,
// then ")" or ".".
template <class Reader>
bool IsListItemStart(Reader& reader, char16_t c) {
  if (!IsAsciiAlnum(c)) return false;
  reader.EnsureTwoAhead();
  const char16_t next = reader.Peek(0);
  if (next == ')' || next == '.') return true;
  if (c >= '1' && c <= '9' && next >= '0' && next <= '9') {
    const char16_t after = reader.Peek(1);
    return after == ')' || after == '.';
  }
  return false;
}

// A hyphen that ends a paragraph's last line (before a blank line, a bullet
// or the end of the text) is read as a hyphen, then the paragraph's end, so
// that a document read whole reads as it does a paragraph at a time; the
// items the next line's start queued wait for that end.
struct HyphenAtParagraphEnd {
  bool endNext = false;
  bool itemsHeld = false;

  std::uint8_t Hyphen(FormatRunCore& run) {
    endNext = true;
    itemsHeld = run.ItemsReady;
    run.ItemsReady = false;
    return '-';
  }
  // True once, right after Hyphen: the paragraph's end (26) is read now.
  bool TakeEnd(FormatRunCore& run) {
    if (!endNext) return false;
    endNext = false;
    if (itemsHeld) run.ItemsReady = run.PendingItems != nullptr;
    itemsHeld = false;
    return true;
  }
};

// After a hyphen `c`: a word hyphenated at the line end continues on the next
// line (before a paragraph's end, see HyphenAtParagraphEnd); otherwise the blanks and tabs after the hyphen are dropped, except
// that a run ending in a blank leaves one blank, and the character after them
// is read again. So is the end of input, which then still ends there.
template <class Reader>
std::uint8_t ReadAfterHyphen(Reader& reader, typename Reader::Unit c) {
  typename Reader::Unit before = c;
  typename Reader::Unit v = reader.Next();
  while (v == ' ' || v == '\t') {
    before = v;
    v = reader.Next();
  }
  if (v == kCarriageReturn) {
    if (reader.LineBreak() == kEndOfText) return reader.HyphenBeforeParagraphEnd();
    return reader.ReadChar();
  }
  reader.StepBack();
  if (v != kEndOfText && before == ' ') reader.PutBlank();
  return '-';
}

// Starts a run of a text format: the input buffer with room for two bytes
// before its data (a reader steps back over what it took), the `Reader` as
// the run's reader, then a `Writer` on `outStream` as the current writer.
// False, with everything released, when any of them cannot be had.
template <class Reader, class Writer>
bool StartTextRun(Context& cx, TStreamObj* inStream, TStreamObj* outStream, bool record, bool markersOn) {
  FormatRunCore& run = cx.Format;
  if (!StartFormatRun(cx, inStream, 2, record)) return false;
  run.Reader.reset(new (std::nothrow) Reader(cx));
  auto* writer = run.Reader ? new (std::nothrow) Writer(cx, outStream, markersOn) : nullptr;
  if (writer == nullptr || !writer->Ok()) {
    delete writer;
    run.Reader.reset();
    ReleaseInputBuffer(run);
    run.SourceRuns.Free();
    run.TargetRuns.Free();
    return false;
  }
  SetCurWriter(cx, writer);
  return true;
}

// Queues an indentation item. While the paragraph item of the line start is
// still unwritten, the indentation travels with it and reading goes on with
// no item to hand over.
void QueueIndentItem(FormatRunCore& run, std::uint16_t indent);

// Queues the paragraph item of a line start and keeps it for an indentation
// that may follow; a single bullet or none begins the line count anew.
void QueueParagraphItem(FormatRunCore& run, std::uint16_t extraLines, std::uint16_t indent,
                        std::uint16_t bulletCount, std::uint16_t bulletChar, bool blankAfterBullets,
                        std::uint16_t& paraLineCount);

// The id of the first source-run item, 0 when none.
std::int32_t FindRunId(const TTokenItem* items);

// Which end of a word a quote stood at, as its reader saw it; kept in the
// quote item's second payload byte. A quote inside a word or standing alone
// has no side: it comes back only where the word's form keeps an apostrophe.
inline constexpr std::uint8_t kQuoteNoSide = 0;
inline constexpr std::uint8_t kQuoteOpens = 1;
inline constexpr std::uint8_t kQuoteCloses = 2;
inline constexpr std::uint8_t kQuoteWritten = 3;  // already written with its word
std::uint8_t QuoteSide(const TTokenItem& item);
void SetQuoteSide(TTokenItem& item, std::uint8_t side);
// A quote opens when a word follows it and none stands before it, or a mark
// follows it after a blank („?“); it closes a word it follows, or
// punctuation when nothing follows.
std::uint8_t SideOfQuote(bool wordBefore, bool blankBefore, bool wordAfter, bool markAfter);

// How far ahead a reader looks for the apostrophe that closes a quotation.
inline constexpr int kQuoteLookahead = 160;

// Whether one of the `ahead` characters after an opening apostrophe is an
// apostrophe that closes a word (a word character before it, none after it)
// before the line ends. `at(k)` is the k-th character, `word(k)` whether it is
// a word character.
template <class At, class Word>
bool ClosingApostropheAhead(int ahead, At at, Word word) {
  for (int k = 1; k < ahead; ++k) {
    const auto c = at(k);
    if (c == '\r' || c == '\n' || c == 0) return false;
    if (c == '\'' && word(k - 1) && (k + 1 >= ahead || !word(k + 1))) return true;
  }
  return false;
}

// n = 0: the first quote item's character; n = 1: the second's, or the
// first's when there is only one. An apostrophe when there is none. Quotes
// already written are passed over.
char FindQuoteChar(const TTokenItem* items, int n);

// Puts the quote back where the reader left an apostrophe at 1-based `pos`;
// inside a group the quote `q` chosen for the group's first form stays.
void RestoreQuote(std::string& word, std::size_t pos, const TTokenItem* items, bool inGroup, char& q);

}  // namespace mireld::text_format
