#include "module/rules_de_ru/clock_times.h"

#include "module/grammar/sentence.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/superlatives.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kSkolko;
using de_ru::words::kV;
using de_ru::words::kVo;

namespace {

bool IsNumeral(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && (ClassIs(e, WordClass::Adjective) || ClassIs(e, WordClass::Numeral)) &&
         e->Code30.view() == std::string_view("\x02", 1);
}

// The number a text of digits says; -1 for a text with anything else.
int DigitsValue(std::string_view t) {
  if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) return -1;
  int v = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  return error == std::errc() && end == t.data() + t.size() ? v : -1;
}

// The digit a word ends in, unless its last two digits are 10 to 19 (which
// count like five); -1 for none.
int FinalDigit(std::string_view t) {
  if (t.empty()) return -1;
  const int last = DigitsValue(t.substr(t.size() - 1));
  if (last < 0) return -1;
  const int lastTwo = t.size() >= 2 ? DigitsValue(t.substr(t.size() - 2)) : -1;
  return lastTwo >= 10 && lastTwo <= 19 ? -1 : last;
}

// 1 for one (ein, eins, 1, 21 ...), 2 for two to four, 0 for the rest.
int NumeralKind(std::string_view german) {
  const int digit = FinalDigit(german);
  if (german == de_ru::words::kEin || german == de_ru::words::kEins || digit == 1) return 1;
  if (OneOf(german, de_ru::words::kTwoToFour)) return 2;
  return digit >= 2 && digit <= 4 ? 2 : 0;
}

// The row of the hour noun word w is; none for another word.
grammar::RuleRows HourNounRows(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  return r != nullptr ? de_ru::lexicon::kHourNouns.Rows(r->BaseText.view()) : grammar::RuleRows();
}

bool IsHourNoun(Sentence& sn, int w) { return !HourNounRows(sn, w).empty(); }

// A year written in four digits: 1000 to 2199.
bool IsYear(Sentence& sn, int w) {
  const std::string_view s = de_ru::First(sn, w)->SourceText.view();
  const int year = s.size() == 4 ? DigitsValue(s) : -1;
  return year >= 1000 && year <= 2199;
}

// Word w writes a Russian noun (its stem and paradigm key) in the singular
// of case c, after the text before it; without c, in the case synthesis
// works out for its place. Synthesis makes the form, and counts a nominative
// after two to four into the genitive (три часа). Its German side is a fixed
// word's, out of the passes of the German noun group.
void WriteNounForm(Sentence& sn, int w, std::string_view before, std::string_view stem, std::string_view key,
                   std::optional<Case> c) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return;
  FormString form(before);
  form += stem;
  e->Form = form;
  e->InflKey1 = key;
  e->InflKey2 = "";
  e->SetSourceClass(WordClass::Adverb);
  e->SetTargetClass(WordClass::Noun);
  e->SetNounGender(Gender::Masculine);
  if (c.has_value()) e->SetTargetCase(*c);
  else e->TargetCase = 0;
}

// The year's digits (after the text before them) with the year noun in case
// c (or that of its place): 1990 года, в 1990 году.
void WriteYear(Sentence& sn, int w, std::string_view before, std::optional<Case> c) {
  namespace year = de_ru::lexicon::year_noun;
  const grammar::RuleRow noun = de_ru::lexicon::kYearNoun.Rows().front();
  std::string f(before);
  f += de_ru::First(sn, w)->SourceText.view();
  f += ' ';
  WriteNounForm(sn, w, f, noun[year::kRussian], noun[year::kKey], c);
}

// A date of day, month and year in digits: 12.05.2024, 1.2.99 (the dot of
// the sentence's end may stand after it).
bool IsDottedDate(std::string_view t) {
  using de_ru::words::kFullStop;
  if (t.ends_with(kFullStop)) t.remove_suffix(kFullStop.size());
  int parts = 0;
  for (std::size_t start = 0; start <= t.size(); ++parts) {
    const std::size_t end = std::min(t.find(kFullStop, start), t.size());
    const int v = DigitsValue(t.substr(start, end - start));
    if (v < 0 || (parts < 2 && (end - start > 2 || v == 0))) return false;
    start = end + 1;
  }
  return parts == 3;
}

// A month after a number may have been read as a plural, which its number
// counted (bis 13. September); a date names one month: its singular paradigm
// key (the dictionary's second of a plural reading) and gender.
void MonthInSingular(Sentence& sn, int w) {
  for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      TReadingEntry* e = EntryOf(r, n);
      if (!ClassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).GenderIs(Gender::Plural)) continue;
      if (e->InflKey2.empty() || e->Code32.empty()) continue;
      std::swap(e->InflKey1, e->InflKey2);
      e->SetNounGender(e->SourceNounGender());
      e->Pair(1).SetGender(e->SourceNounGender());
    }
}

bool IsNounOrAdjective(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && (SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective));
}

}  // namespace

void ClockTimeHour(Sentence& sn) {
  namespace hour = de_ru::lexicon::hour_nouns;
  for (int w = 2; w < sn.WordCount; ++w) {
    // ein Uhr is always the hour: the clock is eine Uhr.
    if (!IsHourNoun(sn, w) || !(IsNumeral(sn, w - 1) || LowerSourceWord(sn, w - 1) == de_ru::words::kEin)) continue;
    if (w > 2 && ClassIs(WordEntry(sn, w - 2, 1), WordClass::Preposition) &&
        LowerSourceWord(sn, w - 2) != de_ru::words::kUm)
      continue;
    const int kind = NumeralKind(LowerSourceWord(sn, w - 1).view());
    const grammar::RuleRow noun = HourNounRows(sn, w).front();
    if (kind == 0) continue;
    WriteNounForm(sn, w, "", noun[hour::kRussian], noun[hour::kKey], Case::Nominative);
    if (kind != 1) continue;
    // в час: the word for one is not said; digits stay (в 1 час, в 21 час).
    if (DigitsValue(LowerSourceWord(sn, w - 1).view()) < 0) WriteFixedWord(sn, w - 1, "");
  }
}

void UmWieVielUhr(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != de_ru::words::kUm) continue;
    if (LowerSourceWord(sn, w + 1) != de_ru::words::kWie) continue;
    // wie viel is read as two words or as one phrase, whose second slot is
    // empty.
    int uhr = w + 2;
    while (uhr < sn.WordCount && (LowerSourceWord(sn, uhr).empty() || LowerSourceWord(sn, uhr) == de_ru::words::kViel)) ++uhr;
    if (uhr > sn.WordCount || !IsHourNoun(sn, uhr)) continue;
    WriteFixedWord(sn, w, kVo.view());
    WriteFixedWord(sn, w + 1, kSkolko.view());
    for (int k = w + 2; k <= uhr; ++k)
      if (!LowerSourceWord(sn, k).empty()) WriteFixedWord(sn, k, "");
  }
}

void DateOfMonth(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    const int am = AmWordCount(sn, w);
    const int day = w + am, month = day + 1;
    if (am == 0 || month > sn.WordCount || !SubclassIs(WordEntry(sn, day, 1), WordClass::Adjective)) continue;
    if (!de_ru::lexicon::kMonths.Contains(de_ru::First(sn, month)->BaseText.view())) continue;
    // второго января: the ordinal and the month in the genitive, no preposition.
    for (int k = w; k < day; ++k) WriteFixedWord(sn, k, "");
    for (TReading* r = de_ru::First(sn, day); r != nullptr; r = r->Next)
      if (EntryOf(r, 1) != nullptr && ClassIs(EntryOf(r, 1), WordClass::Adjective))
        EntryOf(r, 1)->SetTargetGender(Gender::Neuter);
    SetCaseOfWord(sn, day, Case::Genitive);
    SetCaseOfWord(sn, month, Case::Genitive);
    if (month < sn.WordCount && IsYear(sn, month + 1)) WriteYear(sn, month + 1, "", Case::Genitive);
  }
}

void DateInDigits(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const int am = AmWordCount(sn, w);
    if (am != 0 && w + am <= sn.WordCount && IsDottedDate(de_ru::First(sn, w + am)->SourceText.view())) {
      // am 12.05.2024 → 12.05.2024: the date alone says when.
      for (int k = w; k < w + am; ++k) WriteFixedWord(sn, k, "");
      continue;
    }
    const int day = DigitsValue(de_ru::First(sn, w)->SourceText.view());
    if (day < 1 || day > 31 || w == sn.WordCount || !IsNumeral(sn, w)) continue;
    const int month = w + 1;
    if (!de_ru::lexicon::kMonths.Contains(de_ru::First(sn, month)->BaseText.view())) continue;
    // 5 июня: the month is genitive singular whatever the case of the day's
    // place, and the day counts nothing (not 5 июней).
    WriteFixedWord(sn, w, de_ru::First(sn, w)->SourceText.view());
    MonthInSingular(sn, month);
    SetCaseOfWord(sn, month, Case::Genitive);
    if (month < sn.WordCount && IsYear(sn, month + 1)) WriteYear(sn, month + 1, "", Case::Genitive);
  }
}

void YearInDigits(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (!IsYear(sn, w) || (w < sn.WordCount && IsNounOrAdjective(sn, w + 1))) continue;
    const platform::String255 before = w > 1 ? LowerSourceWord(sn, w - 1) : platform::String255();
    if (de_ru::lexicon::kYearNounForms.Contains(before.view())) {
      // im Jahr 1990 → в 1990 году: the case of Jahr's place.
      WriteFixedWord(sn, w - 1, "");
      WriteYear(sn, w, "", std::nullopt);
    } else if (w > 1 && de_ru::lexicon::kPartsOfYear.Contains(de_ru::First(sn, w - 1)->BaseText.view())) {
      // im Herbst 2026 → осенью 2026 года: the year the part belongs to.
      WriteYear(sn, w, "", Case::Genitive);
    } else if (w == 1 || !(ClassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition) || IsNounOrAdjective(sn, w - 1) ||
                           SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Article))) {
      std::string v(kV.view());
      v += ' ';
      WriteYear(sn, w, v, Case::Prepositional);
    }
  }
}

}  // namespace mireld
