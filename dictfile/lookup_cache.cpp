/*
 * Keeps recent lookup results in a two-way set-associative table of 512 sets, allocated at the
 * first Store. SetOf picks a set, Holds compares the whole key, Find copies a hit out, and Store
 * puts the newest key in the set's first line.
 */
#include "dictfile/lookup_cache.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace mireld {

std::size_t LookupCache::SetOf(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return (h ^ (h >> 15)) % kSets;
}

bool LookupCache::Line::Holds(std::string_view k) const {
  return keyLength == k.size() && std::memcmp(key, k.data(), k.size()) == 0;
}

bool LookupCache::Find(std::string_view key, std::span<std::uint32_t> results, std::size_t& count) const {
  // A cache never stored into, or cleared, has no lines and misses every key.
  if (lines_ == nullptr || key.size() > kMaxKey) return false;
  const Line* set = &lines_[2 * SetOf(key)];
  // Empty lines keep keyLength 0xFF, which is above kMaxKey, so they never hold a key.
  const Line* line = set[0].Holds(key) ? &set[0] : set[1].Holds(key) ? &set[1] : nullptr;
  if (line == nullptr) return false;
  // A results span shorter than the stored list gets only the first entries, and Find still
  // returns true.
  count = std::min<std::size_t>(line->count, results.size());
  std::copy_n(line->results, count, results.begin());
  return true;
}

void LookupCache::Store(std::string_view key, std::span<const std::uint32_t> results) {
  if (key.size() > kMaxKey || results.size() > kMaxResults) return;
  if (lines_ == nullptr) {
    lines_.reset(new (std::nothrow) Line[kLines]);
    if (lines_ == nullptr) return;
  }
  Line* set = &lines_[2 * SetOf(key)];
  // The older key gives way; a key stored again replaces itself.
  if (!set[0].Holds(key)) set[1] = set[0];
  Line& line = set[0];
  line.keyLength = static_cast<std::uint8_t>(key.size());
  line.count = static_cast<std::uint8_t>(results.size());
  std::memcpy(line.key, key.data(), key.size());
  std::copy(results.begin(), results.end(), line.results);
}

}  // namespace mireld
