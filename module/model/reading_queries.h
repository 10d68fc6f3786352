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

// The mark ({M=N} on a translation in a dictionary source) of the names
// lists (data/general/names_*.txt); a reading of such an entry is a
// ListedName: a capitalised word read as one is the name, not a common noun
// of the same spelling, and in German it takes no article of its own.
inline constexpr char kNameMark = 'N';

// Matchers inside one reading: entry position, 0 for none; lowest wins.
int MatchEntryByClass(const TReading* reading, int n);
int MatchEntryBySubclass(const TReading* reading, int n);

// The target member that translates source member n (the one
// MatchEntryByClass finds); null for none, for no reading and for an n
// outside 1..8.
TReadingEntry* TargetMemberOf(TReading* reading, int n);
const TReadingEntry* TargetMemberOf(const TReading* reading, int n);

// Queries.
// Whether one of the entry's feature pairs has case c; false for no entry.
bool HasCase(const TReadingEntry* e, Case c);
bool HasArticleReading(const TReading* reading);
bool IsAuxiliaryEntry(Sentence& sn, int w, int n);
bool HasEntryWithSubclass(Sentence& sn, int w, std::string_view code);  // walks CurReading
bool HasReadingWithSemCode(Sentence& sn, int w, std::string_view code);
bool WordReadingsAllMarked(Sentence& sn);  // walks CurReading over WordReadings
bool TestAuxiliaryReadings(Sentence& sn, int w, int n, std::string_view code1, std::string_view code2);
bool TestReadingsForCode(Sentence& sn, int w, int n, std::string_view code1, std::string_view code2);
bool WordHasReadingsWithCodes(Sentence& sn, int count, int w, int n, std::string_view codeX, std::string_view codeY,
                              std::string_view codeZ);  // walks CurReading
bool CurReadingTailIsFiller(Sentence& sn);
bool ReadingsAgreeOnClass(Sentence& sn, int w);
bool ReadingsAgreeOnSubclass(Sentence& sn, int w);

// Reordering: the reading found moves to the front; the rest keep their order.
void MoveReadingWithClassToFront(Sentence& sn, int w, char c);
void MoveReadingWithSubclassToFront(Sentence& sn, int w, char c);
void MoveReadingWithFormToFront(Sentence& sn, int w, std::string_view form);

// Filters.
void PreferArticleReadings(Sentence& sn, int w, TReading* head);
void DeleteArticleReadings(Sentence& sn, int w, TReading* head);
void KeepAuxiliaryReadings(Sentence& sn, int w, int n);
void KeepReadingsOfClass(Sentence& sn, int w, std::string_view code);
void KeepReadingsOfSubclass(Sentence& sn, int w, std::string_view code);
void DeleteReadingsHavingSubclass(Sentence& sn, int w, std::string_view code);
void DeleteReadingsWithSubclassChar(Sentence& sn, int w, char c);  // walks CurReading
void DeleteReadingsWithClassChar(Sentence& sn, int w, char c);     // walks CurReading
void KeepReadingsWithSemCode(Sentence& sn, int w, std::string_view code);
void PruneReadingsAgainstFirst(Sentence& sn, int w);

}  // namespace mireld
