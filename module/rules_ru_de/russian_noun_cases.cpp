#include "module/rules_ru_de/russian_noun_cases.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_articles.h"
#include "module/rules_ru_de/russian_comparison.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru;
using namespace rules_ru::words;

namespace {


// A form of быть, стать or являться: the verbs whose predicate stands in the
// instrumental.
bool IsLinkingVerb(Sentence& sn, int w) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Verb) && !SubclassIs(WordEntry(sn, w, 1), WordClass::ReflexiveVerb))
    return false;
  // Every verb of the sentence comes here: the first letter tells most of
  // them apart before the source word is copied to be lowered.
  const platform::String255& source = GetRussianSourceWord(sn, w);
  return !source.empty() && IsLinkingVerbInitial(LoCaseCyr(source[1])) && LinkingVerbFormAt(sn, w);
}

bool InInstrumental(Sentence& sn, int w, WordClass sub) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, sub) && rules_ru::CaseOf(e) == Case::Instrumental;
}

void ToNominative(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* e = EntryOf(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j).SetCase(Case::Nominative);
    }
}

// The instrumental noun group that begins at word `first`, over adverbs
// before it, turned into the nominative; its last word, 0 when none begins
// there.
int InstrumentalGroupToNominative(Sentence& sn, int first) {
  // Adverbs between: был очень хорошим врачом, был тогда учителем.
  while (first < sn.WordCount && SubclassIs(WordEntry(sn, first, 1), WordClass::Adverb) &&
         FirstReadingOf(sn, first)->EntryCount == 1)
    ++first;
  int noun = first;
  while (noun < sn.WordCount && InInstrumental(sn, noun, WordClass::Adjective)) ++noun;
  if (!InInstrumental(sn, noun, WordClass::Noun)) return 0;
  for (int x = first; x <= noun; ++x) ToNominative(sn, x);
  return noun;
}

}  // namespace

void InstrumentalPredicate(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!IsLinkingVerb(sn, v)) continue;
    const int last = InstrumentalGroupToNominative(sn, v + 1);
    // What it is compared with stands in the same case: лучше был птицей,
    // чем рыбой → lieber ein Vogel als ein Fisch.
    int than = last + 1;
    if (last != 0 && SourceOf(sn, than) == ",") ++than;
    if (last != 0 && GetRussianSourceWord(sn, than) == kChem.view()) InstrumentalGroupToNominative(sn, than + 1);
  }
}

// Words that continue a noun group after an adjective: then the adjective is
// no predicate of its own.
bool ContinuesNounGroup(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective) ||
         SubclassIs(e, WordClass::PronounAdjective) || SubclassIs(e, WordClass::Numeral);
}

// The nominative or the instrumental among the cases the form may have
// (интересной: genitive, dative, instrumental or prepositional).
bool PredicateCase(const TReadingEntry& e) {
  for (int j = 1; j <= e.FeatureCount && j <= kMaxFeaturePairs; ++j) {
    const Case c = e.Pair(j).AsCase();
    if (c == Case::Nominative || c == Case::Instrumental) return true;
  }
  return false;
}

bool InstrumentalAmongCases(const TReadingEntry& e) {
  for (int j = 1; j <= e.FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (e.Pair(j).AsCase() == Case::Instrumental) return true;
  return false;
}

// Adjective a stands alone as a predicate: no noun group goes on after it,
// it may stand in a predicate's case and is no numeral or adjective of the
// definite kind (der Erste, der Letzte keep article and ending).
bool LonePredicateAdjective(Sentence& sn, int a) {
  const TReadingEntry* adjective = WordEntry(sn, a, 1);
  if (!SubclassIs(adjective, WordClass::Adjective) || ContinuesNounGroup(WordEntry(sn, a + 1, 1)) ||
      adjective->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral || !PredicateCase(*adjective))
    return false;
  return !IsDefiniteAdjective(NormalizeGermanForm(sn, a, adjective->Form.view()).view());
}

void MakePredicative(Sentence& sn, int a) {
  ToNominative(sn, a);
  for (TReading* r = FirstReadingOf(sn, a); r != nullptr; r = r->Next)
    if (SubclassIs(EntryAt(r, 1), WordClass::Adjective)) r->WordCode = kPredicativeAdjective;
}

void PredicateAdjective(Sentence& sn) {
  for (int v = 1; v + 1 < sn.WordCount; ++v) {
    if (!IsLinkingVerb(sn, v)) continue;
    int a = v + 1;
    // Adverbs between: был очень усталым.
    while (a < sn.WordCount && SubclassIs(WordEntry(sn, a, 1), WordClass::Adverb) &&
           FirstReadingOf(sn, a)->EntryCount == 1)
      ++a;
    // Adjectives joined by a conjunction are predicates alike: трудной, но
    // интересной → schwer, aber interessant.
    while (LonePredicateAdjective(sn, a)) {
      MakePredicative(sn, a);
      int next = a + 1;
      if (SourceOf(sn, next) == ",") ++next;
      if (!SubclassIs(WordEntry(sn, next, 1), WordClass::Conjunction)) break;
      a = next + 1;
    }
  }
}

namespace {

// A German verb of word w is a verb of seeming or feeling (the lexicon's
// verbs_of_seeming: scheinen, fühlen, aussehen), whose adjective in the
// instrumental is its predicate; any reading's (показался: zeigen before
// erscheinen, which the predicate chooses later).
bool IsVerbOfSeeming(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return false;
    if (ru_de::lexicon::kVerbsOfSeeming.Contains(NormalizeGermanForm(sn, w, e->Form.view()).view())) return true;
  }
  return false;
}

// The one to whom it seems may stand between the verb and its predicate:
// показался мне скучным.
bool DativeWordAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) && rules_ru::CaseOf(e) == Case::Dative;
}

}  // namespace

void PredicateAdjectiveAfterSeeming(Sentence& sn) {
  for (int v = 1; v + 1 < sn.WordCount; ++v) {
    if (!IsVerbOfSeeming(sn, v)) continue;
    int a = v + 1;
    while (a < sn.WordCount && (DativeWordAt(sn, a) || (SubclassIs(WordEntry(sn, a, 1), WordClass::Adverb) &&
                                                            FirstReadingOf(sn, a)->EntryCount == 1)))
      ++a;
    const TReadingEntry* adjective = WordEntry(sn, a, 1);
    // Only the instrumental says a predicate here: чувствую себя счастливой,
    // not the nominative of a subject after the verb.
    if (adjective != nullptr && rules_ru::CaseOf(adjective) != Case::Nominative && InstrumentalAmongCases(*adjective) &&
        LonePredicateAdjective(sn, a))
      MakePredicative(sn, a);
  }
}

void NumeralNotName(Sentence& sn) {
  if (sn.WordCount < 3 || !SubclassIs(WordEntry(sn, 2, 1), WordClass::Noun)) return;
  TReading* numeral = nullptr;
  for (TReading* r = FirstReadingOf(sn, 1); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (e != nullptr && SubclassIs(e, WordClass::Adjective) && e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral)
      numeral = r;
  }
  if (numeral == nullptr) return;
  TReading* r = FirstReadingOf(sn, 1);
  while (r != nullptr) {
    if (r == numeral) r = r->Next;
    else DeleteReading(sn, 1, r);
  }
}


void AboutBeforeNumber(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReadingEntry* p = WordEntry(sn, w, 1);
    if (!SubclassIs(p, WordClass::Preposition) || GetRussianSourceWord(sn, w) != kOkolo.view()) continue;
    const TReadingEntry* next = WordEntry(sn, w + 1, 1);
    const std::string_view nextSource = SourceOf(sn, w + 1);
    const bool digits = !nextSource.empty() && nextSource[0] >= '0' && nextSource[0] <= '9';
    if (!digits && (next == nullptr || next->TargetAdjectiveKind() != AdjectiveKind::TargetNumeral)) continue;
    KeepFirstReading(sn, w);
    p = WordEntry(sn, w, 1);
    p->Form = kEtwa;
    p->SetTargetClass(WordClass::Adverb);
    p->SetSourceClass(WordClass::Adverb);
    p->Code30.clear();
  }
}

void ClockTimeWithV(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition) || GetRussianSourceWord(sn, w) != kV.view()) continue;
    const TReadingEntry* number = WordEntry(sn, w + 1, 1);
    const std::string_view numberSource = SourceOf(sn, w + 1);
    const bool digits = !numberSource.empty() && numberSource[0] >= '0' && numberSource[0] <= '9';
    if (!digits && (number == nullptr || number->TargetAdjectiveKind() != AdjectiveKind::TargetNumeral)) continue;
    const grammar::RuleRows clock = ru_de::lexicon::kClockNouns.Rows(GetRussianBaseWord(sn, w + 2).view());
    if (!SubclassIs(WordEntry(sn, w + 2, 1), WordClass::Noun) || clock.empty()) continue;
    KeepFirstReading(sn, w);
    TReadingEntry* p = WordEntry(sn, w, 1);
    p->Form = kUm;
    p->SetGovernedCase(Case::Accusative);
    KeepFirstReading(sn, w + 2);
    TReadingEntry* hour = WordEntry(sn, w + 2, 1);
    hour->Form = clock.front()[ru_de::lexicon::clock_nouns::kGerman];
    hour->SetTargetClass(WordClass::Adverb);
    hour->SetSourceClass(WordClass::Adverb);
    hour->Code30.clear();
    w += 2;
  }
}

namespace {

// A number that may say the hour: one or two digits up to 24, or a numeral
// in a form the accusative has (восемь, два; not двух).
bool IsHourNumber(Sentence& sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  constexpr int kLastHour = 24;
  if (!source.empty() && source.size() <= 2 &&
      std::all_of(source.begin(), source.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return std::stoi(std::string(source)) <= kLastHour;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || e->TargetAdjectiveKind() != AdjectiveKind::TargetNumeral) return false;
  if (e->FeatureCount == 0) return true;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Accusative)) return true;
  return false;
}

}  // namespace

void BareClockTimeWithV(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition) || GetRussianSourceWord(sn, w) != kV.view() ||
        !IsHourNumber(sn, w + 1))
      continue;
    const TReadingEntry* after = WordEntry(sn, w + 2, 1);
    if (SubclassIs(after, WordClass::Noun) || SubclassIs(after, WordClass::Adjective)) continue;
    KeepFirstReading(sn, w);
    TReadingEntry* p = WordEntry(sn, w, 1);
    p->Form = kUm;
    p->SetGovernedCase(Case::Accusative);
    ++w;
  }
}

namespace {

bool IsYearAt(Sentence& sn, int w) {
  const std::string_view digits = SourceOf(sn, w);
  constexpr std::size_t kYearDigits = 4;
  return digits.size() == kYearDigits &&
         std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The word writes what the lexicon gives, as an adverb: no article, no case.
void WriteAsAdverb(Sentence& sn, int w, std::string_view german) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  e->Form = german;
  e->SetTargetClass(WordClass::Adverb);
  e->SetSourceClass(WordClass::Adverb);
  e->Code30.clear();
}

}  // namespace

namespace {

// The day of a date at word w: one or two digits.
bool IsDayAt(Sentence& sn, int w) {
  const std::string_view digits = SourceOf(sn, w);
  return !digits.empty() && digits.size() <= 2 &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The day's number is an ordinal: 1 → 1.
void DayAsOrdinal(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  platform::String255 ordinal(SourceOf(sn, w));
  ordinal += '.';
  e->Form = ordinal.view();
}

// The German word for the preposition before a date: с from it on, до and
// по up to it; empty for another word.
std::string_view DatePreposition(Sentence& sn, int w) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition)) return {};
  const platform::String255 p = GetRussianSourceWord(sn, w);
  if (p == kS.view()) return kAb;
  if (p == kDo.view()) return kBisZum;
  if (p == kPo.view()) return kBis;
  return {};
}

}  // namespace

void DateWithMonth(Sentence& sn) {
  for (int m = 2; m <= sn.WordCount; ++m) {
    const TReadingEntry* month = WordEntry(sn, m, 1);
    if (!SubclassIs(month, WordClass::Noun) || !IsDayAt(sn, m - 1) ||
        !ru_de::lexicon::kMonths.Contains(month->Form.view()))
      continue;
    // The month keeps its plain form after its day: 24. Juni, ab 1. Januar
    // (not Junien, Januars); the genitive of a comparison stays for als.
    const bool compared = IsComparativeWord(sn, m - 2);
    for (TReading* r = FirstReadingOf(sn, m); r != nullptr; r = r->Next)
      for (int j = 1; j <= EntryAt(r, 1)->FeatureCount && j <= kMaxFeaturePairs; ++j) {
        FeaturePair& pair = EntryAt(r, 1)->Pair(j);
        if (pair.GenderIs(Gender::Plural)) pair.SetGender(Gender::Masculine);
        if (pair.CaseIs(Case::Genitive) && !compared) pair.SetCase(Case::Accusative);
      }
    DayAsOrdinal(sn, m - 1);
    const std::string_view before = DatePreposition(sn, m - 2);
    if (before.empty()) continue;
    // с 10 по 24 июня: vom 10. bis 24. Juni.
    const bool range = before != kAb && IsDayAt(sn, m - 3) && DatePreposition(sn, m - 4) == kAb;
    WriteAsAdverb(sn, m - 2, range ? kBis : before);
    if (!range) continue;
    DayAsOrdinal(sn, m - 3);
    WriteAsAdverb(sn, m - 4, kVom);
  }
}

void YearWithV(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition) || GetRussianSourceWord(sn, w) != kV.view()) continue;
    const grammar::RuleRows year = ru_de::lexicon::kYearNouns.Rows(GetRussianBaseWord(sn, w + 2).view());
    if (!IsYearAt(sn, w + 1) || !SubclassIs(WordEntry(sn, w + 2, 1), WordClass::Noun) || year.empty()) continue;
    WriteAsAdverb(sn, w, year.front()[ru_de::lexicon::year_nouns::kGerman]);
    WriteAsAdverb(sn, w + 2, kUnsaidForm);
    w += 2;
  }
}

namespace {

// A number at word w: digits, or a numeral of the dictionary.
bool IsNumberAt(Sentence& sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  if (!source.empty() && std::isdigit(static_cast<unsigned char>(source[0])) != 0) return true;
  const TReadingEntry* number = WordEntry(sn, w, 1);
  return number != nullptr && number->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral;
}

// The finite verb of w's clause is in the past (вернулся: no person).
bool ClauseVerbInPast(Sentence& sn, int w) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  for (int x = from; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
    if (!e->Pair(1).Personless()) return e->Pair(1).PersonIs(Person::None);
  }
  return false;
}

}  // namespace

void DifferenceWithNa(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition) || GetRussianSourceWord(sn, w) != kNa.view()) continue;
    int n = w + 1;
    while (n < sn.WordCount && IsNumberAt(sn, n)) ++n;
    if (n == w + 1 || (!SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) && SourceOf(sn, n) != "%")) continue;
    if (!ClauseHasVerbFrom(sn, w, ru_de::lexicon::kVerbsOfChange) && !IsComparativeWord(sn, n + 1)) continue;
    KeepFirstReading(sn, w);
    TReadingEntry* p = WordEntry(sn, w, 1);
    p->Form = kUm;
    p->SetGovernedCase(Case::Accusative);
    w = n;
  }
}

void InForSpanAfterCherez(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition) || GetRussianSourceWord(sn, w) != kCherez.view())
      continue;
    int n = w + 1;
    // Counted by a number or by несколько, много: через несколько дней.
    while (n < sn.WordCount && (IsNumberAt(sn, n) || SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective) ||
                                IsQuantityWord(GetRussianSourceWord(sn, n).view())))
      ++n;
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    if (!SubclassIs(noun, WordClass::Noun) || !ru_de::lexicon::kStretchesOfTime.Contains(noun->Form.view())) continue;
    KeepFirstReading(sn, w);
    TReadingEntry* p = WordEntry(sn, w, 1);
    // Told of the past, the span is reckoned from then: nach zwei Tagen.
    p->Form = ClauseVerbInPast(sn, w) ? kNach : kIn;
    p->SetGovernedCase(Case::Dative);
    w = n;
  }
}

namespace {

// The German case of a measure whose Russian case is c: the instrumental and
// the prepositional are said with a preposition and the dative (с бутылкой:
// mit einer Flasche); Blank for the genitive, whose German case the
// governing word decides.
Case GermanCaseOfMeasure(Case c) {
  if (c == Case::Instrumental || c == Case::Prepositional) return Case::Dative;
  if (c == Case::Genitive) return Case::Blank;
  return c;
}

}  // namespace

void MeasuredGroupInMeasuresCase(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    const TReadingEntry* measure = WordEntry(sn, w, 1);
    if (!SubclassIs(measure, WordClass::Noun) || !ru_de::lexicon::kMeasureNouns.Contains(measure->Form.view())) continue;
    // After a numeral the measure is in the numeral's genitive; the group is
    // in the numeral's case.
    const TReadingEntry* counted = w > 1 && IsNumberAt(sn, w - 1) ? WordEntry(sn, w - 1, 1) : measure;
    const Case c = GermanCaseOfMeasure(counted->Pair(1).AsCase());
    if (c == Case::Blank) continue;
    int n = w + 1;
    while (n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective)) ++n;
    const TReadingEntry* noun = WordEntry(sn, n, 1);
    // A person is the measure's owner (стакан отца: das Glas des Vaters).
    if (!SubclassIs(noun, WordClass::Noun) || noun->Pair(1).AsCase() != Case::Genitive ||
        FirstReadingOf(sn, n)->SemCode.view() == kO.view())
      continue;
    // The Russian genitive stays, so that the group stays the measure's
    // attribute; German says it in the measure's case.
    for (int x = w + 1; x <= n; ++x) WordEntry(sn, x, 1)->SetTargetCase(c);
    w = n;
  }
}

void AllAlone(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const std::string_view src = SourceOf(sn, w);
    if (src != kVse.view() && src != kVseCap.view()) continue;
    const TReadingEntry* next = WordEntry(sn, w + 1, 1);
    if (SubclassIs(next, WordClass::Noun) || SubclassIs(next, WordClass::Adjective)) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (e == nullptr || !SubclassIs(e, WordClass::Adjective) || e->Form != kAllStem) continue;
      e->FeatureCount = 1;
      e->Pair(1).Set(Case::Nominative, Gender::Plural);
    }
  }
}

}  // namespace mireld
