// A COM object and its class factory for tests of object creation and
// hand-over. Header-only, so that platform tests link nothing more.
#pragma once

#include <atomic>

#include "platform/com/com_types.h"
#include "platform/com/unknown.h"

namespace testkit {

// How many Widgets are alive in this test binary.
inline std::atomic<int> g_live_widgets{0};

// An object with IUnknown and IDispatch. GetTypeInfoCount answers the count
// it was made with, or E_NOTIMPL for none, so a test can tell the object by it.
class Widget final : public IDispatch {
 public:
  explicit Widget(UINT typeInfoCount = 0) : typeInfoCount_(typeInfoCount) { ++g_live_widgets; }
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IDispatch)) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG n = --refs_;
    if (n == 0) delete this;
    return n;
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (typeInfoCount_ == 0) return E_NOTIMPL;
    *count = typeInfoCount_;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

 private:
  ~Widget() { --g_live_widgets; }
  UINT typeInfoCount_;
  std::atomic<ULONG> refs_{0};
};

// Makes Widgets; lives on the test's stack, so Release never deletes it.
// Refuses aggregation; `fail` makes creation fail with E_OUTOFMEMORY.
class WidgetFactory final : public IClassFactory {
 public:
  explicit WidgetFactory(UINT typeInfoCount = 0) : typeInfoCount_(typeInfoCount) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    if (fail) return E_OUTOFMEMORY;
    Widget* widget = new Widget(typeInfoCount_);
    widget->AddRef();
    HRESULT hr = widget->QueryInterface(iid, object);
    widget->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

  std::atomic<ULONG> refs{1};
  bool fail = false;

 private:
  UINT typeInfoCount_;
};

}  // namespace testkit
