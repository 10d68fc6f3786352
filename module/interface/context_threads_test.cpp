// Two contexts made in one process translate at the same time, each in its
// own thread, exactly as each does alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "module/driver/context.h"
#include "module/interface/translation_run.h"
#include "module/mireld.h"
#include "platform/memory/global_memory.h"

namespace mireld {
namespace {

const std::string kDictionaries = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_" + std::string(2, '\0');

std::u16string Repeated(const std::u16string& text, int times) {
  std::u16string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Opens a context of its own in the calling thread and translates the
// UTF-16 document; the result, or a note of what failed.
std::u16string Translate(std::uint8_t direction, const std::u16string& document) {
  Context cx;
  if (OpenContext(cx, direction, kDictionaries.data(), 0, 0, 0, 0, nullptr, 1) != 0) return u"<open failed>";
  const std::size_t bytes = (document.size() + 1) * sizeof(char16_t);
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(in), document.c_str(), bytes);
  GlobalUnlock(in);
  HGLOBAL out = nullptr;
  const std::int32_t rc = TranslateMemWork(cx, kFormatUnicodeText, in, &out);
  GlobalFree(in);
  if (rc != 0) return u"<run failed>";
  std::u16string text(static_cast<const char16_t*>(GlobalLock(out)), GlobalSize(out) / sizeof(char16_t));
  GlobalUnlock(out);
  GlobalFree(out);
  return text;
}

TEST(ContextThreadsTest, TwoContextsTranslateIndependentlyInTwoThreads) {
  StartModule(nullptr);
  // Long enough that the two runs overlap many times.
  const struct {
    std::uint8_t direction;
    std::u16string document;
  } jobs[] = {
      {0, Repeated(u"Der Mann liest das Buch. Das Haus ist alt. Die Frau sagt \"Hallo\". ", 150)},
      {1, Repeated(u"Мужчина читает книгу. Дом старый. Женщина говорит «привет». ", 150)},
  };
  std::u16string alone[2];
  for (int j = 0; j < 2; ++j) alone[j] = Translate(jobs[j].direction, jobs[j].document);
  // Translated, not copied.
  ASSERT_NE(alone[0].find(u"Дом"), std::u16string::npos);
  ASSERT_NE(alone[1].find(u"Haus"), std::u16string::npos);
  for (int round = 0; round < 3; ++round) {
    std::u16string together[2];
    std::thread first([&] { together[0] = Translate(jobs[0].direction, jobs[0].document); });
    std::thread second([&] { together[1] = Translate(jobs[1].direction, jobs[1].document); });
    first.join();
    second.join();
    EXPECT_TRUE(together[0] == alone[0]) << "German to Russian, round " << round;
    EXPECT_TRUE(together[1] == alone[1]) << "Russian to German, round " << round;
  }
}

}  // namespace
}  // namespace mireld
