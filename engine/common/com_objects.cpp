/*
 * Creates a COM object from a class id on a worker thread and hands its IDispatch back to the
 * calling thread. CreateObjectFromCLSID starts a CreateOleObjectThread, waits for it while
 * servicing messages, then calls TakeObject, which unmarshals the stream that Run filled. The
 * creator holds its own reference to the thread through CreatorReference, and that reference is
 * released on return and on any throw. The ProgID and string forms only resolve a CLSID and then
 * forward.
 */
#include "engine/common/com_objects.h"

#include <utility>

#include "engine/common/exceptions.h"
#include "engine/common/threads.h"

namespace engine {
namespace {

class CreateOleObjectThread : public OLECallThread {
 public:
  explicit CreateOleObjectThread(const CLSID& clsid) : OLECallThread(8000), clsid_(clsid) {}
  ~CreateOleObjectThread() override {
    // Releases a stream that TakeObject never claimed.
    if (stream_ != nullptr) stream_->Release();
  }

  void Run() override {
    platform::ComPtr<IDispatch> made;
    ThrowIfFailed(CoCreateInstance(clsid_, nullptr, CLSCTX_ALL, IID_IDispatch,
                                   reinterpret_cast<void**>(made.Receive())));
    // The object is marshaled into a stream so the creating thread can unmarshal it. If creation
    // fails, stream_ stays null.
    ThrowIfFailed(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, made.Get(), &stream_));
  }

  // On the creating thread, after the done event. The reference goes to the
  // caller at once, not when the worker drops the last reference to itself.
  platform::ComPtr<IDispatch> TakeObject() {
    platform::ComPtr<IDispatch> result;
    // std::exchange clears stream_ first because CoGetInterfaceAndReleaseStream releases the
    // stream whether or not it succeeds, so the destructor must not release it again. After a
    // failed Run, a null stream goes in, and the hand-over's failure is the one thrown.
    ThrowIfFailed(CoGetInterfaceAndReleaseStream(std::exchange(stream_, nullptr), IID_IDispatch,
                                                 reinterpret_cast<void**>(result.Receive())));
    return result;
  }

 private:
  CLSID clsid_;
  IStream* stream_ = nullptr;
};

// Gives back the creator's reference on every way out.
struct CreatorReference {
  explicit CreatorReference(Thread* thread) : thread(thread) { thread->AddRef(); }
  ~CreatorReference() { thread->Release(); }
  CreatorReference(const CreatorReference&) = delete;
  CreatorReference& operator=(const CreatorReference&) = delete;
  Thread* thread;
};

}  // namespace

platform::ComPtr<IDispatch> CreateObjectFromCLSID(const CLSID& clsid) {
  auto* thread = new CreateOleObjectThread(clsid);
  CreatorReference reference(thread);
  // A thread that cannot start throws a bare long E_FAIL, not HResultException.
  if (!thread->Start()) throw static_cast<long>(E_FAIL);
  thread->WaitPumpingMessages();
  return thread->TakeObject();
}

platform::ComPtr<IDispatch> CreateObjectFromProgID(const std::u16string& progId) {
  CLSID clsid;
  ThrowIfFailed(CLSIDFromProgID(progId.c_str(), &clsid));
  return CreateObjectFromCLSID(clsid);
}

platform::ComPtr<IDispatch> CreateObjectFromCLSIDString(const std::u16string& text) {
  CLSID clsid;
  ThrowIfFailed(CLSIDFromString(text.c_str(), &clsid));
  return CreateObjectFromCLSID(clsid);
}

}  // namespace engine
