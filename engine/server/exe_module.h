#pragma once
// The server program's module object: the lock count of every live
// TranslationEngine and server lock, which ends the program when it drops
// to 0.

#include "platform/com/server_module.h"

namespace engine {

// Built after the engine lock (which is built after the module binding), so
// that at exit the module object goes first, then the lock, then the
// binding.
platform::ServerModule& ExeModule();

}  // namespace engine
