#include "module/rules_de_ru/modal_steps.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsNe(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && e->Form.view() == kNe.view();
}

// The gender digit ('1', '3', '4', or '2' for the plural) of the subject
// that ends just before word w; '1' when it says none.
char SubjectGenderBefore(Sentence& sn, int w) {
  const SubjectPerson p = SubjectPronounPerson(sn, w);
  if (p.person != 0) {
    if (p.number == '2') return '2';
    const platform::String255 s = LowerSourceWord(sn, w);
    return s == kSie ? '3' : s == kEs ? '4' : '1';
  }
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || e->Pair(1).Case() != '1') return '1';
  if (e->Pair(1).Gender() == '2') return '2';
  const TReadingEntry* t = de_ru::TargetMember(de_ru::First(sn, w), 1);
  const char g = t != nullptr && t->Code30.size() == 1 ? t->Code30[1] : '1';
  return g == '3' || g == '4' ? g : '1';
}

std::string_view Dolzhen(char gender, bool past) {
  switch (gender) {
    case '2': return past ? kDolzhnyByli.view() : kDolzhny.view();
    case '3': return past ? kDolzhnaByla.view() : kDolzhna.view();
    case '4': return past ? kDolzhnoBylo.view() : kDolzhno.view();
    default: return past ? kDolzhenByl.view() : kDolzhen.view();
  }
}

}  // namespace

void ModalAsDolzhen(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    const TReadingEntry* e = WordEntry(sn, v, 1);
    if (!SubclassIs(e, WordClass::Verb) || e->Verb() != VerbType::Modal || e->FeatureCount < 1 ||
        !ClassIs(e, WordClass::Verb))
      continue;
    const std::string_view base = de_ru::First(sn, v)->BaseText.view();
    const bool negated = v > 1 && IsNe(sn, v - 1);
    if (base != kSollStem && !(negated && base == kDuerfStem.view())) continue;
    const char person = e->Pair(1).c[0], number = e->Pair(1).c[1];
    if (number < '1' || number > '4') continue;
    const bool past = person == '0';
    char gender = past ? number : number == '2' ? '2' : '1';
    const int subject = negated ? v - 2 : v - 1;
    // A singular verb keeps the singular whatever the word before it reads.
    const char said = subject >= 1 ? SubjectGenderBefore(sn, subject) : '1';
    if (gender != '2' && said != '2') gender = said;
    WriteFixedWord(sn, v, Dolzhen(gender, past));
  }
}

}  // namespace mireld
