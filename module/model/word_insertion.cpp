#include "module/model/word_insertion.h"

#include <string>
#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/internal_error.h"
#include "module/model/word_forms.h"

namespace mireld {

namespace {

void CheckInsertPosition(int position) {
  if (position < 1 || position > WordCount + 1)
    throw InternalError("insert position " + std::to_string(position) + " outside the sentence");
}

// Opens slot `position` by moving the words from there on up by one.
void ShiftUp(int position) {
  ++WordCount;
  for (int i = WordCount; i > position; --i) SlotAt(i) = SlotAt(i - 1);
}

TReading* CopyReading(const TReading& from, TReading* prev) {
  TReading* r = NewReading(prev, from.Entries == nullptr ? 0 : from.EntryTotal);
  r->WordSpan = from.WordSpan;
  r->EntryCount = from.EntryCount;
  r->SemCode = from.SemCode;
  r->SourceText = from.SourceText;
  r->WordCode = from.WordCode;
  for (int i = 0; i < r->EntryTotal; ++i) {
    const TReadingEntry& a = from.Entries[i];
    TReadingEntry& b = r->Entries[i];
    b.Form = a.Form;
    b.Code30 = a.Code30;
    b.ClassCode = a.ClassCode;
    b.SubclassCode = a.SubclassCode;
    b.FormClass = a.FormClass;
    b.FeatureCount = a.FeatureCount;
    b.FeaturePairs = a.FeaturePairs;
  }
  return r;
}

TReading* CopyReadingList(const TReading* from) {
  TReading* head = nullptr;
  TReading* last = nullptr;
  try {
    for (; from != nullptr; from = from->Next) {
      TReading* r = CopyReading(*from, last);
      if (last == nullptr) head = r;
      else last->Next = r;
      last = r;
    }
  } catch (...) {
    FreeReadingList(head);
    throw;
  }
  return head;
}

// The first word of a Russian-to-German sentence loses its capital when a
// placeholder goes in front of it, unless it is a German noun.
void LowerSentenceStart() {
  TWordSlot* slot = WordAt(1);
  if (slot == nullptr || slot->CapCode != 1) return;
  const TReadingEntry* e = EntryOf(slot->FirstReading, 1);
  if (e == nullptr) return;
  bool lower = !CodeIs(e->ClassCode, 'n');
  if (!lower) {
    std::string_view f = e->Form.view().substr(0, 4);
    for (std::string_view start : {"Ich", "Wir", "Du", "Er", "Sie", "Es", "Der ", "Des ", "Das ", "Dem ", "Den ", "Die"})
      if (f == start) lower = true;
  }
  if (!lower) return;
  slot->CapCode = 0;
  for (TReading* r = slot->FirstReading; r != nullptr; r = r->Next) {
    TReadingEntry* x = EntryOf(r, 1);
    if (x == nullptr) continue;
    platform::String255 plain = NormalizeGermanForm(1, x->Form.view());
    StoreGermanForm(1, 1, r, plain.view());
  }
}

}  // namespace

void InsertWordCopy(int source, int position, std::int16_t& result) {
  if (WordCount >= kMaxWords) {
    result = 1;
    return;
  }
  CheckInsertPosition(position);
  const TWordSlot* from = WordAt(source);
  if (from == nullptr) throw InternalError("copy of word " + std::to_string(source) + " outside the sentence");
  // Copied before the shift: the source may move up.
  TReading* copy = CopyReadingList(from->FirstReading);
  std::uint8_t count = from->ReadingCount;
  bool at_end = position == WordCount + 1;
  ShiftUp(position);
  TWordSlot& slot = SlotAt(position);
  slot.FirstReading = copy;
  slot.ReadingCount = count;
  slot.ItemLists.fill(nullptr);
  // No following word lends its CapCode to a copy put at the end.
  if (at_end) slot.CapCode = 0;
  result = 0;
}

bool InsertPlaceholderWord(int position) {
  if (WordCount >= kMaxWords) return false;
  CheckInsertPosition(position);
  TReading* r = NewReading(nullptr, 1);
  if (position == 1 && SourceIsRussian) LowerSentenceStart();
  ShiftUp(position);
  r->WordSpan = 1;
  r->EntryCount = 1;
  TReadingEntry& e = r->Entries[0];
  e.Form = "*";
  e.ClassCode = "p";
  e.SubclassCode = "p";
  TWordSlot& slot = SlotAt(position);
  slot.FirstReading = r;
  slot.ReadingCount = 1;
  slot.CapCode = 0;
  slot.ItemLists.fill(nullptr);
  return true;
}

}  // namespace mireld
