/*
 * Tests the two counted-group rules on word tables, one line per word. Each case gives an input
 * table, the rule to run and the table expected after it. The CountedGroupAsObject cases check
 * that a numeral's group loses its subject cases only where its clause already has a subject
 * outside the group and a verb that is not a copula. The ObliqueQuantityAsAdjective cases check
 * when viel, wenig or einig before a plural noun is rewritten as an adjective and when it keeps
 * the dictionary's adverb.
 */
#include "module/rules_de_ru/counted_groups.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using CountedGroupsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Each unchanged case stops at a different check. Vier Frauen arbeiten has no subject outside the
// group, sind is a copula, and für stands before the numeral. Minuten is a noun of time. Einwohner
// is a measured noun right after the group, which ReadClause skips. Ich is a subject only in the
// clause before the comma, which bounds the scan.
TEST_F(CountedGroupsTest, CountedGroupAsObject) {
  // In each case that changes, every word from the numeral to its noun loses its nominative and
  // genitive pairs. After kenne and sehe, whose second member is a p entry that ReadClause counts
  // as taking an accusative object, the remaining pairs are also reordered. After helfe, which has
  // no such member, they keep their order. Digits (20, class u) open a group just as vier does,
  // and kleine between the number and the noun is passed over.
  RunEdits({
      {"Ich kenne vier Frauen: the subject is found, the group is the object",
       "src=Ich base=ich n n я tc=1 f=11\nsrc=kenne base=kenn v v зна f=11 ; p p * c30=4 c32=4\n"
       "src=vier base=vier a a четыр c30=\\x02 f=12,22,32,42\nsrc=Frauen sem=o n n женщин c30=2 f=12,22,32,42\n"
       "src=. !! !! .\n",
       CountedGroupAsObject,
       "src=Ich base=ich n n я tc=1 f=11\nsrc=kenne base=kenn v v зна f=11 ; p p * c30=4 c32=4\n"
       "src=vier base=vier a a четыр c30=\\x02 f=42,32\nsrc=Frauen sem=o n n женщин c30=2 f=42,32\nsrc=. !! !! .\n"},
      {"adjectives between, and a number in digits",
       "src=Ich base=ich n n я tc=1 f=11\nsrc=sehe base=seh v v вид f=11 ; p p * c30=4 c32=4\nsrc=20 u u 20 f=12,22,32,42\n"
       "src=kleine a a маленьк f=12,42\nsrc=Hunde n n собак c30=2 f=12,42\nsrc=. !! !! .\n",
       CountedGroupAsObject,
       "src=Ich base=ich n n я tc=1 f=11\nsrc=sehe base=seh v v вид f=11 ; p p * c30=4 c32=4\nsrc=20 u u 20 f=42,32\n"
       "src=kleine a a маленьк f=42\nsrc=Hunde n n собак c30=2 f=42\nsrc=. !! !! .\n"},
      {"a verb of no accusative object leaves the dative first: Ich helfe zwei Kollegen",
       "src=Ich base=ich n n я tc=1 f=11\nsrc=helfe base=helf v v помога f=11\n"
       "src=zwei base=zwei a a дв c30=\\x02 f=12,22,32,42\nsrc=Kollegen sem=o n n коллег c30=2 f=12,22,32,42\n"
       "src=. !! !! .\n",
       CountedGroupAsObject,
       "src=Ich base=ich n n я tc=1 f=11\nsrc=helfe base=helf v v помога f=11\n"
       "src=zwei base=zwei a a дв c30=\\x02 f=32,42\nsrc=Kollegen sem=o n n коллег c30=2 f=32,42\nsrc=. !! !! .\n"},
      {"no subject found yet: Vier Frauen arbeiten hier stays",
       "src=Vier base=vier a a четыр c30=\\x02 f=12,22,32,42\nsrc=Frauen sem=o n n женщин c30=2 f=12,22,32,42\n"
       "src=arbeiten base=arbeit v v работа f=32\nsrc=. !! !! .\n",
       CountedGroupAsObject,
       "src=Vier base=vier a a четыр c30=\\x02 f=12,22,32,42\nsrc=Frauen sem=o n n женщин c30=2 f=12,22,32,42\n"
       "src=arbeiten base=arbeit v v работа f=32\nsrc=. !! !! .\n"},
      {"a copula: Das sind drei Kollegen stays",
       "src=Das base=das n n это tc=1 f=14\nsrc=sind base=sei v v * f=32\n"
       "src=drei base=drei a a тр c30=\\x02 f=12,22,32,42\nsrc=Kollegen sem=o n n коллег c30=2 f=12,22,32,42\n"
       "src=. !! !! .\n",
       CountedGroupAsObject,
       "src=Das base=das n n это tc=1 f=14\nsrc=sind base=sei v v * f=32\n"
       "src=drei base=drei a a тр c30=\\x02 f=12,22,32,42\nsrc=Kollegen sem=o n n коллег c30=2 f=12,22,32,42\n"
       "src=. !! !! .\n"},
      {"after a preposition the case is the preposition's",
       "src=Ich base=ich n n я tc=1 f=11\nsrc=arbeite base=arbeit v v работа f=11\nsrc=für p p для c32=4\n"
       "src=drei base=drei a a тр c30=\\x02 f=12,42\nsrc=Firmen n n фирм c30=2 f=12,42\nsrc=. !! !! .\n",
       CountedGroupAsObject,
       "src=Ich base=ich n n я tc=1 f=11\nsrc=arbeite base=arbeit v v работа f=11\nsrc=für p p для c32=4\n"
       "src=drei base=drei a a тр c30=\\x02 f=12,42\nsrc=Firmen n n фирм c30=2 f=12,42\nsrc=. !! !! .\n"},
      {"a stretch of time: Meine Uhr geht fünf Minuten vor",
       "src=Uhr n n час tc=1 f=13\nsrc=geht base=geh v v ид f=31\nsrc=fünf base=fünf a a пят c30=\\x02 f=12,22,32,42\n"
       "src=Minuten base=Minute n n минут c30=2 f=12,22,32,42\nsrc=vor p p вперед\nsrc=. !! !! .\n",
       CountedGroupAsObject,
       "src=Uhr n n час tc=1 f=13\nsrc=geht base=geh v v ид f=31\nsrc=fünf base=fünf a a пят c30=\\x02 f=12,22,32,42\n"
       "src=Minuten base=Minute n n минут c30=2 f=12,22,32,42\nsrc=vor p p вперед\nsrc=. !! !! .\n"},
      {"a noun right after the group is what it counts, no subject: zwei Millionen Einwohner",
       "src=Stadt n n город f=13,43\nsrc=hat base=hab v v име f=31\nsrc=zwei base=zwei a a дв c30=\\x02 f=12,22,32,42\n"
       "src=Millionen base=Million n n миллион c30=2 f=12,22,32,42\nsrc=Einwohner sem=o n n жител tc=1 f=11,12,42\n"
       "src=. !! !! .\n",
       CountedGroupAsObject,
       "src=Stadt n n город f=13,43\nsrc=hat base=hab v v име f=31\nsrc=zwei base=zwei a a дв c30=\\x02 f=12,22,32,42\n"
       "src=Millionen base=Million n n миллион c30=2 f=12,22,32,42\nsrc=Einwohner sem=o n n жител tc=1 f=11,12,42\n"
       "src=. !! !! .\n"},
      {"the subject of another clause does not count",
       "src=Ich base=ich n n я tc=1 f=11\nsrc=glaube base=glaub v v дума f=11\nsrc=, !! !! ,\n"
       "src=dass base=dass c c что\nsrc=drei base=drei a a тр c30=\\x02 f=12,22,32,42\n"
       "src=Kinder n n дет c30=2 f=12,22,32,42\nsrc=spielen base=spiel v v игра f=32\nsrc=. !! !! .\n",
       CountedGroupAsObject,
       "src=Ich base=ich n n я tc=1 f=11\nsrc=glaube base=glaub v v дума f=11\nsrc=, !! !! ,\n"
       "src=dass base=dass c c что\nsrc=drei base=drei a a тр c30=\\x02 f=12,22,32,42\n"
       "src=Kinder n n дет c30=2 f=12,22,32,42\nsrc=spielen base=spiel v v игра f=32\nsrc=. !! !! .\n"},
  });
}

// A quantity that is rewritten gets class a, its row's stem (мног, немног, нескольк) and the key
// k1=05. Where no preposition or article governs it, its own f list and its noun's are also
// narrowed to the pair of the case its ending gives.
TEST_F(CountedGroupsTest, ObliqueQuantityAsAdjective) {
  // The form class picks the case: fc=43 (kStrongDative) gives the dative and fc=51
  // (kStrongGenitive) the genitive. viele with fc=23 and nothing before it matches neither, so it
  // stays. After mit the f lists stay as they are, because a governed group takes its case from
  // the preposition. durch einige stays because ObliqueCaseSettled rejects the case durch governs.
  // vielen Spaß stays because Spaß's first pair is not plural, so PluralNounAfter returns 0.
  RunEdits({
      {"Er hilft vielen Menschen: the dative plural, мног- agreeing",
       "src=Er base=er n n он tc=1 f=11\nsrc=hilft base=helf v v помога f=31\n"
       "src=vielen base=viel a d много fc=43 f=32,42\nsrc=Menschen base=Mensch n n люд c30=2 f=42,32,22\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=Er base=er n n он tc=1 f=11\nsrc=hilft base=helf v v помога f=31\n"
       "src=vielen base=viel a a мног fc=43 k1=05 f=32\nsrc=Menschen base=Mensch n n люд c30=2 f=32\nsrc=. !! !! .\n"},
      {"die Meinung vieler Menschen: the genitive plural",
       "src=Meinung n n мнени f=13\nsrc=vieler base=viel a d много fc=51 f=22\n"
       "src=Menschen base=Mensch n n люд c30=2 f=42,22\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=Meinung n n мнени f=13\nsrc=vieler base=viel a a мног fc=51 k1=05 f=22\n"
       "src=Menschen base=Mensch n n люд c30=2 f=22\nsrc=. !! !! .\n"},
      {"after a preposition the preposition gives the case: mit wenigen Leuten",
       "src=mit p p с c30=5 c32=3\nsrc=wenigen base=wenig a d мало fc=43 f=32\n"
       "src=Leuten base=Leute n n люд c30=2 f=32\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=mit p p с c30=5 c32=3\nsrc=wenigen base=wenig a a немног fc=43 k1=05 f=32\n"
       "src=Leuten base=Leute n n люд c30=2 f=32\nsrc=. !! !! .\n"},
      {"einige and mehrere are несколько, declined alike: mit einigen Freunden → с несколькими друзьями",
       "src=mit p p с c30=5 c32=3\nsrc=einigen base=einig a d несколько fc=43 f=32\n"
       "src=Freunden base=Freund n n друз c30=2 f=32\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=mit p p с c30=5 c32=3\nsrc=einigen base=einig a a нескольк fc=43 k1=05 f=32\n"
       "src=Freunden base=Freund n n друз c30=2 f=32\nsrc=. !! !! .\n"},
      {"несколько has no plural adjective's accusative: durch einige Straßen stays (через несколько улиц)",
       "src=durch p p через c30=4\nsrc=einige base=einig a d несколько fc=23 f=42\n"
       "src=Straßen base=Straße n n улиц c30=2 f=42\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=durch p p через c30=4\nsrc=einige base=einig a d несколько fc=23 f=42\n"
       "src=Straßen base=Straße n n улиц c30=2 f=42\nsrc=. !! !! .\n"},
      {"the nominative and accusative keep много and the genitive: viele Bücher",
       "src=hat base=hab v v име f=31\nsrc=viele base=viel a d много fc=23 f=12,42\n"
       "src=Bücher base=Buch n n книг c30=2 f=12,42\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=hat base=hab v v име f=31\nsrc=viele base=viel a d много fc=23 f=12,42\n"
       "src=Bücher base=Buch n n книг c30=2 f=12,42\nsrc=. !! !! .\n"},
      {"a singular noun is no counted group: vielen Spaß",
       "src=vielen base=viel a d много fc=43 f=41\nsrc=Spaß n n удовольстви f=41\nsrc=. !! !! .\n",
       ObliqueQuantityAsAdjective,
       "src=vielen base=viel a d много fc=43 f=41\nsrc=Spaß n n удовольстви f=41\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
