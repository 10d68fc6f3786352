// German target forms and the noun context of German source nouns: one call
// per word, so they must stay cheap and allocation-free.
#include <benchmark/benchmark.h>

#include "module/interface/word_lookup.h"
#include "module/model/dictionary/resource_tables.h"
#include "module/morphology/analysis_entries.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/german_forms.h"
#include "module/morphology/german_noun_phrase.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

void BM_GermanPresentWithVowelChange(benchmark::State& state) {
  testkit::BuildSentence("src=он n n er\nv v fahr c32=0 k2=\\x02\\x2c\n. . .\n", testkit::Direction::RussianToGerman);
  TReading* verb = FirstReadingOf(2);
  const std::string group = testkit::Russian("4а");
  for (auto _ : state) {
    verb->Entries[0].Form = "fahr";
    benchmark::DoNotOptimize(SynthesizeGermanForm(verb, 2, 1, group, '0', 3, true));
  }
  ClearSentence();
}
BENCHMARK(BM_GermanPresentWithVowelChange);

void BM_GermanAdjectiveEnding(benchmark::State& state) {
  testkit::BuildSentence("a a dies c30=\\x01\n", testkit::Direction::RussianToGerman);
  TReading* adj = FirstReadingOf(1);
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeGermanForm(adj, 1, 1, "22", '1', 3, true));
  ClearSentence();
}
BENCHMARK(BM_GermanAdjectiveEnding);

void BM_NounContextAfterArticle(benchmark::State& state) {
  testkit::BuildSentence("src=die t t x\nsrc=alte a a старый\n");
  WordReadings = testkit::BuildReadingList("src=Frau n n жена");
  CurWordText = "Frau";
  DictEntrySource = TDictEntry{};
  DictEntrySource.ComponentCount = 1;
  EndingCodes.fill(0);
  MatchedAblautVariants.fill(0);
  bool drop = false;
  for (auto _ : state) {
    DictEntrySource.Component(1).ClassByte = '3';
    WordReadings->Entries[0].FeatureCount = 0;
    CheckNounContext(WordReadings, drop, 1);
    benchmark::DoNotOptimize(drop);
  }
  FreeReadingList(WordReadings);
  ClearSentence();
}
BENCHMARK(BM_NounContextAfterArticle);

}  // namespace
