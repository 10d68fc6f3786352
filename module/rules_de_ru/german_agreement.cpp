#include "module/rules_de_ru/german_agreement.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/agreement.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

using namespace de_ru;

namespace {

Case FirstCase(const TReadingEntry* e) {
  return (e != nullptr && e->FeatureCount > 0) ? e->Pair(1).AsCase() : Case::Blank;
}
// The case a preposition member governs; blank for a member without a class
// byte.
Case GovernedCaseOf(const TReadingEntry* e) {
  return (e != nullptr && !e->Code32.empty()) ? e->SourceGovernedCase() : Case::Blank;
}
// A pronoun of a person (вы: ihr, Sie): its class byte is past the genders.
bool IsPersonPronoun(const TReadingEntry* e) { return e != nullptr && IsPersonByte(e->SourceNounGender()); }

bool Stops(const TReadingEntry* m) {
  return SubclassIs(m, WordClass::Verb) || SubclassIs(m, WordClass::Preposition) ||
         SubclassIs(m, WordClass::Subordinator) || SubclassIs(m, WordClass::Dash) || SubclassIs(m, WordClass::Bracket);
}

bool IsGovernor(Sentence& sn, int c, int e) {
  const TReadingEntry* m = WordEntry(sn, c, e);
  if (m == nullptr) return false;
  if (SubclassIs(m, WordClass::Noun) || SubclassIs(m, WordClass::Numeral) || SubclassIs(m, WordClass::ShortAdjective) ||
      SubclassIs(m, WordClass::Bracket) || SubclassIs(m, WordClass::Dash) || SubclassIs(m, WordClass::Subordinator) ||
      SubclassIs(m, WordClass::Gerund) || SubclassIs(m, WordClass::Verb))
    return true;
  if (!SubclassIs(m, WordClass::Preposition)) return false;
  const TReadingEntry* before = e > 1 ? WordEntry(sn, c, e - 1) : nullptr;
  return !(SubclassIs(before, WordClass::Verb) && before->ObjectKind() == VerbObject::Transitive);
}

// Every case the member can have is genitive or dative: it is nobody's
// subject or direct object.
bool OnlyOblique(const TReadingEntry* e) {
  if (e == nullptr || e->FeatureCount == 0) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (!e->Pair(k).CaseIs(Case::Genitive) && !e->Pair(k).CaseIs(Case::Dative)) return false;
  return true;
}

// A noun of time in the accusative with no preposition (jeden Morgen, den
// ganzen Tag, letzte Woche), which names when, not what.
bool IsTimeOfTheVerb(Sentence& sn, int c, int e) {
  const TReadingEntry* m = WordEntry(sn, c, e);
  if (!SubclassIs(m, WordClass::Noun) || !HasCase(m, Case::Accusative) || !NamesATime(sn, c)) return false;
  int w = c - 1;
  while (w >= 1 && IsNounGroupWord(sn, w)) --w;
  return w < 1 || !SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition);
}

bool Mixed(Sentence& sn, int n, int k) { return ReadingCountOf(sn, n) > 1 && ReadingsShareCode32(sn, n, k); }

bool Open(Sentence& sn, int n, int k) {
  const TReadingEntry* m = WordEntry(sn, n, k);
  return (m != nullptr && m->FeatureCount > 1) || ReadingCountOf(sn, n) > 1;
}

void ReduceAdjectivesTo(Sentence& sn, int from, int to, Case x) {
  for (int w = from; w <= to; ++w) {
    const TReading* f = First(sn, w);
    if (f == nullptr) continue;
    for (int j = 1; j <= f->EntryCount; ++j) {
      const TReadingEntry* a = WordEntry(sn, w, j);
      if (SubclassIs(a, WordClass::Adjective) && a->FeatureCount > 1 && HasCase(a, x))
        ReduceReadingFeatures(sn, w, j, x);
    }
  }
}

// Members of words from..to (first reading) with several pairs and one of
// case x: with remove, every reading drops its case-x pairs; otherwise the
// readings that have x keep it as their only case.
void ApplyToModifiers(Sentence& sn, int from, int to, Case x, bool remove, bool withR) {
  for (int w = from; w <= to; ++w) {
    const TReading* f = First(sn, w);
    if (f == nullptr) continue;
    for (int j = 1; j <= f->EntryCount; ++j) {
      const TReadingEntry* a = WordEntry(sn, w, j);
      if (!(SubclassIs(a, WordClass::Adjective) || (withR && SubclassIs(a, WordClass::PronounAdjective))) ||
          a->FeatureCount <= 1 || !HasCase(a, x))
        continue;
      for (TReading* r = First(sn, w); r != nullptr && EntryAt(r, j) != nullptr; r = r->Next) {
        if (remove) RemoveFeatureChar(r, j, x);
        else if (HasCase(EntryAt(r, j), x))
          SetSingleFeature(r, j, x);
      }
    }
  }
}

void PrepositionGovernor(Sentence& sn, int n, int k, int c, int e, bool& mixed, Case& lastGovernor) {
  if (WordsAgree(sn, n, k, c, e)) {
    const TReadingEntry* noun = WordEntry(sn, n, k);
    if (ReadingCountOf(sn, c) > 1 && noun->FeatureCount > 0) FilterReadingsByAgreement(sn, n, k, c, e);
    if (Open(sn, n, k)) CompactFeaturePairs(sn, c, e, n);
    if (mixed) mixed = Mixed(sn, n, k);
    if (ReadingCountOf(sn, c) > 1) {
      const SenseMark sense = First(sn, n)->Sense();
      if (sense != SenseMark::None && sense != SenseMark::Blank) {
        KeepReadingsWithSemCode(sn, c, HasReadingWithSemCode(sn, c, sense) ? sense : SenseMark::Blank);
      } else if (HasReadingWithSemCode(sn, c, SenseMark::None)) {
        KeepReadingsWithSemCode(sn, c, SenseMark::None);
      }
    }
  }
  BringCaseFirst(sn, c, e, n);
  lastGovernor = GovernedCaseOf(WordEntry(sn, c, e));
  // The preposition chose the case: readings of other genders are no
  // subject to narrow to the nominative, which would keep the last one
  // (nach dem Essen: еда, not the pronoun's оно).
  mixed = false;
}

void Governed(Sentence& sn, int n, int k, int c, int e, int from, bool& mixed, Case& lastGovernor) {
  const TReadingEntry* m = WordEntry(sn, c, e);
  if (SubclassIs(m, WordClass::Noun)) {
    if (mixed) {
      DropReadingsByFeature2(sn, n, k);
      mixed = Mixed(sn, n, k);
    }
    if (SourceIs(sn, n, kPoliteSie) && IsPersonPronoun(m)) {
      SetSingleFeature(First(sn, n), k, Case::Accusative);
    } else if (WordEntry(sn, n, k)->FeatureCount > 1 && EntryFeatureEquals(sn, n, k, Case::Genitive, Case::Dative)) {
      ReduceReadingFeatures(sn, n, k, Case::Genitive);
    }
  } else if (SubclassIs(m, WordClass::Verb)) {
    if (!BaseIs(sn, c, kSei) &&
        (m->ObjectKind() == VerbObject::Transitive || m->ObjectKind() == VerbObject::TakesSya) &&
        WordEntry(sn, n, k)->FeatureCount == 2 && EntryFeatureEquals(sn, n, k, Case::Nominative, Case::Accusative)) {
      ReduceReadingFeatures(sn, n, k, Case::Accusative);
      lastGovernor = Case::Accusative;
      ReduceAdjectivesTo(sn, from, n, Case::Accusative);
    } else if (!BaseIs(sn, c, kSei) && WordEntry(sn, n, k)->FeatureCount == 2 &&
               EntryFeatureEquals(sn, n, k, Case::Genitive, Case::Dative)) {
      // A verb's object in the genitive or dative is its dative object.
      ReduceReadingFeatures(sn, n, k, Case::Dative);
      ReduceAdjectivesTo(sn, from, n, Case::Dative);
    }
  } else if (SubclassIs(m, WordClass::Preposition)) {
    PrepositionGovernor(sn, n, k, c, e, mixed, lastGovernor);
  }
}

// The case a verb closing the group governs through its preposition member;
// none when it governs none noun n can have.
std::optional<Case> CaseOfVerbPreposition(Sentence& sn, int n, int k, int x) {
  const TReading* vx = First(sn, x);
  const TReadingEntry* m1 = WordEntry(sn, x, 1);
  if (m1 != nullptr && m1->Verb() == VerbType::Modal) {
    const TReading* next = First(sn, x + 1);
    if (next == nullptr || !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Verb)) return std::nullopt;
    const TReadingEntry* lastM = WordEntry(sn, x + 1, next->EntryCount);
    if (!SubclassIs(lastM, WordClass::Preposition) || !NoWerdenVerbAfter(sn, x + 1) ||
        !HasCase(WordEntry(sn, n, k), GovernedCaseOf(lastM)))
      return std::nullopt;
    return GovernedCaseOf(lastM);
  }
  if (vx->EntryCount < 2) return std::nullopt;
  const TReadingEntry* lastM = WordEntry(sn, x, vx->EntryCount);
  if (!SubclassIs(lastM, WordClass::Preposition) || !HasCase(WordEntry(sn, n, k), GovernedCaseOf(lastM)))
    return std::nullopt;
  return GovernedCaseOf(lastM);
}

// Another noun of the clause, on either side of word n, that can be its
// subject. Without one, n itself is the subject of the verb after it.
bool OtherSubjectInClause(Sentence& sn, int n) {
  auto boundary = [&sn](int w) {
    return First(sn, w) == nullptr || SourceIs(sn, w, ",") || SubclassIs(WordEntry(sn, w, 1), WordClass::Conjunction) ||
           SubclassIs(WordEntry(sn, w, 1), WordClass::Subordinator);
  };
  auto candidate = [&sn, n](int w) {
    const TReading* f = First(sn, w);
    if (w == n || f == nullptr || f->WordSpan == 0) return false;
    for (int j = 1; j <= f->EntryCount; ++j)
      if (SubclassIs(WordEntry(sn, w, j), WordClass::Noun) && HasCase(WordEntry(sn, w, j), Case::Nominative))
        return true;
    return false;
  };
  for (int w = n - 1; w >= 1 && !boundary(w); --w)
    if (candidate(w)) return true;
  for (int w = n + 1; w < sn.WordCount && !boundary(w); ++w)
    if (candidate(w)) return true;
  return false;
}

void UngovernedNoun(Sentence& sn, int n, int k, const GermanRuleSteps& steps) {
  SentenceCursor c{static_cast<std::int16_t>(n), static_cast<std::int16_t>(k)};
  bool foundNoun = false;
  while (c.Prev(sn)) {
    const TReadingEntry* m = WordEntry(sn, c);
    // A noun joined by "und" is a second subject, not one standing elsewhere.
    if (Stops(m) || SubclassIs(m, WordClass::Conjunction)) break;
    if (SubclassIs(m, WordClass::Noun) && ReadingsAgreeOnClass(sn, c.word)) {
      foundNoun = true;
      break;
    }
  }
  const TReadingEntry* p = foundNoun ? WordEntry(sn, c) : nullptr;
  if (p != nullptr && (IsPersonPronoun(p) || HasCase(p, Case::Nominative))) {
    for (TReading* r = First(sn, n); r != nullptr && EntryAt(r, k) != nullptr; r = r->Next)
      RemoveFeatureChar(r, k, Case::Nominative);
    ApplyToModifiers(sn, c.word, n, Case::Nominative, true, true);
    return;
  }
  SentenceCursor v{static_cast<std::int16_t>(n), static_cast<std::int16_t>(k)};
  bool moved = false;
  do {
    moved = v.Next(sn);
  } while (moved && (SubclassIs(WordEntry(sn, v), WordClass::Adverb) || SubclassIs(WordEntry(sn, v), WordClass::Zero)));
  if (!moved || !SubclassIs(WordEntry(sn, v), WordClass::Verb) || !VerbEndsGroup(sn, v.word, steps)) return;
  // The verb's object case only when the clause has its subject elsewhere.
  if (!OtherSubjectInClause(sn, n)) return;
  const std::optional<Case> x = CaseOfVerbPreposition(sn, n, k, v.word);
  if (!x) return;
  for (TReading* r = First(sn, n); r != nullptr && EntryAt(r, k) != nullptr; r = r->Next)
    if (HasCase(EntryAt(r, k), *x)) SetSingleFeature(r, k, *x);
  ApplyToModifiers(sn, c.word, n, *x, false, false);
}

void AgreeNoun(Sentence& sn, int n, int k, const GermanRuleSteps& steps) {
  bool going = true, mixed = Mixed(sn, n, k);
  Case lastGovernor = Case::None;
  SentenceCursor at{static_cast<std::int16_t>(n), static_cast<std::int16_t>(k)};
  int from = 0;
  // An attribute right after another noun, with no article between, has
  // that noun's group inside it (die auf dem Tisch liegenden Briefe): the
  // preposition before it governs that group, not n.
  bool attributesOnly = true;
  bool attribute = false;
  bool more = at.Prev(sn);
  while (more && going) {
    const std::int16_t c = at.word, e = at.entry;
    const TReadingEntry* m = WordEntry(sn, c, e);
    if (SubclassIs(m, WordClass::Adjective) || SubclassIs(m, WordClass::PronounAdjective)) {
      attribute = true;
    } else if (SubclassIs(m, WordClass::Noun) && attribute && attributesOnly && !IsTimeOfTheVerb(sn, c, e)) {
      // Past the group and its preposition: what governs n stands before.
      while (more && !SubclassIs(WordEntry(sn, at.word, at.entry), WordClass::Preposition)) more = at.Prev(sn);
      attributesOnly = false;
      if (more) more = at.Prev(sn);
      continue;
    } else if (!SubclassIs(m, WordClass::Zero)) {
      attributesOnly = false;
    }
    if (SubclassIs(m, WordClass::Noun) && OnlyOblique(m) && ReadingsAgreeOnClass(sn, c)) {
      // The verb's other object (dem Lehrer das Buch): the verb before it
      // governs n as well, but not the modifiers of that object.
      if (from == 0) from = c + 1;
    } else if (IsTimeOfTheVerb(sn, c, e)) {
      // jeden Morgen, den ganzen Tag before the object says when: the verb
      // before the group governs n (Er liest jeden Morgen die Zeitung).
      if (from == 0) from = c + 1;
      while (more && (at.word == c || IsNounGroupWord(sn, at.word))) more = at.Prev(sn);
      continue;
    } else if (IsGovernor(sn, c, e)) {
      going = false;
      Governed(sn, n, k, c, e, from != 0 ? from : c, mixed, lastGovernor);
    } else if (SubclassIs(m, WordClass::Adjective) && mixed) {
      FilterReadingsByCode32(sn, n, k,
                             (m->FeatureCount > 0 && m->Pair(1).GenderIs(Gender::Plural)) ? Number::Plural
                                                                                          : Number::Singular);
      mixed = false;
    } else if (SubclassIs(m, WordClass::PronounAdjective)) {
      const TReadingEntry* noun = WordEntry(sn, n, k);
      const Case nounCase = FirstCase(noun);
      const Gender nounGender = noun != nullptr && !noun->Code32.empty() ? noun->SourceNounGender() : Gender::Blank;
      bool agrees = false;
      for (int j = 1; j <= m->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (m->Pair(j).CaseIs(nounCase) && m->Pair(j).GenderIs(nounGender)) agrees = true;
      if (!agrees) going = false;
    }
    if (going) more = at.Prev(sn);
  }
  if (mixed) DropReadingsByFeature(sn, n, k);
  if (Open(sn, n, k) && lastGovernor == Case::None && n > 1 &&
      EntryFeatureEquals(sn, n, k, Case::Nominative, Case::Accusative))
    UngovernedNoun(sn, n, k, steps);
}

}  // namespace

void BringCaseFirst(Sentence& sn, int c, int e, int n) {
  const Case governed = GovernedCaseOf(WordEntry(sn, c, e));
  for (int w = c + 1; w <= n && w <= sn.WordCount; ++w) {
    const TReading* f = First(sn, w);
    for (int j = 1; j <= f->EntryTotal; ++j) {
      TReadingEntry* m = WordEntry(sn, w, j);
      if (!(SubclassIs(m, WordClass::Adjective) || SubclassIs(m, WordClass::Noun)) || m->FeatureCount <= 1 ||
          m->Pair(1).CaseIs(governed))
        continue;
      for (int p = 2; p <= m->FeatureCount && p <= kMaxFeaturePairs; ++p)
        if (m->Pair(p).CaseIs(governed)) {
          m->Pair(p).SetCase(m->Pair(1).AsCase());
          m->Pair(1).SetCase(governed);
          break;
        }
    }
  }
}

bool VerbEndsGroup(Sentence& sn, int x, const GermanRuleSteps& steps) {
  if (x + 1 >= sn.WordCount) return true;
  SentenceCursor c{static_cast<std::int16_t>(x + 1), 1};
  while (SubclassIs(WordEntry(sn, c), WordClass::Conjunction) || SourceIs(sn, c.word, ",")) {
    if (!c.Next(sn)) return true;
  }
  const TReadingEntry* m = WordEntry(sn, c);
  if (SubclassIs(m, WordClass::Verb)) return !steps.HasWerdenReading(sn, c.word, c.entry);
  return SubclassIs(m, WordClass::Preposition) || SubclassIs(m, WordClass::Subordinator) ||
         SubclassIs(m, WordClass::Dash) || SubclassIs(m, WordClass::Bracket);
}

bool NoWerdenVerbAfter(Sentence& sn, int x) {
  if (x >= sn.WordCount - 1) return true;
  for (int w = x + 1; w <= sn.WordCount; ++w) {
    const TReading* f = First(sn, w);
    for (int j = 1; j <= f->EntryTotal; ++j) {
      const TReadingEntry* m = WordEntry(sn, w, j);
      if (SubclassIs(m, WordClass::Verb) && m->Verb() == VerbType::Werden) return false;
    }
  }
  return true;
}

void GermanAgreementPass(Sentence& sn, const GermanRuleSteps& steps) {
  for (int n = sn.WordCount - 1; n >= 1; --n) {
    if (First(sn, n)->WordSpan == 0) continue;
    for (int k = First(sn, n)->EntryCount; k >= 1; --k)
      if (SubclassIs(WordEntry(sn, n, k), WordClass::Noun)) AgreeNoun(sn, n, k, steps);
  }
}

}  // namespace mireld
