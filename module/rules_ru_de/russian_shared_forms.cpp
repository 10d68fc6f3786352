#include "module/rules_ru_de/russian_shared_forms.h"

#include <cctype>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

namespace lexicon = ru_de::lexicon;
namespace columns = lexicon::shared_form_senses;

bool IsVerbEntry(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

// Word x says a price or what is worth doing: digits, a numeral, a word of
// price_words, an infinitive.
bool SaysPrice(Sentence& sn, int x) {
  const std::string_view source = SourceOf(sn, x);
  if (!source.empty() && std::isdigit(static_cast<unsigned char>(source[0])) != 0) return true;
  const TReadingEntry* e = WordEntry(sn, x, 1);
  if (e == nullptr) return false;
  if (e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral || (IsVerbEntry(e) && e->Pair(1).Personless()))
    return true;
  return lexicon::kPriceWords.Contains(rules_ru::LowerFirstRussianSourceWord(sn, x).view());
}

// Another word of w's clause says a price.
bool ClauseSaysPrice(Sentence& sn, int w) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x)
    if (x != w && SaysPrice(sn, x)) return true;
  return false;
}

// A noun in the nominative that names no person stands before w in its
// clause: a thing as the subject (Температура спала; not Я спал весь день).
bool ThingSubjectBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && !EndsClause(sn, x, kPunctuationEnd); --x) {
    const TReading* r = FirstReadingOf(sn, x);
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubclassIs(e, WordClass::Noun) && e->FeatureCount > 0 && rules_ru::CaseOf(e) == Case::Nominative &&
        r->SemCode.view() != rules_ru::words::kO.view())
      return true;
  }
  return false;
}

// The row keeps the rare verb in w's clause: kept_by_price where the clause
// says a price, kept_by_thing where a thing is the subject.
bool KeepsRareVerb(Sentence& sn, int w, const grammar::RuleRow& row) {
  return (!row[columns::kKeptByPrice].empty() && ClauseSaysPrice(sn, w)) ||
         (!row[columns::kKeptByThing].empty() && ThingSubjectBefore(sn, w));
}

// The German verb of word w's reading r that says `verb`, as its form;
// empty when none does.
platform::String255 ReadingForm(Sentence& sn, int w, std::string_view verb) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (IsVerbEntry(e) && NormalizeGermanForm(sn, w, e->Form.view()) == verb) return platform::String255(e->Form.view());
  }
  return {};
}

}  // namespace

void CommonVerbOfSharedForm(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!IsVerbEntry(e) || FirstReadingOf(sn, w)->Next == nullptr) continue;
    const platform::String255 first = NormalizeGermanForm(sn, w, e->Form.view());
    for (const grammar::RuleRow row : lexicon::kSharedFormSenses.Rows(first.view())) {
      const platform::String255 common = ReadingForm(sn, w, row[columns::kCommon]);
      if (common.empty() || KeepsRareVerb(sn, w, row)) continue;
      MoveReadingWithFormToFront(sn, w, common.view());
      break;
    }
  }
}

}  // namespace mireld
