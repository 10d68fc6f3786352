#pragma once
// Worker threads, events, waits and the scoped critical-section lock.
//
// A worker is created with new (reference 1: its own), not yet running. The
// creator takes its own reference with AddRef, starts it, waits
// (WaitPumpingMessages for an OLECallThread, WaitAlertable on handle
// otherwise), reads what Run left, and calls Release. Whichever Release comes
// last deletes the object.
//
// The work runs on a thread of the process's WorkerPool that has finished its
// last work (else on a new one), so a call into the engine creates no thread;
// or, with RunHere, on the thread that would wait for it.

#include <atomic>
#include <cstddef>
#include <memory>

#include "platform/threads/threads.h"

namespace engine {

class Thread {
 public:
  enum : int { kCreated = 0, kRunning = 1, kFinished = 2, kFailed = 3 };

  // Throws a long holding E_FAIL when its end cannot be signalled.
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

  // Runs Init, Run and Exit on a thread of WorkerPool::Process(). False when
  // no thread can take it: the work never runs, and its own reference is the
  // caller's to release.
  bool Start();
  // Runs them on the calling thread instead, as a worker would (its own
  // reference released, `handle` signalled at the end): the caller that
  // would only wait for the worker saves the two hand-offs.
  void RunHere() { ThreadMain(); }

  // Signalled once the work has ended (after Exit), and from then on.
  HANDLE handle = nullptr;
  std::atomic<LONG> refCount{0};
  std::atomic<int> state{kCreated};

 protected:
  void ThreadMain();

 private:
  friend class WorkerPool;
  // Owns `handle`: the work signals it after its last use of the object.
  std::shared_ptr<void> endEvent_;
};

// Threads that run one Thread's work after another. Work never waits for a
// thread: a job that waits for its module call needs a second one, so the
// pool grows with what runs at once, and keeps up to kKeptIdle threads
// waiting for work afterwards.
class WorkerPool {
 public:
  static constexpr std::size_t kKeptIdle = 8;

  WorkerPool();
  // Ends and joins the idle workers. Workers still running work are left to
  // end after it (waiting could hold a process's exit for good); they keep
  // what they use of the pool alive.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs work->ThreadMain on a worker. False when no thread can be had.
  bool Run(Thread* work);

  // Waits for the work that runs to end, then ends every worker and joins it,
  // so that none is left when the process exits. Work run later gets a thread
  // that ends with it.
  void Shutdown();

  // The pool's threads that are not yet joined.
  std::size_t ThreadCount();

  // The pool of Thread::Start. A program shuts it down on its way out, once
  // no call is left; else it is destroyed with the process's statics.
  static WorkerPool& Process();

 private:
  struct Worker;
  struct Shared;
  static void Serve(std::shared_ptr<Shared> shared, Worker* worker);
  std::shared_ptr<Shared> shared_;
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
