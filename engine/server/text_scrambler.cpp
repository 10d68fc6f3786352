/*
 * Implements a reversible reshuffle of UTF-16 text. ScrambleText takes a checksum, permutes the
 * units with the mixing steps, shifts every unit by the checksum, appends it and then shifts
 * everything by the fixed amount. UnscrambleText runs the same steps in reverse order with negated
 * shifts. Units are handled as plain 16-bit numbers, so unpaired surrogates and 0xFFFF round-trip
 * like any other value.
 */
#include "engine/server/text_scrambler.h"

#include <utility>

namespace engine {

namespace {

std::uint32_t RotateWithin(std::uint32_t value, bool left, unsigned count, unsigned width) {
  // Width 32 gets its mask spelled out because shifting 1u by 32 is undefined; the zero-count
  // return likewise avoids a shift by the full width. Example: 8 bits, 0x81 left by 1 gives 0x102
  // | 0x01, masked to 0x03.
  const std::uint32_t mask = width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
  value &= mask;
  count %= width;
  if (count == 0) return value;
  const unsigned back = width - count;
  const std::uint32_t rotated = left ? (value << count) | (value >> back) : (value >> count) | (value << back);
  return rotated & mask;
}

}  // namespace

std::uint32_t ScrambleChecksum(const std::u16string& text, const ScramblerSettings& settings) {
  std::uint32_t sum = 0;
  for (char16_t unit : text) sum += static_cast<std::uint16_t>(unit);
  return settings.checksumModulus == 0 ? sum : sum % settings.checksumModulus;
}

void SwapChars(std::u16string& text, std::size_t first, std::size_t second) {
  std::swap(text.at(first), text.at(second));
}

void SwapAdjacentPairs(std::u16string& text) {
  const std::size_t half = text.size() / 2;
  for (std::size_t i = 0; i < half; i += 2) SwapChars(text, i, i + 1);
}

void SwapHalves(std::u16string& text) {
  if (text.empty()) return;
  // For 7 units k is 3, so 0↔4, 1↔5 and 2↔6 are swapped and the middle unit stays; for 6 units k
  // is 2 and units 2 and 5 stay.
  const std::size_t k = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < k; ++i) SwapChars(text, i, i + k + 1);
}

void InterleaveHalves(std::u16string& text, bool ascending) {
  const std::size_t m = text.size() / 2;
  if (ascending) {
    for (std::size_t i = 0; i < m; ++i) SwapChars(text, i, 2 * i + 1);
  } else {
    for (std::size_t i = m; i-- > 0;) SwapChars(text, i, 2 * i + 1);
  }
}

void ShiftAllChars(std::u16string& text, std::uint16_t amount) {
  for (char16_t& unit : text) unit = static_cast<char16_t>(static_cast<std::uint16_t>(unit) + amount);
}

void ScrambleText(std::u16string& text, const ScramblerSettings& settings) {
  if (text.empty()) return;
  // Taken before mixing, though the sum does not depend on order; only its low 16 bits are kept,
  // which is why every remainder must fit one unit.
  const auto checksum = static_cast<std::uint16_t>(ScrambleChecksum(text, settings));
  SwapAdjacentPairs(text);
  SwapHalves(text);
  for (int round = 0; round < settings.repetitionCount; ++round) {
    SwapAdjacentPairs(text);
    SwapHalves(text);
  }
  InterleaveHalves(text, false);
  ShiftAllChars(text, checksum);
  text += static_cast<char16_t>(checksum);
  ShiftAllChars(text, settings.shiftAmount);
}

void UnscrambleText(std::u16string& text, const ScramblerSettings& settings) {
  if (text.size() < 2) return;
  // Negation and the cast undo the final shift modulo 65536: a shift of 1 is removed by adding
  // 0xFFFF.
  ShiftAllChars(text, static_cast<std::uint16_t>(-settings.shiftAmount));
  const auto checksum = static_cast<std::uint16_t>(text.back());
  text.pop_back();
  ShiftAllChars(text, static_cast<std::uint16_t>(-checksum));
  // Each step is undone in reverse order: the descending interleave by the ascending one, and each
  // round's pairs-then-halves by halves-then-pairs.
  InterleaveHalves(text, true);
  for (int round = 0; round < settings.repetitionCount; ++round) {
    SwapHalves(text);
    SwapAdjacentPairs(text);
  }
  SwapHalves(text);
  SwapAdjacentPairs(text);
}

std::uint32_t RotateBits8(std::uint32_t value, bool left, unsigned count) {
  return RotateWithin(value, left, count, 8);
}

std::uint32_t RotateBits16(std::uint32_t value, bool left, unsigned count) {
  return RotateWithin(value, left, count, 16);
}

std::uint32_t RotateBits32(std::uint32_t value, bool left, unsigned count) {
  return RotateWithin(value, left, count, 32);
}

}  // namespace engine
