/*
 * Checks PhraseVerbImperative. A phrase row with wc=i after Sie loses its wc=i value and gains
 * f=42, while sentences without such a phrase stay as they are.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/phrase_verbs.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {

namespace {

using PhraseVerbsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// Both changed cases show that the rule looks past the words between the verb and the phrase, here
// Sie, and Sie and mir in the case that opens with Bitte.
TEST_F(PhraseVerbsTest, PhraseVerbImperative) {
  // The question, ending with ?, is expected to stay unchanged even with the same rows as the
  // first case. The last case has no phrase row at all, so Nehmen stays for the imperative rules.
  RunEdits({
      {"Nehmen Sie Platz.: the phrase's verb takes the polite imperative (Садитесь)",
       "wc=с \\0 \\0 \"\" fc=43\nsrc=Sie d d \"\"\n"
       "src=\"Platz Nehmen\" sem=^ wc=i n w садиться ; v \\0 \"\" fc=43\nsrc=. !! !! .\n",
       PhraseVerbImperative,
       "wc=с \\0 \\0 \"\" fc=43\nsrc=Sie d d \"\"\n"
       "src=\"Platz Nehmen\" sem=^ n w садиться ; v \\0 \"\" fc=43 f=42\nsrc=. !! !! .\n"},
      {"after bitte likewise",
       "cap=1 src=Bitte d d пожалуйста\nwc=с \\0 \\0 \"\" fc=43\nsrc=Sie d d \"\"\nsrc=mir n n мне\n"
       "src=\"Bescheid sagen\" sem=^ wc=i n v сообщать ; v \\0 \"\" fc=43\nsrc=. !! !! .\n",
       PhraseVerbImperative,
       "cap=1 src=Bitte d d пожалуйста\nwc=с \\0 \\0 \"\" fc=43\nsrc=Sie d d \"\"\nsrc=mir n n мне\n"
       "src=\"Bescheid sagen\" sem=^ n v сообщать ; v \\0 \"\" fc=43 f=42\nsrc=. !! !! .\n"},
      {"a question is no imperative",
       "wc=с \\0 \\0 \"\" fc=43\nsrc=Sie d d \"\"\n"
       "src=\"Platz Nehmen\" sem=^ wc=i n w садиться ; v \\0 \"\" fc=43\nsrc=? !! !! ?\n",
       PhraseVerbImperative,
       "wc=с \\0 \\0 \"\" fc=43\nsrc=Sie d d \"\"\n"
       "src=\"Platz Nehmen\" sem=^ wc=i n w садиться ; v \\0 \"\" fc=43\nsrc=? !! !! ?\n"},
      {"a verb that did not go into a phrase is left to the imperative rules",
       "src=Nehmen v v брать fc=43\nsrc=Sie d d \"\"\nsrc=das t d *\nsrc=Buch n n книга\nsrc=. !! !! .\n",
       PhraseVerbImperative,
       "src=Nehmen v v брать fc=43\nsrc=Sie d d \"\"\nsrc=das t d *\nsrc=Buch n n книга\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
