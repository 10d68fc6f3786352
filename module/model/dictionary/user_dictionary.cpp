#include "module/model/dictionary/user_dictionary.h"

#include <algorithm>
#include <array>
#include <new>

#include "dictfile/dict_entry.h"
#include "dictfile/entry_file.h"
#include "dictfile/stored_form.h"
#include "module/model/word_table.h"

namespace mireld {

namespace {

constexpr std::uint16_t kIndexMode = kModeReadWriteExclusive;
constexpr DWORD kFileNotFound = 2;
constexpr std::size_t kWordKeyLength = 40;
// Longest key an .NDI entry can hold; a longer word could not be found again.
constexpr std::size_t kMaxNdiKey = 251;

bool IsWordPunctuation(std::uint8_t b) { return b == '\'' || b == '-' || b == '"'; }

bool IsGermanWordLetter(std::uint8_t b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
  switch (b) {
    case 0xC4: case 0xD6: case 0xDC: case 0xE4: case 0xF6: case 0xFC: case 0xDF:  // Ä Ö Ü ä ö ü ß
      return true;
  }
  return IsWordPunctuation(b);
}

bool IsRussianWordLetter(std::uint8_t b) {
  return b >= 0xC0 || b == 0xA8 || b == 0xB8 || IsWordPunctuation(b);  // А-я, Ё, ё
}

StreamPtr OpenIndexStream(std::string_view base, std::uint8_t direction, std::string_view ext) {
  return StreamPtr(new (std::nothrow) TDiskStream(IndexFileName(base, direction, ext), kIndexMode));
}

bool StreamOpened(const StreamPtr& s) { return s != nullptr && s->Status == kStreamOk; }

void Release(UserDictionary& dict) {
  CloseDicFile(dict.DicFile);
  dict.NdiStream.reset();
  dict.NdxStream.reset();
  dict.NdiPages = StreamIndexStore(nullptr);
  dict.NdxPages = StreamIndexStore(nullptr);
  dict.NdiTree = TBTree{};
  dict.NdxTree = TBTree{};
}

}  // namespace

bool OpenUserDictionary(UserDictionary& dict, const DictionaryPaths& paths, int slot, std::uint8_t direction,
                        std::uint32_t& errorCode) {
  // Reopening without a close in between would leave the old files open, and
  // their exclusive opens would refuse the new ones.
  CloseUserDictionary(dict);
  dict.Open = 0;
  if (slot == 0) return true;
  auto fail = [&](std::uint32_t code) {
    Release(dict);
    errorCode = code;
    return false;
  };
  if (slot < 1 || slot > kMaxDictionaries) return fail(kUserDictOpenFailed);
  const std::string& base = paths[static_cast<std::size_t>(slot - 1)];
  // An empty path names no dictionary (a bare "DR.dic" in the working folder).
  if (base.empty()) return fail(kUserDictOpenFailed);
  dict.Direction = direction;

  if (OpenDicFile(dict.DicFile, base, direction, kUserDictionaryMode) != 0) return fail(kUserDictOpenFailed);
  dict.NdiStream = OpenIndexStream(base, direction, ".NDI");
  if (!StreamOpened(dict.NdiStream)) return fail(kUserDictOpenFailed);
  dict.NdiPages = StreamIndexStore(dict.NdiStream.get());
  if (!InitBTree(dict.NdiTree, &dict.NdiPages, IndexLayout::Ndi)) return fail(kUserDictOpenFailed);
  dict.NdxStream = OpenIndexStream(base, direction, ".NDX");
  if (!StreamOpened(dict.NdxStream)) {
    const bool missing = dict.NdxStream != nullptr && dict.NdxStream->ErrorInfo == kFileNotFound;
    return fail(missing ? kUserDictNdxMissing : kUserDictOpenFailed);
  }
  dict.NdxPages = StreamIndexStore(dict.NdxStream.get());
  if (!InitBTree(dict.NdxTree, &dict.NdxPages, IndexLayout::Ndx)) return fail(kUserDictOpenFailed);
  dict.Open = 1;
  return true;
}

void CloseUserDictionary(UserDictionary& dict) {
  if (!dict.Open) return;
  Release(dict);
  // Cleared so that nothing reaches the closed streams afterwards.
  dict.Open = 0;
}

void AddUserWord(UserDictionary& dict, std::uint8_t* buffer, std::string_view word) {
  platform::String255 s(word);
  const bool russian = dict.Direction == kRussianSource;
  for (std::size_t i = 2; i <= s.size(); ++i) {
    const std::uint8_t b = s.byte(i);
    if (!(russian ? IsRussianWordLetter(b) : IsGermanWordLetter(b))) return;
  }
  if (!dict.Open || s.size() < 2 || buffer == nullptr) return;
  s[1] = '?';

  const platform::String255 stored = ToStoredForm(s, russian);
  if (stored.size() > kMaxNdiKey) return;
  std::array<std::uint32_t, kMaxPrefixResults> found{};
  const std::size_t n = FindPrefixes(dict.NdiTree, stored.view(), found);
  if (n != 0 && (found[0] >> 24) == stored.size()) return;

  // Readers copy the headword index under its shared lock: the record and its
  // two keys are written under the exclusive one, or not at all.
  auto* ndi = dynamic_cast<TDiskStream*>(dict.NdiStream.get());
  if (ndi == nullptr || !ndi->LockForWriting()) return;
  struct Unlocker {
    TDiskStream* stream;
    ~Unlocker() { stream->Unlock(); }
  } unlocker{ndi};

  InitEntryRecord(buffer, s.view());
  TDictEntry head;
  head.ComponentCount = 1;
  head.Component(1).Word = s.view();  // cut to 29 characters
  if (!PackGroup(buffer, NewEntryNode(head), dict.Direction)) return;
  const std::int32_t offset = AppendDicRecord(dict.DicFile, buffer, dict.Direction);
  if (offset < 0) return;
  const auto pointer = static_cast<std::uint32_t>(offset);
  // Keep the two indexes alike: a record the word index holds must be one the
  // headword index holds too.
  if (!InsertKey(dict.NdiTree, stored.view(), pointer)) return;
  const platform::String255 key = MakeIndexKey(platform::String255(s.view().substr(0, kWordKeyLength)), russian);
  InsertKey(dict.NdxTree, key.view(), pointer);
}

}  // namespace mireld
