// A compact text notation for sentences of the word table, so that tests set up
// a sentence and compare the result against an expected text.
//
// One word per line; blank lines and lines starting with '#' are skipped.
//
//   [cap=N] [rc=N] reading || reading || ...
//   reading: [reading fields] member ; member ; ...
//   member:  SUBCLASS CLASS FORM [member fields]
//
// Word fields:    cap= CapCode (0), rc= ReadingCount (number of readings).
// Reading fields: span= WordSpan (1), src= SourceText, base= BaseText,
//                 sem= SemCode (" "), wc= WordCode, ec= EntryCount and
//                 ec2= EntryCount2 (number of members), abl=1,3 AblautVariants,
//                 name=1 ListedName.
// Member fields:  c30= c32= pi= (PrefixIndex) iv= (InflVariant) vk= pk= fc=
//                 (FormClass) k0= k1= k2= (InflKey0..2) tc= tg= (TargetCase,
//                 TargetGender) f=11,44 (feature pairs; pairs after '|' lie
//                 beyond FeatureCount and are shown only when not blank).
// Fields at their default are left out by the dumper.
//
// Strings: "" is the empty string, \0 the one-character code holding byte 0;
// quotes hold blanks and the characters ; | = " ; \xHH is a raw byte and \\ a
// backslash. Text is written in UTF-8: source text (src, base) is converted to
// the source language's code page, forms to the target language's (German
// Latin-1, Russian Windows-1251), codes to Windows-1251.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "module/model/word_table.h"

namespace mireld::testkit {

enum class Direction { GermanToRussian, RussianToGerman };

class NotationError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Frees the current sentence and builds the given one; sets its source language.
void BuildSentence(Sentence& sn, std::string_view text, Direction direction = Direction::GermanToRussian);
// Builds one word's reading list (a line without word fields) for WordReadings
// and similar lists outside the table. The caller frees it.
TReading* BuildReadingList(Sentence& sn, std::string_view line, Direction direction = Direction::GermanToRussian);

// The sentence (words 1..WordCount) in the notation, one line per word, by
// the sentence's source language.
std::string DumpSentence(Sentence& sn);
std::string DumpWord(Sentence& sn, int w);
std::string DumpReading(Sentence& sn, const TReading& reading);

// The forms of every word's first reading as the output writes them, one blank
// between; an empty form or "*" writes nothing.
std::string WrittenForms(Sentence& sn);

// UTF-8 text in the module's single-byte form.
std::string German(std::string_view utf8);   // Latin-1
std::string Russian(std::string_view utf8);  // Windows-1251

}  // namespace mireld::testkit
