// The Russian short adjective (здоров, больна, готовы) built by rule from the
// stem and long ending of an adjective whose paradigm lists no short forms.
#pragma once

#include <string>
#include <string_view>

namespace mireld {

// stem and longEnding (the masculine nominative ending: ый, ой, ий) in
// Windows-1251; number 1 masculine, 2 plural, 3 feminine, 4 neuter. The whole
// short form, or empty when the adjective has none (soft синий, active
// participles like уставший).
std::string RussianShortAdjective(std::string_view stem, std::string_view longEnding, int number);

}  // namespace mireld
