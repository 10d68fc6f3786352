#pragma once
// A TranslationEngine as a D-Bus object of one client. Texts arrive and
// leave as UTF-8; host objects arrive as paths on the caller's connection.
// A call runs on one of the server's workers, or on the loop thread when it
// is short and needs only a free engine, and answers when the engine
// returns; the engine lock serves the calls one after the other. A
// failed HRESULT is answered as its D-Bus error.

#include <memory>
#include <string>

#include "dbus/org.tavmor.IZQSDictionaryBrowsing_adaptor.h"
#include "dbus/org.tavmor.IZQSTranslationEngine_adaptor.h"
#include "engine/server/engine_interfaces.h"
#include "engine/transport/bus_connection.h"
#include "engine/transport/served_objects.h"

namespace engine {

class EngineObject final
    : public transport::ServedAdaptor<org::tavmor::IZQSTranslationEngine_adaptor,
                                      org::tavmor::IZQSDictionaryBrowsing_adaptor> {
 public:
  // `engine` is the object's own TranslationEngine; `loop` runs the
  // connection the host objects are called on.
  EngineObject(transport::ObjectServer& server, const transport::BusLoop& loop, const std::string& path,
               std::string owner, platform::ComPtr<IZQSTranslationEngine> engine);
  ~EngineObject() override;

 private:
  void Features(sdbus::Result<std::string>&& result, std::string curOptions) override;
  void Translate(sdbus::Result<>&& result, std::string options, sdbus::ObjectPath translationSource,
                 sdbus::ObjectPath translationSink) override;
  void TranslateText(sdbus::Result<std::string>&& result, std::string options, std::string source) override;
  void AlternateWords(sdbus::Result<std::string>&& result, std::string options,
                      std::string currentTranslation) override;
  void SetAlternateWord(sdbus::Result<std::string>&& result, std::string options, std::string currentTranslation,
                        std::string alternativeToUse) override;
  void ScanSentences(sdbus::Result<>&& result, std::string options, sdbus::ObjectPath translationSource,
                     sdbus::ObjectPath translationSink) override;

  void GetDictionaryMetaData(sdbus::Result<std::string>&& result, std::string options) override;
  void BrowseDictionary(sdbus::Result<>&& result, std::string options, std::string query,
                        sdbus::ObjectPath browsingSink) override;
  void GetFieldValues(sdbus::Result<std::string>&& result, std::string options) override;
  void GetDictionaryInfo(sdbus::Result<std::string>&& result, std::string options) override;
  void UpdateUserDictionaryEntry(sdbus::Result<std::string>&& result, std::string options, std::string oldEntry,
                                 std::string newEntry) override;
  void CreateUserDictionary(sdbus::Result<>&& result, std::string options, std::string dictionaryName) override;
  void DeleteUserDictionary(sdbus::Result<>&& result, std::string options, std::string dictionaryName) override;
  void ExecuteCommand(sdbus::Result<std::string>&& result, std::string options, std::string request) override;

  // The answer of a call: `work`'s result, or the error it throws.
  template <class Result, class Work>
  auto Answering(Work work);
  // Checks the caller, then runs `work` on a worker and answers with what it
  // returns, or with the error it throws.
  template <class Result, class Work>
  void Serve(Result&& result, Work work);
  // The same for a call that needs only the engine's session, neither the
  // host's objects nor the dictionary server: when the engine is free and
  // the call's texts are short, it runs on the loop thread, which would
  // otherwise only hand it on and wait for the next message.
  template <class Result, class Work>
  void ServeInSession(Result&& result, std::size_t textBytes, Work work);
  // Longer calls go to a worker, so that the loop is never held long from
  // what else comes (releases, new objects, clients that leave).
  static constexpr std::size_t kLongestCallOnLoop = 16 * 1024;
  // Translate and ScanSentences: a job on the caller's source and sink.
  using JobMethod = HRESULT (IZQSTranslationEngine::*)(BSTR, IDispatch*, IDispatch*);
  void ServeJob(sdbus::Result<>&& result, std::string options, sdbus::ObjectPath source, sdbus::ObjectPath sink,
                JobMethod method);

  const transport::BusLoop& loop_;
  platform::ComPtr<IZQSTranslationEngine> engine_;
  platform::ComPtr<IZQSDictionaryBrowsing> browsing_;
};

// Makes the object for a client: a new TranslationEngine from the class
// table, wrapped for the bus.
std::unique_ptr<transport::ServedObject> MakeEngineObject(transport::ObjectServer& server,
                                                          const transport::BusLoop& loop, const std::string& path,
                                                          const std::string& owner);

}  // namespace engine
