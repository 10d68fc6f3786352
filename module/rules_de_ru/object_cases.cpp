#include "module/rules_de_ru/object_cases.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

using namespace de_ru::words;

namespace {

bool IsVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) &&
         (ClassIs(e, WordClass::Verb) || ClassIs(e, WordClass::ReflexiveVerb));
}

// The German object: an accusative or dative noun or pronoun no step gave a
// case, not a noun of time or of a stretch of time (jeden Tag).
bool IsObjectNoun(Sentence& sn, int x) {
  const TReadingEntry* e = WordEntry(sn, x, 1);
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->TargetCaseIs(Case::Unset)) return false;
  if (!e->Pair(1).CaseIs(Case::Accusative) && !e->Pair(1).CaseIs(Case::Dative)) return false;
  const std::string_view s = SourceOf(sn, x);
  return !de_ru::lexicon::kTimeNouns.Contains(s) && !de_ru::lexicon::kStretchesOfTime.Contains(s);
}

// он, его, ему ... are written whole: the form of case c.
void ThirdPersonForm(Sentence& sn, int w, Case c) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryOf(r, 1);
    for (const ThirdPersonCases& p : kThirdPersonCases) {
      const std::string_view f = e->Form.view();
      if (f != p.nominative && f != p.genitive && f != p.dative) continue;
      e->Form = c == Case::Dative ? p.dative : p.genitive;
      break;
    }
  }
}

bool IsObjectPronoun(std::string_view s) {
  for (std::string_view p : kObjectPronouns)
    if (s == p) return true;
  return false;
}

// The first object group of the clause of verb v takes case c; its first
// word, 0 where there is none.
int GiveObjectCase(Sentence& sn, int v, Case c, int& object) {
  int start = v;
  while (start > 1 && !EndsClause(sn, start - 1, kClauseBoundary)) --start;
  for (int x = start; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x) {
    if (x == v || !IsObjectNoun(sn, x)) continue;
    // A genitive object stands for German's accusative, never for the
    // dative of a person beside it (Ich wünsche dir viel Glück → Желаю тебе
    // удачи); a personal pronoun's accusative and genitive are one form
    // (боюсь тебя), so it is passed over.
    if (c == Case::Genitive &&
        (WordEntry(sn, x, 1)->Pair(1).CaseIs(Case::Dative) || IsObjectPronoun(LowerSourceWord(sn, x).view())))
      continue;
    int first = x;
    while (first > start && IsNounGroupWord(sn, first - 1)) --first;
    if (first > 1 && SubclassIs(WordEntry(sn, first - 1, 1), WordClass::Preposition)) continue;
    for (int w = first; w <= x; ++w) SetCaseOfWord(sn, w, c);
    ThirdPersonForm(sn, x, c);
    object = x;
    return first;
  }
  return 0;
}

// он's forms written whole take н after a preposition (по нему, к ней).
bool IsThirdPersonForm(std::string_view f) {
  for (const ThirdPersonCases& p : kThirdPersonCases)
    if (f == p.genitive || f == p.dative) return true;
  return false;
}

// The Russian preposition goes before the first word of the group from
// first to object that writes something.
void WritePrepositionBefore(Sentence& sn, int first, int object, std::string_view preposition) {
  for (int w = first; w <= object; ++w) {
    TReadingEntry* e = WordEntry(sn, w, 1);
    const std::string_view form = e->Form.view();
    if (form.empty() || form == kUnsaidForm) continue;
    FormString written(preposition);
    written += ' ';
    if (w == object && IsThirdPersonForm(form)) written += kPrepositionalN.view();
    written += form;
    KeepFirstReading(sn, w);
    WordEntry(sn, w, 1)->Form = written;
    return;
  }
}

// A verb of verb_object_prepositions at v: its object group takes the row's
// case and preposition.
void GivePrepositionOfTheObject(Sentence& sn, int v, grammar::RuleRow row) {
  namespace prepositions = de_ru::lexicon::verb_object_prepositions;
  int object = 0;
  const int first = GiveObjectCase(sn, v, static_cast<Case>(row.CaseDigit(prepositions::kCase)), object);
  if (first != 0) WritePrepositionBefore(sn, first, object, row[prepositions::kPreposition]);
}

}  // namespace

void ObjectCaseOfTheVerb(Sentence& sn) {
  namespace cases = de_ru::lexicon::verb_object_cases;
  for (int v = 1; v <= sn.WordCount; ++v) {
    if (!IsVerbWord(sn, v)) continue;
    const TReadingEntry* target = TargetMemberOf(First(sn, v), 1);
    if (target == nullptr) continue;
    int object = 0;
    if (const grammar::RuleRows rows = de_ru::lexicon::kVerbObjectCases.Rows(target->Form.view()); !rows.empty())
      GiveObjectCase(sn, v, static_cast<Case>(rows.front().CaseDigit(cases::kCase)), object);
    else if (const grammar::RuleRows with = de_ru::lexicon::kVerbObjectPrepositions.Rows(target->Form.view());
             !with.empty())
      GivePrepositionOfTheObject(sn, v, with.front());
  }
}

}  // namespace mireld
