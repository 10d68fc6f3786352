/*
 * Makes uns and euch dative where the clause passes left them accusative or without a case and the
 * clause's verb needs a person in the dative. DativePersonOfTheVerb walks the sentence clause by
 * clause and remembers the kind of the first listed verb it meets. At each clause boundary, and
 * once more past the last word, it rechecks every word of the clause just closed.
 */
#include "module/rules_de_ru/dative_persons.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// uns or euch as the clause passes left it, dative and accusative alike (or
// given the accusative), no preposition before it.
bool IsObjectUnsOrEuch(Sentence& sn, int x) {
  const platform::String255& s = LowerSourceWord(sn, x);
  if (s != kUns && s != kEuch) return false;
  const TReadingEntry* e = WordEntry(sn, x, 1);
  // Only a noun entry whose case is unset or accusative is taken; a word whose case is already set
  // to anything else is left alone.
  if (!SubclassIs(e, WordClass::Noun) || !(e->TargetCaseIs(Case::Unset) || e->TargetCaseIs(Case::Accusative)))
    return false;
  return x == 1 || !SubclassIs(WordEntry(sn, x - 1, 1), WordClass::Preposition);
}

// Dative makes every uns or euch of the clause dative; DativeBeforeThing does so only for one that
// a noun group follows.
enum class PersonVerb { None, Dative, DativeBeforeThing };

PersonVerb KindOfVerb(Sentence& sn, int w) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Verb)) return PersonVerb::None;
  if (de_ru::BaseIn(sn, w, de_ru::lexicon::kDativePersonVerbs)) return PersonVerb::Dative;
  if (de_ru::BaseIn(sn, w, de_ru::lexicon::kDativePersonVerbsWithThing)) return PersonVerb::DativeBeforeThing;
  return PersonVerb::None;
}

// A noun group follows word x, adverbs passed over: the thing given.
bool ThingFollows(Sentence& sn, int x, int end) {
  int k = x + 1;
  while (k < end && SubclassIs(WordEntry(sn, k, 1), WordClass::Adverb)) ++k;
  return k < end && (IsNounGroupWord(sn, k) || SubclassIs(WordEntry(sn, k, 1), WordClass::Noun));
}

}  // namespace

void DativePersonOfTheVerb(Sentence& sn) {
  int first = 1;
  PersonVerb verb = PersonVerb::None;
  // The loop runs one step past WordCount so that the last clause, which may have no boundary word
  // to end it, is still rechecked.
  for (int w = 1; w <= sn.WordCount + 1; ++w) {
    if (w <= sn.WordCount && !EndsClause(sn, w, kClauseBoundary)) {
      if (verb == PersonVerb::None) verb = KindOfVerb(sn, w);
      continue;
    }
    for (int x = first; verb != PersonVerb::None && x < w; ++x)
      if (IsObjectUnsOrEuch(sn, x) && (verb == PersonVerb::Dative || ThingFollows(sn, x, w)))
        SetCaseOfWord(sn, x, Case::Dative);
    first = w + 1;
    verb = PersonVerb::None;
  }
}

}  // namespace mireld
