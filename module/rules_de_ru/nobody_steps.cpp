#include "module/rules_de_ru/nobody_steps.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

// The Russian of a present or past sein at word w: нет or не было; empty for
// another word.
std::string_view NegatedBeing(Sentence& sn, int w) {
  if (w < 1 || w > sn.WordCount || !de_ru::BaseIs(sn, w, kSei)) return {};
  const platform::String255 s = LowerSourceWord(sn, w);
  if (s == kIst || s == kSind) return kNet.view();
  if (s == kWar || s == kWaren) return kNeBylo.view();
  return {};
}

// After sein at word v, up to the clause's end, only where or when: adverbs
// and prepositional groups, no predicate and no other verb.
bool SaysOnlyWhereOrWhen(Sentence& sn, int v, int nobody) {
  bool any = false;
  for (int x = v + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (x == nobody) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (e == nullptr || e->SubclassCode.empty()) continue;
    if (SubclassIs(e, WordClass::Preposition)) {
      // The group a preposition governs is where or when.
      while (x < sn.WordCount && !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Noun) &&
             !EndsClause(sn, x + 1, kClauseBoundary))
        ++x;
      if (x < sn.WordCount && SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Noun)) ++x;
      any = true;
      continue;
    }
    if (!SubclassIs(e, WordClass::Adverb)) return false;
    any = true;
  }
  return any;
}

}  // namespace

void NobodyIsThere(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != kNiemand) continue;
    // Adverbs the order steps put before the verb are passed over.
    int v = w + 1;
    while (v < sn.WordCount && SubclassIs(WordEntry(sn, v, 1), WordClass::Adverb) && NegatedBeing(sn, v).empty()) ++v;
    std::string_view form = NegatedBeing(sn, v);
    if (form.empty()) form = NegatedBeing(sn, v = w - 1);
    if (form.empty() || !SaysOnlyWhereOrWhen(sn, v, w)) continue;
    WriteFixedWord(sn, w, kNikogo.view());
    WriteFixedWord(sn, v, form);
    if (v < w) MoveWordLeft(sn, static_cast<std::int16_t>(v - 1), static_cast<std::int16_t>(w));
  }
}

void KeinerAsNikto(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != kKeiner) continue;
    // keiner der Schüler, keiner von uns, mit keiner Frau: not alone.
    const TReadingEntry* next = WordEntry(sn, w + 1, 1);
    if (IsNounGroupWord(sn, w + 1) || SubclassIs(next, WordClass::Noun) || SubclassIs(next, WordClass::Numeral) ||
        SubclassIs(next, WordClass::Preposition) || (w > 1 && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)))
      continue;
    WriteFixedWord(sn, w, kNikto.view());
  }
}

}  // namespace mireld
