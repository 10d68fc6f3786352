// Small shared pieces of the Russian-source rule passes: entry access that
// treats a missing word or member as matching nothing, and the absorbed-word
// marking.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "module/rules_ru_de/function_words.h"

namespace mireld::rules_ru {

inline bool IsNulCode(const Code2& code) { return code == kZeroCode; }

// Pair 1 of a member read as what it holds; Blank for no member.
inline Case CaseOf(const TReadingEntry* e) { return e == nullptr ? Case::Blank : e->Pair(1).AsCase(); }
inline Gender GenderOf(const TReadingEntry* e) { return e == nullptr ? Gender::Blank : e->Pair(1).AsGender(); }
inline Person PersonOf(const TReadingEntry* e) { return e == nullptr ? Person::Blank : e->Pair(1).Person(); }
inline Number NumberOf(const TReadingEntry* e) { return e == nullptr ? Number::Blank : e->Pair(1).Number(); }
// A verb's pair of a person and a number.
inline FeaturePair VerbPair(Person p, Number n) {
  FeaturePair pair;
  pair.Set(p, n);
  return pair;
}
// The number of a noun group's member (a verb's too): plural when pair 1
// says so, singular otherwise and for no member.
inline Number GroupNumber(const TReadingEntry* e) {
  return e != nullptr && e->Pair(1).GenderIs(Gender::Plural) ? Number::Plural : Number::Singular;
}

// Word w's Russian source text with its first letter in lower case, as a
// list or a closed-class word writes it also at the sentence start (Было, Им).
inline platform::String255 LowerFirstRussianSourceWord(Sentence& sn, int w) {
  platform::String255 source = GetRussianSourceWord(sn, w);
  if (!source.empty()) source[1] = LoCaseCyr(source[1]);
  return source;
}

// Word w is a personal pronoun in the nominative (я, он, мы), which has no
// pairs: the pronoun, else null (also for an unknown word without pairs).
inline const words::PersonalPronoun* SubjectPronounAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || !SubclassIs(e, WordClass::Noun) || e->FeatureCount != 0) return nullptr;
  return words::PronounByNominative(LowerFirstRussianSourceWord(sn, w).view());
}

// Whether word w is a form of быть, стать or являться, also with a capital
// at the sentence start (Было, Будет).
inline bool LinkingVerbFormAt(Sentence& sn, int w) {
  const platform::String255 lower = LowerFirstRussianSourceWord(sn, w);
  return !lower.empty() && words::IsLinkingVerbForm(lower.view());
}

// The word gives no German word of its own: every entry yields nothing.
inline void AbsorbEntries(TReading* r) {
  for (int k = 1; k <= r->EntryTotal; ++k) {
    TReadingEntry* e = EntryOf(r, k);
    e->SetSourceClass(WordClass::Adverb);
    e->SetTargetClass(WordClass::Adverb);
    e->Form = kUnsaidForm;
  }
}

// Deletes reading r of word w and moves r on to the reading after it; a
// word's last reading stays and r then just moves on.
inline void DeleteOrSkip(Sentence& sn, int w, TReading*& r) {
  if (r->Prev == nullptr && r->Next == nullptr) {
    r = nullptr;
    return;
  }
  DeleteReading(sn, w, r);
}

// Whether the clause around word w has a verb whose reading's stem the list
// holds (a verb of motion, of change).
inline bool ClauseHasVerbFrom(Sentence& sn, int w, const grammar::RuleList& verbs) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    const TReading* r = FirstReadingOf(sn, x);
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (r != nullptr && (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
        verbs.Contains(r->BaseText.view()))
      return true;
  }
  return false;
}

inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace mireld::rules_ru
