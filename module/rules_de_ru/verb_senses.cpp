#include "module/rules_de_ru/verb_senses.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

constexpr auto kMoecht = platform::latin1("möcht");
constexpr auto kKhotet = platform::cp1251("хо");

bool IsMoechte(Sentence& sn, int w) {
  const platform::String255 s = LowerSourceWord(sn, w);
  return s.view().starts_with(kMoecht.view()) && s.size() <= kMoecht.view().size() + 3;
}

}  // namespace

void MoechteAsKhotet(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Verb) || !IsMoechte(sn, w)) continue;
    MoveReadingWithFormToFront(sn, w, kKhotet.view());
  }
}

}  // namespace mireld
