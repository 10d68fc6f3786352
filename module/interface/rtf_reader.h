// RTF reader: turns an RTF document into the character stream the text
// driver cuts into words, while everything that is not translatable text
// (control words, braces, destinations that must not be translated, hidden
// text) travels through the run as token items and comes back unchanged
// around the translated words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "module/interface/format_core.h"
#include "module/model/token_items.h"

namespace mireld {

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
struct TRtfReaderState {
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
  // High bytes go out unescaped; hidden text is always escaped.
  std::uint8_t RawHighChars = 0;
  // The raw-destination scan, across refills: the previous byte was an
  // unescaped backslash; bytes of \bin data still to pass unscanned.
  bool SkipEscaped = false;
  std::int64_t BinRemaining = 0;
};

// Every counter to its start value (UcValue 1); called at each run's start.
void ResetRtfReader();

// ---- hooks -----------------------------------------------------------------
std::uint8_t RtfReadChar();
void RtfNewWord(TTokenItem*& items);
bool RtfEndOfInput();
bool HiddenTextPump();
std::uint8_t SkipGroupReadChar();
std::uint8_t SkipUcChars();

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
struct TItemChain {
  TTokenItem* Head = nullptr;
  TTokenItem** Tail = &Head;

  TItemChain() = default;
  TItemChain(const TItemChain&) = delete;
  TItemChain& operator=(const TItemChain&) = delete;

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

// Refill for the reader: at the very end one ^Z is placed in the buffer and
// EndOfDocument is set.
void RtfRefill();

}  // namespace mireld
