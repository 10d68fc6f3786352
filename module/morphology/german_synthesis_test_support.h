// Tests call the German branch of word-form synthesis the way the synthesis
// entry point does, with the final-e flag worked out from entry 1's form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "module/model/word_table.h"
#include "module/morphology/german_forms.h"

namespace mireld {

inline std::string Synthesize(Sentence& sn, TReading* reading, int word, std::string_view group, char variant,
                              int formNo) {
  const std::string_view form = EntryOf(reading, 1)->Form.view();
  const bool lacksFinalE = form.empty() || form.back() != 'e';
  return SynthesizeGermanForm(sn, reading, static_cast<std::int16_t>(word), 1, group, variant,
                              static_cast<std::int16_t>(formNo), lacksFinalE)
      .str();
}

}  // namespace mireld
