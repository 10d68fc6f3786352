#include <gtest/gtest.h>

#include "module/rules_de_ru/gern_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using GernStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

TEST_F(GernStepsTest, GernAsLyubit) {
  RunEdits({
      {"любит before the verb, which becomes the infinitive",
       "src=Katze n n кош f=13\nsrc=schaut v v смотр f=31\nsrc=gerne d d охотно\nsrc=aus p p из c30=2\n"
       "src=Fenster n n ок f=34\nsrc=. !! !! .\n",
       GernAsLyubit,
       "src=Katze n n кош f=13\nsrc=gerne d d любит\nsrc=schaut v v смотр f=00\nsrc=aus p p из c30=2\n"
       "src=Fenster n n ок f=34\nsrc=. !! !! .\n"},
      {"after не, a past in its gender, past an object",
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=spielt v v игра f=31\nsrc=gern d d охотно\nsrc=, ** ** ,\n"
       "src=aber c c но\nsrc=sie n n она f=11\nsrc=tanzte v v танцева f=03\nsrc=Tango n n танго f=41\n"
       "src=gern d d охотно\nsrc=. !! !! .\n",
       GernAsLyubit,
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=gern d d любит\nsrc=spielt v v игра f=00\nsrc=, ** ** ,\n"
       "src=aber c c но\nsrc=sie n n она f=11\nsrc=gern d d любила\nsrc=tanzte v v танцева f=00\n"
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

}  // namespace
}  // namespace mireld
