#include "module/rules_ru_de/russian_verb_rules.h"

#include <initializer_list>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/morphology/german_verb_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_go_and_do.h"
#include "module/rules_ru_de/russian_indefinite_subject.h"
#include "module/rules_ru_de/russian_polite_forms.h"
#include "module/rules_ru_de/russian_polite_question.h"
#include "module/rules_ru_de/russian_reflexive_passive.h"
#include "module/rules_ru_de/russian_reflexive_phrase.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "module/rules_ru_de/russian_speech_verbs.h"
#include "module/rules_ru_de/russian_step_triggers.h"
#include "module/rules_ru_de/russian_until_clause.h"
#include "module/rules_ru_de/russian_verb_senses.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;
using rules_ru::GroupNumber;
using rules_ru::LinkingVerbFormAt;
using rules_ru::StartsWith;
using rules_ru::VerbPair;

namespace {

namespace lexicon = ru_de::lexicon;

// The clause around word w: from just after the mark before it to just
// before the mark after it.
void ClauseAround(Sentence& sn, int w, int& from, int& to) {
  from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  to = w;
  while (to < sn.WordCount && !EndsClause(sn, to + 1, kPunctuationEnd)) ++to;
}

// A word that writes nothing.
void Silence(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  rules_ru::AbsorbEntries(FirstReadingOf(sn, w));
}

}  // namespace

void OneNegation(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kNe.view()) continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    for (int x = from; x <= to; ++x) {
      if (x == w || !IsNegativeWord(GetRussianSourceWord(sn, x).view())) continue;
      Silence(sn, w);
      break;
    }
  }
}

void LetUsPresent(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (word != kDavaj.view() && word != kDavajte.view()) continue;
    for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
      bool verb = false;
      for (TReading* r = FirstReadingOf(sn, x); r != nullptr; r = r->Next) {
        TReadingEntry* e = EntryAt(r, 1);
        if (!SubclassIs(e, WordClass::Verb) || !e->Pair(1).PersonIs(Person::First) ||
            !e->Pair(1).NumberIs(Number::Plural))
          continue;
        verb = true;
        if (e->SourceVerbAspect() == Aspect::Perfective) e->SetSourceVerbAspect(Aspect::Imperfective);
      }
      if (verb) break;
    }
  }
}

namespace {

bool IsSecondPlural(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
         e->Pair(1).PersonIs(Person::Second) && e->Pair(1).NumberIs(Number::Plural);
}

// The clause of word w speaks to someone it names (вы) or is subordinate
// (если, когда, что opening it): there the second person stays.
bool ClauseHasAddresseeOrSubordinator(Sentence& sn, int w) {
  int from = 0, to = 0;
  ClauseAround(sn, w, from, to);
  for (int x = from; x <= to; ++x) {
    if (GetRussianSourceWord(sn, x) == kVy.view()) return true;
    if (x < w && SubclassIs(WordEntry(sn, x, 1), WordClass::Subordinator)) return true;
  }
  return false;
}

}  // namespace

void SecondPluralIsImperative(Sentence& sn) {
  if (SourceOf(sn, sn.WordCount) == "?") return;
  for (int w = 1; w < sn.WordCount; ++w) {
    // A linking verb's imperative has forms of its own (будьте, станьте).
    if (!IsSecondPlural(WordEntry(sn, w, 1)) || LinkingVerbFormAt(sn, w) ||
        ClauseHasAddresseeOrSubordinator(sn, w))
      continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (IsSecondPlural(e)) e->Pair(1) = VerbPair(Person::Imperative, Number::Plural);
    }
  }
}

void KnowIsWissen(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReading* first = FirstReadingOf(sn, w);
    const grammar::RuleRows senses =
        first == nullptr ? grammar::RuleRows() : lexicon::kClauseObjectSenses.Rows(first->BaseText.view());
    if (senses.empty() || !SubclassIs(WordEntry(sn, w, 1), WordClass::Verb)) continue;
    const std::string_view sense = senses.front()[lexicon::clause_object_senses::kGerman];
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    // A person or thing known, before the verb (Кого ты знаешь, я его знаю)
    // or after it (знаешь Тома, знаю этот город), keeps kennen.
    bool object = false;
    for (int x = from; x <= to && !object; ++x) {
      if (x == w) continue;
      const platform::String255 s = GetRussianSourceWord(sn, x);
      if (s == kKogo.view() || IsObjectPronoun(s.view()))
        object = x < w || x == w + 1;
    }
    if (!object && w + 1 <= to) {
      const platform::String255 next = GetRussianSourceWord(sn, w + 1);
      const bool what = IsFactAfterKnow(next.view());
      const TReadingEntry* e = WordEntry(sn, w + 1, 1);
      // An unknown word there is mostly a name: знаешь Тома.
      object = !what && (e == nullptr || SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective) ||
                         SubclassIs(e, WordClass::Preposition));
    }
    if (object) continue;
    for (TReading* r = first; r != nullptr; r = r->Next) StoreGermanForm(sn, w, 1, r, sense);
  }
}

namespace {

// How a German verb renders a Russian verb in -ся where not with sich: as it
// stands (учиться: lernen, кусаться: beißen, меняться: wechseln), or, for
// родиться, as the passive of gebären (wurde geboren).
char ReflexiveVariantOf(Sentence& sn, int w, const TReadingEntry& e) {
  const platform::String255 stem = NormalizeGermanForm(sn, w, e.Form.view());
  if (lexicon::kReflexiveAsPassive.Contains(stem.view())) return 0;
  if (lexicon::kReflexiveAsActive.Contains(stem.view())) return kActiveForm;
  return 's';
}

}  // namespace

void ReflexiveNotPassive(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      for (int k = 1; k <= r->EntryTotal; ++k) {
        TReadingEntry* e = EntryAt(r, k);
        if (SubclassIs(e, WordClass::ReflexiveVerb) && e->InflVariant != kActiveForm &&
            e->InflVariant != kWerdenPassiveForm)
          e->InflVariant = ReflexiveVariantOf(sn, w, *e);
      }
    }
  }
}

namespace {

// InflVariant of the modal made from a predicative word whose person became
// its subject (мне нужно: ich muss): it takes no man.
constexpr char kOwnSubject = 'o';

using Predicative = ModalPredicative;

const Predicative* PredicativeOf(std::string_view word) { return ModalPredicativeOf(word); }

bool IsInfinitiveAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->Pair(1).Personless();
}

// A dative personal pronoun beside the predicative word is the one who may
// or must: мне нужно идти → ich muss gehen.
const DativeSubject* DativePersonAt(Sentence& sn, int w) {
  if (w < 1 || w > sn.WordCount || !SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) return nullptr;
  return DativeSubjectOf(GetRussianSourceWord(sn, w).view());
}

void DativeBecomesSubject(Sentence& sn, int w, const DativeSubject& d) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* e = EntryAt(r, 1);
  e->FeaturePairs.fill(FeaturePair{});
  e->Pair(1).Set(Case::Nominative, e->Code32.empty() ? Gender::Masculine : e->SourceNounGender());
  e->FeatureCount = 1;
  if (!d.nominative.empty()) StoreGermanForm(sn, w, 1, r, d.nominative);
  // The pronoun rules choose the German form by the source word: нам is
  // wir as a subject, not uns.
  else if (const PersonalPronoun* p = PronounByDative(GetRussianSourceWord(sn, w).view()))
    r->SourceText = p->nominative;
}

bool HasDativePair(const TReadingEntry* e) {
  for (int k = 1; e != nullptr && k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Dative)) return true;
  return false;
}

bool DativeReadingAt(Sentence& sn, int w, WordClass sub) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (SubclassIs(e, sub) && HasDativePair(e)) return true;
  }
  return false;
}

// The word keeps its readings of subclass `sub` in the dative, and those in
// the nominative: the one who must is the German subject.
void DativeWordBecomesNominative(Sentence& sn, int w, WordClass sub) {
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    TReadingEntry* e = EntryAt(r, 1);
    if (!SubclassIs(e, sub) || !HasDativePair(e)) {
      rules_ru::DeleteOrSkip(sn, w, r);
      continue;
    }
    int n = 0;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (e->Pair(k).CaseIs(Case::Dative)) {
        const Gender g = e->Pair(k).AsGender();
        e->Pair(++n).Set(Case::Nominative, g);
      }
    for (int k = n + 1; k <= kMaxFeaturePairs; ++k) e->Pair(k) = FeaturePair{};
    e->FeatureCount = static_cast<std::uint8_t>(n);
    r = r->Next;
  }
}

// A noun group in the dative right before the predicative word, not governed
// by a preposition (Тому пришлось уйти, Моему брату нужно работать, Всем
// придётся умереть): it becomes the subject in the nominative, and the
// modal takes its number. Returns false when there is none.
bool DativeGroupBecomesSubject(Sentence& sn, int at, int from, FeaturePair& person) {
  // A phrase of the dictionary (таким образом: so) is no noun group.
  if (at < from || SourceOf(sn, at).find(' ') != std::string_view::npos) return false;
  const bool noun = DativeReadingAt(sn, at, WordClass::Noun);
  if (!noun && !DativeReadingAt(sn, at, WordClass::Adjective)) return false;
  int first = at;
  while (first - 1 >= from && DativeReadingAt(sn, first - 1, WordClass::Adjective)) --first;
  if (first - 1 >= from && SubclassIs(WordEntry(sn, first - 1, 1), WordClass::Preposition)) return false;
  for (int x = first; x <= at; ++x)
    DativeWordBecomesNominative(sn, x, x == at && noun ? WordClass::Noun : WordClass::Adjective);
  person = VerbPair(Person::Third, GroupNumber(WordEntry(sn, at, 1)));
  return true;
}

void BecomeModal(Sentence& sn, int w, std::string_view stem, FeaturePair person) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  StoreGermanForm(sn, w, 1, r, stem);
  TReadingEntry* e = EntryAt(r, 1);
  e->SetSourceClass(WordClass::Verb);
  e->SetTargetClass(WordClass::Verb);
  e->SetSourceVerbAspect(Aspect::Imperfective);
  e->Code30 = kZeroCode;
  e->FormClass = 0;
  e->InflKey0.clear();
  e->InflKey1.clear();
  e->InflKey2.clear();
  e->PrefixIndex = 0;
  e->InflVariant = 0;
  e->SetVerb(VerbType::Modal);
  e->SetParticiple(ParticipleKind::GeStripped);
  e->FeaturePairs.fill(FeaturePair{});
  e->Pair(1) = person;
  e->FeatureCount = 1;
  for (int k = 2; k <= r->EntryTotal; ++k) {
    TReadingEntry* x = EntryAt(r, k);
    x->Form = kUnsaidForm;
    x->SetSourceClass(WordClass::Adverb);
    x->SetTargetClass(WordClass::Adverb);
  }
}

// было or будет right after the word of the modal at w says its tense and
// writes nothing: было the past (Мне надо было уйти → Ich musste gehen),
// будет the present, which says the future too (Мне надо будет работать →
// Ich muss arbeiten). Answers whether it said the past.
bool TenseOfBeingAfter(Sentence& sn, int w) {
  const platform::String255 next = GetRussianSourceWord(sn, w + 1);
  if (next != kBylo.view() && next != kBudet.view()) return false;
  KeepFirstReading(sn, w + 1);
  rules_ru::AbsorbEntries(FirstReadingOf(sn, w + 1));
  return next == kBylo.view();
}

}  // namespace

void ImpersonalModal(Sentence& sn) {
  const bool question = FirstReadingOf(sn, sn.WordCount) != nullptr &&
                        FirstReadingOf(sn, sn.WordCount)->SourceText.view() == "?";
  for (int w = 1; w < sn.WordCount; ++w) {
    const Predicative* p = PredicativeOf(GetRussianSourceWord(sn, w).view());
    // The predicative adverb of the dictionary; a short form stays a predicate.
    if (p == nullptr || (!p->verb && !SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb))) continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    bool infinitive = false;
    for (int x = w + 1; x <= to && !infinitive; ++x) infinitive = IsInfinitiveAt(sn, x);
    if (!infinitive) continue;
    FeaturePair person = VerbPair(Person::Third, Number::Singular);
    // Over не, бы and adverbs: Мне бы очень хотелось → Ich möchte sehr.
    int before = w - 1;
    while (before > from &&
           (GetRussianSourceWord(sn, before) == kNe.view() || GetRussianSourceWord(sn, before) == kBy.view() ||
            (SubclassIs(WordEntry(sn, before, 1), WordClass::Adverb) && DativePersonAt(sn, before) == nullptr)))
      --before;
    // Adverbs may stand between a noun group and the word (Всем когда-нибудь
    // придётся умереть).
    int group = before;
    while (group > from && SubclassIs(WordEntry(sn, group, 1), WordClass::Adverb) &&
           !SubclassIs(WordEntry(sn, group, 1), WordClass::Noun))
      --group;
    bool pronoun = false;
    for (int x : {before, w + 1}) {
      if (x < from || x > to) continue;
      if (const DativeSubject* d = DativePersonAt(sn, x)) {
        DativeBecomesSubject(sn, x, *d);
        person = VerbPair(d->person, d->number);
        pronoun = true;
        break;
      }
    }
    // The modal of a pronoun or a noun group made its subject is marked: it
    // takes no man (ImpersonalSubject).
    const bool group_subject = !pronoun && DativeGroupBecomesSubject(sn, group, from, person);
    const bool past = TenseOfBeingAfter(sn, w) || p->past;
    // The past takes the number of the one who had to (нам пришлось: mussten).
    if (past) person = VerbPair(Person::None, person.NumberIs(Number::Plural) ? Number::Plural : Number::Singular);
    BecomeModal(sn, w, question ? p->asked : p->modal, person);
    if (group_subject || pronoun) WordEntry(sn, w, 1)->InflVariant = kOwnSubject;
  }
}

namespace {

// A word with one finished German form of class `code`, inserted at `at`.
bool InsertGermanWord(Sentence& sn, int at, std::string_view form, WordClass code) {
  if (!InsertPlaceholderWord(sn, at)) return false;
  TReading* r = FirstReadingOf(sn, at);
  TReadingEntry* e = EntryAt(r, 1);
  r->SourceText = "";
  e->Form = form;
  e->SetClasses(code);
  return true;
}

}  // namespace

void ImpersonalSubject(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    const Predicative* p = PredicativeOf(GetRussianSourceWord(sn, w).view());
    if (p == nullptr || !SubclassIs(e, WordClass::Verb) || e->Verb() != VerbType::Modal) continue;
    // никому нельзя: niemand darf, negated once.
    const bool nobody = w > 1 && GetRussianSourceWord(sn, w - 1) == kNikomu.view();
    if (p->word == kNelzya.view() && !nobody && InsertGermanWord(sn, w + 1, kNicht, WordClass::Adverb))
      FirstReadingOf(sn, w + 1)->SourceText = kNe.view();
    if (e->InflVariant == kOwnSubject || DativePersonAt(sn, w - 1) != nullptr || DativePersonAt(sn, w - 2) != nullptr ||
        DativePersonAt(sn, w + 1) != nullptr)
      continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    // At the clause start man comes first (Man darf nicht ...); after a
    // fronted word it follows the verb (Hier darf man ...).
    const int at = w == from ? w : w + 1;
    if (!InsertGermanWord(sn, at, kMan, WordClass::Noun)) continue;
    TReadingEntry* man = WordEntry(sn, at, 1);
    man->SetNounGender(Gender::Masculine);
    man->SetSourceNounGender(Gender::Masculine);
    w += 2;
  }
}

namespace {

bool IsPastVerbAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return false;
  const FeaturePair p = e->Pair(1);
  // No person, and the gender or plural of the subject.
  return p.PersonIs(Person::None) && (p.GenderIs(Gender::Masculine) || p.GenderIs(Gender::Plural) ||
                                      p.GenderIs(Gender::Feminine) || p.GenderIs(Gender::Neuter));
}

// The past verb of бы's clause: after it first (Я бы купил), else before it.
// A past verb that и or или joins to the conditional verb at v, in its
// clause up to `to`, shares its бы: Я бы приготовила ужин и встретила тебя →
// Ich würde ... bereiten und dich ... abholen (not und bin begegnet).
void JoinedVerbsConditional(Sentence& sn, int v, int to) {
  for (int x = v + 1; x < to; ++x) {
    const platform::String255& word = GetRussianSourceWord(sn, x);
    if (word != kI.view() && word != kIli.view()) continue;
    int y = x + 1;
    while (y < to && SubclassIs(WordEntry(sn, y, 1), WordClass::Adverb)) ++y;
    if (!IsPastVerbAt(sn, y)) continue;
    for (TReading* r = FirstReadingOf(sn, y); r != nullptr; r = r->Next) r->SetMark(WordMark::Conditional);
    x = y;
  }
}

int ConditionalVerbOf(Sentence& sn, int by, int from, int to) {
  for (int x = by + 1; x <= to; ++x)
    if (IsPastVerbAt(sn, x)) return x;
  for (int x = by - 1; x >= from; --x)
    if (IsPastVerbAt(sn, x)) return x;
  return 0;
}

}  // namespace

void ConditionalBy(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReadingEntry* by = WordEntry(sn, w, 1);
    if (by == nullptr || by->Form == kUnsaidForm || GetRussianSourceWord(sn, w) != kBy.view()) continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    bool concessive = false;
    for (int x = from; x <= to; ++x) concessive = concessive || GetRussianSourceWord(sn, x) == kNi.view();
    const int verb = concessive ? 0 : ConditionalVerbOf(sn, w, from, to);
    if (verb == 0) continue;
    Silence(sn, w);
    for (TReading* r = FirstReadingOf(sn, verb); r != nullptr; r = r->Next) r->SetMark(WordMark::Conditional);
    JoinedVerbsConditional(sn, verb, to);
  }
}

namespace {

// должен as the modal verb muss (made by the noun constructions' MustIsModal).
bool IsMustAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) && e->Verb() == VerbType::Modal &&
         IsFormOfMust(GetRussianSourceWord(sn, w).view());
}

}  // namespace

void MustInThePast(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsMustAt(sn, w) || !StartsWith(GetRussianSourceWord(sn, w + 1).view(), kByl.view()) ||
        !SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Verb))
      continue;
    Silence(sn, w + 1);
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      e->Pair(1) = VerbPair(Person::None, GroupNumber(e));
    }
  }
}

void MustNotIsMayNot(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (!IsMustAt(sn, w) || GetRussianSourceWord(sn, w - 1) != kNe.view()) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
      StoreGermanForm(sn, w, 1, r, kDuerfStem.view());
  }
}

namespace {

// The words the triggers name (russian_step_triggers.h).
constexpr std::string_view kNeWords[] = {kNe.view()};
constexpr std::string_view kPokaWords[] = {kPoka.view()};
constexpr std::string_view kByWords[] = {kBy.view()};

constexpr ru_de::ConstructionStep kVerbRuleSteps[] = {
    {SecondVerbAfterGoingIsItsPurpose, {.bases = lexicon::kVerbsOfGoingToDo}},
    {RussianVerbSenses},
    {PassiveOfThingDone},
    {ReflexiveNotPassive},
    {SichForVerbPhrase},
    {OneNegation, {.words = kNeWords}},
    {PoliteQuestionWithoutNe, {.words = kNeWords}},
    {LetUsPresent, {.words = kLetUsWords}},
    {BisForPokaNe, {.words = kPokaWords}},
    {PresentAfterConjunctionOfTime},
    {SecondPluralIsImperative},
    // Writes вы with its capital.
    {PoliteYouThroughout, {.words = kFormsOfVy}, true},
    {KnowIsWissen, {.bases = lexicon::kClauseObjectSenses}},
    {SayForReportedSpeech, {.bases = lexicon::kSpeechClauseSenses}},
    // The dative pronoun reads as its nominative.
    {ImpersonalModal, {.words = kModalPredicativeWords}, true},
    {MustInThePast, {.words = kFormsOfMust}},
    {MustNotIsMayNot, {.words = kFormsOfMust}},
    {QuantityNounSubject},
    {IndefiniteSubjectMan},
    {ConditionalBy, {.words = kByWords}},
};

}  // namespace

void RussianVerbRules(Sentence& sn) {
  static const ru_de::StepTriggerIndex index(kVerbRuleSteps);
  index.Run(sn);
}

}  // namespace mireld
