#pragma once
// Globally unique ids of classes and interfaces, and their text form
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/com_types.h"

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef CLSID* LPCLSID;

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

inline bool IsEqualGUID(REFGUID a, REFGUID b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i) {
    if (a.Data4[i] != b.Data4[i]) return false;
  }
  return true;
}
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }

extern "C" {

// The braced text form, hex digits in either letter case. CO_E_CLASSSTRING
// for any other text, E_INVALIDARG for a null argument; *clsid is cleared
// on failure.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);
HRESULT IIDFromString(LPCOLESTR text, IID* iid);
// Writes the braced form in capitals with its terminator; returns the number
// of characters written including the terminator (39), or 0 when `room` is
// too small.
int StringFromGUID2(REFGUID guid, LPOLESTR out, int room);

}  // extern "C"

namespace platform {

// The braced text form, hex digits in either letter case; nothing for any
// other text.
std::optional<GUID> ParseGuid(std::string_view text);
std::optional<GUID> ParseGuid(std::u16string_view text);
// The braced text form in capitals.
std::string FormatGuid(const GUID& guid);

}  // namespace platform
