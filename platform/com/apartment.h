#pragma once
// Apartments: each thread joins one with CoInitializeEx and leaves it with as
// many CoUninitialize calls. There are no proxies: an interface pointer is
// used directly on any thread, so the apartment only records the thread's
// model and count, and whether a thread may make component calls at all.

#include "platform/com/com_types.h"

inline constexpr DWORD COINIT_MULTITHREADED = 0x0;
inline constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
inline constexpr DWORD COINIT_DISABLE_OLE1DDE = 0x4;
inline constexpr DWORD COINIT_SPEED_OVER_MEMORY = 0x8;

extern "C" {

// S_OK for the thread's first call, S_FALSE for a further call with the same
// model (it still counts), RPC_E_CHANGED_MODE for another model (not
// counted), E_INVALIDARG when `reserved` is not null.
HRESULT CoInitializeEx(void* reserved, DWORD coInit);
// Undoes one counted CoInitializeEx; does nothing on a thread without one.
void CoUninitialize();

}  // extern "C"

namespace platform {

// True when the calling thread has joined an apartment, or joined none while
// some thread of the process is in the multithreaded one (which then takes
// it in, as component calls expect).
bool ThreadMayCallComponents();

}  // namespace platform
