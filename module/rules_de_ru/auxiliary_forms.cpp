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
        isLeft_(side == 'l'),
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
  char VerbKindOfVerb() const {
    const TReadingEntry* v = VerbMember();
    return v != nullptr ? v->VerbKind : 0;
  }
  void SetPair(char person, char number) {
    if (TReadingEntry* v = VerbMember()) {
      v->FeatureCount = 1;
      v->Pair(1) = FeaturePair{{person, number}};
    }
  }
  void SetPerson(char person) {
    if (TReadingEntry* v = VerbMember()) v->Pair(1).c[0] = person;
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
    const char vk = VerbKindOfVerb();
    if ((f == kBin || f == kBist) && vk != 'f') {
      SetPair(f == kBin ? '1' : '2', '1');
      CheckSeinParticiple();
    } else if (OneOf(f, kAuxiliariesOfDu)) {
      SetPair('0', '1');
      if (f == kWarst && vk != 'f') CheckSeinParticiple();
      if (f == kWaerest.view() || f == kHaettest.view()) MarkConditional();
    } else if (f == kWerde) {
      bool ich = (subjectWord_ != 0 && GetGermanSourceWord(sn, subjectWord_) == kIch) || IchBeforeWord(auxWord_);
      SetPair(ich ? '1' : '3', '1');
      WerdenAfterVerb('1', '1');
    } else if (f == kWirst) {
      SetPair('2', '1');
      WerdenAfterVerb('2', '1');
    } else if (f == kWird) {
      SetPair('3', '1');
      WerdenAfterVerb('3', '1');
    } else if (f == kWerdet) {
      SetPair('2', '2');
      if (subjectWord_ != 0 && GetGermanSourceWord(sn, subjectWord_) == kIhr)
        RewritePronoun(subjectWord_, kVy.view(), "8");
      WerdenAfterVerb('2', '2');
    } else if (OneOf(f, kPluralAuxiliaries)) {
      SetPair('0', '2');
      PluralWalk('A');
      if (OneOf(f, kPluralConditionalAuxiliaries)) MarkConditional();
    } else if (OneOf(f, kAuxiliariesOfIhr)) {
      SetPair('0', '2');
      PluralWalk('B');
      if ((f == kSeid || f == kWart) && !NextIsWorden() && vk != 'f') {
        if (f == kSeid) SetPerson('2');
        CheckSeinParticiple();
      }
    } else if (f == kSind || f == kWaren) {
      SetPair('0', '2');
      PluralWalk('C');
      if (!NextIsWorden() && vk != 'f') {
        if (f == kSind) SetPerson('3');
        CheckSeinParticiple();
      }
    } else if (OneOf(f, kSingularAuxiliaries)) {
      if (f == kWaere.view() || f == kHaette.view()) MarkConditional();
      SingularSubject();
    } else if (!isLeft_) {
      SetPair('0', '1');
    }
  }

  // The pronoun keeps its capital through StoreRussianForm.
  void RewritePronoun(int w, std::string_view form, std::string_view code) {
    KeepFirstReading(sn, w);
    TReading* r = First(sn, w);
    StoreRussianForm(sn, w, 1, r, form);
    if (TReadingEntry* e = EntryAt(r, 1)) {
      e->InflKey1 = "";
      e->Code32 = code;
      e->Code30 = code;
    }
  }

  void StartSubjectCursor() {
    status_ = 0;
    if (subjectWord_ != 0) {
      subjWord_ = subjectWord_;
      subjEntry_ = subjectEntry_;
    }
  }

  void PluralWalk(char walk) {
    StartSubjectCursor();
    if (subjectWord_ == 0) {
      subjWord_ = auxWord_;
      subjEntry_ = auxEntry_;
    }
    auto stops = [&]() {
      if (SubclassIs(WordEntry(sn, subjWord_, subjEntry_), WordClass::Noun)) return true;
      auto s = GetGermanSourceWord(sn, subjWord_);
      if (walk == 'A') return s == kSie || s == kWir || s == kIhr;
      return s == (walk == 'B' ? kIhr : kSie);
    };
    while (!stops()) {
      PrevEntry(sn, subjWord_, subjEntry_, status_);
      if (status_ == 2) return;
    }
    auto s = GetGermanSourceWord(sn, subjWord_);
    if (s == kSie && walk != 'B') {
      if (walk == 'A' && subjWord_ != 1 && SlotAt(sn, subjWord_).CapCode == 1)
        RewritePronoun(subjWord_, kVy.view(), "8");
      else
        RewritePronoun(subjWord_, kOni.view(), "2");
    } else if (s == kIhr && walk != 'C') {
      RewritePronoun(subjWord_, kVy.view(), "8");
    }
  }

  // A noun in the nominative, or a pronoun that can only be a subject here.
  bool IsSubjectHere() const {
    const TReadingEntry* e = WordEntry(sn, subjWord_, subjEntry_);
    if (!SubclassIs(e, WordClass::Noun)) return false;
    if (e->Pair(1).c[0] == '1') return true;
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
    if (status_ == 2 || SourceOf(sn, subjWord_) != ")") return;
    while (status_ != 2 && SourceOf(sn, subjWord_) != "(") PrevEntry(sn, subjWord_, subjEntry_, status_);
    if (status_ != 2) subjectForm_ = SourceWord(sn, subjWord_);
  }
  char SubjectDigit() const {
    if (subjectForm_ == kIch) return '1';
    const TReadingEntry* e = WordEntry(sn, subjWord_, subjEntry_);
    return (e != nullptr && e->Code32.size() == 1) ? e->Code32[1] : '0';
  }
  void SeinPerson(bool checkKind) {
    std::string_view f = auxForm_.view();
    if ((f == kIst || f == kWar) && !NextIsWorden() && (!checkKind || VerbKindOfVerb() != 'f')) {
      if (f == kIst) SetPerson('3');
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
      else SetPair(werden ? '3' : '0', werden ? '2' : '1');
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
      RewritePronoun(subjWord_, kVy.view(), "8");
    else if (subjectForm_ == kSie && !werden)
      RewritePronoun(subjWord_, kOna.view(), "3");
    if (werden) {
      const bool wir = subjectForm_ == kWir;
      SetPair(wir ? '1' : '3', '2');
      // Only a pronoun subject becomes "они"; a noun keeps its own word.
      if (subjectForm_ == kSie) RewritePronoun(subjWord_, kOni.view(), "2");
      const TReadingEntry* v = VerbMember();
      const FeaturePair pair = v != nullptr ? v->Pair(1) : FeaturePair{{wir ? '1' : '3', '2'}};
      WerdenAfterVerb(pair.c[0], pair.c[1]);
      return;
    }
    char digit = SubjectDigit();
    if (subjectForm_ == kEs) {
      PrevEntry(sn, subjWord_, subjEntry_, status_);
      if (status_ != 2) {
        auto s = GetGermanSourceWord(sn, subjWord_);
        if (s == kIch || s == kEr) digit = '1';
      }
    }
    SetPair('0', digit);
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
      SetPair(werden ? '3' : '0', werden ? '2' : '1');
      return;
    }
    if (werden) {
      SetPair(subjectForm_ == kWir ? '1' : '3', '2');
      return;
    }
    SetPair('0', SubjectDigit());
    SeinPerson(false);
  }

  void WerdenAfterVerb(char person, char number) {
    const int next = verbWord_ + 1;
    if (!InSentence(sn, next) || GetGermanSourceWord(sn, next) != kWerden) return;
    KeepFirstReading(sn, next);
    if (TReadingEntry* e = WordEntry(sn, next, 1)) {
      e->SetSourceClass(WordClass::Adverb);
      e->SetTargetClass(WordClass::Adverb);
      e->Form = "*";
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
      a->Pair(1) = FeaturePair{{person, number}};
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
    if (status_ == 2 || subjWord_ < 1 || v == nullptr || v->Pair(1).c[1] == '2') return;
    if (!SubclassIs(WordEntry(sn, subjWord_, subjEntry_), WordClass::Noun)) return;
    const TReadingEntry* noun = de_ru::TargetMember(First(sn, subjWord_), subjEntry_);
    if (noun == nullptr || noun->Code30.empty()) return;
    const char g = noun->Code30[1];
    if (g != '1' && g != '3' && g != '4') return;
    v->Pair(1).c[1] = g;
  }

  void CheckSeinParticiple() {
    bool hit = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, verbEntry_);
      if (e == nullptr) continue;
      auto ending = SynthesizeWordForm(cx, sn.Source->Direction, r, verbWord_, verbEntry_, 1, "40",
                                       e->InflKey2.view(), '0', 4);
      if (!ending.empty()) hit = true;
      e->SubclassCode = ending.empty() ? "w" : "s";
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
    auto aspect = [&](TReading* r) {
      const TReadingEntry* t = de_ru::TargetMember(r, verbEntry_);
      return t != nullptr && !t->Code30.empty() ? t->Code30[1] : '\0';
    };
    bool perfective = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) perfective = perfective || aspect(r) == '3';
    if (perfective) DeleteWhere(sn, verbWord_, [&](TReading* r) { return aspect(r) != '3'; });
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
    const char auxKind = aux != nullptr ? aux->VerbKind : 0;
    const bool conditional = verbReading_ != nullptr && verbReading_->Mark() == WordMark::Conditional;
    if (auxKind == 'w' || (auxKind == 's' && VerbKindOfVerb() != 'f' && !conditional)) {
      for (TReading* r = verbReading_; r != nullptr; r = r->Next) {
        TReadingEntry* e = EntryAt(r, verbEntry_);
        if (e == nullptr) continue;
        if (!SubclassIs(e, WordClass::ShortAdjective)) e->SetSourceClass(WordClass::ReflexiveVerb);
        if (e->InflVariant == 't') ClearParticlePairing(r);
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
      if (TReadingEntry* e = WordEntry(sn, verbWord_ - 1, 1)) e->Form = "*";
  }

  void EmptyAuxiliary() {
    KeepFirstReading(sn, auxWord_);
    TReading* r = First(sn, auxWord_);
    if (r == nullptr || r->EntryTotal == 0) return;
    r->WordSpan = 1;
    r->EntryCount = r->EntryCount2 = r->EntryTotal = 1;
    TReadingEntry* e = EntryAt(r, 1);
    e->Form = "*";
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
