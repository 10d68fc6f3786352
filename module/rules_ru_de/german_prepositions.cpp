#include "module/rules_ru_de/german_prepositions.h"

#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_articles.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

// The noun of the group that starts after word p, adjectives skipped; 0 when
// none follows.
int NounAfter(Sentence& sn, int p) {
  int n = p + 1;
  while (n < sn.WordCount && WordClassIs(sn, n, 1, WordClass::Adjective)) ++n;
  return n <= sn.WordCount && WordClassIs(sn, n, 1, WordClass::Noun) ? n : 0;
}

// The German noun of word n without its article, capitals as written.
platform::String255 GermanNoun(Sentence& sn, int n) {
  std::string_view f = WordEntry(sn, n, 1)->Form.view();
  const std::string_view article = DefiniteArticleOf(f);
  return platform::String255(article.empty() ? f : f.substr(article.size() + 1));
}

bool HasArticle(Sentence& sn, int first) {
  const platform::String255 f = NormalizeGermanForm(sn, first, WordEntry(sn, first, 1)->Form.view());
  const std::string_view fv = f.view();
  return !DefiniteArticleOf(fv).empty() || fv.starts_with(kEin) || fv.starts_with(kKein);
}

void SetPreposition(Sentence& sn, int p, std::string_view german) {
  StoreGermanForm(sn, p, 1, FirstReadingOf(sn, p), german);
}

// Whether the clause around word p has a verb of going somewhere: one whose
// reading's stem the lexicon lists (еду, поехали, прилетел). A German verb
// that only contains one (bekommen, gehören) is none.
bool ClauseHasVerbOfMotion(Sentence& sn, int p) {
  int from = p;
  while (from > 1 && SourceOf(sn, from - 1) != ",") --from;
  for (int w = from; w <= sn.WordCount && (w == from || SourceOf(sn, w) != ","); ++w) {
    if (!SubIsVerb(sn, w, 1)) continue;
    const TReading* r = FirstReadingOf(sn, w);
    if (r != nullptr && lexicon::kVerbsOfMotion.Contains(r->BaseText.view())) return true;
  }
  return false;
}

// в Москву, в Германию: a place name without article, where one goes, is
// reached with nach (a person is not: влюбился в Марию).
bool NachBeforePlaceName(Sentence& sn, int p, int n) {
  const TWordSlot* slot = WordAt(sn, n);
  const bool capital = slot != nullptr && slot->CapCode % 3 != 0;
  if (CaseAt(sn, n, 1) != Case::Accusative || !capital || HasArticle(sn, p + 1)) return false;
  if (!ClauseHasVerbOfMotion(sn, p)) return false;
  SetPreposition(sn, p, kNach);
  return true;
}

// zu takes the dative: the singular group's article and adjective turn with
// it (die neue Arbeit → der neuen Arbeit); the noun's own form is the same.
bool AccusativeGroupToDative(Sentence& sn, int first, int n) {
  TReading* r = FirstReadingOf(sn, first);
  const platform::String255 f = NormalizeGermanForm(sn, first, EntryOf(r, 1)->Form.view());
  const std::string_view fv = f.view();
  // A Russian plural German says in the singular (выходные: das
  // Wochenende) turns as one.
  if (GenderAt(sn, n, 1) == Gender::Plural && !OpensWithArticle(fv, kDas) && !OpensWithArticle(fv, kDen))
    return false;
  std::string_view article;
  if (OpensWithArticle(fv, kDie)) article = kDer;
  else if (OpensWithArticle(fv, kDen) || OpensWithArticle(fv, kDas)) article = kDem;
  else return false;
  platform::String255 out(article);
  out += ' ';
  out += fv.substr(article.size() + 1);
  if (first < n && out.view().ends_with('e')) out += "n";
  StoreGermanForm(sn, first, 1, r, out.view());
  for (int a = first + 1; a < n; ++a) {
    TReading* ra = FirstReadingOf(sn, a);
    platform::String255 fa = NormalizeGermanForm(sn, a, EntryOf(ra, 1)->Form.view());
    if (fa.view().ends_with('e')) {
      fa += "n";
      StoreGermanForm(sn, a, 1, ra, fa.view());
    }
  }
  return true;
}

// Whether the group that starts at word first opens with dem: the synthesis
// may give a neuter Russian noun the dative (в воскресенье: dem Sonntag).
bool OpensWithDem(Sentence& sn, int first) {
  const platform::String255 f = NormalizeGermanForm(sn, first, WordEntry(sn, first, 1)->Form.view());
  return OpensWithArticle(f.view(), kDem);
}

// во вторник, в следующую пятницу: a day is named with an and the dative
// (am Dienstag), not in.
bool AnBeforeDay(Sentence& sn, int p, int n) {
  const Case c = CaseAt(sn, n, 1);
  if (c != Case::Accusative && c != Case::Prepositional) return false;
  if (!lexicon::kDaysWithAn.Contains(GermanNoun(sn, n).view())) return false;
  if (!OpensWithDem(sn, p + 1) && (c != Case::Accusative || !AccusativeGroupToDative(sn, p + 1, n))) return false;
  SetPreposition(sn, p, kAn);
  return true;
}

// на море, на кухне, на юге: a place German names with an or in, not auf
// (ans Meer, in der Küche, im Süden); the case stays: where one goes takes
// the accusative, where one is the dative.
bool PlaceAfterNa(Sentence& sn, int p, int n) {
  const Case c = CaseAt(sn, n, 1);
  if (c != Case::Accusative && c != Case::Prepositional) return false;
  const grammar::RuleRows rows = lexicon::kPlacesAfterNa.Rows(GermanNoun(sn, n).view());
  if (rows.empty()) return false;
  SetPreposition(sn, p, (*rows.begin())[lexicon::places_after_na::kPreposition]);
  return true;
}

// на прошлой неделе, на каникулах: a time на names in the prepositional
// is the time during which, in and the dative (in der vorigen Woche, in den
// Ferien); where one puts something off to stays (на следующую неделю: auf
// die nächste Woche).
bool TimeAfterNa(Sentence& sn, int p, int n) {
  if (CaseAt(sn, n, 1) != Case::Prepositional || !lexicon::kTimesAfterNa.Contains(GermanNoun(sn, n).view())) return false;
  SetPreposition(sn, p, kIn);
  return true;
}

// до конца, до вокзала: bis before a noun group with an article says it
// with zu and the dative (bis zum Ende, bis zur Tür), not bis das Ende; a
// name or a number without one keeps bis alone (bis Moskau, bis fünf).
bool BisZuBeforeArticle(Sentence& sn, int p, int n) {
  const platform::String255 prep = NormalizeGermanForm(sn, p, WordEntry(sn, p, 1)->Form.view());
  if (prep.view() != kBis || !HasArticle(sn, p + 1) || !AccusativeGroupToDative(sn, p + 1, n)) return false;
  SetPreposition(sn, p, kBisZu);
  return true;
}

// на следующий день, на другое утро: a day or a time of day after an
// adjective of sequence names when, an and the dative (am nächsten Tag); на
// весь день, на два дня say for how long and stay.
bool DayAfterNa(Sentence& sn, int p, int n) {
  if (n != p + 2 || CaseAt(sn, n, 1) != Case::Accusative || !lexicon::kDaysAfterNa.Contains(GermanNoun(sn, n).view()))
    return false;
  if (!IsListedAdjective(lexicon::kSequenceAdjectives, GermanNoun(sn, p + 1).view()) ||
      !AccusativeGroupToDative(sn, p + 1, n))
    return false;
  SetPreposition(sn, p, kAn);
  return true;
}

}  // namespace

void BisZuBeforeNounGroup(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    if (!WordClassIs(sn, p, 1, WordClass::Preposition) || EntryCountOf(sn, p) != 1) continue;
    if (GetRussianSourceWord(sn, p).view() != kDo.view()) continue;
    const int n = NounAfter(sn, p);
    if (n != 0 && WordEntry(sn, n, 1) != nullptr) BisZuBeforeArticle(sn, p, n);
  }
}

void PrepositionsBySense(Sentence& sn) {
  for (int p = 1; p < sn.WordCount; ++p) {
    if (!WordClassIs(sn, p, 1, WordClass::Preposition) || EntryCountOf(sn, p) != 1) continue;
    const platform::String255 src = GetRussianSourceWord(sn, p);
    const bool v = src.view() == kV.view() || src.view() == kVo.view();
    const bool na = src.view() == kNa.view();
    if (!v && !na) continue;
    const int n = NounAfter(sn, p);
    if (n == 0 || WordEntry(sn, n, 1) == nullptr) continue;
    if (v && (NachBeforePlaceName(sn, p, n) || AnBeforeDay(sn, p, n))) continue;
    if (!na) continue;
    const platform::String255 noun = GermanNoun(sn, n);
    if (PlaceAfterNa(sn, p, n) || TimeAfterNa(sn, p, n) || DayAfterNa(sn, p, n)) continue;
    if (CaseAt(sn, n, 1) == Case::Prepositional && lexicon::kMeansOfTransport.Contains(noun.view())) SetPreposition(sn, p, kMit);
    else if (CaseAt(sn, n, 1) == Case::Accusative && lexicon::kGoesToWithZu.Contains(noun.view()) && AccusativeGroupToDative(sn, p + 1, n))
      SetPreposition(sn, p, kZu);
  }
}

}  // namespace mireld
