/*
 * Position queries on a Sentence for clause steps, each reading the first entry of a word's first
 * reading. IsFiniteVerb and IsEmptiedAuxiliary classify one word. ClauseFinalVerb scans forward to
 * the clause's end and combines both, stepping back over an emptied auxiliary before testing for a
 * finite verb. SubjectEnd finds where a subject starting at a word ends. SubjectPastGender maps a
 * subject to one of four genders, and SubjectGender hands that on as a char.
 */
#include "module/rules_de_ru/clause_words.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

bool IsFiniteVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return false;
  // The count is checked before Pair(1) is read; with no pair there is no person or number to
  // test.
  if (e->FeatureCount < 1) return false;
  const FeaturePair& p = e->Pair(1);
  // Finite when the first pair has one of the three persons, or, as a past form, no person but a
  // gender or the plural.
  return IsPersonOfThree(p.Person()) || (p.PersonIs(Person::None) && IsGenderOrPlural(p.AsGender()));
}

bool IsEmptiedAuxiliary(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  // The verb group leaves its emptied auxiliary a blank verb kind.
  return SubclassIs(e, WordClass::Adverb) && e->Form.view() == kUnsaidForm && e->Verb() == VerbType::Blank;
}

int SubjectEnd(Sentence& sn, int w) {
  // A subject pronoun is one word, so it ends where it starts.
  if (SubjectPronounPerson(sn, w).Found()) return w;
  int n = w;
  while (n < sn.WordCount && (IsNounGroupWord(sn, n) || SubclassIs(WordEntry(sn, n, 1), WordClass::Numeral))) ++n;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative)) return 0;
  return n;
}

int ClauseFinalVerb(Sentence& sn, int c) {
  int w = c + 1;
  // Stops at the first clause end or conjunction after c.
  while (w <= sn.WordCount && !EndsClause(sn, w, kClauseSign) &&
         !SubclassIs(WordEntry(sn, w, 1), WordClass::Conjunction))
    ++w;
  // A conjunction before the clause's end gives no final verb.
  if (!EndsClause(sn, w, kClauseSign)) return 0;
  int last = w - 1;
  // In dass er es gelesen hat, hat is last but emptied, so last steps back to gelesen; the guard
  // keeps last after c.
  if (last > c + 1 && IsEmptiedAuxiliary(sn, last)) --last;
  return last > c && IsFiniteVerb(sn, last) ? last : 0;
}

Gender SubjectPastGender(Sentence& sn, int s) {
  const SubjectPerson p = SubjectPronounPerson(sn, s);
  if (p.Found()) {
    if (p.NumberIs(Number::Plural)) return Gender::Plural;
    const platform::String255 w = LowerSourceWord(sn, s);
    // A pronoun subject is plural by its number; otherwise sie is feminine, es neuter and any
    // other masculine.
    return w == kSie ? Gender::Feminine : w == kEs ? Gender::Neuter : Gender::Masculine;
  }
  const TReadingEntry* e = WordEntry(sn, s, 1);
  if (e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  const TReadingEntry* t = TargetMemberOf(First(sn, s), 1);
  // The target gender is read only when Code30 is a single character; otherwise masculine, and any
  // gender outside the four falls back to masculine.
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Masculine;
  return g == Gender::Feminine || g == Gender::Neuter || g == Gender::Plural ? g : Gender::Masculine;
}

char SubjectGender(Sentence& sn, int s) { return static_cast<char>(SubjectPastGender(sn, s)); }

}  // namespace mireld
