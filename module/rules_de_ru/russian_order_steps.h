// Steps that run after the word rules, one per construction whose Russian
// order or wording differs from the German beyond what the earlier passes
// settle. Each takes the sentence as the word rules leave it and changes only
// the words of its own construction. README.md lists them and where a new one
// goes.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

struct SubjectPerson {
  char person = 0;  // '1'..'3'; 0 when the word is no subject pronoun
  char number = 0;  // '1' singular, '2' plural
};
// The person and number a nominative personal pronoun gives its verb.
SubjectPerson SubjectPronounPerson(Sentence& sn, int w);

// Morgen komme ich → Завтра я приду: a subject pronoun that German puts after
// its finite verb stands before it (before a "не" in front of the verb).
void SubjectPronounBeforeVerb(Sentence& sn);

// All steps of this file, in order.
void RussianOrderSteps(Sentence& sn);

}  // namespace mireld
