#pragma once
// The process-wide engine lock and the scoped guard through which every
// call and job reaches its session: the guard takes the lock, creates the
// session and publishes it; its end undoes all three, on every way out.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/server/engine_session.h"
#include "platform/threads/threads.h"

namespace engine {

// Re-entrant for its owner; set up before main, deleted at exit.
extern CRITICAL_SECTION g_engineLock;
// Sets the lock up now if no static initialiser has yet (after the module
// binding); whatever calls this first is destroyed after the lock.
void InitializeEngineLock();
// The session of the guard that holds the lock, or null.
extern EngineSession* g_currentSession;

// True when the calling thread holds the engine lock through a guard; a call
// that arrives on that thread (a host callback) must not open a second
// session over the module's single context.
bool EngineLockHeldByCallingThread();

// Closes the module's context that sessions left open, in turn with the
// guards; nothing when none is open.
void CloseIdleContext();

// The engine's turn, held from its taking to its end by a call that must
// not wait for it (on the thread that delivers the hosts' replies, which a
// holder may be waiting for): taken only when no guard holds or waits for
// the engine. The guards of this thread in between take the engine without
// waiting, and no guard of another thread comes between them.
class EngineTurn {
 public:
  static EngineTurn TakeIfFree() { return EngineTurn(false); }
  // Waits for the turn in order with the guards: only on a thread that no
  // holder waits for. Empty when this thread holds the turn already.
  static EngineTurn Wait() { return EngineTurn(true); }
  ~EngineTurn();
  EngineTurn(const EngineTurn&) = delete;
  EngineTurn& operator=(const EngineTurn&) = delete;
  explicit operator bool() const { return held_; }

 private:
  explicit EngineTurn(bool wait);
  bool held_ = false;
};

// A number for the turn this thread holds through an EngineTurn, new for
// each turn; 0 when it holds none.
std::uint64_t HeldEngineTurn();

class EngineSessionGuard {
 public:
  // Waits for the lock, in the order the guards asked for it, then opens
  // the session. When the session cannot be
  // opened the lock is left again and the failure goes on, with the current
  // session untouched.
  explicit EngineSessionGuard(const TranslationOptions& options);
  ~EngineSessionGuard();
  EngineSessionGuard(const EngineSessionGuard&) = delete;
  EngineSessionGuard& operator=(const EngineSessionGuard&) = delete;

  std::u16string Translate(const std::u16string& text, bool& broken) {
    return g_currentSession->Translate(text, broken);
  }
  void RequireUserDictionaries() { g_currentSession->RequireUserDictionaries(); }
  std::u16string AlternateWords(const AlternateWordsRequest& request) {
    return g_currentSession->AlternateWords(request);
  }
  std::u16string Features() { return g_currentSession->Features(); }
  std::u16string GetDictionaryMetaData() { return g_currentSession->GetDictionaryMetaData(); }
  std::u16string GetFieldValues() { return g_currentSession->GetFieldValues(); }
  std::u16string GetDictionaryInfo() { return g_currentSession->GetDictionaryInfo(); }
  std::u16string ExecuteCommand(const std::u16string& request) { return g_currentSession->ExecuteCommand(request); }
  bool BrowseDictionary(const std::u16string& query, IDictionaryBrowsingSink* sink) {
    return g_currentSession->BrowseDictionary(query, sink);
  }
  void CreateUserDictionary(const std::u16string& name) { g_currentSession->CreateUserDictionary(name); }
  void DeleteUserDictionary(const std::u16string& name) { g_currentSession->DeleteUserDictionary(name); }
  std::u16string UpdateUserDictionaryEntry(const std::u16string& oldEntry, const std::u16string& newEntry) {
    return g_currentSession->UpdateUserDictionaryEntry(oldEntry, newEntry);
  }

  CRITICAL_SECTION* section = nullptr;
};

}  // namespace engine
