// The person of a finite verb where the verb groups took the wrong word for
// its subject.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Das kann ich nicht → Я этого не могу, not Это не может я: ich, du, wir or
// ihr right after a finite verb is its subject, whatever stands before the
// verb; the verb takes the pronoun's person and number (the past its number
// and, in the singular, a masculine or feminine gender).
void PronounSubjectAfterVerb(Sentence& sn);

// Ich helfe ihr → Я помогаю ей, not Я вы помогаете: ihr after a finite verb
// that has its subject before it (a pronoun, a noun, or the subject of the
// verb before und or oder) or whose German form cannot be of ihr (helfe,
// lief: ihr's end in -t) is the dative of sie. Before the steps that take ihr
// for a subject.
void IhrAfterVerbAsDative(Sentence& sn);

}  // namespace mireld
