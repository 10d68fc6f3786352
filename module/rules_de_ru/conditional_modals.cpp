#include "module/rules_de_ru/conditional_modals.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

namespace words = de_ru::words;

bool IsKoennte(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  return std::ranges::any_of(words::kKoennteForms, [&](std::string_view f) { return s == f; });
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

// The one asked, where the question asks a favour: the polite Sie right
// before the verb (the order steps put it there) or right after it; 0 for
// another subject.
int AddresseeOf(Sentence& sn, int v) {
  for (int s : {v - 1, v + 1}) {
    if (s < 1 || s >= sn.WordCount || !SubjectPronounPerson(sn, s).Found()) continue;
    return de_ru::First(sn, s)->SourceText.view() == words::kPoliteSie ? s : 0;
  }
  return 0;
}

bool ClauseIsNegated(Sentence& sn, int v) {
  int first = v;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  for (int x = first; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (LowerSourceWord(sn, x) == words::kNicht || WordEntry(sn, x, 1)->Form.view().starts_with(words::kNeBeforeWord.view()))
      return true;
  return false;
}

// Könnten Sie mir helfen? asks a favour, which Russian asks with не and
// the verb first: Не могли бы Вы мне помочь? (Könntest du ...? keeps Ты
// мог бы ...?, as the plain question is friendly enough.)
void AskAsFavour(Sentence& sn, int v) {
  if (de_ru::First(sn, sn.WordCount)->SourceText.view() != words::kQuestionMark) return;
  const int s = AddresseeOf(sn, v);
  if (s == 0 || ClauseIsNegated(sn, v)) return;
  for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next)
    if (TReadingEntry* e = EntryOf(r, 1)) {
      FormString negated(words::kNeBeforeWord.view());
      negated += e->Form.view();
      e->Form = negated;
    }
  if (s != v - 1) return;
  // Вы keeps its capital, which the move would take for the sentence's.
  TReadingEntry* you = WordEntry(sn, s, 1);
  const FormString written = you != nullptr ? you->Form : FormString();
  MoveWordLeft(sn, static_cast<std::int16_t>(s - 1), static_cast<std::int16_t>(v));
  if (TReadingEntry* moved = WordEntry(sn, s + 1, 1)) moved->Form = written;
}

}  // namespace

void KoennteAsMogBy(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::Verb) || !IsKoennte(sn, w) || e->FeatureCount < 1) continue;
    // The past the clause passes wrote: no person, its gender or plural.
    if (!e->Pair(1).PersonIs(Person::None) || e->Pair(1).GenderIs(Gender::None) || InCondition(sn, w)) continue;
    for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next) r->SetMark(WordMark::Conditional);
    AskAsFavour(sn, w);
  }
}

}  // namespace mireld
