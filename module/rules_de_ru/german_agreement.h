// Case and number of German nouns narrowed by the word that governs each one
// (a preposition, a verb, a noun or a pronoun), and a governing preposition's
// readings narrowed by its noun, so that Russian synthesis gets one case per
// noun group.
#pragma once

namespace mireld {

void GermanAgreementPass();

// Words c+1 .. n: a member whose first case differs from the preposition's
// gets its first pair with that case moved to the front (case digits only).
void BringCaseFirst(int c, int e, int n);
bool VerbEndsGroup(int x);
bool NoWerdenVerbAfter(int x);

}  // namespace mireld
