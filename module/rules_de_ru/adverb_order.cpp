#include "module/rules_de_ru/adverb_order.h"

#include "module/grammar/sentence.h"
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kNe;

namespace {

namespace lexicon = de_ru::lexicon;

// A word that continues the phrase before it: no source text and no base
// (a word the rules emptied keeps its base).
bool IsContinuation(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  return r != nullptr && r->SourceText.empty() && r->BaseText.empty();
}

// A phrase of the dictionary read as one word: its source has a blank.
bool IsPhrase(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  return r != nullptr && r->SourceText.view().find(' ') != std::string_view::npos;
}

// The words (1 or more) of the adverbial at w that goes before the verb; 0
// for none.
int AdverbialLength(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return 0;
  const platform::String255 s = LowerSourceWord(sn, w);
  int length = 1;
  while (IsContinuation(sn, w + length)) ++length;
  if (length > 1) {
    platform::String255 phrase(de_ru::First(sn, w)->SourceText.view());
    phrase[1] = LoCaseGerman(phrase[1]);
    return lexicon::kPhrasesBeforeVerb.Contains(phrase.view()) ? length : 0;
  }
  if (!SubclassIs(e, WordClass::Adverb) || !lexicon::kAdverbsBeforeVerb.Contains(s.view())) return 0;
  const TReadingEntry* next = WordEntry(sn, w + 1, 1);
  if (lexicon::kNounGroupAdverbs.Contains(s.view()) &&
      (IsNounGroupWord(sn, w + 1) || SubclassIs(next, WordClass::Noun)))
    return 0;
  if (lexicon::kDaysBeforeTimeOfDay.Contains(s.view()) && SubclassIs(next, WordClass::Noun) &&
      lexicon::kTimesOfDay.Contains(de_ru::First(sn, w + 1)->SourceText.view()))
    return 2;
  return 1;
}

// A finite verb the translation writes, or the copula it leaves out.
bool IsFiniteVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) ||
      !(ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
    return false;
  return !IsInfinitiveWord(sn, w);
}

bool OpensClause(Sentence& sn, int w) { return w == 1 || EndsClause(sn, w - 1, kCoordinateBoundary); }

// Where the adverb at a goes before verb v: before its не, unless German has
// the adverb after nicht.
int PlaceBeforeVerb(Sentence& sn, int v, int a) {
  const TReadingEntry* before = WordEntry(sn, v - 1, 1);
  if (v == 1 || before == nullptr || before->Form.view() != kNe.view()) return v;
  return lexicon::kAdverbsAfterNegation.Contains(LowerSourceWord(sn, a).view()) ? v : v - 1;
}

// Past a pronoun the adverb may stand after (Ich habe ihn nie gesehen).
int AfterPronounObject(Sentence& sn, int a) {
  const std::string_view object = de_ru::First(sn, a)->SourceText.view();
  if ((OneOf(object, de_ru::words::kObjectPronouns) || object == de_ru::words::kEs || object == de_ru::words::kSie ||
       object == de_ru::words::kIhr || object == de_ru::words::kDas) &&
      SubclassIs(WordEntry(sn, a, 1), WordClass::Noun))
    return a + 1;
  return a;
}

// Past a noun group when an adverbial follows it: German puts the adverb
// after the object, Russian before the verb (Ich habe das Buch schon
// gelesen → Я уже прочитал книгу).
int AfterNounObject(Sentence& sn, int a) {
  int n = a;
  while (n < sn.WordCount && IsNounGroupWord(sn, n)) ++n;
  if (n >= sn.WordCount || !SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) || AdverbialLength(sn, n + 1) == 0)
    return a;
  return n + 1;
}

}  // namespace

void PhraseWordsTogether(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsPhrase(sn, w) || IsContinuation(sn, w + 1)) continue;
    for (int c = w + 2; c < sn.WordCount; ++c) {
      if (IsPhrase(sn, c)) break;
      if (!IsContinuation(sn, c)) continue;
      MoveWordLeft(sn, static_cast<std::int16_t>(w), static_cast<std::int16_t>(c));
      break;
    }
  }
}

void AdverbBeforeVerb(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsFiniteVerbWord(sn, v) || OpensClause(sn, v)) continue;
    int a = AfterPronounObject(sn, v + 1);
    const bool afterNoun = AdverbialLength(sn, a) == 0 && AfterNounObject(sn, a) != a;
    if (afterNoun) a = AfterNounObject(sn, a);
    const int place = PlaceBeforeVerb(sn, v, a);
    if (OpensClause(sn, place)) continue;
    int moved = 0;
    // After a noun object the adverbs that go on with it come along: schon
    // lange, schon zweimal (уже давно, not уже … давно).
    const auto lengthAt = [&](int at) {
      const int n = AdverbialLength(sn, at);
      return n > 0 || !afterNoun || moved == 0 || !SubclassIs(WordEntry(sn, at, 1), WordClass::Adverb) ? n : 1;
    };
    for (int length = lengthAt(a); length > 0 && !EndsClause(sn, a, kCoordinateBoundary); length = lengthAt(a)) {
      if (EndsClause(sn, a + length, kCoordinateBoundary) &&
          lexicon::kAdverbsMayStayLast.Contains(LowerSourceWord(sn, a).view()))
        break;
      for (int i = 0; i < length; ++i)
        MoveWordLeft(sn, static_cast<std::int16_t>(place - 1 + moved + i), static_cast<std::int16_t>(a + i));
      moved += length;
      a += length;
    }
    v = a;
  }
}

}  // namespace mireld
