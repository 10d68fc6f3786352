#include "module/rules_de_ru/coordinated_verbs.h"

#include <utility>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

// The verb member of word w's first reading: a verb translated as a verb.
TReadingEntry* VerbMember(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  if (r == nullptr) return nullptr;
  for (int n = 1; n <= r->EntryCount; ++n) {
    TReadingEntry* e = EntryOf(r, n);
    if ((SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
        (ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb)))
      return e;
  }
  return nullptr;
}

bool HasPerson(const FeaturePair& p) {
  return IsPersonOfThree(p.Person()) || (p.PersonIs(Person::None) && IsGenderOrPlural(p.AsGender()));
}

bool Plural(const FeaturePair& p) { return p.GenderIs(Gender::Plural); }

// The finite verb nearest before word w, with the person its subject gave
// it; 0 for none.
int FiniteVerbBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1; --x) {
    if (de_ru::SourceIs(sn, x, de_ru::words::kFullStop) || de_ru::SourceIs(sn, x, de_ru::words::kQuestionMark) ||
        de_ru::SourceIs(sn, x, de_ru::words::kExclamationMark))
      return 0;
    const TReadingEntry* e = VerbMember(sn, x);
    if (e != nullptr && e->FeatureCount >= 1 && HasPerson(e->Pair(1))) return x;
  }
  return 0;
}

// The pairs of member e once it follows a verb with pair `before`; false when
// none fits.
bool TakeFeatures(TReadingEntry* e, const FeaturePair& before, bool participle) {
  if (e->FeatureCount == 0) {
    if (!participle || !before.PersonIs(Person::None)) return false;
    e->FeatureCount = 1;
    e->Pair(1) = before;
    return true;
  }
  // The same pair first, else a past of the same number (machte: 01, 03, 04).
  int fit = 0;
  for (int k = 1; k <= e->FeatureCount && fit == 0; ++k)
    if (e->Pair(k) == before) fit = k;
  for (int k = 1; k <= e->FeatureCount && fit == 0; ++k) {
    const FeaturePair p = e->Pair(k);
    if (p.PersonIs(Person::None) && before.PersonIs(Person::None) && HasPerson(p) && Plural(p) == Plural(before))
      fit = k;
  }
  if (fit == 0) return false;
  std::swap(e->Pair(1), e->Pair(fit));
  e->Pair(1) = before;
  return true;
}

}  // namespace

void CoordinatedVerbKeepsSubject(Sentence& sn) {
  for (int v = 3; v < sn.WordCount; ++v) {
    // The word rules put nicht before the verb it negates (und konnte nicht
    // schlafen: и не мог).
    const int j = v > 3 && LowerSourceWord(sn, v - 1) == kNicht ? v - 2 : v - 1;
    const platform::String255 joint = LowerSourceWord(sn, j);
    if (joint != kUnd && joint != kOder) continue;
    TReadingEntry* verb = VerbMember(sn, v);
    if (verb == nullptr) continue;
    const int before = FiniteVerbBefore(sn, j);
    if (before == 0) continue;
    const FeaturePair pair = VerbMember(sn, before)->Pair(1);
    const bool participle = verb->Participle() == ParticipleKind::GeStripped;
    for (TReading* r = First(sn, v); r != nullptr; r = r->Next)
      for (int n = 1; n <= r->EntryCount; ++n) {
        TReadingEntry* e = EntryOf(r, n);
        if (e->PartKind == verb->PartKind &&
            (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)))
          TakeFeatures(e, pair, participle);
      }
  }
}

}  // namespace mireld
