/*
 * Maps a code letter to its two-character class number. For 'v' the verb subtype picks the number,
 * with a fallback for unlisted subtypes, and any letter not listed gives the zero code.
 */
#include "module/model/class_codes.h"

namespace mireld {

Code2 ClassNumberOfLetter(char letter, std::uint8_t verbSubtype) {
  switch (letter) {
    case '\0': return "99";
    case '1': return "51";
    case '2': return "52";
    case '6': return "56";
    case 'a': return "22";
    case 'c': return "55";
    case 'd': return "66";
    case 'n': return "33";
    case 'p': return "11";
    case 'r': return "20";
    case 's': return "25";
    case 't': return "77";
    case 'u': return "01";
    case 'w': return "4\xE1";
    case 'y': return "88";
    case 'v':
      switch (verbSubtype) {
        case 'i': return "45";
        case 'h': return "46";
        case 'm': return "47";
        case 'd': return "48";
        case 'b': return "49";
        default: return "4\xE0";
      }
    default: return Code2(kZeroCode);
  }
}

}  // namespace mireld
