#include "module/rules_de_ru/existence_steps.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;


enum class Tense { None, Present, Past };

// Word w is es gibt (a phrase of the dictionaries) or a form of geben with
// es just before or after it; es is reported in esWord (0 for the phrase).
Tense ExistenceVerb(Sentence& sn, int w, int& esWord) {
  esWord = 0;
  const TReading* r = First(sn, w);
  if (r == nullptr) return Tense::None;
  platform::String255 base(r->BaseText.view());
  if (!base.empty()) base[1] = LoCaseGerman(base[1]);
  if (base == kEsGibt) return Tense::Present;
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Verb) || r->BaseText.view() != kGebStem) return Tense::None;
  const platform::String255 s = LowerSourceWord(sn, w);
  const Tense tense = s == kGibt ? Tense::Present : s == kGab ? Tense::Past : Tense::None;
  if (tense == Tense::None) return tense;
  for (int e : {w - 1, w + 1}) {
    if (e < 1 || e >= sn.WordCount || LowerSourceWord(sn, e) != kEs) continue;
    if (!SubclassIs(WordEntry(sn, e, 1), WordClass::Noun)) continue;
    esWord = e;
    return tense;
  }
  return Tense::None;
}

// A word that writes nothing: the second word of a phrase.
bool IsEmptyWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e == nullptr || e->SubclassCode.empty() || SubclassIs(e, WordClass::Zero);
}

// The noun group after word w: its first word and its noun (adverbs and the
// empty words of a phrase passed over); 0 when there is none.
int ThingAfter(Sentence& sn, int w, int& first) {
  int n = w + 1;
  while (n < sn.WordCount &&
         (IsEmptyWord(sn, n) || (SubclassIs(WordEntry(sn, n, 1), WordClass::Adverb) && !IsNounGroupWord(sn, n))))
    ++n;
  first = n;
  while (n < sn.WordCount && (IsNounGroupWord(sn, n) || SubclassIs(WordEntry(sn, n, 1), WordClass::Numeral))) ++n;
  return n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) ? n : 0;
}

bool IsKein(Sentence& sn, int w) { return LowerSourceWord(sn, w).view().substr(0, 4) == kKein; }

}  // namespace

void EsGibt(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    int es = 0;
    const Tense tense = ExistenceVerb(sn, v, es);
    if (tense == Tense::None) continue;
    int first = 0;
    const int noun = ThingAfter(sn, es > v ? es : v, first);
    if (noun == 0) continue;
    // The word rules may have put kein's не on the verb already and left
    // kein empty: it still counts (Es gab keine Fragen → Не было вопросов).
    bool negated = false;
    for (int w = (es > v ? es : v) + 1; w < noun; ++w) negated = negated || IsKein(sn, w);
    for (int w = first; w <= noun; ++w) {
      if (negated && IsKein(sn, w)) WriteFixedWord(sn, w, "");
      else SetCaseOfWord(sn, w, negated ? Case::Genitive : Case::Nominative);
    }
    std::string_view form = kEst.view();
    if (negated) form = tense == Tense::Past ? kNeBylo.view() : kNet.view();
    else if (tense == Tense::Past) form = PastOfByt(sn, noun);
    WriteFixedWord(sn, v, form);
    if (es != 0) WriteFixedWord(sn, es, "");
  }
}

}  // namespace mireld
