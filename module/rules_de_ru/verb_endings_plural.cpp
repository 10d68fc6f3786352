// -en and -n: an infinitive (after "zu", or governed by another verb) or a
// first or third person plural.
#include "module/model/reading_queries.h"

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/verb_group_state.h"
#include "module/rules_de_ru/verb_groups.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

using namespace verb_group;

namespace {

// Each pair's plural flag is compared with the first pair's, so Kinder with f=11,12 counts as
// mixed. At most FeatureCount and kMaxFeaturePairs pairs are read.
bool HasMixedNumber(Sentence& sn, int a, int n) {
  const TReadingEntry* e = WordEntry(sn, a, n);
  if (e == nullptr) return false;
  const bool firstPlural = e->Pair(1).GenderIs(Gender::Plural);
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).GenderIs(Gender::Plural) != firstPlural) return true;
  return false;
}

bool HasNominativePlural(Sentence& sn, int a, int n) {
  const TReadingEntry* e = WordEntry(sn, a, n);
  if (e == nullptr) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Nominative) && e->Pair(k).GenderIs(Gender::Plural)) return true;
  return false;
}

// The entry is collapsed to one nominative plural pair and the Russian member is made plural, with
// InflKey2 copied into InflKey1. For example, Kinder with k2=мн f=11,12 ends with k1=мн and f=12.
void SetNominativePlural(Sentence& sn, int a, int n) {
  TReading* r = FirstReadingOf(sn, a);
  TReadingEntry* e = WordEntry(sn, a, n);
  if (e == nullptr) return;
  e->Pair(1).Set(Case::Nominative, Gender::Plural);
  for (int k = 2; k <= kMaxFeaturePairs; ++k) e->Pair(k) = FeaturePair{};
  e->FeatureCount = 1;
  e->SetSourceNounGender(Gender::Plural);
  TReadingEntry* target = TargetMemberOf(r, n);
  if (target != nullptr) {
    target->SetNounGender(Gender::Plural);
    target->InflKey1 = target->InflKey2;
  }
}

bool IsModalVerbMember(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) && e->Verb() == VerbType::Modal;
}

// A first stem slot of 2 or 4, or a second of 2, counts as past, so wir kamen with abl=2 gives 02.
bool PastStem(const VerbGroupCall& g) {
  return g.StemSlots[0] == 2 || g.StemSlots[0] == 4 || g.StemSlots[1] == 2;
}

// Word 1 is excluded, so a capitalised Sie that opens the sentence reads as они, while one inside
// the sentence reads as вы.
bool IsCapitalisedInside(Sentence& sn, int w) {
  const TWordSlot* slot = WordAt(sn, w);
  return slot != nullptr && slot->CapCode % 3 == 1 && w > 1;
}

// "zu" before the verb keeps only its infinitive-particle readings.
void ZuRule(Sentence& sn, VerbGroupCall& g) {
  g.Add(Person::None, Number::None);
  const int zu = g.Slot - 1;
  const TWordSlot* slot = WordAt(sn, zu);
  if (slot == nullptr || slot->ReadingCount <= 1) return;
  for (TReading* r = FirstReadingOf(sn, zu); r != nullptr;) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (e != nullptr && e->SourceClass() != WordClass::Particle) {
      DeleteReading(sn, zu, r);
      continue;
    }
    r = r->Next;
  }
}

// "sie" with a plural verb: "они", or "вы" for the polite "Sie".
void SieRewrite(Sentence& sn, VerbGroupCall& g) {
  if (g.SubjText != kSie) return;
  g.KeepSubjectFirstReading();
  TReadingEntry* e = WordEntry(sn, g.SubjSlot, 1);
  if (e == nullptr) return;
  if (IsCapitalisedInside(sn, g.SubjSlot)) {
    e->InflKey1.clear();
    e->SetSourceNounGender(Gender::SecondPersonPlural);
    StoreRussianForm(sn, g.SubjSlot, 1, FirstReadingOf(sn, g.SubjSlot), kVy);
  } else {
    e->InflKey1.clear();
    e->SetSourceNounGender(Gender::Plural);
    e->SetNounGender(Gender::Plural);
    StoreRussianForm(sn, g.SubjSlot, 1, FirstReadingOf(sn, g.SubjSlot), kOni);
  }
}

// Past forms get 02, a capitalised Sie inside the sentence gets 22, and any other subject gets 32.
void PluralPair(Sentence& sn, VerbGroupCall& g, bool past) {
  if (past) {
    g.Add(Person::None, Gender::Plural);
  } else if (g.SubjText == kSie && IsCapitalisedInside(sn, g.SubjSlot)) {
    g.Add(Person::Second, Number::Plural);
  } else {
    g.Add(Person::Third, Number::Plural);
  }
}

void WirPair(VerbGroupCall& g, bool past) {
  g.SubjFound = 1;
  if (past) {
    g.Add(Person::None, Gender::Plural);
    if (g.StemSlots[0] == 4) g.MarkConditional();
  } else {
    g.Add(Person::First, Number::Plural);
  }
}

// A preceding zu wins over the given subject. damit before the subject also counts as past, so a
// given wir with abl=1 behind damit gets 02. The nominative mark goes on the given slot and
// member.
void GivenSubject(Sentence& sn, VerbGroupCall& g) {
  if (g.Slot > 1 && GetGermanSourceWord(sn, g.Slot - 1) == kZu) {
    ZuRule(sn, g);
    return;
  }
  g.TakeGivenSubject();
  const bool past = PastStem(g) || HasDamitBefore(sn, g.SubjSlot);
  if (g.SubjText == kWir) {
    WirPair(g, past);
  } else {
    PluralPair(sn, g, past);
    if (past && g.StemSlots[0] == 4) g.MarkConditional();
    g.SubjFound = 1;
    SieRewrite(sn, g);
  }
  MarkSubjectNominative(sn, g.GivenSubjSlot, g.GivenSubjMember);
}

// A past stem gives 02, and anything else gets 00,12,32. Unlike PastStem, a first stem slot of 4
// is not checked here.
void NoSubjectDefaults(VerbGroupCall& g) {
  if (g.StemSlots[0] == 2 || g.StemSlots[1] == 2) {
    g.Add(Person::None, Gender::Plural);
  } else {
    g.Add(Person::None, Number::None);
    g.Append(Person::First, Number::Plural);
    g.Append(Person::Third, Number::Plural);
  }
}

bool VerbSourceIsWerden(const VerbGroupCall& g) { return g.CurVerbReading->SourceText == kWerden; }

bool GoverningWord(Sentence& sn, int w, int n) {
  return VerbWordTakesBareInfinitive(sn, w) || VerbWordHasWerdenReading(sn, w, n);
}

enum class Ahead { Edge, Conjunction, PlainVerb, Governing };

// From the subject candidate on: does a verb follow that governs our form?
Ahead LookAheadForGoverningVerb(Sentence& sn, VerbGroupCall& g, std::int16_t& w, std::int16_t& m) {
  SentenceCursor c{g.SubjSlot, g.SubjMember};
  w = c.word;
  m = c.entry;
  for (int guard = 0; guard < kMaxSearchSteps; ++guard) {
    if (!StepToward(c, g.sn, g.Way)) return Ahead::Edge;
    w = c.word;
    m = c.entry;
    const TReadingEntry* e = WordEntry(sn, w, m);
    if (SubclassIs(e, WordClass::Subordinator) && GetGermanSourceWord(sn, w) != kAber) return Ahead::Conjunction;
    if (!SubclassIs(e, WordClass::Verb)) continue;
    if (e->VerbKind == 0) return Ahead::PlainVerb;
    if (e->Verb() == VerbType::Modal) return Ahead::Governing;
    if (!VerbSourceIsWerden(g) && GoverningWord(sn, w, m)) return Ahead::Governing;
  }
  return Ahead::Edge;
}

// A plural subject candidate: either the form is an infinitive of a verb
// that follows, or the candidate is its subject.
void TakePluralCandidate(Sentence& sn, VerbGroupCall& g) {
  const bool modal = g.VerbIsModal();
  if (!modal) {
    std::int16_t w = 0;
    std::int16_t m = 0;
    Ahead ahead = LookAheadForGoverningVerb(sn, g, w, m);
    if (ahead == Ahead::Governing) {
      HandOverToWuerde(sn, g, w, m);
      return;
    }
    const TReadingEntry* next = WordEntry(sn, g.Slot + 1, 1);
    if (g.Leftwards() && (ahead == Ahead::Edge || ahead == Ahead::Conjunction) && SubclassIs(next, WordClass::Verb) &&
        (next->Verb() == VerbType::Modal || (!VerbSourceIsWerden(g) && GoverningWord(sn, g.Slot + 1, 1)))) {
      HandOverToWuerde(sn, g, static_cast<std::int16_t>(g.Slot + 1), 1);
      return;
    }
  }
  if (g.SubjText == kWir) {
    WirPair(g, PastStem(g));
    return;
  }
  if (HasMixedNumber(sn, g.SubjSlot, g.SubjMember) && HasNominativePlural(sn, g.SubjSlot, g.SubjMember))
    SetNominativePlural(sn, g.SubjSlot, g.SubjMember);
  MarkSubjectNominative(sn, g.SubjSlot, g.SubjMember);
  PluralPair(sn, g, PastStem(g) || HasDamitBefore(sn, g.SubjSlot));
  g.SubjFound = 1;
  SieRewrite(sn, g);
}

// sie and wir always qualify. Any other word must read nominative first and be plural by source
// gender or by a nominative plural pair.
bool IsPluralCandidate(Sentence& sn, const VerbGroupCall& g) {
  if (g.SubjText == kSie || g.SubjText == kWir) return true;
  const TReadingEntry* e = g.CursorEntry();
  return FirstCaseIs(e, Case::Nominative) &&
         (SourceGenderIn(e, {Gender::Plural}) || HasNominativePlural(sn, g.SubjSlot, g.SubjMember));
}

// Whether the skip stops at verb member e.
bool IsStopVerb(Sentence& sn, const VerbGroupCall& g, const TReadingEntry* e) {
  if (e->Verb() == VerbType::Modal) return true;
  const ParticipleKind own = g.Verb()->Participle();
  if (e->Participle() == ParticipleKind::GeStripped && own != ParticipleKind::GeStripped &&
      own != ParticipleKind::WithoutGe)
    return true;
  if (e->FormClass != 43 && e->FormClass != 45) return true;
  return GoverningWord(sn, g.SubjSlot, g.SubjMember);
}

// At a verb or the edge, with no subject taken.
void AtVerbOrEdge(Sentence& sn, VerbGroupCall& g) {
  if (!g.AtEdge() && g.StemSlots[0] == 0 && !IsModalVerbMember(WordEntry(sn, g.Slot + 1, 1))) {
    const TReadingEntry* c = g.CursorEntry();
    const bool governs = c != nullptr && (c->Verb() == VerbType::Modal || VerbWordTakesBareInfinitive(sn, g.SubjSlot));
    if ((governs && !g.VerbIsModal()) || VerbWordHasWerdenReading(sn, g.SubjSlot, g.SubjMember)) {
      HandOverToWuerde(sn, g, g.SubjSlot, g.SubjMember);
      return;
    }
  }
  if (g.Leftwards()) {
    // A participle after its perfect auxiliary needs no rightward call.
    const TReading* at = g.AtEdge() ? nullptr : FirstReadingOf(sn, g.SubjSlot);
    if (g.Verb()->Participle() == ParticipleKind::WithoutGe && at != nullptr &&
        at->BaseText == de_ru::words::kHabStem && SubclassIs(g.CursorEntry(), WordClass::Verb))
      return;
    g.SetRetry();
    return;
  }
  g.SubjFound = 1;
  NoSubjectDefaults(g);
}

}  // namespace

// An AfterZu reading is an infinitive even with a given subject. With no room, the rightward
// defaults are written without setting SubjFound. A preceding zu makes an infinitive, and a modal
// two words back also marks AfterModal. The search ignores stop verbs only while a modal form
// looks leftwards.
void ResolveEndingEn(Sentence& sn, VerbGroupCall& g) {
  // zuzumachen, fernzusehen: a form read with the infix zu is an infinitive
  // whatever subject the clause gives.
  if (g.CurVerbReading->Mark() == WordMark::AfterZu) {
    g.Add(Person::None, Number::None);
    return;
  }
  if (g.GivenSubjSlot != 0) {
    GivenSubject(sn, g);
    return;
  }
  if (!g.HasSearchRoom()) {
    if (g.Leftwards()) {
      g.SetRetry();
    } else if (g.StemSlots[0] == 2 || g.StemSlots[1] == 2) {
      g.Add(Person::None, Gender::Plural);
    } else {
      g.Add(Person::None, Number::None);
      g.Append(Person::First, Number::Plural);
      g.Append(Person::Third, Number::Plural);
    }
    return;
  }
  if (g.Slot > 1 && GetGermanSourceWord(sn, g.Slot - 1) == kZu) {
    if (g.Slot > 2 && IsModalVerbMember(WordEntry(sn, g.Slot - 2, 1))) g.CurVerbReading->SetMark(WordMark::AfterModal);
    ZuRule(sn, g);
    return;
  }

  g.StartSearch();
  for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
    bool atVerb = false;
    while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun)) {
      const TReadingEntry* e = g.CursorEntry();
      if (SubclassIs(e, WordClass::Verb) && IsStopVerb(sn, g, e) && (!g.VerbIsModal() || !g.Leftwards())) {
        atVerb = true;
        break;
      }
      g.StepCursor();
    }
    if (atVerb || g.AtEdge()) {
      AtVerbOrEdge(sn, g);
      break;
    }
    g.TakeCursorText();
    if (IsPluralCandidate(sn, g)) {
      TakePluralCandidate(sn, g);
    } else {
      g.StepCursor();
    }
  }
}

}  // namespace mireld
