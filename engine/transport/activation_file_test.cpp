#include "engine/transport/activation_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testkit/temp_dir.h"

namespace engine::transport {
namespace {

TEST(ActivationFileTest, TextNamesTheBusNameAndTheProgram) {
  struct Case {
    const char* program;
    const char* exec;
  };
  const Case cases[] = {
      {"/opt/tavmor/bin/tavmor-engine-de-ru", "/opt/tavmor/bin/tavmor-engine-de-ru"},
      {"/home/a b/bin/x", "\"/home/a b/bin/x\""},
      {"/tmp/q\"uote/$HOME/back\\slash", "\"/tmp/q\\\"uote/\\$HOME/back\\\\slash\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActivationFileText("org.tavmor.Engine.DeRu", c.program),
              std::string("[D-BUS Service]\nName=org.tavmor.Engine.DeRu\nExec=") + c.exec + "\n");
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
  EXPECT_EQ(ActivationFolder(), "/home/u/.local/share/dbus-1/services");
}

TEST(ActivationFileTest, WrittenWholeReplacedAndRemoved) {
  testkit::TempDir dir("tavmor-activation");
  ASSERT_FALSE(dir.path().empty());
  testkit::ScopedEnv env("XDG_DATA_HOME", dir.File("deep/data"));
  ASSERT_EQ(WriteActivationFile("org.tavmor.Engine.DeRu", "/first"), S_OK);
  ASSERT_EQ(WriteActivationFile("org.tavmor.Engine.DeRu", "/second"), S_OK);
  ASSERT_EQ(WriteActivationFile("org.tavmor.Engine.RuDe", "/other"), S_OK);
  EXPECT_EQ(dir.Read("deep/data/dbus-1/services/org.tavmor.Engine.DeRu.service"),
            "[D-BUS Service]\nName=org.tavmor.Engine.DeRu\nExec=/second\n");
  struct stat info {};
  EXPECT_NE(::stat(dir.File("deep/data/dbus-1/services/org.tavmor.Engine.DeRu.service.new").c_str(), &info), 0);

  EXPECT_EQ(RemoveActivationFile("org.tavmor.Engine.DeRu"), S_OK);
  EXPECT_EQ(RemoveActivationFile("org.tavmor.Engine.DeRu"), S_OK);
  EXPECT_EQ(dir.Read("deep/data/dbus-1/services/org.tavmor.Engine.DeRu.service"), "");
  EXPECT_EQ(dir.Read("deep/data/dbus-1/services/org.tavmor.Engine.RuDe.service"),
            "[D-BUS Service]\nName=org.tavmor.Engine.RuDe\nExec=/other\n");

  EXPECT_EQ(WriteActivationFile("org.tavmor.Engine.DeRu", "/a\nExec=/evil"), E_INVALIDARG);
  // A folder that cannot be made.
  dir.Write("file", "x");
  env.Set("XDG_DATA_HOME", dir.File("file"));
  EXPECT_TRUE(FAILED(WriteActivationFile("org.tavmor.Engine.DeRu", "/x")));
}

}  // namespace
}  // namespace engine::transport
