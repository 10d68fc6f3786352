// Rules that settle common ambiguities of one German word by its neighbours
// (article or relative pronoun, adjective or verb, noun or preposition, the
// pronouns "Ihr" and "Sie", "dir" after "mit") before the other passes run.
#pragma once

namespace mireld {

void ChooseGermanReadings(int w);

}  // namespace mireld
