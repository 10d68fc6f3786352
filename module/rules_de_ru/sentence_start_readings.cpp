#include "module/rules_de_ru/sentence_start_readings.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/construction_util.h"

namespace mireld {

namespace {

using de_ru::First;
using de_ru::SourceIs;

// A noun of its own found by the capital; a phrase that opens with the
// word (Guten Morgen) stays.
bool CapitalBase(const TReading* r) {
  const std::string_view b = r->BaseText.view();
  return !b.empty() && IsGermanUpper(b[0]) && r->WordSpan == 1 && SubclassIs(EntryOf(r, 1), WordClass::Noun) &&
         b.find(' ') == std::string_view::npos;
}
bool LowerBase(const TReading* r) {
  const std::string_view b = r->BaseText.view();
  return !b.empty() && IsGermanLower(b[0]);
}
bool IsVerbReading(const TReading* r) {
  const TReadingEntry* e = EntryOf(r, 1);
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

// A function word: a pronoun, adverb, conjunction, preposition or article.
// An adjective or numeral (die Elfen, not elf) does not outrank the noun.
bool IsFunctionWordReading(const TReading* r) {
  const TReadingEntry* e = EntryOf(r, 1);
  return SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adverb) || SubclassIs(e, WordClass::Conjunction) ||
         SubclassIs(e, WordClass::Subordinator) || SubclassIs(e, WordClass::Preposition) ||
         SubclassIs(e, WordClass::Article);
}

// A numeral before a noun that may be plural counts it, adjectives between:
// Drei Menschen, Zwei Mädchen (singular and plural alike), Drei kleine
// Kinder, not die Drei.
bool CountsNextNoun(Sentence& sn, const TReading* r) {
  const TReadingEntry* e = EntryOf(r, 1);
  if (!SubclassIs(e, WordClass::Adjective) || e->Code30.view() != std::string_view("\x02", 1)) return false;
  int w = 2;
  while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Adjective)) ++w;
  const TReadingEntry* n = WordEntry(sn, w, 1);
  if (!SubclassIs(n, WordClass::Noun)) return false;
  for (int k = 1; k <= n->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (n->Pair(k).GenderIs(Gender::Plural)) return true;
  return false;
}

// A noun opening a statement is followed by its verb, never by an object
// pronoun: Ruf mich an. is the verb's.
bool ObjectPronounSecond(Sentence& sn) {
  const platform::String255 s = LowerSourceWord(sn, 2);
  for (std::string_view p : de_ru::words::kObjectPronouns)
    if (s == p) return true;
  return false;
}

// A lower-case reading that should win over the capitalised ones.
bool Wins(Sentence& sn, const TReading* r) {
  if (!LowerBase(r) || r->WordSpan <= 0) return false;
  if (!IsVerbReading(r)) return IsFunctionWordReading(r) || CountsNextNoun(sn, r);
  const bool askOrExclaim = SourceIs(sn, sn.WordCount, de_ru::words::kQuestionMark) ||
                            SourceIs(sn, sn.WordCount, de_ru::words::kExclamationMark);
  return askOrExclaim || SubjectPronounPerson(sn, 2).Found() || ObjectPronounSecond(sn);
}

}  // namespace

void PreferLowerCaseWordAtStart(Sentence& sn) {
  if (sn.WordCount < 2 || SlotAt(sn, 1).CapCode == 0) return;
  // Sie may be the polite form: the clause decides later.
  if (SourceIs(sn, 1, de_ru::words::kPoliteSie)) return;
  bool capital = false, lower = false;
  for (const TReading* r = First(sn, 1); r != nullptr; r = r->Next) {
    if (CapitalBase(r)) capital = true;
    if (Wins(sn, r)) lower = true;
  }
  if (!capital || !lower) return;
  TReading* r = First(sn, 1);
  while (r != nullptr) {
    if (!CapitalBase(r)) {
      r = r->Next;
      continue;
    }
    TReading* next = r->Next;
    DeleteReading(sn, 1, r);
    if (r == nullptr) r = next;
  }
}

namespace {

bool IsBareStemVerb(const TReading* r) {
  const TReadingEntry* e = EntryOf(r, 1);
  return r->WordSpan == 1 && SubclassIs(e, WordClass::Verb) && e->FormClass == 0;
}

bool IsWordOfOtherClass(const TReading* r) {
  const TReadingEntry* e = EntryOf(r, 1);
  return SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Adverb) ||
         SubclassIs(e, WordClass::Preposition);
}

}  // namespace

void BareStemYieldsAtStart(Sentence& sn) {
  if (sn.WordCount < 1) return;
  bool other = false;
  for (const TReading* r = First(sn, 1); r != nullptr; r = r->Next) other = other || IsWordOfOtherClass(r);
  if (!other) return;
  TReading* r = First(sn, 1);
  while (r != nullptr) {
    TReading* next = r->Next;
    if (IsBareStemVerb(r)) DeleteReading(sn, 1, r);
    r = next;
  }
}

}  // namespace mireld

