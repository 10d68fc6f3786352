#include "engine/server/job_threads.h"

#include <optional>

#include "engine/common/code_page_codec.h"
#include "engine/server/engine_lock.h"
#include "engine/server/text_translation.h"
#include "platform/com/bstr.h"

namespace engine {

namespace {

template <class Interface>
Interface* QueryHostInterface(IDispatch* object, const IID& iid) {
  void* found = nullptr;
  if (object == nullptr || FAILED(object->QueryInterface(iid, &found))) return nullptr;
  return static_cast<Interface*>(found);
}

template <class Interface>
platform::ComPtr<Interface> Referenced(Interface* pointer) {
  if (pointer == nullptr) throw HResultException(E_NOINTERFACE);
  return platform::ComPtr<Interface>(pointer);
}

template <class Interface>
void ReleaseHostInterface(Interface*& pointer) {
  if (pointer != nullptr) std::exchange(pointer, nullptr)->Release();
}

// Opens the job's session once, before any text is read, to see that it
// can be opened and that `check` lets it go on; else the job fails, and
// `answerFailure` may first tell the host why. The loop then holds the
// engine only while it translates a text (a session per text), so that the
// jobs of other clients take turns with it, and no host that is slow to
// give or take a text holds the others up.
template <class Job, class Loop, class Check, class Failure>
void RunInSession(Job& job, Loop loop, Check check, Failure answerFailure) {
  try {
    EngineSessionGuard session(job.options);
    check(session);
  } catch (const BrunhaltException& failure) {
    try {
      answerFailure(failure);
    } catch (...) {
      // The host hears of the failure through Done all the same.
    }
    job_calls::Done(job.sink, false);
    throw;
  } catch (...) {
    job_calls::Done(job.sink, false);
    throw;
  }
  loop();
}

// RPC_E_DISCONNECTED: the caller has left.
constexpr HRESULT kCallerGone = static_cast<HRESULT>(0x80010108u);

thread_local const std::atomic<bool>* t_callerGone = nullptr;

void StopIfCallerGone(const std::atomic<bool>* gone) {
  if (gone != nullptr && gone->load()) throw HResultException(kCallerGone);
}

}  // namespace

CallerGoneScope::CallerGoneScope(const std::atomic<bool>* gone) : outer_(std::exchange(t_callerGone, gone)) {}

CallerGoneScope::~CallerGoneScope() { t_callerGone = outer_; }

const std::atomic<bool>* CallerGoneScope::Current() { return t_callerGone; }

SilentException::SilentException() : BrunhaltException(0) { OnConstructed(); }

std::string SilentException::Message() const { return "Silent Exception"; }

namespace job_calls {

// RPC_E_TIMEOUT: the host did not answer within the engine's wait.
constexpr HRESULT kHostCallTimedOut = static_cast<HRESULT>(0x8001011Fu);

const char* const kTextTooLongMessage =
    "A text of the source could not be taken (longer than 16 MiB of UTF-8, or out of memory); "
    "the translation stopped before it";

std::u16string NextText(ITranslationSource* source, bool& endOfInput) {
  try {
    platform::ComPtr<ITranslationSource> held = Referenced(source);
    BSTR text = nullptr;
    HRESULT hr = held->NextText(&text);
    if (FAILED(hr)) {
      SysFreeString(text);
      throw HResultException(hr);
    }
    std::u16string result;
    if (SysStringLen(text) != 0) {
      std::u16string_view all(text, SysStringLen(text));
      result = all.substr(0, all.find(u'\0'));
    }
    SysFreeString(text);
    return result;
  } catch (const HResultException& error) {
    // A source that stopped answering, or whose text could not be taken, is
    // no end of its input: the job fails, or the host would take a part of
    // its text for all of it.
    if (error.hr() == kHostCallTimedOut) throw;
    if (error.hr() == E_OUTOFMEMORY) throw SourceTextLost(kTextTooLongMessage);
    endOfInput = true;
    return {};
  } catch (...) {
    endOfInput = true;
    return {};
  }
}

void PutText(ITranslationSink* sink, const std::u16string& text) {
  platform::ComPtr<ITranslationSink> held = Referenced(sink);
  BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (copy == nullptr) throw HResultException(E_OUTOFMEMORY);
  HRESULT hr = held->PutText(copy);
  SysFreeString(copy);
  ThrowIfFailed(hr);
}

void Done(ITranslationSink* sink, bool finished) {
  platform::ComPtr<ITranslationSink> held = Referenced(sink);
  held->Done(static_cast<LONG>(static_cast<unsigned char>(finished ? 1 : 0)));
}

void TellFailure(ITranslationSink* sink, const SourceTextLost& failure) {
  try {
    PutText(sink, ErrorsElement(AnsiToWide(failure.Message())));
  } catch (...) {
    // Done tells the host all the same.
  }
  Done(sink, false);
}

}  // namespace job_calls

// ---- generic loops ----

EngineTranslationThread::EngineTranslationThread(const std::u16string&, IDispatch* sourceObject,
                                                 IDispatch* sinkObject)
    : OLECallThread(INFINITE),
      source(QueryHostInterface<ITranslationSource>(sourceObject, IID_ITranslationSource)),
      sink(QueryHostInterface<ITranslationSink>(sinkObject, IID_ITranslationSink)),
      callerGone(CallerGoneScope::Current()) {}

EngineTranslationThread::~EngineTranslationThread() {
  ReleaseHostInterface(sink);
  ReleaseHostInterface(source);
}

void EngineTranslationThread::Run() {
  bool endOfInput = false;
  try {
    while (!endOfInput) {
      StopIfCallerGone(callerGone);
      std::u16string text = job_calls::NextText(source, endOfInput);
      if (endOfInput || text.empty()) break;
      job_calls::PutText(sink, ProcessText(text));
    }
    job_calls::Done(sink, true);
  } catch (const SourceTextLost& lost) {
    job_calls::TellFailure(sink, lost);
    throw;
  } catch (...) {
    job_calls::Done(sink, false);
    throw;
  }
}

EngineScanSentencesThread::EngineScanSentencesThread(const std::u16string&, IDispatch* sourceObject,
                                                     IDispatch* sinkObject)
    : OLECallThread(INFINITE),
      source(QueryHostInterface<ITranslationSource>(sourceObject, IID_ITranslationSource)),
      sink(QueryHostInterface<ITranslationSink>(sinkObject, IID_ITranslationSink)),
      callerGone(CallerGoneScope::Current()) {}

EngineScanSentencesThread::~EngineScanSentencesThread() {
  ReleaseHostInterface(sink);
  ReleaseHostInterface(source);
}

void EngineScanSentencesThread::Run() {
  bool endOfInput = false;
  std::u16string collected;
  std::size_t consumed = 0;
  try {
    while (!endOfInput) {
      StopIfCallerGone(callerGone);
      collected += job_calls::NextText(source, endOfInput);
      if (endOfInput || collected.empty()) break;
      job_calls::PutText(sink, ProcessText(collected, consumed));
    }
    job_calls::Done(sink, true);
  } catch (const SourceTextLost& lost) {
    job_calls::TellFailure(sink, lost);
    throw;
  } catch (...) {
    job_calls::Done(sink, false);
    throw;
  }
}

// ---- engine jobs ----

MIRELEngineTranslationThread::MIRELEngineTranslationThread(const std::u16string& optionText,
                                                           IDispatch* sourceObject, IDispatch* sinkObject)
    : EngineTranslationThread(optionText, sourceObject, sinkObject) {
  options.SetOptions(optionText);
}

MIRELEngineTranslationThread::~MIRELEngineTranslationThread() = default;

void MIRELEngineTranslationThread::Run() {
  // A dictionary that cannot be opened, or a user dictionary named but not
  // there, is named to the host in an Errors element before the job fails.
  RunInSession(
      *this, [this] { EngineTranslationThread::Run(); },
      [](EngineSessionGuard& session) { session.RequireUserDictionaries(); },
      [this](const BrunhaltException& failure) {
        job_calls::PutText(sink, ErrorsElement(AnsiToWide(failure.Message())));
      });
}

std::u16string MIRELEngineTranslationThread::ProcessText(const std::u16string& text) {
  if (broken) throw SilentException();
  EngineSessionGuard session(options);
  struct Unpublish {
    EngineSessionGuard*& guard;
    ~Unpublish() { guard = nullptr; }
  } unpublish{guard};
  guard = &session;
  // The job's failed texts count across its sessions.
  g_currentSession->failureCount = failedTexts;
  std::u16string result = session.Translate(text, broken);
  failedTexts = g_currentSession->failureCount;
  return result;
}

MirelEngineScanSentencesThread::MirelEngineScanSentencesThread(const std::u16string& optionText,
                                                               IDispatch* sourceObject, IDispatch* sinkObject)
    : EngineScanSentencesThread(optionText, sourceObject, sinkObject) {
  options.SetOptions(optionText);
}

MirelEngineScanSentencesThread::~MirelEngineScanSentencesThread() = default;

void MirelEngineScanSentencesThread::Run() {
  RunInSession(
      *this, [this] { EngineScanSentencesThread::Run(); }, [](EngineSessionGuard&) {},
      [](const BrunhaltException&) {});
}

std::u16string MirelEngineScanSentencesThread::ProcessText(const std::u16string& collected, std::size_t& consumed) {
  consumed = collected.size();
  return {};
}

}  // namespace engine
