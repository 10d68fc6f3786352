/*
 * Records word-correspondence runs in a growable array and writes them out as a table. Init turns
 * recording on with room for 32 runs. InitOff, or a failed first allocation, leaves Runs null, so
 * Add returns 0 and records nothing. Add appends runs in order of their start, SetLastLength later
 * closes a run that was added with length 0, and WriteTo writes the table and empties it for reuse
 * while keeping the array and the id counter.
 */
#include "module/driver/attr_runs.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "module/model/streams.h"
#include "platform/bytes/little_endian.h"

namespace mireld {

void TAttrRuns::Init() {
  Free();
  Runs = static_cast<TAttrRun*>(std::calloc(32, sizeof(TAttrRun)));
  Capacity = Runs != nullptr ? 32 : 0;
  Count = 0;
  NextId = 1;
}

void TAttrRuns::InitOff() {
  Free();
  NextId = 1;
}

std::uint16_t TAttrRuns::Add(std::int32_t start, std::int32_t length, std::int32_t id) {
  if (Runs == nullptr) return 0;
  if (Count > 0) {
    const TAttrRun& last = Runs[Count - 1];
    // The sum is widened to 64 bits so a run ending past INT32_MAX cannot wrap around and let an
    // overlapping start through.
    if (static_cast<std::int64_t>(start) < static_cast<std::int64_t>(last.Start) + last.Length) {
      return static_cast<std::uint16_t>(last.Id);
    }
  }
  // An automatic id is used up even when the run is then not stored: with 65535 runs held, the
  // next two automatic ids are 65536 and 65537, returned as 0 and 1.
  if (id == -1) id = NextId++;
  if (Count == kMaxAttrRuns) return static_cast<std::uint16_t>(id);  // full: nothing recorded
  if (Count == Capacity) {
    // Growth is clamped: from 65504 the array grows to 65535, not 65536.
    auto grown = static_cast<std::uint16_t>(std::min<int>(Capacity + 32, kMaxAttrRuns));
    auto* runs = static_cast<TAttrRun*>(std::realloc(Runs, grown * sizeof(TAttrRun)));
    if (runs == nullptr) return static_cast<std::uint16_t>(id);
    Runs = runs;
    Capacity = grown;
  }
  Runs[Count++] = TAttrRun{start, length, id};
  return static_cast<std::uint16_t>(id);
}

void TAttrRuns::SetLastLength(std::int32_t end) {
  if (Runs == nullptr || Count == 0) return;
  TAttrRun& last = Runs[Count - 1];
  if (last.Length == 0 && end > last.Start) last.Length = end - last.Start;
}

bool TAttrRuns::WriteTo(TStreamObj& stream) {
  std::vector<std::uint8_t> bytes(2 + std::size_t{Count} * 12);
  platform::StoreLe16(bytes.data(), Count);
  for (std::size_t i = 0; i < Count; ++i) {
    std::uint8_t* p = bytes.data() + 2 + i * 12;
    platform::StoreLe32(p, static_cast<std::uint32_t>(Runs[i].Start));
    platform::StoreLe32(p + 4, static_cast<std::uint32_t>(Runs[i].Length));
    platform::StoreLe32(p + 8, static_cast<std::uint32_t>(Runs[i].Id));
  }
  stream.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  // Only Count is reset; the array, Capacity and NextId stay as they were.
  Count = 0;
  return true;
}

void TAttrRuns::Free() {
  std::free(Runs);
  Runs = nullptr;
  Count = 0;
  Capacity = 0;
}

}  // namespace mireld
