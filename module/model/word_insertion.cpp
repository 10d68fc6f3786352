/*
 * Inserts a word into the sentence, either as a deep copy of an existing word's readings or as a
 * one-entry placeholder. Every insertion checks the position, shifts later slots up one place with
 * ShiftUp, and then fills the opened slot. A copy's readings are built before the shift, and a
 * partly built list is freed if copying throws. When a placeholder goes in front of a
 * Russian-to-German sentence, the old first word first loses its capital.
 */
#include "module/model/word_insertion.h"

#include <string>
#include <string_view>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"
#include "module/model/word_forms.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// Valid positions are 1 to WordCount + 1. With 3 words, 4 appends at the end and 0 or 5 throws.
void CheckInsertPosition(Sentence& sn, int position) {
  if (position < 1 || position > sn.WordCount + 1)
    throw InternalError("insert position " + std::to_string(position) + " outside the sentence");
}

// Opens slot `position` by moving the words from there on up by one.
void ShiftUp(Sentence& sn, int position) {
  // The count is raised first so that the loop starts at the new last slot. Example: with 3 words
  // and position 2, the count becomes 4, then slot 3 is copied to 4 and slot 2 to 3. The opened
  // slot still holds the displaced word's values.
  ++sn.WordCount;
  for (int i = sn.WordCount; i > position; --i) SlotAt(sn, i) = SlotAt(sn, i - 1);
}

TReading* CopyReading(Sentence& sn, const TReading& from, TReading* prev) {
  TReading* r = NewReading(sn, prev, from.Entries == nullptr ? 0 : from.EntryTotal);
  r->WordSpan = from.WordSpan;
  r->EntryCount = from.EntryCount;
  r->SemCode = from.SemCode;
  r->SourceText = from.SourceText;
  r->WordCode = from.WordCode;
  // Only the listed reading and entry fields are copied; the rest stay as NewReading made them.
  // Entry form, codes and feature pairs are copied entry by entry for all EntryTotal entries.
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

TReading* CopyReadingList(Sentence& sn, const TReading* from) {
  TReading* head = nullptr;
  TReading* last = nullptr;
  try {
    for (; from != nullptr; from = from->Next) {
      TReading* r = CopyReading(sn, *from, last);
      if (last == nullptr) head = r;
      else last->Next = r;
      last = r;
    }
  } catch (...) {
    // Without this, the readings copied before a throw would stay allocated and reachable from no
    // word.
    FreeReadingList(sn, head);
    throw;
  }
  return head;
}

// The first word of a Russian-to-German sentence loses its capital when a
// placeholder goes in front of it, unless it is a German noun.
void LowerSentenceStart(Sentence& sn) {
  TWordSlot* slot = WordAt(sn, 1);
  // Only code 1 (capitalised, no apostrophes) is lowered. Code 4, for example, keeps its capital.
  if (slot == nullptr || slot->CapCode != 1) return;
  const TReadingEntry* e = EntryOf(slot->FirstReading, 1);
  if (e == nullptr) return;
  bool lower = !CodeIs(e->ClassCode, 'n');
  if (!lower) {
    // The first four bytes must equal a start exactly. So "Der " matches any form that goes on
    // after the article, while "Die" matches only the whole form "Die".
    std::string_view f = e->Form.view().substr(0, 4);
    for (std::string_view start : {"Ich", "Wir", "Du", "Er", "Sie", "Es", "Der ", "Des ", "Das ", "Dem ", "Den ", "Die"})
      if (f == start) lower = true;
  }
  // The polite Вы: its German Sie keeps the capital.
  if (slot->FirstReading->SourceText.view() == platform::cp1251("Вы").view()) lower = false;
  if (!lower) return;
  // The code is cleared before the loop, so NormalizeGermanForm lowers the first letter and
  // StoreGermanForm then writes the form as given.
  slot->CapCode = 0;
  for (TReading* r = slot->FirstReading; r != nullptr; r = r->Next) {
    TReadingEntry* x = EntryOf(r, 1);
    if (x == nullptr) continue;
    platform::String255 plain = NormalizeGermanForm(sn, 1, x->Form.view());
    StoreGermanForm(sn, 1, 1, r, plain.view());
  }
}

}  // namespace

void InsertWordCopy(Sentence& sn, int source, int position, std::int16_t& result) {
  if (sn.WordCount >= kMaxWords) {
    result = 1;
    return;
  }
  CheckInsertPosition(sn, position);
  const TWordSlot* from = WordAt(sn, source);
  if (from == nullptr) throw InternalError("copy of word " + std::to_string(source) + " outside the sentence");
  // Copied before the shift: the source may move up.
  TReading* copy = CopyReadingList(sn, from->FirstReading);
  std::uint8_t count = from->ReadingCount;
  // This is taken before ShiftUp raises WordCount.
  bool at_end = position == sn.WordCount + 1;
  ShiftUp(sn, position);
  TWordSlot& slot = SlotAt(sn, position);
  slot.FirstReading = copy;
  slot.ReadingCount = count;
  slot.ReadAt = 0;
  slot.ItemLists.fill(nullptr);
  // No following word lends its CapCode to a copy put at the end.
  if (at_end) slot.CapCode = 0;
  result = 0;
}

bool InsertPlaceholderWord(Sentence& sn, int position) {
  if (sn.WordCount >= kMaxWords) return false;
  CheckInsertPosition(sn, position);
  TReading* r = NewReading(sn, nullptr, 1);
  // This runs before ShiftUp, while the old first word still sits in slot 1. It runs only when the
  // target language is German.
  if (position == 1 && sn.Source->TargetIs(Language::German)) LowerSentenceStart(sn);
  ShiftUp(sn, position);
  r->WordSpan = 1;
  r->EntryCount = 1;
  // Entries[0] is entry 1 of the reading.
  TReadingEntry& e = r->Entries[0];
  e.Form = "*";
  e.ClassCode = "p";
  e.SubclassCode = "p";
  TWordSlot& slot = SlotAt(sn, position);
  slot.FirstReading = r;
  slot.ReadingCount = 1;
  // Cleared because ShiftUp left the displaced word's CapCode in this slot.
  slot.CapCode = 0;
  slot.ReadAt = 0;
  slot.ItemLists.fill(nullptr);
  return true;
}

}  // namespace mireld
