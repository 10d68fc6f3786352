/*
 * Drops the не of a polite negated question, and the ли that may follow its verb.
 * PoliteQuestionWithoutNe looks for не opening a clause, then a finite verb, then бы or ли. Unsay
 * keeps each such word's first reading and absorbs its entries, which the tests show as a German
 * form of *.
 */
#include "module/rules_ru_de/russian_polite_question.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

using namespace rules_ru::words;

bool FiniteVerbAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  // Personless entries, such as the infinitive уходить, do not count as finite.
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
         !e->Pair(1).Personless();
}

// The sentence's start, or right after a comma or a conjunction.
bool OpensItsClause(Sentence& sn, int w) {
  if (w == 1) return true;
  const TReadingEntry* before = WordEntry(sn, w - 1, 1);
  return SourceOf(sn, w - 1) == "," || ClassIs(before, WordClass::Conjunction);
}

void Unsay(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  rules_ru::AbsorbEntries(FirstReadingOf(sn, w));
}

}  // namespace

void PoliteQuestionWithoutNe(Sentence& sn) {
  // Needs a final "?" and at least four words: не, the verb, the particle and the mark.
  if (sn.WordCount < 4 || SourceOf(sn, sn.WordCount) != "?") return;
  // w + 2 < WordCount keeps the particle before the final word.
  for (int w = 1; w + 2 < sn.WordCount; ++w) {
    if (rules_ru::LowerFirstRussianSourceWord(sn, w) != kNe.view() || !OpensItsClause(sn, w) ||
        !FiniteVerbAt(sn, w + 1))
      continue;
    const platform::String255 after = GetRussianSourceWord(sn, w + 2);
    if (after != kBy.view() && after != kLi.view()) continue;
    Unsay(sn, w);
    // бы is left as it is; only ли is unsaid as well.
    if (after == kLi.view()) Unsay(sn, w + 2);
  }
}

}  // namespace mireld
