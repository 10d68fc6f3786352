// German target word forms (Russian source): the German branch of
// SynthesizeWordForm, and its nominal rule sets: personal pronouns and nouns
// (group "33"), determiners and adjectives (group "22").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "module/model/word_table.h"
#include "module/morphology/german_verb_forms.h"
#include "platform/strings/short_string.h"

namespace mireld {

// Builds the German form of entry `entryNo` of `reading` (in slot `wordNo`)
// by the rule set of `groupKey` ("20", "22", "33", "40", "47", "4а", "4б" in
// Windows-1251). `lacksFinalE`: the entry's Form did not end in "e" when the
// call began. May rewrite Forms of the sentence; returns the ending to
// append, empty when none applies. Any other group key changes nothing.
platform::String255 SynthesizeGermanForm(Sentence& sn, TReading* reading, std::int16_t wordNo, std::int16_t entryNo,
                                         std::string_view groupKey, char variant, std::int16_t formNo,
                                         bool lacksFinalE);

// The plural ending of a noun's plural class (1..6).
std::string_view PluralEnding(int inflVariant);

void GermanNounOrPronounForm(Sentence& sn, GermanFormCall& call);
void GermanAdjectiveForm(Sentence& sn, GermanFormCall& call);

// Where an adjective's stem loses an e before an ending that begins with e
// (dunkel: dunkle, teuer: teure), or npos when it keeps its stem.
std::size_t GermanAdjectiveDroppedE(std::string_view form);

}  // namespace mireld
