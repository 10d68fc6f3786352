#include "module/rules_de_ru/du_imperative.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/preparatory_passes.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::SourceIs;

// The first word of the clause that ends before the comma at c.
int ClauseOpening(Sentence& sn, int c) {
  int w = c - 1;
  while (w > 1 && !SourceIs(sn, w - 1, ",")) --w;
  return w;
}

bool IsSubordinator(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  for (std::string_view x : kSubordinators)
    if (s == x) return true;
  return false;
}

bool HasIhr(Sentence& sn, int from, int to) {
  for (int w = from; w < to; ++w)
    if (LowerSourceWord(sn, w) == kIhr) return true;
  return false;
}

// The form class of a present's bare stem or stem in -e (du), and of its
// form in -t or -et (ihr).
bool IsDuForm(std::int16_t c) { return c == 0 || c == 23; }
bool IsIhrForm(std::int16_t c) { return c == 37 || c == 38; }

}  // namespace

void MarkImperativeAfterSubordinateClause(Sentence& sn) {
  if (ImperativeVerbWord(sn) == 0) return;
  for (int w = 3; w < sn.WordCount; ++w) {
    if (!SourceIs(sn, w - 1, ",")) continue;
    const int opening = ClauseOpening(sn, w - 1);
    if (!IsSubordinator(sn, opening)) continue;
    TReading* head = First(sn, w);
    if (head == nullptr || head->WordSpan <= 0 || head->Mark() != WordMark::None || OnPastStem(head)) continue;
    const TReadingEntry* e = EntryAt(head, 1);
    if (!SubclassIs(e, WordClass::Verb) || e->Verb() == VerbType::Modal || IsAuxiliaryEntry(sn, w, 1)) continue;
    const bool du = IsDuForm(e->FormClass);
    const bool ihr = IsIhrForm(e->FormClass) && HasIhr(sn, opening, w - 1);
    if (!(du || ihr) || SubjectPronounAfter(sn, w)) continue;
    for (TReading* r = head; r != nullptr; r = r->Next) r->SetMark(WordMark::Imperative);
  }
}

}  // namespace mireld
