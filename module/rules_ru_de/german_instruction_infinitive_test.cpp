/*
 * Runs InstructionInfinitiveLast and then the German clause order over each sentence, and compares
 * the written forms. An infinitive the step moved comes out last and bare. Where the step leaves
 * the infinitive alone, the zu in the expected text appears once the clause order has run, since
 * neither the input nor the step writes it.
 */
#include "module/rules_ru_de/german_instruction_infinitive.h"

#include <gtest/gtest.h>

#include <string>

#include "module/model/word_table.h"
#include "module/rules_ru_de/german_clause_order.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

class InstructionInfinitiveTest : public testkit::ContextTest {};

// Each non-instruction case ends the step at a different check. A finite verb makes HasPredicate
// true. Вредно counts as a word of state. The noun group мне нечего before есть fails
// OnlyInstructionWordsBefore.
TEST_F(InstructionInfinitiveTest, InfinitiveLastWithoutZu) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;  // after the step and the clause order
  } cases[] = {
      {"last in its clause", "src=хранить v v aufbewahren f=00\nsrc=в p p an\nsrc=сухом a a \"einem trockenen\"\n"
       "src=месте n n Ort f=63\nsrc=. !! !! .\n", "an einem trockenen Ort aufbewahren ."},
      {"не goes along", "src=не d d nicht\nsrc=трогать v v berühren f=00\nsrc=прибор n n \"das Gerät\" f=41\nsrc=! !! !! !\n",
       "das Gerät nicht berühren !"},
      {"each part of its own", "src=открыть v v öffnen f=00\nsrc=окно n n \"das Fenster\" f=41\nsrc=и c c und\n"
       "src=закрыть v v schließen f=00\nsrc=дверь n n \"die Tür\" f=43\nsrc=. !! !! .\n",
       "das Fenster öffnen und die Tür schließen ."},
      {"after a preposition group and an adverb", "src=перед p p vor\nsrc=использованием n n \"der Benutzung\" f=53\n"
       "src=внимательно d d aufmerksam\nsrc=прочитать v v lesen f=00\nsrc=инструкцию n n \"die Anleitung\" f=43\n"
       "src=. !! !! .\n", "vor der Benutzung aufmerksam die Anleitung lesen ."},
      {"a question's first word", "src=куда d d wohin\nsrc=звонить v v anrufen f=00\nsrc=? !! !! ?\n", "wohin anrufen ?"},
      {"a word alone", "src=ходить v v gehen f=00\n", "gehen"},
      // Not instructions: the infinitive keeps its zu after a finite verb, a
      // word of state, or a noun group it depends on.
      {"a finite verb", "src=он n n er f=11\nsrc=решил v v beschloss f=31\nsrc=работать v v arbeiten f=00\nsrc=. !! !! .\n",
       "er beschloss zu arbeiten ."},
      {"a word of state", "src=курить v v rauchen f=00\nsrc=вредно d d schädlich\nsrc=. !! !! .\n", "zu rauchen schädlich ."},
      {"a noun group before it", "src=мне n n mir f=31\nsrc=нечего n n nichts\nsrc=есть v v essen f=00\nsrc=. !! !! .\n",
       "mir nichts zu essen ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the table from the one-word-per-line text in the Russian-to-German direction, as the
    // step expects to find its source words.
    Build(c.sentence, testkit::Direction::RussianToGerman);
    InstructionInfinitiveLast(sn);
    // A counter that the clause order takes. This test does not check its value.
    int inserted = 0;
    // Orders words 1 to WordCount as a single clause, so that the step's moves can be seen in the
    // final German order.
    ReorderGermanClause(sn, 1, sn.WordCount, inserted);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::German(c.expected));
  }
}

}  // namespace
}  // namespace mireld
