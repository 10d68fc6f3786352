/*
 * Runs each of the four comparative steps on small word tables and compares the table after the
 * step with an expected one. Each case gives a name, the input table with one row per word, the
 * step to run, and the expected table. A case that must change nothing repeats its input as its
 * expected table, so a guard that stops firing shows up as a changed row. Where a step acts, the
 * expected row differs only in its class letters and its Russian form.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/comparatives.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ComparativesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Each case meets a different guard. sauber against base sauber is no longer than its base, so
// ComparativeOfBase refuses it. teuer keeps teu, adds its last r and then er, which gives teurer.
// guter stays because Wein is a noun written with a capital, so it starts a noun group. erster
// passes the ending test as erst plus er, so whether it stays depends on the base check that
// follows.
TEST_F(ComparativesTest, PredicateComparative) {
  // In the weniger case the row after it is ich, a noun row in lower case, so it starts no noun
  // group. The row is an adverb (d), so мало goes to RussianComparativeOfAdverb and comes out as
  // меньше. For Lieber, the salutation guard skips the word only at position 1 and only when the
  // next word has a capital. Before spät it therefore becomes дороже.
  RunEdits({
      {"after the copula, before als",
       "src=ist base=sei v v *\nsrc=einfacher base=einfach a a прост k1=01\nsrc=als base=als c c когда\n"
       "src=. !! !! .\n",
       PredicateComparative,
       "src=ist base=sei v v *\nsrc=einfacher base=einfach d d проще\nsrc=als base=als c c когда\nsrc=. !! !! .\n"},
      {"an umlaut, a stem from another root",
       "src=ist base=sei v v *\nsrc=größer base=groß a a больш k1=01\nsrc=. !! !! .\n", PredicateComparative,
       "src=ist base=sei v v *\nsrc=größer base=groß d d больше\nsrc=. !! !! .\n"},
      {"an -er base loses its e",
       "src=ist base=sei v v *\nsrc=teurer base=teuer a a дорог k1=01\nsrc=. !! !! .\n", PredicateComparative,
       "src=ist base=sei v v *\nsrc=teurer base=teuer d d дороже\nsrc=. !! !! .\n"},
      {"a Russian adverb of quantity", "src=desto base=desto d d тем\nsrc=weniger base=wenig d d мало\n"
                                       "src=ich base=ich n n я f=11\nsrc=schlafe base=schlaf v v сп\nsrc=. !! !! .\n",
       PredicateComparative,
       "src=desto base=desto d d тем\nsrc=weniger base=wenig d d меньше\nsrc=ich base=ich n n я f=11\n"
       "src=schlafe base=schlaf v v сп\nsrc=. !! !! .\n"},
      {"before its noun the ending is the strong one",
       "src=ist base=sei v v *\nsrc=guter base=gut a a хорош k1=01\ncap=1 src=Wein base=Wein n n вин\n"
       "src=. !! !! .\n",
       PredicateComparative,
       "src=ist base=sei v v *\nsrc=guter base=gut a a хорош k1=01\ncap=1 src=Wein base=Wein n n вин\n"
       "src=. !! !! .\n"},
      {"a letter's salutation before the name the word rules wrote (Lieber Peter,: Дорогой)",
       "cap=1 src=Lieber base=lieb a a дорог f=11\ncap=1 src=Peter d d Петер\nsrc=, d d ,\n", PredicateComparative,
       "cap=1 src=Lieber base=lieb a a дорог f=11\ncap=1 src=Peter d d Петер\nsrc=, d d ,\n"},
      {"... but not before a word in lower case (Lieber spät als nie)",
       "cap=1 src=Lieber base=lieb a a дорог\nsrc=spät base=spät d d поздно\nsrc=. !! !! .\n", PredicateComparative,
       "cap=1 src=Lieber base=lieb d d дороже\nsrc=spät base=spät d d поздно\nsrc=. !! !! .\n"},
      {"an ordinal that stands for a noun",
       "src=als base=als c c когда\nsrc=erster base=erst a a перв k1=01\nsrc=. !! !! .\n", PredicateComparative,
       "src=als base=als c c когда\nsrc=erster base=erst a a перв k1=01\nsrc=. !! !! .\n"},
      {"an adjective whose base ends in -er itself",
       "src=ist base=sei v v *\nsrc=sauber base=sauber a a чист k1=01\nsrc=. !! !! .\n", PredicateComparative,
       "src=ist base=sei v v *\nsrc=sauber base=sauber a a чист k1=01\nsrc=. !! !! .\n"},
  });
}

// viel becomes гораздо only when IsComparativeWord accepts the word right after it.
TEST_F(ComparativesTest, MuchBeforeComparative) {
  // zu is an adverb whose word equals its base, so ComparativeOfBase rejects it, and viel keeps
  // много.
  RunEdits({
      {"viel mehr", "src=viel base=viel d d много || src=viel base=viel d d гораздо\nsrc=mehr base=mehr d d больше\n"
                    "src=. !! !! .\n",
       MuchBeforeComparative, "src=viel base=viel d d гораздо\nsrc=mehr base=mehr d d больше\nsrc=. !! !! .\n"},
      {"viel before a plain adverb stays",
       "src=viel base=viel d d много\nsrc=zu base=zu d d слишком\nsrc=. !! !! .\n", MuchBeforeComparative,
       "src=viel base=viel d d много\nsrc=zu base=zu d d слишком\nsrc=. !! !! .\n"},
  });
}

// The backward scan from als stops at the first comparative or at a clause boundary, whichever
// comes first.
TEST_F(ComparativesTest, AlsAfterComparative) {
  // In the first case the scan goes back through Krieg and über and reaches mehr. In the second,
  // the comma makes the scan start two words back, and kleineres counts because its form begins
  // with более. In the third, nothing from auf back to stand is a comparative, so als stays когда.
  RunEdits({
      {"a comparative word before als in its clause",
       "src=weiß base=wiss v v зна\nsrc=mehr base=mehr d d больше\nsrc=über base=über p p о\n"
       "src=Krieg base=Krieg n n войн f=41\nsrc=als base=als c c когда\nsrc=du base=du n n ты f=11\nsrc=. !! !! .\n",
       AlsAfterComparative,
       "src=weiß base=wiss v v зна\nsrc=mehr base=mehr d d больше\nsrc=über base=über p p о\n"
       "src=Krieg base=Krieg n n войн f=41\nsrc=als base=als d d чем\nsrc=du base=du n n ты f=11\nsrc=. !! !! .\n"},
      {"a clause of its own after the comma",
       "src=kleineres base=klein a a \"более маленьк\"\nsrc=Zimmer base=Zimmer n n комнат\nsrc=, ** ** ,\n"
       "src=als base=als c c когда\nsrc=ich base=ich n n я f=11\nsrc=dachte base=denk v v дума\nsrc=. !! !! .\n",
       AlsAfterComparative,
       "src=kleineres base=klein a a \"более маленьк\"\nsrc=Zimmer base=Zimmer n n комнат\nsrc=, ** ** ,\n"
       "src=als base=als d d чем\nsrc=ich base=ich n n я f=11\nsrc=dachte base=denk v v дума\nsrc=. !! !! .\n"},
      {"no comparative: als stays",
       "src=stand base=steh v v встал\nsrc=auf base=auf d d *\nsrc=, ** ** ,\nsrc=als base=als c c когда\n"
       "src=er base=er n n он f=11\nsrc=kam base=komm v v пришёл\nsrc=. !! !! .\n",
       AlsAfterComparative,
       "src=stand base=steh v v встал\nsrc=auf base=auf d d *\nsrc=, ** ** ,\nsrc=als base=als c c когда\n"
       "src=er base=er n n он f=11\nsrc=kam base=komm v v пришёл\nsrc=. !! !! .\n"},
  });
}

// als must be a conjunction (c) and have no verb before the clause ends. Lehrer and the full stop
// leave it free, while kam keeps it когда.
TEST_F(ComparativesTest, AlsBeforeNounGroup) {
  RunEdits({
      {"no verb after als: как",
       "src=arbeitet base=arbeit v v работа\nsrc=als base=als c c когда\nsrc=Lehrer base=Lehrer n n учител f=11\n"
       "src=. !! !! .\n",
       AlsBeforeNounGroup,
       "src=arbeitet base=arbeit v v работа\nsrc=als base=als d d как\nsrc=Lehrer base=Lehrer n n учител f=11\n"
       "src=. !! !! .\n"},
      {"a clause: als stays когда",
       "src=als base=als c c когда\nsrc=er base=er n n он f=11\nsrc=kam base=komm v v пришёл\nsrc=, ** ** ,\n"
       "src=lachte base=lach v v смеял\nsrc=. !! !! .\n",
       AlsBeforeNounGroup,
       "src=als base=als c c когда\nsrc=er base=er n n он f=11\nsrc=kam base=komm v v пришёл\nsrc=, ** ** ,\n"
       "src=lachte base=lach v v смеял\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
