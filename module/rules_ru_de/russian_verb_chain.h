// Past verbs in a chain of one subject, read as verbs where a noun of the
// same letters stood first.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A word right after a subject pronoun, or opening a part of its sentence
// after a comma or и, а, но, или, that may be a past verb in the pronoun's
// gender (она: -ла; он: -л; они, мы, вы: -ли) is that verb where every
// finite verb between is a past of the same gender: its other readings go
// (Она села за стол → Sie setzte sich an den Tisch, not des Dorfs; Она
// открыла окно, села за стол и начала писать: села and начала, not the
// nouns село and начало). Not past a subordinator or a relative word, whose
// clause has its own subject.
void PastVerbOfTheSubject(Sentence& sn);

}  // namespace mireld
