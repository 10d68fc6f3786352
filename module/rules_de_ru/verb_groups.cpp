/*
 * Settles the person, number and gender pairs of one German verb member from its ending class and
 * the subject found for it. ResolveGermanVerbGroup checks its arguments and fills a VerbGroupCall
 * with the verb's first reading, its ablaut slots and its source word. It then deletes readings
 * built on the participle stem and dispatches on the member's FormClass to the ending handlers,
 * which search for the subject and write pairs through Add and Append. The man rule, the copying
 * of the settled features to the other readings, and a move of a modal subject then run in that
 * order.
 */
#include "module/rules_de_ru/verb_groups.h"

#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/future_conditional.h"
#include "module/rules_de_ru/verb_group_state.h"

namespace mireld {

using namespace de_ru::words;

using namespace verb_group;

namespace {

// The Member-th blank-separated word of the source text.
FormString NthSourceWord(const ReadingText& text, int n) {
  std::string_view s = text.view();
  // Drops one word per step, and asking past the last word gives an empty FormString: for n=3 of
  // "hat ge", the second step finds no blank.
  for (int i = 1; i < n; ++i) {
    std::size_t blank = s.find(' ');
    if (blank == std::string_view::npos) return FormString();
    s.remove_prefix(blank + 1);
  }
  // The word ends at the next blank, or at the end of the text for the last word, because substr
  // clamps npos.
  return FormString(s.substr(0, s.find(' ')));
}

// Chooses pairs from the first ablaut slot. Modals and slot 0 take second singular, 1 takes second
// singular plus a masculine Person::None pair when the second slot is 2, and 2 or 4 take only the
// masculine pair, 4 also marking the reading conditional. Any other value writes nothing.
void GroupSecondPersonPresent(VerbGroupCall& g) {
  if (g.VerbIsModal() || g.StemSlots[0] == 0) {
    g.Add(Person::Second, Number::Singular);
  } else if (g.StemSlots[0] == 1) {
    g.Add(Person::Second, Number::Singular);
    if (g.StemSlots[1] == 2) g.Append(Person::None, Gender::Masculine);
  } else if (g.StemSlots[0] == 2 || g.StemSlots[0] == 4) {
    g.Add(Person::None, Gender::Masculine);
    if (g.StemSlots[0] == 4) g.MarkConditional();
  }
}

// An impersonal "man" yields no Russian word and puts the verb in the plural.
void ApplyManRule(Sentence& sn, VerbGroupCall& g) {
  int man = 0;
  // The subject a handler found comes first; otherwise the word right after the verb is tried, but
  // only when it is not the sentence's last word.
  if (g.SubjFound == 1 && g.SubjText == kMan) {
    man = g.SubjSlot;
  } else if (g.Slot < sn.WordCount - 1 && SourceIs(sn, g.Slot + 1, kMan)) {
    man = g.Slot + 1;
  }
  if (man == 0 || WordAt(sn, man) == nullptr) return;
  // Every reading of man loses its Russian form and both inflection keys, so no Russian word is
  // produced for it.
  for (TReading* r = FirstReadingOf(sn, man); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr) continue;
    e->Form.clear();
    e->InflKey1.clear();
    e->InflKey2.clear();
  }
  TReadingEntry* v = g.Verb();
  // Only pairs that carry a gender switch to Gender::Plural. The walk stops at the member's
  // FeatureCount or at kMaxFeaturePairs, whichever comes first.
  for (int k = 1; k <= v->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (!v->Pair(k).GenderIs(Gender::None)) v->Pair(k).SetGender(Gender::Plural);
}

// The other readings of the verb word follow what the first one settled.
void SpreadVerbFeatures(VerbGroupCall& g) {
  // Brings each later reading's member at the same index in line with the first reading; readings
  // without that member are skipped.
  const TReading* f = g.CurVerbReading;
  const int m = g.Member;
  const TReadingEntry* fm = g.Verb();
  for (TReading* r = f->Next; r != nullptr; r = r->Next) {
    TReadingEntry* rm = EntryAt(r, m);
    if (rm == nullptr) continue;
    if (fm->Participle() == ParticipleKind::FormBuilt) rm->SetParticiple(ParticipleKind::FormBuilt);
    if (rm->SourceClass() == WordClass::Verb) r->WordCode = f->WordCode;
    // Repeats MakeVerbReflexive's rewrite in each reading when the first reading's member became a
    // pronoun adjective, including turning a following preposition into an adverb.
    if (fm->SourceClass() == WordClass::PronounAdjective) {
      TReadingEntry* target = TargetMemberOf(r, m);
      if (target != nullptr) {
        rm->SetSourceClass(WordClass::PronounAdjective);
        target->InflKey1 = target->InflKey2;
        target->SetTargetClass(WordClass::PronounAdjective);
        TReadingEntry* next = m < r->EntryTotal ? EntryAt(r, m + 1) : nullptr;
        if (SubclassIs(next, WordClass::Preposition)) {
          next->SetSourceClass(WordClass::Adverb);
          next->SetTargetClass(WordClass::Adverb);
        }
      }
    }
    // Copied last, so the first reading's pairs replace whatever pairs the reading had.
    rm->FeatureCount = fm->FeatureCount;
    rm->FeaturePairs = fm->FeaturePairs;
  }
}

// Reduces a member to one feature pair and gives its target member the nominative. A member with
// three pairs keeps only pair 1; pairs 2 and 3 are reset.
void NominativeInReading(TReading* r, int member) {
  TReadingEntry* e = EntryAt(r, member);
  if (e == nullptr) return;
  TReadingEntry* target = TargetMemberOf(r, member);
  if (target != nullptr) target->SetTargetCase(Case::Nominative);
  for (int k = 2; k <= kMaxFeaturePairs; ++k)
    if (k <= e->FeatureCount) e->Pair(k) = FeaturePair{};
  e->FeatureCount = 1;
}

}  // namespace

// ---- working state -------------------------------------------------------

namespace verb_group {

void VerbGroupCall::SetPair(FeaturePair pair, bool append) {
  TReadingEntry* v = Verb();
  // Append stops once kMaxFeaturePairs pairs exist, and it moves PairIndex onto the new pair, so a
  // following Add writes over it.
  if (append) {
    if (v->FeatureCount >= kMaxFeaturePairs) return;  // a seventh pair is never written
    ++v->FeatureCount;
    PairIndex = v->FeatureCount;
    v->Pair(PairIndex) = pair;
    return;
  }
  if (v->FeatureCount < kMaxFeaturePairs) ++v->FeatureCount;
  // The write is skipped when PairIndex lies outside 1..kMaxFeaturePairs.
  if (PairIndex >= 1 && PairIndex <= kMaxFeaturePairs) v->Pair(PairIndex) = pair;
}

void VerbGroupCall::Add(Person person, Number number) {
  FeaturePair p;
  p.Set(person, number);
  SetPair(p, false);
}

void VerbGroupCall::Add(Person person, Gender gender) {
  FeaturePair p;
  p.SetPerson(person);
  p.SetGender(gender);
  SetPair(p, false);
}

void VerbGroupCall::Append(Person person, Number number) {
  FeaturePair p;
  p.Set(person, number);
  SetPair(p, true);
}

void VerbGroupCall::Append(Person person, Gender gender) {
  FeaturePair p;
  p.SetPerson(person);
  p.SetGender(gender);
  SetPair(p, true);
}

// With 5 words, a verb at word 3 may search rightwards but one at word 4 may not, because 4 < 5 -
// 1 fails.
bool VerbGroupCall::HasSearchRoom() const { return Leftwards() ? Slot > 1 : Slot < sn.WordCount - 1; }

// Leftwards, the cursor starts on the last member of the previous word's first reading, or on
// member 1 when that word has no reading. Rightwards, it starts on member 1 of the next word.
// SubjFound is reset so each search starts with no subject.
void VerbGroupCall::StartSearch() {
  if (Leftwards()) {
    SubjSlot = static_cast<std::int16_t>(Slot - 1);
    const TReading* r = FirstReadingOf(sn, SubjSlot);
    SubjMember = r == nullptr ? 1 : r->EntryCount;
  } else {
    SubjSlot = static_cast<std::int16_t>(Slot + 1);
    SubjMember = 1;
  }
  SearchStatus = CursorStep::Moved;
  SubjFound = 0;
}

TReadingEntry* VerbGroupCall::CursorEntry() const {
  // Positions outside 1..WordCount or 1..kMaxEntries answer null instead of reading a word.
  if (SubjSlot < 1 || SubjSlot > sn.WordCount || SubjMember < 1 || SubjMember > kMaxEntries) return nullptr;
  return EntryAt(FirstReadingOf(sn, SubjSlot), SubjMember);
}

bool VerbGroupCall::CursorHasSubclass(WordClass c) const { return SubclassIs(CursorEntry(), c); }

void VerbGroupCall::TakeCursorText() { SubjText = GetGermanSourceWord(sn, SubjSlot); }

// Moves the cursor onto the subject the caller passed, so the subject helpers then work on it.
void VerbGroupCall::TakeGivenSubject() {
  SubjText = GetGermanSourceWord(sn, GivenSubjSlot);
  SubjSlot = GivenSubjSlot;
  SubjMember = GivenSubjMember;
}

int VerbGroupCall::SubjReadingCount() const {
  const TWordSlot* w = SubjSlot >= 1 && SubjSlot <= sn.WordCount ? WordAt(sn, SubjSlot) : nullptr;
  return w == nullptr ? 0 : w->ReadingCount;
}

// Writes member 1 of the subject's first reading whatever SubjMember is. The source gender is
// always set and the target gender only on request; the form is stored last.
void VerbGroupCall::WritePronoun(std::string_view form, Gender gender, bool setTargetGender,
                                 bool clearInflKey1) const {
  TReading* r = FirstReadingOf(sn, SubjSlot);
  TReadingEntry* e = EntryAt(r, 1);
  if (e == nullptr) return;
  e->SetSourceNounGender(gender);
  if (setTargetGender) e->SetNounGender(gender);
  if (clearInflKey1) e->InflKey1.clear();
  StoreRussianForm(sn, SubjSlot, 1, r, form);
}

bool WordSourceIs(Sentence& sn, int w, std::string_view text) {
  return w >= 1 && w <= sn.WordCount && SourceIs(sn, w, text);
}

bool FirstCaseIs(const TReadingEntry* e, Case c) { return e != nullptr && e->Pair(1).CaseIs(c); }

Gender SubjectGender(const TReadingEntry* e) {
  // A gender is read only when Code32 holds exactly one character; otherwise the answer is
  // Gender::None.
  return e != nullptr && e->Code32.size() == 1 ? e->SourceNounGender() : Gender::None;
}

Gender ModalSubjectGender(const VerbGroupCall& g) {
  const TReadingEntry* t = TargetMemberOf(FirstReadingOf(g.sn, g.SubjSlot), g.SubjMember);
  // The Russian noun's gender counts only when Code30 has one character and the gender is
  // masculine, feminine or neuter. Anything else falls back to the German source gender.
  const Gender russian = t != nullptr && t->Code30.size() == 1 ? t->NounGender() : Gender::None;
  if (russian == Gender::Masculine || russian == Gender::Feminine || russian == Gender::Neuter) return russian;
  return SubjectGender(g.SubjEntry());
}

bool SourceGenderIn(const TReadingEntry* e, std::initializer_list<Gender> genders) {
  // Same one-character Code32 condition as SubjectGender; a member without it matches no gender.
  if (e == nullptr || e->Code32.size() != 1) return false;
  for (Gender g : genders)
    if (e->SourceNounGender() == g) return true;
  return false;
}

// ---- werden constructions ------------------------------------------------

bool VerbWordHasWerdenReading(Sentence& sn, int w, int n) {
  return w >= 1 && w <= sn.WordCount && HasWerdenReading(sn, w, n);
}

bool VerbWordTakesBareInfinitive(Sentence& sn, int w) {
  return w >= 1 && w <= sn.WordCount && TakesBareInfinitive(sn, w);
}

void HandOverToWuerde(Sentence& sn, VerbGroupCall& g, std::int16_t werdenWord, std::int16_t werdenMember) {
  // Passes the verb position, the caller's given subject and the current pair index to
  // ResolveWuerdeConditional. It then sets SubjFound, so the steps after the handlers treat a
  // subject as found.
  ResolveWuerdeConditional(sn, g.Slot, g.GivenSubjSlot, g.GivenSubjMember, g.CurVerbReading, g.Member, g.PairIndex,
                           werdenWord, werdenMember);
  g.SubjFound = 1;
}

}  // namespace verb_group

// ---- shared routines -----------------------------------------------------

bool HasDamitBefore(Sentence& sn, std::int16_t word) {
  // Walks back until the sentence start, a comma or damit; only reaching damit answers true, so a
  // damit before a comma is not seen. kMaxSearchSteps bounds the walk.
  SentenceCursor c{word, 1};
  bool more = c.Prev(sn);
  platform::String255 text = GetGermanSourceWord(sn, c.word);
  for (int guard = 0; guard < kMaxSearchSteps; ++guard) {
    if (!more || SourceIs(sn, c.word, ",") || text == kDamit) break;
    more = c.Prev(sn);
    if (more) text = GetGermanSourceWord(sn, c.word);
  }
  return more && text == kDamit;
}

// Makes the subject member nominative in every reading where it is a noun. It then walks left over
// its attributes.
void MarkSubjectNominative(Sentence& sn, std::int16_t word, std::int16_t member) {
  if (word < 1 || word > sn.WordCount || member < 1 || member > kMaxEntries) return;
  for (TReading* r = FirstReadingOf(sn, word); r != nullptr; r = r->Next)
    if (SubclassIs(EntryAt(r, member), WordClass::Noun)) NominativeInReading(r, member);

  SentenceCursor c{word, member};
  bool more = c.Prev(sn);
  for (int guard = 0; guard < kMaxSearchSteps && more; ++guard) {
    const std::int16_t w = c.word, m = c.entry;
    const TReadingEntry* e = EntryAt(FirstReadingOf(sn, w), m);
    bool attribute = SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::PronounAdjective);
    // The test looks at the first reading only, but the rewrite below covers every reading that
    // has an adjective or pronoun adjective at that member.
    if (!attribute || !(FirstCaseIs(e, Case::Nominative) || FirstCaseIs(e, Case::Accusative))) break;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      const TReadingEntry* re = EntryAt(r, m);
      if (SubclassIs(re, WordClass::Adjective) || SubclassIs(re, WordClass::PronounAdjective))
        NominativeInReading(r, m);
    }
    more = c.Prev(sn);
    // One comma between attributes is passed over. In "große, alte Mann" the walk goes from alte
    // to große; the first other word ends it.
    if (more && SourceIs(sn, c.word, ",")) more = c.Prev(sn);
  }
}

namespace verb_group {

// Does nothing when the reading has no target member. Otherwise the target takes the verb's
// InflKey2 as its InflKey1 and the pronoun-adjective class on both sides, and a preposition right
// after the verb becomes an adverb.
void MakeVerbReflexive(VerbGroupCall& g) {
  TReading* r = g.CurVerbReading;
  TReadingEntry* target = TargetMemberOf(r, g.Member);
  if (target == nullptr) return;
  TReadingEntry* v = g.Verb();
  v->SetSourceClass(WordClass::PronounAdjective);
  target->InflKey1 = v->InflKey2;
  target->SetTargetClass(WordClass::PronounAdjective);
  TReadingEntry* next = g.Member < r->EntryTotal ? EntryAt(r, g.Member + 1) : nullptr;
  if (SubclassIs(next, WordClass::Preposition)) {
    next->SetSourceClass(WordClass::Adverb);
    next->SetTargetClass(WordClass::Adverb);
  }
}

}  // namespace verb_group

// ---- entry ---------------------------------------------------------------

void ResolveGermanVerbGroup(Sentence& sn, std::uint8_t kind, std::int16_t slot, std::int16_t member,
                            std::int16_t givenSubjSlot, std::int16_t givenSubjMember, Direction direction,
                            std::uint8_t& retry) {
  // Every early return leaves retry at 0; handlers raise it through g.Retry.
  retry = 0;
  if (slot < 1 || slot > sn.WordCount || member < 1 || member > kMaxEntries) return;
  // A given subject outside the sentence is cleared to 0.
  if (givenSubjSlot < 0 || givenSubjSlot > sn.WordCount) givenSubjSlot = 0;

  VerbGroupCall g(sn);
  g.Kind = kind;
  g.Slot = slot;
  g.Member = member;
  g.GivenSubjSlot = givenSubjSlot;
  g.GivenSubjMember = givenSubjMember;
  g.Way = direction;
  g.Retry = &retry;

  g.CurVerbReading = FirstReadingOf(sn, slot);
  if (EntryAt(g.CurVerbReading, member) == nullptr) return;
  for (int i = 0; i < 4; ++i) g.StemSlots[i] = g.CurVerbReading->AblautVariants[i];
  g.VerbText = NthSourceWord(g.CurVerbReading->SourceText, member);
  // A question that opens with its auxiliary (Hast du ...?) writes it with a
  // capital; the forms are looked up in lower case.
  if (slot == 1 && member == 1 && !g.VerbText.empty()) g.VerbText[1] = LoCaseGerman(g.VerbText[1]);
  // Read before the deletion loop, which may remove the reading these values came from.
  const ParticipleKind partKind = g.Verb()->Participle();
  const std::int16_t formClass = g.Verb()->FormClass;

  // Readings analysed with the participle stem are no finite forms.
  for (TReading* r = FirstReadingOf(sn, slot); r != nullptr;) {
    const TReadingEntry* e = EntryAt(r, member);
    if (e != nullptr && e->Participle() == ParticipleKind::None && r->AblautVariants[0] == 3) {
      DeleteReading(sn, slot, r);  // moves on to the next reading; the last one stays (r null)
      continue;
    }
    r = r->Next;
  }
  // The first reading may have been deleted, so it is fetched again; the run ends when it lacks
  // the member.
  g.CurVerbReading = FirstReadingOf(sn, slot);
  if (EntryAt(g.CurVerbReading, member) == nullptr) return;

  // GeStripped participles get no pairs, but they still pass through the man rule and the
  // spreading below.
  if (partKind != ParticipleKind::GeStripped) {
    g.PairIndex = 1;
    switch (formClass) {
      case 0:
        ResolveEndingNone(sn, g);
        break;
      case 21:
      case 22:
        ResolveEndingTe(sn, g);
        break;
      case 23:
        // wurde: the past stem with -e is a past like machte.
        if (g.StemSlots[0] == 2) ResolveEndingTe(sn, g);
        else ResolveEndingE(sn, g);
        break;
      // These classes get a single masculine Person::None pair with no subject search.
      case 31: case 32: g.Add(Person::None, Gender::Masculine); break;
      case 33: case 34: GroupSecondPersonPresent(g); break;
      case 35:
      case 36:
        ResolveEndingTet(sn, g);
        break;
      case 37:
      case 38:
        ResolveEndingT(sn, g);
        break;
      case 41:
      case 42:
        ResolveEndingTen(sn, g);
        break;
      case 43:
      case 45:
        ResolveEndingEn(sn, g);
        break;
      // Any other class leaves the pairs as they were.
      default: break;
    }
  }

  // The werden hand-over may have replaced the verb reading.
  if (EntryAt(g.CurVerbReading, member) == nullptr) return;
  // Runs before the spreading so that the plural pairs reach the other readings as well.
  ApplyManRule(sn, g);
  SpreadVerbFeatures(g);

  // Only a leftward search that found a subject, on a verb whose first reading is marked
  // AfterModal and whose found member is a modal verb, calls MoveWordLeft with that word and the
  // verb's slot.
  if (g.SubjFound == 1 && g.Leftwards() && FirstReadingOf(sn, slot)->Mark() == WordMark::AfterModal) {
    const TReadingEntry* governing = WordEntry(sn, g.SubjSlot, g.SubjMember);
    if (governing != nullptr && governing->Verb() == VerbType::Modal) MoveWordLeft(sn, g.SubjSlot, g.Slot);
  }
}

}  // namespace mireld
