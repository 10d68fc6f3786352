// What a user installs: `cmake --install` into a fresh prefix and the Debian
// package from cpack, each unpacked in a temporary folder and used from there
// as from anywhere else. Both must translate exactly as the build tree does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testkit/program_run.h"
#include "testkit/registered_bus.h"
#include "testkit/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kSample = std::string(TAVMOR_SOURCE_DIR) + "/examples/sample_de.txt";
const std::string kSampleRu = std::string(TAVMOR_SOURCE_DIR) + "/examples/sample_ru.txt";

testkit::ProgramResult RunIn(std::vector<std::string> args, const std::string& input = "") {
  testkit::ProgramRun run;
  run.args = std::move(args);
  run.input = input;
  run.cwd = "/";  // nothing may depend on where it is started
  return testkit::RunProgram(run);
}

// The translations of the build tree's own tool.
const testkit::ProgramResult& Expected(const std::string& direction) {
  static const testkit::ProgramResult de = RunIn({std::string(TAVMOR_BIN_DIR) + "/mireld-translate", "de-ru", kSample});
  static const testkit::ProgramResult ru =
      RunIn({std::string(TAVMOR_BIN_DIR) + "/mireld-translate", "ru-de", kSampleRu});
  return direction == "de-ru" ? de : ru;
}

// The installed tree at `prefix` is complete and
// translates in both directions, also with a dictionary its own mkdict made.
void ExpectWorkingLayout(const std::string& prefix, const testkit::TempDir& scratch) {
  const std::string bin = prefix + "/bin/";
  const std::string module = prefix + "/" + TAVMOR_MODULE_DIR + "/";
  for (const std::string& file : {bin + "mireld-translate", bin + "mkdict", bin + "mktables", bin + "tavmor-engine",
                                  module + "tavmor-engine-de-ru", module + "tavmor-engine-ru-de", module + "tavmor-dictionary-server",
                                  module + "libmireld.so",
                                  module + "libtavmor_platform.so", module + "flex0.dat", module + "armoks.dat",
                                  module + "armok.dat", module + "paradigms.txt", module + "DIC/gen_DR.dic",
                                  module + "DIC/gen_DR.NDI", module + "DIC/gen_RD.dic", module + "DIC/gen_RD.NDI"}) {
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  const testkit::ProgramResult version = RunIn({bin + "mireld-translate", "--version"});
  EXPECT_NE(version.out.find("module: " + fs::weakly_canonical(module).string() + "/libmireld.so"), std::string::npos)
      << version.out;

  for (const std::string direction : {"de-ru", "ru-de"}) {
    const testkit::ProgramResult r =
        RunIn({bin + "mireld-translate", direction, direction == "de-ru" ? kSample : kSampleRu});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_FALSE(r.out.empty());
    EXPECT_EQ(r.out, Expected(direction).out);
  }

  // The installed mkdict checks against the installed paradigm source.
  scratch.Write("mine.txt", "Zwurbel [n 1] = шмурдяк [n 1 _ _ _ _ A=м1 B=п2]\n");
  const testkit::ProgramResult built =
      RunIn({bin + "mkdict", "--direction", "DR", scratch.File("mine.txt"), scratch.File("mine_")});
  EXPECT_EQ(built.exit_code, 0) << built.err;
  EXPECT_EQ(built.err, "");
  const testkit::ProgramResult mine =
      RunIn({bin + "mireld-translate", "de-ru", "--dict", scratch.File("mine_")}, "Der Zwurbel liest ein Buch.\n");
  EXPECT_NE(mine.out.find("Шмурдяк"), std::string::npos) << mine.out << mine.err;
}

// The installed engine servers register from where they are and translate
// for the installed host command, on a bus of their own.
void ExpectWorkingEngines(const std::string& prefix) {
  const std::string module = prefix + "/" + TAVMOR_MODULE_DIR + "/";
  testkit::RegisteredBus bus({module + "tavmor-engine-de-ru", module + "tavmor-engine-ru-de"});
  ASSERT_EQ(bus.error(), "");
  EXPECT_NE(bus.bus().dir().Read("data/dbus-1/services/org.tavmor.Engine.DeRu.service")
                .find("Exec=" + module + "tavmor-engine-de-ru\n"),
            std::string::npos);
  const std::string host = prefix + "/bin/tavmor-engine";
  const testkit::ProgramResult de = RunIn({host, "translate", "de-ru"}, "Das Haus ist groß.\n");
  EXPECT_EQ(de.exit_code, 0) << de.err;
  EXPECT_NE(de.out.find("Дом"), std::string::npos) << de.out;
  const testkit::ProgramResult ru = RunIn({host, "translate", "ru-de"}, "Мой друг читает книгу.\n");
  EXPECT_EQ(ru.exit_code, 0) << ru.err;
  EXPECT_NE(ru.out.find("Freund"), std::string::npos) << ru.out;
}

TEST(Install, APrefixHoldsAWorkingLayout) {
  testkit::TempDir dir("tavmor-install");
  ASSERT_FALSE(dir.path().empty());
  const std::string prefix = dir.File("prefix");
  const testkit::ProgramResult install = RunIn({TAVMOR_CMAKE, "--install", TAVMOR_BUILD_DIR, "--prefix", prefix});
  ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
  EXPECT_TRUE(fs::exists(prefix + "/share/doc/tavmor/README.md"));
  ExpectWorkingLayout(prefix, dir);
  ExpectWorkingEngines(prefix);
}

TEST(Install, TheDebianPackageUnpacksIntoAWorkingLayout) {
#ifdef TAVMOR_SANITIZED_BUILD
  GTEST_SKIP() << "packages are made from the plain build";
#endif
  if (::access("/usr/bin/dpkg-deb", X_OK) != 0) GTEST_SKIP() << "no dpkg-deb";
  testkit::TempDir dir("tavmor-package");
  ASSERT_FALSE(dir.path().empty());
  const testkit::ProgramResult pack =
      RunIn({TAVMOR_CPACK, "-G", "DEB", "--config", std::string(TAVMOR_BUILD_DIR) + "/CPackConfig.cmake", "-B",
             dir.File("out")});
  ASSERT_EQ(pack.exit_code, 0) << pack.out << pack.err;
  std::string deb;
  for (const auto& e : fs::directory_iterator(dir.File("out"))) {
    if (e.path().extension() == ".deb") deb = e.path();
  }
  ASSERT_FALSE(deb.empty());

  // Its dependencies are declared, so apt installs what the binaries need.
  const testkit::ProgramResult fields = RunIn({"/usr/bin/dpkg-deb", "--field", deb, "Package", "Depends"});
  EXPECT_NE(fields.out.find("Package: tavmor"), std::string::npos) << fields.out;
  for (const char* dependency : {"libc6", "libstdc++6", "libfontconfig1", "libsdbus-c++1"}) {
    EXPECT_NE(fields.out.find(dependency), std::string::npos) << fields.out;
  }

  const testkit::ProgramResult unpack = RunIn({"/usr/bin/dpkg-deb", "--extract", deb, dir.File("root")});
  ASSERT_EQ(unpack.exit_code, 0) << unpack.err;
  ExpectWorkingLayout(dir.File("root/usr"), dir);
}

}  // namespace
