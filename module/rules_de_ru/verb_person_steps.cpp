#include "module/rules_de_ru/verb_person_steps.h"

#include <cstdint>

#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using de_ru::First;
using de_ru::Sub;

namespace {

// The pair a verb of the pronoun's person takes in place of `pair`.
FeaturePair PairFor(FeaturePair pair, SubjectPerson s) {
  if (pair.Case() != '0') return FeaturePair{{s.person, s.number}};
  // The past: a singular keeps a gender that fits a person (masculine,
  // feminine), the plural has none.
  if (s.number == '2') return FeaturePair{{'0', '2'}};
  return FeaturePair{{'0', pair.Gender() == '3' ? '3' : '1'}};
}

bool IsFiniteMember(const TReadingEntry* e) {
  if (e == nullptr || !Sub(e, 'v') || !(ClassIs(e, 'v') || ClassIs(e, 'w')) || e->FeatureCount < 1) return false;
  const char c = e->Pair(1).Case();
  return c >= '0' && c <= '3' && !(c == '0' && e->Pair(1).Gender() == '0');
}

}  // namespace

void PronounSubjectAfterVerb(Sentence& sn) {
  for (int p = 2; p <= sn.WordCount; ++p) {
    const SubjectPerson s = SubjectPronounPerson(sn, p);
    if (s.person != '1' && s.person != '2') continue;
    // Das kann ich ... versprechen: the infinitive already stands after its
    // modal; the pronoun goes between them, where the order step finds it.
    const int inf = p > 2 && IsInfinitiveWord(sn, p - 1) ? p - 1 : 0;
    const int v = inf != 0 ? p - 2 : p - 1;
    bool found = false;
    for (TReading* r = First(sn, v); r != nullptr; r = r->Next) {
      for (int n = 1; n <= r->EntryCount; ++n) {
        TReadingEntry* e = EntryAt(r, n);
        if (!IsFiniteMember(e)) continue;
        e->Pair(1) = PairFor(e->Pair(1), s);
        found = true;
        break;
      }
    }
    if (found && inf != 0) MoveWordLeft(sn, static_cast<std::int16_t>(inf - 1), static_cast<std::int16_t>(p));
  }
}

}  // namespace mireld
