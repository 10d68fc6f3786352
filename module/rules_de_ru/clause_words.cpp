#include "module/rules_de_ru/clause_words.h"

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

bool IsFiniteVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return false;
  if (e->FeatureCount < 1) return false;
  const char person = e->Pair(1).c[0], number = e->Pair(1).c[1];
  return (person >= '1' && person <= '3') || (person == '0' && number >= '1' && number <= '4');
}

bool IsEmptiedAuxiliary(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  // The verb group leaves its emptied auxiliary a blank verb kind.
  return SubclassIs(e, WordClass::Adverb) && e->Form.view() == "*" && e->Verb() == VerbType::Blank;
}

int SubjectEnd(Sentence& sn, int w) {
  if (SubjectPronounPerson(sn, w).person != 0) return w;
  int n = w;
  while (n < sn.WordCount && (IsNounGroupWord(sn, n) || SubclassIs(WordEntry(sn, n, 1), WordClass::Numeral))) ++n;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || e->Pair(1).Case() != '1') return 0;
  return n;
}

int ClauseFinalVerb(Sentence& sn, int c) {
  int w = c + 1;
  while (w <= sn.WordCount && !EndsClause(sn, w, kClauseSign) &&
         !SubclassIs(WordEntry(sn, w, 1), WordClass::Conjunction))
    ++w;
  if (!EndsClause(sn, w, kClauseSign)) return 0;
  int last = w - 1;
  if (last > c + 1 && IsEmptiedAuxiliary(sn, last)) --last;
  return last > c && IsFiniteVerb(sn, last) ? last : 0;
}

char SubjectGender(Sentence& sn, int s) {
  const SubjectPerson p = SubjectPronounPerson(sn, s);
  if (p.person != 0) {
    if (p.number == '2') return '2';
    const platform::String255 w = LowerSourceWord(sn, s);
    return w == kSie ? '3' : w == kEs ? '4' : '1';
  }
  const TReadingEntry* e = WordEntry(sn, s, 1);
  if (e->Pair(1).Gender() == '2') return '2';
  const TReadingEntry* t = de_ru::TargetMember(First(sn, s), 1);
  const char g = t != nullptr && t->Code30.size() == 1 ? t->Code30[1] : '1';
  return g == '3' || g == '4' || g == '2' ? g : '1';
}

}  // namespace mireld
