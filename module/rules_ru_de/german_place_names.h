// Names of countries and regions that German says with the article, where
// Russian, like German with most names, has none: in der Schweiz, in die
// Türkei, im Kaukasus.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A noun of the lexicon's names_with_article, written without an article
// and not first in the sentence, takes the definite article of its gender in
// its German case: the accusative where Russian has it after a preposition
// (where one goes: nach becomes in, Мы поехали в Турцию → Wir sind in die
// Türkei gefahren), the dative after another preposition (Я живу в
// Швейцарии → in der Schweiz, из Ирана → aus dem Iran), else the case of the
// Russian form.
void ArticleBeforePlaceName(Sentence& sn);

}  // namespace mireld
