/*
 * Reads the second of two adjacent finite verbs as the purpose of the first. The first word's
 * first reading must be in the lexicon's verbs of going. IsFiniteVerb and SamePerson then test the
 * first entries of both words. When they pass, every finite verb reading of the next word loses
 * its person and number.
 */
#include "module/rules_ru_de/russian_go_and_do.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

// A personless first pair excludes a reading, so an infinitive, or a verb already cleared here,
// never counts as finite.
bool IsFiniteVerb(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && !e->Pair(1).Personless();
}

// Иди поешь: after an imperative the second verb's second person says the
// same (or its own imperative).
bool SamePerson(const FeaturePair& going, const FeaturePair& doing) {
  // An imperative's number is not compared, only the second verb's person.
  if (going.PersonIs(Person::Imperative))
    return doing.PersonIs(Person::Imperative) || doing.PersonIs(Person::Second);
  return going.Person() == doing.Person() && going.Number() == doing.Number();
}

}  // namespace

void SecondVerbAfterGoingIsItsPurpose(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReading* going = FirstReadingOf(sn, w);
    const TReadingEntry* g = WordEntry(sn, w, 1);
    if (going == nullptr || !IsFiniteVerb(g) || !ru_de::lexicon::kVerbsOfGoingToDo.Contains(going->BaseText.view()))
      continue;
    const TReadingEntry* d = WordEntry(sn, w + 1, 1);
    if (!IsFiniteVerb(d) || !SamePerson(g->Pair(1), d->Pair(1))) continue;
    // Clears all finite readings of the next word, not only the one whose entry was tested.
    for (TReading* r = FirstReadingOf(sn, w + 1); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryAt(r, 1); IsFiniteVerb(e)) e->Pair(1).Set(Person::None, Number::None);
  }
}

}  // namespace mireld
