// Encodes parsed dictionary source into entry records and a whole entry file.
// Written on its own, from the file format, so that it checks the module's
// packer rather than repeating it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdict/dict_source.h"

namespace mkdict {

enum class Direction : std::uint8_t { GermanToRussian = 0, RussianToGerman = 1 };

// A word of the given language in the dictionaries' stored form; throws
// SourceError (with `where`) for a character the stored form cannot carry
// back (ё, Latin letters other than the umlauts and ß, ...).
std::string StoredWord(const std::u32string& word, bool russian, const std::string& where);

// One record: length, group count, stored headword, groups. Throws SourceError
// when the record breaks a limit of the format (words over 29 characters,
// sides over 8 words, phrase items over 7, counts over 255, 20480 bytes).
std::vector<std::uint8_t> EncodeRecord(const SourceRecord& record, Direction direction, const std::string& name);

struct IndexedKey {
  std::string key;        // stored headword
  std::uint32_t offset;   // of its record in the entry file
};

struct EncodedDictionary {
  std::vector<std::uint8_t> entries;  // the entry file
  std::vector<IndexedKey> keys;       // in record order
};

// All records one after another; refuses files past the 16 MB that the
// index can address.
EncodedDictionary EncodeDictionary(const std::vector<SourceRecord>& records, Direction direction,
                                   const std::string& name);

}  // namespace mkdict
