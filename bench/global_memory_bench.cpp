// Growing a global memory block by small steps, as an output stream does with
// each word it writes, and the lock/unlock pair every stream operation pays.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/memory/global_memory.h"

static void BM_GrowByWrites(benchmark::State& state) {
  const auto total = static_cast<SIZE_T>(state.range(0));
  for (auto _ : state) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    for (SIZE_T size = 16; size < total; size += 12) {
      h = GlobalReAlloc(h, size + 12, GMEM_MOVEABLE);
      std::memcpy(static_cast<char*>(GlobalLock(h)) + size, "translation ", 12);
      GlobalUnlock(h);
    }
    benchmark::DoNotOptimize(h);
    GlobalFree(h);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GrowByWrites)->Arg(4 << 10)->Arg(256 << 10)->Arg(4 << 20);

static void BM_LockUnlock(benchmark::State& state) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 64);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GlobalLock(h));
    GlobalUnlock(h);
  }
  GlobalFree(h);
}
BENCHMARK(BM_LockUnlock);
