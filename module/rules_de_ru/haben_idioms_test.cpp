/*
 * Tests HabenIdioms in two ways. RunEdits compares a sentence's word table before and after the
 * step. HabenSynthesisTest runs the step and then SynthesizeTargetForms to check the Russian text
 * that recht haben yields. The edit cases cover a past verb taking its subject's gender, kein and
 * vor being blanked, a pronoun subject between verb and noun, Recht and recht in one sentence, and
 * two sentences the step must leave as they are.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/haben_idioms.h"

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using HabenIdiomsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Each case gives a name, the input table, the step and the expected table. In the last case the
// expected table equals the input. Zeit has no idiom row, and the second habe has no verb as its
// first member, so HabenMember returns null before any noun is looked at.
TEST_F(HabenIdiomsTest, HabenIdioms) {
  // In the kein case both keine and vor are blanked. vor is blanked only because the idiom's kVor
  // column is set. Hunden gains the case VorAsCase writes (tc=2) while its other fields stay.
  RunEdits({
      {"Angst haben in the past: бояться in the subject's gender",
       "src=Tom n n Том c30=1 f=11\nsrc=hatte base=hab v v име iv=t vk=h f=31 ; p p * c30=4\n"
       "src=Angst base=Angst n n страх c30=1 f=13\nsrc=. !! !! .\n",
       HabenIdioms,
       "src=Tom n n Том c30=1 f=11\nsrc=hatte base=hab v w бо c30=0 k1=бя f=01 ; p p * c30=4\n"
       "src=Angst base=Angst d d * c30=1 f=13\nsrc=. !! !! .\n"},
      {"kein leaves не; vor + dative is the genitive",
       "src=ich n n я f=11\nsrc=habe base=hab v v \"не име\" iv=t vk=h f=11\nsrc=keine t d *\n"
       "src=Angst base=Angst n n страх c30=1 f=13\nsrc=vor p p перед c30=5\nsrc=Hunden n n собак c30=2 f=32\nsrc=. !! !! .\n",
       HabenIdioms,
       "src=ich n n я f=11\nsrc=habe base=hab v w \"не бо\" c30=0 k1=бя f=11\nsrc=keine d d *\n"
       "src=Angst base=Angst d d * c30=1 f=13\nsrc=vor d d * c30=5\nsrc=Hunden n n собак c30=2 tc=2 f=32\nsrc=. !! !! .\n"},
      {"Hunger haben: хотеть with есть, the pronoun subject after the verb",
       "src=Hast base=hab v v име iv=t vk=h f=21\nsrc=du n n ты f=11\nsrc=Hunger base=Hunger n n голод c30=1 f=41\n"
       "src=? !! !! ?\n",
       HabenIdioms,
       "src=Hast base=hab v v хо c30=0 k1=12 f=21\nsrc=du n n ты f=11\nsrc=Hunger base=Hunger d d есть c30=1 f=41\n"
       "src=? !! !! ?\n"},
      {"recht haben: прав in the subject's gender, был прав in the past",
       "src=sie n n она f=13\nsrc=hat base=hab v v име iv=t vk=h f=31\nsrc=Recht n n прав c30=4 f=44\n"
       "src=, ** ** ,\nsrc=ihr n n вы f=12\nsrc=hattet base=hab v v име iv=t vk=h f=22\nsrc=recht d d право\n"
       "src=. !! !! .\n",
       HabenIdioms,
       "src=sie n n она f=13\nsrc=hat base=hab s s прав iv=t vk=h k1=01 tg=3 f=31\nsrc=Recht d d * c30=4 f=44\n"
       "src=, ** ** ,\nsrc=ihr n n вы f=12\nsrc=hattet base=hab s s \"были прав\" iv=t vk=h k1=01 tg=2 f=22\nsrc=recht d d *\n"
       "src=. !! !! .\n"},
      {"another noun is possession; haben as an auxiliary is no idiom",
       "src=ich n n я f=11\nsrc=habe base=hab v v име iv=t vk=h f=11\nsrc=Zeit n n врем c30=4 f=43\n"
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=habe base=hab d d * vk=h\nsrc=Angst base=Angst n n страх c30=1 f=43\n"
       "src=gehabt v v име f=01\nsrc=. !! !! .\n",
       HabenIdioms,
       "src=ich n n я f=11\nsrc=habe base=hab v v име iv=t vk=h f=11\nsrc=Zeit n n врем c30=4 f=43\n"
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=habe base=hab d d * vk=h\nsrc=Angst base=Angst n n страх c30=1 f=43\n"
       "src=gehabt v v име f=01\nsrc=. !! !! .\n"},
  });
}

// recht haben: the step writes the adjective's stem and key in the subject's
// gender and number; synthesis makes the short form.
class HabenSynthesisTest : public testkit::ContextTest {};

// The single paradigm row registered here lets synthesis inflect the stem under key 01, which is
// the key the step writes for recht (k1=01 in the edit test).
TEST_F(HabenSynthesisTest, PravInTheGenderOfTheSubject) {
  testsupport::ParadigmTables paradigms(tables, {{"22", "01", '1', {"ый", "ого", "ому", "ый", "ым", "ом"}}});
  const struct {
    const char* sentence;
    const char* expected;
  } cases[] = {
      {"src=du n n ты f=11\nsrc=hast base=hab v v име iv=t vk=h f=21\nsrc=recht d d право\n", "ты прав"},
      {"src=sie n n она f=13\nsrc=hat base=hab v v име iv=t vk=h f=31\nsrc=recht d d право\n", "она права"},
      {"src=wir n n мы f=12\nsrc=haben base=hab v v име iv=t vk=h f=12\nsrc=recht d d право\n", "мы правы"},
      // the past after был, the negation before it
      {"src=sie n n она f=13\nsrc=hatte base=hab v v \"не име\" iv=t vk=h f=31\nsrc=recht d d право\n",
       "она не была права"},
      {"src=ihr n n вы f=12\nsrc=hattet base=hab v v име iv=t vk=h f=22\nsrc=recht d d право\n", "вы были правы"},
  };
  // Each sentence gets a final full stop before Build, hence the " ." at the end of every expected
  // string. SCOPED_TRACE names a failing case by its expected text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Build(std::string(c.sentence) + "src=. !! !! .\n");
    HabenIdioms(sn);
    SynthesizeTargetForms(cx);
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::Russian(std::string(c.expected) + " ."));
  }
}

}  // namespace
}  // namespace mireld
