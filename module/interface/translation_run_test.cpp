#include "module/interface/translation_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "module/interface/context.h"
#include "module/interface/format_core.h"
#include "module/interface/text_driver.h"
#include "platform/memory/global_memory.h"
#include "testkit/temp_dir.h"

namespace mireld {
namespace {

namespace fs = std::filesystem;

std::int32_t Reported = -1;
std::int32_t Report(std::int32_t percent) {
  Reported = percent;
  return 0;
}

TEST(ProgressAdapterTest, PercentOfLargeInputs) {
  struct Case {
    std::int32_t pos, total, percent;
  };
  // Positions past 21 MB overflow a 32-bit product.
  const Case cases[] = {{0, 1, 0}, {50, 200, 25}, {30000000, 40000000, 75}, {2000000000, 2000000000, 100}};
  static std::int32_t pos = 0;
  const InputPosFn savedPos = InputPosProc;
  const std::int32_t savedTotal = InputTotal;
  InputPosProc = [] { return pos; };
  ModuleOptions().ProgressCallback = Report;
  for (const auto& c : cases) {
    pos = c.pos;
    InputTotal = c.total;
    Reported = -1;
    EXPECT_FALSE(ProgressAdapter());
    EXPECT_EQ(Reported, c.percent) << c.pos << "/" << c.total;
  }
  ModuleOptions().ProgressCallback = nullptr;
  InputPosProc = savedPos;
  InputTotal = savedTotal;
}

// The unknown-word dictionary of a slot: no export chooses one, so the context
// variable is set here.
class UserDictionaryRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    dir_ = temp_.path() + "/";
    const std::string general = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_DR";
    base_ = dir_ + "user_";
    fs::copy_file(general + ".dic", base_ + "DR.dic");
    fs::copy_file(general + ".NDI", base_ + "DR.NDI");
    StartModule(nullptr);
  }
  void TearDown() override {
    ModuleOptions().UserDictSlot = 0;
    CloseContextWork();
    // Back to the text driver's own hooks for the tests that follow.
    TranslateSentenceProc = DiscardSentence;
    SentenceProgressProc = NoSentenceProgress;
  }

  std::int32_t Translate() {
    std::string list = base_ + std::string(2, '\0');
    EXPECT_EQ(OpenContext(0, list.data(), 0, 0, 0, 0, nullptr, 1), 0);
    ModuleOptions().UserDictSlot = 1;
    const char16_t text[] = u"Haus.";
    HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(in), text, sizeof text);
    GlobalUnlock(in);
    HGLOBAL out = reinterpret_cast<HGLOBAL>(0x1);
    std::int32_t rc = TranslateMemWork(13, in, &out);
    GlobalFree(in);
    EXPECT_EQ(out, nullptr);  // nothing handed over; the output block was freed
    EXPECT_EQ(CurWriter, nullptr);
    EXPECT_EQ(RunOutStream, nullptr);
    return rc;
  }

  ::testkit::TempDir temp_{"mireld-run"};
  std::string dir_, base_;
};

TEST_F(UserDictionaryRunTest, WordIndexMissing) { EXPECT_EQ(Translate(), 0x1001); }

TEST_F(UserDictionaryRunTest, WordIndexUnreadable) {
  fs::create_directory(base_ + "DR.NDX");
  EXPECT_EQ(Translate(), 0x1009);
}

}  // namespace
}  // namespace mireld
