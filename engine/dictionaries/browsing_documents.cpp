/*
 * Builds and parses the tagged text documents that the dictionary-browsing calls exchange. Every
 * element is made by MakeXmlElement from a tag and a value, and nesting comes from passing
 * already-built elements as the value. Reading uses GetXmlElementText, which takes the first
 * matching element, or ForEachElement, which walks each repeat of a tag. Labels held as 8-bit ANSI
 * text are widened on writing and narrowed on reading. Read methods never clear what an object
 * already holds: lists grow, map keys are added, and scalars are overwritten. SearchParams also
 * tests an entry's two sides and part of speech against a query.
 */
#include "engine/dictionaries/browsing_documents.h"

#include <string>

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/common/string_utilities.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"

namespace engine {
namespace {

namespace schema = UserDictionarySchema;

using schema::kAbbr;
using schema::kAll;
using schema::kAllowedFor;
using schema::kBinding;
using schema::kColumn;
using schema::kD;
using schema::kDI;
using schema::kDictionaryInfo;
using schema::kDictionaryMetaData;
using schema::kEnd;
using schema::kExact;
using schema::kF;
using schema::kField;
using schema::kFields;
using schema::kFieldUINames;
using schema::kP;
using schema::kRough;
using schema::kSearchParams;
using schema::kSearchType;
using schema::kSearchWhere;
using schema::kShown;
using schema::kSize;
using schema::kST;
using schema::kStart;
using schema::kSW;
using schema::kText;
using schema::kType;
using schema::kU;
using schema::kUIName;
using schema::kV;
using schema::kValue;
constexpr std::u16string_view kName = schema::kItemName;
constexpr std::u16string_view kDictionaryName = schema::kDictionaryName;
constexpr std::u16string_view kFieldName = schema::kFieldName;
constexpr std::u16string_view kPOS = schema::kPOSFilter;
constexpr std::u16string_view kDictionary = schema::kDictionaryList;
constexpr std::u16string_view kSourceSide = schema::kSearchWhereSource;
constexpr std::u16string_view kTranslationSide = schema::kSearchWhereTranslation;
constexpr std::u16string_view kBothSides = schema::kSearchWhereBoth;
constexpr std::u16string_view kAnyPos = schema::kAnyPartOfSpeech;

// These only size the reserve calls; every string still grows past them as needed.
constexpr std::size_t kLargeBuffer = 1000;
constexpr std::size_t kSmallBuffer = 100;
constexpr std::size_t kQueryBuffer = 500;

// Values go in as they stand: the readers of these documents decode nothing,
// so escaping here would change what a value reads back as.
std::u16string Leaf(std::u16string_view tag, std::u16string_view value) {
  return MakeXmlElement(tag, value, std::u16string());
}

// A container whose value is elements already made.
std::u16string Container(std::u16string_view tag, std::u16string_view children) {
  // Leaf and Container make the same call; the two names only mark whether the value is plain text
  // or markup already built.
  return MakeXmlElement(tag, children, std::u16string());
}

// Calls `take` with the text of every non-empty `tag` element of `container`.
template <typename Take>
void ForEachElement(std::u16string_view container, std::u16string_view tag, Take take) {
  // position is the search cursor that GetXmlElementTextFrom updates on each call; the loop ends
  // only once it has turned negative, and the text returned by that last call is dropped rather
  // than passed to take.
  std::int32_t position = 0;
  while (true) {
    std::u16string value = GetXmlElementTextFrom(container, tag, position);
    if (position < 0) break;
    // Empty elements are skipped, so an empty SW or AllowedFor adds nothing; this is also what
    // lets ReadFieldEntry read value[0] on every value it receives.
    if (!value.empty()) take(value);
  }
}

std::u16string FormatFieldEntry(std::u16string_view tag, const SearchParamField& item) {
  std::u16string value;
  value.reserve(kLargeBuffer);
  value += Leaf(kName, item.name);
  value += Leaf(kUIName, AnsiToWide(item.uiName));
  // Each allowed-for character becomes its own one-character element in vector order; {U, T}
  // writes two AllowedFor elements, U first.
  for (char16_t c : item.allowedFor) value += Leaf(kAllowedFor, std::u16string_view(&c, 1));
  return Container(tag, value);
}

SearchParamField ReadFieldEntry(std::u16string_view element) {
  SearchParamField item;
  item.name = GetXmlElementText(element, kName);
  // Narrowed back to the ANSI code page, the inverse of the widening in FormatFieldEntry.
  item.uiName = WideToAnsi(GetXmlElementText(element, kUIName));
  // Only the first character of each element is kept, so an AllowedFor of "UT" reads back as U
  // alone.
  ForEachElement(element, kAllowedFor, [&](const std::u16string& value) { item.allowedFor.push_back(value[0]); });
  return item;
}

template <typename Item, typename FormatItem>
std::u16string FormatList(std::u16string_view tag, const std::vector<Item>& items, FormatItem formatItem) {
  std::u16string value;
  value.reserve(kLargeBuffer);
  // An empty list still yields its container, e.g. "<SearchWhere></SearchWhere>" followed by a
  // newline.
  for (const Item& item : items) value += formatItem(item);
  return Container(tag, value);
}

template <typename Item, typename ReadItem>
void ReadList(std::u16string_view document, std::u16string_view listTag, std::u16string_view itemTag,
              std::vector<Item>& items, ReadItem readItem) {
  // Only the first listTag element is searched, and items are appended to whatever the vector
  // already holds.
  std::u16string list = GetXmlElementText(document, listTag);
  ForEachElement(list, itemTag, [&](const std::u16string& element) { items.push_back(readItem(element)); });
}

std::u16string DecimalText(std::int32_t number) {
  // std::to_string keeps the sign, so -3 gives "-3"; these ASCII characters widen one to one into
  // char16_t.
  std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string FormatSearchWhereItem(const SearchParamField& item) { return FormatFieldEntry(kSW, item); }

std::u16string FormatSearchTypeItem(const SearchParamField& item) { return FormatFieldEntry(kST, item); }

std::u16string FormatPosItem(const SearchParamChoice& item) {
  std::u16string value;
  value.reserve(kLargeBuffer);
  value += Leaf(kName, item.name);
  value += Leaf(kAbbr, AnsiToWide(item.abbr));
  return Container(kP, value);
}

std::u16string FormatFieldItem(const SearchParamValue& item) {
  std::u16string value;
  value.reserve(kLargeBuffer);
  value += Leaf(kName, item.name);
  value += Leaf(kUIName, AnsiToWide(item.uiName));
  value += Leaf(kBinding, item.binding);
  value += Leaf(kType, item.type);
  value += Leaf(kColumn, DecimalText(item.column));
  // Written as 1 or 0; ReadFieldItem treats only exactly "1" as true.
  value += Leaf(kShown, item.shown ? u"1" : u"0");
  return Container(kF, value);
}

SearchParamField ReadSearchWhereItem(std::u16string_view element) { return ReadFieldEntry(element); }

SearchParamField ReadSearchTypeItem(std::u16string_view element) { return ReadFieldEntry(element); }

SearchParamChoice ReadPosItem(std::u16string_view element) {
  SearchParamChoice item;
  item.name = GetXmlElementText(element, kName);
  item.abbr = WideToAnsi(GetXmlElementText(element, kAbbr));
  return item;
}

SearchParamValue ReadFieldItem(std::u16string_view element) {
  SearchParamValue item;
  item.name = GetXmlElementText(element, kName);
  item.uiName = WideToAnsi(GetXmlElementText(element, kUIName));
  // Lookup is by tag, so reading Type before Binding, unlike the writing order, changes nothing.
  item.type = GetXmlElementText(element, kType);
  item.binding = GetXmlElementText(element, kBinding);
  // WideToInt converts the column text; the tests expect "40px" to read as 40 and "-" as 0.
  item.column = WideToInt(GetXmlElementText(element, kColumn));
  // Any other text, such as "true" or an absent Shown, gives false.
  item.shown = GetXmlElementText(element, kShown) == u"1";
  return item;
}

std::u16string DictionaryMetaData::Format() const {
  std::u16string value;
  value.reserve(kLargeBuffer);
  value += FormatList(kSearchWhere, searchWhere, FormatSearchWhereItem);
  value += FormatList(kSearchType, searchType, FormatSearchTypeItem);
  value += FormatList(kPOS, pos, FormatPosItem);
  value += FormatList(kFields, fields, FormatFieldItem);
  return Container(kDictionaryMetaData, value);
}

void DictionaryMetaData::Read(std::u16string_view document) {
  // text is replaced by the whole document, while the four lists below are appended to.
  text.assign(document);
  // Each list tag is searched from the start of the whole document, so the four lists may appear
  // in any order.
  ReadList(document, kSearchWhere, kSW, searchWhere, ReadSearchWhereItem);
  ReadList(document, kSearchType, kST, searchType, ReadSearchTypeItem);
  ReadList(document, kPOS, kP, pos, ReadPosItem);
  ReadList(document, kFields, kF, fields, ReadFieldItem);
}

void SearchParams::Read(std::u16string_view document) {
  // Each scalar is overwritten with the first matching element, or with empty text when the tag is
  // absent; entities are not decoded.
  searchWhere = GetXmlElementText(document, kSearchWhere);
  searchType = GetXmlElementText(document, kSearchType);
  pos = GetXmlElementText(document, kPOS);
  text = GetXmlElementText(document, kText);
  std::u16string list = GetXmlElementText(document, kDictionary);
  // Names are appended to the existing list; empty D elements add nothing, and a D outside the
  // first Dictionary is not read.
  ForEachElement(list, kD, [&](const std::u16string& name) { dictionaries.push_back(name); });
}

std::u16string SearchParams::Format() const {
  std::u16string names;
  names.reserve(kQueryBuffer);
  // Names go out unescaped, so "A&amp;B" is written exactly as stored.
  for (const std::u16string& name : dictionaries) names += Leaf(kD, name);
  std::u16string value;
  value.reserve(kQueryBuffer);
  value += Leaf(kSearchWhere, searchWhere);
  value += Leaf(kSearchType, searchType);
  value += Leaf(kPOS, pos);
  value += Leaf(kText, text);
  value += Container(kDictionary, names);
  return Container(kSearchParams, value);
}

bool SearchParams::Matches(std::u16string_view source, std::u16string_view translation,
                           std::u16string_view partOfSpeech) const {
  // Part of speech is checked first, so a mismatch rejects the entry whichever side is searched.
  if (!PosMatches(partOfSpeech)) return false;
  if (searchWhere == kSourceSide) return TextMatches(source);
  if (searchWhere == kTranslationSide) return TextMatches(translation);
  if (searchWhere == kBothSides) return TextMatches(source) || TextMatches(translation);
  // A searchWhere other than the three side codes, including one differing only in case, matches
  // nothing.
  return false;
}

bool SearchParams::TextMatches(std::u16string_view word) const {
  // searchType must equal a code exactly; any other value, including an empty one or a different
  // case, makes TextMatches false.
  if (searchType == kAll) return true;
  // Only the first text.size() units are compared, ignoring case, so an empty text matches every
  // word; "HA" matches "haus", but "haus" does not match "ha".
  if (searchType == kStart) return EqualNoCaseNW(word, text, static_cast<int>(text.size()));
  // ends_with is case-sensitive, unlike the other types: "us" ends "Haus" but "US" does not.
  if (searchType == kEnd) return word.ends_with(text);
  // Exact and Rough are handled the same way here: equal length and equal text when case is
  // ignored.
  if (searchType == kExact || searchType == kRough) return word.size() == text.size() && EqualNoCaseW(word, text);
  return false;
}

bool SearchParams::PosMatches(std::u16string_view partOfSpeech) const {
  // kAnyPos accepts every part of speech; otherwise the match is exact and case-sensitive.
  return pos == kAnyPos || pos == partOfSpeech;
}

bool SearchParams::IsComplete(int minimumLength) const {
  // Only emptiness is checked here, not whether the codes are ones Matches knows.
  if (searchWhere.empty() || searchType.empty() || pos.empty() || dictionaries.empty()) return false;
  return TextLengthSuffices(text.size(), searchType, minimumLength);
}

bool TextLengthSuffices(std::size_t length, std::u16string_view searchType, int minimumLength) {
  // All needs no text, Start and End need at least minimumLength units, and every other type,
  // known or not, needs at least one unit.
  if (searchType == kAll) return true;
  if (searchType == kStart || searchType == kEnd) {
    // Both sides are widened to a signed type so a negative minimum stays negative; converted to
    // size_t it would become huge and reject every length. E.g. length 0 with minimum -1 passes.
    return static_cast<long long>(length) >= static_cast<long long>(minimumLength);
  }
  return length > 0;
}

// emplace does nothing when the name is already a key, which is how the first size wins.
void DictionaryInfoList::Add(const std::u16string& name, const std::u16string& size) { entries_.emplace(name, size); }

std::u16string DictionaryInfoList::GetSize(const std::u16string& name) const {
  auto found = entries_.find(name);
  // An unknown name gives empty text rather than an error.
  return found == entries_.end() ? std::u16string() : found->second;
}

void DictionaryInfoList::Read(std::u16string_view document) {
  // DI elements are read wherever they stand in the document; repeated names keep their first size
  // through Add.
  ForEachElement(document, kDI, [&](const std::u16string& element) {
    Add(GetXmlElementText(element, kDictionaryName), GetXmlElementText(element, kSize));
  });
}

std::u16string DictionaryInfoList::Format() const {
  std::u16string value;
  value.reserve(kLargeBuffer);
  // Map order writes names by code unit, so "System" comes before "b".
  for (const auto& [name, size] : entries_) {
    std::u16string entry;
    entry.reserve(kSmallBuffer);
    entry += Leaf(kDictionaryName, name);
    entry += Leaf(kSize, size);
    value += Container(kDI, entry);
  }
  return Container(kDictionaryInfo, value);
}

void FieldValueTable::Set(const std::u16string& field, const std::u16string& code, const std::u16string& label) {
  // operator[] creates the field's inner map on first use and overwrites the label of a code
  // already present.
  fields_[field][code] = label;
}

std::u16string FieldValueTable::GetUIValue(const std::u16string& field, const std::u16string& code) const {
  auto values = fields_.find(field);
  // An unknown field and an unknown code both give empty text.
  if (values == fields_.end()) return std::u16string();
  auto found = values->second.find(code);
  return found == values->second.end() ? std::u16string() : found->second;
}

void FieldValueTable::Read(std::u16string_view document) {
  ForEachElement(document, kField, [&](const std::u16string& element) {
    // The field name is the first Name inside the Field element; ReadValues then scans that same
    // element for its Value entries.
    ReadValues(GetXmlElementText(element, kFieldName), element);
  });
}

void FieldValueTable::ReadValues(const std::u16string& field, std::u16string_view fieldElement) {
  ForEachElement(fieldElement, kValue, [&](const std::u16string& element) {
    // A later Value with the same code replaces the earlier label through Set.
    Set(field, GetXmlElementText(element, kV), GetXmlElementText(element, kU));
  });
}

std::u16string FieldValueTable::Format() const {
  std::u16string document;
  document.reserve(kLargeBuffer);
  // Fields and codes come out in code-unit order, so upper-case codes precede lower-case ones:
  // "Noun", "Verb", then "noun".
  for (const auto& [field, values] : fields_) {
    std::u16string entry;
    entry.reserve(kLargeBuffer);
    entry += Leaf(kFieldName, field);
    for (const auto& [code, label] : values) {
      std::u16string value;
      value.reserve(kSmallBuffer);
      value += Leaf(kV, code);
      value += Leaf(kU, label);
      entry += Container(kValue, value);
    }
    document += Container(kField, entry);
  }
  return Container(kFieldUINames, document);
}

}  // namespace engine
