// The translation module loaded from a folder as a host loads it, with the
// three exports the benchmarks call.
#pragma once

#include <string>

#include "module/mireld.h"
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
};
