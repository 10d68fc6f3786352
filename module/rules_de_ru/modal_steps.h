// Modal verbs Russian says with the short adjective должен.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Du sollst nicht töten → Ты не должен убивать; Sie dürfen nicht zu spät
// kommen → Вы не должны опаздывать: sollen, and dürfen after its не (not to
// be allowed is not to have to), is должен, должна, должно or должны by the
// subject before it (a past adds был: должен был).
void ModalAsDolzhen(Sentence& sn);

}  // namespace mireld
