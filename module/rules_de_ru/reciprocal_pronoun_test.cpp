/*
 * Checks ReciprocalPronoun on one-word-per-line sentences. A rewritten pronoun becomes a reading
 * of class d with the quoted друг друга form, in the case the table gives, and keeps its f values.
 * Every other case must come back unchanged.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/reciprocal_pronoun.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using ReciprocalPronounTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// The cases that stay unchanged each test one condition: a singular verb leaves sich reflexive. In
// the two-clause sentence the comma splits the clauses, so the first uns has no wir in its clause
// and the second has wir but a verb the table does not give. sich right after the preposition an
// is skipped before its clause is searched. kannten still counts as plural though it is past.
TEST_F(ReciprocalPronounTest, ReciprocalPronoun) {
  RunEdits({
      {"sich with a plural verb that people do to one another: друг друга",
       "src=Eltern n n родител c30=2 f=12\nsrc=lieben base=lieb v v люб iv=t f=32\nsrc=sich n n с f=11,31,41\n"
       "src=. !! !! .\n",
       ReciprocalPronoun,
       "src=Eltern n n родител c30=2 f=12\nsrc=lieben base=lieb v v люб iv=t f=32\nsrc=sich d d \"друг друга\" f=11,31,41\n"
       "src=. !! !! .\n"},
      {"the case the Russian verb asks for: друг другу",
       "src=sie n n они f=12\nsrc=helfen base=helf v v помога f=32\nsrc=sich n n с f=11\nsrc=. !! !! .\n",
       ReciprocalPronoun,
       "src=sie n n они f=12\nsrc=helfen base=helf v v помога f=32\nsrc=sich d d \"друг другу\" f=11\nsrc=. !! !! .\n"},
      {"uns with wir, in the past",
       "src=wir n n мы f=12\nsrc=kannten base=kenn v v зна f=02\nsrc=uns n n н f=32,42\nsrc=. !! !! .\n",
       ReciprocalPronoun,
       "src=wir n n мы f=12\nsrc=kannten base=kenn v v зна f=02\nsrc=uns d d \"друг друга\" f=32,42\nsrc=. !! !! .\n"},
      {"a singular verb: sich is reflexive",
       "src=er n n он f=11\nsrc=liebt base=lieb v v люб iv=t f=31\nsrc=sich n n с f=11\nsrc=. !! !! .\n",
       ReciprocalPronoun,
       "src=er n n он f=11\nsrc=liebt base=lieb v v люб iv=t f=31\nsrc=sich n n с f=11\nsrc=. !! !! .\n"},
      {"uns as the object of another subject; a verb not in the table",
       "src=sie n n они f=12\nsrc=lieben base=lieb v v люб iv=t f=32\nsrc=uns n n н f=42\nsrc=, ** ** ,\n"
       "src=wir n n мы f=12\nsrc=treffen base=treff v v встреча iv=t f=12\nsrc=uns n n н f=42\nsrc=. !! !! .\n",
       ReciprocalPronoun,
       "src=sie n n они f=12\nsrc=lieben base=lieb v v люб iv=t f=32\nsrc=uns n n н f=42\nsrc=, ** ** ,\n"
       "src=wir n n мы f=12\nsrc=treffen base=treff v v встреча iv=t f=12\nsrc=uns n n н f=42\nsrc=. !! !! .\n"},
      {"after a preposition sich is its object",
       "src=sie n n они f=12\nsrc=denken base=denk v v дума f=32\nsrc=an p p о c30=6\nsrc=sich n n с f=41\n"
       "src=. !! !! .\n",
       ReciprocalPronoun,
       "src=sie n n они f=12\nsrc=denken base=denk v v дума f=32\nsrc=an p p о c30=6\nsrc=sich n n с f=41\n"
       "src=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
