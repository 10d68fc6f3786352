// The past of быть with a short passive participle says what was done:
// German's passive of werden (Дом был построен в 1990 году → Das Haus wurde
// im Jahr 1990 gebaut), not the state sein says (war gebaut).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A form of был that synthesis wrote as war, waren, warst or wart, with a
// short passive participle after it in its clause (its base ends as the
// lexicon's past_passive_participle_bases say, its German form is a
// participle II), takes wurde, wurden, wurdest, wurdet where the clause says
// more than that the thing was so: a phrase, an adverb, a number or an
// agent in the instrumental (Мост был разрушен во время войны → Die Brücke
// wurde ... zerstört; Письмо было написано вчера → Der Brief wurde gestern
// geschrieben). Alone it stays a state: Дверь была закрыта → Die Tür war
// verschlossen.
void WurdeForPastPassive(Sentence& sn);

}  // namespace mireld
