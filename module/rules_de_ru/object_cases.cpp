#include "module/rules_de_ru/object_cases.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
         (ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb));
}

// The German object: an accusative or dative noun or pronoun no step gave a
// case, not a noun of time or of a stretch of time (jeden Tag).
bool IsObjectNoun(Sentence& sn, int x) {
  const TReadingEntry* e = WordEntry(sn, x, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->TargetCaseIs(Case::Unset)) return false;
  if (!e->Pair(1).CaseIs(Case::Accusative) && !e->Pair(1).CaseIs(Case::Dative)) return false;
  const std::string_view s = SourceOf(sn, x);
  return !de_ru::lexicon::kTimeNouns.Contains(s) && !de_ru::lexicon::kStretchesOfTime.Contains(s);
}

// он, его, ему ... are written whole: the form of case c.
void ThirdPersonForm(Sentence& sn, int w, Case c) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    for (const ThirdPersonCases& p : kThirdPersonCases) {
      const std::string_view f = e->Form.view();
      if (f != p.nominative && f != p.genitive && f != p.dative) continue;
      e->Form = c == Case::Dative ? p.dative : p.genitive;
      break;
    }
  }
}

void GiveObjectCase(Sentence& sn, int v, Case c) {
  int start = v;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (x == v || !IsObjectNoun(sn, x)) continue;
    int first = x;
    while (first > start && IsNounGroupWord(sn, first - 1)) --first;
    if (first > 1 && SubclassIs(WordEntry(sn, first - 1, 1), WordClass::Preposition)) continue;
    for (int w = first; w <= x; ++w) SetCaseOfWord(sn, w, c);
    ThirdPersonForm(sn, x, c);
    return;
  }
}

}  // namespace

void ObjectCaseOfTheVerb(Sentence& sn) {
  namespace cases = de_ru::lexicon::verb_object_cases;
  for (int v = 1; v <= sn.WordCount; ++v) {
    if (!IsVerbWord(sn, v)) continue;
    const TReadingEntry* target = TargetMemberOf(First(sn, v), 1);
    if (target == nullptr) continue;
    const grammar::RuleRows rows = de_ru::lexicon::kVerbObjectCases.Rows(target->Form.view());
    if (!rows.empty()) GiveObjectCase(sn, v, static_cast<Case>(rows.front().CaseDigit(cases::kCase)));
  }
}

}  // namespace mireld
