#include "engine/common/processes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A script that writes its working folder and its arguments, one a line.
class Processes : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tavmor-processes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directory(root_ + "/bin dir");
    script_ = root_ + "/bin dir/report";
    std::ofstream(script_) << "#!/bin/sh\npwd > report.txt\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> report.txt; done\n";
    chmod(script_.c_str(), 0700);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Report() const {
    std::stringstream text;
    text << std::ifstream(root_ + "/bin dir/report.txt").rdbuf();
    return text.str();
  }
  static int Wait(const ProcessInformation& info) {
    int status = 0;
    waitpid(info.processId, &status, 0);
    return status;
  }
  std::string root_, script_;
};

TEST_F(Processes, ArgumentsArriveUnchangedAndNothingElseRuns) {
  const std::string marker = root_ + "/injected";
  ProcessInformation info;
  ASSERT_TRUE(StartProcess("\"" + script_ + "\"", {"plain", "two words", "; touch " + marker, "$(touch " + marker + ")"},
                           &info));
  EXPECT_GT(info.processId, 0);
  EXPECT_EQ(Wait(info), 0);
  EXPECT_EQ(Report(), root_ + "/bin dir\nplain\ntwo words\n; touch " + marker + "\n$(touch " + marker + ")\n");
  EXPECT_FALSE(fs::exists(marker));

  bool started = false;
  ASSERT_TRUE(LaunchProgram(script_, {}, &info, &started));
  EXPECT_TRUE(started);
  Wait(info);
  EXPECT_EQ(Report(), root_ + "/bin dir\n");

  EXPECT_FALSE(StartProcess(root_ + "/no such program", {}, &info));
  EXPECT_FALSE(StartProcess("", {}, &info));
}

}  // namespace
}  // namespace engine
