/*
 * Chooses the spouse reading of nouns like Frau and Mann when a possessive stands before them.
 * SpouseAfterPossessive takes each noun whose base has a kSpouseNouns row and walks back over
 * adjectives to a possible possessive. It tests that word with IsPossessive and, on success, lets
 * KeepReadingWritten drop the noun's other readings.
 */
#include "module/rules_de_ru/spouse_nouns.h"

#include "module/grammar/sentence.h"
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

using de_ru::First;

// Needs a first entry of adjective or article subclass. The base's first letter is lowered so that
// a capitalised base still matches kPossessiveStems.
bool IsPossessive(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (r == nullptr || !(SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Article))) return false;
  std::string base(r->BaseText.view());
  if (!base.empty()) base[0] = LoCaseGerman(base[0]);
  for (std::string_view p : de_ru::words::kPossessiveStems)
    if (base == p) return true;
  return false;
}

// Word w's reading whose Russian is `russian` goes first; the others go.
void KeepReadingWritten(Sentence& sn, int w, std::string_view russian) {
  bool found = false;
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    found = found || (EntryOf(r, 1) != nullptr && EntryOf(r, 1)->Form.view() == russian);
  // With no matching reading nothing is deleted, so the word never loses all its readings.
  if (!found) return;
  TReading* r = First(sn, w);
  while (r != nullptr) {
    if (EntryOf(r, 1) != nullptr && EntryOf(r, 1)->Form.view() == russian) r = r->Next;
    else DeleteReading(sn, w, r);
  }
}

}  // namespace

void SpouseAfterPossessive(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    const TReading* r = First(sn, w);
    if (r == nullptr || !SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) continue;
    const grammar::RuleRows spouse = de_ru::lexicon::kSpouseNouns.Rows(r->BaseText.view());
    if (spouse.empty()) continue;
    int p = w - 1;
    while (p > 1 && SubclassIs(WordEntry(sn, p, 1), WordClass::Adjective) && !IsPossessive(sn, p)) --p;
    if (IsPossessive(sn, p)) KeepReadingWritten(sn, w, spouse.front()[de_ru::lexicon::spouse_nouns::kSpouse]);
  }
}

}  // namespace mireld
