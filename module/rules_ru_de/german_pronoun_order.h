// German puts an unstressed personal pronoun object first in the middle
// field, before the adverbs; Russian puts it after its verb, so once the
// verb has gone to the clause's end the adverbs stand before it (Я завтра
// увижу его → Ich werde morgen ihn sehen).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// After the clause order: an oblique personal pronoun (мне, его, вас ...,
// said as one German word) right after adverbs goes before them, where they
// follow the finite verb, a subject pronoun, a comma or a subordinator (Ich
// werde ihn morgen sehen; Er hilft uns immer; Wir hoffen, Sie wieder zu
// sehen). A focus particle (nur ihn) and nicht keep their pronoun after
// them.
void ObjectPronounBeforeAdverbs(Sentence& sn);

}  // namespace mireld
