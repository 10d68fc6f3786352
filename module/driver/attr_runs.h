// Attribute runs: the word-correspondence tables of a recording run. One run per
// source word (where it starts in the input) and one per written target word
// (where it stands in the output and which source word it translates).
#pragma once

#include <cstdint>

namespace mireld {

class TStreamObj;

struct TAttrRun {
  std::int32_t Start;
  std::int32_t Length;
  std::int32_t Id;
};
static_assert(sizeof(TAttrRun) == 12);

// A table holds at most this many runs; ids handed out past it still wrap
// modulo 65536, as token items carry them in 16 bits.
inline constexpr std::uint16_t kMaxAttrRuns = 65535;

struct TAttrRuns {
  std::uint16_t Count = 0;
  std::uint16_t Capacity = 0;
  std::int32_t NextId = 1;
  TAttrRun* Runs = nullptr;  // null: recording is off and Add does nothing

  void Init();     // 32 runs allocated, recording on
  void InitOff();  // recording off
  // Adds (start, length, id), id -1 taking the next automatic id; returns the
  // run's id in 16 bits. A start inside the last run adds nothing and returns
  // that run's id.
  std::uint16_t Add(std::int32_t start, std::int32_t length, std::int32_t id);
  // Gives the last run its length (end - Start) while it still has none.
  void SetLastLength(std::int32_t end);
  // Count (16-bit LE), then each run as three 32-bit LE values; Count := 0.
  bool WriteTo(TStreamObj& stream);
  void Free();
};

}  // namespace mireld
