#pragma once
// Stand-ins for characters that must not appear in a text for a while: each
// character gets a substitute that the text does not hold, and Restore puts
// the characters back.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class CharacterSubstitutes {
 public:
  // The substitute recorded for c; else the next of "^", "$", "#", "@",
  // "&" (each tried once per object) that the text does not hold, recorded
  // for c; else c itself.
  char16_t Substitute(char16_t c, std::u16string_view text);
  // Every recorded substitute in the text becomes its character again.
  void Restore(std::u16string& text) const;

 private:
  std::vector<std::pair<char16_t, char16_t>> pairs_;  // character, substitute
  std::size_t nextCandidate_ = 0;
};

}  // namespace engine
