#pragma once
// The registry: a file-backed store with one text file per root.
//
// Key and value names are compared without regard to ASCII letter case and
// keep the case they were created with. Every write takes an exclusive lock
// on the root's lock file, reads the current file, and replaces it by a
// complete new one (temporary file, then rename), so concurrent writers in
// any number of processes never lose an update and readers never see a
// half-written file.
//
// Files live in $TAVMOR_REGISTRY_DIR when it is set, otherwise in the
// user's $XDG_CONFIG_HOME/tavmor (~/.config/tavmor): machine.reg,
// classes.reg and user.reg. A root that has never been written holds the
// key "Software".

#include <cstdint>
#include <string>

#include "platform/files/win_error.h"
#include "platform/win_types.h"

typedef struct TavmorRegistryKey* HKEY;
typedef DWORD REGSAM;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

extern "C" {

// Sub-key paths are separated by "\"; null or "" names the parent itself.
LONG RegOpenKeyExA(HKEY parent, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Creates every missing key of the path.
LONG RegCreateKeyExA(HKEY parent, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                     void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);

// A null or empty name is the key's unnamed value. With data null only the
// size is given; a buffer that is too small gives ERROR_MORE_DATA and the size.
LONG RegQueryValueExA(HKEY key, LPCSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueA(HKEY key, LPCSTR name);

// Values in the order they were first set; sub-keys in alphabetical order
// (letter case ignored). nameLength counts characters: in, the buffer with
// its terminator; out, the name without it.
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved, DWORD* type,
                   BYTE* data, DWORD* size);
LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved, LPSTR keyClass,
                   DWORD* classLength, void* lastWriteTime);

// Deletes a sub-key with everything below it. An empty name is refused.
LONG SHDeleteKeyA(HKEY parent, LPCSTR subKey);

}  // extern "C"

namespace platform {

// The file that holds a root (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or
// HKEY_CLASSES_ROOT); empty for any other key.
std::string RegistryRootFile(HKEY root);

// Called between writing a root's new file and renaming it into place; tests
// use it to end a process at the worst moment. Null turns it off.
void SetRegistryBeforeRenameHook(void (*hook)());

}  // namespace platform
