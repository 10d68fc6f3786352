// Agreement in case and gender/number: tests over the feature pairs of entries
// (case digit, gender/number digit) and the reductions that narrow them.
// "Entry n of word w" is entry n of w's first reading unless a routine walks all
// readings. A pair is removed by moving the later pairs forward and blanking the
// freed last one. Readings are deleted only through DeleteReading and only while
// the word has two or more readings (ReadingCount).
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// Tests.
bool EntryHasFeature(const TReading* reading, int n, char c);
bool ReadingsHaveFeature(Sentence& sn, int w, int n, char c);
bool ReadingsShareFeature(Sentence& sn, int w, int n, int v, int m);
bool EntryFeatureEquals(Sentence& sn, int w, int n, char c, char d);
bool TestWordReadingFeatures(Sentence& sn, int w, int n);
bool TestFeaturePairs(Sentence& sn, int w, int n);
// Every pair of entry n is plural, or none is.
bool PairsAgreeInNumber(Sentence& sn, int w, int n);
// May rewrite a preposition's Code32 "7" to the case it takes here.
bool WordsAgree(Sentence& sn, int nounWord, int nounEntry, int prepWord, int prepEntry);
bool ReadingsShareCode32(Sentence& sn, int w, int n);

// Reductions.
void ReduceEntryFeatures(Sentence& sn, int w, int n, char c);
void KeepEntryFeatures(Sentence& sn, int w, int n, std::string_view code);
void ReduceReadingFeatures(Sentence& sn, int w, int n, char c);
// Removes pair k; a reading left without pairs is deleted when the word has
// others, and `reading` then moves on to the reading that followed it.
void RemoveFeaturePair(Sentence& sn, int w, TReading*& reading, int n, int k);
void CompactFeaturePairs(Sentence& sn, int govWord, int govEntry, int lastWord);
void CompactFeaturePairs2(Sentence& sn, int govWord, int govEntry, int w);

// Reading filters.
void FilterReadingsByCode32(Sentence& sn, int w, int n, char c);
void FilterReadingsByAgreement(Sentence& sn, int w, int n, int v, int m);
void DropReadingsByFeature(Sentence& sn, int w, int n);
void DropReadingsByFeature2(Sentence& sn, int w, int n);
void ScanBackForFeature(Sentence& sn, int w, int n, int startWord, int startEntry);

}  // namespace mireld
