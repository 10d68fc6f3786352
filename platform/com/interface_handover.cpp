/*
 * Hands an interface to another thread without proxies. CoMarshalInterThreadInterfaceInStream asks
 * the object for the interface and wraps that reference in a HandoverStream.
 * CoGetInterfaceAndReleaseStream asks the held object again for the caller's interface, then
 * releases the stream. The stream owns one reference to the object, which its destructor drops
 * when the stream's own count reaches zero.
 */
#include "platform/com/interface_handover.h"

#include <atomic>

#include "platform/com/apartment.h"

namespace {

class HandoverStream final : public IStream {
 public:
  explicit HandoverStream(IUnknown* object) : object_(object) {}

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IStream)) {
      *object = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    ULONG count = --references_;
    if (count == 0) delete this;
    return count;
  }

  IUnknown* object() const { return object_; }

 private:
  ~HandoverStream() {
    if (object_ != nullptr) object_->Release();
  }

  // Starts at 1 for the reference given to the creator. It is atomic since the stream is made on
  // one thread and released on another.
  std::atomic<ULONG> references_{1};
  IUnknown* object_;
};

}  // namespace

extern "C" {

HRESULT CoMarshalInterThreadInterfaceInStream(REFIID iid, IUnknown* object, IStream** stream) {
  if (stream == nullptr) return E_POINTER;
  *stream = nullptr;
  if (object == nullptr) return E_INVALIDARG;
  if (!platform::ThreadMayCallComponents()) return CO_E_NOTINITIALIZED;
  IUnknown* asked = nullptr;
  HRESULT hr = object->QueryInterface(iid, reinterpret_cast<void**>(&asked));
  if (FAILED(hr)) return hr;
  *stream = new HandoverStream(asked);
  return S_OK;
}

HRESULT CoGetInterfaceAndReleaseStream(IStream* stream, REFIID iid, void** object) {
  if (object == nullptr) {
    if (stream != nullptr) stream->Release();
    return E_POINTER;
  }
  *object = nullptr;
  if (stream == nullptr) return E_INVALIDARG;
  // Only streams made by CoMarshalInterThreadInterfaceInStream hold an object. Any other IStream
  // gets E_INVALIDARG and is still released below.
  auto* handover = dynamic_cast<HandoverStream*>(stream);
  HRESULT hr = E_INVALIDARG;
  if (handover != nullptr) {
    hr = platform::ThreadMayCallComponents() ? handover->object()->QueryInterface(iid, object)
                                             : CO_E_NOTINITIALIZED;
  }
  // Released only after the query, so the caller's new reference keeps the object alive when the
  // stream's own reference goes.
  stream->Release();
  return hr;
}

}  // extern "C"
