/*
 * Checks the command-line switch scan in process, then runs the built engine programs as child
 * processes and inspects what they leave behind. A fixture points each child at a fresh temporary
 * registry store and data directory through the environment. Its helpers dump every registry tree
 * either build may write and read a build's activation file. The expected keys are assembled from
 * per-build and shared line lists and compared after sorting, across registering twice,
 * unregistering each build in turn, a store that cannot be written, rejected arguments, and a
 * switch value a host had already set.
 */
#include "engine/server/program/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common/registry.h"
#include "testkit/child_process.h"
#include "testkit/registry_store.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// The two builds under test, taken from the binary directory; their base names also begin every
// usage slip below.
const std::string kDeRu = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine-de-ru";
const std::string kRuDe = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine-ru-de";

// Pins the rule that the switch must be the whole rest of the line after a dash or slash, in any
// letter case.
TEST(RegistrationSwitchTest, TheRestOfTheLineMustBeTheSwitch) {
  struct Case {
    const char* line;
    RegistrationSwitch expected;
  };
  const Case cases[] = {
      {"/opt/bin/tavmor-engine-de-ru -UnregServer", RegistrationSwitch::kUnregister},
      {"/opt/bin/tavmor-engine-de-ru /RegServer", RegistrationSwitch::kRegister},
      {"prog -regserver", RegistrationSwitch::kRegister},
      {"prog /UNREGSERVER", RegistrationSwitch::kUnregister},
      {"prog --RegServer", RegistrationSwitch::kRegister},
      // Followed by anything, even one blank: the program serves.
      {"prog /RegServer /x", RegistrationSwitch::kNone},
      {"prog /RegServer ", RegistrationSwitch::kNone},
      {"prog RegServer", RegistrationSwitch::kNone},
      {"prog", RegistrationSwitch::kNone},
      // Both: the first switch character's rest holds both and matches
      // neither; the second's is the last switch.
      {"prog /RegServer /UnregServer", RegistrationSwitch::kUnregister},
      // Switch characters inside the path are passed over.
      {"/home/a-b/x/prog-1 -RegServer", RegistrationSwitch::kRegister},
      {"/tmp/-UnregServer", RegistrationSwitch::kUnregister},
  };
  // The line is streamed on failure, so the failing case is named.
  for (const Case& c : cases) EXPECT_EQ(FindRegistrationSwitch(c.line), c.expected) << c.line;
  // argv[0] is part of the joined line, which is why the scan must skip dashes and slashes inside
  // the path, as the last two cases check.
  const char* argv[] = {"/opt/bin/prog", "-RegServer"};
  EXPECT_EQ(JoinCommandLine(2, argv), "/opt/bin/prog -RegServer");
}

// Each test gets its own temporary directory, and the environment set in SetUp is inherited by
// every child the test runs.
class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a directory there is no private place for the store, so the test stops here.
    ASSERT_FALSE(dir_.path().empty());
    // Redirects the registry store; the activation files then carry this same directory on their
    // Exec line.
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.File("registry"));
    // Activation files land under data/dbus-1/services here, which is where ActivationFile reads
    // them.
    env_.Set("XDG_DATA_HOME", dir_.File("data"));
  }

  // Runs one program with a single option and returns its exit code and output.
  static testkit::ProgramResult Run(const std::string& program, const char* option) {
    return testkit::RunProgram({program, option});
  }
  // The tests treat an empty result as an absent file, both after unregistering and after a
  // refused command line.
  std::string ActivationFile(const char* busName) const {
    return dir_.Read(std::string("data/dbus-1/services/") + busName + ".service");
  }
  // Everything both builds may write, as lines.
  static Lines Registry() {
    Lines lines;
    // Only the roots either build writes are dumped, so other keys in the store cannot affect the
    // comparison. Both builds' ProgIDs are listed so that a leftover from either one shows up.
    for (const char* key : {"AppID", "CLSID", "ZQMIREL32DeRuTranslationEngine.TranslationEngine",
                            "ZQMIREL32DeRuTranslationEngine.TranslationEngine.1",
                            "ZQMIREL32RuDeTranslationEngine.TranslationEngine",
                            "ZQMIREL32RuDeTranslationEngine.TranslationEngine.1"}) {
      // The prefix puts the root's name in front of each dumped path, matching the expected lines.
      for (std::string& line : testkit::DumpRegistryTree(HKEY_CLASSES_ROOT, key)) lines.push_back("HKCR\\" + line);
    }
    for (std::string& line : testkit::DumpRegistryTree(HKEY_LOCAL_MACHINE, "Software\\Brunhalt")) {
      lines.push_back("HKLM\\" + line);
    }
    return lines;
  }

  testkit::TempDir dir_{"tavmor-registration"};
  testkit::ScopedEnv env_;
};

// The keys of one build, in the store's order within each key.
Lines ClassKeys(const std::string& clsid, const std::string& appId, const std::string& appIdName,
                const std::string& program, const std::string& exeName, const std::string& progIdStem,
                const std::string& className) {
  // Named values appear as "key [name] = value" and the default value as "[]", each after its
  // key's own line.
  const std::string c = "HKCR\\CLSID\\" + clsid;
  // The LocalServer32 value is the program path in quotes, from the %Module% replacement, and the
  // ProgID key points at the versioned ".1" name.
  return {
      "HKCR\\AppID\\" + exeName,
      "HKCR\\AppID\\" + exeName + " [AppID] = " + appId,
      "HKCR\\AppID\\" + appId,
      "HKCR\\AppID\\" + appId + " [] = " + appIdName,
      c,
      c + " [] = " + className,
      c + " [AppID] = " + appId,
      c + "\\Implemented Categories",
      c + "\\Implemented Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}",
      c + "\\Implemented Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}",
      c + "\\LocalServer32",
      c + "\\LocalServer32 [] = \"" + program + "\"",
      c + "\\ProgID",
      c + "\\ProgID [] = " + progIdStem + ".1",
      c + "\\VersionIndependentProgID",
      c + "\\VersionIndependentProgID [] = " + progIdStem,
      "HKCR\\" + progIdStem,
      "HKCR\\" + progIdStem + " [] = " + className,
      "HKCR\\" + progIdStem + "\\CLSID",
      "HKCR\\" + progIdStem + "\\CLSID [] = " + clsid,
      "HKCR\\" + progIdStem + ".1",
      "HKCR\\" + progIdStem + ".1 [] = " + className,
      "HKCR\\" + progIdStem + ".1\\CLSID",
      "HKCR\\" + progIdStem + ".1\\CLSID [] = " + clsid,
  };
}

// The class and AppID keys of the two builds, from which their expected lines are built.
const std::string kDeRuClsid = "{9A8C449D-F982-4df3-9566-57ECCB1F8E0E}";
const std::string kDeRuAppId = "{3D12F9DC-20DC-4636-8742-CD73BBD6422B}";
const std::string kRuDeClsid = "{A3FE5700-776F-41ec-9D86-56AB39D5E1E4}";
const std::string kRuDeAppId = "{566957E5-4B71-498e-9AFF-031D587E3161}";
// The shared parent of both engine entries, which is expected to stay after both builds
// unregister.
const std::string kEngines = "HKLM\\Software\\Brunhalt\\TranslateCorvamund Server\\Translation Engines";

Lines EngineKey(const std::string& name, const std::string& progId, const char* source, const char* target) {
  const std::string key = kEngines + "\\" + name;
  return {key, key + " [ProgID] = " + progId, key + " [SourceLanguage] = " + source,
          key + " [TranslationLanguage] = " + target, key + " [Version] = 2.0.0.0"};
}

// Sorting makes the comparisons independent of the dump order and of the order in which parts are
// joined.
Lines Sorted(Lines lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return Sorted(all);
}

TEST_F(RegistrationTest, BothBuildsRegisterTheirOwnKeysAndActivationFile) {
  // The second round must not duplicate or change any line, which the single comparison below
  // shows.
  for (int round = 0; round < 2; ++round) {  // registering twice leaves one set
    ASSERT_EQ(Run(kDeRu, "--RegServer").exit_code, 0);
    // The lowercase slash form checks that a real run matches the switch in any letter case.
    ASSERT_EQ(Run(kRuDe, "/regserver").exit_code, 0);
  }
  // Arguments in order: clsid, appId, AppID name, program path, exe name, ProgID stem, class name.
  const Lines deRu = ClassKeys(kDeRuClsid, kDeRuAppId, "ZQMIREL32DeRuTranslationEngine", kDeRu,
                               "Tavmor German to Russian Translation Engine.exe",
                               "ZQMIREL32DeRuTranslationEngine.TranslationEngine",
                               "Tavmor German to Russian Translation Engine Class");
  const Lines ruDe = ClassKeys(kRuDeClsid, kRuDeAppId, "ZQMIREL32RuDeTranslationEngine", kRuDe,
                               "Tavmor Russian to German Translation Engine.exe",
                               "ZQMIREL32RuDeTranslationEngine.TranslationEngine",
                               "Tavmor Russian to German Translation Engine Class");
  // The user-dictionary switches are turned on, and stay: both builds share them.
  const Lines shared = {"HKCR\\AppID", "HKCR\\CLSID", "HKLM\\Software\\Brunhalt",
                        "HKLM\\Software\\Brunhalt\\TranslateCorvamund Server",
                        "HKLM\\Software\\Brunhalt\\TranslateCorvamund Server [SupportsCreatingUserDictionaries] = <type 4>",
                        "HKLM\\Software\\Brunhalt\\TranslateCorvamund Server [SupportsUserDictionaries] = <type 4>",
                        kEngines};
  // The engine entry names the versioned ProgID and the two-letter language codes.
  const Lines deRuEngine = EngineKey("Tavmor De to Ru Translation Engine 2.0",
                                     "ZQMIREL32DeRuTranslationEngine.TranslationEngine.1", "de", "ru");
  const Lines ruDeEngine = EngineKey("Tavmor Ru to De Translation Engine 2.0",
                                     "ZQMIREL32RuDeTranslationEngine.TranslationEngine.1", "ru", "de");
  // Expects both builds' keys, both engine entries, and the shared parents and switches, with
  // nothing else.
  EXPECT_EQ(Sorted(Registry()), Join({shared, deRu, ruDe, deRuEngine, ruDeEngine}));
  // The bus starts them with the registry store they were registered in.
  const std::string env = "/usr/bin/env TAVMOR_REGISTRY_DIR=" + dir_.File("registry") + " ";
  EXPECT_EQ(ActivationFile("org.tavmor.Engine.DeRu"),
            "[D-BUS Service]\nName=org.tavmor.Engine.DeRu\nExec=" + env + kDeRu + "\n");
  EXPECT_EQ(ActivationFile("org.tavmor.Engine.RuDe"),
            "[D-BUS Service]\nName=org.tavmor.Engine.RuDe\nExec=" + env + kRuDe + "\n");

  // Unregistering one build leaves the other's keys and file.
  ASSERT_EQ(Run(kDeRu, "-UnregServer").exit_code, 0);
  // The de-ru class, ProgIDs, AppIDs and engine entry are gone, while the shared lines are
  // untouched.
  EXPECT_EQ(Sorted(Registry()), Join({shared, ruDe, ruDeEngine}));
  EXPECT_EQ(ActivationFile("org.tavmor.Engine.DeRu"), "");
  EXPECT_NE(ActivationFile("org.tavmor.Engine.RuDe"), "");
  ASSERT_EQ(Run(kRuDe, "/UnregServer").exit_code, 0);
  // After both builds unregister, only the parents marked to stay and the two switches remain.
  EXPECT_EQ(Sorted(Registry()), Sorted(shared));
  EXPECT_EQ(ActivationFile("org.tavmor.Engine.RuDe"), "");
}

// One failing part is enough for exit status 1 and a message naming the HRESULT.
TEST_F(RegistrationTest, AFailureIsReportedInTheExitStatus) {
  // The store's folder is a file: no key can be written.
  dir_.Write("registry", "not a folder");
  const testkit::ProgramResult result = Run(kDeRu, "-RegServer");
  EXPECT_EQ(result.exit_code, 1);
  // 0x8007 begins an HRESULT made from a Win32 status; only that prefix is checked, not which
  // status it was.
  EXPECT_NE(result.err.find("registering failed (HRESULT 0x8007"), std::string::npos) << result.err;
}

TEST_F(RegistrationTest, AnythingElseIsAUsageErrorAndNothingServes) {
  // Were a slip served, the program would look for this bus and say so.
  env_.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_.File("no-bus"));
  env_.Unset("DBUS_STARTER_ADDRESS");
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  // The dictionary server program is expected to refuse arguments with the same kind of slip.
  const std::string server = std::string(TAVMOR_BIN_DIR) + "/tavmor-dictionary-server";
  // A registration switch does not excuse an extra argument after it, and an empty argument prints
  // as nothing between two blanks.
  const Case cases[] = {
      {{kDeRu, "/RegServer", "/x"}, "tavmor-engine-de-ru: unknown option /x (see tavmor-engine-de-ru --help)\n"},
      {{kDeRu, "--serve"}, "tavmor-engine-de-ru: unknown option --serve (see tavmor-engine-de-ru --help)\n"},
      {{kRuDe, "RegServer"}, "tavmor-engine-ru-de: unexpected argument RegServer (see tavmor-engine-ru-de --help)\n"},
      {{kDeRu, "-RegServer", ""}, "tavmor-engine-de-ru: unexpected argument  (see tavmor-engine-de-ru --help)\n"},
      {{server, "--bogus"}, "tavmor-dictionary-server: unknown option --bogus (see tavmor-dictionary-server --help)\n"},
  };
  for (const Case& c : cases) {
    const testkit::ProgramResult result = testkit::RunProgram({c.args});
    // Exit 2 marks a usage slip, kept apart from 1, which means a failed registration or start.
    EXPECT_EQ(result.exit_code, 2) << c.args[1];
    EXPECT_EQ(result.err, c.said);
  }
  // None of the slips registered or wrote anything, so the store dump is empty and no activation
  // file exists.
  EXPECT_EQ(Registry(), Lines{});
  EXPECT_EQ(ActivationFile("org.tavmor.Engine.DeRu"), "");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Registering adds only the missing switches: a value a host set to 0 stays 0, while the absent
// one becomes 1.
TEST_F(RegistrationTest, RegisteringKeepsUserDictionarySwitchesAHostSet) {
  {
    // Scoped so that it ends before the child runs.
    engine::Registry server(HKEY_LOCAL_MACHINE, kServerKeyPath);
    server.SetDword("SupportsCreatingUserDictionaries", 0);
  }
  ASSERT_EQ(Run(kDeRu, "--RegServer").exit_code, 0);
  engine::Registry server(HKEY_LOCAL_MACHINE, kServerKeyPath);
  // Read back through ReadServerCapabilities, so the check is on the flags as interpreted rather
  // than on raw values.
  const ServerCapabilities caps = ReadServerCapabilities(server);
  EXPECT_TRUE(caps.useUserDictionaries) << "turned on";
  EXPECT_FALSE(caps.createUserDictionaries) << "kept off";
}

}  // namespace
}  // namespace engine
