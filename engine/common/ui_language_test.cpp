/*
 * Checks the code and id lookups, the locale-driven start-up id, the scoped switch and the
 * resource-name fallback against the UI language table. Each test undoes its changes to
 * g_uiLanguage, by a UiLanguageSwitch or an explicit save and restore, so tests do not depend on
 * one another's order.
 */
#include "engine/common/ui_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/common/exceptions.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

TEST(UiLanguage, IdFromCodeIsExactAndCaseSensitive) {
  struct Case {
    const char16_t* code;
    int id;
  };
  // Lists every table code, then malformed inputs: empty, wrong case, too long, too short, unknown
  // and null. Each malformed input must give English (4).
  const Case cases[] = {
      {u"ar", 1},  {u"zh", 2},  {u"nl", 3},  {u"en", 4},  {u"fa", 5},  {u"fr", 6},  {u"de", 7},
      {u"he", 8},  {u"id", 9},  {u"it", 10}, {u"ja", 11}, {u"ko", 12}, {u"ps", 13}, {u"pl", 14},
      {u"pt", 15}, {u"ru", 16}, {u"es", 17}, {u"tl", 18}, {u"tr", 19}, {u"uk", 20}, {u"ur", 21},
      // Anything else is English.
      {u"", 4},    {u"EN", 4},  {u"De", 4},  {u"de-DE", 4}, {u"de_", 4}, {u"d", 4}, {u"xx", 4},
      {nullptr, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageIdFromCode(c.code), c.id);
  }
  EXPECT_EQ(LanguageIdFromCodeA("uk"), 20);
  EXPECT_EQ(LanguageIdFromCodeA("UK"), 4);
}

TEST(UiLanguage, CodesAndWindowsIdsOfEachId) {
  struct Case {
    int id;
    const char* code;
    int windows;
  };
  // Ids 0, 22 and -1 are outside the table and must give "en" and primary id 9. Ids whose
  // languages lack texts, such as 5, 9, 13, 18, 19 and 21, also say "en" but keep their own
  // primary id.
  const Case cases[] = {
      {1, "ar", 1},   {2, "zh", 4},   {3, "nl", 19},  {4, "en", 9},   {5, "en", 41},  {6, "fr", 12},
      {7, "de", 7},   {8, "he", 13},  {9, "en", 33},  {10, "it", 16}, {11, "ja", 17}, {12, "ko", 18},
      {13, "en", 99}, {14, "pl", 21}, {15, "pt", 22}, {16, "ru", 25}, {17, "es", 10}, {18, "en", 177},
      {19, "en", 31}, {20, "uk", 34}, {21, "en", 32}, {0, "en", 9},   {22, "en", 9},  {-1, "en", 9},
  };
  for (const Case& c : cases) {
    // Created per iteration, so the id is restored at the end of each pass.
    UiLanguageSwitch scope(c.id);
    EXPECT_EQ(UiLanguageCode(), c.code) << c.id;
    EXPECT_EQ(WindowsLanguageOfUi(c.id), c.windows) << c.id;
  }
}

TEST(UiLanguage, StartUpIdFollowsTheLocale) {
  struct Case {
    const char* lang;
    int id;
  };
  const Case cases[] = {
      {"de_CH.UTF-8", 7}, {"ja_JP.UTF-8", 4}, {"zh_TW", 2}, {"nl_BE", 3}, {"fr_CA", 6},  {"it_IT", 10},
      {"pt_BR", 15},      {"es_MX", 17},      {"ru_RU", 4}, {"en_GB", 4}, {"C", 4},
  };
  testkit::ScopedEnv env;
  // Cleared so that only LANG is left to select the locale.
  env.Unset("LC_ALL");
  env.Unset("LC_MESSAGES");
  // InitUiLanguageAndGet writes the global, so the start-up value is kept and written back after
  // the loop.
  SavedUiLanguage before = SaveUiLanguage();
  for (const Case& c : cases) {
    env.Set("LANG", c.lang);
    // ja_JP and ru_RU give English because their rows are not chosen from the locale. zh_TW, nl_BE
    // and the other regional variants resolve through their primary language.
    EXPECT_EQ(GetUiLanguageFromLocale(), c.id) << c.lang;
    EXPECT_EQ(InitUiLanguageAndGet(), c.id) << c.lang;
  }
  RestoreUiLanguage(before);
}

TEST(UiLanguage, SwitchIsUndoneOnReturnAndOnException) {
  UiLanguageSwitch outer(kUiGerman);
  {
    UiLanguageSwitch request(u"ru");
    EXPECT_EQ(g_uiLanguage, kUiRussian);
    // Russian has no texts of its own: messages come out in English.
    EXPECT_EQ(SystemErrorException("", 5).Message(), "System error, error = 5.");
  }
  EXPECT_EQ(g_uiLanguage, kUiGerman);
  try {
    UiLanguageSwitch request(u"fr");
    EXPECT_EQ(g_uiLanguage, kUiFrench);
    // The switch destructor runs while the exception leaves the try block, so the catch block
    // already sees German.
    throw HResultException(-1);
  } catch (const BrunhaltException& e) {
    EXPECT_EQ(g_uiLanguage, kUiGerman);
    // The language in force when the message is asked for counts.
    EXPECT_EQ(e.Message(), "Systemfehler, hresult = -1.");
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(UiLanguage, LocalizedResourceNamesFallBackToTheBaseName) {
  // The executable holds no resource named "<base>_<code>".
  UiLanguageSwitch german(kUiGerman);
  EXPECT_EQ(LocalizedDialogName("IDD_OPTIONS"), "IDD_OPTIONS");
  EXPECT_EQ(LocalizedMenuName("IDR_MAIN"), "IDR_MAIN");
  EXPECT_EQ(LocalizedBitmapName("IDB_LOGO"), "IDB_LOGO");
  // With an empty base the lookup name is "_de". When that resource is not found, the empty base
  // itself comes back.
  EXPECT_EQ(LocalizedResourceName("", "de", kResourceTypeDialog), "");
}

}  // namespace
}  // namespace engine
