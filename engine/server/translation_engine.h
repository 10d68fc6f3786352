#pragma once
// TranslationEngine, the engine's one class: every call builds its options,
// takes the engine lock through a session guard and does its work inside
// that session; the changes of user dictionaries, which need no module
// context, take a lock of their own instead. Translate and ScanSentences run
// their job on a thread of its own and wait for it, the job taking the
// engine lock for each text it translates (the callers' texts take turns);
// TranslateText runs Translate on the engine's own in-memory source and
// sink.
//
// Nothing leaves a method as an exception: a failure inside a call is
// answered with RPC_E_SERVERFAULT once the session is closed and the lock
// left, and a call that comes back in on the thread holding the lock (a host
// callback) is refused with RPC_E_CALL_REJECTED before it touches anything.

#include <atomic>
#include <string>

#include "engine/server/engine_interfaces.h"
#include "platform/com/guid.h"

namespace engine {

// The class id of this build's TranslationEngine.
CLSID TranslationEngineClsid();

// The words of the failure the last dictionary method answered on the
// calling thread (the file and the cause, a server that did not answer),
// empty when it had none; taken once, so that the server program sends them
// with the code, as an error object would carry them.
std::string TakeFailureDetail();

class TranslationEngine final : public IZQSTranslationEngine,
                                public IZQSDictionaryBrowsing,
                                public ISupportErrorInfo {
 public:
  // The class factory's work: a new object asked for `iid`.
  // CLASS_E_NOAGGREGATION with an outer object.
  static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object);

  TranslationEngine(const TranslationEngine&) = delete;
  TranslationEngine& operator=(const TranslationEngine&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // Late binding is not offered; hosts call the slots.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  HRESULT Features(BSTR curOptions, BSTR* features) override;
  HRESULT Translate(BSTR options, IDispatch* translationSource, IDispatch* translationSink) override;
  HRESULT TranslateText(BSTR options, BSTR source, BSTR* translation) override;
  HRESULT AlternateWords(BSTR options, BSTR currentTranslation, BSTR* alternates) override;
  // Changes nothing: stores a null text and succeeds.
  HRESULT SetAlternateWord(BSTR options, BSTR currentTranslation, BSTR alternativeToUse,
                           BSTR* newTranslation) override;
  HRESULT ScanSentences(BSTR options, IDispatch* translationSource, IDispatch* translationSink) override;

  // The synchronous ones answer a failure the engine reported with its own
  // code with that code; BrowseDictionary reports only through the sink.
  HRESULT GetDictionaryMetaData(BSTR options, BSTR* result) override;
  HRESULT BrowseDictionary(BSTR options, BSTR query, IUnknown* browsingSink) override;
  HRESULT GetFieldValues(BSTR options, BSTR* result) override;
  HRESULT GetDictionaryInfo(BSTR options, BSTR* result) override;
  HRESULT UpdateUserDictionaryEntry(BSTR options, BSTR oldEntry, BSTR newEntry, BSTR* result) override;
  HRESULT CreateUserDictionary(BSTR options, BSTR dictionaryName) override;
  HRESULT DeleteUserDictionary(BSTR options, BSTR dictionaryName) override;
  HRESULT ExecuteCommand(BSTR options, BSTR request, BSTR* result) override;

  // S_OK for IZQSTranslationEngine, S_FALSE for anything else.
  HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

 private:
  // Each object holds one lock of the program's module for its life.
  TranslationEngine();
  ~TranslationEngine();

  std::atomic<LONG> refCount_{0};
};

// The class object of TranslationEngine: creates objects and counts server
// locks on the program's module.
class TranslationEngineFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  HRESULT LockServer(BOOL lock) override;

 private:
  std::atomic<LONG> refCount_{0};
};

}  // namespace engine
