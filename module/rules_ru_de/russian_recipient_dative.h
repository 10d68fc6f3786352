// The case of a pronoun form that two personal pronouns share, chosen by the
// verb of its clause.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// им is the instrumental of он and the dative of они. In a clause with a verb
// that gives, shows, tells or sends something to someone (the lexicon's
// verbs_of_giving), or whose only object is a person in the dative
// (dative_object_verbs), it is that person, the dative plural: Я дал им книгу
// → Ich habe ihnen ein Buch gegeben, not von ihm; Мы помогаем им → Wir helfen
// ihnen. Elsewhere both cases stay (Он доволен им, Книга была
// написана им).
void RecipientDativeAfterGiving(Sentence& sn);

}  // namespace mireld
