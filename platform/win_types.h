// The handful of Windows-style scalar and handle types the platform calls use.
// Our own definitions: the module and the engine call the platform by the
// names they were written against, the types underneath are ours.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::uint32_t UINT;
typedef std::int32_t LONG;
typedef std::size_t SIZE_T;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;

// Generic kernel handle (files, threads, events).
typedef void* HANDLE;
// Handles to global memory blocks, modules, resources and windows are distinct
// pointer types so that one cannot be passed where another is expected.
typedef struct TavmorGlobalBlock* HGLOBAL;
typedef struct TavmorModule* HMODULE;
typedef HMODULE HINSTANCE;
typedef struct TavmorResource* HRSRC;
typedef struct TavmorWindow* HWND;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
