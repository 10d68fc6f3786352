/*
 * Narrows a lassen-type verb to the Russian verbs of its leaving_verbs row when its clause has no
 * infinitive and no sich. LassenWithoutInfinitive looks up the row by base text, asks
 * InfinitiveOrSichInClause about the clause, and then uses IsRowVerb to delete the other readings.
 * A word with no matching reading is left untouched.
 */
#include "module/rules_de_ru/leaving_verbs.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"

namespace mireld {

namespace {

namespace leaving = de_ru::lexicon::leaving_verbs;

// The form classes of an infinitive (lassen, abkühlen; zu infixed).
constexpr int kInfinitiveClass = 43;
constexpr int kZuInfinitiveClass = 45;

// Looks at every entry of every reading, so an ambiguous word counts once any of its readings may
// be an infinitive.
bool MayBeInfinitive(Sentence& sn, int w) {
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    for (int n = 1; n <= r->EntryCount; ++n)
      if (const TReadingEntry* e = EntryOf(r, n);
          SubclassIs(e, WordClass::Verb) && (e->FormClass == kInfinitiveClass || e->FormClass == kZuInfinitiveClass))
        return true;
  return false;
}

// Another word of v's clause may be an infinitive, or is sich.
bool InfinitiveOrSichInClause(Sentence& sn, int v) {
  // Walk back to the first word after the previous clause end, so that words of the clause before
  // v are scanned too.
  int start = v;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  for (int w = start; w <= sn.WordCount && !EndsClause(sn, w, kClauseBoundary); ++w)
    if (w != v && (MayBeInfinitive(sn, w) || LowerSourceWord(sn, w) == de_ru::words::kSich)) return true;
  return false;
}

// Only the reading's first entry is compared, against both Russian forms of the row.
bool IsRowVerb(const TReading* r, const grammar::RuleRow& row) {
  const TReadingEntry* e = EntryOf(r, 1);
  return ClassIs(e, WordClass::Verb) &&
         (e->Form.view() == row[leaving::kPerfective] || e->Form.view() == row[leaving::kImperfective]);
}

}  // namespace

void LassenWithoutInfinitive(Sentence& sn) {
  for (int v = 1; v <= sn.WordCount; ++v) {
    const TReading* first = First(sn, v);
    if (first == nullptr || !SubclassIs(EntryOf(first, 1), WordClass::Verb)) continue;
    // Rows are keyed by the first reading's base text, and only the first row is used below.
    const grammar::RuleRows rows = de_ru::lexicon::kLeavingVerbs.Rows(first->BaseText.view());
    if (rows.empty() || InfinitiveOrSichInClause(sn, v)) continue;
    bool any = false;
    // This first pass guarantees that at least one reading survives the deletion loop.
    for (const TReading* r = first; r != nullptr; r = r->Next) any = any || IsRowVerb(r, rows.front());
    if (!any) continue;
    TReading* r = First(sn, v);
    while (r != nullptr) {
      // next is saved first because DeleteReading removes r from the list.
      TReading* next = r->Next;
      if (!IsRowVerb(r, rows.front())) DeleteReading(sn, v, r);
      r = next;
    }
  }
}

}  // namespace mireld
