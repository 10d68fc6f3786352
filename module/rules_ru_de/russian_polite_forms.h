// Russian-to-German steps for the polite form of address: a capitalised Вы,
// Вас, Вам, Ваш addresses one person, whom German calls Sie.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// Ваш capitalised inside a sentence is the possessive of Sie: Ist Maria Ihre
// Schwester? (euer is the possessive of ihr).
void PolitePossessive(Sentence& sn);

// A sentence that speaks to someone as Sie already, by an imperative of the
// second person plural (Откройте, the imperative SecondPluralIsImperative
// made: Храните) or a capitalised Вы, Вас, Вам, Ваш after its first word,
// speaks so throughout: вы, вас, вам, вами in lower case take their
// capital, for synthesis to write Sie, Ihnen, and ваш is Ihr (Если вы
// почувствовали запах газа, откройте окна → Wenn Sie ..., öffnen Sie die
// Fenster; not Wenn ihr). A sentence without either keeps ihr.
void PoliteYouThroughout(Sentence& sn);

// Вас capitalised: the polite pronoun, whose nominative is Вы.
bool IsPoliteOblique(std::string_view source);

}  // namespace mireld
