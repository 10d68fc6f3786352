// Every program answers --help and --version the same way, without reaching
// for anything else, and says a slip in one line that points to --help.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tavmor_version.h"
#include "testkit/child_process.h"
#include "testkit/temp_dir.h"

namespace {

// Each name is also the executable's file name under TAVMOR_BIN_DIR, which is how RunTool finds
// it.
const char* const kPrograms[] = {"mireld-translate",    "mkdict",
                                 "mktables",            "tavmor-engine",
                                 "tavmor-engine-de-ru", "tavmor-engine-ru-de",
                                 "tavmor-dictionary-server"};

// Prepends the program's full path, so callers pass only its arguments.
testkit::ProgramResult RunTool(const std::string& program, std::vector<std::string> args) {
  args.insert(args.begin(), std::string(TAVMOR_BIN_DIR) + "/" + program);
  return testkit::RunProgram(args);
}

// Counts newline characters. A one-line message ending in '\n' counts 1, and one without the
// newline counts 0.
std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(ProgramOptions, HelpAndVersionEverywhere) {
  // A server asked for its help must not try the bus: there is none here.
  testkit::TempDir dir("tavmor-options");
  // The socket path lies in the fresh temp dir and is never created, so any connection attempt
  // fails rather than reaching a real session bus.
  testkit::ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.File("no-bus"));
  for (const std::string program : kPrograms) {
    const testkit::ProgramResult help = RunTool(program, {"--help"});
    EXPECT_EQ(help.exit_code, 0) << program << ": " << help.err;
    // rfind(x, 0) == 0 checks that the output starts with x. Further lines after the usage line
    // are allowed.
    EXPECT_EQ(help.out.rfind("usage: " + program, 0), 0u) << help.out;
    EXPECT_EQ(help.err, "") << program;
    const testkit::ProgramResult version = RunTool(program, {"--version"});
    EXPECT_EQ(version.exit_code, 0) << program << ": " << version.err;
    // TAVMOR_VERSION is a string literal, so it joins the neighbouring literal at compile time,
    // the same text PrintVersion writes.
    EXPECT_EQ(version.out.rfind(program + " (Tavmor) " TAVMOR_VERSION "\n", 0), 0u) << version.out;
    EXPECT_EQ(version.err, "") << program;
  }
}

// Each slip must exit with 2, print nothing on stdout, and print exactly one stderr line that
// starts with "PROGRAM: " and carries the hint.
TEST(ProgramOptions, ASlipIsOneLineThatPointsToHelp) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"mireld-translate", {"de-ru", "--bogus"}, "unknown option '--bogus'"},
      {"mireld-translate", {"en-ru"}, "unknown direction 'en-ru'"},
      {"mkdict", {"--bogus"}, "unknown option --bogus"},
      {"mkdict", {"a.txt", "base_"}, "name the direction: --direction de-ru or --direction ru-de"},
      // The other tools' names of a direction: de-ru, not a misleading hint.
      {"mkdict", {"--direction", "fr-de", "a.txt", "base_"}, "unknown direction 'fr-de' (de-ru or ru-de"},
      {"mkdict", {"--direction", "de-ru", "a.txt"}, "give the SOURCE file and the BASE"},
      {"mktables", {"--bogus"}, "unknown option --bogus"},
      {"mktables", {"only-one"}, "give the paradigm SOURCE and the output FOLDER"},
      {"tavmor-engine", {}, "usage: tavmor-engine"},
      {"tavmor-engine", {"translate", "de-fr"}, "de-ru or ru-de"},
      {"tavmor-engine", {"dict", "create", "de-ru"}, "dict create needs NAME"},
  };
  // The message is matched as a substring, so a case can give only the telling part, such as
  // "de-ru or ru-de".
  for (const Case& c : cases) {
    const testkit::ProgramResult result = RunTool(c.program, c.args);
    EXPECT_EQ(result.exit_code, 2) << c.program << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.program;
    EXPECT_EQ(Lines(result.err), 1u) << result.err;
    EXPECT_EQ(result.err.rfind(c.program + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("(see " + c.program + " --help)"), std::string::npos) << result.err;
  }
}

TEST(ProgramOptions, MkdictTakesEitherNameOfADirection) {
  testkit::TempDir dir("tavmor-mkdict-direction");
  // One entry written in each direction, so each source matches the direction it is run with.
  dir.Write("de.txt", "Zwurbel [n 1] = шмурдяк [n 1 _ _ _ _ A=м1 B=п2]\n");
  dir.Write("ru.txt", "шмурдяк [n 1 _ _ _ _ A=м1 B=п2] = Zwurbel [n 1]\n");
  struct Case {
    const char* direction;
    const char* source;
    const char* written;
  };
  // Both the long and the short name of each direction. Each case writes its own file, so an
  // earlier case's output cannot pass a later check.
  const Case cases[] = {{"de-ru", "de.txt", "a_DR.dic"}, {"DR", "de.txt", "b_DR.dic"},
                        {"ru-de", "ru.txt", "c_RD.dic"}, {"RD", "ru.txt", "d_RD.dic"}};
  for (const Case& c : cases) {
    // Base "a_" is expected to produce a_DR.dic, that is, mkdict appends the direction's suffix
    // and ".dic" to the base it is given.
    const std::string base = dir.File(std::string(1, c.written[0]) + "_");
    const testkit::ProgramResult result = RunTool("mkdict", {"--direction", c.direction, dir.File(c.source), base});
    EXPECT_EQ(result.exit_code, 0) << c.direction << ": " << result.err;
    EXPECT_TRUE(testkit::TempDir::ReadFile(dir.File(c.written)).size() > 0) << c.direction;
  }
}

}  // namespace
