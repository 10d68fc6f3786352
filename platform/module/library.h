// Shared libraries loaded at run time, and the file names of loaded modules.
// A module handle names one loaded executable or shared library; handles from
// LoadLibraryA and from ModuleHandleOf are of the same kind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

// An exported function; cast it to its real type before calling (a cast from
// this type draws no warning).
typedef void (*FARPROC)();

extern "C" {

// Loads the shared library at `path` (all symbols bound now, kept private to
// it). Null on failure: last error 126, the loader's message in
// platform::LastLoadError(). Each successful call must be matched by FreeLibrary.
HMODULE LoadLibraryA(LPCSTR path);
HMODULE LoadLibrary(LPCSTR path);

// The exported function or variable `name` of `module`; null (last error 127)
// when it has none, or (last error 6) for a handle that names no loaded module.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);

// Releases one LoadLibraryA of `module`; the library is unloaded with the last.
// FALSE (last error 6) for a handle LoadLibraryA did not give or already released.
BOOL FreeLibrary(HMODULE module);

// The full file name of `module`, or of the executable when it is null.
// Returns the length copied without the terminating zero. When the buffer is
// too small the name is cut to size - 1 characters, zero-terminated, `size` is
// returned and the last error is 122. 0 on failure (unknown module, no buffer).
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

}  // extern "C"

namespace platform {

// The executable's own module.
HMODULE ExecutableModule();

// The loaded module that contains `address`; null when none does.
HMODULE ModuleHandleOf(const void* address);

// The full file name of a loaded module (the executable for null); empty for
// a handle that names no loaded module.
std::string ModuleFileName(HMODULE module);

// The loader's message for this thread's last failed LoadLibraryA or
// GetProcAddress; empty when there was none.
std::string LastLoadError();

}  // namespace platform
