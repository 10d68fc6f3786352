#include "module/rules_de_ru/wir_imperative.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::SourceIs;

// A sentence ending in "." had wir moved before the verb by the clause
// passes: the verb still has the capital of the first word (Machen wir eine
// Pause.).
int UndoMovedWir(Sentence& sn, int v) {
  const TReading* verb = de_ru::First(sn, v + 1);
  if (!SourceIs(sn, v, kWir) || verb == nullptr || verb->SourceText.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(verb->SourceText[1]);
  if (!((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC)) return 0;
  MoveWordLeft(sn, static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(v + 1));
  return v;
}

// The verb of Gehen wir!, Bitte gehen wir!; 0 for none.
int WirImperativeVerb(Sentence& sn) {
  if (sn.WordCount < 3 || !(SourceIs(sn, sn.WordCount, kExclamationMark) || SourceIs(sn, sn.WordCount, kFullStop)))
    return 0;
  const int v = LowerSourceWord(sn, 1) == kBitte ? 2 : 1;
  if (v + 1 >= sn.WordCount || LowerSourceWord(sn, v + 1) != kWir) return 0;
  const TReadingEntry* e = WordEntry(sn, v, 1);
  if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) || e->Verb() == VerbType::Modal ||
      e->FeatureCount < 1)
    return 0;
  return e->Pair(1).PersonIs(Person::First) && e->Pair(1).NumberIs(Number::Plural) ? v : 0;
}

}  // namespace

void MarkWirImperative(Sentence& sn) {
  UndoMovedWir(sn, LowerSourceWord(sn, 1) == kBitte ? 2 : 1);
  const int v = WirImperativeVerb(sn);
  if (v == 0) return;
  for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next) r->SetMark(WordMark::Imperative);
}

void WirImperative(Sentence& sn) {
  const int v = WirImperativeVerb(sn);
  if (v == 0 || de_ru::First(sn, v)->Mark() != WordMark::Imperative) return;
  for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next) {
    r->SetMark(WordMark::None);
    TReadingEntry* e = EntryOf(r, 1);
    const TReadingEntry* t = TargetMemberOf(r, 1);
    // An imperfective is said as the infinitive: давайте играть.
    if (t != nullptr && t->VerbAspect() == Aspect::Imperfective) e->Pair(1).Set(Person::None, Number::None);
  }
  WriteFixedWord(sn, v + 1, kDavajte.view());
  MoveWordLeft(sn, static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(v + 1));
}

}  // namespace mireld
