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

}  // namespace mireld
