// A reversible shuffle of UTF-16 text used by remote translation servers to
// carry their "Translation" texts.
//
// This is obfuscation, not encryption: the constants below are fixed, travel
// with the program and are easily recovered, and the appended checksum only
// undoes the shift it applied. Anyone holding scrambled text can read it. Do
// not use it to protect data.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The three numbers that shape the scrambling. Both directions must use the
// same values; the defaults are the ones the remote servers use.
struct ScramblerSettings {
  // Every remainder must fit one code unit.
  std::uint32_t checksumModulus = 65521;
  // How often the pair of mixing steps is repeated.
  int repetitionCount = 3;
  // Added to every code unit as the last step.
  std::uint16_t shiftAmount = 0x2B17;
};

inline constexpr ScramblerSettings kDefaultScramblerSettings{};

// The text becomes one code unit longer, unless it was empty.
void ScrambleText(std::u16string& text, const ScramblerSettings& settings = kDefaultScramblerSettings);
// The inverse of ScrambleText; a text of fewer than two units stays as it is.
void UnscrambleText(std::u16string& text, const ScramblerSettings& settings = kDefaultScramblerSettings);

// The sum of all code units (wrapping at 32 bits) modulo the settings' modulus.
std::uint32_t ScrambleChecksum(const std::u16string& text,
                               const ScramblerSettings& settings = kDefaultScramblerSettings);

// The mixing steps. Each is its own inverse except InterleaveHalves, whose two
// orders undo each other.
void SwapChars(std::u16string& text, std::size_t first, std::size_t second);
// Exchanges units i and i + 1 for even i below half the length.
void SwapAdjacentPairs(std::u16string& text);
// Exchanges unit i with unit i + k + 1, k = (n - 1) / 2, for i below k.
void SwapHalves(std::u16string& text);
// Exchanges unit i with unit 2i + 1 for i below n / 2, in ascending or
// descending order of i.
void InterleaveHalves(std::u16string& text, bool ascending);
// Adds `amount` to every code unit, wrapping at 16 bits.
void ShiftAllChars(std::u16string& text, std::uint16_t amount);

// Rotations within the low 8, 16 or 32 bits of `value`. Counts are taken
// modulo the width.
std::uint32_t RotateBits8(std::uint32_t value, bool left, unsigned count);
std::uint32_t RotateBits16(std::uint32_t value, bool left, unsigned count);
std::uint32_t RotateBits32(std::uint32_t value, bool left, unsigned count);

}  // namespace engine
