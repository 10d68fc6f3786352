#include "module/rules_de_ru/verb_person_steps.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kEi;

using de_ru::First;

namespace {

// The pair a verb of the pronoun's person takes in place of `pair`.
FeaturePair PairFor(FeaturePair pair, SubjectPerson s) {
  FeaturePair result;
  if (!pair.PersonIs(Person::None)) {
    result.Set(s.Person(), s.Number());
  } else if (s.Number() == Number::Plural) {
    // The past: a singular keeps a gender that fits a person (masculine,
    // feminine), the plural has none.
    result.SetPast(Gender::Plural);
  } else {
    result.SetPast(pair.GenderIs(Gender::Feminine) ? Gender::Feminine : Gender::Masculine);
  }
  return result;
}

bool IsFiniteMember(const TReadingEntry* e) {
  // müssen's Russian is the short form должен.
  const bool modal = e != nullptr && ClassIs(e, WordClass::ShortAdjective) && e->Verb() == VerbType::Modal;
  if (e == nullptr || !SubclassIs(e, WordClass::Verb) ||
      !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb) || modal) || e->FeatureCount < 1)
    return false;
  const FeaturePair& p = e->Pair(1);
  if (p.PersonIs(Person::None)) return !p.GenderIs(Gender::None);
  return p.PersonIs(Person::First) || p.PersonIs(Person::Second) || p.PersonIs(Person::Third);
}

// The verb's German form may be of ihr: ihr's forms end in -t (kommt,
// lieft, wart), and seid.
bool MayBeOfIhr(Sentence& sn, int v) {
  static constexpr std::string_view kEnding = "t";
  const platform::String255 s = LowerSourceWord(sn, v);
  return s.view() == de_ru::words::kSeid || s.view().ends_with(kEnding);
}

// A subject stands before the verb, past the nicht the word rules put before
// it: a personal pronoun or a nominative noun (not das, was, dies, wer, which
// the verb groups may have taken for one).
bool SubjectBefore(Sentence& sn, int v) {
  int w = v - 1;
  while (w >= 1 && SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) &&
         LowerSourceWord(sn, w).view() == de_ru::words::kNicht)
    --w;
  if (w < 1) return false;
  if (SubjectPronounPerson(sn, w).Found()) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative)) return false;
  const platform::String255 s = LowerSourceWord(sn, w);
  for (std::string_view pronoun : de_ru::words::kPronounsTakenForSubjects)
    if (s.view() == pronoun) return false;
  return true;
}

bool AfterUndOrOder(Sentence& sn, int v) {
  if (v <= 2) return false;
  const platform::String255 s = LowerSourceWord(sn, v - 1);
  return s.view() == de_ru::words::kUnd || s.view() == de_ru::words::kOder;
}

}  // namespace

void IhrAfterVerbAsDative(Sentence& sn) {
  for (int p = 2; p < sn.WordCount; ++p) {
    if (de_ru::First(sn, p)->SourceText.view() != de_ru::words::kIhr ||
        SubjectPronounPerson(sn, p).Person() != Person::Second)
      continue;
    const int v = p - 1;
    if (!IsFiniteMember(WordEntry(sn, v, 1))) continue;
    if (MayBeOfIhr(sn, v) && !SubjectBefore(sn, v) && !AfterUndOrOder(sn, v)) continue;
    WriteFixedWord(sn, p, kEi.view());
  }
}

void PronounSubjectAfterVerb(Sentence& sn) {
  for (int p = 2; p <= sn.WordCount; ++p) {
    const SubjectPerson s = SubjectPronounPerson(sn, p);
    if (s.Person() != Person::First && s.Person() != Person::Second) continue;
    // Das kann ich ... versprechen: the infinitive already stands after its
    // modal; the pronoun goes between them, where the order step finds it.
    const int inf = p > 2 && IsInfinitiveWord(sn, p - 1) ? p - 1 : 0;
    const int v = inf != 0 ? p - 2 : p - 1;
    bool found = false;
    for (TReading* r = First(sn, v); r != nullptr; r = r->Next) {
      for (int n = 1; n <= r->EntryCount; ++n) {
        TReadingEntry* e = EntryAt(r, n);
        if (!IsFiniteMember(e)) continue;
        e->Pair(1) = PairFor(e->Pair(1), s);
        found = true;
        break;
      }
    }
    if (found && inf != 0) MoveWordLeft(sn, static_cast<std::int16_t>(inf - 1), static_cast<std::int16_t>(p));
  }
}

}  // namespace mireld
