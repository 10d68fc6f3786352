#include "module/rules_ru_de/russian_noun_readings.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

// Every reading of word w has a first member of class c.
bool AllReadingsAre(Sentence& sn, int w, WordClass c) {
  const TReading* first = FirstReadingOf(sn, w);
  if (first == nullptr || first->WordSpan == 0) return false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (!SubclassIs(EntryAt(r, 1), c)) return false;
  return true;
}

bool IsVOrNa(Sentence& sn, int p) {
  const std::string_view src = GetRussianSourceWord(sn, p).view();
  return (src == kV.view() || src == kVo.view() || src == kNa.view()) &&
         SubclassIs(WordEntry(sn, p, 1), WordClass::Preposition);
}

// The masculine singular dative of a noun member, which the second locative
// shares.
bool IsMasculineDative(const TReadingEntry* e) {
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Dative) && e->Pair(k).GenderIs(Gender::Masculine)) return true;
  return false;
}

// Some one-word reading of word w is an adjective in the prepositional, as
// an adjective before a noun of place is (в прошлом году: vorig, beside the
// noun Vergangenheit).
bool HasPrepositionalAdjectiveReading(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (r->WordSpan != 1 || !SubclassIs(e, WordClass::Adjective)) continue;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (e->Pair(k).CaseIs(Case::Prepositional)) return true;
  }
  return false;
}

void KeepLocativeReadings(Sentence& sn, int w) {
  bool any = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr && !any; r = r->Next) any = IsMasculineDative(EntryAt(r, 1));
  if (!any) return;
  TReading* r = FirstReadingOf(sn, w);
  while (r != nullptr) {
    TReadingEntry* e = EntryAt(r, 1);
    if (!IsMasculineDative(e)) {
      rules_ru::DeleteOrSkip(sn, w, r);
      continue;
    }
    e->FeatureCount = 1;
    e->Pair(1).Set(Case::Prepositional, Gender::Masculine);
    r = r->Next;
  }
}

bool IsNumeral(const TReadingEntry* e) { return e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral; }

// The two members share a pair of case and gender; a numeral (два, пять)
// agrees with the genitive of its noun too.
bool MembersAgree(const TReadingEntry* adjective, const TReadingEntry* noun) {
  for (int k = 1; k <= noun->FeatureCount && k <= kMaxFeaturePairs; ++k) {
    if (IsNumeral(adjective) && noun->Pair(k).CaseIs(Case::Genitive)) return true;
    for (int i = 1; i <= adjective->FeatureCount && i <= kMaxFeaturePairs; ++i)
      if (adjective->Pair(i) == noun->Pair(k)) return true;
  }
  return false;
}

// Some adjective reading of word `adjective` agrees with the noun member.
bool AgreesWithNoun(Sentence& sn, int adjective, const TReadingEntry* noun) {
  for (TReading* a = FirstReadingOf(sn, adjective); a != nullptr; a = a->Next) {
    const TReadingEntry* e = EntryAt(a, 1);
    if (SubclassIs(e, WordClass::Adjective) && MembersAgree(e, noun)) return true;
  }
  return false;
}

// Word w has a noun reading and an adjective reading, and an adjective one
// agrees with a reading of the noun after it.
bool AgreesAsAdjective(Sentence& sn, int w) {
  bool noun = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    if (r->WordSpan != 1) return false;
    noun = noun || SubclassIs(EntryAt(r, 1), WordClass::Noun);
  }
  if (!noun) return false;
  for (TReading* n = FirstReadingOf(sn, w + 1); n != nullptr; n = n->Next)
    if (AgreesWithNoun(sn, w, EntryAt(n, 1))) return true;
  return false;
}

// A word of the adjective's class that is a pronoun (этот, мой, весь: the
// strong endings in German) may stand for a group of its own: об этом уже.
bool IsPronounAdjective(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (EntryAt(r, 1)->TargetAdjectiveKind() == AdjectiveKind::Strong) return true;
  return false;
}

bool HasAgreeingNounAndOther(Sentence& sn, int w) {
  bool noun = false, other = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (r->WordSpan != 1) return false;
    if (SubclassIs(e, WordClass::Noun)) noun = noun || AgreesWithNoun(sn, w - 1, e);
    else
      other = true;
  }
  return noun && other;
}

// Some declined adjective reading of word w agrees with a reading of the
// noun after it, and another reading of w shows no case at all.
bool DeclinedReadingAgreesBesideBareOne(Sentence& sn, int w) {
  bool bare = false, agrees = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (r->WordSpan != 1 || !SubclassIs(e, WordClass::Adjective)) return false;
    if (e->FeatureCount == 0) {
      bare = true;
      continue;
    }
    for (TReading* n = FirstReadingOf(sn, w + 1); n != nullptr && !agrees; n = n->Next)
      agrees = MembersAgree(e, EntryAt(n, 1));
  }
  return bare && agrees;
}

// Some one-word reading of word p is a preposition that governs case k.
bool PrepositionGoverns(Sentence& sn, int p, Case k) {
  for (TReading* r = FirstReadingOf(sn, p); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (r->WordSpan == 1 && SubclassIs(e, WordClass::Preposition) && e->SourceGovernedCase() == k) return true;
  }
  return false;
}

// Word n has an adverb reading and a noun reading in a case the preposition
// at p governs.
bool GovernedNounBesideAdverb(Sentence& sn, int p, int n) {
  bool noun = false, adverb = false;
  for (TReading* r = FirstReadingOf(sn, n); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (r->WordSpan != 1) return false;
    adverb = adverb || SubclassIs(e, WordClass::Adverb);
    if (!SubclassIs(e, WordClass::Noun)) continue;
    for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs && !noun; ++k)
      noun = PrepositionGoverns(sn, p, e->Pair(k).AsCase());
  }
  return noun && adverb;
}

// Some reading of word w says an adjective of the lexicon's
// salutation_adjectives.
bool HasSalutationReading(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (SubclassIs(EntryAt(r, 1), WordClass::Adjective) &&
        lexicon::kSalutationAdjectives.Contains(EntryAt(r, 1)->Form.view()))
      return true;
  return false;
}

}  // namespace

bool IsSalutationAt(Sentence& sn, int w) {
  if (w != 1 || sn.WordCount < 3 || !WordClassIs(sn, 2, 1, WordClass::Noun)) return false;
  const std::string_view after = SourceOf(sn, 3);
  return FirstReadingOf(sn, 2)->SemCode == kO.view() && (after == "," || after == kExclamationMark);
}

void SalutationSense(Sentence& sn) {
  if (WordAt(sn, 1)->ReadingCount < 2 || !IsSalutationAt(sn, 1) || !HasSalutationReading(sn, 1)) return;
  TReading* r = FirstReadingOf(sn, 1);
  while (r != nullptr) {
    if (lexicon::kSalutationAdjectives.Contains(EntryAt(r, 1)->Form.view())) r = r->Next;
    else
      rules_ru::DeleteOrSkip(sn, 1, r);
  }
}

void SecondLocativeAfterVOrNa(Sentence& sn) {
  for (int p = 1; p + 1 < sn.WordCount; ++p) {
    if (!IsVOrNa(sn, p)) continue;
    int n = p + 1;
    while (n < sn.WordCount && HasPrepositionalAdjectiveReading(sn, n)) ++n;
    if (n < sn.WordCount && lexicon::kSecondLocativeForms.Contains(GetRussianSourceWord(sn, n).view()))
      KeepLocativeReadings(sn, n);
  }
}

void AdjectiveBeforeAgreeingNoun(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (WordAt(sn, w)->ReadingCount < 2 || !AllReadingsAre(sn, w + 1, WordClass::Noun) || !AgreesAsAdjective(sn, w))
      continue;
    TReading* r = FirstReadingOf(sn, w);
    while (r != nullptr) {
      if (SubclassIs(EntryAt(r, 1), WordClass::Adjective)) r = r->Next;
      else
        rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

void DeclinedReadingBeforeNoun(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (WordAt(sn, w)->ReadingCount < 2 || !AllReadingsAre(sn, w + 1, WordClass::Noun) ||
        !DeclinedReadingAgreesBesideBareOne(sn, w))
      continue;
    TReading* r = FirstReadingOf(sn, w);
    while (r != nullptr) {
      if (EntryAt(r, 1)->FeatureCount > 0) r = r->Next;
      else
        rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

void NounAfterPreposition(Sentence& sn) {
  for (int p = 1; p + 1 < sn.WordCount; ++p) {
    if (!SubclassIs(WordEntry(sn, p, 1), WordClass::Preposition) || FirstReadingOf(sn, p)->WordSpan != 1) continue;
    int n = p + 1;
    while (n + 1 < sn.WordCount && AllReadingsAre(sn, n, WordClass::Adjective) &&
           !lexicon::kStandingPronouns.Contains(GetRussianSourceWord(sn, n).view()))
      ++n;
    if (!GovernedNounBesideAdverb(sn, p, n)) continue;
    TReading* r = FirstReadingOf(sn, n);
    while (r != nullptr) {
      if (SubclassIs(EntryAt(r, 1), WordClass::Adverb)) rules_ru::DeleteOrSkip(sn, n, r);
      else
        r = r->Next;
    }
  }
}

void NounAfterAgreeingAdjective(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (WordAt(sn, w)->ReadingCount < 2 || !AllReadingsAre(sn, w - 1, WordClass::Adjective) ||
        IsPronounAdjective(sn, w - 1) || lexicon::kStandingPronouns.Contains(GetRussianSourceWord(sn, w - 1).view()) ||
        !HasAgreeingNounAndOther(sn, w))
      continue;
    TReading* r = FirstReadingOf(sn, w);
    while (r != nullptr) {
      if (SubclassIs(EntryAt(r, 1), WordClass::Noun)) r = r->Next;
      else
        rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

}  // namespace mireld
