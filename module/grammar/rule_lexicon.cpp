/*
 * Loads a built-in rule image into a lexicon and turns any load failure into an InternalError
 * carrying the loader's message.
 */
#include "module/grammar/rule_lexicon.h"

#include <string>

#include "dictfile/internal_error.h"

namespace mireld::grammar {

RuleLexicon CompiledLexicon(std::span<const std::uint8_t> image) {
  RuleLexicon lexicon;
  std::string error;
  if (!lexicon.Load(image, error)) throw InternalError("rule lexicon: " + error);
  return lexicon;
}

}  // namespace mireld::grammar
