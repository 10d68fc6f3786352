/*
 * Finds where a question's opening question-word group ends and moves the finite verb, with a не
 * right before it, to just after that group. QuestionGroupEnd looks at the first word, or the
 * second after a preposition, and stretches a determiner over its adjectives to a noun.
 * VerbAfterQuestionGroup uses that end only in a one-clause question that ends in ?.
 */
#include "module/rules_ru_de/german_question_order.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool IsDeterminerQuestionWord(std::string_view s) {
  return (StartsWith(s, kKak.view()) && s != kKak.view()) || s == kSkolko.view() ||
         (StartsWith(s, kChejStem.view()) && s.size() == 3) || StartsWith(s, kChyStem.view()) ||
         StartsWith(s, kKotorStem.view());
}

bool IsFiniteVerbAt(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (m == nullptr || !SubIsVerb(sn, w, 1)) return false;
  return !m->Pair(1).Personless();
}

}  // namespace

int QuestionGroupEnd(Sentence& sn) {
  int w = WordClassIs(sn, 1, 1, WordClass::Preposition) ? 2 : 1;
  const platform::String255 s = GetRussianSourceWord(sn, w);
  if (IsPlainQuestionWord(s.view())) return w;
  if (!IsDeterminerQuestionWord(s.view())) return 0;
  int x = w + 1;
  while (x < sn.WordCount && WordClassIs(sn, x, 1, WordClass::Adjective)) ++x;
  // Adjectives are passed up to a noun, so какие новые языки ends at языки; with no noun after
  // them the group is the question word alone.
  return WordClassIs(sn, x, 1, WordClass::Noun) ? x : w;
}

bool VerbAfterQuestionGroup(Sentence& sn) {
  if (SourceOf(sn, sn.WordCount) != "?") return false;
  for (int x = 1; x < sn.WordCount; ++x)
    if (SourceOf(sn, x) == ",") return false;
  const int group = QuestionGroupEnd(sn);
  if (group == 0) return false;
  int verb = 0;
  for (int x = group + 1; x < sn.WordCount && verb == 0; ++x)
    if (IsFiniteVerbAt(sn, x)) verb = x;
  if (verb == 0) return false;
  int first = verb;
  if (first - 1 > group && SourceOf(sn, first - 1) == kNe.view()) --first;
  for (int w = first; w <= verb; ++w)
    MoveWordLeft(sn, static_cast<std::int16_t>(group + w - first), static_cast<std::int16_t>(w));
  return true;
}

}  // namespace mireld
