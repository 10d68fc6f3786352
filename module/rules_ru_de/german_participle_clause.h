// A participle phrase after its noun, set off by a comma, is a German
// relative clause: the relative pronoun opens it and the participle becomes
// its verb, which the clause order then puts last (Человек, живущий в этом
// доме → Der Mensch, der in diesem Haus wohnt; Закон, принятый в январе →
// Das Gesetz, das im Januar verabschiedet wurde).
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// The German verb stem of a present participle form with or without its
// adjective ending (wohnende: wohn, handelnden: handel); empty for another
// form.
std::string_view PresentParticipleStem(std::string_view form);
// The participle II of a German participle form with its adjective ending
// (verabschiedete: verabschiedet, geschriebenen: geschrieben); empty for a
// form that ends in neither -t nor -en.
std::string_view PastParticipleOf(std::string_view form);

// Runs before the clause order: a noun, a comma, then an adjective whose
// Russian form is a present active or past passive participle (the rule
// lexicon's participle endings) and whose German form is one, with words of
// its own after it: a relative pronoun in the noun's German gender goes
// before it, read as который, and the participle becomes the clause's verb
// in the third person of the noun's number (wohnt, wohnen; wurde
// verabschiedet).
void RelativeClauseForParticiple(Sentence& sn);

}  // namespace mireld
