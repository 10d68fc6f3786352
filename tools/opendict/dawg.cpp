/*
 * Reads a word graph from bytes and walks it. Load checks the layout and fills the units and the
 * guide. Follow walks a prefix byte by byte from the root. Complete lists every key below the
 * reached unit, depth-first in the guide's child and sibling order. A failed step ends the walk
 * early.
 */
#include "tools/opendict/dawg.h"

#include <cstring>

namespace opendict {

namespace {

constexpr std::uint32_t kIsLeafBit = 1u << 31;
constexpr std::uint32_t kHasLeafBit = 1u << 8;
constexpr std::uint32_t kExtensionBit = 1u << 9;

// The offset is the unit's bits above ten, shifted left by eight when bit 9 is set: 0x400 gives 1,
// and 0x600 gives 256.
std::uint32_t Offset(std::uint32_t unit) { return (unit >> 10) << ((unit & kExtensionBit) >> 6); }
std::uint32_t Label(std::uint32_t unit) { return unit & (kIsLeafBit | 0xFF); }

// Little-endian: the byte at `at` is the lowest, so 01 00 00 00 reads as 1.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

bool Dawg::Load(std::string_view bytes) {
  units_.clear();
  guide_.clear();
  if (bytes.size() < 4) return false;
  const std::uint64_t n = Read32(bytes, 0);
  // The layout is a count n, then n units, then a guide count equal to n, then two guide bytes per
  // unit; with n = 2 the input must be exactly 20 bytes.
  if (n == 0 || bytes.size() < 8 + 4 * n) return false;
  const std::uint64_t g = Read32(bytes, 4 + 4 * n);
  if (g != n || bytes.size() != 8 + 4 * n + 2 * g) return false;
  units_.resize(n);
  for (std::uint64_t i = 0; i < n; ++i) units_[i] = Read32(bytes, 4 + 4 * i);
  guide_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(8 + 4 * n), bytes.end());
  return true;
}

bool Dawg::FollowLabel(std::uint8_t label, std::uint32_t& index) const {
  if (index >= units_.size()) return false;
  // A child sits at its parent's index XOR the offset XOR the label, and the label check rejects a
  // slot that belongs to another parent.
  const std::uint32_t next = index ^ Offset(units_[index]) ^ label;
  if (next >= units_.size() || Label(units_[next]) != label) return false;
  index = next;
  return true;
}

bool Dawg::HasValue(std::uint32_t index) const { return index < units_.size() && (units_[index] & kHasLeafBit) != 0; }

bool Dawg::Follow(std::string_view prefix, std::uint32_t& index) const {
  index = 0;
  if (units_.empty()) return false;
  for (char c : prefix) {
    if (!FollowLabel(static_cast<std::uint8_t>(c), index)) return false;
  }
  return true;
}

void Dawg::Complete(std::uint32_t start, const std::function<void(std::string_view)>& visit) const {
  // Depth-first over the guide: first child, then next sibling; a unit with
  // a value ends a key.
  struct Frame {
    std::uint32_t index;
  };
  std::vector<Frame> stack{{start}};
  std::string key;
  // Each unit has two guide bytes: the first child's label, then the next sibling's label; zero
  // means there is none.
  auto child = [&](std::uint32_t i) { return 2 * std::size_t{i} < guide_.size() ? guide_[2 * i] : 0; };
  auto sibling = [&](std::uint32_t i) { return 2 * std::size_t{i} + 1 < guide_.size() ? guide_[2 * i + 1] : 0; };
  bool descend = true;
  while (!stack.empty()) {
    std::uint32_t index = stack.back().index;
    if (descend) {
      if (HasValue(index)) visit(key);
      const std::uint8_t c = child(index);
      if (c != 0) {
        if (!FollowLabel(c, index)) return;
        key.push_back(static_cast<char>(c));
        stack.push_back({index});
        continue;
      }
    }
    // Back up to the parent and take the next sibling, if any.
    if (stack.size() == 1) return;
    const std::uint8_t s = sibling(index);
    stack.pop_back();
    key.pop_back();
    if (s != 0) {
      std::uint32_t next = stack.back().index;
      if (!FollowLabel(s, next)) return;
      key.push_back(static_cast<char>(s));
      stack.push_back({next});
      descend = true;
    } else {
      descend = false;
    }
  }
}

}  // namespace opendict
