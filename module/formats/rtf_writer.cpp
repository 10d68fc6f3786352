/*
 * Turns translated words and the token items around them back into RTF. RtfMarkupFor decodes the
 * run's options into the markup strings that the writer keeps in Markup. For each word, WriteWord
 * decides on the spacing and the alternatives-group markers, and restores quotes and dashes. It
 * then splits the word around reserved characters and passes each piece to WriteWordPart, which
 * picks one of the escaping helpers. The word's items go last to WriteItems, which writes and
 * frees them. NoSpaceNext, InGroup and AltCount in the writer, and QuoteChars in the run, carry
 * state from one call to the next.
 */
#include "module/formats/rtf_writer.h"

#include <string>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/formats/rtf_reader.h"
#include "module/driver/spell_out.h"
#include "module/model/char_conversion.h"
#include "module/model/word_table.h"
#include "platform/codepage/codepage.h"

namespace mireld {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes the byte as \'xx, high nibble first, so 0xE4 gives \'e4.
void AppendHexEscape(std::string& out, std::uint8_t b) {
  out += "\\'";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

// \uN (negative above 32767, as RTF readers expect) and the byte as the
// fallback of readers without Unicode.
void AppendUnicode(std::string& out, std::uint8_t b, bool cyrillic) {
  // The character the byte is in the code page the header names, quotes and
  // dashes included.
  const char in = static_cast<char>(b);
  char16_t u = SingleToWide(in, cyrillic);
  MultiByteToWideChar(cyrillic ? 1251 : 1252, 0, &in, 1, &u, 1);
  const int value = u > 0x7FFF ? static_cast<int>(u) - 0x10000 : static_cast<int>(u);
  // The blank ends the control word, so the \'xx fallback can follow with no separator.
  out += "\\u" + std::to_string(value) + " ";
  AppendHexEscape(out, b);
}

// An empty string gives false, so callers write it unchanged.
bool HasHigh(std::string_view s) {
  for (char c : s) {
    if (static_cast<std::uint8_t>(c) >= 0x80) return true;
  }
  return false;
}

// Spelling out in pieces, each of which stays within a short string.
std::string SpellOut(std::string_view word, bool transliterate) {
  // The word is spelled in slices of 60 bytes, so a 130-byte word goes in as 60, 60 and 10 bytes,
  // and the outputs are joined in order.
  constexpr std::size_t kPiece = 60;
  std::string out;
  for (std::size_t at = 0; at < word.size(); at += kPiece) {
    platform::String255 piece(std::string(word.substr(at, kPiece)));
    platform::String255 spelled;
    SpellOutWord(piece, spelled, transliterate);
    out += spelled.str();
  }
  return out;
}

// Returns the first item of that kind along the Next chain, or null for an empty list or when
// there is none.
const TTokenItem* FindKind(const TTokenItem* items, std::uint8_t kind) {
  for (; items != nullptr; items = items->Next) {
    if (items->Kind == kind) return items;
  }
  return nullptr;
}

// Whether the item puts bytes into the output.
bool ItemWritesData(const TTokenItem* item) {
  const std::uint8_t k = item->Kind;
  // Kinds 32 and up are literal characters, written together with their payload, as WriteItems
  // does. Items of other kinds write nothing, so they must not decide whether a control word needs
  // a closing blank.
  return k >= 32 || k == kRtfRawChunk || k == kRtfDeferred || k == kRtfParagraph || k == 9 || k == 10 || k == 13;
}

// After an item ending in one of these bytes, a control word has already ended and needs no blank.
bool DelimitsControlWord(std::uint8_t b) {
  switch (b) {
    case 9: case 10: case 13: case ' ': case '*': case '\\': case '{': case '}':
      return true;
    default:
      return false;
  }
}

}  // namespace

// Example: options 0x0302 give field alternatives (2), font mode 0, so FormOpen is
// "{\lang<id>\langnp<id> " with italic (3) added inside it, making FormOpen end in "{\i " and
// FormClose "}}".
RtfMarkup RtfMarkupFor(const Context& cx, std::uint16_t options) {
  RtfMarkup m;
  switch (options & 0xF) {
    case 1:
      m.AltOpen = "*{\\v ";
      m.AltClose = "}";
      break;
    case 2:
      m.AltOpen = "{\\field{\\fldinst  MACROBUTTON TrVar{\\v ";
      m.AltClose = "} *}}";
      m.AltAsField = 1;
      break;
    case 3:
      m.AltOpen = "*{\\v ";
      m.AltClose = "}";
      m.AltAsField = 1;
      break;
    default:
      m.AltOpen = "[";
      m.AltClose = "]";
      break;
  }
  // Only font mode 0 adds the language group; in the other modes FormOpen holds the style group
  // alone, or stays empty.
  m.FontMode = static_cast<std::uint8_t>((options >> 4) & 0xF);
  if (m.FontMode == 0) {
    // Untranslated words are source-language text: marked in the target
    // language, a spelling checker would take every one of them for a mistake.
    const std::string n(cx.sentence.Source->Text.LanguageId);
    m.FormOpen = "{\\lang" + n + "\\langnp" + n + " ";
    m.FormClose = "}";
  }
  // Each style group nests inside the language group: its opening is appended to FormOpen and its
  // brace is put in front of FormClose, so the braces close in reverse order.
  switch ((options >> 8) & 0xF) {
    case 1:
      m.FormOpen += "{\\uld ";
      m.FormClose.insert(0, "}");
      break;
    case 2:
      m.FormOpen += "{\\strike ";
      m.FormClose.insert(0, "}");
      break;
    case 3:
      m.FormOpen += "{\\i ";
      m.FormClose.insert(0, "}");
      break;
    default: break;
  }
  m.RawHighChars = (options >> 12) & 1;
  return m;
}

void WriteHexEscaped(TRtfWriter& writer, std::string_view s) {
  if (writer.Markup.RawHighChars == 1 || !HasHigh(s)) {
    writer.WriteStr(s);
    return;
  }
  std::string out;
  out.reserve(s.size() * 4);
  for (char c : s) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80) {
      AppendHexEscape(out, b);
    } else {
      out += c;
    }
  }
  writer.WriteStr(out);
}

void WriteEscaped(TRtfWriter& writer, std::string_view s, bool cyrillic) {
  if (writer.Markup.RawHighChars == 1 || !HasHigh(s)) {
    writer.WriteStr(s);
    return;
  }
  // The header sets \uc1; a group of the document may count otherwise.
  const bool ownCount = writer.Source != nullptr && writer.Source->State().UcValue != 1;
  std::string out;
  out.reserve(s.size() * 10 + 8);
  if (ownCount) out += "{\\uc1 ";
  for (char c : s) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80) {
      AppendUnicode(out, b, cyrillic);
    } else {
      out += c;
    }
  }
  if (ownCount) out += "}";
  writer.WriteStr(out);
}

void WriteUnicodeWord(TRtfWriter& writer, std::string_view s, bool cyrillic) {
  // Unlike WriteEscaped, the group is written every time, whatever count the document uses.
  writer.WriteStr("{\\uc1 ");
  std::string out;
  for (char c : s) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80) {
      out += c;
    } else if (writer.Markup.RawHighChars == 1) {
      AppendUnicode(out, b, cyrillic);
      // Drops the four-character \'xx fallback that was just appended and puts the raw byte in its
      // place.
      out.resize(out.size() - 4);  // the fallback byte as it is
      out += c;
    } else {
      AppendUnicode(out, b, cyrillic);
    }
  }
  writer.WriteStr(out);
  writer.WriteStr("}");
}

// Case 0 writes nothing. Any other byte of 0x80 and above is read as Windows-1251; a lower byte
// gets only \'xx.
void WriteQuote(TTextWriter& writer, std::uint8_t q) {
  switch (q) {
    case 0: return;
    case 1: writer.WriteStr("\\lquote "); return;
    case 2: writer.WriteStr("\\ldblquote "); return;
    case 3: writer.WriteStr("\\rquote "); return;
    case 4: writer.WriteStr("\\rdblquote "); return;
    default: {
      std::string out;
      if (q >= 0x80) {
        AppendUnicode(out, q, true);
      } else {
        AppendHexEscape(out, q);
      }
      writer.WriteStr(out);
    }
  }
}

// A word made of just one of these characters takes no blank before it, as "." after "Haus" shows.
bool InRtfNoBlankBefore(char c) { return std::string_view("\n\r!\"%')+,./:;=?\\]|}").find(c) != std::string_view::npos; }

bool InRtfNoBlankAfter(char c) { return std::string_view("\n\r(+/=[\\`{|").find(c) != std::string_view::npos; }

TRtfWriter::TRtfWriter(Context& cx, TStreamObj* stream, std::uint16_t options)
    : TTextWriter(cx, stream), Markup(RtfMarkupFor(cx, options)), cx_(cx) {
  KindSet.set(kRtfQuoteHere);
  KindSet.set(kRtfQuoteWord);
  KindSet.set(kRtfDash);
}

// Releases only what the reader of the document holds; the buffered output is not flushed here.
void TRtfWriter::Done(bool /*cancelled*/) {
  if (Source != nullptr) Source->ReleaseStreams(*this);
}

// Gives 0 when the kind is missing or its payload is empty, and WriteQuote then writes nothing.
std::uint8_t TRtfWriter::ItemValue(std::uint8_t kind, TTokenItem* items) {
  const TTokenItem* item = FindKind(items, kind);
  return item != nullptr && item->PayloadSize() > 0 ? item->Payload()[0] : 0;
}

// ASCII goes out as it is. Otherwise the cyrillic flag follows from the source language: an
// untranslated word is in the source's code page, and a translated word in the other one.
void TRtfWriter::WriteWordPart(std::string_view part, bool formMarked) {
  Sentence& sn = cx_.sentence;
  if (!HasHigh(part)) {
    WriteStr(part);
  } else if (Markup.FontMode == 2 && formMarked) {
    // Only source-language text is spelled out; the target's own letters
    // would be mangled by it.
    WriteEscaped(*this, SpellOut(part, sn.Source->Is(Language::Russian)), !sn.Source->Is(Language::Russian));
  } else if (formMarked) {
    WriteUnicodeWord(*this, part, sn.Source->Is(Language::Russian));
  } else {
    WriteEscaped(*this, part, !sn.Source->Is(Language::Russian));
  }
}

void TRtfWriter::WriteWord(std::string_view wordIn, TTokenItem* items, std::uint16_t flags) {
  FormatRunCore& run = cx_.Format;
  std::string word(wordIn);
  bool formMarked = false;
  bool dashReplaced = false;
  // The first word of a new form, outside a group, clears the quotes, so those of an earlier word
  // are not put back here.
  if ((flags & kWordFirstOfForm) && !(flags & kWordOpensGroup) && InGroup == 0)
    run.QuoteChars[0] = run.QuoteChars[1] = 0;

  // A dash item turns "-" into \emdash or \endash for 'm' or 'n', or into its own byte otherwise.
  // dashReplaced then skips quote handling and escaping, so the control word's backslash is not
  // doubled.
  if (word == "-") {
    if (const TTokenItem* dash = FindKind(items, kRtfDash); dash != nullptr && dash->PayloadSize() > 0) {
      const std::uint8_t d = dash->Payload()[0];
      if (d == 'm' || d == 'n') {
        word = d == 'm' ? "\\emdash " : "\\endash ";
      } else {
        word.assign(1, static_cast<char>(d));
      }
      dashReplaced = true;
    }
  }

  bool writeWord = true;
  // With bracket or asterisk markup (AltAsField 0), the word that opens the group is not written.
  // AltCount 1 marks that the first alternative gets no "|" before it.
  if (flags & kWordOpensGroup) {
    InGroup = 1;
    WriteStr(Markup.AltOpen);
    if (Markup.AltAsField == 0) {
      AltCount = 1;
      writeWord = false;
    }
  } else if (InGroup == 1 && (flags & kWordFirstOfForm)) {
    if (AltCount != 1) WriteStr("|");
    if (Markup.AltAsField == 0) ++AltCount;
  } else if (AltCount == 1) {
    writeWord = false;
  } else {
    // Example: after "Das", the word "(" gets a blank but sets NoSpaceNext, so "Haus" follows with
    // none, and ")" and "." take none before them: "Das (Haus).".
    const bool noBlank = (word.size() == 1 && InRtfNoBlankBefore(word[0]) && (flags & kWordStandsApart) == 0) ||
                         (flags & kWordJoinsBefore) != 0 || NoSpaceNext == 1;
    if (!noBlank) WriteStr(" ");
  }

  if (writeWord) {
    if (flags & kWordUntranslated) {
      WriteStr(Markup.FormOpen);
      formMarked = true;
    }
    // Worked out before the word is written; it applies to the next word.
    NoSpaceNext = word.size() == 1 && InRtfNoBlankAfter(word[0]) && (flags & kWordStandsApart) == 0 ? 1 : 0;
    // A Latin alternative gets a blank after "[" or "|", as in "[ dom| x]".
    if (InGroup == 1 && (flags & (kWordFirstOfForm | kWordRtfLatin)) == (kWordFirstOfForm | kWordRtfLatin)) {
      WriteStr(" ");
    }

    bool closingQuote = false;
    if (!dashReplaced) {
      // Outside a group, the quotes come from this word's items. Inside one, those chosen for the
      // group's first form stay, so every alternative gets the same quotes.
      if (InGroup == 0 && !word.empty()) {
        if (word.front() == '\'') run.QuoteChars[0] = static_cast<char>(ItemValue(kRtfQuoteWord, items));
        if (word.back() == '\'') run.QuoteChars[1] = static_cast<char>(ItemValue(kRtfQuoteHere, items));
      }
      if (run.QuoteChars[0] != 0 && !word.empty() && word.front() == '\'') {
        word.erase(0, 1);
        WriteQuote(*this, static_cast<std::uint8_t>(run.QuoteChars[0]));
      }
      // The closing quote is held back and written after the escaped rest of the word.
      if (run.QuoteChars[1] != 0 && !word.empty() && word.back() == '\'') {
        word.pop_back();
        closingQuote = true;
      }
    }

    if (dashReplaced) {
      WriteWordPart(word, formMarked);
    } else {
      std::string_view rest(word);
      // FindRtfSpecial gives the 1-based position of the next reserved character, or 0 when there
      // is none. For "a{b", "a" goes to WriteWordPart, then "\{" is written, then "b" is passed
      // on.
      for (std::size_t p = FindRtfSpecial(rest); p != 0; p = FindRtfSpecial(rest)) {
        WriteWordPart(rest.substr(0, p - 1), formMarked);
        const char escaped[2] = {'\\', rest[p - 1]};
        WriteBytes(escaped, 2);
        rest.remove_prefix(p);
      }
      WriteWordPart(rest, formMarked);
    }
    if (closingQuote) WriteQuote(*this, static_cast<std::uint8_t>(run.QuoteChars[1]));
  }

  // FormClose comes before AltClose, so the word's groups close inside the alternatives markup.
  if (formMarked) WriteStr(Markup.FormClose);
  if (flags & kWordClosesGroup) {
    WriteStr(Markup.AltClose);
    InGroup = 0;
    AltCount = 0;
  }
  // The items go out after the word; WriteItems frees them, so the caller must not touch the list
  // again.
  if (items != nullptr) WriteItems(items);
}

void TRtfWriter::WriteItems(TTokenItem* items) {
  const TTokenItem* last = nullptr;
  bool delimited = true;
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    const std::uint8_t kind = items->Kind;
    const auto* payload = reinterpret_cast<const char*>(items->Payload());
    const std::string_view body(payload, items->PayloadSize());
    // Only items that write data update last and delimited, so a trailing item that writes nothing
    // cannot hide a control word that still needs a blank.
    if (ItemWritesData(items)) {
      last = items;
      delimited = DelimitsControlWord(ItemLastByte(items));
    }
    // The kind byte is itself the first character, and the payload follows it: kind 13 with
    // payload "\n" gives CR LF.
    if (kind >= 32 || kind == 9 || kind == 10 || kind == 13) {
      WriteBytes(&items->Kind, 1);
      WriteStr(body);
    } else if (kind == kRtfRawChunk) {
      WriteStr(body);
    } else if (kind == kRtfDeferred) {
      WriteStr("\\");
      WriteStr(body);
      if (Source != nullptr) Source->DeferredItemWritten(*this);
    } else if (kind == kRtfParagraph) {
      WriteStr("\\");
      WriteStr(body);
      // Makes the next word follow "\par " with no blank of its own.
      NoSpaceNext = 1;
    }
    // Each item is freed right after it is written, and the whole list is used up.
    FreeTokenItem(items);
    items = next;
  }
  // A control word at the end must not run into the text that follows.
  if (last != nullptr && !delimited) WriteStr(" ");
}

}  // namespace mireld
