// Runs of split-compound parts (readings marked with WordCode "d" or "D") that
// translate as noun phrases stand in German order, head last; the Russian
// sentence wants the later parts first. One pass over the sentence reverses
// the phrases of each run. Words move with their readings and CapCode; the
// formatting items stay at their positions.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void ReorderNounGroups(Sentence& sn);
bool AllReadingsTranslateAsNoun(Sentence& sn, int w);

}  // namespace mireld
