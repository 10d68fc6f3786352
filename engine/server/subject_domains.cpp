/*
 * Maps a subject domain's display name to the code a remote translation server expects, using a
 * table chosen by the language pair and falling back to the lower-cased name. Only the chosen
 * table is searched, so one name can give different codes: "Electrical Engineering" is "elec" for
 * ja to en and "electron" when zh is on either side.
 */
#include "engine/server/subject_domains.h"

#include <span>

#include "engine/common/string_utilities.h"

namespace engine {

namespace {

struct DomainCode {
  std::u16string_view name;
  std::u16string_view code;
};

constexpr DomainCode kJapaneseEnglishDomains[] = {
    {u"Aerospace", u"aero"},
    {u"Architecture", u"archi"},
    {u"Biology", u"bio"},
    {u"Chemical Engineering", u"chemical"},
    {u"Electrical Engineering", u"elec"},
    {u"Heavy Industry", u"plant"},
    {u"Marine Technology", u"ocean"},
    {u"Mechanical Engineering", u"mecha"},
    {u"Medical", u"medical"},
    {u"Metal Engineering", u"metal"},
    {u"Military Affairs", u"defence"},
};

constexpr DomainCode kChineseDomains[] = {
    {u"Actuarial", u"future"},
    {u"Automotive", u"car"},
    {u"General Business", u"trade"},
    {u"Civil Engineering", u"civil"},
    {u"Electrical Engineering", u"electron"},
    {u"Management", u"gnrlm"},
    {u"Mechanical Engineering", u"mechanic"},
};

constexpr DomainCode kRussianDomains[] = {
    {u"Oil/Gas", u"oil"},
};

// Checks run in this order: ja to en exactly, then zh on either side, then ru to ru only; "de" to
// "ru" matches none and gets no table.
std::span<const DomainCode> DomainsOfPair(std::u16string_view source, std::u16string_view target) {
  if (source == u"ja" && target == u"en") return kJapaneseEnglishDomains;
  if (source == u"zh" || target == u"zh") return kChineseDomains;
  if (source == u"ru" && target == u"ru") return kRussianDomains;
  return {};
}

}  // namespace

std::u16string SubjectDomainCode(std::u16string_view sourceLanguage, std::u16string_view targetLanguage,
                                 std::u16string_view displayName) {
  for (const DomainCode& domain : DomainsOfPair(sourceLanguage, targetLanguage)) {
    if (domain.name == displayName) return std::u16string(domain.code);
  }
  // Reached whenever no entry matches exactly, so "medical" under ja to en comes out unchanged
  // through the fallback rather than through the table.
  std::u16string code(displayName);
  MakeLowerWide(code);
  return code;
}

}  // namespace engine
