// Age said with sein: Russian names the one whose age it is in the dative and
// counts the years with no verb in the present and no adjective.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun group or pronoun, a finite sein, adverbs, a numeral, a noun of the
// rule lexicon's stretches_of_time and an adjective of its age_questions
// ending the clause: the group before sein takes the dative, the adjective
// writes nothing and a past sein is neuter (Ich bin 21 Jahre alt → Мне 21
// год; Meine Mutter war 50 Jahre alt → Моей матери было 50 лет; Das Haus ist
// hundert Jahre alt → Дому сто лет).
void AgeWithSein(Sentence& sn);

}  // namespace mireld
