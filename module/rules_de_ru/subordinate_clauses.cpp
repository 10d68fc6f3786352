/*
 * Reorders and rewrites German subordinate clauses for Russian; each rule scans for its
 * conjunction and works up to the clause's end. VerbAfterSubjectInClause and ObClauseVerbFirst
 * only move words, with MoveWordLeft. UnrealConditionAsEsliBy, JeAsChem and DassAsChtoby rewrite
 * the conjunction with WriteFixedWord, and the first and last of these also set the verb's gender.
 * DassAsChtoby expects the verb to be right after the subject already.
 */
#include "module/rules_de_ru/subordinate_clauses.h"

#include "module/grammar/sentence.h"
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

bool IsSubordinator(Sentence& sn, int w) {
  if (!SubclassIs(WordEntry(sn, w, 1), WordClass::Conjunction)) return false;
  const platform::String255 s = LowerSourceWord(sn, w);
  for (std::string_view c : de_ru::words::kSubordinators)
    if (s == c) return true;
  return false;
}

// The walk left from dass ends at the first conjunction, so only the current clause is searched
// for a wish word.
bool WishBefore(Sentence& sn, int c) {
  for (int w = c - 1; w >= 1; --w) {
    if (SubclassIs(WordEntry(sn, w, 1), WordClass::Conjunction)) return false;
    const TReading* r = First(sn, w);
    platform::String255 base(r->BaseText.view());
    if (!base.empty()) base[1] = LoCaseGerman(base[1]);
    if (de_ru::lexicon::kWishVerbs.Contains(base.view()) || de_ru::lexicon::kWishWords.Contains(base.view())) return true;
  }
  return false;
}

// ob das richtig ist → правильно ли это: with sein, which Russian leaves
// unsaid, the predicate that ends the clause opens it before ли.
bool PredicateBeforeLi(Sentence& sn, int start, int li) {
  // не stays first: не болен ли он.
  if (LowerSourceWord(sn, start) == kNicht) ++start;
  const TReadingEntry* verb = WordEntry(sn, start, 1);
  if (verb == nullptr || verb->Verb() != VerbType::Sein || verb->Form.view() != kUnsaidForm) return false;
  int end = li + 1;
  while (!EndsClause(sn, end, kClauseSign)) ++end;
  const int last = end - 1;
  const TReadingEntry* e = WordEntry(sn, last, 1);
  const bool single = SubclassIs(e, WordClass::Noun) ? !IsNounGroupWord(sn, last - 1) : true;
  // The predicate must stand at least two words after ли. A noun counts only when the word before
  // it is no noun-group word.
  if (last <= li + 1 || !single ||
      !(ClassIs(e, WordClass::Adjective) || ClassIs(e, WordClass::Adverb) || ClassIs(e, WordClass::Noun)))
    return false;
  // The predicate goes to start, after не if there is one. For example, ist ob Tom krank becomes
  // krank ist ob Tom.
  MoveWordLeft(sn, static_cast<std::int16_t>(start - 1), static_cast<std::int16_t>(last));
  return true;
}

}  // namespace

void VerbAfterSubjectInClause(Sentence& sn) {
  for (int c = 1; c < sn.WordCount - 2; ++c) {
    if (!IsSubordinator(sn, c)) continue;
    const int subject = SubjectEnd(sn, c + 1);
    const int verb = ClauseFinalVerb(sn, c);
    // SubjectEnd gives 0 when no subject follows. A verb right after the subject is already in
    // place.
    if (subject == 0 || verb <= subject + 1) continue;
    // не stays just before the verb: что Том не может плавать.
    int after = subject;
    for (int w = subject + 1; w < verb; ++w)
      if (LowerSourceWord(sn, w) == kNicht) after = w;
    // Places word verb just after word after. In dass Bienen Honig trinken (words 3 to 6), subject
    // 4 and verb 6 give dass Bienen trinken Honig.
    MoveWordLeft(sn, static_cast<std::int16_t>(after), static_cast<std::int16_t>(verb));
  }
}

void ObClauseVerbFirst(Sentence& sn) {
  for (int li = 3; li <= sn.WordCount; ++li) {
    const TReadingEntry* e = WordEntry(sn, li, 1);
    if (LowerSourceWord(sn, li) != kOb || e == nullptr || e->Form.view() != kLi.view()) continue;
    int verb = li - 1;
    if (!IsFiniteVerb(sn, verb)) continue;
    int first = verb;
    if (LowerSourceWord(sn, verb - 1) == kNicht) --first;
    int start = first;
    while (start > 1 && !EndsClause(sn, start - 1, kClauseSign) &&
           !SubclassIs(WordEntry(sn, start - 1, 1), WordClass::Conjunction))
      --start;
    // Moves first..li, in order, to begin at start. With first 5, li 6 and start 3, weißt , Tom
    // hier wohnt ob becomes weißt , wohnt ob Tom hier.
    for (int w = first; w <= li && start != first; ++w)
      MoveWordLeft(sn, static_cast<std::int16_t>(start - 1 + w - first), static_cast<std::int16_t>(w));
    // The walk goes on after ли, wherever it now stands.
    const int moved = start + li - first;
    // A predicate put before ли shifts it one place further right, and ++li then steps past it.
    li = PredicateBeforeLi(sn, start, moved) ? moved + 1 : moved;
  }
}

namespace {

bool IsConditionalVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return false;
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (r->Mark() == WordMark::Conditional) return true;
  // A mark on any reading counts, not only on the first.
  return OneOf(LowerSourceWord(sn, w).view(), de_ru::words::kUnrealConditionForms);
}

}  // namespace

void UnrealConditionAsEsliBy(Sentence& sn) {
  for (int c = 1; c < sn.WordCount - 2; ++c) {
    if (!OneOf(LowerSourceWord(sn, c).view(), de_ru::words::kConditionSubordinators) ||
        !SubclassIs(WordEntry(sn, c, 1), WordClass::Conjunction))
      continue;
    int end = c + 1;
    bool unreal = false;
    // The scan stops at the clause boundary, so a Konjunktiv after the comma is not seen.
    for (; end <= sn.WordCount && !EndsClause(sn, end, kClauseBoundary); ++end)
      unreal = unreal || IsConditionalVerb(sn, end);
    if (!unreal) continue;
    const int subject = SubjectEnd(sn, c + 1);
    const char gender = subject != 0 ? SubjectGender(sn, subject) : static_cast<char>(Gender::Masculine);
    for (int w = c + 1; w < end; ++w) {
      if (!IsConditionalVerb(sn, w)) continue;
      for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
        r->SetMark(WordMark::None);
        TReadingEntry* e = EntryOf(r, 1);
        // Only pairs with a person are rewritten. In the test, hätte's f=11 becomes f=01.
        if (e != nullptr && e->FeatureCount >= 1 && !e->Pair(1).PersonIs(Person::None))
          e->Pair(1) = FeaturePair{{'0', gender}};
      }
    }
    WriteFixedWord(sn, c, kEsliBy.view());
  }
}

void JeAsChem(Sentence& sn) {
  // desto or umso is searched for from je+2 up to the word before the last.
  for (int je = 1; je < sn.WordCount - 3; ++je) {
    if (LowerSourceWord(sn, je) != kJe) continue;
    for (int w = je + 2; w < sn.WordCount; ++w) {
      const platform::String255 s = LowerSourceWord(sn, w);
      if (s != kDesto && s != kUmso) continue;
      WriteFixedWord(sn, je, kChem.view());
      break;
    }
  }
}

void DassAsChtoby(Sentence& sn) {
  for (int c = 2; c < sn.WordCount - 2; ++c) {
    if (LowerSourceWord(sn, c) != kDass || !SubclassIs(WordEntry(sn, c, 1), WordClass::Conjunction) ||
        !WishBefore(sn, c))
      continue;
    const int subject = SubjectEnd(sn, c + 1);
    // The verb must directly follow the subject, which is where VerbAfterSubjectInClause puts it.
    if (subject == 0 || !IsFiniteVerb(sn, subject + 1)) continue;
    const char gender = SubjectGender(sn, subject);
    for (TReading* r = First(sn, subject + 1); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryOf(r, 1);
      if (e != nullptr && e->FeatureCount >= 1) e->Pair(1) = FeaturePair{{'0', gender}};
    }
    WriteFixedWord(sn, c, kChtoby.view());
  }
}

}  // namespace mireld
