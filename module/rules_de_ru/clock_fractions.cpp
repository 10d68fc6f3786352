/*
 * Rewrites a German clock fraction before an hour into fixed Russian words taken from the rule
 * lexicon. For each clock_fractions row keyed by the lowercase word, ClockFraction checks the
 * optional word after it, the hour found by ClockHourRow and the word before it. The first row
 * that fits rewrites the fraction, its after-word, a preceding um, the hour and an hour noun after
 * it.
 */
#include "module/rules_de_ru/clock_fractions.h"

#include <optional>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"

namespace mireld {

namespace {

namespace lexicon = de_ru::lexicon;

// The row of clock_hours for the hour word w names, in letters or digits;
// none for another word.
std::optional<grammar::RuleRow> ClockHourRow(Sentence& sn, int w) {
  const std::string_view text = LowerSourceWord(sn, w).view();
  // Rows keyed by the word come first; the digits column is scanned only when none match, so 3
  // finds the row written with three.
  const grammar::RuleRows named = lexicon::kClockHours.Rows(text);
  if (!named.empty()) return named.front();
  for (const grammar::RuleRow row : lexicon::kClockHours.Rows())
    if (row[lexicon::clock_hours::kDigits] == text) return row;
  return std::nullopt;
}

bool IsHourNoun(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && !lexicon::kHourNouns.Rows(r->BaseText.view()).empty();
}

}  // namespace

void ClockFraction(Sentence& sn) {
  namespace fraction = lexicon::clock_fractions;
  namespace hours = lexicon::clock_hours;
  // w stays below WordCount, so the last word never opens a fraction.
  for (int w = 1; w < sn.WordCount; ++w) {
    for (const grammar::RuleRow row : lexicon::kClockFractions.Rows(LowerSourceWord(sn, w).view())) {
      const std::string_view after = row[fraction::kAfter];
      // With an after-word (nach, vor) the hour is two words on: in um Viertel nach drei it is
      // w+2.
      const int hour = after.empty() ? w + 1 : w + 2;
      if (hour > sn.WordCount || (!after.empty() && LowerSourceWord(sn, w + 1) != after)) continue;
      const std::optional<grammar::RuleRow> named = ClockHourRow(sn, hour);
      if (!named.has_value()) continue;
      const bool afterUm = w > 1 && LowerSourceWord(sn, w - 1) == de_ru::words::kUm;
      // Only um or no preposition lets the fraction change; gegen halb zehn stays.
      if (!afterUm && w > 1 && ClassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)) continue;
      const grammar::RuleRow counted =
          row[fraction::kNextHour].empty() ? *named : lexicon::kClockHours.Rows((*named)[hours::kNext]).front();
      // A genitive hour digit in the row picks the ordinal (восьмого); any other picks the
      // cardinal (три).
      const bool ordinal = static_cast<Case>(row.CaseDigit(fraction::kHour)) == Case::Genitive;
      if (afterUm) WriteFixedWord(sn, w - 1, "");
      // With um the at-form (в половине) is written and um is blanked; otherwise the bare form
      // (половина).
      WriteFixedWord(sn, w, afterUm ? row[fraction::kAt] : row[fraction::kBare]);
      if (!after.empty()) WriteFixedWord(sn, w + 1, "");
      WriteFixedWord(sn, hour, ordinal ? counted[hours::kOrdinal] : counted[hours::kCardinal]);
      // halb acht Uhr: the hour says it.
      if (hour < sn.WordCount && IsHourNoun(sn, hour + 1)) WriteFixedWord(sn, hour + 1, "");
      // The first fitting row ends the search for this word.
      break;
    }
  }
}

}  // namespace mireld
