// Forms without a recognised ending: the irregular auxiliary forms, decided by
// the form alone, and modal presents and strong pasts, decided by the subject.
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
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


// A present gives its person and number; a past has no person, only the
// number.
struct AuxiliaryForm {
  // Compared exactly with the group's whole verb text.
  std::string_view text;
  // Person::None marks a past form, which carries only the number.
  Person person;
  Number number;
  bool both;         // the first and the third person plural
  // Set for the forms that mark the group conditional before person and number are added.
  bool conditional;
};

// Looks up the verb's text in the listed auxiliary forms. The first match adds its person and
// number and returns true. False lets ResolveEndingNone go on to find a subject.
bool ApplyAuxiliaryForm(VerbGroupCall& g) {
  constexpr Person kFirst = Person::First;
  constexpr Person kSecond = Person::Second;
  constexpr Person kThird = Person::Third;
  constexpr Person kPast = Person::None;
  constexpr Number kSingular = Number::Singular;
  constexpr Number kPlural = Number::Plural;
  // A form with both set is the first person plural and also the third.
  static const AuxiliaryForm kForms[] = {
      {kBin, kFirst, kSingular, false, false},    {kBist, kSecond, kSingular, false, false},
      {kWirst, kSecond, kSingular, false, false}, {kHast, kSecond, kSingular, false, false},
      {kSeid, kSecond, kPlural, false, false},    {kWerdet, kSecond, kPlural, false, false},
      {kHabet, kSecond, kPlural, false, false},   {kSind, kFirst, kPlural, true, false},
      {kWerden, kFirst, kPlural, true, false},    {kHaben, kFirst, kPlural, true, false},
      {kWarst, kPast, kSingular, false, false},   {kWurdest, kPast, kSingular, false, false},
      {kHattest, kPast, kSingular, false, false}, {kWaerest, kPast, kSingular, false, true},
      {kWuerdest, kPast, kSingular, false, true}, {kHaettest, kPast, kSingular, false, true},
      {kWart, kPast, kPlural, false, false},      {kWurdet, kPast, kPlural, false, false},
      {kHattet, kPast, kPlural, false, false},    {kWaeret, kPast, kPlural, false, true},
      {kWuerdet, kPast, kPlural, false, true},    {kHaettet, kPast, kPlural, false, true},
      {kIst, kThird, kSingular, false, false},    {kWird, kThird, kSingular, false, false},
      {kHat, kThird, kSingular, false, false},    {kWaren, kPast, kPlural, false, false},
      {kHatten, kPast, kPlural, false, false},    {kWurden, kPast, kPlural, false, false},
      {kWaeren, kPast, kPlural, false, true},     {kHaetten, kPast, kPlural, false, true},
      {kWuerden, kPast, kPlural, false, true},    {kWar, kPast, kSingular, false, false},
      {kHatte, kPast, kSingular, false, false},   {kWurde, kPast, kSingular, false, false},
      {kWaere, kPast, kSingular, false, true},    {kHaette, kPast, kSingular, false, true},
      {kWuerde, kPast, kSingular, false, true},
  };
  for (const AuxiliaryForm& f : kForms) {
    if (g.VerbText != f.text) continue;
    if (f.conditional) g.MarkConditional();
    g.Add(f.person, f.number);
    // Add gives the first person plural, and Append then adds the third, so both stay open.
    if (f.both) g.Append(Person::Third, Number::Plural);
    return true;
  }
  return false;
}

// In an infinitive clause opened by "damit" the Russian verb goes to the past.
void DamitRule(Sentence& sn, VerbGroupCall& g, Gender gender) {
  // Only a group with Kind 5 and damit found before its subject slot is changed; any other group
  // keeps its present.
  if (g.Kind != 5 || !HasDamitBefore(sn, g.SubjSlot)) return;
  // A PairIndex outside 1..kMaxFeaturePairs leaves the verb as it is.
  if (g.PairIndex >= 1 && g.PairIndex <= kMaxFeaturePairs) g.Verb()->Pair(g.PairIndex).SetPast(gender);
}

// Decides person, number or gender from the subject text in g: er, ich, sie, es, wir, or a
// singular noun in the nominative. A modal, or a verb of kModalLikePresents, gets a present person
// and number, which DamitRule may turn into a past. Any other verb gets Person::None with the
// subject's gender. Any other subject returns false and leaves SubjFound as it was, so the
// caller's search steps on.
bool JudgeSubject(Sentence& sn, VerbGroupCall& g, bool given) {
  const TReadingEntry* s = g.SubjEntry();
  // wissen says its present without an ending as the modals do (er weiß:
  // он знает, not the past of a strong verb like er kam).
  const bool modal = g.VerbIsModal() || de_ru::lexicon::kModalLikePresents.Contains(g.CurVerbReading->BaseText.view());
  if (g.SubjText == kEr) {
    if (modal) {
      g.Add(Person::Third, Number::Singular);
      DamitRule(sn, g, Gender::Masculine);
    } else {
      g.Add(Person::None, Gender::Masculine);
    }
  } else if (g.SubjText == kIch) {
    if (modal) {
      g.Add(Person::First, Number::Singular);
      DamitRule(sn, g, Gender::Masculine);
    } else {
      // ich shows no gender, so the past takes the masculine.
      g.Add(Person::None, Gender::Masculine);
    }
  } else if (g.SubjText == kSie && (g.SubjReadingCount() > 1 || SourceGenderIn(s, {Gender::Feminine}))) {
    if (modal) {
      // должна: a modal's Russian present may have the subject's gender
      // (мочь reads it as the singular), as after a feminine noun.
      g.Add(Person::Third, Gender::Feminine);
      DamitRule(sn, g, Gender::Feminine);
    } else {
      g.Add(Person::None, Gender::Feminine);
    }
    // With several readings, the first is kept. If that reading is not feminine, the pronoun is
    // rewritten as kOna with feminine gender, so the subject agrees with the singular verb.
    if (g.SubjReadingCount() > 1) {
      g.KeepSubjectFirstReading();
      if (!SourceGenderIn(WordEntry(sn, g.SubjSlot, 1), {Gender::Feminine}))
        g.WritePronoun(kOna, Gender::Feminine, true, true);
    }
  } else if (g.SubjText == kEs) {
    if (modal) {
      g.Add(Person::Third, Number::Singular);
      DamitRule(sn, g, Gender::Neuter);
    } else {
      g.Add(Person::None, Gender::Neuter);
    }
  } else if (g.SubjText == kWir) {
    if (modal) {
      g.Add(Person::First, Number::Plural);
      DamitRule(sn, g, Gender::Plural);
    } else {
      g.Add(Person::None, Gender::Plural);
    }
  } else if (SubclassIs(s, WordClass::Noun) &&
             (FirstCaseIs(s, Case::Nominative) || (FirstCaseIs(s, Case::Blank) && s->InflKey1.empty())) &&
             SourceGenderIn(s, kSingularGenders)) {
    // A noun counts when its first case is nominative, or blank with no inflection key, and its
    // source gender is a singular one.
    const Gender gender = SubjectGender(s);
    if (modal) {
      // A given subject takes its gender from ModalSubjectGender; a subject found by the search
      // gives the masculine.
      g.Add(Person::Third, given ? ModalSubjectGender(g) : Gender::Masculine);
      DamitRule(sn, g, gender);
    } else if (g.StemSlots[0] == 1) {
      g.Add(Person::Third, Number::Singular);
      DamitRule(sn, g, gender);
    } else {
      g.Add(Person::None, gender);
    }
  } else {
    return false;
  }
  // SubjFound ends the search loop in ResolveEndingNone.
  g.SubjFound = 1;
  return true;
}

}  // namespace

// An auxiliary form is settled by its text alone and returns before any subject is looked for.
// Otherwise only modal, SeinPerfect and untyped verbs go on. The subject comes from GivenSubjSlot
// when set, or else from a cursor search over nouns, and defaults are appended when neither finds
// one.
void ResolveEndingNone(Sentence& sn, VerbGroupCall& g) {
  if (ApplyAuxiliaryForm(g)) return;

  // "..., als kam sie": the subject follows the verb.
  if (g.StemSlots[0] == 2 && g.Slot > 1 && SubclassIs(WordEntry(sn, g.Slot - 1, 1), WordClass::Subordinator) &&
      WordSourceIs(sn, g.Slot + 1, kSie) && g.Leftwards()) {
    // In als kam sie the subject follows the verb, so a retry is asked for instead of taking a
    // subject from the left.
    g.SetRetry();
    return;
  }

  const VerbType kind = g.Verb()->Verb();
  if (kind != VerbType::Modal && kind != VerbType::SeinPerfect && kind != VerbType::None) return;

  // A given subject is judged with given = true and then marked nominative, whether or not
  // JudgeSubject matched it.
  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    JudgeSubject(sn, g, true);
    MarkSubjectNominative(sn, g.GivenSubjSlot, g.GivenSubjMember);
    return;
  }

  // With no room to search, a leftward group asks for a retry; any other group gets the past in
  // masculine, feminine and neuter, leaving the choice open.
  if (!g.HasSearchRoom()) {
    if (g.Leftwards()) {
      g.SetRetry();
    } else {
      g.Append(Person::None, Gender::Masculine);
      g.Append(Person::None, Gender::Feminine);
      g.Append(Person::None, Gender::Neuter);
    }
    return;
  }

  // kMaxSearchSteps bounds the loop even when JudgeSubject keeps failing; each pass moves the
  // cursor to the next noun or to the edge.
  g.StartSearch();
  for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
    while (!g.AtEdge() && !g.CursorHasSubclass(WordClass::Noun)) g.StepCursor();
    if (g.AtEdge()) {
      // At the edge of a leftward search, a verb before the last word asks for a retry rather than
      // taking defaults.
      if (g.Leftwards() && g.Slot < sn.WordCount - 1) {
        g.SetRetry();
        return;
      }
      // The defaults: a modal present without an ending is first or third singular, and any other
      // verb gets the past in each singular gender.
      if (g.VerbIsModal()) {
        g.Append(Person::Third, Number::Singular);
        g.Append(Person::First, Number::Singular);
      } else {
        g.Append(Person::None, Gender::Masculine);
        g.Append(Person::None, Gender::Feminine);
        g.Append(Person::None, Gender::Neuter);
      }
      break;
    }
    g.TakeCursorText();
    // A noun that is not a subject moves the cursor on, so the next pass looks past it.
    if (!JudgeSubject(sn, g, false)) g.StepCursor();
  }
  // A verb that ends the sentence gets the defaults from both calls.
  if (g.AtEdge() && g.Leftwards()) g.SetRetry();
}

}  // namespace mireld
