// The module of build/bin (the general dictionaries' tables beside it) with
// the general dictionaries against the sample ones: opening a context, and
// translating everyday prose (examples/everyday_*.txt, repeated to about
// 10,000 words) in both directions. Skipped when build/bin has no general
// dictionaries (the open lexical data not installed).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "bench/everyday_prose.h"
#include "bench/loaded_module.h"
#include "module/mireld.h"
#include "platform/memory/global_memory.h"

namespace {

using Module = LoadedModule;

Module& Loaded() {
  static Module m = Module::From(TAVMOR_GENERAL_DIR);
  return m;
}

// Argument 0: the sample dictionaries; 1: the general ones.
std::string Dictionaries(std::int64_t general) {
  std::string s = std::string(general ? TAVMOR_GENERAL_DIR : TAVMOR_BIN_DIR) + "/DIC/gen_";
  s.push_back('\0');
  s.push_back('\0');
  return s;
}

bool Ready(benchmark::State& state) {
  const Module& m = Loaded();
  if (!m.Usable()) {
    state.SkipWithError("libmireld.so not loadable");
    return false;
  }
  // The general dictionary is far larger than the sample's.
  if (std::filesystem::file_size(std::string(TAVMOR_GENERAL_DIR) + "/DIC/gen_DR.dic") < 100000) {
    state.SkipWithError("build/bin has no general dictionaries (scripts/opendata, then build)");
    return false;
  }
  return true;
}

void BM_InitAndCloseContext(benchmark::State& state) {
  if (!Ready(state)) return;
  Module& m = Loaded();
  const std::string dictionaries = Dictionaries(state.range(0));
  for (auto _ : state) {
    if (m.Init(0, dictionaries.data(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      break;
    }
    benchmark::DoNotOptimize(m.Close());
  }
}
BENCHMARK(BM_InitAndCloseContext)->ArgName("general")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Translate(benchmark::State& state, std::uint8_t direction, const char* example) {
  if (!Ready(state)) return;
  Module& m = Loaded();
  int words = 0;
  const std::u16string text = Prose(example, 10000, words);
  m.TimeTranslation(state, direction, Dictionaries(state.range(0)), text, words);
}

void BM_TranslateEverydayGerman(benchmark::State& state) { Translate(state, 0, "everyday_de.txt"); }
void BM_TranslateEverydayRussian(benchmark::State& state) { Translate(state, 1, "everyday_ru.txt"); }
BENCHMARK(BM_TranslateEverydayGerman)->ArgName("general")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateEverydayRussian)->ArgName("general")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
