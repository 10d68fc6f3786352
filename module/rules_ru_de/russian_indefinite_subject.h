// A Russian verb in the third person plural with no subject says what is
// done, not who does it (Говорят, что ...; В магазине продают хлеб; Рейс
// задержали): German says man, with the verb in the singular.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A present or future verb in the third person plural, or a past plural verb
// with an object, and no word in its clause that may be its subject: man goes
// in before the verb (and its не), and the verb and the verbs joined to it
// take the third person singular (Man sagt, dass ...; Im Geschäft verkauft
// man Brot; Den Flug hat man aufgehalten).
void IndefiniteSubjectMan(Sentence& sn);

// A noun of quantity (the rule lexicon's quantity_nouns: большинство, часть,
// половина) in the nominative before a noun group in the genitive plural is
// the subject of its clause's plural verb; German's verb agrees with the
// singular noun (Большинство людей работают → Die Mehrheit der Menschen
// arbeitet), so no man goes in. Runs before IndefiniteSubjectMan.
void QuantityNounSubject(Sentence& sn);

}  // namespace mireld
