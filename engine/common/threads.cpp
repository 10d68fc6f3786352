#include "engine/common/threads.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/common/exceptions.h"
#include "platform/com/apartment.h"

namespace engine {

struct WorkerPool::Worker {
  enum class Stage { kRunning, kIdle, kStopping, kEnded };
  std::thread thread;
  Stage stage = Stage::kRunning;
  Thread* work = nullptr;
  std::condition_variable wake;
};

// Held by the pool and by each of its threads, so that a thread still
// running work when the pool is destroyed can end after it.
struct WorkerPool::Shared {
  std::mutex mutex;
  std::condition_variable changed;  // a worker went idle or ended
  std::list<std::unique_ptr<Worker>> workers;  // every one not yet joined
  std::vector<Worker*> idle;
  bool closed = false;  // no worker waits for more work

  // Caller holds the lock. Takes the workers that have ended.
  std::vector<std::unique_ptr<Worker>> TakeEnded() {
    std::vector<std::unique_ptr<Worker>> ended;
    for (auto it = workers.begin(); it != workers.end();) {
      if ((*it)->stage == Worker::Stage::kEnded) {
        ended.push_back(std::move(*it));
        it = workers.erase(it);
      } else {
        ++it;
      }
    }
    return ended;
  }

  // Caller holds the lock. Tells every idle worker to end.
  void StopIdle() {
    for (Worker* worker : idle) {
      worker->stage = Worker::Stage::kStopping;
      worker->wake.notify_one();
    }
    idle.clear();
  }
};

namespace {

template <class Workers>
void JoinAll(Workers& workers) {
  for (auto& worker : workers) worker->thread.join();
}

}  // namespace

WorkerPool::WorkerPool() : shared_(std::make_shared<Shared>()) {}

WorkerPool::~WorkerPool() {
  std::vector<std::unique_ptr<Worker>> ended;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->closed = true;
    shared_->StopIdle();
    shared_->changed.wait(lock, [this] {
      for (const auto& worker : shared_->workers) {
        if (worker->stage == Worker::Stage::kStopping) return false;
      }
      return true;
    });
    ended = shared_->TakeEnded();
    // Those left run work; each ends after it, unjoined.
    for (const auto& worker : shared_->workers) worker->thread.detach();
  }
  JoinAll(ended);
}

bool WorkerPool::Run(Thread* work) {
  std::vector<std::unique_ptr<Worker>> ended;
  bool started = true;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    ended = shared_->TakeEnded();
    if (!shared_->idle.empty()) {
      Worker* worker = shared_->idle.back();
      shared_->idle.pop_back();
      worker->stage = Worker::Stage::kRunning;
      worker->work = work;
      worker->wake.notify_one();
    } else {
      auto worker = std::make_unique<Worker>();
      worker->work = work;
      try {
        worker->thread = std::thread(&WorkerPool::Serve, shared_, worker.get());
        shared_->workers.push_back(std::move(worker));
      } catch (const std::system_error&) {
        started = false;
      }
    }
  }
  JoinAll(ended);
  return started;
}

void WorkerPool::Serve(std::shared_ptr<Shared> shared, Worker* worker) {
  std::unique_lock<std::mutex> lock(shared->mutex);
  for (;;) {
    Thread* work = std::exchange(worker->work, nullptr);
    lock.unlock();
    work->ThreadMain();
    lock.lock();
    if (shared->closed || shared->idle.size() >= kKeptIdle) break;
    worker->stage = Worker::Stage::kIdle;
    shared->idle.push_back(worker);
    shared->changed.notify_all();
    worker->wake.wait(lock, [worker] { return worker->stage != Worker::Stage::kIdle; });
    if (worker->stage == Worker::Stage::kStopping) break;
  }
  // From here on the worker is its joiner's, or, detached, no one's.
  worker->stage = Worker::Stage::kEnded;
  shared->changed.notify_all();
}

void WorkerPool::Shutdown() {
  std::vector<std::unique_ptr<Worker>> ended;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->closed = true;
    shared_->StopIdle();
    shared_->changed.wait(lock, [this] {
      for (const auto& worker : shared_->workers) {
        if (worker->stage != Worker::Stage::kEnded) return false;
      }
      return true;
    });
    ended = shared_->TakeEnded();
  }
  JoinAll(ended);
}

std::size_t WorkerPool::ThreadCount() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->workers.size();
}

WorkerPool& WorkerPool::Process() {
  static WorkerPool pool;
  return pool;
}

Thread::Thread() {
  handle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (handle == nullptr) throw static_cast<long>(E_FAIL);
  endEvent_.reset(handle, [](void* event) { CloseHandle(event); });
  refCount = 1;
}

bool Thread::Start() { return WorkerPool::Process().Run(this); }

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
