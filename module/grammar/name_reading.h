// The reading of a name no dictionary has, which both wings make for an
// unknown capitalised word after a word of address (Herr Müller, господин
// Петров).
#pragma once

#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/model/vocabulary.h"
#include "module/model/word_table.h"

namespace mireld::grammar {

// The gender of a name after the word before it: feminine after a word of
// `feminine` (Frau, госпожа), masculine after one of `masculine`, else the
// gender the name's Russian form suggests (-а, -я: feminine).
Gender NameGender(std::string_view before, const RuleList& feminine, const RuleList& masculine,
                  std::string_view russianName);

// r becomes the reading of a name: its first member a noun of that gender on
// both sides, written `form` and declined by the paradigm `key` (empty: as
// it stands), one word long and read as a listed name.
void MakeNameReading(TReading& r, std::string_view form, std::string_view key, Gender gender);

}  // namespace mireld::grammar
