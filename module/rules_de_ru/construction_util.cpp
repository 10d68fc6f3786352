/*
 * Helpers that the construction steps share: the person and number of a German subject pronoun,
 * in-place rewrites of a word's readings (fixed uninflected text, adjective to adverb, Russian
 * target case), and yes/no tests on a word. Each function finds word w of the Sentence through
 * First, EntryOf or WordEntry. Most tests look only at member 1 of the first reading.
 * WriteAsAdverb visits every reading through Next, and SetCaseOfWord visits every member of every
 * reading.
 */
#include "module/rules_de_ru/construction_util.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/russian_degrees.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

// Member 1 of the first reading must be a noun whose first feature pair is nominative; anything
// else returns the default, whose Found() is false.
SubjectPerson SubjectPronounPerson(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  const TReadingEntry* e = r != nullptr ? EntryOf(r, 1) : nullptr;
  if (e == nullptr || !SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative))
    return {};
  // Every pronoun in the list has at most three characters, so longer source text returns early,
  // before the lower-case lookup.
  if (r->SourceText.size() > 3) return {};  // ich, du, er, sie, es, wir, ihr
  const TReadingEntry* t = TargetMemberOf(r, 1);
  // sie is singular only when its Russian member is written kOna; otherwise it counts as plural.
  // The same choice applies to polite Sie.
  const bool she = t != nullptr && t->Form.view() == kOna.view();
  const Number sheOrThey = she ? Number::Singular : Number::Plural;
  // This compares the source text as written, not the lowered word, so the capitalised form is
  // caught before it would match kSie.
  if (r->SourceText.view() == kPoliteSie) return {Person::Third, sheOrThey};
  const platform::String255& s = LowerSourceWord(sn, w);
  if (s == kIch) return {Person::First, Number::Singular};
  if (s == kDu) return {Person::Second, Number::Singular};
  if (s == kEr || s == kEs) return {Person::Third, Number::Singular};
  if (s == kSie) return {Person::Third, sheOrThey};
  if (s == kWir) return {Person::First, Number::Plural};
  if (s == kIhr) return {Person::Second, Number::Plural};
  return {};
}

// Drops every reading but the first, then makes member 1 an adverb on both sides and clears
// InflKey1 so no ending is added. An empty form is stored as kUnsaidForm.
void WriteFixedWord(Sentence& sn, int w, std::string_view form) {
  KeepFirstReading(sn, w);
  TReading* r = First(sn, w);
  // With no reading or no member left, nothing is written.
  if (r == nullptr || r->EntryTotal < 1) return;
  TReadingEntry* e = EntryOf(r, 1);
  e->SetTargetClass(WordClass::Adverb);
  e->SetSourceClass(WordClass::Adverb);
  e->InflKey1 = "";
  e->Form = form.empty() ? kUnsaidForm : form;
}

// Only member 1 of each reading is changed, and only when its class is adjective. Its Russian form
// goes through RussianAdverb, and InflKey1 is cleared.
void WriteAsAdverb(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    if (e == nullptr || !ClassIs(e, WordClass::Adjective)) continue;
    e->SetSourceClass(WordClass::Adverb);
    e->SetTargetClass(WordClass::Adverb);
    e->InflKey1 = "";
    e->Form = RussianAdverb(e->Form.view());
  }
}

// Every member of every reading whose class is noun, adjective or pronoun adjective gets the
// target case. Members of other classes keep theirs.
void SetCaseOfWord(Sentence& sn, int w, Case c) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      TReadingEntry* e = EntryOf(r, n);
      if (ClassIs(e, WordClass::Noun) || ClassIs(e, WordClass::Adjective) || ClassIs(e, WordClass::PronounAdjective))
        e->SetTargetCase(c);
    }
}

// The stored digit is cast straight to Case.
void SetCaseOfWord(Sentence& sn, int w, char c) { SetCaseOfWord(sn, w, static_cast<Case>(c)); }

bool IsNounGroupWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Article) || SubclassIs(e, WordClass::Adjective) ||
         SubclassIs(e, WordClass::PronounAdjective);
}

// A plural first feature pair gives kByli at once. Otherwise the gender comes from Russian member
// 1 of the first reading, but only when its Code30 is one character long; with no member or
// another length, it falls back to masculine and kByl.
std::string_view PastOfByt(Sentence& sn, int noun) {
  const TReadingEntry* e = WordEntry(sn, noun, 1);
  if (e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural)) return kByli.view();
  TReading* r = First(sn, noun);
  const TReadingEntry* t = TargetMemberOf(r, 1);
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Masculine;
  return g == Gender::Feminine ? kByla.view()
         : g == Gender::Neuter ? kBylo.view()
         : g == Gender::Plural ? kByli.view()
                               : kByl.view();
}

// Needs a verb subclass and a verb or reflexive-verb class. Then either there are no feature
// pairs, or pair 1 has neither person nor number.
bool IsInfinitiveWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb) || !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
    return false;
  return e->FeatureCount == 0 || (e->Pair(1).PersonIs(Person::None) && e->Pair(1).NumberIs(Number::None));
}

// The base is kSei, the lowered source is not kSein itself, and the word is not an infinitive by
// IsInfinitiveWord.
bool IsFiniteSein(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) && de_ru::BaseIs(sn, w, kSei) && LowerSourceWord(sn, w) != kSein &&
         !IsInfinitiveWord(sn, w);
}

// The base text of the first reading is looked up in five lexicon lists. Only a word whose member
// 1 has the noun subclass qualifies.
bool NamesATime(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  if (r == nullptr || !SubclassIs(EntryOf(r, 1), WordClass::Noun)) return false;
  const std::string_view base = r->BaseText.view();
  return de_ru::lexicon::kTimeNouns.Contains(base) || de_ru::lexicon::kStretchesOfTime.Contains(base) ||
         de_ru::lexicon::kTimesOfDay.Contains(base) || de_ru::lexicon::kWeekdays.Contains(base) ||
         de_ru::lexicon::kMonths.Contains(base);
}

// Both conditions must hold. A word with no member, or with an empty subclass code, must also have
// no reading or empty source text, so a word that has no reading at all counts as a phrase place.
bool IsPhrasePlace(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  const TReading* r = First(sn, w);
  return (e == nullptr || e->SubclassCode.empty()) && (r == nullptr || r->SourceText.empty());
}

// A Russian short adjective that was a verb on the German side.
bool IsPassiveParticiple(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::ShortAdjective) && ClassIs(e, WordClass::Verb);
}

}  // namespace mireld
