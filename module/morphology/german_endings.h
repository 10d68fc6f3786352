// German inflection endings: the auxiliary forms replaced before lookup, the
// endings accepted after a dictionary stem, the ending codes that readings
// carry in FormClass, and which codes each part of speech may take.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictfile/dict_entry.h"
#include "platform/strings/short_string.h"

namespace mireld {

// "sei", "werd" or "hab" for an irregular form of sein, werden or haben
// (exact case, whole word), "geseien" and "gewerden" for their participles
// gewesen and geworden; empty otherwise.
std::string_view AuxiliaryStem(std::string_view word);

// gewesen or geworden: a perfect with sein (ist gewesen: был, ist geworden:
// стал), not an auxiliary.
bool IsParticipleOfSeinOrWerden(std::string_view word);

// Last-letter class of an ending: 1 s, 2 e, 3 t, 4 n, 5 r, 7 m, 8 d, 0 other.
std::int16_t EndingClassOf(std::string_view ending);

// TRUE when `ending` is empty or one of the German endings; `cls` then
// receives its last-letter class (0 when empty), else it is left alone.
bool AcceptGermanEnding(std::string_view ending, std::int16_t& cls);

// The ending code of `ending` (first 5 letters) refined from its class; an
// ending without a row keeps the class. Class 37 ("-et") stays as it is.
std::int16_t RefineEndingCode(std::int16_t cls, std::string_view ending);

// What the code test of one member needs besides the code and the component.
struct EndingFitContext {
  bool geStripped = false;
  std::string_view normWord;     // the member's normalised text word
  std::uint8_t firstAblaut = 0;   // MatchedAblautVariants[1]
  std::uint8_t secondAblaut = 0;  // MatchedAblautVariants[2]
  std::string_view wordEnding;   // the ending split off the analysed word
  bool opensSentence = false;     // the word opens the sentence (an imperative's place)
};

// TRUE when component `c` may carry ending code `code`.
bool EndingCodeFits(std::int16_t code, const TDictComponent& c, const EndingFitContext& ctx);

bool IsFiniteFormClass(std::int16_t code);
// The codes of a past participle's strong -es, -em and -er (-tes, -etes,
// -nes, -tem, -etem, -nem, -enem, -ner, -ener), which no other verb form has.
bool IsPastParticipleOnlyCode(std::int16_t code);
// Those and the strong participle's -ne, -ene, -nen, -enen: an attribute's
// ending where the verb's participle has no ge (die verlorene Zeit).
bool IsParticipleAttributeCode(std::int16_t code);
bool IsVerbEndingCodeValue(std::int16_t code);

// s with every letter lowered as German.
platform::String255 LowerGermanString(std::string_view s);

// A CodeB that is neither empty nor the one character 0. Inline: the phrase
// search asks it of every member of every phrase it walks.
inline bool HasRealCodeB(const TDictComponent& c) {
  return !c.CodeB.empty() && !(c.CodeB.size() == 1 && c.CodeB[1] == '\0');
}

}  // namespace mireld
