#include "module/rules_ru_de/russian_until_clause.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

using namespace rules_ru::words;

bool IsVerbEntry(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

// Whether word w's first reading is a perfective verb.
bool PerfectiveVerbAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return IsVerbEntry(e) && e->SourceVerbAspect() == Aspect::Perfective;
}

// The не right before the clause's first verb after пока at w; 0 when the
// verb has none or is no perfective.
int NegationOfPerfective(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    if (!IsVerbEntry(WordEntry(sn, x, 1))) continue;
    return x > w + 1 && GetRussianSourceWord(sn, x - 1) == kNe.view() && PerfectiveVerbAt(sn, x) ? x - 1 : 0;
  }
  return 0;
}

// The non-past of a perfective is its future; German says the present there.
void PresentForFuture(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (IsVerbEntry(e) && !e->Pair(1).PersonIs(Person::None) && e->SourceVerbAspect() == Aspect::Perfective)
      e->SetSourceVerbAspect(Aspect::Imperfective);
  }
}

// Whether word w is a subordinating conjunction whose German (its last word:
// selbst bevor) is one of kPresentForFutureConjunctions.
bool OpensClauseOfTime(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Subordinator) && !ClassIs(e, WordClass::Subordinator)) return false;
  std::string_view form = e->Form.view();
  if (const std::size_t blank = form.rfind(' '); blank != std::string_view::npos) form = form.substr(blank + 1);
  for (std::string_view c : kPresentForFutureConjunctions)
    if (form == c) return true;
  return false;
}

}  // namespace

void PresentAfterConjunctionOfTime(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!OpensClauseOfTime(sn, w)) continue;
    for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x)
      if (IsVerbEntry(WordEntry(sn, x, 1))) {
        PresentForFuture(sn, x);
        break;
      }
  }
}

void BisForPokaNe(Sentence& sn) {
  for (int w = 1; w + 2 < sn.WordCount; ++w) {
    if (rules_ru::LowerFirstRussianSourceWord(sn, w) != kPoka.view()) continue;
    const int ne = NegationOfPerfective(sn, w);
    if (ne == 0) continue;
    KeepFirstReading(sn, w);
    TReading* r = FirstReadingOf(sn, w);
    rules_ru::AbsorbEntries(r);
    TReadingEntry* e = EntryOf(r, 1);
    e->Form = kBis;
    e->SetClasses(WordClass::Subordinator);
    KeepFirstReading(sn, ne);
    rules_ru::AbsorbEntries(FirstReadingOf(sn, ne));
    FirstReadingOf(sn, ne)->SourceText = "*";
    PresentForFuture(sn, ne + 1);
  }
}

}  // namespace mireld
