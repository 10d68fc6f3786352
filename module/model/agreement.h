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
bool ReadingsHaveFeature(int w, int n, char c);
bool ReadingsShareFeature(int w, int n, int v, int m);
bool EntryFeatureEquals(int w, int n, char c, char d);
bool TestWordReadingFeatures(int w, int n);
bool TestFeaturePairs(int w, int n);
bool TestFeaturePairs2(int w, int n);
// May rewrite a preposition's Code32 "7" to the case it takes here.
bool WordsAgree(int nounWord, int nounEntry, int prepWord, int prepEntry);
bool ReadingsShareCode32(int w, int n);

// Reductions.
void ReduceEntryFeatures(int w, int n, char c);
void KeepEntryFeatures(int w, int n, std::string_view code);
void ReduceReadingFeatures(int w, int n, char c);
// Removes pair k; a reading left without pairs is deleted when the word has
// others, and `reading` then moves on to the reading that followed it.
void RemoveFeaturePair(int w, TReading*& reading, int n, int k);
void CompactFeaturePairs(int govWord, int govEntry, int lastWord);
void CompactFeaturePairs2(int govWord, int govEntry, int w);

// Reading filters.
void FilterReadingsByCode32(int w, int n, char c);
void FilterReadingsByAgreement(int w, int n, int v, int m);
void DropReadingsByFeature(int w, int n);
void DropReadingsByFeature2(int w, int n);
void ScanBackForFeature(int w, int n, int startWord, int startEntry);

}  // namespace mireld
