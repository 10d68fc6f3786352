/*
 * Counts server locks under one mutex. When an unlock brings the count to zero, it marks class
 * objects suspended and runs the quit handler once, outside the lock. After that,
 * LockUnlessSuspended refuses new locks, while Lock still counts them.
 */
#include "platform/com/server_module.h"

#include <utility>

namespace platform {

LONG ServerModule::Lock() {
  std::lock_guard lock(mutex_);
  return ++count_;
}

LONG ServerModule::Unlock() {
  std::function<void()> quit;
  LONG count;
  {
    std::lock_guard lock(mutex_);
    count = --count_;
    if (count == 0 && !suspended_) {
      suspended_ = true;
      quit = std::exchange(quit_, nullptr);
    }
  }
  // Outside the lock: the handler may reach other threads.
  if (quit) quit();
  return count;
}

LONG ServerModule::LockCount() const {
  std::lock_guard lock(mutex_);
  return count_;
}

bool ServerModule::ClassObjectsSuspended() const {
  std::lock_guard lock(mutex_);
  return suspended_;
}

bool ServerModule::LockUnlessSuspended() {
  std::lock_guard lock(mutex_);
  if (suspended_) return false;
  ++count_;
  return true;
}

void ServerModule::SetQuitHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  quit_ = std::move(handler);
}

}  // namespace platform
