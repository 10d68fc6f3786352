// The single-byte code pages we convert with tables of our own rather than iconv.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

using SingleByteTable = std::array<char16_t, 256>;

// The table of a Windows code-page number, or null when the page has none.
// Known: 2 (Mac OS Roman), 437, 850, 866, 1251, 1252, 1253, 1254, 1255, 1256.
// Every table maps 0x00-0x7F to themselves and holds no unit twice.
const SingleByteTable* FindSingleByteTable(int codePage);

// A page with its way back from UTF-16.
struct SingleByteCodePage {
  int codePage;
  const SingleByteTable* table;
  // The way back, by the unit's high byte then its low byte; 0 means none
  // (byte 0 is U+0000 in every table, so no upper-half unit maps to it).
  const std::array<std::uint8_t, 256>* blockOfHighByte;
  const std::array<std::array<std::uint8_t, 256>, 16>* blocks;

  // The byte whose entry is `unit`, if the table has one.
  std::optional<std::uint8_t> FromUnit(char16_t unit) const;
};

// The page of a Windows code-page number, or null; known as above.
const SingleByteCodePage* FindSingleByteCodePage(int codePage);

}  // namespace platform
