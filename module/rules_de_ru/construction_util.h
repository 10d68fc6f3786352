// What the construction steps (README.md, "Construction steps") share: the
// person of a subject pronoun and the ways a step rewrites a word.
#pragma once

#include <string_view>

#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct SubjectPerson {
  // The stored digits (0 when the word is no subject pronoun); the steps not
  // yet typed read them.
  char person = 0;
  char number = 0;
  constexpr SubjectPerson() = default;
  constexpr SubjectPerson(mireld::Person p, mireld::Number n) : person(static_cast<char>(p)), number(static_cast<char>(n)) {}
  constexpr SubjectPerson(char p, char n) : person(p), number(n) {}  // the digits
  bool Found() const { return person != 0; }
  bool PersonIs(mireld::Person p) const { return person == static_cast<char>(p); }
  bool NumberIs(mireld::Number n) const { return number == static_cast<char>(n); }
  mireld::Person Person() const { return static_cast<mireld::Person>(person); }
  mireld::Number Number() const { return static_cast<mireld::Number>(number); }
};
// The person and number a nominative personal pronoun gives its verb.
SubjectPerson SubjectPronounPerson(Sentence& sn, int w);

// The source word of w in lower case, whatever capital it has.
inline const platform::String255& LowerSourceWord(Sentence& sn, int w) { return GetLowerGermanSourceWord(sn, w); }

// Word w keeps its first reading and writes the given uninflected text; "*"
// writes nothing.
void WriteFixedWord(Sentence& sn, int w, std::string_view form);

// The adjective members of word w become the adverb in -о (важн → важно).
void WriteAsAdverb(Sentence& sn, int w);

// Every noun, adjective and participle member of word w takes case c in
// Russian.
void SetCaseOfWord(Sentence& sn, int w, Case c);
void SetCaseOfWord(Sentence& sn, int w, char c);  // its digit, for the steps not yet typed

// Word w is an article, adjective or participle: a word of a noun group
// before its noun.
bool IsNounGroupWord(Sentence& sn, int w);

// был, была, было or были for the Russian noun of word w.
std::string_view PastOfByt(Sentence& sn, int noun);

// Word w is the place of a phrase's further word (nicht mehr: не), which has
// no member and no source text of its own; an unknown word has its text.
bool IsPhrasePlace(Sentence& sn, int w);

// Member 1 of word w is a verb without person: an infinitive.
bool IsInfinitiveWord(Sentence& sn, int w);

// Word w is a finite form of sein: its first member the verb of base sei,
// neither sein itself nor another form without person.
bool IsFiniteSein(Sentence& sn, int w);

// Word w is a noun of the rule lexicon's lists of time (time_nouns,
// stretches_of_time, times_of_day, weekdays, months): an accusative of it
// says when, never what (jeden Morgen, nächste Woche, diesen Freitag).
bool NamesATime(Sentence& sn, int w);

// A participle the passive passes made a Russian short one (ранен, написана),
// which synthesis gives the past's был.
bool IsPassiveParticiple(const TReadingEntry* e);

}  // namespace mireld
