// The engine's side of the dictionary server: one client per operation,
// which creates a server object, sends it numbered commands with a path or a
// search word, the records of an entry replacement, and pulls search results
// in batches. How a server object is reached (the bus, or one in this
// process) is set once by the program with SetDictionaryServerFactory.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dict_server_blocks.h"
#include "engine/server/direction_settings.h"

namespace engine {

class SearchParams;

// A server object: blocks in and out by format name. Failures are thrown as
// HResultException.
class DictServerDataObject {
 public:
  virtual ~DictServerDataObject() = default;
  virtual void SetData(std::string_view format, std::span<const std::uint8_t> block) = 0;
  virtual std::vector<std::uint8_t> GetData(std::string_view format) = 0;
};

using DictServerFactory = std::function<std::unique_ptr<DictServerDataObject>()>;

// Set before the first client; an empty factory leaves clients failing with
// REGDB_E_CLASSNOTREG, as for a server nobody registered.
void SetDictionaryServerFactory(DictServerFactory factory);

class DictionaryServerClient {
 public:
  // Creates the server object; its failure is thrown as HResultException.
  DictionaryServerClient();
  DictionaryServerClient(const DictionaryServerClient&) = delete;
  DictionaryServerClient& operator=(const DictionaryServerClient&) = delete;

  // A text over 255 bytes is refused with E_INVALIDARG, never cut.
  void SendCommand(DictServerCommand command, std::string_view text);
  // Send nothing unless `allowed` (the server's switch for creating user
  // dictionaries).
  void CreateDictionary(const std::string& path, bool allowed);
  void DeleteDictionary(const std::string& path, bool allowed);

  // Replaces an entry (markup; empty for none) of the dictionary at `path`.
  // `Close` is sent whatever happened after `Open`; then the first failure
  // goes on. `countChanged` runs with -1, 0 or +1 once the server took the
  // records.
  void ReplaceEntry(const std::string& path, std::u16string_view oldEntry, std::u16string_view newEntry,
                    const std::function<void(int)>& countChanged, const DirectionSettings& direction = kDirection);

  // Searches the dictionary at `path` for the query's text and hands every
  // pair of every batch to `hit`, in order. A failure of `Open` or of the
  // search command goes on; a failure while fetching batches ends this
  // dictionary's search and makes the result false; `hit` throwing ends it
  // too but is no failure of the server. `Close` is sent in both cases.
  bool Search(const std::string& path, const SearchParams& query,
              const std::function<void(const DictServerRecord&, const DictServerRecord&)>& hit,
              const DirectionSettings& direction = kDirection);

  // The server's value for the dictionary at `path`; -1 for any failure.
  std::int32_t QueryValue(const std::string& path);

 private:
  std::unique_ptr<DictServerDataObject> server_;
};

}  // namespace engine
