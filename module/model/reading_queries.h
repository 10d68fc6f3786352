// Questions to a word's reading list and the filters that cut it down. Code
// arguments are cut to their first character and compared with whole codes;
// unless said otherwise a routine looks at entry 1 of each reading. Deletions go
// through DeleteReading, so no filter removes a word's last reading. A word
// position past the sentence is an absent word: queries answer false, filters
// and reorderings do nothing.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// Matchers inside one reading: entry position, 0 for none; lowest wins.
int MatchEntryByClass(const TReading* reading, int n);
int MatchEntryBySubclass(const TReading* reading, int n);

// Queries.
bool HasArticleReading(const TReading* reading);
bool IsAuxiliaryEntry(int w, int n);
bool HasEntryWithSubclass(int w, std::string_view code);  // walks CurReading
bool HasReadingWithSemCode(int w, std::string_view code);
bool WordReadingsAllMarked();  // walks CurReading over WordReadings
bool TestAuxiliaryReadings(int w, int n, std::string_view code1, std::string_view code2);
bool TestReadingsForCode(int w, int n, std::string_view code1, std::string_view code2);
bool WordHasReadingsWithCodes(int count, int w, int n, std::string_view codeX, std::string_view codeY,
                              std::string_view codeZ);  // walks CurReading
bool CurReadingTailIsFiller();
bool ReadingsAgreeOnClass(int w);
bool ReadingsAgreeOnSubclass(int w);

// Reordering: the reading found moves to the front; the rest keep their order.
void MoveReadingWithClassToFront(int w, char c);
void MoveReadingWithSubclassToFront(int w, char c);
void MoveReadingWithFormToFront(int w, std::string_view form);

// Filters.
void PreferArticleReadings(int w, TReading* head);
void DeleteArticleReadings(int w, TReading* head);
void KeepAuxiliaryReadings(int w, int n);
void KeepReadingsOfClass(int w, std::string_view code);
void KeepReadingsOfSubclass(int w, std::string_view code);
void DeleteReadingsHavingSubclass(int w, std::string_view code);
void DeleteReadingsWithSubclassChar(int w, char c);  // walks CurReading
void DeleteReadingsWithClassChar(int w, char c);     // walks CurReading
void KeepReadingsWithSemCode(int w, std::string_view code);
void PruneReadingsAgainstFirst(int w);

}  // namespace mireld
