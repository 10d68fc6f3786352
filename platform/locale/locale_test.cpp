#include "platform/locale/locale.h"

#include <gtest/gtest.h>

#include "testkit/temp_dir.h"

namespace {

// Sets the three variables for one case and puts the old values back.
class LocaleEnv {
 public:
  LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
    Set("LC_ALL", lcAll);
    Set("LC_MESSAGES", lcMessages);
    Set("LANG", lang);
  }

 private:
  // nullptr unsets the variable.
  void Set(const char* name, const char* value) {
    if (value) {
      env_.Set(name, value);
    } else {
      env_.Unset(name);
    }
  }
  testkit::ScopedEnv env_;
};

TEST(Locale, LanguageComesFromFirstSetVariable) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* code;
    LCID lcid;
  };
  const Case cases[] = {
      {nullptr, nullptr, "de_CH.UTF-8", "de", 0x0407},
      {"fr_FR.UTF-8", "de_DE", "ja_JP", "fr", 0x040C},
      {"", "nl_NL@euro", "ja_JP", "nl", 0x0413},  // empty counts as unset
      {nullptr, nullptr, "ja_JP.UTF-8", "ja", 0x0411},
      {nullptr, nullptr, "zh_CN.GB2312", "zh", 0x0404},
      {"C.UTF-8", nullptr, "de_DE", "", 0x0409},  // C stops the search: English
      {nullptr, "POSIX", "de_DE", "", 0x0409},
      {nullptr, nullptr, nullptr, "", 0x0409},
      {nullptr, nullptr, "xx_YY", "xx", 0x0400},  // unknown language: neutral
  };
  for (const Case& c : cases) {
    LocaleEnv env(c.lcAll, c.lcMessages, c.lang);
    SCOPED_TRACE(c.lang ? c.lang : "(unset)");
    EXPECT_EQ(platform::UserLanguageCode(), c.code);
    EXPECT_EQ(GetUserDefaultLCID(), c.lcid);
    EXPECT_EQ(GetUserDefaultLCID() & 0x3FF, c.lcid & 0x3FF);
  }
}

}  // namespace
