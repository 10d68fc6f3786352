// What a configuration read and write costs with the file-backed registry.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/common/registry.h"
#include "testkit/temp_dir.h"

namespace {

// A store in a temporary folder, filled like a busy configuration.
class Store {
 public:
  // env_ points the registry at the temporary folder before the body writes any key. This relies
  // on dir_ being declared before env_, so that dir_.path() already exists when env_ is built.
  explicit Store(int keys) : env_("TAVMOR_REGISTRY_DIR", dir_.path()) {
    // Each of the keys Key0 .. Key(keys-1) gets ten DWORD values, Value0 to Value9.
    for (int k = 0; k < keys; ++k) {
      engine::ConfigPrefs prefs(engine::MakeConfigurationKeyPath(("Key" + std::to_string(k)).c_str()));
      for (int v = 0; v < 10; ++v) prefs.SetDword("Value" + std::to_string(v), static_cast<DWORD>(v));
    }
  }

 private:
  testkit::TempDir dir_{"tavmor-registry-bench"};
  testkit::ScopedEnv env_;
};

void BM_ConfigPrefsReadDword(benchmark::State& state) {
  Store store(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The ConfigPrefs object is built inside the loop, so each read also pays for opening the key
    // path.
    engine::ConfigPrefs prefs(engine::MakeConfigurationKeyPath("Key0"));
    benchmark::DoNotOptimize(prefs.ReadDword("Value5", 0));
  }
}
BENCHMARK(BM_ConfigPrefsReadDword)->Arg(1)->Arg(50);

void BM_ConfigPrefsSetDword(benchmark::State& state) {
  Store store(static_cast<int>(state.range(0)));
  engine::ConfigPrefs prefs(engine::MakeConfigurationKeyPath("Key0"));
  DWORD n = 0;
  // Each write stores a new value: 1, 2, 3 and so on.
  for (auto _ : state) prefs.SetDword("Counter", ++n);
}
BENCHMARK(BM_ConfigPrefsSetDword)->Arg(1)->Arg(50);

}  // namespace
