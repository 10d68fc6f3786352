// A word's plain form (apostrophes and capitals recorded in CapCode taken off),
// storing a synthesised form with the word's capitals and apostrophes, and the
// look-ahead and look-back tests over the sentence that the rules share.
// German text goes through the Latin-1 letter routines, Russian text through the
// Windows-1251 ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// The kept plain forms: what the getters below answer from.
enum class SourceWordKind : std::uint8_t { German = 1, Russian, LowerGerman };
namespace source_words {
// Makes the form, keeps it and answers it.
const platform::String255& Make(Sentence& sn, const TWordSlot& slot, int w, SourceWordKind kind);
extern const platform::String255 kNoWord;
// The rules ask for these forms tens of times per word, so the answer from
// the memo is inline: the form stands while the word's text and capitals do.
inline const platform::String255& Kept(Sentence& sn, int w, SourceWordKind kind) {
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return kNoWord;
  if (sn.SourceWords) {
    const SourceWordMemo& m = (*sn.SourceWords)[static_cast<std::size_t>(w)][kind == SourceWordKind::LowerGerman];
    const std::string_view text = slot->FirstReading->SourceText.view();
    const std::string_view from = m.From.view();
    if (from.size() == text.size() + 2 && m.From.byte(1) == static_cast<std::uint8_t>(kind) &&
        m.From.byte(2) == slot->CapCode) {
      // Words are short: a loop costs less than the call to memcmp.
      std::size_t i = 0;
      while (i < text.size() && from[i + 2] == text[i]) ++i;
      if (i == text.size()) return m.Form;
    }
  }
  return Make(sn, *slot, w, kind);
}
}  // namespace source_words

// Plain forms of word w (empty for a word past the sentence). The first three
// are kept with the sentence: a reference stays good until the same form of
// the same word is asked for again.
inline const platform::String255& GetGermanSourceWord(Sentence& sn, int w) {
  return source_words::Kept(sn, w, SourceWordKind::German);
}
inline const platform::String255& GetRussianSourceWord(Sentence& sn, int w) {
  return source_words::Kept(sn, w, SourceWordKind::Russian);
}
// The German one with a lower-case first letter.
inline const platform::String255& GetLowerGermanSourceWord(Sentence& sn, int w) {
  return source_words::Kept(sn, w, SourceWordKind::LowerGerman);
}
// The German plain form of word w (either getter above) may begin with the
// lower-case letter c: told from the first byte of its text, without the form.
// The form begins with the text's first letter, in lower case or as written,
// or after the apostrophe it drops with the next one.
inline bool GermanPlainFormMayBeginWith(Sentence& sn, int w, char c) {
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return false;
  const std::string_view text = slot->FirstReading->SourceText.view();
  return !text.empty() && (text[0] == c || text[0] == '\'' || LoCaseGerman(text[0]) == c);
}
platform::String255 GetRussianBaseWord(Sentence& sn, int w);
platform::String255 GetRussianSourceText(Sentence& sn, int w);
platform::String255 NormalizeGermanForm(Sentence& sn, int w, std::string_view form);

// Form of entry n of the reading := form shaped by word w's CapCode, cut to 29.
// A reading without entry n is left alone.
void StoreGermanForm(Sentence& sn, int w, int n, TReading* reading, std::string_view form);
void StoreRussianForm(Sentence& sn, int w, int n, TReading* reading, std::string_view form);

bool IsGermanPersonalPronoun(Sentence& sn, int w);
bool HasReadingWithForm(Sentence& sn, int w, std::string_view s);  // walks CurReading
bool VerbEntryHasNoPerson(Sentence& sn, int w);

// notFound 0 with the noun's position, or 1 with the position unchanged.
void FindFollowingNoun(Sentence& sn, int w, std::int16_t& nounWord, std::int16_t& nounEntry, std::int16_t& notFound);
bool TestFollowingNounGroup(Sentence& sn, int w);
bool HasPrecedingGermanSubject(Sentence& sn, int w, int n);

}  // namespace mireld
