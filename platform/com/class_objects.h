#pragma once
// The process's table of class objects: a server registers the class factory
// of each class it serves under its class id, and creation requests of the
// process go through it. Everything is in-process; a class id that no one
// registered is not looked up anywhere else.

#include "platform/com/unknown.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                                    CLSCTX_REMOTE_SERVER;

inline constexpr DWORD REGCLS_SINGLEUSE = 0;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 1;
inline constexpr DWORD REGCLS_MULTI_SEPARATE = 2;

extern "C" {

// Registers `classObject` (one reference is kept) for the class id and the
// contexts it serves; *cookie names the registration for CoRevokeClassObject.
// A single-use registration serves one request and then no more until it is
// revoked. CO_E_OBJISREG when the class id is registered already,
// E_INVALIDARG for a null argument or flags this table does not support,
// CO_E_NOTINITIALIZED when the calling thread may not make component calls.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie);
// CO_E_OBJNOTREG for a cookie that names no registration.
HRESULT CoRevokeClassObject(DWORD cookie);

// The registered class object, asked for `iid`. REGDB_E_CLASSNOTREG when no
// registration serves the class in any of the contexts asked for.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID iid, void** object);
// A new object of the class through its factory's CreateInstance.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);

// The class id that HKEY_CLASSES_ROOT\<progId>\CLSID names in its unnamed
// value. CO_E_CLASSSTRING when the ProgID is empty, holds a "\" or a
// character outside ASCII, is not registered, or names no valid class id.
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid);

}  // extern "C"
