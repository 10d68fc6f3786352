#include "module/rules_ru_de/russian_polite_forms.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/sentence_queries.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru;
using namespace rules_ru::words;

bool IsPoliteOblique(std::string_view source) {
  return source == kVasCap.view() || source == kVamCap.view();
}

void PolitePossessive(Sentence& sn) {
  // At the start of a sentence the capital says nothing.
  for (int w = 2; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      if (!StartsWith(r->SourceText.view(), kVashCap.view())) break;
      TReadingEntry* e = EntryAt(r, 1);
      if (e != nullptr && SubclassIs(e, WordClass::Adjective) && e->Form == kEuer) e->Form = kPoliteIhr;
    }
  }
}

}  // namespace mireld
