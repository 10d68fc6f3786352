// Single-byte plain text in the module's own character set. The twin of the
// UTF-16 format (utf16_format.h) on bytes: the same line-start analysis into
// paragraph, bullet and indentation items and the same word writer, plus four
// directives in braces ({TROFF} ... {TRON} copies a part untranslated,
// {ContOn}/{ContOff} make every line its own paragraph and read dot leaders as
// one dot), wrapping at 70 columns, spelling-out of untranslated words and
// code page 437 umlauts in German output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "module/driver/format_core.h"
#include "module/formats/text_format_common.h"
#include "module/formats/utf16_format.h"

namespace mireld {

class TStreamObj;
struct Context;

// ---- reader state ----------------------------------------------------------
// The plain-text reader keeps its own paragraph state beside the UTF-16 one.
struct PlainReaderState {
  std::int16_t ParaIndent = 0;      // indentation that continues a paragraph; -1 none
  std::uint16_t ParaLineCount = 1;  // lines since the last paragraph item
  // 0 off; 1 after ContOn; ContOff negates it modulo 256. While it is not 0,
  // every line break ends a paragraph and a run of dots reads as one dot.
  std::uint8_t ContMode = 0;
  // A closing quote's item has been delivered; its apostrophe comes next.
  std::uint8_t ApostropheNext = 0;
  // An apostrophe opened a quotation that another one closes.
  bool SingleQuoteOpen = false;
  // Whether the last byte read was taken from the buffer; only such a byte
  // can be stepped back over.
  bool LastByteTaken = false;
  text_format::HyphenAtParagraphEnd HyphenEnd;
};

bool IsPlainBullet(std::uint8_t c);
bool InQuoteSet(std::uint8_t c);

// ---- driver and reader -----------------------------------------------------

// 0 on success, 3 when a buffer or the writer cannot be allocated. The kind and
// the no-output byte do not change what the driver does.
std::uint16_t PlainTextDriver(Context& cx, std::uint8_t kind, TStreamObj* inStream, TStreamObj* outStream,
                              std::uint8_t noOutput, bool record, bool markersOn);

// Reads single-byte text for the text driver. The plain-text-to-RTF run reads
// through it too, with a finish of its own.
class PlainReader : public FormatReader {
 public:
  explicit PlainReader(Context& cx);

  // After a TROFF directive: copies the part up to the next TRON directive
  // unchanged, then answers as for any other end of text.
  bool EndOfInput() override;
  void Finish(bool cancelled, TStreamObj* outStream) override;

  // What the shared line-start and hyphen steps read through.
  using Unit = std::uint8_t;
  Unit Next();
  void StepBack();
  void EnsureTwoAhead() { EnsureAhead(2); }
  Unit Peek(int k) const;
  void PutBlank();
  std::uint8_t LineBreak();
  std::uint8_t HyphenBeforeParagraphEnd() { return state_.HyphenEnd.Hyphen(run_); }

 protected:
  std::uint8_t NextChar() override;
  void ResumeAfterItems() override { mode_ = Mode::kText; }

 private:
  enum class Mode : std::uint8_t { kFirstChar, kText };
  // What the end of a text means: the input may go on, a TROFF part waits
  // to be copied, or a 26 or 0 byte ended the input.
  enum class Ending : std::uint8_t { kInputMayFollow, kVerbatimPart, kInputOver };
  enum class Directive : std::uint8_t { kNone, kTroff, kTron, kContOn, kContOff };

  std::uint8_t FirstChar();
  std::uint8_t ReadText();
  void RefillKeepingTail();
  void EnsureAhead(std::ptrdiff_t count);
  bool DirectiveAhead(std::string_view name);
  void SkipLineEnd();
  Directive Brace();
  std::uint8_t DotRun();
  bool IsRuleRun(std::uint8_t c);
  bool StartsBullet(std::uint8_t c);
  bool IsWordByte(std::uint8_t c) const;
  bool ApostropheIsQuote(std::uint8_t side);
  std::uint8_t QuoteAfterItsItem(bool itemFirst);
  bool InputOver();
  bool CopyVerbatim();

  PlainReaderState state_;
  Mode mode_ = Mode::kFirstChar;
  Ending ending_ = Ending::kInputMayFollow;
};

// ---- writer ----------------------------------------------------------------

// German target text: the Latin-1 umlauts and sharp s as code page 437 bytes.
void ToOemUmlauts(std::string& text);
// SpellOutWord for words of any length (an untranslated word keeps its whole
// text).
std::string SpellOutLongWord(std::string_view word, bool transliterate);

// Same fields and start values as the UTF-16 writer; writes bytes.
class TPlainWriter : public TUnicodeWriter {
 public:
  TPlainWriter(Context& cx, TStreamObj* stream, bool markersOn) : TUnicodeWriter(cx, stream, markersOn) {}

  void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) override;

 protected:
  void WriteParagraph(const TTokenItem& item) override;
  void WriteQuoteMarks(std::u16string_view marks) override;

 private:
  void WriteByte(std::uint8_t b) { WriteBytes(&b, 1); }
  void PlainStartLine();
  void PlainNewLine(std::uint16_t indent);
};

}  // namespace mireld
