#include "module/morphology/german_endings.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "module/model/letters.h"

namespace mireld {

namespace {

struct AuxForm {
  std::string_view form;
  std::string_view stem;
};

constexpr std::array<AuxForm, 16> kAuxForms = {{
    {"bin", "sei"},       {"ist", "sei"},        {"bist", "sei"},      {"sind", "sei"},
    {"seid", "sei"},      {"war", "sei"},        {"warst", "sei"},     {"waren", "sei"},
    {"wart", "sei"},      {"w\xE4re", "sei"},    {"w\xE4rest", "sei"}, {"w\xE4ren", "sei"},
    {"w\xE4ret", "sei"},  {"wirst", "werd"},     {"wird", "werd"},     {"worden", "werd"},
}};

// No stem of sein or werden begins these participles: they are looked up as
// ge + the stem + -en, so that they read as participles (ist krank gewesen).
constexpr std::array<AuxForm, 2> kParticipleForms = {{{"gewesen", "geseien"}, {"geworden", "gewerden"}}};

constexpr std::array<std::string_view, 57> kEndings = {
    "s",    "es",  "eres", "enes", "ete",   "te",   "e",     "ne",   "ene",  "ere",  "ste",  "se",
    "etest", "test", "est", "st",  "etet",  "tet",  "et",    "t",    "eten", "ten",  "nen",  "enen",
    "sten", "en",  "ern",  "n",    "eren",  "sen",  "er",    "r",    "ter",  "eter", "ner",  "ener",
    "end",  "enden", "ender", "ende", "endes", "nd", "nden", "nder", "nde",  "ndes", "em",   "m",
    "tes",  "etes", "nes",  "tem",  "etem",  "nem",  "enem", "endem", "ndem"};

struct CodeRow {
  std::int16_t cls;
  std::string_view ending;
  std::int16_t code;
};

constexpr std::array<CodeRow, 57> kCodes = {{
    {1, "s", 2},      {1, "eres", 3},   {1, "enes", 4},   {1, "endes", 5},  {1, "ndes", 6},
    {2, "ete", 21},   {2, "te", 22},    {2, "e", 23},     {2, "ne", 231},   {2, "ene", 232},
    {2, "ende", 235}, {2, "nde", 236},  {2, "se", 237},   {2, "ere", 24},   {2, "ste", 25},
    {3, "etest", 31}, {3, "test", 32},  {3, "est", 33},   {3, "st", 34},    {3, "etet", 35},
    {3, "tet", 36},   {3, "et", 37},    {3, "t", 38},     {4, "eten", 41},  {4, "ten", 42},
    {4, "en", 43},    {4, "nen", 431},  {4, "enen", 432}, {4, "eren", 433}, {4, "sten", 434},
    {4, "enden", 435}, {4, "nden", 436}, {4, "sen", 437}, {4, "ern", 44},   {4, "n", 45},
    {5, "er", 51},    {5, "ner", 511},  {5, "ener", 512}, {5, "ter", 513},  {5, "eter", 514},
    {5, "ender", 515}, {5, "nder", 516}, {5, "r", 52},    {7, "em", 71},    {7, "m", 72},
    {8, "end", 8},    {8, "nd", 8},     {1, "es", 1},
    // A participle's strong -es and -em (gekochtes, mit gekochtem, gebratenem,
    // laufendem): participle codes only, never a finite verb's or a noun's.
    {1, "tes", 11},   {1, "etes", 12},  {1, "nes", 13},   {7, "tem", 73},   {7, "etem", 74},
    {7, "nem", 75},   {7, "enem", 76},  {7, "endem", 77}, {7, "ndem", 78},
}};

bool In(std::int16_t code, std::initializer_list<std::int16_t> set) {
  return std::find(set.begin(), set.end(), code) != set.end();
}

bool InRange(std::int16_t code, std::int16_t lo, std::int16_t hi) { return code >= lo && code <= hi; }

bool IsVerbCode(std::int16_t code) {
  return InRange(code, 21, 23) || InRange(code, 31, 38) || InRange(code, 41, 45) ||
         In(code, {4, 5, 6, 8, 231, 232, 235, 236, 431, 432, 435, 436, 513, 515, 516, 0}) ||
         IsPastParticipleOnlyCode(code) || In(code, {77, 78});
}

// -te, -test, -ten, -tet straight after the stem: the past of a weak verb,
// and of a mixed verb on its changed stem (kannte, brachte, dachte), which
// the dictionary indexes beside the headword.
bool IsWeakPastCode(std::int16_t code) { return In(code, {22, 32, 36, 42}); }

// The stem matched the past variant of a strong verb's alternation row and
// no other: brach is brechen's past, so brachte and gebracht are not its
// forms (they are bringen's).
bool IsPastStemOnly(const EndingFitContext& ctx) { return ctx.firstAblaut == 2 && ctx.secondAblaut == 0; }

bool HasNoClassLetter(std::uint8_t pos) {
  return pos == 0 || std::string_view("pt542c16ud").find(static_cast<char>(pos)) != std::string_view::npos;
}

// Most words are none of the forms above by their length or first letter:
// the analysis asks for every window word of every word.
struct AuxFilter {
  std::uint32_t lengths = 0;
  std::array<bool, 256> firsts{};
  constexpr void Add(std::string_view form) {
    lengths |= std::uint32_t{1} << form.size();
    firsts[static_cast<std::uint8_t>(form[0])] = true;
  }
};

constexpr AuxFilter kAuxFilter = [] {
  AuxFilter f;
  for (const AuxForm& a : kAuxForms) f.Add(a.form);
  for (const AuxForm& a : kParticipleForms) f.Add(a.form);
  return f;
}();

bool MayBeAuxForm(std::string_view word) {
  return !word.empty() && word.size() < 32 && (kAuxFilter.lengths >> word.size() & 1) != 0 &&
         kAuxFilter.firsts[static_cast<std::uint8_t>(word[0])];
}

}  // namespace

std::string_view AuxiliaryStem(std::string_view word) {
  if (word == "hast") return "hab";
  if (!MayBeAuxForm(word)) return {};
  for (const AuxForm& f : kAuxForms) {
    if (f.form == word) return f.stem;
  }
  for (const AuxForm& f : kParticipleForms) {
    if (f.form == word) return f.stem;
  }
  return {};
}

bool IsParticipleOfSeinOrWerden(std::string_view word) {
  if (!MayBeAuxForm(word)) return false;
  for (const AuxForm& f : kParticipleForms) {
    if (f.form == word) return true;
  }
  return false;
}

std::int16_t EndingClassOf(std::string_view ending) {
  if (ending.empty()) return 0;
  switch (ending.back()) {
    case 's': return 1;
    case 'e': return 2;
    case 't': return 3;
    case 'n': return 4;
    case 'r': return 5;
    case 'm': return 7;
    case 'd': return 8;
    default: return 0;
  }
}

bool AcceptGermanEnding(std::string_view ending, std::int16_t& cls) {
  if (!ending.empty() && std::find(kEndings.begin(), kEndings.end(), ending) == kEndings.end()) return false;
  cls = EndingClassOf(ending);
  return true;
}

std::int16_t RefineEndingCode(std::int16_t cls, std::string_view ending) {
  if (ending.empty()) return 0;
  if (cls == 37) return 37;
  const std::string_view e = ending.substr(0, 5);
  for (const CodeRow& row : kCodes) {
    if (row.cls == cls && row.ending == e) return row.code;
  }
  return cls;
}

platform::String255 LowerGermanString(std::string_view s) {
  platform::String255 r(s);
  for (std::size_t i = 1; i <= r.size(); ++i) r[i] = LoCaseGerman(r[i]);
  return r;
}

bool IsPastParticipleOnlyCode(std::int16_t code) {
  return InRange(code, 11, 13) || InRange(code, 73, 76) || code == 511 || code == 512;
}

bool IsParticipleAttributeCode(std::int16_t code) {
  return IsPastParticipleOnlyCode(code) || In(code, {231, 232, 431, 432});
}

bool IsFiniteFormClass(std::int16_t code) { return In(code, {4, 21, 22, 23, 41, 42, 513, 514}); }

bool IsVerbEndingCodeValue(std::int16_t code) {
  return InRange(code, 21, 23) || InRange(code, 31, 38) || InRange(code, 41, 45) ||
         In(code, {231, 232, 431, 432, 5, 235, 435, 515, 6, 236, 436, 516});
}

bool EndingCodeFits(std::int16_t code, const TDictComponent& c, const EndingFitContext& ctx) {
  const std::uint8_t pos = c.PosLetter;
  switch (pos) {
    case 'n':
      if (ctx.geStripped) return false;
      if (c.Word == "dies") return code == 0;
      return In(code, {0, 1, 2, 23, 43, 44, 45, 237, 437}) || (code == 51 && c.ClassByte != '3');
    case 'v': {
      const bool sei = ctx.normWord == "sei";
      if (!sei && !IsVerbCode(code)) return false;
      if (ctx.normWord == "seit" && code == 38) return false;
      // Only a participle has a past participle's -tes or -enem: ge taken off
      // or a verb whose participle has none (bezahltes, repariertem).
      if (IsPastParticipleOnlyCode(code) && !ctx.geStripped && c.CodeByte6 < 0x80) return false;
      const bool codeB = HasRealCodeB(c);
      if (codeB && c.CodeByte4 != 'm' && c.CodeByte4 != 'h' && ctx.firstAblaut == 4 &&
          !(ctx.wordEnding.starts_with('e') || ctx.wordEnding == "te")) {
        return false;
      }
      if (codeB && c.CodeByte4 != 'm' && c.CodeByte4 != 'h' && IsPastStemOnly(ctx) &&
          (IsWeakPastCode(code) || (ctx.geStripped && code == 38))) {
        return false;
      }
      if (!codeB && !ctx.geStripped && (c.ClassByte == 0 || c.ClassByte == 255) && !IsWeakPastCode(code)) {
        const std::string_view w = c.Word.view();
        if (LowerGermanString(ctx.normWord.substr(0, w.size())) != w) return false;
      }
      // -est belongs to a stem in d or t (du arbeitest, findest).
      if (!codeB && code == 33 && !c.Word.view().ends_with('d') && !c.Word.view().ends_with('t')) return false;
      // The bare stem of a weak verb is its du-imperative (Mach das!, Sag es
      // mir!), which only opens a sentence.
      return codeB || code != 0 || c.CodeByte4 == 'm' || ctx.opensSentence;
    }
    case 'a':
      if (ctx.geStripped) return false;
      return In(code, {0, 1, 3, 23, 24, 25, 43, 45, 51, 52, 71, 72, 433, 434}) || (code == 2 && c.ClassByte == 1);
    case 'r':
      return In(code, {21, 22, 41, 42, 231, 232, 431, 432, 511, 512, 513, 514}) || IsPastParticipleOnlyCode(code);
    case 'y':
      return code == 0;
    default:
      return HasNoClassLetter(pos) && code == 0 && !ctx.geStripped;
  }
}

}  // namespace mireld
