/*
 * Marks each finite möchte read as хотеть for the Russian conditional. The verb's entry is
 * rewritten in the past, agreeing with the subject's gender or number, and every reading of the
 * word is then marked Conditional.
 */
#include "module/rules_de_ru/moechte_conditional.h"

#include "module/grammar/sentence.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/modal_steps.h"
#include "module/rules_de_ru/verb_senses.h"

namespace mireld {

void MoechteAsKhotelBy(Sentence& sn) {
  // The loop stops before WordCount, so the sentence's last word (its closing punctuation in the
  // tests) is never examined.
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    // The form first: it rules out nearly every word at once.
    if (!SubclassIs(e, WordClass::Verb) || e->Form.view() != de_ru::words::kKhotetStem.view() ||
        !IsMoechte(sn, w) || !IsFiniteVerb(sn, w))
      continue;
    // The past takes the gender or number that PerfectSubjectGender finds for the subject at w.
    WritePast(sn, w, PerfectSubjectGender(sn, w));
    // The mark goes on each reading in the word's chain, not only on the entry WritePast changed.
    for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next) r->SetMark(WordMark::Conditional);
  }
}

}  // namespace mireld
