#include "engine/server/engine_lock.h"

#include <atomic>
#include <memory>
#include <utility>

#include "engine/server/module_binding.h"

namespace engine {

namespace {

struct EngineLockLifetime {
  EngineLockLifetime() {
    // The binding is complete before the lock is, so at exit the lock is
    // deleted first and the module freed after it.
    TranslationModule();
    InitializeCriticalSection(&g_engineLock);
  }
  ~EngineLockLifetime() { DeleteCriticalSection(&g_engineLock); }
};

EngineLockLifetime& LockLifetime() {
  static EngineLockLifetime lifetime;
  return lifetime;
}

// Id of the thread whose guard holds the lock; 0 when none does.
std::atomic<DWORD> g_lockOwner{0};

}  // namespace

CRITICAL_SECTION g_engineLock;
EngineSession* g_currentSession = nullptr;

[[maybe_unused]] static EngineLockLifetime& g_engineLockAtStart = LockLifetime();

void InitializeEngineLock() { LockLifetime(); }

bool EngineLockHeldByCallingThread() { return g_lockOwner.load() == GetCurrentThreadId(); }

EngineSessionGuard::EngineSessionGuard(const TranslationOptions& options) {
  EnterCriticalSection(&g_engineLock);
  section = &g_engineLock;
  std::unique_ptr<EngineSession> session;
  try {
    session = std::make_unique<EngineSession>(options);
  } catch (...) {
    LeaveCriticalSection(std::exchange(section, nullptr));
    throw;
  }
  g_lockOwner = GetCurrentThreadId();
  g_currentSession = session.release();
}

EngineSessionGuard::~EngineSessionGuard() {
  delete std::exchange(g_currentSession, nullptr);
  g_lockOwner = 0;
  if (section != nullptr) LeaveCriticalSection(std::exchange(section, nullptr));
}

}  // namespace engine
