// Names after a title or a word of address. The steps run as the lookup meets
// the name's word, before it joins the sentence: the title is the sentence's
// last word so far.
#pragma once

#include <string_view>

#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// A capitalised word a dictionary knows, after a title of the rule lexicon's
// `name_titles` or a noun a name may follow (Herr Meier, Universität Bonn):
// the title takes its form of address (Frau Schäfer → госпожа), and reading
// `r`, unless a listed name, becomes the name in Russian letters, written as
// it stands (господин Майер, not фермер). A word the analysis read as the
// first part of a compound right after the title writes nothing. `whole` is
// the word's whole text; `name` receives the whole name written. False: `r`
// stays as the dictionary gives it.
bool GermanNameAfterTitle(Sentence& sn, TReading& r, std::string_view whole, platform::String255& name);

// A capitalised word no dictionary knows after a word of address (Herr
// Müller, Frau Anna) is a name: reading `r` becomes a noun in Russian letters
// that declines by the name rows, of the address's gender, else of the gender
// its ending suggests; Frau takes its form of address. False where no word of
// address stands before it or the text gives no Russian letters.
bool GermanUnknownName(Sentence& sn, TReading& r, std::string_view text);

}  // namespace mireld
