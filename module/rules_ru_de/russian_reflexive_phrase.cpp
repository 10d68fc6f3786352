/*
 * Marks multiword verb readings for the German sich form. A reading qualifies when it spans two or
 * more source words and its first entry is a verb that is unmarked or marked active. It then gets
 * kSichForm if its second source word is себя, or if its normalized German form is in the
 * lexicon's german_reflexive_verbs. Other variants, such as a passive, are left as they are.
 */
#include "module/rules_ru_de/russian_reflexive_phrase.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/morphology/german_verb_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
namespace lexicon = ru_de::lexicon;

namespace {

// The phrase's second word is себя: чувствую себя, not вести за собой.
bool SebyaAfterVerb(std::string_view source) {
  // The text after the first blank, up to the next blank or the end, must equal себя. Because
  // substr with npos takes the rest, "чувствую себя" yields себя, while "ведёт за собой" yields за
  // and fails.
  const std::size_t blank = source.find(' ');
  if (blank == std::string_view::npos) return false;
  std::string_view rest = source.substr(blank + 1);
  const std::size_t end = rest.find(' ');
  return rest.substr(0, end) == kSebya.view();
}

}  // namespace

void SichForVerbPhrase(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      // A one-word reading is no phrase, so себя standing as a word of its own never counts.
      if (r->WordSpan < 2) continue;
      TReadingEntry* e = EntryAt(r, 1);
      if (e == nullptr || !SubclassIs(e, WordClass::Verb) || !(e->InflVariant == 0 || e->InflVariant == kActiveForm))
        continue;
      if (SebyaAfterVerb(r->SourceText.view()) ||
          lexicon::kGermanReflexiveVerbs.Contains(NormalizeGermanForm(sn, w, e->Form.view()).view()))
        e->InflVariant = kSichForm;
    }
  }
}

}  // namespace mireld
