#pragma once
// What the engine session needs besides the dictionary library to browse
// and maintain dictionaries: the files a dictionary name stands for, and the
// registry record of each user dictionary's entry count.

#include <string>
#include <string_view>
#include <vector>

#include "engine/common/registry.h"
#include "platform/com/com_types.h"

namespace engine {

// The files searched for a dictionary name: "System" is the general
// dictionary, whether or not its file exists; any other name is a technical
// dictionary when `technicalNames` holds it, else a user dictionary (in
// `userFolder`, ending in "/"), listed only when its file exists. A name that
// could leave its folder lists nothing. "\" in a name separates folders.
std::vector<std::string> BuildBrowsePaths(std::u16string_view name, const std::string& exeDirectory,
                                          const std::string& userFolder,
                                          const std::vector<std::string>& technicalNames);

// The user dictionary file of a name from the host; HResultException with
// `refused` when the name could leave the folder, and with
// HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND) when the user has no data folder.
std::string UserDictionaryPath(std::u16string_view name, HRESULT refused);

// "DictionaryInfo" below the engine's configuration key: one DWORD per user
// dictionary file, named by its path, counting the entries the engine added
// minus those it removed. Nothing reports it to the host.
class DictInfoCache : public SubKey_Config {
 public:
  DictInfoCache();
};

}  // namespace engine
