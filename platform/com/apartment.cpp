/*
 * Keeps each thread's apartment membership in a thread_local record, plus a process-wide count of
 * threads in the multithreaded model. CoInitializeEx and CoUninitialize change the record, and the
 * shared count when a thread enters or leaves the multithreaded model; ThreadMayCallComponents
 * reads both.
 */
#include "platform/com/apartment.h"

#include <atomic>

namespace platform {
namespace {

// Only this bit picks the model, so other flags are ignored: 0x2|0x4 masks to 0x2,
// apartment-threaded, and matches an earlier 0x2 call.
constexpr DWORD kModelMask = COINIT_APARTMENTTHREADED;

std::atomic<int> g_multithreadedMembers{0};

struct ThreadApartment {
  // A thread that ends without leaving still stops counting as a member.
  ~ThreadApartment() {
    if (count > 0 && model == COINIT_MULTITHREADED) --g_multithreadedMembers;
  }
  int count = 0;
  DWORD model = COINIT_MULTITHREADED;
};

thread_local ThreadApartment t_apartment;

}  // namespace

bool ThreadMayCallComponents() { return t_apartment.count > 0 || g_multithreadedMembers > 0; }

}  // namespace platform

extern "C" {

HRESULT CoInitializeEx(void* reserved, DWORD coInit) {
  if (reserved != nullptr) return E_INVALIDARG;
  platform::ThreadApartment& apartment = platform::t_apartment;
  DWORD model = coInit & platform::kModelMask;
  if (apartment.count > 0) {
    if (apartment.model != model) return RPC_E_CHANGED_MODE;
    ++apartment.count;
    return S_FALSE;
  }
  apartment.model = model;
  apartment.count = 1;
  if (model == COINIT_MULTITHREADED) ++platform::g_multithreadedMembers;
  return S_OK;
}

void CoUninitialize() {
  platform::ThreadApartment& apartment = platform::t_apartment;
  if (apartment.count == 0) return;
  if (--apartment.count == 0 && apartment.model == COINIT_MULTITHREADED) --platform::g_multithreadedMembers;
}

}  // extern "C"
