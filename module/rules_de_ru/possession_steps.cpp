#include "module/rules_de_ru/possession_steps.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/model/clause_ends.h"
#include "module/model/word_movement.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;
using de_ru::SourceIs;


enum class Tense { None, Present, Past };

Tense TenseOfHaben(std::string_view s) {
  for (std::string_view f : {kHabe, kHast, kHat, kHabt, kHaben})
    if (s == f) return Tense::Present;
  for (std::string_view f : {kHatte, kHattest, kHatten, kHattet})
    if (s == f) return Tense::Past;
  return Tense::None;
}

// The member of word w that is haben as a full verb (иметь), 0 for none.
int PossessionVerbMember(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  if (r == nullptr || r->EntryCount < 1) return 0;
  const TReadingEntry* e = EntryOf(r, 1);
  if (!SubclassIs(e, WordClass::Verb) || e->Verb() != VerbType::Haben || !ClassIs(e, WordClass::Verb)) return 0;
  std::string_view form = e->Form.view();
  const bool negated = form.substr(0, kNeBeforeWord.view().size()) == kNeBeforeWord.view();
  if (negated) form.remove_prefix(kNeBeforeWord.view().size());
  return form == kImetStem.view() ? 1 : 0;
}

bool Negated(const TReadingEntry* verb) { return verb->Form.view().substr(0, kNeBeforeWord.view().size()) == kNeBeforeWord.view(); }


// у with the genitive of a personal pronoun takes the н- forms.
std::string_view PossessorPronoun(Sentence& sn, int w, SubjectPerson person, Number verbNumber) {
  const platform::String255 s = LowerSourceWord(sn, w);
  const bool singular = person.Number() == Number::Singular;
  if (person.Person() == Person::First) return singular ? kUMenya.view() : kUNas.view();
  if (person.Person() == Person::Second) return singular ? kUTebya.view() : kUVas.view();
  if (s == kEr || s == kEs) return kUNego.view();
  // Sie hat: she, whatever reading the capital of a sentence start left first.
  if (singular || verbNumber == Number::Singular) return kUNee.view();
  // sie or the polite Sie, as the earlier passes translated it.
  const TReadingEntry* t = TargetMemberOf(First(sn, w), 1);
  const bool polite = t != nullptr && t->Form.size() >= 2 && LoCaseCyr(t->Form[1]) == kVy.view()[0] && t->Form[2] == kVy.view()[1];
  return polite ? kUVas.view() : kUNih.view();
}

bool ClauseOpensBefore(Sentence& sn, int w) {
  const TReading* r = First(sn, w - 1);
  const TReadingEntry* e = EntryOf(r, 1);
  if (r->WordSpan <= 0) return false;
  return SourceIs(sn, w - 1, ",") || SubclassIs(e, WordClass::Conjunction) || SubclassIs(e, WordClass::Subordinator) ||
         SubclassIs(e, WordClass::Adverb);
}

// The subject just before the verb as у + genitive; false when there is none.
bool MakePossessor(Sentence& sn, int v) {
  const int s = v - 1;
  const SubjectPerson person = SubjectPronounPerson(sn, s);
  if (person.Found()) {
    const TReadingEntry* verb = EntryOf(First(sn, v), 1);
    WriteFixedWord(sn, s,
                   PossessorPronoun(sn, s, person, verb->FeatureCount >= 1 ? verb->Pair(1).Number() : Number::None));
    return true;
  }
  const TReadingEntry* noun = WordEntry(sn, s, 1);
  if (!SubclassIs(noun, WordClass::Noun) || noun->FeatureCount < 1 || !noun->Pair(1).CaseIs(Case::Nominative))
    return false;
  int first = s;
  while (first > 1 && IsNounGroupWord(sn, first - 1)) --first;
  // Welche Nummer hat die Feuerwehr? asks about the object: the group must
  // open its clause (or follow an adverb), not follow a word of its own.
  const std::string_view opening = First(sn, first)->SourceText.view().substr(0, 5);
  if (opening == kWelchStem || opening == kCapitalWelchStem) return false;
  if (first > 1 && !ClauseOpensBefore(sn, first)) return false;
  for (int w = first; w <= s; ++w) SetCaseOfWord(sn, w, Case::Genitive);
  // у goes before the first word that is written.
  for (int w = first; w <= s; ++w) {
    TReadingEntry* e = WordEntry(sn, w, 1);
    if (e == nullptr || e->Form.view() == kUnsaidForm || e->Form.empty()) continue;
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
      if (TReadingEntry* x = EntryOf(r, 1)) {
        FormString f(kUBeforeWord.view());
        f += x->Form.view();
        x->Form = f;
      }
    return true;
  }
  return false;
}

// The object after the verb: its words up to its noun; 0 when none.
int ObjectNoun(Sentence& sn, int v, int& first) {
  int w = v + 1;
  while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) && !IsNounGroupWord(sn, w)) ++w;
  first = w;
  while (w < sn.WordCount && IsNounGroupWord(sn, w)) ++w;
  return w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) ? w : 0;
}


// A verb later in the clause (a participle the clause finder left, or one
// the dictionaries lack) makes haben an auxiliary; a zu + infinitive does not
// (Ich habe nichts zu essen).
bool OtherVerbInClause(Sentence& sn, int from) {
  for (int w = from; w < sn.WordCount && !SourceIs(sn, w, ","); ++w) {
    const TReading* r = First(sn, w);
    if (r->WordSpan <= 0 && !r->SourceText.empty() && IsGermanLower(r->SourceText[1])) return true;
    const TReadingEntry* e = EntryOf(r, 1);
    const bool verb = SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::PronounAdjective);
    if (verb && !(w > 1 && LowerSourceWord(sn, w - 1) == kZu)) return true;
  }
  return false;
}

// The lone ein- or kein-word after the verb v (adverbs between), which ends
// its clause: its position and gender; 0 when there is none.
int LonePronoun(Sentence& sn, int v, Gender& gender) {
  int w = v + 1;
  // eins is read as an adverb of number.
  while (w < sn.WordCount && SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) && !EndsClause(sn, w + 1, kClauseBoundary))
    ++w;
  if (w >= sn.WordCount || !EndsClause(sn, w + 1, kClauseBoundary)) return 0;
  const std::string_view s = LowerSourceWord(sn, w).view();
  if (OneOf(s, kMasculineEinPronouns)) gender = Gender::Masculine;
  else if (OneOf(s, kFeminineEinPronouns)) gender = Gender::Feminine;
  else if (OneOf(s, kNeuterEinPronouns)) gender = Gender::Neuter;
  else return 0;
  return w;
}

}  // namespace

void HabenOfAPronoun(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (PossessionVerbMember(sn, v) == 0) continue;
    const Tense tense = TenseOfHaben(LowerSourceWord(sn, v).view());
    Gender gender = Gender::Unset;
    const int pronoun = tense == Tense::None ? 0 : LonePronoun(sn, v, gender);
    if (pronoun == 0 || !MakePossessor(sn, v)) continue;
    const bool negated = LowerSourceWord(sn, pronoun).view().starts_with(kKein);
    const bool past = tense == Tense::Past;
    if (negated) {
      WriteFixedWord(sn, v, past ? kNeBylo.view() : kNet.view());
      WriteFixedWord(sn, pronoun, kUnsaidForm);
      continue;
    }
    WriteFixedWord(sn, v, !past                       ? kEst.view()
                          : gender == Gender::Feminine ? kByla.view()
                          : gender == Gender::Neuter   ? kBylo.view()
                                                       : kByl.view());
    WriteFixedWord(sn, pronoun, gender == Gender::Feminine ? kOdna.view()
                                : gender == Gender::Neuter ? kOdno.view()
                                                           : kOdin.view());
  }
}

namespace {

bool IsSubordinator(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  for (std::string_view x : kSubordinators)
    if (s == x) return true;
  return false;
}

// The subject before haben v as у + genitive, the object after it
// nominative (genitive after нет); haben says есть where the sentence asks
// or `existence` is set. False when v is no haben of possession.
bool PossessionAt(Sentence& sn, int v, bool existence) {
  if (PossessionVerbMember(sn, v) == 0) return false;
  const Tense tense = TenseOfHaben(LowerSourceWord(sn, v).view());
  if (tense == Tense::None) return false;
  int objectFirst = 0;
  const int noun = ObjectNoun(sn, v, objectFirst);
  if (noun == 0 || OtherVerbInClause(sn, v + 1) || !MakePossessor(sn, v)) return false;
  TReadingEntry* verb = EntryOf(First(sn, v), 1);
  const bool negated = Negated(verb);
  const bool question = SourceIs(sn, sn.WordCount, "?");
  std::string_view form;
  if (negated) form = tense == Tense::Past ? kNeBylo.view() : kNet.view();
  else if (tense == Tense::Past) form = PastOfByt(sn, noun);
  else if (question || existence) form = kEst.view();
  WriteFixedWord(sn, v, form);
  for (int w = objectFirst; w <= noun; ++w) {
    const std::string_view src = First(sn, w)->SourceText.view();
    // нет says what kein said.
    if (negated && src.substr(0, 4) == kKein) {
      WriteFixedWord(sn, w, "");
      continue;
    }
    SetCaseOfWord(sn, w, negated ? Case::Genitive : Case::Nominative);
  }
  return true;
}

// The last word of the subject right after the subordinator at s (a subject
// pronoun, or a noun group ending in a nominative noun); 0 for none.
int SubjectAfter(Sentence& sn, int s) {
  if (!IsSubordinator(sn, s)) return 0;
  if (SubjectPronounPerson(sn, s + 1).Found()) return s + 1;
  int w = s + 1;
  while (w < sn.WordCount && IsNounGroupWord(sn, w) && !SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) ++w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) && e->FeatureCount >= 1 && e->Pair(1).CaseIs(Case::Nominative) ? w : 0;
}

// Haben v right after the subject of a clause a subordinator opens.
bool AfterSubordinateSubject(Sentence& sn, int v) {
  for (int s = v - 2; s >= 1 && s >= v - 6; --s)
    if (SubjectAfter(sn, s) == v - 1) return true;
  return false;
}

}  // namespace

void HabenOfPossession(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v)
    if (PossessionVerbMember(sn, v) != 0 && !AfterSubordinateSubject(sn, v)) PossessionAt(sn, v, false);
}

void HabenAfterSubjectInSubordinateClause(Sentence& sn) {
  for (int s = 1; s + 3 < sn.WordCount; ++s) {
    const int subject = SubjectAfter(sn, s);
    if (subject == 0) continue;
    // Adverbs, then the object group, then haben ending the clause.
    int v = subject + 1;
    while (v < sn.WordCount && SubclassIs(WordEntry(sn, v, 1), WordClass::Adverb) && !IsNounGroupWord(sn, v)) ++v;
    while (v < sn.WordCount && IsNounGroupWord(sn, v)) ++v;
    if (v >= sn.WordCount || !SubclassIs(WordEntry(sn, v, 1), WordClass::Noun)) continue;
    ++v;
    if (v >= sn.WordCount || !EndsClause(sn, v + 1, kClauseBoundary) || PossessionVerbMember(sn, v) == 0) continue;
    MoveWordLeft(sn, static_cast<std::int16_t>(subject), static_cast<std::int16_t>(v));
  }
}

void HabenOfPossessionInSubordinateClause(Sentence& sn) {
  for (int s = 1; s + 3 < sn.WordCount; ++s)
    if (const int subject = SubjectAfter(sn, s); subject != 0) PossessionAt(sn, subject + 1, true);
}

}  // namespace mireld
