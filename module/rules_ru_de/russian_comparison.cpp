#include "module/rules_ru_de/russian_comparison.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using german_generation::SourceOf;
using german_generation::SubIsVerb;

namespace {

// Oblique pronouns that name what is compared (старше меня); the third
// person ones only where no noun group follows, whose possessive they are
// (лучше его брата).
bool IsThirdPersonPronoun(Sentence& sn, int w) {
  return IsThirdPersonOblique(GetRussianSourceWord(sn, w).view());
}

bool NounGroupAt(Sentence& sn, int w) {
  return SubclassIs(WordEntry(sn, w, 1), WordClass::Noun) || SubclassIs(WordEntry(sn, w, 1), WordClass::Adjective);
}

// его, её, их before a noun group: the possessive of that group.
bool IsPossessiveBefore(Sentence& sn, int w) { return IsThirdPersonPronoun(sn, w) && NounGroupAt(sn, w + 1); }

bool IsComparedPronounAt(Sentence& sn, int w) {
  if (IsComparedPronoun(GetRussianSourceWord(sn, w).view())) return true;
  return IsThirdPersonPronoun(sn, w) && !IsPossessiveBefore(sn, w);
}

bool HasGenitive(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  for (int k = 1; e != nullptr && k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Genitive)) return true;
  return false;
}

// The last word of the genitive group right after the comparative at w: a
// pronoun, or adjectives and their noun (or adjectives alone before a
// punctuation mark: проще греческого); 0 when none follows. After больше and
// меньше a genitive noun is what there is more of (больше денег).
int ComparedGroupEnd(Sentence& sn, int w) {
  if (IsComparedPronounAt(sn, w + 1)) return w + 1;
  const platform::String255 comparative = GetRussianSourceWord(sn, w);
  if (comparative == kBolshe.view() || comparative == kMenshe.view()) return 0;
  int x = IsPossessiveBefore(sn, w + 1) ? w + 2 : w + 1;
  while (x < sn.WordCount && SubclassIs(WordEntry(sn, x, 1), WordClass::Adjective) && HasGenitive(sn, x)) ++x;
  const platform::String255 s = GetRussianSourceWord(sn, x);
  if (s == kVsego.view() || s == kVseh.view()) return 0;
  if (SubclassIs(WordEntry(sn, x, 1), WordClass::Noun) && HasGenitive(sn, x)) return x;
  const bool punctuation = SourceOf(sn, x) == "," || SourceOf(sn, x) == "." || x == sn.WordCount;
  return x > w + 1 && punctuation ? x - 1 : 0;
}

void ToNominative(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* e = EntryOf(r, k);
      if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective)) continue;
      for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j) e->Pair(j).SetCase(Case::Nominative);
    }
  }
}

// Word w says `form`, a word of class `code`, and keeps its source text.
void SayAs(Sentence& sn, int w, std::string_view form, WordClass code) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  rules_ru::AbsorbEntries(r);
  TReadingEntry* e = EntryOf(r, 1);
  e->Form = form;
  e->SetClasses(code);
  e->FeaturePairs.fill(FeaturePair{});
  e->FeatureCount = 0;
}

// Word w says als: an adverb, or the conjunction of a clause; the adverb
// keeps no source text (it may have been the comma).
void SetAls(Sentence& sn, int w, WordClass code) {
  SayAs(sn, w, kAls, code);
  if (code == WordClass::Adverb) FirstReadingOf(sn, w)->SourceText = "";
}

// The word writes nothing.
void AbsorbWord(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  rules_ru::AbsorbEntries(r);
  r->SourceText = "*";
}

bool ComparativeInClauseBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && SourceOf(sn, x) != ","; --x)
    if (IsComparativeWord(sn, x)) return true;
  return false;
}

bool VerbBeforeClauseEnd(Sentence& sn, int from) {
  for (int x = from; x <= sn.WordCount && SourceOf(sn, x) != ","; ++x) {
    const TReading* r = FirstReadingOf(sn, x);
    for (int k = 1; r != nullptr && k <= r->EntryCount; ++k)
      if (SubIsVerb(sn, x, k)) return true;
  }
  return false;
}

}  // namespace

bool IsComparativeWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Adverb)) return false;
  const platform::String255 src = GetRussianSourceWord(sn, w);
  if (src.size() < 4 || src.view().back() != kComparativeE.view().front()) return false;
  const std::string_view f = e->Form.view();
  return f.ends_with(kComparativeEnding) || f == kMehr || f == kWeniger;
}

void ThanForChem(Sentence& sn) {
  for (int w = 3; w < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kChem.view() || SourceOf(sn, w - 1) != ",") continue;
    if (!ComparativeInClauseBefore(sn, w - 1)) continue;
    if (VerbBeforeClauseEnd(sn, w + 1)) {
      SetAls(sn, w, WordClass::Subordinator);
      continue;
    }
    // The comma word says als, right after the comparison; чем writes nothing.
    SetAls(sn, w - 1, WordClass::Adverb);
    AbsorbWord(sn, w);
  }
}

void ThanForGenitive(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (!IsComparativeWord(sn, w)) continue;
    const int last = ComparedGroupEnd(sn, w);
    if (last == 0) continue;
    for (int x = w + 1; x <= last; ++x)
      if (!IsPossessiveBefore(sn, x)) ToNominative(sn, x);
    if (!InsertPlaceholderWord(sn, w + 1)) return;
    SetAls(sn, w + 1, WordClass::Adverb);
  }
}

void JeDestoForChemTem(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kChem.view() || (w > 1 && SourceOf(sn, w - 1) != ",") ||
        !IsComparativeWord(sn, w + 1))
      continue;
    int comma = w + 2;
    while (comma < sn.WordCount && SourceOf(sn, comma) != ",") ++comma;
    if (comma + 2 > sn.WordCount || GetRussianSourceWord(sn, comma + 1) != kTem.view() ||
        !IsComparativeWord(sn, comma + 2))
      continue;
    SayAs(sn, w, kJe, WordClass::Subordinator);
    SayAs(sn, comma + 1, kDesto, WordClass::Adverb);
  }
}

void RussianComparisonRules(Sentence& sn) {
  JeDestoForChemTem(sn);
  ThanForChem(sn);
  ThanForGenitive(sn);
}

}  // namespace mireld
