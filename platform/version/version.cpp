/*
 * Answers the Windows version, processor and product queries from POSIX calls. The version comes
 * from the fixed platform constants. The architecture comes from the compiler's target in
 * GetSystemInfo and from uname in GetNativeSystemInfo. Both calls share one filler that zeroes the
 * structure, so any field it leaves alone reads 0.
 */
#include "platform/version/version.h"

#include <cstring>
#include <string_view>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/files/win_error.h"

namespace {

constexpr WORD kBuiltArchitecture =
#if defined(__x86_64__)
    PROCESSOR_ARCHITECTURE_AMD64;
#elif defined(__i386__)
    PROCESSOR_ARCHITECTURE_INTEL;
#elif defined(__aarch64__)
    PROCESSOR_ARCHITECTURE_ARM64;
#elif defined(__arm__)
    PROCESSOR_ARCHITECTURE_ARM;
#else
    PROCESSOR_ARCHITECTURE_UNKNOWN;
#endif

// Maps uname's machine name to an architecture, and reports the built-for one if uname fails.
// "arm64" must be tested before the "arm" prefix, which would otherwise take it.
WORD MachineArchitecture() {
  utsname names{};
  if (::uname(&names) != 0) return kBuiltArchitecture;
  std::string_view machine(names.machine);
  if (machine == "x86_64") return PROCESSOR_ARCHITECTURE_AMD64;
  if (machine == "aarch64" || machine == "arm64") return PROCESSOR_ARCHITECTURE_ARM64;
  // Matches the four-letter i?86 names such as "i686": size 4, 'i' first, "86" from index 2.
  if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return PROCESSOR_ARCHITECTURE_INTEL;
  if (machine.starts_with("arm")) return PROCESSOR_ARCHITECTURE_ARM;
  return PROCESSOR_ARCHITECTURE_UNKNOWN;
}

void FillSystemInfo(SYSTEM_INFO* info, WORD architecture) {
  if (info == nullptr) return;
  *info = SYSTEM_INFO{};
  info->wProcessorArchitecture = architecture;
  long page = ::sysconf(_SC_PAGESIZE);
  // sysconf returns -1 on failure, so the page size falls back to 4096 and the processor count
  // below falls back to 1.
  info->dwPageSize = page > 0 ? static_cast<DWORD>(page) : 4096;
  info->dwAllocationGranularity = info->dwPageSize;
  long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
  info->dwNumberOfProcessors = processors > 0 ? static_cast<DWORD>(processors) : 1;
}

}  // namespace

extern "C" {

BOOL GetVersionExA(OSVERSIONINFOA* info) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The size field is read and the answer written as bytes: the caller's
  // object may be either structure.
  DWORD size = 0;
  std::memcpy(&size, info, sizeof size);
  if (size != sizeof(OSVERSIONINFOA) && size != sizeof(OSVERSIONINFOEXA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Starting from a zeroed structure leaves szCSDVersion empty and the service-pack fields 0.
  OSVERSIONINFOEXA answer{};
  answer.dwOSVersionInfoSize = size;
  answer.dwMajorVersion = kPlatformMajorVersion;
  answer.dwMinorVersion = kPlatformMinorVersion;
  answer.dwBuildNumber = kPlatformBuildNumber;
  answer.dwPlatformId = VER_PLATFORM_WIN32_NT;
  answer.wProductType = VER_NT_WORKSTATION;
  // Copies only `size` bytes. A size of 148 leaves the caller's bytes past the short structure
  // untouched, and the two structures share those first 148 bytes.
  std::memcpy(static_cast<void*>(info), &answer, size);
  return TRUE;
}

void GetSystemInfo(SYSTEM_INFO* info) { FillSystemInfo(info, kBuiltArchitecture); }

void GetNativeSystemInfo(SYSTEM_INFO* info) { FillSystemInfo(info, MachineArchitecture()); }

BOOL GetProductInfo(DWORD, DWORD, DWORD, DWORD, DWORD* productType) {
  if (productType == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *productType = PRODUCT_UNDEFINED;
  return TRUE;
}

}  // extern "C"
