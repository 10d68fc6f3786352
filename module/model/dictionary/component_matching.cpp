/*
 * Pairs components of a source and a target entry by part-of-speech letter, scanning the other
 * entry in component order and returning the first 1-based match, or 0 for none; positions outside
 * 1..kMaxComponents throw InternalError.
 */
#include "module/model/dictionary/component_matching.h"

#include <string>

#include "dictfile/internal_error.h"
#include "module/model/class_codes.h"

namespace mireld {

namespace {

const TDictComponent& ComponentAt(const TDictEntry& entry, int k) {
  if (k < 1 || k > kMaxComponents) throw InternalError("component " + std::to_string(k) + " out of range");
  return entry.Components[static_cast<std::size_t>(k - 1)];
}

// Capped so a stored count above the array never indexes past it.
int Count(const TDictEntry& entry) { return entry.ComponentCount > kMaxComponents ? kMaxComponents : entry.ComponentCount; }

template <typename Matches>
std::uint8_t FirstComponent(const TDictEntry& entry, Matches matches) {
  for (int i = 1; i <= Count(entry); ++i)
    if (matches(ComponentAt(entry, i).PosLetter)) return static_cast<std::uint8_t>(i);
  return 0;
}

}  // namespace

std::uint8_t FindTargetComponent(const TDictEntry& source, const TDictEntry& target, int k) {
  const TDictComponent& from = ComponentAt(source, k);
  // ComponentAt runs first, so k above kMaxComponents throws, while k within it but above the
  // count gives 0.
  if (k > Count(source)) return 0;
  std::uint8_t pos = from.PosLetter;
  // Source 'r' also accepts target 'v'; the reverse is not accepted here.
  return FirstComponent(target, [pos](std::uint8_t p) { return p == pos || (pos == 'r' && p == 'v'); });
}

std::uint8_t FindSourceComponent(const TDictEntry& source, const TDictEntry& target, int k) {
  const TDictComponent& from = ComponentAt(target, k);
  if (k > Count(target)) return 0;
  std::uint8_t pos = from.PosLetter;
  // Target 'v' also accepts source 'r' or 'w'.
  return FirstComponent(source, [pos](std::uint8_t p) { return p == pos || (pos == 'v' && (p == 'r' || p == 'w')); });
}

Code2 ClassNumberOfLetter(const TDictEntry& entry, int component, char letter) {
  return ClassNumberOfLetter(letter, ComponentAt(entry, component).CodeByte5);
}

}  // namespace mireld
