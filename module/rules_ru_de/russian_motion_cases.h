// The case after в and на that a verb of going somewhere chooses.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// в or на before a noun whose form is the accusative as well as the
// prepositional (кино, кафе, море) is where one goes, the accusative, when
// its clause has a verb of motion (the lexicon's verbs_of_motion): пойти в
// кино → ins Kino gehen, поехать на море → ans Meer fahren; without one it is
// where one is (работает в кафе → im Café). A means of transport keeps its
// prepositional (поехать на метро → mit der U-Bahn).
void AccusativeAfterMotion(Sentence& sn);

}  // namespace mireld
