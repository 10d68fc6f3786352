#pragma once
// The objects a server makes for its clients. The class object at a fixed
// path answers CreateInstance with the path of a new object, which belongs
// to the caller: only the caller may use it, and it goes when the caller
// releases it or leaves the bus (the rundown of a client that died). Every
// object holds one lock of the server's module for its life, so the
// program ends when the last one has gone.
//
// A call an object answers later (on a worker) holds the object: the object
// stays on the bus until its last answer has been sent, then goes, on a
// worker thread, never inside one of its own calls. A released object
// refuses the calls that come after its release.
//
// Limits per client (a connection): live objects and calls waiting for
// their answer; and calls waiting per user (the peer's uid), so that
// connecting again does not get round the limit. Past them a request is
// refused with E_OUTOFMEMORY, which a client can tell from a failure of the
// server. The calls of a client that has left the bus are dropped before
// they start; one that runs can ask CurrentCallAbandoned() and stop.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <sdbus-c++/sdbus-c++.h>

#include "dbus/org.tavmor.IClassFactory_adaptor.h"
#include "dbus/org.tavmor.IUnknown_adaptor.h"
#include "engine/transport/bus_connection.h"
#include "engine/transport/bus_errors.h"
#include "engine/transport/call_workers.h"
#include "platform/com/server_module.h"

namespace engine::transport {

class ServedObject : public std::enable_shared_from_this<ServedObject> {
 public:
  virtual ~ServedObject() = default;
  // Takes the object off the bus; no call of it runs once this returns.
  virtual void Unregister() = 0;

  // Released, or its client gone: later calls are refused.
  void Retire() { retired_ = true; }
  bool Retired() const { return retired_.load(); }
  // Its client has left the bus: no one waits for the answers of its calls.
  void Abandon() { abandoned_ = true; }
  const std::atomic<bool>& Abandoned() const { return abandoned_; }

 private:
  std::atomic<bool> retired_{false};
  std::atomic<bool> abandoned_{false};
};

// On a worker serving a call of an object: the object's Abandoned flag, set
// once its client has left the bus; null elsewhere.
const std::atomic<bool>* CurrentCallAbandoned();

// Publishes an object's flag as CurrentCallAbandoned for the life of the
// scope.
class AbandonedCallScope {
 public:
  explicit AbandonedCallScope(const ServedObject& object);
  ~AbandonedCallScope();
  AbandonedCallScope(const AbandonedCallScope&) = delete;
  AbandonedCallScope& operator=(const AbandonedCallScope&) = delete;

 private:
  const std::atomic<bool>* outer_;
};

// One call of a client waiting for its answer; counted against the
// client's and its user's limits while it lives (`user` empty while the
// user is not known).
class PendingCall {
 public:
  PendingCall(std::mutex& mutex, std::map<std::string, std::size_t>& counts, std::string owner, std::string user)
      : mutex_(&mutex), counts_(&counts), owner_(std::move(owner)), user_(std::move(user)) {}
  PendingCall(PendingCall&& other) noexcept
      : mutex_(std::exchange(other.mutex_, nullptr)),
        counts_(other.counts_),
        owner_(std::move(other.owner_)),
        user_(std::move(other.user_)) {}
  PendingCall& operator=(PendingCall&&) = delete;
  ~PendingCall();

 private:
  std::mutex* mutex_;
  std::map<std::string, std::size_t>* counts_;
  std::string owner_;
  std::string user_;
};

class ObjectServer {
 public:
  // Makes the object served at `path` for the client `owner`.
  using Factory = std::function<std::unique_ptr<ServedObject>(const std::string& path, const std::string& owner)>;

  ObjectServer(sdbus::IConnection& connection, platform::ServerModule& module);
  // Joins the workers and takes every object and the class object off the bus.
  ~ObjectServer();
  ObjectServer(const ObjectServer&) = delete;
  ObjectServer& operator=(const ObjectServer&) = delete;

  // Watches for clients leaving the bus; before the server's name is taken,
  // so that no client can come and go unseen.
  void WatchClients();
  // Serves the class object at `classPath`; objects get the paths
  // classPath + "/1", "/2", ...
  void ExportClass(const std::string& classPath, Factory factory);
  // Takes the class object off the bus.
  void RevokeClass();
  // The well-known name the server takes. A creation request that finds the
  // server on its way out gives the name back before it is refused, so the
  // refusal reaches the caller only once the bus has let the name go and the
  // caller's next request starts or finds the next server, however long the
  // program takes to give the name back itself.
  void GiveNameBackWhenStopping(std::string name) { busName_ = std::move(name); }

  // The most objects one client may hold, and the most of its calls that
  // may wait for their answers at a time; the most calls of one user's
  // clients together. Every client of a session bus is the same user, so
  // the user's limit leaves room for others beside one client at its own.
  static constexpr std::size_t kObjectsPerClient = 256;
  static constexpr std::size_t kPendingCallsPerClient = 64;
  static constexpr std::size_t kPendingCallsPerUser = 4 * kPendingCallsPerClient;

  // Counts a call of `owner` until its answer is sent; E_OUTOFMEMORY (as
  // HResultError) past the limit.
  PendingCall Admit(const std::string& owner);

  // Called by an object's Release: the object at `path` goes.
  void Release(const std::string& path);
  // Every object of a client that left the bus goes.
  void ReleaseAllOf(const std::string& owner);
  std::size_t LiveObjects() const;

  sdbus::IConnection& connection() const { return connection_; }
  platform::ServerModule& module() const { return module_; }
  CallWorkers& workers() { return workers_; }

 private:
  class ClassObject;

  sdbus::ObjectPath CreateInstance(const std::string& caller);
  void Dispose(std::shared_ptr<ServedObject> object);
  // Asks the bus, without waiting, for the user of a new client.
  void LearnUser(const std::string& client);
  // Sends the bus the release of busName_, without waiting for its answer:
  // the bus takes a connection's messages in order.
  void GiveNameBack();

  sdbus::IConnection& connection_;
  platform::ServerModule& module_;
  CallWorkers workers_;
  std::unique_ptr<ClassObject> classObject_;
  sdbus::Slot clientWatch_;
  std::string classPath_;
  Factory factory_;
  std::uint64_t nextId_ = 0;

  struct Entry {
    std::string owner;
    std::shared_ptr<ServedObject> object;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> objects_;
  // Objects no worker could take for their end; they go with the server.
  std::vector<std::shared_ptr<ServedObject>> leftOver_;
  std::mutex pendingMutex_;
  // Calls waiting, by client and by "uid N".
  std::map<std::string, std::size_t> pending_;
  // The user of each client, as "uid N", once the bus has said; "" while
  // asked.
  std::map<std::string, std::string> users_;
  std::unique_ptr<sdbus::IProxy> busProxy_;
  std::string busName_;
};

// Holds one lock of a module for its life.
class ModuleLock {
 public:
  explicit ModuleLock(platform::ServerModule& module) : module_(module) { module_.Lock(); }
  ~ModuleLock() { module_.Unlock(); }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;

 private:
  platform::ServerModule& module_;
};

// The base of a served object offering `Interfaces` (sdbus-c++ adaptors)
// besides org.tavmor.IUnknown. The derived class registers its adaptor at
// the end of its constructor (registerAdaptor) and calls CheckCaller first
// in each method.
template <class... Interfaces>
class ServedAdaptor : private ModuleLock,
                      public ServedObject,
                      public sdbus::AdaptorInterfaces<org::tavmor::IUnknown_adaptor, Interfaces...> {
 public:
  ServedAdaptor(ObjectServer& server, const std::string& path, std::string owner)
      : ModuleLock(server.module()),
        sdbus::AdaptorInterfaces<org::tavmor::IUnknown_adaptor, Interfaces...>(server.connection(), path),
        server_(server),
        owner_(std::move(owner)) {}

  void Unregister() override { this->unregisterAdaptor(); }
  const std::string& owner() const { return owner_; }

 protected:
  // Only the client that created the object may call it, and only until it
  // has released it.
  void CheckCaller() {
    const sdbus::Message* call = this->getObject().getCurrentlyProcessedMessage();
    if (call == nullptr || call->getSender() != owner_) throw HResultError(E_ACCESSDENIED);
    if (Retired()) throw HResultError(RPC_E_DISCONNECTED);
  }
  ObjectServer& server() { return server_; }

  // Checks the caller, then runs `answer(result)` on a worker, which sends
  // the answer; `loop` is woken after it. The object stays on the bus until
  // then. Throws, so that the bus answers with the error, when the client
  // has too many calls waiting or no thread can take the call.
  template <class Result, class Answer>
  void Defer(Result&& result, const BusLoop& loop, Answer answer) {
    CheckCaller();
    std::shared_ptr<ServedObject> self = this->weak_from_this().lock();
    if (self == nullptr) throw HResultError(RPC_E_DISCONNECTED);
    struct Call {
      Result result;
      Answer answer;
      std::shared_ptr<ServedObject> self;
      PendingCall pending;
      const BusLoop* loop;
      void operator()() {
        // No one waits for the answer: the call is dropped unanswered.
        if (self->Abandoned().load()) return;
        // The answer is sent from this thread: the loop must see to what the
        // socket did not take.
        struct WakeLoop {
          const BusLoop* loop;
          ~WakeLoop() { loop->WakeIfNeeded(); }
        } wakeLoop{loop};
        AbandonedCallScope scope(*self);
        answer(result);
      }
    } call{std::move(result), std::move(answer), std::move(self), server_.Admit(owner_), &loop};
    if (!server_.workers().TryRun(owner_, call)) throw HResultError(E_OUTOFMEMORY);
  }

  // As Defer, but answers here, on the loop thread, when the client has no
  // earlier call waiting or running and `take()` gives at once all that
  // `answer` will wait for (what it gives is held until the answer has
  // gone). A hand-off to a worker costs more than a short call: a wake-up
  // and two task switches. Only for work that needs no reply from the bus,
  // which the loop, busy with it, could not deliver.
  template <class Result, class Take, class Answer>
  void AnswerHereOrDefer(Result&& result, const BusLoop& loop, Take take, Answer answer) {
    CheckCaller();
    if (loop.OnLoopThread() && server_.workers().ClientIdle(owner_)) {
      if (auto held = take()) {
        AbandonedCallScope scope(*this);
        answer(result);
        return;
      }
    }
    Defer(std::move(result), loop, std::move(answer));
  }

 private:
  void Release() override {
    CheckCaller();
    server_.Release(this->getObjectPath());
  }

  ObjectServer& server_;
  std::string owner_;
};

}  // namespace engine::transport
