/*
 * Checks AttributeBeforeItsGroups on word rows: three sentences where an attribute moves in front
 * of its prepositional group, and one sentence holding three patterns that must stay as they are.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/attribute_groups.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using AttributeGroupsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In each moved case the attribute lands right after the article and gains tc and tg fields from
// AgreeWithNoun. tg is written because every noun here has a one-character c30.
TEST_F(AttributeGroupsTest, AttributeBeforeItsGroups) {
  // Each entry holds a name, the rows before, the edit, and the rows expected after. In the von
  // case, von becomes an unsaid word and meinem and Bruder get the same new tc. In the Markt case,
  // the participle gets tc=1, as in the first case, rather than Markt's own tc=4, because Markt
  // has no animate mark. In the last sentence, the first pattern has no article, the second has a
  // comma where its noun would be, and neue follows its article with no group between.
  RunEdits({
      {"the participle goes before its group, with its noun's case and Russian gender: Die im Januar beschlossene "
       "Reform",
       "src=Die t d *\nsrc=im p p в c30=6\nsrc=Januar n n январ f=31\nsrc=beschlossene r r решенн f=13\n"
       "src=Reform n n реформ c30=3 f=13\nsrc=tritt v v вступа f=31\nsrc=. !! !! .\n",
       AttributeBeforeItsGroups,
       "src=Die t d *\nsrc=beschlossene r r решенн tc=1 tg=3 f=13\nsrc=im p p в c30=6\nsrc=Januar n n январ f=31\n"
       "src=Reform n n реформ c30=3 f=13\nsrc=tritt v v вступа f=31\nsrc=. !! !! .\n"},
      {"von before a participle names the doer: unsaid, its group instrumental: das von meinem Bruder gekaufte Auto",
       "src=Das t d *\nsrc=von p p от c30=2\nsrc=meinem a a мо f=31\nsrc=Bruder n n брат f=31\n"
       "src=gekaufte r r купленн f=14\nsrc=Auto n n машин c30=3 f=14\nsrc=ist v v * f=31\nsrc=. !! !! .\n",
       AttributeBeforeItsGroups,
       "src=Das t d *\nsrc=gekaufte r r купленн tc=1 tg=3 f=14\nsrc=von d d * c30=2\nsrc=meinem a a мо tc=5 f=31\n"
       "src=Bruder n n брат tc=5 f=31\nsrc=Auto n n машин c30=3 f=14\nsrc=ist v v * f=31\nsrc=. !! !! .\n"},
      {"a thing's masculine or plural accusative takes the nominative's form, which has no animacy: den im Zentrum "
       "gelegenen Markt",
       "src=den t d *\nsrc=im p p в c30=6\nsrc=Zentrum n n центр f=34\nsrc=gelegenen r r расположенн f=41\n"
       "src=Markt n n рын c30=1 tc=4 f=41\nsrc=. !! !! .\n",
       AttributeBeforeItsGroups,
       "src=den t d *\nsrc=gelegenen r r расположенн tc=1 tg=1 f=41\nsrc=im p p в c30=6\nsrc=Zentrum n n центр f=34\n"
       "src=Markt n n рын c30=1 tc=4 f=41\nsrc=. !! !! .\n"},
      {"no article before the group, no noun after the attribute, an article right before its adjective: all stay",
       "src=im p p в c30=6\nsrc=Januar n n январ f=31\nsrc=beschlossene r r решенн f=13\nsrc=Reform n n реформ f=13\n"
       "src=, ** ** ,\nsrc=die t d *\nsrc=im p p в c30=6\nsrc=Mai n n ма f=31\nsrc=beschlossene r r решенн f=13\n"
       "src=, ** ** ,\nsrc=die t d *\nsrc=neue a a нов f=13\nsrc=Reform n n реформ f=13\nsrc=. !! !! .\n",
       AttributeBeforeItsGroups,
       "src=im p p в c30=6\nsrc=Januar n n январ f=31\nsrc=beschlossene r r решенн f=13\nsrc=Reform n n реформ f=13\n"
       "src=, ** ** ,\nsrc=die t d *\nsrc=im p p в c30=6\nsrc=Mai n n ма f=31\nsrc=beschlossene r r решенн f=13\n"
       "src=, ** ** ,\nsrc=die t d *\nsrc=neue a a нов f=13\nsrc=Reform n n реформ f=13\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
