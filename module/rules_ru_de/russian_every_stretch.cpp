/*
 * Finds a каждый word that opens a time expression and rewrites the group for German.
 * EveryStretchOfTime walks the sentence and skips such words after a preposition. It then scans
 * past numbers and adjectives to the noun. When that noun is in the lexicon's stretches of time,
 * it hands the group to AllForEvery if a number was seen, or to AccusativeOfTime otherwise.
 */
#include "module/rules_ru_de/russian_every_stretch.h"

#include <cctype>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

// This is an exact match against kEveryWords, so the caller passes the lower-cased source word.
bool IsEveryWord(std::string_view s) {
  for (std::string_view e : kEveryWords)
    if (s == e) return true;
  return false;
}

// Digits or a numeral that counts the noun.
bool IsNumber(Sentence& sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  if (!source.empty() && std::isdigit(static_cast<unsigned char>(source[0])) != 0) return true;
  // Without a leading digit, the first reading decides: a numeral subclass, a counting numeral on
  // the source side or a numeral on the target side.
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && (SubclassIs(e, WordClass::Numeral) || e->SourceAdjectiveKind() == AdjectiveKind::CountingNumeral ||
                          e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral);
}

// The group's words take the accusative: in German (its case) and in Russian
// (no reading left as a nominative subject).
void AccusativeOfTime(Sentence& sn, int first, int noun) {
  for (int x = first; x <= noun; ++x)
    for (TReading* r = FirstReadingOf(sn, x); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (e == nullptr) continue;
      e->SetTargetCase(Case::Accusative);
      // Only the first FeatureCount pairs, capped at kMaxFeaturePairs, are checked, and any case
      // other than nominative in them is left.
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
        if (e->Pair(j).AsCase() == Case::Nominative) e->Pair(j).SetCase(Case::Accusative);
    }
}

// каждые before a number: alle, the accusative plural.
void AllForEvery(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr || !SubclassIs(e, WordClass::Adjective)) continue;
    e->Form = kAllStem;
    // Every adjective reading is cut to one accusative plural pair with the rest cleared, so no
    // earlier feature survives; readings of other classes keep theirs.
    e->FeatureCount = 1;
    e->Pair(1).Set(Case::Accusative, Gender::Plural);
    for (int rest = 2; rest <= kMaxFeaturePairs; ++rest) e->Pair(rest) = FeaturePair{};
    e->SetTargetCase(Case::Accusative);
    e->SetTargetGender(Gender::Plural);
  }
}

}  // namespace

void EveryStretchOfTime(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsEveryWord(GetLowerRussianSourceWord(sn, w).view()) ||
        (w > 1 && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition)))
      continue;
    int noun = w + 1;
    bool counted = false;
    // Example каждые три месяца: noun passes три and stops at месяца with counted set, so only
    // каждые is rewritten. w then jumps to месяца, and the loop resumes after the group.
    for (; noun < sn.WordCount && IsNumber(sn, noun); ++noun) counted = true;
    while (noun < sn.WordCount && SubclassIs(WordEntry(sn, noun, 1), WordClass::Adjective)) ++noun;
    const TReadingEntry* e = WordEntry(sn, noun, 1);
    if (!SubclassIs(e, WordClass::Noun) || !lexicon::kStretchesOfTime.Contains(e->Form.view())) continue;
    // каждые without a number (каждые выходные) counts no stretch.
    if (!counted && GetLowerRussianSourceWord(sn, w).view() == kKazhdye.view()) continue;
    if (counted)
      AllForEvery(sn, w);
    else
      AccusativeOfTime(sn, w, noun);
    w = noun;
  }
}

}  // namespace mireld
