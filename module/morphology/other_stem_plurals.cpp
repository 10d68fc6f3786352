/*
 * Gives the table with no nouns: None returns one static instance, and every lookup returns an
 * empty view or NounSingular, so synthesis keeps each noun's own stem.
 */
#include "module/morphology/other_stem_plurals.h"

namespace mireld {

const OtherStemPlurals& OtherStemPlurals::None() {
  static const OtherStemPlurals none;
  return none;
}

std::string_view OtherStemPlurals::PluralForm(std::string_view /*noun*/, int /*formNo*/) const { return {}; }

std::string_view OtherStemPlurals::CountedForm(std::string_view /*noun*/) const { return {}; }

NounSingular OtherStemPlurals::SingularOf(std::string_view /*plural*/) const { return {}; }

}  // namespace mireld
