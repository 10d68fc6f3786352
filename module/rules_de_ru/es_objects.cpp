/*
 * Rewrites es as это or этого where it stands in the accusative right after a verb whose base is
 * among the lexicon's fact verbs. NegatedClause chooses between the two by scanning the whole
 * clause around es for nicht, or for a first-entry form starting with the не prefix.
 */
#include "module/rules_de_ru/es_objects.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {

// The clause of word w says не: nicht in it, or a verb written with its не.
bool NegatedClause(Sentence& sn, int w) {
  // Walks back to the first word after a clause boundary, stopping at word 1, so nicht counts
  // whether it stands before or after es.
  int start = w;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (LowerSourceWord(sn, x) == kNicht) return true;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (e != nullptr && e->Form.view().starts_with(kNeBeforeWord.view())) return true;
  }
  return false;
}

}  // namespace

void EsOfAFact(Sentence& sn) {
  // Starts at 2 because the verb must be the word before es.
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != kEs) continue;
    const TReadingEntry* es = WordEntry(sn, w, 1);
    if (!SubclassIs(es, WordClass::Noun) || es->FeatureCount < 1 || !es->Pair(1).CaseIs(Case::Accusative)) continue;
    const TReadingEntry* verb = WordEntry(sn, w - 1, 1);
    if (!SubclassIs(verb, WordClass::Verb) || !de_ru::lexicon::kFactVerbs.Contains(First(sn, w - 1)->BaseText.view()))
      continue;
    WriteFixedWord(sn, w, NegatedClause(sn, w) ? kEtogo.view() : kEto.view());
  }
}

}  // namespace mireld
