// What the steps on subordinate and relative clauses ask of a clause: where it
// ends, which verb ends it, where its subject stands and the gender a past
// verb takes from it.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb with a person, or a past form (person 0 with its number): not an
// infinitive.
bool IsFiniteVerb(Sentence& sn, int w);

// An auxiliary the verb group emptied (hat, ist after their participle).
bool IsEmptiedAuxiliary(Sentence& sn, int w);

// The last word of the subject that opens the clause at word w: a subject
// pronoun, or a noun group in the nominative; 0 when there is none.
int SubjectEnd(Sentence& sn, int w);

// The verb that ends the clause opened at word c: the finite verb, or the
// past participle before an emptied auxiliary (dass er es gelesen hat); 0
// when the clause does not end in one.
int ClauseFinalVerb(Sentence& sn, int c);

// The gender the Russian past takes from the subject ending at word s:
// masculine, feminine, neuter or the plural.
Gender SubjectPastGender(Sentence& sn, int s);
char SubjectGender(Sentence& sn, int s);  // its digit, for the steps not yet typed

}  // namespace mireld
