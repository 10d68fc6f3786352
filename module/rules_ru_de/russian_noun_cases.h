// Russian-to-German steps that give a Russian noun group the case German
// says it in, where the Russian case asks for another one. One step per
// construction, run with the noun constructions.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The instrumental predicate of быть, стать, являться is a German nominative:
// Он был учителем → Er war Lehrer, Он стал врачом → Er ist Arzt geworden.
void InstrumentalPredicate(Sentence& sn);

// An adjective that is the predicate of быть, стать, являться on its own,
// no noun after it, takes no ending: Он был усталым → Er war müde, Погода
// была хорошая → Das Wetter war gut (not müden, gute).
void PredicateAdjective(Sentence& sn);

// So is an adjective alone in the instrumental after a verb of seeming or
// feeling (the lexicon's verbs_of_seeming), a dative pronoun or adverbs
// between: Он казался усталым → Er schien müde, Я чувствую себя
// счастливым → Ich fühle mich glücklich, Фильм показался мне скучным → ...
// mir langweilig erschienen.
void PredicateAdjectiveAfterSeeming(Sentence& sn);

// A numeral that opens the sentence before its noun is no name for its
// capital: Одна девочка читает → Ein Mädchen liest (not the name Odin).
void NumeralNotName(Sentence& sn);

// около before a number is etwa, not the preposition bei: около тысячи
// человек → etwa tausend Menschen.
void AboutBeforeNumber(Sentence& sn);

// в + a number + час is a time of day: в семь часов → um sieben Uhr (not in
// sieben Stunden).
void ClockTimeWithV(Sentence& sn);

// в + a number that may say the hour, with no noun or adjective after it, is
// the time of day too: в восемь → um acht, в 7 → um 7 (not in acht); в
// восемь лет, в двух словах, в 2020 году stay.
void BareClockTimeWithV(Sentence& sn);

// A day's number before its month is an ordinal, the month singular; с, до
// and по before it are ab, bis zum and bis (с 1 января → ab 1. Januar, до 15
// марта → bis zum 15. März, с 10 по 24 июня → vom 10. bis 24. Juni).
void DateWithMonth(Sentence& sn);

// в + a year's number + год is im Jahr and the number: в 2020 году → im Jahr
// 2020 (not in 2020 Jahren).
void YearWithV(Sentence& sn);

// на + a number and its noun after a verb of rising, falling or delaying, or
// before a comparative, says by how much: um and the accusative (Цены
// выросли на пять процентов → um fünf Prozent; на два года старше → um zwei
// Jahre älter), not auf.
void DifferenceWithNa(Sentence& sn);
// через before a stretch of time of the lexicon's stretches_of_time, counted
// or not, says when from now: in and the dative (через неделю → in einer
// Woche, через десять дней → in zehn Tagen), not durch; через лес stays.
void InForSpanAfterCherez(Sentence& sn);

// A noun group in the genitive right after a noun of the lexicon's
// measure_nouns, no preposition between, is what the measure holds: German
// puts it in the case of the measure, or of the numeral counting it, with no
// article (два килограмма сахара → zwei Kilogramm Zucker, стакан воды → ein
// Glas Wasser, с бутылкой вина → mit einer Flasche Wein; not des Zuckers).
void MeasuredGroupInMeasuresCase(Sentence& sn);

// все standing alone is alle, whom the verb's plural counts: Все знают →
// Alle wissen (not aller).
void AllAlone(Sentence& sn);

}  // namespace mireld
