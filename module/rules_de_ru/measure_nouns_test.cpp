/*
 * Runs MeasuredGroupInGenitive over short sentences. In four of them the measured adjectives and
 * noun gain a case field. In three, nothing changes, because an article or a verb follows the
 * measure, or the first noun is no measure at all.
 */
#include "module/rules_de_ru/measure_nouns.h"

#include <gtest/gtest.h>

#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using MeasureNounsTest = testkit::SentenceCaseTestOf<testkit::SentenceTest>;

// In every case the measure's own line is unchanged, and so is the numeral zwei before a plural
// measure. Only the words of the measured group differ between input and output.
TEST_F(MeasureNounsTest, MeasuredGroupInGenitive) {
  // In the article case, MeasuredNoun meets das, which is neither an adjective nor a noun, and
  // returns 0. In the verb case the scan starts at ist, so the adjective lang is never reached.
  // Haus is not in the measure lexicon, so Brot after it is left alone.
  RunEdits({
      {"ein Stück Brot: what is measured is genitive",
       "src=Stück base=Stück n n кус f=44\nsrc=Brot base=Brot n n хлеб f=44\nsrc=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=Stück base=Stück n n кус f=44\nsrc=Brot base=Brot n n хлеб tc=2 f=44\nsrc=. !! !! .\n"},
      {"its adjectives too: eine Tasse heißen Tee",
       "src=Tasse base=Tasse n n чашк f=43\nsrc=heißen a a горяч f=41\nsrc=Tee base=Tee n n ча f=41\n"
       "src=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=Tasse base=Tasse n n чашк f=43\nsrc=heißen a a горяч tc=2 f=41\nsrc=Tee base=Tee n n ча tc=2 f=41\n"
       "src=. !! !! .\n"},
      {"a plural measure: zwei Flaschen Milch",
       "src=zwei a a дв c30=\\x02\nsrc=Flaschen base=Flasche n n бутылк f=42\nsrc=Milch base=Milch n n молок f=43\n"
       "src=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=zwei a a дв c30=\\x02\nsrc=Flaschen base=Flasche n n бутылк f=42\n"
       "src=Milch base=Milch n n молок tc=2 f=43\nsrc=. !! !! .\n"},
      {"a noun of a large count: zwei Millionen Einwohner",
       "src=zwei a a дв c30=\\x02\nsrc=Millionen base=Million n n миллион f=42\nsrc=Einwohner base=Einwohner n n жител f=42\n"
       "src=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=zwei a a дв c30=\\x02\nsrc=Millionen base=Million n n миллион f=42\n"
       "src=Einwohner base=Einwohner n n жител tc=2 f=42\nsrc=. !! !! .\n"},
      {"an article after the measure: no group of it (das Stück das Brot is no phrase)",
       "src=Stück base=Stück n n кус f=14\nsrc=das t d * f=14\nsrc=Brot base=Brot n n хлеб f=14\nsrc=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=Stück base=Stück n n кус f=14\nsrc=das t d * f=14\nsrc=Brot base=Brot n n хлеб f=14\nsrc=. !! !! .\n"},
      {"a verb after the measure: Das Stück ist lang",
       "src=Stück base=Stück n n кус f=14\nsrc=ist base=sei v v *\nsrc=lang a a длинн\nsrc=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=Stück base=Stück n n кус f=14\nsrc=ist base=sei v v *\nsrc=lang a a длинн\nsrc=. !! !! .\n"},
      {"a noun that measures nothing: Haus Brot stays",
       "src=Haus base=Haus n n дом f=14\nsrc=Brot base=Brot n n хлеб f=14\nsrc=. !! !! .\n",
       MeasuredGroupInGenitive,
       "src=Haus base=Haus n n дом f=14\nsrc=Brot base=Brot n n хлеб f=14\nsrc=. !! !! .\n"},
  });
}

}  // namespace
}  // namespace mireld
