/*
 * Tests the five clause rules on word tables written as text, one line per word. Each case gives a
 * name, the input table, the rule and the expected table. A line that moves shows where the rule
 * placed the word, and a changed f= field or Russian form shows what it rewrote. Cases where input
 * and expected output are the same are ones the rule must leave alone.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/subordinate_clauses.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using SubordinateClausesTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The cases cover a noun subject with an object, an article before the subject, solange, a finite
// verb after an infinitive that stays last, nicht before a past verb, and a participle. In the
// nicht case, dass Tom nicht schwimmen konnte has subject 2 and verb 5; nicht at 3 becomes the
// anchor and konnte moves behind it. In the participle case the word moved is gelesen, not hat
// after it. The ihm and und cases expect no change.
TEST_F(SubordinateClausesTest, VerbAfterSubjectInClause) {
  RunEdits({
      {"dass: the verb after a noun subject",
       "src=wissen v v зна f=32\nsrc=, ** ** ,\nsrc=dass c c что\nsrc=Bienen n n пчел c30=2 f=12\n"
       "src=Honig n n мед c30=1 f=41\nsrc=trinken v v п f=32\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=wissen v v зна f=32\nsrc=, ** ** ,\nsrc=dass c c что\nsrc=Bienen n n пчел c30=2 f=12\n"
       "src=trinken v v п f=32\nsrc=Honig n n мед c30=1 f=41\nsrc=. !! !! .\n"},
      {"als with an article before the subject, the clause ending in a full stop",
       "src=als c c когда\nsrc=das t d *\nsrc=Telefon n n телефон c30=1 f=14\nsrc=gestern d d вчера\n"
       "src=klingelte v v звон f=31\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=als c c когда\nsrc=das t d *\nsrc=Telefon n n телефон c30=1 f=14\nsrc=klingelte v v звон f=31\n"
       "src=gestern d d вчера\nsrc=. !! !! .\n"},
      {"solange, as every subordinator: solange er nicht kommen konnte → пока он не мог прийти",
       "src=solange c c пока\nsrc=er n n он f=11\nsrc=nicht d d не\nsrc=kommen v v прийти f=00\n"
       "src=konnte v v мог f=01\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=solange c c пока\nsrc=er n n он f=11\nsrc=nicht d d не\nsrc=konnte v v мог f=01\n"
       "src=kommen v v прийти f=00\nsrc=. !! !! .\n"},
      {"the finite verb after an infinitive: the infinitive stays last",
       "src=dass c c что\nsrc=er n n он f=11\nsrc=morgen d d завтра\nsrc=kommen v v прийти f=00\n"
       "src=kann v v мож f=31\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=dass c c что\nsrc=er n n он f=11\nsrc=kann v v мож f=31\nsrc=morgen d d завтра\n"
       "src=kommen v v прийти f=00\nsrc=. !! !! .\n"},
      {"a past verb after nicht: не stays before it",
       "src=dass c c что\nsrc=Tom n n Том c30=1 f=11\nsrc=nicht d d не\nsrc=schwimmen v v плавать f=00\n"
       "src=konnte v v мог f=01\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=dass c c что\nsrc=Tom n n Том c30=1 f=11\nsrc=nicht d d не\nsrc=konnte v v мог f=01\n"
       "src=schwimmen v v плавать f=00\nsrc=. !! !! .\n"},
      {"a participle before its emptied auxiliary goes after the subject",
       "src=dass c c что\nsrc=er n n он f=11\nsrc=das t d *\nsrc=Buch n n книг c30=3 f=44\n"
       "src=gelesen v v прочита f=01\nsrc=hat d d * vk=\" \"\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=dass c c что\nsrc=er n n он f=11\nsrc=gelesen v v прочита f=01\nsrc=das t d *\n"
       "src=Buch n n книг c30=3 f=44\nsrc=hat d d * vk=\" \"\nsrc=. !! !! .\n"},
      {"no subject after the conjunction: left alone",
       "src=dass c c что\nsrc=ihm n n ему f=31\nsrc=geholfen v v помог f=00\nsrc=wird v v будет f=31\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=dass c c что\nsrc=ihm n n ему f=31\nsrc=geholfen v v помог f=00\nsrc=wird v v будет f=31\nsrc=. !! !! .\n"},
      {"a main clause is no subordinate one",
       "src=und c c и\nsrc=er n n он f=11\nsrc=kommt v v приход f=31\nsrc=heute d d сегодня\nsrc=. !! !! .\n",
       VerbAfterSubjectInClause,
       "src=und c c и\nsrc=er n n он f=11\nsrc=kommt v v приход f=31\nsrc=heute d d сегодня\nsrc=. !! !! .\n"},
  });
}

// The verb's first feature pair takes the subject's gender, which shows in the f= field: bleiben
// goes from f=22 to f=02 after Sie, and kommt from f=31 to f=03 after meine Mutter. In both wish
// cases the dass line turns into чтобы, with other class letters, as WriteFixedWord writes it.
// After wissen nothing changes. In the last case und, a conjunction, ends the walk back from dass
// before will is reached.
TEST_F(SubordinateClausesTest, DassAsChtoby) {
  RunEdits({
      {"after wichtig: чтобы and the past in the plural of Sie",
       "src=wichtig base=wichtig d d важно\nsrc=, ** ** ,\nsrc=dass base=dass c c что\ncap=1 src=Sie n n Вы f=12\n"
       "src=bleiben base=bleib v w оста f=22\nsrc=im p p в\nsrc=Bett n n кроват c30=3 f=34\nsrc=. !! !! .\n",
       DassAsChtoby,
       "src=wichtig base=wichtig d d важно\nsrc=, ** ** ,\nsrc=dass base=dass d d чтобы\ncap=1 src=Sie n n Вы f=12\n"
       "src=bleiben base=bleib v w оста f=02\nsrc=im p p в\nsrc=Bett n n кроват c30=3 f=34\nsrc=. !! !! .\n"},
      {"after wollen: the gender of the Russian noun subject",
       "src=ich n n я f=11\nsrc=will base=woll v v хо f=11\nsrc=, ** ** ,\nsrc=dass base=dass c c что\n"
       "src=meine t r мо\nsrc=Mutter n n мат c30=3 f=13\nsrc=kommt base=komm v v приход f=31\nsrc=. !! !! .\n",
       DassAsChtoby,
       "src=ich n n я f=11\nsrc=will base=woll v v хо f=11\nsrc=, ** ** ,\nsrc=dass base=dass d d чтобы\n"
       "src=meine t r мо\nsrc=Mutter n n мат c30=3 f=13\nsrc=kommt base=komm v v приход f=03\nsrc=. !! !! .\n"},
      {"after wissen dass stays что",
       "src=ich n n я f=11\nsrc=weiß base=wiss v v зна f=11\nsrc=, ** ** ,\nsrc=dass base=dass c c что\n"
       "src=du n n ты f=11\nsrc=kommst base=komm v v приход f=21\nsrc=. !! !! .\n",
       DassAsChtoby,
       "src=ich n n я f=11\nsrc=weiß base=wiss v v зна f=11\nsrc=, ** ** ,\nsrc=dass base=dass c c что\n"
       "src=du n n ты f=11\nsrc=kommst base=komm v v приход f=21\nsrc=. !! !! .\n"},
      {"a wish word of an earlier clause does not count",
       "src=will base=woll v v хо f=11\nsrc=und c c и\nsrc=weiß base=wiss v v зна f=11\nsrc=, ** ** ,\n"
       "src=dass base=dass c c что\nsrc=du n n ты f=11\nsrc=kommst base=komm v v приход f=21\nsrc=. !! !! .\n",
       DassAsChtoby,
       "src=will base=woll v v хо f=11\nsrc=und c c и\nsrc=weiß base=wiss v v зна f=11\nsrc=, ** ** ,\n"
       "src=dass base=dass c c что\nsrc=du n n ты f=11\nsrc=kommst base=komm v v приход f=21\nsrc=. !! !! .\n"},
  });
}

// In the second case the walk left stops at word 1, so start is 1 and first is 2, at nicht. nicht,
// kommt and ob move to words 1 to 3, and er ends up at 4. In the third case ist already opens the
// clause, so only krank moves, to word 3. In the noun-group case Problem ends the clause with ein
// before it, so nothing moves. In the last case ob follows a comma, not a finite verb, and is
// skipped.
TEST_F(SubordinateClausesTest, ObClauseVerbFirst) {
  RunEdits({
      {"the verb and ли open the clause after the comma",
       "src=weißt v v зна f=21\nsrc=, ** ** ,\nsrc=Tom n n Том f=11\nsrc=hier d d здесь\nsrc=wohnt v v жив f=31\n"
       "src=ob c c ли\nsrc=? !! !! ?\n",
       ObClauseVerbFirst,
       "src=weißt v v зна f=21\nsrc=, ** ** ,\nsrc=wohnt v v жив f=31\nsrc=ob c c ли\nsrc=Tom n n Том f=11\n"
       "src=hier d d здесь\nsrc=? !! !! ?\n"},
      {"at the start of the sentence, with the не of the verb",
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=kommt v v прид f=31\nsrc=ob c c ли\nsrc=, ** ** ,\n"
       "src=weiß v v зна f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n",
       ObClauseVerbFirst,
       "src=nicht d d не\nsrc=kommt v v прид f=31\nsrc=ob c c ли\nsrc=er n n он f=11\nsrc=, ** ** ,\n"
       "src=weiß v v зна f=11\nsrc=ich n n я f=11\nsrc=. !! !! .\n"},
      {"with sein, which Russian leaves unsaid, the predicate opens the clause before ли",
       "src=weißt v v зна f=21\nsrc=, ** ** ,\nsrc=ist v v * vk=s f=31\nsrc=ob c c ли\nsrc=Tom n n Том f=11\n"
       "src=krank a a больн\nsrc=? !! !! ?\n",
       ObClauseVerbFirst,
       "src=weißt v v зна f=21\nsrc=, ** ** ,\nsrc=krank a a больн\nsrc=ist v v * vk=s f=31\nsrc=ob c c ли\n"
       "src=Tom n n Том f=11\nsrc=? !! !! ?\n"},
      {"... after the не of sein",
       "src=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=er n n он f=11\nsrc=nicht d d не\nsrc=ist v v * vk=s f=31\n"
       "src=ob c c ли\nsrc=krank a a больн\nsrc=. !! !! .\n",
       ObClauseVerbFirst,
       "src=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=nicht d d не\nsrc=krank a a больн\nsrc=ist v v * vk=s f=31\n"
       "src=ob c c ли\nsrc=er n n он f=11\nsrc=. !! !! .\n"},
      {"a noun group as the predicate stays after the subject",
       "src=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=ist v v * vk=s f=31\nsrc=ob c c ли\nsrc=das n n это f=14\n"
       "src=ein t d *\nsrc=Problem n n проблема c30=3 f=14\nsrc=. !! !! .\n",
       ObClauseVerbFirst,
       "src=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=ist v v * vk=s f=31\nsrc=ob c c ли\nsrc=das n n это f=14\n"
       "src=ein t d *\nsrc=Problem n n проблема c30=3 f=14\nsrc=. !! !! .\n"},
      {"ob not after its verb is left alone",
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=ob c c ли\nsrc=. !! !! .\n", ObClauseVerbFirst,
       "src=ich n n я f=11\nsrc=weiß v v зна f=11\nsrc=, ** ** ,\nsrc=ob c c ли\nsrc=. !! !! .\n"},
  });
}

// In the first case Je at word 1 finds desto at word 6, within the search from word 3 to the word
// before the final stop, and becomes чем. The second sentence has no desto or umso, so je keeps
// по.
TEST_F(SubordinateClausesTest, JeAsChem) {
  RunEdits({
      {"je with desto later is чем",
       "cap=1 src=Je d d когда-нибудь\nsrc=mehr d d больше\nsrc=ich n n я f=11\nsrc=arbeite v v работа f=11\n"
       "src=, ** ** ,\nsrc=desto d d тем\nsrc=weniger d d меньше\nsrc=schlafe v v сп f=11\nsrc=. !! !! .\n",
       JeAsChem,
       "cap=1 src=Je d d чем\nsrc=mehr d d больше\nsrc=ich n n я f=11\nsrc=arbeite v v работа f=11\n"
       "src=, ** ** ,\nsrc=desto d d тем\nsrc=weniger d d меньше\nsrc=schlafe v v сп f=11\nsrc=. !! !! .\n"},
      {"je alone is left to the dictionary",
       "src=sie n n они f=12\nsrc=kosten v v сто f=32\nsrc=je d d по\nsrc=zwei a a два\nsrc=Euro n n евро f=42\n"
       "src=. !! !! .\n",
       JeAsChem,
       "src=sie n n они f=12\nsrc=kosten v v сто f=32\nsrc=je d d по\nsrc=zwei a a два\nsrc=Euro n n евро f=42\n"
       "src=. !! !! .\n"},
  });
}

// hätte carries no mark and counts through its written form. Its f=11 becomes f=01 with ich's
// gender, and Wenn becomes если бы. In the second case the anrufen line loses wc=k, the
// conditional mark the rule clears. A real condition keeps если. In the last case wäre stands
// after the comma, beyond the clause boundary, so the scan never reaches it.
TEST_F(SubordinateClausesTest, UnrealConditionAsEsliBy) {
  RunEdits({
      {"hätte: если бы and the past of the subject",
       "src=Wenn c c если\nsrc=ich n n я f=11\nsrc=hätte base=hab v v име f=11\nsrc=Zeit n n врем f=44\n"
       "src=, ** ** ,\nsrc=lese v v чита f=11\nsrc=. !! !! .\n",
       UnrealConditionAsEsliBy,
       "src=Wenn d d \"если бы\"\nsrc=ich n n я f=11\nsrc=hätte base=hab v v име f=01\nsrc=Zeit n n врем f=44\n"
       "src=, ** ** ,\nsrc=lese v v чита f=11\nsrc=. !! !! .\n"},
      {"a verb marked conditional loses its own бы",
       "src=wenn c c если\ncap=1 src=Sie n n Вы f=12\nsrc=anrufen wc=k v v позвон f=02\nsrc=würden \\0 v \"\"\n"
       "src=. !! !! .\n",
       UnrealConditionAsEsliBy,
       "src=wenn d d \"если бы\"\ncap=1 src=Sie n n Вы f=12\nsrc=anrufen v v позвон f=02\nsrc=würden \\0 v \"\"\n"
       "src=. !! !! .\n"},
      {"a real condition stays если",
       "src=Wenn c c если\nsrc=es n n оно f=31\nsrc=regnet v v ид f=31\nsrc=, ** ** ,\nsrc=bleiben v v оста f=12\n"
       "src=wir n n мы f=12\nsrc=. !! !! .\n",
       UnrealConditionAsEsliBy,
       "src=Wenn c c если\nsrc=es n n оно f=31\nsrc=regnet v v ид f=31\nsrc=, ** ** ,\nsrc=bleiben v v оста f=12\n"
       "src=wir n n мы f=12\nsrc=. !! !! .\n"},
      {"the Konjunktiv of the main clause does not count",
       "src=Wenn c c если\nsrc=es n n оно f=31\nsrc=regnet v v ид f=31\nsrc=, ** ** ,\nsrc=wäre v v * f=31\n"
       "src=ich n n я f=11\nsrc=froh a a рад\nsrc=. !! !! .\n",
       UnrealConditionAsEsliBy,
       "src=Wenn c c если\nsrc=es n n оно f=31\nsrc=regnet v v ид f=31\nsrc=, ** ** ,\nsrc=wäre v v * f=31\n"
       "src=ich n n я f=11\nsrc=froh a a рад\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
