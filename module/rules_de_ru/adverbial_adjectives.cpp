#include "module/rules_de_ru/adverbial_adjectives.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/clause_words.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

bool IsNumber(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Numeral) || e->Code30.view() == std::string_view("\x02", 1) ||
         (SubclassIs(e, WordClass::Adjective) && e->SourceAdjectiveKind() == AdjectiveKind::Numeral);
}

// A plain adjective as German writes it before no noun: no ending, not a
// numeral or determiner, one word in Russian.
bool IsAdjectiveWithoutEnding(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return r != nullptr && r->EntryTotal == 1 && SubclassIs(e, WordClass::Adjective) && e->FormClass == 0 &&
         IsZeroCode(Code2(e->Code32.view())) && !IsNumber(e) &&
         !de_ru::lexicon::kSubjectAgreeingAdjectives.Contains(r->BaseText.view());
}

constexpr ClauseEnd kOwnClauseEnd = kClauseBoundary | ClauseEnd::Comma;

// A participle read as an adjective (das gelesene Buch) is an attribute, no verb
// of the clause.
bool IsVerbMember(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
         SubclassIs(e, WordClass::Gerund);
}

struct ClauseVerbs {
  bool copula = false;
  bool other = false;  // a verb that is neither a copula nor a modal
  int lastAdjective = 0;
};

// The verbs of the clause around word w and its last adjective without ending.
ClauseVerbs VerbsAround(Sentence& sn, int w) {
  int from = w;
  while (from > 1 && !EndsClause(sn, from - 1, kOwnClauseEnd)) --from;
  ClauseVerbs verbs;
  for (int x = from; x < sn.WordCount && !EndsClause(sn, x, kOwnClauseEnd); ++x) {
    if (IsAdjectiveWithoutEnding(sn, x)) verbs.lastAdjective = x;
    const TReading* r = de_ru::First(sn, x);
    const TReadingEntry* e = WordEntry(sn, x, 1);
    // A passive's short participle (ранены) is the clause's verb: wurden
    // leicht verletzt says how they were hurt.
    if (r != nullptr && IsPassiveParticiple(e)) {
      verbs.other = true;
      continue;
    }
    if (r == nullptr || !(IsVerbMember(e) || IsEmptiedAuxiliary(sn, x))) continue;
    if (de_ru::lexicon::kCopulaVerbs.Contains(r->BaseText.view())) verbs.copula = true;
    else if (e->Verb() != VerbType::Modal) verbs.other = true;
  }
  return verbs;
}

bool IsManner(Sentence& sn, int w) {
  // Before a noun or a number it counts or measures (knapp 80.000 Besucher);
  // a subject pronoun takes no attribute, so before one it says how
  // (Langsam öffnete sie die Tür, its pronoun now before the verb).
  const TReadingEntry* next = WordEntry(sn, w + 1, 1);
  if (next == nullptr || IsNumber(next)) return false;
  if (SubclassIs(next, WordClass::Noun) && !SubjectPronounPerson(sn, w + 1).Found()) return false;
  // A word of another class too (laut: согласно) is that word before a noun group.
  if (!ReadingsAgreeOnSubclass(sn, w) && TestFollowingNounGroup(sn, w)) return false;
  const ClauseVerbs verbs = VerbsAround(sn, w);
  if (verbs.other) return true;
  return verbs.copula && verbs.lastAdjective != w;
}

bool HasAdverbReading(Sentence& sn, int w) {
  for (const TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
    if (ClassIs(EntryOf(r, 1), WordClass::Adverb)) return true;
  return false;
}

}  // namespace

void AdjectiveWithoutEndingAsAdverb(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsAdjectiveWithoutEnding(sn, w) || ClassIs(WordEntry(sn, w, 1), WordClass::Adverb)) continue;
    if (!IsManner(sn, w)) continue;
    KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
    if (HasAdverbReading(sn, w)) {
      KeepReadingsOfClass(sn, w, WordClass::Adverb);
      for (TReading* r = de_ru::First(sn, w); r != nullptr; r = r->Next)
        EntryOf(r, 1)->SetSourceClass(WordClass::Adverb);
    } else if (ClassIs(WordEntry(sn, w, 1), WordClass::Adjective)) {
      WriteAsAdverb(sn, w);
    }
  }
}

}  // namespace mireld
