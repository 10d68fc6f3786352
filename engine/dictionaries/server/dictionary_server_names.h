#pragma once
// Where the dictionary server is found on the session bus. One server
// serves both engine builds; it tells their dictionaries apart by suffix.

#include <string_view>

namespace engine::dictserver {

inline constexpr std::string_view kDictionaryServerProgram = "tavmor-dictionary-server";
inline constexpr std::string_view kDictionaryServerBusName = "org.tavmor.DictionaryServer";
inline constexpr std::string_view kDictionaryServerClassPath = "/org/tavmor/DictionaryServer/DictionaryServer";
inline constexpr std::string_view kDataObjectInterface = "org.tavmor.IDataObject";

}  // namespace engine::dictserver
