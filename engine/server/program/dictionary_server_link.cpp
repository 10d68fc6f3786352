#include "engine/server/program/dictionary_server_link.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

// Whether a call that failed may still have done its work on the server.
enum class Asked { kNothing, kSomething };

// The failure of a call to the dictionary server, in words the host can
// show.
[[noreturn]] void Fail(const BusCallError& error, Asked asked) {
  std::string detail = transport::BusCallDetail(error);
  if (error.hr() == transport::RPC_E_TIMEOUT) {
    detail = "the dictionary server did not answer within " +
             std::to_string(DictionaryServerCallTimeout().count()) + " ms (stopped or stuck); " +
             (asked == Asked::kNothing ? "nothing was asked of it, so nothing was changed"
                                       : "whether the change was made is not known");
  } else if (error.hr() == transport::RPC_E_DISCONNECTED) {
    detail = "the dictionary server went away during the call";
  }
  throw HResultException(error.hr(), detail);
}

class BusDataObject final : public DictServerDataObject {
 public:
  explicit BusDataObject(transport::RemoteObject object) : object_(std::move(object)) {}
  ~BusDataObject() override {
    try {
      // A stuck server would not answer this either, but it still has to
      // let the object go once it resumes.
      if (stuck_) {
        object_.Send(std::string(kUnknownInterface), "Release");
      } else {
        object_.Call(std::string(kUnknownInterface), "Release");
      }
    } catch (const BusCallError&) {
      // The server has gone: nothing is left to release.
    }
  }

  void SetData(std::string_view format, std::span<const std::uint8_t> block) override {
    if (stuck_) Fail(*stuck_, Asked::kSomething);
    try {
      object_.Call(kDataObject, "SetData", std::string(format), std::vector<std::uint8_t>(block.begin(), block.end()));
    } catch (const BusCallError& error) {
      Failed(error);
    }
  }

  std::vector<std::uint8_t> GetData(std::string_view format) override {
    if (stuck_) Fail(*stuck_, Asked::kSomething);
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
    Fail(error, Asked::kSomething);
  }

  transport::RemoteObject object_;
  std::optional<BusCallError> stuck_;
};

// An object the server made after the engine stopped waiting for it is no
// one's: it is released as soon as the answer naming it arrives.
void ReleaseLateObject(const transport::BusLoop& loop, sdbus::MethodReply& reply) {
  sdbus::ObjectPath path;
  reply >> path;
  transport::RemoteObject(loop, reply.getSender(), path).Send(std::string(kUnknownInterface), "Release");
}

// The server's class object. A creation that timed out keeps its proxy
// here, for the answer to arrive through, until the factory goes; they are
// few (one per time-out) and small.
class ServerClass {
 public:
  explicit ServerClass(const transport::BusLoop& loop) : loop_(loop) {}

  std::unique_ptr<DictServerDataObject> Create() {
    const transport::CallTimeout timeout = DictionaryServerCallTimeout();
    for (int attempt = 1;; ++attempt) {
      try {
        Made made = CreateInstance(timeout);
        return std::make_unique<BusDataObject>(
            transport::RemoteObject(loop_, std::move(made.server), std::move(made.path), timeout));
      } catch (const BusCallError& error) {
        const bool askAgain = error.hr() == CO_E_SERVER_STOPPING || error.hr() == transport::RPC_E_DISCONNECTED;
        if (!askAgain || attempt == kCreateAttempts) Fail(error, Asked::kNothing);
        std::this_thread::sleep_for(kCreateRetryPause);
      }
    }
  }

 private:
  struct Made {
    std::string server;
    sdbus::ObjectPath path;
  };

  Made CreateInstance(transport::CallTimeout timeout) {
    const std::string server(dictserver::kDictionaryServerBusName);
    std::unique_ptr<sdbus::IProxy> proxy;
    sdbus::MethodCall call;
    try {
      proxy = sdbus::createProxy(loop_.connection(), server, std::string(dictserver::kDictionaryServerClassPath));
      call = proxy->createMethodCall(std::string(kClassFactoryInterface), "CreateInstance");
    } catch (const sdbus::Error& error) {
      throw BusCallError(transport::HResultFromBusError(error, server), error.getName(), error.getMessage());
    }
    try {
      sdbus::MethodReply reply = transport::CallAndWait(
          loop_, *proxy, call, timeout,
          [&loop = loop_](sdbus::MethodReply& late) { ReleaseLateObject(loop, late); });
      Made made{reply.getSender(), {}};
      reply >> made.path;
      return made;
    } catch (const BusCallError& error) {
      if (error.hr() == transport::RPC_E_TIMEOUT) {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(proxy));
      }
      throw;
    }
  }

  const transport::BusLoop& loop_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<sdbus::IProxy>> waiting_;
};

}  // namespace

transport::CallTimeout DictionaryServerCallTimeout() {
  MIRELCache key;
  return transport::CallTimeout(
      key.ReadDword(std::string(kDictionaryServerCallTimeoutValue), kDefaultDictionaryServerCallTimeoutMs));
}

DictServerFactory DictionaryServerFactory(const transport::BusLoop& loop) {
  auto serverClass = std::make_shared<ServerClass>(loop);
  return [serverClass] { return serverClass->Create(); };
}

}  // namespace engine
