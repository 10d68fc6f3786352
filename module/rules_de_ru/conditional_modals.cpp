#include "module/rules_de_ru/conditional_modals.h"

#include <algorithm>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

namespace words = de_ru::words;

constexpr std::string_view kKoennteForms[] = {words::kKoennteText.view(), words::kKoenntestText.view(),
                                              words::kKoenntenText.view(), words::kKoenntetText.view()};

bool IsKoennte(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  return std::ranges::any_of(kKoennteForms, [&](std::string_view f) { return s == f; });
}

bool IsConditionWord(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  return std::ranges::any_of(words::kConditionSubordinators, [&](std::string_view c) { return s == c; });
}

// The clause of word w opens with wenn or falls: the subordinator ends the
// clause before it, or, written as если бы, opens this one.
bool InCondition(Sentence& sn, int w) {
  int first = w;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  return IsConditionWord(sn, first) || (first > 1 && IsConditionWord(sn, first - 1));
}

}  // namespace

void KoennteAsMogBy(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::Verb) || !IsKoennte(sn, w) || e->FeatureCount < 1) continue;
    // The past the clause passes wrote: no person, its gender or plural.
    if (!e->Pair(1).PersonIs(Person::None) || e->Pair(1).GenderIs(Gender::None) || InCondition(sn, w)) continue;
    for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next) r->SetMark(WordMark::Conditional);
  }
}

}  // namespace mireld
