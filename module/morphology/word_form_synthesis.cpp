#include "module/morphology/word_form_synthesis.h"

#include "dictfile/inflection_tables.h"
#include "module/morphology/german_forms.h"
#include "module/morphology/morphology_context.h"
#include "platform/strings/literals.h"

namespace mireld {

using platform::String255;

namespace {

constexpr auto kGroup4a = platform::cp1251("4а");
constexpr auto kGroup4b = platform::cp1251("4б");

}  // namespace

bool LacksFinalE(std::string_view form) {
  form = form.substr(0, 29);
  return form.empty() || form.back() != 'e';
}

bool IsGermanRuleGroup(std::string_view g) {
  return g == "20" || g == "22" || g == "33" || g == "40" || g == "47" || g == std::string_view(kGroup4a) ||
         g == std::string_view(kGroup4b);
}

namespace {

constexpr std::size_t kFormEndingSlots = 2048;

std::uint64_t PackShort(const platform::ShortString<2>& s) {
  return static_cast<std::uint64_t>(s.size()) | static_cast<std::uint64_t>(s.byte(1)) << 2 |
         static_cast<std::uint64_t>(s.byte(2)) << 10;
}

// The number of the ending of form formNo in the group's row of the key (and
// variant), 0 when there is none. The groups and rows are walked one by one.
int FindFormEnding(InflectionTables& tables, bool anyVariant, const platform::ShortString<2>& group,
                   const platform::ShortString<2>& key, char variant, std::int16_t formNo) {
  int g = 1;
  while (g < tables.ParadigmGroupCount && group > ParadigmGroupAt(tables, g).Key) ++g;
  const ParadigmGroupRecord& rec = ParadigmGroupAt(tables, g);
  if (rec.Key != group) return 0;

  // A group record naming rows outside the loaded table finds nothing.
  const int first = rec.FirstRow;
  const int last = rec.LastRow;
  if (first < 1 || last > tables.ParadigmRowCount || first > last) return 0;
  int r = first;
  while (r < last && key > ParadigmRowAt(tables, r).Key) ++r;
  if (ParadigmRowAt(tables, r).Key != key) return 0;

  if (!anyVariant) {
    const auto wanted = static_cast<unsigned char>(variant);
    while (r <= last && ParadigmRowAt(tables, r).Key == key &&
           static_cast<unsigned char>(ParadigmRowAt(tables, r).Selector) < wanted)
      ++r;
    if (r > last || ParadigmRowAt(tables, r).Key != key || ParadigmRowAt(tables, r).Selector != variant) return 0;
  }
  return ParadigmRowAt(tables, r).Forms[formNo - 1];
}

}  // namespace

// The same few forms are asked for again and again: the answers are kept with
// the tables, by the whole question.
String255 RussianFormEnding(InflectionTables& tables, std::int16_t mode, std::string_view groupKey,
                            std::string_view paradigmKey, char variant, std::int16_t formNo) {
  String255 result;
  if (formNo < 1 || formNo > kParadigmFormCount) return result;
  if (tables.ParadigmGroupCount < 1) return result;
  const platform::ShortString<2> group(groupKey);
  const platform::ShortString<2> key(paradigmKey);
  const bool anyVariant = mode == 1;
  const auto shownVariant = static_cast<unsigned char>(anyVariant ? 0 : variant);
  const std::uint64_t question = std::uint64_t{1} << 63 | PackShort(group) | PackShort(key) << 18 |
                                 static_cast<std::uint64_t>(shownVariant) << 36 |
                                 static_cast<std::uint64_t>(formNo) << 44 | static_cast<std::uint64_t>(anyVariant) << 48;
  if (tables.FormEndings.empty()) tables.FormEndings.resize(kFormEndingSlots);
  RowSearchAnswer& kept = tables.FormEndings[(question * 0x9E3779B97F4A7C15u) >> 53];
  if (kept.Question != question) {
    const int n = FindFormEnding(tables, anyVariant, group, key, variant, formNo);
    kept = RowSearchAnswer{question, n};
  }
  if (kept.Row == 0) return result;
  result = EndingString(tables, kept.Row);  // empty for a number no ending has
  return result;
}

String255 SynthesizeWordForm(MorphologyContext& cx, std::uint8_t direction, TReading* reading, std::int16_t wordNo,
                             std::int16_t entryNo, std::int16_t mode, std::string_view groupKey,
                             std::string_view paradigmKey, char variant, std::int16_t formNo) {
  if (direction == 0) return RussianFormEnding(cx.dictionaries.Tables, mode, groupKey, paradigmKey, variant, formNo);

  String255 result;
  if (!IsGermanRuleGroup(groupKey) || reading == nullptr) return result;
  const TReadingEntry* entry = EntryOf(reading, entryNo);
  if (entry == nullptr) return result;
  const bool lacksFinalE = LacksFinalE(entry->Form.view());
  return cx.GermanForms->Form(cx.sentence, reading, wordNo, entryNo, groupKey, variant, formNo, lacksFinalE);
}

const GermanFormRules& GermanFormRules::Standard() {
  static const GermanFormRules standard;
  return standard;
}

String255 GermanFormRules::Form(Sentence& sn, TReading* reading, std::int16_t wordNo, std::int16_t entryNo,
                                std::string_view groupKey, char variant, std::int16_t formNo, bool lacksFinalE) const {
  return SynthesizeGermanForm(sn, reading, wordNo, entryNo, groupKey, variant, formNo, lacksFinalE);
}

}  // namespace mireld
