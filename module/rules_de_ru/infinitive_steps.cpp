#include "module/rules_de_ru/infinitive_steps.h"

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;
using de_ru::SourceIs;

constexpr auto kChtoby = platform::cp1251("чтобы");
constexpr auto kSlishkom = platform::cp1251("слишком");

// A zu that is still a preposition: one reading, member 1 coded p.
bool IsPrepositionZu(Sentence& sn, int w) {
  return SubclassIs(WordEntry(sn, w, 1), 'p') && ReadingCountOf(sn, w) == 1 && LowerSourceWord(sn, w) == kZu;
}

bool ClauseEnd(Sentence& sn, int w) { return w >= sn.WordCount || SourceIs(sn, w, ","); }

}  // namespace

void ZuBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w)
    if (IsPrepositionZu(sn, w) && IsInfinitiveWord(sn, w + 1)) WriteFixedWord(sn, w, "*");
}

void UmZuClause(Sentence& sn) {
  for (int um = 1; um < sn.WordCount - 2; ++um) {
    if (um > 1 && !SourceIs(sn, um - 1, ",")) continue;
    if (LowerSourceWord(sn, um) != kUm) continue;
    int zu = um + 1;
    while (!ClauseEnd(sn, zu) && !(IsPrepositionZu(sn, zu) && IsInfinitiveWord(sn, zu + 1))) ++zu;
    if (ClauseEnd(sn, zu)) continue;
    WriteFixedWord(sn, um, kChtoby.view());
    WriteFixedWord(sn, zu, "");
    // чтобы спасать его: the infinitive before what depends on it. A modal
    // stays with the infinitive it governs.
    const bool modal = WordEntry(sn, zu + 1, 1)->VerbKind == 'm';
    if (zu > um + 1 && !modal) MoveWordLeft(sn, static_cast<std::int16_t>(um), static_cast<std::int16_t>(zu + 1));
  }
}

void ZuBeforeAdjective(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPrepositionZu(sn, w)) continue;
    const TReadingEntry* a = WordEntry(sn, w + 1, 1);
    const bool adjective = SubclassIs(a, 'a') && ClassIs(a, 'a');
    const bool adverb = SubclassIs(a, 'd') && ClassIs(a, 'd');
    if (!adjective && !adverb) continue;
    if (SubclassIs(WordEntry(sn, w + 2, 1), 'n') || SubclassIs(WordEntry(sn, w + 2, 1), 'a')) continue;
    WriteFixedWord(sn, w, kSlishkom.view());
    if (adjective) WriteAsAdverb(sn, w + 1);
  }
}

}  // namespace mireld
