#include "module/model/word_movement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/token_items.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// German forms that lose their capital away from the front even when the word
// is a noun: pronouns, and nouns whose synthesised form starts with an article.
// The entries with a blank match a form that goes on after the article; the
// others match only a form of exactly that text.
constexpr std::string_view kLowerAwayFromFront[] = {
    "Ich", "Wir", "Du", "Er", "Sie", "Es", "Der ", "Des ", "Das ", "Dem ", "Den ", "Die",
};

bool StartsWithLoweredWord(std::string_view form) {
  std::string_view head = form.substr(0, 4);
  for (std::string_view entry : kLowerAwayFromFront)
    if (head == entry) return true;
  return false;
}

// The polite Russian pronoun, whose German Sie and Ihnen keep their capital.
bool PoliteRussianPronoun(const TReading* r) {
  if (r == nullptr) return false;
  const std::string_view s = r->SourceText.view();
  constexpr auto kVy = platform::cp1251("Вы");
  constexpr auto kVas = platform::cp1251("Вас");
  constexpr auto kVam = platform::cp1251("Вам");
  constexpr auto kVami = platform::cp1251("Вами");
  return s == kVy.view() || s == kVas.view() || s == kVam.view() || s == kVami.view();
}

void LowerGermanForms(Sentence& sn, TWordSlot& first) {
  const TReadingEntry* e = EntryOf(first.FirstReading, 1);
  if (e != nullptr && CodeIs(e->ClassCode, 'n') && !StartsWithLoweredWord(e->Form.view())) return;
  if (PoliteRussianPronoun(first.FirstReading)) return;
  // The forms are re-stored as if the word had been written in lower case;
  // the word itself keeps its code.
  const std::uint8_t cap = first.CapCode;
  first.CapCode = static_cast<std::uint8_t>(cap - 1);
  for (TReading* r = first.FirstReading; r != nullptr; r = r->Next) {
    TReadingEntry* re = EntryOf(r, 1);
    if (re == nullptr) continue;
    platform::String255 s = NormalizeGermanForm(sn, 1, re->Form.view());
    // The plain form keeps its capital for a code with apostrophes; lower it
    // here so that every capitalised variant loses it.
    if (!s.empty() && IsGermanUpper(s[1])) s[1] = LoCaseGerman(s[1]);
    StoreGermanForm(sn, 1, 1, r, s.view());
  }
  first.CapCode = cap;
}

void LowerRussianForms(TWordSlot& first) {
  for (TReading* r = first.FirstReading; r != nullptr; r = r->Next) {
    TReadingEntry* re = EntryOf(r, 1);
    // A name keeps its capital wherever it goes (кошка Тома).
    if (re == nullptr || re->Form.empty() || r->ListedName) continue;
    std::size_t i = (re->Form[1] == '\'' || re->Form[1] == '"') ? 2 : 1;
    if (i <= re->Form.size()) re->Form[i] = LoCaseCyr(re->Form[i]);
  }
}

// The word of slot 1 is about to leave the front of the sentence.
void DropInitialCapital(Sentence& sn) {
  TWordSlot& first = SlotAt(sn, 1);
  if (first.CapCode % 3 != 1 || first.FirstReading == nullptr) return;
  if (sn.Source->TargetIs(Language::German)) LowerGermanForms(sn, first);
  else
    LowerRussianForms(first);
}

// The items of the slot's lists that do not go with its word (the kinds
// outside MovingItemKinds), in list order; the word keeps the rest. Nothing
// without a writer: then all go along.
TTokenItem* TakeStayingItems(Sentence& sn, TWordSlot& slot) {
  TTokenItem* staying = nullptr;
  if (sn.MovingItemKinds == nullptr) return staying;
  for (TTokenItem*& list : slot.ItemLists) {
    TTokenItem* rest = nullptr;
    ExtractItemsBySet(*sn.MovingItemKinds, list, rest);
    AppendItem(staying, rest);
  }
  return staying;
}

// After everything the slot writes: its last list that holds items.
void AppendAfterWord(TWordSlot& slot, TTokenItem* items) {
  if (items == nullptr) return;
  std::size_t last = 0;
  for (std::size_t k = 0; k < slot.ItemLists.size(); ++k) {
    if (slot.ItemLists[k] != nullptr) last = k;
  }
  AppendItem(slot.ItemLists[last], items);
}

// Before everything the slot's word carries after its first form.
void PrependToWord(TWordSlot& slot, TTokenItem* items) {
  if (items == nullptr) return;
  AppendItem(items, slot.ItemLists[0]);
  slot.ItemLists[0] = items;
}

[[noreturn]] void OutOfRange(const char* what, int a, int b) {
  throw InternalError(std::string(what) + "(" + std::to_string(a) + ", " + std::to_string(b) +
                      ") touches a slot outside the word table");
}

}  // namespace

void MoveWordLeft(Sentence& sn, std::int16_t a, std::int16_t b) {
  if (b - 1 <= a) return;
  if (a < 0 || b > kMaxWords) OutOfRange("MoveWordLeft", a, b);
  if (b > sn.WordCount) return;
  // Layout items and markup (paragraph breaks, tags) belong to the place in
  // the text, not to the word: they stay, in their order.
  TTokenItem* staying = TakeStayingItems(sn, SlotAt(sn, b));
  const TWordSlot moved = SlotAt(sn, b);
  if (a == 0) DropInitialCapital(sn);
  for (int n = b - 1; n >= a + 1; --n) SlotAt(sn, n + 1) = SlotAt(sn, n);
  SlotAt(sn, a + 1) = moved;
  AppendAfterWord(SlotAt(sn, b), staying);
}

void MoveWordRight(Sentence& sn, std::int16_t a, std::int16_t b) {
  if (b >= a - 1) return;
  if (b < 1 || a - 1 > kMaxWords) OutOfRange("MoveWordRight", a, b);
  if (a - 1 > sn.WordCount) return;
  TTokenItem* staying = TakeStayingItems(sn, SlotAt(sn, b));
  const TWordSlot moved = SlotAt(sn, b);
  if (b == 1) DropInitialCapital(sn);
  for (int n = b; n <= a - 2; ++n) SlotAt(sn, n) = SlotAt(sn, n + 1);
  SlotAt(sn, a - 1) = moved;
  if (b > 1) {
    AppendAfterWord(SlotAt(sn, b - 1), staying);
  } else {
    PrependToWord(SlotAt(sn, b), staying);
  }
}

void SwapWordSlots(Sentence& sn, int a, int b) {
  if (a == b) return;
  TTokenItem* stayingA = TakeStayingItems(sn, SlotAt(sn, a));
  TTokenItem* stayingB = TakeStayingItems(sn, SlotAt(sn, b));
  std::swap(SlotAt(sn, a), SlotAt(sn, b));
  AppendAfterWord(SlotAt(sn, a), stayingA);
  AppendAfterWord(SlotAt(sn, b), stayingB);
}

}  // namespace mireld
