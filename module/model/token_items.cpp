/*
 * Allocates token items as one calloc block of header and payload, and reads or writes 16-bit
 * little-endian payload fields with bounds checks. It links items into lists, clears a watched
 * place when its item is freed, and splits lists by kind while keeping order.
 */
#include "module/model/token_items.h"
#include "platform/bytes/little_endian.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace mireld {

static_assert(alignof(TTokenItem) >= alignof(std::uint16_t));

std::uint16_t TTokenItem::Word(std::size_t index) const {
  std::size_t at = index * 2;
  // Field 4 needs bytes 8 and 9, so a payload of 10 holds indices 0 to 4; later indices read 0 and
  // writes to them are dropped.
  if (at + 2 > PayloadSize()) return 0;
  return platform::LoadLe16(Payload() + at);
}

void TTokenItem::SetWord(std::size_t index, std::uint16_t value) {
  std::size_t at = index * 2;
  if (at + 2 > PayloadSize()) return;
  platform::StoreLe16(Payload() + at, value);
}

TTokenItem* NewTokenItem(std::uint8_t kind, std::size_t payloadSize) {
  // Size stores the payload plus the kind byte as int32, so the payload must stay below the int32
  // maximum.
  if (payloadSize >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return nullptr;
  void* block = std::calloc(1, sizeof(TTokenItem) + payloadSize);
  if (block == nullptr) return nullptr;
  // Size is payloadSize + 1; calloc has already zeroed the payload.
  auto* item = new (block) TTokenItem{static_cast<std::int32_t>(payloadSize + 1), nullptr, kind};
  return item;
}

TTokenItem* NewTextItem(std::uint8_t kind, std::string_view text) {
  TTokenItem* item = NewTokenItem(kind, text.size());
  if (item != nullptr && !text.empty()) std::memcpy(item->Payload(), text.data(), text.size());
  return item;
}

TTokenItem* NewReaderItem(std::uint8_t kind) { return NewTokenItem(kind, kReaderPayloadSize); }

void RememberItem(TTokenItem*& place, TTokenItem* item) {
  ForgetItem(place);
  place = item;
  if (item != nullptr) item->Watcher = &place;
}

void ForgetItem(TTokenItem*& place) {
  // The watcher is cleared only if it points at this place, so another place that later remembered
  // the item keeps its link.
  if (place != nullptr && place->Watcher == &place) place->Watcher = nullptr;
  place = nullptr;
}

void FreeTokenItem(TTokenItem* item) {
  // The watcher is cleared only if it still holds this item, so a place that has moved on is left
  // alone.
  if (item != nullptr && item->Watcher != nullptr && *item->Watcher == item) *item->Watcher = nullptr;
  std::free(item);
}

void FreeItemList(TTokenItem* list) {
  while (list != nullptr) {
    TTokenItem* next = list->Next;
    FreeTokenItem(list);
    list = next;
  }
}

void AppendItem(TTokenItem*& list, TTokenItem* node) {
  TTokenItem** tail = &list;
  while (*tail != nullptr) tail = &(*tail)->Next;
  *tail = node;
}

void ExtractItemsBySet(const ItemKindSet& kinds, TTokenItem*& keep, TTokenItem*& rest) {
  TTokenItem* list = keep;
  keep = nullptr;
  rest = nullptr;
  TTokenItem** keepTail = &keep;
  TTokenItem** restTail = &rest;
  while (list != nullptr) {
    TTokenItem* next = list->Next;
    list->Next = nullptr;
    if (kinds.test(list->Kind)) {
      *keepTail = list;
      keepTail = &list->Next;
    } else {
      *restTail = list;
      restTail = &list->Next;
    }
    list = next;
  }
}

}  // namespace mireld
