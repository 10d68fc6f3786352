/*
 * Connects a host program to translation engine servers on the session bus. HostConnection owns
 * the bus connection and its loop, and it gives out object paths. RemoteEngine::Create asks a
 * server's class object for a new engine, and from then on talks only to the server that answered;
 * each call checks the size of its texts before sending. The host's source and sink objects are
 * registered on the same connection under paths from NewObjectPath, and AnswerFailures turns
 * whatever their callbacks throw into an error answer.
 */
#include "engine/client/engine_client.h"

#include <chrono>
#include <thread>

#include "engine/server/direction_settings.h"
#include "engine/server/engine_bus_names.h"
#include "engine/transport/wire_text.h"
#include "platform/com/server_module.h"

namespace engine::client {

namespace {

using transport::BusCallError;

const std::string kFactory(kClassFactoryInterface);
const std::string kEngine(kTranslationEngineInterface);
const std::string kUnknown(kUnknownInterface);
const std::string kBrowsing(kDictionaryBrowsingInterface);

// A text too large for one call is refused before it is sent: a bus drops
// a connection that sends more than it takes.
void CheckSize(const std::string& text) {
  // Each text is checked on its own; in a call with several texts, the first one that is too large
  // stops the call before anything is sent.
  if (text.size() > transport::kLongestWireText) {
    throw BusCallError(E_OUTOFMEMORY, {}, "the text is too large for one call");
  }
}

// A server that is ending refuses new objects until its name is free; the
// bus then starts a new one. It ends within moments. A server that died
// while asked for an object left nothing behind: asking again starts a new
// one.
constexpr int kCreateAttempts = 200;
constexpr auto kCreateRetryPause = std::chrono::milliseconds(10);

}  // namespace

std::string EngineBusName(std::string_view pair) {
  // Only the two known pairs have a bus name; any other pair gives an empty string.
  if (pair == kGermanToRussian.pairName) return std::string(kGermanToRussian.busName);
  if (pair == kRussianToGerman.pairName) return std::string(kRussianToGerman.busName);
  return {};
}

// ---- connection ----

HostConnection::HostConnection()
    : connection_(transport::OpenSessionBus()), loop_(std::make_unique<transport::BusLoop>(*connection_)) {}

// The destructor body runs before the members are destroyed, so the loop is stopped while the
// connection still exists.
HostConnection::~HostConnection() { loop_->Stop(); }

std::string HostConnection::NewObjectPath(std::string_view kind) {
  // One counter serves every kind, so a Source made first and a Sink made next end in /1 and /2.
  return "/org/tavmor/Host/" + std::string(kind) + "/" + std::to_string(++nextObject_);
}

// ---- engine object ----

RemoteEngine RemoteEngine::Create(const HostConnection& host, const std::string& busName) {
  const transport::RemoteObject classObject(host.loop(), busName, std::string(kEngineClassPath));
  for (int attempt = 1;; ++attempt) {
    try {
      sdbus::MethodReply reply = classObject.Call(kFactory, "CreateInstance");
      sdbus::ObjectPath path;
      reply >> path;
      // Further calls go to this server alone, never to a successor.
      return RemoteEngine(transport::RemoteObject(host.loop(), reply.getSender(), path));
    } catch (const BusCallError& error) {
      const bool askAgain = error.hr() == CO_E_SERVER_STOPPING || error.hr() == transport::RPC_E_DISCONNECTED;
      // With 200 attempts 10 ms apart, a stopping or disconnected server is retried for about two
      // seconds before the last error is passed on. Any other error is thrown at once.
      if (!askAgain || attempt == kCreateAttempts) throw;
      std::this_thread::sleep_for(kCreateRetryPause);
    }
  }
}

RemoteEngine::RemoteEngine(transport::RemoteObject object) : object_(std::move(object)) {}

RemoteEngine::RemoteEngine(RemoteEngine&& other) noexcept : object_(std::move(other.object_)) {
  // A moved-from std::optional stays engaged. Resetting it means the destructor of the moved-from
  // engine finds nothing to release and makes no call.
  other.object_.reset();
}

RemoteEngine::~RemoteEngine() {
  try {
    Release();
  } catch (const BusCallError&) {
    // The server has gone: nothing is left to release.
  }
}

void RemoteEngine::Release() {
  if (!object_) return;
  // The object is taken out and the member emptied before the call. Even if the Release call
  // throws, the engine holds nothing, and a later Release or the destructor sends no second call.
  const transport::RemoteObject object = std::move(*object_);
  object_.reset();
  object.Call(kUnknown, "Release");
}

std::string RemoteEngine::CallForText(const char* method, const std::string& a) const {
  // The one argument is checked and sent unchanged, while TranslateText also passes its source
  // through WireSafe.
  CheckSize(a);
  std::string text;
  object_->Call(kEngine, method, a) >> text;
  return text;
}

std::string RemoteEngine::Features(const std::string& options) const { return CallForText("Features", options); }

std::string RemoteEngine::TranslateText(const std::string& options, const std::string& source) const {
  CheckSize(options);
  CheckSize(source);
  std::string text;
  // Characters the bus would refuse travel as U+FFFD.
  object_->Call(kEngine, "TranslateText", options, transport::WireSafe(source)) >> text;
  return text;
}

void RemoteEngine::Translate(const std::string& options, const std::string& sourcePath,
                             const std::string& sinkPath) const {
  CheckSize(options);
  // Only the options are size-checked; the source and sink travel as object paths, the form in
  // which host objects such as HostSource and HostSink are named on the connection.
  object_->Call(kEngine, "Translate", options, sdbus::ObjectPath(sourcePath), sdbus::ObjectPath(sinkPath));
}

std::string RemoteEngine::AlternateWords(const std::string& options, const std::string& currentTranslation) const {
  CheckSize(options);
  CheckSize(currentTranslation);
  std::string text;
  object_->Call(kEngine, "AlternateWords", options, currentTranslation) >> text;
  return text;
}

std::string RemoteEngine::SetAlternateWord(const std::string& options, const std::string& currentTranslation,
                                           const std::string& alternativeToUse) const {
  CheckSize(options);
  CheckSize(currentTranslation);
  CheckSize(alternativeToUse);
  std::string text;
  object_->Call(kEngine, "SetAlternateWord", options, currentTranslation, alternativeToUse) >> text;
  return text;
}

void RemoteEngine::ScanSentences(const std::string& options, const std::string& sourcePath,
                                 const std::string& sinkPath) const {
  CheckSize(options);
  object_->Call(kEngine, "ScanSentences", options, sdbus::ObjectPath(sourcePath), sdbus::ObjectPath(sinkPath));
}

// ---- dictionaries ----

namespace {

template <class... Texts>
std::string BrowsingText(const transport::RemoteObject& object, const char* method, const Texts&... texts) {
  (CheckSize(texts), ...);
  std::string text;
  object.Call(kBrowsing, method, texts...) >> text;
  return text;
}

}  // namespace

std::string RemoteEngine::GetDictionaryMetaData(const std::string& options) const {
  return BrowsingText(*object_, "GetDictionaryMetaData", options);
}

std::string RemoteEngine::GetFieldValues(const std::string& options) const {
  return BrowsingText(*object_, "GetFieldValues", options);
}

std::string RemoteEngine::GetDictionaryInfo(const std::string& options) const {
  return BrowsingText(*object_, "GetDictionaryInfo", options);
}

void RemoteEngine::BrowseDictionary(const std::string& options, const std::string& query,
                                    const std::string& sinkPath) const {
  CheckSize(options);
  CheckSize(query);
  // Unlike the calls that go through BrowsingText, this one returns no text; its sink is passed as
  // an object path.
  object_->Call(kBrowsing, "BrowseDictionary", options, query, sdbus::ObjectPath(sinkPath));
}

std::string RemoteEngine::UpdateUserDictionaryEntry(const std::string& options, const std::string& oldEntry,
                                                    const std::string& newEntry) const {
  return BrowsingText(*object_, "UpdateUserDictionaryEntry", options, oldEntry, newEntry);
}

void RemoteEngine::CreateUserDictionary(const std::string& options, const std::string& name) const {
  CheckSize(options);
  CheckSize(name);
  object_->Call(kBrowsing, "CreateUserDictionary", options, name);
}

void RemoteEngine::DeleteUserDictionary(const std::string& options, const std::string& name) const {
  CheckSize(options);
  CheckSize(name);
  object_->Call(kBrowsing, "DeleteUserDictionary", options, name);
}

std::string RemoteEngine::ExecuteCommand(const std::string& options, const std::string& request) const {
  return BrowsingText(*object_, "ExecuteCommand", options, request);
}

// ---- host objects ----

HostSource::HostSource(HostConnection& host, std::function<std::optional<std::string>()> next)
    : AdaptorInterfaces(host.connection(), host.NewObjectPath("Source")), next_(std::move(next)) {
  // The adaptor is registered only after next_ is set, so no call can reach it before the callback
  // exists.
  registerAdaptor();
}

// Unregistering in the destructor body stops incoming calls before next_ is destroyed.
HostSource::~HostSource() { unregisterAdaptor(); }

// What a host's function throws must not reach the connection's loop: it
// becomes the error the engine is answered.
template <class Work>
auto AnswerFailures(Work work) {
  try {
    return work();
  } catch (const sdbus::Error&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw transport::HResultError(E_OUTOFMEMORY);
  } catch (...) {
    throw transport::HResultError(E_FAIL);
  }
}

std::string HostSource::NextText() {
  return AnswerFailures([&] {
    std::optional<std::string> text = next_();
    // A callback that gives no text is answered with E_FAIL, and a text longer than one call can
    // carry is answered with E_OUTOFMEMORY. A text that passes both checks is made wire-safe
    // before it is returned.
    if (!text) throw transport::HResultError(E_FAIL);
    if (text->size() > transport::kLongestWireText) throw transport::HResultError(E_OUTOFMEMORY);
    return transport::WireSafe(*text);
  });
}

HostSink::HostSink(HostConnection& host, std::function<void(const std::string&)> put, std::function<void(int)> done)
    : AdaptorInterfaces(host.connection(), host.NewObjectPath("Sink")),
      put_(std::move(put)),
      done_(std::move(done)) {
  registerAdaptor();
}

HostSink::~HostSink() { unregisterAdaptor(); }

void HostSink::PutText(const std::string& text) {
  // put_ runs inside AnswerFailures, so what it throws reaches the engine as an error answer
  // instead of reaching the connection's loop.
  AnswerFailures([&] { put_(text); });
}

void HostSink::Done(const int32_t& flag) {
  AnswerFailures([&] { done_(flag); });
}

HostBrowsingSink::HostBrowsingSink(HostConnection& host, std::function<void(const std::string&)> put,
                                   std::function<void(int)> done)
    : AdaptorInterfaces(host.connection(), host.NewObjectPath("BrowsingSink")),
      put_(std::move(put)),
      done_(std::move(done)) {
  registerAdaptor();
}

HostBrowsingSink::~HostBrowsingSink() { unregisterAdaptor(); }

void HostBrowsingSink::PutEntry(const std::string& entry) {
  // Entries reach put_ as they arrive; the size checks and WireSafe apply only to texts the host
  // sends.
  AnswerFailures([&] { put_(entry); });
}

void HostBrowsingSink::Done(const int32_t& flag) {
  AnswerFailures([&] { done_(flag); });
}

}  // namespace engine::client
