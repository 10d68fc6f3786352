// A word's plain form (apostrophes and capitals recorded in CapCode taken off),
// storing a synthesised form with the word's capitals and apostrophes, and the
// look-ahead and look-back tests over the sentence that the rules share.
// German text goes through the Latin-1 letter routines, Russian text through the
// Windows-1251 ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// Plain forms of word w (empty for a word past the sentence).
platform::String255 GetGermanSourceWord(Sentence& sn, int w);
platform::String255 GetRussianSourceWord(Sentence& sn, int w);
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
