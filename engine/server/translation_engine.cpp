#include "engine/server/translation_engine.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/common/exceptions.h"
#include "engine/common/threads.h"
#include "engine/server/alternate_words.h"
#include "engine/server/browse_thread.h"
#include "engine/server/direction_settings.h"
#include "engine/server/engine_lock.h"
#include "engine/server/exe_module.h"
#include "engine/server/job_threads.h"
#include "engine/server/memory_source_sink.h"
#include "engine/server/request_options.h"

namespace engine {

namespace {

// A null text is the empty one.
std::u16string Text(BSTR text) { return text == nullptr ? std::u16string() : std::u16string(text, SysStringLen(text)); }

BSTR NewText(const std::u16string& text) {
  BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (copy == nullptr) throw HResultException(E_OUTOFMEMORY);
  return copy;
}

// The frame of every call: refused when it comes back in on the thread
// that holds the engine lock, and never left by an exception. `work` keeps
// its guard inside, so the session is closed and the lock left before a
// failure is answered.
template <class Work>
HRESULT Call(Work work) {
  if (EngineLockHeldByCallingThread()) return RPC_E_CALL_REJECTED;
  try {
    work();
    return S_OK;
  } catch (...) {
    return RPC_E_SERVERFAULT;
  }
}

// Runs a created job to its end on the calling thread, which would only
// wait for it; the job gives back its own reference at the end.
void RunJob(OLECallThread* job) {
  job->AddRef();
  job->RunHere();
  job->Release();
}

template <class Interface>
struct Held {
  Interface* pointer = nullptr;
  ~Held() {
    if (pointer != nullptr) pointer->Release();
  }
};

}  // namespace

CLSID TranslationEngineClsid() { return *platform::ParseGuid(kDirection.clsid); }

HRESULT TranslationEngine::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  TranslationEngine* engine = nullptr;
  try {
    engine = new TranslationEngine;
  } catch (...) {
    return E_OUTOFMEMORY;
  }
  engine->AddRef();
  const HRESULT hr = engine->QueryInterface(iid, object);
  engine->Release();
  return hr;
}

namespace {
std::atomic<int> g_liveEngines{0};
}  // namespace

TranslationEngine::TranslationEngine() {
  ExeModule().Lock();
  ++g_liveEngines;
}

// The module's context outlives the sessions of the engine's objects, not
// the last of them: so the server ends with it closed.
TranslationEngine::~TranslationEngine() {
  if (--g_liveEngines == 0) CloseIdleContext();
  ExeModule().Unlock();
}

HRESULT TranslationEngine::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IZQSTranslationEngine) {
    *object = static_cast<IZQSTranslationEngine*>(this);
  } else if (iid == IID_IZQSDictionaryBrowsing) {
    *object = static_cast<IZQSDictionaryBrowsing*>(this);
  } else if (iid == IID_ISupportErrorInfo) {
    *object = static_cast<ISupportErrorInfo*>(this);
  } else {
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG TranslationEngine::AddRef() { return static_cast<ULONG>(++refCount_); }

ULONG TranslationEngine::Release() {
  const LONG count = --refCount_;
  if (count == 0) delete this;
  return static_cast<ULONG>(count);
}

HRESULT TranslationEngine::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT TranslationEngine::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT TranslationEngine::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT TranslationEngine::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

// ---- IZQSTranslationEngine ----

HRESULT TranslationEngine::Features(BSTR curOptions, BSTR* features) {
  if (features == nullptr) return E_POINTER;
  *features = nullptr;
  return Call([&] {
    TranslationOptions options;
    options.SetOptions(Text(curOptions));
    EngineSessionGuard guard(options);
    *features = NewText(guard.Features());
  });
}

HRESULT TranslationEngine::Translate(BSTR options, IDispatch* translationSource, IDispatch* translationSink) {
  return Call([&] { RunJob(new MIRELEngineTranslationThread(Text(options), translationSource, translationSink)); });
}

HRESULT TranslationEngine::TranslateText(BSTR options, BSTR source, BSTR* translation) {
  if (translation == nullptr) return E_POINTER;
  *translation = nullptr;
  return Call([&] {
    // The job's guards (one to check the session, one for the text) take the
    // engine in one turn, which looks at the dictionary files once.
    const EngineTurn turn = EngineTurn::Wait();
    Event done;
    auto* memorySource = new MemoryTranslationSource;
    Held<IDispatch> sourceDispatch;
    memorySource->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sourceDispatch.pointer));
    memorySource->SetText(Text(source));
    auto* memorySink = new MemoryTranslationSink(done.Handle());
    Held<IDispatch> sinkDispatch;
    memorySink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sinkDispatch.pointer));
    ThrowIfFailed(Translate(options, sourceDispatch.pointer, sinkDispatch.pointer));
    // The job has ended: its sink has been told by now, or never will be.
    WaitAlertable(done.Handle(), 0);
    ThrowIfFailed(memorySink->TakeText(translation));
  });
}

HRESULT TranslationEngine::AlternateWords(BSTR options, BSTR currentTranslation, BSTR* alternates) {
  if (alternates == nullptr) return E_POINTER;
  *alternates = nullptr;
  return Call([&] {
    TranslationOptions callOptions;
    callOptions.SetOptions(Text(options));
    AlternateWordsRequest request;
    request.Read(Text(currentTranslation));
    EngineSessionGuard guard(callOptions);
    *alternates = NewText(guard.AlternateWords(request));
  });
}

HRESULT TranslationEngine::SetAlternateWord(BSTR, BSTR, BSTR, BSTR* newTranslation) {
  if (newTranslation == nullptr) return E_POINTER;
  *newTranslation = nullptr;
  return S_OK;
}

HRESULT TranslationEngine::ScanSentences(BSTR options, IDispatch* translationSource, IDispatch* translationSink) {
  return Call(
      [&] { RunJob(new MirelEngineScanSentencesThread(Text(options), translationSource, translationSink)); });
}

// ---- IZQSDictionaryBrowsing ----

namespace {

thread_local std::string t_failureDetail;

// The frame of the synchronous dictionary methods: as Call, but a failure
// the engine reported with its own code (a dictionary that exists already,
// a name refused, the server's refusal) reaches the host with that code,
// and its words with TakeFailureDetail.
template <class Work>
HRESULT DictionaryCall(Work work) {
  t_failureDetail.clear();
  if (EngineLockHeldByCallingThread()) return RPC_E_CALL_REJECTED;
  try {
    work();
    return S_OK;
  } catch (const HResultException& failure) {
    if (!FAILED(failure.hr())) return RPC_E_SERVERFAULT;
    t_failureDetail = failure.detail();
    return failure.hr();
  } catch (...) {
    return RPC_E_SERVERFAULT;
  }
}

// Opens the call's session and stores what `work` answers in it.
template <class Work>
HRESULT DictionaryText(BSTR options, BSTR* result, Work work) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  return DictionaryCall([&] {
    TranslationOptions callOptions;
    callOptions.SetOptions(Text(options));
    EngineSessionGuard guard(callOptions);
    *result = NewText(work(guard));
  });
}

// The changes of user dictionaries are the dictionary server's work and
// need no module context: they run beside the translations, one after the
// other, so that a dictionary server that stops answering holds up no
// translation.
std::mutex& DictionaryChangeLock() {
  static std::mutex lock;
  return lock;
}

template <class Work>
HRESULT DictionaryChange(BSTR options, Work work) {
  return DictionaryCall([&] {
    TranslationOptions callOptions;
    callOptions.SetOptions(Text(options));
    std::lock_guard lock(DictionaryChangeLock());
    EngineSession session(callOptions, EngineSession::kWithoutContext);
    work(session);
  });
}

}  // namespace

std::string TakeFailureDetail() { return std::exchange(t_failureDetail, std::string()); }

HRESULT TranslationEngine::GetDictionaryMetaData(BSTR options, BSTR* result) {
  return DictionaryText(options, result, [](EngineSessionGuard& guard) { return guard.GetDictionaryMetaData(); });
}

HRESULT TranslationEngine::BrowseDictionary(BSTR options, BSTR query, IUnknown* browsingSink) {
  return Call([&] { RunJob(new MIRELEngineBrowseThread(Text(options), Text(query), browsingSink)); });
}

HRESULT TranslationEngine::GetFieldValues(BSTR options, BSTR* result) {
  return DictionaryText(options, result, [](EngineSessionGuard& guard) { return guard.GetFieldValues(); });
}

HRESULT TranslationEngine::GetDictionaryInfo(BSTR options, BSTR* result) {
  return DictionaryText(options, result, [](EngineSessionGuard& guard) { return guard.GetDictionaryInfo(); });
}

HRESULT TranslationEngine::UpdateUserDictionaryEntry(BSTR options, BSTR oldEntry, BSTR newEntry, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  return DictionaryChange(options, [&](EngineSession& session) {
    *result = NewText(session.UpdateUserDictionaryEntry(Text(oldEntry), Text(newEntry)));
  });
}

HRESULT TranslationEngine::CreateUserDictionary(BSTR options, BSTR dictionaryName) {
  return DictionaryChange(options, [&](EngineSession& session) { session.CreateUserDictionary(Text(dictionaryName)); });
}

HRESULT TranslationEngine::DeleteUserDictionary(BSTR options, BSTR dictionaryName) {
  return DictionaryChange(options, [&](EngineSession& session) { session.DeleteUserDictionary(Text(dictionaryName)); });
}

HRESULT TranslationEngine::ExecuteCommand(BSTR options, BSTR request, BSTR* result) {
  return DictionaryText(options, result,
                        [&](EngineSessionGuard& guard) { return guard.ExecuteCommand(Text(request)); });
}

HRESULT TranslationEngine::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IID_IZQSTranslationEngine ? S_OK : S_FALSE;
}

// ---- class object ----

HRESULT TranslationEngineFactory::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
  *object = static_cast<IClassFactory*>(this);
  AddRef();
  return S_OK;
}

ULONG TranslationEngineFactory::AddRef() { return static_cast<ULONG>(++refCount_); }

ULONG TranslationEngineFactory::Release() {
  const LONG count = --refCount_;
  if (count == 0) delete this;
  return static_cast<ULONG>(count);
}

HRESULT TranslationEngineFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  return TranslationEngine::CreateInstance(outer, iid, object);
}

HRESULT TranslationEngineFactory::LockServer(BOOL lock) {
  if (lock) {
    ExeModule().Lock();
  } else {
    ExeModule().Unlock();
  }
  return S_OK;
}

}  // namespace engine
