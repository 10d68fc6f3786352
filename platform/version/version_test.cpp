/*
 * Checks the version calls against the fixed answer of 6.2, build 9200. It covers both accepted
 * structure sizes, the refusal of any other size or a null pointer, the architecture and sysconf
 * fields of both system-info calls, and the undefined product edition.
 */
#include "platform/version/version.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files/win_error.h"

namespace {

TEST(Version, ExtendedStructureGetsFixedVersion) {
  OSVERSIONINFOEXA info;
  // The 0xAB fill shows which fields the call wrote: szCSDVersion reads "" only because the call
  // zeroed it.
  std::memset(&info, 0xAB, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)));
  EXPECT_EQ(info.dwOSVersionInfoSize, 156u);
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_EQ(info.dwMinorVersion, 2u);
  EXPECT_EQ(info.dwBuildNumber, 9200u);
  EXPECT_STREQ(info.szCSDVersion, "");
  EXPECT_EQ(info.wServicePackMajor, 0);
  EXPECT_EQ(info.wProductType, VER_NT_WORKSTATION);
}

TEST(Version, ShortStructureIsWrittenOnlyToItsSize) {
  // The short structure sits at the front of a larger block; the bytes after
  // it belong to someone else.
  unsigned char block[sizeof(OSVERSIONINFOEXA)];
  std::memset(block, 0xAB, sizeof block);
  DWORD size = sizeof(OSVERSIONINFOA);
  std::memcpy(block, &size, sizeof size);
  ASSERT_TRUE(GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(block)));
  OSVERSIONINFOA info;
  std::memcpy(&info, block, sizeof info);
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_EQ(info.dwMinorVersion, 2u);
  // Bytes 148 to 155 must keep their 0xAB fill, which shows the call wrote only the 148 bytes its
  // size field named.
  for (std::size_t i = sizeof(OSVERSIONINFOA); i < sizeof block; ++i) EXPECT_EQ(block[i], 0xAB) << i;
}

TEST(Version, UnknownSizeOrNullFails) {
  // Tests 0, sizes just below and above the accepted 148 and 156, and one size between them. The
  // major version staying 0 shows that a refused call writes nothing.
  for (DWORD size : {0u, 147u, 152u, 157u}) {
    SCOPED_TRACE(size);
    OSVERSIONINFOEXA info{};
    info.dwOSVersionInfoSize = size;
    SetLastError(0);
    EXPECT_FALSE(GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(info.dwMajorVersion, 0u);
  }
  EXPECT_FALSE(GetVersionExA(nullptr));
}

TEST(Version, SystemInfoNamesThisProcessor) {
  SYSTEM_INFO built;
  SYSTEM_INFO native;
  GetSystemInfo(&built);
  GetNativeSystemInfo(&native);
#if defined(__x86_64__)
  // The architecture is only known in advance on x86-64; on other targets, only the sysconf fields
  // below are checked.
  EXPECT_EQ(built.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
  // A 64-bit program runs on a 64-bit machine.
  EXPECT_EQ(native.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
#endif
  for (const SYSTEM_INFO* info : {&built, &native}) {
    EXPECT_GT(info->dwPageSize, 0u);
    EXPECT_EQ(info->dwAllocationGranularity, info->dwPageSize);
    EXPECT_GE(info->dwNumberOfProcessors, 1u);
  }
}

TEST(Version, ProductInfoIsUndefined) {
  // The 77 must be overwritten, which shows the call stores its result before the null pointer is
  // refused.
  DWORD product = 77;
  EXPECT_TRUE(GetProductInfo(6, 2, 0, 0, &product));
  EXPECT_EQ(product, PRODUCT_UNDEFINED);
  EXPECT_FALSE(GetProductInfo(6, 2, 0, 0, nullptr));
}

}  // namespace
