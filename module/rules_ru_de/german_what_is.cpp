/*
 * Two steps turn Russian что такое questions into German copula questions. WasIstForChtoTakoe
 * needs a nominative noun after такое and no verb up to the clause end. It turns такое into ist or
 * sind by the noun's number, settles that reading and drops the definite article from the word
 * after it. WasIstDasForChtoEtoTakoe, when такой ends its clause, writes это as a neuter
 * nominative das and такой as a third person singular ist.
 */
#include "module/rules_ru_de/german_what_is.h"

#include <cstdint>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

// No verb in the clause from w to its end.
bool NoVerbUntilClauseEnd(Sentence& sn, int w) {
  // The scan starts at w and stops at the first word EndsClause reports; the caller passes the
  // word after такое.
  for (int x = w; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x)
    if (SubIsVerb(sn, x, 1)) return false;
  return true;
}

// What is asked about is no particular one: Was ist Liebe?, not die Liebe.
void DropDefiniteArticle(Sentence& sn, int w) {
  // Every reading of w loses its article, not only the first; "die Liebe" becomes "Liebe", the cut
  // also taking the space.
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    if (EntryOf(r, 1) == nullptr) continue;
    const platform::String255 form = NormalizeGermanForm(sn, w, EntryOf(r, 1)->Form.view());
    const std::string_view article = DefiniteArticleOf(form.view());
    if (!article.empty()) StoreGermanForm(sn, w, 1, r, form.view().substr(article.size() + 1));
  }
}

}  // namespace

void WasIstForChtoTakoe(Sentence& sn) {
  // w is такое, so it starts at 2 for что at w - 1. w + 1 < WordCount leaves room for a noun
  // before the last word.
  for (int w = 2; w + 1 < sn.WordCount; ++w) {
    if (rules_ru::LowerFirstRussianSourceWord(sn, w - 1) != kChto.view() || SourceOf(sn, w) != kTakoe.view()) continue;
    // notFound starts at 1, so a search that sets nothing counts as not found.
    std::int16_t nw = 0, ne = 0, notFound = 1;
    FindFollowingNoun(sn, w, nw, ne, notFound);
    if (notFound != 0 || CaseAt(sn, nw, ne) != Case::Nominative || !NoVerbUntilClauseEnd(sn, w + 1)) continue;
    TReadingEntry* what = WordEntry(sn, w - 1, 1);
    // At the start the dictionary's Was; after a comma dass, whose class
    // keeps the clause subordinate.
    if (WordClassIs(sn, w - 1, 1, WordClass::Subordinator)) what->Form = kWas;
    // Other readings are dropped first, so none of them still says solche.
    KeepFirstReading(sn, w);
    TReading* r = FirstReadingOf(sn, w);
    TReadingEntry* copula = EntryOf(r, 1);
    // A plural noun takes sind (Was sind Computer?), any other gender ist.
    copula->Form = GenderAt(sn, nw, ne) == Gender::Plural ? kSind : kIst;
    copula->SetSourceClass(WordClass::Verb);
    copula->SetTargetClass(WordClass::Verb);
    r->SetMark(WordMark::Settled);
    // Only the word right after такое loses its article.
    DropDefiniteArticle(sn, w + 1);
  }
}

namespace {

bool IsFormOfTakoj(std::string_view word) {
  // Only these three source forms match, compared as written.
  return word == kTakoe.view() || word == kTakoj.view() || word == kTakaya.view();
}

void WriteAs(Sentence& sn, int w, std::string_view form, WordClass cls) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  // The reading is cut to one entry with one feature pair, nominative neuter.
  r->EntryCount = 1;
  TReadingEntry* m = EntryOf(r, 1);
  m->Form = form;
  m->SetClasses(cls);
  m->FeatureCount = 1;
  m->Pair(1).Set(Case::Nominative, Gender::Neuter);
  r->SetMark(WordMark::Settled);
}

}  // namespace

void WasIstDasForChtoEtoTakoe(Sentence& sn) {
  // w + 2 <= WordCount keeps a word after такой for the clause-end test.
  for (int w = 2; w + 2 <= sn.WordCount; ++w) {
    const platform::String255 asks = rules_ru::LowerFirstRussianSourceWord(sn, w - 1);
    // It must be это and a form of такой right after что or кто, with the clause ending at w + 2,
    // so a noun after такое leaves all as it is.
    if ((asks != kChto.view() && asks != kKto.view()) || GetRussianSourceWord(sn, w) != kEto.view() ||
        !IsFormOfTakoj(GetRussianSourceWord(sn, w + 1).view()) || !EndsClause(sn, w + 2, kPunctuationEnd))
      continue;
    WriteAs(sn, w, kDas, WordClass::Noun);
    WriteAs(sn, w + 1, kIst, WordClass::Verb);
    // ist also gets third person singular in its first pair, after WriteAs set its case and
    // gender.
    WordEntry(sn, w + 1, 1)->Pair(1).Set(Person::Third, Number::Singular);
  }
}

}  // namespace mireld
