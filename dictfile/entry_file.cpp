/*
 * Packs dictionary entries into records, appends those records to a dictionary file and reads them
 * back. Words are packed as a stream of 4-bit codes: frequent letters take one code, others take
 * two, and any other byte takes four, looked up in per-language letter tables built at compile
 * time. Each component's code bytes follow the words, marked by flag bits. PackGroup builds a
 * group from a node list through PackEntrySide and PackCodes, and DecodeEntrySide with UnpackCodes
 * reverses one side. Records are read from EntryFileImage, a lazily filled copy of the file, and
 * fall back to ReadDicRecord on the stream.
 */
#include "dictfile/entry_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "dictfile/stored_form.h"
#include "dictfile/streams.h"
#include "platform/strings/ascii.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// --- Letter tables of the word coding --------------------------------------
//
// Fifteen primary letters (one code each, 15 down to 1) and fifteen secondary
// ones (code 0, then 15 down to 1). The ninth primary letter is the blank,
// whose code 7 ends a word.

constexpr auto kRussianPrimary = platform::cp1251("оенаиртс влпкдм");
constexpr auto kRussianSecondary = platform::cp1251("у*збчгяжьышцхщф");
constexpr auto kGermanPrimary = platform::latin1("enrstiau glhocb");
constexpr auto kGermanSecondary = platform::latin1("dfkmzApvwäBGESü");

// In MakeTable, index 8 of a primary string gets code 15 - 8 = 7, the blank's slot, so the decoder
// reads that code as the end of a word.
constexpr std::uint8_t kWordEnd = 7;

// Engine byte to stored form: bytes 0xC0..0xEF drop by 0x40 and 0xF0 and above drop by 0x10. For
// example, 0xE0 becomes 0xA0, and RawToEngine adds 0x40 to turn it back into 0xE0.
constexpr std::uint8_t RussianStored(std::uint8_t b) {
  if (b >= 0xC0 && b <= 0xEF) return static_cast<std::uint8_t>(b - 0x40);
  if (b >= 0xF0) return static_cast<std::uint8_t>(b - 0x10);
  return b;
}

// Moves seven single bytes into the range 0xF2..0xF8 and leaves every other byte unchanged; the
// kHigh table in RawToEngine maps the range back, so 0xF2 decodes to 0xC4.
constexpr std::uint8_t GermanStored(std::uint8_t b) {
  switch (b) {
    case 0xE4: return 0xF5;
    case 0xF6: return 0xF6;
    case 0xFC: return 0xF7;
    case 0xDF: return 0xF8;
    case 0xC4: return 0xF2;
    case 0xD6: return 0xF3;
    case 0xDC: return 0xF4;
  }
  return b;
}

struct LetterTable {
  std::array<std::uint8_t, 16> primary{};    // code -> engine byte
  std::array<std::uint8_t, 16> secondary{};  // code -> engine byte
  // stored byte -> code (1..15) + 16 for secondary letters; 0 for none.
  std::array<std::uint8_t, 256> encode{};
};

// Each of the 15 positions gets code 15 - i, so index 0 has code 15 and index 14 has code 1. The
// encode table is keyed by the stored form of each letter because the packer looks up stored
// bytes. Secondary letters are recorded as code + 16, so an encode value of 17..31 marks a
// two-code letter.
template <typename P, typename S>
constexpr LetterTable MakeTable(const P& primary, const S& secondary, bool russian) {
  LetterTable t;
  for (int i = 0; i < 15; ++i) {
    auto code = static_cast<std::uint8_t>(15 - i);
    auto p = static_cast<std::uint8_t>(primary.data[i]);
    auto s = static_cast<std::uint8_t>(secondary.data[i]);
    t.primary[code] = p;
    t.secondary[code] = s;
    // A blank would end the word; it goes out raw instead.
    if (code != kWordEnd) t.encode[russian ? RussianStored(p) : GermanStored(p)] = code;
    t.encode[russian ? RussianStored(s) : GermanStored(s)] = static_cast<std::uint8_t>(code + 16);
  }
  return t;
}

constexpr LetterTable kRussianTable = MakeTable(kRussianPrimary, kRussianSecondary, true);
constexpr LetterTable kGermanTable = MakeTable(kGermanPrimary, kGermanSecondary, false);

// A byte carried raw is in stored form; this is how words decode it.
constexpr std::uint8_t RawToEngine(std::uint8_t b) {
  // This reverses both stored mappings: 0x80..0xAF go up by 0x40, 0xB0..0xEF go up by 0x10, and
  // 0xF0..0xF8 go through the table.
  if (b < 0x80) return b;
  if (b <= 0xAF) return static_cast<std::uint8_t>(b + 0x40);
  if (b <= 0xEF) return static_cast<std::uint8_t>(b + 0x10);
  constexpr std::uint8_t kHigh[] = {0xA8, 0xB8, 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
  if (b <= 0xF8) return kHigh[b - 0xF0];
  return b;
}

// Nibble stream over [pos, end), high half first.
class NibbleReader {
 public:
  NibbleReader(const std::uint8_t* pos, const std::uint8_t* end) : pos_(pos), end_(end) {}
  // Returns false once the stream is used up, leaving code untouched. low_ records that the high
  // half of the current byte has been taken, so the pointer advances only after the low half.
  bool Next(std::uint8_t& code) {
    if (pos_ >= end_) return false;
    if (!low_) {
      code = static_cast<std::uint8_t>(*pos_ >> 4);
      low_ = true;
    } else {
      code = static_cast<std::uint8_t>(*pos_ & 0x0F);
      low_ = false;
      ++pos_;
    }
    return true;
  }
  // The byte after the stream (a pending high half ends its byte).
  const std::uint8_t* End() const { return low_ ? pos_ + 1 : pos_; }

 private:
  const std::uint8_t* pos_;
  const std::uint8_t* end_;
  bool low_ = false;
};

// Writes the high half first and ORs the low half into the same byte. The room check is made only
// when a new byte is started; a refused code sets the overflow flag and is dropped.
class NibbleWriter {
 public:
  NibbleWriter(std::uint8_t* out, std::size_t room) : out_(out), room_(room) {}
  void Put(std::uint8_t code) {
    if (!high_done_) {
      if (n_ >= room_) {
        overflow_ = true;
        return;
      }
      out_[n_] = static_cast<std::uint8_t>(code << 4);
      high_done_ = true;
    } else {
      out_[n_] = static_cast<std::uint8_t>(out_[n_] | code);
      high_done_ = false;
      ++n_;
    }
  }
  // Bytes used, a pending high half included (its low half stays 0).
  std::size_t Size() const { return high_done_ ? n_ + 1 : n_; }
  bool Overflow() const { return overflow_; }

 private:
  std::uint8_t* out_;
  std::size_t room_;
  std::size_t n_ = 0;
  bool high_done_ = false;
  bool overflow_ = false;
};

// Fills character slots 1 and 2 of a 1-based short string. A byte with its top bit set also gets
// bit 0x40, so 0x80 reads as 0xC0. A one-character code packed with a trailing 0 reads back as
// length 2.
void ReadCodeString(platform::ShortString<2>& s, const std::uint8_t* p) {
  s.resize(2);
  for (std::size_t i = 0; i < 2; ++i) {
    std::uint8_t b = p[i];
    if (b & 0x80) b |= 0x40;
    s[i + 1] = static_cast<char>(b);
  }
}

// Both slots are zeroed before the string is cleared, so no stale code bytes stay behind its
// length.
void ClearCodeString(platform::ShortString<2>& s) {
  s.resize(2);
  s[1] = 0;
  s[2] = 0;
  s.clear();
}

// The caller must pass at least four characters; the comparison ignores ASCII case.
bool IsGram(std::string_view four) {
  constexpr std::string_view kGram = "gram";
  for (std::size_t i = 0; i < 4; ++i) {
    if (platform::AsciiLower(four[i]) != kGram[i]) return false;
  }
  return true;
}

// kGermanSource gives "DR" and any other value gives "RD".
std::string_view DirectionLetters(std::uint8_t direction) { return direction == kGermanSource ? "DR" : "RD"; }

// Record layout: bytes 0-1 hold the length, byte 2 the group count, byte 3 the headword length,
// and the headword starts at byte 4.
platform::String255 Headword(const std::uint8_t* record) {
  return platform::String255(std::string_view(reinterpret_cast<const char*>(record + 4), record[3]));
}

}  // namespace

// --- File names -----------------------------------------------------------

std::string DicFileName(std::string_view base, std::uint8_t direction) {
  std::string name(base);
  name += DirectionLetters(direction);
  // Checks the four characters before the last one. For example, base "wgram1" with a German
  // source gives "wgram1DR.grd".
  bool grammar = base.size() > 5 && IsGram(base.substr(base.size() - 5, 4));
  name += grammar ? ".grd" : ".dic";
  return name;
}

std::string IndexFileName(std::string_view base, std::uint8_t direction, std::string_view ext) {
  std::string name(base);
  name += DirectionLetters(direction);
  name += ext;
  return name;
}

// --- Decoding -------------------------------------------------------------

bool SideIsGerman(std::uint8_t direction, std::uint8_t kind) { return (kind < 2) != (direction == kRussianSource); }

// For each component a flag byte comes first: bits 0-5 say which of the six code bytes follow, and
// bits 6-7 say whether the two-byte CodeA and CodeB follow. For example, flags 0x41 read one byte
// into PosLetter, two into CodeA, and clear CodeB. Returns the next position, or null as soon as
// the data runs out.
const std::uint8_t* UnpackCodes(TDictEntry& entry, int first, int count, const std::uint8_t* pos,
                                const std::uint8_t* end) {
  for (int k = first; k < first + count; ++k) {
    TDictComponent& c = entry.Component(k);
    if (pos >= end) return nullptr;
    std::uint8_t flags = *pos++;
    // Gathered first and stored in one go: the decode runs for every phrase
    // item a lookup walks.
    std::uint8_t v[6] = {};
    for (int b = 0; b < 6; ++b) {
      if (flags & (1u << b)) {
        if (pos >= end) return nullptr;
        v[b] = *pos++;
      }
    }
    c.PosLetter = v[0];
    c.ClassByte = v[1];
    c.CodeByte3 = v[2];
    c.CodeByte4 = v[3];
    c.CodeByte5 = v[4];
    c.CodeByte6 = v[5];
    for (int s = 0; s < 2; ++s) {
      platform::ShortString<2>& code = s == 0 ? c.CodeA : c.CodeB;
      if (flags & (0x40u << s)) {
        if (end - pos < 2) return nullptr;
        ReadCodeString(code, pos);
        pos += 2;
      } else {
        ClearCodeString(code);
      }
    }
  }
  return pos;
}

// Header bits 0-2 hold count - 1, bits 3-4 the kind that selects the language, and bits 5-7
// whether Flag, Level and Mark follow. For example, 0x2A means 3 components of kind 1 with Flag
// present. Components are numbered from first upward, and the entry's header fields change only
// when the whole side decodes.
const std::uint8_t* DecodeEntrySide(std::uint8_t direction, TDictEntry& entry, const std::uint8_t* pos,
                                    const std::uint8_t* end, int first) {
  if (pos >= end) return nullptr;
  std::uint8_t header = *pos++;
  int count = (header & 0x07) + 1;
  if (first < 1 || first + count - 1 > kMaxComponents) return nullptr;
  std::uint8_t bytes[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (header & (0x20u << i)) {
      if (pos >= end) return nullptr;
      bytes[i] = *pos++;
    }
  }
  const LetterTable& table = SideIsGerman(direction, static_cast<std::uint8_t>((header >> 3) & 3)) ? kGermanTable
                                                                                                   : kRussianTable;
  NibbleReader nibbles(pos, end);
  for (int k = first; k < first + count; ++k) {
    auto& word = entry.Component(k).Word;
    // Letters go straight into the word's bytes, its length set once: this
    // runs for every translation a lookup walks. A failed decode leaves the
    // letters read so far, as appending them one by one did.
    char* const out = word.data();
    std::size_t n = 0;
    const auto finish = [&word, out, &n] {
      word.resize(n);
      // The terminator is written only while it fits inside the word's capacity.
      if (n > 0 && n < kMaxWordLength) out[n] = 0;
    };
    for (;;) {
      std::uint8_t code = 0;
      if (!nibbles.Next(code)) {
        finish();
        return nullptr;
      }
      // A nonzero code is a primary letter. A 0 followed by a nonzero code is a secondary letter.
      // A 0 followed by a 0 is followed in turn by two codes holding a raw stored byte: 0, 0, C, 5
      // gives 0xC5, which RawToEngine turns into 0xD5.
      if (code == kWordEnd) break;
      std::uint8_t ch = 0;
      if (code != 0) {
        ch = table.primary[code];
      } else {
        if (!nibbles.Next(code)) {
          finish();
          return nullptr;
        }
        if (code != 0) {
          ch = table.secondary[code];
        } else {
          std::uint8_t hi = 0, lo = 0;
          if (!nibbles.Next(hi) || !nibbles.Next(lo)) {
            finish();
            return nullptr;
          }
          ch = RawToEngine(static_cast<std::uint8_t>((hi << 4) | lo));
        }
      }
      if (n < kMaxWordLength) out[n++] = static_cast<char>(ch);  // a word over 29 characters is cut here
    }
    finish();
  }
  // The codes start at the byte after the last nibble, so a stream that ends on a high half skips
  // the unused low half.
  pos = UnpackCodes(entry, first, count, nibbles.End(), end);
  if (pos == nullptr) return nullptr;
  entry.Flag = bytes[0];
  entry.Level = bytes[1];
  entry.Mark = bytes[2];
  // Set to the last component number; for example, first 2 with count 3 gives 4.
  entry.ComponentCount = static_cast<std::uint8_t>(first + count - 1);
  return pos;
}

// --- Packing --------------------------------------------------------------

std::size_t PackCodes(const TDictComponent& c, std::uint8_t* out) {
  // Byte 0 is kept for the flag byte and filled last, using the bit layout UnpackCodes reads. At
  // most 1 + 6 + 4 = 11 bytes are written, and out must have that much room.
  std::size_t n = 1;
  std::uint8_t flags = 0;
  for (int b = 1; b <= 6; ++b) {
    if (c.CodeByte(b) != 0) {
      flags = static_cast<std::uint8_t>(flags | (1u << (b - 1)));
      out[n++] = c.CodeByte(b);
    }
  }
  for (int s = 0; s < 2; ++s) {
    const platform::ShortString<2>& code = s == 0 ? c.CodeA : c.CodeB;
    if (!code.empty()) {
      flags = static_cast<std::uint8_t>(flags | (0x40u << s));
      out[n++] = code.byte(1);
      out[n++] = code.byte(2);  // 0 for a one-character code
    }
  }
  out[0] = flags;
  return n;
}

// The side is built in a local buffer sized for the worst case and copied to out only if it fits
// room. Returns 0 when it does not fit, or the number of bytes copied.
std::size_t PackEntrySide(const TDictEntry& entry, std::uint8_t kind, bool russian, std::uint8_t* out,
                          std::size_t room) {
  int count = std::clamp<int>(entry.ComponentCount, 1, kMaxComponents);
  // Worst case: header 4, four nibbles per letter and one per word end, codes 11 each.
  std::uint8_t buf[4 + kMaxComponents * (kMaxWordLength * 2 + 1) + kMaxComponents * 11];
  std::size_t n = 1;
  // For example, 3 components of kind 1 give 2 | 8 = 0x0A before the presence bits are added.
  std::uint8_t header = static_cast<std::uint8_t>((count - 1) | ((kind & 3) << 3));
  const std::uint8_t bytes[3] = {entry.Flag, entry.Level, entry.Mark};
  for (int i = 0; i < 3; ++i) {
    if (bytes[i] != 0) {
      header = static_cast<std::uint8_t>(header | (0x20u << i));
      buf[n++] = bytes[i];
    }
  }
  buf[0] = header;
  const LetterTable& table = russian ? kRussianTable : kGermanTable;
  NibbleWriter nibbles(buf + n, sizeof buf - n);
  for (int k = 1; k <= count; ++k) {
    // The word is put into stored form because the encode table is keyed on stored bytes; raw
    // bytes go out in stored form and RawToEngine restores them on decode.
    platform::String255 stored = ToStoredForm(platform::String255(entry.Component(k).Word.view()), russian);
    for (std::size_t i = 1; i <= std::min(stored.size(), kMaxWordLength); ++i) {
      std::uint8_t b = stored.byte(i);
      std::uint8_t code = table.encode[b];
      // A byte with no code goes out as four codes: 0, 0, then its high and low halves. A value
      // above 16 is a secondary letter written as 0 and code - 16.
      if (code == 0) {
        nibbles.Put(0);
        nibbles.Put(0);
        nibbles.Put(static_cast<std::uint8_t>(b >> 4));
        nibbles.Put(static_cast<std::uint8_t>(b & 0x0F));
      } else if (code > 16) {
        nibbles.Put(0);
        nibbles.Put(static_cast<std::uint8_t>(code - 16));
      } else {
        nibbles.Put(code);
      }
    }
    nibbles.Put(kWordEnd);
  }
  // Size counts a half-filled last byte, matching NibbleReader::End on decode.
  n += nibbles.Size();
  for (int k = 1; k <= count; ++k) n += PackCodes(entry.Component(k), buf + n);
  if (n > room) return 0;
  std::memcpy(out, buf, n);
  return n;
}

// --- Building records -----------------------------------------------------

TEntryList NewEntryNode(const TDictEntry& entry) {
  // Copies the header fields and only the first element of Components into a single node of kind
  // 0.
  TEntryList list;
  TEntryNode node;
  node.Entry.Flag = entry.Flag;
  node.Entry.Level = entry.Level;
  node.Entry.Mark = entry.Mark;
  node.Entry.ComponentCount = entry.ComponentCount;
  node.Entry.Components[0] = entry.Components[0];
  node.Kind = 0;
  list.Nodes.push_back(node);
  return list;
}

// For example, the headword "abc" gives the bytes 05 00 00 03 followed by the letters; the length
// counts bytes 2 and 3 plus the headword, and the group count starts at 0.
void InitEntryRecord(std::uint8_t* record, std::string_view headword) {
  std::size_t n = std::min(headword.size(), kMaxWordLength);
  platform::StoreLe16(record, n + 2);
  record[2] = 0;
  record[3] = static_cast<std::uint8_t>(n);
  std::memcpy(record + 4, headword.data(), n);
}

// Appends one group at offset g, just past the current record. The group starts with its 2-byte
// length, then the head part (a 2-byte length and a translation count), then the item count at g +
// 5, then the codes of the first node. A node of kind 1 opens a new item part holding a
// source-language side; any other node is a translation in the other language, counted in the open
// part.
bool PackGroup(std::uint8_t* record, const TEntryList& list, std::uint8_t direction) {
  if (list.Nodes.empty()) return false;
  constexpr std::size_t kLastNodeStart = kEntryBufferSize - 100;
  const bool source_russian = direction == kRussianSource;
  const std::size_t g = static_cast<std::size_t>(RecordLength(record)) + 2;
  // Six header bytes plus the worst case of 11 from PackCodes must fit.
  if (g + 6 + 11 > kEntryBufferSize) return false;

  // Everything is built in a copy, so a refused group leaves the record as it was.
  std::vector<std::uint8_t> out(record, record + kEntryBufferSize);
  std::uint8_t* r = out.data();
  std::size_t part = g + 2;  // the open part: the headword's, then each item's
  std::size_t w = g + 6;
  std::uint8_t translations = 0;
  std::uint8_t items = 0;
  w += PackCodes(list.Nodes[0].Entry.Component(1), r + w);

  // The stored part length counts everything after its own 2-byte field; for example, part 100
  // with w 130 stores 28.
  auto close_part = [&] {
    platform::StoreLe16(r + part, w - (part + 2));
    r[part + 2] = translations;
  };

  // Once w reaches kLastNodeStart, the remaining nodes are left out and the group is still stored.
  for (std::size_t i = 1; i < list.Nodes.size() && w < kLastNodeStart; ++i) {
    const TEntryNode& node = list.Nodes[i];
    if (node.Kind == 1) {
      close_part();
      part = w;
      translations = 0;
      if (items == 255) return false;  // the count byte cannot hold more
      ++items;
      if (w + 3 > kEntryBufferSize) return false;
      w += 3;
      std::size_t n = PackEntrySide(node.Entry, 1, source_russian, r + w, kEntryBufferSize - w);
      if (n == 0) return false;
      w += n;
    } else {
      std::size_t n = PackEntrySide(node.Entry, node.Kind, !source_russian, r + w, kEntryBufferSize - w);
      if (n == 0) return false;
      w += n;
      if (translations == 255) return false;
      ++translations;
    }
  }
  close_part();
  // The record length excludes its own two bytes, and byte 2 counts the groups.
  platform::StoreLe16(r, w - 2);
  r[2] = static_cast<std::uint8_t>(r[2] + 1);
  platform::StoreLe16(r + g, w - (g + 2));
  r[g + 5] = items;
  std::memcpy(record, r, w);
  return true;
}

// Only record[3] bytes are copied back, so the headword's length byte is left unchanged.
void HeadwordToStoredForm(std::uint8_t* record, std::uint8_t direction) {
  platform::String255 stored = ToStoredForm(Headword(record), direction == kRussianSource);
  std::memcpy(record + 4, stored.data(), record[3]);
}

void HeadwordFromStoredForm(std::uint8_t* record) {
  platform::String255 word = Headword(record);
  FromStoredForm(word);
  std::memcpy(record + 4, word.data(), record[3]);
}

// --- Files ----------------------------------------------------------------

int OpenDicFile(TDiskStream*& file, std::string_view base, std::uint8_t direction, std::uint16_t mode) {
  // Returns 0 when the stream opened, 1 when allocation failed, 5 when the stream's ErrorInfo is
  // 5, and 2 for any other failure. On failure the stream is disposed and the pointer set to null.
  file = new (std::nothrow) TDiskStream(DicFileName(base, direction), mode);
  if (file == nullptr) return 1;
  if (file->Status == kStreamOk) return 0;
  int status = file->ErrorInfo == 5 ? 5 : 2;
  DisposeStream(file);
  file = nullptr;
  return status;
}

void CloseDicFile(TDiskStream*& file) {
  if (file == nullptr) return;
  DisposeStream(file);
  file = nullptr;
}

namespace {

// The first read fetches this many bytes; a longer record gets its remainder in a second read.
constexpr std::int32_t kFirstRead = 128;

// The checks and conversion after a record's bytes are in the buffer: TRUE
// for an unflagged record.
bool FinishRecord(std::uint8_t* buffer, std::int32_t length, bool flagged) {
  // The headword must lie inside the record.
  if (length < 2 || 4 + buffer[3] > length + 2) return false;
  // The length is stored back as positive, so a flagged record's sign is cleared in the buffer.
  // For example, a headword of 10 letters needs a length of at least 12.
  platform::StoreLe16(buffer, static_cast<std::uint32_t>(length));
  HeadwordFromStoredForm(buffer);
  return !flagged;
}

// A read that came short at the file's end leaves no error number; one the
// system refused does.
void ThrowOnSystemError(const TStreamObj& file, std::int32_t offset) {
  if (file.Status == kStreamReadError && file.ErrorInfo != 0) throw EntryFileReadError(offset);
}

// Blocks of the entry file image; records are found at offsets below 16 MB.
constexpr std::size_t kImageBlock = 32768;
// One extra buffer beyond 16 MB lets a record that starts just below that limit still lie wholly
// inside the image.
constexpr std::size_t kImageLimit = 0x1000000 + kEntryBufferSize;

}  // namespace

// The stream is reset before and after GetSize so its state does not carry over. Each 32 KB block
// is tracked as 0 for unread, 1 for read and 2 for failed; for example, a size of 70000 gives 3
// blocks.
void EntryFileImage::Open(TStreamObj* file) {
  Close();
  if (file == nullptr) return;
  file->Reset();
  const std::int32_t size = file->GetSize();
  file->Reset();
  if (size <= 0) return;
  size_ = std::min(static_cast<std::size_t>(size), kImageLimit);
  // Left uninitialised: only blocks read from the file are ever looked at.
  bytes_.reset(new (std::nothrow) std::uint8_t[size_]);
  if (bytes_ == nullptr) {
    size_ = 0;
    return;
  }
  blocks_.assign((size_ + kImageBlock - 1) / kImageBlock, 0);
  file_ = file;
}

void EntryFileImage::Close() {
  file_ = nullptr;
  bytes_.reset();
  size_ = 0;
  blocks_.clear();
}

// Reads any unread block that overlaps [from, to), shortening the last block to the image size. A
// failed block stays marked 2 and is not tried again, so any later range touching it returns
// false.
bool EntryFileImage::Held(std::size_t from, std::size_t to) {
  for (std::size_t b = from / kImageBlock; b * kImageBlock < to; ++b) {
    if (blocks_[b] == 0) {
      const std::size_t start = b * kImageBlock;
      const std::size_t count = std::min(kImageBlock, size_ - start);
      file_->Reset();
      file_->Seek(static_cast<std::int32_t>(start));
      if (file_->Status == kStreamOk) file_->Read(bytes_.get() + start, static_cast<std::uint32_t>(count));
      blocks_[b] = file_->Status == kStreamOk ? 1 : 2;
      file_->Reset();
    }
    if (blocks_[b] != 1) return false;
  }
  return true;
}

// Returns Read when a valid unflagged record was copied, NotRead when the record is too long,
// fails the checks or is flagged, and AskTheFile when the image cannot answer.
EntryFileImage::Result EntryFileImage::ReadRecord(std::int32_t offset, std::uint8_t* buffer) {
  if (file_ == nullptr || offset < 0 || static_cast<std::size_t>(offset) >= size_) return Result::AskTheFile;
  const std::size_t start = static_cast<std::size_t>(offset);
  const std::size_t available = size_ - start;
  const std::size_t first = std::min<std::size_t>(kFirstRead, available);
  if (first < 4 || !Held(start, start + first)) return Result::AskTheFile;
  std::int32_t length = RecordLength(bytes_.get() + start);
  const bool flagged = length < 0;
  if (flagged) length = -length;
  if (length + 2 > static_cast<std::int32_t>(kEntryBufferSize)) return Result::NotRead;
  const std::size_t whole = static_cast<std::size_t>(length) + 2;
  // The file may have grown since it was opened.
  if (whole > available || !Held(start, start + whole)) return Result::AskTheFile;
  // At least the first 128 bytes, or as many as the image holds, are copied, as the stream path's
  // first read would.
  std::memcpy(buffer, bytes_.get() + start, std::max(first, whole));
  return FinishRecord(buffer, length, flagged) ? Result::Read : Result::NotRead;
}

// The image is tried first; only AskTheFile falls through to reading the stream.
bool ReadDicRecord(EntryFileImage& image, TStreamObj* file, std::int32_t offset, std::uint8_t* buffer) {
  switch (image.ReadRecord(offset, buffer)) {
    case EntryFileImage::Result::Read: return true;
    case EntryFileImage::Result::NotRead: return false;
    case EntryFileImage::Result::AskTheFile: break;
  }
  return ReadDicRecord(file, offset, buffer);
}

bool ReadDicRecord(TStreamObj* file, std::int32_t offset, std::uint8_t* buffer) {
  // A failure left over from an earlier call must not fail this one.
  file->Reset();
  file->Seek(offset);
  file->Read(buffer, kFirstRead);
  ThrowOnSystemError(*file, offset);
  std::int32_t available = 0;  // bytes of the record actually in the buffer
  if (file->Status == kStreamOk) {
    available = kFirstRead;
  } else if (file->Status == kStreamReadError) {
    // The file may end inside the first 128 bytes: read what exists.
    file->Reset();
    std::int32_t size = file->GetSize();
    // The retry applies only when the file ends within 128 bytes of offset; for example, size 1000
    // and offset 950 give 50 bytes.
    if (offset < 0 || offset >= size || size >= offset + kFirstRead) return false;
    available = size - offset;
    file->Seek(offset);
    file->Read(buffer, static_cast<std::uint32_t>(available));
    ThrowOnSystemError(*file, offset);
    if (file->Status != kStreamOk) return false;
  } else {
    return false;
  }
  if (available < 4) return false;
  std::int32_t length = RecordLength(buffer);
  bool flagged = length < 0;
  if (flagged) length = -length;
  if (length + 2 > static_cast<std::int32_t>(kEntryBufferSize)) return false;
  if (length + 2 > available) {
    if (available < kFirstRead) return false;
    // The stream already sits just past the first 128 bytes; for example, length 300 reads 302 -
    // 128 = 174 more bytes.
    file->Read(buffer + kFirstRead, static_cast<std::uint32_t>(length + 2 - kFirstRead));
    ThrowOnSystemError(*file, offset);
    if (file->Status != kStreamOk) return false;
  }
  return FinishRecord(buffer, length, flagged);
}

// The headword is put into stored form in place for the write, then its engine form is copied
// back. Returns the offset where the record was written, or -1 if the stream reports an error.
std::int32_t AppendDicRecord(TStreamObj* file, std::uint8_t* record, std::uint8_t direction) {
  std::int32_t length = RecordLength(record);
  if (length < 0) length = -length;
  platform::String255 headword = Headword(record);
  HeadwordToStoredForm(record, direction);
  file->Reset();
  std::int32_t offset = file->GetSize();
  file->Seek(offset);
  file->Write(record, static_cast<std::uint32_t>(length + 2));
  std::memcpy(record + 4, headword.data(), record[3]);
  return file->Status == kStreamOk ? offset : -1;
}

}  // namespace mireld
