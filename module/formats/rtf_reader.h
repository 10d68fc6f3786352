// RTF reader: turns an RTF document into the character stream the text
// driver cuts into words, while everything that is not translatable text
// (control words, braces, destinations that must not be translated, hidden
// text) travels through the run as token items and comes back unchanged
// around the translated words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "module/driver/format_core.h"
#include "module/model/token_items.h"

namespace mireld {

struct Context;
class TRtfWriter;
class TScratchMemStream;
class TStreamObj;

// Item kinds the reader makes. A chunk of a destination passed through raw has
// its first byte as kind (kRtfRawChunk when that byte is a control character
// that writers would take for another kind).
enum : std::uint8_t {
  kRtfRawChunk = 0,
  kRtfDeferred = 1,   // first control word of a destination translated apart
  kRtfParagraph = 2,  // par, tab, row, sect, cell, escaped line ends
  kRtfQuoteHere = 3,  // a quote at its place
  kRtfQuoteWord = 4,  // the same quote, on the word that follows it
  kRtfDash = 5,       // raw dash byte, or 'm' / 'n' for emdash / endash
  kRtfControl = 92,   // '\\': a control word with its parameter and blank
  kRtfOpen = 123,
  kRtfClose = 125,
};

// Control words longer than this (name and parameter) end here; what follows
// is read as text.
inline constexpr std::size_t kMaxRtfToken = 255;

// ---- reader state ----------------------------------------------------------
struct RtfReaderState {
  std::uint8_t AfterBrace = 0;
  std::int32_t GroupDepth = 0;
  std::uint8_t HiddenText = 0;
  std::int32_t HiddenDepth = 0;
  std::uint8_t UcValue = 1;
  // UcValue of every enclosing group, innermost last.
  std::string UcStack;
  std::uint8_t UcSkip = 0;
  std::int32_t SkipDepth = 0;
  // The quote met since the last word began: a raw quote byte, or 1 left
  // single, 2 left double, 3 right single, 4 right double; 0 none.
  std::uint8_t PendingQuote = 0;
  std::uint8_t QuotesFromHighBytes = 0;
  std::uint8_t EndOfDocument = 0;
  std::uint8_t EndAtTop = 0;
  // The raw-destination scan, across refills: the previous byte was an
  // unescaped backslash; bytes of \bin data still to pass unscanned.
  bool SkipEscaped = false;
  std::int64_t BinRemaining = 0;
};

// Reads one RTF document for the text driver. The header and the font table
// are rewritten for the target language on the way, hidden text and raw
// destinations pass through untranslated, and a destination that begins
// inside a sentence (a footnote, say) is translated in a pass of its own once
// the sentence is written, and put back in place.
class RtfReader final : public FormatReader {
 public:
  // `writer` is the run's writer; the reader writes the header, hidden text
  // and what the deferred passes hold back through it, and the writer tells
  // the reader of the destinations it meets.
  // `aux` is the scratch stream of the deferred passes; the reader owns it.
  RtfReader(Context& cx, TRtfWriter& writer, TScratchMemStream* aux);
  ~RtfReader() override;

  bool EndOfInput() override;
  void Finish(bool cancelled, TStreamObj* outStream) override;
  // A quote met before the word goes with it.
  void NewWord(TTokenItem*& list) override;
  void WordEnd() override {}

  // The counters; tests set and read them.
  RtfReaderState& State() { return state_; }

  // The writer met the first control word of a destination that is to be
  // translated apart.
  void DeferredItemWritten(TRtfWriter& writer);
  // Gives the writer its own output back and releases the scratch stream.
  void ReleaseStreams(TRtfWriter& writer);

 protected:
  std::uint8_t NextChar() override;
  void ResumeAfterItems() override { mode_ = savedMode_; }

 private:
  // How the next character is read: as text, through a destination passed
  // raw up to its closing brace, or past the fallback characters of a \u.
  enum class ReadMode : std::uint8_t { Text, SkipGroup, SkipUc };
  // What the end of a text asks for: the document header first, then text;
  // hidden text is copied through; a sentence that held back a destination
  // begins its pass, which ends destination by destination.
  enum class EndMode : std::uint8_t { Header, Text, HiddenText, BeginDeferred, Deferred };

  // What a deferred pass puts aside and gives back.
  struct DeferredState {
    TStreamObj* SavedOut = nullptr;  // the writer's own stream while diverted
    TStreamObj* SavedIn = nullptr;   // the document's input during a pass
    TTokenItem* Items = nullptr;     // items pending when the pass began
    std::size_t Pos = 0;             // next entry of DeferredEnds to copy up to
    bool Diverted = false;
    bool InPass = false;
    // The document's reader where it stopped.
    std::string Unread;
    std::uint8_t EndOfDocument = 0;
    std::int32_t GroupDepth = 0;
    std::uint8_t UcValue = 1;
    std::string UcStack;
    ReadMode Mode = ReadMode::Text;
    ReadMode SavedMode = ReadMode::Text;
    bool ItemsReady = false;
    std::uint8_t PushedChar = ItemMark;
  };

  // ---- characters (rtf_reader.cpp) ----
  std::uint8_t ReadText();
  std::uint8_t SkipGroupChars();
  std::uint8_t SkipUcChars();
  std::uint8_t TakeByte();
  void Refill();
  void EnsureAhead(std::ptrdiff_t n);
  void PushBack(std::uint8_t c);
  void AddPending(TTokenItem* item);
  std::uint8_t QuoteItem(std::uint8_t q);
  std::uint8_t DashItem(std::uint8_t d);
  std::uint8_t HighByte(std::uint8_t b);
  void PopUcValue();
  std::uint8_t GroupChar(std::uint8_t brace);
  void TakeRaw(std::int64_t count, std::string& out);
  TTokenItem* LangItem(std::string_view token, std::size_t nameLength);
  std::uint8_t UnicodeChar(std::int64_t n);
  std::uint8_t ControlWord(std::size_t nameLength, std::size_t tokenLength);
  int ScanControlWord();
  int HexChar();
  bool TextEndOfInput();
  bool HiddenTextEndOfInput();

  // ---- the run (rtf_driver.cpp) ----
  bool HeaderEndOfInput();
  bool BeginDeferredPass();
  bool DeferredEndOfInput();
  void PassGroupRaw();
  void FontTable();
  void WriteExtraFont(std::uint32_t number);
  void RestoreDocumentInput();
  void CopyTranslatedUpTo(std::int32_t end);

  Context& cx_;
  TRtfWriter& writer_;
  RtfReaderState state_;
  ReadMode mode_ = ReadMode::Text;
  ReadMode savedMode_ = ReadMode::Text;
  EndMode end_ = EndMode::Header;
  // Scratch stream of the deferred passes.
  TScratchMemStream* aux_ = nullptr;
  // Where in the scratch stream the text after each deferred destination ends.
  std::vector<std::int32_t> deferredEnds_;
  DeferredState deferred_;
};

// ---- items -----------------------------------------------------------------
// kind 0: the first data byte is the kind, the rest the payload.
TTokenItem* MakeRtfItem(const void* data, std::size_t length, std::uint8_t kind);
// The lower-case letters at the start of the payload (the control word's name).
std::string_view ItemName(const TTokenItem* item);
// The decimal number in the payload from 0-based index `start` up to the first
// blank or the end, saturated at 65535; 0 when there is none.
std::uint16_t ItemNumber(const TTokenItem* item, std::size_t start);
// The last byte of the item's data (kind byte and payload).
std::uint8_t ItemLastByte(const TTokenItem* item);

// A list that grows at its end in constant time, however long it gets.
struct ItemChain {
  TTokenItem* Head = nullptr;
  TTokenItem** Tail = &Head;

  ItemChain() = default;
  ItemChain(const ItemChain&) = delete;
  ItemChain& operator=(const ItemChain&) = delete;

  void Append(TTokenItem* chain) {
    if (chain == nullptr) return;
    *Tail = chain;
    while (*Tail != nullptr) Tail = &(*Tail)->Next;
  }
  TTokenItem* Take() {
    TTokenItem* head = Head;
    Head = nullptr;
    Tail = &Head;
    return head;
  }
};

// 1-based position of the first backslash or brace in s, 0 when none.
std::size_t FindRtfSpecial(std::string_view s);

}  // namespace mireld
