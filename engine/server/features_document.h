#pragma once
// The engine's Features document: what the host may offer its user, the
// dictionaries it may name, and the engine's configuration key.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/common/registry.h"
#include "engine/server/request_options.h"

namespace engine {

// The document's vocabulary.
inline constexpr std::u16string_view kFeaturesElement = u"Features";
inline constexpr std::u16string_view kFeatureSupportAlternateWord = u"SupportAlternateWord";
inline constexpr std::u16string_view kFeatureSupportsDictionaryBrowsing = u"SupportsDictionaryBrowsing";
inline constexpr std::u16string_view kFeatureIsCompositeEngine = u"IsCompositeEngine";
inline constexpr std::u16string_view kFeatureMaximumDictionaries = u"MaximumDictionaries";
inline constexpr std::u16string_view kFeatureMaximumUserDictionaries = u"MaximumUserDictionaries";
inline constexpr std::u16string_view kFeatureVendorCode = u"VendorCode";
inline constexpr std::u16string_view kFeatureSupportCreatingUDs = u"SupportCreatingUDs";
inline constexpr std::u16string_view kFeatureSupportDeletingUDs = u"SupportDeletingUDs";
inline constexpr std::u16string_view kFeatureVendorMirel = u"MIREL";
inline constexpr std::u16string_view kFeatureTopLevelFeatures = u"TopLevelFeatures";
inline constexpr std::u16string_view kFeatureTD = u"TD";
inline constexpr std::u16string_view kFeatureFL = u"FL";
inline constexpr std::u16string_view kFeatureF = u"F";
inline constexpr std::u16string_view kFeatureV = u"V";
inline constexpr std::u16string_view kFeatureUD = u"UD";
inline constexpr std::u16string_view kFeatureName = u"Name";
inline constexpr std::u16string_view kFeatureUIName = u"UIName";
inline constexpr std::u16string_view kFeatureSourceLanguage = u"SourceLanguage";
inline constexpr std::u16string_view kFeatureDefaultValue = u"DefaultValue";
inline constexpr std::u16string_view kFeatureType = u"Type";
inline constexpr std::u16string_view kFeatureCombo = u"Combo";
inline constexpr std::u16string_view kFeatureCheckBox = u"CheckBox";
inline constexpr std::u16string_view kFeatureEditField = u"EditField";

// Numbered option keys naming subfolders of "User Dictionaries".
inline constexpr std::u16string_view kOptionUDFoldersPrefix = u"UDFolders_";

struct FeatureOption {
  FeatureOption() = default;
  // The label is an 8-bit text in the system's code page.
  FeatureOption(std::u16string_view name, const std::string& label, std::u16string_view type,
                std::u16string_view defaultValue);

  std::u16string name;
  std::u16string uiName;
  std::u16string type;
  std::u16string defaultValue;
  std::vector<std::pair<std::u16string, std::u16string>> choices;
};

struct FeatureGroup {
  std::u16string name;
  std::u16string uiName;
  bool sourceLanguage = false;
  std::vector<FeatureOption> featureOptions;
};

struct EngineFeatures {
  EngineFeatures(std::u16string_view vendor, std::int32_t alternateWord, std::int32_t dictionaryBrowsing);

  std::u16string vendorCode;
  std::int32_t supportAlternateWord;
  std::int32_t supportsDictionaryBrowsing;
  bool isCompositeEngine = false;
  bool supportCreatingUDs = false;
  bool supportDeletingUDs = false;
  OptionMap topLevelFeatures;
  std::vector<FeatureGroup> groups;
  std::vector<std::pair<std::u16string, std::u16string>> technicalDictionaries;
  std::vector<std::u16string> userDictionaries;
};

using TechnicalDictionaryList = std::map<std::string, std::string>;

// The engine's configuration key, named after the running program:
// "Software\Brunhalt\Configuration\<base name>" and its per-user twin.
class MIRELCache : public ConfigPrefs {
 public:
  MIRELCache();
  ~MIRELCache() override;
};

// The running program's file name without folder and from its first ".";
// computed once.
std::string GetExeBaseName();
// The same cut applied to a given path.
std::string ExeBaseNameOfPath(const std::string& path);

// "Maximum Dictionaries" of the configuration key (default 4) minus one.
std::int32_t GetMaximumDictionaries();
// A copy of the list cached for the user-interface language code. Reach it
// only under the engine lock.
TechnicalDictionaryList GetTechnicalDictionaries(const std::u16string& uiLanguageCode);

// The entries the host may name as user dictionaries: the "*.dic" files of
// each folder the "UDFolders_" options name below `userDictionaryFolder`,
// with this direction's suffix cut. A folder name that could leave its folder
// lists nothing.
std::vector<std::u16string> ListUserDictionaries(const TranslationOptions& options,
                                                 const std::string& userDictionaryFolder);

// The model for one call, labelled in the options' user-interface language
// (switched for the call and restored on every exit).
EngineFeatures BuildEngineFeatures(const TranslationOptions& options, std::int32_t maximumDictionaries,
                                   bool userDictionaries, bool technicalDictionaries,
                                   const std::string& userDictionaryFolder);
// The whole document with the registry's settings.
std::u16string MakeFeaturesDocument(const TranslationOptions& options, const std::string& userDictionaryFolder);

std::u16string WriteFeaturesXml(const EngineFeatures& features);
void ReadFeaturesXml(EngineFeatures& features, std::u16string_view document);

}  // namespace engine
