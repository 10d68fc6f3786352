#pragma once
// The objects a server makes for its clients. The class object at a fixed
// path answers CreateInstance with the path of a new object, which belongs
// to the caller: only the caller may use it, and it goes when the caller
// releases it or leaves the bus (the rundown of a client that died). Every
// object holds one lock of the server's module for its life, so the
// program ends when the last one has gone.
//
// Objects are destroyed on a worker thread, never inside one of their own
// calls; once unregistered no call of theirs runs any more.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <sdbus-c++/sdbus-c++.h>

#include "dbus/org.tavmor.IClassFactory_adaptor.h"
#include "dbus/org.tavmor.IUnknown_adaptor.h"
#include "engine/transport/bus_errors.h"
#include "engine/transport/call_workers.h"
#include "platform/com/server_module.h"

namespace engine::transport {

class ServedObject {
 public:
  virtual ~ServedObject() = default;
  // Takes the object off the bus; no call of it runs once this returns.
  virtual void Unregister() = 0;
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
  // Only the client that created the object may call it.
  void CheckCaller() {
    const sdbus::Message* call = this->getObject().getCurrentlyProcessedMessage();
    if (call == nullptr || call->getSender() != owner_) throw HResultError(E_ACCESSDENIED);
  }
  ObjectServer& server() { return server_; }

 private:
  void Release() override {
    CheckCaller();
    server_.Release(this->getObjectPath());
  }

  ObjectServer& server_;
  std::string owner_;
};

}  // namespace engine::transport
