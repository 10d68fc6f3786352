/*
 * Five passes retag or prune readings around Russian words that open relative or object clauses:
 * как, который after a comma or a comma and a preposition, and то, что after a verb. Their helpers
 * scan back or forward to a comma, found by SourceOf equal to ",". The helpers also test the class
 * of a word's first entry and filter feature pairs by case or number. RelativeWordAntecedentNumber
 * and RelativeWordAsObject delete readings through DeleteOrSkip; WieForKak and WasForToChto cut
 * words to their first reading.
 */
#include "module/rules_ru_de/russian_relative_words.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_target_clause.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using german_generation::SourceOf;

namespace {


// Scans back from w to the previous comma or the sentence start and reports any word whose first
// reading's first entry has the Verb class.
bool VerbBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && SourceOf(sn, x) != ","; --x)
    if (SubclassIs(WordEntry(sn, x, 1), WordClass::Verb)) return true;
  return false;
}

// Whether a finite verb stands after w before the next comma or the
// sentence end.
bool FiniteVerbInStretch(Sentence& sn, int w) {
  // Both verb classes count, but Personless() rules out infinitives, so как жить does not open a
  // clause.
  for (int x = w + 1; x <= sn.WordCount && SourceOf(sn, x) != ","; ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && !e->Pair(1).Personless())
      return true;
  }
  return false;
}

// A word that can only be its clause's subject: a personal pronoun in the
// nominative (which has no pairs), or a noun whose every reading is
// nominative and not accusative (отец, мама; not стол).
bool OnlySubject(Sentence& sn, int w) {
  const TReadingEntry* first = WordEntry(sn, w, 1);
  // A noun entry with no pairs counts as a subject only if SubjectPronounAt finds a pronoun there.
  if (SubclassIs(first, WordClass::Noun) && first->FeatureCount == 0) return rules_ru::SubjectPronounAt(sn, w) != nullptr;
  bool any = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    // One reading that is no noun, lacks the nominative or has the accusative rules the word out.
    // A word with no readings leaves any false.
    if (!SubclassIs(e, WordClass::Noun) || !HasCase(e, Case::Nominative) || HasCase(e, Case::Accusative)) return false;
    any = true;
  }
  return any;
}

// Looks forward from w + 1 until kPunctuationEnd ends the clause, so in поезд, который опоздал, мы
// the мы after the comma is not found.
bool SubjectInClauseAfter(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x)
    if (OnlySubject(sn, x)) return true;
  return false;
}

// Moves the accusative pairs to the front in their order, clears the slots after them up to the
// old count, and sets the count to the number kept, 0 when none are kept.
void KeepAccusativePairs(TReadingEntry* e) {
  int kept = 0;
  for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (e->Pair(j).CaseIs(Case::Accusative)) e->Pair(++kept) = e->Pair(j);
  for (int j = kept + 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j) = FeaturePair{};
  e->FeatureCount = static_cast<std::uint8_t>(kept);
}

// который that opens a relative clause, after its comma or a preposition.
bool IsRelativeWord(Sentence& sn, int w) {
  // Two shapes count. The first is a non-preposition right after a comma, checked by
  // OpensRelativeClause on itself. The second is a word after a comma and a preposition, where the
  // preposition is checked instead. w >= 3 keeps w - 2 at word 1 or later.
  const bool preposition = SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition);
  if (SourceOf(sn, w - 1) == ",") return !preposition && OpensRelativeClause(sn, w);
  return w >= 3 && !preposition && SourceOf(sn, w - 2) == "," &&
         SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition) && OpensRelativeClause(sn, w - 1);
}

// True if any pair's plural flag equals plural; an entry with no pairs never matches.
bool HasNumber(const TReadingEntry* e, bool plural) {
  for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (e->Pair(j).GenderIs(Gender::Plural) == plural) return true;
  return false;
}

}  // namespace

void WieForKak(Sentence& sn) {
  // A final ? marks a question, which bars only a sentence-initial как.
  const bool question = SourceOf(sn, sn.WordCount) == "?";
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    // The length first: most words are no как, and their plain form costs.
    if (r == nullptr || r->WordSpan != 1 || r->SourceText.view().size() != kKak.view().size() ||
        GetRussianSourceWord(sn, w) != kKak.view() ||
        !(w == 1 ? !question : SourceOf(sn, w - 1) == ",") || !FiniteVerbInStretch(sn, w))
      continue;
    // Other readings go before the class check, so if the kept first reading is no adverb, the
    // word keeps that reading alone with its class unchanged.
    KeepFirstReading(sn, w);
    TReadingEntry* e = EntryOf(FirstReadingOf(sn, w), 1);
    if (e == nullptr || !SubclassIs(e, WordClass::Adverb)) continue;
    // Both source and target class become Subordinator, which the tests write as 2 2.
    e->SetSourceClass(WordClass::Subordinator);
    e->SetTargetClass(WordClass::Subordinator);
  }
}

void RelativeWordAntecedentNumber(Sentence& sn) {
  for (int w = 3; w <= sn.WordCount; ++w) {
    if (!IsRelativeWord(sn, w)) continue;
    // The noun is w - 2 after a comma and w - 3 after a comma and a preposition; noun < 1 guards
    // the latter.
    const int noun = SourceOf(sn, w - 1) == "," ? w - 2 : w - 3;
    const TReadingEntry* rel = WordEntry(sn, w, 1);
    if (noun < 1 || rel == nullptr || rel->FeatureCount == 0) continue;
    // The number comes from the first pair of который's first entry only; a который without pairs
    // is skipped.
    const bool plural = rel->Pair(1).GenderIs(Gender::Plural);
    bool agrees = false;
    // Nothing is deleted unless some noun reading has that number, so тот, with no noun reading,
    // stays whole.
    for (TReading* r = FirstReadingOf(sn, noun); r != nullptr && !agrees; r = r->Next)
      agrees = SubclassIs(EntryAt(r, 1), WordClass::Noun) && HasNumber(EntryAt(r, 1), plural);
    if (!agrees) continue;
    // The delete branch leaves moving r to DeleteOrSkip; only a kept reading steps to Next.
    for (TReading* r = FirstReadingOf(sn, noun); r != nullptr;) {
      const TReadingEntry* e = EntryAt(r, 1);
      if (!SubclassIs(e, WordClass::Noun) || !HasNumber(e, plural))
        rules_ru::DeleteOrSkip(sn, noun, r);
      else
        r = r->Next;
    }
  }
}

void RelativeWordAfterPreposition(Sentence& sn) {
  for (int w = 3; w <= sn.WordCount; ++w) {
    // Only the preposition shape is wanted, so a который right after its comma is skipped. Every
    // entry of every reading gets the RelativePronoun source class, written 4 in the tests.
    if (SourceOf(sn, w - 1) == "," || !IsRelativeWord(sn, w)) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
      for (int k = 1; k <= r->EntryCount; ++k) EntryAt(r, k)->SetSourceClass(WordClass::RelativePronoun);
  }
}

void RelativeWordAsObject(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    // Matched by the base stem котор, and only right after a comma.
    if (SourceOf(sn, w - 1) != "," || GetRussianBaseWord(sn, w) != kKotorStem.view()) continue;
    bool nominative = false, accusative = false;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      // Gathered across readings, so the two cases may sit in one reading or in two separate
      // readings, as in the second test case.
      nominative = nominative || HasCase(EntryAt(r, 1), Case::Nominative);
      accusative = accusative || HasCase(EntryAt(r, 1), Case::Accusative);
    }
    if (!nominative || !accusative || !SubjectInClauseAfter(sn, w)) continue;
    // Readings without an accusative pair are deleted; each remaining reading is trimmed to its
    // accusative pairs.
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr;) {
      if (!HasCase(EntryAt(r, 1), Case::Accusative)) {
        rules_ru::DeleteOrSkip(sn, w, r);
        continue;
      }
      KeepAccusativePairs(EntryAt(r, 1));
      r = r->Next;
    }
  }
}

void WasForToChto(Sentence& sn) {
  // w starts at 2, so w - 1 exists for the preposition check, and w + 2 < WordCount leaves a word
  // after что.
  for (int w = 2; w + 2 < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kTo.view() || SourceOf(sn, w + 1) != "," ||
        GetRussianSourceWord(sn, w + 2) != kChto.view() ||
        SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition) || !VerbBefore(sn, w))
      continue;
    // то is cut to its first reading, its entries are merged by AbsorbEntries and its source text
    // becomes *, as the test output shows.
    KeepFirstReading(sn, w);
    TReading* to = FirstReadingOf(sn, w);
    rules_ru::AbsorbEntries(to);
    to->SourceText = "*";
    // что is cut to its first reading whatever its class. Its first entry becomes the subordinator
    // was, with no feature pairs.
    KeepFirstReading(sn, w + 2);
    TReading* chto = FirstReadingOf(sn, w + 2);
    rules_ru::AbsorbEntries(chto);
    TReadingEntry* e = EntryOf(chto, 1);
    e->Form = kWas;
    e->SetSourceClass(WordClass::Subordinator);
    e->SetTargetClass(WordClass::Subordinator);
    e->FeatureCount = 0;
  }
}

}  // namespace mireld
