// An infinitive sentence without a finite verb is an instruction or a bare
// question (Хранить в сухом месте., Что делать?): German says the infinitive
// last, without zu (An einem trockenen Ort aufbewahren., Was tun?).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

void InstructionInfinitiveLast(Sentence& sn);

}  // namespace mireld
