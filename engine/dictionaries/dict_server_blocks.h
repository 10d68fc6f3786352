// The blocks the engine and the dictionary server exchange: command blocks
// (a command number and a path or search word), the replacement block (the
// records of an old and a new entry) and search batches (record pairs, the
// last batch flagged). All numbers are little-endian; bytes not written are
// zero. Formats travel by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dict_server_record.h"

namespace engine {

inline constexpr std::string_view kDictServerParamsFormat = "ZQMIRELDIC Params";
inline constexpr std::string_view kDictServerDataFormat = "ZQMIRELDIC Data";

enum class DictServerCommand : std::int32_t { kOpen = 1, kClose = 2, kSearch = 3, kCreate = 5, kDelete = 6 };

inline constexpr std::size_t kCommandBlockSize = 272;
inline constexpr std::size_t kCommandTextOffset = 16;
inline constexpr std::size_t kLongestCommandText = 255;
inline constexpr std::size_t kReplacementBlockSize = 1500;
inline constexpr std::int32_t kReplacementRecordCount = 4;
inline constexpr std::size_t kBatchHeaderSize = 12;
inline constexpr std::size_t kBatchEntrySize = 2 * DictServerRecord::kSize;
inline constexpr std::uint32_t kLastBatchFlag = 1;

struct CommandBlock {
  std::int32_t command = 0;
  std::int32_t value = 0;
  std::string text;
};

// The text must fit (at most 255 bytes, no NUL); otherwise nothing is made.
std::optional<std::vector<std::uint8_t>> EncodeCommandBlock(const CommandBlock& block);
// Nothing for a block of another size or a text without its ending zero.
std::optional<CommandBlock> DecodeCommandBlock(std::span<const std::uint8_t> bytes);

// One entry: its source-side and translation-side records.
struct RecordPair {
  DictServerRecord source;
  DictServerRecord translation;

  // Both records all zero: no entry.
  bool Empty() const;
  bool operator==(const RecordPair& other) const {
    return source.bytes == other.source.bytes && translation.bytes == other.translation.bytes;
  }
};

struct ReplacementBlock {
  RecordPair oldEntry;
  RecordPair newEntry;
};

std::vector<std::uint8_t> EncodeReplacementBlock(const ReplacementBlock& block);
// Nothing for a block of another size or a count other than 4.
std::optional<ReplacementBlock> DecodeReplacementBlock(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeSearchBatch(std::span<const RecordPair> entries, bool last);
// False when the block is shorter than its header or than the entries its
// count announces; `entries` is then left empty.
bool DecodeSearchBatch(std::span<const std::uint8_t> bytes, std::vector<RecordPair>& entries, bool& last);

// A record the server can store: at most 8 words, each of those ended by a
// zero byte within its 30-byte field (so at most 29 bytes).
bool IsWellFormedRecord(const DictServerRecord& record);

}  // namespace engine
