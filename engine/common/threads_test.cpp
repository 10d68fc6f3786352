#include "engine/common/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/common/exceptions.h"
#include "platform/com/apartment.h"

namespace engine {
namespace {

std::atomic<int> g_destroyed{0};
std::atomic<int> g_apcs{0};

enum class Fault { kNone, kInit, kRun, kAbort };

// Records what ran; fails where it is told to.
template <class Base>
class Probe : public Base {
 public:
  template <class... Args>
  explicit Probe(Fault fault, HANDLE gone, Args... args) : Base(args...), fault_(fault), gone_(gone) {}
  ~Probe() override {
    ++g_destroyed;
    if (gone_) SetEvent(gone_);
  }
  void Init() override {
    Base::Init();
    if (fault_ == Fault::kInit) throw std::runtime_error("init");
  }
  void Run() override {
    ran = true;
    if (fault_ == Fault::kRun) throw HResultException(-1);
    if (fault_ == Fault::kAbort) this->Abort();
    if (delayRun) Sleep(delayRun);
    result = 42;
  }
  void OnAbort() override { aborted = true; }

  static void Sleep(DWORD ms) {
    Event never;
    WaitForSingleObject(never.Handle(), ms);
  }

  bool ran = false;
  bool aborted = false;
  int result = 0;
  DWORD delayRun = 0;

 private:
  Fault fault_;
  HANDLE gone_;
};

TEST(Threads, StateAfterEachOutcome) {
  struct Case {
    Fault fault;
    int state;
    bool ran;
    int result;
  };
  const Case cases[] = {
      {Fault::kNone, Thread::kFinished, true, 42},
      {Fault::kInit, Thread::kFailed, false, 0},  // Run never entered
      {Fault::kRun, Thread::kFailed, true, 0},
      {Fault::kAbort, Thread::kFailed, true, 42},  // Exit keeps the failure
  };
  for (const Case& c : cases) {
    // Plain worker, waited for on its handle.
    g_destroyed = 0;
    auto* plain = new Probe<Thread>(c.fault, nullptr);
    EXPECT_EQ(plain->state, Thread::kCreated);
    plain->AddRef();
    plain->Start();
    EXPECT_EQ(WaitAlertable(plain->handle, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(plain->state, c.state);
    EXPECT_EQ(plain->ran, c.ran);
    EXPECT_EQ(plain->result, c.result);
    EXPECT_EQ(plain->aborted, c.fault == Fault::kAbort);
    EXPECT_EQ(g_destroyed, 0);
    plain->Release();
    EXPECT_EQ(g_destroyed, 1);

    // Done-event worker: the creator is released whatever happened.
    auto* ole = new Probe<OLECallThread>(c.fault, nullptr, INFINITE);
    ole->AddRef();
    ole->Start();
    ole->WaitPumpingMessages();
    EXPECT_EQ(ole->ran, c.ran);
    EXPECT_EQ(ole->result, c.result);
    WaitForSingleObject(ole->handle, INFINITE);
    EXPECT_EQ(ole->state, c.state);
    ole->Release();
    EXPECT_EQ(g_destroyed, 2);
  }
}

TEST(Threads, DeletedExactlyOnceWhicheverReleaseComesLast) {
  Event gone;
  // The creator lets go first: the thread's own release deletes it.
  g_destroyed = 0;
  auto* early = new Probe<Thread>(Fault::kNone, gone.Handle());
  early->delayRun = 30;
  early->AddRef();
  early->Start();
  EXPECT_EQ(early->Release(), 1);
  EXPECT_EQ(WaitForSingleObject(gone.Handle(), INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(g_destroyed, 1);

  // The thread lets go first: the creator's release deletes it.
  auto* late = new Probe<OLECallThread>(Fault::kRun, gone.Handle(), INFINITE);
  late->AddRef();
  late->Start();
  WaitForSingleObject(late->handle, INFINITE);
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_EQ(late->refCount, 1);
  EXPECT_EQ(late->Release(), 0);
  EXPECT_EQ(g_destroyed, 2);
  EXPECT_EQ(WaitForSingleObject(gone.Handle(), 0), WAIT_OBJECT_0);
}

TEST(Threads, PumpingWaitServicesMessagesAndOutlastsShortTimeouts) {
  auto* worker = new Probe<OLECallThread>(Fault::kNone, nullptr, 1);
  worker->delayRun = 60;  // many 1 ms time-outs go by
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 1, 0, 0);
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 2, 0, 0);
  worker->AddRef();
  worker->Start();
  worker->WaitPumpingMessages();
  EXPECT_EQ(worker->result, 42);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));  // both dispatched
  worker->Release();
}

TEST(Threads, PumpingWaitWithABrokenEventWaitsForTheThread) {
  auto* worker = new Probe<OLECallThread>(Fault::kNone, nullptr, INFINITE);
  worker->delayRun = 30;
  CloseHandle(worker->doneEvent);
  worker->doneEvent = nullptr;
  worker->AddRef();
  worker->Start();
  worker->WaitPumpingMessages();
  EXPECT_EQ(worker->result, 42);  // Run is over before the creator reads
  worker->Release();
}

TEST(Threads, DoneEventWorkersRunInTheMultithreadedApartment) {
  // A second join with the same model only counts; another model is refused.
  struct Joins : OLECallThread {
    Joins() : OLECallThread(INFINITE) {}
    void Run() override {
      again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      CoUninitialize();
      other = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    }
    HRESULT again = E_FAIL, other = E_FAIL;
  };
  struct Plain : Thread {
    void Run() override {
      first = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
      CoUninitialize();
    }
    HRESULT first = E_FAIL;
  };
  auto* ole = new Joins;
  ole->AddRef();
  ole->Start();
  ole->WaitPumpingMessages();
  EXPECT_EQ(ole->again, S_FALSE);
  EXPECT_EQ(ole->other, RPC_E_CHANGED_MODE);
  ole->Release();

  auto* plain = new Plain;  // joins none
  plain->AddRef();
  plain->Start();
  WaitAlertable(plain->handle, INFINITE);
  EXPECT_EQ(plain->first, S_OK);
  plain->Release();
}

// The threads of this process, as the kernel lists them.
std::size_t ProcessThreads() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

// The count once it has come down to `expected`: a thread the pool joined
// may stay listed for a moment after its join returns, while the kernel
// releases it. Gives up after five seconds and returns what it sees.
std::size_t ProcessThreadsDownTo(std::size_t expected) {
  for (int i = 0; i < 500 && ProcessThreads() > expected; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ProcessThreads();
}

// Work that holds its thread until the manual-reset event is set.
struct Held : Thread {
  explicit Held(HANDLE event) : release(event) {}
  void Run() override { WaitForSingleObject(release, INFINITE); }
  HANDLE release;
};

TEST(WorkerPool, KeepsIdleWorkersUntilShutdownJoinsThem) {
  const std::size_t before = ProcessThreads();
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  WorkerPool pool;
  std::vector<Held*> jobs;
  for (int i = 0; i < 3; ++i) {
    auto* job = new Held(release);
    job->AddRef();
    ASSERT_TRUE(pool.Run(job));
    jobs.push_back(job);
  }
  // Work never waits for another's thread.
  EXPECT_EQ(pool.ThreadCount(), 3u);
  EXPECT_EQ(ProcessThreads(), before + 3);
  SetEvent(release);
  for (Held* job : jobs) {
    EXPECT_EQ(WaitForSingleObject(job->handle, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(job->state, Thread::kFinished);
    job->Release();
  }
  EXPECT_EQ(ProcessThreads(), before + 3);  // kept for the next work

  pool.Shutdown();
  EXPECT_EQ(pool.ThreadCount(), 0u);
  EXPECT_EQ(ProcessThreadsDownTo(before), before);

  // Work after the shutdown still runs, on a thread that ends with it.
  auto* late = new Held(release);
  late->AddRef();
  ASSERT_TRUE(pool.Run(late));
  EXPECT_EQ(WaitForSingleObject(late->handle, INFINITE), WAIT_OBJECT_0);
  late->Release();
  pool.Shutdown();
  EXPECT_EQ(ProcessThreadsDownTo(before), before);
  CloseHandle(release);
}

TEST(WorkerPool, ShutdownWaitsForTheWorkThatRuns) {
  const std::size_t before = ProcessThreads();
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  WorkerPool pool;
  auto* job = new Held(release);
  job->AddRef();
  ASSERT_TRUE(pool.Run(job));
  std::thread closer([&] { pool.Shutdown(); });
  SetEvent(release);
  closer.join();
  EXPECT_EQ(job->state, Thread::kFinished);
  EXPECT_EQ(ProcessThreadsDownTo(before), before);
  job->Release();
  CloseHandle(release);
}

TEST(WorkerPool, DestroyedWhileWorkRunsLeavesItToEnd) {
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  auto* job = new Held(release);
  job->AddRef();
  {
    WorkerPool pool;
    ASSERT_TRUE(pool.Run(job));
  }  // does not wait for the work
  EXPECT_NE(job->state, Thread::kFinished);
  SetEvent(release);
  EXPECT_EQ(WaitForSingleObject(job->handle, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(job->state, Thread::kFinished);
  job->Release();
  CloseHandle(release);
}

TEST(WorkerPoolDeathTest, ProcessExitsWithIdleAndBusyWorkers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE done = CreateEventA(nullptr, TRUE, TRUE, nullptr);
        auto* quick = new Held(done);
        quick->AddRef();
        quick->Start();
        WaitForSingleObject(quick->handle, INFINITE);
        quick->Release();  // its worker is idle, or about to be
        auto* stuck = new Held(never);
        stuck->AddRef();
        stuck->Start();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

void CountApc(ULONG_PTR) { ++g_apcs; }

TEST(Waits, AlertableWaitReturnsOnSignalTimeOutAndFailureOnly) {
  Event event;
  EXPECT_EQ(WaitAlertable(event.Handle(), 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitAlertable(event.Handle(), 20), WAIT_TIMEOUT);
  SetEvent(event.Handle());
  EXPECT_EQ(WaitAlertable(event.Handle(), INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitAlertable(event.Handle(), 0), WAIT_TIMEOUT);  // auto-reset
  EXPECT_EQ(WaitAlertable(nullptr, INFINITE), WAIT_FAILED);

  // Queued calls run inside the wait, which then goes on.
  g_apcs = 0;
  QueueUserAPC(&CountApc, GetCurrentThread(), 0);
  QueueUserAPC(&CountApc, GetCurrentThread(), 0);
  EXPECT_EQ(WaitAlertable(event.Handle(), 10), WAIT_TIMEOUT);
  EXPECT_EQ(g_apcs, 2);
}

TEST(Waits, EventHolderAndLock) {
  Event event;
  HANDLE h = event.Handle();
  ASSERT_NE(h, nullptr);
  Event moved(std::move(event));
  EXPECT_EQ(event.Handle(), nullptr);
  moved.Close();
  EXPECT_EQ(moved.Handle(), nullptr);
  EXPECT_FALSE(SetEvent(h));  // closed exactly once

  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  struct Contender : Thread {
    CRITICAL_SECTION* section = nullptr;
    std::atomic<bool> entered{false};
    void Run() override {
      CriticalSectionLock lock(section);
      entered = true;
    }
  };
  auto* other = new Contender;
  other->section = &section;
  {
    CriticalSectionLock lock(&section);
    other->AddRef();
    other->Start();
    EXPECT_EQ(WaitAlertable(other->handle, 30), WAIT_TIMEOUT);
    EXPECT_FALSE(other->entered);
    lock.Leave();
    EXPECT_EQ(WaitAlertable(other->handle, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(other->entered);
  }  // a second Leave through the destructor does nothing
  other->Release();
  DeleteCriticalSection(&section);
}

}  // namespace
}  // namespace engine
