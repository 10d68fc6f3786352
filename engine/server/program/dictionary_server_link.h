#pragma once
// The engine's way to the dictionary server: each client gets a new object
// of the server on the session bus (the bus starts the registered server),
// which is released when the client is done, and also when the server made
// it after the engine stopped waiting.

#include <memory>
#include <string_view>

#include "engine/dictionaries/dictionary_server_client.h"
#include "engine/transport/bus_connection.h"

namespace engine {

// The objects' failures come as HResultException: REGDB_E_CLASSNOTREG when
// no server is registered, RPC_E_DISCONNECTED when it went away,
// RPC_E_TIMEOUT when it did not answer in time, or the server's refusal,
// each with the server's words (or ours) as its detail. What the factory
// keeps for late answers goes with its last copy, which must go before
// `loop` stops.
DictServerFactory DictionaryServerFactory(const transport::BusLoop& loop);

// How long the engine waits for one call of the dictionary server (a server
// that stops answering must not keep a host waiting for ever): the value
// DictionaryServerCallTimeout (milliseconds; 0 waits for as long as the
// server is on the bus) of the engine's configuration key, as for
// HostCallTimeout.
inline constexpr std::string_view kDictionaryServerCallTimeoutValue = "DictionaryServerCallTimeout";
inline constexpr DWORD kDefaultDictionaryServerCallTimeoutMs = 30000;
transport::CallTimeout DictionaryServerCallTimeout();

}  // namespace engine
