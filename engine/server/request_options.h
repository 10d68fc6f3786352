#pragma once
// The options of one engine call: the host's option list ("t:Option" items
// with a "Name" attribute) read into a map, plus the three language codes
// every call needs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using OptionMap = std::map<std::u16string, std::u16string, std::less<>>;

// Option keys.
inline constexpr std::u16string_view kOptionSourceLanguage = u"SourceLanguage";
inline constexpr std::u16string_view kOptionTranslationLanguage = u"TranslationLanguage";
inline constexpr std::u16string_view kOptionUILanguage = u"UILanguage";
inline constexpr std::u16string_view kOptionCorrespondingWord = u"CorrespondingWord";
inline constexpr std::u16string_view kOptionCorrespondingWordDefault = u"0";
inline constexpr std::u16string_view kOptionTranslationFormat = u"TranslationFormat";
inline constexpr std::u16string_view kOptionTransVersion = u"TransVersion";
inline constexpr std::u16string_view kOptionHtml = u"HTML";
inline constexpr std::u16string_view kOptionRtf = u"RTF";
inline constexpr std::u16string_view kOptionDoc = u"DOC";
inline constexpr std::u16string_view kOptionPdf = u"PDF";
inline constexpr std::u16string_view kOptionXml = u"XML";
inline constexpr std::u16string_view kOptionUnknown = u"unknown";
inline constexpr std::u16string_view kOptionExcludeSystemDictionary = u"kExcludeSystemDictionary";
inline constexpr std::u16string_view kOptionDetectSourceLanguage = u"DetectSourceLanguage";
inline constexpr std::u16string_view kOptionUseSimplifiedChinese = u"UseSimplifiedChineseLanguage";
inline constexpr std::u16string_view kOptionModifyWebPageLinks = u"ModifyWebPageLinks";
inline constexpr std::u16string_view kOptionBaseRefForWebPage = u"BaseRefForWebPage";
inline constexpr std::u16string_view kOptionSetCharSetToUtf8 = u"SetCharSetForWebPageToUTF8";
inline constexpr std::u16string_view kOptionTrue = u"1";
inline constexpr std::u16string_view kOptionDictionary = u"Dictionary";
inline constexpr std::u16string_view kOptionPrivateCommand = u"PrivateCommand";

// The three fixed pieces of one option item.
inline constexpr std::u16string_view kOptionItemOpen = u"<t:Option Name=\"";
inline constexpr std::u16string_view kOptionItemSeparator = u"\">";
inline constexpr std::u16string_view kOptionItemClose = u"</t:Option>";

// Element names of a text's result and of the segment records.
inline constexpr std::u16string_view kElementTranslation = u"Translation";
inline constexpr std::u16string_view kElementErrors = u"Errors";
inline constexpr std::u16string_view kElementStart = u"Start";
inline constexpr std::u16string_view kElementLength = u"Length";
inline constexpr std::u16string_view kElementOrigStartWS = u"OrigStartWS";
inline constexpr std::u16string_view kElementOrigEndWS = u"OrigEndWS";
inline constexpr std::u16string_view kElementSentence = u"Sentence";
inline constexpr std::u16string_view kElementAlternativesInfo = u"AlternativesInfo";

// Document format names.
inline constexpr std::string_view kFormatRtf = "rtf";
inline constexpr std::string_view kFormatHtml = "html";
inline constexpr std::string_view kFormatText = "text";
inline constexpr std::string_view kFormatDoc = "doc";
inline constexpr std::string_view kFormatPdf = "pdf";
inline constexpr std::string_view kFormatXml = "xml";
// How much of a text the detection of its format reads.
inline constexpr std::size_t kSniffedLength = 500;

// Reads the next complete item at or after `position`; false (key and value
// empty) when there is none, when the next item is incomplete or when its
// name is empty. On success `position` is just past the item.
bool ReadOneOption(std::u16string_view text, std::u16string& key, std::u16string& value,
                   std::size_t& position);
// Every item up to the first unreadable one; the first occurrence of a key wins.
OptionMap ReadOptionList(std::u16string_view text);
// Items in key order joined by one line feed; nothing is escaped.
std::u16string FormatOptionList(const OptionMap& options);

// Exactly "1", "TRUE", "true" or "True".
bool IsTrueString(std::u16string_view text);
std::u16string IntToWString(std::int32_t value);

class TranslationOptions {
 public:
  void SetOptions(std::u16string_view optionText);

  // The key's value or the default. An empty map is first filled from the
  // stored text; `remove` takes a found key out of the map only.
  std::u16string LookupOption(std::u16string_view key, std::u16string_view defaultValue, bool remove);
  std::u16string GetOption(std::u16string_view key, std::u16string_view defaultValue) const;
  bool GetBoolOption(std::u16string_view key, bool defaultValue) const;
  bool HasOption(std::u16string_view key) const;
  void SetOption(std::u16string_view key, std::u16string_view value, bool reformat);

  // prefix + "0", prefix + "1", ... up to the first key that is absent or
  // has an empty value.
  std::vector<std::u16string> GetOptionList(std::u16string_view prefix) const;
  // The values of GetOptionList's keys, in order.
  std::vector<std::u16string> GetReferencedOptions(std::u16string_view prefix) const;

  // The older request format (older_request.cpp).
  void ReadFilteredOptionList(std::u16string_view text);
  void ReadOlderRequest(std::u16string_view request);
  std::string DetectTranslationFormat(std::u16string_view textToTranslate);

  std::int32_t transVersion = 1;
  std::u16string sourceLanguage;
  std::u16string translationLanguage;
  std::u16string uiLanguage;
  std::u16string optionText;
  std::u16string masterOptions;
  std::string translationFormat;
  bool allowUserDictionaries = true;
  bool allowTechnicalDictionaries = true;
  OptionMap options;

 private:
  // The map, or when it is empty the items of the stored text.
  const OptionMap& LookupMap(OptionMap& scratch) const;
};

// Both sides whose text and map are set get their text rewritten from the map
// first; then the version, the texts and the formats are compared.
bool SameTranslationOptions(TranslationOptions& a, TranslationOptions& b);

// A dictionary or folder name from the host that may safely be joined to its
// folder: not empty, no lossy conversion to the system code page, "\"-separated
// components that are neither empty nor "." or "..", and no "/", ":", "*", "?",
// quote, "<", ">", "|", control character or bidirectional control.
bool IsConfinedName(std::u16string_view name);

struct SegmentPositions {
  std::int32_t origStartWS = 0;
  std::int32_t start = 0;
  std::int32_t length = 0;
  std::int32_t origEndWS = 0;

  bool Read(std::u16string_view text);
  std::u16string Format() const;
};

}  // namespace engine
