/*
 * Checks GermanAgreementPass and two group-end queries on sentences written one word per line,
 * each ending with a period word. Each edit case runs the pass with the standard rule steps and
 * compares the whole sentence text afterwards, so unchanged words must print back exactly as
 * given.
 */
#include "module/rules_de_ru/german_agreement.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanAgreementTest : public testkit::ContextCaseTest {};

// Fits the pass into the one-argument action RunEdits expects; the standard steps also answer the
// werden check inside VerbEndsGroup.
void AgreementPass(Sentence& sn) { GermanAgreementPass(sn, GermanRuleSteps::Standard()); }

// The sei case shows that a verb whose base is sei narrows nothing, even when transitive. After
// the time noun Morgen, the walk skips the time group and lets the verb govern from the word after
// it, so the adjective narrows with the object. Buch names no time, so it becomes the noun
// governor and leaves the object's pair open.
TEST_F(GermanAgreementTest, Governors) {
  RunEdits({
      {"Sie after a first-person pronoun is accusative",
       "src=ich n n я c32=5 f=11\nsrc=Sie n n вас f=11,41\nv v see\nsrc=. d d .\n", AgreementPass,
       "src=ich n n я c32=5 f=11\nsrc=Sie n n вас f=41|41\nv v see\nsrc=. d d .\n"},
      {"object of a transitive verb with its adjective",
       "v v sees iv=t\nt t the\na a big f=11,41\nn n dog f=11,41\nsrc=. d d .\n", AgreementPass,
       "v v sees iv=t\nt t the\na a big f=41\nn n dog f=41\nsrc=. d d .\n"},
      {"after sei the noun stays open",
       "base=sei v v is iv=t\nt t the\nn n dog f=11,41\nsrc=. d d .\n", AgreementPass,
       "base=sei v v is iv=t\nt t the\nn n dog f=11,41\nsrc=. d d .\n"},
      {"genitive attribute", "n n house f=11\nt t of-the\nn n man f=21,31\nsrc=. d d .\n", AgreementPass,
       "n n house f=11\nt t of-the\nn n man f=21\nsrc=. d d .\n"},
      {"a group of time between verb and object: the verb governs the object (liest jeden Morgen die Zeitung)",
       "v v reads iv=t\nr r every f=41\nsrc=Morgen base=Morgen n n morning f=41\nt t the\n"
       "n n paper f=13,43\nsrc=. d d .\n",
       AgreementPass,
       "v v reads iv=t\nr r every f=41\nsrc=Morgen base=Morgen n n morning f=41\nt t the\nn n paper f=43\n"
       "src=. d d .\n"},
      {"and past its adjective too (jeden Morgen die neue Zeitung)",
       "v v reads iv=t\nr r every f=41\nsrc=Morgen base=Morgen n n morning f=41\nt t the\n"
       "a a new f=13,43\nn n paper f=13,43\nsrc=. d d .\n",
       AgreementPass,
       "v v reads iv=t\nr r every f=41\nsrc=Morgen base=Morgen n n morning f=41\nt t the\na a new f=43\n"
       "n n paper f=43\nsrc=. d d .\n"},
      {"after a noun that names no time the object stays open",
       "v v reads iv=t\nr r every f=41\nsrc=Buch base=Buch n n book f=41\nt t the\n"
       "n n paper f=13,43\nsrc=. d d .\n",
       AgreementPass,
       "v v reads iv=t\nr r every f=41\nsrc=Buch base=Buch n n book f=41\nt t the\nn n paper f=13,43\n"
       "src=. d d .\n"},
  });
}

// In the attribute case the walk back from letters meets the attribute and then the noun table, so
// it skips to before auf. The verb therefore governs letters, while auf is narrowed by table. The
// Essen case checks that a preposition clears mixed, so all three readings stay, each narrowed to
// the governed case.
TEST_F(GermanAgreementTest, Prepositions) {
  RunEdits({
      {"preposition keeps the reading whose case the noun has",
       "p p mit c32=4 || p p mit2 c32=3\nt t the\nn n car f=31\nsrc=. d d .\n", AgreementPass,
       "p p mit2 c32=3\nt t the\nn n car f=31\nsrc=. d d .\n"},
      {"two-way preposition before a place noun is dative", "p p in c32=7\nsem=o n n city f=31,41\nsrc=. d d .\n",
       AgreementPass, "p p in c32=3\nsem=o n n city f=31\nsrc=. d d .\n"},
      {"two-way preposition elsewhere is accusative", "p p in c32=7\nn n city f=31,41\nsrc=. d d .\n",
       AgreementPass, "p p in c32=4\nn n city f=41\nsrc=. d d .\n"},
      {"a group inside an attribute: its preposition governs it, the verb the attribute's noun (die auf dem Tisch "
       "liegenden Briefe)",
       "v v sees iv=t\nt t the\np p auf c32=4 || p p auf2 c32=3\nt t the\nn n table f=31\nr r lying f=12,42\n"
       "n n letters c32=2 f=12,42\nsrc=. d d .\n",
       AgreementPass,
       "v v sees iv=t\nt t the\np p auf2 c32=3\nt t the\nn n table f=31\nr r lying f=12,42\nn n letters c32=2 f=42\n"
       "src=. d d .\n"},
      {"case brought to the front of the adjective", "p p mit c32=3\na a big f=11,31\nn n car f=31\nsrc=. d d .\n",
       AgreementPass, "p p mit c32=3\na a big f=31,11\nn n car f=31\nsrc=. d d .\n"},
      {"a noun of readings of two genders after its preposition keeps its first (nach dem Essen: еда, not оно)",
       "p p nach c32=3\nt d *\nsrc=Essen n n ед c32=4 f=34 || src=Essen base=Esse n n камин c32=3 f=12,22,32,42 || "
       "src=Essen base=Es n n оно c32=4 f=12,22,32,42\nsrc=. d d .\n",
       AgreementPass,
       "p p nach c32=3\nt d *\nsrc=Essen n n ед c32=4 f=34 || src=Essen base=Esse n n камин c32=3 f=32 || "
       "src=Essen base=Es n n оно c32=4 f=32\nsrc=. d d .\n"},
  });
}

// Peter governs book as a noun but sets no case, so UngovernedNoun runs; finding Peter's
// nominative further back, it removes book's nominative. With und in between, that backward search
// stops at the conjunction, so Anna keeps both pairs.
TEST_F(GermanAgreementTest, NumberAndUngovernedNouns) {
  RunEdits({
      {"plural adjective keeps the plural noun readings",
       "v v x\na a big f=12\nn n dog c32=1 f=11 || n n dogs c32=2 f=12\nsrc=. d d .\n", AgreementPass,
       "v v x\na a big f=12\nn n dogs c32=2 f=12\nsrc=. d d .\n"},
      {"noun after another noun loses the nominative",
       "src=Peter n n Петр f=11\nd d today\nn n book f=11,41\nsrc=. d d .\n", AgreementPass,
       "src=Peter n n Петр f=11\nd d today\nn n book f=41\nsrc=. d d .\n"},
      {"noun joined by und keeps the nominative",
       "src=Peter n n Петр f=11\nc c and\nn n Anna f=11,41\nv v come\nsrc=. d d .\n", AgreementPass,
       "src=Peter n n Петр f=11\nc c and\nn n Anna f=11,41\nv v come\nsrc=. d d .\n"},
      {"verb closing the group governs through its preposition",
       "n n he f=11\np p to c32=3\nn n friend f=11,31\nv v goes ; p p к c32=3\nsrc=. d d .\n", AgreementPass,
       "n n he f=11\np p to c32=3\nn n friend f=31\nv v goes ; p p к c32=3\nsrc=. d d .\n"},
  });
}

TEST_F(GermanAgreementTest, GroupEndsAtVerb) {
  // Conjunctions are skipped, so und before a verb with no werden reading still ends the group.
  // The two NoWerdenVerbAfter inputs differ only in the second verb's vk mark.
  RunQueries({
      {"last word but one", "v v x\nsrc=. d d .\n", [&] { return VerbEndsGroup(sn, 1, GermanRuleSteps::Standard()); },
       true},
      {"followed by a preposition", "v v x\np p y\nn n z\nsrc=. d d .\n",
       [&] { return VerbEndsGroup(sn, 1, GermanRuleSteps::Standard()); }, true},
      {"followed by a noun", "v v x\nn n z\nv v y\nsrc=. d d .\n",
       [&] { return VerbEndsGroup(sn, 1, GermanRuleSteps::Standard()); }, false},
      {"past und to a verb", "v v x\nc c and\nv v y\nn n z\nsrc=. d d .\n",
       [&] { return VerbEndsGroup(sn, 1, GermanRuleSteps::Standard()); }, true},
      {"no werden verb after", "v v x\nv v y vk=h\nn n z\nsrc=. d d .\n", [&] { return NoWerdenVerbAfter(sn, 1); },
       true},
      {"werden verb after", "v v x\nv v y vk=w\nn n z\nsrc=. d d .\n", [&] { return NoWerdenVerbAfter(sn, 1); }, false},
  });
}

}  // namespace
}  // namespace mireld
