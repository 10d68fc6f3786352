// What the system says about itself under the Windows names: its version,
// its processor and its product edition.
//
// This platform is no Windows, so the version is fixed. It is reported as
// NT platform 6.2 (build 9200), workstation, without a service pack: the
// version that Windows itself reports to programs that do not declare the
// newer systems they know. Programs that tell Windows versions apart thus see
// a system newer than any they know. The product edition is
// PRODUCT_UNDEFINED. The processor architecture is the real one.
#pragma once

#include "platform/win_types.h"

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

inline constexpr BYTE VER_NT_WORKSTATION = 1;
inline constexpr BYTE VER_NT_DOMAIN_CONTROLLER = 2;
inline constexpr BYTE VER_NT_SERVER = 3;

inline constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
inline constexpr WORD PROCESSOR_ARCHITECTURE_ARM = 5;
inline constexpr WORD PROCESSOR_ARCHITECTURE_IA64 = 6;
inline constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;
inline constexpr WORD PROCESSOR_ARCHITECTURE_ARM64 = 12;
inline constexpr WORD PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;

inline constexpr DWORD PRODUCT_UNDEFINED = 0;

// The fixed version of this platform (see above).
inline constexpr DWORD kPlatformMajorVersion = 6;
inline constexpr DWORD kPlatformMinorVersion = 2;
inline constexpr DWORD kPlatformBuildNumber = 9200;

struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  char szCSDVersion[128];  // service-pack text, zero-terminated
};

struct OSVERSIONINFOEXA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  char szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};

static_assert(sizeof(OSVERSIONINFOA) == 148);
static_assert(sizeof(OSVERSIONINFOEXA) == 156);

struct SYSTEM_INFO {
  WORD wProcessorArchitecture;
  WORD wReserved;
  DWORD dwPageSize;
  LPVOID lpMinimumApplicationAddress;
  LPVOID lpMaximumApplicationAddress;
  std::uintptr_t dwActiveProcessorMask;
  DWORD dwNumberOfProcessors;
  DWORD dwProcessorType;
  DWORD dwAllocationGranularity;
  WORD wProcessorLevel;
  WORD wProcessorRevision;
};

extern "C" {

// Fills the structure whose size field says which of the two it is
// (sizeof(OSVERSIONINFOA) or sizeof(OSVERSIONINFOEXA)); only that many bytes
// are written. Any other size: FALSE, last error ERROR_INVALID_PARAMETER.
BOOL GetVersionExA(OSVERSIONINFOA* info);

// The processor architecture this program was built for, the page size and
// the processor count; the address range and the processor type and level
// are left 0.
void GetSystemInfo(SYSTEM_INFO* info);
// The same with the architecture of the machine (a 32-bit program on a 64-bit
// machine sees the 64-bit one).
void GetNativeSystemInfo(SYSTEM_INFO* info);

// The product edition for a system of the given version: PRODUCT_UNDEFINED.
// FALSE (last error ERROR_INVALID_PARAMETER) without a place for the result.
BOOL GetProductInfo(DWORD osMajorVersion, DWORD osMinorVersion, DWORD spMajorVersion, DWORD spMinorVersion,
                    DWORD* productType);

}  // extern "C"
