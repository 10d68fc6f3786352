/*
 * Rewrites the German forms that synthesis gave to Russian time groups standing without a
 * preposition. InstrumentalOfTime looks up a noun's last German word in times_of_instrumental. It
 * walks back over adjectives to the group's first word, and SayWhen puts the row's preposition in
 * place of that word's leading von or mit, joining it with the article where a kContractions entry
 * matches. DurationOfPluralInstrumental puts a durations_of_instrumental adverb in place of the
 * whole form of a lone listed noun. IndefiniteSpanAfterIn turns dem or der after a span
 * preposition into einem or einer. Each step reads entry 1 and writes through StoreGermanForm.
 */
#include "module/rules_ru_de/german_time_phrases.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

// rfind gives npos when there is no space, and npos + 1 wraps to 0, so a one-word form comes back
// whole; "von dem Sommer" gives "Sommer".
std::string_view LastWord(std::string_view form) { return form.substr(form.rfind(' ') + 1); }

// The form without the von or mit synthesis put before an instrumental;
// empty when it has neither.
std::string_view AfterInstrumentalPreposition(std::string_view form) {
  // Only the first matching preposition is cut, together with the character after it: "mit dem
  // Abend" gives "dem Abend".
  for (std::string_view p : {kVon, kMit})
    if (OpensWithArticle(form, p)) return form.substr(p.size() + 1);
  return {};
}

// Word w's form with `preposition` in place of its instrumental's, joined
// with the article after it where German joins them (an dem: am).
void SayWhen(Sentence& sn, int w, std::string_view preposition) {
  // Only word w's first reading and its first entry are read and rewritten.
  TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (r == nullptr || e == nullptr) return;
  const platform::String255 form = NormalizeGermanForm(sn, w, e->Form.view());
  const std::string_view rest = AfterInstrumentalPreposition(form.view());
  // A form with no von or mit in front stays as it is, so a group that followed a Russian
  // preposition ("dem Morgen") is left alone.
  if (rest.empty()) return;
  platform::String255 out(preposition);
  out += ' ';
  out += rest;
  // The first contraction whose preposition is the new one and whose article opens the rest
  // replaces the pair. The rest after the article keeps its space: in with "dem Sommer" gives "im"
  // + " Sommer".
  for (const Contraction& c : kContractions) {
    if (c.preposition != preposition || !OpensWithArticle(rest, c.article)) continue;
    out = c.joined;
    out += rest.substr(c.article.size());
    break;
  }
  StoreGermanForm(sn, w, 1, r, out.view());
}

}  // namespace

void InstrumentalOfTime(Sentence& sn) {
  for (int n = 1; n <= sn.WordCount; ++n) {
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    // Only entry 1 of each word is tested for a noun; a word whose first entry is of another class
    // is skipped.
    if (!SubclassIs(noun, WordClass::Noun)) continue;
    // As written: the noun keeps its capital.
    const grammar::RuleRows rows = lexicon::kTimesOfInstrumental.Rows(LastWord(noun->Form.view()));
    if (rows.empty()) continue;
    // The walk back stops at the first non-adjective, so for ранним утром the preposition goes
    // onto word 1 ("von dem frühen" → "am frühen"), and the noun's own form (Morgen) is untouched.
    int start = n;
    while (start > 1 && WordClassIs(sn, start - 1, 1, WordClass::Adjective)) --start;
    // Only the first row of the lookup is used when several match.
    SayWhen(sn, start, (*rows.begin())[lexicon::times_of_instrumental::kPreposition]);
  }
}

void DurationOfPluralInstrumental(Sentence& sn) {
  // n stops before the last word, the sentence's closing mark in the tests.
  for (int n = 1; n < sn.WordCount; ++n) {
    TReading* r = FirstReadingOf(sn, n);
    if (r == nullptr || !WordClassIs(sn, n, 1, WordClass::Noun)) continue;
    // Unlike InstrumentalOfTime, the lookup is keyed on the lowered Russian source word, not the
    // German form.
    const grammar::RuleRows rows = lexicon::kDurationsOfInstrumental.Rows(rules_ru::LowerFirstRussianSourceWord(sn, n).view());
    if (rows.empty()) continue;
    // с часами or целыми днями keep their forms: the word before is a preposition or an adjective.
    if (n > 1 && (WordClassIs(sn, n - 1, 1, WordClass::Preposition) || WordClassIs(sn, n - 1, 1, WordClass::Adjective)))
      continue;
    // The whole form is replaced, article and preposition included: "von den Stunden" becomes
    // "stundenlang".
    StoreGermanForm(sn, n, 1, r, (*rows.begin())[lexicon::durations_of_instrumental::kAdverb]);
  }
}

namespace {

// Word p is a preposition that says a span from now or from then: the in or
// nach через became, or one PrepositionForSpanAgo put before its group (vor).
bool SpanPreposition(Sentence& sn, int p) {
  const TReadingEntry* e = WordEntry(sn, p, 1);
  if (e == nullptr || !WordClassIs(sn, p, 1, WordClass::Preposition)) return false;
  const platform::String255 form = NormalizeGermanForm(sn, p, e->Form.view());
  const platform::String255& source = GetRussianSourceWord(sn, p);
  // For через only in and nach count; через read as durch does not.
  if (source == kCherez.view()) return form.view() == kIn || form.view() == kNach;
  // A preposition with any other Russian source is rejected. Only one with no source, which
  // another step put in, is matched against the span_postpositions prepositions, so перед's vor
  // keeps its article.
  if (!source.empty()) return false;
  for (const grammar::RuleRow row : lexicon::kSpanPostpositions.Rows())
    if (row[lexicon::span_postpositions::kPreposition] == form.view()) return true;
  return false;
}

}  // namespace

void IndefiniteSpanAfterIn(Sentence& sn) {
  // p + 1 < WordCount keeps the word after the preposition before the last word.
  for (int p = 1; p + 1 < sn.WordCount; ++p) {
    if (!SpanPreposition(sn, p)) continue;
    int n = p + 1;
    while (n < sn.WordCount && WordClassIs(sn, n, 1, WordClass::Adjective)) ++n;
    // The group is skipped when no noun ends it or the noun is plural.
    if (!WordClassIs(sn, n, 1, WordClass::Noun) || GenderAt(sn, n, 1) == Gender::Plural) continue;
    // The article is read from the word right after the preposition, not from the noun, since
    // synthesis puts it on the group's first word.
    TReading* r = FirstReadingOf(sn, p + 1);
    const platform::String255 f = NormalizeGermanForm(sn, p + 1, EntryOf(r, 1)->Form.view());
    const std::string_view article = DefiniteArticleOf(f.view());
    // Only dem and der change; die, das, den or a numeral such as zwei give an empty value and are
    // skipped.
    const std::string_view indefinite = article == kDem ? kEinem : article == kDer ? kEiner : std::string_view();
    if (indefinite.empty()) continue;
    platform::String255 out(indefinite);
    // The cut keeps the space after the article: "der Woche" becomes "einer" + " Woche".
    out += f.view().substr(article.size());
    StoreGermanForm(sn, p + 1, 1, r, out.view());
  }
}

}  // namespace mireld
