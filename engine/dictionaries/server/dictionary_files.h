// Which files the dictionary server may touch: a path from a peer names a
// dictionary only inside the dictionary folders beside the server and only
// with a direction's suffix. Anything else is refused before a file is
// opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::dictserver {

// The folders below the program's directory. Only user dictionaries may be
// created, changed or deleted; every folder may be searched.
inline constexpr std::string_view kUserDictionariesFolder = "User Dictionaries/";
inline constexpr std::string_view kTechnicalDictionariesFolder = "Technical Dictionaries/";
inline constexpr std::string_view kGeneralDictionaryFolder = "DIC/";

enum class Access { kRead, kWrite };

struct DictionaryFile {
  std::string entries;  // ".../<name>_dr.dic"
  std::string index;    // ".../<name>_dr.NDI"
  // 0: German source ("_dr.dic"), 1: Russian source ("_rd.dic").
  std::uint8_t direction = 0;
};

// The files of `path` when it lies in one of the folders of `programDirectory`
// (ending in "/") or, for user dictionaries, in `userFolder` (ending in "/";
// empty: "User Dictionaries/" below the program's directory): an absolute path below the folder whose components are
// neither empty nor "." or "..", without control characters or "\", ending
// in "<name>_dr.dic" or "<name>_rd.dic"; the folders on the way must not lead
// out through a symbolic link, and an existing file must not be one. Files
// that exist in another letter case are taken as they are named.
std::optional<DictionaryFile> ConfineDictionaryPath(std::string_view path, const std::string& programDirectory,
                                                    Access access, const std::string& userFolder = {});

}  // namespace engine::dictserver
