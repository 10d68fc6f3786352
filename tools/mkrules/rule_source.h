// mkrules: the readable rule lexicon (data/rules/*.txt, format in
// data/rules/README.md) -> the image the module loads (layout in
// rulefile/rule_image.h), the header naming its lists and tables, and
// the check of its words against the dictionaries' headwords.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mkrules {

enum class Language { kNone, kGerman, kRussian };

// A column's type: `case`, `de-text`, `ru-text` (unchecked), or a language
// and word classes (`de-verb`, `de-adverb/adjective`, `ru-noun`), whose
// words must be headwords of one of those classes.
struct ColumnType {
  std::string spelled;
  Language language = Language::kNone;
  bool isCase = false;
  // `ru-key`: the paradigm key of the Russian word in the nearest column of
  // a word class to its left, checked against that word's dictionary rows.
  bool isRussianKey = false;
  std::vector<std::string> classes;  // empty: text, not checked
};

struct ColumnSpec {
  std::string name;
  ColumnType type;
};

// A list is a block of one column without a name.
struct Block {
  bool isTable = false;
  std::string name;
  std::vector<ColumnSpec> columns;
  std::vector<std::vector<std::string>> rows;  // cells as written (UTF-8); "" for "-"
  std::vector<int> lines;                      // the source line of each row
};

struct RuleSource {
  std::string file;
  std::vector<Block> lists;
  std::vector<Block> tables;
};

bool ParseRuleSource(std::string_view text, const std::string& file, RuleSource& out, std::string& error);

// The cell as the module stores it: German in Latin-1 (a verb as its stem),
// Russian in Windows-1251; false when it cannot be.
bool StoredCell(const ColumnType& type, const std::string& cell, std::string& out, std::string& error);

bool BuildImage(const RuleSource& source, std::vector<std::uint8_t>& image, std::string& error);

// The generated header and image source of a wing ("de_ru").
std::string GeneratedHeader(const RuleSource& source, std::string_view wing);
std::string GeneratedImageSource(const std::vector<std::uint8_t>& image, std::string_view wing);

// Headwords of a readable dictionary source (its stored form, UTF-8) with the
// part-of-speech letters of their groups.
using Headwords = std::map<std::string, std::string>;
Headwords ReadHeadwords(std::string_view dictionarySource);

// One message per listed word no headword of its class carries.
std::vector<std::string> CheckWords(const RuleSource& source, const Headwords& german, const Headwords& russian);

// The paradigm keys (A=) of a readable dictionary source's headwords, with
// the part-of-speech letter of each group that names one.
using HeadwordKeys = std::map<std::string, std::vector<std::pair<char, std::string>>>;
HeadwordKeys ReadHeadwordKeys(std::string_view dictionarySource);

// The rows of each key of a paradigm source, as "group selector endings...".
using ParadigmRows = std::map<std::string, std::vector<std::string>>;
ParadigmRows ReadParadigmRows(std::string_view paradigmSource);

// One message per `ru-key` cell whose rows are not those the dictionary
// gives its word: a generated key names other rows once the data changes.
std::vector<std::string> CheckKeys(const RuleSource& source, const HeadwordKeys& russian, const ParadigmRows& paradigms);

}  // namespace mkrules
