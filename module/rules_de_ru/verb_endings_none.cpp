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


struct AuxiliaryForm {
  std::string_view text;
  char person;
  char number;
  bool both;         // 12 and 32
  bool conditional;
};

bool ApplyAuxiliaryForm(VerbGroupCall& g) {
  static const AuxiliaryForm kForms[] = {
      {kBin, '1', '1', false, false},       {kBist, '2', '1', false, false},
      {kWirst, '2', '1', false, false},     {kHast, '2', '1', false, false},
      {kSeid, '2', '2', false, false},      {kWerdet, '2', '2', false, false},
      {kHabet, '2', '2', false, false},     {kSind, '1', '2', true, false},
      {kWerden, '1', '2', true, false},     {kHaben, '1', '2', true, false},
      {kWarst, '0', '1', false, false},     {kWurdest, '0', '1', false, false},
      {kHattest, '0', '1', false, false},   {kWaerest, '0', '1', false, true},
      {kWuerdest, '0', '1', false, true},    {kHaettest, '0', '1', false, true},
      {kWart, '0', '2', false, false},      {kWurdet, '0', '2', false, false},
      {kHattet, '0', '2', false, false},    {kWaeret, '0', '2', false, true},
      {kWuerdet, '0', '2', false, true},     {kHaettet, '0', '2', false, true},
      {kIst, '3', '1', false, false},       {kWird, '3', '1', false, false},
      {kHat, '3', '1', false, false},       {kWaren, '0', '2', false, false},
      {kHatten, '0', '2', false, false},    {kWurden, '0', '2', false, false},
      {kWaeren, '0', '2', false, true},      {kHaetten, '0', '2', false, true},
      {kWuerden, '0', '2', false, true},     {kWar, '0', '1', false, false},
      {kHatte, '0', '1', false, false},     {kWurde, '0', '1', false, false},
      {kWaere, '0', '1', false, true},       {kHaette, '0', '1', false, true},
      {kWuerde, '0', '1', false, true},
  };
  for (const AuxiliaryForm& f : kForms) {
    if (g.VerbText != f.text) continue;
    if (f.conditional) g.MarkConditional();
    g.Add(f.person, f.number);
    if (f.both) g.Append('3', '2');
    return true;
  }
  return false;
}

// In an infinitive clause opened by "damit" the Russian verb goes to the past.
void DamitRule(Sentence& sn, VerbGroupCall& g, char number) {
  if (g.Kind != 5 || !HasDamitBefore(sn, g.SubjSlot)) return;
  if (g.PairIndex >= 1 && g.PairIndex <= kMaxFeaturePairs) g.Verb()->Pair(g.PairIndex) = FeaturePair{{'0', number}};
}

bool KeyInFeminineRange(const Code2& key) {
  return key.view() >= kKeyE1.view() && key.view() <= kKeyE7.view();
}

bool JudgeSubject(Sentence& sn, VerbGroupCall& g, bool given) {
  const TReadingEntry* s = g.SubjEntry();
  // wissen says its present without an ending as the modals do (er weiß:
  // он знает, not the past of a strong verb like er kam).
  const bool modal = g.VerbIsModal() || de_ru::lexicon::kModalLikePresents.Contains(g.CurVerbReading->BaseText.view());
  if (g.SubjText == kEr) {
    if (modal) {
      g.Add('3', '1');
      DamitRule(sn, g, '1');
    } else {
      g.Add('0', '1');
    }
  } else if (g.SubjText == kIch) {
    if (modal) {
      g.Add('1', '1');
      DamitRule(sn, g, '1');
    } else {
      g.Add('0', '1');
    }
  } else if (g.SubjText == kSie && (g.SubjReadingCount() > 1 || Code32In(s, "3"))) {
    if (modal) {
      g.Add('3', KeyInFeminineRange(g.Verb()->InflKey1) ? '3' : '1');
      DamitRule(sn, g, '3');
    } else {
      g.Add('0', '3');
    }
    if (g.SubjReadingCount() > 1) {
      g.KeepSubjectFirstReading();
      if (!Code32In(WordEntry(sn, g.SubjSlot, 1), "3")) g.WritePronoun(kOna, '3', true, true);
    }
  } else if (g.SubjText == kEs) {
    if (modal) {
      g.Add('3', '1');
      DamitRule(sn, g, '4');
    } else {
      g.Add('0', '4');
    }
  } else if (g.SubjText == kWir) {
    if (modal) {
      g.Add('1', '2');
      DamitRule(sn, g, '2');
    } else {
      g.Add('0', '2');
    }
  } else if (SubclassIs(s, WordClass::Noun) &&
             (HasCaseDigit(s, '1') || (HasCaseDigit(s, ' ') && s->InflKey1.empty())) && Code32In(s, "134")) {
    const char number = Code32Digit(s);
    if (modal) {
      g.Add('3', given ? number : '1');
      DamitRule(sn, g, number);
    } else if (g.StemSlots[0] == 1) {
      g.Add('3', '1');
      DamitRule(sn, g, number);
    } else {
      g.Add('0', number);
    }
  } else {
    return false;
  }
  g.SubjFound = 1;
  return true;
}

}  // namespace

void ResolveEndingNone(Sentence& sn, VerbGroupCall& g) {
  if (ApplyAuxiliaryForm(g)) return;

  // "..., als kam sie": the subject follows the verb.
  if (g.StemSlots[0] == 2 && g.Slot > 1 && SubclassIs(WordEntry(sn, g.Slot - 1, 1), WordClass::Subordinator) &&
      WordSourceIs(sn, g.Slot + 1, kSie) && g.Leftwards()) {
    g.SetRetry();
    return;
  }

  const char kind = g.Verb()->VerbKind;
  if (kind != 'm' && kind != 'f' && kind != 0) return;

  if (g.GivenSubjSlot != 0) {
    g.TakeGivenSubject();
    JudgeSubject(sn, g, true);
    MarkSubjectNominative(sn, g.GivenSubjSlot, g.GivenSubjMember);
    return;
  }

  if (!g.HasSearchRoom()) {
    if (g.Leftwards()) {
      g.SetRetry();
    } else {
      g.Append('0', '1');
      g.Append('0', '3');
      g.Append('0', '4');
    }
    return;
  }

  g.StartSearch();
  for (int guard = 0; guard < kMaxSearchSteps && g.SubjFound == 0; ++guard) {
    while (!g.AtEdge() && !g.CursorHasSubclass("n")) g.StepCursor();
    if (g.AtEdge()) {
      if (g.Leftwards() && g.Slot < sn.WordCount - 1) {
        g.SetRetry();
        return;
      }
      if (g.VerbIsModal()) {
        g.Append('3', '1');
        g.Append('1', '1');
      } else {
        g.Append('0', '1');
        g.Append('0', '3');
        g.Append('0', '4');
      }
      break;
    }
    g.TakeCursorText();
    if (!JudgeSubject(sn, g, false)) g.StepCursor();
  }
  // A verb that ends the sentence gets the defaults from both calls.
  if (g.AtEdge() && g.Leftwards()) g.SetRetry();
}

}  // namespace mireld
