// The future of быть with what there will be or what someone will be: German
// says wird ... sein, not wird alone, which says becoming (Завтра будет
// концерт → Morgen wird ein Konzert sein; Она будет учителем → Sie wird
// Lehrer sein).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A form of будет that synthesis wrote as a bare form of werden, with a noun
// group in the nominative after it in its clause and no other verb there,
// takes sein after it, which the verb bracket puts at the clause end.
void SeinAfterFutureBe(Sentence& sn);

// Such a werden with its subject before it and no verb after it, in a
// clause that wenn, falls, sobald open, says the present, as German does
// there: the same person's present of sein, before the steps above look for
// werden (Когда ты будешь дома → Wenn du zu Hause bist; Если он будет занят
// → Wenn er beschäftigt ist). Without a subject before it, wird stays:
// wenn es kalt wird, wenn dir langweilig wird say becoming.
void PresentOfSeinAfterWenn(Sentence& sn);

// So does such a werden with a predicate adjective after it, the short form a
// copula step stripped: Я буду благодарен за помощь → Ich werde für die
// Hilfe dankbar sein; Завтра мы будем свободны → Morgen werden wir frei sein.
// Not yet with an infinitive the adjective governs (Мы будем рады видеть
// вас), which the clause order takes for the future's.
void SeinAfterFuturePredicateAdjective(Sentence& sn);

}  // namespace mireld
