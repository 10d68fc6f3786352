/*
 * Table-driven tests of AdverbBeforeVerb and PhraseWordsTogether. Each case gives a name, a
 * sentence in text form (one word per line), the rule to apply and the sentence expected after it.
 * A line without src= is a word with no source text, which the rules read as a continuation of the
 * phrase before it. A base= line without src= is a word with a base but no source, and ||
 * separates the readings of one word.
 */
#include <gtest/gtest.h>

#include "module/rules_de_ru/adverb_order.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using AdverbOrderTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In the first case the verb is gekauft, word 3. The word hat before it ends no clause, and
// gestern, word 4, is a one-word adverbial, so it moves to place 3, before the verb. In the third
// case ihn after sah is a pronoun object, so the adverb looked at is wirklich, word 5. The word
// before sah is nicht, written не, so the place is word 2, before не. With oft, which German puts
// after nicht, the place stays at the verb.
TEST_F(AdverbOrderTest, AdverbBeforeVerb) {
  // In the noun-object case the search walks over das and neue to Buch, and because schon follows
  // Buch, schon is the word that moves. With schon lange, lange comes along once one word has
  // moved. Before laut nothing moves, because laut is no adverbial that goes before the verb.
  // morgen at the clause end stays, while heute Morgen moves as two words, and noch nicht moves as
  // its span together with its continuation не.
  RunEdits({
      {"a time adverb after the participle that stands for the perfect",
       "src=Tom n n Том f=11\nsrc=hat d d *\nsrc=gekauft v v куп f=01\nsrc=gestern d d вчера\nsrc=ein t d *\n"
       "src=Auto n n машин f=44\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=Tom n n Том f=11\nsrc=hat d d *\nsrc=gestern d d вчера\nsrc=gekauft v v куп f=01\nsrc=ein t d *\n"
       "src=Auto n n машин f=44\nsrc=. !! !! .\n"},
      {"at the end of the clause, and two adverbs keep their order",
       "src=Liebe n n любов f=13\nsrc=siegt v v побежда f=31\nsrc=schon d d уже\nsrc=wieder d d снова\n"
       "src=. !! !! .\n",
       AdverbBeforeVerb,
       "src=Liebe n n любов f=13\nsrc=schon d d уже\nsrc=wieder d d снова\nsrc=siegt v v побежда f=31\n"
       "src=. !! !! .\n"},
      {"after a pronoun object, and before the не of the verb",
       "src=ich n n я f=11\nsrc=nicht d d не\nsrc=sah v v видел f=01\nsrc=ihn n n его f=41\n"
       "src=wirklich d d действительно\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=ich n n я f=11\nsrc=wirklich d d действительно\nsrc=nicht d d не\nsrc=sah v v видел f=01\n"
       "src=ihn n n его f=41\nsrc=. !! !! .\n"},
      {"after a noun group object, over its article and adjective",
       "src=ich n n я f=11\nsrc=habe d d *\nsrc=gelesen v v прочитал f=01\nsrc=das t d *\nsrc=neue a a нов f=44\n"
       "src=Buch n n книг f=43\nsrc=schon d d уже\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=ich n n я f=11\nsrc=habe d d *\nsrc=schon d d уже\nsrc=gelesen v v прочитал f=01\nsrc=das t d *\n"
       "src=neue a a нов f=44\nsrc=Buch n n книг f=43\nsrc=. !! !! .\n"},
      {"after a noun object, an adverb that goes on with the moved one comes along",
       "src=wir n n мы f=12\nsrc=haben d d *\nsrc=nicht d d не\nsrc=gesehen v v видели f=02\nsrc=die t d *\n"
       "src=Nachbarn n n сосед f=42\nsrc=schon d d уже\nsrc=lange d d долго\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=wir n n мы f=12\nsrc=haben d d *\nsrc=schon d d уже\nsrc=lange d d долго\nsrc=nicht d d не\n"
       "src=gesehen v v видели f=02\nsrc=die t d *\nsrc=Nachbarn n n сосед f=42\nsrc=. !! !! .\n"},
      {"a noun group with no adverb after it: nothing moves",
       "src=er n n он f=11\nsrc=liest v v чита f=31\nsrc=die t d *\nsrc=Zeitung n n газет f=43\n"
       "src=laut d d громко\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=er n n он f=11\nsrc=liest v v чита f=31\nsrc=die t d *\nsrc=Zeitung n n газет f=43\n"
       "src=laut d d громко\nsrc=. !! !! .\n"},
      {"a point in time that ends the clause stays; before more words it moves",
       "src=er n n он f=11\nsrc=kommt v v приход f=31\nsrc=morgen d d завтра\nsrc=. !! !! .\n", AdverbBeforeVerb,
       "src=er n n он f=11\nsrc=kommt v v приход f=31\nsrc=morgen d d завтра\nsrc=. !! !! .\n"},
      {"one German puts after nicht stays after не",
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=kommt v v приход f=31\nsrc=oft d d часто\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=er n n он f=11\nsrc=nicht d d не\nsrc=oft d d часто\nsrc=kommt v v приход f=31\nsrc=. !! !! .\n"},
      {"a phrase of two words and heute with a time of day",
       "src=Wort n n слов f=14\nsrc=ist v v * vk=s f=31\nspan=2 src=\"noch nicht\" d d еще\nd d не\n"
       "src=da d d здесь\nsrc=und c c и\nsrc=Tom n n Том f=11\nsrc=kam v v приш f=01\nsrc=heute d d сегодня\n"
       "src=Morgen n n утром f=14\nsrc=zu p p к c30=3\nsrc=mir n n мне f=31\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=Wort n n слов f=14\nspan=2 src=\"noch nicht\" d d еще\nd d не\nsrc=ist v v * vk=s f=31\n"
       "src=da d d здесь\nsrc=und c c и\nsrc=Tom n n Том f=11\nsrc=heute d d сегодня\nsrc=Morgen n n утром f=14\n"
       "src=kam v v приш f=01\nsrc=zu p p к c30=3\nsrc=mir n n мне f=31\nsrc=. !! !! .\n"},
      {"a verb that opens its clause keeps the adverb after it",
       "src=Komm v v приход f=41\nsrc=sofort d d сразу\nsrc=! !! !! !\n", AdverbBeforeVerb,
       "src=Komm v v приход f=41\nsrc=sofort d d сразу\nsrc=! !! !! !\n"},
      {"an adverb of a noun group after it stays",
       "src=ich n n я f=11\nsrc=trinke v v п f=11\nsrc=noch d d еще\nsrc=ein t d *\nsrc=Bier n n пив f=44\n"
       "src=und c c и\nsrc=er n n он f=11\nsrc=trinkt v v п f=31\nsrc=viel d d много\nsrc=Wasser n n вод f=44\n"
       "src=. !! !! .\n",
       AdverbBeforeVerb,
       "src=ich n n я f=11\nsrc=trinke v v п f=11\nsrc=noch d d еще\nsrc=ein t d *\nsrc=Bier n n пив f=44\n"
       "src=und c c и\nsrc=er n n он f=11\nsrc=trinkt v v п f=31\nsrc=viel d d много\nsrc=Wasser n n вод f=44\n"
       "src=. !! !! .\n"},
      {"an infinitive and other adverbs are left alone",
       "src=er n n он f=11\nsrc=kann v v мож vk=m f=31\nsrc=kommen v v прийти f=00\nsrc=heute d d сегодня\n"
       "src=und c c и\nsrc=sie n n она f=11\nsrc=singt v v по f=31\nsrc=laut d d громко\nsrc=. !! !! .\n",
       AdverbBeforeVerb,
       "src=er n n он f=11\nsrc=kann v v мож vk=m f=31\nsrc=kommen v v прийти f=00\nsrc=heute d d сегодня\n"
       "src=und c c и\nsrc=sie n n она f=11\nsrc=singt v v по f=31\nsrc=laut d d громко\nsrc=. !! !! .\n"},
  });
}

// The phrase nicht mehr is word 1, and Achten, word 2, is no continuation, so the search starts at
// word 3. Sie has a source text, so it is skipped. The next word, which has none, is moved to
// follow the phrase.
TEST_F(AdverbOrderTest, PhraseWordsTogether) {
  // In the second case mich has a base, so it counts as no continuation and nothing moves.
  RunEdits({
      {"the word of the phrase left behind follows it again",
       "src=\"nicht mehr\" d d больше\nsrc=Achten v v уважа f=42\nsrc=Sie d d \"\"\nd d не\nsrc=darauf d d \"на это\"\n"
       "src=! !! !! !\n",
       PhraseWordsTogether,
       "src=\"nicht mehr\" d d больше\nd d не\nsrc=Achten v v уважа f=42\nsrc=Sie d d \"\"\n"
       "src=darauf d d \"на это\"\nsrc=! !! !! !\n"},
      {"a word the rules emptied keeps its base and is no part of a phrase",
       "src=\"nicht mehr\" d d больше\nsrc=bemühe v v стара f=11\nbase=mich d d \"\"\nsrc=. !! !! .\n",
       PhraseWordsTogether,
       "src=\"nicht mehr\" d d больше\nsrc=bemühe v v стара f=11\nbase=mich d d \"\"\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
