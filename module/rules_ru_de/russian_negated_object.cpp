#include "module/rules_ru_de/russian_negated_object.h"

#include <cstdint>

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

bool IsModifier(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::PronounAdjective);
}

// A verb at v after a lone не, not быть or стать, which have no object.
bool NegatedVerb(Sentence& sn, int v) {
  if (v < 2 || !SubclassIs(WordEntry(sn, v, 1), WordClass::Verb) || rules_ru::LinkingVerbFormAt(sn, v)) return false;
  const TReading* r = FirstReadingOf(sn, v - 1);
  const std::string_view ne = SourceOf(sn, v - 1);
  return r != nullptr && r->EntryCount == 1 && (ne == kNe.view() || ne == kNeCap.view());
}

// A genitive that is no accusative of the same number: the accusative of a
// person (брата, детей) is the genitive's form and stays an object of its
// own (Я не видел брата → den Bruder nicht); разницы is a genitive singular
// or an accusative plural, and after не the genitive.
bool GenitiveOnly(const TReadingEntry* e) {
  bool genitive = false;
  for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) {
    if (!e->Pair(j).CaseIs(Case::Genitive)) continue;
    genitive = true;
    const bool plural = e->Pair(j).GenderIs(Gender::Plural);
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (e->Pair(k).CaseIs(Case::Accusative) && e->Pair(k).GenderIs(Gender::Plural) == plural) return false;
  }
  return genitive;
}

// The first reading's entry of word w keeps its genitive pairs; false where
// it has none.
bool KeepGenitive(Sentence& sn, int w) {
  TReadingEntry* e = WordEntry(sn, w, 1);
  if (!HasCase(e, Case::Genitive)) return false;
  int kept = 0;
  for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (e->Pair(j).CaseIs(Case::Genitive)) e->Pair(++kept) = e->Pair(j);
  for (int j = kept + 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j) = FeaturePair{};
  e->FeatureCount = static_cast<std::uint8_t>(kept);
  return true;
}

// A personal pronoun in the genitive-accusative (меня) or the dative (мне).
bool IsPronounAt(Sentence& sn, int x) {
  if (FirstReadingOf(sn, x) == nullptr || FirstReadingOf(sn, x)->WordSpan == 0) return false;
  const platform::String255 lower = rules_ru::LowerFirstRussianSourceWord(sn, x);
  return PronounByOblique(lower.view()) != nullptr || PronounByDative(lower.view()) != nullptr;
}

// The object group after the verb at v: its noun's word, else 0. Adverbs
// and a dative pronoun (тебе) may stand between.
int ObjectNounAfter(Sentence& sn, int v, int& first) {
  int x = v + 1;
  for (; x < sn.WordCount; ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    const bool pronoun = SubclassIs(e, WordClass::Noun) && IsPronounAt(sn, x) && !HasCase(e, Case::Genitive);
    if (!SubclassIs(e, WordClass::Adverb) && !pronoun) break;
  }
  first = x;
  if (IsPronounAt(sn, x)) return 0;
  while (x < sn.WordCount && IsModifier(WordEntry(sn, x, 1))) ++x;
  const TReadingEntry* noun = WordEntry(sn, x, 1);
  if (x >= sn.WordCount || !SubclassIs(noun, WordClass::Noun) || !GenitiveOnly(noun)) return 0;
  return x;
}

}  // namespace

void GenitiveOfNegation(Sentence& sn) {
  for (int v = 2; v + 1 < sn.WordCount; ++v) {
    if (!NegatedVerb(sn, v)) continue;
    int first = 0;
    const int noun = ObjectNounAfter(sn, v, first);
    if (noun == 0) continue;
    for (int x = first; x <= noun; ++x)
      if (KeepGenitive(sn, x)) WordEntry(sn, x, 1)->SetTargetCase(Case::Accusative);
    v = noun;
  }
}

}  // namespace mireld
