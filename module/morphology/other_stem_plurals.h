// Russian nouns whose plural comes, in some cases, from another stem (год:
// лет, человек: люди), which no paradigm of the tables says. Synthesis asks
// the context's table; the text driver gives the rule lexicon's, a test may
// give its own, and a context without one has none.
#pragma once

#include <string_view>

namespace mireld {

class OtherStemPlurals {
 public:
  virtual ~OtherStemPlurals() = default;
  // The table that holds no noun.
  static const OtherStemPlurals& None();
  // The plural of the noun whose dictionary stem is `noun` in case `formNo`
  // (1 nominative .. 6 prepositional); empty where the noun's own stem and
  // paradigm make it.
  virtual std::string_view PluralForm(std::string_view noun, int formNo) const;
  // The genitive plural a counting numeral takes (пять человек); empty where
  // it is PluralForm's.
  virtual std::string_view CountedForm(std::string_view noun) const;
};

}  // namespace mireld
