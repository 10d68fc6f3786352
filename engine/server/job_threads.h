#pragma once
// Job threads: a translation or scanning job pulls texts from the host's
// source, processes each and pushes the results into the host's sink, then
// tells the sink that it is done (1) or failed (0). The generic classes run
// the loop; the engine classes open a session, and so take the engine lock,
// for each text they translate, never while they wait for the host.
//
// The creator makes the object with new, takes a reference with AddRef,
// runs it (RunHere, or Start and WaitPumpingMessages) and calls Release.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/common/exceptions.h"
#include "engine/common/threads.h"
#include "engine/server/host_interfaces.h"
#include "engine/server/request_options.h"

namespace engine {

class EngineSessionGuard;

// Thrown when a job's session has failed too many texts; only its flag (0)
// tells it apart.
class SilentException : public BrunhaltException {
 public:
  SilentException();
  std::string Message() const override;
};

// A text of the source that could not be taken: the job fails, and the
// sink is told why.
class SourceTextLost : public StringException {
 public:
  using StringException::StringException;
};

// What the loops do with the host's objects. Each throws HResultException
// with E_NOINTERFACE for a missing interface.
namespace job_calls {
// The next text; a failure sets `endOfInput` and gives the empty text,
// except a time-out (thrown on as it came) and a text that could not be
// taken (E_OUTOFMEMORY: too long for the bus, or for memory), thrown as
// SourceTextLost.
std::u16string NextText(ITranslationSource* source, bool& endOfInput);
// Throws HResultException for E_OUTOFMEMORY or the sink's failure.
void PutText(ITranslationSink* sink, const std::u16string& text);
// The sink's own result is ignored.
void Done(ITranslationSink* sink, bool finished);
// The failure's message as an Errors element, then done (0).
void TellFailure(ITranslationSink* sink, const SourceTextLost& failure);
}  // namespace job_calls

// The flag that tells the jobs created on this thread that their caller has
// gone (no one waits for their results), published by whoever serves the
// call for as long as it runs; null when there is none.
class CallerGoneScope {
 public:
  explicit CallerGoneScope(const std::atomic<bool>* gone);
  ~CallerGoneScope();
  CallerGoneScope(const CallerGoneScope&) = delete;
  CallerGoneScope& operator=(const CallerGoneScope&) = delete;
  static const std::atomic<bool>* Current();

 private:
  const std::atomic<bool>* outer_;
};

class EngineTranslationThread : public OLECallThread {
 public:
  // Either argument may be null or lack its interface: that pointer stays
  // null.
  EngineTranslationThread(const std::u16string& optionText, IDispatch* sourceObject, IDispatch* sinkObject);
  ~EngineTranslationThread() override;

  // Texts until the first empty one or the source's first failure, each
  // processed and put; then done (1). Any other failure, or the caller gone
  // before the next text: done (0), and the failure goes on.
  void Run() override;
  virtual std::u16string ProcessText(const std::u16string& text) = 0;

  ITranslationSource* source = nullptr;
  ITranslationSink* sink = nullptr;
  // CallerGoneScope::Current() of the creating thread.
  const std::atomic<bool>* callerGone = nullptr;
};

class EngineScanSentencesThread : public OLECallThread {
 public:
  EngineScanSentencesThread(const std::u16string& optionText, IDispatch* sourceObject, IDispatch* sinkObject);
  ~EngineScanSentencesThread() override;

  // Appends each text read to what was read before and hands all of it to
  // ProcessText, until the source fails or the first text is empty.
  void Run() override;
  virtual std::u16string ProcessText(const std::u16string& collected, std::size_t& consumed) = 0;

  ITranslationSource* source = nullptr;
  ITranslationSink* sink = nullptr;
  const std::atomic<bool>* callerGone = nullptr;
};

class MIRELEngineTranslationThread : public EngineTranslationThread {
 public:
  MIRELEngineTranslationThread(const std::u16string& optionText, IDispatch* sourceObject, IDispatch* sinkObject);
  ~MIRELEngineTranslationThread() override;

  // Opens the session once (done (0) when it cannot be opened), then runs
  // the loop.
  void Run() override;
  // The translation in a session of its own (the engine is held for it
  // alone); once the job has counted five failed texts, SilentException
  // instead.
  std::u16string ProcessText(const std::u16string& text) override;

  // The session of the text being translated, or null.
  EngineSessionGuard* guard = nullptr;
  TranslationOptions options;
  bool broken = false;
  std::int32_t failedTexts = 0;
};

class MirelEngineScanSentencesThread : public EngineScanSentencesThread {
 public:
  MirelEngineScanSentencesThread(const std::u16string& optionText, IDispatch* sourceObject, IDispatch* sinkObject);
  ~MirelEngineScanSentencesThread() override;

  void Run() override;
  // Takes everything collected and answers the empty text.
  std::u16string ProcessText(const std::u16string& collected, std::size_t& consumed) override;

  EngineSessionGuard* guard = nullptr;
  TranslationOptions options;
};

}  // namespace engine
