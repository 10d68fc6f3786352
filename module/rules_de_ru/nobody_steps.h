// niemand and keiner as a subject: Russian says that nobody is somewhere
// with нет and the genitive, and keiner alone with никто.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// niemand, the subject of a present or past sein whose clause says where or
// when and nothing of what (no adjective, noun, verb or participle after
// sein): никого with нет or не было, никого before it: Niemand ist zu Hause →
// Никого нет дома; Niemand war im Büro → Никого не было в офисе; Heute ist
// niemand hier → Сегодня никого нет здесь. Niemand ist perfekt and Niemand
// ist gekommen stay.
void NobodyIsThere(Sentence& sn);

// keiner without a noun after it, before a verb, is никто, not the article's
// никакой: Keiner hat mir geholfen → Никто не помог мне; Keiner weiß die
// Antwort → Никто не знает ответа.
void KeinerAsNikto(Sentence& sn);

}  // namespace mireld
