/*
 * Tests the modal steps. Three RunEdits tables run ModalAsDolzhen, PerfectOfModal and
 * StateAfterModal on a sentence's word lines and compare the lines after. A synthesis test runs
 * ModalAsDolzhen and then SynthesizeTargetForms to check the Russian written for each gender,
 * number and tense. Cases whose expected lines repeat their input are ones a step must leave
 * alone.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/modal_steps.h"

#include <string>

#include "module/morphology/synthesis_test_tables.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ModalStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Each changed modal's tg= digit follows its subject: 1 after du; 3 after Maria and after the past
// sollte with sie (f=03); 2 after wir, and after Sie with dürfen's plural f=32. For Sie with f=11,
// the 3 rests on the modal's own f=33, since, as the case's name says, the pronoun does not give
// the feminine. ich darf, with no nicht before it, keeps мо.
TEST_F(ModalStepsTest, ModalAsDolzhen) {
  // Every changed line gains the stem долж, the class s in place of v, and k1=к1 from the
  // obligation row. Its base, vk=m and f= stay, so synthesis can still read the person or the past
  // from f=.
  RunEdits({
      {"sollen after a pronoun, after its не",
       "src=du n n ты f=11\nsrc=nicht d d не\nsrc=sollst base=soll v v долженств vk=m f=21\nsrc=töten v v убива f=00\n"
       "src=. !! !! .\n",
       ModalAsDolzhen,
       "src=du n n ты f=11\nsrc=nicht d d не\nsrc=sollst base=soll v s долж vk=m k1=к1 tg=1 f=21\nsrc=töten v v убива f=00\nsrc=. !! !! .\n"},
      {"a feminine noun subject, a plural, a past",
       "src=Maria n n Мари c30=3 f=13\nsrc=soll base=soll v v долженств vk=m f=31\nsrc=kommen v v прийти f=00\n"
       "src=und c c и\nsrc=wir n n мы f=12\nsrc=sollen base=soll v v долженств vk=m f=12\nsrc=gehen v v идти f=00\n"
       "src=und c c и\nsrc=sie n n она f=11\nsrc=sollte base=soll v v долженств vk=m f=03\nsrc=bleiben v v остаться f=00\n"
       "src=. !! !! .\n",
       ModalAsDolzhen,
       "src=Maria n n Мари c30=3 f=13\nsrc=soll base=soll v s долж vk=m k1=к1 tg=3 f=31\nsrc=kommen v v прийти f=00\nsrc=und c c и\n"
       "src=wir n n мы f=12\nsrc=sollen base=soll v s долж vk=m k1=к1 tg=2 f=12\nsrc=gehen v v идти f=00\nsrc=und c c и\n"
       "src=sie n n она f=11\nsrc=sollte base=soll v s долж vk=m k1=к1 tg=3 f=03\nsrc=bleiben v v остаться f=00\nsrc=. !! !! .\n"},
      {"sie: the feminine the verb groups gave the present (f=33), which the pronoun does not say",
       "src=Sie n n Она f=11\nsrc=soll base=soll v v долженств vk=m f=33\nsrc=kommen v v прийти f=00\nsrc=. !! !! .\n",
       ModalAsDolzhen,
       "src=Sie n n Она f=11\nsrc=soll base=soll v s долж vk=m k1=к1 tg=3 f=33\nsrc=kommen v v прийти f=00\n"
       "src=. !! !! .\n"},
      {"dürfen with не is не должен, without it stays мочь",
       "src=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=dürfen base=dürf v v мо vk=m f=32\nsrc=rauchen v v курить f=00\n"
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=darf base=dürf v v мо vk=m f=11\nsrc=rauchen v v курить f=00\n"
       "src=. !! !! .\n",
       ModalAsDolzhen,
       "src=Sie n n Вы f=12\nsrc=nicht d d не\nsrc=dürfen base=dürf v s долж vk=m k1=к1 tg=2 f=32\nsrc=rauchen v v курить f=00\n"
       "src=, ** ** ,\nsrc=ich n n я f=11\nsrc=darf base=dürf v v мо vk=m f=11\nsrc=rauchen v v курить f=00\n"
       "src=. !! !! .\n"},
  });
}

// The step writes the word of obligation's stem and key with the subject's
// gender; synthesis makes the form, and a past has был after it.
class ModalSynthesisTest : public testkit::ContextTest {};

// After the step, haben's line reads d d * and writes nothing, and the modal's infinitive moves to
// right after it, ahead of ihn or lange. The infinitive's f= becomes one past pair: 01 after ich,
// 02 after wir, and 03 where sie stands before haben's singular f=31. After hätte the modal gains
// wc=k, the conditional mark, except in a clause of wenn. gewollt, a participle with pk=g, ends
// the search for an infinitive, and haben with a noun has none, so both stay.
TEST_F(ModalStepsTest, PerfectOfModal) {
  // können's three pairs f=00,12,32 leave only f=01, since WritePast clears every pair before it
  // sets one; the nicht before habe does not move.
  RunEdits({
      {"haben with a modal's infinitive: the modal's past takes haben's place",
       "src=ich n n я f=11\nsrc=nicht d d не\nsrc=habe base=hab v v име fc=23 f=11\nsrc=ihn n n его f=41\n"
       "src=können base=könn v v мо vk=m fc=43 f=00,12,32\nsrc=sehen v v ви fc=43 f=00\nsrc=. !! !! .\n",
       PerfectOfModal,
       "src=ich n n я f=11\nsrc=nicht d d не\nsrc=habe base=hab d d * fc=23 f=11\n"
       "src=können base=könn v v мо vk=m fc=43 f=01\nsrc=ihn n n его f=41\nsrc=sehen v v ви fc=43 f=00\n"
       "src=. !! !! .\n"},
      {"a plural subject, an adverb between",
       "src=wir n n мы f=12\nsrc=haben base=hab v v име fc=43 f=12\nsrc=lange d d долго\n"
       "src=warten v v жда fc=43 f=00\nsrc=müssen base=müss v v долж vk=m fc=43 f=00\nsrc=. !! !! .\n",
       PerfectOfModal,
       "src=wir n n мы f=12\nsrc=haben base=hab d d * fc=43 f=12\n"
       "src=müssen base=müss v v долж vk=m fc=43 f=02\nsrc=lange d d долго\nsrc=warten v v жда fc=43 f=00\n"
       "src=. !! !! .\n"},
      {"lassen, of the rule lexicon's infinitive_perfect_verbs, in a subordinate clause; sie with haben's singular",
       "src=sie n n они f=12\nsrc=habe base=hab v v име fc=23 f=31\nsrc=warten v v жда fc=43 f=00\n"
       "src=lassen base=lass v v позволя fc=43 f=00\nsrc=. !! !! .\n",
       PerfectOfModal,
       "src=sie n n они f=12\nsrc=habe base=hab d d * fc=23 f=31\nsrc=lassen base=lass v v позволя fc=43 f=03\n"
       "src=warten v v жда fc=43 f=00\nsrc=. !! !! .\n"},
      {"hätte: the modal's past takes бы (Er hätte kommen können)",
       "src=er n n он f=11\nsrc=hätte base=hab v v име fc=23 f=31\nsrc=kommen v v прий fc=43 f=00\n"
       "src=können base=könn v v мо vk=m fc=43 f=00\nsrc=. !! !! .\n",
       PerfectOfModal,
       "src=er n n он f=11\nsrc=hätte base=hab d d * fc=23 f=31\nsrc=können base=könn wc=k v v мо vk=m fc=43 f=01\n"
       "src=kommen v v прий fc=43 f=00\nsrc=. !! !! .\n"},
      {"in a clause of wenn, если бы says it",
       "src=wenn 2 2 если\nsrc=ich n n я f=11\nsrc=hätte base=hab v v име fc=23 f=11\nsrc=kommen v v прий fc=43 f=00\n"
       "src=können base=könn v v мо vk=m fc=43 f=00\nsrc=, ** ** ,\n",
       PerfectOfModal,
       "src=wenn 2 2 если\nsrc=ich n n я f=11\nsrc=hätte base=hab d d * fc=23 f=11\nsrc=können base=könn v v мо vk=m fc=43 f=01\n"
       "src=kommen v v прий fc=43 f=00\nsrc=, ** ** ,\n"},
      {"a participle is the perfect's own: gewollt",
       "src=ich n n я f=11\nsrc=habe base=hab v v име fc=23 f=11\nsrc=das n n это f=41\n"
       "src=gewollt base=woll v v хоте vk=m pk=g fc=38 f=01\nsrc=. !! !! .\n",
       PerfectOfModal,
       "src=ich n n я f=11\nsrc=habe base=hab v v име fc=23 f=11\nsrc=das n n это f=41\n"
       "src=gewollt base=woll v v хоте vk=m pk=g fc=38 f=01\nsrc=. !! !! .\n"},
      {"haben with a noun stays",
       "src=ich n n я f=11\nsrc=habe base=hab v v име fc=23 f=11\nsrc=Zeit n n врем f=43\nsrc=. !! !! .\n",
       PerfectOfModal,
       "src=ich n n я f=11\nsrc=habe base=hab v v име fc=23 f=11\nsrc=Zeit n n врем f=43\nsrc=. !! !! .\n"},
  });
}

// The participle's f=00 becomes one past pair in the subject's gender: 03 after Tür, and 02 after
// the plurals Briefe and Geschäfte. A nicht before the modal is passed over to find the subject.
// The modal's present pair takes that gender too, which turns muss f=31 into f=33 and leaves the
// plural f=32 as it was. gegangen, with vk=f, stays, and so does Muss, which has no word before
// it.
TEST_F(ModalStepsTest, StateAfterModal) {
  // The " || " in geschlossen's line gives that word two readings, закрыва and закр. The expected
  // line keeps only закр and drops the other.
  RunEdits({
      {"muss geschlossen sein: the perfective's short participle and the modal in the subject's gender",
       "src=Tür n n двер c30=3 f=13\nsrc=muss base=müss v s долж vk=m f=31\n"
       "src=geschlossen base=schließ s v закрыва c30=0 f=00 || src=geschlossen base=schließ s v закр c30=3\n"
       "src=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n",
       StateAfterModal,
       "src=Tür n n двер c30=3 f=13\nsrc=muss base=müss v s долж vk=m f=33\n"
       "src=geschlossen base=schließ s v закр c30=3 f=03\nsrc=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n"},
      {"a plural subject and nicht before the modal: Die Briefe können nicht geschrieben sein",
       "src=Briefe n n пис c30=4 f=12\nsrc=nicht d d не\nsrc=können base=könn v v мо vk=m f=32\n"
       "src=geschrieben base=schreib s v напис c30=3 f=00\nsrc=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n",
       StateAfterModal,
       "src=Briefe n n пис c30=4 f=12\nsrc=nicht d d не\nsrc=können base=könn v v мо vk=m f=32\n"
       "src=geschrieben base=schreib s v напис c30=3 f=02\nsrc=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n"},
      {"a group between the modal and its participle: Die Geschäfte müssen am Sonntag geschlossen sein",
       "src=Geschäfte n n магазин c30=1 f=12\nsrc=müssen base=müss v s долж vk=m f=32\nsrc=am p p в c32=4\n"
       "src=Sonntag n n воскресень f=41\nsrc=geschlossen base=schließ s v закр c30=3 f=00\n"
       "src=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n",
       StateAfterModal,
       "src=Geschäfte n n магазин c30=1 f=12\nsrc=müssen base=müss v s долж vk=m f=32\nsrc=am p p в c32=4\n"
       "src=Sonntag n n воскресень f=41\nsrc=geschlossen base=schließ s v закр c30=3 f=02\n"
       "src=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n"},
      {"a verb of motion makes the perfect, no state: muss gegangen sein stays",
       "src=er n n он f=11\nsrc=muss base=müss v s долж vk=m f=31\n"
       "src=gegangen base=geh s v пошл c30=3 vk=f f=00\nsrc=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n",
       StateAfterModal,
       "src=er n n он f=11\nsrc=muss base=müss v s долж vk=m f=31\n"
       "src=gegangen base=geh s v пошл c30=3 vk=f f=00\nsrc=sein base=sei \"\" \"\" * f=00\nsrc=. !! !! .\n"},
      {"no subject before the modal: the step leaves the clause (Muss die Tür geschlossen sein?)",
       "src=Muss base=müss v s долж vk=m f=31\nsrc=geschlossen base=schließ s v закр c30=3 f=00\n"
       "src=sein base=sei \"\" \"\" * f=00\nsrc=? !! !! ?\n",
       StateAfterModal,
       "src=Muss base=müss v s долж vk=m f=31\nsrc=geschlossen base=schließ s v закр c30=3 f=00\n"
       "src=sein base=sei \"\" \"\" * f=00\nsrc=? !! !! ?\n"},
  });
}

// Each case builds a sentence of a subject, a modal and a full stop, runs ModalAsDolzhen and then
// synthesis, and compares the written words. A wrong tg= digit or key therefore shows as a wrong
// ending, and the past cases check that был, была or были follows.
TEST_F(ModalSynthesisTest, DolzhenInTheGenderOfTheSubject) {
  // Gives synthesis a paradigm for the key к1 that ModalAsDolzhen writes. Its endings ен, ны, на
  // and но are the ones the expected forms должен, должны, должна and должно end in.
  testsupport::ParadigmTables paradigms(tables, {{"25", "к1", '0', {"ен", "ны", "на", "но"}}});
  const struct {
    const char* subject;
    const char* modal;
    const char* expected;
  } cases[] = {
      // the present
      {"src=du n n ты f=11", "src=sollst base=soll v v долженств vk=m f=21", "ты должен"},
      {"src=Maria n n Мари c30=3 f=13", "src=soll base=soll v v долженств vk=m f=31", "Мари должна"},
      {"src=Kind n n дитя c30=4 f=14", "src=soll base=soll v v долженств vk=m f=31", "дитя должно"},
      {"src=wir n n мы f=12", "src=sollen base=soll v v долженств vk=m f=12", "мы должны"},
      // the past
      {"src=er n n он f=11", "src=sollte base=soll v v долженств vk=m f=01", "он должен был"},
      {"src=sie n n она f=11", "src=sollte base=soll v v долженств vk=m f=03", "она должна была"},
      {"src=sie n n они f=12", "src=sollten base=soll v v долженств vk=m f=02", "они должны были"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modal);
    Build(std::string(c.subject) + "\n" + c.modal + "\nsrc=. !! !! .\n");
    // ModalAsDolzhen must run before synthesis, which reads the stem, key and gender the step
    // writes; without it the modal keeps долженств.
    ModalAsDolzhen(sn);
    SynthesizeTargetForms(cx);
    // The expected text ends in " ." because the built sentence ends with its full-stop line,
    // which is written too.
    EXPECT_EQ(testkit::WrittenForms(sn), testkit::Russian(std::string(c.expected) + " ."));
  }
}

}  // namespace
}  // namespace mireld
