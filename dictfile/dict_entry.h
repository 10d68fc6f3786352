// The decoded form of one dictionary entry side (a headword with its codes, a
// phrase, or a translation) and the buffer that holds the record last read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/strings/short_string.h"

namespace mireld {

inline constexpr int kMaxComponents = 8;
inline constexpr std::size_t kMaxWordLength = 29;
inline constexpr std::size_t kEntryBufferSize = 20480;

// Directions of a dictionary set (and of a dictionary file's name).
inline constexpr std::uint8_t kGermanSource = 0;
inline constexpr std::uint8_t kRussianSource = 1;

struct TDictComponent {
  platform::ShortString<kMaxWordLength> Word;  // engine text of the side's language
  // The six code bytes, in stored order; 0 means absent.
  std::uint8_t PosLetter = 0;
  std::uint8_t ClassByte = 0;
  std::uint8_t CodeByte3 = 0;
  std::uint8_t CodeByte4 = 0;
  std::uint8_t CodeByte5 = 0;
  std::uint8_t CodeByte6 = 0;
  platform::ShortString<2> CodeA;
  platform::ShortString<2> CodeB;
  std::uint8_t Spare[4] = {};  // never stored; decoding leaves them alone

  // Code byte k (1..6): PosLetter, ClassByte, CodeByte3..CodeByte6.
  std::uint8_t& CodeByte(int k);
  std::uint8_t CodeByte(int k) const;
};

struct TDictEntry {
  std::uint8_t Flag = 0;
  std::uint8_t Level = 0;
  std::uint8_t Mark = 0;  // '*' and '&' mark phrase entries
  std::uint8_t ComponentCount = 0;
  // Components beyond ComponentCount are left over from earlier decodes.
  std::array<TDictComponent, kMaxComponents> Components{};

  // 1-based, as the module counts components.
  TDictComponent& Component(int k) { return Components.at(static_cast<std::size_t>(k - 1)); }
  const TDictComponent& Component(int k) const { return Components.at(static_cast<std::size_t>(k - 1)); }
};


}  // namespace mireld
