// A Russian word's stem, paradigm keys and class codes as the general
// dictionaries have them, worked out from the Russian lexicon and the
// paradigm table. Shared by mkdict and the dictionary server, so that a word
// a user adds inflects as the same word compiled into a dictionary does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/opendict/opencorpora.h"
#include "tools/opendict/russian_words.h"

namespace russian_keys {

struct DerivedWord {
  std::string stem;   // UTF-8, the stored form (е for ё); a name keeps its capital
  std::string key_a;  // the paradigm keys as a dictionary stores them (Windows-1251)
  std::string key_b;
  opendict::RussianWord word;  // its class and features
};

// The citation form `written` (UTF-8) of class `pos` ('n', 'a', 'v' or 'w')
// into `out`. Empty when done; else what stands in the way, in words that
// name the word (`paradigms` names the table's source).
std::string DeriveRussianWord(std::string_view written, char pos, const opendict::RussianLexicon& lexicon,
                              const opendict::ParadigmTable& table, const std::string& paradigms, DerivedWord& out);

// The code bytes 1..6 the general dictionaries give the word: as a
// translation, or (`source`) as a Russian headword.
std::array<std::uint8_t, 6> ClassCodes(const DerivedWord& derived, bool source);

// A key of the paradigm table (UTF-8) as a dictionary stores it, and back.
std::string KeyBytes(std::string_view key);
std::string KeyText(std::string_view bytes);

// The row whose first form is the citation form: a noun's of its gender
// (`gender` 0: any), an adjective's masculine one, a verb's infinitive.
const opendict::ParadigmRow* CitationRow(const opendict::ParadigmUnit& rows, std::uint8_t pos, std::uint8_t gender);

// The ending (UTF-8) the citation form has after the stem under the stored
// key `key_bytes`; nullopt when the table has no rows for the key or the
// row has no such form.
std::optional<std::string> CitationEnding(const opendict::ParadigmTable& table, std::string_view key_bytes,
                                          std::uint8_t pos, std::uint8_t gender);

}  // namespace russian_keys
