// The aspect of an imperative.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Drücken Sie die Taste → Нажмите кнопку; Ruf mich an! → Позвони мне!: an
// imperative asks for one act, so its verb keeps its perfective readings
// (WordCode `i`), which the word rules then choose; not in a negated clause
// (Öffnen Sie das Gehäuse nicht → Не открывайте) nor with an adverb of a
// repeated or lasting act (Ziehen Sie immer den Stecker → Всегда вынимайте),
// nor for a verb of coming or going, an invitation (Komm morgen! → Приходи).
void ImperativeOfOneAct(Sentence& sn);

// nicht, kein ..., nichts or nie in the clause of word v.
bool ClauseIsNegated(Sentence& sn, int v);

// After the word rules chose the aspect: the imperatives' mark goes, for
// synthesis reads WordCode `i` otherwise.
void ImperativeAspectChosen(Sentence& sn);

// Warte, bis ich komme → Подожди, пока я не приду: the present that ends a
// clause bis opens is the act awaited, one act to come, so its verb keeps
// its perfective readings as an imperative's does (WordCode `i`), which the
// word rules then choose; not in a negated clause nor with an adverb of a
// repeated or lasting act. AwaitedAspectChosen takes the mark off again
// after the word rules.
void PerfectiveAwaitedAfterBis(Sentence& sn);
void AwaitedAspectChosen(Sentence& sn);

}  // namespace mireld
