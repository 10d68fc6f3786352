/*
 * Reads a request in the older format into TranslationOptions, and picks the format of the text to
 * translate. ReadOlderRequest first takes the languages from their elements and cuts the
 * MasterOptions element out of a working copy. It then URL-decodes and filters the t:Options list,
 * applies the version default and turns AddDictionary into a numbered TDs_ item. Only after all
 * that is optionText built from the result. The dictionary switches are read from the registry
 * first, because the filter depends on them.
 */
#include "engine/server/older_request.h"

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/common/registry.h"
#include "engine/common/string_utilities.h"
#include "engine/common_locale/url_encoding.h"
#include "engine/server/request_options.h"
#include "engine/server/subject_domains.h"

namespace engine {

namespace {

constexpr std::u16string_view kRequestSourceLanguage = u"t:sourceLang";
constexpr std::u16string_view kRequestTargetLanguage = u"t:targetLang";
constexpr std::u16string_view kRequestUiLanguage = u"t:uiLang";
constexpr std::u16string_view kRequestOptions = u"t:Options";
constexpr std::u16string_view kRequestMasterOptions = u"MasterOptions";
constexpr std::u16string_view kOptionAddDictionary = u"AddDictionary";
constexpr std::u16string_view kUserDictionaryPrefix = u"UDs_";
constexpr std::u16string_view kTechnicalDictionaryPrefix = u"TDs_";

}  // namespace

std::u16string GetPrefixedElementText(std::u16string_view text, std::u16string_view elementName) {
  std::u16string value = GetXmlElementText(text, elementName);
  // Only a name of at least three characters whose second character is ':' falls back, dropping
  // two characters, so 't:Options' becomes 'Options'. An element that is present but empty falls
  // back too.
  if (value.empty() && elementName.size() > 2 && elementName[1] == u':') {
    value = GetXmlElementText(text, elementName.substr(2));
  }
  return value;
}

void TranslationOptions::ReadFilteredOptionList(std::u16string_view text) {
  // Replaces any earlier options but leaves optionText as it was.
  options.clear();
  std::u16string key, value;
  std::size_t position = 0;
  while (ReadOneOption(text, key, value, position)) {
    std::u16string_view name = key;
    // Prefixes are matched case-sensitively at the start of the key.
    if (!allowUserDictionaries && name.starts_with(kUserDictionaryPrefix)) continue;
    if (!allowTechnicalDictionaries && name.starts_with(kTechnicalDictionaryPrefix)) continue;
    options.emplace(std::move(key), std::move(value));
  }
}

void TranslationOptions::ReadOlderRequest(std::u16string_view request) {
  allowUserDictionaries = CanUseUserDictionaries();
  allowTechnicalDictionaries = CanUseTechnicalDictionaries();
  sourceLanguage = GetPrefixedElementText(request, kRequestSourceLanguage);
  translationLanguage = GetPrefixedElementText(request, kRequestTargetLanguage);
  uiLanguage = GetPrefixedElementText(request, kRequestUiLanguage);

  // The MasterOptions text is removed from a copy so that a t:Options element nested inside it is
  // not taken for the request's own.
  std::u16string working(request);
  std::int32_t position = 0;
  masterOptions = GetXmlElementTextFrom(request, kRequestMasterOptions, position);
  if (!masterOptions.empty()) working.erase(static_cast<std::size_t>(position), masterOptions.size());

  ReadFilteredOptionList(UrlDecodeW(GetPrefixedElementText(working, kRequestOptions)));
  // Passing true takes the option out of the list once it is read, as the tests show for
  // TransVersion and AddDictionary; a missing version reads as 0.
  transVersion = WideToInt(LookupOption(kOptionTransVersion, u"0", true));
  // Version 0 requests get the CorrespondingWord default unless they sent their own.
  if (transVersion == 0 && options.find(kOptionCorrespondingWord) == options.end()) {
    options.emplace(kOptionCorrespondingWord, kOptionCorrespondingWordDefault);
  }
  if (allowTechnicalDictionaries) {
    std::u16string domain = LookupOption(kOptionAddDictionary, u"", true);
    if (!domain.empty()) {
      std::u16string key(kTechnicalDictionaryPrefix);
      // The new key counts the TDs_ items already present, so with TDs_0 present it becomes TDs_1.
      // With TDs_0 and TDs_2 present the count is 2, and insert_or_assign replaces TDs_2.
      key += IntToWString(static_cast<std::int32_t>(GetOptionList(kTechnicalDictionaryPrefix).size()));
      options.insert_or_assign(std::move(key), SubjectDomainCode(sourceLanguage, translationLanguage, domain));
    }
  }
  // Rebuilt from the options as filtered and completed above.
  optionText = FormatOptionList(options);
}

std::string TranslationOptions::DetectTranslationFormat(std::u16string_view textToTranslate) {
  // An explicit TranslationFormat wins, except 'txt' in any case, which stays text and is then
  // sniffed. Otherwise the first true flag in the order HTML, RTF, DOC, PDF, XML decides, so RTF
  // wins over PDF.
  std::string format(kFormatText);
  std::string named = WideToAnsi(GetOption(kOptionTranslationFormat, u""));
  if (!named.empty()) {
    format = EqualNoCase(named, "txt") ? std::string(kFormatText) : named;
  } else {
    const std::pair<std::u16string_view, std::string_view> kFlags[] = {
        {kOptionHtml, kFormatHtml}, {kOptionRtf, kFormatRtf}, {kOptionDoc, kFormatDoc},
        {kOptionPdf, kFormatPdf},   {kOptionXml, kFormatXml},
    };
    for (const auto& [key, name] : kFlags) {
      if (IsTrueString(GetOption(key, u"0"))) {
        format = name;
        break;
      }
    }
  }
  if (format == kFormatText) {
    // Only the first kSniffedLength characters are lowercased and searched. The XML declaration is
    // tested first, so an XML document containing an html tag stays xml.
    std::u16string head(textToTranslate.substr(0, kSniffedLength));
    MakeLowerWide(head);
    if (head.find(u"<?xml version") != std::u16string::npos) {
      format = kFormatXml;
    } else if (head.find(u"<!doctype html") != std::u16string::npos || head.find(u"<html") != std::u16string::npos) {
      format = kFormatHtml;
    }
  }
  translationFormat = format;
  return format;
}

}  // namespace engine
