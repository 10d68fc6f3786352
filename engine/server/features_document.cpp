/*
 * Builds and parses the engine's Features markup document. BuildEngineFeatures puts together an
 * EngineFeatures model in the options' user-interface language. The model holds one input group
 * with the email-prefix checkbox, the top-level maximum counts, the technical dictionaries cached
 * per language and the user dictionaries found on disk. MakeFeaturesDocument supplies the
 * registry-backed switches, and WriteFeaturesXml turns the model into nested elements.
 * ReadFeaturesXml walks such a document back into a model, using a moving position for repeated
 * elements. Texts are escaped once on writing and decoded once on reading, while nested elements
 * are placed as raw markup.
 */
#include "engine/server/features_document.h"

#include "engine/common/code_page_codec.h"
#include "engine/common/files.h"
#include "engine/common/markup_elements.h"
#include "engine/common/markup_entities.h"
#include "engine/common/registry_settings.h"
#include "engine/common/ui_language.h"
#include "engine/server/direction_settings.h"
#include "engine/server/engine_session.h"

namespace engine {

namespace {

// Both are 8-bit texts; AnsiToWide widens them when they are put into the model.
struct FeatureLabels {
  const char* group;
  const char* option;
};

// Stored as UTF-8, the system code page here, so that widening gives the texts.
FeatureLabels CurrentFeatureLabels() {
  // Read atomically; any language not listed, including English, falls to the default labels.
  // BuildEngineFeatures switches the language before calling this.
  switch (g_uiLanguage.load()) {
    case kUiChinese:
      return {"输入", "识别邮件前缀引用 (e.g. '>>>')"};
    case kUiDutch:
      return {"Invoer", "Herken email voorvoegsel quoting (e.g. '>>>')"};
    case kUiFrench:
      return {"Entrée", "Reconnaître les caractères de préfixe email (ex. >>>)"};
    case kUiGerman:
      return {"Eingabe", "Email-Zitaten-Präfix erkennen (z.B. '>>>')"};
    case kUiItalian:
      return {"Input", "Riconoscimento virgolette dei prefissi di posta elettronica (es. '>>>')"};
    case kUiPortuguese:
      return {"Entrada", "Reconhecer prefixo de e-mail (por exemplo \">>>\")"};
    case kUiSpanish:
      return {"Entrada", "Reconocer comillas de prefijo de correo electrónico (por ej. '>>>')"};
    default:
      return {"Input", "Recognize email prefix quoting (e.g. '>>>')"};
  }
}

// These identifiers are the same in every language; only the labels shown to the user are
// translated.
constexpr std::u16string_view kInputGroupName = u"Input";
constexpr std::u16string_view kEmailPrefixOptionName = u"HandleInputEMailPrefixes";
constexpr char kMaximumDictionariesValue[] = "Maximum Dictionaries";
// Used when the configuration key has no value, so GetMaximumDictionaries then reports 3, or 2
// with the comprehensive dictionary.
constexpr std::uint32_t kDefaultMaximumDictionaries = 4;

// An element of elements: their markup as it is.
std::u16string Element(std::u16string_view tag, std::u16string_view value) {
  // The value is not escaped, so callers pass markup already built or letters that need no
  // escaping.
  return MakeXmlElement(tag, value, u"");
}

// An element of text: the text escaped, once.
std::u16string TextElement(std::u16string_view tag, std::u16string_view text) {
  return MakeXmlElement(tag, EscapeMarkupText(text, false, nullptr, false), u"");
}

// Finds the first `tag` anywhere in `document` and decodes its entities.
std::u16string Text(std::u16string_view document, std::u16string_view tag) {
  return DecodeMarkupEntities(GetXmlElementText(document, tag), nullptr);
}

// Written as "1" or "0" to match the reader, which treats only "1" as true.
std::u16string_view Flag(bool value) { return value ? u"1" : u"0"; }

// The text of the next `tag` at or after `position`; the position moves only
// when the element is found, so one missing element does not hide the rest.
std::u16string NextText(std::u16string_view document, std::u16string_view tag, std::int32_t& position) {
  // Works on a copy because the search sets `found` negative when the element is absent, which
  // would otherwise end all later searches.
  std::int32_t found = position;
  std::u16string text = GetXmlElementTextFrom(document, tag, found);
  if (found >= 0) position = found;
  return DecodeMarkupEntities(text, nullptr);
}

// Fields are read in the order WriteFeaturesXml writes them, each one searched after the one
// before.
FeatureOption ReadFeatureOption(std::u16string_view text) {
  FeatureOption option;
  std::int32_t position = 0;
  option.name = NextText(text, kFeatureName, position);
  option.uiName = NextText(text, kFeatureUIName, position);
  option.type = NextText(text, kFeatureType, position);
  option.defaultValue = NextText(text, kFeatureDefaultValue, position);
  while (true) {
    // Each search moves `position` past the V it found; a negative position means there are no
    // more.
    std::u16string choice = GetXmlElementTextFrom(text, kFeatureV, position);
    if (position < 0) break;
    if (choice.empty()) continue;
    // Each choice's Name and UIName are searched within that choice's text alone.
    option.choices.emplace_back(Text(choice, kFeatureName), Text(choice, kFeatureUIName));
  }
  return option;
}

// Only "1" marks a source-language group. The F options are searched after the group's own fields.
FeatureGroup ReadFeatureGroup(std::u16string_view text) {
  FeatureGroup group;
  std::int32_t position = 0;
  group.name = NextText(text, kFeatureName, position);
  group.uiName = NextText(text, kFeatureUIName, position);
  group.sourceLanguage = NextText(text, kFeatureSourceLanguage, position) == u"1";
  while (true) {
    std::u16string option = GetXmlElementTextFrom(text, kFeatureF, position);
    if (position < 0) break;
    if (!option.empty()) group.featureOptions.push_back(ReadFeatureOption(option));
  }
  return group;
}

}  // namespace

// The label is converted from the system code page; the other arguments are stored as given.
FeatureOption::FeatureOption(std::u16string_view optionName, const std::string& label, std::u16string_view optionType,
                             std::u16string_view optionDefault)
    : name(optionName), uiName(AnsiToWide(label)), type(optionType), defaultValue(optionDefault) {}

EngineFeatures::EngineFeatures(std::u16string_view vendor, std::int32_t alternateWord,
                               std::int32_t dictionaryBrowsing)
    : vendorCode(vendor), supportAlternateWord(alternateWord), supportsDictionaryBrowsing(dictionaryBrowsing) {}

std::string ExeBaseNameOfPath(const std::string& path) {
  // Cuts at the last separator of either kind, then at the first dot of the name. For example,
  // "/opt/bin/srv.app.exe" gives "srv", and "prog" stays "prog".
  std::size_t separator = path.find_last_of("/\\");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string GetExeBaseName() {
  static std::string baseName;
  // An empty result marks "not yet computed", so a path that yields no name is cut again at each
  // call.
  if (baseName.empty()) baseName = ExeBaseNameOfPath(GetModulePath());
  return baseName;
}

// The key path is built from the running program's base name.
MIRELCache::MIRELCache() : ConfigPrefs(MakeConfigurationKeyPath(GetExeBaseName().c_str())) {}

MIRELCache::~MIRELCache() = default;

std::int32_t GetMaximumDictionaries() {
  MIRELCache cache;
  std::uint32_t stored = cache.ReadDword(kMaximumDictionariesValue, kDefaultMaximumDictionaries);
  // Unsigned arithmetic, so that a stored 0 gives -1 without overflow.
  std::uint32_t maximum = stored - 1u;
  // A further one is taken off for the comprehensive dictionary: 4 gives 2, and a stored 0 gives
  // -2.
  if (UseComprehensiveDictionary()) maximum -= 1u;
  return static_cast<std::int32_t>(maximum);
}

TechnicalDictionaryList GetTechnicalDictionaries(const std::u16string& uiLanguageCode) {
  // Shared by every call and never emptied; the header requires the engine lock around it.
  static std::map<std::u16string, TechnicalDictionaryList> cache;
  auto found = cache.find(uiLanguageCode);
  if (found == cache.end()) {
    // The language stays switched while the entry is made and is restored when the switch leaves
    // scope; callers receive a copy.
    UiLanguageSwitch language(uiLanguageCode.c_str());
    // This engine offers no technical dictionaries in any language.
    found = cache.emplace(uiLanguageCode, TechnicalDictionaryList{}).first;
  }
  return found->second;
}

std::vector<std::u16string> ListUserDictionaries(const TranslationOptions& options,
                                                 const std::string& userDictionaryFolder) {
  std::vector<std::u16string> entries;
  // With no user folder known, no entries are listed at all.
  if (userDictionaryFolder.empty()) return entries;
  for (const std::u16string& key : options.GetOptionList(kOptionUDFoldersPrefix)) {
    std::u16string folderValue = options.GetOption(key, u"");
    // A single space stands for the user folder itself, which is then searched like an empty name.
    if (folderValue == u" ") folderValue.clear();
    // A name that could leave the user folder is skipped without listing anything.
    if (!folderValue.empty() && !IsConfinedName(folderValue)) continue;
    std::string folder = WideToAnsi(folderValue);
    std::vector<std::string> names;
    FindFilesRecursive(userDictionaryFolder + folder, "*.dic", &names, false);
    for (std::string& name : names) {
      // The last occurrence of this direction's suffix is cut; a file whose name lacks it is
      // listed whole.
      std::size_t suffix = name.rfind(kDirection.dictionaryFileSuffix);
      if (suffix != std::string::npos) name.erase(suffix);
      // Joined with a backslash: folder "Law" and file "deed" give "Law\\deed"; files of the top
      // folder keep their bare name.
      entries.push_back(AnsiToWide(folder.empty() ? name : folder + "\\" + name));
    }
  }
  return entries;
}

EngineFeatures BuildEngineFeatures(const TranslationOptions& options, std::int32_t maximumDictionaries,
                                   bool userDictionaries, bool technicalDictionaries,
                                   const std::string& userDictionaryFolder) {
  UiLanguageSwitch language(options.uiLanguage.c_str());
  // Alternate word 1 is written as "S", and browsing 0 as "N".
  EngineFeatures features(kFeatureVendorMirel, 1, 0);
  FeatureLabels labels = CurrentFeatureLabels();
  FeatureGroup group;
  group.name = kInputGroupName;
  group.uiName = AnsiToWide(labels.group);
  group.sourceLanguage = true;
  // The checkbox is on by default.
  group.featureOptions.emplace_back(kEmailPrefixOptionName, labels.option, kFeatureCheckBox, u"1");
  features.groups.push_back(std::move(group));
  features.topLevelFeatures.emplace(kFeatureMaximumDictionaries, IntToWString(maximumDictionaries));
  // Always "1", whatever maximumDictionaries says.
  features.topLevelFeatures.emplace(kFeatureMaximumUserDictionaries, u"1");
  // The cached list is currently empty for every language, so this adds nothing yet.
  if (technicalDictionaries) {
    for (const auto& [name, label] : GetTechnicalDictionaries(options.uiLanguage)) {
      features.technicalDictionaries.emplace_back(AnsiToWide(name), AnsiToWide(label));
    }
  }
  if (userDictionaries) features.userDictionaries = ListUserDictionaries(options, userDictionaryFolder);
  return features;
}

std::u16string MakeFeaturesDocument(const TranslationOptions& options, const std::string& userDictionaryFolder) {
  EngineFeatures features = BuildEngineFeatures(options, GetMaximumDictionaries(), CanUseUserDictionaries(),
                                                CanUseTechnicalDictionaries(), userDictionaryFolder);
  // What CreateUserDictionary and DeleteUserDictionary do: one switch allows both.
  features.supportCreatingUDs = CanCreateUserDictionaries();
  features.supportDeletingUDs = features.supportCreatingUDs;
  return WriteFeaturesXml(features);
}

std::u16string WriteFeaturesXml(const EngineFeatures& features) {
  // Each value from 0 to 2 indexes these letters, so supportAlternateWord 1 gives "S"; a value
  // outside that range leaves its element out.
  static constexpr std::u16string_view kAlternateWordLetters[] = {u"N", u"S", u"I"};
  static constexpr std::u16string_view kBrowsingLetters[] = {u"N", u"B", u"E"};
  std::u16string inner = TextElement(kFeatureVendorCode, features.vendorCode);
  if (features.supportAlternateWord >= 0 && features.supportAlternateWord <= 2) {
    inner += Element(kFeatureSupportAlternateWord, kAlternateWordLetters[features.supportAlternateWord]);
  }
  if (features.supportsDictionaryBrowsing >= 0 && features.supportsDictionaryBrowsing <= 2) {
    inner += Element(kFeatureSupportsDictionaryBrowsing, kBrowsingLetters[features.supportsDictionaryBrowsing]);
  }
  inner += Element(kFeatureIsCompositeEngine, Flag(features.isCompositeEngine));
  inner += Element(kFeatureSupportCreatingUDs, Flag(features.supportCreatingUDs));
  inner += Element(kFeatureSupportDeletingUDs, Flag(features.supportDeletingUDs));
  // ReadOptionList on the reading side reverses this formatting.
  inner += Element(kFeatureTopLevelFeatures, FormatOptionList(features.topLevelFeatures));
  // Each FL holds Name, UIName and SourceLanguage, then one F per option. Each F holds Name,
  // UIName, Type and DefaultValue, then one V per choice.
  for (const FeatureGroup& group : features.groups) {
    std::u16string groupText = TextElement(kFeatureName, group.name);
    groupText += TextElement(kFeatureUIName, group.uiName);
    groupText += Element(kFeatureSourceLanguage, Flag(group.sourceLanguage));
    for (const FeatureOption& option : group.featureOptions) {
      std::u16string optionText = TextElement(kFeatureName, option.name);
      optionText += TextElement(kFeatureUIName, option.uiName);
      optionText += TextElement(kFeatureType, option.type);
      optionText += TextElement(kFeatureDefaultValue, option.defaultValue);
      for (const auto& [name, label] : option.choices) {
        optionText += Element(kFeatureV, TextElement(kFeatureName, name) + TextElement(kFeatureUIName, label));
      }
      groupText += Element(kFeatureF, optionText);
    }
    inner += Element(kFeatureFL, groupText);
  }
  // Each TD holds a Name and a UIName; each UD below holds its entry text directly.
  for (const auto& [name, label] : features.technicalDictionaries) {
    inner += Element(kFeatureTD, TextElement(kFeatureName, name) + TextElement(kFeatureUIName, label));
  }
  for (const std::u16string& entry : features.userDictionaries) inner += TextElement(kFeatureUD, entry);
  // One document: its elements as markup, their texts escaped once.
  return Element(kFeaturesElement, inner);
}

void ReadFeaturesXml(EngineFeatures& features, std::u16string_view document) {
  const std::u16string_view text = document;
  features.vendorCode = Text(text, kFeatureVendorCode);
  // Only a one-character value found in `letters` sets the field: "I" in "NSI" gives 2. Anything
  // else keeps the value the model already had.
  auto letter = [&text](std::u16string_view tag, std::u16string_view letters, std::int32_t& field) {
    std::u16string value = Text(text, tag);
    if (value.size() != 1) return;
    std::size_t index = letters.find(value[0]);
    if (index != std::u16string_view::npos) field = static_cast<std::int32_t>(index);
  };
  letter(kFeatureSupportAlternateWord, u"NSI", features.supportAlternateWord);
  letter(kFeatureSupportsDictionaryBrowsing, u"NBE", features.supportsDictionaryBrowsing);
  // These are compared without decoding, since "1" needs none.
  features.isCompositeEngine = GetXmlElementText(text, kFeatureIsCompositeEngine) == u"1";
  features.supportCreatingUDs = GetXmlElementText(text, kFeatureSupportCreatingUDs) == u"1";
  features.supportDeletingUDs = GetXmlElementText(text, kFeatureSupportDeletingUDs) == u"1";
  std::int32_t position = 0;
  // Groups are searched only after TopLevelFeatures, and the loop ends once a search sets the
  // position negative.
  features.topLevelFeatures = ReadOptionList(GetXmlElementTextFrom(text, kFeatureTopLevelFeatures, position));
  while (position >= 0) {
    std::u16string group = GetXmlElementTextFrom(text, kFeatureFL, position);
    if (position >= 0 && !group.empty()) features.groups.push_back(ReadFeatureGroup(group));
  }
  // The TD and UD searches each restart from the beginning of the document.
  position = 0;
  while (true) {
    std::u16string item = GetXmlElementTextFrom(text, kFeatureTD, position);
    if (position < 0) break;
    if (item.empty()) continue;
    // A fresh position for each item, so its UIName is searched after its Name.
    std::int32_t inner = 0;
    std::u16string name = NextText(item, kFeatureName, inner);
    features.technicalDictionaries.emplace_back(std::move(name), NextText(item, kFeatureUIName, inner));
  }
  position = 0;
  while (true) {
    std::u16string entry = GetXmlElementTextFrom(text, kFeatureUD, position);
    if (position < 0) break;
    // Decoded once, matching the single escape TextElement applied when writing.
    if (!entry.empty()) features.userDictionaries.push_back(DecodeMarkupEntities(entry, nullptr));
  }
}

// Built from this session's options and the calling user's dictionary folder.
std::u16string EngineSession::Features() { return MakeFeaturesDocument(options, GetUserDictionaryFolder()); }

}  // namespace engine
