// One object of the dictionary server: the commands and data blocks of one
// operation of a client. A client opens a dictionary, works on it and
// closes it; create and delete come alone.
//
// SetData in "ZQMIRELDIC Params" carries out a command block; SetData in
// "ZQMIRELDIC Data" (between Open and Close of a user dictionary) replaces
// an entry; GetData in "ZQMIRELDIC Data" hands out the search results in
// batches, the last one flagged; GetData in "ZQMIRELDIC Params" answers the
// open dictionary's entry count. A block that is malformed, a path outside
// the dictionary folders and a command out of turn are refused before any
// file is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dict_server_blocks.h"
#include "engine/dictionaries/server/dictionary_files.h"
#include "platform/com/com_types.h"

namespace engine::dictserver {

// DV_E_FORMATETC: a format the server does not know.
inline constexpr HRESULT kUnknownFormat = static_cast<HRESULT>(0x80040064u);

// Entries per search batch: a batch stays far below what one bus message takes.
inline constexpr std::size_t kBatchEntries = 32;

class DictionaryServerSession {
 public:
  // Dictionaries are looked for in the folders below `programDirectory`
  // (ending in "/"), user dictionaries in `userFolder` when it is given
  // (ConfineDictionaryPath).
  explicit DictionaryServerSession(std::string programDirectory, std::string userFolder = {});

  HRESULT SetData(std::string_view format, std::span<const std::uint8_t> block);
  HRESULT GetData(std::string_view format, std::vector<std::uint8_t>& block);
  // What the last failed SetData or GetData said about its cause (a file and
  // the system's reason); empty when there was nothing to say.
  const std::string& FailureDetail() const { return failureDetail_; }

 private:
  void Command(const CommandBlock& command);
  void Replace(std::span<const std::uint8_t> block);
  std::vector<std::uint8_t> NextBatch();
  DictionaryFile Confined(const std::string& path, Access access) const;

  std::string programDirectory_;
  std::string userFolder_;
  std::optional<DictionaryFile> open_;
  std::string openPath_;
  std::optional<std::vector<RecordPair>> results_;
  std::size_t nextResult_ = 0;
  std::string failureDetail_;
};

}  // namespace engine::dictserver
