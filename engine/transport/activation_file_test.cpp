/*
 * Tests the activation file functions by changing environment variables through testkit::ScopedEnv
 * and by writing into a testkit::TempDir. Two tests check the composed text: how the program is
 * quoted and how the registry store is carried. One checks which folder is chosen. The last
 * writes, replaces and removes real files and checks the rejected and failing cases.
 */
#include "engine/transport/activation_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "testkit/temp_dir.h"

namespace engine::transport {
namespace {

TEST(ActivationFileTest, TextNamesTheBusNameAndTheProgram) {
  struct Case {
    const char* program;
    const char* exec;
  };
  // A plain path stays bare, a space forces quotes, and the quote, '$' and backslash of the third
  // path are each escaped with a backslash.
  const Case cases[] = {
      {"/opt/tavmor/bin/tavmor-engine-de-ru", "/opt/tavmor/bin/tavmor-engine-de-ru"},
      {"/home/a b/bin/x", "\"/home/a b/bin/x\""},
      {"/tmp/q\"uote/$HOME/back\\slash", "\"/tmp/q\\\"uote/\\$HOME/back\\\\slash\""},
  };
  testkit::ScopedEnv env;
  // Unset so the Exec line holds the program alone, whatever the test's environment carries.
  env.Unset("TAVMOR_REGISTRY_DIR");
  for (const Case& c : cases) {
    EXPECT_EQ(ActivationFileText("org.tavmor.Engine.DeRu", c.program),
              std::string("[D-BUS Service]\nName=org.tavmor.Engine.DeRu\nExec=") + c.exec + "\n");
  }
}

TEST(ActivationFileTest, TheRegistryStoreNamedAtRegistrationTravelsWithTheProgram) {
  struct Case {
    const char* store;
    std::string exec;
  };
  // The current folder is read here so the relative case can expect the same absolute path the
  // code builds.
  char* here = ::getcwd(nullptr, 0);
  const std::string cwd = here != nullptr ? here : "";
  std::free(here);
  // The empty value at the end shows that an empty store adds no env prefix.
  const Case cases[] = {
      {"/srv/reg", "/usr/bin/env TAVMOR_REGISTRY_DIR=/srv/reg /opt/x"},
      {"/home/a b/reg", "/usr/bin/env \"TAVMOR_REGISTRY_DIR=/home/a b/reg\" /opt/x"},
      // Relative to where it was registered, not to where the bus starts it.
      {"reg", "/usr/bin/env TAVMOR_REGISTRY_DIR=" + cwd + "/reg /opt/x"},
      {"", "/opt/x"},
  };
  testkit::ScopedEnv env;
  for (const Case& c : cases) {
    env.Set("TAVMOR_REGISTRY_DIR", c.store);
    EXPECT_EQ(ActivationFileText("org.a.B", "/opt/x"), "[D-BUS Service]\nName=org.a.B\nExec=" + c.exec + "\n")
        << c.store;
  }
}

TEST(ActivationFileTest, FolderFollowsXdgDataHome) {
  testkit::ScopedEnv env;
  env.Set("XDG_DATA_HOME", "/x/data");
  EXPECT_EQ(ActivationFilePath("org.a.B"), "/x/data/dbus-1/services/org.a.B.service");
  env.Unset("XDG_DATA_HOME");
  env.Set("HOME", "/home/u");
  EXPECT_EQ(ActivationFolder(), "/home/u/.local/share/dbus-1/services");
  // A relative setting does not count.
  env.Set("XDG_DATA_HOME", "rel");
  // A relative XDG_DATA_HOME is ignored, so the HOME-based folder comes back.
  EXPECT_EQ(ActivationFolder(), "/home/u/.local/share/dbus-1/services");
}

TEST(ActivationFileTest, WrittenWholeReplacedAndRemoved) {
  testkit::TempDir dir("tavmor-activation");
  ASSERT_FALSE(dir.path().empty());
  // The data folder lies several levels down and does not exist yet, so the first write must
  // create every folder on the way.
  testkit::ScopedEnv env("XDG_DATA_HOME", dir.File("deep/data"));
  env.Unset("TAVMOR_REGISTRY_DIR");  // the program alone on the Exec line
  ASSERT_EQ(WriteActivationFile("org.tavmor.Engine.DeRu", "/first"), S_OK);
  // The second write to the same bus name replaces the first; the third, under another name, gets
  // a file of its own.
  ASSERT_EQ(WriteActivationFile("org.tavmor.Engine.DeRu", "/second"), S_OK);
  ASSERT_EQ(WriteActivationFile("org.tavmor.Engine.RuDe", "/other"), S_OK);
  EXPECT_EQ(dir.Read("deep/data/dbus-1/services/org.tavmor.Engine.DeRu.service"),
            "[D-BUS Service]\nName=org.tavmor.Engine.DeRu\nExec=/second\n");
  struct stat info {};
  // After a successful write no ".new" temporary is left behind.
  EXPECT_NE(::stat(dir.File("deep/data/dbus-1/services/org.tavmor.Engine.DeRu.service.new").c_str(), &info), 0);

  EXPECT_EQ(RemoveActivationFile("org.tavmor.Engine.DeRu"), S_OK);
  // Removing again, with the file already gone, still gives S_OK.
  EXPECT_EQ(RemoveActivationFile("org.tavmor.Engine.DeRu"), S_OK);
  EXPECT_EQ(dir.Read("deep/data/dbus-1/services/org.tavmor.Engine.DeRu.service"), "");
  EXPECT_EQ(dir.Read("deep/data/dbus-1/services/org.tavmor.Engine.RuDe.service"),
            "[D-BUS Service]\nName=org.tavmor.Engine.RuDe\nExec=/other\n");

  // A line break in the program would add a second Exec line, so the call is refused with
  // E_INVALIDARG.
  EXPECT_EQ(WriteActivationFile("org.tavmor.Engine.DeRu", "/a\nExec=/evil"), E_INVALIDARG);
  // A folder that cannot be made.
  dir.Write("file", "x");
  // XDG_DATA_HOME names a regular file, so the folders under it cannot be made and the write
  // fails.
  env.Set("XDG_DATA_HOME", dir.File("file"));
  EXPECT_TRUE(FAILED(WriteActivationFile("org.tavmor.Engine.DeRu", "/x")));
}

}  // namespace
}  // namespace engine::transport
