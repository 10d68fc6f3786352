#include "engine/server/session_dictionaries.h"

#include <gtest/gtest.h>

#include "engine/common/exceptions.h"
#include "engine/server/direction_settings.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

TEST(BuildBrowsePathsTest, Table) {
  testkit::TempDir dir("tavmor-browse-paths");
  ASSERT_FALSE(dir.path().empty());
  const std::string suffix(kDirection.dictionaryFileSuffix);
  dir.Write("User Dictionaries/mine" + suffix, "");
  dir.Write("User Dictionaries/sub/deep" + suffix, "");
  dir.Write("Technical Dictionaries/chem" + suffix, "");
  dir.Write("DIC/secret" + suffix, "");
  const std::string e = dir.path();
  struct Case {
    std::u16string name;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      // The general dictionary, whether or not its file is there.
      {u"System", {e + "/DIC/gen" + suffix}},
      {u"mine", {e + "/User Dictionaries/mine" + suffix}},
      {u"sub\\deep", {e + "/User Dictionaries/sub/deep" + suffix}},
      {u"chem", {e + "/Technical Dictionaries/chem" + suffix}},
      // Without a file, nothing.
      {u"absent", {}},
      {u"system", {}},
      // Names that would leave the folder.
      {u"..\\DIC\\secret", {}},
      {u"sub/deep", {}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildBrowsePaths(c.name, e, e + "/User Dictionaries/", {"chem"}), c.paths) << std::string(c.name.begin(), c.name.end());
  }
}

TEST(UserDictionaryPathTest, RefusedNamesCarryTheCallersCode) {
  testkit::ScopedEnv env("XDG_DATA_HOME", "/home/u/data");
  EXPECT_EQ(UserDictionaryPath(u"a\\b", E_INVALIDARG),
            "/home/u/data/tavmor/a/b" + std::string(kDirection.dictionaryFileSuffix));
  for (const std::u16string name : {u"", u"..", u"a\\..\\..\\x", u"a:b", u"C:\\x"}) {
    try {
      UserDictionaryPath(name, E_ACCESSDENIED);
      ADD_FAILURE() << "accepted";
    } catch (const HResultException& error) {
      EXPECT_EQ(error.hr(), E_ACCESSDENIED);
    }
  }
  // Without a data folder there is nowhere to keep one: refused, never a
  // path relative to wherever the engine runs.
  env.Unset("XDG_DATA_HOME");
  env.Unset("HOME");
  try {
    UserDictionaryPath(u"mine", E_INVALIDARG);
    ADD_FAILURE() << "accepted";
  } catch (const HResultException& error) {
    EXPECT_EQ(error.hr(), static_cast<HRESULT>(0x80070003u));
  }
}

}  // namespace
}  // namespace engine
