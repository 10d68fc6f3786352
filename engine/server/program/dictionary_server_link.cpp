#include "engine/server/program/dictionary_server_link.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/common/exceptions.h"
#include "engine/dictionaries/server/dictionary_server_names.h"
#include "engine/server/engine_bus_names.h"
#include "engine/server/features_document.h"
#include "platform/com/server_module.h"

namespace engine {

namespace {

using transport::BusCallError;

const std::string kDataObject(dictserver::kDataObjectInterface);

// A server that is ending refuses new objects until its name is free.
constexpr int kCreateAttempts = 200;
constexpr auto kCreateRetryPause = std::chrono::milliseconds(10);

// The failure of a call to the dictionary server, in words the host can
// show.
[[noreturn]] void Fail(const BusCallError& error) {
  std::string detail = transport::BusCallDetail(error);
  if (error.hr() == transport::RPC_E_TIMEOUT) {
    detail = "the dictionary server did not answer within " +
             std::to_string(DictionaryServerCallTimeout().count()) + " ms (stopped or stuck); whether the change was made is not known";
  } else if (error.hr() == transport::RPC_E_DISCONNECTED) {
    detail = "the dictionary server went away during the call";
  }
  throw HResultException(error.hr(), detail);
}

class BusDataObject final : public DictServerDataObject {
 public:
  explicit BusDataObject(transport::RemoteObject object) : object_(std::move(object)) {}
  ~BusDataObject() override {
    if (stuck_) return;  // it would not answer this either
    try {
      object_.Call(std::string(kUnknownInterface), "Release");
    } catch (const BusCallError&) {
      // The server has gone: nothing is left to release.
    }
  }

  void SetData(std::string_view format, std::span<const std::uint8_t> block) override {
    if (stuck_) Fail(*stuck_);
    try {
      object_.Call(kDataObject, "SetData", std::string(format), std::vector<std::uint8_t>(block.begin(), block.end()));
    } catch (const BusCallError& error) {
      Failed(error);
    }
  }

  std::vector<std::uint8_t> GetData(std::string_view format) override {
    if (stuck_) Fail(*stuck_);
    std::vector<std::uint8_t> block;
    try {
      sdbus::MethodReply reply = object_.Call(kDataObject, "GetData", std::string(format));
      reply >> block;
    } catch (const BusCallError& error) {
      Failed(error);
    } catch (const sdbus::Error&) {
      throw HResultException(E_INVALIDARG);  // an answer of another type
    }
    return block;
  }

 private:
  // A server that did not answer in time is asked nothing more: the closing
  // calls after a failure would each wait as long again.
  [[noreturn]] void Failed(const BusCallError& error) {
    if (error.hr() == transport::RPC_E_TIMEOUT) stuck_.emplace(error);
    Fail(error);
  }

  transport::RemoteObject object_;
  std::optional<BusCallError> stuck_;
};

}  // namespace

transport::CallTimeout DictionaryServerCallTimeout() {
  MIRELCache key;
  return transport::CallTimeout(
      key.ReadDword(std::string(kDictionaryServerCallTimeoutValue), kDefaultDictionaryServerCallTimeoutMs));
}

std::unique_ptr<DictServerDataObject> ConnectDictionaryServer(const transport::BusLoop& loop) {
  const transport::CallTimeout timeout = DictionaryServerCallTimeout();
  const transport::RemoteObject classObject(loop, std::string(dictserver::kDictionaryServerBusName),
                                            std::string(dictserver::kDictionaryServerClassPath), timeout);
  for (int attempt = 1;; ++attempt) {
    try {
      sdbus::MethodReply reply = classObject.Call(std::string(kClassFactoryInterface), "CreateInstance");
      sdbus::ObjectPath path;
      reply >> path;
      return std::make_unique<BusDataObject>(transport::RemoteObject(loop, reply.getSender(), path, timeout));
    } catch (const BusCallError& error) {
      const bool askAgain = error.hr() == CO_E_SERVER_STOPPING || error.hr() == transport::RPC_E_DISCONNECTED;
      if (!askAgain || attempt == kCreateAttempts) Fail(error);
      std::this_thread::sleep_for(kCreateRetryPause);
    }
  }
}

}  // namespace engine
