#include "platform/com/server_module.h"

#include <utility>

namespace platform {

LONG ServerModule::Lock() { return ++count_; }

LONG ServerModule::Unlock() {
  const LONG count = --count_;
  if (count == 0 && !suspended_.exchange(true)) {
    std::function<void()> quit;
    {
      std::lock_guard lock(quitMutex_);
      quit = std::exchange(quit_, nullptr);
    }
    if (quit) quit();
  }
  return count;
}

void ServerModule::SetQuitHandler(std::function<void()> handler) {
  std::lock_guard lock(quitMutex_);
  quit_ = std::move(handler);
}

}  // namespace platform
