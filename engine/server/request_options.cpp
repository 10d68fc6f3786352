/*
 * Reads, writes and queries the host's option list, a run of <t:Option Name="key">value</t:Option>
 * items. ReadOneOption scans one item by plain substring search, ReadOptionList repeats it into a
 * map, and FormatOptionList writes a map back in key order. TranslationOptions keeps both the text
 * and the map: lookups use the map when it has entries and otherwise parse the text, so the two
 * can differ after removals or after SetOption without reformatting. Helpers for true strings,
 * integers, host-given folder names and segment position records complete it.
 */
#include "engine/server/request_options.h"

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/common/string_utilities.h"

namespace engine {

// Offsets are in code units. The name runs to the first `">` after the open piece, and the value
// to the first close piece after that; nothing is unescaped. On failure the position moves past
// the part already matched.
bool ReadOneOption(std::u16string_view text, std::u16string& key, std::u16string& value,
                   std::size_t& position) {
  key.clear();
  value.clear();
  if (position > text.size()) return false;
  std::size_t open = text.find(kOptionItemOpen, position);
  if (open == std::u16string_view::npos) return false;
  std::size_t nameStart = open + kOptionItemOpen.size();
  std::size_t separator = text.find(kOptionItemSeparator, nameStart);
  // An empty name, as in Name="">, fails like a missing separator, and that ends ReadOptionList's
  // loop.
  if (separator == std::u16string_view::npos || separator == nameStart) {
    position = nameStart;
    return false;
  }
  std::size_t valueStart = separator + kOptionItemSeparator.size();
  std::size_t close = text.find(kOptionItemClose, valueStart);
  if (close == std::u16string_view::npos) {
    position = valueStart;
    return false;
  }
  key.assign(text.substr(nameStart, separator - nameStart));
  value.assign(text.substr(valueStart, close - valueStart));
  position = close + kOptionItemClose.size();
  return true;
}

OptionMap ReadOptionList(std::u16string_view text) {
  OptionMap options;
  std::u16string key, value;
  std::size_t position = 0;
  while (ReadOneOption(text, key, value, position)) options.emplace(std::move(key), std::move(value));
  return options;
}

// std::map orders by code unit, so "Z" comes before "a". Only line feeds separate the items, and
// none follows the last.
std::u16string FormatOptionList(const OptionMap& options) {
  std::u16string text;
  for (const auto& [key, value] : options) {
    if (!text.empty()) text += u'\n';
    text += kOptionItemOpen;
    text += key;
    text += kOptionItemSeparator;
    text += value;
    text += kOptionItemClose;
  }
  return text;
}

bool IsTrueString(std::u16string_view text) {
  return text == u"1" || text == u"TRUE" || text == u"true" || text == u"True";
}

std::u16string IntToWString(std::int32_t value) {
  // Widened first so that the smallest value has a positive counterpart.
  std::int64_t wide = value;
  bool negative = wide < 0;
  if (negative) wide = -wide;
  std::u16string digits;
  // Digits are prepended least significant first: -305 builds 5, 05, 305, then "-305". The do loop
  // gives "0" for zero.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + wide % 10));
    wide /= 10;
  } while (wide != 0);
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

// The map is filled before the three GetOption calls, so they read it instead of parsing the text
// again. Absent language keys give empty strings.
void TranslationOptions::SetOptions(std::u16string_view optionText) {
  this->optionText.assign(optionText);
  options = ReadOptionList(optionText);
  sourceLanguage = GetOption(kOptionSourceLanguage, u"");
  translationLanguage = GetOption(kOptionTranslationLanguage, u"");
  uiLanguage = GetOption(kOptionUILanguage, u"");
}

// A non-empty map always wins over the text. An empty one costs a fresh parse into the caller's
// scratch map on every const lookup.
const OptionMap& TranslationOptions::LookupMap(OptionMap& scratch) const {
  if (!options.empty()) return options;
  scratch = ReadOptionList(optionText);
  return scratch;
}

std::u16string TranslationOptions::LookupOption(std::u16string_view key, std::u16string_view defaultValue,
                                                bool remove) {
  // Unlike the const lookups, this keeps the parsed map, so a removal sticks. If removals empty
  // the map, the next lookup parses the text again.
  if (options.empty()) options = ReadOptionList(optionText);
  auto found = options.find(key);
  if (found == options.end()) return std::u16string(defaultValue);
  std::u16string value = found->second;
  if (remove) options.erase(found);
  return value;
}

std::u16string TranslationOptions::GetOption(std::u16string_view key, std::u16string_view defaultValue) const {
  OptionMap scratch;
  const OptionMap& map = LookupMap(scratch);
  auto found = map.find(key);
  return found == map.end() ? std::u16string(defaultValue) : found->second;
}

bool TranslationOptions::GetBoolOption(std::u16string_view key, bool defaultValue) const {
  // The default is passed as "1" or "0", so a missing key yields it. A present value is true only
  // in IsTrueString's four spellings.
  return IsTrueString(GetOption(key, defaultValue ? u"1" : u"0"));
}

bool TranslationOptions::HasOption(std::u16string_view key) const {
  OptionMap scratch;
  const OptionMap& map = LookupMap(scratch);
  return map.find(key) != map.end();
}

// The map is not filled from the text first, and with `reformat` the text is rewritten from the
// map alone.
void TranslationOptions::SetOption(std::u16string_view key, std::u16string_view value, bool reformat) {
  options.insert_or_assign(std::u16string(key), std::u16string(value));
  if (reformat) optionText = FormatOptionList(options);
}

std::vector<std::u16string> TranslationOptions::GetOptionList(std::u16string_view prefix) const {
  OptionMap scratch;
  const OptionMap& map = LookupMap(scratch);
  std::vector<std::u16string> keys;
  // Every listed key is a distinct map entry, so the map's size bounds the loop.
  for (std::size_t n = 0; n < map.size(); ++n) {
    std::u16string key(prefix);
    key += IntToWString(static_cast<std::int32_t>(n));
    auto found = map.find(key);
    // e.g. with UDs_0, UDs_1 and UDs_10 in a map of 3, n=2 finds no UDs_2 and stops, so UDs_10 is
    // never listed.
    if (found == map.end() || found->second.empty()) break;
    keys.push_back(std::move(key));
  }
  return keys;
}

std::vector<std::u16string> TranslationOptions::GetReferencedOptions(std::u16string_view prefix) const {
  std::vector<std::u16string> values;
  for (const std::u16string& key : GetOptionList(prefix)) values.push_back(GetOption(key, u""));
  return values;
}

bool SameTranslationOptions(TranslationOptions& a, TranslationOptions& b) {
  for (TranslationOptions* side : {&a, &b}) {
    // A side with an empty map keeps its text as given. The rewrite makes item order and line
    // breaks irrelevant to the comparison, and it changes the caller's objects.
    if (!side->optionText.empty() && !side->options.empty()) side->optionText = FormatOptionList(side->options);
  }
  return a.transVersion == b.transVersion && a.optionText == b.optionText &&
         a.translationFormat == b.translationFormat;
}

namespace {

// The bidirectional controls (ALM, LRM, RLM, the embeddings, overrides and
// isolates): a name holding one shows a host something other than what it
// is.
bool IsBidiControl(char16_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool IsConfinedName(std::u16string_view name) {
  if (name.empty()) return false;
  // A round trip through the system code page must give back the same name, so characters that
  // page cannot hold fail.
  if (AnsiToWide(WideToAnsi(name)) != name) return false;
  constexpr std::u16string_view kForbidden = u"/:*?\"<>|";
  std::size_t componentStart = 0;
  // The loop runs to i == size so the last component is checked too. A leading, trailing or
  // doubled "\" leaves an empty component.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == u'\\') {
      std::u16string_view component = name.substr(componentStart, i - componentStart);
      if (component.empty() || component == u"." || component == u"..") return false;
      componentStart = i + 1;
      continue;
    }
    // Code units below 0x20 include NUL, so an embedded NUL fails.
    if (name[i] < 0x20 || name[i] == 0x7F || IsBidiControl(name[i]) ||
        kForbidden.find(name[i]) != std::u16string_view::npos) {
      return false;
    }
  }
  return true;
}

// Always reports success; the tests show an absent element reading as 0.
bool SegmentPositions::Read(std::u16string_view text) {
  origStartWS = WideToInt(GetXmlElementText(text, kElementOrigStartWS));
  start = WideToInt(GetXmlElementText(text, kElementStart));
  length = WideToInt(GetXmlElementText(text, kElementLength));
  origEndWS = WideToInt(GetXmlElementText(text, kElementOrigEndWS));
  return true;
}

// Writes the four values in a fixed order inside one Sentence element. Read finds them by name, so
// their order does not matter to it.
std::u16string SegmentPositions::Format() const {
  std::u16string inner = MakeXmlElement(kElementOrigStartWS, IntToWString(origStartWS), u"");
  inner += MakeXmlElement(kElementStart, IntToWString(start), u"");
  inner += MakeXmlElement(kElementLength, IntToWString(length), u"");
  inner += MakeXmlElement(kElementOrigEndWS, IntToWString(origEndWS), u"");
  return MakeXmlElement(kElementSentence, inner, u"");
}

}  // namespace engine
