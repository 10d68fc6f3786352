#include "module/rules_ru_de/german_interrupted_clause.h"

#include "module/grammar/sentence.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_target_clause.h"

namespace mireld {

namespace {

using namespace german_generation;

bool IsSubordinator(Sentence& sn, int w) {
  return WordClassIs(sn, w, 1, WordClass::Subordinator) || ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator);
}

// Whether words from the last comma before `open` (or the sentence start) up
// to it open with a subordinator and hold no finite verb: a subordinate
// clause the relative clause after `open` cut before its verb.
bool CutSubordinateBefore(Sentence& sn, int open) {
  int first = open - 1;
  while (first > 1 && SourceOf(sn, first - 1) != ",") --first;
  if (first < 1 || !IsSubordinator(sn, first)) return false;
  for (int w = first; w < open; ++w)
    if (IsFiniteVerbMember(sn, w, 1)) return false;
  return true;
}

// The word after the first comma after word w; 0 at the sentence end.
int NextCommaAfter(Sentence& sn, int w) {
  for (int x = w + 1; x + 1 < sn.WordCount; ++x)
    if (SourceOf(sn, x) == ",") return x + 1;
  return 0;
}

}  // namespace

bool SubordinateCutByRelativeClause(Sentence& sn, ClausePlan& p) {
  // The finder took the relative clause's verb, or a later one, for this clause's.
  if (p.kind != kClauseSubordinate || p.next == 0 || p.found.verbWord < p.next || !OpensRelativeClause(sn, p.next))
    return false;
  p.type = ClauseType::Unplaced;
  return true;
}

bool SubordinateAfterRelativeClause(Sentence& sn, ClausePlan& p) {
  if (p.previousKind != kClauseSubordinate || p.start < 4 || SourceOf(sn, p.start - 1) != "," ||
      OpensRelativeClause(sn, p.start) || IsSubordinator(sn, p.start))
    return false;
  // The comma that opens the relative clause this one follows.
  int open = p.start - 2;
  while (open > 1 && SourceOf(sn, open) != ",") --open;
  if (open <= 1 || !OpensRelativeClause(sn, open + 1) || !CutSubordinateBefore(sn, open)) return false;
  TargetClause verb;
  FirstFiniteVerb(sn, p.start - 1, verb);
  if (verb.verbWord == 0) return false;
  p.type = ClauseType::Subordinate;
  p.field = FirstField::None;
  p.found = verb;
  p.kind = kClauseSubordinate;
  p.next = NextCommaAfter(sn, verb.verbWord);
  return true;
}

bool InfinitiveOfSubordinateClause(Sentence& sn, ClausePlan& p) {
  // The comma the finder puts in is a clause break of no source word's.
  if (p.previousKind != kClauseSubordinate || p.start < 2 || SourceOf(sn, p.start - 1) != "," ||
      !WordClassIs(sn, p.start - 1, 1, WordClass::ClauseBreak) || !VerbEntryHasNoPerson(sn, p.start))
    return false;
  p.type = ClauseType::Unplaced;
  p.field = FirstField::None;
  p.kind = kClauseSubordinate;
  p.next = NextCommaAfter(sn, p.start);
  return true;
}

}  // namespace mireld
