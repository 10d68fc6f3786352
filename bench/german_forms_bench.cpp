// German target forms and the noun context of German source nouns: one call
// per word, so they must stay cheap and allocation-free.
#include <benchmark/benchmark.h>

#include <memory>

#include "dictfile/resource_tables.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/german_forms.h"
#include "module/morphology/german_noun_phrase.h"
#include "module/morphology/morphology_context.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

void BM_GermanPresentWithVowelChange(benchmark::State& state) {
  Sentence sn;
  testkit::BuildSentence(sn, "src=он n n er\nv v fahr c32=0 k2=\\x02\\x2c\n. . .\n",
                         testkit::Direction::RussianToGerman);
  TReading* verb = FirstReadingOf(sn, 2);
  const std::string group = testkit::Russian("4а");
  for (auto _ : state) {
    verb->Entries[0].Form = "fahr";
    benchmark::DoNotOptimize(SynthesizeGermanForm(sn, verb, 2, 1, group, '0', 3, true));
  }
  ClearSentence(sn);
}
BENCHMARK(BM_GermanPresentWithVowelChange);

void BM_GermanAdjectiveEnding(benchmark::State& state) {
  Sentence sn;
  testkit::BuildSentence(sn, "a a dies c30=\\x01\n", testkit::Direction::RussianToGerman);
  TReading* adj = FirstReadingOf(sn, 1);
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeGermanForm(sn, adj, 1, 1, "22", '1', 3, true));
  ClearSentence(sn);
}
BENCHMARK(BM_GermanAdjectiveEnding);

// A Russian noun's German form: synthesis first asks of every noun whether it
// is one of the personal pronouns written whole (ты, вас, меня ...), which
// most are not.
void BM_GermanNounForm(benchmark::State& state) {
  Sentence sn;
  testkit::BuildSentence(sn, "src=книгу n n Buch\n", testkit::Direction::RussianToGerman);
  TReading* noun = FirstReadingOf(sn, 1);
  for (auto _ : state) {
    noun->Entries[0].Form = "Buch";
    benchmark::DoNotOptimize(SynthesizeGermanForm(sn, noun, 1, 1, "33", '1', 4, true));
  }
  ClearSentence(sn);
}
BENCHMARK(BM_GermanNounForm);

void BM_NounContextAfterArticle(benchmark::State& state) {
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  Sentence& sn = cx.sentence;
  LookupState& lookup = cx.lookup;
  testkit::BuildSentence(sn, "src=die t t x\nsrc=alte a a старый\n");
  sn.WordReadings = testkit::BuildReadingList(sn, "src=Frau n n жена");
  lookup.DictEntrySource = TDictEntry{};
  lookup.DictEntrySource.ComponentCount = 1;
  lookup.EndingCodes.fill(0);
  lookup.MatchedAblautVariants.fill(0);
  bool drop = false;
  for (auto _ : state) {
    lookup.DictEntrySource.Component(1).ClassByte = '3';
    sn.WordReadings->Entries[0].FeatureCount = 0;
    CheckNounContext(cx, sn.WordReadings, drop, 1, "Frau");
    benchmark::DoNotOptimize(drop);
  }
  FreeReadingList(sn, sn.WordReadings);
  ClearSentence(sn);
}
BENCHMARK(BM_NounContextAfterArticle);

}  // namespace
