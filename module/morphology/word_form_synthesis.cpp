/*
 * Gives the form of a paradigm entry in either direction. Toward Russian, it returns the ending
 * text looked up in the loaded inflection tables by group, paradigm key, optional variant and form
 * number. Toward German, it returns what the German form rules build. Group records point to
 * ranges of paradigm rows, and both are searched by a forward walk over ascending keys. Russian
 * answers are kept in a fixed table of slots stored with the tables, so a lookup writes to the
 * tables. RussianImperativeLetter reads a row's spare letter through the same two searches.
 */
#include "module/morphology/word_form_synthesis.h"

#include "dictfile/inflection_tables.h"
#include "module/morphology/german_forms.h"
#include "module/morphology/morphology_context.h"
#include "platform/strings/literals.h"

namespace mireld {

using platform::String255;

namespace {

// Group keys with a Cyrillic letter are built through cp1251 so that each is two single-byte
// characters, like the other two-byte group keys.
constexpr auto kGroup4a = platform::cp1251("4а");
constexpr auto kGroup4b = platform::cp1251("4б");

}  // namespace

bool LacksFinalE(std::string_view form) {
  // Only the first 29 characters count, so the e must sit within them. An empty form counts as
  // lacking the e.
  form = form.substr(0, 29);
  return form.empty() || form.back() != 'e';
}

// Only these seven groups have German form rules; SynthesizeWordForm returns an empty form for any
// other group.
bool IsGermanRuleGroup(std::string_view g) {
  return g == "20" || g == "22" || g == "33" || g == "40" || g == "47" || g == std::string_view(kGroup4a) ||
         g == std::string_view(kGroup4b);
}

namespace {

// 2048 is 2 to the 11th, matching the 11 bits the hash shift keeps.
constexpr std::size_t kFormEndingSlots = 2048;

std::uint64_t PackShort(const platform::ShortString<2>& s) {
  // Packs a key of up to two bytes into 18 bits: length in bits 0–1, first byte in bits 2–9,
  // second in bits 10–17. The length bits keep a one-byte key distinct from the same byte followed
  // by a zero.
  return static_cast<std::uint64_t>(s.size()) | static_cast<std::uint64_t>(s.byte(1)) << 2 |
         static_cast<std::uint64_t>(s.byte(2)) << 10;
}

// The group record of the key with rows inside the loaded table, 0 when
// there is none. The groups and rows are walked one by one.
int FindGroup(const InflectionTables& tables, const platform::ShortString<2>& group) {
  // The walk starts at record 1 and stops at the first key not below the wanted one, or at the
  // last record. It relies on records sorted by key.
  int g = 1;
  while (g < tables.ParadigmGroupCount && group > ParadigmGroupAt(tables, g).Key) ++g;
  const ParadigmGroupRecord& rec = ParadigmGroupAt(tables, g);
  if (rec.Key != group) return 0;
  // A record whose row range falls outside the loaded rows, or is reversed, counts as absent, so
  // later row reads stay within the rows.
  if (rec.FirstRow < 1 || rec.LastRow > tables.ParadigmRowCount || rec.FirstRow > rec.LastRow) return 0;
  return g;
}

// The first row of the key in group record g.
int FindKeyRow(const InflectionTables& tables, int g, const platform::ShortString<2>& key) {
  const ParadigmGroupRecord& rec = ParadigmGroupAt(tables, g);
  // The walk stops at LastRow even when the key is still larger, and the equality test then
  // rejects it. With sorted rows, the result is the first row of the key.
  int r = rec.FirstRow;
  while (r < rec.LastRow && key > ParadigmRowAt(tables, r).Key) ++r;
  return ParadigmRowAt(tables, r).Key == key ? r : 0;
}

// The number of the ending of form formNo in the group's row of the key (and
// variant), 0 when there is none.
int FindFormEnding(InflectionTables& tables, bool anyVariant, const platform::ShortString<2>& group,
                   const platform::ShortString<2>& key, char variant, std::int16_t formNo) {
  const int g = FindGroup(tables, group);
  if (g == 0) return 0;
  int r = FindKeyRow(tables, g, key);
  if (r == 0) return 0;
  const int last = ParadigmGroupAt(tables, g).LastRow;
  // With a fixed variant, rows of the same key are walked in ascending selector order, compared as
  // unsigned bytes, up to the wanted selector. No exact match gives 0.
  if (!anyVariant) {
    const auto wanted = static_cast<unsigned char>(variant);
    while (r <= last && ParadigmRowAt(tables, r).Key == key &&
           static_cast<unsigned char>(ParadigmRowAt(tables, r).Selector) < wanted)
      ++r;
    if (r > last || ParadigmRowAt(tables, r).Key != key || ParadigmRowAt(tables, r).Selector != variant) return 0;
  }
  // Forms holds ending numbers, not text. The caller has checked formNo's range, and with any
  // variant the first row of the key is used.
  return ParadigmRowAt(tables, r).Forms[formNo - 1];
}

}  // namespace

char RussianImperativeLetter(const InflectionTables& tables, std::string_view groupKey,
                             std::string_view paradigmKey) {
  // Returns the row's Spare letter, such as the ь or и the test rows give for т1–т4. It returns 0
  // when no tables are loaded or the group or key is absent.
  if (tables.ParadigmGroupCount < 1) return 0;
  const int g = FindGroup(tables, platform::ShortString<2>(groupKey));
  const int r = g == 0 ? 0 : FindKeyRow(tables, g, platform::ShortString<2>(paradigmKey));
  return r == 0 ? 0 : ParadigmRowAt(tables, r).Spare;
}

// The same few forms are asked for again and again: the answers are kept with
// the tables, by the whole question.
String255 RussianFormEnding(InflectionTables& tables, std::int16_t mode, std::string_view groupKey,
                            std::string_view paradigmKey, char variant, std::int16_t formNo) {
  String255 result;
  // Out-of-range form numbers and unloaded tables give an empty ending without touching the kept
  // answers.
  if (formNo < 1 || formNo > kParadigmFormCount) return result;
  if (tables.ParadigmGroupCount < 1) return result;
  const platform::ShortString<2> group(groupKey);
  const platform::ShortString<2> key(paradigmKey);
  const bool anyVariant = mode == 1;
  // With any variant, the variant is recorded as 0, so calls differing only in variant share one
  // kept answer.
  const auto shownVariant = static_cast<unsigned char>(anyVariant ? 0 : variant);
  // Layout of the question: group in bits 0–17, key in 18–35, variant in 36–43, form number from
  // 44, anyVariant at 48. Bit 63 is always set, so a question is never zero.
  const std::uint64_t question = std::uint64_t{1} << 63 | PackShort(group) | PackShort(key) << 18 |
                                 static_cast<std::uint64_t>(shownVariant) << 36 |
                                 static_cast<std::uint64_t>(formNo) << 44 | static_cast<std::uint64_t>(anyVariant) << 48;
  // The slots are allocated on first use; they live in tables, which is why tables is not const
  // here.
  if (tables.FormEndings.empty()) tables.FormEndings.resize(kFormEndingSlots);
  // Multiplies by the 64-bit golden-ratio constant, and the top 11 bits pick one of the 2048
  // slots. Each slot holds one question, so another question landing there replaces it, and the
  // search runs again next time.
  RowSearchAnswer& kept = tables.FormEndings[(question * 0x9E3779B97F4A7C15u) >> 53];
  if (kept.Question != question) {
    const int n = FindFormEnding(tables, anyVariant, group, key, variant, formNo);
    // Misses are kept as well, so an absent row is not searched again for the same question.
    kept = RowSearchAnswer{question, n};
  }
  // Row holds the ending number found in the paradigm row; 0 means the row has no such form.
  if (kept.Row == 0) return result;
  result = EndingString(tables, kept.Row);  // empty for a number no ending has
  return result;
}

String255 SynthesizeWordForm(MorphologyContext& cx, std::uint8_t direction, TReading* reading, std::int16_t wordNo,
                             std::int16_t entryNo, std::int16_t mode, std::string_view groupKey,
                             std::string_view paradigmKey, char variant, std::int16_t formNo) {
  // Direction 0 is Russian; reading, wordNo and entryNo play no part there.
  if (direction == 0) return RussianFormEnding(cx.dictionaries.Tables, mode, groupKey, paradigmKey, variant, formNo);

  String255 result;
  // A German form needs one of the German rule groups and an existing entry of the reading;
  // otherwise the result is empty.
  if (!IsGermanRuleGroup(groupKey) || reading == nullptr) return result;
  const TReadingEntry* entry = EntryOf(reading, entryNo);
  if (entry == nullptr) return result;
  // Whether the entry's own form ends in e is handed to the German rules.
  const bool lacksFinalE = LacksFinalE(entry->Form.view());
  return cx.GermanForms->Form(cx.sentence, reading, wordNo, entryNo, groupKey, variant, formNo, lacksFinalE);
}

const GermanFormRules& GermanFormRules::Standard() {
  // Built on the first call and shared afterwards; C++ runs this initialisation once even when
  // first calls overlap.
  static const GermanFormRules standard;
  return standard;
}

String255 GermanFormRules::Form(Sentence& sn, TReading* reading, std::int16_t wordNo, std::int16_t entryNo,
                                std::string_view groupKey, char variant, std::int16_t formNo, bool lacksFinalE) const {
  // Forwards every argument unchanged to SynthesizeGermanForm.
  return SynthesizeGermanForm(sn, reading, wordNo, entryNo, groupKey, variant, formNo, lacksFinalE);
}

}  // namespace mireld
