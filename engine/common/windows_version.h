// The running Windows version in a few classes, and its description in words
// (service pack, product edition, processor).
#pragma once

#include <string>
#include <string_view>

#include "platform/version/version.h"

namespace engine {

enum class WindowsVersion {
  Win32S = 0,
  NT351 = 1,
  NT40 = 2,
  Win95 = 3,
  Win98 = 4,
  WinME = 5,
  Win2000 = 6,
  WinXP = 7,
  WindowsServer2003 = 8,
  Vista = 9,
  WindowsServer2008 = 10,
  Windows7 = 11,
  WindowsServer2008R2 = 12,
  Unknown = 13,
};

// DescribeWindowsVersion's class, asked once and kept for the process.
WindowsVersion GetWindowsVersion();

// Classifies the running system and describes it in `description`.
WindowsVersion DescribeWindowsVersion(std::string& description);

// The same for given version information, product edition name and
// processor name (as GetProductEditionName and GetProcessorName give them).
// A failed version query is told by `queried` false and classes as Unknown.
WindowsVersion DescribeWindowsVersion(const OSVERSIONINFOEXA& info, bool queried, std::string_view editionName,
                                      std::string_view processorName, std::string& description);

// Zeroes `info` and fills it from the system; false when the system fails
// (the zeroes stay).
bool FillVersionInfo(OSVERSIONINFOEXA& info);

// The product edition of the system of `info`'s version, or empty when the
// system cannot tell it.
std::string GetProductEditionName(const OSVERSIONINFOEXA& info);
// The name of a product type; empty for one without a name.
std::string ProductEditionName(DWORD productType);

// The processor architecture of the machine in brackets, e.g. "[AMD 64 bit]".
std::string GetProcessorName();
std::string ProcessorArchitectureName(WORD architecture);

// The name of the running version, with its description for the versions
// from Windows XP to Windows Server 2008 R2.
std::string GetWindowsVersionName();
std::string WindowsVersionName(WindowsVersion version, std::string_view description);

}  // namespace engine
