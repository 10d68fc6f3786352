#include "engine/transport/call_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <memory>
#include <system_error>
#include <vector>

namespace engine::transport {
namespace {

// Move-only work that counts its runs, as a pending reply would be.
struct CountingWork {
  std::unique_ptr<int> held = std::make_unique<int>(1);
  std::atomic<int>* runs;
  std::atomic<int>* running;
  std::atomic<int>* mostRunning;
  void operator()() {
    const int now = ++*running;
    int seen = mostRunning->load();
    while (now > seen && !mostRunning->compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    --*running;
    ++*runs;
  }
};

TEST(CallWorkersTest, MuchWorkRunsOnAFewThreads) {
  std::atomic<int> runs{0}, running{0}, mostRunning{0}, started{0};
  {
    CallWorkers workers(3, [&](std::function<void()> serve) {
      ++started;
      return std::thread(std::move(serve));
    });
    for (int i = 0; i < 500; ++i) {
      CountingWork work{std::make_unique<int>(1), &runs, &running, &mostRunning};
      ASSERT_TRUE(workers.TryRun(work));
    }
    workers.JoinAll();
  }
  EXPECT_EQ(runs.load(), 500);
  EXPECT_LE(started.load(), 3);
  EXPECT_LE(mostRunning.load(), 3);
  EXPECT_GE(CallWorkers::DefaultSize(), 2u);
}

TEST(CallWorkersTest, NoThreadToBeHadLeavesTheWorkToTheCaller) {
  std::atomic<int> runs{0}, running{0}, mostRunning{0};
  int starts = 0;
  // The first start succeeds, every later one fails as on a system out of
  // threads.
  CallWorkers workers(4, [&](std::function<void()> serve) {
    if (starts++ > 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(serve));
  });
  for (int i = 0; i < 20; ++i) {
    CountingWork work{std::make_unique<int>(1), &runs, &running, &mostRunning};
    ASSERT_TRUE(workers.TryRun(work)) << "the running thread takes it in turn";
  }
  workers.JoinAll();
  EXPECT_EQ(runs.load(), 20);
  EXPECT_EQ(mostRunning.load(), 1);

  // With no thread at all the work comes back untouched.
  CallWorkers none(2, [](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  CountingWork work{std::make_unique<int>(7), &runs, &running, &mostRunning};
  EXPECT_FALSE(none.TryRun(work));
  ASSERT_NE(work.held, nullptr);
  EXPECT_EQ(*work.held, 7);
}

// A client's backlog runs one call at a time and takes turns with the other
// clients: a later client's single call does not wait behind it, and work
// without a client runs side by side.
TEST(CallWorkersTest, EachClientsWorkRunsInTurnWithTheOthers) {
  std::mutex mutex;
  std::vector<std::string> order;
  std::atomic<int> backlogRunning{0}, mostBacklogRunning{0};
  std::promise<void> othersStarted;
  std::shared_future<void> othersStartedFuture = othersStarted.get_future().share();
  std::atomic<int> othersLeft{2};
  {
    CallWorkers workers(4);
    auto record = [&](const std::string& what) {
      std::lock_guard lock(mutex);
      order.push_back(what);
    };
    for (int i = 0; i < 5; ++i) {
      auto work = [&, i] {
        const int now = ++backlogRunning;
        int seen = mostBacklogRunning.load();
        while (now > seen && !mostBacklogRunning.compare_exchange_weak(seen, now)) {
        }
        record("backlog " + std::to_string(i));
        // The first holds on until the later clients' calls have run.
        if (i == 0) othersStartedFuture.wait_for(std::chrono::seconds(30));
        --backlogRunning;
      };
      ASSERT_TRUE(workers.TryRun("busy", work));
    }
    for (const char* client : {"late", "later"}) {
      auto work = [&, client] {
        record(client);
        if (--othersLeft == 0) othersStarted.set_value();
      };
      ASSERT_TRUE(workers.TryRun(client, work));
    }
    workers.JoinAll();
  }
  EXPECT_EQ(mostBacklogRunning.load(), 1);
  ASSERT_EQ(order.size(), 7u);
  // Both later clients ran while the backlog's first call held on; the rest
  // of the backlog came after, in its order.
  for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ(order[i], "backlog " + std::to_string(i - 2));
}

// A bus loop holds the wake-ups of the work it hands on until it goes back to
// wait: none is lost, whichever thread takes the work, and once released the
// holding ends, so later work wakes its worker at once.
TEST(CallWorkersTest, HeldWakeUpsAreDeliveredWhenReleased) {
  CallWorkers workers(3);
  // Three threads started, which then wait for work.
  {
    std::promise<void> go;
    std::shared_future<void> started = go.get_future().share();
    std::atomic<int> waiting{0};
    for (int i = 0; i < 3; ++i) {
      auto work = [&waiting, started] {
        ++waiting;
        started.wait();
      };
      ASSERT_TRUE(workers.TryRun("starter " + std::to_string(i), work));
    }
    while (waiting.load() < 3) std::this_thread::yield();
    go.set_value();
  }
  std::vector<std::promise<void>> ran(7);
  auto workFor = [&ran](std::size_t i) { return [&ran, i] { ran[i].set_value(); }; };
  {
    CallWorkers::HeldWakes held;
    for (std::size_t i = 0; i < 6; ++i) {
      auto work = workFor(i);
      ASSERT_TRUE(workers.TryRun("client " + std::to_string(i % 3), work));
    }
    held.Release();
    for (std::size_t i = 0; i < 6; ++i) ran[i].get_future().wait();
    auto later = workFor(6);
    ASSERT_TRUE(workers.TryRun("client 0", later));
    ran[6].get_future().wait();
  }
  workers.JoinAll();
}

TEST(CallWorkersTest, AClientIsIdleOnlyWithNoWorkWaitingOrRunning) {
  CallWorkers workers(1);
  std::promise<void> started, letGo;
  std::shared_future<void> released = letGo.get_future().share();
  auto first = [&started, released] {
    started.set_value();
    released.wait();
  };
  auto second = [] {};
  EXPECT_TRUE(workers.ClientIdle("a"));
  ASSERT_TRUE(workers.TryRun("a", first));
  started.get_future().wait();
  // Running, then running with more waiting behind it.
  EXPECT_FALSE(workers.ClientIdle("a"));
  ASSERT_TRUE(workers.TryRun("a", second));
  EXPECT_FALSE(workers.ClientIdle("a"));
  EXPECT_TRUE(workers.ClientIdle("b"));
  letGo.set_value();
  workers.JoinAll();
  EXPECT_TRUE(workers.ClientIdle("a"));
}

}  // namespace
}  // namespace engine::transport
