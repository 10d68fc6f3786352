#include <stdexcept>
#include <string>
#include <vector>

#include "module/driver/testing/driver_test_support.h"
#include "module/driver/format_core.h"
#include "testkit/sentence_notation.h"

namespace mireld::testing_driver {
namespace {

using testkit::German;
using testkit::Russian;

struct Case {
  const char* input;     // UTF-8; German source unless `russian`
  const char* expected;  // UTF-8 sentences, " | " between them
  bool russian = false;
  bool cyrillicOut = false;  // the expected text holds Russian words
};

class TextDriverTest : public DriverTest {
 protected:
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const std::string input = c.russian ? Russian(c.input) : German(c.input);
      const std::string expected = (c.russian || c.cyrillicOut) ? Russian(c.expected) : German(c.expected);
      EXPECT_EQ(Joined(Run(input, c.russian)), expected) << "input: " << c.input;
    }
  }
};

// ---- words, capitals and quotes ----------------------------------------------

TEST_F(TextDriverTest, WordsCapitalsAndQuotes) {
  Check({
      {"Das Haus steht.", "Das^1 Haus^1 steht ./!!"},
      {"NASA kommt.", "Nasa^2 kommt ./!!"},
      {"haUs und HaUs.", "haUs^100 und HaUs^100 ./!!"},
      {"ÄRGER über Öl.", "Ärger^2 über Öl^1 ./!!"},
      {"'Haus' steht.", "Haus^10 steht ./!!"},
      // A single capital after a word in capitals is taken as capitals too.
      {"EU A ist.", "Eu^2 A^2 ist ./!!"},
      {"\"Haus steht.", "Haus^4 steht ./!!"},
      // A text without a final mark is closed by the reader's end character.
      {"Text ohne Punkt", "Text^1 ohne Punkt^1 /!!"},
      // The reader's end character after the last mark makes an empty last word.
      {"Was? Nichts!", "Was^1 ?/!! | Nichts^1 !/!! | /!!"},
      {"Eins, zwei; drei (vier).", "Eins^1 ,/** zwei ;/!! | drei (/() vier )/() ./!!"},
      {"Ende..", "Ende^1 ../!! | /!!"},
  });
}

// A bracket before a sentence or after its mark goes on alone, so that the
// sentence's first word keeps its capital and a mark before a closing bracket
// ends the sentence instead of becoming a letter of the last word.
TEST_F(TextDriverTest, BracketsAroundASentence) {
  Check({
      {"(Das Haus.)", "(/() | Das^1 Haus^1 ./!! | )/() | /!!"},
      {"[Er kommt.] {Er kommt.}", "[/() | Er^1 kommt ./!! | ]/() | {/() | Er^1 kommt ./!! | }/() | /!!"},
      {"(Kommt er?) Das Haus.", "(/() | Kommt^1 er ?/!! | )/() | Das^1 Haus^1 ./!!"},
      {"Er kommt. (Das Haus) steht.", "Er^1 kommt ./!! | (/() | Das^1 Haus^1 )/() steht ./!!"},
      // Inside a sentence a bracket is one of its words.
      {"Er kommt (morgen).", "Er^1 kommt (/() morgen )/() ./!!"},
      {"(Дом большой.)", "(/() | Дом^1 большой ./!! | )/() | /!!", true},
  });
}

// A full stop, "!" or "?" standing alone with a word in lower case or a comma
// after it is a mark the text names: the sentence goes on past it. One after
// a word or a bracket, or before a capital, still ends it.
TEST_F(TextDriverTest, AMarkTheTextNamesEndsNoSentence) {
  Check({
      {"mit einem / oder . beginnt.", "mit einem //() oder ./() beginnt ./!!"},
      {"ein ! oder ? darin.", "ein !/() oder ?/() darin ./!!"},
      {"ein ?, das passt.", "ein ?/() ,/** das passt ./!!"},
      {". am Ende.", "./() an dem Ende^1 ./!!"},
      // Markup around the mark stays with it: before it the word before's,
      // after it the mark's own.
      {"ein @a.@b oder @c!@d dann.", "ein{1:a} ./(){1:b} oder{1:c} !/(){1:d} dann ./!!"},
      {"ein . Dann.", "ein ./!! | Dann^1 ./!!"},
      {"Haus. dann.", "Haus^1 ./!! | dann ./!!"},
      {"ls(1). dpkg.", "ls (/() 1/a )/() ./!! | dpkg ./!!"},
      {"ein ... dann.", "ein ../!! | ./!! | dann ./!!"},
      {"Знак ? заменяет . и !", "Знак^1 ?/() заменяет ./() и !/!!", true},
  });
}

// ---- numbers -------------------------------------------------------------------

TEST_F(TextDriverTest, Numbers) {
  Check({
      {"3,5 kg.", "3.5/a kg ./!!"},
      {"3. 5 kg.", "3.5/a kg ./!!"},
      {"3,5% mehr.", "3.5%/a mehr ./!!"},
      {"1,2.3.4 x.", "1.2.3.4/u x ./!!"},
      // "5." before a word ends the sentence, the number is a token of its
      // own; before a month or a word in lower case the dot is an ordinal's.
      {"Es war 5. Dann kam er.", "Es^1 war 5/a ./!! | Dann^1 kam er ./!!"},
      {"Es war 5. Mai dann.", "Es^1 war 5/a Mai^1 dann ./!!"},
      {"Vom 14. bis 16. März.", "Vom^1 14/a bis 16/a März^1 ./!!"},
      {"Im Jahr 2024. Mai kam.", "Im^1 Jahr^1 2024/a ./!! | Mai^1 kam ./!!"},
      {"Um 5.  Dann.", "Um^1 5/a Dann^1 ./!!"},
      {"12.05.1999 kam.", "12.05.1999/u~t kam ./!!"},
      {"2nd ok.", "2/u ok ./!!"},
      {"5m und 5t.", "5м/a und 5т/a ./!!", false, true},
      {"$5 oder us$7.", "5 долларов США/a oder 7 долларов США/a ./!!", false, true},
      // A dollar after the number stays; a letter no unit is no number.
      {"5$ und 5k.", "5$/a und 5k ./!!", false, true},
  });
}

TEST_F(TextDriverTest, NumberTokensCarryTheirCodes) {
  passes.TranslateSentence = [](Context& cx) {
    Sentence& sn = cx.sentence;
    const TReading* r = FirstReadingOf(sn, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Entries[0].ClassCode, "a");
    EXPECT_EQ(r->Entries[0].SubclassCode, "a");
    EXPECT_EQ(r->Entries[0].Code30.view(), std::string_view("\x02", 1));
    EXPECT_EQ(r->Entries[0].Code32, "3");
    EXPECT_EQ(r->WordSpan, 1);
    DiscardSentence(cx);
  };
  Run("42.");
}

// ---- contractions, abbreviations, spaced capitals -----------------------------------

TEST_F(TextDriverTest, ContractionsAbbreviationsAndSpacedCapitals) {
  Check({
      {"vom Haus.", "von dem Haus^1 ./!!"},
      {"Vom Haus.", "Vom^1 Haus^1 ./!!"},
      {"beim zum zur ans am ins Bett.", "bei dem zu dem zu der an das an dem in das Bett^1 ./!!"},
      {"z.B. das.", "z.B.^100 das ./!!"},
      {"sog. Fall.", "так наз./d Fall^1 ./!!", false, true},
      {"geb. Meier.", "рожд./d Meier^1 ./!!", false, true},
      {"Er sah A. Meier.", "Er^1 sah A./\\0^1 Meier^1 ./!!"},
      // An initial after a title is a name like any capitalised word there,
      // written in Russian letters.
      {"Herr A. Meier.", "Herr^1 А./d^1 Meier^1 ./!!", false, true},
      {"Herr Ä. Meier.", "Herr^1 Э./d^1 Meier^1 ./!!", false, true},
      {"Punkt a) b.", "Punkt^1 a)/** b ./!!"},
      // A bracket after a dotted word is no abbreviation's dot.
      {"(seit 1.14.17) gut.", "(/() | seit 1.14.17/u~t )/() gut ./!!"},
      {"(wie z.B) gut.", "(/() | wie z.B^100 )/() gut ./!!"},
      {"U S A B.", "Usab^2 ./!! | /!!"},
      {"U S A.", "U^1 S^1 A./\\0^1 /!!"},
      {"Die U S A B Bank.", "Die^1 Usab^2 Bank^1 ./!!"},
      {"X Y Z Ware.", "Xyz^2 Ware^1 ./!!"},
  });
}

TEST_F(TextDriverTest, TokenWords) {
  Check({
      {"a - b.", "a -/** b ./!!"},
      {"rock ' n roll.", "rock '/66 n roll ./!!"},
  });
}

// ---- Russian source -------------------------------------------------------------------

TEST_F(TextDriverTest, RussianSource) {
  Check({
      {"Он шел домой.", "Он^1 ходил домой ./!!", true},
      {"Шел дождь.", "Ходил^1 дождь ./!!", true},
      {"ШЛИ все.", "ХОДИЛИ^2 все ./!!", true},
      {"Дай, пожалуйста, воды.", "Дай^1 ,/** пожалуйста воды ./!!", true},
      {"Я.", "Я^1 ./!!", true},
      {"Он А. Петров.", "Он^1 A./\\0^1 Petrow/n^1 ./!!", true},
      {"5 см.", "5/a см/n /!!", true},
      {"см. выше.", "см/4а выше ./!!", true},
      {"рожд. там.", "geb./d там ./!!", true},
  });
}

// ---- token items -----------------------------------------------------------------------

TEST_F(TextDriverTest, ItemsTravelWithTheirWords) {
  Check({
      // Before the first word: the sentence's lead; between words: the earlier word.
      {"@aDas Haus @bsteht.", "<a>Das^1 Haus^1{1:b} steht ./!!"},
      {"Da@bs Haus.", "Das^1{1:b} Haus^1 ./!!"},
      {"Haus.@c Baum.", "Haus^1 ./!!{1:c} | Baum^1 ./!!"},
      {"Ein, @dzwei.", "Ein^1 ,/**{1:d} zwei ./!!"},
      {"z.@eB. x.", "z.B.^100{1:e} x ./!!"},
      {"3.@f 5 kg.", "3.5/a{1:f} kg ./!!"},
      // Met between a consumed token and the next word: after the last word.
      {"Punkt a)@xb.", "Punkt^1 a)/**{8:x} b ./!!"},
      // Runs of items, however long, stay in their order.
      {"@a@bDas Ha@c@d@eus @f @g@hsteht.", "<ab>Das^1 Haus^1{1:cdefgh} steht ./!!"},
      {"z.@a@b@cB. x.", "z.B.^100{1:abc} x ./!!"},
  });
}

// ---- the window ----------------------------------------------------------------------------

TEST_F(TextDriverTest, PhraseCoversSeveralWindowWords) {
  SetFakeDictionary({
      {"zu Hause sein", Russian("быть дома"), "v"},
      {"zu", Russian("к"), "p"},
      {"wir", Russian("мы"), "n"},
  });
  Check({{"wir zu Ha@xuse sein heute.", "мы/n быть дома/v{2:x} heute ./!!", false, true}});
}

TEST_F(TextDriverTest, NinetyWordsCloseTheSentence) {
  std::string text;
  for (int i = 0; i < 95; ++i) text += "w ";
  text += "ende.";
  const auto sentences = Run(text);
  ASSERT_EQ(sentences.size(), 2U);
  std::string first;
  for (int i = 0; i < 90; ++i) first += "w ";
  EXPECT_EQ(sentences[0], first + "*/!!");
  EXPECT_EQ(sentences[1], "w w w w w ende ./!!");
}

TEST_F(TextDriverTest, ProgressEndsACycleButTheWholeInputIsRead) {
  static int calls = 0;
  calls = 0;
  context.Options.ProgressCallback = [](std::int32_t) {
    ++calls;
    return 1;
  };
  reader->Position = [] { return 0; };
  EXPECT_EQ(Joined(Run("Eins. Zwei. Drei.")), "Eins^1 ./!! | Zwei^1 ./!! | Drei^1 ./!!");
  EXPECT_EQ(calls, 3);
}

TEST_F(TextDriverTest, UntranslatedWordsKeepTheirWholeText) {
  const std::string longWord = "Donaudampfschifffahrtsgesellschaftskapitän";
  std::string veryLong(120, 'x');
  Check({
      {"Der Donaudampfschifffahrtsgesellschaftskapitän kam.",
       "Der^1 Donaudampfschifffahrtsgesellschaftskapitän^1 kam ./!!"},
  });
  EXPECT_EQ(Joined(Run(veryLong + ".")), veryLong + " ./!!");
}

TEST_F(TextDriverTest, UntranslatedPartsOfTheInput) {
  // A reader that marks a word as not to be translated gets it back as it is.
  reader->AcceptPart = [](TTokenItem* list) { return list == nullptr; };
  Check({{"Da@ks und 12.", "Das/d^1{1:k} und 12/a ./!!"}});
}

}  // namespace
}  // namespace mireld::testing_driver

namespace mireld::testing_driver {
namespace {

// A run stopped by an error in the analysis leaves nothing behind once the
// caller has freed the word being analysed and released the driver's state.
TEST_F(TextDriverTest, StoppedRunReleasesTheWaitingToken) {
  passes.AnalyseWord = [](MorphologyContext& context, std::uint8_t dictNo, std::int16_t count,
                          const LookAheadWordArray& words) {
    FakeAnalyse(context, dictNo, count, words);
    if (words[1] == "boom") throw std::runtime_error("index page");
  };
  EXPECT_THROW(Run("Da@xs boom 5."), std::runtime_error);
  FreeReadingList(sn, sn.WordReadings);
  driver.ReleaseState();
  EXPECT_EQ(lookup.LookAheadCount, 0);
}

}  // namespace
}  // namespace mireld::testing_driver
