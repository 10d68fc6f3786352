/*
 * Builds verb forms, short forms and participles for the entry at s.W and s.E, for Russian or
 * German targets. SynthesizeVerbForms picks a path from s.CurClass and the source entry: WordCode
 * i verbs and class z take form 3 of group 40, y takes form 1, and s goes to ShortForms. v and w
 * get person and number from the source's case and gender digits, which VerbFormNoFor turns into
 * VerbFormNo for VerbReadings. Each path leaves s.Ending for AppendEnding per reading, and some
 * write a whole Form or put быть, был or следует before it.
 */
#include "module/morphology/verb_forms.h"

#include <string>

#include "module/morphology/short_adjectives.h"

#include "module/model/reading_queries.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/target_agreement.h"
#include "module/morphology/word_form_synthesis.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace synth;
using platform::String255;

namespace {

// Cyrillic literals go through platform::cp1251 at compile time, so they compare byte for byte
// with stored forms and keys.
constexpr auto kGroup4a = platform::cp1251("4а");
constexpr auto kGroup4b = platform::cp1251("4б");
// Modal keys are the Code2 range е1 to е7, compared as strings. е3 gets its own past endings in
// VerbReadings.
constexpr auto kModalLow = platform::cp1251("е1");
constexpr auto kModalHigh = platform::cp1251("е7");
constexpr auto kModalE3 = platform::cp1251("е3");
constexpr auto kSya = platform::cp1251("ся");
constexpr auto kSj = platform::cp1251("сь");
constexpr auto kI = platform::cp1251("и");
constexpr auto kT = platform::cp1251("т");
constexpr auto kTsya = platform::cp1251("тся");
constexpr auto kN = platform::cp1251("н");
constexpr auto kEte = platform::cp1251("ете");
constexpr auto kEm = platform::cp1251("ем");
constexpr auto kVowelsBeforeEte = platform::cp1251("аяуе");
constexpr auto kBy = platform::cp1251(" бы");
constexpr auto kSleduet = platform::cp1251("следует ");
constexpr auto kByt = platform::cp1251("быть ");
constexpr auto kGli = platform::cp1251("гли");
constexpr auto kGla = platform::cp1251("гла");
constexpr auto kGlo = platform::cp1251("гло");
constexpr auto kG = platform::cp1251("г");
constexpr auto kByli = platform::cp1251("были");
constexpr auto kByla = platform::cp1251("была");
constexpr auto kBylo = platform::cp1251("было");
constexpr auto kByl = platform::cp1251("был");

// Rows 6 * (g - 1) + c, gender blocks masculine, plural, feminine, neuter.
constexpr auto kAdjectiveEndings = platform::cp1251(
    "ый ого ому ого ым ом "
    "ые ых ым ые ыми ых "
    "ая ой ой ую ой ой "
    "ое ого ому ое ым ом");
// Same layout as the adjective table: 24 space-separated endings, six cases in each of four gender
// blocks.
constexpr auto kParticipleEndings = platform::cp1251(
    "щий щего щему щего щим щем "
    "щие щих щим щих щими щих "
    "щая щей щей щую щей щей "
    "щее щего щему щее щим щем");

std::string_view Row(std::string_view table, int c, int g) {
  if (c < 1 || c > 6 || g < 1 || g > 4) return {};
  // Row 6 * (g - 1) + c is reached by skipping row - 1 words. For example, c = 2 and g = 3 give
  // row 14, the second feminine ending, ой. A case or gender out of range gives empty.
  int row = 6 * (g - 1) + c;
  while (--row > 0) table = table.substr(table.find(' ') + 1);
  return table.substr(0, table.find(' '));
}

bool IsModalKey(const Code2& key) {
  return key.view() >= kModalLow.view() && key.view() <= kModalHigh.view();
}

// Every paradigm lookup here goes through SynthesizeWordForm with the sentence's direction and the
// word and entry held in s.
String255 Form(MorphologyContext& cx, SynthesisState& s, TReading* r, int mode, std::string_view group,
               std::string_view key, char variant, int formNo) {
  Sentence& sn = cx.sentence;
  return SynthesizeWordForm(cx, sn.Source->Direction, r, s.W, s.E, static_cast<std::int16_t>(mode), group, key,
                            variant, static_cast<std::int16_t>(formNo));
}

void Prune(Sentence& sn, int w) {
  if (!ReadingsAgreeOnClass(sn, w)) PruneReadingsAgainstFirst(sn, w);
}

void PrependToForm(TReadingEntry* e, std::string_view head) {
  String255 f(head);
  f += e->Form.view();
  e->Form = f;
}

// The past's был of a negated short form goes after its не: Никто не был
// ранен, not был не ранен (that denies the state, not the act).
void PrependAfterNegation(TReadingEntry* e, std::string_view head) {
  constexpr auto kNegation = platform::cp1251("не ");
  const std::string_view form = e->Form.view();
  if (!form.starts_with(kNegation.view())) {
    PrependToForm(e, head);
    return;
  }
  String255 f(kNegation.view());
  f += head;
  f += form.substr(kNegation.view().size());
  e->Form = f;
}

// Person p and number n come from the digits in s. Modal on a German target passes n 1–8 through;
// modal Russian maps first or second person singular and plural to 5–8, otherwise n 1–4.
// Non-modal: person 0 maps n 1–4 to 4–7, person 1 to 8 or 9, person 2 to 10 or 11, person 3 to 3
// (plural n = 2 gives 2), person 4 to the imperative forms. Unmatched gives 1. Example: p = 0, n =
// 3 gives 6.
int VerbFormNoFor(Sentence& sn, const SynthesisState& s, bool modal) {
  const int p = s.PersonNo, n = s.NumberNo;
  if (modal) {
    if (sn.Source->TargetIs(Language::German)) return (n >= 1 && n <= 8) ? n : 1;
    if (p == 1 && n == 1) return 5;
    if (p == 1 && n == 2) return 6;
    if (p == 2 && n == 1) return 7;
    if (p == 2 && n == 2) return 8;
    return (n >= 1 && n <= 4) ? n : 1;
  }
  switch (p) {
    case 0:
      switch (n) {
        case 1: return 4;
        case 2: return 5;
        case 3: return 6;
        case 4: return 7;
        default: return 1;
      }
    case 1: return n == 1 ? 8 : n == 2 ? 9 : 1;
    case 2: return n == 1 ? 10 : n == 2 ? 11 : 1;
    case 3: return (n == 1 || n == 3 || n == 4) ? 3 : n == 2 ? 2 : 1;
    case 4: return n == 1 ? kImperativeSingularForm : n == 2 ? kImperativePluralForm : 1;
    default: return 1;  // no person digit: the infinitive
  }
}

// был, были, была, было by the number digit of a short form (1 masculine,
// 2 plural, 3 feminine, 4 neuter); empty for another number.
std::string_view PastOfBytBy(int number) {
  switch (number) {
    case 1: return kByl.view();
    case 2: return kByli.view();
    case 3: return kByla.view();
    case 4: return kBylo.view();
    default: return {};
  }
}

// The past of a verb Russian says with a short form (müssen: должен) has был
// after it: должен был, должна была; not the conditional (müsste), which has
// the past's digits.
void PastAfterShortForm(Sentence& sn, const SynthesisState& s) {
  // Acts only for a Russian target, a source entry of subclass v, person 0 and a number from 1 to
  // 4. It then adds the matching past of быть after the form of every reading not marked
  // conditional.
  const TReadingEntry* src = s.SourceEntryNo != 0 ? WordEntry(sn, s.W, s.SourceEntryNo) : nullptr;
  const std::string_view byt = PastOfBytBy(s.NumberNo);
  if (!sn.Source->TargetIs(Language::Russian) || !SubclassIs(src, "v") || s.PersonNo != 0 || byt.empty()) return;
  for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, s.E);
    if (e == nullptr || r->Mark() == WordMark::Conditional) continue;
    String255 f(e->Form.view());
    f += ' ';
    f += byt;
    e->Form = f;
  }
}

void ShortForms(MorphologyContext& cx, SynthesisState& s) {
  Sentence& sn = cx.sentence;
  // Numbers 5 and 7 fold to 1, and 6 and 8 fold to 2, so only numbers 1 to 4 reach the short-form
  // lookups.
  if (s.NumberNo == 5 || s.NumberNo == 7) s.NumberNo = 1;
  if (s.NumberNo == 6 || s.NumberNo == 8) s.NumberNo = 2;
  Prune(sn, s.W);
  const TReadingEntry* first = WordEntry(sn, s.W, s.E);
  if (first == nullptr) return;
  // Without InflKey2, the short form comes from the short-form paradigm or by rule, and the past's
  // был follows it. With InflKey2, group 40 gives the ending.
  if (first->InflKey2.empty()) {
    SynthesizeShortForm(cx, s, s.NumberNo);
    PastAfterShortForm(sn, s);
    return;
  }
  // The Russian auxiliary goes before a Russian form only: a German
  // participle takes its own (ist gelesen).
  const bool russianTarget = sn.Source->TargetIs(Language::Russian);
  for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, s.E);
    if (e == nullptr) continue;
    // A reading of WordCode m gets быть in front. Otherwise, person 0 puts the matching был, были,
    // была or было before the form, after any leading не.
    if (russianTarget && r->WordCode.view() == "m") {
      PrependToForm(e, kByt.view());
    } else if (russianTarget && s.PersonNo == 0) {
      const std::string_view word = PastOfBytBy(s.NumberNo);
      if (!word.empty()) {
        String255 head(word);
        head += ' ';
        PrependAfterNegation(e, head.view());
      }
    }
    // The ending is form NumberNo + 3 of group 40, so number 1 reads form 4 and number 4 reads
    // form 7.
    s.Ending = Form(cx, s, r, 1, "40", e->InflKey2.view(), '0', s.NumberNo + 3);
    AppendEnding(s, s.W, s.E, r);
  }
}

bool EndsInVowel(std::string_view s) {
  constexpr auto kVowels = platform::cp1251("аеёиоуыэюя");
  return !s.empty() && kVowels.view().find(s.back()) != std::string_view::npos;
}

// The Russian imperative from the present stem (the third person plural
// without -ют, -ут, -ят, -ат) and the letter its paradigm row names (ставь,
// сядь, будь: a stressed stem); without one, by rule: -й after a vowel
// (читай), -и after a consonant (пиши, иди); the -авать verbs keep -вай
// (давай), дать and its kin have -дай (дадут: дай, продай), a stem in -ь
// has -ей (пьют: пей). The plural adds -те.
String255 RussianImperative(MorphologyContext& cx, SynthesisState& s, TReading* r, const TReadingEntry& e) {
  constexpr auto kAvat = platform::cp1251("авать");
  constexpr auto kJ = platform::cp1251("й");
  constexpr auto kTe = platform::cp1251("те");
  constexpr auto kDadut = platform::cp1251("дадут");
  constexpr auto kDut = platform::cp1251("дут");
  constexpr auto kSoftSign = platform::cp1251("ь");
  constexpr auto kEj = platform::cp1251("ей");
  String255 ending;
  // The stem plus infinitive ending identifies the -авать verbs. These keep the infinitive ending
  // less its last two letters, plus й, so дава with ть gives давай.
  const String255 infinitive = Form(cx, s, r, 1, kGroup4a.view(), e.InflKey1.view(), '0', 1);
  String255 whole(e.Form.view());
  whole += infinitive.view();
  if (EndsWith(whole.view(), kAvat.view())) {
    ending = infinitive.view().substr(0, infinitive.size() - 2);
    ending += kJ.view();
  } else {
    const String255 plural = Form(cx, s, r, 1, kGroup4a.view(), e.InflKey1.view(), '0', 2);
    // A third-person plural ending shorter than two letters, or not ending in т, yields an empty
    // ending, and no -те is added.
    if (plural.size() < 2 || !EndsWith(plural.view(), kT.view())) return ending;
    String255 whole3(e.Form.view());
    whole3 += plural.view();
    const char letter = RussianImperativeLetter(cx.dictionaries.Tables, kGroup4a.view(), e.InflKey1.view());
    // A letter named by the paradigm row replaces the two-letter ending: став with ят and the
    // letter ь gives ставь.
    if (letter != 0) {
      ending = plural.view().substr(0, plural.size() - 2);
      ending += letter;
    } else if (EndsWith(whole3.view(), kDadut.view()) && plural.size() >= kDut.view().size()) {
      // дать and its kin: дадут, but дай, продай.
      ending = plural.view().substr(0, plural.size() - kDut.view().size());
      ending += kJ.view();
    } else {
      // The general rule drops the last two letters of the plural ending and looks at stem plus
      // remainder. пиш with ут ends in a consonant and takes и; чита with ют ends in a vowel and
      // takes й.
      ending = plural.view().substr(0, plural.size() - 2);
      String255 stem(e.Form.view());
      stem += ending.view();
      if (EndsWith(ending.view(), kSoftSign.view())) {
        // пить and its kin: пьют, but пей, выпей, налей.
        ending = ending.view().substr(0, ending.size() - kSoftSign.view().size());
        ending += kEj.view();
      } else {
        ending += EndsInVowel(stem.view()) ? kJ.view() : kI.view();
      }
    }
  }
  if (s.VerbFormNo == kImperativePluralForm) ending += kTe.view();
  return ending;
}

// идти has its past from another stem: the paradigm of и-дти (key 05) lists
// no past, which ш-ёл (key 06) gives: шёл, шла, шли.
constexpr auto kIdtiKey = platform::cp1251("05");
constexpr auto kShelKey = platform::cp1251("06");
// Only past forms 4 to 7 of key 05 on a stem ending in и are rebuilt. That и becomes ш in Form,
// and the ending comes from key 06 and is left in s for AppendEnding.
void PastOfIdti(MorphologyContext& cx, SynthesisState& s, TReading* r, TReadingEntry* e) {
  static constexpr auto kSh = platform::cp1251("ш");
  if (s.VerbFormNo < 4 || s.VerbFormNo > 7 || e->InflKey1.view() != kIdtiKey.view()) return;
  const std::string_view stem = e->Form.view();
  if (stem.empty() || stem.back() != kI.view()[0]) return;
  const String255 ending = Form(cx, s, r, 1, kGroup4a.view(), kShelKey.view(), '0', s.VerbFormNo);
  if (ending.empty()) return;
  String255 built(stem.substr(0, stem.size() - 1));
  built += kSh.view();
  e->Form = built;
  s.Ending = ending;
}

void VerbReadings(MorphologyContext& cx, SynthesisState& s, bool reflexive) {
  Sentence& sn = cx.sentence;
  const bool russianTarget = sn.Source->TargetIs(Language::Russian);
  Prune(sn, s.W);
  const TReadingEntry* srcFirst = s.SourceEntryNo != 0 ? WordEntry(sn, s.W, s.SourceEntryNo) : nullptr;
  for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, s.E);
    if (e == nullptr) continue;
    // A reading whose second entry is a modal verb of class zero makes its first verb entry modal
    // too, so the pair inflects as a modal.
    if (r->EntryTotal >= 2) {
      TReadingEntry* e1 = EntryOf(r, 1);
      const TReadingEntry* e2 = EntryOf(r, 2);
      if (SubclassIs(e1, "v") && ClassIs(e1, "v") && e1->VerbKind != 'm' && SubclassIs(e2, "v") &&
          e2->VerbKind == 'm' && ClassIs(e2, WordClass::Zero))
        e1->VerbKind = 'm';
    }
    const TReadingEntry* src = s.SourceEntryNo != 0 ? EntryAt(r, s.SourceEntryNo) : nullptr;
    bool modal;
    // A Russian target judges modality by the target entry's InflKey1; a German target judges it
    // by the source entry's InflKey0.
    if (russianTarget) modal = e->VerbKind == 'm' && IsModalKey(e->InflKey1);
    else
      modal = src != nullptr && src->VerbKind == 'm' && IsModalKey(src->InflKey0);
    (void)srcFirst;

    if (modal) {
      // A German modal with case digit 0 reads variant p of group 47; all others read variant 0.
      const char variant = (!russianTarget && s.CaseDigit == '0') ? 'p' : '0';
      s.Ending = Form(cx, s, r, 1, "47", e->InflKey1.view(), variant, s.VerbFormNo);
      // For a Russian target with case digit 0 (person 0), key е3 replaces the ending by gender: 2
      // gives гли, 3 гла, 4 гло, anything else г. Other modal keys keep their ending and add the
      // past of быть after a space, so gender 3 adds была.
      if (russianTarget && s.CaseDigit == '0') {
        if (e->InflKey1.view() == kModalE3.view()) {
          s.Ending = s.GenderDigit == '2' ? kGli.view()
                     : s.GenderDigit == '3' ? kGla.view()
                     : s.GenderDigit == '4' ? kGlo.view()
                                            : kG.view();
        } else {
          s.Ending += ' ';
          s.Ending += s.GenderDigit == '2' ? kByli.view()
                      : s.GenderDigit == '3' ? kByla.view()
                      : s.GenderDigit == '4' ? kBylo.view()
                                             : kByl.view();
        }
      }
    } else if (!russianTarget && ClassIs(e, "w")) {
      // A German target gives class w its forms from group 4б.
      s.Ending = Form(cx, s, r, 1, kGroup4b.view(), e->InflKey1.view(), '0', s.VerbFormNo);
    } else if (russianTarget && (s.VerbFormNo == kImperativeSingularForm || s.VerbFormNo == kImperativePluralForm)) {
      s.Ending = RussianImperative(cx, s, r, *e);
    } else {
      s.Ending = Form(cx, s, r, 1, kGroup4a.view(), e->InflKey1.view(), '0', s.VerbFormNo);
      if (russianTarget && s.Ending.empty()) PastOfIdti(cx, s, r, e);
      // Source sei in form 1 gets следует put before it, unless its verb kind is s.
      if (russianTarget && r->SourceText.view() == "sei" && s.VerbFormNo == 1 && e->VerbKind != 's')
        PrependToForm(e, kSleduet.view());
    }

    // The reflexive ending is added only when the ending does not already end in сь or ся.
    if (!s.Ending.empty() && russianTarget) {
      const std::string_view end = s.Ending.view();
      if (!EndsWith(end, kSj.view()) && !EndsWith(end, kSya.view())) {
        const TReadingEntry* t = TargetMemberOf(r, s.E);
        const bool marked = t != nullptr && t->InflVariant == 'T';
        if (reflexive || marked) {
          const int f = s.VerbFormNo;
          // ся goes with forms 1 to 4, 9 and 10, and with an imperative singular that ends in a
          // consonant. Form 1 ending in и takes сь instead, and everything else takes сь. So form
          // 4 takes ся while forms 5 to 7 take сь, and an imperative plural, ending in те, takes
          // сь.
          const bool sya = (f >= 1 && f <= 4) || f == 9 || f == 10 ||
                           (f == kImperativeSingularForm && !EndsInVowel(end));
          if (f == 1 && EndsWith(end, kI.view()))
            s.Ending += kSj.view();
          else
            s.Ending += sya ? kSya.view() : kSj.view();
        }
      }
    }
    // The conditional marker is Russian; a German target gets its
    // conditional from the German rules.
    if (r->WordCode.view() == "k" && russianTarget) s.Ending += kBy.view();
    AppendEnding(s, s.W, s.E, r);
  }
}

}  // namespace

// Both tables are read by case and gender number; out-of-range numbers give an empty ending.
std::string_view AdjectiveEnding(int c, int g) { return Row(kAdjectiveEndings.view(), c, g); }
std::string_view ParticipleEnding(int c, int g) { return Row(kParticipleEndings.view(), c, g); }

namespace {

// The generated adjective paradigms list only the long forms: the short form
// is built by rule from the stem and the long ending, and an adjective that
// has none keeps its long nominative (Я уставший). False when the paradigm
// has short forms of its own.
bool ShortFormByRule(MorphologyContext& cx, SynthesisState& s, TReading* r, int number) {
  // Relies on the caller having found entry s.E in r. Returns false, leaving the short-form
  // paradigm to be read, when group 25 has a form 2 of its own or group 22 has no long nominative.
  TReadingEntry* e = EntryAt(r, s.E);
  const std::string_view key = e->InflKey1.view();
  if (!Form(cx, s, r, 1, "25", key, '0', 2).empty()) return false;
  const String255 longEnding = Form(cx, s, r, 1, "22", key, '0', 1);
  if (longEnding.empty()) return false;
  const std::string form = RussianShortAdjective(e->Form.view(), longEnding.view(), number);
  // When the rule finds no short form, the long nominative of group 22 is read in mode 2 with the
  // number as variant and appended. Otherwise the rule's whole form replaces Form and no ending is
  // added.
  if (form.empty()) {
    s.Ending = Form(cx, s, r, 2, "22", key, static_cast<char>('0' + number), 1);
    AppendEnding(s, s.W, s.E, r);
  } else {
    e->Form = form;
  }
  return true;
}

}  // namespace

void SynthesizeShortForm(MorphologyContext& cx, SynthesisState& s, int number) {
  Sentence& sn = cx.sentence;
  const bool russianTarget = sn.Source->TargetIs(Language::Russian);
  for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, s.E);
    if (e == nullptr) continue;
    // For a Russian target, numbers 1 to 4 try the rule first. Other numbers, German targets and
    // paradigms with short forms of their own read group 25 at the number.
    if (russianTarget && number >= 1 && number <= 4 && ShortFormByRule(cx, s, r, number)) continue;
    s.Ending = Form(cx, s, r, 1, "25", e->InflKey1.view(), '0', number);
    AppendEnding(s, s.W, s.E, r);
  }
}

void SynthesizeVerbForms(MorphologyContext& cx, SynthesisState& s) {
  Sentence& sn = cx.sentence;
  const bool russianTarget = sn.Source->TargetIs(Language::Russian);
  const bool v = CodeIs(s.CurClass, "v");
  TReading* first = FirstReadingOf(sn, s.W);
  if (first == nullptr) return;

  // A Russian v whose first reading has WordCode i takes form 3 of group 40 from InflKey2 for
  // every reading, and nothing else.
  if (russianTarget && v && first->WordCode.view() == "i") {
    Prune(sn, s.W);
    for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
      const TReadingEntry* e = EntryAt(r, s.E);
      if (e == nullptr) continue;
      s.Ending = Form(cx, s, r, 1, "40", e->InflKey2.view(), '0', 3);
      AppendEnding(s, s.W, s.E, r);
    }
    return;
  }
  // Classes outside v, y, s and w get nothing, except z, which also takes form 3 of group 40.
  if (!v && !CodeIs(s.CurClass, "y") && !CodeIs(s.CurClass, "s") && !CodeIs(s.CurClass, "w")) {
    if (CodeIs(s.CurClass, "z")) {
      Prune(sn, s.W);
      for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
        const TReadingEntry* e = EntryAt(r, s.E);
        if (e == nullptr) continue;
        s.Ending = Form(cx, s, r, 1, "40", e->InflKey2.view(), '0', 3);
        AppendEnding(s, s.W, s.E, r);
      }
    }
    return;
  }

  bool reflexive = false;
  const TReadingEntry* src = s.SourceEntryNo != 0 ? WordEntry(sn, s.W, s.SourceEntryNo) : nullptr;
  if (src != nullptr) {
    // The source entry decides here: subclass w makes the verb reflexive, and subclass s switches
    // it to the short-form path.
    reflexive = SubclassIs(src, "w");
    if (SubclassIs(src, "s")) s.CurClass = "s";
  }
  // A Russian verb the dictionary codes "w" is reflexive in every form.
  if (russianTarget && CodeIs(s.CurClass, "w")) reflexive = true;
  // Person comes from the case digit of the source's first pair and number from the gender digit,
  // so case 3 and gender 2 give PersonNo 3, NumberNo 2 and later form 2. With no source entry, the
  // case digit is 0. This overwrites s.CaseDigit.
  s.CaseDigit = src != nullptr ? Pair1(src).Case() : '0';
  s.PersonNo = DigitValue(s.CaseDigit);
  s.NumberNo = DigitValue(s.GenderDigit);

  if (CodeIs(s.CurClass, "y")) {
    Prune(sn, s.W);
    for (TReading* r = FirstReadingOf(sn, s.W); r != nullptr; r = r->Next) {
      const TReadingEntry* e = EntryAt(r, s.E);
      if (e == nullptr) continue;
      s.Ending = Form(cx, s, r, 1, "40", e->InflKey2.view(), '0', 1);
      AppendEnding(s, s.W, s.E, r);
    }
    return;
  }
  if (CodeIs(s.CurClass, "s")) {
    ShortForms(cx, s);
    return;
  }

  bool modalKey = false;
  if (CodeIs(s.CurClass, "v")) {
    const TReadingEntry* e = WordEntry(sn, s.W, s.E);
    if (russianTarget) modalKey = e != nullptr && IsModalKey(e->InflKey1);
    else
      modalKey = src != nullptr && IsModalKey(src->InflKey0);
  }
  s.VerbFormNo = static_cast<std::int16_t>(VerbFormNoFor(sn, s, modalKey));
  VerbReadings(cx, s, reflexive);
}

void BuildPresentParticiple(MorphologyContext& cx, SynthesisState& s, TReading* reading, int c, int g) {
  Sentence& sn = cx.sentence;
  // A German target gets no present participle here, and s.Ending is left untouched.
  if (sn.Source->TargetIs(Language::German)) return;
  const TReadingEntry* e = EntryAt(reading, s.E);
  if (e == nullptr) return;
  // The third-person plural (form 2, variant space) gives the stem. A final т is cut, or else a
  // final тся, before the participle ending. ся is put back after a cut тся or for a target member
  // marked T. For example, ются with case 1 and gender 3 gives ющаяся.
  s.Ending = Form(cx, s, reading, 1, kGroup4a.view(), e->InflKey1.view(), ' ', 2);
  const std::string_view stem = s.Ending.view();
  std::size_t cut = 0;
  if (EndsWith(stem, kT.view()))
    cut = 1;
  else if (stem.size() >= 3 && EndsWith(stem, kTsya.view()))
    cut = 3;
  String255 built(stem.substr(0, stem.size() - cut));
  built += ParticipleEnding(c, g);
  const TReadingEntry* t = TargetMemberOf(reading, s.E);
  if (cut == 3 || (t != nullptr && t->InflVariant == 'T')) built += kSya.view();
  s.Ending = built;
}

// An imperfective with no past passive participle in its paradigm (желать,
// ожидать, использовать) has the present passive one: the first person
// plural of a vowel stem before -ете (желаем-ый); none of a consonant stem
// (ждать: no ждемый).
bool HasPresentPassiveParticiple(MorphologyContext& cx, SynthesisState& s, TReading* reading,
                                 const TReadingEntry& e) {
  // Requires Code30 0, a stem ending in а, я, у or е, and form 3 of group 40 equal to ете exactly;
  // the participle then takes ем.
  if (e.Code30 != "0" || e.Form.empty()) return false;
  if (kVowelsBeforeEte.view().find(e.Form.view().back()) == std::string_view::npos) return false;
  return Form(cx, s, reading, 1, "40", e.InflKey1.view(), '0', 3) == kEte.view();
}

void BuildParticipleForm(MorphologyContext& cx, SynthesisState& s, TReading* reading) {
  Sentence& sn = cx.sentence;
  const bool russianTarget = sn.Source->TargetIs(Language::Russian);
  // Genders 5 and 7 fold to 1, and 6 and 8 fold to 2, so the adjective table, which holds four
  // genders, can be read.
  if (s.GenderNo == 5 || s.GenderNo == 7) s.GenderNo = 1;
  if (s.GenderNo == 6 || s.GenderNo == 8) s.GenderNo = 2;
  const TReadingEntry* e = EntryAt(reading, s.E);
  if (e == nullptr) return;
  // Present participles (InflKey2 i) are built whole from the present stem. Past passive ones
  // (PartKind g or G) take group 40 form 4, double a final н (ан becomes анн) and then add the
  // long adjective ending by FormNo and GenderNo. Other entries read group 20 with the gender
  // digit as variant.
  if (russianTarget && e->InflKey2.view() == "i") {
    BuildPresentParticiple(cx, s, reading, s.FormNo, s.GenderNo);
  } else if (russianTarget && (e->PartKind == 'g' || e->PartKind == 'G')) {
    s.Ending = Form(cx, s, reading, 1, "40", e->InflKey1.view(), '0', 4);
    if (s.Ending.empty() && HasPresentPassiveParticiple(cx, s, reading, *e)) s.Ending = kEm.view();
    if (EndsWith(s.Ending.view(), kN.view())) s.Ending += kN.view();
    s.Ending += AdjectiveEnding(s.FormNo, s.GenderNo);
  } else {
    s.Ending = Form(cx, s, reading, 2, "20", e->InflKey1.view(), s.GenderDigit, s.FormNo);
  }
}

}  // namespace mireld
