// Which cases and number a German noun can have, from its article (or a
// determiner-like adjective standing for one) and its ending, or by rule when
// it has no article.
#include <algorithm>
#include <initializer_list>

#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/german_noun_phrase.h"
#include "module/morphology/morphology_context.h"

namespace mireld {

namespace {

// The noun as the rules see it.
struct Noun {
  NounContextState& s;
  int c;      // ending code
  char g;     // gender and number digit as passed in
  int d;      // declension code
  TReadingEntry& entry;
  TDictComponent& component;

  // c "in" x: x itself or one of its refinements x0..x9.
  bool In(int x) const { return c == x || c / 10 == x; }
  bool GIs(std::initializer_list<char> digits) const {
    for (char digit : digits) {
      if (g == digit) return true;
    }
    return false;
  }
  void Pair(char caseDigit, char gender) { AppendPair(entry, caseDigit, gender); }
  // The gender digit is the noun's current one (Plural may have changed it).
  void Pair(char caseDigit) { AppendPair(entry, caseDigit, static_cast<char>(component.ClassByte)); }
  void Plural(LookupState& lookup) {
    component.ClassByte = '2';
    MarkTargetComponent(lookup, s.n);
  }
  // Only the readings that let the article word stand for an article.
  void Narrow(Sentence& sn) {
    if (sn.WordTable[s.w].ReadingCount > 1) KeepReadingsOfSubclass(sn, s.w, s.detAdj1 || s.detAdj2 ? "a" : "t");
  }
  // The article is one of `forms`, or a determiner-like adjective of the
  // form class that stands for them (0: none does).
  bool Like(std::initializer_list<std::string_view> forms, int class1, int class2) const {
    for (std::string_view f : forms) {
      if (s.t == f) return true;
    }
    return (s.detAdj1 && class1 != 0 && s.detAdjClass == class1) || (s.detAdj2 && class2 != 0 && s.detAdjClass == class2);
  }
  int AdjFormClass(Sentence& sn) const {
    const TReadingEntry* adj = s.adjSeen ? SlotEntry(sn, s.adjWord, s.adjEntry) : nullptr;
    return adj != nullptr ? adj->FormClass : -1;
  }
  bool AdjIsGenitivePlural(Sentence& sn) const { return AdjFormClass(sn) == 51; }
  std::string_view SourceText() const { return s.reading->SourceText.view(); }
};

Noun MakeNoun(LookupState& lookup, NounContextState& s) {
  TDictComponent& component = lookup.DictEntrySource.Component(s.n);
  const int c = s.n >= 1 && s.n <= kWindowSize ? lookup.EndingCodes[static_cast<std::size_t>(s.n)] : 0;
  return Noun{s, c, static_cast<char>(component.ClassByte), component.CodeByte3, *EntryOf(s.reading, s.n), component};
}

bool SlotSourceIs(Sentence& sn, int w, std::string_view text) {
  const TReading* r = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  return r != nullptr && r->SourceText == text;
}

void WithoutEnding(MorphologyContext& cx, Noun& x) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (x.Like({"das", "ein"}, 1, 2) && x.g == '4') {
    x.Narrow(sn);
    x.Pair('1', '4');
    x.Pair('4', '4');
  } else if (x.Like({"dem", "einem"}, 71, 72) && x.GIs({'1', '4'})) {
    x.Narrow(sn);
    x.Pair('3');
  } else if (x.Like({"der", "ein"}, 51, 52) && x.g == '1') {
    x.Narrow(sn);
    if (x.AdjFormClass(sn) == 43) {
      x.Plural(lookup);
      x.Pair('2', '2');
    } else {
      x.Pair('1', '1');
    }
  } else if (x.Like({"den", "einen"}, 43, 45) && x.GIs({'1', '2', '4'})) {
    x.Narrow(sn);
    if (x.g == '2') x.Pair('3', '2');
    else x.Pair('4');
  } else if (x.Like({"die", "eine"}, 23, 0)) {
    x.Narrow(sn);
    if ((x.g == '3' && lookup.MatchedAblautVariants[1] != 0) || x.g != '3') {
      x.Plural(lookup);
      x.Pair('1', '2');
      x.Pair('4', '2');
    } else {
      x.Pair('1', '3');
      x.Pair('4', '3');
    }
  } else if (x.Like({"der", "einer"}, 51, 52) && x.g == '3') {
    x.Narrow(sn);
    // zu before der and a feminine noun is the preposition; the readings
    // of a phrase it opens stay (zur Verfügung stellen, zur Kenntnis
    // nehmen, whose verb stands apart).
    if (x.s.w > 1 && SlotSourceIs(sn, x.s.w - 1, "zu")) KeepReadingsOfSubclass(sn, x.s.w - 1, "p");
    x.Pair('2', '3');
    x.Pair('3', '3');
  }
}

void PluralNominative(MorphologyContext& cx, Noun& x) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  x.Narrow(sn);
  x.Plural(lookup);
  x.Pair('1');
  x.Pair('4');
}

void PluralGenitive(MorphologyContext& cx, Noun& x) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  x.Narrow(sn);
  x.Plural(lookup);
  x.Pair('2');
}

void EndingEnN(MorphologyContext& cx, Noun& x) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (x.Like({"des", "eines"}, 1, 2) && x.g == '1') {
    x.Narrow(sn);
    x.Pair('2');
  } else if (x.Like({"dem", "einem"}, 71, 72) && x.g == '1') {
    x.Narrow(sn);
    x.Pair('3');
  } else if (x.Like({"den", "einen"}, 43, 45) && x.GIs({'1', '2', '3', '4'})) {
    x.Narrow(sn);
    if (x.g == '3') {
      x.Plural(lookup);
      x.Pair('3');
    } else if (x.g == '2') {
      x.Pair('3');
    } else if (x.d == 2 || x.d == 3) {
      if (x.s.w > 1 && TestPrecedingClassD(sn, static_cast<std::uint8_t>(x.s.w - 1), '4')) {
        x.Pair('4');
      } else {
        x.Plural(lookup);
        x.Pair('3', '2');
      }
    } else {
      x.Pair('3', '2');
      x.Plural(lookup);
    }
  } else if (x.Like({"die", "eine"}, 23, 0)) {
    PluralNominative(cx, x);
  } else if (x.Like({"der", "einer"}, 51, 52)) {
    PluralGenitive(cx, x);
  } else {
    // The word is no article here.
    const int w = x.s.w;
    AssignCasesWithoutArticle(cx, x.s, w);
    DeleteReadingsHavingSubclass(sn, w, "t");
  }
}

// Two nouns joined by a conjunction: the second keeps the cases it shares
// with the first, when they share any.
void Coordination(Sentence& sn, NounContextState& s, int w) {
  const TReadingEntry* conjunction = SlotEntry(sn, w, 1);
  if (w <= 1 || conjunction == nullptr || !(conjunction->SubclassCode == "c")) return;
  const TReading* other = FirstReadingOf(sn, w - 1);
  if (other == nullptr || other->EntryCount < 1) return;
  const TReadingEntry* otherNoun = SlotEntry(sn, w - 1, other->EntryCount);
  if (otherNoun == nullptr || !(otherNoun->SubclassCode == "n") || !SharesCase(s.reading, s.n, other, other->EntryCount)) {
    return;
  }
  TReadingEntry& noun = *EntryOf(s.reading, s.n);
  const auto otherHasCase = [otherNoun](char caseDigit) {
    for (int j = 1; j <= std::min<int>(otherNoun->FeatureCount, kMaxFeaturePairs); ++j) {
      if (otherNoun->Pair(j).Case() == caseDigit) return true;
    }
    return false;
  };
  int i = 1;
  while (i <= std::min<int>(noun.FeatureCount, kMaxFeaturePairs)) {
    if (otherHasCase(noun.Pair(i).Case())) {
      ++i;
      continue;
    }
    for (int k = i; k < noun.FeatureCount; ++k) noun.Pair(k) = noun.Pair(k + 1);
    noun.Pair(noun.FeatureCount) = FeaturePair{};
    --noun.FeatureCount;
  }
}

// A personal pronoun outside the nominative: its case is in its form, also
// with the capital of a sentence's first word (Mir ist kalt, Uns gefällt
// das). Ihr keeps its capital apart: opening a sentence it is as often the
// nominative (Ihr seid hier).
bool ObjectPronounCases(Noun& x, std::string_view src) {
  const auto is = [src](std::string_view lower) {
    return src.size() == lower.size() && LoCaseGerman(src[0]) == lower[0] && src.substr(1) == lower.substr(1);
  };
  if (is("ihnen")) {
    x.Pair('3', '2');
  } else if (is("mir") || is("ihm") || src == "ihr" || x.s.reading->BaseText == "dir") {
    x.Pair('3', '1');
  } else if (is("mich") || is("dich") || is("ihn")) {
    x.Pair('4', '1');
  } else if (is("uns") || is("euch")) {
    x.Pair('3', '2');
    x.Pair('4', '2');
  } else {
    return false;
  }
  return true;
}

// A word without ending or article after word w: the case the word before
// it asks for, else every case it can have.
void CasesByWordBefore(MorphologyContext& cx, Noun& x, int w) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  NounContextState& s = x.s;
  const std::string_view src = x.SourceText();
  char g = x.g;
  const TReadingEntry* adj = s.adjSeen ? SlotEntry(sn, s.adjWord, s.adjEntry) : nullptr;
  const TReading* first = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  const bool gDigit14 = g == '1' || g == '4';
  // Without an article an adjective in -e is strong, which a masculine or
  // neuter singular never takes (neuer Mitarbeiter, neues Fenster): a noun the
  // same in both numbers after it is plural (neue Mitarbeiter, alte Fenster).
  const bool strongE = x.d == 0 && adj != nullptr && adj->FormClass == 23 && gDigit14;
  if (strongE) {
    x.Plural(lookup);
    g = '2';
  } else if (x.d == 0 && adj != nullptr && adj->Code32 == "3" && !SlotSourceIs(sn, s.adjWord, "1")) {
    g = '2';
    MarkTargetComponent(lookup, s.n);
  }
  const std::uint8_t slot = static_cast<std::uint8_t>(w);
  const TReadingEntry* last = first != nullptr && first->EntryCount > 1 ? SlotEntry(sn, w, first->EntryCount) : nullptr;
  const bool verbAndParticle = last != nullptr && last->SubclassCode == "p" &&
                               SlotEntry(sn, w, first->EntryCount - 1) != nullptr &&
                               SlotEntry(sn, w, first->EntryCount - 1)->SubclassCode == "v";
  if (TestPrecedingClassD(sn, slot, '3')) {
    x.Pair('3', g);
  } else if (TestPrecedingClassD(sn, slot, '4') && src != "sie" && !verbAndParticle) {
    x.Pair('4', g);
  } else if (g == '3' && TestPrecedingClassD(sn, slot, '2')) {
    x.Pair('2', g);
  } else if (x.d == 0 && gDigit14 && SlotSourceIs(sn, w, "sind")) {
    x.Pair('1', '2');
    x.Pair('4', '2');
    MarkTargetComponent(lookup, s.n);
  } else if (x.d == 0 && gDigit14 && SlotSourceIs(sn, w, "ist")) {
    x.Pair('1', g);
    x.Pair('4', g);
  } else if (x.AdjIsGenitivePlural(sn)) {
    x.Pair('2', '2');
    MarkTargetComponent(lookup, s.n);
  } else {
    x.Pair('1', g);
    const TReadingEntry* before = SlotEntry(sn, sn.WordCount, 1);
    if (!(before != nullptr && before->SubclassCode == "a" && before->FormClass == 23)) x.Pair('3', g);
    x.Pair('4', g);
    if (g == '3') x.Pair('2', g);
    if (x.d == 0 && !strongE) {
      x.Pair('1', '2');
      x.Pair('4', '2');
    }
  }
}

void WordWithoutEnding(MorphologyContext& cx, Noun& x, int w) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  NounContextState& s = x.s;
  const std::string_view src = x.SourceText();
  const char g = x.g;
  const TReading* first = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  if (s.adjSeen && w == 1 && first != nullptr && first->BaseText == "einige") {
    x.Plural(lookup);
    x.Pair('1', '2');
    return;
  }
  if (ObjectPronounCases(x, src)) return;
  if (g == '2' && src.size() >= 2 && src.substr(src.size() - 2) == "en") {
    if (x.AdjIsGenitivePlural(sn)) {
      x.Pair('2', '2');
    } else {
      for (char k : {'1', '2', '3', '4'}) x.Pair(k, '2');
    }
  } else if (w == 0) {
    x.Pair('1', g);
    x.Pair('3', g);
    x.Pair('4', g);
    if (g == '3') x.Pair('2', g);
  } else {
    CasesByWordBefore(cx, x, w);
  }
}

// A plural in -n or -en without article. Where the plural itself ends in -n
// (Elefanten, Ohren, Augen) the ending says nothing of the case; the dative
// plural only adds -n to a plural in -e (declension 1: Tieren; a noun only
// plural: Leuten) or in -el or -er (Onkeln, Lehrern).
void PluralInNWithoutArticle(MorphologyContext& cx, Noun& x, int w) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const std::string_view src = x.SourceText();
  const bool pluralInN = x.GIs({'1', '4'}) && x.d == 0 && !src.ends_with("rn") && !src.ends_with("ln");
  x.Plural(lookup);
  if (x.AdjIsGenitivePlural(sn)) {
    x.Pair('2', '2');
  } else if (x.g == '3') {
    if (w > 1 && SlotSourceIs(sn, w, "Sie")) x.Pair('4', '2');
    else if (x.d == 1) x.Pair('3', '2');
    else for (char k : {'1', '2', '3', '4'}) x.Pair(k, '2');
  } else if (x.g == '1' && (x.d == 2 || x.d == 3)) {
    x.Pair('1', '2');
  } else if (pluralInN) {
    for (char k : {'1', '2', '3', '4'}) x.Pair(k, '2');
  } else {
    x.Pair('3', '2');
  }
}

// A noun found through a stem variant of its headword with no ending is its
// whole plural (Firma/Firmen, Museum/Museen, Apfel/Äpfel); a compound ends in
// its headword where it is singular (Baufirma), so it is told by its end.
bool IsWholePlural(const Noun& x) {
  if (x.c != 0 || x.s.n != 1 || x.g == '2' || x.component.PosLetter != 'n') return false;
  const std::string_view src = x.SourceText();
  const std::string_view head = x.component.Word.view();
  if (head.empty() || src.size() < head.size()) return !head.empty();
  const std::string_view tail = src.substr(src.size() - head.size());
  for (std::size_t i = 0; i < head.size(); ++i)
    if (LoCaseGerman(tail[i]) != LoCaseGerman(head[i])) return true;
  return false;
}

// The article of a whole plural says its case: die Firmen, der Firmen, den
// Firmen; another article belongs to no plural, and its rules stay.
bool ArticledWholePlural(MorphologyContext& cx, Noun& x) {
  if (x.Like({"die"}, 23, 0)) {
    x.Narrow(cx.sentence);
    x.Plural(cx.lookup);
    x.Pair('1', '2');
    x.Pair('4', '2');
  } else if (x.Like({"der"}, 51, 52)) {
    x.Narrow(cx.sentence);
    x.Plural(cx.lookup);
    x.Pair('2', '2');
  } else if (x.Like({"den"}, 43, 45)) {
    x.Narrow(cx.sentence);
    x.Plural(cx.lookup);
    x.Pair('3', '2');
  } else {
    return false;
  }
  return true;
}

// Without an article a whole plural takes the case of the preposition
// before it, else any.
void WholePluralWithoutArticle(MorphologyContext& cx, Noun& x, int w) {
  Sentence& sn = cx.sentence;
  x.Plural(cx.lookup);
  const std::uint8_t slot = static_cast<std::uint8_t>(w);
  if (x.AdjIsGenitivePlural(sn)) {
    x.Pair('2', '2');
  } else if (w > 0 && TestPrecedingClassD(sn, slot, '3')) {
    x.Pair('3', '2');
  } else if (w > 0 && TestPrecedingClassD(sn, slot, '4')) {
    x.Pair('4', '2');
  } else {
    for (char k : {'1', '2', '3', '4'}) x.Pair(k, '2');
  }
}

}  // namespace

void AssignCasesByArticle(MorphologyContext& cx, NounContextState& s) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  Noun x = MakeNoun(lookup, s);
  if (IsWholePlural(x) && ArticledWholePlural(cx, x)) return;
  if (x.c == 0) {
    WithoutEnding(cx, x);
  } else if (x.In(23)) {
    if (x.Like({"dem", "einem"}, 71, 72) && x.GIs({'1', '4'})) {
      x.Narrow(sn);
      x.Pair('3');
    } else if (x.Like({"die", "eine"}, 23, 0)) {
      if (x.d == 1 || x.d == 6) PluralNominative(cx, x);
      else *s.drop = true;
    } else if (x.Like({"der"}, 51, 52)) {
      PluralGenitive(cx, x);
    }
  } else if (x.c == 1 || x.c == 2) {
    if (x.Like({"des", "eines"}, 1, 2) && x.GIs({'1', '4'})) {
      x.Narrow(sn);
      x.Pair('2');
    } else if (x.Like({"die"}, 23, 0)) {
      PluralNominative(cx, x);
    } else if (SlotSourceIs(sn, s.w, "der") || (s.detAdj1 && s.detAdjClass == 51) ||
               (s.detAdj2 && s.detAdjClass == 52)) {
      PluralGenitive(cx, x);
    }
  } else if (x.In(51)) {
    if (x.Like({"die"}, 23, 0) && x.GIs({'1', '4'})) PluralNominative(cx, x);
    else if (x.Like({"der"}, 51, 52)) PluralGenitive(cx, x);
  } else if (x.In(43) || x.In(45)) {
    EndingEnN(cx, x);
  } else if (x.c == 44) {
    if (x.Like({"den"}, 43, 45) && x.GIs({'1', '4'})) {
      x.Narrow(sn);
      x.Plural(lookup);
      x.Pair('3');
    }
  }
}

void AssignCasesWithoutArticle(MorphologyContext& cx, NounContextState& s, int w) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  Noun x = MakeNoun(lookup, s);
  if (IsWholePlural(x)) {
    WholePluralWithoutArticle(cx, x, w);
  } else if (x.c == 0) {
    WordWithoutEnding(cx, x, w);
  } else if (x.In(23)) {
    if (x.d == 1) {
      if (x.g != '2') x.component.ClassByte = '2';
      MarkTargetComponent(lookup, s.n);
      x.Pair('1', '2');
      x.Pair('4', '2');
    } else if (w > 0 && TestPrecedingClassD(sn, static_cast<std::uint8_t>(w), '3')) {
      x.Pair('3', x.g);
    }
  } else if (x.c == 1 || x.c == 2) {
    if (x.d == 4) {
      x.Plural(lookup);
      x.Pair('1', '2');
    } else {
      x.Pair('2', x.g);
    }
  } else if (x.In(51)) {
    if (x.g != '2') x.component.ClassByte = '2';
    MarkTargetComponent(lookup, s.n);
    if (x.AdjIsGenitivePlural(sn)) {
      x.Pair('2', '2');
    } else {
      x.Pair('1', '2');
      x.Pair('2', '2');
      x.Pair('4', '2');
    }
  } else if (x.In(43) || x.c == 45) {
    PluralInNWithoutArticle(cx, x, w);
  } else if (x.c == 44) {
    if (x.g != '2') x.component.ClassByte = '2';
    MarkTargetComponent(lookup, s.n);
    x.Pair('3', '2');
  } else {
    for (char k : {'1', '2', '3', '4'}) x.Pair(k, x.g);
  }
  Coordination(sn, s, w);
}

}  // namespace mireld
