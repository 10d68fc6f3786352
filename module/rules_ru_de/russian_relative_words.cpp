#include "module/rules_ru_de/russian_relative_words.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using german_generation::SourceOf;

namespace {


bool VerbBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && SourceOf(sn, x) != ","; --x)
    if (SubclassIs(WordEntry(sn, x, 1), WordClass::Verb)) return true;
  return false;
}

// Whether a finite verb stands after w before the next comma or the
// sentence end.
bool FiniteVerbInStretch(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && SourceOf(sn, x) != ","; ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && !e->Pair(1).Personless())
      return true;
  }
  return false;
}

}  // namespace

void WieForKak(Sentence& sn) {
  const bool question = SourceOf(sn, sn.WordCount) == "?";
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    // The length first: most words are no как, and their plain form costs.
    if (r == nullptr || r->WordSpan != 1 || r->SourceText.view().size() != kKak.view().size() ||
        GetRussianSourceWord(sn, w) != kKak.view() ||
        !(w == 1 ? !question : SourceOf(sn, w - 1) == ",") || !FiniteVerbInStretch(sn, w))
      continue;
    KeepFirstReading(sn, w);
    TReadingEntry* e = EntryOf(FirstReadingOf(sn, w), 1);
    if (e == nullptr || !SubclassIs(e, WordClass::Adverb)) continue;
    e->SetSourceClass(WordClass::Subordinator);
    e->SetTargetClass(WordClass::Subordinator);
  }
}

void WasForToChto(Sentence& sn) {
  for (int w = 2; w + 2 < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kTo.view() || SourceOf(sn, w + 1) != "," ||
        GetRussianSourceWord(sn, w + 2) != kChto.view() ||
        SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition) || !VerbBefore(sn, w))
      continue;
    KeepFirstReading(sn, w);
    TReading* to = FirstReadingOf(sn, w);
    rules_ru::AbsorbEntries(to);
    to->SourceText = "*";
    KeepFirstReading(sn, w + 2);
    TReading* chto = FirstReadingOf(sn, w + 2);
    rules_ru::AbsorbEntries(chto);
    TReadingEntry* e = EntryOf(chto, 1);
    e->Form = kWas;
    e->SetSourceClass(WordClass::Subordinator);
    e->SetTargetClass(WordClass::Subordinator);
    e->FeatureCount = 0;
  }
}

}  // namespace mireld
