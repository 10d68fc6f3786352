#include "module/rules_ru_de/russian_polite_forms.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/sentence_queries.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru;

namespace {

constexpr auto kVashCap = platform::cp1251("Ваш");

}  // namespace

bool IsPoliteOblique(std::string_view source) {
  static constexpr auto kVasCap = platform::cp1251("Вас");
  static constexpr auto kVamCap = platform::cp1251("Вам");
  return source == kVasCap.view() || source == kVamCap.view();
}

void PolitePossessive(Sentence& sn) {
  // At the start of a sentence the capital says nothing.
  for (int w = 2; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      if (!StartsWith(r->SourceText.view(), kVashCap.view())) break;
      TReadingEntry* e = EntryAt(r, 1);
      if (e != nullptr && SubclassIs(e, WordClass::Adjective) && e->Form == "euer") e->Form = "Ihr";
    }
  }
}

}  // namespace mireld
