#include "module/rules_ru_de/russian_unknown_names.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/name_paradigm.h"
#include "module/model/name_transcription.h"

namespace mireld {

bool RussianUnknownName(Sentence& sn, TReading& r, std::string_view text) {
  if (r.EntryTotal == 0) return false;
  platform::String255 name;
  TranscribeName(true, text, name);
  if (name.empty()) return false;
  const TReading* before = sn.WordCount >= 1 ? FirstReadingOf(sn, sn.WordCount) : nullptr;
  const std::string_view title = before != nullptr ? before->SourceText.view() : std::string_view();
  Gender gender = Gender::Masculine;
  if (ru_de::lexicon::kFeminineAddress.Contains(title)) {
    gender = Gender::Feminine;
  } else if (!ru_de::lexicon::kMasculineAddress.Contains(title)) {
    gender = static_cast<Gender>(GuessNameGender(text));
  }
  TReadingEntry& e = r.Entries[0];
  e.Form = name.view();
  e.SetClasses(WordClass::Noun);
  e.SetNounGender(gender);
  e.SetSourceNounGender(gender);
  r.WordSpan = 1;
  r.ListedName = true;
  return true;
}

}  // namespace mireld
