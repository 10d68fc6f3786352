#pragma once
// What a host needs to use an engine server over the session bus: its
// connection (with the thread that receives replies and calls to its own
// objects), one TranslationEngine object of a server, and the source and
// sink objects it hands to Translate and ScanSentences. Texts are UTF-8.
//
// Every call waits as long as the engine works on it and fails with
// transport::BusCallError carrying the HRESULT; a server that goes away
// gives RPC_E_DISCONNECTED at once.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dbus/org.tavmor.IDictionaryBrowsingSink_adaptor.h"
#include "dbus/org.tavmor.ITranslationSink_adaptor.h"
#include "dbus/org.tavmor.ITranslationSource_adaptor.h"
#include "engine/transport/bus_connection.h"

namespace engine::client {

// The bus name of the engine of a direction, "de-ru" or "ru-de"; empty for
// anything else.
std::string EngineBusName(std::string_view pair);

class HostConnection {
 public:
  // Throws transport::NoBusError when there is no session bus.
  HostConnection();
  ~HostConnection();
  HostConnection(const HostConnection&) = delete;
  HostConnection& operator=(const HostConnection&) = delete;

  sdbus::IConnection& connection() const { return *connection_; }
  const transport::BusLoop& loop() const { return *loop_; }
  // A fresh path for an object this host exports.
  std::string NewObjectPath(std::string_view kind);

 private:
  std::unique_ptr<sdbus::IConnection> connection_;
  std::unique_ptr<transport::BusLoop> loop_;
  std::atomic<unsigned> nextObject_{0};
};

class RemoteEngine {
 public:
  // A new object of the engine at `busName`; the bus starts the server when
  // none runs. Throws BusCallError: REGDB_E_CLASSNOTREG when no server is
  // registered under the name, CO_E_SERVER_EXEC_FAILURE when it would not
  // start.
  static RemoteEngine Create(const HostConnection& host, const std::string& busName);
  RemoteEngine(RemoteEngine&& other) noexcept;
  RemoteEngine& operator=(RemoteEngine&&) = delete;
  // Releases the object; a failure to do so is ignored.
  ~RemoteEngine();

  std::string Features(const std::string& options) const;
  std::string TranslateText(const std::string& options, const std::string& source) const;
  // Paths of objects this host exports; "/" for none.
  void Translate(const std::string& options, const std::string& sourcePath, const std::string& sinkPath) const;
  std::string AlternateWords(const std::string& options, const std::string& currentTranslation) const;
  std::string SetAlternateWord(const std::string& options, const std::string& currentTranslation,
                               const std::string& alternativeToUse) const;
  void ScanSentences(const std::string& options, const std::string& sourcePath, const std::string& sinkPath) const;

  // Dictionary browsing and user-dictionary maintenance.
  std::string GetDictionaryMetaData(const std::string& options) const;
  std::string GetFieldValues(const std::string& options) const;
  std::string GetDictionaryInfo(const std::string& options) const;
  void BrowseDictionary(const std::string& options, const std::string& query, const std::string& sinkPath) const;
  std::string UpdateUserDictionaryEntry(const std::string& options, const std::string& oldEntry,
                                        const std::string& newEntry) const;
  void CreateUserDictionary(const std::string& options, const std::string& name) const;
  void DeleteUserDictionary(const std::string& options, const std::string& name) const;
  std::string ExecuteCommand(const std::string& options, const std::string& request) const;
  void Release();

  // The server's unique name and the object's path.
  const std::string& server() const { return object_->destination(); }
  const std::string& path() const { return object_->path(); }

 private:
  explicit RemoteEngine(transport::RemoteObject object);
  std::string CallForText(const char* method, const std::string& a) const;

  std::optional<transport::RemoteObject> object_;
};

// A source the host exports: each NextText asks `next`; nothing from it
// answers an error, which ends the input of a job.
class HostSource final : public sdbus::AdaptorInterfaces<org::tavmor::ITranslationSource_adaptor> {
 public:
  HostSource(HostConnection& host, std::function<std::optional<std::string>()> next);
  ~HostSource();
  const std::string& path() const { return getObjectPath(); }

 private:
  std::string NextText() override;
  std::function<std::optional<std::string>()> next_;
};

// A sink the host exports.
class HostSink final : public sdbus::AdaptorInterfaces<org::tavmor::ITranslationSink_adaptor> {
 public:
  // `put` may throw to refuse a result (the job then ends with done 0).
  HostSink(HostConnection& host, std::function<void(const std::string&)> put, std::function<void(int)> done);
  ~HostSink();
  const std::string& path() const { return getObjectPath(); }

 private:
  void PutText(const std::string& text) override;
  void Done(const int32_t& flag) override;
  std::function<void(const std::string&)> put_;
  std::function<void(int)> done_;
};

// A browsing sink the host exports.
class HostBrowsingSink final : public sdbus::AdaptorInterfaces<org::tavmor::IDictionaryBrowsingSink_adaptor> {
 public:
  // `put` may throw to refuse an entry (the search of that dictionary ends).
  HostBrowsingSink(HostConnection& host, std::function<void(const std::string&)> put, std::function<void(int)> done);
  ~HostBrowsingSink();
  const std::string& path() const { return getObjectPath(); }

 private:
  void PutEntry(const std::string& entry) override;
  void Done(const int32_t& flag) override;
  std::function<void(const std::string&)> put_;
  std::function<void(int)> done_;
};

}  // namespace engine::client
