/*
 * Checks ResolveGermanVerbGroup, HasDamitBefore, MarkSubjectNominative and the standard rule step
 * on small sentences. Each sentence is built from text with one line per word and `||` between
 * readings, and the result is compared with a dump in the same format. A Run case gives a
 * description, the input, the verb's word number, a search direction letter and the expected dump.
 */
#include "module/rules_de_ru/verb_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/rules_de_ru/german_rule_steps.h"
#include "module/rules_de_ru/verb_group_cases_test.h"

namespace mireld {
namespace {

// The -st ending gets pairs that depend on the ablaut stems in abl. Stems 1 and 2 give f=21,01,
// and the subjunctive stem 4 gives only f=01 and adds wc=k. A modal keeps only f=21, and stem 3
// with pk=G gets no pair. An -ern form and form class 99 are left without pairs.
TEST_F(VerbGroupTest, SecondPersonEndings) {
  Run({
      {"-st, present and past stems", "src=du n n ты\nsrc=kommst abl=1,2 v v x fc=34\n", 2, 'l',
       "src=du n n ты\nsrc=kommst abl=1,2 v v x fc=34 f=21,01\n"},
      {"-st, subjunctive stem", "src=du n n ты\nsrc=kämest abl=4 v v x fc=33\n", 2, 'l',
       "src=du n n ты\nsrc=kämest wc=k abl=4 v v x fc=33 f=01\n"},
      {"-st of a modal", "src=du n n ты\nsrc=kannst abl=2 v v x vk=m fc=34\n", 2, 'l',
       "src=du n n ты\nsrc=kannst abl=2 v v x vk=m fc=34 f=21\n"},
      {"-st, participle stem read as no form", "src=du n n ты\nsrc=hast abl=3 v v x fc=34 pk=G\n", 2, 'l',
       "src=du n n ты\nsrc=hast abl=3 v v x pk=G fc=34\n"},
      {"-test", "src=du n n ты\nsrc=machtest v v x fc=32\n", 2, 'l', "src=du n n ты\nsrc=machtest v v x fc=32 f=01\n"},
      {"-ern gets nothing", "src=wir n n мы\nsrc=wandern v v x fc=44\n", 2, 'l',
       "src=wir n n мы\nsrc=wandern v v x fc=44\n"},
      {"unknown class gets nothing", "src=wir n n мы\nsrc=x v v x fc=99\n", 2, 'l', "src=wir n n мы\nsrc=x v v x fc=99\n"},
  });
}


// A reading on ablaut stem 3 is deleted. Lowercase man after the verb has its Russian emptied in
// every reading, even after a ge- participle, and the verb gets f=32,22,02. Capitalised Man keeps
// люди and the verb gets f=31. A later reading copies the first reading's pair.
TEST_F(VerbGroupTest, ParticiplesManAndSpreading) {
  Run({
      {"participle-stem reading deleted", "src=er n n он\nsrc=kam abl=3 v v x fc=0 || src=kam abl=2 v v y fc=0\n", 2,
       'l', "src=er n n он\nsrc=kam abl=2 v v y f=01\n"},
      {"ge- participle gets no pair, man still silenced", "src=gelesen v v x pk=g fc=43 f=01\nsrc=man n n люди\nsrc=. \\0 \\0 .\n",
       1, 'r', "src=gelesen v v x pk=g fc=43 f=02\nsrc=man n n \"\"\nsrc=. \\0 \\0 .\n"},
      {"man after the verb: plural, no word", "src=liest v v x fc=38\nsrc=man n n люди k1=a k2=b || src=man n d d\nsrc=. \\0 \\0 .\n",
       1, 'r', "src=liest v v x fc=38 f=32,22,02\nsrc=man n n \"\" || src=man n d \"\"\nsrc=. \\0 \\0 .\n"},
      {"Man with a capital is not silenced", "src=liest v v x fc=38\nsrc=Man n n люди c32=1 f=11\nsrc=. \\0 \\0 .\n", 1, 'r',
       "src=liest v v x fc=38 f=31\nsrc=Man n n люди c32=1 f=11\nsrc=. \\0 \\0 .\n"},
      {"later readings follow the first", "src=er n n он\nsrc=kam v v x fc=0 || src=kam wc=z v v y fc=0\n", 2, 'l',
       "src=er n n он\nsrc=kam v v x f=01 || src=kam v v y f=01\n"},
  });
}

TEST_F(VerbGroupTest, ModalMoveOnlyLeftwards) {
  // The infinitive governed by "kann" moves right behind it.
  Run({
      {"leftwards", "src=er n n он\nsrc=kann v v может vk=m\nsrc=das t t \\0\nsrc=Buch n n книга c32=4 f=44\n"
       "src=lesen wc=m v v читать fc=43\nsrc=. \\0 \\0 .\n",
       5, 'l',
       "src=er n n он\nsrc=kann v v может vk=m\nsrc=lesen wc=m v v читать fc=43 f=00\nsrc=das t t \\0\n"
       "src=Buch n n книга c32=4 f=44\nsrc=. \\0 \\0 .\n"},
  });
}

TEST_F(VerbGroupTest, GivenSubjectMakesNoSearch) {
  // A search towards the start would take sie; the given subject er after
  // the verb is kept.
  Build("src=sie n n она f=21,41\nsrc=kam v v x fc=0\nsrc=er n n он f=11,41\n");
  // retry starts at 7 so the check below shows that the call resets it to 0.
  std::uint8_t retry = 7;
  ResolveGermanVerbGroup(sn, 0, 2, 1, 3, 1, Direction::TowardStart, retry);
  EXPECT_EQ(retry, 0);
  EXPECT_EQ(Dump(), "src=sie n n она f=21,41\nsrc=kam v v x f=01\nsrc=er n n он tc=1 f=11\n");
}

TEST_F(VerbGroupTest, AbsentMembersAreSkipped) {
  Run({
      // The second reading has no member 1 of class v to follow the reflexive.
      {"reflexive spread to a reading without target member",
       "src=freuten v v x pk=G fc=42 k2=ся ; p p \\0 || src=freuten v n y ; p p \\0\n" "src=. \\0 \\0 .\n", 1, 'r',
       "src=freuten r r x pk=G fc=42 k1=ся k2=ся ; d d \\0 || src=freuten v n y ; p p \\0\n" "src=. \\0 \\0 .\n"},
      {"given subject member beyond its word", "src=er n n он\nsrc=kam v v x fc=0\n", 2, 'l',
       "src=er n n он\nsrc=kam v v x f=01\n", 0, 1, 5},
  });
  // The verb has only member 1, so asking for member 3 leaves it without a pair and still asks for
  // no rightward retry.
  Build("src=er n n он\nsrc=kam v v x fc=0\n");
  std::uint8_t retry = 7;
  ResolveGermanVerbGroup(sn, 0, 2, 3, 0, 0, Direction::TowardStart, retry);  // the verb has no member 3
  EXPECT_EQ(Dump(), "src=er n n он\nsrc=kam v v x\n");
  EXPECT_EQ(retry, 0);
}

// HasDamitBefore is true for Mann (word 4) but false for damit itself. MarkSubjectNominative on
// Mann also narrows the adjective alte before it to f=11 with tc=1, and leaves damit and the
// article unchanged.
TEST_F(VerbGroupTest, DamitAndNominative) {
  Build("src=damit 2 2 чтобы\nsrc=der t t \\0\nsrc=alte a a старый f=11,41\nsrc=Mann n n мужчина c32=1 f=11,41\n");
  EXPECT_TRUE(HasDamitBefore(sn, 4));
  EXPECT_FALSE(HasDamitBefore(sn, 1));
  MarkSubjectNominative(sn, 4, 1);
  EXPECT_EQ(Dump(), "src=damit 2 2 чтобы\nsrc=der t t \\0\nsrc=alte a a старый tc=1 f=11\n"
                    "src=Mann n n мужчина c32=1 tc=1 f=11\n");
  Build("src=damit 2 2 чтобы\nsrc=, \\0 \\0 ,\nsrc=Mann n n мужчина c32=1 f=11\n");
  EXPECT_FALSE(HasDamitBefore(sn, 3));
}

// With the verb at word 1, a search toward the start has nothing to find and sets retry to 1.
// Searching toward the end finds er and gives kam f=01 with retry 0.
TEST_F(VerbGroupTest, StandardStep) {
  const GermanRuleSteps& steps = GermanRuleSteps::Standard();
  Build("src=kam abl=2 v v x\nsrc=er n n он\nsrc=. \\0 \\0 .\n");
  std::uint8_t retry = 0;
  steps.ResolveVerbGroup(sn, 0, 1, 1, 0, 0, Direction::TowardStart, retry);
  EXPECT_EQ(retry, 1);
  retry = 0;
  steps.ResolveVerbGroup(sn, 0, 1, 1, 0, 0, Direction::TowardEnd, retry);
  EXPECT_EQ(retry, 0);
  EXPECT_EQ(Dump(), "src=kam abl=2 v v x f=01\nsrc=er n n он\nsrc=. \\0 \\0 .\n");
}

}  // namespace
}  // namespace mireld
