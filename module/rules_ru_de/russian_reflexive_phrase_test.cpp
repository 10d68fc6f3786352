/*
 * Tests SichForVerbPhrase in two groups. The first holds phrases whose second source word is себя;
 * the second holds phrases whose German verb the lexicon lists as reflexive. In the testkit
 * format, span= gives how many source words a reading covers and iv= its inflection variant. Each
 * group also checks that a passive from the dictionary and a one-word reading stay as they are.
 */
#include "module/rules_ru_de/russian_reflexive_phrase.h"

#include <gtest/gtest.h>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture adds nothing to ContextCaseTest; RunPass comes from it.
class RussianReflexivePhraseTest : public testkit::ContextCaseTest {};

// The dictionary's phrase reading spans the verb and себя (span=2) and
// writes the German verb alone: iv=s asks the synthesis for its sich.
TEST_F(RussianReflexivePhraseTest, SichForSebyaInPhrase) {
  // iv=a becomes iv=s because the pass accepts kActiveForm as well as an unmarked variant, while
  // iv=p stays. "ведёт за собой" fails because its second word is за. считает with its own себя
  // fails because each word there has span 1.
  RunPass(
      {
          {"чувствую себя: sich fühlen",
           "src=я n n ich\nspan=2 src=\"чувствую себя\" v v fühl f=11\nsrc=хорошо d d gut\n. . .\n",
           "src=я n n ich\nspan=2 src=\"чувствую себя\" v v fühl iv=s f=11\nsrc=хорошо d d gut\n. . .\n"},
          {"marked active by a rule before: sich too",
           "span=2 src=\"ведёт себя\" v v betrag iv=a f=31\n. . .\n",
           "span=2 src=\"ведёт себя\" v v betrag iv=s f=31\n. . .\n"},
          {"a phrase with собой after за keeps its verb plain",
           "span=3 src=\"ведёт за собой\" v v führ f=31\n. . .\n",
           "span=3 src=\"ведёт за собой\" v v führ f=31\n. . .\n"},
          {"себя as a word of its own is not the phrase's",
           "src=считает v v halt f=31\nsrc=себя n n sich\n. . .\n",
           "src=считает v v halt f=31\nsrc=себя n n sich\n. . .\n"},
          {"another variant the dictionary gave stays (a passive)",
           "span=2 src=\"чувствую себя\" v v fühl iv=p f=11\n. . .\n",
           "span=2 src=\"чувствую себя\" v v fühl iv=p f=11\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &SichForVerbPhrase);
}

// The German verb of a verb phrase that the lexicon's
// german_reflexive_verbs lists (entschuldigen) takes its sich.
TEST_F(RussianReflexivePhraseTest, SichForReflexiveVerbOfPhrase) {
  // Here the German form decides: entschuldig is listed and teilnehm is not. извиняю has the same
  // German form, but with span 1 it is skipped before the lexicon is asked.
  RunPass(
      {
          {"прошу прощения: sich entschuldigen",
           "span=2 src=\"прошу прощения\" v v entschuldig f=11\nsrc=за p p für c30=4\n. . .\n",
           "span=2 src=\"прошу прощения\" v v entschuldig iv=s f=11\nsrc=за p p für c30=4\n. . .\n"},
          {"a phrase of a verb the list lacks stays plain",
           "span=2 src=\"принял участие\" v v teilnehm f=01\n. . .\n",
           "span=2 src=\"принял участие\" v v teilnehm f=01\n. . .\n"},
          {"the verb alone is no phrase", "src=извиняю v v entschuldig f=11\n. . .\n",
           "src=извиняю v v entschuldig f=11\n. . .\n"},
          {"a passive the dictionary gave stays",
           "span=2 src=\"прошу прощения\" v v entschuldig iv=p f=11\n. . .\n",
           "span=2 src=\"прошу прощения\" v v entschuldig iv=p f=11\n. . .\n"},
      },
      testkit::Direction::RussianToGerman, &SichForVerbPhrase);
}

}  // namespace
}  // namespace mireld
