/*
 * Keeps only the first word's readings that are adverbs whose base is the word as written,
 * lowered, when a verb follows it.
 */
#include "module/rules_de_ru/start_adverbs.h"

#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"

namespace mireld {

namespace {

bool IsWholeAdverb(Sentence& sn, const TReading* r) {
  return SubclassIs(EntryOf(r, 1), WordClass::Adverb) &&
         r->BaseText.view() == LowerSourceWord(sn, 1).view();
}

}  // namespace

void WholeAdverbAtStart(Sentence& sn) {
  if (sn.WordCount < 3 || !HasEntryWithSubclass(sn, 2, WordClass::Verb)) return;
  bool adverb = false;
  bool other = false;
  for (const TReading* r = First(sn, 1); r != nullptr; r = r->Next) (IsWholeAdverb(sn, r) ? adverb : other) = true;
  // It acts only when both kinds of reading are present, so no word loses all its readings.
  if (!adverb || !other) return;
  TReading* r = First(sn, 1);
  while (r != nullptr) {
    TReading* next = r->Next;
    if (!IsWholeAdverb(sn, r)) DeleteReading(sn, 1, r);
    r = next;
  }
}

}  // namespace mireld
