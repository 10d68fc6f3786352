// A passive Russian says with a -ся verb of its own: geboren → родился.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The participle of a verb of the rule lexicon's reflexive_passives with its
// sein or werden (a passive the verb groups made a short participle) is the
// row's Russian reflexive in the past, in the gender or plural of its
// subject; the auxiliary writes nothing already. German's ist geboren tells
// of a past birth as wurde geboren does: Ich bin 1990 geboren → Я родился в
// 1990 году; Meine Kinder wurden in Boston geboren → Мои дети родились в
// Бостоне; Sie ist in Berlin geboren → Она родилась в Берлине.
void BornAsReflexive(Sentence& sn);

// The subject pronoun after the verb BornAsReflexive wrote (a question or an
// inverted clause, whose participle no verb step moved the pronoun before)
// goes before it: Wann bist du geboren? → Когда ты родился?, was Когда
// родился ты?; Wo ist sie geboren? → Где она родилась?
void SubjectPronounBeforeBorn(Sentence& sn);

}  // namespace mireld
