// The German word of a user's entry as the module reads and builds it. The
// general dictionaries store a verb under its stem (schwimm for schwimmen)
// and a noun with the plural it takes, so that the analysis finds the
// inflected forms (schwimmt, Stinte) and the synthesis builds a verb's; a
// user's word is stored the same way. An entry keeps the word as it
// was given: a verb's record holds the stem with the ending its infinitive
// had as the word's first key, which the module reads for no German word,
// and reads back as the infinitive.
#pragma once

#include <string>

#include "dictfile/dict_entry.h"

namespace engine::dictserver {

// `word` as given (the Word and its PosLetter) becomes the stored word and
// its codes: a verb's stem, and a noun's plural when it is the `source`. A
// verb that is no infinitive, and a word of another class, stay as given.
void StoreGermanWord(mireld::TDictComponent& word, bool source);

// The word as it was given, from the stored one.
std::string GivenGermanWord(const mireld::TDictComponent& word);

}  // namespace engine::dictserver
