#include "module/rules_de_ru/reported_speech.h"

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/preparatory_passes.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::SourceIs;

// A verb of saying in the clause that ends before the comma at c.
bool SayingVerbBefore(Sentence& sn, int c) {
  for (int w = c - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w)
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Verb) && de_ru::BaseIn(sn, w, de_ru::lexicon::kSayingVerbs))
      return true;
  return false;
}

// A verb of saying in the clause after the comma at c tells who said what
// stands before (Ich weiß es nicht, sagte Tom, whose subject the clause
// passes put first).
bool SayerAfter(Sentence& sn, int c) {
  for (int w = c + 1; w <= sn.WordCount && !EndsClause(sn, w, kClauseBoundary); ++w)
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Verb) && de_ru::BaseIn(sn, w, de_ru::lexicon::kSayingVerbs))
      return true;
  return false;
}

// Word w can open a clause as its subject: a subject pronoun, sie, es, das,
// dies, or the start of a noun group (an article, a determiner, a noun).
bool OpensWithSubject(Sentence& sn, int w) {
  // By its text: a step may have written the pronoun already (у него).
  const platform::String255& s = LowerSourceWord(sn, w);
  // was, wer ...: an indirect question (Weißt du, was Angst ist?).
  if (OneOf(s.view(), kQuestionWords) || SubclassIs(WordEntry(sn, w, 1), WordClass::RelativePronoun)) return false;
  if (OneOf(s.view(), kSubjectPronouns) || s == kSie || s == kEs || s == kDas || s == kDies) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Article) || SubclassIs(e, WordClass::PronounAdjective) ||
         SubclassIs(e, WordClass::Noun);
}

// The clause from w on has a verb before its end, also one a step wrote
// (haben as нет, hast recht as прав), which keeps its kind.
bool HasVerb(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
        (e != nullptr && e->Verb() != VerbType::None && e->Verb() != VerbType::Blank))
      return true;
  }
  return false;
}

// The person of a form of kKonjunktivOfSein, in its order: sei the third
// (or first) singular, seist and seiest the second, seien the third plural,
// seiet the second plural.
FeaturePair PersonOfKonjunktiv(std::string_view s) {
  constexpr std::array<std::pair<Person, Number>, std::size(kKonjunktivOfSein)> kPersons = {{
      {Person::Third, Number::Singular},
      {Person::Second, Number::Singular},
      {Person::Second, Number::Singular},
      {Person::Third, Number::Plural},
      {Person::Second, Number::Plural},
  }};
  FeaturePair p;
  for (std::size_t i = 0; i < kPersons.size(); ++i)
    if (s == kKonjunktivOfSein[i]) p.Set(kPersons[i].first, kPersons[i].second);
  return p;
}

}  // namespace

void ReportedClauseAsChto(Sentence& sn) {
  for (int c = 2; c + 2 <= sn.WordCount; ++c) {
    if (!SourceIs(sn, c, kComma) || SayerAfter(sn, c) || !SayingVerbBefore(sn, c) ||
        !OpensWithSubject(sn, c + 1) || !HasVerb(sn, c + 1))
      continue;
    // что goes before the first word that is written.
    for (int w = c + 1; w < sn.WordCount; ++w) {
      TReadingEntry* e = WordEntry(sn, w, 1);
      if (e == nullptr || e->Form.empty() || e->Form.view() == kUnsaidForm) continue;
      for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
        if (TReadingEntry* x = EntryOf(r, 1)) {
          FormString f(kChtoBeforeWord.view());
          f += x->Form.view();
          x->Form = f;
        }
      break;
    }
  }
}

void KonjunktivOfSeinUnsaid(Sentence& sn) {
  const int imperative = ImperativeVerbWord(sn);
  for (int w = 1; w < sn.WordCount; ++w) {
    if (w == imperative || !OneOf(LowerSourceWord(sn, w).view(), kKonjunktivOfSein)) continue;
    // es sei denn: unless.
    if (LowerSourceWord(sn, w + 1) == kDenn) continue;
    for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
      for (int k = 1; k <= r->EntryCount; ++k) {
        TReadingEntry* e = EntryAt(r, k);
        if (!SubclassIs(e, WordClass::Verb) || e->Form.view() != kBytStem.view() || e->InflKey1.view() != kBytKey.view())
          continue;
        e->Form = kUnsaidForm;
        e->InflKey1 = "";
        // The person of its ending, as the present's: with none it would be
        // read as the infinitive.
        if (e->FeatureCount == 0) {
          e->FeatureCount = 1;
          e->Pair(1) = PersonOfKonjunktiv(LowerSourceWord(sn, w).view());
        }
      }
  }
}

}  // namespace mireld
