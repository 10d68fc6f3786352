// чтобы opens two kinds of German clause: with an infinitive a purpose
// clause um ... zu (Я здесь, чтобы победить → Ich bin hier, um zu siegen),
// with a past-tense verb a dass clause in the present, since the Russian past
// there only marks a wish or an aim (Я хочу, чтобы ты пришёл → Ich will, dass
// du kommst).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// чтобы with an infinitive and no finite verb in its clause is um; the
// clause keeps its verb last, where the infinitive then takes zu.
void UmZuForChtoby(Sentence& sn);
// чтобы with a finite past-tense verb in its clause is dass after a verb of
// wishing or a predicative word (хочу, важно), damit after anything else; the
// verb
// takes the present of its subject's person and number (a pronoun or a
// noun in the nominative between чтобы and the verb; the third person
// without one).
void DassForChtobyWithPast(Sentence& sn);

}  // namespace mireld
