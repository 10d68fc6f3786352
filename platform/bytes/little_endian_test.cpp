/*
 * Checks that the loads read the low byte first, and that each store writes exactly its field's
 * width, drops the higher bits and reads back through the load of the same width.
 */
#include "platform/bytes/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace platform {
namespace {

TEST(LittleEndianTest, LoadsLowByteFirst) {
  const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0x84, 0xFF};
  EXPECT_EQ(LoadLe16(bytes), 0x0201);
  EXPECT_EQ(LoadLe24(bytes), 0x030201u);
  EXPECT_EQ(LoadLe32(bytes), 0x84030201u);  // the top bit survives
  EXPECT_EQ(LoadLe16(bytes + 3), 0xFF84);
}

TEST(LittleEndianTest, StoresOnlyTheFieldAndRoundTrips) {
  struct Case {
    int width;
    std::uint32_t value;
    std::array<std::uint8_t, 6> expected;  // the field with a guard byte on each side
  };
  // The 0xEE guard bytes on both sides of the field show that a store writes no byte outside its
  // width.
  const Case cases[] = {
      {2, 0x1234, {0xEE, 0x34, 0x12, 0xEE, 0xEE, 0xEE}},
      {2, 0xABCD1234, {0xEE, 0x34, 0x12, 0xEE, 0xEE, 0xEE}},  // high bits dropped
      {3, 0x00FEDCBA, {0xEE, 0xBA, 0xDC, 0xFE, 0xEE, 0xEE}},
      {4, 0x89ABCDEF, {0xEE, 0xEF, 0xCD, 0xAB, 0x89, 0xEE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::array<std::uint8_t, 6> buffer;
    buffer.fill(0xEE);
    std::uint8_t* field = buffer.data() + 1;
    if (c.width == 2) StoreLe16(field, c.value);
    if (c.width == 3) StoreLe24(field, c.value);
    if (c.width == 4) StoreLe32(field, c.value);
    EXPECT_EQ(buffer, c.expected);
    // Width 4 is handled apart because 1u << 32 shifts by the whole width of the type, which C++
    // leaves undefined. For width 2 the mask is 0xFFFF, so 0xABCD1234 reads back as 0x1234.
    const std::uint32_t mask = c.width == 4 ? 0xFFFFFFFFu : (1u << (8 * c.width)) - 1;
    const std::uint32_t back = c.width == 2 ? LoadLe16(field) : c.width == 3 ? LoadLe24(field) : LoadLe32(field);
    EXPECT_EQ(back, c.value & mask);
  }
}

// The loads are constexpr, so this line is checked at compile time.
static_assert(LoadLe16(std::array<std::uint8_t, 2>{0x34, 0x12}.data()) == 0x1234);

}  // namespace
}  // namespace platform
