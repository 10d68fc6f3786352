#include "module/rules_de_ru/middle_verbs.h"

#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/reflexive_verbs.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsVerbWord(Sentence& sn, int w) { return SubclassIs(WordEntry(sn, w, 1), WordClass::Verb); }

// A person who acts (ich, du, wir, the pronoun ihr, the polite Sie, man)
// gives the verb an act of its own; a reflexive or a zu-infinitive is
// another step's.
bool SaysAnActor(Sentence& sn, int w) {
  const platform::String255& s = LowerSourceWord(sn, w);
  const bool pronoun = SubclassIs(WordEntry(sn, w, 1), WordClass::Noun);
  if (pronoun && (s == kIch || s == kDu || s == kWir || s == kIhr || s == kMan || s == kSich)) return true;
  // The polite Sie, also where an imperative's step emptied it.
  if (w > 1 && SourceIs(sn, w, kPoliteSie)) return true;
  return s == kZu && IsInfinitiveWord(sn, w + 1);
}

// An imperative asks someone to act on its object (Öffnen Sie das Fenster).
bool IsImperative(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::Imperative);
}

// A noun or pronoun that heads a group no preposition governs, and names
// no time (Nächste Woche beginnt die Schule).
bool HeadsFreeGroup(Sentence& sn, int w, int first) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) return false;
  if (NamesATime(sn, w)) return false;
  int k = w - 1;
  while (k >= first && IsNounGroupWord(sn, k)) --k;
  return k < first || !SubclassIs(WordEntry(sn, k, 1), WordClass::Preposition);
}

// The clause from first to last has its subject alone: one free group, no
// actor, and no infinitive other than of the verb's own kind.
bool ClauseLeavesVerbAlone(Sentence& sn, int v, int first, int last) {
  int groups = 0;
  for (int w = first; w <= last; ++w) {
    if (w == v) continue;
    if (SaysAnActor(sn, w)) return false;
    if (HeadsFreeGroup(sn, w, first)) ++groups;
    if (IsVerbWord(sn, w) && IsInfinitiveWord(sn, w) && !de_ru::BaseIn(sn, w, de_ru::lexicon::kMiddleVerbs))
      return false;
  }
  return groups == 1;
}

// An infinitive with no finite verb in its clause has no subject, so its
// one group is the object: Das Fenster nach dem Lüften schließen.
bool InfinitiveWithoutFiniteVerb(Sentence& sn, int v, int first, int last) {
  if (!IsInfinitiveWord(sn, v)) return false;
  for (int w = first; w <= last; ++w)
    if (w != v && IsVerbWord(sn, w) && !IsInfinitiveWord(sn, w)) return false;
  return true;
}

// After the comma that ends the clause at last, a zu-infinitive the verb
// governs is its object (Er begann, einen Brief zu schreiben); one that um,
// ohne or statt opens is not.
bool ZuInfinitiveClauseAfter(Sentence& sn, int last) {
  if (last + 2 >= sn.WordCount || !SourceIs(sn, last + 1, kComma)) return false;
  if (OneOf(LowerSourceWord(sn, last + 2).view(), kInfinitiveClauseOpeners)) return false;
  for (int x = last + 2; x < sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (LowerSourceWord(sn, x) == kZu && IsInfinitiveWord(sn, x + 1)) return true;
  return false;
}

}  // namespace

void MiddleVerbWithoutObject(Sentence& sn) {
  int first = 1;
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (EndsClause(sn, w, kClauseBoundary)) {
      first = w + 1;
      continue;
    }
    if (!IsVerbWord(sn, w) || !de_ru::BaseIn(sn, w, de_ru::lexicon::kMiddleVerbs) || IsImperative(sn, w)) continue;
    int last = w;
    while (last < sn.WordCount && !EndsClause(sn, last + 1, kClauseBoundary)) ++last;
    if (ClauseLeavesVerbAlone(sn, w, first, last) && !InfinitiveWithoutFiniteVerb(sn, w, first, last) &&
        !ZuInfinitiveClauseAfter(sn, last))
      MakeVerbReflexive(sn, w);
  }
}

}  // namespace mireld
