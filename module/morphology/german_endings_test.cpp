/*
 * Unit tests for the German ending helpers, each driven by a table of cases. AuxiliaryStem maps
 * irregular forms of sein, werden and haben to a stem. AcceptGermanEnding sorts an ending into a
 * class, and RefineEndingCode turns that class into a finer code. EndingCodeFits decides whether a
 * code suits a dictionary component, given an EndingFitContext. The last test checks the small
 * code predicates and lowercasing. Every table row streams its own word or label into a failure,
 * so a broken row names itself.
 */
#include "module/morphology/german_endings.h"

#include <gtest/gtest.h>

#include <string>

namespace mireld {
namespace {

// ---- irregular forms of sein, werden, haben ---------------------------------

TEST(GermanEndings, AuxiliaryForms) {
  // Each row pairs a surface word with the stem AuxiliaryStem must give, or with an empty stem
  // when the word is to be left alone.
  struct Case {
    const char* word;
    const char* stem;
  } cases[] = {
      {"ist", "sei"},  {"bin", "sei"},     {"waren", "sei"}, {"w\xE4re", "sei"}, {"w\xE4ret", "sei"},
      {"wird", "werd"}, {"worden", "werd"}, {"hast", "hab"},
      // The participles: ge, a stem, -en, so that they read as participles.
      {"gewesen", "geseien"}, {"geworden", "gewerden"},
      // Left alone: other forms, and a capital letter (the comparison is exact).
      {"hat", ""},     {"hatte", ""},      {"habe", ""},     {"werde", ""},      {"wurde", ""},
      {"Ist", ""},     {"seit", ""},
  };
  // EXPECT_EQ does not stop the loop, so every row runs in table order even after one fails.
  for (const Case& c : cases) EXPECT_EQ(AuxiliaryStem(c.word), c.stem) << c.word;
  EXPECT_TRUE(IsParticipleOfSeinOrWerden("gewesen"));
  EXPECT_TRUE(IsParticipleOfSeinOrWerden("geworden"));
  // AuxiliaryStem maps worden to werd above, yet worden is no participle here: only the ge forms
  // count. gegessen has ge but belongs to neither verb.
  EXPECT_FALSE(IsParticipleOfSeinOrWerden("worden"));
  EXPECT_FALSE(IsParticipleOfSeinOrWerden("gegessen"));
}

// ---- accepted endings and their codes ------------------------------------------

TEST(GermanEndings, AcceptedEndingsAndCodes) {
  // cls is the class AcceptGermanEnding must write, and code is what RefineEndingCode makes of
  // that class with the same ending. Refused rows carry zeros that are never compared.
  struct Case {
    const char* ending;
    bool accepted;
    std::int16_t cls;
    std::int16_t code;
  } cases[] = {
      {"", true, 0, 0},         {"s", true, 1, 2},        {"es", true, 1, 1},       {"eres", true, 1, 3},
      {"endes", true, 1, 5},    {"ndes", true, 1, 6},     {"ete", true, 2, 21},     {"te", true, 2, 22},
      {"e", true, 2, 23},       {"se", true, 2, 237},     {"ste", true, 2, 25},     {"etest", true, 3, 31},
      {"st", true, 3, 34},      {"et", true, 3, 37},      {"t", true, 3, 38},       {"enden", true, 4, 435},
      {"en", true, 4, 43},      {"ern", true, 4, 44},     {"n", true, 4, 45},       {"sten", true, 4, 434},
      {"er", true, 5, 51},      {"ender", true, 5, 515},  {"em", true, 7, 71},      {"m", true, 7, 72},
      {"end", true, 8, 8},      {"nd", true, 8, 8},
      // A participle's strong -es and -em.
      {"tes", true, 1, 11},     {"etes", true, 1, 12},    {"nes", true, 1, 13},     {"tem", true, 7, 73},
      {"etem", true, 7, 74},    {"nem", true, 7, 75},     {"enem", true, 7, 76},    {"endem", true, 7, 77},
      {"ndem", true, 7, 78},
      // Not German endings; none of six letters is.
      {"x", false, 0, 0},       {"ungen", false, 0, 0},   {"etesten", false, 0, 0}, {"ens", false, 0, 0},
  };
  for (const Case& c : cases) {
    // -1 lies outside every expected class. An accepted ending that leaves cls alone fails the
    // class check, and a refused ending that writes cls fails the check below.
    std::int16_t cls = -1;
    EXPECT_EQ(AcceptGermanEnding(c.ending, cls), c.accepted) << c.ending;
    if (!c.accepted) {
      EXPECT_EQ(cls, -1) << c.ending << ": a refused ending leaves the class alone";
      continue;
    }
    // The code is refined from the class just read back, so a wrong class shows up twice. For
    // example, es gives class 1 and then code 1, while s gives class 1 and code 2.
    EXPECT_EQ(cls, c.cls) << c.ending;
    EXPECT_EQ(RefineEndingCode(cls, c.ending), c.code) << c.ending;
  }
}

TEST(GermanEndings, RefinementKeepsTheClassOfAnUnknownEndingAndTheEtCode) {
  // An ending the refinement does not know hands the class back unchanged: 4 for ungen.
  EXPECT_EQ(RefineEndingCode(4, "ungen"), 4);
  // Passing a finished code as the class keeps it: et refined from class 3 gives 37, and 37 with
  // et gives 37 again.
  EXPECT_EQ(RefineEndingCode(37, "et"), 37);
  // Only five letters count.
  EXPECT_EQ(RefineEndingCode(4, "endenx"), 435);
  // The refinement starts from the class, not from an earlier code.
  EXPECT_EQ(RefineEndingCode(RefineEndingCode(1, "es"), "s"), 2);
}

// ---- which component takes which code ----------------------------------------------

TDictComponent Component(const char* word, char pos, std::uint8_t classByte = 0, const char* codeB = "",
                         std::uint8_t byte4 = 0) {
  // Sets only the fields these cases vary; every other field keeps what a default-constructed
  // TDictComponent holds.
  TDictComponent c;
  c.Word = word;
  c.PosLetter = static_cast<std::uint8_t>(pos);
  c.ClassByte = classByte;
  c.CodeByte4 = byte4;
  c.CodeB = codeB;
  return c;
}

TEST(GermanEndings, CodeFitsComponent) {
  // Mann, Frau and dies are all 'n' components with different class bytes. With '1' the er ending
  // fits, with '3' it does not, and with '4' es is refused.
  const TDictComponent noun = Component("Mann", 'n', '1');
  const TDictComponent feminine = Component("Frau", 'n', '3');
  const TDictComponent dies = Component("dies", 'n', '4');
  const TDictComponent verb = Component("lern", 'v');
  const TDictComponent verbInT = Component("arbeit", 'v');
  // The only component here with a non-empty code B; the sei, fourth-variant and strong-past rows
  // use it.
  const TDictComponent strong = Component("les", 'v', 0, "\x02\x32");
  // Apart from its word, modal differs from verb only by 'm' in byte 4. With it the bare stem
  // fits, while the plain verb's bare stem fits only when it opens the sentence.
  const TDictComponent modal = Component("muss", 'v', 0, "", 'm');
  const TDictComponent mixed = Component("bring", 'v');  // brach- indexed beside it
  // Left non-const because CodeByte6 is set after construction; that byte lets -tem fit without
  // ge.
  TDictComponent inseparable = Component("bezahl", 'v');
  inseparable.CodeByte6 = 0x80;  // its participle has no ge
  const TDictComponent adjective = Component("schnell", 'a');
  // With class byte 1 the s ending fits (lilas), while the class-0 adjective refuses it
  // (schnells).
  const TDictComponent classOne = Component("lila", 'a', 1);
  const TDictComponent particle = Component("nicht", 'd');
  // ge, norm, ablaut, secondAblaut, ending and opensSentence fill the per-row EndingFitContext.
  // The last two have defaults, so most rows stop at fits.
  struct Case {
    const char* what;
    std::int16_t code;
    const TDictComponent* c;
    bool ge;
    const char* norm;
    std::uint8_t ablaut;
    const char* ending;
    bool fits;
    std::uint8_t secondAblaut = 0;
    bool opensSentence = false;
  } cases[] = {
      {"noun, no ending", 0, &noun, false, "Mann", 0, "", true},
      {"noun es", 1, &noun, false, "Mannes", 0, "es", true},
      {"masculine noun er", 51, &noun, false, "Manner", 0, "er", true},
      {"feminine noun er", 51, &feminine, false, "Frauer", 0, "er", false},
      {"noun after ge", 0, &noun, true, "geMann", 0, "", false},
      {"dies only bare", 1, &dies, false, "dieses", 0, "es", false},
      {"verb en", 43, &verb, false, "lernen", 0, "en", true},
      {"bare verb stem", 0, &verb, false, "lern", 0, "", false},
      {"bare verb stem opening the sentence: the imperative", 0, &verb, false, "lern", 0, "", true, 0, true},
      {"modal bare stem", 0, &modal, false, "muss", 0, "", true},
      {"verb est without code B", 33, &verb, false, "lernest", 0, "est", false},
      {"verb est after a stem in t", 33, &verbInT, false, "arbeitest", 0, "est", true},
      {"text must begin with the headword", 43, &verb, false, "lesen", 0, "en", false},
      {"capital headword text", 43, &verb, false, "Lernen", 0, "en", true},
      {"verb noun code", 2, &verb, false, "lerns", 0, "s", false},
      {"seit is no form of sein", 38, &verb, false, "seit", 0, "t", false},
      {"any code for sei", 1, &strong, false, "sei", 0, "es", true},
      {"fourth variant needs an e ending", 38, &strong, false, "last", 4, "t", false},
      {"fourth variant with e ending", 43, &strong, false, "lasen", 4, "en", true},
      {"a mixed verb's past on its changed stem", 22, &mixed, false, "brachte", 0, "te", true},
      {"a mixed verb's past, second person", 32, &mixed, false, "brachtest", 0, "test", true},
      {"a strong verb's past stem takes no -te", 22, &strong, false, "laste", 2, "te", false},
      {"nor ge- and -t", 38, &strong, true, "last", 2, "t", false},
      {"a strong past with its own ending", 43, &strong, false, "lasen", 2, "en", true},
      {"-te where the stem is another variant too", 22, &strong, false, "laste", 2, "te", true, 1},
      {"adjective comparative", 3, &adjective, false, "schnelleres", 0, "eres", true},
      {"adjective s", 2, &adjective, false, "schnells", 0, "s", false},
      {"class 1 adjective s", 2, &classOne, false, "lilas", 0, "s", true},
      {"participle -tes after ge", 11, &verb, true, "lern", 0, "tes", true},
      {"participle -tes without ge", 11, &verb, false, "lerntes", 0, "tes", false},
      {"participle -tem of a verb without ge", 73, &inseparable, false, "bezahltem", 0, "tem", true},
      {"present participle -endem", 77, &verb, false, "lernendem", 0, "endem", true},
      {"participle -ener after ge", 512, &strong, true, "lesener", 0, "ener", true},
      {"participle -ener without ge", 512, &strong, false, "lesener", 0, "ener", false},
      {"a noun takes no participle ending", 11, &noun, false, "Manntes", 0, "tes", false},
      {"an adjective neither", 73, &adjective, false, "schnelltem", 0, "tem", false},
      {"particle bare", 0, &particle, false, "nicht", 0, "", true},
      {"particle with ending", 23, &particle, false, "nichte", 0, "e", false},
  };
  for (const Case& c : cases) {
    // A new context for each row keeps one case's fields out of the next.
    EndingFitContext ctx;
    ctx.geStripped = c.ge;
    ctx.normWord = c.norm;
    ctx.firstAblaut = c.ablaut;
    ctx.secondAblaut = c.secondAblaut;
    ctx.wordEnding = c.ending;
    ctx.opensSentence = c.opensSentence;
    // The same code can flip on context alone. 22 with -te on the strong verb fails at ablaut 2
    // but fits when the second ablaut is 1, and 11 with -tes fits only after ge.
    EXPECT_EQ(EndingCodeFits(c.code, *c.c, ctx), c.fits) << c.what;
  }
}

// Each predicate is checked from both sides, and the sets overlap. 512 is past-participle-only and
// a participle attribute but no finite-form class. 232 is an attribute but not
// past-participle-only. 513 is a finite-form class and neither of the others.
TEST(GermanEndings, SmallCodeTests) {
  for (std::int16_t code : {4, 21, 22, 23, 41, 42, 513, 514}) EXPECT_TRUE(IsFiniteFormClass(code)) << code;
  for (std::int16_t code : {0, 1, 43, 38, 512}) EXPECT_FALSE(IsFiniteFormClass(code)) << code;
  for (std::int16_t code : {21, 23, 31, 38, 41, 45, 231, 5, 516}) EXPECT_TRUE(IsVerbEndingCodeValue(code)) << code;
  for (std::int16_t code : {0, 1, 2, 4, 8, 24, 51}) EXPECT_FALSE(IsVerbEndingCodeValue(code)) << code;
  for (std::int16_t code : {11, 12, 13, 73, 74, 75, 76, 511, 512}) EXPECT_TRUE(IsPastParticipleOnlyCode(code)) << code;
  for (std::int16_t code : {1, 4, 21, 71, 77, 78, 513, 232}) EXPECT_FALSE(IsPastParticipleOnlyCode(code)) << code;
  for (std::int16_t code : {231, 232, 431, 432, 512, 11}) EXPECT_TRUE(IsParticipleAttributeCode(code)) << code;
  for (std::int16_t code : {4, 21, 22, 23, 43, 513}) EXPECT_FALSE(IsParticipleAttributeCode(code)) << code;
  // The leading non-ASCII capital byte is lowered together with the ASCII capitals, and the blank
  // is kept.
  EXPECT_EQ(LowerGermanString("\xC4RGER Haus"), "\xE4rger haus");
}

}  // namespace
}  // namespace mireld
