/*
 * Runs a dictionary search as a thread job and reports its end to the host's browsing sink. Run
 * calls Browse and then sends done with 1 for a complete search or 0 when Browse threw; after a
 * throw it also rethrows. The derived thread first opens its own session without a module context.
 * It keeps that session in session only while the search runs.
 */
#include "engine/server/browse_thread.h"

#include <optional>
#include <utility>

#include "engine/common/exceptions.h"
#include "engine/server/engine_session.h"

namespace engine {

namespace {

// The sink's own answer is not looked at.
void Done(IDictionaryBrowsingSink* sink, bool finished) {
  // A null sink makes the done report fail with E_NOINTERFACE instead of being skipped.
  if (sink == nullptr) throw HResultException(E_NOINTERFACE);
  platform::ComPtr<IDictionaryBrowsingSink> held(sink);
  held->Done(static_cast<LONG>(static_cast<unsigned char>(finished ? 1 : 0)));
}

}  // namespace

EngineBrowseThread::EngineBrowseThread(const std::u16string&, const std::u16string& queryText, IUnknown* sinkObject)
    : OLECallThread(INFINITE), query(queryText) {
  void* found = nullptr;
  // The reference QueryInterface adds belongs to sink and is released in the destructor.
  if (sinkObject != nullptr && SUCCEEDED(sinkObject->QueryInterface(IID_IDictionaryBrowsingSink, &found))) {
    sink = static_cast<IDictionaryBrowsingSink*>(found);
  }
}

EngineBrowseThread::~EngineBrowseThread() {
  // exchange leaves sink null once its reference has been released.
  if (sink != nullptr) std::exchange(sink, nullptr)->Release();
}

void EngineBrowseThread::Run() {
  bool complete = false;
  try {
    complete = Browse();
  } catch (...) {
    Done(sink, false);
    throw;
  }
  Done(sink, complete);
}

MIRELEngineBrowseThread::MIRELEngineBrowseThread(const std::u16string& optionText, const std::u16string& queryText,
                                                 IUnknown* sinkObject)
    : EngineBrowseThread(optionText, queryText, sinkObject) {
  // The base constructor ignores the option text; this class keeps it to open the session in Run.
  options.SetOptions(optionText);
}

MIRELEngineBrowseThread::~MIRELEngineBrowseThread() = default;

void MIRELEngineBrowseThread::Run() {
  std::optional<EngineSession> opened;
  try {
    opened.emplace(options, EngineSession::kWithoutContext);
  } catch (...) {
    Done(sink, false);
    throw;
  }
  // The guard is declared after opened, so it is destroyed first. On return or on a throw, session
  // is set back to null before the EngineSession it points to is destroyed.
  struct Unpublish {
    EngineSession*& session;
    ~Unpublish() { session = nullptr; }
  } unpublish{session};
  session = &*opened;
  EngineBrowseThread::Run();
}

bool MIRELEngineBrowseThread::Browse() { return session->BrowseDictionary(query, sink); }

}  // namespace engine
