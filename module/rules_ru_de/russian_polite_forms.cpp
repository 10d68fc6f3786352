#include "module/rules_ru_de/russian_polite_forms.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/sentence_queries.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru;
using namespace rules_ru::words;

bool IsPoliteOblique(std::string_view source) {
  return source == kVasCap.view() || source == kVamCap.view();
}

void PolitePossessive(Sentence& sn) {
  // At the start of a sentence the capital says nothing.
  for (int w = 2; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      if (!StartsWith(r->SourceText.view(), kVashCap.view())) break;
      TReadingEntry* e = EntryAt(r, 1);
      if (e != nullptr && SubclassIs(e, WordClass::Adjective) && e->Form == kEuer) e->Form = kPoliteIhr;
    }
  }
}

namespace {

// The capitalised form of a lower-case вы, вас, вам, вами; empty for other words.
std::string_view PoliteCapitalOf(std::string_view source) {
  if (source == kVy.view()) return kVyCap.view();
  if (source == kVas.view()) return kVasCap.view();
  if (source == kVam.view()) return kVamCap.view();
  if (source == kVami.view()) return kVamiCap.view();
  return {};
}

bool SecondPluralImperativeAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
         e->Pair(1).PersonIs(Person::Imperative) && e->Pair(1).NumberIs(Number::Plural);
}

// The sentence opens with a formal salutation: Уважаемые коллеги, ...
bool OpensWithFormalSalutation(Sentence& sn) {
  const platform::String255 first = LowerFirstRussianSourceWord(sn, 1);
  const std::string_view text = first.view();
  return ru_de::lexicon::kFormalSalutationWords.Contains(text.substr(0, text.find(' ')));
}

// An imperative of Sie, a capitalised polite word after the first, or a
// formal salutation.
bool SpeaksAsSie(Sentence& sn) {
  if (OpensWithFormalSalutation(sn)) return true;
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (SecondPluralImperativeAt(sn, w)) return true;
    const std::string_view source = FirstReadingOf(sn, w)->SourceText.view();
    if (w > 1 && (source == kVyCap.view() || IsPoliteOblique(source) || StartsWith(source, kVashCap.view())))
      return true;
  }
  return false;
}

}  // namespace

void PoliteYouThroughout(Sentence& sn) {
  if (!SpeaksAsSie(sn)) return;
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      if (const std::string_view capital = PoliteCapitalOf(r->SourceText.view()); !capital.empty()) {
        r->SourceText = capital;
        // Written with its capital too: Sie, Ihnen.
        WordAt(sn, w)->CapCode = 1;
        continue;
      }
      TReadingEntry* e = EntryAt(r, 1);
      if (StartsWith(r->SourceText.view(), kVash.view()) && e != nullptr && SubclassIs(e, WordClass::Adjective) &&
          e->Form == kEuer)
        e->Form = kPoliteIhr;
    }
  }
}

}  // namespace mireld
