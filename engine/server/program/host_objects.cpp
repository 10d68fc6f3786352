/*
 * Wraps objects that live in a host process and are reached over the bus as COM-style dispatch
 * objects, so engine code can call them like local interfaces. A shared template base holds the
 * reference count and answers interface queries, and Guarded turns any exception from a bus call
 * into an HRESULT. Three thin subclasses each forward their methods as bus calls on one interface.
 * Connect checks that the host offers the interface before it builds a wrapper, and the two public
 * functions build the browsing sink or the translation source and sink.
 */
#include "engine/server/program/host_objects.h"

#include <atomic>
#include <cstdint>

#include "engine/server/engine_bus_names.h"
#include "engine/server/features_document.h"
#include "engine/transport/bus_errors.h"
#include "engine/transport/wire_text.h"

namespace engine {

namespace {

using transport::BusCallError;
using transport::RemoteObject;

// Reference counting, interface queries and the unused late-binding slots
// of a host object reached over the bus.
template <class Interface>
class RemoteHostObject : public Interface {
 public:
  RemoteHostObject(const transport::BusLoop& loop, const std::string& host, const std::string& path,
                   const IID& iid, transport::CallTimeout timeout)
      : remote_(loop, host, path, timeout), iid_(iid) {}
  virtual ~RemoteHostObject() = default;

  // Only IUnknown, IDispatch and the one IID given at construction are answered; any other request
  // leaves *object null and returns E_NOINTERFACE.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != iid_) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return static_cast<ULONG>(++refs_); }
  // refs_ starts at zero, so the first AddRef makes it one; the object deletes itself when Release
  // brings the count back to zero.
  ULONG Release() override {
    const LONG count = --refs_;
    if (count == 0) delete this;
    return static_cast<ULONG>(count);
  }
  // No type information is offered, and GetIDsOfNames and Invoke return E_NOTIMPL, so callers must
  // use the typed interface methods.
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

 protected:
  // Runs one call to the host; its failure, of any kind, as an HRESULT.
  template <class Work>
  HRESULT Guarded(Work work) {
    // The catch order matters: BusCallError already carries its HRESULT, bus errors are mapped
    // using the remote destination, and bad_alloc, which includes oversized text, becomes
    // E_OUTOFMEMORY.
    try {
      work();
      return S_OK;
    } catch (const BusCallError& error) {
      return error.hr();
    } catch (const sdbus::Error& error) {
      return transport::HResultFromBusError(error, remote_.destination());
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }

  RemoteObject remote_;

 private:
  std::atomic<LONG> refs_{0};
  IID iid_;
};

// A null BSTR is sent as an empty string; text whose wire form is longer than kLongestWireText
// throws bad_alloc, which Guarded reports as E_OUTOFMEMORY.
std::string WireText(BSTR text) {
  std::string wire = text == nullptr ? std::string() : transport::ToWire(std::u16string_view(text, SysStringLen(text)));
  if (wire.size() > transport::kLongestWireText) throw std::bad_alloc();
  return wire;
}

class RemoteTranslationSource final : public RemoteHostObject<ITranslationSource> {
 public:
  using RemoteHostObject::RemoteHostObject;
  HRESULT NextText(BSTR* text) override {
    if (text == nullptr) return E_POINTER;
    return Guarded([&] {
      std::string wire;
      remote_.Call(std::string(kTranslationSourceInterface), "NextText") >> wire;
      // The reply is held to the same length limit before it is converted and copied into a BSTR.
      if (wire.size() > transport::kLongestWireText) throw std::bad_alloc();
      const std::u16string value = transport::FromWire(wire);
      BSTR copy = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
      // *text is written only after the allocation succeeds, so on any failure the caller's
      // pointer is left unchanged.
      if (copy == nullptr) throw std::bad_alloc();
      *text = copy;
    });
  }
};

class RemoteTranslationSink final : public RemoteHostObject<ITranslationSink> {
 public:
  using RemoteHostObject::RemoteHostObject;
  HRESULT PutText(BSTR text) override {
    return Guarded([&] { remote_.Call(std::string(kTranslationSinkInterface), "PutText", WireText(text)); });
  }
  HRESULT Done(LONG flag) override {
    // The flag is sent as a 32-bit integer to match the bus call's argument type.
    return Guarded(
        [&] { remote_.Call(std::string(kTranslationSinkInterface), "Done", static_cast<std::int32_t>(flag)); });
  }
};

class RemoteBrowsingSink final : public RemoteHostObject<IDictionaryBrowsingSink> {
 public:
  using RemoteHostObject::RemoteHostObject;
  HRESULT PutEntry(BSTR entry) override {
    return Guarded(
        [&] { remote_.Call(std::string(kDictionaryBrowsingSinkInterface), "PutEntry", WireText(entry)); });
  }
  HRESULT Done(LONG flag) override {
    return Guarded([&] {
      remote_.Call(std::string(kDictionaryBrowsingSinkInterface), "Done", static_cast<std::int32_t>(flag));
    });
  }
};

template <class Remote>
platform::ComPtr<IDispatch> Connect(const transport::BusLoop& loop, const std::string& host, const std::string& path,
                                    std::string_view interface, const IID& iid) {
  // A path equal to kNoObjectPath means the host supplied no object, so an empty pointer is
  // returned instead of an error.
  if (path == kNoObjectPath) return {};
  // The remote object is probed first, so a path that lacks the interface fails here with
  // E_NOINTERFACE rather than on the first call.
  if (!transport::OffersInterface(loop, host, path, interface)) throw transport::HResultError(E_NOINTERFACE);
  return platform::ComPtr<IDispatch>(new Remote(loop, host, path, iid, HostCallTimeout()));
}

}  // namespace

transport::CallTimeout HostCallTimeout() {
  // The timeout is read each time a wrapper is built; kDefaultHostCallTimeoutMs is passed to
  // ReadDword alongside the setting's name.
  MIRELCache key;
  return transport::CallTimeout(key.ReadDword(std::string(kHostCallTimeoutValue), kDefaultHostCallTimeoutMs));
}

platform::ComPtr<IDispatch> ConnectBrowsingSink(const transport::BusLoop& loop, const std::string& host,
                                                const std::string& sinkPath) {
  return Connect<RemoteBrowsingSink>(loop, host, sinkPath, kDictionaryBrowsingSinkInterface,
                                     IID_IDictionaryBrowsingSink);
}

HostObjects ConnectTranslationObjects(const transport::BusLoop& loop, const std::string& host,
                                      const std::string& sourcePath, const std::string& sinkPath) {
  HostObjects objects;
  // The source is connected first; if connecting the sink throws, objects goes out of scope and
  // the source it already holds is released.
  objects.source =
      Connect<RemoteTranslationSource>(loop, host, sourcePath, kTranslationSourceInterface, IID_ITranslationSource);
  objects.sink = Connect<RemoteTranslationSink>(loop, host, sinkPath, kTranslationSinkInterface, IID_ITranslationSink);
  return objects;
}

}  // namespace engine
