#pragma once
// The host's source and sinks as the engine's jobs see them: objects that
// implement the host interfaces by calling the host's own objects on its
// connection. A failed call comes back as its HRESULT, so a host that left
// the bus ends the job like any failing source or sink.

#include <string>
#include <string_view>

#include "engine/server/host_interfaces.h"
#include "engine/transport/bus_connection.h"
#include "platform/com/unknown.h"

namespace engine {

// How long the engine waits for one call of a host's source or sink before
// it ends the job with RPC_E_TIMEOUT and gives the engine back to the other
// clients: the value HostCallTimeout (milliseconds; 0 waits for as long as
// the host is on the bus) of the engine's configuration key: the user's
// Software\Tavmor\Configuration\<program>, else the machine's
// Software\Brunhalt\Configuration\<program>.
inline constexpr std::string_view kHostCallTimeoutValue = "HostCallTimeout";
inline constexpr DWORD kDefaultHostCallTimeoutMs = 60000;
transport::CallTimeout HostCallTimeout();

// The objects of one job call. A path of "/" gives a null pointer, as a
// null object would; any other path must name an object of the host that
// offers the interface, or the call is refused with E_NOINTERFACE before
// anything is read, so that no text of the host is lost.
struct HostObjects {
  platform::ComPtr<IDispatch> source;
  platform::ComPtr<IDispatch> sink;
};

// The host's dictionary-browsing sink, under the same rules.
platform::ComPtr<IDispatch> ConnectBrowsingSink(const transport::BusLoop& loop, const std::string& host,
                                                const std::string& sinkPath);

HostObjects ConnectTranslationObjects(const transport::BusLoop& loop, const std::string& host,
                                      const std::string& sourcePath, const std::string& sinkPath);

}  // namespace engine
