#include "module/rules_de_ru/lasting_states.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/function_words.h"

namespace mireld {

namespace {

using de_ru::First;

bool IsParticiple(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) &&
         (e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe);
}

// The participle after the verb at v in its clause, the first verb there;
// 0 where the first is none or there is none.
int ParticipleAfter(Sentence& sn, int v) {
  for (int w = v + 1; w <= sn.WordCount && !EndsClause(sn, w, kClauseBoundary); ++w) {
    if (First(sn, w)->SourceText.view() == ",") return 0;
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (IsParticiple(e)) return w;
    if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) return 0;
  }
  return 0;
}

bool IsPerfective(const TReading* r) {
  const TReadingEntry* t = TargetMemberOf(r, 1);
  return t != nullptr && t->VerbAspect() == Aspect::Perfective;
}

// A state is the end of an act: the perfective's readings where the word
// has any (закрыт, not закрываем).
void KeepPerfectiveReadings(Sentence& sn, int w) {
  bool any = false;
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next) any = any || IsPerfective(r);
  if (!any) return;
  TReading* r = First(sn, w);
  while (r != nullptr) {
    if (!IsPerfective(r) && de_ru::ReadingCountOf(sn, w) > 1) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

Gender NounGenderOf(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || !HasCase(e, Case::Nominative)) return Gender::Unset;
  if (e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  const TReadingEntry* t = TargetMemberOf(First(sn, w), 1);
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Masculine;
  return g == Gender::Feminine || g == Gender::Neuter ? g : Gender::Masculine;
}

// The gender or plural of the subject of the verb at v: its plural, a
// subject pronoun or a nominative noun before it, or one after it where
// the clause opens with something else (Am Montag bleibt das Museum ...).
Gender GenderOfSubject(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  if (e->FeatureCount >= 1 && e->Pair(1).NumberIs(Number::Plural)) return Gender::Plural;
  int after = v + 1;
  while (after < sn.WordCount && IsNounGroupWord(sn, after)) ++after;
  for (int s : {v - 1, after}) {
    if (s < 1 || s >= sn.WordCount) continue;
    if (const SubjectPerson p = SubjectPronounPerson(sn, s); p.Found()) {
      const platform::String255& word = LowerSourceWord(sn, s);
      return word == de_ru::words::kSie ? Gender::Feminine
             : word == de_ru::words::kEs ? Gender::Neuter
                                         : Gender::Masculine;
    }
    if (const Gender g = NounGenderOf(sn, s); g != Gender::Unset) return g;
  }
  return Gender::Masculine;
}

}  // namespace

void StateAfterBleiben(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    const TReadingEntry* e = WordEntry(sn, v, 1);
    if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) ||
        !de_ru::BaseIn(sn, v, de_ru::lexicon::kLastingStateVerbs) || !IsFiniteVerb(sn, v))
      continue;
    const int p = ParticipleAfter(sn, v);
    if (p == 0) continue;
    const Gender gender = GenderOfSubject(sn, v);
    KeepPerfectiveReadings(sn, p);
    for (TReading* r = First(sn, p); r != nullptr; r = r->Next)
      if (TReadingEntry* m = EntryOf(r, 1)) {
        m->SetSourceClass(WordClass::ShortAdjective);
        // The present's pair, as sein's participle has it (закрыта): a
        // past's would add был beside остался.
        m->FeatureCount = 1;
        m->Pair(1).SetPerson(Person::Third);
        m->Pair(1).SetGender(gender);
      }
  }
}

}  // namespace mireld
