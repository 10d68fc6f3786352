// The unknown-word dictionary: words of a translation that no dictionary
// knows, recorded as entries "?" + word with an empty grammar and no
// translation. It is a triple of files beside one of the context's dictionary
// base paths: the entry file, its index (.NDI, keys in stored form) and a word
// index (.NDX, keys in the language's collation). The files must already
// exist; the module never creates them.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictfile/btree_index.h"
#include "dictfile/dict_set.h"
#include "module/model/streams.h"

namespace mireld {

// Error codes an open failure leaves for the context to report.
inline constexpr std::uint32_t kUserDictNdxMissing = 0x80041001;  // only the .NDX is not there
inline constexpr std::uint32_t kUserDictOpenFailed = 0x80041009;  // any other failure

// The character the text driver puts before every word it offers.
inline constexpr char kUnknownWordMarker = '\x04';

struct UserDictionary {
  std::uint8_t Open = 0;  // 1 while the three files are open
  std::uint8_t Direction = kGermanSource;  // the direction the files were opened for
  TDiskStream* DicFile = nullptr;
  StreamPtr NdiStream;
  StreamIndexStore NdiPages{nullptr};
  TBTree NdiTree;
  StreamPtr NdxStream;
  StreamIndexStore NdxPages{nullptr};
  TBTree NdxTree;
};

// Opens the triple of path `slot` (1..8) for the direction (kGermanSource or
// kRussianSource); slot 0 opens nothing and succeeds. A dictionary still open
// is closed first. On failure nothing stays open and `errorCode` receives
// kUserDictNdxMissing when only the .NDX file was not found, else
// kUserDictOpenFailed.
bool OpenUserDictionary(UserDictionary& dict, const DictionaryPaths& paths, int slot, std::uint8_t direction,
                        std::uint32_t& errorCode);
void CloseUserDictionary(UserDictionary& dict);

// Records a word offered with its leading marker, once: nothing happens when
// the dictionary is closed, a character after the marker is no word letter of
// the source language, the word is empty or already recorded, or there is no
// entry buffer. Builds the record in `buffer` (the set's entry buffer, kEntryBufferSize bytes). Throws IndexPageError when an
// index page cannot be read or written.
void AddUserWord(UserDictionary& dict, std::uint8_t* buffer, std::string_view word);

}  // namespace mireld
