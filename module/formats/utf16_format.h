// UTF-16 little-endian text: the document kind the engine server uses. The
// reader turns code units into the module's single-byte text (a unit without a
// single-byte equivalent travels as 0x7F and four hex digits) and line starts
// into paragraph and indentation items; the writer puts the translation back
// as UTF-16 with alternatives groups and correspondence runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "module/driver/format_core.h"
#include "module/driver/text_writer.h"
#include "module/formats/text_format_common.h"
#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
struct Context;
struct FormatRunCore;

// ---- reader state ----------------------------------------------------------
struct PendingHex {
  std::uint8_t Count = 0;  // digits still to deliver
  char Digits[4] = {};
};
struct UnicodeReaderState {
  PendingHex HexPending;
  // Dots still to deliver for an ellipsis character.
  std::uint8_t DotsPending = 0;
  std::int16_t ParaIndent = 0;      // indentation that continues a paragraph; -1 none
  std::uint16_t ParaLineCount = 1;  // lines since the last paragraph item
  // Whether the last unit read was taken from the buffer; only such a unit
  // can be stepped back over.
  bool LastUnitTaken = false;
  // The unit before the one read last, and that one.
  char16_t UnitBefore = 0;
  char16_t LastUnit = 0;
  // A closing quote's item has been delivered; its apostrophe comes next.
  bool ApostropheNext = false;
  text_format::HyphenAtParagraphEnd HyphenEnd;
  // An apostrophe opened a quotation that another one closes.
  bool SingleQuoteOpen = false;
};

bool IsBulletUnit(char16_t u);
bool InNoSpaceBefore(char c);
bool InNoSpaceAfter(char c);

// ---- driver and reader -----------------------------------------------------

// 0 on success, 3 when a buffer or the writer cannot be allocated.
std::uint16_t UnicodeTextDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, bool fileMode,
                                bool record, bool markersOn);

// Reads UTF-16 little-endian text for the text driver.
class UnicodeReader final : public FormatReader {
 public:
  explicit UnicodeReader(Context& cx);

  bool EndOfInput() override;
  void Finish(bool cancelled, TStreamObj* outStream) override;

  // What the shared line-start and hyphen steps read through.
  using Unit = char16_t;
  Unit Next();
  void StepBack();
  void EnsureTwoAhead() { EnsureAhead(4); }
  Unit Peek(int k) const;
  void PutBlank();
  std::uint8_t LineBreak();
  // A hyphen that ends the last line of a paragraph is no word's break: it
  // is read, then the paragraph's end, then the items of the line start.
  std::uint8_t HyphenBeforeParagraphEnd();

 protected:
  std::uint8_t NextChar() override;
  void ResumeAfterItems() override { mode_ = Mode::kText; }

 private:
  enum class Mode : std::uint8_t { kFirstChar, kText };

  std::uint8_t FirstChar();
  std::uint8_t ReadText();
  void EnsureAhead(std::ptrdiff_t bytes);
  void QueueHexDigits(char16_t u);
  bool IsWordUnit(char16_t u) const;
  bool ApostropheIsQuote(std::uint8_t side);

  UnicodeReaderState state_;
  Mode mode_ = Mode::kFirstChar;
  // A 26 or 0 unit ended the input.
  bool inputOver_ = false;
};

// ---- writer ----------------------------------------------------------------

class TUnicodeWriter : public TTextWriter {
 public:
  TUnicodeWriter(Context& cx, TStreamObj* stream, bool markersOn);

  void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) override;
  void WriteItems(TTokenItem* items) override;
  bool ClosesWord(const TTokenItem& item) const override;

  std::uint16_t Indent = 0;
  std::uint16_t LineWidth = 70;
  std::uint16_t Column = 0;
  std::uint16_t LineIndent = 0;
  std::uint8_t GroupStarted = 0;
  std::uint8_t GlueNext = 0;
  std::int32_t RunId = -1;
  std::int32_t GroupStart = -1;
  std::uint8_t MarkersOn = 0;
  char CloseMarker = ']';
  char OpenMarker = '[';
  // Opening quotes of words that had no text, for the next word written.
  std::u16string PendingOpens;
  // Dots of an ellipsis written as the character with the word before.
  std::size_t DotsOwed = 0;
  // Something of the text is written: before it, a paragraph has no line to
  // end, only the empty lines that stood before it.
  bool TextWritten = false;

 protected:
  // Output position in code units, buffered ones included.
  std::int32_t UnitPos() const { return GetPos() / 2; }
  // What every word begins with: the quotes of a new form, dropping a word of
  // a group nothing has been written of, opening a group, the form's run id.
  // False when the word is done with (its items written).
  bool BeginWord(TTokenItem* items, std::uint16_t flags);
  // Puts back the quotes the reader turned into apostrophes at the word's ends.
  void RestoreQuotes(std::string& text, const TTokenItem* items);
  // The quotes of the word's items that know their side, with the opening
  // quotes of words that were not written: to be written around the word's
  // text, which loses the apostrophes that stood for them.
  struct QuoteMarks {
    std::u16string Opens;
    std::u16string Closes;
  };
  void TakeSidedQuotes(std::string_view& text, TTokenItem* items, QuoteMarks& marks);
  // A quote item's unit (UTF-16 reader) or byte (plain-text reader).
  static char16_t QuoteMark(const TTokenItem& item);
  virtual void WriteQuoteMarks(std::u16string_view marks);
  // A quote item met outside a word: an opening quote waits for the next
  // word, a closing one is written at once.
  void WriteStrayQuote(TTokenItem& item);
  // The ellipsis characters a word of dots stands for (its ellipsis items),
  // after the dots owed to an earlier word are taken off its front.
  std::size_t TakeEllipsisDots(std::string& text, const TTokenItem* items);
  // The first dots of `text` as that many ellipsis characters.
  static void RestoreEllipses(std::string& text, std::size_t ellipses);
  // A paragraph item: its line breaks and bullets.
  virtual void WriteParagraph(const TTokenItem& item);
  void WriteUnit(char16_t u);
  // Single-byte text to UTF-16; 0x7F and four hex digits become that unit.
  void WriteWide(std::string_view s, bool cyrillic);
  void StartLine();
  void NewLine(std::uint16_t indent);

  Context& cx_;
};

}  // namespace mireld
