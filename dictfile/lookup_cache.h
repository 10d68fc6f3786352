// The results of recent headword lookups in one dictionary, for a context
// whose copy of the index does not change while it is open: text words come
// back again and again, and each lookup otherwise descends the whole tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace mireld {

class LookupCache {
 public:
  static constexpr std::size_t kMaxKey = 40;
  // A long word begins with many headwords, and its look-up costs most.
  static constexpr std::size_t kMaxResults = 16;

  // The results stored for exactly this key, or nothing (a key never
  // stored, pushed out by another, or too long to hold).
  bool Find(std::string_view key, std::span<std::uint32_t> results, std::size_t& count) const;
  // Keeps the results of a key; keys and result lists too long to hold are
  // not kept.
  void Store(std::string_view key, std::span<const std::uint32_t> results);
  void Clear() { lines_.reset(); }

 private:
  // Two lines a set: two words of a text that fall on one set do not push
  // each other out at every turn. The newer key is in the first line.
  static constexpr std::size_t kLines = 1024;
  static constexpr std::size_t kSets = kLines / 2;
  struct Line {
    std::uint8_t keyLength = 0xFF;  // 0xFF: empty
    std::uint8_t count = 0;
    char key[kMaxKey];
    std::uint32_t results[kMaxResults];
    bool Holds(std::string_view k) const;
  };
  static std::size_t SetOf(std::string_view key);

  std::unique_ptr<Line[]> lines_;  // made at the first Store
};

}  // namespace mireld
