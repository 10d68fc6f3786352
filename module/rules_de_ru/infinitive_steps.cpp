#include "module/rules_de_ru/infinitive_steps.h"

#include "module/grammar/sentence.h"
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


// A zu that is still a preposition: one reading, member 1 coded p.
bool IsPrepositionZu(Sentence& sn, int w) {
  return SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition) && ReadingCountOf(sn, w) == 1 &&
         LowerSourceWord(sn, w) == kZu;
}

// einzuschalten: a separable verb's infinitive with its zu written inside.
bool IsZuWithinInfinitive(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && r->Mark() == WordMark::AfterZu && IsInfinitiveWord(sn, w);
}

// zu right after sein (nicht between them) with a subject before it that
// is neither es nor das: the adjective after zu is the predicate and keeps
// the form the predicate steps gave it (Der Tee ist zu heiß → Чай слишком
// горячий); Das ist zu teuer stays слишком дорого.
bool ZuAfterCopula(Sentence& sn, int zu) {
  int v = zu - 1;
  if (v >= 1 && LowerSourceWord(sn, v) == kNicht) --v;
  const TReadingEntry* verb = v >= 2 ? WordEntry(sn, v, 1) : nullptr;
  if (verb == nullptr || !SubclassIs(verb, WordClass::Verb) || verb->Verb() != VerbType::Sein) return false;
  const platform::String255 subject = LowerSourceWord(sn, v - 1);
  return subject != kEs && subject != kDas;
}

}  // namespace

void ZuBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPrepositionZu(sn, w)) continue;
    const int inf = LowerSourceWord(sn, w + 1) == kNicht ? w + 2 : w + 1;
    if (IsInfinitiveWord(sn, inf)) WriteFixedWord(sn, w, kUnsaidForm);
  }
}

namespace {

bool EndsInfinitiveClause(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e == nullptr || SubclassIs(e, WordClass::Dash) || SubclassIs(e, WordClass::ClauseBreak) ||
         SubclassIs(e, WordClass::Conjunction);
}

bool IsWrittenZu(Sentence& sn, int w) { return LowerSourceWord(sn, w) == kZu; }

bool HasFiniteVerb(Sentence& sn, int from, int to) {
  for (int w = from; w <= to; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && !IsInfinitiveWord(sn, w))
      return true;
  }
  return false;
}

// The first word of the infinitive that ends the clause at last: with its
// nicht; 0 when the clause ends in no zu-infinitive.
int InfinitiveStart(Sentence& sn, int last) {
  if (!IsInfinitiveWord(sn, last)) return 0;
  int first = last;
  if (LowerSourceWord(sn, first - 1) == kNicht) --first;
  if (IsWrittenZu(sn, first - 1)) return first;
  if (IsWrittenZu(sn, last - 1) && LowerSourceWord(sn, last - 2) == kNicht) return last - 2;
  const TReading* r = First(sn, last);
  return r != nullptr && r->Mark() == WordMark::AfterZu ? first : 0;
}

// The words before the infinitive are one pronoun object (and the empty zu).
bool OnlyPronounBefore(Sentence& sn, int from, int infinitive) {
  int words = 0;
  bool pronoun = false;
  for (int w = from; w < infinitive; ++w) {
    if (IsWrittenZu(sn, w)) continue;
    ++words;
    const std::string_view s = First(sn, w)->SourceText.view();
    for (std::string_view p : kObjectPronouns)
      if (s == p) pronoun = true;
    if (s == kEs || s == kSie) pronoun = true;
  }
  return words == 1 && pronoun;
}

void ObjectsOfInfinitive(Sentence& sn, int from, int to) {
  for (int w = from; w <= to; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative)) continue;
    if (SubjectPronounPerson(sn, w).Found()) continue;
    int g = w;
    while (g > from && IsNounGroupWord(sn, g - 1)) --g;
    for (int x = g; x <= w; ++x) SetCaseOfWord(sn, x, Case::Accusative);
  }
}

}  // namespace

void ZuInfinitiveClause(Sentence& sn) {
  for (int c = 2; c < sn.WordCount - 1; ++c) {
    if (!SourceIs(sn, c, ",")) continue;
    bool other = false;
    for (std::string_view o : kInfinitiveClauseOpeners) other = other || LowerSourceWord(sn, c + 1) == o;
    if (other) continue;
    int end = c + 1;
    while (!EndsInfinitiveClause(sn, end)) ++end;
    const int last = end - 1, first = InfinitiveStart(sn, last);
    if (first <= c + 1 || HasFiniteVerb(sn, c + 1, first - 1)) continue;
    const TReading* inf = First(sn, last);
    if (inf->BaseText.view() != kSei && inf->BaseText.view() != kWerdStem) ObjectsOfInfinitive(sn, c + 1, first - 1);
    // Adverbs before it stay there: weniger fernzusehen → меньше смотреть.
    int place = c + 1;
    while (place < first && SubclassIs(WordEntry(sn, place, 1), WordClass::Adverb) && !IsWrittenZu(sn, place) &&
           LowerSourceWord(sn, place) != kNicht)
      ++place;
    if (!OnlyPronounBefore(sn, c + 1, first))
      for (int w = first; w <= last; ++w)
        MoveWordLeft(sn, static_cast<std::int16_t>(place - 1 + w - first), static_cast<std::int16_t>(w));
    WriteFixedWord(sn, c, kUnsaidForm);
    c = end;
  }
}

void UmZuClause(Sentence& sn) {
  for (int um = 1; um < sn.WordCount - 1; ++um) {
    if (um > 1 && !SourceIs(sn, um - 1, ",")) continue;
    if (LowerSourceWord(sn, um) != kUm) continue;
    int zu = um + 1;
    while (!EndsClause(sn, zu, ClauseEnd::Comma | ClauseEnd::LastWord) &&
           !(IsPrepositionZu(sn, zu) && IsInfinitiveWord(sn, zu + 1)) && !IsZuWithinInfinitive(sn, zu))
      ++zu;
    if (EndsClause(sn, zu, ClauseEnd::Comma | ClauseEnd::LastWord)) continue;
    WriteFixedWord(sn, um, kChtoby.view());
    // einzuschalten: the zu is within the infinitive, which stands at zu.
    if (IsZuWithinInfinitive(sn, zu))
      --zu;
    else
      WriteFixedWord(sn, zu, "");
    // чтобы спасать его: the infinitive before what depends on it. A modal
    // stays with the infinitive it governs.
    const bool modal = WordEntry(sn, zu + 1, 1)->Verb() == VerbType::Modal;
    if (zu > um + 1 && !modal) MoveWordLeft(sn, static_cast<std::int16_t>(um), static_cast<std::int16_t>(zu + 1));
  }
}

void ZuBeforeAdjective(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    if (!IsPrepositionZu(sn, w)) continue;
    const TReadingEntry* a = WordEntry(sn, w + 1, 1);
    const bool adjective = SubclassIs(a, WordClass::Adjective) && ClassIs(a, WordClass::Adjective);
    const bool adverb = SubclassIs(a, WordClass::Adverb) && ClassIs(a, WordClass::Adverb);
    if (!adjective && !adverb) continue;
    if (SubclassIs(WordEntry(sn, w + 2, 1), WordClass::Noun) ||
        SubclassIs(WordEntry(sn, w + 2, 1), WordClass::Adjective))
      continue;
    WriteFixedWord(sn, w, kSlishkom.view());
    if (adjective && !ZuAfterCopula(sn, w)) WriteAsAdverb(sn, w + 1);
  }
}

}  // namespace mireld
