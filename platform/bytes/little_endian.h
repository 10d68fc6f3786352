// Little-endian fields in byte buffers: the module's files (dictionary records,
// index pages, inflection tables), its UTF-16 text and its memory blocks all
// store numbers low byte first, whatever the machine's own order.
#pragma once

#include <cstdint>

namespace platform {

constexpr std::uint16_t LoadLe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint32_t LoadLe24(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
}

constexpr std::uint32_t LoadLe32(const std::uint8_t* p) { return LoadLe24(p) | (std::uint32_t{p[3]} << 24); }

// The stores keep the low bits of `v` that fit the field.
constexpr void StoreLe16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr void StoreLe24(std::uint8_t* p, std::uint32_t v) {
  StoreLe16(p, v);
  p[2] = static_cast<std::uint8_t>(v >> 16);
}

constexpr void StoreLe32(std::uint8_t* p, std::uint32_t v) {
  StoreLe24(p, v);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}

}  // namespace platform
