#include "module/rules_de_ru/dative_states.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

// The Russian of a dative pronoun at w; empty for another word.
std::string_view DativePronounAt(Sentence& sn, int w) {
  // As written first: Ihnen with its capital is the polite Вам.
  const std::string_view s = First(sn, w)->SourceText.view();
  for (const DativePronoun& d : kDativePronouns)
    if (s == d.german) return d.russian;
  for (const DativePronoun& d : kDativePronouns)
    if (LowerSourceWord(sn, w).view() == d.german) return d.russian;
  return {};
}

// A noun whose every case pair is the dative (dem Mann, meinem Kind).
bool IsDativeNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (!e->Pair(k).CaseIs(Case::Dative)) return false;
  return true;
}

bool IsDativeWord(Sentence& sn, int w) { return !DativePronounAt(sn, w).empty() || IsDativeNoun(sn, w); }

// A word that may be the clause's nominative: a subject pronoun, das, es, a
// noun that may be nominative.
bool MayBeNominative(Sentence& sn, int w) {
  if (SubjectPronounPerson(sn, w).Found() || OneOf(LowerSourceWord(sn, w).view(), kNeuterPronouns)) return true;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun)) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Nominative)) return true;
  return e->FeatureCount == 0;
}

// The dative of the verb at v: before it (adverbs and nicht between) or
// right after it; 0 for none.
int DativeOfVerb(Sentence& sn, int v) {
  int d = v - 1;
  while (d >= 1 && SubclassIs(WordEntry(sn, d, 1), WordClass::Adverb)) --d;
  if (d < 1 || !IsDativeWord(sn, d)) d = IsDativeWord(sn, v + 1) ? v + 1 : 0;
  return d;
}

// After the verb at v and its dative d, adjectives and adverbs to the
// clause's end, an adjective among them, and no nominative in the clause
// (Mir ist das egal says what is): the last adjective, 0 where it is not so.
int StatePredicate(Sentence& sn, int v, int d) {
  int last = 0, w = (d > v ? d : v) + 1;
  for (; w <= sn.WordCount && !EndsClause(sn, w, kClauseBoundary); ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Adjective) && ClassIs(e, WordClass::Adjective)) last = w;
    else if (!SubclassIs(e, WordClass::Adverb) && !IsPhrasePlace(sn, w)) break;
  }
  if (last == 0 || (w <= sn.WordCount && !EndsClause(sn, w, kClauseBoundary))) return 0;
  for (int x = v - 1; x >= 1 && !EndsClause(sn, x, kClauseBoundary); --x)
    if (x != d && MayBeNominative(sn, x)) return 0;
  for (int x = v + 1; x < w; ++x)
    if (x != d && MayBeNominative(sn, x)) return 0;
  return last;
}

// The adjectives after v up to last are adverbs in -о; a dative pronoun
// writes its Russian dative whole.
void WriteState(Sentence& sn, int v, int d, int last) {
  for (int a = v + 1; a <= last; ++a)
    if (a != d && SubclassIs(WordEntry(sn, a, 1), WordClass::Adjective)) WriteAsAdverb(sn, a);
  if (const std::string_view pronoun = DativePronounAt(sn, d); !pronoun.empty()) WriteFixedWord(sn, d, pronoun);
}

// werden read as стать (not the passive's or the future's werden).
bool IsBecoming(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  return SubclassIs(e, WordClass::Verb) && ClassIs(e, WordClass::Verb) && e->Form.view() == kStatStem.view() &&
         First(sn, v)->BaseText.view() == kWerdStem && e->FeatureCount >= 1;
}

}  // namespace

void DativeOfAState(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!IsFiniteSein(sn, v)) continue;
    const int d = DativeOfVerb(sn, v);
    const int last = d == 0 ? 0 : StatePredicate(sn, v, d);
    if (last == 0) continue;
    WriteState(sn, v, d, last);
    if (TReadingEntry* t = TargetMemberOf(First(sn, v), 1)) t->SetTargetGender(Gender::Neuter);
  }
}

void DativeOfABecoming(Sentence& sn) {
  namespace becoming = de_ru::lexicon::becoming_present;
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!IsBecoming(sn, v)) continue;
    const int d = DativeOfVerb(sn, v);
    const int last = d == 0 ? 0 : StatePredicate(sn, v, d);
    if (last == 0) continue;
    WriteState(sn, v, d, last);
    KeepFirstReading(sn, v);
    TReadingEntry* e = WordEntry(sn, v, 1);
    if (e->Pair(1).PersonIs(Person::None)) {
      // The past: стало.
      e->FeaturePairs.fill(FeaturePair{});
      e->Pair(1).SetPast(Gender::Neuter);
      e->FeatureCount = 1;
      continue;
    }
    // The present is what is happening: становится, not станет.
    const grammar::RuleRows rows = de_ru::lexicon::kBecomingPresent.Rows(First(sn, v)->BaseText.view());
    if (rows.empty()) continue;
    e->Form = rows.front()[becoming::kRussianVerb];
    e->InflKey1 = rows.front()[becoming::kKey];
    e->InflKey2 = "";
    e->SetTargetClass(WordClass::ReflexiveVerb);
    e->SetVerbAspect(Aspect::Imperfective);
  }
}

}  // namespace mireld
