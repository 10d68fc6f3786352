/*
 * Turns a capitalised word that no lookup found into a German name reading: the transcription
 * gives its letters, and a word of address or the ending gives its gender.
 */
#include "module/rules_ru_de/russian_unknown_names.h"

#include "module/grammar/name_reading.h"
#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/name_transcription.h"

namespace mireld {

bool RussianUnknownName(Sentence& sn, TReading& r, std::string_view text) {
  if (r.EntryTotal == 0) return false;
  platform::String255 name;
  TranscribeName(true, text, name);
  if (name.empty()) return false;
  // The word has not joined the sentence yet, so word WordCount is the one before it. With no
  // words, the title is empty and the gender comes from the text alone.
  const TReading* before = sn.WordCount >= 1 ? FirstReadingOf(sn, sn.WordCount) : nullptr;
  const std::string_view title = before != nullptr ? before->SourceText.view() : std::string_view();
  const Gender gender =
      grammar::NameGender(title, ru_de::lexicon::kFeminineAddress, ru_de::lexicon::kMasculineAddress, text);
  // The German form stands as written: no paradigm declines it.
  grammar::MakeNameReading(r, name.view(), "", gender);
  return true;
}

}  // namespace mireld
