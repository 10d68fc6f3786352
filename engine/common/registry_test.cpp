/*
 * Tests the Registry class and its configuration helpers against a private store, seeding values
 * straight through the platform so that reads are checked apart from the class's own writes. Typed
 * reads fall back to their defaults on a missing key, a missing value or a value of the wrong type
 * or size. Writes create missing components only below an existing first component. ConfigPrefs
 * reads a per-user twin before the machine key and writes only the twin. Also covered are deletion
 * and enumeration rules, the server capability switches and the key-path builders.
 */
#include "engine/common/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/common/exceptions.h"
#include "testkit/registry_store.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

// A private registry store per test.
class RegistryTest : public ::testing::Test {
 protected:
  // Points the registry layer at the test's own temporary folder before anything touches it.
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.path());
  }
  // Stores a value straight through the platform, bypassing the classes.
  static void Store(HKEY root, const std::string& path, const char* name, DWORD type, const std::string& bytes) {
    testkit::StoreRegistryValue(root, path, name, type, bytes);
  }
  // The four bytes of the value in host byte order, matching what a REG_DWORD read expects.
  static std::string Dword(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

  testkit::TempDir dir_{"tavmor-engine-registry"};
  testkit::ScopedEnv env_;
};

const std::string kKey = "Software\\Brunhalt\\Configuration\\Engine";

TEST_F(RegistryTest, TypedReadsFallBackToTheirDefaults) {
  // Seeds one value of each awkward kind: a terminated and an unterminated string, an empty
  // string, binary data, empty binary data and a one-byte DWORD.
  Store(HKEY_LOCAL_MACHINE, kKey, "two", REG_DWORD, Dword(2));
  Store(HKEY_LOCAL_MACHINE, kKey, "zero", REG_DWORD, Dword(0));
  Store(HKEY_LOCAL_MACHINE, kKey, "text", REG_SZ, std::string("abc\0", 4));
  Store(HKEY_LOCAL_MACHINE, kKey, "unterminated", REG_SZ, "abc");
  Store(HKEY_LOCAL_MACHINE, kKey, "empty text", REG_SZ, "");
  Store(HKEY_LOCAL_MACHINE, kKey, "bytes", REG_BINARY, std::string("\x01\x00\x02", 3));
  Store(HKEY_LOCAL_MACHINE, kKey, "no bytes", REG_BINARY, "");
  Store(HKEY_LOCAL_MACHINE, kKey, "short", REG_DWORD, "\x01");

  Registry reg(HKEY_LOCAL_MACHINE, kKey);
  struct DwordCase {
    const char* name;
    DWORD expected;  // read with default 77
    bool asBool;     // read with default false
  };
  // A value reads as a DWORD only when it has the DWORD type and four bytes; anything else gives
  // the default. ReadBool is true only for a nonzero DWORD.
  const DwordCase dwords[] = {
      {"two", 2, true},       {"zero", 0, false},  {"text", 77, false},  // a string is not a DWORD
      {"missing", 77, false}, {"bytes", 77, false}, {"short", 77, false},
  };
  for (const DwordCase& c : dwords) {
    EXPECT_EQ(reg.ReadDword(c.name, 77), c.expected) << c.name;
    EXPECT_EQ(reg.ReadBool(c.name, false), c.asBool) << c.name;
  }
  // A missing value reads as the given default, here true.
  EXPECT_TRUE(reg.ReadBool("missing", true));

  struct StringCase {
    const char* name;
    std::string expected;  // default "dflt"
  };
  // An unterminated string reads the same as a terminated one, while a DWORD read as a string
  // gives the default.
  const StringCase strings[] = {
      {"text", "abc"}, {"unterminated", "abc"}, {"empty text", ""}, {"two", "dflt"}, {"missing", "dflt"},
  };
  for (const StringCase& c : strings) EXPECT_EQ(reg.ReadString(c.name, "dflt"), c.expected) << c.name;

  // GetBinary fails on empty data and on a non-binary type, and it replaces the vector only on
  // success.
  std::vector<BYTE> bytes{9};
  EXPECT_FALSE(reg.GetBinary("no bytes", bytes));
  EXPECT_FALSE(reg.GetBinary("text", bytes));
  EXPECT_EQ(bytes, std::vector<BYTE>{9});  // untouched on failure
  ASSERT_TRUE(reg.GetBinary("bytes", bytes));
  EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 2}));

  // A key that is not there reads as defaults and is not an error.
  Registry missing(HKEY_LOCAL_MACHINE, "Software\\Nobody");
  EXPECT_EQ(missing.ReadDword("x", 5), 5u);
  EXPECT_TRUE(missing.EnumValueNames().empty());
  // Reading a missing key does not leave it open.
  EXPECT_FALSE(missing.isOpen());
}

TEST_F(RegistryTest, WritesCreateTheKeyBelowAnExistingFirstComponent) {
  Registry reg(HKEY_CURRENT_USER, "Software\\Tavmor\\A\\B");
  // The read opens nothing, and the following write must still create the key.
  EXPECT_EQ(reg.ReadDword("n", 0), 0u);  // read first: the key is missing
  EXPECT_EQ(reg.SetDword("n", 42), ERROR_SUCCESS);
  EXPECT_TRUE(reg.openedForWrite());
  EXPECT_EQ(reg.SetString("s", std::string("text")), ERROR_SUCCESS);
  EXPECT_EQ(reg.SetBool("b", true), ERROR_SUCCESS);
  const BYTE raw[] = {0, 255};
  EXPECT_EQ(reg.SetBinary("r", 2, raw), ERROR_SUCCESS);

  // A one-character last component is a key of its own.
  Registry shortName(HKEY_CURRENT_USER, "Software\\Tavmor\\A\\B\\x");
  shortName.SetDword("n", 7);

  // The copy takes the path but not the open handle, so it opens on its own first read.
  Registry copy(reg);  // same key, not yet open
  EXPECT_FALSE(copy.isOpen());
  EXPECT_EQ(copy.ReadDword("n", 0), 42u);
  EXPECT_EQ(copy.ReadString("s", ""), "text");
  EXPECT_TRUE(copy.ReadBool("b", false));
  // In this store, value names come back in the order they were written.
  EXPECT_EQ(copy.EnumValueNames(), (std::vector<std::string>{"n", "s", "b", "r"}));
  EXPECT_EQ(copy.EnumSubKeyNames(), (std::vector<std::string>{"x"}));
  EXPECT_EQ(Registry(HKEY_CURRENT_USER, "Software\\Tavmor\\A\\B\\x").ReadDword("n", 0), 7u);

  // The first component is never created.
  for (const char* path : {"Nowhere\\Tavmor\\X", "Nowhere", ""}) {
    Registry bad(HKEY_CURRENT_USER, path);
    try {
      bad.SetDword("n", 1);
      ADD_FAILURE() << path;
    } catch (const BrunhaltException& e) {
      EXPECT_EQ(e.Message(), path);
    }
  }
}

TEST_F(RegistryTest, DeletingAndEnumerating) {
  Registry reg(HKEY_CURRENT_USER, "Software\\Tavmor\\Lists");
  std::string longName(400, 'L');
  // The 400-character name checks that enumeration is not cut short by a fixed name length.
  for (const std::string& name : {std::string("Item0"), std::string("item1"), std::string("Other"), longName}) {
    reg.SetDword(name, 1);
  }
  // The unnamed value is stored but left out of EnumValueNames.
  reg.SetString("", "unnamed");
  EXPECT_EQ(reg.EnumValueNames(), (std::vector<std::string>{"Item0", "item1", "Other", longName}));
  // The prefix match ignores case, and a prefix longer than the name matches nothing.
  EXPECT_EQ(reg.EnumValueNamesByPrefix("ITEM"), (std::vector<std::string>{"Item0", "item1"}));
  EXPECT_TRUE(reg.EnumValueNamesByPrefix("Items").empty());

  Registry(HKEY_CURRENT_USER, "Software\\Tavmor\\Lists\\Sub\\Deep").SetDword("n", 1);
  // An empty sub-key name is refused rather than deleting the key itself.
  EXPECT_FALSE(reg.DeleteKey(""));  // would be the whole key
  EXPECT_EQ(reg.EnumSubKeyNames(), (std::vector<std::string>{"Sub"}));
  // Deleting "sub" ignores case and takes the nested "Deep" with it, and a second delete reports
  // false.
  EXPECT_TRUE(reg.DeleteKey("sub"));
  EXPECT_FALSE(reg.DeleteKey("sub"));
  EXPECT_TRUE(reg.EnumSubKeyNames().empty());
  EXPECT_TRUE(reg.DeleteValue("Other"));
  EXPECT_FALSE(reg.DeleteValue("Other"));
}

TEST_F(RegistryTest, ConfigPrefsReadsUserThenMachineAndWritesUser) {
  // The machine path under "Brunhalt" gets a user twin with "Tavmor" in its place.
  const std::string machinePath = MakeConfigurationKeyPath("Engine");
  EXPECT_EQ(machinePath, kKey);
  Store(HKEY_LOCAL_MACHINE, machinePath, "Count", REG_DWORD, Dword(3));
  Store(HKEY_LOCAL_MACHINE, machinePath, "Only machine", REG_DWORD, Dword(1));

  ConfigPrefs prefs(machinePath);
  EXPECT_EQ(prefs.GetPath(), machinePath);
  EXPECT_EQ(prefs.user.GetPath(), "Software\\Tavmor\\Configuration\\Engine");
  // With no twin yet, both the read and the enumeration come from the machine key.
  EXPECT_EQ(prefs.ReadDword("Count", 0), 3u);  // no user twin yet
  EXPECT_EQ(prefs.EnumValueNames(), (std::vector<std::string>{"Count", "Only machine"}));

  // The first write creates the twin's missing components.
  EXPECT_EQ(prefs.SetDword("Count", 9), ERROR_SUCCESS);
  EXPECT_EQ(prefs.ReadDword("Count", 0), 9u);
  EXPECT_EQ(Registry(HKEY_LOCAL_MACHINE, machinePath).ReadDword("Count", 0), 3u);
  // Once the twin exists, enumeration lists only the twin's values, while single reads still fall
  // back per value, as "Only machine" shows.
  EXPECT_EQ(prefs.EnumValueNames(), (std::vector<std::string>{"Count"}));  // never merged

  ConfigPrefs again(machinePath);
  EXPECT_EQ(again.ReadDword("Count", 0), 9u);
  EXPECT_EQ(again.ReadDword("Only machine", 0), 1u);

  // Deleting removes it from both.
  EXPECT_TRUE(again.DeleteValue("Count"));
  // With both copies deleted, the read falls back to the default 0.
  EXPECT_EQ(ConfigPrefs(machinePath).ReadDword("Count", 0), 0u);

  // A sub-key of a ConfigPrefs gets the sub-name on both the machine path and the user path, and
  // writes go to the user side.
  SubKey_Config sub(prefs, "DictionaryInfo");
  EXPECT_EQ(sub.GetPath(), machinePath + "\\DictionaryInfo");
  EXPECT_EQ(sub.user.GetPath(), "Software\\Tavmor\\Configuration\\Engine\\DictionaryInfo");
  sub.SetDword("Entries", 12);
  EXPECT_EQ(SubKey_Config(ConfigPrefs(machinePath), "DictionaryInfo").ReadDword("Entries", 0), 12u);
}

TEST_F(RegistryTest, ConfigPrefsDeleteToleratesAMachineKeyItCannotOpen) {
  // Only the user's twin exists: the machine side throws, which counts as
  // "not deleted"; the user side still deletes.
  Store(HKEY_CURRENT_USER, "Nowhere\\Tavmor\\X", "v", REG_DWORD, Dword(1));
  // The machine path's first component is unknown, while the user twin "Nowhere\Tavmor\X" was
  // seeded directly.
  ConfigPrefs prefs("Nowhere\\Brunhalt\\X");
  bool deleted = false;
  EXPECT_NO_THROW(deleted = prefs.DeleteValue("v"));
  EXPECT_TRUE(deleted);
  // The second delete finds nothing on either side.
  EXPECT_NO_THROW(deleted = prefs.DeleteValue("v"));
  EXPECT_FALSE(deleted);
  // A user's twin that cannot be opened for writing is the caller's problem.
  ConfigPrefs neither("Elsewhere\\Brunhalt\\X");
  EXPECT_THROW(neither.DeleteValue("v"), RegistryKeyMissing);
  EXPECT_THROW(neither.SetDword("v", 1), RegistryKeyMissing);
}

TEST_F(RegistryTest, ServerSwitches) {
  struct Case {
    std::optional<DWORD> use, create, technical;
    bool canUse, canCreate, canTechnical;
  };
  // The expectations follow these rules: using user dictionaries needs a nonzero
  // SupportsUserDictionaries; creating also needs it, with a missing create switch counting as on;
  // technical dictionaries need a nonzero technical switch. For example, {unset, 1, 1} gives
  // false, false, true, and {1, 0, 2} gives true, false, true.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, false, false, false},
      {std::nullopt, 1, 1, false, false, true},
      {0, 1, 0, false, false, false},
      {1, std::nullopt, std::nullopt, true, true, false},
      {1, 0, 2, true, false, true},
      {2, 5, std::nullopt, true, true, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own numbered key, so values from one case never leak into the next.
    std::string path = std::string(kServerKeyPath) + std::to_string(n++);
    // The key is built before the values are stored; this works because it opens only on the first
    // read.
    Registry serverKey(HKEY_LOCAL_MACHINE, path);
    if (c.use) Store(HKEY_LOCAL_MACHINE, path, "SupportsUserDictionaries", REG_DWORD, Dword(*c.use));
    if (c.create) Store(HKEY_LOCAL_MACHINE, path, "SupportsCreatingUserDictionaries", REG_DWORD, Dword(*c.create));
    if (c.technical) Store(HKEY_LOCAL_MACHINE, path, "SupportsTechnicalDictionaries", REG_DWORD, Dword(*c.technical));
    ServerCapabilities caps = ReadServerCapabilities(serverKey);
    EXPECT_EQ(caps.useUserDictionaries, c.canUse) << n;
    EXPECT_EQ(caps.createUserDictionaries, c.canCreate) << n;
    EXPECT_EQ(caps.useTechnicalDictionaries, c.canTechnical) << n;
  }

  // The real switches are read once and kept.
  Store(HKEY_LOCAL_MACHINE, kServerKeyPath, "SupportsUserDictionaries", REG_DWORD, Dword(1));
  Store(HKEY_LOCAL_MACHINE, kServerKeyPath, "SupportsTechnicalDictionaries", REG_DWORD, Dword(1));
  EXPECT_TRUE(CanUseUserDictionaries());
  // The create switch was not stored, so it counts as on once user dictionaries are on.
  EXPECT_TRUE(CanCreateUserDictionaries());
  EXPECT_TRUE(CanUseTechnicalDictionaries());
  // A change after the first read is not seen, because the switches are kept.
  Store(HKEY_LOCAL_MACHINE, kServerKeyPath, "SupportsUserDictionaries", REG_DWORD, Dword(0));
  EXPECT_TRUE(CanUseUserDictionaries());
}

TEST(KeyPaths, BuildersAndReplaceAll) {
  struct Case {
    std::string text, what, with, expected;
  };
  const Case cases[] = {
      {"Software\\Brunhalt\\Configuration\\Brunhalt", "Brunhalt", "Tavmor", "Software\\Tavmor\\Configuration\\Tavmor"},
      {"aaa", "a", "aa", "aaaaaa"},  // the inserted text is not searched again
      {"abc", "", "x", "abc"},
      {"abc", "abc", "", ""},
      {"no match", "Brunhalt", "Tavmor", "no match"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    ReplaceAll(text, c.what, c.with);
    EXPECT_EQ(text, c.expected) << c.text;
  }
  EXPECT_EQ(MakeConfigurationKeyPath(""), "Software\\Brunhalt\\Configuration");
  // A null name builds the same path as an empty one.
  EXPECT_EQ(MakeConfigurationKeyPath(nullptr), "Software\\Brunhalt\\Configuration");
  // The 31-character base plus one separator makes 32, so the 2000-character name is appended
  // whole.
  EXPECT_EQ(MakeConfigurationKeyPath(std::string(2000, 'n').c_str()).size(), 32u + 2000u);
  EXPECT_EQ(MakePreferencesKeyPath("Software\\Brunhalt\\X"), "Software\\Tavmor\\X");
}

}  // namespace
}  // namespace engine
