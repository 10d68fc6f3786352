#include "module/rules_ru_de/russian_noun_constructions.h"

#include <array>
#include <string_view>
#include <utility>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_insertion.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_noun_cases.h"
#include "module/rules_ru_de/russian_having_short_forms.h"
#include "module/rules_ru_de/russian_negated_object.h"
#include "module/rules_ru_de/russian_polite_forms.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "module/rules_ru_de/russian_step_triggers.h"
#include "module/rules_ru_de/russian_time_phrases.h"
#include "module/rules_ru_de/russian_verb_government.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::CaseOf;
using rules_ru::GroupNumber;
using rules_ru::StartsWith;

namespace {

namespace lexicon = ru_de::lexicon;

std::string_view Source(Sentence& sn, int w) {
  const TReading* r = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  return r == nullptr ? std::string_view() : r->SourceText.view();
}

bool IsNounAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) || (e != nullptr && e->TargetClass() == WordClass::Noun);
}

// The words of the clause around w: from after the comma or conjunction
// before it to before the comma after it.
void ClauseOf(Sentence& sn, int w, int& from, int& to) {
  from = w;
  while (from > 1 && Source(sn, from - 1) != "," && !SubclassIs(WordEntry(sn, from - 1, 1), WordClass::Subordinator))
    --from;
  to = w;
  while (to + 1 < sn.WordCount && Source(sn, to + 1) != ",") ++to;
}

bool AfterPreposition(Sentence& sn, int w) {
  int x = w - 1;
  while (x >= 1 && SubclassIs(WordEntry(sn, x, 1), WordClass::Adjective)) --x;
  return x >= 1 && SubclassIs(WordEntry(sn, x, 1), WordClass::Preposition);
}

// The pair of case c comes first in every noun and adjective member of word
// w that has one: the reading of an ambiguous form the construction needs
// (кошки after нет: the genitive singular, not the nominative plural).
bool PreferCase(Sentence& sn, int w, Case c) {
  bool found = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->EntryCount; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) {
        if (!e->Pair(j).CaseIs(c)) continue;
        std::swap(e->Pair(1), e->Pair(j));
        found = true;
        break;
      }
    }
  }
  return found;
}

// The first noun of the clause [from, to] in case c outside prepositional
// phrases, other than word `skip`; 0 when there is none. With `anyPair` a
// noun that may be read in that case counts.
int NounInCase(Sentence& sn, int from, int to, Case c, int skip, bool anyPair = false) {
  for (int x = from; x <= to; ++x) {
    if (x == skip || !IsNounAt(sn, x) || AfterPreposition(sn, x)) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (CaseOf(e) == c || (anyPair && HasCase(e, c))) return x;
  }
  return 0;
}

void PreferGroupCase(Sentence& sn, int n, Case c) {
  PreferCase(sn, n, c);
  for (int a = n - 1; a >= 1 && SubclassIs(WordEntry(sn, a, 1), WordClass::Adjective); --a) PreferCase(sn, a, c);
}

// Every noun and adjective member of word w in case `from` moves to `to`.
void Recase(Sentence& sn, int w, Case from, Case to) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->EntryCount; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (e->Pair(j).CaseIs(from)) e->Pair(j).SetCase(to);
    }
  }
}

// The noun group ending at noun n: its adjectives take the case too.
void RecaseGroup(Sentence& sn, int n, Case from, Case to) {
  Recase(sn, n, from, to);
  for (int a = n - 1; a >= 1 && SubclassIs(WordEntry(sn, a, 1), WordClass::Adjective); --a) Recase(sn, a, from, to);
}

// Word w gives no German word.
void Silence(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  rules_ru::AbsorbEntries(FirstReadingOf(sn, w));
}

// Word w becomes the German verb `stem` in the given person (None: the past)
// and number.
void BecomeGermanVerb(Sentence& sn, int w, std::string_view stem, Person person, Number number) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  r->WordCode.clear();
  // A word the dictionary lacks (span 0) is written as it stands.
  if (r->WordSpan == 0) r->WordSpan = 1;
  TReadingEntry* verb = WordEntry(sn, w, 1);
  StoreGermanForm(sn, w, 1, r, stem);
  verb->SetTargetClass(WordClass::Verb);
  verb->SetSourceClass(WordClass::Verb);
  verb->SetSourceVerbAspect(Aspect::Imperfective);
  verb->Code30.clear();
  verb->FormClass = 0;
  verb->InflKey0.clear();
  verb->InflKey1.clear();
  verb->InflKey2.clear();
  verb->PrefixIndex = 0;
  verb->InflVariant = 0;
  verb->SetVerb(VerbType::None);
  verb->SetParticiple(ParticipleKind::GeStripped);
  verb->FeaturePairs.fill(FeaturePair{});
  verb->Pair(1).Set(person, number);
  verb->FeatureCount = 1;
  for (int k = 2; k <= r->EntryTotal; ++k) {
    TReadingEntry* x = EntryAt(r, k);
    x->Form = kUnsaidForm;
    x->SetSourceClass(WordClass::Adverb);
    x->SetTargetClass(WordClass::Adverb);
  }
}

// The dative at word x becomes the subject: its person and number; a
// pronoun takes its nominative as the source word, by which the pronoun
// rules choose the German form.
void DativeBecomesSubject(Sentence& sn, int x, Person& person, Number& number) {
  person = Person::Third;
  number = GroupNumber(WordEntry(sn, x, 1));
  if (const PersonalPronoun* d = PronounByDative(GetRussianSourceWord(sn, x).view())) {
    person = d->person;
    number = d->number;
    for (TReading* r = FirstReadingOf(sn, x); r != nullptr; r = r->Next) r->SourceText = d->nominative;
  }
  RecaseGroup(sn, x, Case::Dative, Case::Nominative);
}

// A German nicht at `at`, read as the не it says.
void InsertNicht(Sentence& sn, int at) {
  if (!InsertPlaceholderWord(sn, at)) return;
  TReading* r = FirstReadingOf(sn, at);
  TReadingEntry* e = EntryAt(r, 1);
  r->SourceText = kNe.view();
  e->Form = kNicht;
  e->SetTargetClass(WordClass::Adverb);
  e->SetSourceClass(WordClass::Adverb);
}

bool GovernsInfinitive(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
      SubclassIs(e, WordClass::ShortAdjective))
    return true;
  return IsInfinitivePredicative(GetRussianSourceWord(sn, w).view());
}

bool IsInfinitive(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->Pair(1).Personless();
}

}  // namespace

void EstIsBeing(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const std::string_view src = Source(sn, w);
    if ((src != kEst.view() && src != kEstCap.view()) || !IsInfinitive(WordEntry(sn, w, 1))) continue;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    bool governed = false;
    for (int x = from; x < w && !governed; ++x) governed = GovernsInfinitive(sn, x);
    if (governed) continue;
    // Being takes no object: a noun read as either is the subject.
    for (int x = from; x <= to; ++x)
      if (IsNounAt(sn, x) && !AfterPreposition(sn, x)) RecaseGroup(sn, x, Case::Accusative, Case::Nominative);
    const int subject = NounInCase(sn, from, to, Case::Nominative, w);
    const Number number = subject != 0 ? GroupNumber(WordEntry(sn, subject, 1)) : Number::Singular;
    BecomeGermanVerb(sn, w, kSei, Person::Third, number);
  }
}

namespace {

// никого or ничего at w is absent: niemand or nichts, the subject in the
// nominative, which the clause order puts after the verb.
void NobodyOrNothing(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  const bool nobody = GetRussianSourceWord(sn, w) == kNikogo.view();
  StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), nobody ? kNiemand : kNichts);
  TReadingEntry* e = WordEntry(sn, w, 1);
  e->FeatureCount = 1;
  e->Pair(1).Set(Case::Nominative, nobody ? Gender::Masculine : Gender::Neuter);
}

}  // namespace

void NetIsAbsence(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (Source(sn, w) != kNet.view() || !SubclassIs(WordEntry(sn, w, 1), WordClass::Adverb) || Source(sn, w - 1) == ",")
      continue;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    int absent = 0;
    for (int x = from; x <= to && absent == 0; ++x) {
      const platform::String255 word = GetRussianSourceWord(sn, x);
      if (word == kNikogo.view() || word == kNichego.view()) absent = x;
    }
    if (absent == 0) {
      absent = NounInCase(sn, from, to, Case::Genitive, w, true);
      // A genitive right after a noun is its attribute, unless it stands
      // beside нет.
      if (absent != 0 && absent > from && IsNounAt(sn, absent - 1) && absent != w - 1 && absent != w + 1) absent = 0;
      if (absent == 0) continue;
      PreferGroupCase(sn, absent, Case::Genitive);
      RecaseGroup(sn, absent, Case::Genitive, Case::Nominative);
    } else {
      NobodyOrNothing(sn, absent);
    }
    BecomeGermanVerb(sn, w, kSei, Person::Third, GroupNumber(WordEntry(sn, absent, 1)));
    // Его нет дома: a pronoun or a name takes no kein; nicht says it.
    if (IsGermanPersonalPronoun(sn, absent) || FirstReadingOf(sn, absent)->ListedName) InsertNicht(sn, w + 1);
  }
}

namespace {

// The genitive of what is absent in the clause [from, to] of the negated
// быть at w: никого, ничего or a noun group in a form the genitive shares,
// not an attribute of a noun before it; 0 when there is none, or where a
// nominative other than it is the subject (Брат не был дома).
int AbsentInClause(Sentence& sn, int from, int to, int w) {
  int absent = 0;
  for (int x = from; x <= to && absent == 0; ++x) {
    const platform::String255 word = GetRussianSourceWord(sn, x);
    if (word == kNikogo.view() || word == kNichego.view()) absent = x;
  }
  if (absent != 0) return absent;
  absent = NounInCase(sn, from, to, Case::Genitive, w, true);
  // The analysis may have kept only the plural readings a genitive shares
  // (людей: the accusative; окна, хлеба: the nominative and accusative), which
  // было and будет cannot agree with.
  if (absent == 0) absent = NounInCase(sn, from, to, Case::Accusative, w);
  if (absent == 0) absent = NounInCase(sn, from, to, Case::Nominative, w);
  if (absent != 0 && !HasCase(WordEntry(sn, absent, 1), Case::Genitive) &&
      !WordEntry(sn, absent, 1)->Pair(1).GenderIs(Gender::Plural))
    return 0;
  if (absent == 0 || (absent > from && IsNounAt(sn, absent - 1) && absent != w + 1)) return 0;
  for (int x = from; x <= to; ++x)
    if (x != absent && IsNounAt(sn, x) && !AfterPreposition(sn, x) && CaseOf(WordEntry(sn, x, 1)) == Case::Nominative)
      return 0;
  return absent;
}

// The noun group at n, left with the plural readings its genitive shares,
// becomes what is absent in the nominative plural: окна may have been the
// genitive singular, but the analysis kept no German singular for it (Im
// Zimmer waren keine Fenster).
void GenitiveOfPluralForm(Sentence& sn, int n) {
  for (int x = n; x >= 1 && (x == n || SubclassIs(WordEntry(sn, x, 1), WordClass::Adjective)); --x) {
    KeepFirstReading(sn, x);
    TReadingEntry* e = WordEntry(sn, x, 1);
    e->FeatureCount = 1;
    e->Pair(1).Set(Case::Nominative, Gender::Plural);
  }
}

}  // namespace

void NotBeingIsAbsence(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    const std::string_view src = Source(sn, w);
    if ((src != kBylo.view() && src != kBudet.view()) || GetRussianSourceWord(sn, w - 1) != kNe.view() ||
        !SubclassIs(WordEntry(sn, w, 1), WordClass::Verb))
      continue;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    // не будет + an infinitive is the future of that verb.
    bool infinitive = false;
    for (int x = from; x <= to && !infinitive; ++x) infinitive = x != w && IsInfinitive(WordEntry(sn, x, 1));
    const int absent = infinitive ? 0 : AbsentInClause(sn, from, to, w);
    if (absent == 0) continue;
    const platform::String255 word = GetRussianSourceWord(sn, absent);
    if (word == kNikogo.view() || word == kNichego.view()) {
      NobodyOrNothing(sn, absent);
      continue;
    }
    // Его не было дома: a pronoun or a name is absent with nicht, as it stands.
    if (IsGermanPersonalPronoun(sn, absent) || FirstReadingOf(sn, absent)->ListedName) continue;
    if (HasCase(WordEntry(sn, absent, 1), Case::Genitive)) {
      PreferGroupCase(sn, absent, Case::Genitive);
      RecaseGroup(sn, absent, Case::Genitive, Case::Nominative);
    } else {
      GenitiveOfPluralForm(sn, absent);
    }
    const Number number = GroupNumber(WordEntry(sn, absent, 1));
    TReadingEntry* verb = WordEntry(sn, w, 1);
    if (src == kBylo.view())
      verb->Pair(1).SetPast(number == Number::Plural ? Gender::Plural : Gender::Neuter);
    else
      verb->Pair(1).Set(Person::Third, number);
    // The не says kein before what is absent (german_articles.cpp); it reads
    // as нет, the negation of being.
    for (TReading* r = FirstReadingOf(sn, w - 1); r != nullptr; r = r->Next) r->SourceText = kNet.view();
  }
}

void NeededIsBrauchen(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const grammar::RuleRows needs = lexicon::kNeedingWords.Rows(GetRussianSourceWord(sn, w).view());
    if (needs.empty() || IsNounAt(sn, w)) continue;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    bool infinitive = false;
    for (int x = w + 1; x <= to && !infinitive; ++x) infinitive = IsInfinitive(WordEntry(sn, x, 1));
    const int dative = NounInCase(sn, from, to, Case::Dative, w);
    if (infinitive || dative == 0) continue;
    Person person = Person::Third;
    Number number = Number::Singular;
    DativeBecomesSubject(sn, dative, person, number);
    for (int x = from; x <= to; ++x)
      if (x != dative && IsNounAt(sn, x) && !AfterPreposition(sn, x))
        RecaseGroup(sn, x, Case::Nominative, Case::Accusative);
    BecomeGermanVerb(sn, w, needs.front()[lexicon::needing_words::kGerman], person, number);
  }
}

namespace {

// The lacking_verbs rows of a reading of word w.
grammar::RuleRows LackingRowsOf(Sentence& sn, int w) {
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const grammar::RuleRows rows = lexicon::kLackingVerbs.Rows(r->BaseText.view());
    if (!rows.empty()) return rows;
  }
  return {};
}

}  // namespace

void NotEnoughIsFehlen(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    const grammar::RuleRows lacking = LackingRowsOf(sn, w);
    if (lacking.empty() || GetRussianSourceWord(sn, w - 1) != kNe.view()) continue;
    namespace c = lexicon::lacking_verbs;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    const int missing = NounInCase(sn, from, to, Case::Genitive, w);
    if (missing == 0) continue;
    const int dative = NounInCase(sn, from, to, Case::Dative, w);
    // The past has no person: хватало, хватал.
    const FeaturePair form = WordEntry(sn, w, 1)->Pair(1);
    const bool past = form.PersonIs(Person::None) && !form.NumberIs(Number::None);
    Silence(sn, w - 1);
    if (dative != 0 && IsGermanPersonalPronoun(sn, missing)) {
      Person person = Person::Third;
      Number number = Number::Singular;
      DativeBecomesSubject(sn, dative, person, number);
      RecaseGroup(sn, missing, Case::Genitive, Case::Accusative);
      BecomeGermanVerb(sn, w, lacking.front()[c::kMissing], past ? Person::None : person, number);
      continue;
    }
    RecaseGroup(sn, missing, Case::Genitive, Case::Nominative);
    BecomeGermanVerb(sn, w, lacking.front()[c::kGerman], past ? Person::None : Person::Third,
                     GroupNumber(WordEntry(sn, missing, 1)));
  }
}

void EachOther(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kDrug.view()) continue;
    int other = w + 1;
    const std::string_view adverb = EachOtherAdverb(GetRussianSourceWord(sn, other).view());
    if (adverb != kEinander) ++other;
    if (other >= sn.WordCount || !StartsWith(GetRussianSourceWord(sn, other).view(), kDrug.view()) ||
        GetRussianSourceWord(sn, other).size() < 5)
      continue;
    for (int x = w; x < other; ++x) Silence(sn, x);
    KeepFirstReading(sn, other);
    TReading* r = FirstReadingOf(sn, other);
    rules_ru::AbsorbEntries(r);
    StoreGermanForm(sn, other, 1, r, adverb);
    w = other;
  }
}

namespace {

// The German adjective of a short form the analysis does not read
// (the short_forms table); empty when word is none.
std::string_view ShortFormOf(std::string_view word) {
  namespace c = lexicon::short_forms;
  // Asked of every word: one whose first letter opens no row's stem or
  // masculine form is passed before the table is walked.
  static const std::array<bool, 256> kFirstBytes = [] {
    std::array<bool, 256> bytes{};
    for (const grammar::RuleRow f : lexicon::kShortForms.Rows()) {
      for (const std::string_view x : {f[c::kStem], f[c::kMasculine]}) {
        if (x.empty()) continue;
        bytes[static_cast<unsigned char>(x[0])] = true;
      }
      if (f[c::kStem].empty()) bytes.fill(true);
    }
    return bytes;
  }();
  if (!word.empty() && !kFirstBytes[static_cast<unsigned char>(word[0])]) return {};
  for (const grammar::RuleRow f : lexicon::kShortForms.Rows()) {
    const std::string_view stem = f[c::kStem];
    if (word == stem || (!f[c::kMasculine].empty() && word == f[c::kMasculine])) return f[c::kGerman];
    if (word.size() != stem.size() + 1 || word.substr(0, stem.size()) != stem) continue;
    if (kShortAdjectiveEndings.view().find(word.back()) != std::string_view::npos) return f[c::kGerman];
  }
  return {};
}

// A nominative personal pronoun: its person and number.
bool PronounPerson(Sentence& sn, int w, Person& person, Number& number) {
  const PersonalPronoun* p = PronounByNominative(GetRussianSourceWord(sn, w).view());
  if (p == nullptr) return false;
  person = p->person;
  number = p->number;
  // Sie of politeness is the third person plural.
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e != nullptr && e->Form == kPoliteSie) person = Person::Third;
  return true;
}

}  // namespace

void MakePredicativeShortForm(Sentence& sn, int w, std::string_view german) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  r->WordCode = kPredicativeAdjective;
  if (r->WordSpan == 0) r->WordSpan = 1;
  TReadingEntry* e = WordEntry(sn, w, 1);
  StoreGermanForm(sn, w, 1, r, german);
  e->SetTargetClass(WordClass::Adjective);
  e->SetSourceClass(WordClass::Adjective);
  e->FeaturePairs.fill(FeaturePair{});
  e->FeatureCount = 0;
  for (int k = 2; k <= r->EntryTotal; ++k) {
    TReadingEntry* x = EntryAt(r, k);
    x->Form = kUnsaidForm;
    x->SetSourceClass(WordClass::Adverb);
    x->SetTargetClass(WordClass::Adverb);
  }
}

void PredicativeShortForms(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const std::string_view german = ShortFormOf(GetRussianSourceWord(sn, w).view());
    if (!german.empty()) MakePredicativeShortForm(sn, w, german);
  }
}

void MustIsModal(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (!IsFormOfMust(word.view())) continue;
    if (WordEntry(sn, w, 1) != nullptr && !WordEntry(sn, w, 1)->ClassCode.empty()) continue;
    int subject = w - 1;
    if (GetRussianSourceWord(sn, subject) == kNe.view()) --subject;
    Person person = Person::Third;
    Number number = word == kDolzhny.view() ? Number::Plural : Number::Singular;
    if (subject < 1 || !(PronounPerson(sn, subject, person, number) || IsNounAt(sn, subject))) continue;
    BecomeGermanVerb(sn, w, kMuessStem.view(), person, number);
    WordEntry(sn, w, 1)->SetVerb(VerbType::Modal);
  }
}

namespace {

// The words the triggers name (russian_step_triggers.h).
constexpr std::string_view kEstWords[] = {kEst.view()};
constexpr std::string_view kNetWords[] = {kNet.view()};
constexpr std::string_view kDrugWords[] = {kDrug.view()};
constexpr std::string_view kOkoloWords[] = {kOkolo.view()};
constexpr std::string_view kVWords[] = {kV.view()};
constexpr std::string_view kNaWords[] = {kNa.view()};
constexpr std::string_view kCherezWords[] = {kCherez.view()};
constexpr std::string_view kVseWords[] = {kVse.view()};
constexpr std::string_view kNeWords[] = {kNe.view()};

constexpr ru_de::ConstructionStep kNounConstructionSteps[] = {
    {PredicativeShortForms},
    {ShortFormOfHaving, {.words = lexicon::kShortFormsOfHaving}},
    {MustIsModal, {.words = kFormsOfMust}},
    {EstIsBeing, {.words = kEstWords}},
    // Inserts nicht, read as не.
    {NetIsAbsence, {.words = kNetWords}, true},
    // не reads as нет.
    {NotBeingIsAbsence, {.words = kPastOrFutureOfBeing}, true},
    // The dative pronoun reads as its nominative.
    {NeededIsBrauchen, {.words = lexicon::kNeedingWords}, true},
    {NotEnoughIsFehlen, {.bases = lexicon::kLackingVerbs}, true},
    {EachOther, {.words = kDrugWords}},
    {InstrumentalPredicate},
    {PredicateAdjective},
    {PredicateAdjectiveAfterSeeming},
    {NumeralNotName},
    {AboutBeforeNumber, {.words = kOkoloWords}},
    {ClockTimeWithV, {.words = kVWords}},
    {BareClockTimeWithV, {.words = kVWords}},
    {DateWithMonth},
    {YearWithV, {.words = kVWords}},
    {DifferenceWithNa, {.words = kNaWords}},
    {InForSpanAfterCherez, {.words = kCherezWords}},
    {PrepositionForSpanAgo, {.words = lexicon::kSpanPostpositions}},
    {MeasuredGroupInMeasuresCase},
    {AllAlone, {.words = kVseWords}},
    {PolitePossessive},
    {VerbGovernment, {.bases = lexicon::kVerbGovernments}},
    {GenitiveOfNegation, {.words = kNeWords}},
};

}  // namespace

void RussianNounConstructions(Sentence& sn) {
  static const ru_de::StepTriggerIndex index(kNounConstructionSteps);
  index.Run(sn);
}

}  // namespace mireld
