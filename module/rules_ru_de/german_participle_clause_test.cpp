/*
 * Checks the two participle-form helpers directly on German forms. It then checks the
 * relative-clause step through the full German build: which sequences of a noun, a comma and a
 * participle become a clause opened by der, die or das with a finite verb, and which stay as they
 * were.
 */
#include "module/rules_ru_de/german_participle_clause.h"

#include <gtest/gtest.h>

#include "module/rules_ru_de/german_sentence.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanParticipleClauseTest : public testkit::ContextCaseTest {};

// Forms with and without the adjective ending give the same stem, for example wohnende and
// wohnend, and gebaut counts as a past form with no ending at all. Handelnden keeps its -el. Alte
// has no participle ending, and end is too short for either helper to return anything.
TEST_F(GermanParticipleClauseTest, ParticipleForms) {
  struct Case {
    const char* form;
    const char* present;
    const char* past;
  } cases[] = {
      {"wohnende", "wohn", ""},         {"wohnend", "wohn", ""},
      {"handelnden", "handel", ""},     {"arbeitenden", "arbeit", ""},
      {"geschriebene", "", "geschrieben"}, {"verabschiedeten", "", "verabschiedet"},
      {"gebaut", "", "gebaut"},         {"alte", "", ""},
      {"end", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(PresentParticipleStem(c.form), c.present);
    // No row expects both a present stem and a past participle, so a form counts as at most one
    // kind.
    EXPECT_EQ(PastParticipleOf(c.form), c.past);
  }
}

// The expected texts show what the step decides. Das Gesetz takes das from its German gender,
// though закон is masculine. Arbeit gets a plural ending without the linking e. The negative cases
// each fail one test: the word after the comma ends the clause, einfache has no participle shape,
// or the word two places before the participle is a verb, not a noun.
TEST_F(GermanParticipleClauseTest, ParticiplePhraseAfterItsNoun) {
  RunGermanText(BuildGermanSentence, {
      {"a present participle: the present, last",
       "src=я n n ich f=11 c30=5\nsrc=знаю v v kenne f=11\nsrc=человека n n \"den Menschen\" f=41 c30=1\n"
       "src=, , , ,\nsrc=живущего a a wohnenden f=41\nsrc=в p p in\nsrc=доме n n \"dem Haus\" f=64\nsrc=. . . .\n",
       "ich kenne den Menschen , der im Haus wohnt ."},
      {"its noun in the plural; the stem takes a linking e only in the singular",
       "src=люди n n \"die Leute\" f=12 c30=2\nsrc=, , , ,\nsrc=работающие a a arbeitenden f=12\n"
       "src=здесь d d hier\nsrc=, , , ,\nsrc=устали v v \"sind müde\" f=02\nsrc=. . . .\n",
       "die Leute , die hier arbeiten , sind müde ."},
      {"a past passive participle: wurde and the participle; the noun's gender, not the Russian one",
       "src=закон n n \"das Gesetz\" f=11 c30=4\nsrc=, , , ,\nsrc=принятый a a beschlossene f=11\n"
       "src=вчера d d gestern\nsrc=, , , ,\nsrc=вступит v v \"wird treten\" f=13\nsrc=. . . .\n",
       "das Gesetz , das gestern beschlossen wurde , wird treten ."},
      {"the article the participle took goes back to the noun after it",
       "src=студенты n n \"die Studenten\" f=12 c30=2\nsrc=, , , ,\nsrc=изучающие a a \"die erforschenden\" f=12\n"
       "src=историю n n Geschichte f=43\nsrc=, , , ,\nsrc=читают v v lesen f=02\nsrc=. . . .\n",
       "die Studenten , die eine Geschichte erforschen , lesen ."},
      {"a participle alone after the comma is no clause",
       "src=дом n n \"das Haus\" f=11 c30=4\nsrc=, , , ,\nsrc=построенный a a gebaute f=11\nsrc=. . . .\n",
       "das Haus , gebaute ."},
      {"an adjective in -тый whose German is no participle stays",
       "src=задача n n \"die Aufgabe\" f=13 c30=3\nsrc=, , , ,\nsrc=простая a a einfache f=13\n"
       "src=для p p für\nsrc=всех n n alle f=42\nsrc=. . . .\n",
       "die Aufgabe , einfache für alle ."},
      {"no noun before the comma: nothing",
       "src=он n n er f=11 c30=1\nsrc=пришёл v v \"ist gekommen\" f=11\nsrc=, , , ,\nsrc=живущий a a wohnende f=11\n"
       "src=рядом d d nebenan\nsrc=. . . .\n",
       "er ist gekommen , wohnende nebenan ."},
  });
}

}  // namespace
}  // namespace mireld
