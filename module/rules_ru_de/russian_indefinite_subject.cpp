#include "module/rules_ru_de/russian_indefinite_subject.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_target_clause.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using rules_ru::VerbPair;

namespace {

bool IsFiniteVerb(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && !e->Pair(1).Personless();
}

bool IsThirdPlural(const FeaturePair& p) { return p.PersonIs(Person::Third) && p.NumberIs(Number::Plural); }
bool IsPastPlural(const FeaturePair& p) { return p.PersonIs(Person::None) && p.GenderIs(Gender::Plural); }

bool HasPair(const TReadingEntry* e, Case c, bool plural) {
  for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (e->Pair(j).CaseIs(c) && e->Pair(j).GenderIs(Gender::Plural) == plural) return true;
  return false;
}

// A member that may be the subject of a plural verb: in the nominative
// plural; a person's in an accusative plural that is no genitive (a person's
// accusative plural is its genitive, so the form is the nominative's:
// спасатели); in the nominative singular with no accusative of the same form
// (Маша, мама с папой).
bool MayBePluralSubjectMember(const TReadingEntry* e, bool person) {
  if (SubclassIs(e, WordClass::Numeral) || e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral) return true;
  if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective) &&
      !SubclassIs(e, WordClass::PronounAdjective))
    return false;
  // A personal pronoun (они, мы) has no pairs.
  if (e->FeatureCount == 0) return SubclassIs(e, WordClass::Noun);
  return HasPair(e, Case::Nominative, true) ||
         (person && HasPair(e, Case::Accusative, true) && !HasPair(e, Case::Genitive, true)) ||
         (HasPair(e, Case::Nominative, false) && !HasPair(e, Case::Accusative, false));
}

// The dictionary marks a noun that names a person (жители, люди) with о.
bool IsPerson(const TReading* r) { return r->SemCode.view() == kO.view(); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The noun group from w, after a word of quantity, is in the plural (много
// людей, not много пива nor много пишут).
bool CountsPlural(Sentence& sn, int w) {
  while (SubclassIs(WordEntry(sn, w, 1), WordClass::Adjective)) ++w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) && e->Pair(1).GenderIs(Gender::Plural);
}

// A word that may be the subject of a plural verb: a member of a reading
// that may be, a number or a word of quantity and what it counts (40 %
// опрошенных, трое детей, много людей), an unknown word outside a
// prepositional phrase (mostly a name).
bool MayBePluralSubject(Sentence& sn, int w) {
  const TReading* first = FirstReadingOf(sn, w);
  if (first == nullptr) return false;
  const std::string_view text = first->SourceText.view();
  if (!text.empty() && IsDigit(text[0])) return true;
  if (IsQuantityWord(GetRussianSourceWord(sn, w).view())) return CountsPlural(sn, w + 1);
  if (first->WordSpan == 0)
    return text.size() > 1 && !SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition);
  for (const TReading* r = first; r != nullptr; r = r->Next)
    if (MayBePluralSubjectMember(EntryAt(const_cast<TReading*>(r), 1), IsPerson(r))) return true;
  return false;
}

// An object of the verb in a clause without a subject: a noun or pronoun
// without a preposition before it (Рейс задержали, Мне сказали), or a clause
// with что after a comma (Сказали, что ...).
bool HasObject(Sentence& sn, int from, int to) {
  for (int w = from; w <= to; ++w) {
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Preposition)) {
      std::int16_t nw = 0, ne = 0, notFound = 1;
      FindFollowingNoun(sn, w, nw, ne, notFound);
      if (notFound == 0) w = nw;
      continue;
    }
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) return true;
  }
  return to < sn.WordCount && GetRussianSourceWord(sn, to + 2) == kChto.view() &&
         GetRussianSourceWord(sn, to + 1).view() == ",";
}

void ClauseAround(Sentence& sn, int w, int& from, int& to) {
  from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
  to = w;
  while (to < sn.WordCount && !EndsClause(sn, to + 1, kPunctuationEnd)) ++to;
}

// The verb and the verbs of the same person after it in its clause (Говорят
// и пишут) take the third person singular.
void ThirdSingular(Sentence& sn, int verb, int to, const FeaturePair plural) {
  FeaturePair singular = VerbPair(Person::Third, Number::Singular);
  if (IsPastPlural(plural)) singular.SetPast(Gender::Masculine);
  for (int w = verb; w <= to; ++w)
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (IsFiniteVerb(e) && e->Pair(1) == plural) e->Pair(1) = singular;
    }
}

// The word that opened the sentence with a capital no longer does: its
// source text takes a small letter, as it would have inside the sentence;
// a name keeps its capital. (The placeholder's own lowering goes by the
// German forms, which are not built yet.)
void NoLongerFirst(Sentence& sn, int w, std::uint8_t capital) {
  TWordSlot* slot = WordAt(sn, w);
  const TReading* first = FirstReadingOf(sn, w);
  if (slot == nullptr || first == nullptr || capital != 1 || first->ListedName || first->WordSpan == 0) return;
  slot->CapCode = 0;
  for (TReading* r = slot->FirstReading; r != nullptr; r = r->Next) {
    platform::String255 text(r->SourceText.view());
    if (text.empty()) continue;
    text[1] = LoCaseCyr(text[1]);
    r->SourceText = text.view();
  }
}

// man, a noun in the nominative, at `at`.
bool InsertMan(Sentence& sn, int at) {
  const std::uint8_t capital = WordAt(sn, at) == nullptr ? 0 : WordAt(sn, at)->CapCode;
  if (!InsertPlaceholderWord(sn, at)) return false;
  if (at == 1) NoLongerFirst(sn, 2, capital);
  TReading* r = FirstReadingOf(sn, at);
  TReadingEntry* m = EntryAt(r, 1);
  r->SourceText = "";
  m->Form = kMan;
  m->SetClasses(WordClass::Noun);
  m->SetNounGender(Gender::Masculine);
  m->SetSourceNounGender(Gender::Masculine);
  m->FeatureCount = 1;
  m->Pair(1).Set(Case::Nominative, Gender::Masculine);
  return true;
}

// Where man goes in the clause from `from` to the verb at `verb`: after a
// conjunction opening it and the adverbs and prepositional phrases before
// the verb (В магазине man продают → Im Geschäft verkauft man; Вчера man его
// уволили → Gestern hat man ihn entlassen), before an object (man Жителей
// предупредили → Man hat die Bewohner gewarnt); before the verb's не.
int ManPosition(Sentence& sn, int from, int verb) {
  int at = from;
  if (SubclassIs(WordEntry(sn, at, 1), WordClass::Conjunction) ||
      SubclassIs(WordEntry(sn, at, 1), WordClass::Subordinator))
    ++at;
  while (at < verb) {
    if (SubclassIs(WordEntry(sn, at, 1), WordClass::Preposition)) {
      std::int16_t nw = 0, ne = 0, notFound = 1;
      FindFollowingNoun(sn, at, nw, ne, notFound);
      if (notFound != 0 || nw >= verb) break;
      at = nw + 1;
    } else if (SubclassIs(WordEntry(sn, at, 1), WordClass::Adverb) && GetRussianSourceWord(sn, at) != kNe.view()) {
      ++at;
    } else {
      break;
    }
  }
  return at;
}

// A possible subject in the clause from `from` to `to` (the verb at `verb`
// aside), or before it across commas, in the parts without a finite verb
// that open the sentence or a clause (Студенты, сдавшие экзамены, будут
// получать ...; что заявления, поданные позже, рассматриваться не будут),
// and over relative clauses.
bool SubjectAround(Sentence& sn, int from, int to, int verb) {
  for (int x = from; x <= to; ++x)
    if (x != verb && MayBePluralSubject(sn, x)) return true;
  while (from > 2 && GetRussianSourceWord(sn, from - 1).view() == ",") {
    const int end = from - 2;
    from = end;
    while (from > 1 && !EndsClause(sn, from - 1, kPunctuationEnd)) --from;
    // A relative clause says more of a word before it: the subject may stand
    // there (Студенты, которые учатся здесь, много работают).
    if (OpensRelativeClause(sn, from)) continue;
    bool finite = false;
    for (int x = from; x <= end && !finite; ++x) finite = IsFiniteVerb(WordEntry(sn, x, 1));
    if (finite) return false;
    for (int x = from; x <= end; ++x)
      if (MayBePluralSubject(sn, x)) return true;
  }
  return false;
}

// Whether any reading of word w has a member-1 pair of case c in the
// number `plural` says.
bool AnyReadingHasPair(Sentence& sn, int w, Case c, bool plural) {
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (const TReadingEntry* e = EntryAt(const_cast<TReading*>(r), 1); e != nullptr && HasPair(e, c, plural))
      return true;
  return false;
}

// A noun of the rule lexicon's quantity_nouns at w in the singular form the
// nominative and the accusative share, before a noun group in the genitive
// plural (большинство людей, часть жителей, половина новых студентов). The
// agreement may have kept only the accusative beside a plural verb. The
// group's noun, 0 when none.
int CountedGenitivePlural(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  if (r == nullptr || !SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) ||
      !ru_de::lexicon::kQuantityNouns.Contains(r->BaseText.view()) ||
      !(AnyReadingHasPair(sn, w, Case::Nominative, false) || AnyReadingHasPair(sn, w, Case::Accusative, false)))
    return 0;
  int n = w + 1;
  while (n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective)) ++n;
  return SubclassIs(WordEntry(sn, n, 1), WordClass::Noun) && AnyReadingHasPair(sn, n, Case::Genitive, true) ? n : 0;
}

// Another word than the verb and the group q .. n in the clause that may be
// the subject of a plural verb.
bool OtherSubject(Sentence& sn, int from, int to, int verb, int q, int n) {
  for (int x = from; x <= to; ++x)
    if (x != verb && (x < q || x > n) && MayBePluralSubject(sn, x)) return true;
  return false;
}

// Every reading of word w is the nominative singular of its gender.
void NominativeSingular(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr || e->FeatureCount == 0) continue;
    const Gender g = e->Pair(1).AsGender();
    for (int j = 2; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j) = FeaturePair{};
    e->FeatureCount = 1;
    e->Pair(1).Set(Case::Nominative, g);
  }
}

}  // namespace

void QuantityNounSubject(Sentence& sn) {
  for (int q = 1; q < sn.WordCount; ++q) {
    const int n = CountedGenitivePlural(sn, q);
    if (n == 0) continue;
    int from = 0, to = 0;
    ClauseAround(sn, q, from, to);
    for (int v = from; v <= to; ++v) {
      const TReadingEntry* e = WordEntry(sn, v, 1);
      if (!IsFiniteVerb(e) || !(IsThirdPlural(e->Pair(1)) || IsPastPlural(e->Pair(1)))) continue;
      // Another word that may be the subject leaves the noun an object
      // (Они поддержали большинство предложений).
      if (OtherSubject(sn, from, to, v, q, n)) break;
      NominativeSingular(sn, q);
      ThirdSingular(sn, v, to, e->Pair(1));
      break;
    }
    q = to;
  }
}

void IndefiniteSubjectMan(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (!IsFiniteVerb(e)) continue;
    const FeaturePair pair = e->Pair(1);
    if (!IsThirdPlural(pair) && !IsPastPlural(pair)) continue;
    int from = 0, to = 0;
    ClauseAround(sn, w, from, to);
    if (SubjectAround(sn, from, to, w) || (IsPastPlural(pair) && !HasObject(sn, from, to))) {
      w = to;
      continue;
    }
    ThirdSingular(sn, w, to, pair);
    if (!InsertMan(sn, ManPosition(sn, from, w))) return;
    w = to + 1;
  }
}

}  // namespace mireld
