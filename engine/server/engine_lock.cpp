#include "engine/server/engine_lock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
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

// Guards take the engine in the order they asked for it: with the jobs
// taking it text by text, the clients' texts take turns, and none is
// passed over however many others come.
struct Turns {
  std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t next = 0;
  std::uint64_t serving = 0;
};

Turns& EngineTurns() {
  static Turns turns;
  return turns;
}

// The ticket of the turn an EngineTurn of this thread holds, plus one; 0
// when it holds none.
thread_local std::uint64_t t_heldTurn = 0;

std::uint64_t TakeTurn() {
  Turns& turns = EngineTurns();
  std::unique_lock lock(turns.mutex);
  const std::uint64_t ticket = turns.next++;
  turns.changed.wait(lock, [&] { return turns.serving == ticket; });
  return ticket;
}

void WaitForTurn() {
  if (t_heldTurn == 0) TakeTurn();
}

void EndTurn() {
  if (t_heldTurn != 0) return;
  Turns& turns = EngineTurns();
  {
    std::lock_guard lock(turns.mutex);
    ++turns.serving;
  }
  turns.changed.notify_all();
}

}  // namespace

CRITICAL_SECTION g_engineLock;
EngineSession* g_currentSession = nullptr;

[[maybe_unused]] static EngineLockLifetime& g_engineLockAtStart = LockLifetime();

void InitializeEngineLock() { LockLifetime(); }

bool EngineLockHeldByCallingThread() { return g_lockOwner.load() == GetCurrentThreadId(); }

void CloseIdleContext() {
  WaitForTurn();
  EnterCriticalSection(&g_engineLock);
  try {
    if (!TranslationModule().openContextKey.empty()) TranslationModule().CloseContext();
  } catch (...) {
    // No module: nothing is open.
  }
  LeaveCriticalSection(&g_engineLock);
  EndTurn();
}

EngineTurn::EngineTurn(bool wait) {
  if (t_heldTurn != 0) return;
  std::uint64_t ticket = 0;
  if (wait) {
    ticket = TakeTurn();
  } else {
    Turns& turns = EngineTurns();
    std::lock_guard lock(turns.mutex);
    if (turns.next != turns.serving) return;
    ticket = turns.next++;
  }
  t_heldTurn = ticket + 1;
  held_ = true;
}

EngineTurn::~EngineTurn() {
  if (!held_) return;
  t_heldTurn = 0;
  EndTurn();
}

std::uint64_t HeldEngineTurn() { return t_heldTurn; }

EngineSessionGuard::EngineSessionGuard(const TranslationOptions& options) {
  WaitForTurn();
  EnterCriticalSection(&g_engineLock);
  section = &g_engineLock;
  std::unique_ptr<EngineSession> session;
  try {
    session = std::make_unique<EngineSession>(options);
  } catch (...) {
    LeaveCriticalSection(std::exchange(section, nullptr));
    EndTurn();
    throw;
  }
  g_lockOwner = GetCurrentThreadId();
  g_currentSession = session.release();
}

EngineSessionGuard::~EngineSessionGuard() {
  delete std::exchange(g_currentSession, nullptr);
  g_lockOwner = 0;
  if (section != nullptr) {
    LeaveCriticalSection(std::exchange(section, nullptr));
    EndTurn();
  }
}

}  // namespace engine
