/*
 * Answers dictionary commands sent as markup requests. ExecuteDictionaryCommand picks a handler by
 * the Command element. GetInflectionPatterns lists noun pattern names that fit a word's ending,
 * and Inflect builds a word's forms from the named patterns in the global inflection tables. The
 * alteration and prefix-and-suffix commands reply with an empty string.
 */
#include "engine/dictionaries/dictionary_commands.h"

#include <vector>

#include "engine/common/markup_elements.h"
#include "engine/dictionaries/inflection_table.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"

namespace engine {

namespace schema = UserDictionarySchema;

namespace {

// Appends the forms of one named pattern row to `forms`, and a name with no row adds nothing.
// `seen` is shared across calls so that a form produced from an earlier table is not added again.
void AppendPatternsOf(InflectionTable& table, std::u16string_view patternName, std::u16string_view word,
                      std::u16string& forms, std::vector<std::u16string>& seen) {
  InflectionCells cells;
  if (FindPatternRow(patternName, table, cells)) AppendInflectedForms(word, forms, seen, cells);
}

}  // namespace

// An unknown or missing command gives an empty reply.
std::u16string ExecuteDictionaryCommand(std::u16string_view request) {
  const std::u16string command = GetXmlElementText(request, schema::kCommand);
  if (command == schema::kGetInflectionPatterns) return GetInflectionPatterns(request);
  if (command == schema::kInflect) return Inflect(request);
  if (command == schema::kGetAlterationPatterns) return GetAlterationPatterns(request);
  if (command == schema::kGetPrefixAndSuffixLists) return GetPrefixAndSuffixLists(request);
  return {};
}

std::u16string GetInflectionPatterns(std::u16string_view request) {
  const std::u16string source = GetXmlElementText(request, schema::kSource);
  if (source.empty()) return {};
  const std::u16string pos = GetXmlElementText(request, schema::kPOS);
  const std::u16string gender = GetXmlElementText(request, schema::kGender);
  std::vector<std::u16string> singular;
  std::vector<std::u16string> plural;
  // Only nouns get patterns; any other part of speech gives an empty reply. Plural-only nouns
  // match endings in the plural-only table, while other nouns match singular endings and get every
  // plural pattern as a candidate.
  if (pos == schema::kNoun) {
    if (gender == schema::kPlural) {
      singular = FindPatternsByEnding(g_nounPluralOnlyTable, source, 1, 1, 0);
    } else {
      singular = FindPatternsByEnding(g_nounSingularTable, source, 1, 1, 0);
      plural = ListAllPatterns(g_nounPluralTable);
    }
  }
  std::u16string reply;
  // Reserves about 30 characters per reply element.
  reply.reserve(30 * (singular.size() + plural.size()));
  for (const auto& name : singular) reply += MakeXmlElement(schema::kInflection_Pattern, name, {});
  for (const auto& name : plural) reply += MakeXmlElement(schema::kSpecialInflections, name, {});
  return reply;
}

std::u16string Inflect(std::u16string_view request) {
  const std::u16string source = GetXmlElementText(request, schema::kSource);
  const std::u16string pos = GetXmlElementText(request, schema::kPOS);
  const std::u16string gender = GetXmlElementText(request, schema::kGender);
  const std::u16string pattern = GetXmlElementText(request, schema::kInflection_Pattern);
  const std::u16string special = GetXmlElementText(request, schema::kSpecialInflections);
  // Read for the hosts that send it; it changes no form.
  (void)GetXmlElementText(request, schema::kAlteration);
  std::u16string forms;
  std::vector<std::u16string> seen;
  // Plural-only nouns use the one pattern from the plural-only table and ignore
  // SpecialInflections. Other nouns get the singular pattern's forms first, then the special
  // plural pattern's forms.
  if (pos == schema::kNoun) {
    if (gender == schema::kPlural) {
      AppendPatternsOf(g_nounPluralOnlyTable, pattern, source, forms, seen);
    } else {
      AppendPatternsOf(g_nounSingularTable, pattern, source, forms, seen);
      AppendPatternsOf(g_nounPluralTable, special, source, forms, seen);
    }
  } else if (pos == schema::kAdjective && GetXmlElementText(request, schema::kAdjective_Short) == u"1") {
    AppendPatternsOf(g_adjectiveShortTable, pattern, source, forms, seen);
  }
  return MakeXmlElement(schema::kSource_Inflections, forms, {});
}

std::u16string GetAlterationPatterns(std::u16string_view) { return {}; }

std::u16string GetPrefixAndSuffixLists(std::u16string_view) { return {}; }

}  // namespace engine
