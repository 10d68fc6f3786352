// Reader of the DAWG files of the Russian lexicon: a double-array
// dictionary followed by its guide (the first child and next sibling label
// of every unit), as the dawgdic library writes them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace opendict {

class Dawg {
 public:
  // False when the bytes are not a dictionary with its guide.
  bool Load(std::string_view bytes);

  // The unit reached from the root by the bytes of `prefix`; false when no key
  // starts with it.
  bool Follow(std::string_view prefix, std::uint32_t& index) const;

  // Calls `visit` with the rest of every key that starts at `index` (the
  // part after the prefix followed to reach it), in label order.
  void Complete(std::uint32_t index, const std::function<void(std::string_view)>& visit) const;

 private:
  bool FollowLabel(std::uint8_t label, std::uint32_t& index) const;
  bool HasValue(std::uint32_t index) const;

  std::vector<std::uint32_t> units_;
  std::vector<std::uint8_t> guide_;  // child, sibling per unit
};

}  // namespace opendict
