// Present-tense (and subjunctive) endings -e and -(e)t.
#include "module/model/agreement.h"

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/verb_group_state.h"
#include "module/rules_de_ru/verb_groups.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

using namespace verb_group;

namespace {

// "er", "es", or "sie" that is not the polite "Sie" inside the sentence.
bool IsThirdPersonPronoun(Sentence& sn, const VerbGroupCall& g) {
  // As the first word, any sie counts. Later in the sentence, sie counts only when the word's
  // source matches kSie, so the polite Sie after mache is passed.
  if (g.SubjText == kEr || g.SubjText == kEs) return true;
  if (g.SubjText != kSie) return false;
  return (WordSourceIs(sn, g.SubjSlot, kSie) && g.SubjSlot > 1) || g.SubjSlot == 1;
}

bool IsNominativeSingularNoun(const TReadingEntry* e) {
  return FirstCaseIs(e, Case::Nominative) && SourceGenderIn(e, kSingularGenders);
}

// With a first stem slot of 4, the conditional is marked and 01 is appended for er, 04 otherwise.
// For first-word sie with käme this gives 03,04. Otherwise 31 is appended.
void ThirdPersonStep(VerbGroupCall& g) {
  if (g.StemSlots[0] == 4) {
    g.MarkConditional();
    g.Append(Person::None, g.SubjText == kEr ? Gender::Masculine : Gender::Neuter);
  } else {
    g.Append(Person::Third, Number::Singular);
  }
}

// ich gives 11, or 01 with the conditional for stem slot 4. A third-person sie with several
// readings keeps the first and becomes она without вы's ending. A nominative singular noun gives
// 31 and, for a modal, sets the Russian member's target gender, so möge after Frau gets tg=3.
bool JudgeESubject(Sentence& sn, VerbGroupCall& g) {
  const TReadingEntry* s = g.SubjEntry();
  if (g.SubjText == kIch) {
    if (g.StemSlots[0] == 4) {
      g.Add(Person::None, Gender::Masculine);
      g.MarkConditional();
    } else {
      g.Add(Person::First, Number::Singular);
    }
  } else if (g.SubjText == kSie && IsThirdPersonPronoun(sn, g)) {
    g.SubjFound = 1;
    if (g.SubjReadingCount() > 1) {
      g.KeepSubjectFirstReading();
      if (!SourceGenderIn(WordEntry(sn, g.SubjSlot, 1), {Gender::Feminine}))
        g.WritePronoun(kOna, Gender::Feminine, true, true);
    }
    if (g.StemSlots[0] == 4) {
      g.Add(Person::None, Gender::Feminine);
      g.MarkConditional();
    }
    ThirdPersonStep(g);
  } else if (IsThirdPersonPronoun(sn, g)) {
    g.SubjFound = 1;
    ThirdPersonStep(g);
  } else if (IsNominativeSingularNoun(s)) {
    g.Add(Person::Third, Number::Singular);
    if (g.VerbIsModal()) {
      // A Russian modal such as "должен" agrees in gender with its subject.
      TReadingEntry* target = TargetMemberOf(g.CurVerbReading, g.Member);
      if (target != nullptr) target->SetTargetGender(ModalSubjectGender(g));
    }
  } else {
    return false;
  }
  g.SubjFound = 1;
  return true;
}

// "ihr" after an adjective whose readings agree is the possessive.
bool IsPossessiveIhr(Sentence& sn, const VerbGroupCall& g) {
  if (g.SubjSlot <= 1) return false;
  const TReading* before = FirstReadingOf(sn, g.SubjSlot - 1);
  return before != nullptr && before->WordSpan == 1 && ReadingsAgreeOnSubclass(sn, g.SubjSlot - 1) &&
         SubclassIs(WordEntry(sn, g.SubjSlot - 1, 1), WordClass::Adjective);
}

// du liest, du isst, du weißt, du sitzt: the second person is -st, or -t
// after a stem in s, ß, z or x.
bool IsSecondPersonT(const ReadingText& text) {
  static constexpr std::string_view kEnding = "t";
  std::string_view s = text.view();
  return s.size() >= 2 && s.ends_with(kEnding) && kSibilants.find(s[s.size() - 2]) != std::string_view::npos;
}

// A non-possessive ihr becomes вы unless it is already SecondPersonPlural. It then gets 02 on stem
// slot 2 or 4, otherwise 22. du needs the sibilant -t. A third-person pronoun or nominative
// singular noun gives 31. A noun read nominative and accusative is cut to the nominative, and an
// ambiguous sie becomes она.
bool JudgeTSubject(Sentence& sn, VerbGroupCall& g) {
  const TReadingEntry* s = g.SubjEntry();
  if (g.SubjText == kIhr && !IsPossessiveIhr(sn, g)) {
    g.KeepSubjectFirstReading();
    TReadingEntry* e = WordEntry(sn, g.SubjSlot, 1);
    if (e != nullptr && !SourceGenderIn(e, {Gender::SecondPersonPlural})) {
      e->SetSourceNounGender(Gender::SecondPersonPlural);
      StoreRussianForm(sn, g.SubjSlot, 1, FirstReadingOf(sn, g.SubjSlot), kVy);
      // The subject is written whole: no paradigm ending after it (not "выы").
      e->InflKey1.clear();
    }
    if (g.StemSlots[0] == 2 || g.StemSlots[0] == 4) {
      g.Add(Person::None, Gender::Plural);
      if (g.StemSlots[0] == 4) g.MarkConditional();
    } else {
      g.Add(Person::Second, Number::Plural);
    }
  } else if (g.SubjText == kDu && IsSecondPersonT(g.CurVerbReading->SourceText)) {
    g.Add(Person::Second, Number::Singular);
  } else if (IsThirdPersonPronoun(sn, g) || IsNominativeSingularNoun(s)) {
    g.Add(Person::Third, Number::Singular);
    if (IsNominativeSingularNoun(s) &&
        EntryFeatureEquals(sn, g.SubjSlot, g.SubjMember, Case::Nominative, Case::Accusative))
      ReduceReadingFeatures(sn, g.SubjSlot, g.SubjMember, Case::Nominative);
    if (g.SubjText == kSie && g.SubjReadingCount() > 1) {
      g.KeepSubjectFirstReading();
      if (!SourceGenderIn(WordEntry(sn, g.SubjSlot, 1), {Gender::Feminine}))
        g.WritePronoun(kOna, Gender::Feminine, true, true);
    }
  } else {
    return false;
  }
  g.SubjFound = 1;
  return true;
}

// Stem slot 1 gives 31, plus 02 when the second slot is 2. Slot 2 gives 02. Otherwise the result
// is 31,22,02.
void TDefaults(VerbGroupCall& g) {
  if (g.StemSlots[0] == 1) {
    g.Add(Person::Third, Number::Singular);
    if (g.StemSlots[1] == 2) g.Append(Person::None, Gender::Plural);
  } else if (g.StemSlots[0] == 2) {
    g.Add(Person::None, Gender::Plural);
  } else {
    g.Add(Person::Third, Number::Singular);
    g.Append(Person::Second, Number::Plural);
    g.Append(Person::None, Gender::Plural);
  }
}

}  // namespace

// At the edge of a search, the rightward fallback is 31,11. With no room at all, 04 is added as
// well.
void ResolveEndingE(Sentence& sn, VerbGroupCall& g) {
  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    JudgeESubject(sn, g);
    MarkSubjectNominative(sn, g.SubjSlot, g.SubjMember);
    return;
  }
  if (!g.HasSearchRoom()) {
    if (g.Leftwards()) {
      g.SetRetry();
    } else {
      g.Add(Person::Third, Number::Singular);
      g.Append(Person::First, Number::Singular);
      g.Append(Person::None, Gender::Neuter);
    }
    return;
  }
  g.StartSearch();
  for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
    while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun)) g.StepCursor();
    if (g.AtEdge()) {
      if (g.Leftwards()) {
        g.SetRetry();
      } else {
        g.Add(Person::Third, Number::Singular);
        g.Append(Person::First, Number::Singular);
      }
      return;
    }
    g.TakeCursorText();
    if (!JudgeESubject(sn, g)) g.StepCursor();
  }
}

// Unlike ResolveEndingE, the search also stops at a word whose source is ihr even if it is not a
// noun. The given path marks GivenSubjSlot and GivenSubjMember.
void ResolveEndingT(Sentence& sn, VerbGroupCall& g) {
  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    JudgeTSubject(sn, g);
    MarkSubjectNominative(sn, g.GivenSubjSlot, g.GivenSubjMember);
    return;
  }
  if (!g.HasSearchRoom()) {
    if (g.Leftwards()) {
      g.SetRetry();
    } else {
      TDefaults(g);
    }
    return;
  }
  g.StartSearch();
  for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
    while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun) && GetGermanSourceWord(sn, g.SubjSlot) != kIhr)
      g.StepCursor();
    if (g.AtEdge()) {
      if (g.Leftwards()) {
        g.SetRetry();
      } else {
        TDefaults(g);
      }
      return;
    }
    g.TakeCursorText();
    if (!JudgeTSubject(sn, g)) g.StepCursor();
  }
}

}  // namespace mireld
