#include "module/rules_ru_de/russian_fronted_object.h"

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

namespace {

bool IsModifier(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::PronounAdjective);
}

// A personal pronoun in the nominative (я, он) has no pairs.
bool IsSubjectPronoun(const TReadingEntry* e) { return SubclassIs(e, WordClass::Noun) && e->FeatureCount == 0; }

// The finite verb after the group, over adverbs (не among them) and a
// subject pronoun, may take it as its object: not быть (Людей не было), nor a
// verb whose object is in another case; German gives a Russian genitive
// object the accusative too (Таких людей я не знаю, Счастья желаю).
bool ObjectVerbAfter(Sentence& sn, int w) {
  for (; w <= sn.WordCount && !EndsClause(sn, w, kPunctuationEnd); ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (SubclassIs(e, WordClass::Adverb) || IsSubjectPronoun(e)) continue;
    const char object = e == nullptr ? 0 : e->InflVariant;
    return SubclassIs(e, WordClass::Verb) && !e->Pair(1).Personless() &&
           !rules_ru::LinkingVerbFormAt(sn, w) &&
           (object == 0 || object == static_cast<char>(Case::Accusative) || object == static_cast<char>(Case::Genitive));
  }
  return false;
}

// Keeps the accusative pairs of every reading's member that has one; an
// adjective whose animate accusative the dictionary gives as the genitive
// alone (этих) takes its genitive pairs as the accusative.
void KeepAccusative(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    const Case as = HasCase(e, Case::Accusative) ? Case::Accusative
                    : IsModifier(e) && HasCase(e, Case::Genitive) ? Case::Genitive
                                                                   : Case::None;
    if (as == Case::None) continue;
    int kept = 0;
    for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
      if (e->Pair(j).CaseIs(as)) {
        e->Pair(++kept) = e->Pair(j);
        e->Pair(kept).SetCase(Case::Accusative);
      }
    for (int j = kept + 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j) = FeaturePair{};
    e->FeatureCount = static_cast<std::uint8_t>(kept);
  }
}

// A word a rule put in (man before the verb): it stands before the group.
bool IsInserted(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && r->WordSpan != 0 && r->SourceText.view().empty();
}

// The noun group from w in the genitive, a noun's attribute (жителей
// города): the word after it.
int AfterGenitiveAttribute(Sentence& sn, int w) {
  int x = w;
  while (x <= sn.WordCount && IsModifier(WordEntry(sn, x, 1))) ++x;
  const TReadingEntry* e = WordEntry(sn, x, 1);
  if (!SubclassIs(e, WordClass::Noun) || HasCase(e, Case::Nominative) || !HasCase(e, Case::Genitive)) return w;
  return x + 1;
}

// The clause from `from` opens with such a group, after adverbs: its noun's
// word, else 0.
int FrontedObject(Sentence& sn, int from, int& start) {
  start = from;
  while (start <= sn.WordCount && (IsInserted(sn, start) || SubclassIs(WordEntry(sn, start, 1), WordClass::Adverb)))
    ++start;
  int noun = start;
  while (noun <= sn.WordCount && IsModifier(WordEntry(sn, noun, 1))) ++noun;
  const TReadingEntry* e = WordEntry(sn, noun, 1);
  if (!SubclassIs(e, WordClass::Noun) || HasCase(e, Case::Nominative) || !HasCase(e, Case::Genitive) ||
      !HasCase(e, Case::Accusative))
    return 0;
  return ObjectVerbAfter(sn, AfterGenitiveAttribute(sn, noun + 1)) ? noun : 0;
}

// A subject pronoun, or the noun of the weather that WeatherVerbs made es
// (шёл дождь: es regnete).
bool SubjectPronounOrEsAt(Sentence& sn, int x) {
  if (rules_ru::SubjectPronounAt(sn, x) != nullptr) return true;
  const TReadingEntry* e = WordEntry(sn, x, 1);
  return SubclassIs(e, WordClass::Noun) && e->Form.view() == rules_ru::words::kEs;
}

// Whether the clause of words first .. last has such a subject outside them.
bool SubjectPronounBeside(Sentence& sn, int first, int last) {
  for (int x = first - 1; x >= 1 && !EndsClause(sn, x, kPunctuationEnd); --x)
    if (SubjectPronounOrEsAt(sn, x)) return true;
  for (int x = last + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x)
    if (SubjectPronounOrEsAt(sn, x)) return true;
  return false;
}

}  // namespace

void SpanOfTimeAccusative(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (!ru_de::lexicon::kSpanQuantifiers.Contains(GetRussianSourceWord(sn, w).view()) ||
        (w > 1 && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)))
      continue;
    int noun = w + 1;
    while (noun <= sn.WordCount && IsModifier(WordEntry(sn, noun, 1))) ++noun;
    const TReadingEntry* e = WordEntry(sn, noun, 1);
    if (!SubclassIs(e, WordClass::Noun) || !HasCase(e, Case::Accusative) || !SubjectPronounBeside(sn, w, noun))
      continue;
    for (int x = w; x <= noun; ++x) KeepAccusative(sn, x);
    w = noun;
  }
}

void FrontedObjectAccusative(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (w > 1 && !EndsClause(sn, w - 1, kPunctuationEnd)) continue;
    int start = w;
    const int noun = FrontedObject(sn, w, start);
    for (int x = start; x <= noun; ++x) KeepAccusative(sn, x);
  }
}

}  // namespace mireld
