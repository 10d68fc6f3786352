// German feminine nouns in -in that the bilingual dictionary lacks, built
// from the masculine it has (Töpferin from Töpfer, Besucherin from
// Besucher): the Russian feminine of its first translation where the
// Russian lexicon has one (посетительница, студентка), else that masculine
// itself, as Russian names many women's professions (водитель, фотограф).
#pragma once

#include <vector>

#include "tools/opendict/dictd.h"
#include "tools/opendict/json.h"
#include "tools/opendict/opencorpora.h"

namespace opendict {

// Appends to `entries` one entry per feminine noun of `nouns` (the German
// lexicon, keyed by the word) that ends in -in, is no headword of `entries`
// and whose rest is a masculine noun headword there whose first one-word
// translation the Russian lexicon knows as an animate noun. Returns how many
// it added.
int AddFeminineNouns(std::vector<DictdEntry>& entries, const Json& nouns, const RussianLexicon& russian);

// The spellings a Russian feminine of a masculine noun may take
// (учитель: учительница; работник: работница; студент: студентка), the
// likelier first, to be checked against the lexicon.
std::vector<std::string> FeminineSpellings(const std::string& masculine);

}  // namespace opendict
