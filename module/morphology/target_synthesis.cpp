/*
 * Drives target-side inflection for a whole sentence. Preposition cases and target gender are
 * spread first. Then each word except the last is walked entry by entry, and SynthesizeEntry works
 * the entry's class, case and gender into one shared SynthesisState before handing nouns to
 * NounForms, classes a and r to AdjectiveForms and every other class to SynthesizeVerbForms. Each
 * step leaves a pending Ending that AppendEnding joins to each surviving reading's Form, so
 * readings pruned or deleted first are never inflected. A Russian target ends with
 * PrepositionVowels over the finished forms.
 */
#include "module/morphology/target_synthesis.h"

#include "platform/strings/literals.h"

#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/preposition_vowels.h"
#include "module/morphology/pronoun_forms.h"
#include "module/morphology/second_locative.h"
#include "module/morphology/superlative_forms.h"
#include "module/morphology/target_agreement.h"
#include "module/morphology/target_synthesis_state.h"
#include "module/morphology/verb_forms.h"
#include "module/morphology/word_form_synthesis.h"

namespace mireld {

using namespace synth;
using platform::String255;

void AppendEnding(SynthesisState& s, int /*w*/, int e, TReading* reading) {
  // When entry e is absent from the reading, the pending ending is still cleared rather than kept
  // for the next reading.
  if (s.Ending.empty()) return;
  TReadingEntry* entry = EntryAt(reading, e);
  if (entry != nullptr) {
    String255 f(entry->Form.view());
    // A trailing apostrophe is lifted off before the ending and put back after it: стол' with а
    // gives стола', and a form of just ' with ab gives ab'.
    const bool quoted = !f.empty() && f[f.size()] == '\'';
    if (quoted) f.resize(f.size() - 1);
    f += s.Ending.view();
    if (quoted) f += '\'';
    // With a form of 28 x and the ending abc, the stored form keeps only the first a of the
    // ending.
    entry->Form = f;  // cut to 29
  }
  s.Ending.clear();
}

namespace {

std::uint8_t Dir(Sentence& sn) { return sn.Source->Direction; }

bool IsGermanObjectPronoun(std::string_view f) {
  for (const char* p : {"mich", "dich", "ihn", "sie", "es", "uns", "euch"})
    if (f == p) return true;
  return false;
}

bool IsCountingNumeral(const TReadingEntry* e) {
  // A counting numeral is an entry of class u or a whose Code30 is exactly the one byte that
  // SynthesizeEntry and AccusativeIsNominative also test for numerals.
  return e != nullptr && (ClassIs(e, "u") || ClassIs(e, "a")) && e->Code30.view() == std::string_view("\x02", 1);
}

// A counting numeral before word `w`, adjectives between.
bool AfterCountingNumeral(Sentence& sn, int w) {
  // Walks left over adjectives that are not themselves counting numerals, stopping at word 1,
  // which is then tested directly. For пять новых человек at w = 3, p passes 2 and stops at 1,
  // where пять matches.
  int p = w - 1;
  while (p > 1 && ClassIs(WordEntry(sn, p, 1), "a") && !IsCountingNumeral(WordEntry(sn, p, 1))) --p;
  return p >= 1 && IsCountingNumeral(WordEntry(sn, p, 1));
}

// A noun whose plural comes from another stem takes the context's form
// whole (пять лет, с людьми); a counting numeral may ask a genitive of its
// own (пять человек).
bool OtherStemPlural(MorphologyContext& cx, TReading* r, int e, const SynthesisState& s) {
  Sentence& sn = cx.sentence;
  TReadingEntry* x = EntryAt(r, e);
  // Applies only to a Russian target, gender digit 2 (plural) and forms 1 to 6; anything else goes
  // on to normal ending synthesis.
  if (!sn.Source->TargetIs(Language::Russian) || x == nullptr || s.GenderDigit != '2') return false;
  if (s.FormNo < 1 || s.FormNo > 6) return false;
  std::string_view form = cx.StemPlurals->PluralForm(x->Form.view(), s.FormNo);
  // An empty table answer keeps the noun's own stem: год gives лет for form 2 only, so годам is
  // still built from the paradigm.
  if (form.empty()) return false;
  if (s.FormNo == 2) {
    const std::string_view counted = cx.StemPlurals->CountedForm(x->Form.view());
    // The counted form replaces the genitive plural only when a counting numeral stands before the
    // word, giving пять человек; otherwise людей stays.
    if (!counted.empty() && AfterCountingNumeral(sn, s.W)) form = counted;
  }
  // The whole form is written, and true makes NounForms skip ending synthesis for this reading.
  x->Form = form;
  return true;
}

// The ending of the numeral ein by the German case and gender of its noun
// (1 masculine, 3 feminine, 4 neuter): einen Bruder, ein Fenster, einem Jungen.
std::string_view EinEnding(char targetCase, char gender) {
  // Gender 3 takes the feminine ending in every case; only the accusative tells neuter apart from
  // masculine. For example, case 3 with gender 4 gives em (einem), and case 4 with gender 1 gives
  // en (einen).
  const bool feminine = gender == '3';
  switch (targetCase) {
    case '2': return feminine ? "er" : "es";
    case '3': return feminine ? "er" : "em";
    case '4': return feminine ? "e" : gender == '4' ? "" : "en";
    default: return feminine ? "e" : "";
  }
}

void NounForms(MorphologyContext& cx, SynthesisState& s) {
  Sentence& sn = cx.sentence;
  const int W = s.W, E = s.E;
  // A German accusative object pronoun is replaced by its Russian pronoun whole, with no ending
  // synthesis and no second-locative step; euch becomes вас.
  if (sn.Source->Is(Language::German) && s.FormNo == 4) {
    s.NounForm = GetGermanSourceWord(sn, W);
    if (IsGermanObjectPronoun(s.NounForm.view())) {
      GermanObjectPronounToRussian(sn, W, s.NounForm.view());
      return;
    }
  }
  if (sn.Source->TargetIs(Language::German)) InsertGermanArticle(sn, s, W, E);
  if (!ReadingsAgreeOnClass(sn, W)) PruneReadingsAgainstFirst(sn, W);
  for (TReading* r = FirstReadingOf(sn, W); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, E);
    // Absent entries are skipped, and so are other-stem plurals, which already hold their whole
    // form.
    if (e == nullptr || OtherStemPlural(cx, r, E, s)) continue;
    // The span test reads the first reading for every r. With a span of 0, no reading gets a
    // synthesized ending and the dictionary form stays.
    if (FirstReadingOf(sn, W)->WordSpan > 0)
      s.Ending = SynthesizeWordForm(cx, Dir(sn), r, s.W, s.E, 1, "33", e->InflKey1.view(), s.GenderDigit, s.FormNo);
    AppendEnding(s, W, E, r);
    SecondLocative(sn, r, E, s);
  }
}

// A numeral from five on: its accusative is its nominative, also before a
// person (Я вижу пять детей), where один to четыре take the genitive (трёх
// детей).
bool AccusativeIsNominative(Sentence& sn, int w) {
  // Only an entry with the numeral Code30 byte can take the nominative here; for any other word
  // this returns false.
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr || e->Code30.view() != std::string_view("\x02", 1)) return false;
  String255 german = GetGermanSourceWord(sn, w);
  // Only the first letter of the German source word is lowered, so Drei and Eins match the list
  // too. Any listed word means the genitive. An empty source word matches nothing and counts as
  // five or more.
  if (!german.empty() && german[1] >= 'A' && german[1] <= 'Z') german[1] = static_cast<char>(german[1] - 'A' + 'a');
  for (std::string_view few : {"ein", "eine", "einen", "eins", "zwei", "drei", "vier", "beide", "beiden", "1", "2", "3", "4"})
    if (german == few) return false;
  return true;
}

// An attribute in the accusative takes the genitive before a masculine or
// plural person and the nominative before a thing (нового друга, новый дом).
void AccusativeBeforeNoun(Sentence& sn, SynthesisState& s) {
  // The cursor walks forward over target members, passing adjectives. FormNo changes only when the
  // next non-adjective is a noun whose Code30 is not 3, so before Frau (c30=3) the accusative
  // stays and gives хорошую.
  SentenceCursor noun{s.W, s.E};
  bool moved = noun.Next(sn, Members::Target);
  while (moved && ClassIs(WordEntry(sn, noun), "a")) moved = noun.Next(sn, Members::Target);
  const TReadingEntry* n = WordEntry(sn, noun);
  if (moved && ClassIs(n, "n") && !CodeOf(n->Code30, "3")) {
    TReading* nr = FirstReadingOf(sn, noun.word);
    const bool person = nr != nullptr && nr->SemCode.view() == "o";
    // A person is SemCode o on the noun's first reading. guten Mann gives 2 (хорошего) and guten
    // Tisch gives 1 (хороший). drei Kinder gives 2, while fünf Kinder gives 1.
    s.FormNo = person && !AccusativeIsNominative(sn, s.W) ? 2 : 1;
  }
}

void AdjectiveForms(MorphologyContext& cx, SynthesisState& s) {
  Sentence& sn = cx.sentence;
  const int W = s.W, E = s.E;
  const bool adj = CodeIs(s.CurClass, "a");
  if (!ReadingsAgreeOnClass(sn, W)) PruneReadingsAgainstFirst(sn, W);

  // For a Russian non-adjective (class r) whose readings differ in that code, readings are
  // thinned. With a present entry (InflKey2 i), those coded 3 go; otherwise those coded 0 go. A
  // reading that would be the only one left is kept, and the thinning stops there.
  if (sn.Source->TargetIs(Language::Russian) && !adj && TestReadingsForCode(sn, W, E, "0", "3")) {
    const TReadingEntry* first = WordEntry(sn, W, E);
    const bool present = first != nullptr && first->InflKey2.view() == "i";
    TReading* r = FirstReadingOf(sn, W);
    while (r != nullptr) {
      const TReadingEntry* e = EntryAt(r, E);
      const bool drop = e != nullptr && CodeOf(e->Code30, present ? "3" : "0");
      if (drop && r->Prev == nullptr && r->Next == nullptr) break;
      if (drop) DeleteReading(sn, W, r);
      else r = r->Next;
    }
  }
  if (adj) FilterDerjenigeReadings(sn, W, s.GenderDigit);

  // An accusative before its noun takes the noun's animacy; который (German
  // subclass 4) stands before the words of its own clause, and the rules
  // gave it its case.
  const TReadingEntry* self = WordEntry(sn, s.W, s.E);
  const bool relative = self != nullptr && CodeIs(self->SubclassCode, '4');
  if (sn.Source->TargetIs(Language::Russian) && s.FormNo == 4 && !relative) AccusativeBeforeNoun(sn, s);

  for (TReading* r = FirstReadingOf(sn, W); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, E);
    if (e == nullptr) continue;
    if (adj) {
      // A later reading made of an adjective and a noun carries its noun's gender into
      // GenderDigit. The change stays in s for the readings after it.
      if (r != FirstReadingOf(sn, W) && r->EntryTotal == 2 && ClassIs(EntryOf(r, 1), "a") &&
          ClassIs(EntryOf(r, 2), "n") && s.GenderDigit != Ch(EntryOf(r, 2)->Code30))
        s.GenderDigit = Ch(EntryOf(r, 2)->Code30);
      const bool numeral = e->Code30.view() == std::string_view("\x02", 1);
      // For a German target, a numeral other than ein keeps its form untouched; zwei stays zwei.
      if (sn.Source->TargetIs(Language::German) && numeral && EntryOf(r, 1)->Form.view() != "ein") continue;
      if (sn.Source->TargetIs(Language::German) && numeral) {
        // The entry's own TargetCase wins. Without one, the FormNo digit serves, so FormNo 4 gives
        // case 4.
        s.Ending = EinEnding(e->TargetCase != 0 ? e->TargetCase : static_cast<char>('0' + s.FormNo), s.GenderDigit);
        AppendEnding(s, W, E, r);
        continue;
      }
      s.Ending = SynthesizeWordForm(cx, Dir(sn), r, s.W, s.E, 2, "22", e->InflKey1.view(), s.GenderDigit, s.FormNo);
      // When no ending comes out and the source entry has Code32 3, the lookup is repeated with
      // the plural gender digit 2. Key 09, which lists only plural endings, then yields новые.
      if (s.Ending.empty() && s.SourceEntryNo != 0) {
        const TReadingEntry* src = EntryAt(r, s.SourceEntryNo);
        if (src != nullptr && CodeOf(src->Code32, "3"))
          s.Ending = SynthesizeWordForm(cx, Dir(sn), r, s.W, s.E, 2, "22", e->InflKey1.view(), '2', s.FormNo);
      }
    } else {
      BuildParticipleForm(cx, s, r);
    }
    if (sn.Source->TargetIs(Language::Russian)) MostAsSamyj(s, r, E);
    AppendEnding(s, W, E, r);
  }
}

void SynthesizeEntry(MorphologyContext& cx, SynthesisState& s) {
  Sentence& sn = cx.sentence;
  const TReadingEntry* entry = WordEntry(sn, s.W, s.E);
  if (entry == nullptr) return;  // the first reading lacks this member
  s.CurClass = entry->ClassCode;
  if (RelativePronounAgreement(sn, s)) return;  // a whole form, no ending
  if (WordEntry(sn, s.W, s.E) == nullptr) return;
  const std::string_view c = s.CurClass.view();
  // These verb-like classes find their source entry by the loose lookup; all others use the exact
  // one.
  const bool loose = c == "v" || c == "r" || c == "y" || c == "w" || c == "s";
  s.SourceEntryNo =
      static_cast<std::int16_t>(loose ? FindSourceEntryLoose(sn, s.W, s.E) : FindSourceEntry(sn, s.W, s.E));
  // A numeral adjective has its agreement settled before the gender digit is worked out.
  if (c == "a" && WordEntry(sn, s.W, s.E)->Code30.view() == std::string_view("\x02", 1)) NumeralAgreement(sn, *cx.StemPlurals, s);
  WorkOutGenderDigit(sn, s);

  const bool nominal = c == "n" || c == "a" || c == "r";
  if (nominal) {
    WorkOutCaseDigit(sn, s);
    // Case digit 0 is read as form 1. Other digits go through DigitValue, so 2 gives form 2 and +
    // also gives 2.
    s.FormNo = s.CaseDigit == '0' ? 1 : DigitValue(s.CaseDigit);
    // An unset gender becomes masculine 1 only for nominals. Verbs keep 0, which
    // SynthesizeVerbForms turns into number 0.
    if (s.GenderDigit == '0') {
      s.GenderNo = 1;
      s.GenderDigit = '1';
    } else {
      s.GenderNo = DigitValue(s.GenderDigit);
    }
  }
  // Classes other than n, a and r all go to SynthesizeVerbForms, which does nothing for those it
  // has no path for.
  if (c == "n") NounForms(cx, s);
  else if (c == "a" || c == "r") AdjectiveForms(cx, s);
  else SynthesizeVerbForms(cx, s);
}

}  // namespace

void SynthesizeTargetForms(MorphologyContext& cx) {
  Sentence& sn = cx.sentence;
  // One state serves every word and entry and is never reset, so a field a step does not overwrite
  // keeps the value from the entry before.
  SynthesisState s;
  PropagatePrepositionCases(sn);
  PropagateTargetGender(sn);
  // The last word is never visited: a one-word sentence is left as it is.
  for (int W = 1; W < sn.WordCount; ++W) {
    for (int E = 1;; ++E) {
      // The first reading is fetched anew for each entry, since pruning and DeleteReading during
      // synthesis can remove readings. Its EntryCount2 bounds the entry loop.
      TReading* first = FirstReadingOf(sn, W);
      if (first == nullptr || E > first->EntryCount2) break;
      s.W = static_cast<std::int16_t>(W);
      s.E = static_cast<std::int16_t>(E);
      SynthesizeEntry(cx, s);
    }
  }
  if (sn.Source->TargetIs(Language::Russian)) PrepositionVowels(sn);
}

}  // namespace mireld
