/*
 * Runs the whole RussianSourceRules chain on Russian-to-German sentences, so every pass in it sees
 * each case, not just the rule a test is named after. The tests are grouped by behaviour: which
 * verb readings stay, own -ся verbs ahead of -ся forms, noun number, preposition and modifier
 * agreement, the dative recipient, and commas that stop or let through NounAgreement's leftward
 * scan.
 */
#include "module/rules_ru_de/russian_source_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianSourceRulesTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    // The last word of each sentence is the full stop, which AgreementPass never visits because it
    // starts at WordCount - 1.
    RunPass(cases, testkit::Direction::RussianToGerman, &RussianSourceRules);
  }
};

TEST_F(RussianSourceRulesTest, VerbReadingsWithAGermanCounterpart) {
  // VerbRule deletes verb readings without a German match only when at least one reading has a
  // match. So in the second case, where none matches, every reading stays.
  Run({
      {"readings without a match go",
       "n n Mann c32=1 f=11\nv \\0 * ; \\0 v geh || v v geh f=31 || v \\0 * ; \\0 a gut\n. . .\n",
       "n n Mann c32=1 f=11\nv \\0 * ; \\0 v geh || v v geh f=31\n. . .\n"},
      {"no reading matches: all stay", "n n Mann c32=1 f=11\nv \\0 * || v a gut\n. . .\n",
       "n n Mann c32=1 f=11\nv \\0 * || v a gut\n. . .\n"},
  });
}

// A verb in -ся of its own (its German verb as it stands, iv=a) and the -ся
// form of a verb with an accusative object (the German verb's code).
TEST_F(RussianSourceRulesTest, OwnReflexiveVerbFirst) {
  // The order of readings does not matter here: the paired "after it" cases give the same result.
  // In изменилась, the -ся form goes and SichForGermanReflexive turns the own verb's iv=a into
  // iv=s. In издаётся both readings share k0=BW, so OwnReflexiveReading rejects the sich reading
  // and nothing is deleted.
  Run({
      {"the own verb stays, the -ся form of the other goes",
       "n n Zug f=11\nsrc=отправляется w w schick f=31 || src=отправляется w w fahr pi=64 iv=a f=31\n. . .\n",
       "n n Zug f=11\nsrc=отправляется w w fahr pi=64 iv=a f=31\n. . .\n"},
      {"the own verb after it: the same",
       "src=мы n n wir f=12\nsrc=вернулись w w komm pi=110 iv=a f=02 || src=вернулись w w geb pi=110 f=02\n. . .\n",
       "src=мы n n wir f=12\nsrc=вернулись w w komm pi=110 iv=a f=02\n. . .\n"},
      {"no own verb: the -ся forms stay",
       "n n Tür f=13\nsrc=открывается w w öffn iv=s f=31 || src=открывается w w mach pi=67 f=31\n. . .\n",
       "n n Tür f=13\nsrc=открывается w w öffn iv=s f=31 || src=открывается w w mach pi=67 f=31\n. . .\n"},
      {"an own verb whose German verb takes sich (the lexicon's german_reflexive_verbs) gets it",
       "src=изменилась w w änder iv=a f=03 || src=изменилась w w änder pi=9 f=03\n. . .\n",
       "src=изменилась w w änder iv=s f=03\n. . .\n"},
      {"a -ся form German renders as it stands (lernen): every reading stays",
       "src=учится w w lern f=31 || src=учится w w studier iv=a f=31\n. . .\n",
       "src=учится w w lern f=31 || src=учится w w studier iv=a f=31\n. . .\n"},
      {"an own verb whose German verb the dictionary gives with sich: the -ся form of the other goes",
       "src=оказалось w w herausstell iv=s k0=AS f=03 || src=оказалось w w präg k0=A3 f=03\n. . .\n",
       "src=оказалось w w herausstell iv=s k0=AS f=03\n. . .\n"},
      {"the same with the own verb after it",
       "src=встретились w w treff k0=B3 f=02 || src=встретились w w treff iv=s k0=AS f=02\n. . .\n",
       "src=встретились w w treff iv=s k0=AS f=02\n. . .\n"},
      {"sich from the -ся form of a verb with an object (its paradigm key) is no own verb: all stay",
       "src=издаётся w w geb pi=81 k0=BW f=31 || src=издаётся w w verausgab iv=s k0=BW f=31\n. . .\n",
       "src=издаётся w w geb pi=81 k0=BW f=31 || src=издаётся w w verausgab iv=s k0=BW f=31\n. . .\n"},
      {"a German verb with sich stays beside the own verb",
       "src=занимается w w beschäftig iv=s f=31 || src=занимается w w treib iv=a f=31\n. . .\n",
       "src=занимается w w beschäftig iv=s f=31 || src=занимается w w treib iv=a f=31\n. . .\n"},
  });
}

TEST_F(RussianSourceRulesTest, NounNumber) {
  // NumberFromVerb skips dort to reach lieg. The numeral case relies on Numeral reading that form
  // as singular, and the adjective case on GroupNumber of the adjective's pair. With no verb, the
  // final DropReadingsByFeature step decides.
  Run({
      {"from the first verb to the right",
       "n n Buch c32=1 f=11 || n n Bücher c32=2 f=12\nd d dort\nv v lieg f=32\n. . .\n",
       "n n Bücher c32=2 f=12\nd d dort\nv v lieg f=32\n. . .\n"},
      {"singular verb", "n n Buch c32=1 f=11 || n n Bücher c32=2 f=12\nv v lieg f=31\n. . .\n",
       "n n Buch c32=1 f=11\nv v lieg f=31\n. . .\n"},
      {"no verb: last resort keeps the nominative",
       "n n Buch c32=2 f=21 || n n Buch c32=1 f=11\n. . .\n", "n n Buch c32=1 f=11\n. . .\n"},
      {"numeral one", "u u 1\nn n Buch c32=1 f=11 || n n Bücher c32=2 f=12\nv v lieg f=32\n. . .\n",
       "u u 1\nn n Buch c32=1 f=11\nv v lieg f=32\n. . .\n"},
      {"plural adjective", "a a rote f=12\nn n Buch c32=1 f=11 || n n Bücher c32=2 f=12\n. . .\n",
       "a a rote f=12\nn n Bücher c32=2 f=12\n. . .\n"},
  });
}

TEST_F(RussianSourceRulesTest, PrepositionAndModifierAgreement) {
  // PrepositionContext keeps the preposition reading that agrees with the noun, then
  // CompactFeaturePairs narrows the noun's pairs. An adjective without pairs copies the noun's in
  // Modifier, and KeepSharedPairs drops the pair only one side has.
  Run({
      {"preposition chooses its case reading and the noun's case",
       "src=в p p in c32=6 || src=в p p in c32=4\nn n Stadt c32=3 f=23,63\n. . .\n",
       "src=в p p in c32=6\nn n Stadt c32=3 f=63\n. . .\n"},
      {"adjective without pairs takes the noun's",
       "v v seh f=11\na a gross\nn n Haus c32=4 f=44\n. . .\n", "v v seh f=11\na a gross f=44\nn n Haus c32=4 f=44\n. . .\n"},
      {"adjective and noun keep the shared case",
       "v v seh f=11\na a gross f=14,44,24\nn n Haus c32=4 f=14,44\n. . .\n",
       "v v seh f=11\na a gross f=14,44\nn n Haus c32=4 f=14,44\n. . .\n"},
  });
}

TEST_F(RussianSourceRulesTest, ObjectCaseAfterARecipient) {
  // Handle returns false for ему (a dative noun with one pair and one reading), so the scan passes
  // it and stops at the verb. Without a verb the scan runs off the sentence start, and both pairs
  // stay.
  Run({
      {"the verb decides the object's case over a recipient in the dative",
       "src=я n n ich f=10\nv v kauf f=01 ; p p * c32=4\nsrc=ему n n er f=30\na a neu f=11,41\nn n Tisch c32=1 f=11,41\n. . .\n",
       "src=я n n ich f=10\nv v kauf f=01 ; p p * c32=4\nsrc=ему n n er f=30\na a neu f=41\nn n Tisch c32=1 f=41\n. . .\n"},
      {"no verb before: both cases stay",
       "src=ему n n er f=30\na a neu f=11,41\nn n Tisch c32=1 f=11,41\n. . .\n",
       "src=ему n n er f=30\na a neu f=11,41\nn n Tisch c32=1 f=11,41\n. . .\n"},
  });
}

TEST_F(RussianSourceRulesTest, CommasInTheLeftContext) {
  // Worked trace for the enclosed adverb: the commas are words 2 and 4, so p = 4 > 3 and word p -
  // 2 is a comma. The cursor moves to word 2, then steps back to the numeral at word 1, giving
  // singular. With a single comma the scan stops, and number comes from lieg instead.
  Run({
      {"a comma before пожалуйста is crossed",
       "u u 1\nsrc=, ** ** ,\nsrc=пожалуйста d d bitte\nn n Buch c32=1 f=11 || n n Bücher c32=2 f=12\n. . .\n",
       "u u 1\nsrc=, ** ** ,\nsrc=пожалуйста d d bitte\nn n Buch c32=1 f=11\n. . .\n"},
      {"another comma ends the scan",
       "u u 1\nsrc=, ** ** ,\nsrc=там d d dort\nn n Buch c32=1 f=11 || n n Bücher c32=2 f=12\nv v lieg f=32\n. . .\n",
       "u u 1\nsrc=, ** ** ,\nsrc=там d d dort\nn n Bücher c32=2 f=12\nv v lieg f=32\n. . .\n"},
      {"an adverb between two commas is crossed",
       "u u 1\nsrc=, ** ** ,\nsrc=там d d dort\nsrc=, ** ** ,\nn n Buch c32=1 f=11 || n n Bücher c32=2 f=12\nv v lieg f=32\n. . .\n",
       "u u 1\nsrc=, ** ** ,\nsrc=там d d dort\nsrc=, ** ** ,\nn n Buch c32=1 f=11\nv v lieg f=32\n. . .\n"},
  });
}

}  // namespace
}  // namespace mireld
