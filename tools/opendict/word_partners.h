// Russian words the bilingual data lacks but a word it has implies: the other
// aspect of a verb (ответить beside отвечать, узнать beside узнавать, прийти
// beside приходить) and the adverb of an adjective (вкусно beside вкусный).
// The spellings are guesses by the regular patterns of word formation; the
// caller keeps those the Russian lexicon knows in the right class.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace opendict {

// Infinitives that may be the other aspect of `infinitive` (UTF-8, ending in
// -ть, -ти or -чь, with or without -ся): the perfectives of an imperfective
// when `perfective` is false, else the imperfectives of a perfective. Each
// spelling once, the likelier first.
std::vector<std::string> AspectPartnerSpellings(std::string_view infinitive, bool perfective);

// The adverb in -о or -и of an adjective in -ый, -ий, -ой (широкий: широко,
// английский: английски); empty for another ending.
std::string AdverbSpelling(std::string_view adjective);

// The lemmas an adjective's nominative may be of (автобусная: автобусный,
// автобусний, автобусной), to be checked against the lexicon; the word
// itself when it ends as a lemma does.
std::vector<std::string> AdjectiveLemmaSpellings(std::string_view form);

}  // namespace opendict
