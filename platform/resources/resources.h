// Byte tables compiled into a module and found by numeric type and id, the way
// the module finds its built-in word tables. A table registers itself when the
// module that holds it is loaded and is withdrawn when it is unloaded; it
// belongs to the module whose image holds its bytes.
//
// In a source file of the module:
//   static const unsigned char kPrefixes[] = {...};
//   TAVMOR_RESOURCE(prefix_table, RT_RCDATA_ID, 53, kPrefixes, sizeof kPrefixes);
// A static library drops an object file nothing refers to; when the table sits
// in one, write TAVMOR_USE_RESOURCE(prefix_table); in a file of the module that
// is always linked, or call platform::RegisterResource from code that runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win_types.h"

inline constexpr WORD RT_RCDATA_ID = 10;

// A numeric resource name or type in a string argument.
inline LPCSTR MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR p) { return (reinterpret_cast<std::uintptr_t>(p) >> 16) == 0; }
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCEA(RT_RCDATA_ID);

extern "C" {

// The resource of numeric `name` and `type` registered for `module` (the
// executable for null). Null (last error 1813/1814) when there is none or a
// name or type is given as a string.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// A handle to the resource's data, for LockResource; no global memory block.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes (read-only); null for anything LoadResource did not give.
LPVOID LockResource(HGLOBAL resource_data);
// Size in bytes; 0 for an unknown resource.
DWORD SizeofResource(HMODULE module, HRSRC resource);

}  // extern "C"

namespace platform {

// Registers `size` bytes at `data` as resource (`type`, `id`) of `module`.
// False when the module already has one of that type and id.
bool RegisterResource(HMODULE module, WORD type, WORD id, const void* data, std::size_t size);
// Withdraws it; handles to it become invalid.
void UnregisterResource(HMODULE module, WORD type, WORD id);

// Registers for the lifetime of the object, for the module holding `data`.
class ResourceRegistrar {
 public:
  ResourceRegistrar(WORD type, WORD id, const void* data, std::size_t size);
  ~ResourceRegistrar();
  ResourceRegistrar(const ResourceRegistrar&) = delete;
  ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

 private:
  HMODULE module_;
  WORD type_;
  WORD id_;
  bool registered_;
};

}  // namespace platform

#define TAVMOR_RESOURCE(name, type, id, data, size)         \
  extern const ::platform::ResourceRegistrar name##_resource; \
  const ::platform::ResourceRegistrar name##_resource((type), (id), (data), (size))

#define TAVMOR_USE_RESOURCE(name)                           \
  extern const ::platform::ResourceRegistrar name##_resource; \
  [[gnu::used]] static const void* const name##_resource_use = &name##_resource
