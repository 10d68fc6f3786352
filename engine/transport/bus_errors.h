#pragma once
// Failed results across the bus. A failed HRESULT travels as a D-Bus error
// named "org.tavmor.Error.HRESULT_" followed by its eight hex digits, and is
// read back exactly; the bus's own errors map to the HRESULT a host of a
// local server would have seen.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sdbus-c++/Error.h>

#include "platform/com/com_types.h"

namespace engine::transport {

inline constexpr std::string_view kHResultErrorPrefix = "org.tavmor.Error.HRESULT_";

// The object is gone: its server left the bus, or the object was released.
inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108u);
// A peer that did not answer within the time its caller gives it.
inline constexpr HRESULT RPC_E_TIMEOUT = static_cast<HRESULT>(0x8001011Fu);
// The server could not be started.
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<HRESULT>(0x80080005u);

// "org.tavmor.Error.HRESULT_80004005".
std::string HResultErrorName(HRESULT hr);
// The code of a name made by HResultErrorName; nothing for any other name.
std::optional<HRESULT> HResultFromErrorName(std::string_view name);
// The error a method answers for a failed HRESULT; its message is `detail`
// (what failed, in words) when there is one, else the code.
sdbus::Error HResultError(HRESULT hr, const std::string& detail = {});
// The words of a failed call's message, unless it holds only the code.
std::string BusCallDetail(const std::exception& error);

// The HRESULT of a failed call sent to `destination` (a unique name such as
// ":1.5", or a well-known name that the bus may start a server for).
HRESULT HResultFromBusError(const sdbus::Error& error, std::string_view destination);

// A failed call, as the caller sees it.
class BusCallError : public std::runtime_error {
 public:
  BusCallError(HRESULT hr, std::string errorName, const std::string& message);
  HRESULT hr() const { return hr_; }
  // The D-Bus error name; empty when the call never reached the bus.
  const std::string& errorName() const { return errorName_; }

 private:
  HRESULT hr_;
  std::string errorName_;
};

}  // namespace engine::transport
