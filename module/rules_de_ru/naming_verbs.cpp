#include "module/rules_de_ru/naming_verbs.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;
namespace naming = de_ru::lexicon::naming_verbs;

// The subject of the naming verb v: a noun group's noun or a subject
// pronoun, before v or right after it; its first word in first.
struct NamedOne {
  int word = 0;
  int first = 0;
};

bool IsNominativeNoun(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || !ClassIs(e, WordClass::Noun) || e->FeatureCount < 1) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Nominative)) return true;
  return false;
}

NamedOne SubjectOf(Sentence& sn, int v) {
  if (v > 1 && (SubjectPronounPerson(sn, v - 1).Found() || IsNominativeNoun(sn, v - 1))) {
    int first = v - 1;
    while (first > 1 && IsNounGroupWord(sn, first - 1)) --first;
    return {v - 1, first};
  }
  if (v + 1 > sn.WordCount) return {};
  if (SubjectPronounPerson(sn, v + 1).Found()) return {v + 1, v + 1};
  // heißen takes no object: a noun group after it is its subject, whatever
  // case the agreement pass read (Wie heißt die Stadt?).
  int w = v + 1;
  while (w < sn.WordCount && IsNounGroupWord(sn, w)) ++w;
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) && ClassIs(e, WordClass::Noun) ? NamedOne{w, v + 1} : NamedOne{};
}

bool IsPast(const TReadingEntry* verb) { return verb->FeatureCount >= 1 && verb->Pair(1).PersonIs(Person::None); }

}  // namespace

void NameAsZovut(Sentence& sn) {
  for (int v = 1; v <= sn.WordCount; ++v) {
    const TReadingEntry* verb = WordEntry(sn, v, 1);
    if (!SubclassIs(verb, WordClass::Verb) || IsInfinitiveWord(sn, v)) continue;
    const grammar::RuleRows rows = de_ru::lexicon::kNamingVerbs.Rows(First(sn, v)->BaseText.view());
    if (rows.empty()) continue;
    const NamedOne subject = SubjectOf(sn, v);
    if (subject.word == 0 || OneOf(LowerSourceWord(sn, subject.word).view(), kNeuterPronouns)) continue;
    const bool past = IsPast(verb);
    // A past's pair holds its gender or the plural, a present's its number.
    const bool plural = verb->FeatureCount >= 1 && (past ? verb->Pair(1).AsGender() == Gender::Plural
                                                         : verb->Pair(1).NumberIs(Number::Plural));
    const SubjectPerson person = SubjectPronounPerson(sn, subject.word);
    if (!person.Found() && First(sn, subject.word)->Sense() != SenseMark::Animate) {
      MoveReadingWithFormToFront(sn, v, rows.front()[naming::kThingVerb]);
      for (int w = subject.first; w <= subject.word; ++w) SetCaseOfWord(sn, w, Case::Nominative);
      continue;
    }
    WriteFixedWord(sn, v, rows.front()[past ? naming::kPersonPast : naming::kPersonPresent]);
    if (person.Found()) {
      for (const SubjectDative& a : kSubjectAccusatives)
        if (LowerSourceWord(sn, subject.word) == a.german)
          WriteFixedWord(sn, subject.word, plural ? a.plural : a.singular);
    } else {
      for (int w = subject.first; w <= subject.word; ++w) SetCaseOfWord(sn, w, Case::Accusative);
    }
    // The name: the noun group after the verb and the subject, nominative.
    // The names: nouns after the verb and the subject, und or oder between.
    for (int n = (subject.word > v ? subject.word : v) + 1; n < sn.WordCount; ++n) {
      if (SubclassIs(WordEntry(sn, n, 1), WordClass::Noun)) SetCaseOfWord(sn, n, Case::Nominative);
      else if (!OneOf(LowerSourceWord(sn, n).view(), {kUnd, kOder}) ||
               !SubclassIs(WordEntry(sn, n + 1, 1), WordClass::Noun))
        break;
    }
  }
}

}  // namespace mireld
