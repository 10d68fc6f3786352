/*
 * Picks a name's gender, the address lists first and the guess from its Russian form last, and
 * turns only a reading's first member into that name.
 */
#include "module/grammar/name_reading.h"

#include "module/model/name_paradigm.h"

namespace mireld::grammar {

Gender NameGender(std::string_view before, const RuleList& feminine, const RuleList& masculine,
                  std::string_view russianName) {
  // Feminine is checked first, so a word in both lists reads feminine.
  if (feminine.Contains(before)) return Gender::Feminine;
  if (masculine.Contains(before)) return Gender::Masculine;
  return static_cast<Gender>(GuessNameGender(russianName));
}

void MakeNameReading(TReading& r, std::string_view form, std::string_view key, Gender gender) {
  TReadingEntry& e = r.Entries[0];
  e.Form = form;
  e.InflKey1 = key;
  e.SetClasses(WordClass::Noun);
  e.SetNounGender(gender);
  e.SetSourceNounGender(gender);
  r.WordSpan = 1;
  r.ListedName = true;
}

}  // namespace mireld::grammar
