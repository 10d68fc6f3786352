/*
 * Builds a Russian short adjective by rule. RussianShortAdjective first rules out stems with no
 * short form in use and drops the second н of an -енн stem. It then adds the ending for the
 * number, leaving the masculine to Masculine, which inserts or substitutes a vowel before a final
 * н or к.
 */
#include "module/morphology/short_adjectives.h"

#include "platform/strings/literals.h"

namespace mireld {

namespace {

constexpr auto kVelarsAndHushing = platform::cp1251("кгхжшчщ");
constexpr auto kHushing = platform::cp1251("жшчщ");
constexpr auto kVowels = platform::cp1251("аеёиоуыэюяй");
constexpr auto kActiveParticiple = platform::cp1251("вш ющ ящ ащ ущ");
// Short forms from another stem (велик, мал) sound bookish: these keep the
// long form.
constexpr auto kSuppletive = platform::cp1251("больш маленьк");
constexpr auto kIy = platform::cp1251("ий");
constexpr auto kEnn = platform::cp1251("енн");
constexpr auto kLetters = platform::cp1251("нкйьеоаыи");
// Single Windows-1251 letters taken from one literal by position: each constant is the byte of the
// letter at that index.
constexpr char kN = kLetters.data[0], kK = kLetters.data[1], kJ = kLetters.data[2], kSoftSign = kLetters.data[3];
constexpr char kE = kLetters.data[4], kO = kLetters.data[5], kA = kLetters.data[6], kY = kLetters.data[7];
constexpr char kI = kLetters.data[8];

bool In(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The masculine short form: a vowel comes between the last two consonants
// (болен, лёгок, спокоен); an -енн stem loses its second н (уверен).
std::string Masculine(std::string stem) {
  if (stem.size() < 3) return stem;
  const char last = stem.back(), before = stem[stem.size() - 2];
  // Only a final н or к takes a vowel, so здоров stays as it is.
  if (last != kN && last != kK) return stem;
  if (In(kVowels.view(), before) && before != kJ) return stem;
  const char inserted = last == kK && !In(kHushing.view(), before) ? kO : kE;
  // A soft sign or й before the last consonant becomes е itself: больн gives болен, горьк gives
  // горек, спокойн gives спокоен.
  if (before == kJ || before == kSoftSign) {
    stem[stem.size() - 2] = kE;
    return stem;
  }
  // Otherwise the vowel goes between the two consonants: длинн gives длинен, лёгк gives лёгок.
  stem.insert(stem.size() - 1, 1, inserted);
  return stem;
}

}  // namespace

std::string RussianShortAdjective(std::string_view stem, std::string_view longEnding, int number) {
  if (stem.size() < 2) return {};
  const char last = stem.back();
  // Soft adjectives (синий, ранний) have no short form in use.
  if (longEnding == kIy.view() && !In(kVelarsAndHushing.view(), last)) return {};
  // The participle tails are two letters each, three bytes apart in the list; уставш ends in вш
  // and so has no short form.
  for (std::size_t p = 0; p + 2 <= kActiveParticiple.view().size(); p += 3)
    if (EndsWith(stem, kActiveParticiple.view().substr(p, 2))) return {};
  for (std::string_view rest = kSuppletive.view(); !rest.empty();) {
    const std::size_t space = rest.find(' ');
    if (stem == rest.substr(0, space)) return {};
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  std::string s(stem);
  // уверенн becomes уверен. The masculine returns that as is; the other numbers add their ending
  // to it.
  if (EndsWith(stem, kEnn.view())) s.pop_back();
  switch (number) {
    case 1: return EndsWith(stem, kEnn.view()) ? s : Masculine(s);
    // The plural takes и after a velar or hushing letter (лёгки, хороши) and ы elsewhere
    // (здоровы).
    case 2: return s + (In(kVelarsAndHushing.view(), last) ? kI : kY);
    case 3: return s + kA;
    case 4: return s + kO;
    default: return {};
  }
}

}  // namespace mireld
