/*
 * Table-driven checks of the three time steps. Each case gives a name, a sentence in the test
 * kit's line format and the German written after RunGermanText runs the step alone. The cases
 * cover each rewrite and the groups each step must leave as they are.
 */
#include "module/rules_ru_de/german_time_phrases.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// The fixture adds nothing to ContextCaseTest; RunGermanText comes from it.
class GermanTimePhrasesTest : public testkit::ContextCaseTest {};

TEST_F(GermanTimePhrasesTest, InstrumentalOfTime) {
  // The mit case shows that the preposition put before the group may be mit as well as von. In the
  // case after с, the noun's form carries no von or mit, so SayWhen finds nothing to replace.
  RunGermanText(InstrumentalOfTime, {
      {"a season alone: in, joined with dem",
       "src=летом n n \"von dem Sommer\" f=31\nsrc=мы n n wir f=12\nsrc=. . . .\n", "im Sommer wir ."},
      {"an adjective before a time of day: an",
       "src=ранним a a \"von dem frühen\" f=31\nsrc=утром n n Morgen f=31\nsrc=. . . .\n", "am frühen Morgen ."},
      {"a feminine noun keeps its article", "src=ночью n n \"von der Nacht\" f=33\nsrc=. . . .\n", "in der Nacht ."},
      {"a pronoun before the noun", "src=этим a a \"von diesem\" f=31\nsrc=летом n n Sommer f=31\nsrc=. . . .\n",
       "in diesem Sommer ."},
      {"mit before it", "src=работаю v v arbeite f=11\nsrc=вечером n n \"mit dem Abend\" f=31\nsrc=. . . .\n",
       "arbeite am Abend ."},
      {"a noun that names no time keeps mit", "src=ножом n n \"mit dem Messer\" f=31\nsrc=. . . .\n",
       "mit dem Messer ."},
      {"after a Russian preposition the group stays", "src=с p p mit\nsrc=утра n n \"dem Morgen\" f=31\nsrc=. . . .\n",
       "mit dem Morgen ."},
  });
}

TEST_F(GermanTimePhrasesTest, DurationOfPluralInstrumental) {
  // The adjective case keeps "von den ganzen Tagen" whole, because днями has an adjective before
  // it.
  RunGermanText(DurationOfPluralInstrumental, {
      {"a plural instrumental alone: the adverb",
       "src=он n n er\nsrc=часами n n \"von den Stunden\" f=52\nsrc=читает v v liest f=31\nsrc=. . . .\n",
       "er stundenlang liest ."},
      {"after a preposition it stays", "src=с p p mit\nsrc=часами n n \"den Stunden\" f=52\nsrc=. . . .\n",
       "mit den Stunden ."},
      {"after an adjective it stays",
       "src=целыми a a \"von den ganzen\" f=52\nsrc=днями n n Tagen f=52\nsrc=. . . .\n", "von den ganzen Tagen ."},
  });
}

TEST_F(GermanTimePhrasesTest, IndefiniteSpanAfterIn) {
  // The counted case keeps zwei, which is neither dem nor der. The в case fails on the source
  // word, and the durch case on the form. The vor line has no src=, so its vor is found through
  // the span prepositions of the lexicon.
  RunGermanText(IndefiniteSpanAfterIn, {
      {"a feminine noun: einer", "src=через p p in\nsrc=неделю n n \"der Woche\" f=33\nsrc=. . . .\n",
       "in einer Woche ."},
      {"a masculine noun after an adjective-less group: einem",
       "src=через p p in\nsrc=месяц n n \"dem Monat\" f=31\nsrc=. . . .\n", "in einem Monat ."},
      {"counted: no article to turn",
       "src=через p p in\nsrc=два a a zwei f=32\nsrc=дня n n Tagen f=32\nsrc=. . . .\n", "in zwei Tagen ."},
      {"the nach of через told of the past: einer", "src=через p p nach\nsrc=неделю n n \"der Woche\" f=33\nsrc=. . . .\n",
       "nach einer Woche ."},
      {"another preposition keeps the article", "src=в p p in\nsrc=неделю n n \"der Woche\" f=33\nsrc=. . . .\n",
       "in der Woche ."},
      {"the vor put before a span: einem", "p p vor\nsrc=год n n \"dem Jahr\" f=31\nsrc=* d d *\nsrc=. . . .\n",
       "vor einem Jahr ."},
      {"a vor of the source keeps the article",
       "src=перед p p vor\nsrc=домом n n \"dem Haus\" f=51\nsrc=. . . .\n", "vor dem Haus ."},
      {"durch keeps it", "src=через p p durch\nsrc=лес n n \"den Wald\" f=41\nsrc=. . . .\n", "durch den Wald ."},
  });
}

}  // namespace
}  // namespace mireld
