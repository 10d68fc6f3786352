#include "module/rules_de_ru/predicate_forms.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

// An adjective in its base form: a predicate, not a comparative (größer).
bool IsPlainAdjective(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  const TReading* r = First(sn, w);
  return SubclassIs(e, WordClass::Adjective) && ClassIs(e, WordClass::Adjective) && r->SourceText == r->BaseText;
}

// The word after a predicate: a sign, a conjunction or the end.
bool EndsPredicate(Sentence& sn, int w) {
  if (w > sn.WordCount) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Dash) || SubclassIs(e, WordClass::ClauseBreak) ||
         SubclassIs(e, WordClass::Conjunction);
}

// The last adjective of the predicate after the copula v: adjectives and
// adverbs up to the end of the clause, none of them before a noun group
// (ich bin ein guter Lehrer) or a word the dictionaries lack; 0 when there
// is none.
int LastPredicateAdjective(Sentence& sn, int v) {
  int w = v + 1, last = 0;
  for (; w < sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    const bool adjective = IsPlainAdjective(sn, w);
    // The place of a phrase's further word has no member (nicht ganz: совсем).
    if (!adjective && !IsPhrasePlace(sn, w) && !SubclassIs(e, WordClass::Adverb)) break;
    if (adjective) last = w;
  }
  return EndsPredicate(sn, w) ? last : 0;
}

// The Russian gender of a subject pronoun: я and ты masculine unless the
// text says otherwise, она feminine, оно neuter, every plural Plural.
Gender PronounGender(Sentence& sn, int w, Person person, Number number) {
  if (number == Number::Plural) return Gender::Plural;
  if (person != Person::Third) return Gender::Masculine;
  const platform::String255 s = LowerSourceWord(sn, w);
  if (s == kEs) return Gender::Neuter;
  if (s == kSie) return Gender::Feminine;
  return Gender::Masculine;
}

// An adjective of the rule lexicon's `predicate_words` is another Russian
// word as a predicate (froh: рад, not радостен).
grammar::RuleRows PredicateWord(Sentence& sn, int w) {
  return de_ru::lexicon::kPredicateWords.Rows(First(sn, w)->BaseText.view());
}

void WriteShortForm(Sentence& sn, int w, Gender gender) {
  namespace predicate = de_ru::lexicon::predicate_words;
  const grammar::RuleRows other = PredicateWord(sn, w);
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    for (int n = 1; n <= r->EntryTotal; ++n) {
      TReadingEntry* e = EntryOf(r, n);
      if (e == nullptr || !ClassIs(e, WordClass::Adjective)) continue;
      e->SetTargetClass(WordClass::ShortAdjective);
      e->SetTargetGender(gender);
      if (other.empty()) continue;
      e->Form = other.front()[predicate::kRussian];
      e->InflKey1 = other.front()[predicate::kKey];
    }
  }
}

// The number of the copula v.
Number CopulaNumber(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  return e != nullptr && e->FeatureCount >= 1 ? e->Pair(1).Number() : Number::None;
}

// Sie (sie) with a singular verb is она, whatever reading the capital or the
// polite form left first.
void KeepSheReading(Sentence& sn, int w) {
  bool found = false;
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* t = TargetMemberOf(r, 1);
    found = found || (t != nullptr && t->Form.view() == kOna.view());
  }
  if (!found) return;
  for (TReading* r = First(sn, w); r != nullptr;) {
    const TReadingEntry* t = TargetMemberOf(r, 1);
    if (t != nullptr && t->Form.view() == kOna.view()) break;
    DeleteReading(sn, w, r);
  }
}

// The copula of the subject pronoun w and the last word before its
// adjectives: after the pronoun (Ich bin müde; Bin ich müde?), or closing
// a clause the pronoun opens (wenn du bereit bist). 0 when there is none.
struct CopulaPlace {
  int copula = 0;
  int from = 0;  // the adjectives lie after this word
  int to = 0;    // and up to this one
};

CopulaPlace FindCopula(Sentence& sn, int w) {
  if (w > 1 && IsFiniteSein(sn, w - 1)) {
    const int last = LastPredicateAdjective(sn, w);
    if (last != 0) return {w - 1, w, last};
  }
  int v = w + 1;
  while (v < sn.WordCount && SubclassIs(WordEntry(sn, v, 1), WordClass::Adverb) && !IsFiniteSein(sn, v)) ++v;
  if (IsFiniteSein(sn, v)) {
    const int last = LastPredicateAdjective(sn, v);
    if (last != 0) return {v, v, last};
  }
  // Verb last: adjectives and adverbs, then the copula before a sign.
  int a = w + 1, last = 0;
  for (; a < sn.WordCount; ++a) {
    if (IsPlainAdjective(sn, a)) last = a;
    else if (!SubclassIs(WordEntry(sn, a, 1), WordClass::Adverb))
      break;
  }
  if (last != 0 && IsFiniteSein(sn, a) && a + 1 <= sn.WordCount) {
    const TReadingEntry* after = WordEntry(sn, a + 1, 1);
    if (SubclassIs(after, WordClass::Dash) || SubclassIs(after, WordClass::ClauseBreak)) return {a, w, last};
  }
  return {};
}

// Its Russian may be an adjective and a noun (Haustür: входная дверь).
bool IsNominativeNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) && ClassIs(TargetMemberOf(First(sn, w), 1), WordClass::Noun) &&
         e->FeatureCount >= 1 &&
         e->Pair(1).CaseIs(Case::Nominative) && !SubjectPronounPerson(sn, w).Found();
}

// The subject noun just before the copula v (das Wasser war); 0 for none.
int SubjectNounBefore(Sentence& sn, int v) { return IsNominativeNoun(sn, v - 1) ? v - 1 : 0; }

// The subject noun of a clause the copula v ends, its predicate between:
// weil das Wetter so kalt war.
int SubjectNounOfLastCopula(Sentence& sn, int v) {
  if (!EndsPredicate(sn, v + 1)) return 0;
  int a = v - 1;
  while (a > 1 && (IsPlainAdjective(sn, a) || SubclassIs(WordEntry(sn, a, 1), WordClass::Adverb))) --a;
  return a < v - 1 && IsNominativeNoun(sn, a) ? a : 0;
}

// The subject noun of an inverted clause: gestern war das Wetter schön.
int SubjectNounAfter(Sentence& sn, int v) {
  int w = v + 1;
  while (w < sn.WordCount && (SubclassIs(WordEntry(sn, w, 1), WordClass::Article) || IsPlainAdjective(sn, w))) ++w;
  return w > v + 1 && IsNominativeNoun(sn, w) ? w : 0;
}

// The Russian gender a predicate takes from the subject noun n: its
// noun's, or the plural.
Gender NounSubjectGender(Sentence& sn, int n) {
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  const TReadingEntry* t = TargetMemberOf(First(sn, n), 1);
  return t != nullptr ? t->NounGender() : Gender::Unset;
}

// The subject noun of the copula v and the span of its predicate: the noun
// before v (nicht and adverbs between), after it in a question (Ist das
// Essen fertig?), or before the adjectives a clause's last copula ends.
struct NounPredicate {
  int noun = 0;
  int from = 0;  // the adjectives lie after this word
  int to = 0;    // and up to this one
};

NounPredicate FindNounPredicate(Sentence& sn, int v) {
  int n = v - 1;
  while (n > 1 && SubclassIs(WordEntry(sn, n, 1), WordClass::Adverb)) --n;
  const int last = LastPredicateAdjective(sn, v);
  if (last != 0 && n >= 1 && IsNominativeNoun(sn, n)) return {n, v, last};
  // A name or a bare plural may follow the copula too: Ist Tom krank?
  int after = v + 1;
  while (after < sn.WordCount && (SubclassIs(WordEntry(sn, after, 1), WordClass::Article) || IsPlainAdjective(sn, after)))
    ++after;
  if (after <= sn.WordCount && IsNominativeNoun(sn, after)) {
    const int lastAfter = LastPredicateAdjective(sn, after);
    if (lastAfter != 0) return {after, after, lastAfter};
  }
  // Verb last: the noun, adjectives and adverbs, then the copula.
  int a = v - 1;
  if (a < 1) return {};
  while (a > 1 && (IsPlainAdjective(sn, a) || SubclassIs(WordEntry(sn, a, 1), WordClass::Adverb))) --a;
  if (a < v - 1 && IsNominativeNoun(sn, a) && v + 1 <= sn.WordCount && EndsPredicate(sn, v + 1)) return {a, a, v - 1};
  return {};
}

}  // namespace

void ShortPredicateOfNoun(Sentence& sn) {
  for (int v = 1; v <= sn.WordCount; ++v) {
    if (!IsFiniteSein(sn, v)) continue;
    const NounPredicate place = FindNounPredicate(sn, v);
    if (place.noun == 0) continue;
    const Gender gender = NounSubjectGender(sn, place.noun);
    if (gender == Gender::Unset) continue;
    for (int a = place.from + 1; a <= place.to; ++a) {
      // Of adjectives one after another the last is the predicate.
      if (!IsPlainAdjective(sn, a) || (a < place.to && IsPlainAdjective(sn, a + 1))) continue;
      const TReadingEntry* t = TargetMemberOf(First(sn, a), 1);
      if (t != nullptr &&
          (de_ru::lexicon::kShortPredicateAdjectives.Contains(t->Form.view()) || !PredicateWord(sn, a).empty()))
        WriteShortForm(sn, a, gender);
    }
  }
}

void SieOfASingularCopula(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != kSie || !SubjectPronounPerson(sn, w).Found()) continue;
    // The copula right after it (its nicht may stand between), or right
    // before it in a question.
    int after = w + 1;
    while (after < sn.WordCount && LowerSourceWord(sn, after) == kNicht) ++after;
    for (const int v : {after, w - 1}) {
      if (v < 1 || v > sn.WordCount || !IsFiniteSein(sn, v)) continue;
      const TReadingEntry* e = WordEntry(sn, v, 1);
      if (e->Pair(1).PersonIs(Person::Third) && CopulaNumber(sn, v) == Number::Singular) KeepSheReading(sn, w);
      break;
    }
  }
}

void ShortPredicateAfterPronoun(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    const SubjectPerson p = SubjectPronounPerson(sn, w);
    if (!p.Found()) continue;
    const CopulaPlace place = FindCopula(sn, w);
    if (place.copula == 0) continue;
    Number number = p.Number();
    if (p.Person() == Person::Third && LowerSourceWord(sn, w) == kSie &&
        CopulaNumber(sn, place.copula) == Number::Singular) {
      KeepSheReading(sn, w);
      number = Number::Singular;
    }
    const Gender gender = PronounGender(sn, w, p.Person(), number);
    for (int a = place.from + 1; a <= place.to; ++a) {
      if (!IsPlainAdjective(sn, a)) continue;
      // An adjective before another one says how: furchtbar froh → ужасно рад.
      if (a < place.to && IsPlainAdjective(sn, a + 1)) WriteAsAdverb(sn, a);
      else WriteShortForm(sn, a, gender);
    }
  }
}

void PastCopulaAgreesWithNoun(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsFiniteSein(sn, v) || CopulaNumber(sn, v) != Number::Singular) continue;
    TReadingEntry* verb = WordEntry(sn, v, 1);
    if (!verb->Pair(1).PersonIs(Person::None)) continue;  // the present is unsaid
    // er, sie, es: the pronoun's gender (sie war → она была).
    int s = v - 1;
    while (s > 1 && SubclassIs(WordEntry(sn, s, 1), WordClass::Adverb)) --s;
    const SubjectPerson p = SubjectPronounPerson(sn, s);
    Number number = p.Number();
    if (p.Person() == Person::Third && LowerSourceWord(sn, s) == kSie) {
      KeepSheReading(sn, s);
      number = Number::Singular;
    }
    if (p.Person() == Person::Third) {
      if (TReadingEntry* t = TargetMemberOf(First(sn, v), 1))
        t->SetTargetGender(PronounGender(sn, s, p.Person(), number));
      continue;
    }
    int n = SubjectNounBefore(sn, v);
    if (n == 0) n = SubjectNounAfter(sn, v);
    if (n == 0) n = SubjectNounOfLastCopula(sn, v);
    if (n == 0) continue;
    const TReadingEntry* noun = TargetMemberOf(First(sn, n), 1);
    const Gender gender = noun != nullptr ? noun->NounGender() : Gender::Unset;
    if (gender != Gender::Masculine && gender != Gender::Feminine && gender != Gender::Neuter) continue;
    if (TReadingEntry* t = TargetMemberOf(First(sn, v), 1)) t->SetTargetGender(gender);
  }
}

}  // namespace mireld
