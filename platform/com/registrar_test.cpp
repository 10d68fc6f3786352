/*
 * Tests the registrar against a registry store kept in a fresh temporary folder, which the fixture
 * names in TAVMOR_REGISTRY_DIR before each test. The shared script covers all three flags, both
 * roots, default and named values, and replacements. DumpRegistryTree shows the resulting subtree
 * as lines, with "[]" for the default value and "[name]" for a named one.
 */
#include "platform/com/registrar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/registry_store.h"
#include "testkit/temp_dir.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

class RegistrarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.path());
  }
  testkit::TempDir dir_{"tavmor-registrar"};
  testkit::ScopedEnv env_;
};

// Parents come before children, as the reverse walk in UnregisterScript needs. "%MODULE%" checks
// that names match in any letter case, and "100%" checks that a lone "%" stays.
const RegistrarKey kScript[] = {
    {HKEY_CLASSES_ROOT, "Things", RegistrarFlag::kNoRemove, {}, {}},
    {HKEY_CLASSES_ROOT, "Things\\One", RegistrarFlag::kForceRemove, "first", {{"Where", "%Module%"}}},
    {HKEY_CLASSES_ROOT, "Things\\One\\Inner", RegistrarFlag::kNone, "%MODULE% at 100%", {}},
    {HKEY_LOCAL_MACHINE, "Software\\Maker", RegistrarFlag::kNone, {}, {{"A", "1"}, {"B", "2"}}},
};
// The replacement carries quotes and a space, showing that it is copied verbatim into the value.
const RegistrarReplacements kReplacements = {{"Module", "\"/opt/x y/prog\""}};

const Lines kRegisteredClasses = {
    "Things",
    "Things\\One",
    "Things\\One [] = first",
    "Things\\One [Where] = \"/opt/x y/prog\"",
    "Things\\One\\Inner",
    "Things\\One\\Inner [] = \"/opt/x y/prog\" at 100%",
};

TEST_F(RegistrarTest, RegisteringTwiceLeavesOneSet) {
  ASSERT_EQ(RegisterScript(kScript, kReplacements), S_OK);
  // Something left under the ForceRemove key goes with it.
  testkit::StoreRegistryValue(HKEY_CLASSES_ROOT, "Things\\One\\Stale", "x", REG_SZ, std::string("y\0", 2));
  // On the second run, the ForceRemove on Things\One deletes Stale along with the key, so the dump
  // matches a single clean registration.
  ASSERT_EQ(RegisterScript(kScript, kReplacements), S_OK);
  EXPECT_EQ(testkit::DumpRegistryTree(HKEY_CLASSES_ROOT, "Things"), kRegisteredClasses);
  EXPECT_EQ(testkit::DumpRegistryTree(HKEY_LOCAL_MACHINE, "Software\\Maker"),
            (Lines{"Software\\Maker", "Software\\Maker [A] = 1", "Software\\Maker [B] = 2"}));
}

TEST_F(RegistrarTest, UnregisteringKeepsNoRemoveKeysAndWhatOthersPutThere) {
  ASSERT_EQ(RegisterScript(kScript, kReplacements), S_OK);
  testkit::StoreRegistryValue(HKEY_CLASSES_ROOT, "Things\\Two", "Other", REG_SZ, std::string("z\0", 2));
  // The reverse walk deletes Inner, then One, and skips Things as NoRemove. That leaves Two, which
  // the script never named.
  ASSERT_EQ(UnregisterScript(kScript), S_OK);
  EXPECT_EQ(testkit::DumpRegistryTree(HKEY_CLASSES_ROOT, "Things"),
            (Lines{"Things", "Things\\Two", "Things\\Two [Other] = z"}));
  // Software\Maker has no NoRemove flag, so it is deleted, and an absent key dumps as no lines.
  EXPECT_EQ(testkit::DumpRegistryTree(HKEY_LOCAL_MACHINE, "Software\\Maker"), Lines{});
  // Nothing left to remove is no failure.
  EXPECT_EQ(UnregisterScript(kScript), S_OK);
}

TEST_F(RegistrarTest, ReplacementsByNameInAnyCase) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"%Module%", "[m]"},
      {"%module% and %MODULE%", "[m] and [m]"},
      {"100%", "100%"},
      {"%Other%", "%Other%"},
      {"50% of %Module%", "50% of [m]"},
      {"%%Module%", "%[m]"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Each case uses the single replacement Module to "[m]"; "%Other%" stays because no name
    // matches it.
    EXPECT_EQ(ApplyRegistrarReplacements(c.text, {{"Module", "[m]"}}), c.expected) << c.text;
  }
}

TEST_F(RegistrarTest, ImplementedCategoriesComeAndGo) {
  const CLSID clsid = *ParseGuid(std::string_view("{9A8C449D-F982-4DF3-9566-57ECCB1F8E0E}"));
  const GUID categories[] = {*ParseGuid(std::string_view("{7DD95802-9882-11CF-9FA9-00AA006C42C4}")),
                             *ParseGuid(std::string_view("{7DD95801-9882-11CF-9FA9-00AA006C42C4}"))};
  const std::string key = "CLSID\\{9A8C449D-F982-4DF3-9566-57ECCB1F8E0E}";
  ASSERT_EQ(RegisterImplementedCategories(clsid, categories), S_OK);
  // The expected lines list the ...01 category before ...02, the reverse of the order in which
  // they were registered.
  EXPECT_EQ(testkit::DumpRegistryTree(HKEY_CLASSES_ROOT, key),
            (Lines{key, key + "\\Implemented Categories",
                   key + "\\Implemented Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}",
                   key + "\\Implemented Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}"}));
  ASSERT_EQ(UnregisterImplementedCategories(clsid, categories), S_OK);
  // Only the CLSID key, created above its categories, remains, because the emptied Implemented
  // Categories key is removed as well.
  EXPECT_EQ(testkit::DumpRegistryTree(HKEY_CLASSES_ROOT, key), Lines{key});
  // A class whose key is gone already.
  EXPECT_EQ(UnregisterImplementedCategories(clsid, categories), S_OK);
}

TEST_F(RegistrarTest, AKeyThatCannotBeWrittenFailsTheScript) {
  // The store's folder is a file: nothing can be written.
  testkit::TempDir other{"tavmor-registrar-bad"};
  other.Write("file", "x");
  // Pointing the store at a plain file makes key creation fail with a Win32 error.
  env_.Set("TAVMOR_REGISTRY_DIR", other.File("file"));
  const HRESULT hr = RegisterScript(kScript, kReplacements);
  EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
  // The high half 0x8007 shows that the error passed through HResultFromWin32.
  EXPECT_EQ(static_cast<unsigned>(hr) & 0xFFFF0000u, 0x80070000u);
}

}  // namespace
}  // namespace platform
