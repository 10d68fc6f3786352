/*
 * Checks that every HRESULT goes through a D-Bus error name and comes back unchanged, that names
 * of any other shape give no code, and that the bus's own errors become an HRESULT chosen by both
 * the error name and the kind of destination.
 */
#include "engine/transport/bus_errors.h"

#include <gtest/gtest.h>

namespace engine::transport {
namespace {

TEST(BusErrorsTest, HResultNamesGoThereAndBackExactly) {
  // The all-ones value and S_FALSE show that the eight digits carry any 32-bit value, a success
  // code included, and not only failures.
  const HRESULT codes[] = {E_FAIL, E_NOTIMPL, static_cast<HRESULT>(0x80010105u), static_cast<HRESULT>(0x8004D00Bu),
                           static_cast<HRESULT>(0xFFFFFFFFu), S_FALSE};
  for (HRESULT hr : codes) {
    const std::string name = HResultErrorName(hr);
    EXPECT_EQ(HResultFromErrorName(name), hr) << name;
    EXPECT_EQ(HResultFromBusError(HResultError(hr), ":1.7"), hr) << name;
  }
  EXPECT_EQ(HResultErrorName(E_NOTIMPL), "org.tavmor.Error.HRESULT_80004001");
  // With no detail given, the message is only the code in hex, with its 0x prefix and all eight
  // digits.
  EXPECT_EQ(HResultError(E_NOTIMPL).getMessage(), "HRESULT 0x80004001");
}

TEST(BusErrorsTest, OtherNamesAreNoHResult) {
  // Seven or nine digits, a digit that is not hex, a word in place of the digits, another domain
  // and the empty string are each refused.
  const char* names[] = {"org.tavmor.Error.HRESULT_8000400",  "org.tavmor.Error.HRESULT_800040011",
                         "org.tavmor.Error.HRESULT_8000400G", "org.tavmor.Error.E_FAIL",
                         "org.freedesktop.DBus.Error.Failed", ""};
  for (const char* name : names) EXPECT_EQ(HResultFromErrorName(name), std::nullopt) << name;
  // Lower-case hex digits are read as readily as upper-case ones.
  EXPECT_EQ(HResultFromErrorName("org.tavmor.Error.HRESULT_8000ffff"), E_UNEXPECTED);
}

TEST(BusErrorsTest, TheBusesOwnErrors) {
  struct Case {
    const char* name;
    const char* destination;
    HRESULT expected;
  };
  // ServiceUnknown maps two ways: sent to a unique name such as ":1.4" it means the server has
  // left, so RPC_E_DISCONNECTED; sent to a well-known name it means nothing is registered there,
  // so REGDB_E_CLASSNOTREG.
  const Case cases[] = {
      // The server went away during or between calls.
      {"org.freedesktop.DBus.Error.NoReply", ":1.4", RPC_E_DISCONNECTED},
      {"org.freedesktop.DBus.Error.Disconnected", "org.tavmor.Engine.DeRu", RPC_E_DISCONNECTED},
      {"org.freedesktop.DBus.Error.ServiceUnknown", ":1.4", RPC_E_DISCONNECTED},
      {"org.freedesktop.DBus.Error.UnknownObject", ":1.4", RPC_E_DISCONNECTED},
      // Nothing registered under the name, or it would not start.
      {"org.freedesktop.DBus.Error.ServiceUnknown", "org.tavmor.Engine.DeRu", REGDB_E_CLASSNOTREG},
      {"org.freedesktop.DBus.Error.Spawn.ChildExited", "org.tavmor.Engine.DeRu", CO_E_SERVER_EXEC_FAILURE},
      {"org.freedesktop.DBus.Error.Spawn.ExecFailed", "org.tavmor.Engine.DeRu", CO_E_SERVER_EXEC_FAILURE},
      // A call the peer does not know or cannot take.
      {"org.freedesktop.DBus.Error.UnknownMethod", ":1.4", E_NOINTERFACE},
      {"org.freedesktop.DBus.Error.InvalidArgs", ":1.4", E_INVALIDARG},
      {"org.freedesktop.DBus.Error.AccessDenied", ":1.4", E_ACCESSDENIED},
      {"org.freedesktop.DBus.Error.LimitsExceeded", ":1.4", E_OUTOFMEMORY},
      {"org.example.Whatever", ":1.4", E_FAIL},
  };
  for (const Case& c : cases) {
    // The message "x" plays no part: only the error name and the destination choose the code.
    EXPECT_EQ(HResultFromBusError(sdbus::Error(c.name, "x"), c.destination), c.expected)
        << c.name << " to " << c.destination;
  }
}

}  // namespace
}  // namespace engine::transport
