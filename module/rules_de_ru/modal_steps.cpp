#include "module/rules_de_ru/modal_steps.h"

#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsNe(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && e->Form.view() == kNe.view();
}

// The gender (or the plural) of the subject that ends just before word w;
// Unset where it is no subject pronoun or nominative noun.
Gender SubjectGenderBefore(Sentence& sn, int w) {
  const SubjectPerson p = SubjectPronounPerson(sn, w);
  if (p.Found()) {
    if (p.NumberIs(Number::Plural)) return Gender::Plural;
    const platform::String255 s = LowerSourceWord(sn, w);
    return s == kSie ? Gender::Feminine : s == kEs ? Gender::Neuter : Gender::Masculine;
  }
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative))
    return Gender::Unset;
  if (e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  const TReadingEntry* t = TargetMemberOf(de_ru::First(sn, w), 1);
  const Gender g = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::Masculine;
  return g == Gender::Feminine || g == Gender::Neuter ? g : Gender::Masculine;
}

// Word v becomes the word of obligation in the gender (or the plural) of its
// subject; its pair keeps the person, or the past, and synthesis makes the
// form (должен, должна была).
void WriteObligation(Sentence& sn, int v, Gender gender) {
  namespace obligation = de_ru::lexicon::obligation_word;
  KeepFirstReading(sn, v);
  TReadingEntry* e = WordEntry(sn, v, 1);
  if (e == nullptr) return;
  const grammar::RuleRow row = de_ru::lexicon::kObligationWord.Rows().front();
  e->SetTargetClass(WordClass::ShortAdjective);
  e->Form = row[obligation::kStem];
  e->InflKey1 = row[obligation::kKey];
  // The modal's second key would read the form as a participle's.
  e->InflKey2 = "";
  e->SetTargetGender(gender);
}

// A modal's infinitive in the clause after word h (ich habe ... sehen
// können), or one of the rule lexicon's infinitive_perfect_verbs (lassen),
// before any participle; 0 for none.
int ModalInfinitiveAfter(Sentence& sn, int h) {
  for (int w = h + 1; !EndsClause(sn, w, kClauseSign); ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::Verb)) continue;
    if (e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe) return 0;
    const std::string_view base = de_ru::First(sn, w)->BaseText.view();
    const bool modalLike = e->Verb() == VerbType::Modal || de_ru::lexicon::kInfinitivePerfectVerbs.Contains(base);
    if (modalLike && (e->FormClass == 43 || e->FormClass == 45)) return w;
  }
  return 0;
}

}  // namespace

// The gender (or the plural) a past takes from the subject of haben at
// word h: the pronoun or noun before it (adverbs and nicht passed over),
// else after it (Gestern hat er ...),
// else the masculine or the plural of haben's number.
Gender PerfectSubjectGender(Sentence& sn, int h) {
  const TReadingEntry* e = WordEntry(sn, h, 1);
  if (e->FeatureCount >= 1 && e->Pair(1).NumberIs(Number::Plural)) return Gender::Plural;
  int before = h - 1;
  while (before > 1 && SubclassIs(WordEntry(sn, before, 1), WordClass::Adverb)) --before;
  for (int s : {before, h + 1}) {
    const Gender g = s >= 1 && s < sn.WordCount ? SubjectGenderBefore(sn, s) : Gender::Unset;
    if (g == Gender::Unset) continue;
    // haben in the singular: sie is she (Sie hat ... lassen).
    if (g == Gender::Plural) return LowerSourceWord(sn, s) == kSie ? Gender::Feminine : Gender::Masculine;
    return g;
  }
  return Gender::Masculine;
}

void WritePast(Sentence& sn, int v, Gender gender) {
  for (TReading* r = de_ru::First(sn, v); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    if (e == nullptr || !SubclassIs(e, WordClass::Verb)) continue;
    e->FeaturePairs.fill(FeaturePair{});
    e->Pair(1).SetPast(gender);
    e->FeatureCount = 1;
  }
}

namespace {

// hätte in a clause that wenn or falls opens says its бы with если бы.
bool IsKonjunktivOfHaben(Sentence& sn, int h) {
  const platform::String255 s = LowerSourceWord(sn, h);
  if (s != kHaette.view() && s != kHaettest.view() && s != kHaetten.view() && s != kHaettet.view()) return false;
  for (int w = h - 1; w >= 1 && !EndsClause(sn, w, kClauseSign); --w)
    if (OneOf(LowerSourceWord(sn, w).view(), kConditionSubordinators)) return false;
  return true;
}

}  // namespace

void PerfectOfModal(Sentence& sn) {
  for (int h = 1; h < sn.WordCount; ++h) {
    const TReading* r = de_ru::First(sn, h);
    if (r->BaseText.view() != kHabStem || !SubclassIs(WordEntry(sn, h, 1), WordClass::Verb) || !IsFiniteVerb(sn, h))
      continue;
    const int modal = ModalInfinitiveAfter(sn, h);
    if (modal == 0) continue;
    WritePast(sn, modal, PerfectSubjectGender(sn, h));
    // hätte ... können: what could have been, мог бы.
    if (IsKonjunktivOfHaben(sn, h))
      for (TReading* m = de_ru::First(sn, modal); m != nullptr; m = m->Next) m->SetMark(WordMark::Conditional);
    MoveWordLeft(sn, static_cast<std::int16_t>(h), static_cast<std::int16_t>(modal));
    WriteFixedWord(sn, h, kUnsaidForm);
  }
}

void ModalAsDolzhen(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    const TReadingEntry* e = WordEntry(sn, v, 1);
    if (!SubclassIs(e, WordClass::Verb) || e->Verb() != VerbType::Modal || e->FeatureCount < 1 ||
        !ClassIs(e, WordClass::Verb))
      continue;
    const std::string_view base = de_ru::First(sn, v)->BaseText.view();
    const bool negated = v > 1 && IsNe(sn, v - 1);
    if (base != kSollStem && !(negated && base == kDuerfStem.view())) continue;
    const FeaturePair& pair = e->Pair(1);
    // A past has its gender there, a present its number.
    if (!IsGenderOrPlural(pair.AsGender())) continue;
    const bool past = pair.PersonIs(Person::None);
    // A present's number digit is the gender the verb groups read from the
    // subject (sie: feminine), the plural or the singular's masculine.
    const Gender read = pair.AsGender();
    Gender gender = past || read == Gender::Feminine || read == Gender::Neuter ? read
                    : pair.NumberIs(Number::Plural)                            ? Gender::Plural
                                                                               : Gender::Masculine;
    const int subject = negated ? v - 2 : v - 1;
    // A singular verb keeps the singular whatever the word before it reads.
    const Gender said = subject >= 1 ? SubjectGenderBefore(sn, subject) : Gender::Unset;
    if (gender != Gender::Plural && said != Gender::Plural && said != Gender::Unset) gender = said;
    WriteObligation(sn, v, gender);
  }
}

namespace {

// The participle after the modal at word v (adverbs and groups between)
// that sein after it makes a state (muss geschlossen sein, muss am Sonntag
// geschlossen sein), not the perfect of a verb of motion (muss gegangen
// sein); 0 for none.
int StateParticipleOfModal(Sentence& sn, int v) {
  const TReadingEntry* modal = WordEntry(sn, v, 1);
  if (!SubclassIs(modal, WordClass::Verb) || modal->Verb() != VerbType::Modal) return 0;
  for (int p = v + 1; p + 1 < sn.WordCount && !EndsClause(sn, p, kClauseSign); ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (IsPassiveParticiple(e))
      return e->Verb() != VerbType::SeinPerfect && SourceIs(sn, p + 1, kSein) &&
                     WordEntry(sn, p + 1, 1)->Form.view() == kUnsaidForm
                 ? p
                 : 0;
    if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) return 0;
  }
  return 0;
}

// A state is the end of an act: the perfective's readings of word w,
// where it has any (закрыта, not закрываема).
void KeepPerfectiveReadings(Sentence& sn, int w) {
  const auto perfective = [](const TReading* r) {
    const TReadingEntry* t = TargetMemberOf(r, 1);
    return t != nullptr && t->VerbAspect() == Aspect::Perfective;
  };
  bool any = false;
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next) any = any || perfective(r);
  if (!any) return;
  TReading* r = de_ru::First(sn, w);
  while (r != nullptr) {
    if (!perfective(r) && SlotAt(sn, w).ReadingCount > 1) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

}  // namespace

void StateAfterModal(Sentence& sn) {
  for (int v = 2; v + 2 < sn.WordCount; ++v) {
    const int p = StateParticipleOfModal(sn, v);
    if (p == 0) continue;
    const int subject = IsNe(sn, v - 1) ? v - 2 : v - 1;
    const Gender gender = subject >= 1 ? SubjectGenderBefore(sn, subject) : Gender::Unset;
    if (gender == Gender::Unset) continue;
    KeepPerfectiveReadings(sn, p);
    for (TReading* r = de_ru::First(sn, p); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryAt(r, 1)) {
        e->FeatureCount = 1;
        e->Pair(1).SetPast(gender);
      }
    // A present's number digit holds the subject's gender (должна).
    TReadingEntry* modal = WordEntry(sn, v, 1);
    if (modal->FeatureCount >= 1 && !modal->Pair(1).PersonIs(Person::None)) modal->Pair(1).SetGender(gender);
  }
}

}  // namespace mireld
