// The German-to-Russian construction steps over an everyday sentence of nine
// words: one that holds no word of a step's trigger (the steps without one
// run), and one that holds many (a comma, als, es, und, ich, in). The
// sentence is rebuilt outside the timing.
#include <benchmark/benchmark.h>

#include "module/model/word_table.h"
#include "module/rules_de_ru/construction_steps.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

constexpr const char* kPlain =
    "cap=1 src=Tom n n Том c32=1 f=11\nsrc=liest base=les v v чита f=31\nsrc=heute d d сегодня\n"
    "src=ein r r \"\"\nsrc=neues base=neu a a нов\nsrc=Buch n n книг c30=4 f=14\nsrc=über p p о c30=6\n"
    "src=Katzen base=Katze n n кошк c30=6 f=12\nsrc=. \\0 \\0 .\n";
constexpr const char* kMany =
    "cap=1 src=Es n n оно c32=1 f=11\nsrc=ist base=sei v v * f=31\nsrc=kälter base=kalt a a холодн\n"
    "src=als c c чем\nsrc=in p p в c30=6\nsrc=Berlin n n Берлин f=14\nsrc=, \\0 \\0 ,\n"
    "src=und c c и\nsrc=ich n n я c32=1 f=11\nsrc=friere base=frier v v мёрзн f=11\nsrc=. \\0 \\0 .\n";

void BM_GermanConstructionSteps(benchmark::State& state) {
  const char* text = state.range(0) == 0 ? kPlain : kMany;
  Sentence sn;
  for (auto _ : state) {
    state.PauseTiming();
    testkit::BuildSentence(sn, text);
    state.ResumeTiming();
    GermanConstructionSteps(sn);
  }
  ClearSentence(sn);
}
BENCHMARK(BM_GermanConstructionSteps)->ArgName("trigger_words")->Arg(0)->Arg(1);

}  // namespace
