#include "dictfile/lookup_cache.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace mireld {

std::size_t LookupCache::LineOf(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return (h ^ (h >> 15)) % kLines;
}

bool LookupCache::Find(std::string_view key, std::span<std::uint32_t> results, std::size_t& count) const {
  if (lines_ == nullptr || key.size() > kMaxKey) return false;
  const Line& line = lines_[LineOf(key)];
  if (line.keyLength != key.size() || std::memcmp(line.key, key.data(), key.size()) != 0) return false;
  count = std::min<std::size_t>(line.count, results.size());
  std::copy_n(line.results, count, results.begin());
  return true;
}

void LookupCache::Store(std::string_view key, std::span<const std::uint32_t> results) {
  if (key.size() > kMaxKey || results.size() > kMaxResults) return;
  if (lines_ == nullptr) {
    lines_.reset(new (std::nothrow) Line[kLines]);
    if (lines_ == nullptr) return;
  }
  Line& line = lines_[LineOf(key)];
  line.keyLength = static_cast<std::uint8_t>(key.size());
  line.count = static_cast<std::uint8_t>(results.size());
  std::memcpy(line.key, key.data(), key.size());
  std::copy(results.begin(), results.end(), line.results);
}

}  // namespace mireld
