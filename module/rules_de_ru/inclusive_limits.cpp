/*
 * Moves an inclusive adverb that follows bis to after the words of the limit bis governs, in one
 * left-to-right scan of the sentence.
 */
#include "module/rules_de_ru/inclusive_limits.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

bool IsBis(Sentence& sn, int w) {
  return LowerSourceWord(sn, w) == de_ru::words::kBis && SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition);
}

// The words of a noun group or a date: articles, adjectives, numerals and
// nouns.
bool IsLimitWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && (IsNounGroupWord(sn, w) || SubclassIs(e, WordClass::Noun) ||
                          e->Code30.view() == std::string_view("\x02", 1));
}

}  // namespace

void InclusiveAfterItsLimit(Sentence& sn) {
  // w starts at 2 so that bis can stand at w - 1, and it stops before the sentence's last word.
  for (int w = 2; w < sn.WordCount; ++w) {
    if (!IsBis(sn, w - 1) || !de_ru::lexicon::kInclusiveAdverbs.Contains(LowerSourceWord(sn, w).view())) continue;
    int end = w;
    while (end + 1 < sn.WordCount && IsLimitWord(sn, end + 1)) ++end;
    // With no limit word after the adverb, end stays at w and nothing moves. For bis
    // einschließlich Freitag geschlossen, w = 2 and end = 3, so the adverb lands after Freitag; at
    // the next w, bis no longer stands before it.
    if (end > w) MoveWordRight(sn, static_cast<std::int16_t>(end + 1), static_cast<std::int16_t>(w));
  }
}

}  // namespace mireld
