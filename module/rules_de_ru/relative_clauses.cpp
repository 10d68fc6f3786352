#include "module/rules_de_ru/relative_clauses.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {


// What one relative pronoun stands for.
struct Relative {
  int pronoun = 0;
  int preposition = 0;  // the preposition before it, 0 for none
  int noun = 0;         // the noun it refers to
  int end = 0;          // the comma or mark after the clause
  Gender germanGender = Gender::Unset;
  std::string_view genderCases;  // as kRelativePronounForms: gender and case digits
};

std::string_view FormsOf(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  for (const RelativePronounForm& f : kRelativePronounForms)
    if (s == f.word) return f.genderCases;
  return {};
}

bool IsComma(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->SourceText.view() == ",";
}

// German gender of a noun, Plural in the plural; Unset for a word that is no
// capitalised noun (a pronoun, alle, das).
Gender NounGermanGender(Sentence& sn, int n) {
  const TReading* r = First(sn, n);
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, WordClass::Noun) || r->SourceText.empty() || !IsGermanUpper(r->SourceText[1]))
    return Gender::Unset;
  if (n == 1 && SubjectPronounPerson(sn, n).Found()) return Gender::Unset;
  if (e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  return e->SourceNounGender();
}

Gender GenderAt(std::string_view genderCases, std::size_t i) { return static_cast<Gender>(genderCases[i]); }
Case CaseAt(std::string_view genderCases, std::size_t i) { return static_cast<Case>(genderCases[i + 1]); }

bool FitsGender(std::string_view genderCases, Gender g) {
  for (std::size_t i = 0; i + 1 < genderCases.size(); i += 3)
    if (GenderAt(genderCases, i) == g) return true;
  return false;
}

// The noun before the comma the pronoun fits; a genitive after it is passed
// over (die Frau meines Freundes, die ...).
int Antecedent(Sentence& sn, int comma, std::string_view forms, Gender& gender) {
  int n = comma - 1;
  for (int tries = 0; tries < 2 && n >= 1; ++tries) {
    gender = NounGermanGender(sn, n);
    if (gender != Gender::Unset && FitsGender(forms, gender)) return n;
    if (gender == Gender::Unset) return 0;
    --n;
    while (n >= 1 && IsNounGroupWord(sn, n)) --n;
  }
  return 0;
}

bool IsVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
         SubclassIs(e, WordClass::ShortAdjective) || IsEmptiedAuxiliary(sn, w);
}

// The finite verb of the clause: the last word with a person, or a past.
int FiniteVerbOf(Sentence& sn, const Relative& rel) {
  for (int x = rel.end - 1; x > rel.pronoun; --x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (e != nullptr && e->FeatureCount >= 1 && IsVerbWord(sn, x) &&
        !(e->Pair(1).PersonIs(Person::None) && e->Pair(1).NumberIs(Number::None)))
      return x;
  }
  return 0;
}

bool FindRelative(Sentence& sn, int w, Relative& rel) {
  rel = Relative{};
  rel.genderCases = FormsOf(sn, w);
  const TReading* r = First(sn, w);
  if (rel.genderCases.empty() || w < 3 || r->WordSpan != 1) return false;
  int comma = w - 1;
  if (SubclassIs(WordEntry(sn, comma, 1), WordClass::Preposition) && First(sn, comma)->WordSpan == 1) {
    rel.preposition = comma;
    --comma;
  }
  if (comma < 2 || !IsComma(sn, comma)) return false;
  rel.noun = Antecedent(sn, comma, rel.genderCases, rel.germanGender);
  if (rel.noun == 0) return false;
  int end = w + 1;
  while (!EndsClause(sn, end, kClauseSign)) ++end;
  rel.end = end;
  rel.pronoun = w;
  // A clause of zu + infinitive has no finite verb: die Macht, die Dinge zu
  // ändern.
  return end > w + 1 && IsVerbWord(sn, end - 1) && FiniteVerbOf(sn, rel) != 0 &&
         LowerSourceWord(sn, end - 2) != kZu;
}

bool IsAnimate(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->Sense() == SenseMark::Animate;
}

// A subject of the clause's own: a subject pronoun; a masculine noun group
// in the nominative (mein Vater: its article tells); a person or animal
// where the noun is a thing (das Buch, das meine Mutter gekauft hat); or a
// finite verb that cannot go with the noun.
bool ClauseHasOwnSubject(Sentence& sn, const Relative& rel) {
  for (int x = rel.pronoun + 1; x < rel.end; ++x) {
    if (SubjectPronounPerson(sn, x).Found()) return true;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 ||
        SubclassIs(WordEntry(sn, x - 1, 1), WordClass::Preposition))
      continue;
    bool onlyNominative = true;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
      onlyNominative = onlyNominative && e->Pair(k).CaseIs(Case::Nominative);
    if (onlyNominative &&
        (e->Pair(1).GenderIs(Gender::Masculine) || (IsAnimate(sn, x) && !IsAnimate(sn, rel.noun))))
      return true;
  }
  const int v = FiniteVerbOf(sn, rel);
  if (v == 0) return false;
  const FeaturePair p = WordEntry(sn, v, 1)->Pair(1);
  if (p.PersonIs(Person::First) || p.PersonIs(Person::Second)) return true;
  if (!p.PersonIs(Person::Third)) return false;
  return p.NumberIs(Number::Plural) != (rel.germanGender == Gender::Plural);
}

// The German case of the pronoun: the one its forms allow with the noun's
// gender; nominative or accusative by whether the clause has its own subject.
// Unset when the forms allow none with the noun's gender.
Case GermanCase(Sentence& sn, const Relative& rel) {
  Case only = Case::Unset;
  bool nominative = false, accusative = false;
  for (std::size_t i = 0; i + 1 < rel.genderCases.size(); i += 3) {
    if (GenderAt(rel.genderCases, i) != rel.germanGender) continue;
    const Case c = CaseAt(rel.genderCases, i);
    only = c;
    nominative = nominative || c == Case::Nominative;
    accusative = accusative || c == Case::Accusative;
  }
  if (nominative && accusative) return ClauseHasOwnSubject(sn, rel) ? Case::Accusative : Case::Nominative;
  return only;
}

// The Russian gender of the noun, Plural in the plural.
Gender RussianGender(Sentence& sn, const Relative& rel) {
  if (rel.germanGender == Gender::Plural) return Gender::Plural;
  const TReadingEntry* t = TargetMemberOf(First(sn, rel.noun), 1);
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Masculine;
  return g == Gender::Plural || g == Gender::Feminine || g == Gender::Neuter ? g : Gender::Masculine;
}

// The Russian case: the accusative of a feminine noun is its own form; a
// masculine or plural one is the genitive's for persons and animals, else
// the nominative's.
Case RussianCase(Sentence& sn, Case germanCase, Gender gender, int noun) {
  if (germanCase != Case::Accusative || gender == Gender::Feminine) return germanCase;
  return IsAnimate(sn, noun) && gender != Gender::Neuter ? Case::Genitive : Case::Nominative;
}

// Its German case and gender stay in its feature pair, for the steps after.
void WriteKotoryj(Sentence& sn, int w, const Relative& rel, Case germanCase, Gender gender, Case russianCase) {
  KeepFirstReading(sn, w);
  TReading* r = First(sn, w);
  if (r == nullptr || r->EntryTotal < 1) return;
  r->EntryCount = r->EntryCount2 = r->EntryTotal = 1;
  TReadingEntry* e = EntryOf(r, 1);
  e->SetSourceClass(WordClass::RelativePronoun);
  e->SetTargetClass(WordClass::PronounAdjective);
  e->Form = kKotorStem.view();
  e->InflKey1 = kKotorKey.view();
  e->InflKey2 = "";
  e->SetTargetGender(gender);
  e->SetTargetCase(russianCase);
  e->FeatureCount = 1;
  e->Pair(1).Set(germanCase, rel.germanGender);
}

// A past verb whose subject is который, and a predicate adjective, take
// the noun's gender (die gekommen ist → которая пришла; das schnell ist →
// которая быстрая).
// The pair of a past verb: no person, a gender.
bool IsPastPair(const FeaturePair& p) { return p.PersonIs(Person::None) && !p.GenderIs(Gender::None); }

// Every reading: the word rules choose among them later.
void PastReadingsTakeGender(Sentence& sn, int x, Gender gender) {
  for (TReading* r = First(sn, x); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    if (e == nullptr || e->FeatureCount < 1 ||
        !(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
          SubclassIs(e, WordClass::ShortAdjective)))
      continue;
    FeaturePair& p = e->Pair(1);
    if (IsPastPair(p)) p.SetGender(gender);
  }
}

void PastTakesGender(Sentence& sn, const Relative& rel, Gender gender) {
  for (int x = rel.pronoun + 1; x < rel.end; ++x) {
    TReadingEntry* a = WordEntry(sn, x, 1);
    if (ClassIs(a, WordClass::Adjective) && !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Noun) &&
        !IsNounGroupWord(sn, x + 1))
      a->SetTargetGender(gender);
    PastReadingsTakeGender(sn, x, gender);
  }
}

bool IsCopula(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (r == nullptr || !(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb))) return false;
  const std::string_view b = r->BaseText.view();
  return b == kSei || b == kWerdStem || b == kBleibStem;
}

// With который the subject, a noun group of the clause read as a
// nominative is its object: der das Auto gekauft hat → который купил машину.
// A masculine nominative is no accusative; nor are the nouns of a copula.
void ObjectsOfRelativeSubject(Sentence& sn, const Relative& rel) {
  for (int x = rel.pronoun + 1; x < rel.end; ++x)
    if (IsCopula(sn, x)) return;
  for (int x = rel.pronoun + 1; x < rel.end; ++x) {
    TReadingEntry* e = WordEntry(sn, x, 1);
    if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || SubjectPronounPerson(sn, x).Found()) continue;
    int before = x - 1;
    while (before > rel.pronoun && IsNounGroupWord(sn, before)) --before;
    if (SubclassIs(WordEntry(sn, before, 1), WordClass::Preposition)) continue;
    bool nominative = true;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
      nominative = nominative && e->Pair(k).CaseIs(Case::Nominative);
    const FeaturePair& first = e->Pair(1);
    if (!nominative ||
        !(first.GenderIs(Gender::Plural) || first.GenderIs(Gender::Feminine) || first.GenderIs(Gender::Neuter)))
      continue;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k) e->Pair(k).SetCase(Case::Accusative);
  }
}

// Der Brief, den ich geschrieben habe, ist lang → Письмо, ... длинное: the
// main clause goes on after the relative clause; its past verb and the
// adjectives after its sein take the gender of the noun that opens it.
void MainClauseAfterRelative(Sentence& sn, const Relative& rel, Gender gender) {
  int start = rel.noun;
  while (start > 1 && IsNounGroupWord(sn, start - 1)) --start;
  const TReadingEntry* noun = WordEntry(sn, rel.noun, 1);
  if (start != 1 || noun->FeatureCount < 1 || !noun->Pair(1).CaseIs(Case::Nominative) || !IsComma(sn, rel.end)) return;
  const int verb = rel.end + 1;
  if (!IsFiniteVerb(sn, verb) && !IsEmptiedAuxiliary(sn, verb)) return;
  // A perfect's participle too: die dort wohnt, hat angerufen → позвонила.
  for (int x = verb; !EndsClause(sn, x, kClauseSign); ++x) PastReadingsTakeGender(sn, x, gender);
  if (!IsCopula(sn, verb)) return;
  for (int x = verb + 1; !EndsClause(sn, x, kClauseSign); ++x) {
    TReadingEntry* e = WordEntry(sn, x, 1);
    if (ClassIs(e, WordClass::Adjective) && !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Noun) &&
        !IsNounGroupWord(sn, x + 1))
      e->SetTargetGender(gender);
  }
}

// dessen Sohn → сын которого: the pronoun goes after the noun it owns.
void AfterOwnedNoun(Sentence& sn, const Relative& rel) {
  int n = rel.pronoun + 1;
  while (n < rel.end && IsNounGroupWord(sn, n)) ++n;
  if (n < rel.end && SubclassIs(WordEntry(sn, n, 1), WordClass::Noun))
    MoveWordRight(sn, static_cast<std::int16_t>(n + 1), static_cast<std::int16_t>(rel.pronoun));
}

}  // namespace

void RelativePronounAsKotoryj(Sentence& sn) {
  for (int w = 3; w < sn.WordCount; ++w) {
    Relative rel;
    if (!FindRelative(sn, w, rel)) continue;
    const Case germanCase = GermanCase(sn, rel);
    if (germanCase == Case::Unset) continue;
    const Gender gender = RussianGender(sn, rel);
    // A preposition says the case itself (в котором, с которым).
    const Case russianCase = rel.preposition != 0 ? Case::Unset : RussianCase(sn, germanCase, gender, rel.noun);
    WriteKotoryj(sn, w, rel, germanCase, gender, russianCase);
    if (germanCase == Case::Nominative && rel.preposition == 0) {
      PastTakesGender(sn, rel, gender);
      ObjectsOfRelativeSubject(sn, rel);
    }
    MainClauseAfterRelative(sn, rel, gender);
    if (germanCase == Case::Genitive && rel.preposition == 0) AfterOwnedNoun(sn, rel);
  }
}

void VerbAfterRelativePronoun(Sentence& sn) {
  for (int w = 2; w < sn.WordCount - 1; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::RelativePronoun) || !ClassIs(e, WordClass::PronounAdjective) || e->FeatureCount < 1 ||
        !e->Pair(1).CaseIs(Case::Nominative) || !IsComma(sn, w - 1))
      continue;
    const int verb = ClauseFinalVerb(sn, w);
    if (verb <= w + 1) continue;
    // не goes along: который не купил машину.
    if (LowerSourceWord(sn, verb - 1) == kNicht) {
      if (verb - 1 == w + 1) continue;
      MoveWordLeft(sn, static_cast<std::int16_t>(w), static_cast<std::int16_t>(verb - 1));
      MoveWordLeft(sn, static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(verb));
    } else {
      MoveWordLeft(sn, static_cast<std::int16_t>(w), static_cast<std::int16_t>(verb));
    }
  }
}

}  // namespace mireld
