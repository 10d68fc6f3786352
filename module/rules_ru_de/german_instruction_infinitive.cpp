#include "module/rules_ru_de/german_instruction_infinitive.h"

#include <cstdint>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

using namespace german_generation;

bool IsVerbMember(Sentence& sn, int w, int e) {
  return SubIsVerb(sn, w, e) && !WordClassIs(sn, w, e, WordClass::ShortAdjective);
}

// A finite verb, or a short form that stands as the predicate (должны, рад).
bool HasPredicate(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    for (int e = 1; r != nullptr && e <= r->EntryTotal; ++e) {
      if (WordClassIs(sn, w, e, WordClass::ShortAdjective)) return true;
      if (IsVerbMember(sn, w, e) && !WordEntry(sn, w, e)->Pair(1).Personless()) return true;
    }
  }
  return false;
}

constexpr ClauseEnd kPartEnd = ClauseEnd::Mark | ClauseEnd::Comma | ClauseEnd::PastSentence;

// A comma or the closing mark ends a part of the sentence, and so does a
// conjunction with a verb of its own after it (открыть окно и закрыть
// дверь; not хлеб и молоко). A subordinating conjunction (чтобы: um) opens a
// part that is no instruction.
bool EndsPart(Sentence& sn, int w) {
  if (EndsClause(sn, w, kPartEnd)) return true;
  if (!WordClassIs(sn, w, 1, WordClass::Conjunction)) return false;
  for (int x = w + 1; !EndsClause(sn, x, kPartEnd); ++x)
    if (IsVerbMember(sn, x, 1)) return true;
  return false;
}

bool IsNe(Sentence& sn, int w) {
  return w >= 1 && EntryCountOf(sn, w) == 1 && (SourceOf(sn, w) == kNe.view() || SourceOf(sn, w) == kNeCap.view());
}

// Whether every member of word w but the first says nothing.
bool AloneInItsWord(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  for (int e = 2; r != nullptr && e <= r->EntryCount; ++e)
    if (WordEntry(sn, w, e)->Form != kUnsaidForm) return false;
  return r != nullptr;
}

// The infinitive at w goes to the end of its part, before `end`; не goes
// along, right before it (das Gerät nicht berühren).
void InfinitiveLast(Sentence& sn, int w, int end) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) r->SetMark(WordMark::Settled);
  if (!AloneInItsWord(sn, w)) return;
  MoveWordRight(sn, static_cast<std::int16_t>(end), static_cast<std::int16_t>(w));
  if (IsNe(sn, w - 1)) MoveWordRight(sn, static_cast<std::int16_t>(end - 1), static_cast<std::int16_t>(w - 1));
}

bool IsPredicativeWord(Sentence& sn, int w) {
  return ru_de::lexicon::kPredicativeWords.Contains(GetRussianSourceWord(sn, w).view());
}

// What may stand before an instruction's infinitive in its part: не, a
// preposition and its noun group (Перед использованием прочитать), an
// adverb that is no word of state, and a question's first word (Что делать?,
// Куда звонить?). A noun group of its own before it is what the infinitive
// depends on (Мне нечего есть, В наших силах всё изменить).
bool OnlyInstructionWordsBefore(Sentence& sn, int start, int verb) {
  bool inPrepositionGroup = false;
  for (int w = start; w < verb; ++w) {
    if (IsNe(sn, w)) continue;
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) {
      inPrepositionGroup = true;
      continue;
    }
    const bool group = WordClassIs(sn, w, 1, WordClass::Noun) || WordClassIs(sn, w, 1, WordClass::Adjective) ||
                       WordClassIs(sn, w, 1, WordClass::PronounAdjective) || WordClassIs(sn, w, 1, WordClass::Article);
    if (group && inPrepositionGroup) {
      // The group ends with its noun.
      inPrepositionGroup = !WordClassIs(sn, w, 1, WordClass::Noun);
      continue;
    }
    inPrepositionGroup = false;
    if (WordClassIs(sn, w, 1, WordClass::Adverb)) continue;
    if (w == start && start == 1 && SourceOf(sn, sn.WordCount) == "?") continue;
    return false;
  }
  return true;
}

// A word of state anywhere is the sentence's predicate, which an infinitive
// depends on or is the subject of (Курить вредно; Вино нужно смаковать, а не
// пить залпом).
bool HasPredicativeWord(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w)
    if (IsPredicativeWord(sn, w)) return true;
  return false;
}

}  // namespace

void InstructionInfinitiveLast(Sentence& sn) {
  if (HasPredicate(sn) || HasPredicativeWord(sn)) return;
  int start = 1;
  while (start <= sn.WordCount) {
    int end = start;
    while (end <= sn.WordCount && !EndsPart(sn, end)) ++end;
    int verb = 0;
    for (int w = start; w < end && verb == 0; ++w)
      if (WordClassIs(sn, w, 1, WordClass::Subordinator)) break;
      else if (IsVerbMember(sn, w, 1)) verb = w;
    if (verb != 0 && OnlyInstructionWordsBefore(sn, start, verb))
      InfinitiveLast(sn, verb, end);
    start = end + 1;
  }
}

}  // namespace mireld
