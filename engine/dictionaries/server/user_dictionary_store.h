// User dictionaries in the module's own format: an entry file (.dic) and its
// headword index (.NDI), written with the module's storage code, so that a
// translation that names the dictionary finds its entries.
//
// One record pair is one module record with one group: a one-word source is
// the headword with its translation; a longer source is a phrase item under
// its first word. The Russian side's code bytes become the codes of the
// Russian word (part of speech, gender or aspect, the case codes, the pattern
// keys as paradigm keys); the German word gets the part of speech and a
// noun's gender, and is stored by its stem and plural class
// (german_word_forms.h). The semantic code rides as the translation's mark.
//
// Changes never rewrite a file in place. The entry file only grows: a change
// copies it with the new record appended into a temporary file, builds the
// whole index anew from the live records into another, and renames the
// entry file over first and the index last. Whatever point a change stops
// at, the files hold the old dictionary or the new one: the old index
// finds only old records, which the grown entry file still holds where they
// were. Records the index no longer names are dead and stay behind.
//
// Every function takes the process's store lock; reading and changing also
// take the index's whole-file lock as the module does (shared to read,
// exclusive to change). Failures are thrown as HResultException.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/common/exceptions.h"
#include "engine/dictionaries/dict_server_blocks.h"
#include "engine/dictionaries/server/dictionary_files.h"
#include "platform/com/com_types.h"

namespace engine::dictserver {

// HRESULT_FROM_WIN32 of ERROR_FILE_NOT_FOUND, ERROR_FILE_EXISTS and
// ERROR_NOT_FOUND.
inline constexpr HRESULT kDictionaryMissing = static_cast<HRESULT>(0x80070002u);
inline constexpr HRESULT kDictionaryExists = static_cast<HRESULT>(0x80070050u);
inline constexpr HRESULT kEntryMissing = static_cast<HRESULT>(0x80070490u);
// An entry added where the same entry is stored (ERROR_ALREADY_EXISTS).
inline constexpr HRESULT kEntryExists = static_cast<HRESULT>(0x800700B7u);
// A file that is not a dictionary of ours (ERROR_FILE_CORRUPT).
inline constexpr HRESULT kDictionaryUnreadable = static_cast<HRESULT>(0x80070570u);
// The index stayed locked by another program past the wait
// (ERROR_LOCK_VIOLATION); nothing was read or changed.
inline constexpr HRESULT kDictionaryBusy = static_cast<HRESULT>(0x80070021u);
// No room left on the disk, or in the user's quota (ERROR_DISK_FULL).
inline constexpr HRESULT kDiskFull = static_cast<HRESULT>(0x80070070u);

// Every live entry, in the order of the entry file. kDictionaryMissing when
// the entry file is missing, kDictionaryUnreadable when the files are no
// valid pair (an entry file without its index among them), kDictionaryBusy
// when a writer keeps the index locked.
std::vector<RecordPair> ReadEntries(const DictionaryFile& file);

// Every function first finishes what a killed change of the dictionary
// left: a lone index (a create or delete stopped between its two files)
// goes, and a change or a create also removes the temporary files of
// changes whose process has gone. A full disk fails with kDiskFull.

// An empty valid pair; kDictionaryExists when either file exists already.
void CreateDictionary(const DictionaryFile& file);

// Removes both files; kDictionaryMissing when the entry file is not there.
void DeleteDictionary(const DictionaryFile& file);

// A system call on `path` that failed with `error` (errno): the code as
// HRESULT_FROM_WIN32 of the Windows error that means the same (EROFS is
// ERROR_WRITE_PROTECT, EIO ERROR_IO_DEVICE, ENOSPC ERROR_DISK_FULL, ...),
// with words that name the file and the cause as its detail: "cannot
// `action` `path`: <system message> (<errno name>)".
HResultException FileSystemFailure(const char* action, const std::string& path, int error);

// What killed changes left in the user's folder of user dictionaries
// (`userFolder`, else the one beside the program), so that a lone index
// does not wait for the next use of its name: run at the server's start,
// once it holds its bus name.
void TidyUserDictionaries(const std::string& programDirectory, const std::string& userFolder);

// The points a create or a delete passes between its two files, for tests.
enum class PairStep { kIndexPlaced, kEntriesRemoved };
void CreateDictionary(const DictionaryFile& file, const std::function<void(PairStep)>& onStep);
void DeleteDictionary(const DictionaryFile& file, const std::function<void(PairStep)>& onStep);

// The points a change passes, for tests that stop it there.
enum class ChangeStep { kTemporaryFilesWritten, kEntriesRenamed, kIndexRenamed };

// Removes `oldEntry` (unless empty) and adds `newEntry` (unless empty);
// refused as ReadEntries refuses a dictionary it cannot read. The Russian
// word of both is completed first (russian_word_forms.h): a new entry whose
// word cannot be is refused with E_INVALIDARG and the reason.
// The old entry is the stored one with the same record bytes, else the first
// with the same source and translation words; kEntryMissing when there is
// none. E_INVALIDARG for a new entry the module cannot hold (no word, an
// empty word, a malformed record); kDictionaryBusy, nothing changed, when a
// reader or writer keeps the index locked past the wait.
void ReplaceEntry(const DictionaryFile& file, const RecordPair& oldEntry, const RecordPair& newEntry,
                  const std::function<void(ChangeStep)>& onStep = {});

// The entries whose source text begins with `word` (code page of the source
// side), letters compared without case in the source language.
std::vector<RecordPair> EntriesBeginningWith(const std::vector<RecordPair>& entries, const std::string& word,
                                             std::uint8_t direction);

// The source words of a record joined by single spaces.
std::string RecordText(const DictServerRecord& record);

}  // namespace engine::dictserver
