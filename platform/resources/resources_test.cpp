/*
 * Checks the resource table through the Win32-style lookup: two tables registered by
 * TAVMOR_RESOURCE at static initialisation, failing lookups, the handle's standing with the
 * global-memory functions, and direct registration and withdrawal. The tests share the
 * process-wide table, so ids 53 and 54 are taken throughout and the extra id 60 is withdrawn
 * within its own test.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files/win_error.h"
#include "platform/memory/global_memory.h"
#include "platform/module/library.h"

namespace {

const unsigned char kTable53[] = {2, 'a', 'b', 0xFF, 0xFF};
const unsigned char kTable54[] = {0x01, 0x00, 0x07};

}  // namespace

TAVMOR_RESOURCE(test_table_53, RT_RCDATA_ID, 53, kTable53, sizeof kTable53);
TAVMOR_RESOURCE(test_table_54, RT_RCDATA_ID, 54, kTable54, sizeof kTable54);
// As a file elsewhere in the module would keep the table's object file linked.
TAVMOR_USE_RESOURCE(test_table_53);

namespace platform {
namespace {

TEST(Resources, FoundByIdAndTypeInTheModuleThatHoldsThem) {
  struct Case {
    WORD id;
    const unsigned char* data;
    DWORD size;
  } cases[] = {{53, kTable53, sizeof kTable53}, {54, kTable54, sizeof kTable54}};
  // A null module stands for the executable, so both passes must find the same entries.
  for (HMODULE module : {static_cast<HMODULE>(nullptr), ExecutableModule()}) {
    for (const auto& c : cases) {
      HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(c.id), RT_RCDATA);
      ASSERT_NE(r, nullptr) << c.id;
      EXPECT_EQ(SizeofResource(module, r), c.size);
      HGLOBAL loaded = LoadResource(module, r);
      ASSERT_NE(loaded, nullptr);
      // The bytes are not copied: the pointer is the array's own address.
      EXPECT_EQ(LockResource(loaded), static_cast<const void*>(c.data));
    }
  }
}

TEST(Resources, MissingOrWrongLookupsFail) {
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(55), RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(53), MAKEINTRESOURCEA(6)), nullptr);
  // A name given as a string is refused before any lookup.
  EXPECT_EQ(FindResourceA(nullptr, "PREFIXES", RT_RCDATA), nullptr);
  // Registered for this program, not for the platform library.
  HMODULE platform_lib = ModuleHandleOf(reinterpret_cast<const void*>(&GlobalAlloc));
  ASSERT_NE(platform_lib, nullptr);
  EXPECT_EQ(FindResourceA(platform_lib, MAKEINTRESOURCEA(53), RT_RCDATA), nullptr);

  int local = 0;
  // The address of a local is no entry's address, so every handle function rejects it.
  auto bogus = reinterpret_cast<HRSRC>(&local);
  EXPECT_EQ(LoadResource(nullptr, bogus), nullptr);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, bogus), 0u);
  EXPECT_EQ(LockResource(reinterpret_cast<HGLOBAL>(&local)), nullptr);
  EXPECT_EQ(LockResource(nullptr), nullptr);
}

TEST(Resources, ResourceDataIsNoGlobalBlock) {
  HRSRC r = FindResourceA(nullptr, MAKEINTRESOURCEA(53), RT_RCDATA);
  HGLOBAL loaded = LoadResource(nullptr, r);
  // The handle is an Entry's address, not a block from the global-memory functions, and the test
  // expects them to treat it so.
  EXPECT_EQ(GlobalSize(loaded), 0u);
  EXPECT_EQ(GlobalFree(loaded), loaded);  // refused, the table stays
  EXPECT_EQ(LockResource(loaded), static_cast<const void*>(kTable53));
}

TEST(Resources, RegistrationIsUniqueAndWithdrawable) {
  static const unsigned char extra[] = {9};
  HMODULE exe = ExecutableModule();
  // Id 53 belongs to test_table_53's registrar.
  EXPECT_FALSE(RegisterResource(exe, RT_RCDATA_ID, 53, extra, sizeof extra));  // taken
  ASSERT_TRUE(RegisterResource(exe, RT_RCDATA_ID, 60, extra, sizeof extra));
  // The entry was registered for the executable, and a null module maps to it.
  HRSRC r = FindResourceA(nullptr, MAKEINTRESOURCEA(60), RT_RCDATA);
  ASSERT_NE(r, nullptr);
  UnregisterResource(exe, RT_RCDATA_ID, 60);
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(60), RT_RCDATA), nullptr);
  EXPECT_EQ(LoadResource(nullptr, r), nullptr);  // the old handle is dead
  EXPECT_EQ(SizeofResource(nullptr, r), 0u);
  // Null data is refused whatever the size.
  EXPECT_FALSE(RegisterResource(exe, RT_RCDATA_ID, 61, nullptr, 4));
}

}  // namespace
}  // namespace platform
