/*
 * Exercises the global memory calls against the contract in global_memory.h: exact sizes and zero
 * fill, fixed handles that are data addresses, counted locks, refusal of null, freed and foreign
 * handles, the rules for when a resize may move a block, and use across threads. Internal state is
 * read through platform::GlobalLockCount and platform::GlobalBlockCount. BlockLimit lowers the
 * size limit so that failures can be forced. Each GetLastError check directly follows the call
 * whose error it reads, because any later call may overwrite the value.
 */
#include "platform/memory/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/win_error.h"

namespace {

// Restores the block limit a test lowered.
class BlockLimit {
 public:
  // SetGlobalBlockLimit returns the limit it replaces, and old_ keeps it so that the destructor
  // puts it back. The destructor also runs when an ASSERT ends the test early, so later tests see
  // the default limit.
  explicit BlockLimit(SIZE_T limit) : old_(platform::SetGlobalBlockLimit(limit)) {}
  ~BlockLimit() { platform::SetGlobalBlockLimit(old_); }

 private:
  SIZE_T old_;
};

// The same checks run for fixed, moveable and GHND blocks, and SCOPED_TRACE tags any failure with
// the flags value. All 37 bytes must read zero even without GMEM_ZEROINIT, because every new block
// is zero-filled.
TEST(GlobalMemory, AllocatesExactSizeZeroFilledForBothKinds) {
  for (UINT flags : {GMEM_FIXED, GMEM_MOVEABLE, GHND}) {
    SCOPED_TRACE(flags);
    HGLOBAL h = GlobalAlloc(flags, 37);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 37u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 37; ++i) EXPECT_EQ(p[i], 0) << i;
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), nullptr);
  }
}

// A fixed block is locked at the address its handle already holds.
TEST(GlobalMemory, FixedHandleIsTheDataAddress) {
  HGLOBAL h = GlobalAlloc(GMEM_FIXED, 8);
  EXPECT_EQ(GlobalLock(h), static_cast<void*>(h));
  GlobalFree(h);
}

// A zero-byte block is still a live block, and locking it gives a non-null pointer.
TEST(GlobalMemory, ZeroSizeBlockIsValid) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_NE(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalFree(h), nullptr);
}

// Two locks give one pointer and a count of 2. The first unlock leaves 1 and returns TRUE. The
// second reaches 0 and returns FALSE, and the earlier SetLastError(99) shows that it wrote 0. The
// third unlock is refused with ERROR_NOT_LOCKED, and the count stays at 0.
TEST(GlobalMemory, LockIsCountedAndUnlockStopsAtZero) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  void* first = GlobalLock(h);
  EXPECT_EQ(GlobalLock(h), first);
  EXPECT_EQ(platform::GlobalLockCount(h), 2);
  EXPECT_EQ(GlobalUnlock(h), TRUE);  // still locked once
  SetLastError(99);
  EXPECT_EQ(GlobalUnlock(h), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);  // unlocked, no failure
  EXPECT_EQ(GlobalUnlock(h), FALSE);
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  EXPECT_EQ(platform::GlobalLockCount(h), 0);
  GlobalFree(h);
}

TEST(GlobalMemory, FreeWorksOnALockedBlock) {
  // Freeing a block locked twice must still bring the live block count back to this value.
  SIZE_T before = platform::GlobalBlockCount();
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  GlobalLock(h);
  GlobalLock(h);
  EXPECT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(platform::GlobalBlockCount(), before);
}

TEST(GlobalMemory, NullFreedAndForeignHandlesAreRefused) {
  // The loop tries three kinds of invalid handle: null, a block already freed, and the address of
  // a stack int that was never allocated.
  HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 16);
  GlobalFree(freed);
  int local = 0;
  HGLOBAL foreign = reinterpret_cast<HGLOBAL>(&local);
  for (HGLOBAL h : {static_cast<HGLOBAL>(nullptr), freed, foreign}) {
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalUnlock(h), FALSE);
    EXPECT_EQ(GlobalReAlloc(h, 32, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(platform::GlobalLockCount(h), -1);
  }
  // Freeing null is a no-op; freeing twice or a foreign pointer fails with the handle.
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  // The second free of the same block is refused and returns the handle instead of null.
  EXPECT_EQ(GlobalFree(freed), freed);
  EXPECT_EQ(GlobalFree(foreign), foreign);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(GlobalMemory, NegativeOrHugeSizeFailsCleanly) {
  // The largest SIZE_T and a negative long converted to SIZE_T are both above the default limit.
  // The last error is read after the second call.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(-1)), nullptr);
  EXPECT_EQ(GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(static_cast<long>(-5))), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
}

// The block grows from 4 to 4000 bytes while it is locked once. It keeps its handle, its lock
// count of 1 and its first four bytes, and the new tail reads zero.
TEST(GlobalMemory, ReAllocGrowsMoveableKeepingHandleContentAndLocks) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(h), "abcd", 4);
  HGLOBAL r = GlobalReAlloc(h, 4000, GMEM_MOVEABLE);
  EXPECT_EQ(r, h);
  EXPECT_EQ(GlobalSize(h), 4000u);
  EXPECT_EQ(platform::GlobalLockCount(h), 1);
  auto* p = static_cast<unsigned char*>(GlobalLock(h));
  EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
  EXPECT_EQ(p[3999], 0);
  // Shrinking then growing shows zeros, not the old bytes.
  ASSERT_EQ(GlobalReAlloc(h, 2, GMEM_MOVEABLE), h);
  EXPECT_EQ(GlobalSize(h), 2u);
  ASSERT_EQ(GlobalReAlloc(h, 4, GMEM_MOVEABLE), h);
  p = static_cast<unsigned char*>(GlobalLock(h));
  // After shrinking to 2 and growing back to 4, the byte 'a' survives, but positions 2 and 3,
  // which held 'c' and 'd', now read zero.
  EXPECT_EQ(p[0], 'a');
  EXPECT_EQ(p[2], 0);
  EXPECT_EQ(p[3], 0);
  GlobalFree(h);
}

TEST(GlobalMemory, ReAllocOfFixedBlock) {
  HGLOBAL h = GlobalAlloc(GMEM_FIXED, 4);
  std::memcpy(GlobalLock(h), "wxyz", 4);
  // Without leave to move, a fixed block cannot grow; it stays as it was.
  EXPECT_EQ(GlobalReAlloc(h, 100, GMEM_FIXED), nullptr);
  EXPECT_EQ(GlobalSize(h), 4u);
  // Given GMEM_MOVEABLE the fixed block moves to a new handle and keeps its four bytes, and the
  // old handle stops being valid.
  HGLOBAL moved = GlobalReAlloc(h, 100, GMEM_MOVEABLE);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GlobalSize(moved), 100u);
  EXPECT_EQ(std::memcmp(GlobalLock(moved), "wxyz", 4), 0);
  ASSERT_NE(moved, h);
  EXPECT_EQ(GlobalSize(h), 0u);  // the old handle is gone
  EXPECT_EQ(GlobalFree(moved), nullptr);
}

TEST(GlobalMemory, LockedMoveableBlockGrowsOnlyWithLeaveToMove) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  GlobalLock(h);
  // The block is locked and flags are 0, so growing from 4 to 8 would need a move and is refused.
  EXPECT_EQ(GlobalReAlloc(h, 8, 0), nullptr);
  EXPECT_EQ(GlobalReAlloc(h, 2, 0), h);  // shrinking moves nothing
  EXPECT_EQ(GlobalReAlloc(h, 4, 0), h);  // nor growing back within its storage
  // With leave to move, the same growth succeeds and the handle of a moveable block stays the
  // same.
  EXPECT_EQ(GlobalReAlloc(h, 8, GMEM_MOVEABLE), h);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 100, 0), h);  // unlocked: free to move
  EXPECT_EQ(GlobalSize(h), 100u);
  GlobalFree(h);
}

TEST(GlobalMemory, ManySmallGrowthsKeepContentSizeAndZeros) {
  // The way an output stream grows its block: by each write's worth.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 0);
  std::string expected;
  // 3000 rounds of 3 bytes each leave the block at 9000 bytes.
  for (int i = 0; i < 3000; ++i) {
    SIZE_T old_size = GlobalSize(h);
    ASSERT_EQ(GlobalReAlloc(h, old_size + 3, GMEM_MOVEABLE), h);
    ASSERT_EQ(GlobalSize(h), old_size + 3);
    auto* p = static_cast<char*>(GlobalLock(h));
    // The three bytes that each round adds must read zero before they are written.
    ASSERT_EQ(p[old_size], 0);
    ASSERT_EQ(p[old_size + 2], 0);
    // Each round writes a letter (i % 26) and 'x' and leaves the third byte zero, and expected
    // records the same three bytes.
    p[old_size] = static_cast<char>('a' + i % 26);
    p[old_size + 1] = 'x';
    expected += std::string{static_cast<char>('a' + i % 26), 'x', '\0'};
    GlobalUnlock(h);
  }
  // Shrink, then grow again within the old storage: the cut bytes read zero.
  ASSERT_EQ(GlobalReAlloc(h, 5, GMEM_MOVEABLE), h);
  // The block shrinks to 5 bytes, "ax", a zero and "bx", then grows back to 9000, its former size.
  ASSERT_EQ(GlobalReAlloc(h, 9000, GMEM_MOVEABLE), h);
  auto* p = static_cast<char*>(GlobalLock(h));
  EXPECT_EQ(std::string(p, 5), expected.substr(0, 5));
  // The 8995 regrown bytes must read zero even though the storage held the written letters before
  // the shrink.
  EXPECT_EQ(std::string(p + 5, 8995), std::string(8995, '\0'));
  GlobalFree(h);
}

TEST(GlobalMemory, FailedReAllocKeepsTheBlock) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
  std::memcpy(GlobalLock(h), "0123456789", 10);
  {
    // Inside this scope the limit is 64 bytes, so both resizing to 65 and a new 65-byte block
    // fail. The destructor restores the limit at the closing brace.
    BlockLimit limit(64);
    EXPECT_EQ(GlobalReAlloc(h, 65, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 65), nullptr);
  }
  // With the default limit back, a resize to the largest SIZE_T still fails.
  EXPECT_EQ(GlobalReAlloc(h, static_cast<SIZE_T>(-1), GMEM_MOVEABLE), nullptr);
  EXPECT_EQ(GlobalSize(h), 10u);
  // The lock taken on the line that filled the block survives all three failures, and the data
  // stay unchanged.
  EXPECT_EQ(platform::GlobalLockCount(h), 1);
  EXPECT_EQ(std::memcmp(GlobalLock(h), "0123456789", 10), 0);
  EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(GlobalMemory, BlocksMoveBetweenThreads) {
  // Blocks are made on some threads and resized and freed on others, as the
  // engine hands them between its threads and the module.
  SIZE_T before = platform::GlobalBlockCount();
  // Four threads each make 500 blocks. Joining them before the second phase starts means every
  // handle is in made[] before another thread uses it.
  constexpr int kThreads = 4, kBlocks = 500;
  std::vector<std::vector<HGLOBAL>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&made, t] {
      for (int i = 0; i < kBlocks; ++i) {
        // Even i gives a fixed block and odd i a moveable one, sized i + 1, so from 1 to 500
        // bytes. The first byte records which thread made the block.
        HGLOBAL h = GlobalAlloc(i % 2 ? GMEM_MOVEABLE : GMEM_FIXED, static_cast<SIZE_T>(i + 1));
        *static_cast<unsigned char*>(GlobalLock(h)) = static_cast<unsigned char>(t);
        GlobalUnlock(h);
        made[t].push_back(h);
      }
    });
  }
  for (auto& th : threads) th.join();
  threads.clear();
  // Each thread counts failures in its own slot, so the threads share no counter.
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&made, &failures, t] {
      // Thread t works on the blocks of thread (t + 1) % 4. For example, thread 3 takes thread 0's
      // blocks, so every block is resized and freed by a thread other than its maker.
      int other = (t + 1) % kThreads;
      for (HGLOBAL h : made[other]) {
        // A fixed block that grows by 8 may move to a new handle, so from here on only r is used,
        // and h may no longer be valid.
        HGLOBAL r = GlobalReAlloc(h, GlobalSize(h) + 8, GMEM_MOVEABLE);
        if (r == nullptr || *static_cast<unsigned char*>(GlobalLock(r)) != other) ++failures[t];
        if (GlobalFree(r) != nullptr) ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << t;
  EXPECT_EQ(platform::GlobalBlockCount(), before);
}

}  // namespace
