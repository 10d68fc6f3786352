#include "module/rules_de_ru/fronted_objects.h"

#include "module/grammar/sentence.h"
#include <optional>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using de_ru::First;

namespace {

bool IsAnimate(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->Sense() == SenseMark::Animate;
}

// The gender (or the plural) of a capitalised noun (no pronoun: das, es,
// alles); none for another word.
std::optional<Gender> NounGender(Sentence& sn, int n) {
  const TReading* r = First(sn, n);
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, WordClass::Noun) || r->SourceText.empty() || !IsGermanUpper(r->SourceText[1])) return std::nullopt;
  if (!ClassIs(e, WordClass::Noun) || SubjectPronounPerson(sn, n).Found()) return std::nullopt;
  if (n == 1) {
    const platform::String255 s = LowerSourceWord(sn, n);
    if (s == de_ru::words::kDas || s == de_ru::words::kDies || s == de_ru::words::kEs || s == de_ru::words::kAlles ||
        s == de_ru::words::kWas || s == de_ru::words::kNichts)
      return std::nullopt;
  }
  if (e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  if (e->Code32.empty()) return std::nullopt;
  return e->SourceNounGender();
}

// Nouns of time name when, not what: Nächste Woche habe ich Urlaub.
bool IsTimeNoun(Sentence& sn, int n) { return de_ru::lexicon::kTimeNouns.Contains(First(sn, n)->BaseText.view()); }

// The noun group that opens the sentence: its noun, 0 for none.
int OpeningGroup(Sentence& sn) {
  int n = 1;
  while (n < sn.WordCount && IsNounGroupWord(sn, n)) ++n;
  const std::optional<Gender> g = NounGender(sn, n);
  if (!g || (*g != Gender::Plural && *g != Gender::Feminine && *g != Gender::Neuter) || IsTimeNoun(sn, n)) return 0;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  return e->FeatureCount == 0 || HasCase(e, Case::Nominative) ? n : 0;
}

// The article before noun n may be a nominative's (der, die, ein, mein,
// dieser), not den, einen, dem, des.
bool NominativeArticle(Sentence& sn, int n, int first) {
  if (n == first) return true;
  const platform::String255 a = LowerSourceWord(sn, first);
  const std::string_view s = a.view();
  const std::string_view end = s.size() >= 2 ? s.substr(s.size() - 2) : s;
  return s != de_ru::words::kDen && s != de_ru::words::kDem && s != de_ru::words::kDes && end != de_ru::words::kEndingEn &&
         end != de_ru::words::kEndingEm && end != de_ru::words::kEndingEs;
}

// A masculine whose article says the nominative (der Mann, mein Bruder).
bool MasculineNominative(Sentence& sn, int n, int first) {
  const TReadingEntry* e = WordEntry(sn, n, 1);
  return e->SourceNounGender() == Gender::Masculine && n != first;
}

enum class SubjectNumber { Unknown, Singular, Plural };

// The number a finite verb form asks of a noun subject, by its ending's code:
// -t, -te, -e or none (schreibt, schrieb, muss) the singular, -en, -n, -ten,
// -eten the plural; every reading must say the same. sein is left out: ist
// and sind share their stem and code.
SubjectNumber FiniteVerbNumber(Sentence& sn, int v) {
  SubjectNumber number = SubjectNumber::Unknown;
  for (const TReading* r = First(sn, v); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (!SubclassIs(e, WordClass::Verb) || e->Participle() != ParticipleKind::None ||
        r->BaseText.view() == de_ru::words::kSei)
      return SubjectNumber::Unknown;
    SubjectNumber n = SubjectNumber::Unknown;
    switch (e->FormClass) {
      case 0: case 21: case 22: case 23: case 37: case 38: n = SubjectNumber::Singular; break;
      case 41: case 42: case 43: case 45: n = SubjectNumber::Plural; break;
      default: return SubjectNumber::Unknown;
    }
    if (number != SubjectNumber::Unknown && n != number) return SubjectNumber::Unknown;
    number = n;
  }
  return number;
}

// The number of the nominative pairs of noun n: unknown where they mix or
// there are none (der Lehrer, die Lehrer).
SubjectNumber NominativeNumber(Sentence& sn, int n) {
  const TReadingEntry* e = WordEntry(sn, n, 1);
  bool singular = false, plural = false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k) {
    if (!e->Pair(k).CaseIs(Case::Nominative)) continue;
    (e->Pair(k).GenderIs(Gender::Plural) ? plural : singular) = true;
  }
  if (singular == plural) return SubjectNumber::Unknown;
  return plural ? SubjectNumber::Plural : SubjectNumber::Singular;
}

// Whether noun n may be the nominative in the number the verb asks.
bool NominativeOfNumber(Sentence& sn, int n, SubjectNumber number) {
  if (number == SubjectNumber::Unknown) return true;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (e->FeatureCount == 0) return true;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Nominative) &&
        e->Pair(k).GenderIs(Gender::Plural) == (number == SubjectNumber::Plural))
      return true;
  return false;
}

// An article or a pronoun among the words before noun n (der, mein, dieser).
bool HasDeterminer(Sentence& sn, int first, int n) {
  for (int w = first; w < n; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Article) || SubclassIs(e, WordClass::PronounAdjective) ||
        ClassIs(e, WordClass::PronounAdjective))
      return true;
  }
  return false;
}

// The subject after the verb: the last word of its group; 0 for none.
int SubjectAfterVerb(Sentence& sn, int verb, int object) {
  const SubjectNumber number = FiniteVerbNumber(sn, verb);
  for (int w = verb + 1; !EndsClause(sn, w, kClauseSign) && !SubclassIs(WordEntry(sn, w, 1), WordClass::Conjunction);
       ++w) {
    if (SubjectPronounPerson(sn, w).Found()) return w;
    int n = w;
    while (!EndsClause(sn, n, kClauseSign) && IsNounGroupWord(sn, n)) ++n;
    // A group after a preposition is in the preposition's case, all of it.
    if (SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)) {
      w = n;
      continue;
    }
    // A group the verb's number rules out is an object (Die Polizei bittet
    // Zeugen); a singular count noun subject has its article, so a bare one
    // other than a name is a plural (Die Firma sucht neue Mitarbeiter).
    const bool bare = !HasDeterminer(sn, w, n) && !First(sn, n)->ListedName;
    if (!NounGender(sn, n) || (bare && number == SubjectNumber::Singular) ||
        !NominativeOfNumber(sn, n, bare ? SubjectNumber::Plural : number)) {
      w = n;
      continue;
    }
    // Its own cases are those the clause passes gave it as an object.
    const bool nominative = NominativeArticle(sn, n, w);
    const bool person = IsAnimate(sn, n) && !IsAnimate(sn, object);
    if (nominative && (person || MasculineNominative(sn, n, w))) return n;
    w = n;
  }
  return 0;
}

void SetPairCases(TReadingEntry* e, Case c) {
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k) e->Pair(k).SetCase(c);
}

// A noun subject gives the verbs between its verb and itself its number
// and, in the past, its gender.
void VerbsTakeSubject(Sentence& sn, int verb, int subject) {
  const Gender gender = SubjectPastGender(sn, subject);
  for (int w = verb; w < subject; ++w) {
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryOf(r, 1);
      if (e == nullptr || e->FeatureCount < 1 ||
          !(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)))
        continue;
      FeaturePair& p = e->Pair(1);
      if (p.PersonIs(Person::None) && !p.GenderIs(Gender::None)) p.SetGender(gender);
      else if (p.PersonIs(Person::Third))
        p.Set(Person::Third, gender == Gender::Plural ? Number::Plural : Number::Singular);
    }
  }
}

// sein, werden, bleiben, heißen as the clause's only verb take a second
// nominative, never an object: Die Katze ist mein Freund.
bool CopulaWithoutOtherVerb(Sentence& sn, int verb) {
  if (!de_ru::lexicon::kCopulaVerbs.Contains(First(sn, verb)->BaseText.view())) return false;
  for (int w = verb + 1; !EndsClause(sn, w, kClauseSign); ++w)
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Verb)) return false;
  return true;
}

// A subject pronoun after the verb (adverbs passed over), which the verb
// groups judge, or the noun of a group there that may be the nominative in
// the given number; 0 for none.
int LaterSubjectOfNumber(Sentence& sn, int verb, SubjectNumber number) {
  int w = verb + 1;
  while (!EndsClause(sn, w, kClauseSign) && SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb)) ++w;
  if (!EndsClause(sn, w, kClauseSign) && SubjectPronounPerson(sn, w).Found()) return w;
  int n = w;
  while (!EndsClause(sn, n, kClauseSign) && IsNounGroupWord(sn, n)) ++n;
  if (EndsClause(sn, n, kClauseSign) || !NounGender(sn, n)) return 0;
  return NominativeNumber(sn, n) == number ? n : 0;
}

void KeepCase(Sentence& sn, int first, int last, Case c) {
  for (int w = first; w <= last; ++w) ReduceReadingFeatures(sn, w, 1, c);
}

}  // namespace

void ObjectFirstByNumber(Sentence& sn) {
  const int object = OpeningGroup(sn);
  if (object == 0 || !HasCase(WordEntry(sn, object, 1), Case::Accusative)) return;
  const int verb = object + 1;
  const SubjectNumber number = FiniteVerbNumber(sn, verb);
  if (number == SubjectNumber::Unknown || NominativeNumber(sn, object) == number) return;
  const int subject = LaterSubjectOfNumber(sn, verb, number);
  if (subject == 0) return;
  int first = subject;
  while (first > verb + 1 && IsNounGroupWord(sn, first - 1)) --first;
  KeepCase(sn, 1, object, Case::Accusative);
  if (!SubjectPronounPerson(sn, subject).Found()) KeepCase(sn, first, subject, Case::Nominative);
}

void FrontedObject(Sentence& sn) {
  const int object = OpeningGroup(sn);
  if (object == 0) return;
  // The word rules put nicht before the verb: Diese Frau kenne ich nicht.
  const int verb = LowerSourceWord(sn, object + 1) == de_ru::words::kNicht ? object + 2 : object + 1;
  if (!IsFiniteVerb(sn, verb) && !IsEmptiedAuxiliary(sn, verb)) return;
  if (CopulaWithoutOtherVerb(sn, verb)) return;
  const int subject = SubjectAfterVerb(sn, verb, object);
  if (subject == 0) return;
  // The group's words too: agreement reads their German case.
  for (int w = 1; w <= object; ++w) {
    SetPairCases(WordEntry(sn, w, 1), Case::Accusative);
    SetCaseOfWord(sn, w, Case::Accusative);
  }
  if (SubjectPronounPerson(sn, subject).Found()) return;
  int first = subject;
  while (first > verb + 1 && IsNounGroupWord(sn, first - 1)) --first;
  for (int w = first; w <= subject; ++w) {
    SetPairCases(WordEntry(sn, w, 1), Case::Nominative);
    SetCaseOfWord(sn, w, Case::Nominative);
  }
  VerbsTakeSubject(sn, verb, subject);
}

}  // namespace mireld
