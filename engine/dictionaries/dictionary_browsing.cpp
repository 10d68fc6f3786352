/*
 * Turns dictionary server search results into hits for the host. BrowseDictionaries reads the
 * query document, resolves each named dictionary to files through `pathsOf`, and has one
 * DictionaryServerClient search each file. Every record pair it reports passes through
 * MakeBrowseHit, which rebuilds the entry, applies the text and part-of-speech filters and wraps
 * the markup in an "F" element. DictionaryDisplayName gives each hit the dictionary name the host
 * sees.
 */
#include "engine/dictionaries/dictionary_browsing.h"

#include <algorithm>

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/common/markup_entities.h"
#include "engine/common/special_folders.h"
#include "engine/common/string_utilities.h"
#include "engine/dictionaries/dictionary_server_client.h"

namespace engine {

namespace {

// Folders below the user data folder or the engine folder that are dropped from a display name.
constexpr std::string_view kUserFolder = "/User Dictionaries/";
constexpr std::string_view kTechnicalFolder = "/Technical Dictionaries/";

// The letters a headword of the source language may start with, for a walk
// over every entry by its first letter.
std::u16string FirstLetters(const DirectionSettings& direction) {
  std::u16string letters;
  // а to я form one contiguous block; ё lies outside it and is added separately.
  if (direction.sourceLanguage == "ru") {
    for (char16_t c = u'\u0430'; c <= u'\u044F'; ++c) letters += c;
    letters += u'\u0451';  // ё
    return letters;
  }
  for (char16_t c = u'a'; c <= u'z'; ++c) letters += c;
  return letters + u"\u00E4\u00F6\u00FC";  // ä ö ü
}

}  // namespace

// Example: with exeDirectory E, a path of E/User Dictionaries/Med/Terms plus the suffix gives
// "Med\Terms". The suffix is cut at its last occurrence, and only one base folder, the user's or
// the engine's, is removed before the two fixed folders.
std::u16string DictionaryDisplayName(const std::string& path, const std::string& exeDirectory,
                                     const DirectionSettings& direction) {
  // Any path holding the general dictionary's file name shows as System, whatever its folder.
  if (path.find("/DIC/gen" + std::string(direction.dictionaryFileSuffix)) != std::string::npos) {
    return std::u16string(kSystemDictionaryName);
  }
  std::string rest = path;
  const std::size_t suffix = rest.rfind(direction.dictionaryFileSuffix);
  if (suffix != std::string::npos) rest.resize(suffix);
  // User dictionaries lie in the user's data folder, the others beside the engine.
  const std::string userFolder = GetUserDataFolder();
  if (!userFolder.empty() && rest.starts_with(userFolder)) {
    rest.erase(0, userFolder.size());
  } else if (rest.starts_with(exeDirectory)) {
    rest.erase(0, exeDirectory.size());
  }
  if (rest.starts_with(kUserFolder)) rest.erase(0, kUserFolder.size());
  if (rest.starts_with(kTechnicalFolder)) rest.erase(0, kTechnicalFolder.size());
  // Subfolder separators go back to backslashes before the conversion to UTF-16.
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return AnsiToWide(rest);
}

std::optional<std::u16string> MakeBrowseHit(const DictServerRecord& source, const DictServerRecord& translation,
                                            const SearchParams& query, bool unfiltered,
                                            const std::u16string& dictionaryName,
                                            const DirectionSettings& direction) {
  DictionaryEntryFields fields;
  // The source words are read first so a text mismatch rejects the pair before the translation is
  // decoded.
  fields.source = ReadRecordWords(source, static_cast<int>(direction.sourceCodePage));
  if (!unfiltered) {
    // Stored entries keep their capitals; the query's text is lower-cased.
    std::u16string lowered = fields.source;
    MakeLowerLetters(lowered);
    if (lowered != query.text) return std::nullopt;
  }
  fields.translation = ReadRecordWords(translation, static_cast<int>(direction.translationCodePage));
  const DictServerRecord& russian = direction.russianOnSourceSide ? source : translation;
  // Whether the source has more than one word is passed on to the part-of-speech check.
  const bool severalWords = source.bytes[DictServerRecord::kWordCountOffset] > 1;
  if (!fields.DecodeGrammarCodes(russian.Codes(0), query.pos, severalWords, direction)) return std::nullopt;
  fields.semanticFeatures = DecodeSemanticFeatures(translation.bytes[DictServerRecord::kSemanticOffset]);
  fields.dictionary = dictionaryName;
  // The entry markup is escaped as a whole and becomes the text of the "F" element.
  return MakeXmlElement(u"F", EscapeMarkupText(fields.ToMarkup(direction), false, nullptr, false), u"");
}

bool BrowseDictionaries(std::u16string_view queryDocument, const std::string& exeDirectory,
                        const std::function<std::vector<std::string>(const std::u16string&)>& pathsOf,
                        const std::function<void(const std::u16string&)>& put, const DirectionSettings& direction) {
  SearchParams query;
  query.Read(queryDocument);
  // Lower-cased once here, to match MakeBrowseHit's comparison against the lower-cased source
  // text.
  MakeLowerLetters(query.text);
  // Taken before the loop, because an All browse rewrites searchType to Start.
  const bool all = query.searchType == u"All";
  DictionaryServerClient client;
  bool complete = true;
  auto search = [&](const std::string& path) {
    // Read at each call, so Start and Rough searches, and with them every search of an All browse,
    // skip the exact-text check.
    const bool unfiltered = query.searchType == u"Start" || query.searchType == u"Rough";
    const std::u16string name = DictionaryDisplayName(path, exeDirectory, direction);
    // Any search that reports failure makes the result false, but the browse goes on with the next
    // file.
    complete &= client.Search(
        path, query,
        [&](const DictServerRecord& source, const DictServerRecord& translation) {
          if (auto hit = MakeBrowseHit(source, translation, query, unfiltered, name, direction)) put(*hit);
        },
        direction);
  };
  const std::vector<std::u16string> names = query.dictionaries;
  for (const std::u16string& name : names) {
    const std::vector<std::string> paths = pathsOf(name);
    if (all) {
      query.searchType = u"Start";
      // An All browse becomes one Start search per possible first letter over every file of the
      // dictionary.
      for (char16_t letter : FirstLetters(direction)) {
        query.text = std::u16string(1, letter);
        for (const std::string& path : paths) search(path);
      }
    } else {
      for (const std::string& path : paths) search(path);
    }
  }
  return complete;
}

}  // namespace engine
