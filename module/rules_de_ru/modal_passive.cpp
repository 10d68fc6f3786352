#include "module/rules_de_ru/modal_passive.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/modal_aspect.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// The passive passes made the participle before werden the -ся infinitive
// (geladen werden: зарядиться).
bool IsPassiveInfinitive(Sentence& sn, int p) {
  const TReadingEntry* e = WordEntry(sn, p, 1);
  return SubclassIs(e, WordClass::ReflexiveVerb) && ClassIs(e, WordClass::Verb) &&
         (e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe) &&
         e->Pair(1).Personless() && LowerSourceWord(sn, p + 1) == kWerden;
}

int ClauseStart(Sentence& sn, int w) {
  while (w > 1 && !EndsClause(sn, w - 1, kClauseBoundary)) --w;
  return w;
}

// von before a noun group names the doer; von before an adverb (von innen,
// von außen) says where from.
bool NamesTheDoer(Sentence& sn, int start) {
  for (int x = start; x < sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    // The agent step has made von unsaid by now.
    const platform::String255 s = LowerSourceWord(sn, x);
    if (s != kVon && s != kVom) continue;
    const TReadingEntry* next = WordEntry(sn, x + 1, 1);
    if (SubclassIs(next, WordClass::Noun) || IsNounGroupWord(sn, x + 1)) return true;
  }
  return false;
}

bool IsNe(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && e->Form.view() == kNe.view();
}

bool IsNominativeNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) && e->FeatureCount >= 1 && e->Pair(1).CaseIs(Case::Nominative);
}

// он, она ... have no paradigm of their own: the accusative's form.
void PronounAsObject(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    for (const PronounCases& p : kPronounAccusatives)
      if (e->Form.view() == p.nominative) e->Form = p.accusative;
  }
}

// The first noun group of the clause in the nominative, not after a
// preposition and with no case a step gave it (Ende Mai: в конце) but the
// nominative of a subject moved before the modal (Morgen soll die Straße
// eröffnet werden), is the subject; it becomes the infinitive's object.
void SubjectBecomesObject(Sentence& sn, int start) {
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (!IsNominativeNoun(sn, x)) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (!e->TargetCaseIs(Case::Unset) && !e->TargetCaseIs(Case::Nominative)) continue;
    int first = x;
    while (first > start && IsNounGroupWord(sn, first - 1)) --first;
    if (first > 1 && SubclassIs(WordEntry(sn, first - 1, 1), WordClass::Preposition)) continue;
    for (int w = first; w <= x; ++w) SetCaseOfWord(sn, w, Case::Accusative);
    PronounAsObject(sn, x);
    return;
  }
}

void ActiveInfinitive(Sentence& sn, int p) {
  for (TReading* r = First(sn, p); r != nullptr; r = r->Next)
    if (TReadingEntry* e = EntryOf(r, 1); SubclassIs(e, WordClass::ReflexiveVerb)) e->SetSourceClass(WordClass::Verb);
}

// Muss der Akku geladen werden → нужно зарядить аккумулятор: the object
// group right after the modal goes after the infinitive, as Russian says an
// object after its verb; a pronoun stays before (Его нужно оперировать).
void ObjectAfterInfinitive(Sentence& sn, int modal, int p) {
  int last = modal + 1;
  while (last < p && IsNounGroupWord(sn, last)) ++last;
  const TReadingEntry* e = WordEntry(sn, last, 1);
  if (last >= p || !SubclassIs(e, WordClass::Noun) || !e->TargetCaseIs(Case::Accusative) ||
      SubjectPronounPerson(sn, last).Found())
    return;
  for (int w = modal + 1; w <= last; ++w)
    MoveWordRight(sn, static_cast<std::int16_t>(p + 1), static_cast<std::int16_t>(modal + 1));
}

// The modal man is the subject of: the modal of man's clause, finite (a
// present's person or a past's gender).
int ModalOfMan(Sentence& sn, int man) {
  const int modal = ModalOfClause(sn, man);
  if (modal == 0) return 0;
  const TReadingEntry* e = WordEntry(sn, modal, 1);
  return e->FeatureCount >= 1 && !e->Pair(1).Personless() ? modal : 0;
}

// не before the modal, or in its form (a negative word's: Man kann nichts tun).
bool ModalIsNegated(Sentence& sn, int modal) {
  if (modal > 1 && IsNe(sn, modal - 1)) return true;
  const std::string_view f = WordEntry(sn, modal, 1)->Form.view();
  return f.substr(0, kNeBeforeWord.view().size()) == kNeBeforeWord.view();
}

bool IsPast(const TReadingEntry* e) {
  return e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None) && IsGenderOrPlural(e->Pair(1).AsGender());
}

}  // namespace

void ManWithModalAsImpersonal(Sentence& sn) {
  namespace modals = de_ru::lexicon::modal_passives;
  for (int man = 1; man <= sn.WordCount; ++man) {
    if (LowerSourceWord(sn, man) != kMan) continue;
    const int modal = ModalOfMan(sn, man);
    if (modal == 0) continue;
    const int ne = modal > 1 && IsNe(sn, modal - 1) ? modal - 1 : 0;
    const std::string_view base = First(sn, modal)->BaseText.view();
    const grammar::RuleRows rows = ModalIsNegated(sn, modal) ? de_ru::lexicon::kNegatedModalPassives.Rows(base)
                                                             : de_ru::lexicon::kModalPassives.Rows(base);
    if (rows.empty()) continue;
    WriteFixedWord(sn, modal, rows.front()[IsPast(WordEntry(sn, modal, 1)) ? modals::kPast : modals::kPresent]);
    if (ne != 0) WriteFixedWord(sn, ne, kUnsaidForm);
  }
}

void ModalPassiveAsImpersonal(Sentence& sn) {
  namespace passives = de_ru::lexicon::modal_passives;
  for (int p = 1; p < sn.WordCount; ++p) {
    if (!IsPassiveInfinitive(sn, p)) continue;
    const int modal = ModalOfClause(sn, p);
    const int start = ClauseStart(sn, p);
    if (modal == 0 || NamesTheDoer(sn, start)) continue;
    // не stands before the modal, or, at the end of a subordinate clause,
    // before the participle (wenn sie nicht geöffnet werden kann).
    const int ne = modal > 1 && IsNe(sn, modal - 1) ? modal - 1 : (modal > p && IsNe(sn, p - 1) ? p - 1 : 0);
    const bool negated = ne != 0;
    const std::string_view base = First(sn, modal)->BaseText.view();
    const grammar::RuleRows rows = negated ? de_ru::lexicon::kNegatedModalPassives.Rows(base)
                                           : de_ru::lexicon::kModalPassives.Rows(base);
    if (rows.empty()) continue;
    const TReadingEntry* e = WordEntry(sn, modal, 1);
    // A past has its gender where a present has its number.
    const bool past = IsPast(e);
    SubjectBecomesObject(sn, start);
    WriteFixedWord(sn, modal, rows.front()[past ? passives::kPast : passives::kPresent]);
    if (negated) WriteFixedWord(sn, ne, kUnsaidForm);
    ActiveInfinitive(sn, p);
    ObjectAfterInfinitive(sn, modal, p);
    // dass der Akku geladen werden muss → что аккумулятор нужно зарядить.
    if (modal > p)
      MoveWordLeft(sn, static_cast<std::int16_t>(negated ? ne - 1 : p - 1), static_cast<std::int16_t>(modal));
  }
}

}  // namespace mireld
