/*
 * Builds the texts that name a translation direction. Display names fill a per-language pattern,
 * plain pair texts join two strings with " to " under a length cap, and keys add a script mark and
 * a suffix to the narrow pair text. The wide variants narrow through WideToAnsi and reuse the
 * narrow paths. GetLanguagePairDisplayNameFromText splits a pair text with SplitLanguagePair
 * before looking up both codes.
 */
#include "engine/common_locale/language_pairs.h"

#include <cstddef>

#include "engine/common/code_page_codec.h"
#include "engine/common/string_utilities.h"
#include "engine/common/ui_language.h"
#include "engine/common_locale/language_names.h"

namespace engine {
namespace {

// Longer pair texts are cut: callers keep them in 100-byte and 500-unit buffers.
constexpr std::size_t kMaxNarrowPair = 99;
constexpr std::size_t kMaxWidePair = 499;

// UTF-8, which is what the ANSI code page widens from here.
const char* PairPattern(int uiLanguage) {
  // A language without a case here, Dutch included, gets the English pattern even when its names
  // come from its own table, giving "Duits to Russisch".
  switch (uiLanguage) {
    case kUiChinese: return "<1>到<2>";
    case kUiFrench: return "<1> à <2>";
    case kUiGerman: return "<1> nach <2>";
    case kUiItalian: return "Da <1> a <2>";
    case kUiPortuguese: return "<1> para <2>";
    case kUiSpanish: return "<1> a <2>";
    default: return "<1> to <2>";  // Dutch too
  }
}

// Appends first, joint and second, then truncates to maxLength. With a 95-unit first part and
// "bc", the 99-unit cap keeps the first part plus " to " and drops the second.
template <typename String, typename View>
String JoinPair(View first, View second, View joint, std::size_t maxLength) {
  String text;
  text.reserve(first.size() + joint.size() + second.size());
  text.append(first).append(joint).append(second);
  if (text.size() > maxLength) text.resize(maxLength);
  return text;
}

}  // namespace

std::string GetLanguagePairDisplayName(std::string_view sourceCode, std::string_view targetCode) {
  const char* pattern = PairPattern(g_uiLanguage);
  std::string targetName = GetLanguageDisplayName(targetCode);
  std::string sourceName = GetLanguageDisplayName(sourceCode);
  // The source name fills <1> and the target name fills <2>, so the pattern's placeholder order
  // decides which comes first.
  return FormatPlaceholderMessage(pattern, {sourceName, targetName});
}

std::string GetLanguagePairDisplayNameW(std::u16string_view sourceCode, std::u16string_view targetCode) {
  return GetLanguagePairDisplayName(WideToAnsi(sourceCode), WideToAnsi(targetCode));
}

void SplitLanguagePair(std::string_view pairText, std::string* first, std::string* last) {
  std::size_t firstBlank = pairText.find(' ');
  // With no blank, both outputs keep their old values; GetLanguagePairDisplayNameFromText then
  // formats two empty names.
  if (firstBlank == std::string_view::npos) return;
  if (first != nullptr) first->assign(pairText.substr(0, firstBlank));
  // rfind must find a blank here because find did. With a single leading blank, as in " de", first
  // is empty and last is "de".
  if (last != nullptr) last->assign(pairText.substr(pairText.rfind(' ') + 1));
}

std::string GetLanguagePairDisplayNameFromText(std::string_view pairText) {
  std::string first;
  std::string last;
  SplitLanguagePair(pairText, &first, &last);
  return GetLanguagePairDisplayName(first, last);
}

std::string FormatLanguagePairA(std::string_view first, std::string_view second) {
  return JoinPair<std::string, std::string_view>(first, second, " to ", kMaxNarrowPair);
}

std::u16string FormatLanguagePair(std::u16string_view first, std::u16string_view second) {
  return JoinPair<std::u16string, std::u16string_view>(first, second, u" to ", kMaxWidePair);
}

std::string BuildLanguagePairKey(std::u16string_view sourceCode, std::u16string_view targetCode, bool simplified,
                                 std::u16string_view suffix) {
  std::string key = WideToAnsi(FormatLanguagePair(sourceCode, targetCode));
  // Only these exact narrow texts get the mark, after the target code and before the '_'. "EN to
  // zh" and "en to zh_s" get none.
  if (key == "en to zh" || key == "zh to en") key += simplified ? "_s" : "_t";
  key += '_';
  key += WideToAnsi(suffix);
  return key;
}

}  // namespace engine
