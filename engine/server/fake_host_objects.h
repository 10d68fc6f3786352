// Host objects for tests of the engine's jobs and methods, called in
// process: a source answering scripted texts and a sink recording what it is
// given. Header-only; used by tests alone.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/server/engine_lock.h"
#include "engine/server/host_interfaces.h"

namespace engine {

inline bool SettlesAtOne(const std::atomic<ULONG>& refs) {
  for (int i = 0; i < 5000 && refs != 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return refs == 1;
}

// A host object answering IUnknown, IDispatch and one interface of its own.
template <class Interface>
class FakeHostObject : public Interface {
 public:
  FakeHostObject(const IID& iid, bool offersInterface) : iid_(iid), offers_(offersInterface) {}
  // A job gives back its last reference on its own thread, just after its
  // creator woke up; the object must outlive that.
  virtual ~FakeHostObject() { SettlesAtOne(refs); }

  HRESULT QueryInterface(REFIID iid, void** object) override {
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || (offers_ && iid == iid_)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }  // owned by the test
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  std::atomic<ULONG> refs{1};

 private:
  IID iid_;
  bool offers_;
};

// Answers its scripted texts in order; nothing (a failure) once they run out.
struct ScriptedSource : FakeHostObject<ITranslationSource> {
  explicit ScriptedSource(std::vector<std::optional<std::u16string>> script, bool offers = true)
      : FakeHostObject(IID_ITranslationSource, offers), texts(std::move(script)) {}
  HRESULT NextText(BSTR* text) override {
    std::size_t call = calls++;
    if (call >= texts.size() || !texts[call]) return failure;
    *text = SysAllocStringLen(texts[call]->data(), static_cast<UINT>(texts[call]->size()));
    return S_OK;
  }
  std::vector<std::optional<std::u16string>> texts;
  std::size_t calls = 0;
  HRESULT failure = E_FAIL;
};

struct RecordingSink : FakeHostObject<ITranslationSink> {
  explicit RecordingSink(int failPutNumber = -1, bool offers = true)
      : FakeHostObject(IID_ITranslationSink, offers), failPut(failPutNumber) {}
  HRESULT PutText(BSTR text) override {
    if (onPut) onPut();
    if (static_cast<int>(puts.size()) == failPut) return E_FAIL;
    puts.emplace_back(text, SysStringLen(text));
    lockHeldAtPut = g_currentSession != nullptr;
    return S_OK;
  }
  HRESULT Done(LONG flag) override {
    done.push_back(flag);
    sessionOpenAtDone = g_currentSession != nullptr;
    return S_OK;
  }
  int failPut;
  // Runs on the job thread at each put, before anything is recorded.
  std::function<void()> onPut;
  std::vector<std::u16string> puts;
  std::vector<LONG> done;
  bool lockHeldAtPut = false;
  bool sessionOpenAtDone = false;
};

}  // namespace engine
