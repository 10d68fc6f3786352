/*
 * Finds an als that names a role: als becomes unsaid, and each word after it up to the noun is set
 * to the instrumental. ClauseHasRoleVerb checks the whole clause around als for a verb listed in
 * role_verbs.
 */
#include "module/rules_de_ru/role_after_als.h"

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/clause_ends.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"

namespace mireld {

namespace {

// Walks back to the first word after the previous clause boundary, then forward to the next
// boundary, so a role verb after als counts too.
bool ClauseHasRoleVerb(Sentence& sn, int w) {
  int first = w;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  for (int x = first; x <= sn.WordCount && !EndsClause(sn, x, kClauseBoundary); ++x)
    if (SubclassIs(WordEntry(sn, x, 1), WordClass::Verb) && de_ru::BaseIn(sn, x, de_ru::lexicon::kRoleVerbs))
      return true;
  return false;
}

}  // namespace

void RoleAfterAls(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    // After an adjective or adverb als compares (schneller als Anna).
    if (LowerSourceWord(sn, w) != de_ru::words::kAls || SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Adjective) ||
        SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Adverb))
      continue;
    int noun = w + 1;
    while (noun <= sn.WordCount && SubclassIs(WordEntry(sn, noun, 1), WordClass::Adjective)) ++noun;
    const TReading* r = noun <= sn.WordCount ? FirstReadingOf(sn, noun) : nullptr;
    // The loop above skips only adjectives, so an article before the noun leaves noun on the
    // article, which is no noun, and the group stays.
    if (r == nullptr || r->ListedName || !SubclassIs(WordEntry(sn, noun, 1), WordClass::Noun) ||
        !ClauseHasRoleVerb(sn, w))
      continue;
    WriteFixedWord(sn, w, kUnsaidForm);
    for (int x = w + 1; x <= noun; ++x) SetCaseOfWord(sn, x, Case::Instrumental);
    w = noun;
  }
}

}  // namespace mireld
