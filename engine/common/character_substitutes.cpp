#include "engine/common/character_substitutes.h"

namespace engine {

char16_t CharacterSubstitutes::Substitute(char16_t c, std::u16string_view text) {
  static constexpr char16_t kCandidates[] = {u'^', u'$', u'#', u'@', u'&'};
  for (const auto& [character, substitute] : pairs_) {
    if (character == c) return substitute;
  }
  while (nextCandidate_ < std::size(kCandidates)) {
    char16_t candidate = kCandidates[nextCandidate_++];
    if (text.find(candidate) == std::u16string_view::npos) {
      pairs_.emplace_back(c, candidate);
      return candidate;
    }
  }
  return c;
}

void CharacterSubstitutes::Restore(std::u16string& text) const {
  for (char16_t& unit : text) {
    for (const auto& [character, substitute] : pairs_) {
      if (unit == substitute) {
        unit = character;
        break;
      }
    }
  }
}

}  // namespace engine
