// Browsing the engine's dictionaries through the dictionary server: which
// files a dictionary name stands for, the name a hit shows, and how each
// pair of records the server finds becomes a hit for the host.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/browsing_documents.h"
#include "engine/dictionaries/dict_server_record.h"
#include "engine/server/direction_settings.h"

namespace engine {

// The general dictionary's name towards the host.
inline constexpr std::u16string_view kSystemDictionaryName = u"System";

// "System" for the general dictionary, else the name without folder and
// suffix, subfolders separated by "\" again.
std::u16string DictionaryDisplayName(const std::string& path, const std::string& exeDirectory,
                                     const DirectionSettings& direction = kDirection);

// The hit of one pair for the query (its text already lower-cased), or
// nothing when the pair does not pass: unless `unfiltered`, its source text
// lower-cased must equal the query's text; its part of speech must pass the
// query's. The hit is the element "F" holding the escaped entry markup.
std::optional<std::u16string> MakeBrowseHit(const DictServerRecord& source, const DictServerRecord& translation,
                                            const SearchParams& query, bool unfiltered,
                                            const std::u16string& dictionaryName,
                                            const DirectionSettings& direction = kDirection);

// Searches the dictionaries a query document names and hands every hit to
// `put`. A server that cannot be created, or refuses to open or search a
// dictionary, ends the browse with its exception; a failure while fetching
// one dictionary's results skips the rest of it and makes the result false.
// `pathsOf` gives the files of a dictionary name.
bool BrowseDictionaries(std::u16string_view queryDocument, const std::string& exeDirectory,
                        const std::function<std::vector<std::string>(const std::u16string&)>& pathsOf,
                        const std::function<void(const std::u16string&)>& put,
                        const DirectionSettings& direction = kDirection);

}  // namespace engine
