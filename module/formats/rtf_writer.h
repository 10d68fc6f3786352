// RTF writer: puts the translated words back into RTF with the spacing rules
// of the format, escapes what RTF reserves, restores the quotes and dashes the
// reader turned into plain characters, marks untranslated source words and
// alternatives, and writes the token items (control words, braces, raw
// destinations) around the words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "module/driver/text_writer.h"
#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
class RtfReader;
struct Context;

// ---- markup, chosen from the run's options ---------------------------------
struct RtfMarkup {
  std::string AltOpen = "[";   // where an alternatives group opens
  std::string AltClose = "]";  // where it closes
  std::string FormOpen;        // before an untranslated source word
  std::string FormClose;       // after it
  std::uint8_t AltAsField = 0;
  std::uint8_t FontMode = 0;
  // High bytes go out unescaped; hidden text is always escaped.
  std::uint8_t RawHighChars = 0;
};

// Alternatives markup (bits 0-3), font mode (4-7), style of untranslated
// words (8-11), unescaped high bytes (12). Untranslated words are marked in
// the context's source language.
RtfMarkup RtfMarkupFor(const Context& cx, std::uint16_t options);

class TRtfWriter;

// Text bytes 0x80 and above (Windows-1251 when `cyrillic`, else Latin-1) as
// \uN followed by the byte as \'xx (lower-case hex), the fallback of readers
// without Unicode, unless the writer's markup keeps them raw. Where the
// document counts another number of fallback bytes, in a "{\uc1 ...}" group.
void WriteEscaped(TRtfWriter& writer, std::string_view s, bool cyrillic);
// Bytes 0x80 and above as \'xx only: font names, which take no \uN.
void WriteHexEscaped(TRtfWriter& writer, std::string_view s);
// "{\uc1 ", each character as \uN and its escaped byte when it is not plain
// ASCII, then "}".
void WriteUnicodeWord(TRtfWriter& writer, std::string_view s, bool cyrillic);
// 1..4 as lquote, ldblquote, rquote, rdblquote; a quote byte (the same in
// both code pages) as \uN and \'xx.
void WriteQuote(TTextWriter& writer, std::uint8_t q);

bool InRtfNoBlankBefore(char c);
bool InRtfNoBlankAfter(char c);

class TRtfWriter : public TTextWriter {
 public:
  // The markup is chosen from `options` (see RtfMarkupFor).
  TRtfWriter(Context& cx, TStreamObj* stream, std::uint16_t options);

  void Done(bool cancelled) override;
  void WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) override;
  void WriteItems(TTokenItem* items) override;
  std::uint8_t ItemValue(std::uint8_t kind, TTokenItem* items) override;

  std::uint8_t NoSpaceNext = 1;   // the next word gets no blank before it
  std::uint8_t SavedNoSpace = 0;  // NoSpaceNext kept across a deferred pass
  // In an open alternatives group: 1 when no alternative is written yet, then
  // one more per alternative; 0 outside groups.
  std::uint8_t AltCount = 0;
  RtfMarkup Markup;
  // The reader of the document written back, told of the destinations it
  // translates apart; null when the text comes from elsewhere.
  RtfReader* Source = nullptr;

 protected:
  void WriteWordPart(std::string_view part, bool formMarked);

  Context& cx_;
};

}  // namespace mireld
