#include "engine/common/threads.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/common/exceptions.h"
#include "platform/com/apartment.h"

namespace engine {

// Threads that run one Thread's work after another. Work never waits for a
// thread: a job that waits for its module call needs a second one, so the
// pool grows with what runs at once, and keeps up to kKeptIdle threads
// waiting for work afterwards.
class WorkerPool {
 public:
  static WorkerPool& Instance() {
    static WorkerPool* pool = new WorkerPool;  // its threads outlive every static
    return *pool;
  }

  bool Run(Thread* work) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!idle_.empty()) {
        Worker* worker = idle_.back();
        idle_.pop_back();
        worker->work = work;
        worker->wake.notify_one();
        return true;
      }
    }
    auto* worker = new Worker;
    worker->work = work;
    const std::uintptr_t thread = _beginthreadex(nullptr, 0, &WorkerPool::Entry, worker, 0, nullptr);
    if (thread == 0) {
      delete worker;
      return false;
    }
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
  }

 private:
  struct Worker {
    Thread* work = nullptr;
    std::condition_variable wake;
  };

  static unsigned Entry(void* worker) {
    Instance().Serve(static_cast<Worker*>(worker));
    return 0;
  }

  void Serve(Worker* worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      Thread* work = std::exchange(worker->work, nullptr);
      lock.unlock();
      work->ThreadMain();
      lock.lock();
      if (idle_.size() >= kKeptIdle) break;
      idle_.push_back(worker);
      worker->wake.wait(lock, [worker] { return worker->work != nullptr; });
    }
    lock.unlock();
    delete worker;
  }

  static constexpr std::size_t kKeptIdle = 8;

  std::mutex mutex_;
  std::vector<Worker*> idle_;
};

Thread::Thread() {
  handle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (handle == nullptr) throw static_cast<long>(E_FAIL);
  endEvent_.reset(handle, [](void* event) { CloseHandle(event); });
  refCount = 1;
}

bool Thread::Start() { return WorkerPool::Instance().Run(this); }

Thread::~Thread() = default;

void Thread::Abort() {
  state = kFailed;
  OnAbort();
}

void Thread::Exit() {
  int current = state;
  while (current != kFailed && !state.compare_exchange_weak(current, kFinished)) {
  }
}

LONG Thread::AddRef() { return ++refCount; }

LONG Thread::Release() {
  LONG count = --refCount;
  if (count == 0) delete this;
  return count;
}

void Thread::ThreadMain() {
  try {
    Init();
    int created = kCreated;
    state.compare_exchange_strong(created, kRunning);  // an Abort before this stays
    Run();
  } catch (...) {
    state = kFailed;
  }
  Exit();
  // As a thread's handle is: signalled once the work has let go of the
  // object, which its own Release may delete.
  const std::shared_ptr<void> end = endEvent_;
  Release();
  SetEvent(end.get());
}

OLECallThread::OLECallThread(DWORD timeout) : waitTimeout(timeout) {
  doneEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (doneEvent == nullptr) throw SystemErrorException("CreateEvent", static_cast<int>(GetLastError()));
}

OLECallThread::~OLECallThread() {
  if (doneEvent != nullptr) CloseHandle(doneEvent);
}

void OLECallThread::Init() {
  // Whatever the result, the thread goes on; a failed join is simply not
  // undone in Exit.
  joinedApartment_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
  Thread::Init();
}

void OLECallThread::Exit() {
  if (std::exchange(joinedApartment_, false)) CoUninitialize();
  // Signalled before the final state: creators read Run's results, and a
  // failure (state 3) is set before the event.
  SetEvent(doneEvent);
  Thread::Exit();
}

void OLECallThread::WaitPumpingMessages() {
  for (;;) {
    DWORD result = MsgWaitForMultipleObjectsEx(1, &doneEvent, waitTimeout, QS_ALLINPUT, 0);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return;
    if (result == WAIT_OBJECT_0 + 1) {
      MSG msg;
      if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      continue;
    }
    if (result == WAIT_TIMEOUT) continue;
    WaitForSingleObject(handle, INFINITE);
    return;
  }
}

Event::Event() {
  handle_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (handle_ == nullptr) throw SystemErrorException("CreateEvent", static_cast<int>(GetLastError()));
  ResetEvent(handle_);
}

Event::~Event() { Close(); }

Event::Event(Event&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Event& Event::operator=(Event&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

void Event::Close() {
  if (handle_ != nullptr) CloseHandle(std::exchange(handle_, nullptr));
}

DWORD WaitAlertable(HANDLE handle, DWORD timeout) {
  for (;;) {
    DWORD result = WaitForMultipleObjectsEx(1, &handle, FALSE, timeout, TRUE);
    if (result != WAIT_IO_COMPLETION) return result;
  }
}

CriticalSectionLock::CriticalSectionLock(CRITICAL_SECTION* section) : section_(section) {
  EnterCriticalSection(section_);
}

void CriticalSectionLock::Leave() {
  if (section_ != nullptr) LeaveCriticalSection(std::exchange(section_, nullptr));
}

}  // namespace engine
