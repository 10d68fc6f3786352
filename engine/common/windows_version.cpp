/*
 * Classifies the running Windows into a WindowsVersion and builds a one-line description of its
 * edition, service pack and processor. Each query has an overload that works on values passed in,
 * so the system-facing functions only gather data: FillVersionInfo queries the system, and
 * GetProductEditionName and GetProcessorName look up optional calls by name in a library held for
 * the process's lifetime. DescribeWindowsVersion combines these pieces, and WindowsVersionName
 * turns the result into display text. GetWindowsVersion caches only the class;
 * GetWindowsVersionName queries again on every call.
 */
#include "engine/common/windows_version.h"

#include <cstring>
#include <iterator>

#include "platform/module/library.h"

namespace engine {
namespace {

using GetProductInfoCall = BOOL (*)(DWORD, DWORD, DWORD, DWORD, DWORD*);
using GetSystemInfoCall = void (*)(SYSTEM_INFO*);

constexpr DWORD kNotActivated = 0xABCDABCD;

// The library that provides the system calls, loaded once and released when
// the process exits. Calls that older systems lack are looked up in it by
// name.
class SystemLibrary {
 public:
  // Finds the module that holds GetVersionExA and loads it again by its path. The extra reference
  // keeps the module loaded while function pointers from Find are in use. On an empty path module_
  // stays null.
  SystemLibrary() {
    const std::string path =
        platform::ModuleFileName(platform::ModuleHandleOf(reinterpret_cast<const void*>(&GetVersionExA)));
    if (!path.empty()) module_ = LoadLibraryA(path.c_str());
  }
  ~SystemLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  // Null both when the load failed and when the system lacks the call, so callers need only one
  // check.
  FARPROC Find(const char* name) const { return module_ != nullptr ? GetProcAddress(module_, name) : nullptr; }

 private:
  HMODULE module_ = nullptr;
};

const SystemLibrary& TheSystemLibrary() {
  // Constructed on first use, with thread-safe initialisation, and destroyed at process exit.
  static const SystemLibrary library;
  return library;
}

// Win9x systems are told apart by minor version alone. On NT, majors 5 and 6 split by minor
// version and by workstation versus server product type. For example, 6.1 on a server gives
// WindowsServer2008R2, while 6.2 or major 10 gives Unknown.
WindowsVersion Classify(const OSVERSIONINFOEXA& info) {
  const bool workstation = info.wProductType == VER_NT_WORKSTATION;
  switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
      return WindowsVersion::Win32S;
    case VER_PLATFORM_WIN32_WINDOWS:
      switch (info.dwMinorVersion) {
        case 0: return WindowsVersion::Win95;
        case 10: return WindowsVersion::Win98;
        case 90: return WindowsVersion::WinME;
        default: return WindowsVersion::Unknown;
      }
    case VER_PLATFORM_WIN32_NT:
      switch (info.dwMajorVersion) {
        case 3: return WindowsVersion::NT351;
        case 4: return WindowsVersion::NT40;
        case 5:
          if (info.dwMinorVersion == 0) return WindowsVersion::Win2000;
          // 5.1 is Windows XP; 5.2 is Windows Server 2003 and the 64-bit
          // workstation edition of Windows XP.
          if (info.dwMinorVersion == 1 || info.dwMinorVersion == 2) {
            return workstation ? WindowsVersion::WinXP : WindowsVersion::WindowsServer2003;
          }
          return WindowsVersion::Unknown;
        case 6:
          if (info.dwMinorVersion == 0) {
            return workstation ? WindowsVersion::Vista : WindowsVersion::WindowsServer2008;
          }
          if (info.dwMinorVersion == 1) {
            return workstation ? WindowsVersion::Windows7 : WindowsVersion::WindowsServer2008R2;
          }
          return WindowsVersion::Unknown;
        default:
          return WindowsVersion::Unknown;
      }
    default:
      return WindowsVersion::Unknown;
  }
}

}  // namespace

WindowsVersion GetWindowsVersion() {
  // Only the class is kept; the description is built and then discarded.
  static const WindowsVersion version = [] {
    std::string description;
    return DescribeWindowsVersion(description);
  }();
  return version;
}

WindowsVersion DescribeWindowsVersion(std::string& description) {
  OSVERSIONINFOEXA info;
  const bool queried = FillVersionInfo(info);
  // When the query failed, info is all zeroes, so the major version 0 skips both the edition and
  // the processor lookups.
  const std::string edition = info.dwMajorVersion == 6 ? GetProductEditionName(info) : std::string();
  const std::string processor = info.dwMajorVersion >= 6 ? GetProcessorName() : std::string();
  return DescribeWindowsVersion(info, queried, edition, processor, description);
}

WindowsVersion DescribeWindowsVersion(const OSVERSIONINFOEXA& info, bool queried, std::string_view editionName,
                                      std::string_view processorName, std::string& description) {
  // The service-pack text may lack its terminator when it came from outside.
  const std::string_view servicePack(info.szCSDVersion, strnlen(info.szCSDVersion, sizeof info.szCSDVersion));
  description.clear();
  // Builds, for example, edition "Ultimate Edition", pack "Service Pack 1" and processor "[AMD 64
  // bit]" into "Ultimate Edition-- (Service Pack 1)  [AMD 64 bit]". A 5.x system gives only "--
  // (Service Pack 3)".
  if (info.dwMajorVersion == 6) description += editionName;
  description += "-- (";
  description += servicePack;
  description += ")";
  if (info.dwMajorVersion >= 6) {
    description += "  ";
    description += processorName;
  }
  // Zeroes from a failed query would read as Win32s.
  return queried ? Classify(info) : WindowsVersion::Unknown;
}

bool FillVersionInfo(OSVERSIONINFOEXA& info) {
  std::memset(&info, 0, sizeof info);
  // Setting the size to the extended structure makes the call fill the extended fields, such as
  // wProductType. The cast is needed because the call takes the basic structure type.
  info.dwOSVersionInfoSize = sizeof info;
  if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) return true;
  // Zeroed again so a failed call leaves exactly the all-zero state promised to callers.
  std::memset(&info, 0, sizeof info);
  return false;
}

std::string GetProductEditionName(const OSVERSIONINFOEXA& info) {
  // Looked up by name because older systems lack this call. The zeroes passed in are the
  // service-pack major and minor versions.
  auto call = reinterpret_cast<GetProductInfoCall>(TheSystemLibrary().Find("GetProductInfo"));
  if (call == nullptr) return {};
  DWORD productType = 0;
  if (!call(info.dwMajorVersion, info.dwMinorVersion, 0, 0, &productType)) return {};
  return ProductEditionName(productType);
}

std::string ProductEditionName(DWORD productType) {
  static constexpr const char* kNames[] = {
      "An unknown product",
      "Ultimate Edition",
      "Home Basic Edition",
      "Home Premium Edition",
      "Enterprise Edition",
      "Home Basic Edition (N)",
      "Business Edition",
      "Server Standard Edition (full installation)",
      "Server Datacenter Edition (full installation)",
      "Small Business Server",
      "Server Enterprise Edition (full installation)",
      "Starter Edition",
      "Server Datacenter Edition (core installation)",
      "Server Standard Edition (core installation)",
      "Server Enterprise Edition (core installation)",
      "Server Enterprise Edition for Itanium-based Systems",
      "Business Edition (N)",
      "Web Server Edition",
      "Cluster Server Edition",
      "Home Server Edition",
      "Storage Server Express Edition",
      "Storage Server Standard Edition",
      "Storage Server Workgroup Edition",
      "Storage Server Enterprise Edition",
      "Server for Small Business Edition",
      "Small Business Server Premium Edition",
      "Home Premium Edition (N)",
      "Enterprise Edition (N)",
      "Ultimate Edition (N)",
  };
  // The product type is used directly as an index, so 1 gives "Ultimate Edition". Other values
  // past the table give empty, except the one named kNotActivated.
  if (productType < std::size(kNames)) return kNames[productType];
  if (productType == kNotActivated) return "Not activated product";
  return {};
}

std::string GetProcessorName() {
  SYSTEM_INFO info{};
  // The native call reports the machine's architecture even to a 32-bit process on a 64-bit
  // system. GetSystemInfo is the fallback where that call is missing.
  auto native = reinterpret_cast<GetSystemInfoCall>(TheSystemLibrary().Find("GetNativeSystemInfo"));
  if (native != nullptr) {
    native(&info);
  } else {
    GetSystemInfo(&info);
  }
  return ProcessorArchitectureName(info.wProcessorArchitecture);
}

std::string ProcessorArchitectureName(WORD architecture) {
  static constexpr const char* kNames[] = {
      "[Intel 32 bit]", "[MIPS]",        "[Alpha 32 bit]", "[PPC]",         "[SHX]",
      "[ARM]",          "[Intel 64 bit]", "[Alpha 64 bit]", "[MSIL]",        "[AMD 64 bit]",
      "[Intel 32 on Win64]",
  };
  // Values past the table, such as the unknown-architecture value, give "[Unknown Processor]".
  if (architecture < std::size(kNames)) return kNames[architecture];
  return "[Unknown Processor]";
}

std::string GetWindowsVersionName() {
  std::string description;
  const WindowsVersion version = DescribeWindowsVersion(description);
  return WindowsVersionName(version, description);
}

std::string WindowsVersionName(WindowsVersion version, std::string_view description) {
  std::string name;
  bool described = true;
  // Versions up to Win2000 return a bare name and ignore the description. XP through 2008 R2 end
  // in a space so the description can follow. For example, Windows7 gives "Windows 7 Ultimate
  // Edition-- (Service Pack 1)  [AMD 64 bit]". Unknown gives just "Unknown".
  switch (version) {
    case WindowsVersion::Win32S: return "Win32S";
    case WindowsVersion::NT351: return "NT3.51";
    case WindowsVersion::NT40: return "NT4.0";
    case WindowsVersion::Win95: return "Win95";
    case WindowsVersion::Win98: return "Win98";
    case WindowsVersion::WinME: return "WinME";
    case WindowsVersion::Win2000: return "Win2000";
    case WindowsVersion::WinXP: name = "WinXP "; break;
    case WindowsVersion::WindowsServer2003: name = "Windows Server 2003 "; break;
    case WindowsVersion::Vista: name = "Vista "; break;
    case WindowsVersion::WindowsServer2008: name = "Windows 2008 Server "; break;
    case WindowsVersion::Windows7: name = "Windows 7 "; break;
    case WindowsVersion::WindowsServer2008R2: name = "Windows 2008 Server R2 "; break;
    default: described = false; name = "Unknown"; break;
  }
  if (described) name += description;
  return name;
}

}  // namespace engine
