#include "engine/transport/served_objects.h"

#include <algorithm>
#include <vector>

namespace engine::transport {

namespace {

constexpr const char* kClientWatch =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged'";

thread_local const std::atomic<bool>* t_callAbandoned = nullptr;

}  // namespace

const std::atomic<bool>* CurrentCallAbandoned() { return t_callAbandoned; }

AbandonedCallScope::AbandonedCallScope(const ServedObject& object)
    : outer_(std::exchange(t_callAbandoned, &object.Abandoned())) {}

AbandonedCallScope::~AbandonedCallScope() { t_callAbandoned = outer_; }

class ObjectServer::ClassObject final : public sdbus::AdaptorInterfaces<org::tavmor::IClassFactory_adaptor> {
 public:
  ClassObject(ObjectServer& server, const std::string& path)
      : sdbus::AdaptorInterfaces<org::tavmor::IClassFactory_adaptor>(server.connection(), path), server_(server) {
    registerAdaptor();
  }
  ~ClassObject() { unregisterAdaptor(); }

 private:
  sdbus::ObjectPath CreateInstance() override {
    const sdbus::Message* call = getObject().getCurrentlyProcessedMessage();
    return server_.CreateInstance(call != nullptr ? call->getSender() : std::string());
  }

  ObjectServer& server_;
};

ObjectServer::ObjectServer(sdbus::IConnection& connection, platform::ServerModule& module)
    : connection_(connection), module_(module) {}

PendingCall::~PendingCall() {
  if (mutex_ == nullptr) return;
  std::lock_guard lock(*mutex_);
  // A client that left had its calls taken off the counts then.
  auto owner = counts_->find(owner_);
  if (owner == counts_->end()) return;
  if (--owner->second == 0) counts_->erase(owner);
  auto user = user_.empty() ? counts_->end() : counts_->find(user_);
  if (user != counts_->end() && --user->second == 0) counts_->erase(user);
}

ObjectServer::~ObjectServer() {
  workers_.JoinAll();
  leftOver_.clear();
  busProxy_.reset();
  RevokeClass();
  std::map<std::string, Entry> left;
  {
    std::lock_guard lock(mutex_);
    left.swap(objects_);
  }
  for (auto& [path, entry] : left) entry.object->Unregister();
  left.clear();
  clientWatch_.reset();
}

void ObjectServer::WatchClients() {
  clientWatch_ = connection_.addMatch(kClientWatch, [this](sdbus::Message& signal) {
    std::string name, oldOwner, newOwner;
    signal >> name >> oldOwner >> newOwner;
    // A unique name that lost its owner: the client has left the bus.
    if (!name.empty() && name.front() == ':' && newOwner.empty()) ReleaseAllOf(name);
  });
}

void ObjectServer::ExportClass(const std::string& classPath, Factory factory) {
  classPath_ = classPath;
  factory_ = std::move(factory);
  classObject_ = std::make_unique<ClassObject>(*this, classPath);
}

void ObjectServer::RevokeClass() { classObject_.reset(); }

sdbus::ObjectPath ObjectServer::CreateInstance(const std::string& caller) {
  if (caller.empty()) throw HResultError(E_UNEXPECTED);
  // The last object has gone: this server is on its way out, and the
  // caller must ask again to reach the next one. Otherwise the server is
  // kept alive until the new object holds locks of its own.
  if (!module_.LockUnlessSuspended()) {
    GiveNameBack();
    throw HResultError(CO_E_SERVER_STOPPING);
  }
  struct CreationLock {
    platform::ServerModule& module;
    ~CreationLock() { module.Unlock(); }
  } creationLock{module_};
  std::string path;
  {
    std::lock_guard lock(mutex_);
    std::size_t held = 0;
    for (const auto& [objectPath, entry] : objects_) held += entry.owner == caller ? 1 : 0;
    if (held >= kObjectsPerClient) throw HResultError(E_OUTOFMEMORY);
    path = classPath_ + "/" + std::to_string(++nextId_);
  }
  std::shared_ptr<ServedObject> object = factory_(path, caller);
  {
    std::lock_guard lock(mutex_);
    objects_[path] = {caller, std::move(object)};
  }
  LearnUser(caller);
  return sdbus::ObjectPath(path);
}

void ObjectServer::GiveNameBack() {
  if (busName_.empty()) return;
  try {
    if (busProxy_ == nullptr) busProxy_ = sdbus::createProxy(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    sdbus::MethodCall call = busProxy_->createMethodCall("org.freedesktop.DBus", "ReleaseName");
    call << busName_;
    call.dontExpectReply();
    call.send(0);
  } catch (const sdbus::Error&) {
    // The bus is gone, and the name with it.
  }
}

// The reply comes on the loop thread before any later call of the client:
// the bus answers this request before it passes on the reply that gives
// the client its object.
void ObjectServer::LearnUser(const std::string& client) {
  {
    std::lock_guard lock(pendingMutex_);
    if (!users_.emplace(client, std::string()).second) return;
  }
  try {
    if (busProxy_ == nullptr) busProxy_ = sdbus::createProxy(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    sdbus::MethodCall call = busProxy_->createMethodCall("org.freedesktop.DBus", "GetConnectionUnixUser");
    call << client;
    busProxy_->callMethod(call, [this, client](sdbus::MethodReply& reply, const sdbus::Error* error) {
      std::uint32_t uid = 0;
      if (error != nullptr) return;
      try {
        reply >> uid;
      } catch (const sdbus::Error&) {
        return;
      }
      std::lock_guard lock(pendingMutex_);
      auto found = users_.find(client);
      if (found != users_.end()) found->second = "uid " + std::to_string(uid);
    });
  } catch (const sdbus::Error&) {
    // Unknown, the client is held to its own limit alone.
  }
}

PendingCall ObjectServer::Admit(const std::string& owner) {
  std::lock_guard lock(pendingMutex_);
  auto known = users_.find(owner);
  const std::string user = known != users_.end() ? known->second : std::string();
  auto count = [this](const std::string& key) {
    auto found = pending_.find(key);
    return found == pending_.end() ? std::size_t{0} : found->second;
  };
  if (count(owner) >= kPendingCallsPerClient) throw HResultError(E_OUTOFMEMORY);
  if (!user.empty() && count(user) >= kPendingCallsPerUser) throw HResultError(E_OUTOFMEMORY);
  ++pending_[owner];
  if (!user.empty()) ++pending_[user];
  return PendingCall(pendingMutex_, pending_, owner, user);
}

void ObjectServer::Release(const std::string& path) {
  std::shared_ptr<ServedObject> object;
  {
    std::lock_guard lock(mutex_);
    auto found = objects_.find(path);
    if (found == objects_.end()) return;
    object = std::move(found->second.object);
    objects_.erase(found);
  }
  Dispose(std::move(object));
}

void ObjectServer::ReleaseAllOf(const std::string& owner) {
  std::vector<std::shared_ptr<ServedObject>> gone;
  {
    // Its calls are dropped, so they count no longer, even while they wait
    // for a worker to drop them.
    std::lock_guard lock(pendingMutex_);
    auto calls = pending_.find(owner);
    auto user = users_.find(owner);
    if (calls != pending_.end() && user != users_.end() && !user->second.empty()) {
      auto userCalls = pending_.find(user->second);
      if (userCalls != pending_.end()) {
        userCalls->second -= std::min(userCalls->second, calls->second);
        if (userCalls->second == 0) pending_.erase(userCalls);
      }
    }
    if (calls != pending_.end()) pending_.erase(calls);
    if (user != users_.end()) users_.erase(user);
  }
  {
    std::lock_guard lock(mutex_);
    for (auto it = objects_.begin(); it != objects_.end();) {
      if (it->second.owner == owner) {
        it->second.object->Abandon();
        gone.push_back(std::move(it->second.object));
        it = objects_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (std::shared_ptr<ServedObject>& object : gone) Dispose(std::move(object));
}

std::size_t ObjectServer::LiveObjects() const {
  std::lock_guard lock(mutex_);
  return objects_.size();
}

void ObjectServer::Dispose(std::shared_ptr<ServedObject> object) {
  object->Retire();
  // Not here: this may run inside a call of the object itself. The object
  // goes with the last of its calls waiting for an answer, or here.
  struct Drop {
    std::shared_ptr<ServedObject> object;
    void operator()() {
      if (object.use_count() == 1) object->Unregister();
      object.reset();
    }
  } drop{std::move(object)};
  if (!workers_.TryRun(drop)) {
    std::lock_guard lock(mutex_);
    leftOver_.push_back(std::move(drop.object));
  }
}

}  // namespace engine::transport
