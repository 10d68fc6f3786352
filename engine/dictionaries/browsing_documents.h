// The four documents the dictionary-browsing calls exchange with the host:
// the search-parameter description, a browse query, the dictionary sizes and
// the field-value catalogue. Elements are "<name>value</name>\n" without
// attributes. Writers escape the text they place between tags; readers take
// the first exact start tag and decode nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An entry of "SearchWhere" or "SearchType". Labels are 8-bit text in the
// ANSI code page.
struct SearchParamField {
  std::u16string name;
  std::string uiName;
  std::vector<char16_t> allowedFor;
};

// An entry of "POS": a part-of-speech code and its abbreviation.
struct SearchParamChoice {
  std::u16string name;
  std::string abbr;
};

// An entry of "Fields": one field of a dictionary entry.
struct SearchParamValue {
  std::u16string name;
  std::string uiName;
  std::u16string type;
  std::u16string binding;
  std::int32_t column = 0;
  bool shown = false;
};

class DictionaryMetaData {
 public:
  DictionaryMetaData() = default;

  std::u16string Format() const;
  // Appends what the document holds; keeps the document in `text`.
  void Read(std::u16string_view document);

  std::u16string text;
  std::vector<SearchParamField> searchWhere;
  std::vector<SearchParamField> searchType;
  std::vector<SearchParamChoice> pos;
  std::vector<SearchParamValue> fields;
};

std::u16string FormatSearchWhereItem(const SearchParamField& item);
std::u16string FormatSearchTypeItem(const SearchParamField& item);
std::u16string FormatPosItem(const SearchParamChoice& item);
std::u16string FormatFieldItem(const SearchParamValue& item);
SearchParamField ReadSearchWhereItem(std::u16string_view element);
SearchParamField ReadSearchTypeItem(std::u16string_view element);
SearchParamChoice ReadPosItem(std::u16string_view element);
SearchParamValue ReadFieldItem(std::u16string_view element);

// One browse query as the host sends it.
class SearchParams {
 public:
  SearchParams() = default;
  ~SearchParams() = default;

  // Takes the first "SearchWhere", "SearchType", "POS" and "Text" anywhere in
  // the document, and appends each non-empty "D" of the first "Dictionary".
  void Read(std::u16string_view document);
  std::u16string Format() const;

  bool Matches(std::u16string_view source, std::u16string_view translation, std::u16string_view partOfSpeech) const;
  bool TextMatches(std::u16string_view word) const;
  bool PosMatches(std::u16string_view partOfSpeech) const;
  // Every part is given and the text is long enough for the search type.
  bool IsComplete(int minimumLength) const;

  std::u16string searchWhere;
  std::u16string searchType;
  std::u16string pos;
  std::u16string text;
  std::vector<std::u16string> dictionaries;
};

bool TextLengthSuffices(std::size_t length, std::u16string_view searchType, int minimumLength);

// Dictionary name to size, ordered by the name's code units.
class DictionaryInfoList {
 public:
  // A name already listed keeps its first size.
  void Add(const std::u16string& name, const std::u16string& size);
  std::u16string GetSize(const std::u16string& name) const;
  void Read(std::u16string_view document);
  std::u16string Format() const;

  const std::map<std::u16string, std::u16string>& entries() const { return entries_; }

 private:
  std::map<std::u16string, std::u16string> entries_;
};

// Field name to (code to label), both levels ordered by code units.
class FieldValueTable {
 public:
  using Values = std::map<std::u16string, std::u16string>;

  // Adds the pair, or replaces the label of a code already set.
  void Set(const std::u16string& field, const std::u16string& code, const std::u16string& label);
  std::u16string GetUIValue(const std::u16string& field, const std::u16string& code) const;
  void Read(std::u16string_view document);
  void ReadValues(const std::u16string& field, std::u16string_view fieldElement);
  std::u16string Format() const;

  const std::map<std::u16string, Values>& fields() const { return fields_; }

 private:
  std::map<std::u16string, Values> fields_;
};

}  // namespace engine
