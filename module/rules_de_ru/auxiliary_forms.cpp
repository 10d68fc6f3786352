#include "module/rules_de_ru/auxiliary_forms.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/word_form_synthesis.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/future_conditional.h"
#include "module/rules_de_ru/german_rule_steps.h"
#include "platform/strings/literals.h"
#include "platform/strings/short_string.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using platform::ShortString;

using de_ru::First;

// A backward walk starts on the word's last member.
std::int16_t LastMember(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return static_cast<std::int16_t>(r == nullptr || r->EntryCount == 0 ? 1 : r->EntryCount);
}
ShortString<29> SourceWord(Sentence& sn, int w) { return ShortString<29>(GetGermanSourceWord(sn, w).view()); }
void DeleteWhere(Sentence& sn, int w, auto&& drop) {
  TReading* r = First(sn, w);
  while (r != nullptr) {
    if (!drop(r)) {
      r = r->Next;
      continue;
    }
    TReading* next = r->Next;
    DeleteReading(sn, w, r);
    if (r == nullptr) r = next;
  }
}

// The subject pronoun a plural auxiliary's walk back stops at: haben,
// hatten, wurden ... any of wir, ihr, sie; seid, wart ... ihr; sind, waren
// sie.
enum class PluralSubject { WirIhrOrSie, Ihr, Sie };

// One search for the auxiliary of one verb member, with the state its steps
// share.
class AuxFinder {
 public:
  AuxFinder(MorphologyContext& context, std::uint8_t& subjectWord, std::uint8_t subjectEntry, std::uint8_t moveAfter,
            std::int16_t verbWord, std::int16_t verbEntry, char side, EntryStepProc step, std::uint8_t& notFound)
      : cx(context),
        sn(context.sentence),
        subjectWord_(subjectWord),
        subjectEntry_(subjectEntry),
        moveAfter_(moveAfter),
        verbWord_(verbWord),
        verbEntry_(verbEntry),
        isLeft_(side == kTowardStart),
        step_(step),
        notFound_(notFound) {}

  void Run(std::uint8_t auxWord, std::uint8_t auxEntry) {
    notFound_ = 1;
    if (isLeft_ ? verbWord_ <= 1 : verbWord_ >= sn.WordCount - 1) return;
    status_ = 0;
    verbReading_ = First(sn, verbWord_);
    if (subjectWord_ != 0 && auxWord != 0 && auxEntry != 0) {
      auxWord_ = auxWord;
      auxEntry_ = auxEntry;
      ResolveAuxForm();
      return;
    }
    if (isLeft_) {
      auxWord_ = static_cast<std::int16_t>(verbWord_ - 1);
      auxEntry_ = LastMember(sn, auxWord_);
    } else {
      auxWord_ = static_cast<std::int16_t>(verbWord_ + 1);
      auxEntry_ = 1;
    }
    // Coordinated participles ("gelesen und geschrieben hat") are passed over.
    while (status_ != 2 && SubclassIs(AuxMember(), WordClass::Conjunction)) {
      Step();
      if (status_ == 2) break;
      const TReadingEntry* e = AuxMember();
      if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
          e->Participle() == ParticipleKind::GeStripped)
        Step();
      else
        break;
    }
    if (status_ == 2) return;
    // An infinitive of purpose right before its participle (einkaufen
    // gegangen, schlafen gegangen) is passed over: пошла покупать.
    if (isLeft_ && auxWord_ == verbWord_ - 1 && IsPlainInfinitive(AuxMember())) Step();
    while (status_ != 2 && !SubclassIs(AuxMember(), WordClass::Verb) &&
           !SubclassIs(AuxMember(), WordClass::Subordinator))
      Step();
    const TReadingEntry* verb = WordEntry(sn, verbWord_, verbEntry_);
    if (status_ != 2 && verb != nullptr && verb->Verb() == VerbType::Modal && SubclassIs(AuxMember(), WordClass::Verb))
      Step();
    ResolveAuxForm();
  }

 private:
  MorphologyContext& cx;
  Sentence& sn;
  std::uint8_t& subjectWord_;
  std::uint8_t subjectEntry_;
  std::uint8_t moveAfter_;
  std::int16_t verbWord_;
  std::int16_t verbEntry_;
  bool isLeft_;
  EntryStepProc step_;
  std::uint8_t& notFound_;

  std::int16_t auxWord_ = 0, auxEntry_ = 0, status_ = 0;
  std::int16_t subjWord_ = 0, subjEntry_ = 0;
  TReading* verbReading_ = nullptr;
  bool futureAuxiliary_ = false;
  ShortString<29> auxForm_, subjectForm_;

  void Step() { step_(sn, auxWord_, auxEntry_, status_); }
  static bool IsPlainInfinitive(const TReadingEntry* e) {
    return SubclassIs(e, WordClass::Verb) && e->VerbKind == 0 && e->PartKind == 0 &&
           (e->FormClass == 43 || e->FormClass == 45);
  }
  TReadingEntry* AuxMember() const { return WordEntry(sn, auxWord_, auxEntry_); }
  TReadingEntry* VerbMember() const { return EntryAt(verbReading_, verbEntry_); }
  VerbType VerbKindOfVerb() const {
    const TReadingEntry* v = VerbMember();
    return v != nullptr ? v->Verb() : VerbType::None;
  }
  void SetPair(Person person, Number number) {
    if (TReadingEntry* v = VerbMember()) {
      v->FeatureCount = 1;
      v->Pair(1).Set(person, number);
    }
  }
  // The Russian past: no person, the subject's gender (or the plural).
  void SetPast(Gender gender) {
    if (TReadingEntry* v = VerbMember()) {
      v->FeatureCount = 1;
      v->Pair(1).SetPast(gender);
    }
  }
  void SetPerson(Person person) {
    if (TReadingEntry* v = VerbMember()) v->Pair(1).SetPerson(person);
  }
  void MarkConditional() {
    if (verbReading_ != nullptr) verbReading_->SetMark(WordMark::Conditional);
  }
  bool NextIsWorden() const { return GetGermanSourceWord(sn, auxWord_ + 1) == kWorden; }

  void ResolveAuxForm() {
    if (status_ == 2) return;
    if (!IsAuxiliaryEntry(sn, auxWord_, auxEntry_)) return;
    if (isLeft_ ? SourceOf(sn, auxWord_ + 1) == "," : (auxWord_ == verbWord_ + 2 && SourceOf(sn, verbWord_ + 1) == ","))
      return;
    KeepAuxiliaryReadings(sn, auxWord_, auxEntry_);
    auxForm_ = SourceWord(sn, auxWord_);
    notFound_ = 0;
    ApplyForm();
    PastPassive();
    CommonTail();
  }

  void ApplyForm() {
    std::string_view f = auxForm_.view();
    const bool seinPerfect = VerbKindOfVerb() == VerbType::SeinPerfect;
    if ((f == kBin || f == kBist) && !seinPerfect) {
      SetPair(f == kBin ? Person::First : Person::Second, Number::Singular);
      CheckSeinParticiple();
    } else if (OneOf(f, kAuxiliariesOfDu)) {
      SetPast(Gender::Masculine);
      if (f == kWarst && !seinPerfect) CheckSeinParticiple();
      if (f == kWaerest.view() || f == kHaettest.view()) MarkConditional();
    } else if (f == kWerde) {
      bool ich = (subjectWord_ != 0 && GetGermanSourceWord(sn, subjectWord_) == kIch) || IchBeforeWord(auxWord_);
      SetPair(ich ? Person::First : Person::Third, Number::Singular);
      WerdenAfterVerb(Person::First, Number::Singular);
    } else if (f == kWirst) {
      SetPair(Person::Second, Number::Singular);
      WerdenAfterVerb(Person::Second, Number::Singular);
    } else if (f == kWird) {
      SetPair(Person::Third, Number::Singular);
      WerdenAfterVerb(Person::Third, Number::Singular);
    } else if (f == kWerdet) {
      SetPair(Person::Second, Number::Plural);
      if (subjectWord_ != 0 && GetGermanSourceWord(sn, subjectWord_) == kIhr)
        RewritePronoun(subjectWord_, kVy.view(), Gender::SecondPersonPlural);
      WerdenAfterVerb(Person::Second, Number::Plural);
    } else if (OneOf(f, kPluralAuxiliaries)) {
      SetPast(Gender::Plural);
      PluralWalk(PluralSubject::WirIhrOrSie);
      if (OneOf(f, kPluralConditionalAuxiliaries)) MarkConditional();
    } else if (OneOf(f, kAuxiliariesOfIhr)) {
      SetPast(Gender::Plural);
      PluralWalk(PluralSubject::Ihr);
      if ((f == kSeid || f == kWart) && !NextIsWorden() && !seinPerfect) {
        if (f == kSeid) SetPerson(Person::Second);
        CheckSeinParticiple();
      }
    } else if (f == kSind || f == kWaren) {
      SetPast(Gender::Plural);
      PluralWalk(PluralSubject::Sie);
      if (!NextIsWorden() && !seinPerfect) {
        if (f == kSind) SetPerson(Person::Third);
        CheckSeinParticiple();
      }
    } else if (OneOf(f, kSingularAuxiliaries)) {
      if (f == kWaere || f == kHaette.view()) MarkConditional();
      SingularSubject();
    } else if (!isLeft_) {
      SetPast(Gender::Masculine);
    }
  }

  // The pronoun keeps its capital through StoreRussianForm.
  void RewritePronoun(int w, std::string_view form, Gender gender) {
    KeepFirstReading(sn, w);
    TReading* r = First(sn, w);
    StoreRussianForm(sn, w, 1, r, form);
    if (TReadingEntry* e = EntryAt(r, 1)) {
      e->InflKey1 = "";
      e->SetSourceNounGender(gender);
      e->SetNounGender(gender);
    }
  }

  void StartSubjectCursor() {
    status_ = 0;
    if (subjectWord_ != 0) {
      subjWord_ = subjectWord_;
      subjEntry_ = subjectEntry_;
    }
  }

  void PluralWalk(PluralSubject walk) {
    StartSubjectCursor();
    if (subjectWord_ == 0) {
      subjWord_ = auxWord_;
      subjEntry_ = auxEntry_;
    }
    auto stops = [&]() {
      if (SubclassIs(WordEntry(sn, subjWord_, subjEntry_), WordClass::Noun)) return true;
      auto s = GetGermanSourceWord(sn, subjWord_);
      if (walk == PluralSubject::WirIhrOrSie) return s == kSie || s == kWir || s == kIhr;
      return s == (walk == PluralSubject::Ihr ? kIhr : kSie);
    };
    while (!stops()) {
      PrevEntry(sn, subjWord_, subjEntry_, status_);
      if (status_ == 2) return;
    }
    auto s = GetGermanSourceWord(sn, subjWord_);
    if (s == kSie && walk != PluralSubject::Ihr) {
      if (walk == PluralSubject::WirIhrOrSie && subjWord_ != 1 && SlotAt(sn, subjWord_).CapCode == 1)
        RewritePronoun(subjWord_, kVy.view(), Gender::SecondPersonPlural);
      else
        RewritePronoun(subjWord_, kOni.view(), Gender::Plural);
    } else if (s == kIhr && walk != PluralSubject::Sie) {
      RewritePronoun(subjWord_, kVy.view(), Gender::SecondPersonPlural);
    }
  }

  // A noun in the nominative, or a pronoun that can only be a subject here.
  bool IsSubjectHere() const {
    const TReadingEntry* e = WordEntry(sn, subjWord_, subjEntry_);
    if (!SubclassIs(e, WordClass::Noun)) return false;
    if (e->Pair(1).CaseIs(Case::Nominative)) return true;
    if (e->FeatureCount != 0) return false;
    std::string_view s = subjectForm_.view();
    return s == kEr || s == kEs || s == kIch || (s == kWir && auxForm_ == kWerden) ||
           (s == kSie && SourceOf(sn, subjWord_) != kPoliteSie);
  }
  void StepSubjectBack() {
    PrevEntry(sn, subjWord_, subjEntry_, status_);
    if (status_ != 2) subjectForm_ = SourceWord(sn, subjWord_);
    SkipBrackets();
  }
  void SkipBrackets() {
    if (status_ == 2 || SourceOf(sn, subjWord_) != kClosingBracket) return;
    while (status_ != 2 && SourceOf(sn, subjWord_) != kOpeningBracket) PrevEntry(sn, subjWord_, subjEntry_, status_);
    if (status_ != 2) subjectForm_ = SourceWord(sn, subjWord_);
  }
  // The gender the past takes from the subject: ich masculine, a noun or
  // pronoun its own; none for a word without one.
  Gender SubjectGender() const {
    if (subjectForm_ == kIch) return Gender::Masculine;
    const TReadingEntry* e = WordEntry(sn, subjWord_, subjEntry_);
    return (e != nullptr && e->Code32.size() == 1) ? e->SourceNounGender() : Gender::None;
  }
  void SeinPerson(bool checkKind) {
    std::string_view f = auxForm_.view();
    if ((f == kIst || f == kWar) && !NextIsWorden() && (!checkKind || VerbKindOfVerb() != VerbType::SeinPerfect)) {
      if (f == kIst) SetPerson(Person::Third);
      CheckSeinParticiple();
    }
  }

  void SingularSubject() {
    StartSubjectCursor();
    const bool werden = auxForm_ == kWerden;
    // Verb last (wenn die Frau gekommen ist): the subject stands in the
    // clause, after the word that opens it, never in the next clause.
    if (!isLeft_ && subjectWord_ == 0 && verbWord_ < auxWord_) {
      if (SubjectInVerbFinalClause()) SubjectFound(werden);
      else PluralOrPast(werden);
      return;
    }
    if (auxWord_ != 1) {
      if (subjectWord_ == 0) {
        subjWord_ = static_cast<std::int16_t>(auxWord_ - 1);
        subjEntry_ = LastMember(sn, subjWord_);
      }
      subjectForm_ = SourceWord(sn, subjWord_);
      SkipBrackets();
      while (status_ != 2 && !SubclassIs(WordEntry(sn, subjWord_, subjEntry_), WordClass::Verb) && !IsSubjectHere())
        StepSubjectBack();
      if (status_ != 2 && !SubclassIs(WordEntry(sn, subjWord_, subjEntry_), WordClass::Verb)) {
        SubjectFound(werden);
        return;
      }
    }
    SubjectAfterAuxiliary(werden);
  }

  bool OpensClause(int w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    return SourceOf(sn, w) == "," || SubclassIs(e, WordClass::Conjunction) || SubclassIs(e, WordClass::Subordinator) ||
           SubclassIs(e, WordClass::Dash) || SubclassIs(e, WordClass::ClauseBreak);
  }

  bool SubjectInVerbFinalClause() {
    int start = verbWord_;
    while (start > 1 && !OpensClause(start - 1)) --start;
    for (int w = start; w < verbWord_; ++w) {
      subjWord_ = static_cast<std::int16_t>(w);
      subjEntry_ = 1;
      subjectForm_ = SourceWord(sn, w);
      if (IsSubjectHere()) return true;
    }
    return false;
  }

  // The subject is at subjWord_, before the auxiliary.
  void SubjectFound(bool werden) {
    if (subjectForm_ == kIhr)
      RewritePronoun(subjWord_, kVy.view(), Gender::SecondPersonPlural);
    else if (subjectForm_ == kSie && !werden)
      RewritePronoun(subjWord_, kOna.view(), Gender::Feminine);
    if (werden) {
      const Person person = subjectForm_ == kWir ? Person::First : Person::Third;
      SetPair(person, Number::Plural);
      // Only a pronoun subject becomes "они"; a noun keeps its own word.
      if (subjectForm_ == kSie) RewritePronoun(subjWord_, kOni.view(), Gender::Plural);
      const TReadingEntry* v = VerbMember();
      if (v != nullptr) WerdenAfterVerb(v->Pair(1).Person(), v->Pair(1).Number());
      else WerdenAfterVerb(person, Number::Plural);
      return;
    }
    Gender gender = SubjectGender();
    if (subjectForm_ == kEs) {
      PrevEntry(sn, subjWord_, subjEntry_, status_);
      if (status_ != 2) {
        auto s = GetGermanSourceWord(sn, subjWord_);
        if (s == kIch || s == kEr) gender = Gender::Masculine;
      }
    }
    SetPast(gender);
    SeinPerson(true);
  }

  void SubjectAfterAuxiliary(bool werden) {
    // Nothing to the left: the subject may follow ("Hat er ...").
    status_ = 0;
    subjWord_ = static_cast<std::int16_t>(auxWord_ + 1);
    subjEntry_ = 1;
    if (!InSentence(sn, subjWord_)) status_ = 2;
    if (status_ != 2) subjectForm_ = SourceWord(sn, subjWord_);
    while (status_ != 2 && !IsSubjectHere()) {
      NextEntry(sn, subjWord_, subjEntry_, status_);
      if (status_ != 2) subjectForm_ = SourceWord(sn, subjWord_);
    }
    if (status_ == 2) {
      PluralOrPast(werden);
      return;
    }
    if (werden) {
      SetPair(subjectForm_ == kWir ? Person::First : Person::Third, Number::Plural);
      return;
    }
    SetPast(SubjectGender());
    SeinPerson(false);
  }

  // No subject found: werden's third person plural, else the masculine past.
  void PluralOrPast(bool werden) {
    if (werden) SetPair(Person::Third, Number::Plural);
    else SetPast(Gender::Masculine);
  }

  void WerdenAfterVerb(Person person, Number number) {
    const int next = verbWord_ + 1;
    if (!InSentence(sn, next) || GetGermanSourceWord(sn, next) != kWerden) return;
    KeepFirstReading(sn, next);
    if (TReadingEntry* e = WordEntry(sn, next, 1)) {
      e->SetSourceClass(WordClass::Adverb);
      e->SetTargetClass(WordClass::Adverb);
      e->Form = kUnsaidForm;
    }
    if (TReadingEntry* v = VerbMember()) {
      v->SetParticiple(ParticipleKind::FormBuilt);
      v->SetSourceClass(WordClass::ReflexiveVerb);
    }
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) {
      if (r == verbReading_) continue;
      TReadingEntry* e = EntryAt(r, verbEntry_);
      if (SubclassIs(e, WordClass::Verb)) e->SetSourceClass(WordClass::ReflexiveVerb);
    }
    if (TReadingEntry* a = WordEntry(sn, auxWord_, 1)) {
      a->Pair(1).Set(person, number);
      if (a->FeatureCount == 0) a->FeatureCount = 1;
    }
    ResolveWerdenFuture(sn, verbReading_, verbWord_, verbEntry_, auxWord_, 1);
    const TReadingEntry* a = WordEntry(sn, auxWord_, 1);
    futureAuxiliary_ = a != nullptr && a->Verb() == VerbType::Modal;
  }

  // wurde, wurden with a participle: the short participle, which synthesis
  // writes after был, where the verb has one (Der Brief wurde geschrieben →
  // Письмо было написано); else the verb's -ся form stays (рожались).
  void PastPassive() {
    if (!OneOf(auxForm_.view(), {kWurde, kWurden, kWurdest, kWurdet}) || NextIsWorden()) return;
    const TReadingEntry* v = VerbMember();
    if (v == nullptr ||
        !(v->Participle() == ParticipleKind::GeStripped || v->Participle() == ParticipleKind::WithoutGe) ||
        v->Verb() == VerbType::SeinPerfect)
      return;
    if (verbReading_->Mark() == WordMark::Conditional) return;
    CheckSeinParticiple();
  }

  // The short participle (and был) agree with the Russian noun of the
  // subject (Das Haus wurde verkauft → Дом был продан), not the German one.
  void RussianGenderOfSubject() {
    TReadingEntry* v = VerbMember();
    if (status_ == 2 || subjWord_ < 1 || v == nullptr || v->Pair(1).GenderIs(Gender::Plural)) return;
    if (!SubclassIs(WordEntry(sn, subjWord_, subjEntry_), WordClass::Noun)) return;
    const TReadingEntry* noun = de_ru::TargetMember(First(sn, subjWord_), subjEntry_);
    if (noun == nullptr || noun->Code30.empty()) return;
    const Gender g = noun->NounGender();
    if (g != Gender::Masculine && g != Gender::Feminine && g != Gender::Neuter) return;
    v->Pair(1).SetGender(g);
  }

  void CheckSeinParticiple() {
    bool hit = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, verbEntry_);
      if (e == nullptr) continue;
      // The participle rows carry no gender; form 4 is the short passive.
      auto ending = SynthesizeWordForm(cx, sn.Source->Direction, r, verbWord_, verbEntry_, 1, kParticipleGroup,
                                       e->InflKey2.view(), static_cast<char>(Gender::None), 4);
      if (!ending.empty()) hit = true;
      e->SetSourceClass(ending.empty() ? WordClass::ReflexiveVerb : WordClass::ShortAdjective);
    }
    if (!hit) return;
    const TReadingEntry* first = WordEntry(sn, verbWord_, verbEntry_);
    const FeaturePair saved = first != nullptr ? first->Pair(1) : FeaturePair{};
    DeleteWhere(sn, verbWord_, [&](TReading* r) {
      TReadingEntry* e = EntryAt(r, verbEntry_);
      if (e == nullptr) return false;
      if (!SubclassIs(e, WordClass::ShortAdjective)) return true;
      e->Pair(1) = saved;
      e->FeatureCount = 1;
      return false;
    });
    PerfectiveParticiple();
    // The verb's reading may have gone; its word's first reading stands in.
    bool kept = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) kept = kept || r == verbReading_;
    if (!kept) verbReading_ = First(sn, verbWord_);
    RussianGenderOfSubject();
  }

  // A short participle of a finished action is the perfective's (сказано,
  // not говорено), where the verb has one.
  void PerfectiveParticiple() {
    auto perfectiveAt = [&](TReading* r) {
      const TReadingEntry* t = de_ru::TargetMember(r, verbEntry_);
      return t != nullptr && t->VerbAspect() == Aspect::Perfective;
    };
    bool perfective = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) perfective = perfective || perfectiveAt(r);
    if (perfective) DeleteWhere(sn, verbWord_, [&](TReading* r) { return !perfectiveAt(r); });
  }

  void ClearParticlePairing(TReading* r) {
    if (r->EntryTotal <= verbEntry_) return;
    TReadingEntry* particle = EntryAt(r, verbEntry_ + 1);
    if (!SubclassIs(particle, WordClass::Preposition)) return;
    TReadingEntry* target = EntryAt(r, MatchEntryByClass(r, verbEntry_ + 1));
    if (target == nullptr) return;
    particle->SetSourceClass(WordClass::Zero);
    particle->Code32 = "";
    target->SetTargetClass(WordClass::Zero);
    target->Code30 = "";
  }

  bool IchBeforeWord(int a) {
    for (int w = a - 1; w >= 1; --w)
      if (GetGermanSourceWord(sn, w) == kIch) return true;
    return false;
  }

  void CommonTail() {
    TReadingEntry* verb = VerbMember();
    if (verb != nullptr && verb->Participle() != ParticipleKind::FormBuilt) verb->PartKind = 0;
    const TReadingEntry* aux = AuxMember();
    const VerbType auxKind = aux != nullptr ? aux->Verb() : VerbType::None;
    const bool conditional = verbReading_ != nullptr && verbReading_->Mark() == WordMark::Conditional;
    if (auxKind == VerbType::Werden ||
        (auxKind == VerbType::Sein && VerbKindOfVerb() != VerbType::SeinPerfect && !conditional)) {
      for (TReading* r = verbReading_; r != nullptr; r = r->Next) {
        TReadingEntry* e = EntryAt(r, verbEntry_);
        if (e == nullptr) continue;
        if (!SubclassIs(e, WordClass::ShortAdjective)) e->SetSourceClass(WordClass::ReflexiveVerb);
        if (e->ObjectKind() == VerbObject::Transitive) ClearParticlePairing(r);
      }
    }
    TReading* first = First(sn, verbWord_);
    const TReadingEntry* firstVerb = EntryAt(first, verbEntry_);
    if (first != nullptr && SlotAt(sn, verbWord_).ReadingCount > 1 && firstVerb != nullptr &&
        firstVerb->FeatureCount != 0) {
      for (TReading* r = first->Next; r != nullptr; r = r->Next) {
        TReadingEntry* e = EntryAt(r, verbEntry_);
        if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) ||
            !(e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe))
          continue;
        e->Pair(1) = firstVerb->Pair(1);
        e->PartKind = firstVerb->PartKind;
        e->FeatureCount = 1;
        if (first->Mark() == WordMark::Conditional) r->SetMark(WordMark::Conditional);
      }
    }
    // A second participle between the verb and the auxiliary keeps it.
    std::int16_t cw = verbWord_, ce = verbEntry_, st = 0;
    do {
      (isLeft_ ? PrevEntry : NextEntry)(sn, cw, ce, st);
    } while (st != 2 && !(SubclassIs(WordEntry(sn, cw, ce), WordClass::Verb) &&
                          WordEntry(sn, cw, ce)->Participle() == ParticipleKind::GeStripped));
    if (st != 2 && cw >= auxWord_) return;
    // The auxiliary yields no Russian word, also when the caller knew the
    // subject: kept, it would come out as a full verb ("иметь"). A werden
    // that became the Russian future auxiliary stays.
    if (!futureAuxiliary_) EmptyAuxiliary();
    MoveVerb();
    if (verbWord_ > 1 && verbWord_ < sn.WordCount - 1 && SourceOf(sn, verbWord_ - 1) == "," &&
        SourceOf(sn, verbWord_ + 1) == ",")
      if (TReadingEntry* e = WordEntry(sn, verbWord_ - 1, 1)) e->Form = kUnsaidForm;
  }

  void EmptyAuxiliary() {
    KeepFirstReading(sn, auxWord_);
    TReading* r = First(sn, auxWord_);
    if (r == nullptr || r->EntryTotal == 0) return;
    r->WordSpan = 1;
    r->EntryCount = r->EntryCount2 = r->EntryTotal = 1;
    TReadingEntry* e = EntryAt(r, 1);
    e->Form = kUnsaidForm;
    e->SetSourceClass(WordClass::Adverb);
    e->SetTargetClass(WordClass::Adverb);
    e->SetVerb(VerbType::Blank);
    e->SetParticiple(ParticipleKind::Blank);
  }

  // The verb, with a "nicht" right before it, goes right after the anchor.
  int MoveVerbAfter(int anchor) {
    if (BaseOfIsNicht(verbWord_ - 1)) {
      MoveWordLeft(sn, static_cast<std::int16_t>(anchor), static_cast<std::int16_t>(verbWord_ - 1));
      MoveWordLeft(sn, static_cast<std::int16_t>(anchor + 1), verbWord_);
      return 2;
    }
    MoveWordLeft(sn, static_cast<std::int16_t>(anchor), verbWord_);
    return 1;
  }
  bool BaseOfIsNicht(int w) {
    const TReading* r = First(sn, w);
    return r != nullptr && r->BaseText == kNicht;
  }
  void MoveVerb() {
    if (moveAfter_ != 0 && auxWord_ < moveAfter_ && moveAfter_ < verbWord_) {
      MoveVerbAfter(moveAfter_);
    } else if (auxWord_ < verbWord_) {
      int moved = MoveVerbAfter(auxWord_);
      if (subjectWord_ > auxWord_ && subjectWord_ < verbWord_) subjectWord_ = static_cast<std::uint8_t>(subjectWord_ + moved);
    }
  }
};

}  // namespace

void FindAuxVerb(MorphologyContext& cx, std::uint8_t /*kind*/, std::uint8_t& subjectWord, std::uint8_t subjectEntry,
                 std::uint8_t auxWord, std::uint8_t auxEntry, std::uint8_t moveAfter, std::int16_t verbWord,
                 std::int16_t verbEntry, char side, EntryStepProc step, std::uint8_t& notFound) {
  AuxFinder finder(cx, subjectWord, subjectEntry, moveAfter, verbWord, verbEntry, side, step, notFound);
  finder.Run(auxWord, auxEntry);
}

}  // namespace mireld
