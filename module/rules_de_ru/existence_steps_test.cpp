/*
 * Tests EsGibt over the three ways es gibt appears. It can be one dictionary phrase whose second
 * word is an empty row (abl=1 with empty strings), gibt es with es after the verb, or es gab with
 * es before it. The verb row becomes d d with есть, была, нет or не было. A separate es becomes
 * the empty d d *, and the noun's case shows as tc=1 or tc=2.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/existence_steps.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ExistenceStepsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the question case, the adverb hier between es and ein is passed over before the noun group.
// In the past case, была follows the gender of проблем, not of the German neuter Problem.
TEST_F(ExistenceStepsTest, EsGibt) {
  // The negated cases rest on a source word starting with kein. In the second of them the word
  // rules have already written не да on gab and emptied keine, yet the prefix still makes the
  // clause negated, so the verb gets не было. In er gibt no es stands beside gibt, and es gibt
  // followed only by the full stop finds no noun group, so both stay.
  RunEdits({
      {"the phrase es gibt: the thing in the nominative",
       "cap=1 src=\"Es gibt\" base=\"Es gibt\" n d есть f=14\nabl=1 \"\" \"\" \"\"\nsrc=ein base=ein t d * c32=1\n"
       "src=Problem base=Problem n n проблем c30=3 c32=4 f=44\nsrc=. !! !! .\n",
       EsGibt,
       "cap=1 src=\"Es gibt\" base=\"Es gibt\" d d есть f=14\nabl=1 \"\" \"\" \"\"\nsrc=ein base=ein t d * c32=1\n"
       "src=Problem base=Problem n n проблем c30=3 c32=4 tc=1 f=44\nsrc=. !! !! .\n"},
      {"gibt es in a question, an adverb before the group",
       "cap=1 src=Gibt base=geb v v да f=31\nsrc=es base=es n n оно f=14\nsrc=hier base=hier d d здесь\n"
       "src=ein base=ein t d * c32=1\nsrc=Hotel base=Hotel n n гостиниц c30=3 c32=4 f=44\nsrc=? !! !! ?\n",
       EsGibt,
       "cap=1 src=Gibt base=geb d d есть f=31\nsrc=es base=es d d * f=14\nsrc=hier base=hier d d здесь\n"
       "src=ein base=ein t d * c32=1\nsrc=Hotel base=Hotel n n гостиниц c30=3 c32=4 tc=1 f=44\nsrc=? !! !! ?\n"},
      {"es gab: был in the gender of the Russian noun",
       "cap=1 src=Es base=es n n оно f=14\nsrc=gab base=geb v v да f=04\nsrc=ein base=ein t d * c32=1\n"
       "src=Problem base=Problem n n проблем c30=3 c32=4 f=44\nsrc=. !! !! .\n",
       EsGibt,
       "cap=1 src=Es base=es d d * f=14\nsrc=gab base=geb d d была f=04\nsrc=ein base=ein t d * c32=1\n"
       "src=Problem base=Problem n n проблем c30=3 c32=4 tc=1 f=44\nsrc=. !! !! .\n"},
      {"kein: нет, kein left out, the genitive",
       "src=hier base=hier d d здесь\nsrc=gibt base=geb v v да f=31\nsrc=es base=es n n оно f=14\n"
       "src=keine base=kein t r никак c32=2\nsrc=Probleme base=Problem n n проблем c30=2 c32=2 f=42\nsrc=. !! !! .\n",
       EsGibt,
       "src=hier base=hier d d здесь\nsrc=gibt base=geb d d нет f=31\nsrc=es base=es d d * f=14\n"
       "src=keine base=kein d d * c32=2\nsrc=Probleme base=Problem n n проблем c30=2 c32=2 tc=2 f=42\nsrc=. !! !! .\n"},
      {"kein emptied by the word rules, which negated the verb: не было with the genitive",
       "cap=1 src=Es base=es n n оно f=14\nsrc=gab base=geb v v \"не да\" f=04\nsrc=keine base=keine d d *\n"
       "src=Fragen base=Frage n n вопрос c30=2 c32=2 f=42\nsrc=. !! !! .\n",
       EsGibt,
       "cap=1 src=Es base=es d d * f=14\nsrc=gab base=geb d d \"не было\" f=04\nsrc=keine base=keine d d *\n"
       "src=Fragen base=Frage n n вопрос c30=2 c32=2 tc=2 f=42\nsrc=. !! !! .\n"},
      {"geben with another subject stays",
       "src=er base=er n n он f=11\nsrc=gibt base=geb v v да f=31\nsrc=ein base=ein t d * c32=1\n"
       "src=Buch base=Buch n n книг c30=3 c32=4 f=44\nsrc=. !! !! .\n",
       EsGibt,
       "src=er base=er n n он f=11\nsrc=gibt base=geb v v да f=31\nsrc=ein base=ein t d * c32=1\n"
       "src=Buch base=Buch n n книг c30=3 c32=4 f=44\nsrc=. !! !! .\n"},
      {"es gibt with no noun group after it stays",
       "cap=1 src=Es base=es n n оно f=14\nsrc=gibt base=geb v v да f=31\nsrc=. !! !! .\n",
       EsGibt,
       "cap=1 src=Es base=es n n оно f=14\nsrc=gibt base=geb v v да f=31\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
