// Weak-verb past endings: the Russian past agrees with the subject in number
// and, in the singular, in gender (person digit 0).
#include "module/model/agreement.h"

#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/verb_group_state.h"
#include "module/rules_de_ru/verb_groups.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

using namespace verb_group;

namespace {


// "sie" as she: it has further readings, or its member is already feminine.
bool IsSheCandidate(const VerbGroupCall& g, std::string_view text) {
  // A lone reading qualifies only when it is already feminine. A sie whose single reading is
  // plural fails here, and the -te search steps past it.
  return text == kSie && (g.SubjReadingCount() > 1 || SourceGenderIn(g.SubjEntry(), {Gender::Feminine}));
}

// A single reading is left alone. Otherwise only the first reading is kept, and unless it is
// feminine, она is written over it. A subject read as они || она ends as она.
void RetranslateShe(Sentence& sn, VerbGroupCall& g) {
  if (g.SubjReadingCount() <= 1) return;
  g.KeepSubjectFirstReading();
  if (!SourceGenderIn(WordEntry(sn, g.SubjSlot, 1), {Gender::Feminine}))
    g.WritePronoun(kOna, Gender::Feminine, true, true);
}

// The first reading is forced plural on the German and the Russian side. InflKey1 is cleared so
// the stored они gets no paradigm ending. A given она || они ends as они.
void RetranslateThey(Sentence& sn, VerbGroupCall& g) {
  g.KeepSubjectFirstReading();
  TReadingEntry* e = WordEntry(sn, g.SubjSlot, 1);
  if (e == nullptr) return;
  if (!SourceGenderIn(e, {Gender::Plural})) {
    e->SetSourceNounGender(Gender::Plural);
    e->SetNounGender(Gender::Plural);
  }
  e->InflKey1.clear();
  StoreRussianForm(sn, g.SubjSlot, 1, FirstReadingOf(sn, g.SubjSlot), kOni);
}

// The polite or plural "ihr"/"Sie" as Russian "вы".
void RetranslateYou(Sentence& sn, VerbGroupCall& g) {
  // A first reading already marked SecondPersonPlural is left as it is. Unlike RetranslateThey,
  // this keeps InflKey1 and the Russian noun gender.
  g.KeepSubjectFirstReading();
  TReadingEntry* e = WordEntry(sn, g.SubjSlot, 1);
  if (e == nullptr || SourceGenderIn(e, {Gender::SecondPersonPlural})) return;
  e->SetSourceNounGender(Gender::SecondPersonPlural);
  StoreRussianForm(sn, g.SubjSlot, 1, FirstReadingOf(sn, g.SubjSlot), kVy);
}

// Pronoun rows shared by the subject table and the look-further search.
bool JudgePronoun(Sentence& sn, VerbGroupCall& g, std::string_view text) {
  if (text == kEr) {
    g.Append(Person::None, Gender::Masculine);
  } else if (text == kIch) {
    if (g.StemSlots[0] == 4) g.MarkConditional();
    g.Add(Person::None, Gender::Masculine);
  } else if (IsSheCandidate(g, text)) {
    RetranslateShe(sn, g);
    g.Add(Person::None, Gender::Feminine);
  } else if (text == kEs) {
    g.Add(Person::None, Gender::Neuter);
  } else {
    return false;
  }
  return true;
}

void AgreeWithNoun(VerbGroupCall& g, const TReadingEntry* noun) {
  g.Add(Person::None, SubjectGender(noun));
  g.SubjFound = 1;
}

// A noun that may be nominative or accusative might be the object of an
// inverted clause: a later pronoun or plain nominative is the better subject.
void LookFurtherForSubject(Sentence& sn, VerbGroupCall& g) {
  const std::int16_t firstSlot = g.SubjSlot;
  const std::int16_t firstMember = g.SubjMember;
  const Gender firstGender = SubjectGender(g.SubjEntry());
  SentenceCursor c{g.SubjSlot, g.SubjMember};
  bool more = StepToward(c, g.sn, g.Way);
  for (int guard = 0; guard < kMaxSearchSteps && more; ++guard) {
    const std::int16_t w = c.word, m = c.entry;
    const TReadingEntry* e = WordEntry(sn, w, m);
    if (!SubclassIs(e, WordClass::Noun)) {
      if (SubclassIs(e, WordClass::Verb) && e->FormClass != 21 && e->FormClass != 22 && e->FormClass != 23) break;
      more = StepToward(c, g.sn, g.Way);
      continue;
    }
    FormString text = GetGermanSourceWord(sn, w);
    // These are set before judging because JudgePronoun and RetranslateShe read the subject
    // through SubjSlot and SubjMember.
    g.SubjSlot = w;
    g.SubjMember = m;
    bool accepted = JudgePronoun(sn, g, text.view());
    if (!accepted && FirstCaseIs(e, Case::Nominative) && e->FeatureCount == 1) {
      g.Add(Person::None, SubjectGender(e));
      accepted = true;
    }
    if (accepted) {
      g.SubjText = text;
      g.SubjFound = 1;
      return;
    }
    more = StepToward(c, g.sn, g.Way);
  }
  g.SubjSlot = firstSlot;
  g.SubjMember = firstMember;
  g.Add(Person::None, firstGender);
  g.SubjFound = 1;
  MarkSubjectNominative(sn, g.SubjSlot, g.SubjMember);
}

// Pronouns are tried first. A noun must read nominative first and have a singular source gender;
// otherwise the result is false and the caller steps on. A given noun agrees at once. A searched
// noun with nominative and accusative pairs, like Frau with f=13,43, may be an object, so
// LookFurtherForSubject decides. Any other noun agrees and, if it has several pairs, is marked
// nominative.
bool JudgeTeSubject(Sentence& sn, VerbGroupCall& g, bool given) {
  if (JudgePronoun(sn, g, g.SubjText.view())) {
    g.SubjFound = 1;
    return true;
  }
  const TReadingEntry* s = g.SubjEntry();
  if (!FirstCaseIs(s, Case::Nominative) || !SourceGenderIn(s, kSingularGenders)) return false;
  if (given) {
    AgreeWithNoun(g, s);
  } else if (EntryFeatureEquals(sn, g.SubjSlot, g.SubjMember, Case::Nominative, Case::Accusative)) {
    LookFurtherForSubject(sn, g);
  } else {
    const bool several = s->FeatureCount > 1;
    AgreeWithNoun(g, s);
    if (several) MarkSubjectNominative(sn, g.SubjSlot, g.SubjMember);
  }
  return true;
}

// These are the three singular genders as alternatives, written f=01,03,04.
void AllGenders(VerbGroupCall& g) {
  g.Add(Person::None, Gender::Masculine);
  g.Append(Person::None, Gender::Feminine);
  g.Append(Person::None, Gender::Neuter);
}

bool HasUmlautOU(const ReadingText& text) {
  return text.view().find(kUmlautO.view()) != std::string_view::npos ||
         text.view().find(kUmlautU.view()) != std::string_view::npos;
}

}  // namespace

// A given subject is judged and marked without a search. With no room, a leftward call retries and
// a rightward one gets all genders. The search skips non-nouns up to a verb whose FormClass is not
// 21 or 22; leftwards that verb means a retry, rightwards it means all genders. Reaching the edge
// gives all genders even leftwards.
void ResolveEndingTe(Sentence& sn, VerbGroupCall& g) {
  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    JudgeTeSubject(sn, g, true);
    MarkSubjectNominative(sn, g.SubjSlot, g.SubjMember);
    return;
  }
  if (!g.HasSearchRoom()) {
    if (g.Leftwards()) {
      g.SetRetry();
    } else {
      AllGenders(g);
    }
    return;
  }
  // "könnte", "müsste": the subjunctive of a modal verb.
  if (g.VerbIsModal() && HasUmlautOU(g.CurVerbReading->SourceText)) g.MarkConditional();

  g.StartSearch();
  for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
    bool stoppedAtVerb = false;
    while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun)) {
      const TReadingEntry* e = g.CursorEntry();
      if (SubclassIs(e, WordClass::Verb) && e->FormClass != 21 && e->FormClass != 22) {
        stoppedAtVerb = true;
        break;
      }
      g.StepCursor();
    }
    if (stoppedAtVerb && g.Leftwards()) {
      g.SetRetry();
      return;
    }
    if (stoppedAtVerb || g.AtEdge()) {
      AllGenders(g);
      return;
    }
    g.TakeCursorText();
    // An accepted noun has set SubjFound, which ends the loop. A rejected noun is stepped over.
    if (!JudgeTeSubject(sn, g, false)) g.StepCursor();
  }
}

// Every -tet form gets 02 first. The search stops at the first noun or at a word whose source is
// ihr, and only ihr is rewritten to вы.
void ResolveEndingTet(Sentence& sn, VerbGroupCall& g) {
  g.Add(Person::None, Gender::Plural);
  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    RetranslateYou(sn, g);
    MarkSubjectNominative(sn, g.SubjSlot, 1);
    return;
  }
  if (!g.HasSearchRoom()) return;
  g.StartSearch();
  while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun) && GetGermanSourceWord(sn, g.SubjSlot) != kIhr)
    g.StepCursor();
  if (!g.AtEdge() && GetGermanSourceWord(sn, g.SubjSlot) == kIhr) RetranslateYou(sn, g);
}

// A given sie with several readings becomes они. The search accepts any spelling of sie, or a
// nominative with a plural or first-person plural source gender. A found subject gives 02. Without
// one, a leftward call retries. Rightwards, a WithoutGe participle turns reflexive and anything
// else gets 02.
void ResolveEndingTen(Sentence& sn, VerbGroupCall& g) {
  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    if (g.SubjText == kSie && g.SubjReadingCount() > 1) RetranslateThey(sn, g);
    g.Add(Person::None, Gender::Plural);
    MarkSubjectNominative(sn, g.SubjSlot, g.SubjMember);
    return;
  }
  if (g.HasSearchRoom()) {
    g.StartSearch();
    for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
      while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun)) g.StepCursor();
      if (g.AtEdge()) break;
      const TReadingEntry* e = g.CursorEntry();
      if (WordSourceIs(sn, g.SubjSlot, kSie) || WordSourceIs(sn, g.SubjSlot, kPoliteSie) ||
          WordSourceIs(sn, g.SubjSlot, kUpperCaseSie)) {
        g.SubjFound = 1;
        if (g.SubjReadingCount() > 1) RetranslateThey(sn, g);
      } else if (FirstCaseIs(e, Case::Nominative) && SourceGenderIn(e, {Gender::Plural, Gender::FirstPersonPlural})) {
        g.SubjFound = 1;
      } else {
        g.StepCursor();
      }
    }
  }
  if (g.SubjFound == 1) {
    g.Add(Person::None, Gender::Plural);
    return;
  }
  if (g.Leftwards()) {
    g.SetRetry();
    return;
  }
  // Without a subject a participle-like form reads as a reflexive verb.
  if (g.Verb()->Participle() == ParticipleKind::WithoutGe) {
    MakeVerbReflexive(g);
  } else {
    g.Add(Person::None, Gender::Plural);
  }
}

}  // namespace mireld
