// Relative clauses: der, die, das, welcher ... after a comma (or a
// preposition after it) and a noun, with the clause's verb last, are
// который; Russian takes its gender and number from the Russian noun and its
// case from its role in the clause.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Der Mann, der dort steht → Мужчина, который там стоит; die Frau, die ich
// kenne → женщину, которую я знаю; die Stadt, in der ich wohne → город, в
// котором я живу; die Frau, deren Sohn Arzt ist → женщина, сын которой врач.
// A past verb whose subject the pronoun is takes the noun's gender (die
// Frau, die gekommen ist → которая пришла).
void RelativePronounAsKotoryj(Sentence& sn);

// The verb at the end of a relative clause whose subject is который goes
// right after it (after its не): der das Auto gekauft hat → который купил
// машину; with a subject of its own, after that subject.
void VerbAfterRelativePronoun(Sentence& sn);

}  // namespace mireld
