// The Russian comparative (проще, больше, быстрее) and adverb (быстро, рано)
// of an adjective, built from the stem the dictionaries give (прост, больш,
// быстр). Text in Windows-1251.
#pragma once

#include <string>
#include <string_view>

namespace mireld {

// The short comparative: a stem from another root or with a changed end
// from a table (больш → больше, хорош → лучше, высок → выше), a stem in г, к,
// х, ст changed (строг → строже, легк → легче, тих → тише, прост → проще),
// any other + ее (быстр → быстрее); ё becomes е (весёл → веселее).
std::string RussianComparative(std::string_view stem);

// The comparative of a Russian adverb of quantity (много → больше, мало →
// меньше); empty for any other word.
std::string RussianComparativeOfAdverb(std::string_view adverb);

// The adverb in -о of an adjective stem (быстр → быстро), ранн → рано.
std::string RussianAdverb(std::string_view stem);

}  // namespace mireld
