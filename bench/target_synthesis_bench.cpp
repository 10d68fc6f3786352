// Target-form synthesis of a German-to-Russian sentence of 90 words (noun
// groups after prepositions, adjectives, verbs) with the sample paradigm
// tables. Only the synthesis pass is timed; the sentence is rebuilt between
// iterations.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dictfile/inflection_tables.h"
#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/target_synthesis.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

std::string SentenceText() {
  const std::string group =
      "src=neue a a нов k1=01 f=13\n"
      "src=Frau n n женщин c30=3 k1=ж1 f=13\n"
      "src=liest v v чита k1=01 f=31\n"
      "src=in p p в c30=6 c32=3\n"
      "src=Stadt n n город c30=1 c32=3 k1=м1 f=33\n";
  std::string text;
  for (int i = 0; i < 18; ++i) text += group;
  return text;
}

void BM_SynthesizeTargetForms(benchmark::State& state) {
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  LoadDataTables(cx.dictionaries.Tables, std::string(TAVMOR_BIN_DIR) + "/", false);
  const std::string text = SentenceText();
  for (auto _ : state) {
    state.PauseTiming();
    testkit::BuildSentence(cx.sentence, text);
    state.ResumeTiming();
    SynthesizeTargetForms(cx);
    benchmark::DoNotOptimize(cx.sentence.WordTable[1].FirstReading);
  }
  ClearSentence(cx.sentence);
}
BENCHMARK(BM_SynthesizeTargetForms);

}  // namespace
