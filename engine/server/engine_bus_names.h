#pragma once
// Where the engine servers are found on the session bus. Each direction's
// program owns its own well-known name (DirectionSettings::busName) and
// serves its class object at the same path.

#include <string_view>

namespace engine {

inline constexpr std::string_view kEngineClassPath = "/org/tavmor/Engine/TranslationEngine";

inline constexpr std::string_view kClassFactoryInterface = "org.tavmor.IClassFactory";
inline constexpr std::string_view kUnknownInterface = "org.tavmor.IUnknown";
inline constexpr std::string_view kTranslationEngineInterface = "org.tavmor.IZQSTranslationEngine";
inline constexpr std::string_view kDictionaryBrowsingInterface = "org.tavmor.IZQSDictionaryBrowsing";
inline constexpr std::string_view kTranslationSourceInterface = "org.tavmor.ITranslationSource";
inline constexpr std::string_view kTranslationSinkInterface = "org.tavmor.ITranslationSink";
inline constexpr std::string_view kDictionaryBrowsingSinkInterface = "org.tavmor.IDictionaryBrowsingSink";

// The path that stands for "no object" where a host object is expected.
inline constexpr std::string_view kNoObjectPath = "/";

}  // namespace engine
