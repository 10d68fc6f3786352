#include "module/morphology/target_synthesis.h"

#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/pronoun_forms.h"
#include "module/morphology/target_agreement.h"
#include "module/morphology/target_synthesis_state.h"
#include "module/morphology/verb_forms.h"
#include "module/morphology/word_form_synthesis.h"

namespace mireld {

using namespace synth;
using platform::String255;

void AppendEnding(SynthesisState& s, int /*w*/, int e, TReading* reading) {
  if (s.Ending.empty()) return;
  TReadingEntry* entry = EntryIn(reading, e);
  if (entry != nullptr) {
    String255 f(entry->Form.view());
    const bool quoted = !f.empty() && f[f.size()] == '\'';
    if (quoted) f.resize(f.size() - 1);
    f += s.Ending.view();
    if (quoted) f += '\'';
    entry->Form = f;  // cut to 29
  }
  s.Ending.clear();
}

namespace {

std::uint8_t Dir() { return SourceIsRussian ? 1 : 0; }

bool IsGermanObjectPronoun(std::string_view f) {
  for (const char* p : {"mich", "dich", "ihn", "sie", "es", "uns", "euch"})
    if (f == p) return true;
  return false;
}

void NounForms(SynthesisState& s) {
  const int W = s.W, E = s.E;
  if (!SourceIsRussian && s.FormNo == 4) {
    s.NounForm = GetGermanSourceWord(W);
    if (IsGermanObjectPronoun(s.NounForm.view())) {
      GermanObjectPronounToRussian(W, s.NounForm.view());
      return;
    }
  }
  if (SourceIsRussian) InsertGermanArticle(s, W, E);
  if (!ReadingsAgreeOnClass(W)) PruneReadingsAgainstFirst(W);
  for (TReading* r = FirstReadingOf(W); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryIn(r, E);
    if (e == nullptr) continue;
    if (FirstReadingOf(W)->WordSpan > 0)
      s.Ending = SynthesizeWordForm(Dir(), r, s.W, s.E, 1, "33", e->InflKey1.view(), s.GenderDigit, s.FormNo);
    AppendEnding(s, W, E, r);
  }
}

void AdjectiveForms(SynthesisState& s) {
  const int W = s.W, E = s.E;
  const bool adj = CodeIs(s.CurClass, "a");
  if (!ReadingsAgreeOnClass(W)) PruneReadingsAgainstFirst(W);

  if (!SourceIsRussian && !adj && TestReadingsForCode(W, E, "0", "3")) {
    const TReadingEntry* first = At(W, E);
    const bool present = first != nullptr && first->InflKey2.view() == "i";
    TReading* r = FirstReadingOf(W);
    while (r != nullptr) {
      const TReadingEntry* e = EntryIn(r, E);
      const bool drop = e != nullptr && CodeOf(e->Code30, present ? "3" : "0");
      if (drop && r->Prev == nullptr && r->Next == nullptr) break;
      if (drop) DeleteReading(W, r); else r = r->Next;
    }
  }
  if (adj) FilterDerjenigeReadings(W, s.GenderDigit);

  if (!SourceIsRussian && s.FormNo == 4) {
    std::int16_t nw = s.W, ne = s.E, st = 0;
    NextEntry2(nw, ne, st);
    while (st != 2 && Cls(At(nw, ne), "a")) NextEntry2(nw, ne, st);
    const TReadingEntry* n = At(nw, ne);
    if (st != 2 && Cls(n, "n") && !CodeOf(n->Code30, "3")) {
      TReading* nr = FirstReadingOf(nw);
      s.FormNo = (nr != nullptr && nr->SemCode.view() == "o") ? 2 : 1;
    }
  }

  for (TReading* r = FirstReadingOf(W); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryIn(r, E);
    if (e == nullptr) continue;
    if (adj) {
      if (r != FirstReadingOf(W) && r->EntryTotal == 2 && Cls(EntryOf(r, 1), "a") && Cls(EntryOf(r, 2), "n") &&
          s.GenderDigit != Ch(EntryOf(r, 2)->Code30))
        s.GenderDigit = Ch(EntryOf(r, 2)->Code30);
      const bool numeral = e->Code30.view() == std::string_view("\x02", 1);
      if (SourceIsRussian && numeral && EntryOf(r, 1)->Form.view() != "ein") continue;
      s.Ending = SynthesizeWordForm(Dir(), r, s.W, s.E, 2, "22", e->InflKey1.view(), s.GenderDigit, s.FormNo);
      if (s.Ending.empty() && s.SourceEntryNo != 0) {
        const TReadingEntry* src = EntryIn(r, s.SourceEntryNo);
        if (src != nullptr && CodeOf(src->Code32, "3"))
          s.Ending = SynthesizeWordForm(Dir(), r, s.W, s.E, 2, "22", e->InflKey1.view(), '2', s.FormNo);
      }
    } else {
      BuildParticipleForm(s, r);
    }
    AppendEnding(s, W, E, r);
  }
}

void SynthesizeEntry(SynthesisState& s) {
  const TReadingEntry* entry = At(s.W, s.E);
  if (entry == nullptr) return;  // the first reading lacks this member
  s.CurClass = entry->ClassCode;
  RelativePronounAgreement(s);
  if (At(s.W, s.E) == nullptr) return;
  const std::string_view c = s.CurClass.view();
  const bool loose = c == "v" || c == "r" || c == "y" || c == "w" || c == "s";
  s.SourceEntryNo = static_cast<std::int16_t>(loose ? FindSourceEntryLoose(s.W, s.E) : FindSourceEntry(s.W, s.E));
  if (c == "a" && At(s.W, s.E)->Code30.view() == std::string_view("\x02", 1)) NumeralAgreement(s);
  WorkOutGenderDigit(s);

  const bool nominal = c == "n" || c == "a" || c == "r";
  if (nominal) {
    WorkOutCaseDigit(s);
    s.FormNo = s.CaseDigit == '0' ? 1 : DigitValue(s.CaseDigit);
    if (s.GenderDigit == '0') {
      s.GenderNo = 1;
      s.GenderDigit = '1';
    } else {
      s.GenderNo = DigitValue(s.GenderDigit);
    }
  }
  if (c == "n")
    NounForms(s);
  else if (c == "a" || c == "r")
    AdjectiveForms(s);
  else
    SynthesizeVerbForms(s);
}

}  // namespace

void SynthesizeTargetForms() {
  SynthesisState s;
  PropagatePrepositionCases();
  PropagateTargetGender();
  for (int W = 1; W < WordCount; ++W) {
    for (int E = 1;; ++E) {
      TReading* first = FirstReadingOf(W);
      if (first == nullptr || E > first->EntryCount2) break;
      s.W = static_cast<std::int16_t>(W);
      s.E = static_cast<std::int16_t>(E);
      SynthesizeEntry(s);
    }
  }
}

}  // namespace mireld
