/*
 * Runs PredicativeAtFieldEnd over whole sentences, with start 1 and end the word count, and
 * compares the German text with the expected one. The predicate moves behind a time phrase or a
 * prepositional phrase, taking a degree adverb along and handing back an article written on it,
 * and it stops before a verb-last clause's linking verb. An infinitive it governs, a comparison's
 * als and an adjective inside a noun group leave the order unchanged.
 */
#include "module/rules_ru_de/german_predicative_order.h"

#include <gtest/gtest.h>

#include "module/model/word_table.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class GermanPredicativeOrderTest : public testkit::ContextCaseTest {};

TEST_F(GermanPredicativeOrderTest, PredicativeAtFieldEnd) {
  // End is the word count, so the closing period lies outside the words start .. end - 1 the rule
  // scans. In the als case the conjunction ends the middle field at once, so stop is w + 1 and
  // nothing moves.
  RunGermanText([](Sentence& s) { PredicativeAtFieldEnd(s, 1, s.WordCount); }, {
      {"after the time phrase Russian put after it",
       "src=он n n er f=11\nsrc=был v v war f=01\nsrc=занят wc=s a a beschäftigt f=01\n"
       "src=всю a a \"die ganze\" f=41\nsrc=неделю n n Woche f=41\nsrc=. . . .\n",
       "er war die ganze Woche beschäftigt ."},
      {"the article synthesis wrote on the predicate goes back to its group",
       "src=он n n er f=11\nsrc=был v v war f=01\nsrc=занят wc=s a a \"die beschäftigt\" f=01\n"
       "src=всю a a ganze f=41\nsrc=неделю n n Woche f=41\nsrc=. . . .\n",
       "er war die ganze Woche beschäftigt ."},
      {"a prepositional phrase; the adverb of degree goes along",
       "src=мы n n wir f=12\nsrc=были v v waren f=02\nsrc=очень d d sehr\nsrc=готовы wc=s a a bereit f=02\n"
       "src=к p p zur\nsrc=экзамену n n Prüfung f=31\nsrc=. . . .\n",
       "wir waren zur Prüfung sehr bereit ."},
      {"a verb-last clause: before its linking verb",
       "src=что 2 2 dass\nsrc=он n n er f=11\nsrc=занят wc=s a a beschäftigt f=01\n"
       "src=весь a a \"den ganzen\" f=41\nsrc=день n n Tag f=41\nsrc=был v v war f=01\nsrc=. . . .\n",
       "dass er den ganzen Tag beschäftigt war ."},
      {"an infinitive the predicate governs: nothing moves",
       "src=мы n n wir f=12\nsrc=будем v v werden f=12\nsrc=рады wc=s a a froh f=02\nsrc=Вас n n Sie f=42\n"
       "src=видеть v v sehen f=01\nsrc=. . . .\n",
       "wir werden froh Sie sehen ."},
      {"a comparison keeps its als after the predicate",
       "src=он n n er f=11\nsrc=был v v war f=01\nsrc=старше wc=s a a älter f=01\nsrc=чем c c als\n"
       "src=я n n ich f=11\nsrc=. . . .\n",
       "er war älter als ich ."},
      {"an adjective of a noun group is no predicate",
       "src=это n n das f=11\nsrc=был v v war f=01\nsrc=хороший a a \"ein guter\" f=11\nsrc=день n n Tag f=11\n"
       "src=. . . .\n",
       "das war ein guter Tag ."},
  });
}

}  // namespace
}  // namespace mireld
