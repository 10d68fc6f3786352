#include "module/rules_de_ru/object_pronouns.h"

#include "module/grammar/sentence.h"
#include <span>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

using de_ru::First;

// Pronouns that are always the subject where they stand before sie.
bool IsSubjectPronoun(Sentence& sn, int w) {
  return OneOf(LowerSourceWord(sn, w).view(), de_ru::words::kSubjectPronouns);
}

// The noun group that ends at word w opens with welch- (Welche Sprachen
// haben Sie gelernt?): a question for the object.
bool AskedGroup(Sentence& sn, int w) {
  for (int x = w; x >= 1; --x) {
    if (LowerSourceWord(sn, x).view().starts_with(de_ru::words::kWelchStem)) return true;
    const TReadingEntry* e = WordEntry(sn, x - 1, 1);
    if (x == 1 || !(SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Article) ||
                    SubclassIs(e, WordClass::PronounAdjective) || SubclassIs(e, WordClass::Adverb)))
      break;
  }
  return false;
}

// A noun or pronoun before the verb that is its subject: nominative first,
// and none of the neuter pronouns that stand as often for the object (Das
// weiß sie, Was kennt sie?).
bool IsSubjectBeforeVerb(Sentence& sn, int w) {
  if (w < 1 || AskedGroup(sn, w)) return false;
  const platform::String255 s = LowerSourceWord(sn, w);
  if (IsSubjectPronoun(sn, w) || s.view() == de_ru::words::kSie || s.view() == de_ru::words::kWer) return true;
  const TReading* r = First(sn, w);
  const TReadingEntry* e = r != nullptr && r->EntryCount > 0 ? WordEntry(sn, w, r->EntryCount) : nullptr;
  if (!SubclassIs(e, WordClass::Noun) || e->FeatureCount < 1 || !e->Pair(1).CaseIs(Case::Nominative)) return false;
  return !OneOf(s.view(), de_ru::words::kNeuterPronouns);
}

// A finite verb that takes an object, not a second nominative.
bool IsObjectVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Verb)) return false;
  const TReading* r = First(sn, w);
  return !de_ru::lexicon::kCopulaVerbs.Contains(r->BaseText.view());
}

bool IsSie(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return r != nullptr &&
         (r->SourceText.view() == de_ru::words::kSie || r->SourceText.view() == de_ru::words::kPoliteSie) &&
         SubclassIs(e, WordClass::Noun) && e->FeatureCount == 1 && e->Pair(1).CaseIs(Case::Nominative);
}

// es as a personal pronoun in the nominative, the only reading left.
bool IsEs(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return LowerSourceWord(sn, w).view() == de_ru::words::kEs && SlotAt(sn, w).ReadingCount == 1 &&
         SubclassIs(e, WordClass::Noun) && e->FeatureCount == 1 && e->Pair(1).CaseIs(Case::Nominative);
}

// A finite verb right after und, oder, aber shares the subject of the verb
// before it, so what follows it is no subject of its own (Er nahm das Buch
// und öffnete es). After a comma the joiner opens a clause that the clause
// steps search for a subject of its own, so it is left to them.
bool IsCoordinatedVerb(Sentence& sn, int v) {
  return v > 2 && IsObjectVerb(sn, v) && OneOf(LowerSourceWord(sn, v - 1).view(), de_ru::words::kClauseJoiners) &&
         !SourceIs(sn, v - 2, ",");
}

}  // namespace

void EsAfterSubjectIsObject(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (!IsEs(sn, w)) continue;
    // Of two pronouns the nominative comes first: sie es, Sie es.
    const bool afterSubject = IsSubjectPronoun(sn, w - 1) || LowerSourceWord(sn, w - 1).view() == de_ru::words::kSie;
    if (!afterSubject && !(IsObjectVerb(sn, w - 1) && IsSubjectBeforeVerb(sn, w - 2)) && !IsCoordinatedVerb(sn, w - 1))
      continue;
    SetSingleFeature(First(sn, w), 1, Case::Accusative);
  }
}

void SieAfterSubjectIsObject(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (!IsSie(sn, w)) continue;
    if (!IsSubjectPronoun(sn, w - 1) && !(IsObjectVerb(sn, w - 1) && IsSubjectBeforeVerb(sn, w - 2))) continue;
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next) SetSingleFeature(r, 1, Case::Accusative);
  }
}

}  // namespace mireld
