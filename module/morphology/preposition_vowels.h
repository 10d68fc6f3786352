// Russian prepositions of one consonant, and a few of two, take a vowel before
// a word that would join badly to them: об этом, во вторник, со стола, ко мне,
// надо мной. The dictionaries and the rules write the plain preposition; the
// word after it is known only once every form is built.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// The form preposition takes before the written word next (both Windows-1251,
// either case): об before а, о, у, э, и (not их), обо before мне, всём, всех;
// во before в or ф and a consonant, and before мне, многом, многих; со before
// с, з, ш, ж, щ and a consonant, вс, вт, and мной, мною, многими; ко before
// мне, вс, вт, дн, мн; надо, подо, передо before мной: that form in lower
// case. Otherwise preposition itself, as written.
std::string_view PrepositionBeforeWord(std::string_view preposition, std::string_view next);

// Every preposition the Russian sentence writes, as a form of its own or
// as the first word of a longer form (на прошлой неделе), takes its form
// before the word written after it. Words are read in their order, forms
// that write nothing ("", "*") passed over.
void PrepositionVowels(Sentence& sn);

}  // namespace mireld
