#pragma once
// Worker threads, events, waits and the scoped critical-section lock.
//
// A worker is created with new (reference 1: the thread's own), suspended.
// The creator takes its own reference with AddRef, resumes the thread, waits
// (WaitPumpingMessages for an OLECallThread, WaitAlertable on handle
// otherwise), reads what Run left, and calls Release. Whichever Release comes
// last deletes the object.

#include <atomic>

#include "platform/threads/threads.h"

namespace engine {

class Thread {
 public:
  enum : int { kCreated = 0, kRunning = 1, kFinished = 2, kFailed = 3 };

  // Throws a long holding E_FAIL when the thread cannot be created.
  Thread();
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  virtual void Abort();
  virtual void Run() = 0;
  virtual void OnAbort() {}
  virtual void Init() {}
  virtual void Exit();

  LONG AddRef();
  LONG Release();  // deletes the object when the count reaches 0

  HANDLE handle = nullptr;
  std::atomic<LONG> refCount{0};
  std::atomic<int> state{kCreated};

 protected:
  void ThreadMain();

 private:
  static unsigned ThreadEntry(void* self);
};

// A worker whose end is announced by an auto-reset done event, so that its
// creator can wait while servicing its own message queue.
class OLECallThread : public Thread {
 public:
  // Throws SystemErrorException("CreateEvent") when the done event cannot
  // be created.
  explicit OLECallThread(DWORD waitTimeout);
  ~OLECallThread() override;

  // Joins the multithreaded apartment for the thread's life.
  void Init() override;
  // Leaves the apartment (if Init joined it), then signals the done event.
  void Exit() override;
  // Returns once the done event is signalled. A finite time-out only makes
  // the wait wake up now and then. Should the wait itself fail, it waits for
  // the thread's end instead, so results are never read while Run may write.
  void WaitPumpingMessages();

  HANDLE doneEvent = nullptr;
  DWORD waitTimeout;

 private:
  bool joinedApartment_ = false;
};

// An auto-reset event, unsignalled at first.
class Event {
 public:
  // Throws SystemErrorException("CreateEvent", last error) on failure.
  Event();
  ~Event();
  Event(Event&& other) noexcept;
  Event& operator=(Event&& other) noexcept;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Close();
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

// Waits on one handle, letting queued APCs run; after each it waits again
// with the full time-out. Returns WAIT_OBJECT_0, WAIT_ABANDONED,
// WAIT_TIMEOUT or WAIT_FAILED.
DWORD WaitAlertable(HANDLE handle, DWORD timeout);

class CriticalSectionLock {
 public:
  explicit CriticalSectionLock(CRITICAL_SECTION* section);
  ~CriticalSectionLock() { Leave(); }
  CriticalSectionLock(const CriticalSectionLock&) = delete;
  CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

  void Leave();

 private:
  CRITICAL_SECTION* section_;
};

}  // namespace engine
