#pragma once
// The engine's way to the dictionary server: each client gets a new object
// of the server on the session bus (the bus starts the registered server),
// which is released when the client is done.

#include <memory>

#include "engine/dictionaries/dictionary_server_client.h"
#include "engine/transport/bus_connection.h"

namespace engine {

// Failures come as HResultException: REGDB_E_CLASSNOTREG when no server is
// registered, RPC_E_DISCONNECTED when it went away, or the server's refusal.
std::unique_ptr<DictServerDataObject> ConnectDictionaryServer(const transport::BusLoop& loop);

}  // namespace engine
