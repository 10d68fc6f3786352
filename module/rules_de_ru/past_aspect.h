// The aspect of a past verb where the clause says how often or how long.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Tom hat früher viel gelesen → Том раньше много читал: an adverb of
// frequency or duration in the clause of word w (immer, oft, viel, lange,
// früher, nie, ...) asks the past for the imperfective, where the past
// otherwise takes the perfective (Er hat das Buch gelesen → Он прочитал).
bool ClauseAsksImperfective(Sentence& sn, int w);

// Tom hat in diesem Bett geschlafen → Том спал в этой кровати, not поспал:
// the perfective of word w is по- and its imperfective, and the German verb
// has no object and makes its perfect with haben, so по- says only "for a
// while" (поспать, поработать, поиграть); a verb of motion, with sein, keeps
// its perfective (Sie sind nach Paris gefahren → поехали).
bool PerfectiveIsOnlyAWhile(Sentence& sn, int w);

// Nachdem wir gegessen hatten → После того как мы поели: the clause of word
// w tells an act finished before another (it opens with nachdem or sobald,
// or its auxiliary is hatte), so a по- perfective says it is done, not "for
// a while", and stays.
bool ClauseTellsCompletedAct(Sentence& sn, int w);

// Es hat geregnet → Шёл дождь, not Пошёл дождь: a neuter past of word w (its
// subject is es) whose Russian is a verb with its own subject noun (идти
// дождь) tells what went on, in the imperfective.
bool PhraseNamesItsSubject(Sentence& sn, int w);

}  // namespace mireld
