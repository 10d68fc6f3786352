#include "module/rules_ru_de/russian_noun_constructions.h"

#include <string_view>
#include <utility>

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_insertion.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_noun_cases.h"
#include "module/rules_ru_de/russian_polite_forms.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "module/rules_ru_de/russian_verb_government.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::FirstCase;
using rules_ru::FirstGender;
using rules_ru::StartsWith;

namespace {

constexpr auto kEstCap = platform::cp1251("Есть");
constexpr auto kNechego = platform::cp1251("нечего");
constexpr auto kNekogo = platform::cp1251("некого");
constexpr auto kPora = platform::cp1251("пора");
constexpr auto kKhvat = platform::cp1251("хват");
constexpr auto kKhvatal = platform::cp1251("хватал");
constexpr auto kDrug = platform::cp1251("друг");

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
bool PreferCase(Sentence& sn, int w, char c) {
  bool found = false;
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->EntryCount; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) {
        if (e->Pair(j).Case() != c) continue;
        std::swap(e->Pair(1), e->Pair(j));
        found = true;
        break;
      }
    }
  }
  return found;
}

bool HasCase(const TReadingEntry* e, char c) {
  for (int j = 1; e != nullptr && j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (e->Pair(j).Case() == c) return true;
  return false;
}

// The first noun of the clause [from, to] in case c outside prepositional
// phrases, other than word `skip`; 0 when there is none. With `anyPair` a
// noun that may be read in that case counts.
int NounInCase(Sentence& sn, int from, int to, char c, int skip, bool anyPair = false) {
  for (int x = from; x <= to; ++x) {
    if (x == skip || !IsNounAt(sn, x) || AfterPreposition(sn, x)) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (FirstCase(e) == c || (anyPair && HasCase(e, c))) return x;
  }
  return 0;
}

void PreferGroupCase(Sentence& sn, int n, char c) {
  PreferCase(sn, n, c);
  for (int a = n - 1; a >= 1 && SubclassIs(WordEntry(sn, a, 1), WordClass::Adjective); --a) PreferCase(sn, a, c);
}

// Every noun and adjective member of word w in case `from` moves to `to`.
void Recase(Sentence& sn, int w, char from, char to) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->EntryCount; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (e->Pair(j).Case() == from) e->Pair(j).c[0] = to;
    }
  }
}

// The noun group ending at noun n: its adjectives take the case too.
void RecaseGroup(Sentence& sn, int n, char from, char to) {
  Recase(sn, n, from, to);
  for (int a = n - 1; a >= 1 && SubclassIs(WordEntry(sn, a, 1), WordClass::Adjective); --a) Recase(sn, a, from, to);
}

// Word w gives no German word.
void Silence(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  rules_ru::AbsorbEntries(FirstReadingOf(sn, w));
}

// Word w becomes the German verb `stem` in the given person (0: the past)
// and number.
void BecomeGermanVerb(Sentence& sn, int w, std::string_view stem, char person, char number) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  r->WordCode.clear();
  // A word the dictionary lacks (span 0) is written as it stands.
  if (r->WordSpan == 0) r->WordSpan = 1;
  TReadingEntry* verb = WordEntry(sn, w, 1);
  StoreGermanForm(sn, w, 1, r, stem);
  verb->SetTargetClass(WordClass::Verb);
  verb->SetSourceClass(WordClass::Verb);
  verb->Code32 = "0";
  verb->Code30.clear();
  verb->FormClass = 0;
  verb->InflKey0.clear();
  verb->InflKey1.clear();
  verb->InflKey2.clear();
  verb->PrefixIndex = 0;
  verb->InflVariant = 0;
  verb->VerbKind = 0;
  verb->SetParticiple(ParticipleKind::GeStripped);
  verb->FeaturePairs.fill(FeaturePair{});
  verb->Pair(1) = FeaturePair{{person, number}};
  verb->FeatureCount = 1;
  for (int k = 2; k <= r->EntryTotal; ++k) {
    TReadingEntry* x = EntryAt(r, k);
    x->Form = "*";
    x->SetSourceClass(WordClass::Adverb);
    x->SetTargetClass(WordClass::Adverb);
  }
}

// A dative personal pronoun and the nominative it becomes as a subject.
struct DativePronoun {
  std::string_view dative, nominative;
  char person, number;
};

const DativePronoun* DativePronounAt(Sentence& sn, int w) {
  static const DativePronoun kRows[] = {
      {kMne.view(), kYa.view(), '1', '1'}, {kTebe.view(), kTy.view(), '2', '1'},  {kEmu.view(), kOn.view(), '3', '1'},
      {kEj.view(), kOna.view(), '3', '1'}, {kNam.view(), kMy.view(), '1', '2'},   {kVam.view(), kVy.view(), '2', '2'},
      {kIm.view(), kOni.view(), '3', '2'}, {kNemu.view(), kOn.view(), '3', '1'}, {kNej.view(), kOna.view(), '3', '1'},
  };
  const platform::String255 word = GetRussianSourceWord(sn, w);
  for (const DativePronoun& d : kRows)
    if (word == d.dative) return &d;
  return nullptr;
}

// The dative at word x becomes the subject: its person and number; a
// pronoun takes its nominative as the source word, by which the pronoun
// rules choose the German form.
void DativeBecomesSubject(Sentence& sn, int x, char& person, char& number) {
  person = '3';
  number = FirstGender(WordEntry(sn, x, 1)) == '2' ? '2' : '1';
  if (const DativePronoun* d = DativePronounAt(sn, x)) {
    person = d->person;
    number = d->number;
    for (TReading* r = FirstReadingOf(sn, x); r != nullptr; r = r->Next) r->SourceText = d->nominative;
  }
  RecaseGroup(sn, x, '3', '1');
}

// A German nicht at `at`, read as the не it says.
void InsertNicht(Sentence& sn, int at) {
  if (!InsertPlaceholderWord(sn, at)) return;
  TReading* r = FirstReadingOf(sn, at);
  TReadingEntry* e = EntryAt(r, 1);
  r->SourceText = kNe.view();
  e->Form = "nicht";
  e->SetTargetClass(WordClass::Adverb);
  e->SetSourceClass(WordClass::Adverb);
}

bool GovernsInfinitive(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
      SubclassIs(e, WordClass::ShortAdjective))
    return true;
  const platform::String255 word = GetRussianSourceWord(sn, w);
  for (std::string_view p : {kNechego.view(), kNekogo.view(), kMozhno.view(), kNelzya.view(), kNado.view(),
                             kNuzhno.view(), kPora.view()})
    if (word == p) return true;
  return false;
}

bool IsInfinitive(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && FirstCase(e) == '0' &&
         FirstGender(e) == '0';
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
      if (IsNounAt(sn, x) && !AfterPreposition(sn, x)) RecaseGroup(sn, x, '4', '1');
    const int subject = NounInCase(sn, from, to, '1', w);
    const char number = subject != 0 && FirstGender(WordEntry(sn, subject, 1)) == '2' ? '2' : '1';
    BecomeGermanVerb(sn, w, "sei", '3', number);
  }
}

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
      absent = NounInCase(sn, from, to, '2', w, true);
      // A genitive right after a noun is its attribute, unless it stands
      // beside нет.
      if (absent != 0 && absent > from && IsNounAt(sn, absent - 1) && absent != w - 1 && absent != w + 1) absent = 0;
      if (absent == 0) continue;
      PreferGroupCase(sn, absent, '2');
      RecaseGroup(sn, absent, '2', '1');
    } else {
      KeepFirstReading(sn, absent);
      const bool nobody = GetRussianSourceWord(sn, absent) == kNikogo.view();
      StoreGermanForm(sn, absent, 1, FirstReadingOf(sn, absent), nobody ? "niemand" : "nichts");
    }
    const char number = FirstGender(WordEntry(sn, absent, 1)) == '2' ? '2' : '1';
    BecomeGermanVerb(sn, w, "sei", '3', number);
    // Его нет дома: a pronoun or a name takes no kein; nicht says it.
    if (IsGermanPersonalPronoun(sn, absent) || FirstReadingOf(sn, absent)->ListedName) InsertNicht(sn, w + 1);
  }
}

void NeededIsBrauchen(Sentence& sn) {
  static constexpr auto kNuzh = platform::cp1251("нуж");
  for (int w = 1; w < sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (!StartsWith(word.view(), kNuzh.view()) || word.size() > 5 || IsNounAt(sn, w)) continue;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    bool infinitive = false;
    for (int x = w + 1; x <= to && !infinitive; ++x) infinitive = IsInfinitive(WordEntry(sn, x, 1));
    const int dative = NounInCase(sn, from, to, '3', w);
    if (infinitive || dative == 0) continue;
    char person = '3', number = '1';
    DativeBecomesSubject(sn, dative, person, number);
    for (int x = from; x <= to; ++x)
      if (x != dative && IsNounAt(sn, x) && !AfterPreposition(sn, x)) RecaseGroup(sn, x, '1', '4');
    BecomeGermanVerb(sn, w, "brauch", person, number);
  }
}

void NotEnoughIsFehlen(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (!StartsWith(word.view(), kKhvat.view()) || GetRussianSourceWord(sn, w - 1) != kNe.view()) continue;
    int from = 0, to = 0;
    ClauseOf(sn, w, from, to);
    const int missing = NounInCase(sn, from, to, '2', w);
    if (missing == 0) continue;
    const int dative = NounInCase(sn, from, to, '3', w);
    const bool past = StartsWith(word.view(), kKhvatal.view());
    Silence(sn, w - 1);
    if (dative != 0 && IsGermanPersonalPronoun(sn, missing)) {
      char person = '3', number = '1';
      DativeBecomesSubject(sn, dative, person, number);
      RecaseGroup(sn, missing, '2', '4');
      BecomeGermanVerb(sn, w, "vermiss", past ? '0' : person, number);
      continue;
    }
    RecaseGroup(sn, missing, '2', '1');
    const char number = FirstGender(WordEntry(sn, missing, 1)) == '2' ? '2' : '1';
    BecomeGermanVerb(sn, w, "fehl", past ? '0' : '3', number);
  }
}

void EachOther(Sentence& sn) {
  static constexpr auto kK = platform::cp1251("к");
  static constexpr auto kOt = platform::cp1251("от");
  static constexpr auto kZa = platform::cp1251("за");
  static constexpr auto kDlya = platform::cp1251("для");
  static constexpr auto kBez = platform::cp1251("без");
  static constexpr auto kUebereinander = platform::latin1("übereinander");
  static constexpr auto kFuereinander = platform::latin1("füreinander");
  struct Joined {
    std::string_view preposition, adverb;
  };
  static const Joined kRows[] = {
      {kS.view(), "miteinander"},         {kO.view(), kUebereinander.view()}, {kOb.view(), kUebereinander.view()},
      {kV.view(), "ineinander"},          {kNa.view(), "aufeinander"},        {kK.view(), "zueinander"},
      {kOt.view(), "voneinander"},        {kZa.view(), kFuereinander.view()}, {kDlya.view(), kFuereinander.view()},
      {kBez.view(), "ohneeinander"},
  };
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kDrug.view()) continue;
    int other = w + 1;
    std::string_view adverb = "einander";
    const platform::String255 between = GetRussianSourceWord(sn, other);
    for (const Joined& j : kRows)
      if (between == j.preposition) adverb = j.adverb;
    if (adverb != "einander") ++other;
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

// Short forms the analysis does not read (a vowel between the last
// consonants, or no long form at all) and the German adjective they say.
struct ShortForm {
  std::string_view stem;  // the masculine; -а, -о, -ы follow it
  std::string_view fleeting;  // the masculine when it has a vowel more
  std::string_view german;
};

const ShortForm* ShortFormOf(std::string_view word) {
  static constexpr auto kRad = platform::cp1251("рад");
  static constexpr auto kGotov = platform::cp1251("готов");
  static constexpr auto kBoln = platform::cp1251("больн");
  static constexpr auto kBolen = platform::cp1251("болен");
  static constexpr auto kSoglasn = platform::cp1251("согласн");
  static constexpr auto kSoglasen = platform::cp1251("согласен");
  static constexpr auto kUveren = platform::cp1251("уверен");
  static const ShortForm kRows[] = {
      {kRad.view(), {}, "froh"},
      {kGotov.view(), {}, "bereit"},
      {kBoln.view(), kBolen.view(), "krank"},
      {kSoglasn.view(), kSoglasen.view(), "einverstanden"},
      {kUveren.view(), {}, "sicher"},
  };
  for (const ShortForm& f : kRows) {
    if (word == f.stem || (!f.fleeting.empty() && word == f.fleeting)) return &f;
    if (word.size() != f.stem.size() + 1 || word.substr(0, f.stem.size()) != f.stem) continue;
    const char end = word.back();
    static constexpr auto kEndings = platform::cp1251("аоы");
    if (kEndings.view().find(end) != std::string_view::npos) return &f;
  }
  return nullptr;
}

// A nominative personal pronoun: its person and number.
bool PronounPerson(Sentence& sn, int w, char& person, char& number) {
  struct Row {
    std::string_view word;
    char person, number;
  };
  static const Row kRows[] = {{kYa.view(), '1', '1'}, {kTy.view(), '2', '1'}, {kOn.view(), '3', '1'},
                              {kOna.view(), '3', '1'}, {kOno.view(), '3', '1'}, {kMy.view(), '1', '2'},
                              {kVy.view(), '2', '2'}, {kOni.view(), '3', '2'}};
  const platform::String255 word = GetRussianSourceWord(sn, w);
  for (const Row& r : kRows) {
    if (word != r.word) continue;
    person = r.person;
    number = r.number;
    // Sie of politeness is the third person plural.
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (e != nullptr && e->Form == "Sie") person = '3';
    return true;
  }
  return false;
}

}  // namespace

void PredicativeShortForms(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const ShortForm* f = ShortFormOf(GetRussianSourceWord(sn, w).view());
    if (f == nullptr) continue;
    KeepFirstReading(sn, w);
    TReading* r = FirstReadingOf(sn, w);
    r->WordCode = kPredicativeAdjective;
    if (r->WordSpan == 0) r->WordSpan = 1;
    TReadingEntry* e = WordEntry(sn, w, 1);
    StoreGermanForm(sn, w, 1, r, f->german);
    e->SetTargetClass(WordClass::Adjective);
    e->SetSourceClass(WordClass::Adjective);
    e->FeaturePairs.fill(FeaturePair{});
    e->FeatureCount = 0;
    for (int k = 2; k <= r->EntryTotal; ++k) {
      TReadingEntry* x = EntryAt(r, k);
      x->Form = "*";
      x->SetSourceClass(WordClass::Adverb);
      x->SetTargetClass(WordClass::Adverb);
    }
  }
}

void MustIsModal(Sentence& sn) {
  static constexpr auto kDolzh = platform::cp1251("долж");
  static constexpr auto kDolzhen = platform::cp1251("должен");
  for (int w = 2; w < sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (!(word == kDolzhen.view() || (StartsWith(word.view(), kDolzh.view()) && word.size() == 6))) continue;
    if (WordEntry(sn, w, 1) != nullptr && !WordEntry(sn, w, 1)->ClassCode.empty()) continue;
    int subject = w - 1;
    if (GetRussianSourceWord(sn, subject) == kNe.view()) --subject;
    char person = '3', number = '1';
    static constexpr auto kY = platform::cp1251("ы");
    number = word.view().back() == kY.view()[0] ? '2' : '1';
    if (subject < 1 || !(PronounPerson(sn, subject, person, number) || IsNounAt(sn, subject))) continue;
    BecomeGermanVerb(sn, w, kMuessStem.view(), person, number);
    WordEntry(sn, w, 1)->SetVerb(VerbType::Modal);
  }
}

void RussianNounConstructions(Sentence& sn) {
  PredicativeShortForms(sn);
  MustIsModal(sn);
  EstIsBeing(sn);
  NetIsAbsence(sn);
  NeededIsBrauchen(sn);
  NotEnoughIsFehlen(sn);
  EachOther(sn);
  InstrumentalPredicate(sn);
  NumeralNotName(sn);
  AboutBeforeNumber(sn);
  ClockTimeWithV(sn);
  AllAlone(sn);
  PolitePossessive(sn);
  VerbGovernment(sn);
}

}  // namespace mireld
