// A word's plain form (apostrophes and capitals recorded in CapCode taken off),
// storing a synthesised form with the word's capitals and apostrophes, and the
// look-ahead and look-back tests over the sentence that the rules share.
// German text goes through the Latin-1 letter routines, Russian text through the
// Windows-1251 ones.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// The kept plain forms: what the getters below answer from. The lowered ones
// come last (MemoSlot).
enum class SourceWordKind : std::uint8_t { German = 1, Russian, LowerGerman, LowerRussian };
namespace source_words {
// The memo of word w holds one form of each pair: as written, or lowered.
inline std::size_t MemoSlot(SourceWordKind kind) { return kind >= SourceWordKind::LowerGerman ? 1 : 0; }
// Makes the form, keeps it and answers it.
const platform::String255& Make(Sentence& sn, const TWordSlot& slot, int w, SourceWordKind kind);
extern const platform::String255 kNoWord;
// The rules ask for these forms tens of times per word, so the answer from
// the memo is inline: the form stands while the word's text and capitals do.
inline const platform::String255& Kept(Sentence& sn, int w, SourceWordKind kind) {
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return kNoWord;
  if (sn.SourceWords) {
    const SourceWordMemo& m = (*sn.SourceWords)[static_cast<std::size_t>(w)][MemoSlot(kind)];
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

// Plain forms of word w (empty for a word past the sentence). They are kept
// with the sentence, a word's form as written and in lower case made
// together: a reference stays good until a form of the same word is asked
// for again after its text or capitals changed.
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
// The Russian one with a lower-case first letter, also where a step took the
// capital code off and left the capital (the possessor after у).
inline const platform::String255& GetLowerRussianSourceWord(Sentence& sn, int w) {
  return source_words::Kept(sn, w, SourceWordKind::LowerRussian);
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
// The same for the Russian plain form, by the Russian letters.
inline bool RussianPlainFormMayBeginWith(Sentence& sn, int w, char c) {
  const TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return false;
  const std::string_view text = slot->FirstReading->SourceText.view();
  return !text.empty() && (text[0] == c || text[0] == '\'' || LoCaseCyr(text[0]) == c);
}
platform::String255 GetRussianBaseWord(Sentence& sn, int w);
// GetRussianBaseWord(sn, w) == word, without making the form for a word
// whose base text is of another length.
bool RussianBaseWordIs(Sentence& sn, int w, std::string_view word);
platform::String255 GetRussianSourceText(Sentence& sn, int w);
platform::String255 NormalizeGermanForm(Sentence& sn, int w, std::string_view form);
// The first bytes of a list of words, for the test below.
using FirstBytes = std::array<bool, 256>;
inline FirstBytes FirstBytesOf(std::span<const std::string_view> words) {
  FirstBytes bytes{};
  for (std::string_view word : words)
    if (!word.empty()) bytes[static_cast<unsigned char>(word[0])] = true;
  return bytes;
}
// The German plain form of `form` may begin with one of `first`: it begins
// with the form's first letter, as written or in lower case, or after the
// apostrophe it drops with the next one.
inline bool GermanPlainFormMayBeginWithAny(std::string_view form, const FirstBytes& first) {
  if (form.empty()) return false;
  const auto c = static_cast<unsigned char>(form[0]);
  return c == '\'' || first[c] || first[static_cast<unsigned char>(LoCaseGerman(form[0]))];
}
// The plain form of `form` (either language) may be `size` bytes long: it
// drops at most the two apostrophes the capital code records, and adds none.
inline bool PlainFormMayBeOfSize(std::string_view form, std::size_t size) {
  return form.size() >= size && form.size() <= size + 2;
}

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
