/*
 * Tests how the engine session finds its dictionaries and how it shares the engine between
 * threads. A fixture builds a temporary program folder with real dictionary files, so the
 * base-path list, the labels and the missing positions are checked against what is on disk. Each
 * session test reloads the translation module before and after it runs, then checks the options
 * the session reads and how it opens its context. It also checks that EngineSessionGuard publishes
 * g_currentSession and holds the engine lock, and that both are released on every exit. The last
 * cases check that threads wait their turn and that an EngineTurn can be taken without waiting and
 * kept across guards.
 */
#include "engine/server/engine_session.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "engine/common/threads.h"
#include "engine/server/direction_settings.h"
#include "engine/server/engine_lock.h"
#include "engine/server/module_binding.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

// Built from the build-time TAVMOR_BIN_DIR; each EngineSessionTest loads this library in SetUp and
// TearDown.
const std::string kLibrary = std::string(TAVMOR_BIN_DIR) + "/libmireld.so";

// A program directory of its own with dictionary files where a case puts
// them.
class DictionaryFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty temporary path would make every Touch write relative to the working folder, so the
    // fixture stops here instead.
    ASSERT_FALSE(temp_.path().empty());
    root_ = temp_.path();
  }

  // Creates "<root><folder><relative>" and its folders.
  void Touch(const std::string& folder, const std::string& relative) {
    // `folder` is expected to start and end with "/", and `relative` may hold "/" subfolders; for
    // example, Touch("/", "x") makes root_ + "/x".
    std::filesystem::path path = root_ + folder + relative;
    // Needed for nested names such as "sub/deep"; a failure throws and fails the case.
    std::filesystem::create_directories(path.parent_path());
    // Only the file's existence matters, so it is created empty and closed at once.
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  // Appends this direction's suffix, so the cases follow whichever direction is built.
  std::string Dic(const std::string& name) { return name + std::string(kDirection.dictionaryFileSuffix); }

  ::testkit::TempDir temp_{"e7session"};
  std::string root_;
};

TEST_F(DictionaryFolders, BasePathsListExistingDictionariesThenTheGeneralOne) {
  const std::string user = "/User Dictionaries/";
  const std::string tech = "/Technical Dictionaries/";
  Touch(user, Dic("mine"));
  Touch(user, Dic("sub/deep"));
  // Written in capitals on purpose: the case-insensitivity case asks for "upper" and expects this
  // file.
  Touch(user, "UPPER_DR.DIC");
  Touch(tech, Dic("oil"));
  Touch(tech, Dic("law"));
  // Lies directly under the root, outside both dictionary folders; the escaping names below must
  // not reach it.
  Touch("/", Dic("outside"));
  // The other direction's file does not count.
  Touch(user, kDirection.directionByte == 0 ? "other_rd.dic" : "other_dr.dic");
  // 100 + 1 + 100 + 1 + 60 = 262 characters. The file made on the next line exists, so only the
  // length of the resulting base path keeps it out of the list.
  const std::string longName = std::string(100, 'a') + "\\" + std::string(100, 'b') + "\\" + std::string(60, 'c');
  Touch(user, Dic(std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(60, 'c')));

  struct Case {
    const char* name;
    std::vector<std::string> users;
    std::vector<std::string> technical;
    std::vector<std::string> expected;  // below the root
  };
  // Each expected list is relative to the root and ends with "/DIC/gen_": the general dictionary
  // always comes last, even when nothing else is found.
  const Case cases[] = {
      {"none named", {}, {}, {"/DIC/gen_"}},
      {"users before technical, each in option order",
       {"mine", "sub\\deep"},
       {"oil", "law"},
       {user + "mine_", user + "sub/deep_", tech + "oil_", tech + "law_", "/DIC/gen_"}},
      {"missing files are skipped", {"nothing", "mine", "other"}, {"none"}, {user + "mine_", "/DIC/gen_"}},
      {"file found without regard to case", {"upper"}, {}, {user + "upper_", "/DIC/gen_"}},
      {"names that would leave the folder",
       {"..\\outside", "/outside", "sub\\..\\mine", "sub/deep", "a:b", "", "mine\\"},
       {"..\\..\\outside"},
       {"/DIC/gen_"}},
      {"a base path the module would cut", {longName}, {}, {"/DIC/gen_"}},
      {"more than eight: all listed, general last",
       {"mine", "mine", "mine", "mine", "mine"},
       {"oil", "oil", "law", "law"},
       {user + "mine_", user + "mine_", user + "mine_", user + "mine_", user + "mine_", tech + "oil_", tech + "oil_",
        tech + "law_", tech + "law_", "/DIC/gen_"}},
  };
  // Every case in the table exercises the last one's nine names: five user and four technical,
  // duplicates kept in order, with the general dictionary tenth.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected;
    // The root differs on each run, so it is prefixed only here.
    for (const std::string& path : c.expected) expected.push_back(root_ + path);
    EXPECT_EQ(BuildDictionaryBasePaths(root_, root_ + user, c.users, c.technical), expected);
  }
}

// The same names go to both functions, so the bases must match exactly. Labels exist only for the
// dictionaries that were found, plus the general one. "gone" (0), "" (2) and "..\\mine" (3) are
// missing, while "mine" (1) is found; the missing technical "none" is not counted.
TEST_F(DictionaryFolders, EachDictionaryHasItsNameForMessagesAndMissingUserDictionariesAreKept) {
  const std::string user = "/User Dictionaries/";
  Touch(user, Dic("mine"));
  Touch("/Technical Dictionaries/", Dic("oil"));
  const SessionDictionaries list =
      ListSessionDictionaries(root_, root_ + user, {"gone", "mine", "", "..\\mine"}, {"oil", "none"});
  EXPECT_EQ(list.bases, BuildDictionaryBasePaths(root_, root_ + user, {"gone", "mine", "", "..\\mine"}, {"oil", "none"}));
  EXPECT_EQ(list.labels, (std::vector<std::string>{"the user dictionary \"mine\"", "the technical dictionary \"oil\"",
                                                   "the general dictionary"}));
  // Positions among the user dictionary names; a missing technical one is
  // left to the options' owner, as before.
  EXPECT_EQ(list.missing, (std::vector<std::size_t>{0, 2, 3}));
}

// In these cases the code's last hex digit picks the label: 0x1030 names label 0 and 0x1031 names
// label 1. The translating flag chooses between "Could not translate with" and "Cannot open". A
// code whose index has no label, such as 0x1032, gives an empty text, as do codes with other high
// bits.
TEST(DictionaryFailureMessageTest, NamesTheDictionaryOfTheCode) {
  const std::vector<std::string> labels = {"the user dictionary \"mine\"", "the general dictionary"};
  const struct {
    std::int32_t code;
    bool translating;
    std::string message;
  } cases[] = {
      {0x1030, true,
       "Could not translate with the user dictionary \"mine\": its entry file could not be read (a disk or "
       "file-system error) (module error 0x1030)"},
      {0x1031, true,
       "Could not translate with the general dictionary: its entry file could not be read (a disk or file-system "
       "error) (module error 0x1031)"},
      {0x1020, false,
       "Cannot open the user dictionary \"mine\": its index is missing, damaged or cannot be read (module error "
       "0x1020)"},
      {0x1030, false,
       "Cannot open the user dictionary \"mine\": its entry file is missing or cannot be opened (module error "
       "0x1030)"},
      {0x1011, false,
       "Cannot open the general dictionary: access to its entry file is refused (module error 0x1011)"},
      {0x1041, false,
       "Cannot open the general dictionary: its index is locked by another program; try again (module error "
       "0x1041)"},
      // Codes of no dictionary, or of one the session does not have.
      {0x100C, true, ""},
      {0x1032, true, ""},
      {0x1050, false, ""},
      {static_cast<std::int32_t>(0x80041030u), false, ""},
  };
  for (const auto& c : cases) {
    // On failure the code is printed in hex to match the table.
    EXPECT_EQ(DictionaryFailureMessage(c.code, labels, c.translating), c.message) << std::hex << c.code;
  }
}

TEST(DictionaryFolderNamesTest, Constants) {
  // Each user keeps user dictionaries in their own data folder.
  ::testkit::ScopedEnv env("XDG_DATA_HOME", "/home/u/data");
  EXPECT_EQ(GetUserDictionaryFolder(), "/home/u/data/tavmor/");
  EXPECT_EQ(g_technicalDictionariesFolder, "/Technical Dictionaries/");
  EXPECT_EQ(DicFileExtension(), ".dic");
  EXPECT_FALSE(UseComprehensiveDictionary());
  // 0 and 4294967295 are the two ends of the unsigned 32-bit range.
  EXPECT_EQ(UIntToWString(0), u"0");
  EXPECT_EQ(UIntToWString(4294967295u), u"4294967295");
}

// The value is placed unescaped, so the cases use only text that needs no escaping in markup.
std::u16string Option(const std::u16string& name, const std::u16string& value) {
  return u"<t:Option Name=\"" + name + u"\">" + value + u"</t:Option>";
}

TranslationOptions MakeOptions(const std::u16string& text) {
  TranslationOptions options;
  options.SetOptions(text);
  return options;
}

class EngineSessionTest : public ::testing::Test {
 protected:
  // Unload before Load so that each case starts with a freshly loaded module.
  void SetUp() override {
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }
  void TearDown() override {
    // A case that unloads the module, as the missing-module case does, still leaves it loaded for
    // the next case.
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }
};

TEST_F(EngineSessionTest, ReadsTheCorrespondenceOption) {
  struct Case {
    std::u16string value;
    bool expected;
  };
  // Only "1" and the spellings "TRUE", "true" and "True" count; there is no trimming (" 1") and no
  // other casing ("tRUE").
  const Case cases[] = {{u"1", true},  {u"TRUE", true},  {u"true", true}, {u"True", true},
                        {u"0", false}, {u"tRUE", false}, {u" 1", false},  {u"yes", false}};
  for (const Case& c : cases) {
    EngineSession session(MakeOptions(Option(u"CorrespondingWord", c.value)));
    EXPECT_EQ(session.correspondingWord, c.expected) << std::string(c.value.begin(), c.value.end());
    // The constructor opens the context itself, whatever the option says.
    EXPECT_TRUE(session.contextOpen);
  }
  EngineSession absent(MakeOptions(u""));
  EXPECT_FALSE(absent.correspondingWord);
}

// Each numbered series is read from _0 upward and stops at the first absent or empty value. UDs_2
// is empty, so UDs_3 is never reached; TDs_0 is empty, so no technical name is read; TDs_x is not
// numbered and is ignored.
TEST_F(EngineSessionTest, CollectsNumberedNamesUpToTheFirstGap) {
  std::u16string text = Option(u"UDs_0", u"first") + Option(u"UDs_1", u"second") + Option(u"UDs_3", u"after gap") +
                        Option(u"TDs_0", u"") + Option(u"TDs_1", u"never") + Option(u"UDs_2", u"") +
                        Option(u"TDs_x", u"ignored");
  EngineSession session(MakeOptions(text));
  EXPECT_EQ(session.userDictionaryNames, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(session.technicalDictionaryNames.empty());

  // A name that cannot become a path inside its folder is kept empty, so
  // that it is skipped like a missing file.
  EngineSession unsafe(MakeOptions(Option(u"UDs_0", u"..\\x") + Option(u"UDs_1", u"ok") +
                                   Option(u"TDs_0", u"a/b")));
  // The rejected name stays as an empty entry, so later names keep their positions; a "/" is
  // rejected just as "..\\" is.
  EXPECT_EQ(unsafe.userDictionaryNames, (std::vector<std::string>{"", "ok"}));
  EXPECT_EQ(unsafe.technicalDictionaryNames, (std::vector<std::string>{""}));
  EXPECT_TRUE(unsafe.contextOpen);
}

// A named dictionary that does not exist does not stop the context from opening.
TEST_F(EngineSessionTest, ContextOpensReopensAndCloses) {
  EngineSession session(MakeOptions(Option(u"UDs_0", u"not there")));
  EXPECT_TRUE(session.contextOpen);
  // Opening an open context reopens it rather than failing.
  session.OpenContext(true);
  EXPECT_TRUE(session.contextOpen);
  session.CloseContext();
  EXPECT_FALSE(session.contextOpen);
  session.CloseContext();  // nothing to do
  EXPECT_FALSE(session.contextOpen);
}

TEST_F(EngineSessionTest, MissingModuleFailsTheSessionAndTheGuardLeavesTheLock) {
  TranslationModule().Unload();
  // With no module loaded, both the session and the guard throw, and the guard must leave no
  // session and no lock behind.
  EXPECT_THROW(EngineSession session(MakeOptions(u"")), StringException);
  EXPECT_THROW(EngineSessionGuard guard(MakeOptions(u"")), StringException);
  EXPECT_EQ(g_currentSession, nullptr);
  EXPECT_FALSE(EngineLockHeldByCallingThread());
  TranslationModule().Load(kLibrary);
  // Another thread can take the lock now.
  bool opened = false;
  // The check runs on another thread because a lock still held here would make that thread's guard
  // wait, and the join would never return.
  std::thread([&opened] {
    EngineSessionGuard guard(MakeOptions(u""));
    opened = g_currentSession != nullptr && EngineLockHeldByCallingThread();
  }).join();
  EXPECT_TRUE(opened);
}

// The exception is thrown while the guard is alive, so its destructor runs during unwinding and
// must clear both the session and the lock.
TEST_F(EngineSessionTest, GuardPublishesItsSessionAndUndoesAllOnFailure) {
  try {
    EngineSessionGuard guard(MakeOptions(Option(u"CorrespondingWord", u"1")));
    ASSERT_NE(g_currentSession, nullptr);
    EXPECT_TRUE(g_currentSession->correspondingWord);
    EXPECT_TRUE(EngineLockHeldByCallingThread());
    throw HResultException(E_FAIL);
  } catch (const HResultException&) {
  }
  EXPECT_EQ(g_currentSession, nullptr);
  EXPECT_FALSE(EngineLockHeldByCallingThread());
}

TEST_F(EngineSessionTest, SecondCallerWaitsForTheFirstGuard) {
  std::vector<std::string> events;
  std::mutex eventsLock;
  auto note = [&](const char* what) {
    std::lock_guard<std::mutex> hold(eventsLock);
    events.push_back(what);
  };
  Event firstHolds;
  Event secondStarted;
  std::thread first([&] {
    EngineSessionGuard guard(MakeOptions(u""));
    note("first opened");
    SetEvent(firstHolds.Handle());
    // secondStarted is set just before the second guard is built, so the sleep below gives that
    // guard time to block.
    WaitForSingleObject(secondStarted.Handle(), INFINITE);
    // Give the second caller every chance to get in wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // This is recorded while the first guard is still alive, so "second opened" can only follow it
    // if the second guard waited.
    note("first closing");
  });
  WaitForSingleObject(firstHolds.Handle(), INFINITE);
  std::thread second([&] {
    SetEvent(secondStarted.Handle());
    EngineSessionGuard guard(MakeOptions(u""));
    note("second opened");
  });
  first.join();
  second.join();
  EXPECT_EQ(events, (std::vector<std::string>{"first opened", "first closing", "second opened"}));
  // Once both guards are gone, no session is left published.
  EXPECT_EQ(g_currentSession, nullptr);
}

// A call that must not wait takes the engine's turn only when no one holds
// or waits for it, and then keeps it across its own guards.
TEST_F(EngineSessionTest, AHeldTurnIsTakenOnlyWhenFreeAndKeptAcrossItsGuards) {
  std::atomic<bool> otherOpened{false};
  std::thread other;
  {
    EngineTurn turn = EngineTurn::TakeIfFree();
    ASSERT_TRUE(turn);
    // Another thread finds the engine taken, and its guard waits.
    bool takenElsewhere = true;
    // TakeIfFree fails on another thread while this thread holds the turn.
    std::thread([&] { takenElsewhere = static_cast<bool>(EngineTurn::TakeIfFree()); }).join();
    EXPECT_FALSE(takenElsewhere);
    // This guard blocks until the held turn below is released.
    other = std::thread([&] {
      EngineSessionGuard guard(MakeOptions(u""));
      otherOpened = true;
    });
    // This thread's guards go in and out without waiting for it.
    for (int i = 0; i < 2; ++i) {
      EngineSessionGuard guard(MakeOptions(u""));
      EXPECT_TRUE(EngineLockHeldByCallingThread());
    }
    // The other thread is still waiting because the turn outlives this thread's own guards.
    EXPECT_FALSE(otherOpened.load());
  }
  other.join();
  EXPECT_TRUE(otherOpened.load());
  // Leaving the scope released the turn, so this thread no longer holds one.
  EXPECT_EQ(HeldEngineTurn(), 0u);
  std::uint64_t first = 0;
  {
    EngineTurn again = EngineTurn::TakeIfFree();
    EXPECT_TRUE(again);
    // A held turn carries a nonzero number.
    first = HeldEngineTurn();
    EXPECT_NE(first, 0u);
  }
  // A waiting take on a free engine, and a new number: what one turn found
  // of the dictionary files is not taken for the next's.
  const EngineTurn waited = EngineTurn::Wait();
  EXPECT_TRUE(waited);
  EXPECT_NE(HeldEngineTurn(), 0u);
  EXPECT_NE(HeldEngineTurn(), first);
  // A second Wait on a thread that already holds a turn gives an empty turn instead of blocking.
  EXPECT_FALSE(EngineTurn::Wait());
}

}  // namespace
}  // namespace engine
