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
#include "platform/strings/literals.h"

namespace mireld {

namespace {

constexpr auto kLyublyu = platform::cp1251("люблю");
constexpr auto kLyubish = platform::cp1251("любишь");
constexpr auto kLyubit = platform::cp1251("любит");
constexpr auto kLyubim = platform::cp1251("любим");
constexpr auto kLyubite = platform::cp1251("любите");
constexpr auto kLyubyat = platform::cp1251("любят");
constexpr auto kLyubil = platform::cp1251("любил");
constexpr auto kLyubila = platform::cp1251("любила");
constexpr auto kLyubilo = platform::cp1251("любило");
constexpr auto kLyubili = platform::cp1251("любили");

// любить in the person and number (or past gender) of the verb's pair; empty
// for a pair that is none of them.
std::string_view LyubitFor(FeaturePair p) {
  if (p.PersonIs(Person::None)) {
    const Gender g = p.AsGender();
    return g == Gender::Masculine ? kLyubil.view()
           : g == Gender::Feminine ? kLyubila.view()
           : g == Gender::Neuter   ? kLyubilo.view()
           : g == Gender::Plural   ? kLyubili.view()
                                   : std::string_view();
  }
  if (!p.NumberIs(Number::Singular) && !p.NumberIs(Number::Plural)) return {};
  const bool plural = p.NumberIs(Number::Plural);
  if (p.PersonIs(Person::First)) return plural ? kLyubim.view() : kLyublyu.view();
  if (p.PersonIs(Person::Second)) return plural ? kLyubite.view() : kLyubish.view();
  if (p.PersonIs(Person::Third)) return plural ? kLyubyat.view() : kLyubit.view();
  return {};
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

}  // namespace

void GernAsLyubit(Sentence& sn) {
  for (int g = 2; g < sn.WordCount; ++g) {
    if (!de_ru::lexicon::kLikingAdverbs.Contains(LowerSourceWord(sn, g).view())) continue;
    int v = g - 1;
    while (v >= 1 && !EndsClause(sn, v, kCoordinateBoundary) && !IsFullFiniteVerb(sn, v)) --v;
    if (v < 1 || EndsClause(sn, v, kCoordinateBoundary)) continue;
    TReadingEntry* verb = WordEntry(sn, v, 1);
    const std::string_view lyubit = LyubitFor(verb->Pair(1));
    if (lyubit.empty()) continue;
    WriteFixedWord(sn, g, lyubit);
    for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryOf(r, 1)) e->Pair(1) = FeaturePair{{'0', '0'}};
    MoveWordLeft(sn, static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(g));
  }
}

}  // namespace mireld
