// Single-byte plain text in the module's own character set. The twin of the
// UTF-16 format (utf16_format.h) on bytes: the same line-start analysis into
// paragraph, bullet and indentation items and the same word writer, plus four
// directives in braces ({TROFF} ... {TRON} copies a part untranslated,
// {ContOn}/{ContOff} make every line its own paragraph and read dot leaders as
// one dot), wrapping at 70 columns, spelling-out of untranslated words and
// code page 437 umlauts in German output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "module/interface/format_core.h"
#include "module/interface/utf16_format.h"

namespace mireld {

class TStreamObj;

// ---- reader state ----------------------------------------------------------
// The plain-text reader keeps its own paragraph state beside the UTF-16 one.
struct TPlainReaderState {
  std::int16_t ParaIndent = 0;      // indentation that continues a paragraph; -1 none
  std::uint16_t ParaLineCount = 1;  // lines since the last paragraph item
  // 0 off; 1 after ContOn; ContOff negates it modulo 256. While it is not 0,
  // every line break ends a paragraph and a run of dots reads as one dot.
  std::uint8_t ContMode = 0;
  // A closing quote's item has been delivered; its apostrophe comes next.
  std::uint8_t ApostropheNext = 0;
  // Whether the last byte read was taken from the buffer; only such a byte
  // can be stepped back over.
  bool LastByteTaken = false;
};

bool IsPlainBullet(std::uint8_t c);
bool InQuoteSet(std::uint8_t c);

// ---- driver and reader -----------------------------------------------------

// 0 on success, 3 when a buffer or the writer cannot be allocated. The kind and
// the no-output byte do not change what the driver does.
std::uint16_t PlainTextDriver(std::uint8_t kind, TStreamObj* inStream, TStreamObj* outStream, std::uint8_t noOutput,
                              bool record, bool markersOn);

std::uint8_t PlainFirstChar();
std::uint8_t PlainReadChar();
bool PlainEndOfInput();
// End-of-input hook after a TROFF directive: copies the part up to the next
// TRON directive unchanged, then answers as PlainEndOfInput.
bool CopyVerbatim();

// ---- writer ----------------------------------------------------------------

// German target text: the Latin-1 umlauts and sharp s as code page 437 bytes.
void ToOemUmlauts(std::string& text);
// SpellOutWord for words of any length (an untranslated word keeps its whole
// text).
std::string SpellOutLongWord(std::string_view word, bool transliterate);

// Same fields and start values as the UTF-16 writer; writes bytes.
class TPlainWriter : public TUnicodeWriter {
 public:
  TPlainWriter(TStreamObj* stream, bool markersOn) : TUnicodeWriter(stream, markersOn) {}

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
