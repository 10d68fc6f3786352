/*
 * Rewrites a sich, uns or euch whose first reading is a noun, and which does not follow a
 * preposition, as the fixed Russian text that kReciprocalVerbs gives for a verb of its clause.
 * ReciprocalInClause widens p to the clause bounds and notes whether wir or ihr occur there. It
 * returns the table text only if some verb in the clause is plural and not imperative. uns then
 * also needs wir, and euch needs ihr.
 */
#include "module/rules_de_ru/reciprocal_pronoun.h"

#include "module/grammar/sentence.h"
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;
namespace lexicon = de_ru::lexicon;

namespace {

// What sich writes for the plural finite verb of the clause of word p that
// is in the lexicon's reciprocal_verbs; empty for none.
std::string_view ReciprocalInClause(Sentence& sn, int p, bool& hasWir, bool& hasIhr) {
  // The bounds stop before any word that EndsClause marks and never pass word 1 or WordCount, so p
  // itself always lies inside.
  int first = p, last = p;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  while (last < sn.WordCount && !EndsClause(sn, last + 1, kClauseBoundary)) ++last;
  std::string_view found;
  bool plural = false;
  for (int w = first; w <= last; ++w) {
    const platform::String255 s = LowerSourceWord(sn, w);
    hasWir = hasWir || s == kWir;
    hasIhr = hasIhr || s == kIhr;
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!SubclassIs(e, WordClass::Verb)) continue;
    // A plural verb other than an imperative.
    if (e->FeatureCount >= 1 && e->Pair(1).NumberIs(Number::Plural) && !e->Pair(1).PersonIs(Person::Imperative))
      plural = true;
    // A later table verb in the clause replaces an earlier one. The plural test is separate, so
    // the table verb need not be the plural one.
    const grammar::RuleRows rows = lexicon::kReciprocalVerbs.Rows(First(sn, w)->BaseText.view());
    if (!rows.empty()) found = rows.front()[lexicon::reciprocal_verbs::kRussian];
  }
  return plural ? found : std::string_view();
}

}  // namespace

void ReciprocalPronoun(Sentence& sn) {
  // Starting at 2 keeps p-1 a valid word for the preposition check. The last word is never
  // examined.
  for (int p = 2; p < sn.WordCount; ++p) {
    const platform::String255 s = LowerSourceWord(sn, p);
    if (s != kSich && s != kUns && s != kEuch) continue;
    if (!SubclassIs(WordEntry(sn, p, 1), WordClass::Noun)) continue;
    if (SubclassIs(WordEntry(sn, p - 1, 1), WordClass::Preposition)) continue;  // für sich, an uns
    bool hasWir = false, hasIhr = false;
    const std::string_view each = ReciprocalInClause(sn, p, hasWir, hasIhr);
    if (each.empty() || (s == kUns && !hasWir) || (s == kEuch && !hasIhr)) continue;
    WriteFixedWord(sn, p, each);
  }
}

}  // namespace mireld
