#include "module/model/word_movement.h"

#include <cstdint>
#include <string>
#include <string_view>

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

[[noreturn]] void OutOfRange(const char* what, int a, int b) {
  throw InternalError(std::string(what) + "(" + std::to_string(a) + ", " + std::to_string(b) +
                      ") touches a slot outside the word table");
}

}  // namespace

void MoveWordLeft(Sentence& sn, std::int16_t a, std::int16_t b) {
  if (b - 1 <= a) return;
  if (a < 0 || b > kMaxWords) OutOfRange("MoveWordLeft", a, b);
  if (b > sn.WordCount) return;
  const TWordSlot moved = SlotAt(sn, b);
  if (a == 0) DropInitialCapital(sn);
  for (int n = b - 1; n >= a + 1; --n) SlotAt(sn, n + 1) = SlotAt(sn, n);
  TWordSlot& target = SlotAt(sn, a + 1);
  target = moved;
  // Layout items (paragraph breaks, indentation) belong to the place in the
  // text, not to the word; without a writer nothing decides, so all go along.
  if (sn.MovingItemKinds != nullptr) {
    TTokenItem* left_behind = nullptr;
    ExtractItemsBySet(*sn.MovingItemKinds, target.ItemLists[0], left_behind);
    AppendItem(SlotAt(sn, b).ItemLists[0], left_behind);
  }
}

void MoveWordRight(Sentence& sn, std::int16_t a, std::int16_t b) {
  if (b >= a - 1) return;
  if (b < 1 || a - 1 > kMaxWords) OutOfRange("MoveWordRight", a, b);
  if (a - 1 > sn.WordCount) return;
  const TWordSlot moved = SlotAt(sn, b);
  if (b == 1) DropInitialCapital(sn);
  for (int n = b; n <= a - 2; ++n) SlotAt(sn, n) = SlotAt(sn, n + 1);
  SlotAt(sn, a - 1) = moved;
}

}  // namespace mireld
