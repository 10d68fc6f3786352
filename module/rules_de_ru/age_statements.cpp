#include "module/rules_de_ru/age_statements.h"

#include "module/grammar/german_words.h"
#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/clause_ends.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;
namespace lexicon = de_ru::lexicon;

bool IsSein(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Verb) && (e->Verb() == VerbType::Sein || First(sn, w)->BaseText.view() == german::kSei);
}

bool IsNumeral(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Numeral) ||
         (SubclassIs(e, WordClass::Adjective) && e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral);
}

bool IsGroupWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return SubclassIs(e, WordClass::Noun) || SubclassIs(e, WordClass::Adjective) ||
         SubclassIs(e, WordClass::PronounAdjective) || SubclassIs(e, WordClass::Article);
}

// The first word of the noun group that ends right before word v, with a
// noun or pronoun last; 0 when there is none.
int GroupBefore(Sentence& sn, int v) {
  if (v < 2 || !SubclassIs(WordEntry(sn, v - 1, 1), WordClass::Noun)) return 0;
  int first = v - 1;
  while (first > 1 && IsGroupWord(sn, first - 1) && !SubclassIs(WordEntry(sn, first - 1, 1), WordClass::Noun)) --first;
  return first;
}

// A subject pronoun's Russian dative, by the number of sein (sie ist: ей;
// sie sind: им); empty for a word that is none.
std::string_view DativeOfPronoun(Sentence& sn, int p, int verb) {
  const platform::String255 s = LowerSourceWord(sn, p);
  const platform::String255 v = LowerSourceWord(sn, verb);
  const bool plural = v == de_ru::words::kSind || v == de_ru::words::kWaren;
  for (const de_ru::words::SubjectDative& d : de_ru::words::kSubjectDatives)
    if (s == d.german) return plural ? d.plural : d.singular;
  return {};
}

}  // namespace

void AgeWithSein(Sentence& sn) {
  for (int a = 5; a < sn.WordCount; ++a) {
    if (lexicon::kAgeQuestions.Rows(LowerSourceWord(sn, a).view()).empty() ||
        !EndsClause(sn, a + 1, kCoordinateBoundary) || !SubclassIs(WordEntry(sn, a, 1), WordClass::Adjective))
      continue;
    const int unit = a - 1;
    if (!SubclassIs(WordEntry(sn, unit, 1), WordClass::Noun) ||
        !lexicon::kStretchesOfTime.Contains(First(sn, unit)->BaseText.view()) || !IsNumeral(sn, unit - 1))
      continue;
    int verb = unit - 2;
    while (verb > 1 && SubclassIs(WordEntry(sn, verb, 1), WordClass::Adverb)) --verb;
    const int subject = IsSein(sn, verb) ? GroupBefore(sn, verb) : 0;
    if (subject == 0) continue;
    // Мне 21 год: the one of that age in the dative, стар unsaid.
    const std::string_view pronoun = verb - subject == 1 ? DativeOfPronoun(sn, subject, verb) : std::string_view();
    if (!pronoun.empty()) WriteFixedWord(sn, subject, pronoun);
    for (int w = subject; w < verb && pronoun.empty(); ++w) SetCaseOfWord(sn, w, Case::Dative);
    WriteFixedWord(sn, a, "");
    // было: the past agrees with no subject.
    for (TReading* r = First(sn, verb); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryOf(r, 1); e != nullptr && e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None))
        e->Pair(1).SetPast(Gender::Neuter);
  }
}

}  // namespace mireld
