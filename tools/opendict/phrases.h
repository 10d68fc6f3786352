// Headwords of several words (fixed prepositional phrases, idioms, a verb
// with its fixed complement: ab und zu, in der Regel, ins Gras beißen) as
// phrase items of the group of their first word, which the analysis matches
// against the words that follow it.
#pragma once

#include <string>
#include <vector>

#include "tools/opendict/dictd.h"
#include "tools/opendict/json.h"
#include "tools/opendict/opencorpora.h"

namespace opendict {

struct PhraseCounts {
  int carried = 0;          // phrase items added
  int verbs = 0;            // of them ending in a verb, which may stand apart (tritt ... in Kraft)
  int long_phrases = 0;     // left out: over eight words
  int placeholder = 0;      // left out: a slot for any word (jemandem, etwas, sich, sein ...)
  int no_group = 0;         // left out: the first word heads no group, or the verb none we can code
  int no_translation = 0;   // left out: no translation of the phrase's kind in words we can store
  int hand = 0;             // left out: the hand-written group has the phrase, or its first word as a phrase
};

// The lines of a phrase list: "DR in Kraft treten = вступать в силу ;
// вступить в силу" (a German phrase and its translations) into `dr`, "RD
// выйти замуж = heiraten" (a Russian verb phrase and the German verb) into
// `rd`, as entries of the bilingual dictionary would be; false with `error`
// naming a line it cannot read.
bool ReadPhraseList(const std::string& text, std::vector<DictdEntry>& dr, std::vector<DictdEntry>& rd,
                    std::string& error);

// `dr` (a gen_DR source) with the bilingual dictionary's headwords of
// several words added as phrase items: each under the first group of its
// first word, the other words as written (at most seven), a last word that
// is a verb with that verb's codes, so that its forms match and it is found
// where it stands apart. The items of a group stay in byte order of their
// words. A verb phrase takes a translation that opens with a Russian verb,
// written by its infinitive and coded by mkdict from the lexicon; the other
// words stand as written.
std::string AddGermanPhrases(const std::string& dr, const std::vector<DictdEntry>& entries,
                             const RussianLexicon& russian, PhraseCounts& counts);

// `rd` (a gen_RD source) with the Russian verb phrases that translate a
// German verb (принимать участие: teilnehmen, выходить замуж: heiraten) as
// phrase items of a group of the verb, written by its infinitive for mkdict
// to code (`принимать [v]`, `+ участие = nehm [v #120 ...]`), the other words
// as written; the verb of the other aspect the lexicon has takes them too
// (принять участие). A German verb whose forms no rule builds is left out.
// Returns the number of items added.
int AddRussianVerbPhrases(std::string& rd, const std::vector<DictdEntry>& entries, const Json& german_verbs,
                          const RussianLexicon& russian);

// `rd` with the Russian fixed phrases that translate a German adverb or a
// German phrase with no verb (в любом случае: jedenfalls, прежде всего: vor
// allem) as phrase items of the first group of their first word that does
// not inflect (a preposition, an adverb: `в [p 6]`, `+ любом случае =
// jedenfalls [d]`), all words as written, in byte order among the group's
// items; the phrases whose first translation the phrase is come first. Left
// out: a phrase that opens with a verb (the verb phrases'), whose first word
// heads no such group or is a one-word phrase of the group, or that the
// group has already. Returns the number of items added.
int AddRussianFixedPhrases(std::string& rd, const std::vector<DictdEntry>& entries, const Json& german_verbs,
                           const RussianLexicon& russian);

// `rd` with each Russian adverb that a German phrase translates (zu Fuß:
// пешком, im Übrigen: впрочем) and no group of `rd` heads, given those
// phrases as its translations, their words as written: "пешком [d] = zu [d]
// Fuß [d]". A phrase with a slot for any word or ending in a verb of
// `german_verbs` (keinen Bock haben) is no adverb's; the phrases whose first
// translation the adverb is come first. Returns the number of adverbs added.
int AddRussianAdverbsOfPhrases(std::string& rd, const std::vector<DictdEntry>& entries, const Json& german_verbs,
                               const RussianLexicon& russian);

}  // namespace opendict
