#include "module/rules_de_ru/predicate_nouns.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;

bool AnyMemberOf(Sentence& sn, int w, WordClass subclass) {
  const TReading* r = First(sn, w);
  for (int k = 1; r != nullptr && k <= r->EntryCount; ++k)
    if (SubclassIs(WordEntry(sn, w, k), subclass)) return true;
  return false;
}

// The clause from..to has a finite form of sein and no other verb.
bool CopulaClause(Sentence& sn, int from, int to) {
  bool sein = false;
  for (int w = from; w <= to; ++w) {
    if (!AnyMemberOf(sn, w, WordClass::Verb)) continue;
    if (!de_ru::BaseIs(sn, w, de_ru::words::kSei) || LowerSourceWord(sn, w) == de_ru::words::kSein) return false;
    sein = true;
  }
  return sein;
}

// Every reading's members of word w of the given subclass keep only their
// pairs of case c, where they have one.
void KeepCase(Sentence& sn, int w, WordClass subclass, Case c) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* e = EntryOf(r, k);
      if (!SubclassIs(e, subclass) || !HasCase(e, c)) continue;
      int kept = 0;
      for (int p = 1; p <= e->FeatureCount && p <= kMaxFeaturePairs; ++p)
        if (e->Pair(p).CaseIs(c)) e->Pair(++kept) = e->Pair(p);
      for (int p = kept + 1; p <= e->FeatureCount && p <= kMaxFeaturePairs; ++p) e->Pair(p) = FeaturePair{};
      e->FeatureCount = static_cast<std::uint8_t>(kept);
    }
}

// A word of the group before its noun: an article or adjective, or a noun
// only in the genitive (a possessor, the first part of a compound: auf Toms
// Geburtstagsfeier).
bool GroupWordBeforeNoun(Sentence& sn, int w) {
  if (IsNounGroupWord(sn, w)) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1) return false;
  for (int p = 1; p <= e->FeatureCount && p <= kMaxFeaturePairs; ++p)
    if (!e->Pair(p).CaseIs(Case::Genitive)) return false;
  return true;
}

// The noun at w and the articles and adjectives before it take the
// nominative, unless a preposition governs the group.
void NominativeGroup(Sentence& sn, int w) {
  int start = w;
  while (start > 1 && GroupWordBeforeNoun(sn, start - 1)) --start;
  if (start > 1 && SubclassIs(WordEntry(sn, start - 1, 1), WordClass::Preposition)) return;
  for (int x = start; x <= w; ++x) {
    for (WordClass c : {WordClass::Noun, WordClass::Adjective, WordClass::PronounAdjective, WordClass::Article})
      KeepCase(sn, x, c, Case::Nominative);
  }
}

}  // namespace

void PredicateNounIsNominative(Sentence& sn) {
  for (int from = 1; from < sn.WordCount;) {
    int to = from;
    while (!EndsClause(sn, to + 1, kPredicateBoundary)) ++to;
    if (CopulaClause(sn, from, to))
      for (int w = from; w <= to; ++w)
        if (SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) && HasCase(WordEntry(sn, w, 1), Case::Nominative))
          NominativeGroup(sn, w);
    from = to + 2;
  }
}

}  // namespace mireld
