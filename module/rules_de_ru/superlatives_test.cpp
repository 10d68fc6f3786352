/*
 * Runs AmSuperlativeAsAdverb and the am-as-time step on sentences in the testkit notation, one
 * line per word. Each case gives the input, the step run on it and the words expected after it.
 * AmWordCount decides how many words am takes, so the cases cover a single Am as well as the an +
 * dem pair the analysis usually gives.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/preposition_senses.h"
#include "module/rules_de_ru/superlatives.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using SuperlativesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Words the step empties come out as d d *. The superlative becomes an adverb whose form is the
// comparative plus всего, with the наиболее before the stem dropped first. In the meisten case the
// word starts with span=0 and no dictionary form, so its superlative row gives the Russian and the
// span becomes 1. Being a row word, it is rewritten even before the noun Äpfel, while schönsten
// before Tag is not.
TEST_F(SuperlativesTest, AmSuperlativeAsAdverb) {
  RunEdits({
      {"am read as an and dem: the comparative with всего",
       "src=sie n n она f=11\nsrc=läuft base=lauf v v бега f=31\nsrc=an p p на c30=6 c32=3\nsrc=dem t d * f=31\n"
       "src=schnellsten base=schnell a a \"наиболее быстр\"\nsrc=. !! !! .\n",
       AmSuperlativeAsAdverb,
       "src=sie n n она f=11\nsrc=läuft base=lauf v v бега f=31\nsrc=an d d * c30=6 c32=3\nsrc=dem d d * f=31\n"
       "src=schnellsten base=schnell d d \"быстрее всего\"\nsrc=. !! !! .\n"},
      {"Am at the start, a superlative the word rules made an adverb",
       "cap=1 src=Am base=am p p на c30=6 c32=3\nsrc=besten base=best d d лучшо\nsrc=gehst base=geh v v ид f=21\n"
       "src=. !! !! .\n",
       AmSuperlativeAsAdverb,
       "cap=1 src=Am base=am d d * c30=6 c32=3\nsrc=besten base=best d d \"лучше всего\"\n"
       "src=gehst base=geh v v ид f=21\nsrc=. !! !! .\n"},
      {"am meisten, which the dictionaries lack, before a noun too",
       "src=am base=am p p на c30=6 c32=3\nspan=0 src=meisten \"\" \"\" meisten\ncap=1 src=Äpfel n n яблок f=42\n"
       "src=. !! !! .\n",
       AmSuperlativeAsAdverb,
       "src=am base=am d d * c30=6 c32=3\nsrc=meisten d d \"больше всего\"\ncap=1 src=Äpfel n n яблок f=42\n"
       "src=. !! !! .\n"},
      {"a superlative before its noun stays",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=schönsten base=schön a a \"наиболее красив\"\n"
       "cap=1 src=Tag n n день f=31\nsrc=. !! !! .\n",
       AmSuperlativeAsAdverb,
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=schönsten base=schön a a \"наиболее красив\"\n"
       "cap=1 src=Tag n n день f=31\nsrc=. !! !! .\n"},
      {"an without dem is no am",
       "src=an p p на c30=6 c32=3\nsrc=den t d * f=41\nsrc=schnellsten base=schnell a a \"наиболее быстр\"\n"
       "src=. !! !! .\n",
       AmSuperlativeAsAdverb,
       "src=an p p на c30=6 c32=3\nsrc=den t d * f=41\nsrc=schnellsten base=schnell a a \"наиболее быстр\"\n"
       "src=. !! !! .\n"},
  });
}

// With the weekday Freitag, AmAsTimeOfDay keeps the preposition and changes its form and c30. With
// Abend it empties the preposition and gives the noun tc=5.
TEST_F(SuperlativesTest, AmReadAsAnDemBeforeAWeekday) {
  RunEdits({
      {"am Freitag in the middle of the sentence is в",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Freitag base=Freitag n n пятниц f=31\nsrc=. d d .\n",
       AmAsTimeOfDay,
       "src=an p p в c30=4 c32=3\nsrc=dem t d * f=31\nsrc=Freitag base=Freitag n n пятниц f=31\nsrc=. d d .\n"},
      {"am Abend: the instrumental alone",
       "src=an p p на c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Abend base=Abend n n вечер f=31\nsrc=. d d .\n",
       AmAsTimeOfDay,
       "src=an d d * c30=6 c32=3\nsrc=dem t d * f=31\nsrc=Abend base=Abend n n вечер tc=5 f=31\nsrc=. d d .\n"},
  });
}

}  // namespace
}  // namespace mireld
