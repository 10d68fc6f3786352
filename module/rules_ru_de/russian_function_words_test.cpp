/*
 * Table-driven checks of RussianFunctionWordRules. Each case gives a name, an input sentence and
 * the sentence expected after the pass. In the sentence text, newlines separate words and ||
 * separates a word's readings. Run feeds every case through RunPass in the Russian-to-German
 * direction. Each test groups the cases for one kind of choice the pass makes between a word's
 * readings, or for one kind of rewrite of its features or text.
 */
#include "module/rules_ru_de/russian_function_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds only Run, so every group below shares one direction and one pass.
class RussianFunctionWordsTest : public testkit::ContextCaseTest {
 protected:
  void Run(const std::vector<PassCase>& cases) {
    // The pass is given as a function pointer, so RunPass applies RussianFunctionWordRules itself
    // to each case's input.
    RunPass(cases, testkit::Direction::RussianToGerman, &RussianFunctionWordRules);
  }
};

// A word read as adjective or noun is settled by its neighbours. Alone, or last after a
// preposition or after an adjective, it keeps only the noun. Last after a verb, or after the
// adverb очень, it keeps both readings.
TEST_F(RussianFunctionWordsTest, NounOrAdjectiveAtTheEdges) {
  Run({
      {"one-word sentence loses its adjective readings", "src=русский a a russisch f=11 || src=русский n n Russe f=11\n. . .\n",
       "src=русский n n Russe f=11\n. . .\n"},
      {"last word after a preposition", "src=в p p in c32=6\nsrc=русском a a russisch f=61 || src=русском n n Russe f=61\n. . .\n",
       "src=в p p in c32=6\nsrc=русском n n Russe f=61\n. . .\n"},
      {"last word after a verb keeps both",
       "src=вижу v v seh f=11\nsrc=русского a a russisch f=41 || n n Russe f=41\n. . .\n",
       "src=вижу v v seh f=11\nsrc=русского a a russisch f=41 || n n Russe f=41\n. . .\n"},
      {"last word after an adjective is its noun",
       "src=сильные a a stark f=12\nsrc=животные a a tierisch f=12 || src=животные n n Tier f=12\n. . .\n",
       "src=сильные a a stark f=12\nsrc=животные n n Tier f=12\n. . .\n"},
      {"after a word that may be no adjective: both stay",
       "src=очень d d sehr\nsrc=русские a a russisch f=12 || src=русские n n Russe f=12\n. . .\n",
       "src=очень d d sehr\nsrc=русские a a russisch f=12 || src=русские n n Russe f=12\n. . .\n"},
  });
}

// Before a noun, the adjective wins when one of its feature pairs matches that noun's, whatever
// comes after the noun. A genitive noun such as завода right after it leaves only the noun reading
// of рабочие.
TEST_F(RussianFunctionWordsTest, NounOrAdjectiveBeforeANoun) {
  Run({
      {"a noun it agrees with: the adjective, whatever follows the noun",
       "src=в p p in c32=6\nsrc=прошлом a a vorig f=61,64 || src=прошлом n n Vergangenheit f=64\n"
       "src=году n n Jahr f=61\nsrc=мы n n wir\nv v sei f=02\n. . .\n",
       "src=в p p in c32=6\nsrc=прошлом a a vorig f=61,64\nsrc=году n n Jahr f=61\nsrc=мы n n wir\nv v sei f=02\n. . .\n"},
      {"a subject's noun in the nominative it agrees with, a verb after: the adjective",
       "src=взрослые a a erwachsen f=12,42 || src=взрослые n n Erwachsene f=12,42\nsrc=люди n n Mensch f=12\n"
       "v v mach f=32\n. . .\n",
       "src=взрослые a a erwachsen f=12,42\nsrc=люди n n Mensch f=12\nv v mach f=32\n. . .\n"},
      {"a genitive after it: the noun",
       "src=рабочие a a arbeitend f=12,42 || src=рабочие n n Arbeiter f=12,42\nsrc=завода n n Werk f=21\n"
       "v v streik f=32\n. . .\n",
       "src=рабочие n n Arbeiter f=12,42\nsrc=завода n n Werk f=21\nv v streik f=32\n. . .\n"},
  });
}

// The feature pairs on a pronoun's noun readings are replaced by the pronoun's own cases, whatever
// pairs the input carried. мне's adverb reading keeps its f=11, so only noun readings are
// rewritten.
TEST_F(RussianFunctionWordsTest, ObliquePronounsGetTheirCases) {
  Run({
      {"им: instrumental singular or dative plural", "src=им n n ihnen f=11,11\nv v helf f=31\n. . .\n",
       "src=им n n ihnen f=51,32\nv v helf f=31\n. . .\n"},
      {"ним: instrumental only", "src=ним n n ihm f=12,12\nv v geh f=31\n. . .\n",
       "src=ним n n ihm f=51|12\nv v geh f=31\n. . .\n"},
      {"нас: three pairs", "src=нас n n uns f=12,12,12\nv v seh f=31\n. . .\n",
       "src=нас n n uns f=22,42,42\nv v seh f=31\n. . .\n"},
      {"only noun readings", "src=мне n n mir f=11,11 || src=мне d d mir f=11\nv v geb f=31\n. . .\n",
       "src=мне n n mir f=31,61 || src=мне d d mir f=11\nv v geb f=31\n. . .\n"},
  });
}

// For его, ее and их, read as owner or as pronoun, the possessive stays directly before a noun or
// with an adjective between. Before an adverb or last in the sentence, the pronoun stays and its
// pairs get the pronoun cases.
TEST_F(RussianFunctionWordsTest, OwnerBeforeItsNoun) {
  Run({
      {"before a noun: the owner", "src=его a a sein f=11 || src=его n n er f=11\nsrc=брат n n Bruder f=11\n. . .\n",
       "src=его a a sein f=11\nsrc=брат n n Bruder f=11\n. . .\n"},
      {"an adjective between",
       "src=ее a a ihr f=11 || src=ее n n sie f=13\nsrc=новый a a neu f=11\nsrc=дом n n Haus f=11\n. . .\n",
       "src=ее a a ihr f=11\nsrc=новый a a neu f=11\nsrc=дом n n Haus f=11\n. . .\n"},
      {"before an adverb: the pronoun",
       "src=видел v v seh f=01\nsrc=их a a ihr f=11 || src=их n n sie f=12,12\nsrc=вчера d d gestern\n. . .\n",
       "src=видел v v seh f=01\nsrc=их n n sie f=22,42\nsrc=вчера d d gestern\n. . .\n"},
      {"last in the sentence: the pronoun",
       "src=люблю v v lieb f=11\nsrc=его a a sein f=11 || src=его n n er f=11,11\n. . .\n",
       "src=люблю v v lieb f=11\nsrc=его n n er f=21,41\n. . .\n"},
  });
}

// After не, смог becomes the verb only when an infinitive follows. With no infinitive after it, or
// with no не before it, both readings remain.
TEST_F(RussianFunctionWordsTest, VerbAfterNe) {
  Run({
      {"не смог before an infinitive: the verb",
       "src=он n n er\nsrc=не d d nicht\nsrc=смог n n Smog f=11 || src=смог v v könn f=01\nsrc=прийти v v komm f=00\n. . .\n",
       "src=он n n er\nsrc=не d d nicht\nsrc=смог v v könn f=01\nsrc=прийти v v komm f=00\n. . .\n"},
      {"no infinitive after it: the noun stays",
       "src=это n n das\nsrc=не d d nicht\nsrc=стекло n n Glas f=14 || src=стекло v v herabfließ f=04\n. . .\n",
       "src=это n n das\nsrc=не d d nicht\nsrc=стекло n n Glas f=14 || src=стекло v v herabfließ f=04\n. . .\n"},
      {"without не: nothing changes",
       "src=смог n n Smog f=11 || src=смог v v könn f=01\nsrc=прийти v v komm f=00\n. . .\n",
       "src=смог n n Smog f=11 || src=смог v v könn f=01\nsrc=прийти v v komm f=00\n. . .\n"},
  });
}

// с тем чтобы, with or without the comma, turns each leading word into a * placeholder and чтобы
// into damit. Так как at the start keeps only its conjunction reading, written Da.
TEST_F(RussianFunctionWordsTest, Conjunctions) {
  Run({
      {"с тем чтобы", "src=с p p mit\nsrc=тем a a dem\nsrc=чтобы 2 2 um\nv v geh\n. . .\n",
       "src=* d d *\nsrc=* d d *\nsrc=* 2 2 damit\nv v geh\n. . .\n"},
      {"с тем , чтобы",
       "v v arbeit\nsrc=с p p mit\nsrc=тем a a dem\nsrc=, , , ,\nsrc=чтобы 2 2 um\nv v geh\n. . .\n",
       "v v arbeit\nsrc=* d d *\nsrc=* d d *\nsrc=* d d *\nsrc=* 2 2 damit\nv v geh\n. . .\n"},
      {"так как at the start", "cap=1 src=\"Так как\" 2 2 weil || d d so\nv v geh\n. . .\n",
       "cap=1 src=\"Так как\" 2 2 Da\nv v geh\n. . .\n"},
  });
}

// This verb reading of это goes when other readings exist. Before окно, whose pair matches the
// adjective's, only the adjective is left. A verb reading that is the word's only reading is kept.
TEST_F(RussianFunctionWordsTest, EtoIsAPronoun) {
  Run({
      {"a verb reading of это goes",
       "src=это d v handel || src=это n n das || src=это a a dies f=14\nsrc=вода n n Wasser f=13\n. . .\n",
       "src=это n n das || src=это a a dies f=14\nsrc=вода n n Wasser f=13\n. . .\n"},
      {"before a neuter noun the adjective stays",
       "src=это d v handel || src=это n n das || src=это a a dies f=14\nsrc=окно n n Fenster f=14\n. . .\n",
       "src=это a a dies f=14\nsrc=окно n n Fenster f=14\n. . .\n"},
      {"a lone verb reading stays", "src=это d v handel\nsrc=вода n n Wasser f=13\n. . .\n",
       "src=это d v handel\nsrc=вода n n Wasser f=13\n. . .\n"},
  });
}

// вы drops its euch reading only when Sie and ihr carry pairs; when Sie has none, every reading
// stays.
TEST_F(RussianFunctionWordsTest, PronounReadings) {
  Run({
      {"вы keeps Sie and ihr with pairs",
       "src=вы n n Sie f=11 || src=вы n n ihr f=12 || src=вы n n euch f=41\nv v geh\n. . .\n",
       "src=вы n n Sie f=11 || src=вы n n ihr f=12\nv v geh\n. . .\n"},
      {"вы without pairs on them keeps all", "src=вы n n Sie || src=вы n n euch f=41\nv v geh\n. . .\n",
       "src=вы n n Sie || src=вы n n euch f=41\nv v geh\n. . .\n"},
      {"это before a neuter noun is its modifier",
       "src=это n n das f=11 || src=это a a dieses f=14\nsrc=окно n n Fenster f=14\n. . .\n",
       "src=это a a dieses f=14\nsrc=окно n n Fenster f=14\n. . .\n"},
  });
}

// после keeps only the preposition, both after a verb and at the sentence start.
TEST_F(RussianFunctionWordsTest, PosleAsPrepositionOrNoun) {
  Run({
      {"after a verb: the preposition", "v v komm f=31\nsrc=после p p nach c32=2 || src=после n n Nachher f=11\nn n Essen f=24\n. . .\n",
       "v v komm f=31\nsrc=после p p nach c32=2\nn n Essen f=24\n. . .\n"},
      {"at the start: the preposition", "src=после p p nach c32=2 || src=после n n Nachher f=11\nn n Essen f=24\n. . .\n",
       "src=после p p nach c32=2\nn n Essen f=24\n. . .\n"},
  });
}

// A sem=& phrase looks further on for its second word, here past an adjective. When that word is
// found, the phrase keeps its first part and its second slot becomes empty quotes. The found word
// takes the second part's German and c32 value. When it is not found, the phrase reading is
// dropped; as the only reading, it is kept.
TEST_F(RussianFunctionWordsTest, PhrasesWhoseWordsStandApart) {
  Run({
      {"& phrase found over an adjective",
       "src=\"брать верх\" sem=& v v \"die Oberhand\" c32=1 ; n n gewinn c32=4 || v v nehm\na a gross\nsrc=верх n n Spitze\n. . .\n",
       "src=\"брать верх\" sem=& v v \"die Oberhand\" c32=1 ; \"\" \"\" \"\"\na a gross\n"
       "src=верх n n gewinn c32=4 f=41\n. . .\n"},
      {"& phrase not found is dropped", "src=\"брать верх\" sem=& v v nehm || v v nehm\nn n Buch\n. . .\n",
       "v v nehm\nn n Buch\n. . .\n"},
      {"& phrase alone is kept", "src=\"брать верх\" sem=& v v nehm\nn n Buch\n. . .\n",
       "src=\"брать верх\" sem=& v v nehm\nn n Buch\n. . .\n"},
  });
}

// A sem=* phrase places its later parts on the matching words in order, skipping x. If the
// sentence ends before every part is placed, the phrase reading is dropped and the other readings
// stay.
TEST_F(RussianFunctionWordsTest, PhrasesOfSeveralWordsStandingApart) {
  Run({
      {"* phrase found two words on",
       "src=\"a b c\" sem=* d d nicht ; d d nur ; c c sondern || d d nein\nsrc=x n n Haus\nsrc=b d d y\nsrc=c d d z\n. . .\n",
       "src=\"a b c\" sem=* d d nicht ; \"\" \"\" \"\" ; \"\" \"\" \"\"\nsrc=x n n Haus\nd d nur\nc c sondern\n. . .\n"},
      {"* phrase running past the last word is not found",
       "src=\"a b c\" sem=* d d nicht ; d d nur ; c c sondern || d d nein\nsrc=x n n Haus\nsrc=b d d y\n. . .\n",
       "d d nein\nsrc=x n n Haus\nsrc=b d d y\n. . .\n"},
  });
}

}  // namespace
}  // namespace mireld
