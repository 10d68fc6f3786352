/*
 * Tests the registry-backed settings against a private registry store and configuration folder
 * that each test points to through environment variables. Covered are sub-keys and numbered
 * values, executable names, the autostart entry, the package file and the maker key names built
 * from it, default-configuration values, shared dictionary folders and server cache keys. Several
 * tests seed values with plain Registry writes and then read them back through the functions under
 * test, so the expectations also show which root and path each function reads.
 */
#include "engine/common/registry_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A private registry store and configuration folder per test.
class RegistrySettings : public ::testing::Test {
 protected:
  // Both variables are set before any registry or autostart call, so the store and the autostart
  // folder both land inside the test's own temporary folder.
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.path());
    env_.Set("XDG_CONFIG_HOME", dir_.path() + "/config");
  }
  // Seeds a string value through a plain Registry write, which creates the key below an existing
  // first component.
  static void StoreString(HKEY root, const std::string& path, const char* name, const std::string& text) {
    Registry(root, path).SetString(name, text);
  }

  testkit::TempDir dir_{"tavmor-registry-settings"};
  testkit::ScopedEnv env_;
};

// DeleteNumberedValues removes "File0", "File1" and "File2" in turn and stops at the missing
// "File3", so "File4" survives beside the unnumbered "Other".
TEST_F(RegistrySettings, SubKeysNumberedValuesAndKeyCreation) {
  Registry parent(HKEY_CURRENT_USER, "Software\\Tavmor\\Lists");
  SubKey child(parent, "Recent");
  EXPECT_EQ(child.GetPath(), "Software\\Tavmor\\Lists\\Recent");
  EXPECT_EQ(child.root(), HKEY_CURRENT_USER);
  for (const char* name : {"File0", "File1", "File2", "File4", "Other"}) child.SetString(name, "x");
  DeleteNumberedValues(child, "File");
  EXPECT_EQ(child.EnumValueNames(), (std::vector<std::string>{"File4", "Other"}));  // stops at the gap

  struct Case {
    HKEY root;
    std::string path;
    bool failed;
    bool existsAfter;
  };
  // The expected result of CreateRegistryKeyPath is true when it failed. Creating an existing key
  // again succeeds, and a path whose first component is unknown fails and leaves nothing behind.
  const Case cases[] = {
      {HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\New\\Key", false, true},
      {HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\New\\Key", false, true},  // already there
      {HKEY_LOCAL_MACHINE, "Missing\\Key", true, false},                 // first component must exist
      {HKEY_CURRENT_USER, "Software\\Tavmor\\Lists\\Recent", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateRegistryKeyPath(c.root, c.path), c.failed) << c.path;
    EXPECT_EQ(KeyExists(c.root, c.path), c.existsAfter) << c.path;
  }
  // The machine-wide key made above is not visible under the per-user root.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\Brunhalt\\New"));  // roots are apart
}

TEST_F(RegistrySettings, ExecutableNames) {
  struct Case {
    std::string path;
    std::string base;
  };
  // The base name drops only the last extension ("x.tar.gz" gives "x.tar"), a dot in a folder name
  // is ignored, and a path with no separator or ending in one gives an empty name.
  const Case cases[] = {
      {"C:\\Programs\\Engine.exe", "Engine"},
      {"/usr/lib/tavmor/Tavmor German to Russian Translation Engine", "Tavmor German to Russian Translation Engine"},
      {"/opt/a.b/x.tar.gz", "x.tar"},
      {"/opt/a.b/noext", "noext"},
      {"Engine.exe", ""},  // no folder
      {"/opt/dir/", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExeBaseNameFromPath(c.path), c.base) << c.path;

  // The test binary's own path must match the executable folder joined with its file name.
  std::string self = GetModulePath();
  EXPECT_EQ(ExeBaseNameFromPath(self), "engine_common_tests");
  EXPECT_EQ(self, GetExeDirectory() + "/engine_common_tests");
}

TEST_F(RegistrySettings, StartAtLoginThroughAnAutostartEntry) {
  // The executable name holds blanks, quotes, a dollar and a percent sign, so the entry's file
  // name keeps them while its Exec line must escape them.
  const std::string exe = "/opt/tavmor/Tavmor \"Engine\" $HOME 100%.bin";
  const std::string entry = dir_.path() + "/config/autostart/Tavmor \"Engine\" $HOME 100%.desktop";
  EXPECT_FALSE(IsRunAtStartup(exe));
  ASSERT_TRUE(SetRunAtStartup(exe, true));
  EXPECT_TRUE(IsRunAtStartup(exe));
  // In the expected Exec line each quote and the dollar sign get two backslashes before them and
  // the percent sign is doubled, all inside one pair of quotes.
  std::stringstream text;
  text << std::ifstream(entry).rdbuf();
  // Quoted as one argument: the blanks, quotes, dollar and percent sign stay the path's own.
  EXPECT_NE(text.str().find("\nExec=\"/opt/tavmor/Tavmor \\\\\"Engine\\\\\" \\\\$HOME 100%%.bin\"\n"),
            std::string::npos)
      << text.str();
  ASSERT_TRUE(SetRunAtStartup(exe, false));
  EXPECT_FALSE(IsRunAtStartup(exe));
  // Turning off an entry that is already gone still counts as success.
  EXPECT_TRUE(SetRunAtStartup(exe, false));  // nothing left to remove

  // A newline would start a new line in the line-based entry, so the call is refused. A path with
  // no folder has no base name, and neither call leaves a file behind.
  EXPECT_FALSE(SetRunAtStartup("/opt/tavmor/engine\nExec=/bin/evil", true));  // no second line
  EXPECT_FALSE(SetRunAtStartup("engine", true));                              // no base name
  EXPECT_FALSE(fs::exists(dir_.path() + "/config/autostart/engine.desktop"));
}

TEST_F(RegistrySettings, PackageNameAndMakerKeys) {
  // The package file sits beside the test binary and must not exist beforehand, or the plain maker
  // names below would differ.
  const std::string package = GetExeDirectory() + "/package.xxx";
  ASSERT_FALSE(fs::exists(package));
  // The package name is cached, so the cache is cleared first to drop anything an earlier read
  // kept.
  ResetPackageName();
  EXPECT_TRUE(HasNoPackageName());
  struct Case {
    std::string got;
    std::string expected;
  };
  const Case plain[] = {
      {GetMakerKeyName(), "Brunhalt"},
      {MakeMakerConfigurationKeyPath("Engine"), "Software\\Brunhalt\\Configuration\\Engine"},
      {MakeMakerConfigurationKeyPath(""), "Software\\Brunhalt\\Configuration"},
      {MakeMakerPreferencesKeyPath("Engine"), "Software\\Brunhalt\\Engine\\Preferences"},
      {MakeMakerPreferencesKeyPath(""), "Software\\Brunhalt\\Preferences"},
      {DefaultConfigPrefs().GetPath(), "Software\\Brunhalt\\Configuration"},
  };
  for (const Case& c : plain) EXPECT_EQ(c.got, c.expected);

  // The test expects GetPackageName to read this UTF-16 file back as "Pro".
  std::ofstream(package, std::ios::binary) << std::string("\xFF\xFEP\0r\0o\0", 8);
  // The file now exists, but the cached empty name stays until ResetPackageName.
  EXPECT_TRUE(HasNoPackageName());  // kept until reset
  ResetPackageName();
  EXPECT_EQ(GetPackageName(), "Pro");
  // With a package, its name goes between the maker name and the rest of each path.
  const Case packaged[] = {
      {GetMakerKeyName(), "Brunhalt\\Pro"},
      {MakeMakerConfigurationKeyPath("Engine"), "Software\\Brunhalt\\Pro\\Configuration\\Engine"},
      {MakeMakerPreferencesKeyPath(""), "Software\\Brunhalt\\Pro\\Preferences"},
  };
  for (const Case& c : packaged) EXPECT_EQ(c.got, c.expected);
  // The file is removed and the cache reset so that later tests see the plain maker name again.
  fs::remove(package);
  ResetPackageName();
  EXPECT_EQ(GetMakerKeyName(), "Brunhalt");
}

TEST_F(RegistrySettings, DefaultConfigurationValues) {
  const std::string machine = "Software\\Brunhalt\\Configuration";
  // With nothing stored, the local-installation flag defaults to false and the resource name stays
  // unchanged.
  EXPECT_FALSE(IsLocalInstallation());
  EXPECT_EQ(ApplyResourceModifier("IDD_MAIN"), "IDD_MAIN");
  Registry(HKEY_LOCAL_MACHINE, machine).SetDword("Local Installation", 1);
  StoreString(HKEY_LOCAL_MACHINE, machine, "ResModifier", "lite");
  EXPECT_TRUE(IsLocalInstallation());
  EXPECT_EQ(ApplyResourceModifier("IDD_MAIN"), "IDD_MAIN_lite");
  // The per-user twin under "Tavmor" is read before the machine key, so its empty modifier hides
  // "lite" and the name comes back bare.
  StoreString(HKEY_CURRENT_USER, "Software\\Tavmor\\Configuration", "ResModifier", "");  // the user's wins
  EXPECT_EQ(ApplyResourceModifier("IDD_MAIN"), "IDD_MAIN");
}

TEST_F(RegistrySettings, SharedFolderSettings) {
  struct Case {
    std::optional<std::string> stored;  // machine-wide value, none: not set
    std::string folder;
  };
  const Case cases[] = {
      {std::nullopt, ""},
      {"", ""},
      {"/srv/dictionaries", "/srv/dictionaries/"},
      {"/srv/dictionaries/", "/srv/dictionaries/"},
      {"\\\\server\\share\\dicts", "//server/share/dicts/"},
  };
  const std::string shared = "Software\\Brunhalt\\Configuration\\Shared";
  for (const Case& c : cases) {
    // A value is written and then deleted so that each case starts with the machine value absent,
    // whatever the previous case stored.
    Registry(HKEY_LOCAL_MACHINE, shared).SetString("SharedUserDictionaryPath", std::string("x"));
    Registry(HKEY_LOCAL_MACHINE, shared).DeleteValue("SharedUserDictionaryPath");
    if (c.stored) StoreString(HKEY_LOCAL_MACHINE, shared, "SharedUserDictionaryPath", *c.stored);
    EXPECT_EQ(GetSharedUserDictionaryPath(), c.folder) << c.folder;
  }
  // The setter stores the folder as given, without a trailing "/", in the per-user twin; only the
  // getter appends the separator.
  EXPECT_EQ(SetUserDictionaryBackupDirectory("/home/me/backup"), ERROR_SUCCESS);
  EXPECT_EQ(GetUserDictionaryBackupDirectory(), "/home/me/backup/");
  EXPECT_EQ(Registry(HKEY_CURRENT_USER, "Software\\Tavmor\\Configuration\\Shared")
                .ReadString("UserDictionaryBackupDirectory", ""),
            "/home/me/backup");
  EXPECT_EQ(SetSharedUserDictionaryPath("/srv/user"), ERROR_SUCCESS);
  EXPECT_EQ(GetSharedUserDictionaryPath(), "/srv/user/");  // the user's twin first
}

TEST_F(RegistrySettings, ServerNamesAndCacheKeys) {
  struct Case {
    std::string server;
    std::string name;
  };
  // The maker's domain is stripped only as a whole suffix ("mt.brunhalt.com" gives "mt", but
  // "brunhalt.company" stays). A port is kept with its colon, and the scheme and host case are
  // dropped.
  const Case cases[] = {
      {"https://translate.example.org/api", "translate example org api"},
      {"http://localhost:8080/x", "localhost"},
      {"127.0.0.1", "localhost"},
      {"LocalHost", "localhost"},
      {"mt.brunhalt.com", "mt"},
      {"https://mt.Tavmor.com:443/de", "mt:443 de"},
      {"mt.brunhalt.company", "mt brunhalt company"},  // not the maker's domain
      {"a\\b/c", "a b c"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeServerName(c.server), c.name) << c.server;

  // This store is writable, so the user is not limited.
  EXPECT_FALSE(IsLimitedUser());
  // A loopback server always uses the per-user cache; a remote one uses the machine-wide cache
  // because this user is not limited.
  EXPECT_FALSE(UseMachineServerCache("http://127.0.0.1/"));
  EXPECT_TRUE(UseMachineServerCache("translate.example.org"));
  ServerCachePrefs remote("Languages", "https://translate.example.org");
  EXPECT_EQ(remote.root(), HKEY_LOCAL_MACHINE);
  // The cache path joins the normalized server name and the cache name.
  EXPECT_EQ(remote.GetPath(), "Software\\Tavmor\\ServerCache\\translate example org\\Languages");
  ServerCachePrefs local("Languages", "localhost");
  EXPECT_EQ(local.root(), HKEY_CURRENT_USER);
  // The class keeps its registry path even though start at login goes through the autostart
  // folder.
  EXPECT_EQ(RunAtStartupRegistry().GetPath(), "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

}  // namespace
}  // namespace engine
