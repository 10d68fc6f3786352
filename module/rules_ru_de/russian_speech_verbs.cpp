#include "module/rules_ru_de/russian_speech_verbs.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

// After the verb's clause: a comma or a colon, then what opens a clause of
// what is said (что, a subordinator, a question word, a word and its ли).
// Speaking about something (говорили о том, что ...) keeps its sense: no
// preposition may stand between.
bool ClauseOfWhatIsSaid(Sentence& sn, int w) {
  for (; w <= sn.WordCount && !EndsClause(sn, w, kPunctuationEnd); ++w)
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition)) return false;
  const platform::String255 mark = GetRussianSourceWord(sn, w);
  if (w >= sn.WordCount || (mark.view() != "," && mark.view() != ":")) return false;
  if (mark.view() == ":") return true;
  const platform::String255 next = GetRussianSourceWord(sn, w + 1);
  return next == kChto.view() || IsIndirectQuestionWord(next.view()) ||
         SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Subordinator) || GetRussianSourceWord(sn, w + 2) == kLi.view();
}

// что or это as the verb's object, in its clause (Что ты говоришь? Он это
// говорил).
bool WhatAsObject(Sentence& sn, int w) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    const platform::String255 s = GetRussianSourceWord(sn, x);
    if (x != w && (s == kChto.view() || s == kEto.view())) return true;
  }
  return false;
}

}  // namespace

void SayForReportedSpeech(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReading* first = FirstReadingOf(sn, w);
    if (first == nullptr || !SubclassIs(WordEntry(sn, w, 1), WordClass::Verb)) continue;
    const grammar::RuleRows senses = lexicon::kSpeechClauseSenses.Rows(first->BaseText.view());
    if (senses.empty()) continue;
    if (!ClauseOfWhatIsSaid(sn, w + 1) && !WhatAsObject(sn, w)) continue;
    const std::string_view sense = senses.front()[lexicon::speech_clause_senses::kGerman];
    // The row's verb is weak: no vowel change of the dictionary's verb (spricht) stays.
    for (TReading* r = first; r != nullptr; r = r->Next) {
      StoreGermanForm(sn, w, 1, r, sense);
      EntryAt(r, 1)->InflKey2 = Code2();
      EntryAt(r, 1)->PrefixIndex = 0;
    }
  }
}

}  // namespace mireld
