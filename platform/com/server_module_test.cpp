/*
 * Exercises ServerModule's lock count. The quit handler runs once when the count first falls to 0,
 * and creation locks are refused from then on. A module that is never locked neither quits nor
 * suspends. Lock and unlock pairs from eight threads never quit while an outer lock keeps the
 * count above 0.
 */
#include "platform/com/server_module.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(ServerModuleTest, QuitsOnceWhenTheLastLockGoes) {
  ServerModule module;
  int quits = 0;
  module.SetQuitHandler([&] { ++quits; });
  EXPECT_EQ(module.Lock(), 1);
  EXPECT_EQ(module.Lock(), 2);
  EXPECT_EQ(module.Unlock(), 1);
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(module.ClassObjectsSuspended());
  EXPECT_EQ(module.Unlock(), 0);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(module.ClassObjectsSuspended());
  // A late object coming and going does not quit twice.
  module.Lock();
  // The count reaches 0 a second time here, yet the handler is not run again.
  module.Unlock();
  EXPECT_EQ(quits, 1);
}

TEST(ServerModuleTest, CreationLocksOnlyWhileServing) {
  ServerModule module;
  EXPECT_TRUE(module.LockUnlessSuspended());
  EXPECT_EQ(module.LockCount(), 1);
  module.Unlock();
  // The Unlock above took the count to 0, so the module is suspended; the refused request takes no
  // lock and the count stays at 0.
  EXPECT_FALSE(module.LockUnlessSuspended());
  EXPECT_EQ(module.LockCount(), 0);
}

TEST(ServerModuleTest, NeverLockedNeverQuits) {
  ServerModule module;
  bool quit = false;
  module.SetQuitHandler([&] { quit = true; });
  EXPECT_EQ(module.LockCount(), 0);
  EXPECT_FALSE(quit);
  EXPECT_FALSE(module.ClassObjectsSuspended());
}

TEST(ServerModuleTest, LocksFromManyThreadsQuitExactlyOnce) {
  ServerModule module;
  std::atomic<int> quits{0};
  module.SetQuitHandler([&] { ++quits; });
  module.Lock();  // the first object, so the count cannot touch 0 early
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        module.Lock();
        module.Unlock();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Each thread's pair ran on top of the outer lock, so the count never fell below 1 and no quit
  // happened yet.
  EXPECT_EQ(quits.load(), 0);
  module.Unlock();
  EXPECT_EQ(quits.load(), 1);
}

}  // namespace
}  // namespace platform
