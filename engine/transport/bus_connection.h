#pragma once
// Connections to the session bus, the thread that runs a connection's event
// loop, and calls to a peer's objects that wait as long as the peer works
// but never hang on a peer, or a bus, that went away.
//
// Every reply, incoming call and signal of a connection is handled on its
// loop thread, so nothing that runs there may wait for a reply; calls are
// made from other threads and wait for the loop thread to hand them their
// reply.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <sdbus-c++/sdbus-c++.h>

#include "engine/transport/bus_errors.h"

namespace engine::transport {

class NoBusError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bus that started this program when the bus activated it, else the
// user's session bus. Throws NoBusError when neither can be reached.
std::unique_ptr<sdbus::IConnection> OpenSessionBus();

class BusLoop {
 public:
  // Starts the loop thread. `onEnd` runs on it when the loop ends without
  // Stop (the bus went away).
  explicit BusLoop(sdbus::IConnection& connection, std::function<void()> onEnd = {});
  ~BusLoop();
  BusLoop(const BusLoop&) = delete;
  BusLoop& operator=(const BusLoop&) = delete;

  // Leaves the loop and waits for its thread; pending calls then fail.
  void Stop();
  bool Running() const { return running_.load(); }
  bool OnLoopThread() const { return std::this_thread::get_id() == threadId_.load(); }
  sdbus::IConnection& connection() const { return connection_; }

  // Makes the loop look at the connection again. Whoever sends a message
  // from another thread calls it: what the socket did not take at once is
  // written only by the loop, which must then wait for the socket to take
  // more.
  void Wake() const;
  // Wake, but only when the connection has something the loop must see to
  // (bytes the socket did not take, or a time-out to watch): after a reply
  // the socket took whole, the loop sleeps on, which saves a thread wake-up
  // per call.
  void WakeIfNeeded() const;

 private:
  void Run();

  sdbus::IConnection& connection_;
  std::function<void()> onEnd_;
  int wakeFd_ = -1;
  std::atomic<bool> running_{true};
  std::atomic<bool> stopping_{false};
  std::atomic<std::thread::id> threadId_{};
  std::thread thread_;
};

// How long a call waits for its peer; zero for as long as the peer and the
// bus are there.
using CallTimeout = std::chrono::milliseconds;
inline constexpr CallTimeout kNoTimeout{0};

// What becomes of a reply that comes after its caller stopped waiting: it
// runs on the loop thread, so it must not wait for anything.
using LateReply = std::function<void(sdbus::MethodReply& reply)>;

// Sends `call` through `proxy` and waits for its reply. Throws BusCallError:
// the error the peer answered (its HRESULT read back), RPC_E_DISCONNECTED
// when the peer or the loop went away, RPC_E_TIMEOUT when `timeout` passed
// first. A reply that comes after the time-out goes to `late`, or is dropped
// without it; `proxy` must then live until it comes, or the call is
// forgotten with the proxy. Must not run on the loop thread.
sdbus::MethodReply CallAndWait(const BusLoop& loop, sdbus::IProxy& proxy, const sdbus::MethodCall& call,
                               CallTimeout timeout = kNoTimeout, LateReply late = {});

// An object of a peer: a bus name (a unique name for a running server) and
// a path. Each call makes its own proxy, so the object holds nothing of the
// connection between calls and may be destroyed on any thread.
class RemoteObject {
 public:
  RemoteObject(const BusLoop& loop, std::string destination, std::string path, CallTimeout timeout = kNoTimeout)
      : loop_(&loop), destination_(std::move(destination)), path_(std::move(path)), timeout_(timeout) {}

  template <class... Args>
  sdbus::MethodReply Call(const std::string& interface, const std::string& method, const Args&... args) const {
    std::unique_ptr<sdbus::IProxy> proxy = NewProxy();
    sdbus::MethodCall call = NewCall(*proxy, interface, method);
    ((void)(call << args), ...);
    return CallAndWait(*loop_, *proxy, call, timeout_);
  }

  // Sends a call that asks for no answer, and does not wait: for a peer
  // that may not answer any more. Throws BusCallError when it cannot be sent.
  template <class... Args>
  void Send(const std::string& interface, const std::string& method, const Args&... args) const {
    std::unique_ptr<sdbus::IProxy> proxy = NewProxy();
    sdbus::MethodCall call = NewCall(*proxy, interface, method);
    ((void)(call << args), ...);
    SendWithoutReply(call);
  }

  const std::string& destination() const { return destination_; }
  const std::string& path() const { return path_; }

 private:
  std::unique_ptr<sdbus::IProxy> NewProxy() const;
  sdbus::MethodCall NewCall(sdbus::IProxy& proxy, const std::string& interface, const std::string& method) const;
  void SendWithoutReply(sdbus::MethodCall& call) const;

  const BusLoop* loop_;
  std::string destination_;
  std::string path_;
  CallTimeout timeout_;
};

// True when the object at `path` of `destination` says, in its
// introspection data, that it offers `interface`. False for a peer or an
// object that is not there.
bool OffersInterface(const BusLoop& loop, const std::string& destination, const std::string& path,
                     std::string_view interface);

// Asks the bus for a well-known name through the running loop, without
// waiting in line for it: a server takes its name only once it can serve
// every call the name brings. False when another program owns the name or
// the bus did not answer; `why` then says which.
bool RequestBusName(const BusLoop& loop, const std::string& name, std::string& why);

// Gives a well-known name back to the bus through the running loop; a bus
// that is gone has taken the name with it.
void ReleaseBusName(const BusLoop& loop, const std::string& name);

}  // namespace engine::transport
