// The bilingual dictionary in the dictd format of FreeDict: an index of
// "headword TAB offset TAB length" lines (numbers in dictd's base64) and the
// uncompressed text. Each entry's text opens with a line
// "headword /pronunciation/ <part of speech, gender>", then its senses:
// lines of translations (numbered "1." when there are several senses) and
// lines of explanation in the source language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace opendict {

struct DictdEntry {
  std::string headword;
  std::string pos;                        // "n", "v", "adj", "adv", "preposition", ...
  std::string gender;                     // "masc", "fem", "neut" or ""
  std::vector<std::string> translations;  // single words and phrases, in order, once each
  std::size_t size = 0;                   // of the entry's text: common words have long entries
  // The numbered sense each translation belongs to (0 in an entry of one
  // sense); empty when not known, as for the hand-written word lists.
  std::vector<int> senses = {};
  // Not in the bilingual dictionary: German -> Russian through third
  // languages that agree (translations of one class only).
  bool agreed = false;
  // Not in the bilingual dictionary: a separable verb translated as its
  // verb without the particle (aufladen as laden), for gen_DR only.
  bool from_base = false;
  // A dictionary into a language of Latin letters labels its first sense as
  // a region's word ([Ös.], [Schw.], [Süddt.]: heuer, Jänner).
  bool regional = false;
  // It labels the German word out of use or rare before its first sense
  // ([obs.], [archaic], [veraltend]: dünken, Eidam); a label after a
  // translation is that translation's.
  bool dated = false;
  // The numbered senses whose explanation opens with a label of register:
  // rare, out of use, a region's, slang or a trade's (Ross: 1. скакун,
  // gehoben; 2. конь).
  std::vector<int> marked_senses = {};
  // Written by hand (data/general/words_DR.txt): its order is a person's
  // choice, which the third languages do not change.
  bool hand_listed = false;
};

// Entries in index order; an entry the index names twice is read once.
// `latin`: a dictionary into a language of Latin letters, whose
// translations LatinTranslations reads.
std::vector<DictdEntry> ReadDictd(std::string_view index, std::string_view text, bool latin = false);

// The words of a language of Latin letters that an entry's text (after its
// first line) gives: its first line and those that open a numbered sense,
// without notes in brackets, lower case, an English infinitive without "to";
// phrases of up to four words.
std::vector<std::string> LatinTranslations(std::string_view body);

// The translations of one entry's text (after its first line), without
// notes in brackets and grammatical labels (св, нсв); `senses`, when given,
// receives the number of the sense each is listed under.
std::vector<std::string> SplitTranslations(std::string_view body, std::vector<int>* senses = nullptr);

// The numbered senses of one entry's text (after its first line) whose
// explanations, the lines of the source language after their translations,
// each open with a label of register before the colon ("selten, veraltet:
// ...").
std::vector<int> MarkedSenses(std::string_view body);

}  // namespace opendict
