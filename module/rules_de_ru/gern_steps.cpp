#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/gern_steps.h"

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

namespace liking = de_ru::lexicon::liking_adverbs;

// The verb's pair names a person and number, or a past's gender or plural:
// a form the Russian verb has.
bool HasRussianForm(FeaturePair p) {
  if (p.PersonIs(Person::None)) return IsGenderOrPlural(p.AsGender());
  return IsPersonOfThree(p.Person()) && (p.NumberIs(Number::Singular) || p.NumberIs(Number::Plural));
}

// Word w becomes the row's Russian verb with the verb's pair; synthesis
// makes its form.
void WriteLikingVerb(Sentence& sn, int w, std::string_view stem, std::string_view key, FeaturePair pair,
                     std::string_view ne = {}) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return;
  *e = TReadingEntry{};
  e->SetClasses(WordClass::Verb);
  e->SetVerbAspect(Aspect::Imperfective);
  FormString form(ne);
  form += stem;
  e->Form = form;
  e->InflKey1 = key;
  e->FeatureCount = 1;
  e->Pair(1) = pair;
}

// A finite full verb the translation writes.
bool IsFullFiniteVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) ||
      !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
    return false;
  if (e->Verb() != VerbType::None && e->Verb() != VerbType::Unmarked && e->Verb() != VerbType::SeinPerfect)
    return false;
  const std::string_view base = de_ru::First(sn, w)->BaseText.view();
  if (base == de_ru::words::kHabStem || base == de_ru::words::kSei || base == de_ru::words::kWerdStem ||
      e->Form.view() == kUnsaidForm)
    return false;
  return !IsInfinitiveWord(sn, w) && e->FeatureCount >= 1;
}

// The clause after w holds sein, with which mögen says may (Das mag sein).
bool SeinInClause(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (de_ru::BaseIs(sn, x, de_ru::words::kSei)) return true;
  return false;
}

}  // namespace

void MoegenAsLyubit(Sentence& sn) {
  namespace liking_verbs = de_ru::lexicon::liking_verbs;
  for (int v = 1; v <= sn.WordCount; ++v) {
    const TReadingEntry* verb = WordEntry(sn, v, 1);
    if (!SubclassIs(verb, WordClass::Verb) || IsInfinitiveWord(sn, v) || verb->FeatureCount < 1) continue;
    const grammar::RuleRows rows = de_ru::lexicon::kLikingVerbs.Rows(de_ru::First(sn, v)->BaseText.view());
    if (rows.empty() || LowerSourceWord(sn, v).view().starts_with(de_ru::words::kMoechtStem.view())) continue;
    FeaturePair pair = verb->Pair(1);
    // A step may have written a feminine subject's gender on the present's
    // number (Meine Mutter mag): its person is singular.
    if (IsPersonOfThree(pair.Person()) && !HasRussianForm(pair)) pair.Set(pair.Person(), Number::Singular);
    if (!HasRussianForm(pair) || SeinInClause(sn, v)) continue;
    const std::string_view ne = de_ru::words::kNeBeforeWord.view();
    const bool negated = verb->Form.view().starts_with(ne);
    WriteLikingVerb(sn, v, rows.front()[liking_verbs::kRussianVerb], rows.front()[liking_verbs::kKey], pair,
                    negated ? ne : std::string_view{});
  }
}

void GernAsLyubit(Sentence& sn) {
  for (int g = 2; g < sn.WordCount; ++g) {
    const grammar::RuleRows rows = de_ru::lexicon::kLikingAdverbs.Rows(LowerSourceWord(sn, g).view());
    if (rows.empty()) continue;
    int v = g - 1;
    while (v >= 1 && !EndsClause(sn, v, kCoordinateBoundary) && !IsFullFiniteVerb(sn, v)) --v;
    if (v < 1 || EndsClause(sn, v, kCoordinateBoundary)) continue;
    TReadingEntry* verb = WordEntry(sn, v, 1);
    const FeaturePair pair = verb->Pair(1);
    if (!HasRussianForm(pair)) continue;
    WriteLikingVerb(sn, g, rows.front()[liking::kRussianVerb], rows.front()[liking::kKey], pair);
    for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryOf(r, 1)) e->Pair(1) = FeaturePair{{'0', '0'}};
    MoveWordLeft(sn, static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(g));
  }
}

}  // namespace mireld
