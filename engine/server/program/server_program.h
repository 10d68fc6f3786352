#pragma once
// The engine server program: registers or unregisters itself when asked on
// the command line, otherwise serves TranslationEngine on the session bus
// until its last object has gone.

namespace engine {

// The process's exit status: 0 after serving or a successful
// (un)registration, 1 when that failed or the server could not start (the
// reason, with its HRESULT, on standard error).
int ServerMain(int argc, const char* const* argv);

}  // namespace engine
