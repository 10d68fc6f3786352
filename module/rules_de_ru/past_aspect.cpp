/*
 * Answers, for a past verb at word w, whether its clause or its readings ask for one Russian
 * aspect over the other; none of the four queries edits the sentence. A clause here is the run of
 * words on each side of w up to a word for which EndsClause with kClauseBoundary holds. That
 * boundary word is not itself searched, except as the opener that ClauseTellsCompletedAct compares
 * with its subordinators.
 */
#include "module/rules_de_ru/past_aspect.h"

#include "module/grammar/sentence.h"
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// An adverb of a repeated or lasting action, or jeden (jeden Tag).
bool IsRepeatedOrLasting(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  return s == de_ru::words::kJeden || de_ru::lexicon::kRepeatedOrLasting.Contains(s.view());
}

}  // namespace

bool PhraseNamesItsSubject(Sentence& sn, int w) {
  const TReadingEntry* verb = WordEntry(sn, w, 1);
  if (!SubclassIs(verb, WordClass::Verb) || verb->FeatureCount < 1 || verb->Pair(1) != FeaturePair{{'0', '4'}})
    return false;
  bool phrase = false;
  // A phrase is a reading with entries past EntryCount, up to EntryTotal, one of which translates
  // as a noun; the loop stops at the first reading that has one.
  for (const TReading* r = de_ru::First(sn, w); r != nullptr && !phrase; r = r->Next)
    for (int n = r->EntryCount + 1; n <= r->EntryTotal; ++n)
      if (EntryOf(r, n)->TargetClass() == WordClass::Noun) phrase = true;
  if (!phrase) return false;
  for (int x = w - 1; x >= 1 && !EndsClause(sn, x, kClauseBoundary); --x)
    if (LowerSourceWord(sn, x) == de_ru::words::kEs) return true;
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (LowerSourceWord(sn, x) == de_ru::words::kEs) return true;
  return false;
}

bool PerfectiveIsOnlyAWhile(Sentence& sn, int w) {
  const TReadingEntry* perfective = nullptr;
  // Only readings up to the first one holding a perfective are checked. Any of them whose first
  // entry is not an intransitive verb, or is a SeinPerfect verb, ends the query with false.
  for (const TReading* r = de_ru::First(sn, w); r != nullptr && perfective == nullptr; r = r->Next) {
    const TReadingEntry* verb = EntryOf(r, 1);
    if (!SubclassIs(verb, WordClass::Verb) || verb->ObjectKind() == VerbObject::Transitive ||
        verb->Verb() == VerbType::SeinPerfect)
      return false;
    // Entry 1 is searched as well, and when one reading holds several perfectives the last one
    // wins.
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if (SubclassIs(e, WordClass::Verb) && e->TargetClass() == WordClass::Verb &&
          e->VerbAspect() == Aspect::Perfective)
        perfective = e;
    }
  }
  if (perfective == nullptr || !perfective->Form.view().starts_with(de_ru::words::kPoPrefix.view())) return false;
  // A verb of an object of its own case (позвонить кому) completes its act
  // with по-, whatever the German verb's mark (Er hat angerufen: позвонил).
  if (!de_ru::lexicon::kVerbObjectCases.Rows(perfective->Form.view()).empty()) return false;
  // With поспа, taking off по- leaves спа; the query is true when any reading has an imperfective
  // verb entry of exactly that form, as in the geschlafen test.
  const std::string_view rest = perfective->Form.view().substr(de_ru::words::kPoPrefix.view().size());
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      const TReadingEntry* e = EntryOf(r, n);
      if (SubclassIs(e, WordClass::Verb) && e->TargetClass() == WordClass::Verb &&
          e->VerbAspect() == Aspect::Imperfective && e->Form.view() == rest)
        return true;
    }
  return false;
}

bool ClauseTellsCompletedAct(Sentence& sn, int w) {
  int start = w;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  if (start > 1) {
    const platform::String255 opener = LowerSourceWord(sn, start - 1);
    for (std::string_view c : de_ru::words::kCompletionSubordinators)
      if (opener == c) return true;
  }
  // The scan runs from the clause start, not from w, so an auxiliary before the participle counts
  // (Er hatte schon geschlafen).
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    const platform::String255 s = LowerSourceWord(sn, x);
    for (std::string_view h : de_ru::words::kPastsOfHaben)
      if (s == h) return true;
  }
  return false;
}

bool ClauseAsksImperfective(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && !EndsClause(sn, x, kClauseBoundary); --x)
    if (IsRepeatedOrLasting(sn, x)) return true;
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (IsRepeatedOrLasting(sn, x)) return true;
  return false;
}

}  // namespace mireld
