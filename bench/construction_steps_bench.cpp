// The construction steps of both wings over an everyday sentence: one that
// holds no word of a step's trigger (the steps without one run), and one
// that holds many (German: a comma, als, es, und, ich, in; Russian: у, есть,
// не, в, нужно). The sentence is rebuilt outside the timing.
#include <benchmark/benchmark.h>

#include "module/model/word_table.h"
#include "module/rules_de_ru/construction_steps.h"
#include "module/rules_ru_de/russian_source_rules.h"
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

constexpr const char* kRussianPlain =
    "cap=1 src=Том n n Tom f=11\nsrc=читает v v les f=31\nsrc=сегодня d d heute\n"
    "src=новую a a neu f=43\nsrc=книгу n n Buch f=43\nsrc=о p p über\nsrc=кошках n n Katze f=62\n. . .\n";
constexpr const char* kRussianMany =
    "cap=1 src=У p p bei\nsrc=меня n n ich f=21\nsrc=есть v v ess f=00\nsrc=время n n Zeit f=13\n"
    "src=, , , ,\nsrc=но c c aber\nsrc=мне n n ich f=31\nsrc=нужно d d nötig\nsrc=не d d nicht\n"
    "src=опоздать v v verspät f=00\nsrc=в p p in\nsrc=театр n n Theater f=41\n. . .\n";

void BM_RussianConstructionRules(benchmark::State& state) {
  const char* text = state.range(0) == 0 ? kRussianPlain : kRussianMany;
  Sentence sn;
  for (auto _ : state) {
    state.PauseTiming();
    testkit::BuildSentence(sn, text, testkit::Direction::RussianToGerman);
    state.ResumeTiming();
    RussianConstructionRules(sn);
  }
  ClearSentence(sn);
}
BENCHMARK(BM_RussianConstructionRules)->ArgName("trigger_words")->Arg(0)->Arg(1);

}  // namespace
