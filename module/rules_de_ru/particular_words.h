// The last German-to-Russian pass: words whose translation hangs on a few
// neighbours (a letter's salutation, negations, "ob", dates, units, "zu",
// reflexive verbs and their pronoun, relative words after a comma, "über",
// "rund" and "um" before numbers, full verb against auxiliary readings, a
// preposition inside a verb unit, "uns" after a preposition). Each rule picks
// or drops readings, writes a form or a code, empties a word or moves it.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

void GermanWordRules(Sentence& sn);

// Some reading of word w has a verb ("v") or participle ("r") member of a
// reflexive verb.
bool HasReflexiveVerbReading(Sentence& sn, int w);
// "sich", "mich", "dich", "uns", "euch".
bool IsReflexivePronoun(std::string_view word);
// Whether the reflexive pronoun fits a verb member of the given source class
// and feature pair; currentWord is the verb word whose first reading may mark
// an infinitive under a modal.
bool ReflexiveAgrees(Sentence& sn, int currentWord, std::string_view pronoun, WordClass verbClass,
                     const FeaturePair& verb);
// Some reading of word w has at member n a plain ("v", no or "f" kind) verb.
bool HasPlainVerbReading(Sentence& sn, int w, int n);
// With both full verb and sein/werden readings at member n, the latter go.
void PreferFullVerbReadings(Sentence& sn, int w, int n);

}  // namespace mireld
