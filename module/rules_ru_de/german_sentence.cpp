#include "module/rules_ru_de/german_sentence.h"

namespace mireld {

// Nothing is reordered or inserted yet: the words stay in source order.
void BuildGermanSentence() {}

}  // namespace mireld
