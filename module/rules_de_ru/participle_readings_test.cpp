/*
 * Runs ParticipleOfItsAuxiliary on four encoded sentences and compares each result with the
 * expected text. Each sentence has one word per line, with the readings of a word split by ||.
 */
#include "module/rules_de_ru/participle_readings.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ParticipleReadingsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The pk=g readings are the ones with ge taken off, vk=h and vk=s are the auxiliaries, and vk=f is
// the verb whose perfect takes sein. Beside habe, hör stays and gehör goes. Beside ist, fall stays
// and gefall goes. Beside hat, no reading fits, so both gefallen readings stay.
TEST_F(ParticipleReadingsTest, ParticipleOfItsAuxiliary) {
  // In the last case habe stands after the comma, in another clause than gehört. No auxiliary is
  // found there, so both readings stay.
  RunEdits({
      {"with haben the participle with ge taken off",
       "src=ich n n я f=11\nsrc=habe v v име vk=h\n"
       "src=gehört base=gehör v v принадлеж pk=G fc=38 || src=gehört base=hör v v слыш pk=g fc=38\nsrc=. !! !! .\n",
       ParticipleOfItsAuxiliary,
       "src=ich n n я f=11\nsrc=habe v v име vk=h\nsrc=gehört base=hör v v слыш pk=g fc=38\n"
       "src=. !! !! .\n"},
      {"with haben not the participle of a verb that takes sein",
       "src=es n n оно f=11\nsrc=hat v v име vk=h\nsrc=mir n n мне f=31\n"
       "src=gefallen base=gefall v v нрав pk=G fc=43 || src=gefallen base=fall v v пада vk=f pk=g fc=43\n"
       "src=. !! !! .\n",
       ParticipleOfItsAuxiliary,
       "src=es n n оно f=11\nsrc=hat v v име vk=h\nsrc=mir n n мне f=31\n"
       "src=gefallen base=gefall v v нрав pk=G fc=43 || src=gefallen base=fall v v пада vk=f pk=g fc=43\n"
       "src=. !! !! .\n"},
      {"with sein the participle of a verb that takes sein",
       "src=er n n он f=11\nsrc=ist v v * vk=s\n"
       "src=gefallen base=gefall v v нрав pk=G fc=43 || src=gefallen base=fall v v пада vk=f pk=g fc=43\n"
       "src=. !! !! .\n",
       ParticipleOfItsAuxiliary,
       "src=er n n он f=11\nsrc=ist v v * vk=s\nsrc=gefallen base=fall v v пада vk=f pk=g fc=43\n"
       "src=. !! !! .\n"},
      {"without an auxiliary in the clause the present stays",
       "src=das n n это f=11\n"
       "src=gehört base=gehör v v принадлеж pk=G fc=38 || src=gehört base=hör v v слыш pk=g fc=38\n"
       "src=mir n n мне f=31\nsrc=, ** ** ,\nsrc=ich n n я f=11\nsrc=habe v v име vk=h\nsrc=es n n его f=41\n"
       "src=. !! !! .\n",
       ParticipleOfItsAuxiliary,
       "src=das n n это f=11\n"
       "src=gehört base=gehör v v принадлеж pk=G fc=38 || src=gehört base=hör v v слыш pk=g fc=38\n"
       "src=mir n n мне f=31\nsrc=, ** ** ,\nsrc=ich n n я f=11\nsrc=habe v v име vk=h\nsrc=es n n его f=41\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
