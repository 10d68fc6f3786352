#include "module/rules_ru_de/russian_time_phrases.h"

#include <cctype>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

namespace lexicon = ru_de::lexicon;

// A word that counts or describes the stretch before its noun: digits, a
// numeral, an adjective, много or несколько.
bool InSpanGroup(Sentence& sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  if (!source.empty() && std::isdigit(static_cast<unsigned char>(source[0])) != 0) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return false;
  return e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral || SubclassIs(e, WordClass::Adjective) ||
         rules_ru::words::IsQuantityWord(GetRussianSourceWord(sn, w).view());
}

// Word w becomes a preposition that writes `form` and governs the dative.
void WritePreposition(Sentence& sn, int w, std::string_view form) {
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* e = EntryOf(r, 1);
  r->SourceText = "";
  // A target member, so that the synthesis sees the group's preposition.
  r->EntryCount2 = 1;
  e->SetClasses(WordClass::Preposition);
  e->Form = form;
  e->FeatureCount = 0;
  e->SetGovernedCase(Case::Dative);
}

// The group from word `first` to its noun stands in the accusative in
// Russian, which no reading may take for the nominative of a subject (год
// назад), and in the dative after the German preposition.
void SpanGroupCases(Sentence& sn, int first, int noun) {
  for (int x = first; x <= noun; ++x)
    for (TReading* r = FirstReadingOf(sn, x); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryOf(r, 1);
      if (e == nullptr) continue;
      e->SetTargetCase(Case::Dative);
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (e->Pair(j).AsCase() == Case::Nominative) e->Pair(j).SetCase(Case::Accusative);
    }
}

// The word writes nothing.
void Silence(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  rules_ru::AbsorbEntries(r);
  r->SourceText = "*";
}

}  // namespace

void PrepositionForSpanAgo(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    const grammar::RuleRows rows = lexicon::kSpanPostpositions.Rows(GetRussianSourceWord(sn, w).view());
    if (rows.empty()) continue;
    const TReadingEntry* noun = WordEntry(sn, w - 1, 1);
    if (!SubclassIs(noun, WordClass::Noun) || !lexicon::kStretchesOfTime.Contains(noun->Form.view())) continue;
    int start = w - 1;
    while (start > 1 && InSpanGroup(sn, start - 1)) --start;
    // The preposition takes the capital of the sentence's first word, so
    // that the noun is not read as a name.
    const auto capital = WordAt(sn, start)->CapCode;
    if (!InsertPlaceholderWord(sn, start)) return;
    WordAt(sn, start)->CapCode = capital;
    WordAt(sn, start + 1)->CapCode = 0;
    WritePreposition(sn, start, (*rows.begin())[lexicon::span_postpositions::kPreposition]);
    SpanGroupCases(sn, start + 1, w);
    Silence(sn, ++w);
  }
}

}  // namespace mireld
