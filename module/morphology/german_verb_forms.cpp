#include "module/morphology/german_verb_forms.h"

#include <algorithm>
#include <cctype>

#include "dictfile/resource_tables.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/sentence_searches.h"
#include "module/morphology/word_form_synthesis.h"
#include "platform/strings/literals.h"

namespace mireld {

using platform::String255;

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::uint8_t Slot(int w) { return static_cast<std::uint8_t>(w < 0 || w > 255 ? 0 : w); }

// The polite Вы, written with its capital: German "Sie", whose verb takes the
// third person plural.
bool PoliteVy(Sentence& sn) {
  constexpr auto kVyCap = platform::cp1251("Вы");
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    if (r != nullptr && r->SourceText.view() == kVyCap.view()) return true;
  }
  return false;
}

bool HasSubject(Sentence& sn, const GermanFormCall& call, int kind) {
  const bool found = FindRussianSubjectPronoun(sn, kind, Slot(call.WordNo));
  return found && !(kind == kPronounVy && PoliteVy(sn));
}

// Replaces the first of the letters tried in order, one letter only.
void ReplaceFirstOf(String255& s, std::initializer_list<std::pair<char, char>> swaps) {
  for (auto [from, to] : swaps) {
    const std::size_t p = s.pos(from);
    if (p != 0) {
      s[p] = to;
      return;
    }
  }
}

constexpr char kAUml = '\xE4', kOUml = '\xF6', kUUml = '\xFC';

// The reflexive pronouns a German verb form takes, with the blank before them.
constexpr std::string_view kMich = " mich", kDich = " dich", kSich = " sich", kUns = " uns", kEuch = " euch";

void DropUmlaut(String255& s) { ReplaceFirstOf(s, {{kOUml, 'o'}, {kUUml, 'u'}, {kAUml, 'a'}}); }

constexpr char kSharpS = '\xDF';

// A modal's past stem: the umlaut goes, and a final ß after the now short
// vowel is ss (muss-te, not muß-te).
void ModalPastStem(String255& s) {
  DropUmlaut(s);
  const std::string_view v = s.view();
  if (!v.empty() && v.back() == kSharpS) {
    String255 t(v.substr(0, v.size() - 1));
    t += "ss";
    s = t;
  }
}

bool Singular(int f) { return f == 4 || f == 6 || f == 7; }
bool PresentPerson(int f) { return f == 2 || f == 3 || (f >= 8 && f <= 11); }

std::string_view EnOrN(bool lacksFinalE) { return lacksFinalE ? "en" : "n"; }

bool IsVowel(char c) {
  return std::string_view("aeiouy\xE4\xF6\xFC").find(c) != std::string_view::npos;
}

// A stem that ends in an unstressed -er or -el (erinner, handel, feier,
// zweifel) takes -n where others take -en: erinnern, wir handeln. The e is
// stressed where no vowel stands before it once an inseparable prefix is
// off (scher, erschwer: scheren, erschweren), and is no syllable of its own
// after another vowel letter (spiel, leer) unless that one closes ei or au
// (feiern, dauern).
bool EndsInUnstressedSyllable(std::string_view stem) {
  const std::size_t n = stem.size();
  if (n < 4 || (stem[n - 1] != 'r' && stem[n - 1] != 'l') || stem[n - 2] != 'e') return false;
  const char before = stem[n - 3];
  if (before == 'e' || (IsVowel(before) && before != 'u' && before != 'i')) return false;
  if ((before == 'u' || before == 'i') && !(n >= 4 && (stem[n - 4] == 'a' || stem[n - 4] == 'e'))) return false;
  std::string_view root = stem.substr(0, n - 2);
  for (std::string_view prefix : {"be", "er", "ver", "ent", "zer", "ge", "emp"}) {
    if (root.size() > prefix.size() && root.starts_with(prefix)) {
      root.remove_prefix(prefix.size());
      break;
    }
  }
  return std::any_of(root.begin(), root.end(), IsVowel);
}

// The ending of the infinitive and of the plural's first and third person.
std::string_view VerbEnding(const GermanFormCall& call) {
  return EnOrN(call.LacksFinalE && !EndsInUnstressedSyllable(call.E->Form.view()));
}

void SetForm(TReadingEntry& e, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  String255 s(a);
  s += b;
  s += c;
  e.Form = s;
}

std::string_view FutureAuxiliary(int f) {
  switch (f) {
    case 8: return "werde ";
    case 10: return "wirst ";
    case 3: return "wird ";
    case 2:
    case 9: return "werden ";
    case 11: return "werdet ";
    default: return {};
  }
}

void Reflexive(Sentence& sn, GermanFormCall& call) {
  if (call.E->InflVariant == 's') AppendReflexivePronoun(sn, call);
}

// The present of the verbs whose stems the rules do not build.
struct IrregularPresent {
  std::string_view stem;
  // For F 8, 10, 3, 2/9, 11: a Form to store, or (starting with '-') an ending.
  std::string_view forms[5];
};

constexpr auto kKoenn = platform::latin1("könn");
constexpr auto kMuess = platform::latin1("müß");
constexpr auto kMuessStem = platform::latin1("müss");
constexpr auto kDuerf = platform::latin1("dürf");
constexpr auto kMuessen = platform::latin1("müssen");
constexpr auto kWeiss = platform::latin1("weiß");
constexpr auto kWeisst = platform::latin1("weißt");

// Today's spelling: ss after the short vowel (muss, musst, wisst).
const IrregularPresent kIrregular[] = {
    {"sei", {"bin", "bist", "ist", "sind", "seid"}},
    {"hab", {"-e", "hast", "hat", "-en", "-t"}},
    {"werd", {"-e", "wirst", "wird", "-en", "-et"}},
    {kKoenn.view(), {"kann", "kannst", "kann", "-en", "-t"}},
    {kMuess.view(), {"muss", "musst", "muss", kMuessen.view(), "-t"}},
    {kMuessStem.view(), {"muss", "musst", "muss", "-en", "-t"}},
    {"woll", {"will", "willst", "will", "-en", "-t"}},
    {kDuerf.view(), {"darf", "darfst", "darf", "-en", "-t"}},
    {"wiss", {kWeiss.view(), kWeisst.view(), kWeiss.view(), "-en", "wisst"}},
};

int IrregularColumn(int f) {
  switch (f) {
    case 8: return 0;
    case 10: return 1;
    case 3: return 2;
    case 2:
    case 9: return 3;
    default: return 4;  // 11
  }
}

constexpr auto kWaer = platform::latin1("wär");
constexpr auto kHaett = platform::latin1("hätt");
constexpr auto kWuerd = platform::latin1("würd");
constexpr auto kKoennt = platform::latin1("könnt");
constexpr auto kMuesst = platform::latin1("müsst");
constexpr auto kDuerft = platform::latin1("dürft");
constexpr auto kMoecht = platform::latin1("möcht");
constexpr auto kMoeg = platform::latin1("mög");
constexpr auto kWuesst = platform::latin1("wüsst");

// The verbs whose own Konjunktiv II is in use (wäre, hätte, könnte); wollen
// with бы is the polite wish, möchte (Я хотел бы кофе: Ich möchte Kaffee).
std::string_view OwnConditionalStem(std::string_view stem) {
  static const std::pair<std::string_view, std::string_view> kRows[] = {
      {"sei", kWaer.view()},          {"hab", kHaett.view()},          {"werd", kWuerd.view()},
      {kKoenn.view(), kKoennt.view()}, {kMuess.view(), kMuesst.view()}, {kMuessStem.view(), kMuesst.view()},
      {kDuerf.view(), kDuerft.view()}, {"soll", "sollt"},               {"woll", kMoecht.view()},
      {kMoeg.view(), kMoecht.view()},  {"wiss", kWuesst.view()},
  };
  for (const auto& [plain, conditional] : kRows)
    if (stem == plain) return conditional;
  return {};
}

std::string_view ConditionalEnding(Sentence& sn, const GermanFormCall& call, int f) {
  if (Singular(f)) return HasSubject(sn, call, kPronounTy) ? "est" : "e";
  return HasSubject(sn, call, kPronounVy) ? "et" : "en";
}

// The Konjunktiv II: the verb's own where it is in use (wäre, hätte,
// könnte), else würde with the infinitive: a weak verb's own (machte) reads
// as the past, and a strong verb's (ginge, läse) is bookish today.
void ConditionalForm(Sentence& sn, GermanFormCall& call, int f) {
  TReadingEntry& e = *call.E;
  const String255 w = NormalizeGermanForm(sn, call.WordNo, e.Form.view());
  if (const std::string_view own = OwnConditionalStem(w.view()); !own.empty()) {
    String255 form(own);
    form += ConditionalEnding(sn, call, f);
    StoreGermanForm(sn, call.WordNo, call.EntryNo, call.Reading, form.view());
    return;
  }
  call.Result = VerbEnding(call);
  SetForm(e, SeparablePrefixOf(e), e.Form.view());
  call.Reading->WordCode = "w";
  String255 aux(kWuerd.view());
  aux += ConditionalEnding(sn, call, f);
  aux += " ";
  SetForm(e, aux.view(), e.Form.view());
}

// sein and haben tell of the past in the Präteritum, not the perfect: Tom
// hatte eine rote Nase, not hat ... gehabt.
struct SimplePast {
  std::string_view stem, singular, du, plural, ihr;
};

const SimplePast* SimplePastOf(std::string_view stem) {
  static const SimplePast kRows[] = {
      {"sei", "war", "warst", "waren", "wart"},
      {"hab", "hatte", "hattest", "hatten", "hattet"},
  };
  for (const SimplePast& p : kRows)
    if (stem == p.stem) return &p;
  return nullptr;
}

// мог бы, должен был бы: the modal's own Konjunktiv II (könnte, müsste),
// by the person codes of the modal group.
void ModalConditionalForm(Sentence& sn, GermanFormCall& call, int f) {
  const String255 w = NormalizeGermanForm(sn, call.WordNo, call.E->Form.view());
  const std::string_view own = OwnConditionalStem(w.view());
  if (own.empty()) return;
  String255 form(own);
  form += f == 2 || f == 6 ? "en" : f == 7 ? "est" : f == 8 ? "et" : "e";
  StoreGermanForm(sn, call.WordNo, call.EntryNo, call.Reading, form.view());
}

void PerfectForm(Sentence& sn, GermanFormCall& call, int f) {
  TReadingEntry& e = *call.E;
  const String255 p = BuildParticiple(sn, call);
  call.Reading->WordCode = "w";
  const bool sein = e.VerbKind == 'f';
  std::string_view aux;
  if (Singular(f)) {
    if (HasSubject(sn, call, kPronounYa)) aux = sein ? "bin" : "habe";
    else if (HasSubject(sn, call, kPronounTy)) aux = sein ? "bist" : "hast";
    else aux = sein ? "ist" : "hat";
  } else {
    aux = HasSubject(sn, call, kPronounVy) ? (sein ? "seid" : "habt") : (sein ? "sind" : "haben");
  }
  SetForm(e, aux, " ", p.view());
}

// A clause opened by если or когда: German gives a perfective verb's future
// there in the present (wenn er kommt); so too after чтобы, whose past the
// rules make the present of a wish (dass du kommst).
bool InConditionalClause(Sentence& sn, int w) {
  constexpr auto kEsli = platform::cp1251("если");
  constexpr auto kKogda = platform::cp1251("когда");
  constexpr auto kChtoby = platform::cp1251("чтобы");
  for (int x = w - 1; x >= 1; --x) {
    const String255 src = GetRussianSourceWord(sn, x);
    if (src == "," || src == ";") return false;
    if (src == kEsli.view() || src == kKogda.view() || src == kChtoby.view()) return true;
  }
  return false;
}

// "Schreib!", "Lies!", "Arbeite!"; the plural is the polite "Lesen Sie!".
// The singular takes the present's e/i change but not its umlaut (fahr, not
// fähr).
void ImperativeForm(Sentence& sn, GermanFormCall& call) {
  TReadingEntry& e = *call.E;
  const bool singular = call.FormNo == kImperativeSingularForm;
  const String255 w = NormalizeGermanForm(sn, call.WordNo, e.Form.view());
  if (!singular) {
    call.Result = VerbEnding(call);
    call.Result += " Sie";
  } else if (w == "werd") {
    call.Result = "e";
  } else if (w != "sei" && w != "hab") {
    String255 changed;
    const auto umlauts = [](std::string_view t) {
      return std::count_if(t.begin(), t.end(), [](char c) { return c == kAUml || c == kOUml || c == kUUml; });
    };
    if (AlternatedStem(e, 1, changed) && umlauts(changed.view()) == umlauts(e.Form.view())) e.Form = changed;
    if (NeedsLinkingE(e.Form.view())) call.Result = "e";
  }
  PlaceSeparablePrefix(sn, call);
  if (e.InflVariant == 's') call.Result += singular ? kDich : kSich;
}

}  // namespace

bool NeedsLinkingE(std::string_view s) {
  if (EndsWith(s, "d") || EndsWith(s, "t")) return true;
  if (s.size() > 2 && (EndsWith(s, "ln") || EndsWith(s, "gn") || EndsWith(s, "fn") || EndsWith(s, "dm"))) return true;
  return s.size() > 3 && EndsWith(s, "chn");
}

namespace {

// The alternation table keeps the spelling of its time: ß after a short
// vowel is ss today (isst, vergiss, lässt, muss, wusste, schloss, schlösse).
// aß, ieß, eiß stay long, as does äß outside the present (äße).
bool ShortVowelBeforeSharpS(std::string_view pattern, int variant) {
  static constexpr auto kShort = platform::latin1("iß;uß;üß;oß;öß");
  static constexpr auto kAe = platform::latin1("äß");
  if (pattern == kAe.view()) return variant == 1;
  std::string_view list = kShort.view();
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(';'), list.size());
    if (list.substr(0, end) == pattern) return true;
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return false;
}

}  // namespace

bool AlternatedStem(const TReadingEntry& e, int variant, String255& out) {
  if (e.InflKey2.size() < 2) return false;
  const int k = e.InflKey2.byte(1);
  const int row = e.InflKey2.byte(2);
  const int v = AlternationVariant(row, variant);
  // A position 0 or a row or pattern outside the tables means no alternation.
  if (k == 0 || v == 0) return false;
  const std::string_view form = e.Form.view();
  const std::size_t head = static_cast<std::size_t>(k - 1);
  const std::size_t tail = head + static_cast<std::size_t>(AlternationReplacedLength(row));
  String255 s(form.substr(0, head));
  const std::string_view pattern = AlternationPattern(v);
  if (ShortVowelBeforeSharpS(pattern, variant)) {
    s += pattern.substr(0, pattern.size() - 1);
    s += "ss";
  } else {
    s += pattern;
  }
  if (tail < form.size()) s += form.substr(tail);
  out = s;
  return true;
}

bool StemAlternation(TReadingEntry& e, int variant) {
  String255 s;
  if (!AlternatedStem(e, variant, s)) return false;
  const FormString before = e.Form;
  e.Form = s;
  return !(e.Form == before);
}

std::string_view SeparablePrefixOf(const TReadingEntry& e) {
  if (e.PrefixIndex < 1 || e.PrefixIndex > 254) return {};
  return SeparablePrefixes().Entry(e.PrefixIndex);
}

// The mixed verbs: a weak ending on a changed stem (gekannt, gewusst,
// gedacht), also after an inseparable prefix (erkannt, verbrannt); trennen
// only ends like one.
constexpr struct {
  std::string_view stem, changed;
} kMixedVerbs[] = {{"kenn", "kann"},  {"nenn", "nann"}, {"brenn", "brann"}, {"renn", "rann"},
                   {"wiss", "wuss"},  {"denk", "dach"}, {"bring", "brach"}};

// The inseparable prefixes a stem may carry (separable ones are kept apart).
bool IsStemPrefix(std::string_view p) {
  for (std::string_view x : {"", "be", "er", "ver", "ent", "zer", "ge", "miss", "\xFC" "ber", "unter", "wider", "hinter"})
    if (p == x) return true;
  return false;
}

String255 WeakParticipleStem(std::string_view form) {
  for (const auto& m : kMixedVerbs) {
    if (!EndsWith(form, m.stem) || !IsStemPrefix(form.substr(0, form.size() - m.stem.size()))) continue;
    String255 p(form.substr(0, form.size() - m.stem.size()));
    p += m.changed;
    return p;
  }
  return String255(form);
}

String255 BuildParticiple(Sentence& sn, const GermanFormCall& call) {
  const TReadingEntry& e = *call.E;
  const std::string_view form = e.Form.view();
  String255 p = WeakParticipleStem(form);
  p += NeedsLinkingE(form) ? "et" : "t";
  if (!e.InflKey2.empty()) {
    if (!AlternatedStem(e, 3, p)) p = form;
    p += EnOrN(call.LacksFinalE);
  }
  if (e.PartKind == 'g') {
    const String255 plain = NormalizeGermanForm(sn, call.WordNo, p.view());
    p = "ge";
    p += plain;
  }
  std::string_view prefix = SeparablePrefixOf(e);
  if (!prefix.empty()) p.insert(prefix, 1);
  return p;
}

String255 BuildAlternateStem(const GermanFormCall& call, std::string_view& prefix) {
  String255 p(call.E->Form.view());
  AlternatedStem(*call.E, 4, p);
  prefix = SeparablePrefixOf(*call.E);
  return p;
}

void PutPrefixBeforeWord(Sentence& sn, int a, std::string_view prefix) {
  if (a < 1 || a > sn.WordCount) return;
  TReadingEntry* e = EntryOf(FirstReadingOf(sn, a), 1);
  if (e == nullptr) return;
  // A mark takes the prefix straight before it (an,); a word such as und
  // after a blank (an und).
  const std::string_view word = e->Form.view();
  const bool mark = word.empty() || std::ispunct(static_cast<unsigned char>(word.front())) != 0;
  SetForm(*e, prefix, mark ? std::string_view{} : std::string_view{" "}, word);
}

void PlaceSeparablePrefix(Sentence& sn, const GermanFormCall& call) {
  const std::string_view prefix = SeparablePrefixOf(*call.E);
  if (prefix.empty()) return;
  TReadingEntry& e = *call.E;
  if (call.Reading != FirstReadingOf(sn, call.WordNo) || FindPrecedingModalVerb(sn, Slot(call.WordNo)) != 0) {
    SetForm(e, prefix, e.Form.view());
    return;
  }
  const std::uint8_t v = FindNextVerbWord(sn, Slot(call.WordNo), Slot(sn.WordCount));
  if (v == 0) {
    PutPrefixBeforeWord(sn, sn.WordCount, prefix);
    return;
  }
  if (VerbEntryHasNoPerson(sn, v)) return;
  const std::uint8_t b = FindClauseBoundary(sn, Slot(call.WordNo), v);
  PutPrefixBeforeWord(sn, b != 0 ? b : sn.WordCount, prefix);
}

// A verb with no Russian subject pronoun still says its person, and the
// rules give German the pronoun Russian leaves out (Интересуюсь музыкой →
// Ich interessiere mich); the second plural says ihr or Sie, so stays sich.
std::string_view ReflexiveOfVerbPerson(const GermanFormCall& call) {
  const TReadingEntry* source = call.Reading != nullptr ? EntryOf(call.Reading, 1) : nullptr;
  if (source == nullptr || source->FeatureCount < 1) return kSich;
  const FeaturePair pair = source->Pair(1);
  if (pair.Person() == Person::First) return pair.Number() == Number::Plural ? kUns : kMich;
  if (pair.Person() == Person::Second && pair.Number() == Number::Singular) return kDich;
  return kSich;
}

void AppendReflexivePronoun(Sentence& sn, GermanFormCall& call) {
  if (HasSubject(sn, call, kPronounYa)) call.Result += kMich;
  else if (HasSubject(sn, call, kPronounTy)) call.Result += kDich;
  else if (HasSubject(sn, call, kPronounVy)) call.Result += kEuch;
  else if (HasSubject(sn, call, kPronounMy)) call.Result += kUns;
  else call.Result += ReflexiveOfVerbPerson(call);
}

void GermanFullVerbForm(Sentence& sn, GermanFormCall& call) {
  TReadingEntry& e = *call.E;
  if (call.FormNo == 11 && FindRussianSubjectPronoun(sn, kPronounVy, Slot(call.WordNo)) && PoliteVy(sn))
    call.FormNo = 9;
  const int f = call.FormNo;
  if (f == 1) {
    call.Result = VerbEnding(call);
    // The infinitive is one word with its separable prefix: anfangen.
    SetForm(e, SeparablePrefixOf(e), e.Form.view());
    Reflexive(sn, call);
    return;
  }
  if (f == kImperativeSingularForm || f == kImperativePluralForm) {
    ImperativeForm(sn, call);
    return;
  }
  const int n = MatchEntryBySubclass(call.Reading, call.EntryNo);
  const TReadingEntry* source = n != 0 ? EntryOf(call.Reading, n) : nullptr;
  const String255 w = NormalizeGermanForm(sn, call.WordNo, e.Form.view());

  const bool present = source != nullptr && (source->Code32 == "0" ||
                                             (source->Code32 == "3" && InConditionalClause(sn, call.WordNo)));
  if (present && PresentPerson(f)) {
    for (const IrregularPresent& irregular : kIrregular) {
      if (w != irregular.stem) continue;
      const std::string_view form = irregular.forms[IrregularColumn(f)];
      if (form.front() == '-') call.Result = form.substr(1);
      else StoreGermanForm(sn, call.WordNo, call.EntryNo, call.Reading, form);
      Reflexive(sn, call);
      return;
    }
    const bool changed = (f == 3 || f == 10) && StemAlternation(e, 1);
    const std::string_view form = e.Form.view();
    switch (f) {
      case 2:
      case 9: call.Result = VerbEnding(call); break;
      case 3:
      case 11:
        // A changed stem takes no linking e: er l�dt, er h�lt, er r�t.
        if (changed) call.Result = EndsWith(form, "t") ? "" : "t";
        else call.Result = NeedsLinkingE(form) ? "et" : "t";
        break;
      case 8: call.Result = "e"; break;
      default: {  // 10: du machst, arbeitest, liest, hältst
        const bool sibilant =
            EndsWith(form, "s") || EndsWith(form, "z") || EndsWith(form, "x") || EndsWith(form, "\xDF");
        call.Result = sibilant ? "t" : (!changed && NeedsLinkingE(form)) ? "est" : "st";
        break;
      }
    }
    PlaceSeparablePrefix(sn, call);
    Reflexive(sn, call);
    return;
  }

  if (source != nullptr && source->Code32 == "3" && PresentPerson(f)) {
    call.Result = VerbEnding(call);
    SetForm(e, SeparablePrefixOf(e), e.Form.view());
    call.Reading->WordCode = "w";
    SetForm(e, FutureAuxiliary(f), e.Form.view());
    Reflexive(sn, call);
    return;
  }

  if (f < 4 || f > 7) return;
  if (source != nullptr && call.Reading->WordCode == "k") {
    ConditionalForm(sn, call, f);
    return;
  }
  if (e.VerbKind == 'm') {
    String255 s(e.Form.view());
    ModalPastStem(s);
    e.Form = s;
    if (Singular(f)) call.Result = HasSubject(sn, call, kPronounTy) ? "test" : "te";
    else call.Result = HasSubject(sn, call, kPronounVy) ? "tet" : "ten";
    Reflexive(sn, call);
    return;
  }
  if (const SimplePast* past = SimplePastOf(w.view())) {
    std::string_view form;
    if (Singular(f)) form = HasSubject(sn, call, kPronounTy) ? past->du : past->singular;
    else form = HasSubject(sn, call, kPronounVy) ? past->ihr : past->plural;
    StoreGermanForm(sn, call.WordNo, call.EntryNo, call.Reading, form);
    Reflexive(sn, call);
    return;
  }
  PerfectForm(sn, call, f);
  Reflexive(sn, call);
}

void GermanModalVerbForm(Sentence& sn, GermanFormCall& call) {
  TReadingEntry& e = *call.E;
  int f = call.FormNo;
  if (f == 2 && HasSubject(sn, call, kPronounVy)) f = 8;
  else if ((f == 1 || f == 3) && HasSubject(sn, call, kPronounTy)) f = 7;

  if (call.Variant == 'p' && call.Reading->WordCode == "k") {
    ModalConditionalForm(sn, call, f);
    return;
  }
  if (call.Variant == 'p') {
    String255 s(e.Form.view());
    ModalPastStem(s);
    e.Form = s;
    if (f == 1 || f == 3 || f == 4 || f == 5) call.Result = "te";
    else if (f == 2 || f == 6) call.Result = "ten";
    else if (f == 7) call.Result = "test";
    else call.Result = "tet";
    return;
  }
  switch (f) {
    case 1:
    case 3:
    case 4:
    case 5: StemAlternation(e, 1); break;
    case 2:
    case 6: call.Result = "en"; break;
    case 7: {
      const String255 w = NormalizeGermanForm(sn, call.WordNo, e.Form.view());
      call.Result = (w == kMuessStem.view() || w == "wiss") ? "t" : "st";
      StemAlternation(e, 1);
      break;
    }
    // The plural keeps the infinitive's vowel: ihr könnt, not kannt.
    case 8: call.Result = "t"; break;
    default: break;
  }
}

void GermanPassiveForm(Sentence& sn, GermanFormCall& call) {
  TReadingEntry& e = *call.E;
  if (e.InflVariant == 's' || e.InflVariant == kActiveForm) {
    // A German reflexive verb for a Russian one in -ся is no passive: it
    // takes the full verb's person form, then its pronoun; a verb that
    // translates the -ся verb as it stands takes no pronoun.
    GermanFullVerbForm(sn, call);
    return;
  }
  const int n = MatchEntryBySubclass(call.Reading, call.EntryNo);
  if (n == 0) return;
  const TReadingEntry* source = EntryOf(call.Reading, n);
  const String255 p = BuildParticiple(sn, call);
  const int f = call.FormNo;
  if (f == 1) {
    SetForm(e, p.view(), " werden");
  } else if (source->Code32 == "0" && PresentPerson(f)) {
    SetForm(e, FutureAuxiliary(f), p.view());
  } else if (source->Code32 == "3" && PresentPerson(f)) {
    SetForm(e, FutureAuxiliary(f), p.view(), " werden");
  } else if (f >= 4 && f <= 7) {
    std::string_view aux;
    if (Singular(f)) aux = HasSubject(sn, call, kPronounTy) ? "wurdest " : "wurde ";
    else aux = HasSubject(sn, call, kPronounVy) ? "wurdet " : "wurden ";
    SetForm(e, aux, p.view());
  }
}

void GermanParticipleForm(Sentence& sn, GermanFormCall& call) {
  TReadingEntry& e = *call.E;
  const int n = MatchEntryBySubclass(call.Reading, call.EntryNo);
  if (n == 0) return;
  const TReadingEntry* source = EntryOf(call.Reading, n);
  const int f = call.FormNo;
  if (f == 1) {
    if (source->Code32 == "0") call.Result = "end";
    else e.Form = BuildParticiple(sn, call);
  } else if (f >= 4 && f <= 7) {
    const String255 p = e.PartKind == 'a' ? String255(e.Form.view()) : BuildParticiple(sn, call);
    if (e.VerbKind == 'f') {
      SetForm(e, p.view(), " sein");
    } else if (e.VerbKind == 'p') {
      e.Form = p;
    } else {
      std::string_view aux;
      if (Singular(f)) {
        aux = HasSubject(sn, call, kPronounYa) ? "bin " : HasSubject(sn, call, kPronounTy) ? "bist " : "ist ";
      } else {
        aux = HasSubject(sn, call, kPronounVy) ? "seid " : "sind ";
      }
      SetForm(e, aux, p.view());
    }
  } else if (f == 3) {
    call.Result = VerbEnding(call);
    call.Result += " Sie";
  }
}

void GermanParticipleAdjectiveForm(Sentence& sn, GermanFormCall& call) {
  const int n = MatchEntryBySubclass(call.Reading, call.EntryNo);
  if (n == 0) return;
  if (EntryOf(call.Reading, n)->Code32 == "1") call.Result = "end";
  else call.E->Form = BuildParticiple(sn, call);
}

}  // namespace mireld
