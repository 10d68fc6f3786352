#include "module/rules_de_ru/russian_order_steps.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "platform/strings/literals.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;
using de_ru::SourceIs;

}  // namespace

namespace {

// Word w is a finite verb of the given person and number.
bool IsFiniteVerbOf(Sentence& sn, int w, Person person, Number number) {
  const TReading* r = First(sn, w);
  if (r == nullptr) return false;
  for (int n = 1; n <= r->EntryCount; ++n) {
    const TReadingEntry* e = EntryOf(r, n);
    if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) continue;
    if (e->FeatureCount < 1) return false;
    const FeaturePair& pair = e->Pair(1);
    // The past has no person; its second digit is the gender or the plural.
    if (pair.PersonIs(Person::None) && !pair.GenderIs(Gender::None))
      return pair.GenderIs(Gender::Plural) == (number == Number::Plural);
    // "sie" read as singular goes with a plural verb as well.
    return pair.PersonIs(person) && pair.NumberIs(number);
  }
  return false;
}

bool HasItems(Sentence& sn, int w) {
  for (const TTokenItem* list : SlotAt(sn, w).ItemLists)
    if (list != nullptr) return true;
  return false;
}

}  // namespace

void SubjectPronounBeforeVerb(Sentence& sn) {
  for (int p = 2; p < sn.WordCount; ++p) {
    const SubjectPerson person = SubjectPronounPerson(sn, p);
    // Sie the polite form has its verb as вы: Können Sie mir helfen? → Вы
    // можете мне помочь?
    const bool polite = SourceIs(sn, p, kPoliteSie) && person.Number() == Number::Plural;
    if (!person.Found() || !(IsFiniteVerbOf(sn, p - 1, person.Person(), person.Number()) ||
                                 (polite && IsFiniteVerbOf(sn, p - 1, Person::Second, Number::Plural))))
      continue;
    int target = p - 1;
    // Gehen wir! is no statement about us.
    if (target == 1 && SourceIs(sn, sn.WordCount, kExclamationMark)) continue;
    // A quote or mark before the verb would end up after the pronoun.
    if (HasItems(sn, target)) continue;
    // The verb the clause passes put before an auxiliary Russian leaves out
    // (unterstützen werde ich → я поддержу) goes after the pronoun too.
    if (target > 1 && WordEntry(sn, target, 1)->Form.view() == kUnsaidForm &&
        SubclassIs(WordEntry(sn, target - 1, 1), WordClass::Verb) && !HasItems(sn, target - 1))
      --target;
    if (target > 1 && SourceIs(sn, target - 1, kNicht)) --target;
    MoveWordLeft(sn, static_cast<std::int16_t>(target - 1), static_cast<std::int16_t>(p));
  }
}

}  // namespace mireld
