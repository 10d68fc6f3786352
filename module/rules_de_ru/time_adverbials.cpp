/*
 * Rewrites German noun groups of time into a Russian case and preposition, looking each word up in
 * the rule lexicon's tables and editing its entries in place. IsPeriodNoun and BindsGroupAfter are
 * the shared guards. The first limits steps to a singular noun with a bare_time_nouns row. The
 * second stops a step when an article, preposition, numeral or adjective before the group ties it
 * into a longer phrase. PrefixForm writes a Russian preposition into an adjective's or noun's
 * form, so the preposition travels inside that word rather than as a word of its own.
 */
#include "module/rules_de_ru/time_adverbials.h"

#include <string>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;
namespace lexicon = de_ru::lexicon;

// Only entry 1 of the word's first reading is tested, and a pronoun adjective counts as an
// adjective.
bool IsAdjectiveWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::PronounAdjective);
}

// Word w is a singular noun with a row of bare_time_nouns.
bool IsPeriodNoun(Sentence& sn, int w) {
  // A noun with no feature pair is turned away before Pair(1) is read, and a plural first pair is
  // turned away too, so Woche passes and Wochen does not. The table is looked up by the first
  // reading's base text; Tag has no row in the tests, so der letzte Tag stays.
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || e->Pair(1).GenderIs(Gender::Plural)) return false;
  return !lexicon::kBareTimeNouns.Rows(First(sn, w)->BaseText.view()).empty();
}

// A word that makes the group after it part of a phrase of its own: an
// article, a preposition, an adjective or numeral of a longer group.
bool BindsGroupAfter(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Article) || SubclassIs(e, WordClass::Preposition) ||
         SubclassIs(e, WordClass::Numeral) || IsAdjectiveWord(sn, w);
}

// Every Russian adjective member of word w (or noun member, with nouns) is
// written before the rest of its form.
void PrefixForm(Sentence& sn, int w, std::string_view before, bool nouns = false) {
  // Every entry of every reading is rewritten. With before на, the form прошл becomes на прошл, so
  // the preposition is written as part of the word.
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryTotal; ++n) {
      TReadingEntry* e = EntryOf(r, n);
      const bool noun = nouns && ClassIs(e, WordClass::Noun);
      if (!noun && !ClassIs(e, WordClass::Adjective) && !ClassIs(e, WordClass::PronounAdjective)) continue;
      std::string f(before);
      f += ' ';
      f += e->Form.view();
      e->Form = f;
    }
}

}  // namespace

// The loop stops one word short of the end because the period noun is read at w + 1. Only the
// first row for the adjective's base is used. Each reading whose first entry is an adjective takes
// the row's stem and key; in the tests, последн with k1=03 becomes прошл with k1=01.
void LastPeriodAsPast(Sentence& sn) {
  namespace past = lexicon::past_period_adjectives;
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    const grammar::RuleRows rows = lexicon::kPastPeriodAdjectives.Rows(First(sn, w)->BaseText.view());
    if (rows.empty() || !SubclassIs(WordEntry(sn, w, 1), WordClass::Adjective) || !IsPeriodNoun(sn, w + 1)) continue;
    const grammar::RuleRow row = rows.front();
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryOf(r, 1);
      if (e == nullptr || !ClassIs(e, WordClass::Adjective)) continue;
      e->Form = row[past::kRussian];
      e->InflKey1 = row[past::kKey];
      // InflKey2 is emptied so that no key of the old stem remains beside the row's.
      e->InflKey2 = "";
    }
  }
}

void PluralPeriodAfterIn(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w).view() != de_ru::words::kIn || !SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition)) continue;
    // a starts after in and skips one article, and n then runs over the adjectives. So n == a
    // means there is no adjective, and the group is left alone, as with in den Tagen.
    int a = w + 1;
    if (SubclassIs(WordEntry(sn, a, 1), WordClass::Article)) ++a;
    int n = a;
    while (n < sn.WordCount && IsAdjectiveWord(sn, n)) ++n;
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    if (n == a || !SubclassIs(noun, WordClass::Noun) || noun->FeatureCount < 1 ||
        !noun->Pair(1).GenderIs(Gender::Plural) || !de_ru::BaseIn(sn, n, lexicon::kStretchesOfTime))
      continue;
    // Only the words from a to n take the accusative, which leaves out the article. In the tests,
    // letzten and Tagen get tc=4 while den keeps its fields.
    for (int x = a; x <= n; ++x) SetCaseOfWord(sn, x, Case::Accusative);
    // The preposition's governed case is set as well; in the tests its c30 goes from 6 to 4.
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
      if (TReadingEntry* p = EntryOf(r, 1); ClassIs(p, WordClass::Preposition)) p->SetGovernedCase(Case::Accusative);
    // w jumps to the noun, so no word of the group is tested again as a new in.
    w = n;
  }
}

// Starting at w = 2 leaves room for the adjective at w - 1. When that adjective is the first word,
// there is no w - 2 to test, so a sentence-initial letzte Woche is taken.
void BareTimeAdverbial(Sentence& sn) {
  namespace bare = lexicon::bare_time_nouns;
  for (int w = 2; w < sn.WordCount; ++w) {
    if (!IsPeriodNoun(sn, w) || !IsAdjectiveWord(sn, w - 1)) continue;
    if (w > 2 && BindsGroupAfter(sn, w - 2)) continue;
    // Rows is not empty here, because IsPeriodNoun found a row for the same base text.
    const grammar::RuleRow row = lexicon::kBareTimeNouns.Rows(First(sn, w)->BaseText.view()).front();
    const Case c = static_cast<Case>(row.CaseDigit(bare::kCase));
    // The other readings are dropped first, so the case and the preposition are set on the reading
    // that is kept.
    KeepFirstReading(sn, w - 1);
    KeepFirstReading(sn, w);
    SetCaseOfWord(sn, w - 1, c);
    SetCaseOfWord(sn, w, c);
    const std::string_view preposition = row[bare::kPreposition];
    // An empty preposition leaves the group bare: letzten Sommer only gets its case, while letzte
    // Woche gets на written into прошл.
    if (!preposition.empty()) PrefixForm(sn, w - 1, preposition);
  }
}

// The loop stops a word short of the end because the word at w + 1 is read. The noun must have no
// article, preposition, numeral or adjective before it.
void PartOfPeriod(Sentence& sn) {
  namespace part = lexicon::period_parts;
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    const grammar::RuleRows rows = lexicon::kPeriodParts.Rows(First(sn, w)->BaseText.view());
    if (rows.empty() || !SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) || (w > 1 && BindsGroupAfter(sn, w - 1)))
      continue;
    const bool month = lexicon::kMonths.Contains(First(sn, w + 1)->BaseText.view());
    const TReadingEntry* next = WordEntry(sn, w + 1, 1);
    // The word after must be a month or carry the one-byte Code30 value the tests give to 2024 and
    // zwei.
    if (!month && !(next != nullptr && next->Code30.view() == std::string_view("\x02", 1))) continue;
    const grammar::RuleRow row = rows.front();
    // The row's noun is moved to the front before the other readings are dropped, so Mitte keeps
    // середин rather than the dictionary's first reading, центр.
    if (!row[part::kRussian].empty()) MoveReadingWithFormToFront(sn, w, row[part::kRussian]);
    KeepFirstReading(sn, w);
    SetCaseOfWord(sn, w, static_cast<Case>(row.CaseDigit(part::kCase)));
    // nouns is true because the word is itself a noun, so the preposition goes into its noun
    // entries: конц becomes в конц.
    PrefixForm(sn, w, row[part::kPreposition], true);
    // A number after the word is left as it is; only a month is put into the genitive, which shows
    // as Mai with tc=2.
    if (month) SetCaseOfWord(sn, w + 1, Case::Genitive);
  }
}

}  // namespace mireld
