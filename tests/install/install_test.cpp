// What a user installs: `cmake --install` into a fresh prefix and the Debian
// package from cpack, each unpacked in a temporary folder and used from there
// as from anywhere else. Both must translate exactly as the build tree does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testkit/private_bus.h"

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

const char* const kActivated[][2] = {{"org.tavmor.Engine.DeRu", "tavmor-engine-de-ru"},
                                     {"org.tavmor.Engine.RuDe", "tavmor-engine-ru-de"},
                                     {"org.tavmor.DictionaryServer", "tavmor-dictionary-server"}};

// The data lies in share/tavmor, the same on every architecture, and the
// module finds it through links in its own folder; the bus finds the servers
// through the activation files; the manual pages and what an embedding
// program needs are there.
void ExpectDebianLayout(const std::string& prefix, const std::string& execPrefix) {
  const std::string module = prefix + "/" + TAVMOR_MODULE_DIR + "/";
  const std::string data = prefix + "/share/tavmor/";
#ifdef TAVMOR_FULL_DATA
  for (const char* name : {"flex0.dat", "armoks.dat", "armok.dat", "paradigms.txt", "DIC", "lexicon"}) {
#else
  for (const char* name : {"flex0.dat", "armoks.dat", "armok.dat", "paradigms.txt", "DIC"}) {
#endif
    EXPECT_TRUE(fs::is_symlink(module + name)) << module + name;
    EXPECT_TRUE(fs::exists(data + name)) << data + name;
    EXPECT_EQ(fs::canonical(module + name), fs::canonical(data + name));
  }
  EXPECT_TRUE(fs::is_regular_file(data + "DIC/gen_DR.dic"));
  for (const auto& [busName, program] : kActivated) {
    const std::string file = prefix + "/share/dbus-1/services/" + busName + ".service";
    EXPECT_EQ(testkit::TempDir::ReadFile(file), std::string("[D-BUS Service]\nName=") + busName + "\nExec=" +
                                                   execPrefix + "/" + TAVMOR_MODULE_DIR + "/" + program + "\n")
        << file;
  }
  for (const char* page : {"mireld-translate", "mkdict", "mktables", "tavmor-engine"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/man/man1/" + page + ".1.gz")) << page;
  }
  EXPECT_TRUE(fs::is_regular_file(prefix + "/include/tavmor/mireld.h"));
  EXPECT_TRUE(fs::is_regular_file(prefix + "/share/doc/libmireld-dev/examples/translate.c"));
  EXPECT_TRUE(fs::is_regular_file(prefix + "/share/doc/tavmor/dictionary-source.md"));
  for (const char* package : {"tavmor", "libmireld0", "libmireld-dev"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/doc/" + package + "/copyright")) << package;
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/doc/" + package + "/changelog.gz")) << package;
  }
  // The libraries' real files stay in the module's folder, where the module
  // finds its tables; the library folder has links by soname and bare name.
  const std::string so = std::string(".so.") + TAVMOR_SOVERSION;
  for (const std::string library : {"libmireld", "libtavmor_platform"}) {
    const std::string real = module + library + so;
    EXPECT_TRUE(fs::is_regular_file(real) && !fs::is_symlink(real)) << real;
    for (const std::string& link : {prefix + "/" + TAVMOR_LIBRARY_DIR + "/" + library + so,
                                    prefix + "/" + TAVMOR_LIBRARY_DIR + "/" + library + ".so", module + library + ".so"}) {
      EXPECT_TRUE(fs::is_symlink(link)) << link;
      EXPECT_EQ(fs::canonical(link), fs::canonical(real)) << link;
    }
    const testkit::ProgramResult soname = RunIn({"/bin/sh", "-c", "readelf -d '" + real + "' | grep SONAME"});
    EXPECT_NE(soname.out.find("[" + library + so + "]"), std::string::npos) << soname.out;
  }
  // The module shows its five functions; the platform library what the
  // header declares and the installed programs take from it, and nothing of
  // the standard library's templates nor functions nobody installed calls.
  auto exported = [](const std::string& file) {
    return RunIn({"/bin/sh", "-c", "nm -D --defined-only '" + file + "' | awk '{print $3}' | sort"}).out;
  };
  EXPECT_EQ(exported(module + "libmireld" + so), "CloseContext\nInitContext\nTranslateClipboard\nTranslateFile\nTranslateMem\n");
  const std::string platform = exported(module + "libtavmor_platform" + so);
  for (const char* name : {"GlobalAlloc", "GlobalLock", "GlobalUnlock", "GlobalSize", "GlobalFree",
                           "RegisterClipboardFormatA", "OpenClipboard", "EmptyClipboard", "SetClipboardData",
                           "GetClipboardData", "CloseClipboard", "CoCreateInstance"}) {
    EXPECT_NE(("\n" + platform).find(std::string("\n") + name + "\n"), std::string::npos) << name;
  }
  for (const char* name : {"\n_ZNSt", "\n_ZSt", "\nCoGetClassObject\n", "\nInterlockedIncrement\n"}) {
    EXPECT_EQ(("\n" + platform).find(name), std::string::npos) << name;
  }
  EXPECT_LT(std::count(platform.begin(), platform.end(), '\n'), 120) << platform;
  // Every installed program finds every symbol it needs at once.
  testkit::ScopedEnv bindNow("LD_BIND_NOW", "1");
  for (const std::string& program : {prefix + "/bin/mireld-translate", prefix + "/bin/mkdict", prefix + "/bin/mktables",
                                     prefix + "/bin/tavmor-engine", module + "tavmor-engine-de-ru",
                                     module + "tavmor-engine-ru-de", module + "tavmor-dictionary-server"}) {
    const testkit::ProgramResult version = RunIn({program, "--version"});
    EXPECT_EQ(version.exit_code, 0) << program << ": " << version.err;
  }
}

// A program that loads sanitized libraries must carry the sanitizers' runtime.
#ifdef TAVMOR_SANITIZED_BUILD
constexpr const char* kSanitizerFlags = "-fsanitize=address,undefined";
#else
constexpr const char* kSanitizerFlags = "";
#endif

// The C example, built with the header and pkg-config file alone, translates
// with the installed module and general dictionaries; the pkg-config file
// adds no run-time search path (the loader finds the libraries in the
// library folder; below a prefix, the test's own -rpath stands for that).
// `prefix` holds the files of the layout installed at `installedPrefix` (an
// unpacked package: pkg-config then sees it as a system root).
void ExpectEmbeddableModule(const std::string& prefix, const std::string& installedPrefix,
                            const testkit::TempDir& scratch) {
  if (::access("/usr/bin/cc", X_OK) != 0 || ::access("/usr/bin/pkg-config", X_OK) != 0) {
    ADD_FAILURE() << "no C compiler or pkg-config (scripts/setup installs them)";
    return;
  }
  const std::string root =
      prefix == installedPrefix ? std::string() : prefix.substr(0, prefix.size() - installedPrefix.size());
  const std::string pkgConfig = "PKG_CONFIG_SYSROOT_DIR='" + root + "' PKG_CONFIG_PATH='" + prefix + "/" +
                                TAVMOR_PKGCONFIG_DIR + "' pkg-config ";
  const testkit::ProgramResult flags = RunIn({"/bin/sh", "-c", pkgConfig + "--cflags --libs tavmor"});
  EXPECT_EQ(flags.exit_code, 0) << flags.err;
  EXPECT_EQ(flags.out.find("rpath"), std::string::npos) << flags.out;
  EXPECT_EQ(RunIn({"/bin/sh", "-c", pkgConfig + "--libs tavmor-mireld"}).out, RunIn({"/bin/sh", "-c", pkgConfig + "--libs tavmor"}).out)
      << "the former name gives the same libraries";
  const testkit::ProgramResult dictionaries = RunIn({"/bin/sh", "-c", pkgConfig + "--variable=dictionarydir tavmor"});
  EXPECT_EQ(dictionaries.out, prefix + "/share/tavmor/DIC\n");

  const std::string program = scratch.File("translate");
  const testkit::ProgramResult build = RunIn(
      {"/bin/sh", "-c",
       "cc -std=c11 -Wall -Wextra -pedantic -Werror " + std::string(kSanitizerFlags) + " -o '" + program + "' '" +
           prefix + "/share/doc/libmireld-dev/examples/translate.c' $(" + pkgConfig + "--cflags --libs tavmor) " +
           "-Wl,-rpath,'" + prefix + "/" + TAVMOR_LIBRARY_DIR + "'"});
  ASSERT_EQ(build.exit_code, 0) << build.out << build.err;
  const std::string general = prefix + "/share/tavmor/DIC/gen_";
  struct Case {
    const char* direction;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"de-ru", "Der Mann liest ein Buch.\n", "Мужчина читает книгу.\n"},
      {"ru-de", "Мой друг читает книгу.\n", "Mein Freund liest ein Buch.\n"},
  };
  for (const Case& c : cases) {
    const testkit::ProgramResult run = RunIn({program, c.direction, general}, c.text);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
  }
  const testkit::ProgramResult missing = RunIn({program, "de-ru", scratch.File("none_")}, "Haus\n");
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "translate: InitContext: 0x1030 (cannot be opened or read)\n");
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

  // The installed mkdict checks against the installed paradigm source and
  // finds the stems and paradigms of a bare Russian word in the installed
  // lexicon: камбала inflects.
#ifdef TAVMOR_FULL_DATA
  scratch.Write("mine.txt", "Zwurbel [n 1] = шмурдяк [n 1 _ _ _ _ A=м1 B=п2]\nSchnurfel [n 3] = камбала [n]\n");
#else
  scratch.Write("mine.txt", "Zwurbel [n 1] = шмурдяк [n 1 _ _ _ _ A=м1 B=п2]\n");
#endif
  const testkit::ProgramResult built =
      RunIn({bin + "mkdict", "--direction", "de-ru", scratch.File("mine.txt"), scratch.File("mine_")});
  EXPECT_EQ(built.exit_code, 0) << built.err;
  EXPECT_EQ(built.err, "");
  const testkit::ProgramResult mine =
      RunIn({bin + "mireld-translate", "de-ru", "--dict", scratch.File("mine_")}, "Der Zwurbel liest ein Buch.\n");
  EXPECT_NE(mine.out.find("Шмурдяк"), std::string::npos) << mine.out << mine.err;
#ifdef TAVMOR_FULL_DATA
  const testkit::ProgramResult inflected =
      RunIn({bin + "mireld-translate", "de-ru", "--dict", scratch.File("mine_")}, "Ich sehe die Schnurfel.\n");
  EXPECT_NE(inflected.out.find("камбалу"), std::string::npos) << inflected.out << inflected.err;
#endif
}

// The installed engine servers register from where they are and translate
// for the installed host command, on a bus of their own.
void ExpectWorkingEngines(const std::string& prefix) {
  const std::string module = prefix + "/" + TAVMOR_MODULE_DIR + "/";
  testkit::RegisteredBus bus({module + "tavmor-engine-de-ru", module + "tavmor-engine-ru-de"});
  ASSERT_EQ(bus.error(), "");
  EXPECT_NE(bus.bus().dir().Read("data/dbus-1/services/org.tavmor.Engine.DeRu.service")
                .find(" " + module + "tavmor-engine-de-ru\n"),
            std::string::npos);
  const std::string host = prefix + "/bin/tavmor-engine";
  const testkit::ProgramResult de = RunIn({host, "translate", "de-ru"}, "Das Haus ist groß.\n");
  EXPECT_EQ(de.exit_code, 0) << de.err;
  EXPECT_NE(de.out.find("Дом"), std::string::npos) << de.out;
  const testkit::ProgramResult ru = RunIn({host, "translate", "ru-de"}, "Мой друг читает книгу.\n");
  EXPECT_EQ(ru.exit_code, 0) << ru.err;
  EXPECT_NE(ru.out.find("Freund"), std::string::npos) << ru.out;
}

// An ordinary user's session: the bus starts the installed servers from the
// installed activation files, nothing registered, no TAVMOR_REGISTRY_DIR; the
// user's dictionary and registry store land in the user's own folders.
void ExpectUserDictionariesWithoutRegistering(const std::string& prefix, const testkit::TempDir& scratch) {
  testkit::ScopedEnv env;
  env.Unset("TAVMOR_REGISTRY_DIR");
  env.Set("XDG_CONFIG_HOME", scratch.File("config"));
  testkit::PrivateBus bus;  // sets XDG_DATA_HOME to its own data folder
  ASSERT_FALSE(bus.address().empty()) << bus.error();
  for (const auto& [busName, program] : kActivated) {
    fs::copy_file(prefix + "/share/dbus-1/services/" + busName + ".service",
                  bus.ServiceFolder() + "/" + busName + ".service");
  }
  const std::string host = prefix + "/bin/tavmor-engine";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"dict", "create", "de-ru", "mine"},
                                              {"dict", "add", "de-ru", "mine", "Flunder", "камбала", "Gender=Feminine"}}) {
    std::vector<std::string> command = args;
    command.insert(command.begin(), host);
    const testkit::ProgramResult r = RunIn(command);
    EXPECT_EQ(r.exit_code, 0) << r.err << bus.Log();
  }
  EXPECT_TRUE(fs::is_regular_file(bus.dir().File("data/tavmor/mine_dr.dic")));
  EXPECT_TRUE(fs::is_regular_file(scratch.File("config/tavmor/machine.reg")));
  scratch.Write("mine.xml", "<t:Option Name=\"UDs_0\">mine</t:Option>");
  const testkit::ProgramResult translated =
      RunIn({host, "translate", "de-ru", "--options", scratch.File("mine.xml")}, "Die Flunder.\n");
#ifdef TAVMOR_FULL_DATA
  // The general dictionary knows Flunder as feminine: one fish.
  EXPECT_NE(translated.out.find("Камбала."), std::string::npos) << translated.out << translated.err;
#else
  // Without the open data no source knows the German noun's gender, and
  // Flunder's ending says none: only the user's word is sure to come.
  EXPECT_NE(translated.out.find("Камбал"), std::string::npos) << translated.out << translated.err;
#endif
  const testkit::ProgramResult gone = RunIn({host, "dict", "delete", "de-ru", "mine"});
  EXPECT_EQ(gone.exit_code, 0) << gone.err;
  EXPECT_FALSE(fs::exists(bus.dir().File("data/tavmor/mine_dr.dic")));
}

TEST(Install, APrefixHoldsAWorkingLayout) {
  testkit::TempDir dir("tavmor-install");
  ASSERT_FALSE(dir.path().empty());
  const std::string prefix = dir.File("prefix");
  const testkit::ProgramResult install = RunIn({TAVMOR_CMAKE, "--install", TAVMOR_BUILD_DIR, "--prefix", prefix});
  ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
  EXPECT_TRUE(fs::exists(prefix + "/share/doc/tavmor/README.md"));
  ExpectWorkingLayout(prefix, dir);
  ExpectDebianLayout(prefix, prefix);
  ExpectEmbeddableModule(prefix, prefix, dir);
  ExpectWorkingEngines(prefix);
  ExpectUserDictionariesWithoutRegistering(prefix, dir);
  // Nothing was made in the installed folders while they ran.
  EXPECT_FALSE(fs::exists(prefix + "/" + TAVMOR_MODULE_DIR + "/User Dictionaries"));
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
  // The runtime, the development files and the programs.
  std::map<std::string, std::string> debs;
  for (const auto& e : fs::directory_iterator(dir.File("out"))) {
    if (e.path().extension() == ".deb") debs[e.path().filename().string().substr(0, e.path().filename().string().find('_'))] = e.path();
  }
  ASSERT_EQ(debs.size(), 3u) << pack.out;
  const std::string runtime = std::string("libmireld") + TAVMOR_SOVERSION;
  ASSERT_TRUE(debs.count("tavmor") && debs.count(runtime) && debs.count("libmireld-dev")) << pack.out;

  // Their dependencies are declared, so apt installs what the binaries need.
  struct Needs {
    std::string package;
    std::vector<std::string> depends;
  };
  const std::string exact = runtime + " (= ";
  const Needs needs[] = {
      {runtime, {"libc6", "libstdc++6", "libfontconfig1"}},
      {"libmireld-dev", {exact}},
      {"tavmor", {exact, "libc6", "libstdc++6", "libsdbus-c++1"}},
  };
  for (const Needs& n : needs) {
    const testkit::ProgramResult fields = RunIn({"/usr/bin/dpkg-deb", "--field", debs[n.package], "Package", "Depends"});
    EXPECT_NE(fields.out.find("Package: " + n.package), std::string::npos) << fields.out;
    for (const std::string& dependency : n.depends) {
      EXPECT_NE(fields.out.find(dependency), std::string::npos) << fields.out;
    }
  }
  // A host's package depends on the runtime through its shlibs.
  const testkit::ProgramResult shlibs = RunIn({"/usr/bin/dpkg-deb", "--info", debs[runtime], "shlibs"});
  EXPECT_NE(shlibs.out.find("libmireld " + std::string(TAVMOR_SOVERSION) + " " + exact), std::string::npos) << shlibs.out;

  for (const auto& [package, deb] : debs) {
    const testkit::ProgramResult unpack = RunIn({"/usr/bin/dpkg-deb", "--extract", deb, dir.File("root")});
    ASSERT_EQ(unpack.exit_code, 0) << unpack.err;
  }
  ExpectWorkingLayout(dir.File("root/usr"), dir);
  ExpectDebianLayout(dir.File("root/usr"), "/usr");
  ExpectEmbeddableModule(dir.File("root/usr"), "/usr", dir);
  // Nothing installed names the build or source tree.
  const testkit::ProgramResult named = RunIn(
      {"/bin/sh", "-c", "grep -rlF -e '" + std::string(TAVMOR_BUILD_DIR) + "' -e '" + TAVMOR_SOURCE_DIR + "' '" +
                            dir.File("root") + "'"});
  EXPECT_EQ(named.out, "");

  // What Debian checks a package for: no error, no warning, pedantic too.
  if (::access("/usr/bin/lintian", X_OK) != 0) {
    ADD_FAILURE() << "no lintian to check the packages with (scripts/deps --tests installs it)";
    return;
  }
  std::vector<std::string> lint = {"/usr/bin/lintian", "--pedantic", "-I", "--fail-on", "error,warning"};
  for (const auto& [package, deb] : debs) lint.push_back(deb);
  const testkit::ProgramResult linted = RunIn(lint);
  EXPECT_EQ(linted.exit_code, 0) << linted.out << linted.err;
  EXPECT_EQ(("\n" + linted.out).find("\nE: "), std::string::npos) << linted.out;
  EXPECT_EQ(("\n" + linted.out).find("\nW: "), std::string::npos) << linted.out;
}

}  // namespace
