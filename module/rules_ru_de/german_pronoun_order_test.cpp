/*
 * Tests ObjectPronounBeforeAdverbs on sentences laid out as the clause order leaves them, with the
 * verb at the end. An oblique personal pronoun right after adverbs should move before them when a
 * finite verb, a subject pronoun, a comma or a subordinator stands before the adverbs. The later
 * cases show where it stays: after a noun, after a focus particle or nicht, as a possessive, as a
 * nominative a rule made, and when adverbs open the clause.
 */
#include "module/rules_ru_de/german_pronoun_order.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Adds nothing to testkit::ContextCaseTest, which supplies RunGermanText.
class GermanPronounOrderTest : public testkit::ContextCaseTest {};

// The sentences as the clause order leaves them: the verb at the end.
TEST_F(GermanPronounOrderTest, ObjectPronounBeforeAdverbs) {
  // Traces: in er hilft immer sehr uns the walk goes back from uns over sehr and immer to hilft, a
  // verb, and uns moves right after it. ничего is passed like an adverb because it is a negative
  // pronoun. In heute morgens ihn the walk runs past the sentence's first word, so nothing moves.
  RunGermanText(ObjectPronounBeforeAdverbs,
                {
                    {"after the finite verb, before an adverb of time",
                     "src=я n n ich f=11\nsrc=увижу v v werde f=11\nsrc=завтра d d morgen\nsrc=его n n ihn f=41\n"
                     "src=увижу v v sehen f=00\nsrc=. . . .\n",
                     "ich werde ihn morgen sehen ."},
                    {"a dative before two adverbs",
                     "src=он n n er f=11\nsrc=помогает v v hilft f=31\nsrc=всегда d d immer\nsrc=очень d d sehr\n"
                     "src=нам n n uns f=32\nsrc=. . . .\n",
                     "er hilft uns immer sehr ."},
                    {"after the comma of a zu-infinitive",
                     "src=мы n n wir f=12\nsrc=надеемся w w hoffen f=12\nsrc=, , , ,\nsrc=снова d d wieder\n"
                     "src=Вас n n Sie f=42\nsrc=увидеть v v \"zu sehen\" f=00\nsrc=. . . .\n",
                     "wir hoffen , Sie wieder zu sehen ."},
                    {"past the slot a moved verb left",
                     "src=я n n ich f=11\nsrc=хочу v v will f=11\nsrc=снова d d wieder\nsrc=увидеть d d *\n"
                     "src=тебя n n dich f=41\nsrc=увидеть v v sehen f=00\nsrc=. . . .\n",
                     "ich will dich wieder sehen ."},
                    {"before a negative pronoun",
                     "src=они n n sie f=12\nsrc=рассказали v v \"haben erzählt\" f=02\nsrc=ничего n n nichts f=41\n"
                     "src=нам n n uns f=32\nsrc=. . . .\n",
                     "sie haben erzählt uns nichts ."},
                    {"not before a noun",
                     "src=я n n ich f=11\nsrc=дал v v gab f=01\nsrc=книгу n n \"das Buch\" f=43\nsrc=ему n n ihm f=31\n"
                     "src=. . . .\n",
                     "ich gab das Buch ihm ."},
                    {"a focus particle keeps its pronoun",
                     "src=я n n ich f=11\nsrc=вижу v v sehe f=11\nsrc=только d d nur\nsrc=его n n ihn f=41\n"
                     "src=. . . .\n",
                     "ich sehe nur ihn ."},
                    {"nicht keeps its pronoun",
                     "src=я n n ich f=11\nsrc=вижу v v sehe f=11\nsrc=не d d nicht\nsrc=его n n ihn f=41\n"
                     "src=. . . .\n",
                     "ich sehe nicht ihn ."},
                    {"a possessive is no object",
                     "src=я n n ich f=11\nsrc=вижу v v sehe f=11\nsrc=часто d d oft\nsrc=его a a seinen f=41\n"
                     "src=брата n n Bruder f=41\nsrc=. . . .\n",
                     "ich sehe oft seinen Bruder ."},
                    {"a pronoun a rule made a nominative stays",
                     "src=она n n sie f=13\nsrc=моложе v v \"ist jünger\" f=31\nsrc=чем d d als\n"
                     "src=меня n n ich f=11\nsrc=. . . .\n",
                     "sie ist jünger als ich ."},
                    {"adverbs opening the clause: no middle field before them",
                     "src=сегодня d d heute\nsrc=утром d d morgens\nsrc=его n n ihn f=41\nsrc=видели v v sah f=02\n"
                     "src=. . . .\n",
                     "heute morgens ihn sah ."},
                });
}

}  // namespace
}  // namespace mireld
