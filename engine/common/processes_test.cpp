/*
 * Tests StartProcess and LaunchProgram against a real shell script placed in a folder whose name
 * contains a space. The script writes its working folder and then each argument, one per line,
 * into report.txt beside itself. Each test starts the script, reaps it with waitpid, and compares
 * that report with the expected text.
 */
#include "engine/common/processes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A script that writes its working folder and its arguments, one a line.
class Processes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root_.empty());
    dir_.Write("bin dir/report",
               "#!/bin/sh\npwd > report.txt\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> report.txt; done\n");
    script_ = dir_.File("bin dir/report");
    // Without the execute bit, posix_spawn could not run the script.
    chmod(script_.c_str(), 0700);
  }
  std::string Report() const { return dir_.Read("bin dir/report.txt"); }
  // Waiting reaps the child, so the report is complete before it is read.
  static int Wait(const ProcessInformation& info) {
    int status = 0;
    waitpid(info.processId, &status, 0);
    return status;
  }
  testkit::TempDir dir_{"tavmor-processes"};
  // root_ is declared after dir_, so dir_ already exists when its path is copied here.
  const std::string root_ = dir_.path();
  std::string script_;
};

TEST_F(Processes, ArgumentsArriveUnchangedAndNothingElseRuns) {
  const std::string marker = root_ + "/injected";
  ProcessInformation info;
  // The arguments hold shell syntax that would create the marker file if any shell parsed them.
  ASSERT_TRUE(StartProcess("\"" + script_ + "\"", {"plain", "two words", "; touch " + marker, "$(touch " + marker + ")"},
                           &info));
  EXPECT_GT(info.processId, 0);
  EXPECT_EQ(Wait(info), 0);
  // The first line shows the child ran in the script's own folder, and the remaining lines show
  // each argument arrived as a single unchanged string.
  EXPECT_EQ(Report(), root_ + "/bin dir\nplain\ntwo words\n; touch " + marker + "\n$(touch " + marker + ")\n");
  EXPECT_FALSE(fs::exists(marker));

  bool started = false;
  ASSERT_TRUE(LaunchProgram(script_, {}, &info, &started));
  EXPECT_TRUE(started);
  Wait(info);
  // No arguments were passed, so the fresh report holds only the folder line.
  EXPECT_EQ(Report(), root_ + "/bin dir\n");

  EXPECT_FALSE(StartProcess(root_ + "/no such program", {}, &info));
  EXPECT_FALSE(StartProcess("", {}, &info));
}

}  // namespace
}  // namespace engine
