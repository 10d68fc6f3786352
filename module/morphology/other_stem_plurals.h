// Russian nouns whose plural comes, in some cases, from another stem (год:
// лет, человек: люди), and plurals whose singular does (дети: ребёнок), which
// no paradigm of the tables says. Synthesis asks
// the context's table; the text driver gives the rule lexicon's, a test may
// give its own, and a context without one has none.
#pragma once

#include <string_view>

namespace mireld {

// A noun's singular: its stem, paradigm key and gender digit.
struct NounSingular {
  std::string_view stem, key;
  char gender = 0;
};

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
  // The singular, of another stem, of the noun whose dictionary row is only
  // the plural stem `plural` (дет: ребен), which two to four count (четыре
  // ребёнка); no stem where there is none.
  virtual NounSingular SingularOf(std::string_view plural) const;
};

}  // namespace mireld
