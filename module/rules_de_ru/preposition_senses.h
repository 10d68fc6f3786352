// Prepositions whose Russian depends on the noun they govern: a clock time,
// a place name, a stretch of time, a part of the day, a vehicle, a place one
// goes to. The dictionary gives each German preposition its everyday sense;
// these steps pick the other one by the noun.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// um acht Uhr → в восемь часов.
void UmAsClockTime(Sentence& sn);
// um acht, um 20 → в восемь, в 20: um before an hour of the clock with no
// noun after it (um fünf Prozent is a difference).
void UmBeforeBareHour(Sentence& sn);
// gegen acht, gegen acht Uhr → около восьми, около восьми часов: gegen
// before an hour of the clock, with Uhr or alone, says about when.
void GegenBeforeHour(Sentence& sn);
// um fünf Prozent → на пять процентов: um before a numeral and a noun other
// than a clock time's says by how much.
void UmAsDifference(Sentence& sn);
// nach Paris, nach Deutschland → в Париж, в Германию (not после).
void NachBeforePlaceName(Sentence& sn);
// vor drei Monaten → три месяца назад: назад after the group, which is
// accusative.
void VorAsAgo(Sentence& sn);
// am nächsten Tag → на следующий день, am ersten Abend → в первый вечер:
// am before an adjective of order (the rule lexicon's day_order_adjectives,
// or an ordinal in digits: в) and a noun of days_named_by_order is the row's
// preposition with the accusative; am frühen Morgen is the next step's.
void AmBeforeDayOfOrder(Sentence& sn);
// am Morgen → утром, in der Nacht → ночью, am Montag → в понедельник.
void AmAsTimeOfDay(Sentence& sn);
// mit dem Zug → на поезде.
void MitVehicle(Sentence& sn);
// zur Arbeit, zur Schule, zum Bahnhof → на работу, в школу, на вокзал.
void ZuPlaceGoneTo(Sentence& sn);
// in zwei Wochen, in einer Stunde → через две недели, через час: a counted
// stretch of time ahead; in diesem Jahr stays в.
void InAsAfterTime(Sentence& sn);
// nach drei Stunden, nach einer Woche → через три часа, через неделю: a
// counted stretch of time that passed before; nach dem Essen stays после.
void NachAsAfterTime(Sentence& sn);
// seit fünf Stunden → уже пять часов (nothing where schon says it): a counted
// stretch of time, in the accusative; seit letztem Sonntag stays с.
void SeitAsDuration(Sentence& sn);
// für zwei Wochen, für eine Nacht → на две недели, на одну ночь: a counted
// stretch of time planned ahead, in the accusative; für die Woche stays для.
void FuerAsPlannedTime(Sentence& sn);

// All of them, in the order above.
void PrepositionSenses(Sentence& sn);

}  // namespace mireld
