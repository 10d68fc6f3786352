// Build settings that tell the two engine server programs apart. The
// German-to-Russian program is the default; define TAVMOR_ENGINE_RU_DE to
// build the Russian-to-German one.
#pragma once

#include <string_view>

namespace engine {

struct DirectionSettings {
  // Direction byte passed to the module's InitContext.
  unsigned char directionByte;
  std::string_view sourceLanguage;       // "de" / "ru"
  std::string_view translationLanguage;  // "ru" / "de"
  // Lower-case suffix of the dictionary files of this direction.
  std::string_view dictionarySuffix;     // "_dr" / "_rd"
  std::string_view dictionaryFileSuffix; // "_dr.dic" / "_rd.dic"
  // Code pages of the two sides of a user-dictionary entry.
  unsigned sourceCodePage;
  unsigned translationCodePage;
  // True when the source side carries the Russian grammar codes.
  bool russianOnSourceSide;
  // Search type "All Entries" is offered only German to Russian.
  bool hasAllEntriesSearch;
  std::string_view inflectionsField;
  // COM identity, registry and display names.
  std::string_view clsid;
  std::string_view appId;
  std::string_view libId;
  std::string_view progId;
  std::string_view engineKeyName;
  std::string_view versionIndependentProgId;
  std::string_view appIdName;
  // The original program file name, kept in the registry as it was.
  std::string_view programFileName;
  std::string_view classDisplayName;
  // The program and its well-known name on the session bus.
  std::string_view programName;
  std::string_view busName;
  // "de-ru" / "ru-de", as the host command names the direction.
  std::string_view pairName;
};

inline constexpr DirectionSettings kGermanToRussian{
    0,
    "de",
    "ru",
    "_dr",
    "_dr.dic",
    1252,
    1251,
    false,
    true,
    "Translation_Inflections",
    "{9A8C449D-F982-4df3-9566-57ECCB1F8E0E}",
    "{3D12F9DC-20DC-4636-8742-CD73BBD6422B}",
    "{96CA6656-FA66-4A24-BBBE-EAF580B00EDF}",
    "ZQMIREL32DeRuTranslationEngine.TranslationEngine.1",
    "Tavmor De to Ru Translation Engine 2.0",
    "ZQMIREL32DeRuTranslationEngine.TranslationEngine",
    "ZQMIREL32DeRuTranslationEngine",
    "Tavmor German to Russian Translation Engine.exe",
    "Tavmor German to Russian Translation Engine Class",
    "tavmor-engine-de-ru",
    "org.tavmor.Engine.DeRu",
    "de-ru",
};

inline constexpr DirectionSettings kRussianToGerman{
    1,
    "ru",
    "de",
    "_rd",
    "_rd.dic",
    1251,
    1252,
    true,
    false,
    "Source_Inflections",
    "{A3FE5700-776F-41ec-9D86-56AB39D5E1E4}",
    "{566957E5-4B71-498e-9AFF-031D587E3161}",
    "{C12D00C2-64A5-4EBE-9E13-E44897CBE2E7}",
    "ZQMIREL32RuDeTranslationEngine.TranslationEngine.1",
    "Tavmor Ru to De Translation Engine 2.0",
    "ZQMIREL32RuDeTranslationEngine.TranslationEngine",
    "ZQMIREL32RuDeTranslationEngine",
    "Tavmor Russian to German Translation Engine.exe",
    "Tavmor Russian to German Translation Engine Class",
    "tavmor-engine-ru-de",
    "org.tavmor.Engine.RuDe",
    "ru-de",
};

#ifdef TAVMOR_ENGINE_RU_DE
inline constexpr const DirectionSettings& kDirection = kRussianToGerman;
#else
inline constexpr const DirectionSettings& kDirection = kGermanToRussian;
#endif

}  // namespace engine
