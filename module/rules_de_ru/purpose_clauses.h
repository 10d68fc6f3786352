// A clause of purpose: Russian says its verb in the past after чтобы.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The first finite verb after the subject of a clause damit opens (чтобы),
// still a present, is the past in the subject's gender or plural:
// Schließen Sie das Fenster, damit die Katze nicht hinausläuft → ...,
// чтобы кошка не ...; Er gibt mir das Buch, damit ich es lese → ...,
// чтобы я читал его, was читаю; damit ich ein Auto kaufen kann → чтобы я
// мог купить машину, was могу; a past stays.
void DamitVerbInPast(Sentence& sn);

}  // namespace mireld
