/*
 * Checks the gern and mögen steps by applying each step to a built sentence and comparing the dump
 * with the expected one. A synthesis test then runs target synthesis on the entry GernAsLyubit
 * writes, to confirm that the stem and key it leaves produce each form of любить from the German
 * verb's pair.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/gern_steps.h"

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using GernStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The first case drops mag's second reading and writes люб with key 09. The second keeps the
// leading не of mochte and turns Mutter mag's f=33, which is no Russian form, into singular f=31.
// In the third, möchte is skipped by its stem and mag by the later sein in its clause.
TEST_F(GernStepsTest, MoegenAsLyubit) {
  RunEdits({
      {"mögen is любить in its person: Ich mag Katzen → Я люблю кошек",
       "src=ich n n я f=11\nsrc=mag base=mög v v хо f=11 || src=mag base=mög v w нрав f=11\n"
       "src=Katzen n n кошк c30=3 f=42\nsrc=. !! !! .\n",
       MoegenAsLyubit,
       "src=ich n n я f=11\nsrc=mag base=mög v v люб c30=0 k1=09 f=11\nsrc=Katzen n n кошк c30=3 f=42\nsrc=. !! !! .\n"},
      {"its не kept, a past in its gender, a present's number a step overwrote: Tom mochte keinen Fisch; Mutter mag",
       "src=Tom n n Том f=11\nsrc=mochte base=mög v v \"не хо\" f=01\nsrc=keinen d d *\nsrc=Fisch n n рыб f=21\n"
       "src=, ** ** ,\nsrc=Mutter n n мат c30=3 f=13\nsrc=mag base=mög v v хо f=33\nsrc=Blumen n n цвет f=42\n"
       "src=. !! !! .\n",
       MoegenAsLyubit,
       "src=Tom n n Том f=11\nsrc=mochte base=mög v v \"не люб\" c30=0 k1=09 f=01\nsrc=keinen d d *\nsrc=Fisch n n рыб f=21\n"
       "src=, ** ** ,\nsrc=Mutter n n мат c30=3 f=13\nsrc=mag base=mög v v люб c30=0 k1=09 f=31\nsrc=Blumen n n цвет f=42\n"
       "src=. !! !! .\n"},
      {"möchte stays хотеть, and mögen with sein says may: Ich möchte Tee; Das mag sein",
       "src=ich n n я f=11\nsrc=möchte base=mög v v хо f=11\nsrc=Tee n n ча f=41\nsrc=, ** ** ,\n"
       "src=das n n это f=14\nsrc=mag base=mög v v хо f=31\nsrc=sein base=sei v v быть f=00\nsrc=. !! !! .\n",
       MoegenAsLyubit,
       "src=ich n n я f=11\nsrc=möchte base=mög v v хо f=11\nsrc=Tee n n ча f=41\nsrc=, ** ** ,\n"
       "src=das n n это f=14\nsrc=mag base=mög v v хо f=31\nsrc=sein base=sei v v быть f=00\nsrc=. !! !! .\n"},
  });
}

// gerne takes schaut's pair f=31 and moves before it, and schaut's pair becomes f=00. The backward
// search passes nicht, and a second gern finds tanzte behind Tango. hätte is excluded by its base
// hab, and möchte by its marked verb type (vk=m).
TEST_F(GernStepsTest, GernAsLyubit) {
  RunEdits({
      {"любить before the verb in its person, which becomes the infinitive",
       "src=Katze n n кош f=13\nsrc=schaut v v смотр f=31\nsrc=gerne d d охотно\nsrc=aus p p из c30=2\n"
       "src=Fenster n n ок f=34\nsrc=. !! !! .\n",
       GernAsLyubit,
       "src=Katze n n кош f=13\nsrc=gerne v v люб c30=0 k1=09 f=31\nsrc=schaut v v смотр f=00\nsrc=aus p p из c30=2\n"
       "src=Fenster n n ок f=34\nsrc=. !! !! .\n"},
      {"after не, a past in its gender, past an object",
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=spielt v v игра f=31\nsrc=gern d d охотно\nsrc=, ** ** ,\n"
       "src=aber c c но\nsrc=sie n n она f=11\nsrc=tanzte v v танцева f=03\nsrc=Tango n n танго f=41\n"
       "src=gern d d охотно\nsrc=. !! !! .\n",
       GernAsLyubit,
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=gern v v люб c30=0 k1=09 f=31\nsrc=spielt v v игра f=00\nsrc=, ** ** ,\n"
       "src=aber c c но\nsrc=sie n n она f=11\nsrc=gern v v люб c30=0 k1=09 f=03\nsrc=tanzte v v танцева f=00\n"
       "src=Tango n n танго f=41\nsrc=. !! !! .\n"},
      {"with haben, a modal or an auxiliary gern stays",
       "src=ich n n я f=11\nsrc=hätte base=hab v v имел f=11\nsrc=gern d d охотно\nsrc=Bier n n пив f=44\nsrc=und c c и\n"
       "src=er n n он f=11\nsrc=möchte v v хоч vk=m f=31\nsrc=gern d d охотно\nsrc=kommen v v прийти f=00\n"
       "src=. !! !! .\n",
       GernAsLyubit,
       "src=ich n n я f=11\nsrc=hätte base=hab v v имел f=11\nsrc=gern d d охотно\nsrc=Bier n n пив f=44\nsrc=und c c и\n"
       "src=er n n он f=11\nsrc=möchte v v хоч vk=m f=31\nsrc=gern d d охотно\nsrc=kommen v v прийти f=00\n"
       "src=. !! !! .\n"},
  });
}

// The step writes the Russian verb's stem and key with the German verb's pair;
// synthesis makes the form of each person and number, and of each past.
class GernSynthesisTest : public testkit::ContextTest {};

TEST_F(GernSynthesisTest, LyubitInThePersonOrPastOfTheVerb) {
  // Two paradigm rows share a class and differ by key. The written k1=09 picks the second row,
  // whose endings on the stem люб give the expected forms: люб + лю = люблю and люб + ит = любит.
  testsupport::ParadigmTables paradigms(
      tables, {{"4а", "01", '0', {"ть", "ют", "ет", "л", "ли", "ла", "ло", "ю", "ем", "ешь", "ете"}},
               {"4а", "09", '0', {"ить", "ят", "ит", "ил", "или", "ила", "ило", "лю", "им", "ишь", "ите"}}});
  const struct {
    const char* pair;
    const char* lyubit;
  } cases[] = {
      // the present: person and number
      {"11", "люблю"},
      {"21", "любишь"},
      {"31", "любит"},
      {"12", "любим"},
      {"22", "любите"},
      {"32", "любят"},
      // the past: the gender, or the plural
      {"01", "любил"},
      {"03", "любила"},
      {"04", "любило"},
      {"02", "любили"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    // spielt carries key 01 and the case's pair. After the step its pair is cleared, so it takes
    // the first row's infinitive ending: игра + ть = играть.
    Build(std::string("src=er n n он\nsrc=spielt v v игра k1=01 f=") + c.pair +
          "\nsrc=gern d d охотно\nsrc=. !! !! .\n");
    GernAsLyubit(sn);
    SynthesizeTargetForms(cx);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::Russian(std::string("он ") + c.lyubit + " играть ."));
  }
}

}  // namespace
}  // namespace mireld
