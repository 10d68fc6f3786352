/*
 * Tests TAttrRuns through its public fields and through the bytes WriteTo produces. Written writes
 * a table into a scratch memory stream and copies the bytes out, which also empties the table.
 * RunAdds checks the id each Add returns and labels any failure with the case index.
 */
#include "module/driver/attr_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "module/model/streams.h"

namespace mireld {
namespace {

std::vector<std::uint8_t> Written(TAttrRuns& runs) {
  TScratchMemStream out(0);
  EXPECT_TRUE(runs.WriteTo(out));
  std::vector<std::uint8_t> bytes(out.Memory, out.Memory + out.GetSize());
  out.Done();
  return bytes;
}

struct AddCase {
  std::int32_t start, length, id;
  std::uint16_t result;
};

void RunAdds(TAttrRuns& runs, const std::vector<AddCase>& adds) {
  for (std::size_t i = 0; i < adds.size(); ++i) {
    SCOPED_TRACE(i);
    const AddCase& a = adds[i];
    EXPECT_EQ(runs.Add(a.start, a.length, a.id), a.result);
  }
}

// Five of the seven adds are stored. The second starts inside [0,4) and the sixth inside [10,12),
// so each returns the last run's id before any id is drawn. Only ids 1, 2 and 3 come from the
// counter, which leaves NextId at 4.
TEST(AttrRunsTest, AddKeepsRunsInOrderWithoutOverlap) {
  TAttrRuns runs;
  runs.Init();
  RunAdds(runs, {
                    {0, 4, -1, 1},    // automatic ids from 1
                    {2, 0, -1, 1},    // starts inside the last run: its id, nothing added
                    {4, 3, -1, 2},    // starts at the last run's end: added
                    {10, 0, 77, 77},  // explicit id
                    {10, 2, -1, 3},   // a zero-length run covers nothing
                    {11, 1, -1, 3},
                    {0x12345, 1, 0x10005, 5},  // ids travel as 16 bits
                });
  EXPECT_EQ(runs.Count, 5);
  EXPECT_EQ(runs.NextId, 4);
  // The last record keeps the id 0x10005 whole (bytes 05 00 01 00), although Add returned 5; start
  // 0x12345 likewise takes three bytes.
  EXPECT_EQ(Written(runs), (std::vector<std::uint8_t>{
                               5, 0,                                                // count
                               0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0,                  // start, length, id
                               4, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0,                  //
                               10, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0,                //
                               10, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0,                 //
                               0x45, 0x23, 0x01, 0, 1, 0, 0, 0, 0x05, 0, 0x01, 0,  // full 32 bits written
                           }));
  EXPECT_EQ(runs.Count, 0);  // written tables start again empty
  EXPECT_EQ(Written(runs), (std::vector<std::uint8_t>{0, 0}));
  runs.Free();
}

// Runs is null, so Add returns before it draws an id, even for id -1, and NextId stays 1.
TEST(AttrRunsTest, InactiveTableRecordsNothing) {
  TAttrRuns runs;
  runs.InitOff();
  EXPECT_EQ(runs.Add(0, 3, -1), 0);
  EXPECT_EQ(runs.Add(5, 3, 9), 0);
  runs.SetLastLength(8);
  EXPECT_EQ(runs.Count, 0);
  EXPECT_EQ(runs.NextId, 1);
  EXPECT_EQ(runs.Runs, nullptr);
}

TEST(AttrRunsTest, GrowsBy32AndIdsContinue) {
  TAttrRuns runs;
  runs.Init();
  EXPECT_EQ(runs.Capacity, 32);
  // The 33rd add finds Count equal to Capacity, so the array grows from 32 to 64.
  for (int i = 0; i < 33; ++i) EXPECT_EQ(runs.Add(i * 10, 5, -1), i + 1);
  EXPECT_EQ(runs.Capacity, 64);
  EXPECT_EQ(runs.Count, 33);
  EXPECT_EQ(runs.Runs[32].Id, 33);
  EXPECT_EQ(runs.Runs[31].Start, 310);
  runs.Free();
  EXPECT_EQ(runs.Runs, nullptr);
  EXPECT_EQ(runs.Capacity, 0);
}

TEST(AttrRunsTest, FullTableAddsNoMoreAndIdsWrap) {
  TAttrRuns runs;
  runs.Init();
  // Capacity rises by 32 at a time, 32 times 2047 giving 65504, and the last step is clamped to
  // 65535. The ids 1 to 65535 leave NextId at 65536.
  for (std::int32_t i = 0; i < kMaxAttrRuns; ++i) runs.Add(i, 1, -1);
  EXPECT_EQ(runs.Count, kMaxAttrRuns);
  EXPECT_EQ(runs.Capacity, kMaxAttrRuns);
  // Start 70000 lies past the last run [65534,65535), so the overlap check passes. The table is
  // full, though, so the run is dropped after it has used up id 65536.
  EXPECT_EQ(runs.Add(70000, 1, -1), 0);  // id 65536 wraps to 0
  EXPECT_EQ(runs.Add(70001, 1, -1), 1);
  EXPECT_EQ(runs.Add(70002, 1, 42), 42);
  EXPECT_EQ(runs.Count, kMaxAttrRuns);
  // That is 2 + 12 × 65535 = 786422 bytes.
  EXPECT_EQ(Written(runs).size(), 2u + 12u * kMaxAttrRuns);
  runs.Free();
}

TEST(AttrRunsTest, SetLastLengthOnlyOnceAndOnlyForward) {
  TAttrRuns runs;
  runs.Init();
  runs.SetLastLength(9);  // nothing to set
  runs.Add(4, 0, -1);
  // The end 3 is not past the start 4; the later end 9 gives 9 − 4 = 5.
  runs.SetLastLength(3);  // before the start: ignored
  EXPECT_EQ(runs.Runs[0].Length, 0);
  runs.SetLastLength(9);
  EXPECT_EQ(runs.Runs[0].Length, 5);
  runs.SetLastLength(12);  // already has a length
  EXPECT_EQ(runs.Runs[0].Length, 5);
  runs.Free();
}

}  // namespace
}  // namespace mireld
