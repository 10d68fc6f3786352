#include "engine/server/exe_module.h"

#include "engine/server/engine_lock.h"

namespace engine {

namespace {

struct ExeModuleHolder {
  ExeModuleHolder() { InitializeEngineLock(); }
  platform::ServerModule module;
};

}  // namespace

platform::ServerModule& ExeModule() {
  static ExeModuleHolder holder;
  return holder.module;
}

// Published before main, as the class objects expect it there.
[[maybe_unused]] static platform::ServerModule& g_exeModuleAtStart = ExeModule();

}  // namespace engine
