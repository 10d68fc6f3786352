/*
 * Keeps a mutex-guarded list of registrations, each holding one reference to its class object
 * under a cookie. Registering appends and revoking removes and releases; CoGetClassObject finds
 * the entry through TakeClassObject, which returns an extra reference, and CoCreateInstance asks
 * that object for IClassFactory and creates through it. CLSIDFromProgID stands apart and reads a
 * class id string from the registry.
 */
#include "platform/com/class_objects.h"

#include <mutex>
#include <string>
#include <vector>

#include "platform/com/apartment.h"
#include "platform/registry/registry.h"

namespace {

struct Registration {
  DWORD cookie;
  CLSID clsid;
  IUnknown* classObject;
  DWORD context;
  // With singleUse and used both set, the entry refuses every later request until it is revoked.
  bool singleUse;
  bool used;
};

struct ClassTable {
  std::mutex mutex;
  std::vector<Registration> entries;
  DWORD nextCookie = 1;
};

ClassTable& Table() {
  static ClassTable* table = new ClassTable;  // outlives every static that may revoke at exit
  return *table;
}

// The class object that serves the request, with a reference for the caller.
IUnknown* TakeClassObject(REFCLSID clsid, DWORD context) {
  ClassTable& table = Table();
  std::lock_guard lock(table.mutex);
  for (Registration& entry : table.entries) {
    // Registration refuses a second entry for a class id, so the first match is the only one; the
    // contexts need only share a bit, so CLSCTX_ALL finds an entry registered for
    // CLSCTX_LOCAL_SERVER.
    if (!IsEqualGUID(entry.clsid, clsid) || (entry.context & context) == 0) continue;
    if (entry.singleUse && entry.used) return nullptr;
    entry.used = true;
    // Taken under the lock so a concurrent revoke cannot release the last reference before the
    // caller holds its own.
    entry.classObject->AddRef();
    return entry.classObject;
  }
  return nullptr;
}

}  // namespace

extern "C" {

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie) {
  if (cookie != nullptr) *cookie = 0;
  // Flags 0, 1 and 2 pass; only 0 makes the entry single-use.
  if (classObject == nullptr || cookie == nullptr || context == 0 || flags > REGCLS_MULTI_SEPARATE) {
    return E_INVALIDARG;
  }
  if (!platform::ThreadMayCallComponents()) return CO_E_NOTINITIALIZED;
  ClassTable& table = Table();
  std::lock_guard lock(table.mutex);
  for (const Registration& entry : table.entries) {
    if (IsEqualGUID(entry.clsid, clsid)) return CO_E_OBJISREG;
  }
  classObject->AddRef();
  *cookie = table.nextCookie++;
  table.entries.push_back({*cookie, clsid, classObject, context, flags == REGCLS_SINGLEUSE, false});
  return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  IUnknown* released = nullptr;
  {
    ClassTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (auto it = table.entries.begin(); it != table.entries.end(); ++it) {
      if (it->cookie == cookie) {
        released = it->classObject;
        table.entries.erase(it);
        break;
      }
    }
  }
  if (released == nullptr) return CO_E_OBJNOTREG;
  released->Release();  // outside the lock: the object may call back into the table
  return S_OK;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* /*serverInfo*/, REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!platform::ThreadMayCallComponents()) return CO_E_NOTINITIALIZED;
  IUnknown* classObject = TakeClassObject(clsid, context);
  if (classObject == nullptr) return REGDB_E_CLASSNOTREG;
  // QueryInterface adds the caller's reference and the one from TakeClassObject is dropped after
  // it. A single-use entry counts as used even when this query fails.
  HRESULT hr = classObject->QueryInterface(iid, object);
  classObject->Release();
  return hr;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  IClassFactory* factory = nullptr;
  // Any failure here, such as REGDB_E_CLASSNOTREG or CO_E_NOTINITIALIZED, is returned unchanged,
  // and the call spends a single-use registration.
  HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr)) return hr;
  hr = factory->CreateInstance(outer, iid, object);
  factory->Release();
  // Cleared in case a failing factory wrote to it.
  if (FAILED(hr)) *object = nullptr;
  return hr;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  *clsid = GUID_NULL;
  // The ProgID names one key: a "\" would let it name another.
  std::string keyPath;
  for (LPCOLESTR p = progId; *p != 0; ++p) {
    // Characters from 0x20 to 0x7F other than a backslash are copied one byte each, so
    // Tavmor.Widget becomes the key Tavmor.Widget\CLSID.
    if (*p >= 0x80 || *p == u'\\' || *p < 0x20) return CO_E_CLASSSTRING;
    keyPath += static_cast<char>(*p);
  }
  if (keyPath.empty()) return CO_E_CLASSSTRING;
  keyPath += "\\CLSID";

  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return CO_E_CLASSSTRING;
  }
  DWORD type = 0, size = 0;
  std::string text;
  // This call only asks for type and size; the text is read only for REG_SZ, and a value of
  // another type is refused by the check after the key is closed.
  LONG rc = RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size);
  if (rc == ERROR_SUCCESS && type == REG_SZ) {
    text.resize(size);
    rc = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
    text.resize(size);
  }
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ) return CO_E_CLASSSTRING;
  while (!text.empty() && text.back() == '\0') text.pop_back();
  // The stored size counts the terminating NUL, which the loop above strips before parsing.
  std::optional<GUID> guid = platform::ParseGuid(text);
  if (!guid) return CO_E_CLASSSTRING;
  *clsid = *guid;
  return S_OK;
}

}  // extern "C"
