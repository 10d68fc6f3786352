#include "module/rules_de_ru/reflexive_passives.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

namespace passives = de_ru::lexicon::reflexive_passives;

// The past's gender from the subject before the participle p in its clause:
// a personal pronoun's (sie feminine, es neuter, a plural's plural), a
// nominative noun's Russian gender; masculine where none is found.
Gender SubjectGender(Sentence& sn, int p) {
  for (int w = p - 1; w >= 1 && !EndsClause(sn, w, kClauseBoundary); --w) {
    const SubjectPerson person = SubjectPronounPerson(sn, w);
    if (person.Found()) {
      if (person.Number() == Number::Plural) return Gender::Plural;
      if (!person.PersonIs(Person::Third)) return Gender::Masculine;
      const platform::String255& s = LowerSourceWord(sn, w);
      return s == kSie ? Gender::Feminine : s == kEs ? Gender::Neuter : Gender::Masculine;
    }
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Noun) && ClassIs(e, WordClass::Noun) && e->FeatureCount >= 1 &&
        e->Pair(1).CaseIs(Case::Nominative)) {
      if (e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
      const Gender g = TargetMemberOf(de_ru::First(sn, w), 1)->NounGender();
      return IsGenderOrPlural(g) ? g : Gender::Masculine;
    }
  }
  return Gender::Masculine;
}

}  // namespace

void BornAsReflexive(Sentence& sn) {
  for (int p = 2; p <= sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!SubclassIs(e, WordClass::ShortAdjective) && !IsPassiveParticiple(e)) continue;
    const grammar::RuleRows rows = de_ru::lexicon::kReflexivePassives.Rows(de_ru::First(sn, p)->BaseText.view());
    if (rows.empty()) continue;
    // The verb groups gave the participle its subject's gender or plural
    // (Sie ist geboren: she); where they did not, the subject says it.
    const FeaturePair pair = e->Pair(1);
    const Gender gender = e->FeatureCount >= 1 && IsGenderOrPlural(pair.AsGender()) ? pair.AsGender()
                                                                                    : SubjectGender(sn, p);
    KeepFirstReading(sn, p);
    TReadingEntry* verb = WordEntry(sn, p, 1);
    *verb = TReadingEntry{};
    verb->SetClasses(WordClass::ReflexiveVerb);
    verb->SetVerbAspect(Aspect::Perfective);
    verb->Form = rows.front()[passives::kRussian];
    verb->InflKey1 = rows.front()[passives::kKey];
    verb->FeatureCount = 1;
    verb->Pair(1).SetPast(gender);
  }
}

void SubjectPronounBeforeBorn(Sentence& sn) {
  for (int p = 2; p < sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (!ClassIs(e, WordClass::ReflexiveVerb) || !SubclassIs(e, WordClass::ReflexiveVerb) ||
        de_ru::lexicon::kReflexivePassives.Rows(de_ru::First(sn, p)->BaseText.view()).empty() ||
        !SubjectPronounPerson(sn, p + 1).Found())
      continue;
    MoveWordLeft(sn, static_cast<std::int16_t>(p - 1), static_cast<std::int16_t>(p + 1));
  }
}

}  // namespace mireld
