/*
 * Finds the auxiliary that belongs to one verb member and carries its grammar over to the Russian
 * verb. FindAuxVerb builds one AuxFinder per call. Run walks a cursor from the verb toward the
 * given side, passing coordinated participles and a purpose infinitive, and ResolveAuxForm takes
 * the word it reaches only if that word is an auxiliary not set off by a comma. ApplyForm then
 * reads person, number or past gender from the auxiliary's German form, walking a second cursor to
 * a subject and rewriting its pronoun; short passive participles and a following werden are
 * settled after that. CommonTail empties the auxiliary and moves the verb beside it, and notFound
 * is 0 only once an auxiliary was taken.
 */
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
  // A missing reading, or a first reading with no members, gives member 1, so the cursor never
  // starts on member 0.
  return static_cast<std::int16_t>(r == nullptr || r->EntryCount == 0 ? 1 : r->EntryCount);
}
// Copies the German source form of word w into the ShortString<29> type that auxForm_ and
// subjectForm_ hold.
ShortString<29> SourceWord(Sentence& sn, int w) { return ShortString<29>(GetGermanSourceWord(sn, w).view()); }
// Removes each reading of word w for which drop returns true. The next pointer is taken before the
// delete so the walk goes on. drop may also edit a reading it keeps, as the one in
// CheckSeinParticiple does.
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
  // subjectWord and notFound are kept by reference, so the caller sees MoveVerb's shift of the
  // subject index and the found flag that Run and ResolveAuxForm set.
  AuxFinder(MorphologyContext& context, std::uint8_t& subjectWord, std::uint8_t subjectEntry, std::uint8_t moveAfter,
            std::int16_t verbWord, std::int16_t verbEntry, Direction side, std::uint8_t& notFound)
      : cx(context),
        sn(context.sentence),
        subjectWord_(subjectWord),
        subjectEntry_(subjectEntry),
        moveAfter_(moveAfter),
        verbWord_(verbWord),
        verbEntry_(verbEntry),
        side_(side),
        isLeft_(side == Direction::TowardStart),
        notFound_(notFound) {}

  void Run(std::uint8_t auxWord, std::uint8_t auxEntry) {
    // Starts as not found. Each early return below, in Run or in ResolveAuxForm, leaves it that
    // way, and only an accepted auxiliary clears it.
    notFound_ = 1;
    // A verb on word 1 has nothing to its left, and a verb at WordCount - 1 or beyond has nothing
    // to search to its right.
    if (isLeft_ ? verbWord_ <= 1 : verbWord_ >= sn.WordCount - 1) return;
    status_ = CursorStep::Moved;
    verbReading_ = First(sn, verbWord_);
    // The caller's auxiliary position is used as given only when a subject is known too; otherwise
    // the search below runs even if an auxiliary was passed.
    if (subjectWord_ != 0 && auxWord != 0 && auxEntry != 0) {
      aux_ = SentenceCursor{auxWord, auxEntry};
      ResolveAuxForm();
      return;
    }
    // The cursor starts on the word next to the verb: on that word's last member going left, on
    // its first member going right.
    if (isLeft_) {
      aux_.word = static_cast<std::int16_t>(verbWord_ - 1);
      aux_.entry = LastMember(sn, aux_.word);
    } else {
      aux_.word = static_cast<std::int16_t>(verbWord_ + 1);
      aux_.entry = 1;
    }
    // Coordinated participles ("gelesen und geschrieben hat") are passed over.
    while (!Blocked() && SubclassIs(AuxMember(), WordClass::Conjunction)) {
      Step();
      if (Blocked()) break;
      // After a conjunction, a GeStripped participle is stepped over as well and the loop looks at
      // the word after it; any other word ends the skipping with the cursor left on it.
      const TReadingEntry* e = AuxMember();
      if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
          e->Participle() == ParticipleKind::GeStripped)
        Step();
      else
        break;
    }
    // The cursor ran off the sentence while skipping, so there is no auxiliary and notFound_ keeps
    // its 1.
    if (Blocked()) return;
    // An infinitive of purpose right before its participle (einkaufen
    // gegangen, schlafen gegangen) is passed over: пошла покупать.
    if (isLeft_ && aux_.word == verbWord_ - 1 && IsPlainInfinitive(AuxMember())) Step();
    // The search stops at a subordinator as well as at a verb, and ResolveAuxForm then takes the
    // word only if IsAuxiliaryEntry accepts it.
    while (!Blocked() && !SubclassIs(AuxMember(), WordClass::Verb) &&
           !SubclassIs(AuxMember(), WordClass::Subordinator))
      Step();
    const TReadingEntry* verb = WordEntry(sn, verbWord_, verbEntry_);
    // For a modal verb, the first verb reached is passed by one more step. The word after it goes
    // to ResolveAuxForm with no further search.
    if (!Blocked() && verb != nullptr && verb->Verb() == VerbType::Modal && SubclassIs(AuxMember(), WordClass::Verb))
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
  Direction side_;
  bool isLeft_;
  std::uint8_t& notFound_;

  // The auxiliary search and the subject search; status_ is how the one
  // that moved last went.
  SentenceCursor aux_, subj_;
  // Moved keeps Blocked() false until a cursor step is refused. StartSubjectCursor and
  // SubjectAfterAuxiliary reset it before a subject search.
  CursorStep status_ = CursorStep::Moved;
  // The verb reading that the edits go to. It is the word's first reading when Run starts, and
  // CheckSeinParticiple points it again if a delete removed it.
  TReading* verbReading_ = nullptr;
  // True when WerdenAfterVerb leaves the auxiliary a modal; CommonTail then keeps the auxiliary as
  // a word.
  bool futureAuxiliary_ = false;
  ShortString<29> auxForm_, subjectForm_;

  void Step() {
    StepToward(aux_, sn, side_);
    status_ = aux_.last;
  }
  // Both cursors write the one status_, so Blocked() after a subject step says nothing about the
  // auxiliary search. That search is over before any subject step runs.
  void StepSubject(Direction way) {
    StepToward(subj_, sn, way);
    status_ = subj_.last;
  }
  bool Blocked() const { return status_ == CursorStep::Blocked; }
  // A verb member with no verb kind and no part kind whose form class is 43 or 45; only such a
  // member counts as the purpose infinitive that Run passes over.
  static bool IsPlainInfinitive(const TReadingEntry* e) {
    return SubclassIs(e, WordClass::Verb) && e->VerbKind == 0 && e->PartKind == 0 &&
           (e->FormClass == 43 || e->FormClass == 45);
  }
  TReadingEntry* AuxMember() const { return WordEntry(sn, aux_.word, aux_.entry); }
  TReadingEntry* VerbMember() const { return EntryAt(verbReading_, verbEntry_); }
  VerbType VerbKindOfVerb() const {
    const TReadingEntry* v = VerbMember();
    return v != nullptr ? v->Verb() : VerbType::None;
  }
  // Replaces the verb member's features with exactly one pair that holds person and number.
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
  // Gives the first pair a person without touching the rest of it. ApplyForm and SeinPerson call
  // it after SetPast for sind, seid and ist, while waren, wart and war keep a pair with no person.
  void SetPerson(Person person) {
    if (TReadingEntry* v = VerbMember()) v->Pair(1).SetPerson(person);
  }
  // Marks the verb's reading, not its member; PastPassive and CommonTail read that mark back.
  void MarkConditional() {
    if (verbReading_ != nullptr) verbReading_->SetMark(WordMark::Conditional);
  }
  // Looks at the word right after the auxiliary. Where that word is worden, the sein and wurde
  // branches leave the participle as it is.
  bool NextIsWorden() const { return GetGermanSourceWord(sn, aux_.word + 1) == kWorden; }

  void ResolveAuxForm() {
    if (Blocked()) return;
    if (!IsAuxiliaryEntry(sn, aux_.word, aux_.entry)) return;
    // A comma between the auxiliary and the verb refuses the match. Going left, this is a comma
    // right after the auxiliary; going right, only the case of verb, comma, auxiliary two words
    // on.
    if (isLeft_ ? SourceOf(sn, aux_.word + 1) == "," : (aux_.word == verbWord_ + 2 && SourceOf(sn, verbWord_ + 1) == ","))
      return;
    KeepAuxiliaryReadings(sn, aux_.word, aux_.entry);
    auxForm_ = SourceWord(sn, aux_.word);
    notFound_ = 0;
    // The order matters. ApplyForm sets the verb's features and may rewrite the subject.
    // PastPassive may then turn the verb into a short participle that copies those features.
    // CommonTail reads the resulting classes before it empties the auxiliary.
    ApplyForm();
    PastPassive();
    CommonTail();
  }

  void ApplyForm() {
    std::string_view f = auxForm_.view();
    // With a SeinPerfect verb, bin, bist, warst, seid, wart, sind and waren set features only and
    // never call CheckSeinParticiple.
    const bool seinPerfect = VerbKindOfVerb() == VerbType::SeinPerfect;
    if ((f == kBin || f == kBist) && !seinPerfect) {
      SetPair(f == kBin ? Person::First : Person::Second, Number::Singular);
      CheckSeinParticiple();
    } else if (OneOf(f, kAuxiliariesOfDu)) {
      SetPast(Gender::Masculine);
      if (f == kWarst && !seinPerfect) CheckSeinParticiple();
      if (f == kWaerest.view() || f == kHaettest.view()) MarkConditional();
    } else if (f == kWerde) {
      // werde is first person when the given subject is ich or IchBeforeWord finds one; otherwise
      // it is third person.
      bool ich = (subjectWord_ != 0 && GetGermanSourceWord(sn, subjectWord_) == kIch) || IchBeforeWord(aux_.word);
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
      // werdet rewrites its pronoun to вы only when the known subject is ihr; with no known
      // subject nothing is rewritten here.
      if (subjectWord_ != 0 && GetGermanSourceWord(sn, subjectWord_) == kIhr)
        RewritePronoun(subjectWord_, kVy.view(), Gender::SecondPersonPlural);
      WerdenAfterVerb(Person::Second, Number::Plural);
    } else if (OneOf(f, kPluralAuxiliaries)) {
      // The plural forms set the plural past first; PluralWalk then finds and rewrites the pronoun
      // without touching the verb again.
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
      // Only the singular forms search for a subject whose gender the past takes, or whose person
      // a werden future takes.
      SingularSubject();
    } else if (!isLeft_) {
      SetPast(Gender::Masculine);
    }
  }

  // The pronoun keeps its capital through StoreRussianForm.
  void RewritePronoun(int w, std::string_view form, Gender gender) {
    // The word's other readings are dropped first, so the Russian form and gender go onto the only
    // reading left. Both the source gender and the target gender are set, and InflKey1 is cleared.
    KeepFirstReading(sn, w);
    TReading* r = First(sn, w);
    StoreRussianForm(sn, w, 1, r, form);
    if (TReadingEntry* e = EntryAt(r, 1)) {
      e->InflKey1 = "";
      e->SetSourceNounGender(gender);
      e->SetNounGender(gender);
    }
  }

  // Puts the subject cursor on the caller's subject when there is one; otherwise the method that
  // calls this one places it.
  void StartSubjectCursor() {
    status_ = CursorStep::Moved;
    if (subjectWord_ != 0) {
      subj_.word = subjectWord_;
      subj_.entry = subjectEntry_;
    }
  }

  void PluralWalk(PluralSubject walk) {
    StartSubjectCursor();
    if (subjectWord_ == 0) {
      subj_.word = aux_.word;
      subj_.entry = aux_.entry;
    }
    // The walk stops at any noun, so a noun subject ends it before a pronoun further back is
    // reached. Only a stop on the pronoun itself rewrites anything.
    auto stops = [&]() {
      if (SubclassIs(WordEntry(sn, subj_.word, subj_.entry), WordClass::Noun)) return true;
      auto s = GetGermanSourceWord(sn, subj_.word);
      if (walk == PluralSubject::WirIhrOrSie) return s == kSie || s == kWir || s == kIhr;
      return s == (walk == PluralSubject::Ihr ? kIhr : kSie);
    };
    // Running off the start leaves every pronoun as it is, and the plural past already set stays.
    while (!stops()) {
      StepSubject(Direction::TowardStart);
      if (Blocked()) return;
    }
    auto s = GetGermanSourceWord(sn, subj_.word);
    if (s == kSie && walk != PluralSubject::Ihr) {
      // Under the wir-ihr-sie walk, a capitalised sie that is not word 1 is the polite вы. At word
      // 1, where German capitalises every word, or under the sind walk, it is они.
      if (walk == PluralSubject::WirIhrOrSie && subj_.word != 1 && SlotAt(sn, subj_.word).CapCode == 1)
        RewritePronoun(subj_.word, kVy.view(), Gender::SecondPersonPlural);
      else
        RewritePronoun(subj_.word, kOni.view(), Gender::Plural);
    } else if (s == kIhr && walk != PluralSubject::Sie) {
      RewritePronoun(subj_.word, kVy.view(), Gender::SecondPersonPlural);
    }
  }

  // A noun in the nominative, or a pronoun that can only be a subject here.
  bool IsSubjectHere() const {
    const TReadingEntry* e = WordEntry(sn, subj_.word, subj_.entry);
    if (!SubclassIs(e, WordClass::Noun)) return false;
    if (e->Pair(1).CaseIs(Case::Nominative)) return true;
    // A noun with features that are not nominative is refused; only a bare noun falls back on its
    // German form. That form is subjectForm_, so each caller sets it to the cursor's word before
    // asking.
    if (e->FeatureCount != 0) return false;
    std::string_view s = subjectForm_.view();
    // wir counts only beside werden, and sie counts only when its source differs from kPoliteSie.
    return s == kEr || s == kEs || s == kIch || (s == kWir && auxForm_ == kWerden) ||
           (s == kSie && SourceOf(sn, subj_.word) != kPoliteSie);
  }
  void StepSubjectBack() {
    StepSubject(Direction::TowardStart);
    if (!Blocked()) subjectForm_ = SourceWord(sn, subj_.word);
    SkipBrackets();
  }
  void SkipBrackets() {
    // A closing bracket sends the cursor back to its opening bracket, which becomes the current
    // word. The caller's loop steps on from there, so no word inside the brackets is taken as the
    // subject.
    if (Blocked() || SourceOf(sn, subj_.word) != kClosingBracket) return;
    while (!Blocked() && SourceOf(sn, subj_.word) != kOpeningBracket) StepSubject(Direction::TowardStart);
    if (!Blocked()) subjectForm_ = SourceWord(sn, subj_.word);
  }
  // The gender the past takes from the subject: ich masculine, a noun or
  // pronoun its own; none for a word without one.
  Gender SubjectGender() const {
    // A gender is read only from a member whose Code32 is exactly one character long.
    if (subjectForm_ == kIch) return Gender::Masculine;
    const TReadingEntry* e = WordEntry(sn, subj_.word, subj_.entry);
    return (e != nullptr && e->Code32.size() == 1) ? e->SourceNounGender() : Gender::None;
  }
  // A verb that takes sein in its perfect says a past there, on either
  // side of its subject: ist der Gast gefahren → гость ехал, not едется.
  void SeinPerson() {
    std::string_view f = auxForm_.view();
    if ((f == kIst || f == kWar) && !NextIsWorden() && VerbKindOfVerb() != VerbType::SeinPerfect) {
      if (f == kIst) SetPerson(Person::Third);
      CheckSeinParticiple();
    }
  }

  void SingularSubject() {
    StartSubjectCursor();
    // werden is true when the auxiliary's German form is werden. The subject then sets a plural
    // person instead of a past gender.
    const bool werden = auxForm_ == kWerden;
    // Verb last (wenn die Frau gekommen ist): the subject stands in the
    // clause, after the word that opens it, never in the next clause.
    if (!isLeft_ && subjectWord_ == 0 && verbWord_ < aux_.word) {
      // A subject missing from the clause leads straight to PluralOrPast, with no look past the
      // clause's start.
      if (SubjectInVerbFinalClause()) SubjectFound(werden);
      else PluralOrPast(werden);
      return;
    }
    // An auxiliary on word 1 has nothing before it, so the subject is sought after it.
    if (aux_.word != 1) {
      if (subjectWord_ == 0) {
        subj_.word = static_cast<std::int16_t>(aux_.word - 1);
        subj_.entry = LastMember(sn, subj_.word);
      }
      subjectForm_ = SourceWord(sn, subj_.word);
      SkipBrackets();
      // Stopping on a verb, or running off the start, sends the search to the words after the
      // auxiliary instead.
      while (!Blocked() && !SubclassIs(WordEntry(sn, subj_.word, subj_.entry), WordClass::Verb) && !IsSubjectHere())
        StepSubjectBack();
      if (!Blocked() && !SubclassIs(WordEntry(sn, subj_.word, subj_.entry), WordClass::Verb)) {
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
      subj_.word = static_cast<std::int16_t>(w);
      subj_.entry = 1;
      subjectForm_ = SourceWord(sn, w);
      if (IsSubjectHere()) return true;
    }
    return false;
  }

  // The subject is at subj_.word, before the auxiliary.
  void SubjectFound(bool werden) {
    // ihr always becomes вы. sie becomes она only without werden; with werden it becomes the
    // plural они below.
    if (subjectForm_ == kIhr)
      RewritePronoun(subj_.word, kVy.view(), Gender::SecondPersonPlural);
    else if (subjectForm_ == kSie && !werden)
      RewritePronoun(subj_.word, kOna.view(), Gender::Feminine);
    if (werden) {
      const Person person = subjectForm_ == kWir ? Person::First : Person::Third;
      SetPair(person, Number::Plural);
      // Only a pronoun subject becomes "они"; a noun keeps its own word.
      if (subjectForm_ == kSie) RewritePronoun(subj_.word, kOni.view(), Gender::Plural);
      const TReadingEntry* v = VerbMember();
      // The pair just set is read back from the verb member; without that member, the person
      // computed here is passed on.
      if (v != nullptr) WerdenAfterVerb(v->Pair(1).Person(), v->Pair(1).Number());
      else WerdenAfterVerb(person, Number::Plural);
      return;
    }
    Gender gender = SubjectGender();
    // es takes the masculine when the word before it is ich or er; otherwise es keeps its own
    // gender. The subject cursor stays on that earlier word. A blocked step leaves status_
    // Blocked, and RussianGenderOfSubject then does nothing.
    if (subjectForm_ == kEs) {
      StepSubject(Direction::TowardStart);
      if (!Blocked()) {
        auto s = GetGermanSourceWord(sn, subj_.word);
        if (s == kIch || s == kEr) gender = Gender::Masculine;
      }
    }
    SetPast(gender);
    SeinPerson();
  }

  void SubjectAfterAuxiliary(bool werden) {
    // Nothing to the left: the subject may follow ("Hat er ...").
    status_ = CursorStep::Moved;
    // The scan starts on the word after the auxiliary and moves toward the end until it finds a
    // subject. A first word outside the sentence blocks it at once.
    subj_.word = static_cast<std::int16_t>(aux_.word + 1);
    subj_.entry = 1;
    if (!InSentence(sn, subj_.word)) status_ = CursorStep::Blocked;
    if (!Blocked()) subjectForm_ = SourceWord(sn, subj_.word);
    while (!Blocked() && !IsSubjectHere()) {
      StepSubject(Direction::TowardEnd);
      if (!Blocked()) subjectForm_ = SourceWord(sn, subj_.word);
    }
    if (Blocked()) {
      PluralOrPast(werden);
      return;
    }
    // Unlike in SubjectFound, a werden subject found after the auxiliary sets only the pair, with
    // no pronoun rewrite and no WerdenAfterVerb call.
    if (werden) {
      SetPair(subjectForm_ == kWir ? Person::First : Person::Third, Number::Plural);
      return;
    }
    SetPast(SubjectGender());
    SeinPerson();
  }

  // No subject found: werden's third person plural, else the masculine past.
  void PluralOrPast(bool werden) {
    if (werden) SetPair(Person::Third, Number::Plural);
    else SetPast(Gender::Masculine);
  }

  void WerdenAfterVerb(Person person, Number number) {
    const int next = verbWord_ + 1;
    // Acts only when the German word right after the verb is werden. That word then becomes an
    // unsaid adverb, and the verb gets the reflexive-verb class in every reading.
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
    if (TReadingEntry* a = WordEntry(sn, aux_.word, 1)) {
      a->Pair(1).Set(person, number);
      if (a->FeatureCount == 0) a->FeatureCount = 1;
    }
    // The auxiliary's person and number are written before ResolveWerdenFuture runs, since that
    // call is handed the auxiliary's first member.
    ResolveWerdenFuture(sn, verbReading_, verbWord_, verbEntry_, aux_.word, 1);
    const TReadingEntry* a = WordEntry(sn, aux_.word, 1);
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
    // A conditional mark that ApplyForm set earlier stops the short participle here.
    if (verbReading_->Mark() == WordMark::Conditional) return;
    CheckSeinParticiple();
  }

  // The short participle (and был) agree with the Russian noun of the
  // subject (Das Haus wurde verkauft → Дом был продан), not the German one.
  void RussianGenderOfSubject() {
    TReadingEntry* v = VerbMember();
    // Only a singular verb is adjusted. A subject that is not a noun, or whose Russian member has
    // no Code30, leaves the gender that ApplyForm set.
    if (Blocked() || subj_.word < 1 || v == nullptr || v->Pair(1).GenderIs(Gender::Plural)) return;
    if (!SubclassIs(WordEntry(sn, subj_.word, subj_.entry), WordClass::Noun)) return;
    const TReadingEntry* noun = TargetMemberOf(First(sn, subj_.word), subj_.entry);
    if (noun == nullptr || noun->Code30.empty()) return;
    const Gender g = noun->NounGender();
    // Only masculine, feminine or neuter is written; any other gender read from the Russian noun
    // leaves the verb as it was.
    if (g != Gender::Masculine && g != Gender::Feminine && g != Gender::Neuter) return;
    v->Pair(1).SetGender(g);
  }

  void CheckSeinParticiple() {
    bool hit = false;
    // Every reading of the verb gets a class. A reading that synthesises a short passive form
    // becomes a short adjective and every other one a reflexive verb, so when none succeeds the
    // whole word ends up in the reflexive class.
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
    // The first reading's pair is saved before the delete. The surviving short-participle readings
    // then carry the person, number or gender that ApplyForm set, even if that first reading goes.
    const FeaturePair saved = first != nullptr ? first->Pair(1) : FeaturePair{};
    DeleteWhere(sn, verbWord_, [&](TReading* r) {
      TReadingEntry* e = EntryAt(r, verbEntry_);
      if (e == nullptr) return false;
      if (!SubclassIs(e, WordClass::ShortAdjective)) return true;
      e->Pair(1) = saved;
      e->FeatureCount = 1;
      return false;
    });
    // PerfectiveParticiple may narrow the survivors further, so verbReading_ is checked only after
    // both deletes.
    PerfectiveParticiple();
    // The verb's reading may have gone; its word's first reading stands in.
    bool kept = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) kept = kept || r == verbReading_;
    if (!kept) verbReading_ = First(sn, verbWord_);
    // The subject cursor from ApplyForm is still in place, so the participle's gender comes from
    // that word's Russian noun.
    RussianGenderOfSubject();
  }

  // A short participle of a finished action is the perfective's (сказано,
  // not говорено), where the verb has one.
  void PerfectiveParticiple() {
    auto perfectiveAt = [&](TReading* r) {
      const TReadingEntry* t = TargetMemberOf(r, verbEntry_);
      return t != nullptr && t->VerbAspect() == Aspect::Perfective;
    };
    bool perfective = false;
    for (TReading* r = First(sn, verbWord_); r != nullptr; r = r->Next) perfective = perfective || perfectiveAt(r);
    if (perfective) DeleteWhere(sn, verbWord_, [&](TReading* r) { return !perfectiveAt(r); });
  }

  void ClearParticlePairing(TReading* r) {
    // Looks only at the member right after the verb member in this reading. When that member is a
    // preposition with a Russian member, both sides get class Zero and empty codes.
    if (r->EntryTotal <= verbEntry_) return;
    TReadingEntry* particle = EntryAt(r, verbEntry_ + 1);
    if (!SubclassIs(particle, WordClass::Preposition)) return;
    TReadingEntry* target = TargetMemberOf(r, verbEntry_ + 1);
    if (target == nullptr) return;
    particle->SetSourceClass(WordClass::Zero);
    particle->Code32 = "";
    target->SetTargetClass(WordClass::Zero);
    target->Code30 = "";
  }

  // Scans everything before a, not only the current clause, so an ich in an earlier clause also
  // makes werde first person.
  bool IchBeforeWord(int a) {
    for (int w = a - 1; w >= 1; --w)
      if (GetGermanSourceWord(sn, w) == kIch) return true;
    return false;
  }

  void CommonTail() {
    TReadingEntry* verb = VerbMember();
    // PartKind is cleared on the verb member unless WerdenAfterVerb marked it FormBuilt.
    if (verb != nullptr && verb->Participle() != ParticipleKind::FormBuilt) verb->PartKind = 0;
    const TReadingEntry* aux = AuxMember();
    const VerbType auxKind = aux != nullptr ? aux->Verb() : VerbType::None;
    const bool conditional = verbReading_ != nullptr && verbReading_->Mark() == WordMark::Conditional;
    // With a werden auxiliary, or a sein one whose verb is neither SeinPerfect nor conditional,
    // the readings from verbReading_ on become reflexive verbs unless they are already short
    // adjectives. Readings before verbReading_ are not touched.
    if (auxKind == VerbType::Werden ||
        (auxKind == VerbType::Sein && VerbKindOfVerb() != VerbType::SeinPerfect && !conditional)) {
      for (TReading* r = verbReading_; r != nullptr; r = r->Next) {
        TReadingEntry* e = EntryAt(r, verbEntry_);
        if (e == nullptr) continue;
        if (!SubclassIs(e, WordClass::ShortAdjective)) e->SetSourceClass(WordClass::ReflexiveVerb);
        // A transitive reading also loses its pairing with the preposition member after it.
        if (e->ObjectKind() == VerbObject::Transitive) ClearParticlePairing(r);
      }
    }
    TReading* first = First(sn, verbWord_);
    const TReadingEntry* firstVerb = EntryAt(first, verbEntry_);
    // When the word still has several readings, the first reading's verb features are copied to
    // the participle members of the others, along with the conditional mark. Every reading left
    // then carries the same person and gender.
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
    SentenceCursor c{verbWord_, verbEntry_};
    bool found = false;
    do {
      found = StepToward(c, sn, side_);
    } while (found && !(SubclassIs(WordEntry(sn, c), WordClass::Verb) &&
                        WordEntry(sn, c)->Participle() == ParticipleKind::GeStripped));
    // Going left, the cursor walks down from the verb, so a hit at or above the auxiliary's index
    // lies between the two. The auxiliary is then kept and the verb is not moved.
    if (found && c.word >= aux_.word) return;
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
    KeepFirstReading(sn, aux_.word);
    TReading* r = First(sn, aux_.word);
    if (r == nullptr || r->EntryTotal == 0) return;
    // The auxiliary's only reading is cut to one word and one member, and that member becomes an
    // unsaid adverb with a blank verb type and participle.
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
    // MoveWordLeft places a word right after the anchor. nicht goes first and the verb follows at
    // anchor + 1, so hat das Buch nicht gelesen becomes hat nicht gelesen das Buch. The return
    // value is the number of words moved.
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
    // A caller's anchor is used only when it lies strictly between the auxiliary and the verb; in
    // that case the subject index is left as it is.
    if (moveAfter_ != 0 && aux_.word < moveAfter_ && moveAfter_ < verbWord_) {
      MoveVerbAfter(moveAfter_);
    } else if (aux_.word < verbWord_) {
      int moved = MoveVerbAfter(aux_.word);
      // A subject between the auxiliary and the verb is pushed right by the words moved in front
      // of it. In hat er das Buch gelesen, with hat as word 1, the verb lands on word 2 and er
      // becomes word 3.
      if (subjectWord_ > aux_.word && subjectWord_ < verbWord_) subjectWord_ = static_cast<std::uint8_t>(subjectWord_ + moved);
    }
  }
};

}  // namespace

void FindAuxVerb(MorphologyContext& cx, std::uint8_t /*kind*/, std::uint8_t& subjectWord, std::uint8_t subjectEntry,
                 std::uint8_t auxWord, std::uint8_t auxEntry, std::uint8_t moveAfter, std::int16_t verbWord,
                 std::int16_t verbEntry, Direction side, std::uint8_t& notFound) {
  AuxFinder finder(cx, subjectWord, subjectEntry, moveAfter, verbWord, verbEntry, side, notFound);
  finder.Run(auxWord, auxEntry);
}

}  // namespace mireld
