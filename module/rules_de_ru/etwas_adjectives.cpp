#include "module/rules_de_ru/etwas_adjectives.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {

bool IsAdjectiveReading(const TReading* r) {
  const TReadingEntry* e = r->EntryTotal >= 1 ? EntryOf(r, 1) : nullptr;
  return e != nullptr && SubclassIs(e, WordClass::Adjective) && ClassIs(e, WordClass::Adjective);
}

// Word w keeps its adjective readings, if it has any; false where it has
// none.
bool KeepAdjectiveReadings(Sentence& sn, int w) {
  bool any = false;
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next) any = any || IsAdjectiveReading(r);
  if (!any) return false;
  for (TReading* r = First(sn, w); r != nullptr;) {
    if (IsAdjectiveReading(r)) r = r->Next;
    else DeleteReading(sn, w, r);
  }
  return true;
}

}  // namespace

void AdjectiveAfterEtwas(Sentence& sn) {
  for (int w = 1; w < sn.WordCount - 1; ++w) {
    const platform::String255& word = LowerSourceWord(sn, w);
    if (word != kEtwas && word != kNichts) continue;
    // After a preposition the case is the preposition's (mit etwas Neuem).
    if (w > 1 && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)) continue;
    const int a = w + 1;
    const std::string_view source = First(sn, a)->SourceText.view();
    if (SlotAt(sn, a).CapCode == 0 || !source.ends_with(kNeuterAdjectiveEnding) || !KeepAdjectiveReadings(sn, a))
      continue;
    SetCaseOfWord(sn, a, word == kEtwas ? Case::Nominative : Case::Genitive);
    for (TReading* r = First(sn, a); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryOf(r, 1)) e->SetTargetGender(Gender::Neuter);
  }
}

namespace {

// An adjective or adverb in lower case with no reading of a verb, before no
// noun or adjective: a predicate or an adverb (müde, langsamer, später), no
// attribute of a noun (etwas kaltes Wasser).
bool SaysHowMuch(Sentence& sn, int w) {
  if (SlotAt(sn, w).CapCode != 0 || w + 1 > sn.WordCount) return false;
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (SubclassIs(EntryOf(r, 1), WordClass::Verb)) return false;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  const TReadingEntry* next = WordEntry(sn, w + 1, 1);
  if (SubclassIs(next, WordClass::Noun) || SubclassIs(next, WordClass::Adjective)) return false;
  return SubclassIs(e, WordClass::Adverb) ||
         (SubclassIs(e, WordClass::Adjective) && e->SourceAdjectiveKind() != AdjectiveKind::Numeral);
}

}  // namespace

void EtwasAsABit(Sentence& sn) {
  // First in the sentence etwas is the subject (Etwas stimmt nicht).
  for (int w = 2; w < sn.WordCount - 1; ++w)
    if (LowerSourceWord(sn, w) == kEtwas && SaysHowMuch(sn, w + 1)) WriteFixedWord(sn, w, kNemnogo.view());
}

}  // namespace mireld
