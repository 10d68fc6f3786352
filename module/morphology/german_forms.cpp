#include "module/morphology/german_forms.h"

#include <array>

#include "dictfile/resource_tables.h"
#include "module/model/word_forms.h"
#include "platform/strings/literals.h"

namespace mireld {

using platform::String255;

namespace {

constexpr char kCyrA = '\xE0', kCyrB = '\xE1';  // а, б in Windows-1251

// German pronouns for the cases 1..5; empty where the word has none. Other
// cases take the sixth column.
struct PronounRow {
  std::string_view words[4];
  std::string_view forms[6];
};

constexpr auto kTy = platform::cp1251("ты");
constexpr auto kTebya = platform::cp1251("тебя");
constexpr auto kTebe = platform::cp1251("тебе");
constexpr auto kToboi = platform::cp1251("тобой");
constexpr auto kVyCap = platform::cp1251("Вы");
constexpr auto kVasCap = platform::cp1251("Вас");
constexpr auto kVamCap = platform::cp1251("Вам");
constexpr auto kVamiCap = platform::cp1251("Вами");
constexpr auto kVy = platform::cp1251("вы");
constexpr auto kVas = platform::cp1251("вас");
constexpr auto kVam = platform::cp1251("вам");
constexpr auto kVami = platform::cp1251("вами");
constexpr auto kMenya = platform::cp1251("меня");
constexpr auto kMne = platform::cp1251("мне");
constexpr auto kMnoi = platform::cp1251("мной");
constexpr auto kMnoyu = platform::cp1251("мною");
constexpr auto kEgo = platform::cp1251("его");
constexpr auto kEmu = platform::cp1251("ему");
constexpr auto kNem = platform::cp1251("нем");
constexpr auto kIm = platform::cp1251("им");
constexpr auto kNim = platform::cp1251("ним");
constexpr auto kNego = platform::cp1251("него");
constexpr auto kNemu = platform::cp1251("нему");
constexpr auto kNee = platform::cp1251("нее");
constexpr auto kEe = platform::cp1251("ее");
constexpr auto kEi = platform::cp1251("ей");
constexpr auto kNei = platform::cp1251("ней");
constexpr auto kNam = platform::cp1251("нам");
constexpr auto kNas = platform::cp1251("нас");
constexpr auto kNami = platform::cp1251("нами");
constexpr auto kIh = platform::cp1251("их");
constexpr auto kNih = platform::cp1251("них");
constexpr auto kImi = platform::cp1251("ими");
constexpr auto kNimi = platform::cp1251("ними");

const PronounRow kTyRow{{kTy.view(), kTebya.view(), kTebe.view(), kToboi.view()},
                        {"du", "dich", "dir", "dich", "von dir", ""}};
const PronounRow kPoliteRow{{kVyCap.view(), kVasCap.view(), kVamCap.view(), kVamiCap.view()},
                            {"sie", "sie", "ihnen", "sie", "", ""}};
const PronounRow kLowerRows[] = {
    {{kVy.view(), kVas.view(), kVam.view(), kVami.view()}, {"ihr", "euch", "euch", "euch", "von euch", "euch"}},
    {{kMenya.view(), kMne.view(), kMnoi.view(), kMnoyu.view()}, {"", "mich", "mir", "mich", "von mir", ""}},
    {{kEgo.view(), kEmu.view(), kNem.view(), kIm.view()}, {"", "ihn", "ihm", "ihn", "von ihm", ""}},
    {{kNim.view()}, {"", "ihn", "ihm", "ihn", "von ihm", ""}},
    // The forms after a preposition: у него, к нему, для нее.
    {{kNego.view(), kNemu.view()}, {"", "ihn", "ihm", "ihn", "von ihm", ""}},
    {{kEe.view(), kEi.view(), kNei.view(), kNee.view()}, {"", "sie", "ihr", "sie", "von ihr", ""}},
    {{kNam.view(), kNas.view(), kNami.view()}, {"uns", "uns", "uns", "uns", "von uns", "uns"}},
    {{kIh.view(), kNih.view(), kImi.view(), kNimi.view()}, {"", "sie", "ihnen", "sie", "von ihnen", ""}},
};
// им is also the dative of они, where the rules leave it a plural pair.
const PronounRow kImPluralRow{{kIm.view()}, {"", "sie", "ihnen", "sie", "von ihnen", ""}};

// The first bytes of the rows' words. Every noun the synthesis meets is
// asked about first: most begin with none of them and are passed at once.
std::array<bool, 256> FirstBytesOfRows() {
  std::array<bool, 256> bytes{};
  auto add = [&bytes](const PronounRow& row) {
    for (std::string_view word : row.words)
      if (!word.empty()) bytes[static_cast<unsigned char>(word[0])] = true;
  };
  add(kTyRow);
  add(kPoliteRow);
  add(kImPluralRow);
  for (const PronounRow& row : kLowerRows) add(row);
  return bytes;
}
const std::array<bool, 256> kRowFirstBytes = FirstBytesOfRows();

bool MayBeRowWord(std::string_view w) { return !w.empty() && kRowFirstBytes[static_cast<unsigned char>(w[0])]; }

// Asked for every pronoun the synthesis meets: the first byte turns most
// words away before their bytes are compared.
bool RowHas(const PronounRow& row, std::string_view w) {
  if (w.empty()) return false;
  for (std::string_view word : row.words) {
    if (word.size() == w.size() && word[0] == w[0] && word == w) return true;
  }
  return false;
}

std::string_view PronounForCase(const PronounRow& row, int f) { return row.forms[f >= 1 && f <= 5 ? f - 1 : 5]; }

// The slot keeps its first reading, whose entry 1 gets the pronoun.
void StorePronoun(Sentence& sn, const GermanFormCall& call, std::string_view pronoun) {
  KeepFirstReading(sn, call.WordNo);
  if (!pronoun.empty()) StoreGermanForm(sn, call.WordNo, 1, FirstReadingOf(sn, call.WordNo), pronoun);
}

bool PersonalPronoun(Sentence& sn, const GermanFormCall& call) {
  const String255& w = GetRussianSourceWord(sn, call.WordNo);
  const TReading* first = FirstReadingOf(sn, call.WordNo);
  if (!MayBeRowWord(w.view()) && (first == nullptr || !MayBeRowWord(first->SourceText.view()))) return false;
  const int f = call.FormNo;
  if (RowHas(kTyRow, w.view())) {
    StorePronoun(sn, call, PronounForCase(kTyRow, f));
    return true;
  }
  if (first != nullptr && RowHas(kPoliteRow, first->SourceText.view())) {
    KeepFirstReading(sn, call.WordNo);
    if (f == 5) {
      // Set as it stands: the capital of Ihnen does not follow the slot.
      TReadingEntry* e = EntryOf(FirstReadingOf(sn, call.WordNo), 1);
      if (e != nullptr) e->Form = call.WordNo == 1 ? "Von Ihnen" : "von Ihnen";
    } else {
      StorePronoun(sn, call, PronounForCase(kPoliteRow, f));
    }
    return true;
  }
  if (call.E != nullptr && call.E->Pair(1).GenderIs(Gender::Plural) && RowHas(kImPluralRow, w.view())) {
    StorePronoun(sn, call, PronounForCase(kImPluralRow, f));
    return true;
  }
  for (const PronounRow& row : kLowerRows) {
    if (RowHas(row, w.view())) {
      StorePronoun(sn, call, PronounForCase(row, f));
      return true;
    }
  }
  return false;
}

std::string_view GenitiveEnding(int verbKind) {
  switch (verbKind) {
    case 1:
    case 3: return "s";
    case 2: return "es";
    case 6: return "ens";
    case 7: return "ses";
    case 8: return "ns";
    default: return {};
  }
}

bool EndsWith(std::string_view s, char c) { return !s.empty() && s.back() == c; }

// An adjective ending, without its leading "e" after a Form ending in e.
std::string_view Ending(std::string_view x, bool lacksFinalE) { return lacksFinalE ? x : x.substr(1); }

}  // namespace

std::string_view PluralEnding(int inflVariant) {
  switch (inflVariant) {
    case 1: return "e";
    case 2: return "n";
    case 3: return "en";
    case 4: return "s";
    case 5: return "er";
    case 6: return "se";
    default: return {};
  }
}

namespace {

// The length of the words put in front of a noun's Form, blanks included: an
// article and a preposition before an instrumental (mit den, von dem).
std::size_t PrefixedWordsLength(std::string_view form) {
  std::size_t at = 0;
  for (int words = 0; words < 2; ++words) {
    const std::size_t blank = form.find(' ', at);
    if (blank == std::string_view::npos) break;
    const std::string_view word = form.substr(at, blank - at);
    bool prefixed = false;
    for (std::string_view w : {"der", "die", "das", "den", "dem", "des", "mit", "von", "nach", "als"})
      if (word == w) prefixed = true;
    // The first word is counted over whatever it is, as before.
    if (!prefixed && words > 0) break;
    at = blank + 1;
  }
  return at;
}

}  // namespace

void GermanNounOrPronounForm(Sentence& sn, GermanFormCall& call) {
  if (PersonalPronoun(sn, call)) return;
  TReadingEntry& e = *call.E;
  const int f = call.FormNo == 5 ? 3 : call.FormNo;
  const char v = call.Variant;
  if (v == '2') {
    if (e.InflKey2.size() >= 2) {
      const int k = e.InflKey2.byte(1);
      const int pattern = AlternationVariant(e.InflKey2.byte(2), 1);
      if (k != 0 && pattern != 0) {
        const std::string_view form = e.Form.view();
        // The vowel is counted from the noun, after the article and the
        // preposition synthesis put before it (mit den Äpfeln).
        const std::size_t p = static_cast<std::size_t>(k) + PrefixedWordsLength(form);
        String255 s(form.substr(0, p - 1));
        s += AlternationPattern(pattern);
        if (p < form.size()) s += form.substr(p);
        e.Form = s;
      }
    }
    String255 s(e.Form.view());
    s += PluralEnding(static_cast<unsigned char>(e.InflVariant));
    e.Form = s;
  }
  const std::string_view form = e.Form.view();
  const bool lacksE = !EndsWith(form, 'e');
  const int verbKind = static_cast<unsigned char>(e.VerbKind);
  const int inflVariant = static_cast<unsigned char>(e.InflVariant);
  const bool strong = verbKind == 1 || verbKind == 2 || verbKind == 3 || verbKind == 6 || verbKind == 7 || verbKind == 8;
  if (v == '2') {
    // Every plural noun takes -n in the dative (Kindern, Hunden), unless it
    // already ends in n or s (Staaten, Autos), whatever its singular declension.
    if (f == 3 && !EndsWith(form, 'n') && !EndsWith(form, 's')) {
      call.Result = !lacksE || (form.size() >= 2 && form[form.size() - 2] == 'e') ? "n" : "en";
    }
  } else if ((e.PrefixIndex == '1' || e.PrefixIndex == '4') && strong) {
    if (f == 2) call.Result = GenitiveEnding(verbKind);
  } else if (e.PrefixIndex == '1' && inflVariant >= 2 && inflVariant <= 7) {
    // The plural ending is the whole ending of a weak noun's plural.
    if (f != 1) call.Result = lacksE ? "en" : "n";
  }
}

namespace {

bool IsLowerVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }
bool IsLowerConsonant(char c) { return c >= 'a' && c <= 'z' && !IsLowerVowel(c); }

}  // namespace

std::size_t GermanAdjectiveDroppedE(std::string_view form) {
  const std::size_t n = form.size();
  if (n < 4 || form[n - 2] != 'e') return std::string_view::npos;
  // Unstressed -el after a consonant (dunkel, edel, flexibel); -ell (schnell)
  // and -iel (viel) keep it.
  if (form[n - 1] == 'l' && IsLowerConsonant(form[n - 3]) && form[n - 3] != 'l') return n - 2;
  // -er only after au and eu (teuer, sauer); bitter and lecker keep it.
  if (n >= 5 && form[n - 1] == 'r' && form[n - 3] == 'u' && (form[n - 4] == 'a' || form[n - 4] == 'e')) return n - 2;
  return std::string_view::npos;
}

namespace {

// Before an ending that begins with e, the stem's own e goes: dunkle, teure.
void DropStemEBeforeEnding(GermanFormCall& call) {
  if (call.Result.empty() || call.Result[1] != 'e') return;
  TReadingEntry& e = *call.E;
  const std::string_view form = e.Form.view();
  const std::size_t at = GermanAdjectiveDroppedE(form);
  if (at == std::string_view::npos) return;
  String255 s(form.substr(0, at));
  s += form.substr(at + 1);
  e.Form = s;
}

void AdjectiveEnding(Sentence& sn, GermanFormCall& call) {
  TReadingEntry& e = *call.E;
  const String255 w = NormalizeGermanForm(sn, call.WordNo, e.Form.view());
  bool l = call.LacksFinalE;
  const int f = call.FormNo == 5 ? 3 : call.FormNo;
  const char v = call.Variant;
  const bool v14 = v == '1' || v == '4';
  const bool v23 = v == '2' || v == '3';
  if (e.Code30.size() == 1 && e.Code30[1] == '\x01') {
    if (e.InflVariant == 4) return;
    for (std::string_view word : {"solch", "andere", "weiter", "weitere", "manch", "manche", "ander", "welch", "welche"}) {
      if (w == word) e.InflVariant = 3;
    }
    if (w == "euer" && !((f == 1 && v14) || (f == 4 && v == '4'))) {
      StoreGermanForm(sn, call.WordNo, call.EntryNo, call.Reading, "eure");
      l = false;
    }
    std::string_view x;
    if (e.InflVariant != 3 && f == 2 && v14) x = "es";
    else if ((f == 2 && v23) || (f == 3 && v == '3')) x = "er";
    else if ((f == 1 || f == 4) && v23) x = "e";
    else if (f == 3 && v14) x = "em";
    else if ((f == 4 && v == '1') || (f == 3 && v == '2')) x = "en";
    if (e.InflVariant == 2 || e.InflVariant == 3) {
      if (f == 1 && v == '1') x = "er";
      else if ((f == 1 || f == 4) && v == '4') x = "es";
    }
    if (e.InflVariant == 3 && f == 2 && v14) x = "en";
    if (!x.empty()) call.Result = Ending(x, l);
    return;
  }
  if (v == '2' || (v == '1' && f == 4) || f == 2 || f == 3) call.Result = l ? "en" : "n";
  else if (l) call.Result = "e";
}

}  // namespace

void GermanAdjectiveForm(Sentence& sn, GermanFormCall& call) {
  if (call.Reading->WordCode == kPredicativeAdjective) return;
  AdjectiveEnding(sn, call);
  DropStemEBeforeEnding(call);
}

String255 SynthesizeGermanForm(Sentence& sn, TReading* reading, std::int16_t wordNo, std::int16_t entryNo,
                               std::string_view groupKey, char variant, std::int16_t formNo, bool lacksFinalE) {
  GermanFormCall call;
  if (reading == nullptr) return call.Result;
  call.E = EntryOf(reading, entryNo);
  if (call.E == nullptr) return call.Result;
  call.Reading = reading;
  call.WordNo = wordNo;
  call.EntryNo = entryNo;
  call.Variant = variant;
  call.FormNo = formNo;
  call.LacksFinalE = lacksFinalE;
  if (groupKey == "20") GermanParticipleAdjectiveForm(sn, call);
  else if (groupKey == "22") GermanAdjectiveForm(sn, call);
  else if (groupKey == "33") GermanNounOrPronounForm(sn, call);
  else if (groupKey == "40") GermanParticipleForm(sn, call);
  else if (groupKey == "47") GermanModalVerbForm(sn, call);
  else if (groupKey.size() == 2 && groupKey[0] == '4' && groupKey[1] == kCyrA) GermanFullVerbForm(sn, call);
  else if (groupKey.size() == 2 && groupKey[0] == '4' && groupKey[1] == kCyrB) GermanPassiveForm(sn, call);
  return call.Result;
}

}  // namespace mireld
