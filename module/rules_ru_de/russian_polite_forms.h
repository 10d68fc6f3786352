// Russian-to-German steps for the polite form of address: a capitalised Вы,
// Вас, Вам, Ваш addresses one person, whom German calls Sie.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// Ваш capitalised inside a sentence is the possessive of Sie: Ist Maria Ihre
// Schwester? (euer is the possessive of ihr).
void PolitePossessive(Sentence& sn);

// Вас capitalised: the polite pronoun, whose nominative is Вы.
bool IsPoliteOblique(std::string_view source);

}  // namespace mireld
