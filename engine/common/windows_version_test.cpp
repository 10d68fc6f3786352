/*
 * Checks how DescribeWindowsVersion turns version data into a WindowsVersion value and a
 * description, and how WindowsVersionName joins the two into display text. The fixed cases feed
 * built OSVERSIONINFOEXA records with a chosen edition and processor text, so they do not depend
 * on the machine. The name tables and the live query through FillVersionInfo and GetWindowsVersion
 * are tested separately, the latter against whatever system runs the tests.
 */
#include "engine/common/windows_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

// Builds a zeroed record with only the fields the description reads. strncpy copies at most one
// byte less than the field, so the last byte keeps the zero from value-initialisation and the
// service-pack text always ends inside the field.
OSVERSIONINFOEXA Info(DWORD platformId, DWORD major, DWORD minor, BYTE productType, const char* servicePack = "") {
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwPlatformId = platformId;
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.wProductType = productType;
  std::strncpy(info.szCSDVersion, servicePack, sizeof info.szCSDVersion - 1);
  return info;
}

constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;
constexpr DWORD k9x = VER_PLATFORM_WIN32_WINDOWS;
constexpr BYTE kWs = VER_NT_WORKSTATION;
constexpr BYTE kSrv = VER_NT_SERVER;

// --- Classes and names of given versions

TEST(WindowsVersion, ClassesAndNames) {
  struct Case {
    OSVERSIONINFOEXA info;
    const char* edition;
    const char* processor;
    WindowsVersion expected;
    std::string name;
  };
  // Each case gives the expected value and the full name; for Win2000 and older the name is the
  // bare version name with no description, while XP and later append the description.
  const Case cases[] = {
      {Info(kNt, 6, 1, kWs, "Service Pack 1"), "Ultimate Edition", "[AMD 64 bit]", WindowsVersion::Windows7,
       "Windows 7 Ultimate Edition-- (Service Pack 1)  [AMD 64 bit]"},
      {Info(kNt, 5, 1, kWs), "", "", WindowsVersion::WinXP, "WinXP -- ()"},
      {Info(kNt, 5, 2, kWs, "Service Pack 2"), "", "", WindowsVersion::WinXP, "WinXP -- (Service Pack 2)"},
      {Info(kNt, 5, 2, kSrv), "", "", WindowsVersion::WindowsServer2003, "Windows Server 2003 -- ()"},
      {Info(kNt, 5, 1, VER_NT_DOMAIN_CONTROLLER), "", "", WindowsVersion::WindowsServer2003,
       "Windows Server 2003 -- ()"},
      {Info(kNt, 5, 3, kWs), "", "", WindowsVersion::Unknown, "Unknown"},
      {Info(kNt, 5, 0, kSrv), "", "", WindowsVersion::Win2000, "Win2000"},
      {Info(kNt, 6, 0, kWs), "Business Edition", "[Intel 32 bit]", WindowsVersion::Vista,
       "Vista Business Edition-- ()  [Intel 32 bit]"},
      {Info(kNt, 6, 0, kSrv), "", "[AMD 64 bit]", WindowsVersion::WindowsServer2008,
       "Windows 2008 Server -- ()  [AMD 64 bit]"},
      {Info(kNt, 6, 1, kSrv), "Web Server Edition", "[AMD 64 bit]", WindowsVersion::WindowsServer2008R2,
       "Windows 2008 Server R2 Web Server Edition-- ()  [AMD 64 bit]"},
      {Info(kNt, 6, 2, kWs), "Ultimate Edition", "[AMD 64 bit]", WindowsVersion::Unknown, "Unknown"},
      {Info(kNt, 7, 0, kWs), "", "", WindowsVersion::Unknown, "Unknown"},
      {Info(kNt, 3, 51, kWs), "", "", WindowsVersion::NT351, "NT3.51"},
      {Info(kNt, 4, 0, kSrv), "", "", WindowsVersion::NT40, "NT4.0"},
      {Info(k9x, 4, 0, 0), "", "", WindowsVersion::Win95, "Win95"},
      {Info(k9x, 4, 10, 0), "", "", WindowsVersion::Win98, "Win98"},
      {Info(k9x, 4, 90, 0), "", "", WindowsVersion::WinME, "WinME"},
      {Info(k9x, 4, 3, 0), "", "", WindowsVersion::Unknown, "Unknown"},
      {Info(VER_PLATFORM_WIN32s, 3, 1, 0), "", "", WindowsVersion::Win32S, "Win32S"},
      {Info(3, 6, 1, kWs), "", "", WindowsVersion::Unknown, "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with text that no expected name contains, so the cases also prove the description is
    // overwritten rather than appended to.
    std::string description = "old text";
    WindowsVersion version = DescribeWindowsVersion(c.info, true, c.edition, c.processor, description);
    EXPECT_EQ(version, c.expected);
    EXPECT_EQ(WindowsVersionName(version, description), c.name);
  }
}

TEST(WindowsVersion, DescriptionOfOtherVersions) {
  std::string description;
  // The edition comes only with major version 6, the processor from 6 on.
  DescribeWindowsVersion(Info(kNt, 6, 2, kWs), true, "Home Server Edition", "[ARM]", description);
  EXPECT_EQ(description, "Home Server Edition-- ()  [ARM]");
  // Major version 10 takes the processor text but drops the edition, even though one is passed.
  DescribeWindowsVersion(Info(kNt, 10, 0, kWs, "SP"), true, "Ultimate Edition", "[ARM]", description);
  EXPECT_EQ(description, "-- (SP)  [ARM]");
  DescribeWindowsVersion(Info(kNt, 5, 1, kWs), true, "Ultimate Edition", "[ARM]", description);
  EXPECT_EQ(description, "-- ()");
}

TEST(WindowsVersion, ServicePackTextWithoutTerminatorStaysInItsField) {
  OSVERSIONINFOEXA info = Info(kNt, 5, 1, kWs);
  // Fills all 128 bytes with no terminator and sets the next field of the record to a nonzero
  // value, so any read past the field would change the description; the expected text holds
  // exactly 128 characters.
  std::memset(info.szCSDVersion, 'x', sizeof info.szCSDVersion);
  info.wServicePackMajor = 0x4141;
  std::string description;
  EXPECT_EQ(DescribeWindowsVersion(info, true, "", "", description), WindowsVersion::WinXP);
  EXPECT_EQ(description, "-- (" + std::string(128, 'x') + ")");
}

TEST(WindowsVersion, FailedQueryIsUnknown) {
  OSVERSIONINFOEXA zeroes{};
  std::string description;
  // When the query reports failure the record is ignored and the result is Unknown. When it
  // reports success, an all-zero record has platform id VER_PLATFORM_WIN32s, which is zero, and so
  // counts as Win32S.
  EXPECT_EQ(DescribeWindowsVersion(zeroes, false, "", "", description), WindowsVersion::Unknown);
  EXPECT_EQ(description, "-- ()");
  EXPECT_EQ(DescribeWindowsVersion(zeroes, true, "", "", description), WindowsVersion::Win32S);
}

// --- Name tables

TEST(WindowsVersion, ProductEditionNames) {
  // Product types past the named range give empty text, apart from the one separate value the test
  // expects to be named as not activated.
  const std::pair<DWORD, const char*> cases[] = {
      {0, "An unknown product"},
      {1, "Ultimate Edition"},
      {5, "Home Basic Edition (N)"},
      {15, "Server Enterprise Edition for Itanium-based Systems"},
      {24, "Server for Small Business Edition"},
      {28, "Ultimate Edition (N)"},
      {29, ""},
      {0xABCDABCD, "Not activated product"},
      {0xFFFFFFFF, ""},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(ProductEditionName(type), name) << type;
}

TEST(WindowsVersion, ProcessorNames) {
  // Architectures with no entry, including 11, 12 and the largest WORD, all share the
  // unknown-processor text.
  const std::pair<WORD, const char*> cases[] = {
      {0, "[Intel 32 bit]"},     {5, "[ARM]"},
      {6, "[Intel 64 bit]"},     {9, "[AMD 64 bit]"},
      {10, "[Intel 32 on Win64]"}, {11, "[Unknown Processor]"},
      {12, "[Unknown Processor]"}, {0xFFFF, "[Unknown Processor]"},
  };
  for (const auto& [architecture, name] : cases) EXPECT_EQ(ProcessorArchitectureName(architecture), name);
}

// --- The running system

TEST(WindowsVersion, RunningSystem) {
  OSVERSIONINFOEXA info;
  // The size FillVersionInfo reports is that of the extended record, 156 bytes.
  ASSERT_TRUE(FillVersionInfo(info));
  EXPECT_EQ(info.dwOSVersionInfoSize, 156u);
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
  // The system's edition is asked by name in the library that provides it.
  EXPECT_EQ(GetProductEditionName(info), "An unknown product");
#if defined(__x86_64__)
  EXPECT_EQ(GetProcessorName(), "[AMD 64 bit]");
#endif
  std::string description;
  // On the running system the description is the edition text, the empty service-pack part and the
  // processor text. This shows that major version 6 or later was reported but no version class
  // matched.
  EXPECT_EQ(DescribeWindowsVersion(description), WindowsVersion::Unknown);
  EXPECT_EQ(description, "An unknown product-- ()  " + GetProcessorName());
  EXPECT_EQ(GetWindowsVersion(), WindowsVersion::Unknown);
  // Called twice so the second call, which may reuse an earlier answer, gives the same result.
  EXPECT_EQ(GetWindowsVersion(), WindowsVersion::Unknown);
  EXPECT_EQ(GetWindowsVersionName(), "Unknown");
}

}  // namespace
}  // namespace engine
