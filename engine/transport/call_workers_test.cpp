#include "engine/transport/call_workers.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace engine::transport
