#include "module/rules_de_ru/perfect_infinitives.h"

#include <cstdint>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/modal_steps.h"
#include "module/rules_de_ru/particular_words.h"

namespace mireld {

namespace {

namespace words = de_ru::words;

bool IsComma(Sentence& sn, int w) { return de_ru::First(sn, w)->SourceText.view() == words::kComma; }

// The participle of a verb group: its kind, or the past the clause passes
// gave it.
bool IsParticipleWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!(SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb))) return false;
  return e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe ||
         (e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None) && !e->Pair(1).GenderIs(Gender::None));
}

// The finite verb of the clause that ends before the comma at c; 0 for
// none.
int VerbBefore(Sentence& sn, int c) {
  for (int v = c - 1; v >= 1 && !EndsClause(sn, v, kClauseBoundary); --v)
    if (IsFiniteVerb(sn, v)) return v;
  return 0;
}

// The gender or plural of the subject of the verb at v: a subject pronoun
// or a nominative noun of its clause before it, else as a perfect's.
Gender SubjectGenderOf(Sentence& sn, int v) {
  for (int x = v - 1; x >= 1 && !EndsClause(sn, x, kClauseBoundary); --x) {
    if (IsReflexivePronoun(LowerSourceWord(sn, x).view())) continue;
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubjectPronounPerson(sn, x).Found() ||
        (SubclassIs(e, WordClass::Noun) && e->FeatureCount >= 1 && e->Pair(1).CaseIs(Case::Nominative))) {
      const Gender g = SubjectPastGender(sn, x);
      // sie with a singular verb is she (Sie freut sich).
      const TReadingEntry* verb = WordEntry(sn, v, 1);
      if (g == Gender::Plural && verb->FeatureCount >= 1 && verb->Pair(1).NumberIs(Number::Singular))
        return LowerSourceWord(sn, x) == words::kSie ? Gender::Feminine : Gender::Masculine;
      return g;
    }
  }
  return PerfectSubjectGender(sn, v);
}

}  // namespace

void PerfectInfinitiveAsChto(Sentence& sn) {
  for (int z = 3; z + 1 < sn.WordCount; ++z) {
    if (LowerSourceWord(sn, z) != words::kZu) continue;
    const platform::String255& aux = LowerSourceWord(sn, z + 1);
    if ((aux != words::kHaben && aux != words::kSein) || !EndsClause(sn, z + 2, kPredicateBoundary)) continue;
    const int participle = z - 1;
    if (!IsParticipleWord(sn, participle)) continue;
    int comma = participle - 1;
    while (comma > 1 && !IsComma(sn, comma) && !EndsClause(sn, comma, kClauseBoundary)) --comma;
    if (!IsComma(sn, comma)) continue;
    const int verb = VerbBefore(sn, comma);
    if (verb == 0) continue;
    WritePast(sn, participle, SubjectGenderOf(sn, verb));
    WriteFixedWord(sn, z + 1, kUnsaidForm);
    WriteFixedWord(sn, z, words::kChto.view());
    // что opens the clause, the verb right after it.
    MoveWordLeft(sn, static_cast<std::int16_t>(comma), static_cast<std::int16_t>(z));
    MoveWordLeft(sn, static_cast<std::int16_t>(comma + 1), static_cast<std::int16_t>(participle + 1));
    z += 1;
  }
}

}  // namespace mireld
