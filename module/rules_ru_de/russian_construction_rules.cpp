#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/agreement.h"
#include "module/model/reading_queries.h"
#include "module/model/word_movement.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_comparison.h"
#include "module/rules_ru_de/russian_focused_subordinator.h"
#include "module/rules_ru_de/russian_every_stretch.h"
#include "module/rules_ru_de/russian_fronted_object.h"
#include "module/rules_ru_de/russian_purpose_clauses.h"
#include "module/rules_ru_de/russian_relative_words.h"
#include "module/rules_ru_de/russian_noun_constructions.h"
#include "module/rules_ru_de/russian_polite_forms.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "module/rules_ru_de/russian_source_rules.h"
#include "module/rules_ru_de/russian_step_triggers.h"
#include "module/rules_ru_de/russian_verb_rules.h"
#include "module/rules_ru_de/russian_we_with.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::CaseOf;
using rules_ru::GenderOf;
using rules_ru::GroupNumber;
using rules_ru::NumberOf;
using rules_ru::PersonOf;
using rules_ru::StartsWith;

namespace {

constexpr auto kEdu = platform::cp1251("еду");
constexpr int kWalkLimit = kMaxWords * kMaxEntries;
// Between the hours and the minutes of a time of day: в 7.30.
constexpr char kClockTimeDot = '.';

bool IsYa(Sentence& sn, int w) { return GetRussianSourceWord(sn, w) == kYa.view(); }
// A verb's pair 1 says the first person singular (я иду), or a past in the
// masculine (я шёл).
bool FirstPersonSingular(const TReadingEntry* e) {
  return e != nullptr && e->Pair(1).PersonIs(Person::First) && e->Pair(1).NumberIs(Number::Singular);
}
bool PastMasculine(const TReadingEntry* e) {
  return e != nullptr && e->Pair(1).PersonIs(Person::None) && e->Pair(1).GenderIs(Gender::Masculine);
}
// No person and no number: an infinitive.
bool Personless(const TReadingEntry* e) { return e != nullptr && e->Pair(1).Personless(); }

// "еду": the noun (food, dative or accusative) or the verb (I go).
void FoodOrGo(Sentence& sn, int w, int e) {
  enum class Stop { Start, Clause, Verb };
  bool ya = false;
  Stop left = Stop::Start;
  SentenceCursor before{static_cast<std::int16_t>(w), static_cast<std::int16_t>(e)};
  before.Prev(sn);
  for (int guard = 0; guard < kWalkLimit && !before.Blocked(); ++guard) {
    if (WordClassIs(sn, before.word, 1, WordClass::Subordinator) || WordClassIs(sn, before.word, 1, WordClass::Dash)) {
      left = Stop::Clause;
      break;
    }
    if (SubclassIs(WordEntry(sn, before.word, before.entry), WordClass::Verb)) {
      left = Stop::Verb;
      break;
    }
    ya = ya || IsYa(sn, before.word);
    before.Prev(sn);
  }
  const TReadingEntry* left_entry = left == Stop::Start ? nullptr : WordEntry(sn, before.word, before.entry);

  SentenceCursor after{static_cast<std::int16_t>(w), static_cast<std::int16_t>(e)};
  // Steps right from (w, e) until `stop` holds; false when the sentence ends
  // first.
  auto scan_right = [&](auto stop) {
    after = SentenceCursor{static_cast<std::int16_t>(w), static_cast<std::int16_t>(e)};
    for (int guard = 0; guard < kWalkLimit; ++guard) {
      if (!after.Next(sn)) return false;
      if (stop()) return true;
    }
    return false;
  };

  if (ya && (left == Stop::Start || left == Stop::Clause)) {
    bool stopped = scan_right([&] {
      const TReadingEntry* x = WordEntry(sn, after.word, after.entry);
      return WordClassIs(sn, after.word, 1, WordClass::Subordinator) || SubclassIs(x, WordClass::Dash) ||
             SubclassIs(x, WordClass::Verb);
    });
    const TReadingEntry* x = WordEntry(sn, after.word, after.entry);
    if (!stopped || WordClassIs(sn, after.word, 1, WordClass::Subordinator)) {
      KeepReadingsOfSubclass(sn, w, WordClass::Verb);
    } else if (((SubclassIs(x, WordClass::Verb) && PersonOf(x) == Person::First) || PersonOf(x) == Person::None) &&
               NumberOf(WordEntry(sn, after.word, 1)) == Number::Singular) {
      KeepReadingsOfSubclass(sn, w, WordClass::Noun);
    }
    return;
  }
  if (left_entry != nullptr &&
      ((SubclassIs(left_entry, WordClass::Verb) && FirstPersonSingular(left_entry)) || PastMasculine(left_entry))) {
    if (ya) {
      KeepReadingsOfSubclass(sn, w, WordClass::Noun);
      return;
    }
    bool stopped = scan_right([&] {
      return WordClassIs(sn, after.word, 1, WordClass::Subordinator) ||
             SubclassIs(WordEntry(sn, after.word, after.entry), WordClass::Dash) || IsYa(sn, after.word);
    });
    const TReadingEntry* x = WordEntry(sn, after.word, after.entry);
    if (!stopped || SubclassIs(x, WordClass::Subordinator) || SubclassIs(x, WordClass::Dash))
      KeepReadingsOfSubclass(sn, w, WordClass::Noun);
    else
      KeepReadingsOfSubclass(sn, w, WordClass::Verb);
    return;
  }
  if (left == Stop::Start && !ya) {
    bool passed_ya = false;
    bool stopped = scan_right([&] {
      const TReadingEntry* x = WordEntry(sn, after.word, after.entry);
      if (SubclassIs(x, WordClass::Subordinator) || SubclassIs(x, WordClass::Dash) || SubclassIs(x, WordClass::Verb) ||
          SubclassIs(x, WordClass::Conjunction))
        return true;
      passed_ya = passed_ya || IsYa(sn, after.word);
      return false;
    });
    if (!passed_ya)
      KeepReadingsOfSubclass(sn, w, WordClass::Noun);
    else if (stopped && SubclassIs(WordEntry(sn, after.word, after.entry), WordClass::Verb))
      KeepReadingsOfSubclass(sn, w, WordClass::Noun);
    else
      KeepReadingsOfSubclass(sn, w, WordClass::Verb);
  }
}

// The possessive that "свой" stands for, from its antecedent at word a
// (entry b); empty when none applies.
std::string_view Possessive(Sentence& sn, int a, int b) {
  if (IsGermanPersonalPronoun(sn, a)) {
    platform::String255 src = GetRussianSourceWord(sn, a);
    const PersonalPronoun* p = PronounByNominative(src.view());
    if (p == nullptr) return {};
    if (p->nominative == kVy.view()) return WordAt(sn, a)->ReadingCount % 3 == 1 ? kEuer : kPoliteIhr;
    return p->possessive;
  }
  TReading* r = FirstReadingOf(sn, a);
  const int m = EntryAt(r, b) != nullptr ? MatchEntryByClass(r, b) : 0;
  const TReadingEntry* target = m != 0 ? EntryAt(r, m) : nullptr;
  switch (GenderOf(target)) {
    case Gender::Masculine:
    case Gender::Neuter:
      return kSein;
    case Gender::Plural:
    case Gender::Feminine:
      return kIhr;
    default:
      return {};
  }
}

// The possessive of the one an imperative before word w in its clause
// speaks to: dein for the singular, Ihr for the plural, which German says
// as Sie (Возьми свою сумку → Nimm deine Tasche; Выберите своё устройство →
// Wählen Sie Ihr Gerät); a second plural with no pronoun before it is such
// an imperative too (Храните свои вещи). Empty when no such verb is the
// clause's.
std::string_view ImperativeOwner(Sentence& sn, int w) {
  for (int v = w - 1; v >= 1 && SourceOf(sn, v) != ","; --v) {
    if (IsGermanPersonalPronoun(sn, v)) return {};
    const TReadingEntry* e = WordEntry(sn, v, 1);
    if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
    const FeaturePair pair = e->Pair(1);
    const bool plural = pair.NumberIs(Number::Plural);
    if (pair.PersonIs(Person::Imperative)) return plural ? kPoliteIhr : kDein;
    return pair.PersonIs(Person::Second) && plural ? kPoliteIhr : std::string_view();
  }
  return {};
}

void OwnPossessive(Sentence& sn, int w) {
  if (const std::string_view owner = ImperativeOwner(sn, w); !owner.empty()) {
    KeepFirstReading(sn, w);
    StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), owner);
    return;
  }
  auto is_antecedent = [&](int p, int q) {
    const TReadingEntry* x = WordEntry(sn, p, q);
    return IsGermanPersonalPronoun(sn, p) || (SubclassIs(x, WordClass::Noun) && CaseOf(x) == Case::Nominative);
  };
  SentenceCursor at;
  bool found = false;
  if (w > 1) {
    at = SentenceCursor{static_cast<std::int16_t>(w - 1), 1};
    for (int guard = 0; guard < kWalkLimit && !found; ++guard) {
      if (is_antecedent(at.word, at.entry)) {
        found = true;
        break;
      }
      if (!at.Prev(sn)) break;
    }
  }
  if (!found) {
    at = SentenceCursor{static_cast<std::int16_t>(w + 1), 1};
    for (int guard = 0; guard < kWalkLimit && at.word <= sn.WordCount; ++guard) {
      if (is_antecedent(at.word, at.entry)) {
        found = true;
        break;
      }
      if (!at.Next(sn)) break;
    }
  }
  if (!found) return;
  KeepFirstReading(sn, w);
  std::string_view possessive = Possessive(sn, at.word, at.entry);
  if (!possessive.empty()) StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), possessive);
}

// From (a, 1) on, the first entry of class "s", or stop early at an
// infinitive verb when `stopAtInfinitive`.
bool FindSeinEntry(Sentence& sn, int a, bool stopAtInfinitive, SentenceCursor& at) {
  if (a > sn.WordCount) return false;
  at = SentenceCursor{static_cast<std::int16_t>(a), 1};
  for (int guard = 0; guard < kWalkLimit; ++guard) {
    const TReadingEntry* x = WordEntry(sn, at.word, at.entry);
    if (SubclassIs(x, WordClass::ShortAdjective)) return true;
    if (stopAtInfinitive && SubclassIs(x, WordClass::Verb) && Personless(WordEntry(sn, at.word, 1))) return false;
    if (!at.Next(sn)) return false;
  }
  return false;
}

void SetVerbKindAt(Sentence& sn, int p, int q, VerbType kind) {
  for (TReading* r = FirstReadingOf(sn, p); r != nullptr; r = r->Next) {
    TReadingEntry* x = EntryAt(r, q);
    if (x != nullptr) x->SetVerb(kind);
  }
}

bool IsSeiAuxiliary(Sentence& sn, int w, std::string_view stem) {
  const TReadingEntry* e1 = WordEntry(sn, w, 1);
  return StartsWith(GetRussianSourceWord(sn, w).view(), stem) && e1 != nullptr &&
         NormalizeGermanForm(sn, w, e1->Form.view()) == kSei;
}

// Rules 4 to 9: the first whose leading condition holds.
void AuxiliaryRules(Sentence& sn, int w, int e) {
  TReading* f = FirstReadingOf(sn, w);
  TReadingEntry* entry = WordEntry(sn, w, e);
  if (w == 1 && WordAt(sn, w)->ReadingCount > 1 && f->BaseText == kChto.view()) {
    TReading* r = FirstReadingOf(sn, w);
    while (r != nullptr) {
      const TReadingEntry* x = EntryAt(r, 1);
      if (x == nullptr || !(x->Form == kWasCap)) rules_ru::DeleteOrSkip(sn, w, r);
      else
        r = r->Next;
    }
    return;
  }
  if (SubclassIs(entry, WordClass::Adjective) && f->BaseText == kSvo.view()) {
    OwnPossessive(sn, w);
    return;
  }
  if (!SubclassIs(entry, WordClass::Verb)) return;
  const TReading* next = w + 1 <= sn.WordCount ? FirstReadingOf(sn, w + 1) : nullptr;
  if (entry->Verb() == VerbType::Modal && next != nullptr && next->EntryTotal == 1 &&
      SubclassIs(EntryOf(next, 1), WordClass::Verb)) {
    platform::String255 aux = GetRussianSourceWord(sn, w + 1);
    const bool future = StartsWith(aux.view(), kBud.view());
    const bool past = StartsWith(aux.view(), kByl.view());
    if (!future && !past) return;
    KeepFirstReading(sn, w + 1);
    rules_ru::AbsorbEntries(FirstReadingOf(sn, w + 1));
    if (past) {
      for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
        TReadingEntry* x = EntryAt(r, e);
        // The past: no person; the gender stays.
        if (x != nullptr) x->Pair(1).SetPast(x->Pair(1).AsGender());
      }
    }
    return;
  }
  // будь, будьте: the imperative of sein, no future.
  if (IsSeiAuxiliary(sn, w, kBud.view()) && PersonOf(entry) != Person::Imperative) {
    SentenceCursor at;
    if (FindSeinEntry(sn, w + 1, true, at)) SetVerbKindAt(sn, at.word, at.entry, VerbType::SeinPerfect);
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* x = EntryAt(r, e);
      if (x == nullptr) continue;
      StoreGermanForm(sn, w, e, r, kWerdStem);
      const char key[2] = {'\x02', '9'};
      x->InflKey2 = std::string_view(key, 2);
      x->PrefixIndex = 0;
      x->InflVariant = 0;
      x->SetParticiple(ParticipleKind::FormBuilt);
    }
    return;
  }
  if (next != nullptr && next->SourceText == kBy.view() && next->EntryCount == 1) {
    TReadingEntry* x = WordEntry(sn, w + 1, 1);
    if (x != nullptr) {
      x->Form = kUnsaidForm;
      x->SetSourceClass(WordClass::Adverb);
      x->SetTargetClass(WordClass::Adverb);
    }
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) r->SetMark(WordMark::Conditional);
    return;
  }
  if (IsSeiAuxiliary(sn, w, kByl.view())) {
    SentenceCursor at;
    if (FindSeinEntry(sn, w + 1, false, at)) SetVerbKindAt(sn, at.word, at.entry, VerbType::BareParticiple);
  }
}

void ConstructionRulesAt(Sentence& sn, int w, int e) {
  TReading* f = FirstReadingOf(sn, w);
  if (WordAt(sn, w)->ReadingCount > 1 && GetRussianSourceWord(sn, w) == kEdu.view() &&
      WordHasReadingsWithCodes(sn, 2, w, 1, WordClass::Noun, WordClass::Verb))
    FoodOrGo(sn, w, e);
  f = FirstReadingOf(sn, w);
  TReadingEntry* e1 = WordEntry(sn, w, 1);
  if (f->EntryCount == 1 && SubclassIs(e1, WordClass::ShortAdjective) && e1->TargetClass() == WordClass::Adjective) {
    e1->SetTargetClass(WordClass::ShortAdjective);
    e1->SetParticiple(ParticipleKind::AsWritten);
  }
  if (f->EntryCount == 1 && SubclassIs(e1, WordClass::Preposition)) {
    platform::String255 src = GetRussianSourceWord(sn, w);
    const TReadingEntry* next1 = WordEntry(sn, w + 1, 1);
    const TReading* next = FirstReadingOf(sn, w + 1);
    if ((src == kNa.view() || src == kV.view()) && SubclassIs(next1, WordClass::Adjective) &&
        next1->SourceAdjectiveKind() == AdjectiveKind::HourNumeral &&
        ((next->SourceText.size() == 5 && next->SourceText[3] == kClockTimeDot) ||
         (w + 2 < sn.WordCount && !ru_de::lexicon::kClockNouns.Rows(GetRussianBaseWord(sn, w + 2).view()).empty()))) {
      KeepFirstReading(sn, w);
      StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), kUm);
      e1 = WordEntry(sn, w, 1);
      e1->SetSourceGovernedCase(Case::Accusative);
      e1->SetGovernedCase(Case::Accusative);
    }
  }
  AuxiliaryRules(sn, w, e);
}

// Every pair of the word's noun and adjective members in case `from` moves to
// case `to`.
void RecaseWord(Sentence& sn, int w, Case from, Case to) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->EntryCount; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (e->Pair(j).CaseIs(from)) e->Pair(j).SetCase(to);
    }
  }
}

// A personal pronoun after у: its nominative and the person and number of
// the verb it is the subject of.
// What stands between the possessor and what is possessed: есть, a form of
// был (German has haben in the past: Tom hatte ...), нет or не был (kein).
struct BeWords {
  int count = 0;  // words of быть and negation that go
  bool past = false;
  bool negated = false;
  bool future = false;
};

BeWords BeWordsAfter(Sentence& sn, int w) {
  auto isByl = [&](int x) {
    return rules_ru::StartsWith(GetRussianSourceWord(sn, x).view(), kByl.view()) &&
           SubclassIs(WordEntry(sn, x, 1), WordClass::Verb);
  };
  // будет, будут: у нас будет время → wir werden Zeit haben.
  auto isBud = [&](int x) {
    return rules_ru::StartsWith(GetRussianSourceWord(sn, x).view(), kBud.view()) &&
           SubclassIs(WordEntry(sn, x, 1), WordClass::Verb) && !WordEntry(sn, x, 1)->Pair(1).PersonIs(Person::None);
  };
  const platform::String255 next = GetRussianSourceWord(sn, w);
  if (next == kEst.view()) return {1, false, false};
  if (next == kNet.view()) return {1, false, true};
  if (isByl(w)) return {1, true, false};
  if (next == kNe.view() && isByl(w + 1)) return {2, true, true};
  if (isBud(w)) return {1, false, false, true};
  if (next == kNe.view() && isBud(w + 1)) return {2, false, true, true};
  return {};
}

// Nothing but what is possessed from word `from` to the clause's mark at
// `end`: no verb, and a noun (or a word standing for one) among it.
bool OnlyPossessedFrom(Sentence& sn, int from, int end) {
  bool object = false;
  for (int w = from; w < end; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    if (r == nullptr || r->SourceText.view() == "," || GetRussianSourceWord(sn, w) == kNet.view()) return false;
    for (int k = 1; k <= r->EntryCount; ++k) {
      const TReadingEntry* e = WordEntry(sn, w, k);
      if (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
          SubclassIs(e, WordClass::ShortAdjective) || SubclassIs(e, WordClass::Gerund))
        return false;
      // У неё есть один: a numeral or adjective stands for the noun.
      if (SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective)) object = true;
    }
  }
  return object;
}

// The person and number of haben from the possessor at word nw; a pronoun
// takes its nominative as the source word, by which the pronoun rules choose
// the German form.
void PossessorPerson(Sentence& sn, int nw, int ne, Person& person, Number& number) {
  person = Person::Third;
  number = GroupNumber(WordEntry(sn, nw, ne));
  const platform::String255 owner = GetRussianSourceWord(sn, nw);
  if (IsPoliteOblique(FirstReadingOf(sn, nw)->SourceText.view())) {
    // У Вас есть: Sie haben; the nominative Вы is the polite pronoun's.
    person = Person::Third;
    number = Number::Plural;
    for (TReading* r = FirstReadingOf(sn, nw); r != nullptr; r = r->Next) r->SourceText = kVyCap.view();
    return;
  }
  if (const PersonalPronoun* p = PronounByOblique(owner.view())) {
    person = p->person;
    number = p->number;
    for (TReading* r = FirstReadingOf(sn, nw); r != nullptr; r = r->Next) r->SourceText = p->nominative;
  }
}

// A word of быть or negation writes nothing; it waits before its clause's
// mark at `end`, where it parts no noun group from its article. A negation
// keeps its source text: the article step turns the object's article into
// kein, or writes nicht in its place.
void ParkBeWord(Sentence& sn, int w, int end) {
  KeepFirstReading(sn, w);
  TReadingEntry* e = WordEntry(sn, w, 1);
  e->Form = kUnsaidForm;
  e->SetTargetClass(WordClass::Zero);
  e->SetSourceClass(WordClass::Zero);
  MoveWordRight(sn, static_cast<std::int16_t>(end), static_cast<std::int16_t>(w));
}

// у at word u becomes the verb haben.
void UBecomesHaben(Sentence& sn, int u, Person person, Number number, bool past, bool future) {
  KeepFirstReading(sn, u);
  FirstReadingOf(sn, u)->WordCode.clear();
  TReadingEntry* verb = WordEntry(sn, u, 1);
  verb->Form = kHabStem;
  verb->SetTargetClass(WordClass::Verb);
  verb->SetSourceClass(WordClass::Verb);
  // A perfective's present is German's future: ich werde haben.
  verb->SetSourceVerbAspect(future ? Aspect::Perfective : Aspect::Imperfective);
  verb->Code30.clear();
  verb->InflKey0.clear();
  verb->InflKey1.clear();
  verb->InflKey2.clear();
  verb->PrefixIndex = 0;
  verb->InflVariant = 0;
  verb->SetVerb(VerbType::None);
  verb->SetParticiple(ParticipleKind::GeStripped);
  verb->FeaturePairs.fill(FeaturePair{});
  // The past keeps the possessor's number, not that of был, which agrees
  // with what is possessed.
  verb->Pair(1).Set(past ? Person::None : person, number);
  verb->FeatureCount = 1;
}

// у at word u opens its clause: the sentence's first word, or the word after
// a comma or a subordinator, бы between (Если бы у меня было время).
bool UOpensClause(Sentence& sn, int u) {
  if (GetRussianSourceWord(sn, u) != kU.view() || !SubclassIs(WordEntry(sn, u, 1), WordClass::Preposition)) return false;
  int x = u - 1;
  if (x >= 1 && GetRussianSourceWord(sn, x) == kBy.view()) --x;
  // Adverbs opening the clause before it (Завтра у меня будет время,
  // Сегодня у нас нет времени): the clause order puts haben second.
  while (x >= 1 && FirstReadingOf(sn, x)->EntryCount == 1 && WordClassIs(sn, x, 1, WordClass::Adverb) &&
         GetRussianSourceWord(sn, x) != kNe.view())
    --x;
  // A subordinator of two words (потому что, так как) reads as an adverb
  // that German says as one.
  // и, а, но open a clause of their own too (..., но у меня нет денег).
  return x == 0 || SourceOf(sn, x) == "," || WordClassIs(sn, x, 1, WordClass::Subordinator) ||
         ClassIs(WordEntry(sn, x, 1), WordClass::Subordinator) || WordClassIs(sn, x, 1, WordClass::Conjunction);
}

// What у X has without есть stands in the nominative. A feminine noun's
// genitive singular is its nominative plural too (проблемы, новости, машины),
// and that the group of у X took for a genitive attribute: it is the plural
// (У Тома проблемы → Tom hat Probleme). A genitive attribute after the noun
// keeps its case (У меня стакан воды).
void PossessedInNominative(Sentence& sn, int from, int end) {
  int noun = from;
  while (noun < end && WordClassIs(sn, noun, 1, WordClass::Adjective)) ++noun;
  if (noun >= end || !WordClassIs(sn, noun, 1, WordClass::Noun)) return;
  TReadingEntry* e = WordEntry(sn, noun, 1);
  if (e == nullptr || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Genitive) || !e->Pair(1).GenderIs(Gender::Feminine))
    return;
  e->Pair(1).Set(Case::Nominative, Gender::Plural);
  e->FeatureCount = 1;
  e->SetNounGender(Gender::Plural);
}

// "У него (есть) 3 собаки": German says "er hat 3 Hunde". The genitive after
// у becomes the subject of haben, which takes the place of у; есть goes, and
// what is possessed becomes the object. Likewise "У него был дом" (er hat
// ein Haus gehabt) and "У него нет дома" (er hat kein Haus). The clause runs
// from у at word u to its mark at `end`.
bool PossessiveHabenAt(Sentence& sn, int u, int end) {
  std::int16_t nw = 0, ne = 0, notFound = 1;
  FindFollowingNoun(sn, u, nw, ne, notFound);
  if (notFound != 0 || nw < u + 1 || nw >= end - 1 || !HasCase(WordEntry(sn, nw, ne), Case::Genitive)) return false;
  // Adverbs between the possessor and есть stay where they are (У нас
  // всегда есть время: wir haben immer Zeit).
  int adverbs = 0;
  while (nw + 1 + adverbs < end && WordClassIs(sn, nw + 1 + adverbs, 1, WordClass::Adverb) &&
         BeWordsAfter(sn, nw + 1 + adverbs).count == 0)
    ++adverbs;
  BeWords be = BeWordsAfter(sn, nw + 1 + adverbs);
  if (be.count == 0) adverbs = 0;
  const int from = nw + 1 + adverbs + be.count;
  if (!OnlyPossessedFrom(sn, from, end)) return false;

  Person person = Person::Third;
  Number number = Number::Singular;
  PossessorPerson(sn, nw, ne, person, number);
  for (int w = u + 1; w <= nw; ++w) RecaseWord(sn, w, Case::Genitive, Case::Nominative);
  if (be.count == 0) PossessedInNominative(sn, from, end);
  for (int w = from; w < end; ++w) {
    RecaseWord(sn, w, Case::Nominative, Case::Accusative);
    // The genitive of negation is the accusative of kein.
    if (be.negated) RecaseWord(sn, w, Case::Genitive, Case::Accusative);
  }
  for (int k = 0; k < be.count; ++k) ParkBeWord(sn, nw + 1 + adverbs, end);
  UBecomesHaben(sn, u, person, number, be.past, be.future);
  // The possessor moves in front of haben: er hat, not hat er. A capital у
  // hands its capital on; the possessor keeps its own (у Вас: Sie).
  const std::uint8_t cap = SlotAt(sn, u).CapCode;
  for (int i = u; i <= nw - 1; ++i)
    MoveWordLeft(sn, static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(i + 1));
  if (cap != 0) SlotAt(sn, u).CapCode = cap;
  SlotAt(sn, nw).CapCode = 0;
  return true;
}

// Each clause that opens with у: the sentence, or one after a comma or a
// subordinator (Если у тебя есть время, ...: Wenn du Zeit hast, ...).
void PossessiveHaben(Sentence& sn) {
  for (int u = 1; u < sn.WordCount - 2; ++u) {
    if (!UOpensClause(sn, u)) continue;
    int end = u + 1;
    while (end < sn.WordCount && !EndsClause(sn, end, kPunctuationEnd)) ++end;
    PossessiveHabenAt(sn, u, end);
  }
}

// The last word of the noun group right after a quantity word at w (много
// новых книг: adjectives, then the noun in the genitive); 0 when none follows.
int QuantifiedNoun(Sentence& sn, int w) {
  int x = w + 1;
  while (x < sn.WordCount && WordClassIs(sn, x, 1, WordClass::Adjective)) ++x;
  if (!WordClassIs(sn, x, 1, WordClass::Noun) || !HasCase(WordEntry(sn, x, 1), Case::Genitive)) return 0;
  return x;
}

// много книг → viele Bücher: German puts what is counted in the case of the
// whole group, not in the genitive (viel der Energie).
void QuantityWithoutGenitive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsQuantityWord(GetRussianSourceWord(sn, w).view())) continue;
    const int noun = QuantifiedNoun(sn, w);
    for (int x = w + 1; noun != 0 && x <= noun; ++x) RecaseWord(sn, x, Case::Genitive, Case::Accusative);
  }
}

void WordByWordConstructions(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    const TReading* f = FirstReadingOf(sn, w);
    if (f == nullptr || f->WordSpan == 0) continue;
    const int entries = f->EntryCount;
    for (int e = 1; e <= entries && e <= kMaxEntries; ++e) ConstructionRulesAt(sn, w, e);
  }
}

namespace lexicon = ru_de::lexicon;

// The words the triggers name (russian_step_triggers.h).
constexpr std::string_view kUWords[] = {kU.view()};
constexpr std::string_view kMyWords[] = {kMy.view()};
constexpr std::string_view kToWords[] = {kTo.view()};
constexpr std::string_view kKakWords[] = {kKak.view()};
constexpr std::string_view kChtobyWords[] = {kChtoby.view()};

constexpr ru_de::ConstructionStep kConstructionSteps[] = {
    {WordByWordConstructions},
    // The possessor and мы read as their nominatives.
    {PossessiveHaben, {.words = kUWords}, true},
    {WeWithIsIWith, {.words = kMyWords}, true},
    {RussianNounConstructions},
    {QuantityWithoutGenitive, {.words = kQuantityWords}},
    {RussianComparisonRules},
    {WasForToChto, {.words = kToWords}},
    {WieForKak, {.words = kKakWords}},
    {FocusedSubordinator, {.words = lexicon::kFocusParticles}},
    {UmZuForChtoby, {.words = kChtobyWords}},
    {DassForChtobyWithPast, {.words = kChtobyWords}},
    {RussianVerbRules},
    {FrontedObjectAccusative},
    {SpanOfTimeAccusative, {.words = lexicon::kSpanQuantifiers}},
    {EveryStretchOfTime, {.words = kEveryWords}},
};

}  // namespace

void RussianConstructionRules(Sentence& sn) {
  static const ru_de::StepTriggerIndex index(kConstructionSteps);
  index.Run(sn);
}

}  // namespace mireld
