// Russian-to-German steps that choose a verb's German sense by the
// construction it stands in, one step per construction.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A verb with an infinitive after it in its clause takes the German verb that
// governs a zu-infinitive among its readings: стараться → sich bemühen,
// начать → beginnen, забыть → vergessen, решить → sich entscheiden.
void SenseBeforeInfinitive(Sentence& sn);

// The verbs whose sense before an infinitive no reading gives: собираться
// → vorhaben (the past: wollte), заставить → zwingen, перестать → aufhören.
void VerbBeforeInfinitive(Sentence& sn);

// The person a verb such as zwingen, bitten or helfen acts on stands with it,
// before the zu-infinitive: заставили меня спеть → haben mich gezwungen, ...
// zu singen. The person word moves before the verb, where the clause rules
// keep it in the main clause.
void PersonBeforeInfinitive(Sentence& sn);

// находиться is sich befinden (Mein Haus befindet sich im Vorort), not the
// reflexive of finden.
void LocatedIsBefinden(Sentence& sn);

// The verbs in -ировать are of both aspects: their non-past forms tell of
// the present (Die Firma importiert Kaffee), not the future a perfective
// reading gives.
void BiaspectualIsPresent(Sentence& sn);

// A modal's perfective (смогу, сможешь: the future of мочь) is its present,
// which German says of the future too: Завтра я смогу прийти → Morgen kann
// ich kommen, not werde ... können.
void PerfectiveModalIsPresent(Sentence& sn);

// идти or быть with дождь, снег, град is the weather: Идёт дождь → Es
// regnet, шёл снег → es hat geschneit, вчера был дождь → gestern hat es
// geregnet, завтра будет снег → morgen schneit es; the noun is es, before the
// verb.
void WeatherVerbs(Sentence& sn);

// любить + an infinitive: the infinitive's verb with gern (Я люблю читать →
// Ich lese gern), not lieben with a zu-infinitive.
void LikeToIsGern(Sentence& sn);

void RussianVerbSenses(Sentence& sn);

}  // namespace mireld
