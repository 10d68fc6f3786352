#include "engine/server/program/dictionary_server_link.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/common/exceptions.h"
#include "engine/dictionaries/server/dictionary_server_names.h"
#include "engine/server/engine_bus_names.h"
#include "platform/com/server_module.h"

namespace engine {

namespace {

using transport::BusCallError;

const std::string kDataObject(dictserver::kDataObjectInterface);

// A server that is ending refuses new objects until its name is free.
constexpr int kCreateAttempts = 200;
constexpr auto kCreateRetryPause = std::chrono::milliseconds(10);

class BusDataObject final : public DictServerDataObject {
 public:
  explicit BusDataObject(transport::RemoteObject object) : object_(std::move(object)) {}
  ~BusDataObject() override {
    try {
      object_.Call(std::string(kUnknownInterface), "Release");
    } catch (const BusCallError&) {
      // The server has gone: nothing is left to release.
    }
  }

  void SetData(std::string_view format, std::span<const std::uint8_t> block) override {
    try {
      object_.Call(kDataObject, "SetData", std::string(format), std::vector<std::uint8_t>(block.begin(), block.end()));
    } catch (const BusCallError& error) {
      throw HResultException(error.hr());
    }
  }

  std::vector<std::uint8_t> GetData(std::string_view format) override {
    std::vector<std::uint8_t> block;
    try {
      sdbus::MethodReply reply = object_.Call(kDataObject, "GetData", std::string(format));
      reply >> block;
    } catch (const BusCallError& error) {
      throw HResultException(error.hr());
    } catch (const sdbus::Error&) {
      throw HResultException(E_INVALIDARG);  // an answer of another type
    }
    return block;
  }

 private:
  transport::RemoteObject object_;
};

}  // namespace

std::unique_ptr<DictServerDataObject> ConnectDictionaryServer(const transport::BusLoop& loop) {
  const transport::RemoteObject classObject(loop, std::string(dictserver::kDictionaryServerBusName),
                                            std::string(dictserver::kDictionaryServerClassPath));
  for (int attempt = 1;; ++attempt) {
    try {
      sdbus::MethodReply reply = classObject.Call(std::string(kClassFactoryInterface), "CreateInstance");
      sdbus::ObjectPath path;
      reply >> path;
      return std::make_unique<BusDataObject>(transport::RemoteObject(loop, reply.getSender(), path));
    } catch (const BusCallError& error) {
      const bool askAgain = error.hr() == CO_E_SERVER_STOPPING || error.hr() == transport::RPC_E_DISCONNECTED;
      if (!askAgain || attempt == kCreateAttempts) throw HResultException(error.hr());
      std::this_thread::sleep_for(kCreateRetryPause);
    }
  }
}

}  // namespace engine
