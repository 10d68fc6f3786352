#include "engine/transport/bus_connection.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/transport/call_workers.h"

namespace engine::transport {

namespace {

// No time-out of the bus's own: a job may keep its caller for as long as it
// runs; a peer that goes away is reported by the bus at once.
constexpr std::uint64_t kBusNoTimeout = UINT64_MAX;

// How often a waiting call looks whether its loop is still there.
constexpr auto kLoopCheck = std::chrono::milliseconds(100);

struct Waiter {
  std::mutex mutex;
  std::condition_variable ready;
  bool done = false;
  std::optional<sdbus::MethodReply> reply;
  std::optional<sdbus::Error> error;
  // The caller stopped waiting; the reply goes to `late`.
  bool abandoned = false;
  LateReply late;
};

}  // namespace

std::unique_ptr<sdbus::IConnection> OpenSessionBus() {
  try {
    // Started by the bus: answer on that bus, whatever the environment says.
    if (const char* starter = std::getenv("DBUS_STARTER_ADDRESS"); starter != nullptr && *starter != '\0') {
      return sdbus::createSessionBusConnectionWithAddress(starter);
    }
    return sdbus::createSessionBusConnection();
  } catch (const sdbus::Error& error) {
    throw NoBusError("no D-Bus session bus: " + error.getMessage());
  }
}

BusLoop::BusLoop(sdbus::IConnection& connection, std::function<void()> onEnd)
    : connection_(connection), onEnd_(std::move(onEnd)), wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wakeFd_ < 0) throw NoBusError("no event descriptor for the bus loop");
  thread_ = std::thread([this] { Run(); });
}

BusLoop::~BusLoop() {
  Stop();
  ::close(wakeFd_);
}

void BusLoop::Wake() const {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void BusLoop::WakeIfNeeded() const {
  const sdbus::IConnection::PollData data = connection_.getEventLoopPollData();
  if ((data.events & POLLOUT) != 0 || data.timeout_usec != UINT64_MAX) Wake();
}

void BusLoop::Stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  Wake();
  thread_.join();
  running_ = false;
}

// The connection's own loop would not notice a message sent from another
// thread that the socket did not take whole; this one is woken for it.
void BusLoop::Run() {
  threadId_ = std::this_thread::get_id();
  try {
    while (!stopping_.load()) {
      // The calls handed to workers start once the loop has let go of the
      // connection, which their answers need.
      CallWorkers::HeldWakes heldWakes;
      // One step, then back to poll: after a call's answer the socket is
      // most often empty, and reading it again only to learn so would cost a
      // system call per call. What the connection holds already read shows
      // in the poll data (a zero time-out), what the socket holds in poll.
      connection_.processPendingRequest();
      if (stopping_.load()) break;
      const sdbus::IConnection::PollData data = connection_.getEventLoopPollData();
      heldWakes.Release();
      pollfd fds[2] = {{data.fd, data.events, 0}, {wakeFd_, POLLIN, 0}};
      if (::poll(fds, 2, data.getPollTimeout()) < 0 && errno != EINTR) break;
      if (fds[1].revents != 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeFd_, &count, sizeof count);
      }
    }
  } catch (const sdbus::Error&) {
    // The bus went away; the callers learn it from Running().
  }
  running_ = false;
  if (!stopping_.load() && onEnd_) onEnd_();
}

sdbus::MethodReply CallAndWait(const BusLoop& loop, sdbus::IProxy& proxy, const sdbus::MethodCall& call,
                               CallTimeout timeout, LateReply late) {
  const std::string destination = call.getDestination();
  auto waiter = std::make_shared<Waiter>();
  waiter->late = std::move(late);
  try {
    proxy.callMethod(
        call,
        [waiter](sdbus::MethodReply& reply, const sdbus::Error* error) {
          std::unique_lock lock(waiter->mutex);
          if (waiter->abandoned) {
            const LateReply handler = std::move(waiter->late);
            lock.unlock();
            if (!handler || error != nullptr) return;
            try {
              handler(reply);
            } catch (...) {
              // Nothing may leave the loop's handler; the caller has gone.
            }
            return;
          }
          if (error != nullptr) {
            waiter->error = *error;
          } else {
            waiter->reply = reply;
          }
          waiter->done = true;
          waiter->ready.notify_all();
        },
        kBusNoTimeout);
  } catch (const sdbus::Error& error) {
    throw BusCallError(HResultFromBusError(error, destination), error.getName(), error.getMessage());
  }
  loop.Wake();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lock(waiter->mutex);
  while (!waiter->ready.wait_for(lock, kLoopCheck, [&] { return waiter->done; })) {
    if (!loop.Running()) {
      throw BusCallError(RPC_E_DISCONNECTED, {}, "the bus connection was closed during the call");
    }
    if (timeout != kNoTimeout && std::chrono::steady_clock::now() >= deadline) {
      waiter->abandoned = true;
      throw BusCallError(RPC_E_TIMEOUT, {}, "the peer did not answer in time");
    }
  }
  if (waiter->error) {
    const sdbus::Error& error = *waiter->error;
    throw BusCallError(HResultFromBusError(error, destination), error.getName(), error.getMessage());
  }
  return std::move(*waiter->reply);
}

std::unique_ptr<sdbus::IProxy> RemoteObject::NewProxy() const {
  return sdbus::createProxy(loop_->connection(), destination_, path_);
}

sdbus::MethodCall RemoteObject::NewCall(sdbus::IProxy& proxy, const std::string& interface,
                                        const std::string& method) const {
  try {
    return proxy.createMethodCall(interface, method);
  } catch (const sdbus::Error& error) {
    throw BusCallError(HResultFromBusError(error, destination_), error.getName(), error.getMessage());
  }
}

void RemoteObject::SendWithoutReply(sdbus::MethodCall& call) const {
  try {
    call.dontExpectReply();
    call.send(0);
  } catch (const sdbus::Error& error) {
    throw BusCallError(HResultFromBusError(error, destination_), error.getName(), error.getMessage());
  }
  loop_->Wake();
}

bool OffersInterface(const BusLoop& loop, const std::string& destination, const std::string& path,
                     std::string_view interface) {
  try {
    const RemoteObject object(loop, destination, path);
    sdbus::MethodReply reply = object.Call("org.freedesktop.DBus.Introspectable", "Introspect");
    std::string xml;
    reply >> xml;
    return xml.find("<interface name=\"" + std::string(interface) + "\"") != std::string::npos;
  } catch (const BusCallError&) {
    return false;
  } catch (const sdbus::Error&) {
    return false;
  }
}

bool RequestBusName(const BusLoop& loop, const std::string& name, std::string& why) {
  // DBUS_NAME_FLAG_DO_NOT_QUEUE; the replies PRIMARY_OWNER and ALREADY_OWNER.
  constexpr std::uint32_t kDoNotQueue = 4;
  constexpr std::uint32_t kPrimaryOwner = 1;
  constexpr std::uint32_t kAlreadyOwner = 4;
  std::uint32_t result = 0;
  try {
    RemoteObject(loop, "org.freedesktop.DBus", "/org/freedesktop/DBus")
            .Call("org.freedesktop.DBus", "RequestName", name, kDoNotQueue) >>
        result;
  } catch (const BusCallError& error) {
    why = error.what();
    return false;
  }
  if (result == kPrimaryOwner || result == kAlreadyOwner) return true;
  why = "another program owns it";
  return false;
}

void ReleaseBusName(const BusLoop& loop, const std::string& name) {
  try {
    RemoteObject(loop, "org.freedesktop.DBus", "/org/freedesktop/DBus").Call("org.freedesktop.DBus", "ReleaseName", name);
  } catch (const BusCallError&) {
    // The bus is gone, and the name with it.
  }
}

}  // namespace engine::transport
