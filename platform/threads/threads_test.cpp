/*
 * Exercises the thread, event, wait, APC, message-queue and critical-section calls across several
 * threads. Worker wraps _beginthreadex with a suspended start, so a test can prepare things such
 * as posting to the thread's id before the thread runs. Its destructor joins a started thread by
 * waiting on its handle. Tests pass turns between threads with events, and timed waits on events
 * that are never set serve as sleeps. Long time-outs make a lost wake-up fail a check rather than
 * hang the run.
 */
#include "platform/threads/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

namespace {

// Runs fn on a thread made by _beginthreadex, suspended until Start().
class Worker {
 public:
  // The callable is copied to the heap and its address becomes the thread argument; Entry casts it
  // back and calls it.
  template <class Fn>
  explicit Worker(Fn fn) : fn_(new std::function<void()>(std::move(fn))) {
    handle_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &Entry, fn_, CREATE_SUSPENDED, &id_));
  }
  // A started thread is waited for before fn_ is deleted, since Entry still uses it. A thread that
  // was never started is abandoned by CloseHandle and never touches fn_.
  ~Worker() {
    if (handle_) {
      if (started_) WaitForSingleObject(handle_, INFINITE);
      CloseHandle(handle_);
    }
    delete fn_;
  }
  // started_ is set before resuming, so the destructor knows it must wait.
  void Start() {
    started_ = true;
    ResumeThread(handle_);
  }
  HANDLE handle() const { return handle_; }
  DWORD id() const { return id_; }

 private:
  static unsigned Entry(void* p) {
    (*static_cast<std::function<void()>*>(p))();
    return 0;
  }
  std::function<void()>* fn_;
  HANDLE handle_ = nullptr;
  unsigned id_ = 0;
  bool started_ = false;
};

// Auto-reset: one SetEvent satisfies exactly one zero-time-out wait. Manual-reset: the event stays
// signalled through repeated waits until ResetEvent.
TEST(Events, AutoResetWakesOneWaitManualStaysSignalled) {
  HANDLE autoEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE manualEvent = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  ASSERT_NE(autoEvent, nullptr);
  ASSERT_NE(manualEvent, nullptr);
  EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(autoEvent, 20), WAIT_TIMEOUT);
  SetEvent(autoEvent);
  EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_OBJECT_0);
  ResetEvent(manualEvent);
  EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_TIMEOUT);

  HANDLE both[2] = {autoEvent, manualEvent};
  SetEvent(manualEvent);
  // Only index 1 (manual) is set, so wait-any returns WAIT_OBJECT_0 + 1, and wait-all times out
  // because the auto event is clear.
  EXPECT_EQ(WaitForMultipleObjectsEx(2, both, FALSE, 0, FALSE), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjectsEx(2, both, TRUE, 0, FALSE), WAIT_TIMEOUT);
  SetEvent(autoEvent);
  // With both set, wait-all succeeds at index 0 and consumes the auto-reset event.
  EXPECT_EQ(WaitForMultipleObjectsEx(2, both, TRUE, 0, FALSE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT);  // consumed by the wait-all
  CloseHandle(autoEvent);
  CloseHandle(manualEvent);
}

// A null handle, a closed handle and a value never handed out all fail in the same way.
TEST(Events, BadHandlesFailTheWait) {
  HANDLE event = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  CloseHandle(event);
  const HANDLE bad[] = {nullptr, event, reinterpret_cast<HANDLE>(0x7777)};
  for (HANDLE h : bad) {
    SetLastError(0);
    EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(SetEvent(h));
    EXPECT_FALSE(CloseHandle(h));
  }
}

TEST(Threads, CreatedSuspendedRunsOnlyAfterResumeAndSignalsItsEnd) {
  std::atomic<int> runs{0};
  HANDLE go = CreateEventA(nullptr, FALSE, FALSE, nullptr);  // never set: a sleep
  {
    Worker worker([&] { runs++; });
    ASSERT_NE(worker.handle(), nullptr);
    EXPECT_NE(worker.id(), 0u);
    // The suspended thread has not run, so its handle stays unsignalled for the whole 30 ms.
    EXPECT_EQ(WaitForSingleObject(worker.handle(), 30), WAIT_TIMEOUT);
    EXPECT_EQ(runs.load(), 0);
    worker.Start();
    EXPECT_EQ(WaitForSingleObject(worker.handle(), INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(WaitForSingleObject(worker.handle(), 0), WAIT_OBJECT_0);  // stays signalled
    // The suspend count is already 0, so a further resume returns 0.
    EXPECT_EQ(ResumeThread(worker.handle()), 0u);
  }

  // A suspended thread whose only handle is closed ends without running.
  unsigned id = 0;
  HANDLE orphan = reinterpret_cast<HANDLE>(_beginthreadex(
      nullptr, 0, [](void* p) -> unsigned { static_cast<std::atomic<int>*>(p)->fetch_add(1); return 0; }, &runs,
      CREATE_SUSPENDED, &id));
  ASSERT_NE(orphan, nullptr);
  CloseHandle(orphan);
  while (PostThreadMessageA(id, WM_NULL, 0, 0)) WaitForSingleObject(go, 1);
  EXPECT_EQ(runs.load(), 1);
  CloseHandle(go);
  // A null start routine fails creation and returns 0.
  EXPECT_EQ(_beginthreadex(nullptr, 0, nullptr, nullptr, 0, nullptr), 0u);
}

std::atomic<int> g_apcSum{0};
void AddApc(ULONG_PTR value) { g_apcSum += static_cast<int>(value); }

TEST(Threads, AlertableWaitRunsQueuedCallsOthersDoNot) {
  g_apcSum = 0;
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  // Queued to this thread through the pseudo-handle; it waits there for an alertable wait.
  ASSERT_TRUE(QueueUserAPC(&AddApc, GetCurrentThread(), 5));
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);  // not alertable
  EXPECT_EQ(g_apcSum.load(), 0);
  // The event is never set and the time-out is INFINITE, yet the wait returns at once because it
  // runs the pending APC first.
  EXPECT_EQ(WaitForMultipleObjectsEx(1, &event, FALSE, INFINITE, TRUE), WAIT_IO_COMPLETION);
  EXPECT_EQ(g_apcSum.load(), 5);

  // Queued from another thread while this one waits.
  HANDLE queued = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  DWORD result = 0;
  Worker waiter([&] {
    SetEvent(queued);
    result = WaitForMultipleObjectsEx(1, &event, FALSE, INFINITE, TRUE);
  });
  waiter.Start();
  WaitForSingleObject(queued, INFINITE);
  // Whether this lands before the waiter's wait or during it, the first check or the wake-up finds
  // it, so the result is WAIT_IO_COMPLETION either way.
  ASSERT_TRUE(QueueUserAPC(&AddApc, waiter.handle(), 7));
  WaitForSingleObject(waiter.handle(), INFINITE);
  EXPECT_EQ(result, WAIT_IO_COMPLETION);
  EXPECT_EQ(g_apcSum.load(), 12);
  EXPECT_EQ(QueueUserAPC(&AddApc, waiter.handle(), 1), 0u);  // thread has ended
  CloseHandle(event);
  CloseHandle(queued);
}

TEST(Messages, QueuePerThreadUntilQuit) {
  std::vector<UINT> seen;
  HANDLE ready = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  Worker loop([&] {
    GetCurrentThreadId();
    SetEvent(ready);
    MSG msg;
    // GetMessageA returns 0 on WM_QUIT, which ends the loop with the quit message still in msg for
    // the line after.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
      seen.push_back(msg.message);
      DispatchMessageA(&msg);
    }
    seen.push_back(msg.message);
  });
  EXPECT_TRUE(PostThreadMessageA(loop.id(), WM_USER + 1, 0, 0));  // queued before it runs
  loop.Start();
  WaitForSingleObject(ready, INFINITE);
  EXPECT_TRUE(PostThreadMessageA(loop.id(), WM_USER + 2, 0, 0));
  EXPECT_TRUE(PostThreadMessageA(loop.id(), WM_QUIT, 0, 0));
  WaitForSingleObject(loop.handle(), INFINITE);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_QUIT}));
  SetLastError(0);
  EXPECT_FALSE(PostThreadMessageA(loop.id(), WM_USER, 0, 0));  // the thread is gone
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
  CloseHandle(ready);
}

TEST(Messages, MessageWaitWakesOnInputAndPeekFilters) {
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  MSG msg{};
  // The test expects this thread's queue to be empty here, so both the peek and the zero-time-out
  // message wait find nothing.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_ALLINPUT, 0), WAIT_TIMEOUT);
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 5, 11, 22);
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 9, 0, 0);
  // The event is unset, so the message ranks next, giving WAIT_OBJECT_0 + 1 for one handle; both
  // messages stay queued.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);  // plain waits ignore messages
  // The filter skips the older message, and PM_NOREMOVE leaves both queued, so the unfiltered peek
  // still returns WM_USER + 5 first.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 9, WM_USER + 9, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 9);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 5);
  EXPECT_EQ(msg.wParam, 11u);
  EXPECT_EQ(msg.lParam, 22);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  SetEvent(event);
  // With the queue drained and the event set, the object result WAIT_OBJECT_0 comes back.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, 0), WAIT_OBJECT_0);
  CloseHandle(event);
}

// A thread that waits is woken by what it waits for when another thread
// signals it, and by nothing else: each wait wakes only its own threads.
TEST(Waits, ASignalFromAnotherThreadWakesTheThreadsWaitingForIt) {
  HANDLE a = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE b = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE other = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE never = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE both[2] = {a, b};
  // A woken wait ends long before kWoken; the waits themselves end after
  // kLong at the latest (where a last look would find the signal), so that a
  // wake-up lost fails the row rather than hanging the test.
  constexpr DWORD kWoken = 5000;
  constexpr DWORD kLong = 4 * kWoken;
  // ender sleeps on other, so setting other ends it and signals its handle for the thread's-end
  // case.
  Worker ender([&] { WaitForSingleObject(other, kLong); });
  ender.Start();
  struct Case {
    const char* what;
    std::function<DWORD()> wait;             // on the waiting thread
    std::function<void(Worker&)> signal;     // on this one, once it waits
    DWORD expected;
  };
  // Each case runs on a fresh waiter thread. In the last case, ender has already ended, so setting
  // other wakes nobody and the 60 ms wait on a must time out.
  const Case cases[] = {
      {"an event", [&] { return WaitForSingleObject(a, kLong); }, [&](Worker&) { SetEvent(a); }, WAIT_OBJECT_0},
      {"the second of two", [&] { return WaitForMultipleObjectsEx(2, both, FALSE, kLong, FALSE); },
       [&](Worker&) { SetEvent(b); }, WAIT_OBJECT_0 + 1},
      {"all of two, one after the other", [&] { return WaitForMultipleObjectsEx(2, both, TRUE, kLong, FALSE); },
       [&](Worker&) {
         // The wait-all must not end on a alone: a stays set through the 10 ms pause until b joins
         // it, and both are then consumed together.
         SetEvent(a);
         WaitForSingleObject(never, 10);
         SetEvent(b);
       },
       WAIT_OBJECT_0},
      {"a thread's end", [&] { return WaitForSingleObject(ender.handle(), kLong); },
       [&](Worker&) { SetEvent(other); }, WAIT_OBJECT_0},
      {"a message to a message wait", [&] { return MsgWaitForMultipleObjectsEx(1, &a, kLong, QS_ALLINPUT, 0); },
       [&](Worker& waiter) { PostThreadMessageA(waiter.id(), WM_USER, 0, 0); }, WAIT_OBJECT_0 + 1},
      {"a call queued to an alertable wait", [&] { return WaitForMultipleObjectsEx(1, &a, FALSE, kLong, TRUE); },
       [&](Worker& waiter) { QueueUserAPC(&AddApc, waiter.handle(), 1); }, WAIT_IO_COMPLETION},
      {"another thread's event ends no timed wait", [&] { return WaitForSingleObject(a, 60); },
       [&](Worker&) { SetEvent(other); }, WAIT_TIMEOUT},
  };
  for (const Case& c : cases) {
    // Manual-reset, so the waiter's SetEvent stays visible whenever this thread looks.
    HANDLE waiting = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD result = WAIT_FAILED;
    {
      Worker waiter([&] {
        SetEvent(waiting);
        result = c.wait();
      });
      waiter.Start();
      // This returns once the waiter is about to wait; the 20 ms pause then makes it likely that
      // the signal reaches a sleeping wait instead of its first check.
      WaitForSingleObject(waiting, kLong);
      WaitForSingleObject(never, 20);  // let it go to sleep
      c.signal(waiter);
      // The waiter ending within kWoken shows that its wait returned; leaving the block joins it
      // before result is read.
      EXPECT_EQ(WaitForSingleObject(waiter.handle(), kWoken), WAIT_OBJECT_0) << c.what << ": not woken";
    }
    EXPECT_EQ(result, c.expected) << c.what;
    CloseHandle(waiting);
  }

  // Two threads handing a turn back and forth: a wake-up lost on the way
  // leaves both asleep.
  constexpr int kTurns = 20000;
  std::atomic<int> pongs{0};
  Worker ponger([&] {
    // The ponger stops early if a wait on a fails or times out, so a lost wake-up leaves pongs
    // short of kTurns.
    for (int i = 0; i < kTurns && WaitForSingleObject(a, kLong) == WAIT_OBJECT_0; ++i) {
      ++pongs;
      SetEvent(b);
    }
  });
  ponger.Start();
  int pings = 0;
  // Each turn sets a and then waits for b. Both are auto-reset, so each SetEvent is taken by
  // exactly one wait and the two counters advance in step.
  while (pings < kTurns) {
    SetEvent(a);
    if (WaitForSingleObject(b, kWoken) != WAIT_OBJECT_0) break;
    ++pings;
  }
  EXPECT_EQ(pings, kTurns);
  WaitForSingleObject(ponger.handle(), kLong);
  EXPECT_EQ(pongs.load(), kTurns);
  for (HANDLE h : {a, b, other, never}) CloseHandle(h);
}

TEST(CriticalSections, ExcludeOtherThreadsAndNest) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  EnterCriticalSection(&section);  // the owner may enter again
  LeaveCriticalSection(&section);
  LeaveCriticalSection(&section);

  long counter = 0;
  LONG volatile interlocked = 0;
  // Each worker makes 20000 locked increments and 20000 interlocked ones; the totals reach 40000
  // only if the two workers never interleave an update.
  auto body = [&] {
    for (int i = 0; i < 20000; ++i) {
      EnterCriticalSection(&section);
      ++counter;
      LeaveCriticalSection(&section);
      InterlockedIncrement(&interlocked);
    }
  };
  {
    // Leaving this block runs both destructors, which wait for the started threads before the
    // counters are read.
    Worker a(body), b(body);
    a.Start();
    b.Start();
  }
  EXPECT_EQ(counter, 40000);
  EXPECT_EQ(interlocked, 40000);
  // InterlockedDecrement returns the new value, so 40000 becomes 39999.
  EXPECT_EQ(InterlockedDecrement(&interlocked), 39999);
  DeleteCriticalSection(&section);
}

}  // namespace
