// "в том случае, если" as "falls", and the impersonal "нужно" with a dative
// person and an infinitive as a nominative subject with "soll".
#pragma once

namespace mireld {

void RussianConditionalRules();

}  // namespace mireld
