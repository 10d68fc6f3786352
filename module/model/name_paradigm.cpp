/*
 * Picks a declension paradigm for a Russian name from its lowercased ending and gender, returning
 * how many letters stay before the ending, the paradigm key and a gender character. Gender '3' is
 * female, and any other value is male. Longer endings are tested before their shorter tails, and
 * anything that fits no rule is left undeclined. GuessNameGender offers the gender a caller can
 * pass in, taken from the last letter.
 */
#include "module/model/name_paradigm.h"

#include "module/model/letters.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

constexpr auto kVowels = platform::cp1251("аеёиоуыэюя");
constexpr auto kVelars = platform::cp1251("гкх");
constexpr auto kHushing = platform::cp1251("жшчщ");
constexpr auto kA = platform::cp1251("а");
constexpr auto kYa = platform::cp1251("я");
constexpr auto kIya = platform::cp1251("ия");
constexpr auto kIy = platform::cp1251("ий");
constexpr auto kY = platform::cp1251("й");
constexpr auto kSoft = platform::cp1251("ь");

constexpr auto kHardMale = platform::cp1251("и1");
constexpr auto kMaleInY = platform::cp1251("и2");
constexpr auto kMaleInIy = platform::cp1251("и3");
constexpr auto kMaleInSoft = platform::cp1251("и4");
constexpr auto kFemaleHushing = platform::cp1251("иА");
constexpr auto kFemaleInIya = platform::cp1251("и7");
constexpr auto kFemaleInYa = platform::cp1251("и8");
constexpr auto kUndeclined = platform::cp1251("и9");
constexpr auto kFemaleHard = platform::cp1251("ж1");
constexpr auto kFemaleVelar = platform::cp1251("ж2");

bool In(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

}  // namespace

NameParadigm ChooseNameParadigm(std::string_view name, char gender) {
  std::string lowered(name);
  // Lowered with the Cyrillic map, so a Latin letter stays as it is and later fails IsCyrLower.
  for (char& c : lowered) c = LoCaseCyr(c);
  const std::string_view w = lowered;
  const std::size_t n = w.size();
  const bool male = gender != '3';
  // A name of 0 or 1 letters is never declined; the first value is the whole length.
  if (n < 2) return {n, kUndeclined.view(), male ? '1' : '3'};
  // "ия" comes before "я", and "ий" before "й"; otherwise "Мария" would take the "я" key with 4
  // letters kept instead of the "ия" key with 3.
  if (!male && w.ends_with(kIya.view())) return {n - 2, kFemaleInIya.view(), '3'};
  if (male && w.ends_with(kIy.view())) return {n - 2, kMaleInIy.view(), '1'};
  if (male && w.ends_with(kY.view())) return {n - 1, kMaleInY.view(), '1'};
  if (male && w.ends_with(kSoft.view())) return {n - 1, kMaleInSoft.view(), '1'};
  if (!male && w.ends_with(kYa.view())) return {n - 1, kFemaleInYa.view(), '3'};
  // Before a final "а", the next-to-last letter picks the key: "Ольга" has г, a velar, so the
  // result is 4 letters with kFemaleVelar.
  if (!male && w.ends_with(kA.view())) {
    const char before = w[n - 2];
    const auto key = In(kVelars.view(), before) ? kFemaleVelar.view()
                     : In(kHushing.view(), before) ? kFemaleHushing.view()
                                                   : kFemaleHard.view();
    return {n - 1, key, '3'};
  }
  const char last = w[n - 1];
  // A male name ending in a lowercase Cyrillic consonant other than ь or ъ keeps every letter:
  // "Иван" gives 4 and kHardMale. A male "Саша" ends in a vowel and falls through to undeclined.
  if (male && IsCyrLower(last) && !In(kVowels.view(), last) && !In(kSoft.view(), last) &&
      !In(platform::cp1251("ъ").view(), last))
    return {n, kHardMale.view(), '1'};
  return {n, kUndeclined.view(), male ? '1' : '3'};
}

char GuessNameGender(std::string_view russianName) {
  // An empty name counts as male.
  if (russianName.empty()) return '1';
  const char last = LoCaseCyr(russianName.back());
  // Only a final а or я, in either case, marks the name female ('3').
  return (last == kA.data[0] || last == kYa.data[0]) ? '3' : '1';
}

}  // namespace mireld
