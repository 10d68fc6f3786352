// Dictionary entry files (".dic", ".grd"): their names, the entry records they
// hold, and the compact coding of entry sides inside a record.
//
// Record: signed 16-bit length L of what follows (negative: flagged), group
// count, headword (length byte + stored-form bytes), then the groups up to byte
// L + 1. Group: length, offset d of the first phrase item from byte 4, headword
// translation count, item count, headword codes, headword translations, items.
// Item: length, translation count, source side, translations. All 16-bit
// fields are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictfile/dict_entry.h"
#include "dictfile/internal_error.h"
#include "platform/bytes/little_endian.h"
#include "platform/strings/short_string.h"

namespace mireld {

class TStreamObj;
class TDiskStream;

// --- File names ---------------------------------------------------------

// base + "DR"/"RD" + ".dic", or ".grd" when the four characters before the
// base's last one are "gram" (any case) and the base is longer than 5.
std::string DicFileName(std::string_view base, std::uint8_t direction);
// base + "DR"/"RD" + ext (".NDI", ".NDX").
std::string IndexFileName(std::string_view base, std::uint8_t direction, std::string_view ext);

// --- Record layout ------------------------------------------------------

// The record's length field, signed.
inline std::int16_t RecordLength(const std::uint8_t* record) {
  return static_cast<std::int16_t>(platform::LoadLe16(record));
}

// --- Entry sides --------------------------------------------------------

// Which letter table a side uses: German when (kind < 2) differs from the
// direction being Russian-source.
bool SideIsGerman(std::uint8_t direction, std::uint8_t kind);

// Decodes the packed side at [pos, end) into the components from `first` on.
// With first 1 the header bytes and the count go to the entry as they are;
// with a later first, the count becomes words + first - 1. Returns the
// position after the side, or nullptr when the side is malformed, runs past
// `end` or does not fit the entry (nothing beyond `end` is read).
const std::uint8_t* DecodeEntrySide(std::uint8_t direction, TDictEntry& entry, const std::uint8_t* pos,
                                    const std::uint8_t* end, int first = 1);
// Decodes the codes of components first..first+count-1; nullptr when they run
// past `end`.
const std::uint8_t* UnpackCodes(TDictEntry& entry, int first, int count, const std::uint8_t* pos,
                                const std::uint8_t* end);

// Writes the codes of one component; returns the bytes written (at most 11).
std::size_t PackCodes(const TDictComponent& component, std::uint8_t* out);
// Packs components 1..ComponentCount of the entry as one side of the given
// kind, words in German or Russian. Returns the bytes written, or 0 when they
// would not fit in `room` bytes.
std::size_t PackEntrySide(const TDictEntry& entry, std::uint8_t kind, bool russian, std::uint8_t* out,
                          std::size_t room);

// --- Building records ---------------------------------------------------

// One node of an entry list: the headword (first node), a phrase item
// (kind 1) or a translation (any other kind, 2 as written by the module).
struct TEntryNode {
  TDictEntry Entry;
  std::uint8_t Kind = 0;
};

struct TEntryList {
  std::int32_t Value = 0;  // the caller's value, carried along
  std::vector<TEntryNode> Nodes;
};

// A one-node list: a copy of the entry's header and first component, kind 0.
TEntryList NewEntryNode(const TDictEntry& entry);

// A record with the headword (engine text, cut to 29 characters) and no groups.
void InitEntryRecord(std::uint8_t* record, std::string_view headword);

// Appends one group built from the list to the record in a buffer of
// kEntryBufferSize bytes. Nodes starting at or beyond byte 20380 are dropped;
// a node that would pass the buffer's end refuses the group (FALSE, the record
// unchanged).
bool PackGroup(std::uint8_t* record, const TEntryList& list, std::uint8_t direction);

// The record's headword converted between engine text and the stored form in
// place (the length of the record does not change).
void HeadwordToStoredForm(std::uint8_t* record, std::uint8_t direction);
void HeadwordFromStoredForm(std::uint8_t* record);

// --- Files --------------------------------------------------------------

inline constexpr std::uint16_t kDictionaryMode = 0x140;
inline constexpr std::uint16_t kUserDictionaryMode = 0x122;

// Opens the entry file of `base` for the direction. 0 success; 1 no memory
// for the stream; 5 access denied; 2 any other failure (file is then null).
int OpenDicFile(TDiskStream*& file, std::string_view base, std::uint8_t direction, std::uint16_t mode);
void CloseDicFile(TDiskStream*& file);

// An entry file the system failed to read (a disk or file-system error, not
// a record that is short or malformed): the translation cannot be trusted
// without the words it holds, so the call ends. The dictionary's number in
// its set (1..8) is filled in where it is known.
class EntryFileReadError : public InternalError {
 public:
  explicit EntryFileReadError(std::int32_t offset)
      : InternalError("entry file not readable at " + std::to_string(offset)) {}
  int Slot() const { return slot_; }
  void SetSlot(int slot) { slot_ = slot; }

 private:
  int slot_ = 0;
};

// Reads the record at `offset` into `buffer` (kEntryBufferSize bytes). TRUE
// for an unflagged record; a flagged one is read in full and gives FALSE; a
// record that does not fit the buffer or the file is unreadable (FALSE). The
// length field is left positive and the headword in engine text. A read the
// system fails throws EntryFileReadError.
bool ReadDicRecord(TStreamObj* file, std::int32_t offset, std::uint8_t* buffer);

// The bytes of an entry file as it was when opened, each block read from the
// file the first time a record needs it, so that reading a record costs no
// system call once its blocks are held. What it cannot answer (a record that
// runs past the bytes held, a block the file no longer gives) it leaves to
// ReadDicRecord on the file, which sees the file as it is now.
class EntryFileImage {
 public:
  EntryFileImage() = default;
  EntryFileImage(const EntryFileImage&) = delete;
  EntryFileImage& operator=(const EntryFileImage&) = delete;

  // Holds nothing (every record goes to the file) when the file is empty or
  // no memory can be had.
  void Open(TStreamObj* file);
  void Close();

  enum class Result { Read, NotRead, AskTheFile };
  // As ReadDicRecord: Read for an unflagged record, NotRead for a flagged or
  // unreadable one; AskTheFile when the bytes held cannot tell.
  Result ReadRecord(std::int32_t offset, std::uint8_t* buffer);

 private:
  bool Held(std::size_t from, std::size_t to);

  TStreamObj* file_ = nullptr;
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::vector<std::uint8_t> blocks_;  // per block: 0 not read yet, 1 held, 2 the file would not give it
};

// ReadDicRecord from the image where it can answer, else from the file.
bool ReadDicRecord(EntryFileImage& image, TStreamObj* file, std::int32_t offset, std::uint8_t* buffer);

// Writes the record at the end of the file with its headword in stored form.
// Returns the record's offset, or -1 on a write failure.
std::int32_t AppendDicRecord(TStreamObj* file, std::uint8_t* record, std::uint8_t direction);

}  // namespace mireld
