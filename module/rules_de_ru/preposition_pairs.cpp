#include "module/rules_de_ru/preposition_pairs.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

// bis's reading as the preposition, nullptr when it has none.
const TReadingEntry* PrepositionReading(Sentence& sn, int w) {
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (r->EntryCount == 1 && SubclassIs(e, WordClass::Preposition) && ClassIs(e, WordClass::Preposition)) return e;
  }
  return nullptr;
}

}  // namespace

void ZuAfterBis(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != de_ru::words::kBis || LowerSourceWord(sn, w + 1) != de_ru::words::kZu) continue;
    const TReadingEntry* zu = WordEntry(sn, w + 1, 1);
    const TReadingEntry* bis = PrepositionReading(sn, w);
    if (bis == nullptr || !SubclassIs(zu, WordClass::Preposition) || !ClassIs(zu, WordClass::Preposition)) continue;
    const FormString form = bis->Form;
    const Code1 governed = bis->Code30;
    KeepFirstReading(sn, w + 1);
    TReadingEntry* m = WordEntry(sn, w + 1, 1);
    m->Form = form;
    m->Code30 = governed;
    WriteFixedWord(sn, w, kUnsaidForm);
  }
}

}  // namespace mireld
