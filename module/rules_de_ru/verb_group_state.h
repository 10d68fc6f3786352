// Working state of one verb-group resolution, shared by the ending handlers.
// Only the verb-group files include it.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_table.h"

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
  char Direction = 'l';
  EntryStepProc Step = nullptr;
  std::uint8_t* Retry = nullptr;

  TReading* CurVerbReading = nullptr;
  FormString VerbText;
  std::uint8_t StemSlots[4] = {0, 0, 0, 0};
  std::int16_t SubjSlot = 0;
  std::int16_t SubjMember = 0;
  FormString SubjText;
  std::uint8_t SubjFound = 0;
  std::int16_t SearchStatus = 0;
  std::int16_t PairIndex = 1;

  // The verb member; never null once the resolution has started.
  TReadingEntry* Verb() const { return EntryOf(CurVerbReading, Member); }
  bool VerbIsModal() const { return Verb()->Verb() == VerbType::Modal; }
  void SetRetry() const { *Retry = 1; }
  void MarkConditional() const { CurVerbReading->SetMark(WordMark::Conditional); }

  void Add(char person, char number);
  void Append(char person, char number);

  bool Leftwards() const { return Direction == 'l'; }
  // Whether a subject search has room in the call's direction.
  bool HasSearchRoom() const;
  void StartSearch();
  void StepCursor() { Step(sn, SubjSlot, SubjMember, SearchStatus); }
  bool AtEdge() const { return SearchStatus == 2; }
  // Member under the search cursor in its word's first reading, or null.
  TReadingEntry* CursorEntry() const;
  bool CursorHasSubclass(std::string_view code) const;
  void TakeCursorText();
  void TakeGivenSubject();

  // Subject word helpers (member SubjMember of the first reading of SubjSlot).
  TReadingEntry* SubjEntry() const { return CursorEntry(); }
  int SubjReadingCount() const;
  // Keeps the subject's first reading and writes Russian pronoun `form` into
  // its member 1.
  void KeepSubjectFirstReading() const { KeepFirstReading(sn, SubjSlot); }
  void WritePronoun(std::string_view form, char code32, bool setCode30, bool clearInflKey1) const;
};

// Bounds every cursor walk of the handlers: more steps than members exist.
inline constexpr int kMaxSearchSteps = kMaxWords * kMaxEntries + 2;

bool WordSourceIs(Sentence& sn, int w, std::string_view text);
// First pair's case digit is c.
bool HasCaseDigit(const TReadingEntry* e, char c);
bool Code32In(const TReadingEntry* e, std::string_view codes);
// Code32 of a noun as the number digit of a pair ('0' when it has none).
char Code32Digit(const TReadingEntry* e);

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
