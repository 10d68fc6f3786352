// What the construction steps (README.md, "Construction steps") share: the
// person of a subject pronoun and the ways a step rewrites a word.
#pragma once

#include <string_view>

#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct SubjectPerson {
  char person = 0;  // '1'..'3'; 0 when the word is no subject pronoun
  char number = 0;  // '1' singular, '2' plural
};
// The person and number a nominative personal pronoun gives its verb.
SubjectPerson SubjectPronounPerson(Sentence& sn, int w);

// The source word of w in lower case, whatever capital it has.
platform::String255 LowerSourceWord(Sentence& sn, int w);

// Word w keeps its first reading and writes the given uninflected text; "*"
// writes nothing.
void WriteFixedWord(Sentence& sn, int w, std::string_view form);

// The adjective members of word w become the adverb in -о (важн → важно).
void WriteAsAdverb(Sentence& sn, int w);

// Every noun, adjective and participle member of word w takes case c in
// Russian.
void SetCaseOfWord(Sentence& sn, int w, char c);

// Word w is an article, adjective or participle: a word of a noun group
// before its noun.
bool IsNounGroupWord(Sentence& sn, int w);

// был, была, было or были for the Russian noun of word w.
std::string_view PastOfByt(Sentence& sn, int noun);

// Member 1 of word w is a verb without person: an infinitive.
bool IsInfinitiveWord(Sentence& sn, int w);

}  // namespace mireld
