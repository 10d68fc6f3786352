// Builds the readable dictionary sources and the paradigm source from the
// open lexical data, on top of the hand-written sample sources: their
// headwords and paradigm rows stay as written, the generated entries add to
// them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/opendict/dictd.h"
#include "tools/opendict/frequency.h"
#include "tools/opendict/json.h"
#include "tools/opendict/opencorpora.h"
#include "tools/opendict/pivot.h"
#include "tools/opendict/russian_words.h"

namespace opendict {

// The German lexicon files: objects keyed by the word.
struct GermanLexicon {
  Json nouns, verbs, adjectives;
};

struct HandWritten {
  std::string dr, rd, paradigms;  // data/sample/gen_DR.txt, gen_RD.txt, paradigms.txt
  // The translation that comes first for a word of the open data: lines
  // "DR Wagen = машина" (German to Russian) and "RD небо = Himmel", words as
  // the data writes them.
  std::string senses;
};

// What the build loses on the way, per cause.
struct LossCounts {
  int german_phrase = 0;        // headwords of several words
  int german_class = 0;         // of a class not generated (prepositions, pronouns, none given)
  int german_uncoded = 0;       // of a generated class, but the German word cannot be coded
  int russian_phrase_long = 0;  // translations of over four words
  int russian_unknown = 0;      // one-word translations with no usable lexeme
  int russian_no_room = 0;      // Russian words whose paradigm rows do not fit the tables
  int short_stems = 0;          // Russian words coded with a stem of one letter
  int dr_no_translation = 0;    // German entries left without any usable translation
  int plural_uncoded = 0;       // German nouns whose plural no code builds
  int rd_german_irregular = 0;  // German words whose forms no rule builds: not translations in gen_RD
  int rd_hand = 0;              // inverted entries yielding to a hand-written one of their stem and class
  int rd_cut = 0;               // German translations of a Russian word beyond six
  int junk = 0;                 // a function word's form as a noun (Es), a particle translating a verb (это)
};

struct BuildStats {
  int entries = 0;              // bilingual entries read
  int entries_usable = 0;       // of a class we generate, German side coded
  int dr_generated = 0;         // German headwords added to gen_DR
  int dr_headwords = 0;         // distinct German headwords of gen_DR, hand-written included
  int rd_headwords = 0;         // distinct Russian headwords of gen_RD, hand-written included
  int russian_words = 0;        // distinct Russian words met, in translations and phrases
  int russian_coded = 0;        // of them with a lexeme the tables can express
  int russian_in_table = 0;     // of them whose paradigm rows fit the capacities
  int dropped_no_paradigm = 0;  // German entries left out: no translation with its paradigm
  int derived = 0;              // Russian words the data lacks, formed from one it has (ответить, вкусно)
  int derived_in_table = 0;     // of them whose paradigm rows fit the capacities
  int rd_comparatives = 0;      // gen_RD adverbs: the comparatives of the adjectives (важнее: wichtiger)
  int rd_phrases = 0;           // gen_RD phrase items: an adjective and a noun translating a German noun
  int rd_participles = 0;       // gen_RD participles and gerunds, translated by the German verb's participle
  int reranked = 0;             // German entries whose first translation the agreement changed
  int rd_single_path = 0;       // Russian words gen_RD translates through one third language alone
  int agreed_entered = 0;       // German headwords the bilingual dictionary lacks, entered by agreement
  int compounds_by_last_part = 0;  // German compounds the lexicon lacks, declined as their last part
  TableLimits used;             // rows, endings, analysis rows of the whole table
  LossCounts losses;
};

struct BuildResult {
  std::string dr, rd, paradigms;
  BuildStats stats;
};

// `base` without the groups (and their phrase items) of headwords that `more`
// has, followed by all of `more`: the later hand-written source wins.
std::string AppendHandWritten(const std::string& base, const std::string& more);

// The lines of a senses file as "DR\tword" -> translation; false with `error`
// naming a line it cannot read.
bool ReadSenses(const std::string& text, std::map<std::string, std::string>& out, std::string& error);

// The lines of a word list, "Land [n neut] = страна ; земля" (classes and
// genders as the bilingual dictionary writes them: n v adj adv; masc fem
// neut), as entries to build beside the bilingual dictionary's; false with
// `error` naming a line it cannot read.
bool ReadWordList(const std::string& text, std::vector<DictdEntry>& out, std::string& error);

// `agreement`, when given, ranks each German word's translations by the
// third languages that reach them too (the bilingual dictionary's order
// among equals), and the German words of a Russian one likewise; `counts`,
// when given, then puts the word more common in running text first, before
// the bilingual dictionary's order.
bool BuildSources(const std::vector<DictdEntry>& entries, const GermanLexicon& german, const RussianLexicon& russian,
                  const HandWritten& hand, const TableLimits& limits, BuildResult& out, std::string& error,
                  const Agreement* agreement = nullptr, const TextCounts* counts = nullptr);

}  // namespace opendict
