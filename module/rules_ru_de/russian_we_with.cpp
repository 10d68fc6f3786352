#include "module/rules_ru_de/russian_we_with.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

// A reading of word x that is a noun of a person or a companion in the
// instrumental (the lexicon's professions and companion_nouns); null if none.
const TReading* CompanionReading(Sentence& sn, int x) {
  for (const TReading* a = FirstReadingOf(sn, x); a != nullptr; a = a->Next) {
    const TReadingEntry* e = a->WordSpan == 0 ? nullptr : EntryOf(a, 1);
    if (SubclassIs(e, WordClass::Noun) && HasCase(e, Case::Instrumental) &&
        (ru_de::lexicon::kCompanionNouns.Contains(e->Form.view()) || ru_de::lexicon::kProfessions.Contains(e->Form.view())))
      return a;
  }
  return nullptr;
}

// The person in the instrumental right after с at word s: a personal
// pronoun, a name or a noun of a person, adjectives before it; 0 otherwise.
// A word that is an adjective too (другом: of другой and of друг) is the
// companion where no noun follows it.
int PersonAfterWith(Sentence& sn, int s) {
  int x = s + 1;
  while (x < sn.WordCount && SubclassIs(WordEntry(sn, x, 1), WordClass::Adjective)) {
    if (CompanionReading(sn, x) != nullptr && !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Noun) &&
        !SubclassIs(WordEntry(sn, x + 1, 1), WordClass::Adjective)) {
      DeleteReadingsWithSubclassChar(sn, x, WordClass::Adjective);
      return x;
    }
    ++x;
  }
  const TReading* r = x < sn.WordCount ? FirstReadingOf(sn, x) : nullptr;
  const TReadingEntry* e = WordEntry(sn, x, 1);
  if (r == nullptr || !SubclassIs(e, WordClass::Noun) || !HasCase(e, Case::Instrumental)) return 0;
  bool person = r->ListedName || IsGermanPersonalPronoun(sn, x) || CompanionReading(sn, x) != nullptr;
  for (const TReading* a = r; a != nullptr && !person; a = a->Next) person = a->Sense() == SenseMark::Animate;
  return person ? x : 0;
}

// The finite verb of мы after word `from` up to the clause's end: a first
// person plural, or a past plural; 0 when none.
int VerbOfWe(Sentence& sn, int from) {
  for (int x = from; x < sn.WordCount && SourceOf(sn, x) != ","; ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    // A verb in -ся may say what both do to each other (увидимся): no verb of мы.
    if (SubclassIs(e, WordClass::ReflexiveVerb)) return 0;
    if (!SubclassIs(e, WordClass::Verb)) continue;
    const FeaturePair p = e->Pair(1);
    if ((p.PersonIs(Person::First) && p.NumberIs(Number::Plural)) ||
        (p.PersonIs(Person::None) && p.AsGender() == Gender::Plural))
      return x;
  }
  return 0;
}

}  // namespace

void WeWithIsIWith(Sentence& sn) {
  for (int w = 1; w + 3 < sn.WordCount; ++w) {
    const platform::String255 with = GetRussianSourceWord(sn, w + 1);
    if (GetRussianSourceWord(sn, w) != kMy.view() || (with != kS.view() && with != kSo.view())) continue;
    const int person = PersonAfterWith(sn, w + 1);
    const int verb = person == 0 ? 0 : VerbOfWe(sn, person + 1);
    if (verb == 0) continue;
    KeepFirstReading(sn, w);
    TReading* me = FirstReadingOf(sn, w);
    me->SourceText = kYa.view();
    TReadingEntry* e = EntryAt(me, 1);
    e->Form = kIch;
    e->SetNounGender(Gender::FirstPersonSingular);
    e->SetSourceNounGender(Gender::FirstPersonSingular);
    e->Pair(1).Set(Case::Nominative, Gender::FirstPersonSingular);
    for (TReading* r = FirstReadingOf(sn, verb); r != nullptr; r = r->Next) {
      FeaturePair& p = EntryAt(r, 1)->Pair(1);
      if (p.PersonIs(Person::None))
        p.SetPast(Gender::Masculine);
      else
        p.Set(Person::First, Number::Singular);
    }
  }
}

}  // namespace mireld
