#include "module/rules_de_ru/haben_idioms.h"

#include "module/grammar/sentence.h"
#include <optional>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;
namespace lexicon = de_ru::lexicon;

namespace {

namespace idioms = lexicon::haben_idioms;

// The member of word v that is haben as a full verb (иметь, не иметь).
TReadingEntry* HabenMember(Sentence& sn, int v) {
  TReadingEntry* e = WordEntry(sn, v, 1);
  if (!SubclassIs(e, WordClass::Verb) || e->Verb() != VerbType::Haben || !ClassIs(e, WordClass::Verb)) return nullptr;
  std::string_view form = e->Form.view();
  if (form.starts_with(kNeBeforeWord.view())) form.remove_prefix(kNeBeforeWord.view().size());
  return form == kImetStem.view() ? e : nullptr;
}

// The noun after haben at v, past a subject pronoun, adverbs and kein; its
// position and the kein before it (0 for none).
int NounAfter(Sentence& sn, int v, int& kein) {
  kein = 0;
  for (int w = v + 1; w < sn.WordCount && !EndsClause(sn, w, kClauseBoundary); ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    // recht haben: recht, whatever the dictionary makes of it.
    if (!lexicon::kHabenAdjectives.Rows(LowerSourceWord(sn, w).view()).empty()) return w;
    if (LowerSourceWord(sn, w).view().starts_with(kKein)) {
      kein = w;
      continue;
    }
    if (SubclassIs(e, WordClass::Noun) && SubjectPronounPerson(sn, w).Found()) continue;
    if (SubclassIs(e, WordClass::Adverb)) continue;
    return SubclassIs(e, WordClass::Noun) ? w : 0;
  }
  return 0;
}

// Angst vor + dative: бояться + genitive, without the preposition.
void VorAsCase(Sentence& sn, int noun, char russianCase) {
  const int p = noun + 1;
  if (p >= sn.WordCount || LowerSourceWord(sn, p) != kVor || !SubclassIs(WordEntry(sn, p, 1), WordClass::Preposition))
    return;
  WriteFixedWord(sn, p, "");
  for (int w = p + 1; w < sn.WordCount && (IsNounGroupWord(sn, w) || SubclassIs(WordEntry(sn, w, 1), WordClass::Noun));
       ++w) {
    SetCaseOfWord(sn, w, russianCase);
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Noun)) break;
  }
}

// hatte carries the person of its subject: the Russian past its gender and
// number (Tom hatte Angst → боялся, Wir hatten Hunger → хотели).
void WriteVerb(Sentence& sn, int v, grammar::RuleRow idiom, bool negated, std::optional<Gender> pastGender) {
  KeepFirstReading(sn, v);
  TReadingEntry* e = WordEntry(sn, v, 1);
  if (pastGender && e->FeatureCount >= 1)
    e->Pair(1).SetPast(e->Pair(1).GenderIs(Gender::Plural) ? Gender::Plural : *pastGender);
  FormString form(negated ? kNeBeforeWord.view() : std::string_view());
  form += idiom[idioms::kRussianVerb];
  e->Form = form;
  e->InflKey1 = idiom[idioms::kKey];
  e->ClassCode = idiom[idioms::kRussianClass];
  e->SetVerbAspect(Aspect::Imperfective);
  e->SetVerb(VerbType::None);
  e->SetObjectKind(VerbObject::None);
}

// Recht haben: the adjective's short form in the subject's gender and
// number, after был in the past; synthesis makes the form (прав, права,
// были правы).
void WriteShortAdjective(Sentence& sn, int v, grammar::RuleRow adjective, bool negated, bool past,
                         Gender subjectGender) {
  namespace adjectives = lexicon::haben_adjectives;
  KeepFirstReading(sn, v);
  TReadingEntry* e = WordEntry(sn, v, 1);
  if (e == nullptr) return;
  const bool plural = e->FeatureCount >= 1 && e->Pair(1).GenderIs(Gender::Plural);
  const Gender gender = plural ? Gender::Plural : subjectGender == Gender::Feminine ? Gender::Feminine : Gender::Masculine;
  FormString form(negated ? kNeBeforeWord.view() : std::string_view());
  if (past) {
    form += plural ? kByli.view() : gender == Gender::Feminine ? kByla.view() : kByl.view();
    form += ' ';
  }
  form += adjective[adjectives::kRussian];
  e->Form = form;
  e->InflKey1 = adjective[adjectives::kKey];
  e->InflKey2 = "";
  e->SetClasses(WordClass::ShortAdjective);
  e->SetTargetGender(gender);
}

// The gender of the subject pronoun or noun just before v: feminine for sie
// and a feminine Russian noun, the plural for a plural noun, else masculine;
// haben's number says the rest.
Gender SubjectGenderBefore(Sentence& sn, int v) {
  if (v <= 1) return Gender::Masculine;
  const SubjectPerson p = SubjectPronounPerson(sn, v - 1);
  if (p.Found())
    return p.PersonIs(Person::Third) && LowerSourceWord(sn, v - 1) == kSie ? Gender::Feminine : Gender::Masculine;
  const TReadingEntry* e = WordEntry(sn, v - 1, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1) return Gender::Masculine;
  if (e->Pair(1).GenderIs(Gender::Plural)) return Gender::Plural;
  return e->NounGender() == Gender::Feminine ? Gender::Feminine : Gender::Masculine;
}

bool IsPastOfHaben(Sentence& sn, int v) {
  const platform::String255 s = LowerSourceWord(sn, v);
  return s == kHatte || s == kHattest || s == kHatten || s == kHattet;
}

}  // namespace

void HabenIdioms(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    TReadingEntry* verb = HabenMember(sn, v);
    if (verb == nullptr) continue;
    int kein = 0;
    const int noun = NounAfter(sn, v, kein);
    if (noun == 0) continue;
    const platform::String255 word = LowerSourceWord(sn, noun);
    const bool negated = verb->Form.view().starts_with(kNeBeforeWord.view());
    if (const grammar::RuleRows adjective = lexicon::kHabenAdjectives.Rows(word.view()); !adjective.empty()) {
      WriteShortAdjective(sn, v, adjective.front(), negated, IsPastOfHaben(sn, v), SubjectGenderBefore(sn, v));
      if (kein != 0) WriteFixedWord(sn, kein, "");
      WriteFixedWord(sn, noun, "");
      continue;
    }
    const grammar::RuleRows rows = lexicon::kHabenIdioms.Rows(de_ru::First(sn, noun)->BaseText.view());
    if (rows.empty()) continue;
    const grammar::RuleRow idiom = rows.front();
    WriteVerb(sn, v, idiom, negated,
              IsPastOfHaben(sn, v) ? std::optional<Gender>(SubjectGenderBefore(sn, v)) : std::nullopt);
    WriteFixedWord(sn, noun, idiom[idioms::kNounWord]);
    if (kein != 0) WriteFixedWord(sn, kein, "");
    if (!idiom[idioms::kVor].empty()) VorAsCase(sn, noun, idiom.CaseDigit(idioms::kVor));
  }
}

}  // namespace mireld
