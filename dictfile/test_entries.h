// Dictionary entries for tests, built from their words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "dictfile/dict_entry.h"

namespace mireld::test_entries {

// An entry whose components carry these words and nothing else.
inline TDictEntry Entry(std::initializer_list<std::string_view> words) {
  TDictEntry e;
  e.ComponentCount = static_cast<std::uint8_t>(words.size());
  int k = 1;
  for (auto w : words) e.Component(k++).Word = w;
  return e;
}

}  // namespace mireld::test_entries
