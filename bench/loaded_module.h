// The translation module loaded from a folder as a host loads it, with the
// three exports the benchmarks call.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "module/mireld.h"
#include "platform/memory/global_memory.h"
#include "platform/module/library.h"

struct LoadedModule {
  HMODULE handle = nullptr;
  InitContextFn Init = nullptr;
  CloseContextFn Close = nullptr;
  TranslateMemFn Mem = nullptr;

  bool Usable() const { return Init != nullptr && Close != nullptr && Mem != nullptr; }

  // dir + "/libmireld.so"; null functions when it cannot be loaded.
  static LoadedModule From(const std::string& dir) {
    LoadedModule r;
    r.handle = LoadLibraryA((dir + "/libmireld.so").c_str());
    if (r.handle != nullptr) {
      r.Init = reinterpret_cast<InitContextFn>(GetProcAddress(r.handle, "InitContext"));
      r.Close = reinterpret_cast<CloseContextFn>(GetProcAddress(r.handle, "CloseContext"));
      r.Mem = reinterpret_cast<TranslateMemFn>(GetProcAddress(r.handle, "TranslateMem"));
    }
    return r;
  }

  // Opens a context (direction 0 German to Russian, 1 Russian to German) on
  // a dictionary list and times TranslateMem of the UTF-16 text, counting
  // `words` items per run.
  void TimeTranslation(benchmark::State& state, std::uint8_t direction, const std::string& dictionaries,
                       const std::u16string& text, int words) const {
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(in), text.c_str(), bytes);
    GlobalUnlock(in);
    if (Init(direction, dictionaries.data(), 0, 0, 0, 0, nullptr, 0) != 0) {
      state.SkipWithError("InitContext failed");
      GlobalFree(in);
      return;
    }
    for (auto _ : state) {
      HGLOBAL out = nullptr;
      if (Mem(13, in, &out) != 0) {
        state.SkipWithError("TranslateMem failed");
        break;
      }
      GlobalFree(out);
    }
    state.SetItemsProcessed(state.iterations() * words);
    Close();
    GlobalFree(in);
  }
};
