/*
 * Encodes and decodes the fixed-layout little-endian byte blocks exchanged with the dictionary
 * server: a command block with two 32-bit numbers and a NUL-terminated text, a replacement block
 * with a header and four records, and search batches of record pairs behind a header holding a
 * last-batch flag and a count. Records are copied as raw bytes, DictServerRecord::kSize each, and
 * only IsWellFormedRecord looks inside them. Decoders check sizes before reading and report
 * failure with nullopt or false.
 */
#include "engine/dictionaries/dict_server_blocks.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes/little_endian.h"

namespace engine {

namespace {

// The command value and the batch count both start 8 bytes in, after the 32-bit word at offset 0.
constexpr std::size_t kValueOffset = 8;
constexpr std::size_t kCountOffset = 8;

void CopyRecord(const DictServerRecord& record, std::uint8_t* to) {
  std::memcpy(to, record.bytes.data(), DictServerRecord::kSize);
}

void LoadRecord(const std::uint8_t* from, DictServerRecord& record) {
  std::memcpy(record.bytes.data(), from, DictServerRecord::kSize);
}

bool AllZero(const DictServerRecord& record) {
  return std::all_of(record.bytes.begin(), record.bytes.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeCommandBlock(const CommandBlock& block) {
  // A text containing a NUL is rejected because decoding stops at the first NUL.
  if (block.text.size() > kLongestCommandText || block.text.find('\0') != std::string::npos) return std::nullopt;
  // The zero fill supplies the text's terminator and every unused byte.
  std::vector<std::uint8_t> bytes(kCommandBlockSize, 0);
  platform::StoreLe32(bytes.data(), static_cast<std::uint32_t>(block.command));
  platform::StoreLe32(bytes.data() + kValueOffset, static_cast<std::uint32_t>(block.value));
  std::memcpy(bytes.data() + kCommandTextOffset, block.text.data(), block.text.size());
  return bytes;
}

std::optional<CommandBlock> DecodeCommandBlock(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kCommandBlockSize) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(bytes.data() + kCommandTextOffset);
  const std::size_t room = kCommandBlockSize - kCommandTextOffset;
  // strnlen never reads past the block; a text filling the whole room with no NUL is rejected on
  // the next line.
  const std::size_t length = strnlen(text, room);
  if (length == room) return std::nullopt;
  CommandBlock block;
  block.command = static_cast<std::int32_t>(platform::LoadLe32(bytes.data()));
  block.value = static_cast<std::int32_t>(platform::LoadLe32(bytes.data() + kValueOffset));
  block.text.assign(text, length);
  return block;
}

// A pair is empty only when every byte of both records is zero.
bool RecordPair::Empty() const { return AllZero(source) && AllZero(translation); }

std::vector<std::uint8_t> EncodeReplacementBlock(const ReplacementBlock& block) {
  std::vector<std::uint8_t> bytes(kReplacementBlockSize, 0);
  // The count field always holds kReplacementRecordCount, and the word at offset 0 stays zero.
  platform::StoreLe32(bytes.data() + kCountOffset, kReplacementRecordCount);
  std::uint8_t* at = bytes.data() + kBatchHeaderSize;
  // The order is old source, old translation, new source, new translation; the decoder reads them
  // back in the same order.
  for (const DictServerRecord* record : {&block.oldEntry.source, &block.oldEntry.translation,
                                         &block.newEntry.source, &block.newEntry.translation}) {
    CopyRecord(*record, at);
    at += DictServerRecord::kSize;
  }
  return bytes;
}

std::optional<ReplacementBlock> DecodeReplacementBlock(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kReplacementBlockSize) return std::nullopt;
  // The count is read as signed to compare with the constant; any other value rejects the block.
  if (static_cast<std::int32_t>(platform::LoadLe32(bytes.data() + kCountOffset)) != kReplacementRecordCount) {
    return std::nullopt;
  }
  ReplacementBlock block;
  const std::uint8_t* at = bytes.data() + kBatchHeaderSize;
  for (DictServerRecord* record : {&block.oldEntry.source, &block.oldEntry.translation, &block.newEntry.source,
                                   &block.newEntry.translation}) {
    LoadRecord(at, *record);
    at += DictServerRecord::kSize;
  }
  return block;
}

std::vector<std::uint8_t> EncodeSearchBatch(std::span<const RecordPair> entries, bool last) {
  std::vector<std::uint8_t> bytes(kBatchHeaderSize + entries.size() * kBatchEntrySize, 0);
  platform::StoreLe32(bytes.data(), last ? kLastBatchFlag : 0);
  platform::StoreLe32(bytes.data() + kCountOffset, static_cast<std::uint32_t>(entries.size()));
  std::uint8_t* at = bytes.data() + kBatchHeaderSize;
  for (const RecordPair& entry : entries) {
    CopyRecord(entry.source, at);
    CopyRecord(entry.translation, at + DictServerRecord::kSize);
    at += kBatchEntrySize;
  }
  return bytes;
}

bool DecodeSearchBatch(std::span<const std::uint8_t> bytes, std::vector<RecordPair>& entries, bool& last) {
  entries.clear();
  if (bytes.size() < kBatchHeaderSize) return false;
  // Widened to 64 bits so the product with kBatchEntrySize is formed in 64-bit arithmetic before
  // it is compared with the span size; bytes beyond the last entry are allowed.
  const std::uint64_t count = platform::LoadLe32(bytes.data() + kCountOffset);
  if (kBatchHeaderSize + count * kBatchEntrySize > bytes.size()) return false;
  // last is set only after both checks pass, so on failure it keeps its old value while entries is
  // left empty.
  last = (platform::LoadLe32(bytes.data()) & kLastBatchFlag) != 0;
  entries.resize(static_cast<std::size_t>(count));
  const std::uint8_t* at = bytes.data() + kBatchHeaderSize;
  for (RecordPair& entry : entries) {
    LoadRecord(at, entry.source);
    LoadRecord(at + DictServerRecord::kSize, entry.translation);
    at += kBatchEntrySize;
  }
  return true;
}

bool IsWellFormedRecord(const DictServerRecord& record) {
  const std::uint8_t count = record.bytes[DictServerRecord::kWordCountOffset];
  // The count byte must not exceed kMaxWords, and each of the first count words must hold a zero
  // byte somewhere; words past the count are not checked.
  if (count > DictServerRecord::kMaxWords) return false;
  for (std::size_t k = 0; k < count; ++k) {
    const auto word = record.Word(k);
    if (std::find(word.begin(), word.end(), std::uint8_t{0}) == word.end()) return false;
  }
  return true;
}

}  // namespace engine
