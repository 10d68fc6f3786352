#include "module/rules_de_ru/verb_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class VerbGroupTest : public testkit::SentenceCaseTest {
 protected:
  struct Case {
    const char* name;
    const char* sentence;
    int slot;
    char direction;
    const char* expected;
    int retry = 0;
    int givenSlot = 0;
    int givenMember = 0;
    int kind = 0;
  };
  static void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      std::uint8_t retry = 7;
      ResolveGermanVerbGroup(static_cast<std::uint8_t>(c.kind), static_cast<std::int16_t>(c.slot), 1,
                             static_cast<std::int16_t>(c.givenSlot), static_cast<std::int16_t>(c.givenMember),
                             c.direction, c.direction == 'l' ? PrevEntry : NextEntry, retry);
      EXPECT_EQ(Dump(), c.expected);
      EXPECT_EQ(retry, c.retry);
    }
  }
};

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

}  // namespace
}  // namespace mireld
