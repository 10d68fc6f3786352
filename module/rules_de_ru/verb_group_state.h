// Working state of one verb-group resolution, shared by the ending handlers.
// Only the verb-group files include it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_table.h"
#include "module/rules_de_ru/german_rule_steps.h"

namespace mireld {
namespace verb_group {

struct VerbGroupCall {
  explicit VerbGroupCall(Sentence& sentence) : sn(sentence) {}

  Sentence& sn;
  // Arguments of the call.
  std::uint8_t Kind = 0;
  std::int16_t Slot = 0;
  std::int16_t Member = 0;
  std::int16_t GivenSubjSlot = 0;
  std::int16_t GivenSubjMember = 0;
  Direction Way = Direction::TowardStart;
  std::uint8_t* Retry = nullptr;

  TReading* CurVerbReading = nullptr;
  FormString VerbText;
  std::uint8_t StemSlots[4] = {0, 0, 0, 0};
  std::int16_t SubjSlot = 0;
  std::int16_t SubjMember = 0;
  FormString SubjText;
  std::uint8_t SubjFound = 0;
  CursorStep SearchStatus = CursorStep::Moved;
  std::int16_t PairIndex = 1;

  // The verb member; never null once the resolution has started.
  TReadingEntry* Verb() const { return EntryOf(CurVerbReading, Member); }
  bool VerbIsModal() const { return Verb()->Verb() == VerbType::Modal; }
  void SetRetry() const { *Retry = 1; }
  void MarkConditional() const { CurVerbReading->SetMark(WordMark::Conditional); }

  // Pair PairIndex of the verb: a present's person and number; a past's
  // Person::None and the subject's gender (a modal's должна: person and gender).
  void Add(Person person, Number number);
  void Add(Person person, Gender gender);
  // A further pair, after the last one.
  void Append(Person person, Number number);
  void Append(Person person, Gender gender);

  bool Leftwards() const { return Way == Direction::TowardStart; }
  // Whether a subject search has room in the call's direction.
  bool HasSearchRoom() const;
  void StartSearch();
  void StepCursor() {
    SentenceCursor c{SubjSlot, SubjMember};
    StepToward(c, sn, Way);
    SubjSlot = c.word;
    SubjMember = c.entry;
    SearchStatus = c.last;
  }
  bool AtEdge() const { return SearchStatus == CursorStep::Blocked; }
  // Member under the search cursor in its word's first reading, or null.
  TReadingEntry* CursorEntry() const;
  bool CursorHasSubclass(WordClass c) const;
  void TakeCursorText();
  void TakeGivenSubject();

  // Subject word helpers (member SubjMember of the first reading of SubjSlot).
  TReadingEntry* SubjEntry() const { return CursorEntry(); }
  int SubjReadingCount() const;
  void KeepSubjectFirstReading() const { KeepFirstReading(sn, SubjSlot); }
  // Writes the Russian pronoun `form` into member 1 of the subject, of the
  // given gender (and the same on the target side with setTargetGender).
  void WritePronoun(std::string_view form, Gender gender, bool setTargetGender, bool clearInflKey1) const;

 private:
  void SetPair(FeaturePair pair, bool append);
};

// Bounds every cursor walk of the handlers: more steps than members exist.
inline constexpr int kMaxSearchSteps = kMaxWords * kMaxEntries + 2;

bool WordSourceIs(Sentence& sn, int w, std::string_view text);
// The first pair's case is c.
bool FirstCaseIs(const TReadingEntry* e, Case c);
// The gender in the source class byte of a noun or pronoun is one of these.
bool SourceGenderIn(const TReadingEntry* e, std::initializer_list<Gender> genders);
inline constexpr std::initializer_list<Gender> kSingularGenders = {Gender::Masculine, Gender::Feminine,
                                                                   Gender::Neuter};
// The gender a past verb takes from its subject noun: the source class byte
// (Gender::None when the member has none).
Gender SubjectGender(const TReadingEntry* e);
// The gender a Russian modal of the present (должен) takes from its noun
// subject: the Russian noun's (das Mädchen: девочка), else the German's.
Gender ModalSubjectGender(const VerbGroupCall& g);

}  // namespace verb_group

using verb_group::VerbGroupCall;

// Handlers by ending class.
void ResolveEndingNone(Sentence& sn, VerbGroupCall& g);
void ResolveEndingTe(Sentence& sn, VerbGroupCall& g);
void ResolveEndingTet(Sentence& sn, VerbGroupCall& g);
void ResolveEndingTen(Sentence& sn, VerbGroupCall& g);
void ResolveEndingE(Sentence& sn, VerbGroupCall& g);
void ResolveEndingT(Sentence& sn, VerbGroupCall& g);
void ResolveEndingEn(Sentence& sn, VerbGroupCall& g);

namespace verb_group {

// Marks the verb reflexive in its target member (used when a participle-like
// -ten form has no subject).
void MakeVerbReflexive(VerbGroupCall& g);

// The werden constructions, with positions past the sentence answering false.
bool VerbWordHasWerdenReading(Sentence& sn, int w, int n);
bool VerbWordTakesBareInfinitive(Sentence& sn, int w);
void HandOverToWuerde(Sentence& sn, VerbGroupCall& g, std::int16_t werdenWord, std::int16_t werdenMember);

}  // namespace verb_group
}  // namespace mireld
