/*
 * Rewrites a finite haben that has nichts and a clause-final zu-infinitive after it. The subject
 * before haben turns dative, haben becomes было in the past and the unsaid form otherwise, and
 * nichts becomes нечего. A pronoun subject takes its dative from a table, while a nominative noun
 * group is recased word by word.
 */
#include "module/rules_de_ru/nothing_to_do.h"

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

bool IsFiniteHaben(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) && de_ru::BaseIs(sn, w, kHabStem) && !IsInfinitiveWord(sn, w);
}

bool IsPastHaben(Sentence& sn, int w) {
  const std::string_view s = LowerSourceWord(sn, w).view();
  return OneOf(s, {kHatte, kHattest, kHatten, kHattet});
}

// The zu-infinitive that ends the clause after word from: the infinitive's
// position, 0 when the clause ends otherwise.
int InfinitiveAtClauseEnd(Sentence& sn, int from) {
  int w = from;
  while (w < sn.WordCount && !EndsClause(sn, w + 1, kClauseBoundary)) ++w;
  // zu must stand right before the infinitive. For Ich habe nichts zu essen ., the scan from
  // nichts at 3 stops at 5 if the period ends the clause; word 4 is zu, so 5 is returned.
  return w > from && LowerSourceWord(sn, w - 1) == kZu && IsInfinitiveWord(sn, w) ? w : 0;
}

}  // namespace

void NothingToInfinitive(Sentence& sn) {
  // Starting at 2 leaves room for the subject at v-1.
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsFiniteHaben(sn, v)) continue;
    int n = v + 1;
    while (n < sn.WordCount && LowerSourceWord(sn, n) != kNichts && !EndsClause(sn, n, kClauseBoundary)) ++n;
    if (LowerSourceWord(sn, n) != kNichts) continue;
    if (InfinitiveAtClauseEnd(sn, n) == 0) continue;
    // The subject right before haben: a pronoun or a noun group.
    const int s = v - 1;
    const SubjectPerson person = SubjectPronounPerson(sn, s);
    if (person.Found()) {
      std::string_view dative;
      for (const SubjectDative& d : kSubjectDatives)
        if (LowerSourceWord(sn, s) == d.german) dative = person.NumberIs(Number::Plural) ? d.plural : d.singular;
      // With no matching pronoun in the table, this haben is left as it is.
      if (dative.empty()) continue;
      WriteFixedWord(sn, s, dative);
    } else {
      const TReadingEntry* noun = WordEntry(sn, s, 1);
      // The FeatureCount check guards the read of Pair(1), and only a nominative noun is recased.
      if (!SubclassIs(noun, WordClass::Noun) || noun->FeatureCount < 1 || !noun->Pair(1).CaseIs(Case::Nominative))
        continue;
      for (int w = s; w >= 1 && (w == s || IsNounGroupWord(sn, w)); --w) SetCaseOfWord(sn, w, Case::Dative);
    }
    WriteFixedWord(sn, v, IsPastHaben(sn, v) ? kBylo.view() : kUnsaidForm);
    WriteFixedWord(sn, n, kNechego.view());
  }
}

}  // namespace mireld
