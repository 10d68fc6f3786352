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

}  // namespace mireld
