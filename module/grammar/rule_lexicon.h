// The rule lexicon: the named word lists and tables the rule steps read
// (data/rules/de_ru.txt, data/rules/ru_de.txt), compiled by tools/mkrules into
// a read-only image (its format: rulefile/rule_image.h) built into the module
// and loaded once. Words are in the module's text (German Latin-1, Russian
// Windows-1251); a German verb is its dictionary stem (warten: wart), as a
// reading's BaseText gives it. Lookups compare whole words, never parts of one.
//
// A step names its list or table by the constants of the generated header of
// its wing (module/grammar/rule_names_de_ru.h, rule_names_ru_de.h):
//   if (lexicon::kReciprocalVerbs.Contains(base)) ...
//   for (const grammar::RuleRow row : lexicon::kVerbGovernments.Rows(base))
//     row[lexicon::verb_governments::kPreposition] ...
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rulefile/rule_image.h"

namespace mireld::grammar {

using rulefile::Column;
using rulefile::kRuleImageMagic;
using rulefile::RuleLexicon;
using rulefile::RuleRow;
using rulefile::RuleRows;

// A list or table of one wing's lexicon, as the generated headers name them.
struct RuleList {
  const RuleLexicon& (*lexicon)();
  std::uint16_t index;
  bool Contains(std::string_view word) const { return lexicon().Contains(index, word); }
  std::span<const std::string_view> Words() const { return lexicon().Words(index); }
};

struct RuleTable {
  const RuleLexicon& (*lexicon)();
  std::uint16_t index;
  RuleRows Rows(std::string_view key) const { return lexicon().Rows(index, key); }
  RuleRows Rows() const { return lexicon().Rows(index); }
};

// The lexicon of an image built into the module; a fault in it is an
// internal error.
RuleLexicon CompiledLexicon(std::span<const std::uint8_t> image);

}  // namespace mireld::grammar
