#pragma once
// The browse job: BrowseDictionary runs the search as a job, like the
// translation jobs, and streams each hit into the host's browsing
// sink; the sink hears done (1) after a complete search, done (0) when the
// session could not be opened or a call of the dictionary server failed.
//
// The creator makes the object with new, takes a reference with AddRef,
// runs it (RunHere, or Start and WaitPumpingMessages) and calls Release.

#include <string>

#include "engine/common/threads.h"
#include "engine/server/host_interfaces.h"
#include "engine/server/request_options.h"

namespace engine {

class EngineSession;

class EngineBrowseThread : public OLECallThread {
 public:
  // A null sink, or one without the browsing-sink interface, leaves the
  // pointer null: every put and the done call then fail.
  EngineBrowseThread(const std::u16string& optionText, const std::u16string& queryText, IUnknown* sinkObject);
  ~EngineBrowseThread() override;

  void Run() override;
  // False when the search was not complete.
  virtual bool Browse() = 0;

  std::u16string query;
  IDictionaryBrowsingSink* sink = nullptr;
};

class MIRELEngineBrowseThread : public EngineBrowseThread {
 public:
  MIRELEngineBrowseThread(const std::u16string& optionText, const std::u16string& queryText, IUnknown* sinkObject);
  ~MIRELEngineBrowseThread() override;

  // Opens the session (done (0) when it cannot be opened), then browses in
  // it. Browsing needs no module context: the engine lock is not taken, so
  // a slow browsing sink or dictionary server holds up no translation.
  void Run() override;
  bool Browse() override;

  EngineSession* session = nullptr;
  TranslationOptions options;
};

}  // namespace engine
