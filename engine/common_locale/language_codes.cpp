/*
 * Keeps two fixed lists of two-letter language codes and their combination. The lists are built
 * into vectors once, on first use, and shared read-only. The getters return copies of them, and
 * membership is an exact search in the chosen list.
 */
#include "engine/common_locale/language_codes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char16_t* kPrimaryCodes[] = {
    u"en", u"ar", u"zh", u"nl", u"fa", u"fr", u"de", u"he", u"id", u"it",
    u"ja", u"ko", u"pl", u"pt", u"ru", u"es", u"tl", u"tr", u"uk",
};

constexpr const char16_t* kAdditionalCodes[] = {
    u"af", u"sq", u"be", u"bg", u"ca", u"hr", u"cs", u"da", u"et", u"fi", u"gl", u"el",
    u"ht", u"hi", u"hu", u"is", u"ga", u"lv", u"lt", u"mk", u"ms", u"ml", u"mt", u"no",
    u"ro", u"sr", u"sk", u"sl", u"sw", u"sv", u"th", u"vi", u"cy", u"yi",
};

struct LanguageCodeLists {
  std::vector<std::u16string> primary;
  std::vector<std::u16string> additional;
  std::vector<std::u16string> all;
};

LanguageCodeLists BuildLists() {
  LanguageCodeLists lists;
  lists.primary.assign(std::begin(kPrimaryCodes), std::end(kPrimaryCodes));
  lists.additional.assign(std::begin(kAdditionalCodes), std::end(kAdditionalCodes));
  // The combined list is the additional codes followed by the primary ones, 34 plus 19 giving 53.
  lists.all = lists.additional;
  lists.all.insert(lists.all.end(), lists.primary.begin(), lists.primary.end());
  return lists;
}

// Filled on first use, exactly once even when threads race for it, and all
// or nothing: a filling cut short by memory exhaustion is tried again.
const LanguageCodeLists& InitLanguageCodeLists() {
  static const LanguageCodeLists lists = BuildLists();
  return lists;
}

}  // namespace

// Returns a copy, so a caller that changes its vector cannot change the shared lists.
std::vector<std::u16string> GetPrimaryLanguageCodes() { return InitLanguageCodeLists().primary; }

std::vector<std::u16string> GetLanguageCodes(bool includePrimary) {
  const LanguageCodeLists& lists = InitLanguageCodeLists();
  return includePrimary ? lists.all : lists.additional;
}

// Compares whole strings, so case, length, blanks and embedded nulls all have to match exactly.
bool IsListedLanguageCode(std::u16string_view code, bool includePrimary) {
  const LanguageCodeLists& lists = InitLanguageCodeLists();
  const std::vector<std::u16string>& list = includePrimary ? lists.all : lists.additional;
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace engine
