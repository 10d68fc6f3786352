#pragma once
// The module object of an out-of-process server: the lock count that keeps
// the process alive. Every live object and every server lock holds one
// lock; when the last one is given back, the class objects are suspended
// (creation requests are refused from then on) and the quit handler runs,
// on whichever thread gave the last lock back. There is no idle delay.

#include <functional>
#include <mutex>

#include "platform/com/com_types.h"

// A creation request that reached a server on its way out; the caller asks
// again and so reaches a new server.
inline constexpr HRESULT CO_E_SERVER_STOPPING = static_cast<HRESULT>(0x80004008u);

namespace platform {

class ServerModule {
 public:
  ServerModule() = default;
  virtual ~ServerModule() = default;
  ServerModule(const ServerModule&) = delete;
  ServerModule& operator=(const ServerModule&) = delete;

  // Both return the new count.
  LONG Lock();
  // At 0: suspends the class objects and runs the quit handler, once.
  virtual LONG Unlock();
  LONG LockCount() const;

  // True once the count has dropped to 0 after serving: a creation request
  // must then fail with CO_E_SERVER_STOPPING.
  bool ClassObjectsSuspended() const;
  // What a creation request takes first: a lock, unless the class objects
  // are suspended already. Checking and locking are one step, so the count
  // cannot reach 0 between them and end the program under a new object.
  bool LockUnlessSuspended();

  // Set before serving; runs at most once.
  void SetQuitHandler(std::function<void()> handler);

 private:
  mutable std::mutex mutex_;
  LONG count_ = 0;
  bool suspended_ = false;
  std::function<void()> quit_;
};

}  // namespace platform
