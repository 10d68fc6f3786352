#include "engine/transport/served_objects.h"

#include <vector>

namespace engine::transport {

namespace {

constexpr const char* kClientWatch =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged'";

}  // namespace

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
  auto found = counts_->find(owner_);
  if (found != counts_->end() && --found->second == 0) counts_->erase(found);
}

ObjectServer::~ObjectServer() {
  workers_.JoinAll();
  leftOver_.clear();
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
  if (!module_.LockUnlessSuspended()) throw HResultError(CO_E_SERVER_STOPPING);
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
  return sdbus::ObjectPath(path);
}

PendingCall ObjectServer::Admit(const std::string& owner) {
  std::lock_guard lock(pendingMutex_);
  std::size_t& count = pending_[owner];
  if (count >= kPendingCallsPerClient) throw HResultError(E_OUTOFMEMORY);
  ++count;
  return PendingCall(pendingMutex_, pending_, owner);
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
    std::lock_guard lock(mutex_);
    for (auto it = objects_.begin(); it != objects_.end();) {
      if (it->second.owner == owner) {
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
