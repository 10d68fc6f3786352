// Small questions to the sentence that the German sentence builder, the clause
// finder and the clause reordering share. A position past the sentence or a
// member a reading lacks is absent: tests answer false, texts are empty.
#pragma once

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_table.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld::german_generation {

using mireld::SourceOf;

inline bool SubIsZero(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m != nullptr && IsZeroCode(m->SubclassCode);
}
// Asked of most words by many steps: the member is found once.
inline bool SubIsVerb(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return SubclassIs(m, WordClass::Verb) || SubclassIs(m, WordClass::ReflexiveVerb) ||
         SubclassIs(m, WordClass::ShortAdjective);
}
// The member's first feature pair read as what it holds; Blank when absent.
inline Case CaseAt(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m == nullptr ? Case::Blank : m->Pair(1).AsCase();
}
inline Gender GenderAt(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m == nullptr ? Gender::Blank : m->Pair(1).AsGender();
}
inline Person PersonAt(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m == nullptr ? Person::Blank : m->Pair(1).Person();
}
inline Number NumberAt(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m == nullptr ? Number::Blank : m->Pair(1).Number();
}
inline bool EmptyParadigm(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  return m != nullptr && m->InflKey0.empty();
}
// Whether a German form opens with the word `article` and a blank (der Hund).
inline bool OpensWithArticle(std::string_view form, std::string_view article) {
  return form.starts_with(article) && form.substr(article.size()).starts_with(' ');
}
// The article of a form that opens with a definite one (der, die, das, den,
// dem, des); empty when it does not.
inline std::string_view DefiniteArticleOf(std::string_view form) {
  for (std::string_view a : rules_ru::words::kDefiniteArticles)
    if (OpensWithArticle(form, a)) return a;
  return {};
}
// Whether w is a definite or an indefinite article.
inline bool IsArticle(std::string_view w) {
  for (std::string_view a : rules_ru::words::kDefiniteArticles)
    if (w == a) return true;
  for (std::string_view a : rules_ru::words::kIndefiniteArticles)
    if (w == a) return true;
  return false;
}
using rules_ru::LinkingVerbFormAt;

inline int EntryCountOf(Sentence& sn, int w) {
  const TReading* r = (w >= 1 && w <= sn.WordCount) ? FirstReadingOf(sn, w) : nullptr;
  return r == nullptr ? 0 : r->EntryCount;
}

}  // namespace mireld::german_generation
