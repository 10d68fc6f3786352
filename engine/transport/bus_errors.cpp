/*
 * Translates between HRESULTs and D-Bus error names in both directions. HResultErrorName writes an
 * HRESULT as a fixed prefix plus eight upper-case hex digits, and HResultFromErrorName reads back
 * only that exact shape. HResultError wraps such a name in an sdbus::Error. HResultFromBusError
 * tries, in turn, an encoded HRESULT, the table of the bus's own errors, ServiceUnknown and Spawn
 * errors, and falls back to E_FAIL. BusCallDetail drops the generic message that HResultError
 * writes when it has no detail.
 */
#include "engine/transport/bus_errors.h"

#include <cstdio>

namespace engine::transport {

namespace {

struct BusErrorMapping {
  std::string_view name;
  HRESULT hr;
};

// The bus's own errors; a peer that vanished and an object that is gone
// look the same to a caller.
constexpr BusErrorMapping kBusErrors[] = {
    {"org.freedesktop.DBus.Error.NoReply", RPC_E_DISCONNECTED},
    {"org.freedesktop.DBus.Error.Disconnected", RPC_E_DISCONNECTED},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", RPC_E_DISCONNECTED},
    {"org.freedesktop.DBus.Error.UnknownObject", RPC_E_DISCONNECTED},
    {"org.freedesktop.DBus.Error.UnknownInterface", E_NOINTERFACE},
    {"org.freedesktop.DBus.Error.UnknownMethod", E_NOINTERFACE},
    {"org.freedesktop.DBus.Error.InvalidArgs", E_INVALIDARG},
    {"org.freedesktop.DBus.Error.InvalidSignature", E_INVALIDARG},
    {"org.freedesktop.DBus.Error.AccessDenied", E_ACCESSDENIED},
    {"org.freedesktop.DBus.Error.NoMemory", E_OUTOFMEMORY},
    {"org.freedesktop.DBus.Error.LimitsExceeded", E_OUTOFMEMORY},
};

constexpr std::string_view kServiceUnknown = "org.freedesktop.DBus.Error.ServiceUnknown";
constexpr std::string_view kSpawnPrefix = "org.freedesktop.DBus.Error.Spawn.";

// Returns -1 for any non-hex character, which makes the whole name unreadable.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string HResultErrorName(HRESULT hr) {
  char digits[9];
  // The buffer holds eight digits plus the terminator; 0x80004005 gives "80004005" and 1 gives
  // "00000001".
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(hr));
  return std::string(kHResultErrorPrefix) + digits;
}

std::optional<HRESULT> HResultFromErrorName(std::string_view name) {
  // The length check demands exactly eight digits after the prefix; a shorter or longer suffix
  // yields nullopt.
  if (name.size() != kHResultErrorPrefix.size() + 8 || !name.starts_with(kHResultErrorPrefix)) return std::nullopt;
  unsigned value = 0;
  for (char c : name.substr(kHResultErrorPrefix.size())) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    // Eight hex digits fill exactly 32 bits, so a value with the top bit set comes back as a
    // negative HRESULT through the cast.
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return static_cast<HRESULT>(value);
}

sdbus::Error HResultError(HRESULT hr, const std::string& detail) {
  if (!detail.empty()) return sdbus::Error(HResultErrorName(hr), detail);
  char message[32];
  std::snprintf(message, sizeof message, "HRESULT 0x%08X", static_cast<unsigned>(hr));
  return sdbus::Error(HResultErrorName(hr), message);
}

std::string BusCallDetail(const std::exception& error) {
  const std::string message = error.what();
  // rfind at position 0 tests for a prefix; a message starting "HRESULT 0x", as HResultError
  // writes without a detail, gives an empty detail.
  return message.rfind("HRESULT 0x", 0) == 0 ? std::string() : message;
}

HRESULT HResultFromBusError(const sdbus::Error& error, std::string_view destination) {
  const std::string& name = error.getName();
  // An encoded HRESULT is checked first, so an error a peer sent deliberately wins over every
  // mapping below.
  if (std::optional<HRESULT> hr = HResultFromErrorName(name)) return *hr;
  for (const BusErrorMapping& mapping : kBusErrors) {
    if (name == mapping.name) return mapping.hr;
  }
  // Nobody owns the name: a server that left, or one that was never
  // registered for activation.
  if (name == kServiceUnknown) {
    // A destination starting with ':' is a connection's unique name, so its absence means the peer
    // left; a well-known name with no owner has no registered activation.
    return destination.starts_with(':') ? RPC_E_DISCONNECTED : REGDB_E_CLASSNOTREG;
  }
  // A Spawn.* error means the bus tried to start the server and the start failed.
  if (std::string_view(name).starts_with(kSpawnPrefix)) return CO_E_SERVER_EXEC_FAILURE;
  return E_FAIL;
}

BusCallError::BusCallError(HRESULT hr, std::string errorName, const std::string& message)
    : std::runtime_error(message), hr_(hr), errorName_(std::move(errorName)) {}

}  // namespace engine::transport
