#include "module/rules_de_ru/inverted_subject.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// Object pronouns between the verb and its subject: Gefällt dir das Buch?
bool IsObjectPronoun(std::string_view s) { return OneOf(s, de_ru::words::kObjectPronouns) || s == de_ru::words::kSich; }

bool IsQuestionWord(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  return OneOf(s.view(), de_ru::words::kQuestionWords) || s.view().substr(0, de_ru::words::kWelchStem.size()) == de_ru::words::kWelchStem;
}

// A finite full verb, not the copula Russian leaves out.
bool IsWrittenFiniteVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) ||
      !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
    return false;
  if (e->Verb() == VerbType::Sein || e->Form.view() == kUnsaidForm) return false;
  return !IsInfinitiveWord(sn, w) && e->FeatureCount >= 1;
}

// The verb has a third person or past reading of the number.
bool VerbTakesNumber(const TReadingEntry* v, Number number) {
  for (int k = 1; k <= v->FeatureCount; ++k) {
    const FeaturePair& p = v->Pair(k);
    if (p.PersonIs(Person::Third) && p.NumberIs(number)) return true;
    if (p.PersonIs(Person::None) && !p.GenderIs(Gender::None) &&
        p.GenderIs(Gender::Plural) == (number == Number::Plural))
      return true;
  }
  return false;
}

// A word before the verb that is its subject already.
bool HasSubjectBefore(Sentence& sn, int start, int v) {
  for (int w = start; w < v; ++w) {
    if (SubjectPronounPerson(sn, w).Found()) return true;
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative)) continue;
    if (w == start && IsQuestionWord(sn, w)) continue;
    if (w > start && IsQuestionWord(sn, w - 1)) continue;  // welches Spiel
    if (w > start && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)) continue;
    return true;
  }
  return false;
}

// The head noun of the group that opens at w: its last word; 0 for none.
int NounGroupHead(Sentence& sn, int w) {
  while (IsNounGroupWord(sn, w) || SubclassIs(WordEntry(sn, w, 1), WordClass::Numeral)) ++w;
  return SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) && !SubjectPronounPerson(sn, w).Found() ? w : 0;
}

// The noun can be a nominative: read as one, or an accusative German writes
// alike (feminine, neuter, plural: die Schule, Maria, das Kind).
bool MayBeNominative(const TReadingEntry* n) {
  if (n == nullptr || n->FeatureCount < 1) return false;
  const FeaturePair& p = n->Pair(1);
  return p.CaseIs(Case::Nominative) ||
         (p.CaseIs(Case::Accusative) &&
          (p.GenderIs(Gender::Plural) || p.GenderIs(Gender::Feminine) || p.GenderIs(Gender::Neuter)));
}

// A verb that opens its clause has its subject after it only in a question;
// after und, aber, oder the subject is the one before.
bool VerbFirstWithoutSubject(Sentence& sn, int start, int v) {
  if (v != start) return false;
  return !de_ru::SourceIs(sn, sn.WordCount, de_ru::words::kQuestionMark) ||
         (start > 1 && SubclassIs(WordEntry(sn, start - 1, 1), WordClass::Conjunction));
}

}  // namespace

void NounSubjectAfterVerb(Sentence& sn) {
  int start = 1;
  while (start <= sn.WordCount) {
    int end = start;
    while (!EndsClause(sn, end, kCoordinateBoundary)) ++end;
    int v = start;
    while (v < end && !IsWrittenFiniteVerb(sn, v)) ++v;
    int first = v + 1;
    if (first < end && IsObjectPronoun(de_ru::First(sn, first)->SourceText.view())) ++first;
    while (first < end && SubclassIs(WordEntry(sn, first, 1), WordClass::Adverb) &&
           WordEntry(sn, first, 1)->Form.view() == kUnsaidForm)
      ++first;
    const int head = first < end ? NounGroupHead(sn, first) : 0;
    const TReadingEntry* n = head != 0 ? WordEntry(sn, head, 1) : nullptr;
    if (v < end && MayBeNominative(n) && !VerbFirstWithoutSubject(sn, start, v) &&
        VerbTakesNumber(WordEntry(sn, v, 1), n->Pair(1).GenderIs(Gender::Plural) ? Number::Plural : Number::Singular) &&
        !HasSubjectBefore(sn, start, v)) {
      for (int w = first; w <= head; ++w) SetCaseOfWord(sn, w, Case::Nominative);
      if (!IsQuestionWord(sn, start)) {
        int place = v;
        while (
            place > start && SubclassIs(WordEntry(sn, place - 1, 1), WordClass::Adverb) &&
            (WordEntry(sn, place - 1, 1)->Form.view() == kUnsaidForm ||
             LowerSourceWord(sn, place - 1) == de_ru::words::kNicht))
          --place;
        for (int w = first; w <= head; ++w)
          MoveWordLeft(sn, static_cast<std::int16_t>(place - 1 + w - first), static_cast<std::int16_t>(w));
      }
    }
    start = end + 1;
  }
}

}  // namespace mireld
