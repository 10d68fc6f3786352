#include "module/rules_ru_de/german_future_being.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

bool IsBareWerden(std::string_view f) {
  return f == kWird || f == kWirst || f == kWerde || f == kWerden || f == kWerdet;
}

// A nominative noun after word w in its clause, and no other verb there.
bool NominativeNounAfter(Sentence& sn, int w) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  bool noun = false;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    if (x != w && SubIsVerb(sn, x, 1)) return false;
    noun = noun || (x > w && WordClassIs(sn, x, 1, WordClass::Noun) && CaseAt(sn, x, 1) == Case::Nominative);
  }
  return noun;
}

}  // namespace

void SeinAfterFutureBe(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!SubIsVerb(sn, w, 1) || !rules_ru::StartsWith(rules_ru::LowerFirstRussianSourceWord(sn, w).view(), kBud.view()))
      continue;
    TReading* r = FirstReadingOf(sn, w);
    const platform::String255 form = NormalizeGermanForm(sn, w, EntryOf(r, 1)->Form.view());
    if (!IsBareWerden(form.view()) || !NominativeNounAfter(sn, w)) continue;
    // sein goes to the clause end as a word of its own, where the verb
    // bracket would put it: Morgen wird ein Konzert sein; dass ... sein wird.
    int end = w + 1;
    while (end < sn.WordCount && !EndsClause(sn, end, kPunctuationEnd)) ++end;
    if (!InsertPlaceholderWord(sn, end)) return;
    TReading* inserted = FirstReadingOf(sn, end);
    TReadingEntry* m = EntryOf(inserted, 1);
    m->Form = kSein;
    m->SetClasses(WordClass::Adverb);
    w = end;
  }
}

}  // namespace mireld
