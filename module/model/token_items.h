// Token items: what a reader finds in the input that is not a word but must
// come back in the output at the same place (paragraph breaks, indentation,
// quotes, markup, source-word ids). They travel in singly linked lists from the
// reader through the sentence words to the writer, which consumes them.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mireld {

// Kinds the plain-text and UTF-16 readers make.
enum : std::uint8_t {
  kItemParagraph = 1,
  // The three dots before it stood for one ellipsis character (UTF-16 text).
  kItemEllipsis = 2,
  kItemIndent = 3,
  kItemQuote = 4,
  kItemSourceRun = 5,
};

// The character in the input stream that says "take the pending items now".
inline constexpr std::uint8_t ItemMark = 3;

using ItemKindSet = std::bitset<256>;

// One heap block: the header, then Size bytes (the kind byte and the payload).
struct TTokenItem {
  std::int32_t Size;  // kind byte plus payload
  TTokenItem* Next;
  std::uint8_t Kind;
  // The one place that remembers this item (RememberItem); cleared when the
  // item is freed.
  TTokenItem** Watcher = nullptr;

  std::uint8_t* Payload() { return reinterpret_cast<std::uint8_t*>(this + 1); }
  const std::uint8_t* Payload() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
  std::size_t PayloadSize() const { return Size > 0 ? static_cast<std::size_t>(Size) - 1 : 0; }

  // 16-bit little-endian payload fields by index (0-based); 0 outside the payload.
  std::uint16_t Word(std::size_t index) const;
  void SetWord(std::size_t index, std::uint16_t value);

  // Paragraph payload (kind 1).
  std::uint16_t ExtraLines() const { return Word(0); }
  std::uint16_t ParaIndent() const { return Word(1); }
  std::uint16_t BulletCount() const { return Word(2); }
  std::uint16_t BulletChar() const { return Word(3); }
  // A blank stood after the bullets, so the first word keeps one.
  bool BlankAfterBullets() const { return Word(4) != 0; }
  // Indentation (kind 3), source-run id (kind 5): the first 16-bit field.
  std::uint16_t Value16() const { return Word(0); }
  // Quote (kind 4): the character as it stood in the input.
  std::uint8_t QuoteChar() const { return PayloadSize() > 0 ? Payload()[0] : 0; }
};

// Room every reader item has: the paragraph payload, five 16-bit values.
inline constexpr std::size_t kReaderPayloadSize = 10;

// A node of the kind with payloadSize zeroed payload bytes; null when memory
// runs out.
TTokenItem* NewTokenItem(std::uint8_t kind, std::size_t payloadSize);
// A node carrying text (markup and the like) as its payload.
TTokenItem* NewTextItem(std::uint8_t kind, std::string_view text);
TTokenItem* NewReaderItem(std::uint8_t kind);

// Keeps `item` in `place` until the item is freed, which clears the place: so
// a reader that remembers an item it queued never appends to a released one.
// What the place held before is forgotten.
void RememberItem(TTokenItem*& place, TTokenItem* item);
// Empties the place without touching the item.
void ForgetItem(TTokenItem*& place);

void FreeTokenItem(TTokenItem* item);
void FreeItemList(TTokenItem* list);

// Appends node (which may head a chain) at the end of list.
void AppendItem(TTokenItem*& list, TTokenItem* node);

// Takes the list in keep: nodes whose kind is in kinds end up in keep, the
// others in rest (which is overwritten); order is kept on both sides.
void ExtractItemsBySet(const ItemKindSet& kinds, TTokenItem*& keep, TTokenItem*& rest);

}  // namespace mireld
