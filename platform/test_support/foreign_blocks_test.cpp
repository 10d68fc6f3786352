/*
 * Checks that global memory blocks cross library boundaries. A block allocated in the foreign
 * library is sized, locked, unlocked and freed here, and a block allocated here is freed there,
 * with the live block count back where it started.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/memory/global_memory.h"

extern "C" HGLOBAL ForeignAllocText(const char* text);
extern "C" HGLOBAL ForeignFree(HGLOBAL block);

TEST(GlobalMemoryAcrossBinaries, BlockFromAnotherLibraryIsUsedAndFreedHere) {
  const SIZE_T before = platform::GlobalBlockCount();
  HGLOBAL block = ForeignAllocText("hand-over");
  ASSERT_NE(block, nullptr);
  // "hand-over" is nine characters plus the terminating NUL, which gives 10 bytes.
  EXPECT_EQ(GlobalSize(block), 10u);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "hand-over");
  EXPECT_EQ(GlobalUnlock(block), FALSE);
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(platform::GlobalBlockCount(), before);
}

TEST(GlobalMemoryAcrossBinaries, BlockFromHereIsFreedByAnotherLibraryOnce) {
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(ForeignFree(block), nullptr);
  EXPECT_EQ(ForeignFree(block), block);  // a second free is refused everywhere
  EXPECT_EQ(GlobalSize(block), 0u);
}
