/*
 * Tests of the helpers for one text: NormalizeInputText, the file a BadInputRecord keeps on disk,
 * and EngineSession::Translate with its failure path. Each record case gets a fresh temporary
 * folder. The Translate tests reload the module before each test and build a de to ru session from
 * option markup.
 */
#include "engine/server/text_translation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/common/ui_language.h"
#include "engine/server/engine_session.h"
#include "engine/server/module_binding.h"
#include "engine/server/request_options.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One option element of the markup that TranslationOptions::SetOptions reads; key and value go in
// without escaping.
std::u16string Item(std::u16string_view key, std::u16string_view value) {
  return u"<t:Option Name=\"" + std::u16string(key) + u"\">" + std::u16string(value) + u"</t:Option>\n";
}

// Reads the whole file in binary mode, so CR LF pairs are compared byte for byte.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder, named with its closing slash as the record expects.
struct TempDir {
  ::testkit::TempDir folder{"e7translate"};
  std::string path = folder.path() + "/";
};

// The no-break space becomes a blank; the ellipsis goes to the module as
// it is, which reads it as three dots and writes it back.
TEST(NormalizeInputText, SmoothsTheNoBreakSpaceOnly) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"", u""},
      {u"\u2026", u"\u2026"},
      {u"a\u00A0b\u2026c", u"a b\u2026c"},
      {u"\u202F\u00A0\u00A0", u"\u202F  "},
  };
  // Only U+00A0 is changed: the narrow no-break space U+202F in the last case is left as it is.
  for (const Case& c : cases) EXPECT_EQ(NormalizeInputText(c.in), c.out);
}

TEST(BadInputRecord, WrittenWhileAliveAndLeftoversKept) {
  TempDir dir;
  const std::string live = dir.path + "deru_srcInput.txt";
  // A leftover under the live name of a de to ru record: the two codes, then "_srcInput.txt".
  std::ofstream(live) << "left over";
  {
    BadInputRecord record(dir.path, u"de", u"ru", u"Zeile 1\nB\u00E4r");
    EXPECT_EQ(record.path(), live);
    // The record has CR LF line ends and is written in UTF-8.
    EXPECT_EQ(Contents(live), "Zeile 1\r\nB\xC3\xA4r");
    struct stat st{};
    ASSERT_EQ(::stat(live.c_str(), &st), 0);
    // Only the owner may read or write the record.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  // The record is deleted when the object leaves its scope, but the leftover it moved aside stays.
  EXPECT_FALSE(fs::exists(live));
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir.path + "Bad Inputs")) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  const std::string name = kept[0].filename().string();
  // rfind with start 0 tests for a prefix; the kept name only has to start with the codes and
  // contain the old file name.
  EXPECT_EQ(name.rfind("deru_", 0), 0u) << name;
  EXPECT_NE(name.find("srcInput.txt"), std::string::npos) << name;
  EXPECT_EQ(Contents(kept[0]), "left over");
}

// Uppercase and "-" are accepted; a path step, an empty code, "%" and a 17-character code each
// mean nothing is written.
TEST(BadInputRecord, OnlyPlainLanguageCodesNameARecord) {
  struct Case {
    std::u16string source, translation;
    const char* file;  // nullptr: nothing recorded
  } cases[] = {
      {u"DE", u"ru-RU", "DEru-RU_srcInput.txt"},
      {u"../x", u"ru", nullptr},
      {u"de", u"", nullptr},
      {u"de", u"r%d", nullptr},
      {u"de", u"12345678901234567", nullptr},
  };
  for (const Case& c : cases) {
    TempDir dir;
    BadInputRecord record(dir.path, c.source, c.translation, u"x");
    if (c.file) {
      EXPECT_TRUE(fs::exists(dir.path + c.file)) << c.file;
    } else {
      // Not even the "Bad Inputs" folder is made, and the folder itself is left in place.
      EXPECT_TRUE(fs::is_empty(dir.path));
      EXPECT_TRUE(fs::exists(dir.path));
    }
  }
}

class TranslateTest : public ::testing::Test {
 protected:
  // Unloading before loading gives every test a fresh module, so failure counts and contexts from
  // earlier tests do not carry over.
  void SetUp() override {
    TranslationModule().Unload();
    TranslationModule().Load();
  }
  static std::unique_ptr<EngineSession> Session(bool correspondence) {
    TranslationOptions options;
    options.SetOptions(Item(u"SourceLanguage", u"de") + Item(u"TranslationLanguage", u"ru") +
                       Item(u"UILanguage", u"de") + Item(u"CorrespondingWord", correspondence ? u"1" : u"0"));
    return std::make_unique<EngineSession>(options);
  }
};

TEST_F(TranslateTest, TranslationAndCorrespondence) {
  struct Case {
    bool correspondence;
    std::u16string text;
    std::u16string translation;
  } cases[] = {
      {false, u"Das Haus.", u"<Translation>\u0414\u043E\u043C.</Translation>\n"},
      {true, u"Das Haus.", u"<Translation>\u0414\u043E\u043C.</Translation>\n<Correspondance>"},
      {false, u"Haus & <b>", u"<Translation>\u0414\u043E\u043C &amp; &lt; b &gt;</Translation>\n"},
  };
  for (const Case& c : cases) {
    auto session = Session(c.correspondence);
    bool broken = true;
    const std::u16string result = session->Translate(c.text, broken);
    // Only the start is compared, because the correspondence part follows the translation;
    // `broken` starts true so the test shows that Translate clears it.
    EXPECT_EQ(result.substr(0, c.translation.size()), c.translation);
    EXPECT_FALSE(broken);
    EXPECT_EQ(session->failureCount, 0);
  }
}

TEST_F(TranslateTest, FailureEchoesSourceReloadsAndCounts) {
  auto session = Session(true);
  UiLanguageSwitch english(kUiEnglish);
  for (int failure = 1; failure <= 5; ++failure) {
    // Without a context the module refuses the text.
    session->CloseContext();
    bool broken = false;
    const std::u16string result = session->Translate(u"a<&\u2026", broken);
    EXPECT_EQ(result.rfind(u"<Errors>System error, hresult = ", 0), 0u);
    // The source is echoed with markup characters escaped and the ellipsis unchanged, and no
    // correspondence follows.
    EXPECT_NE(result.find(u"</Errors>\n<Translation>a&lt;&amp;\u2026</Translation>\n"), std::u16string::npos);
    EXPECT_EQ(result.find(u"Correspondance"), std::u16string::npos);
    // `broken` is set only once five failures have been counted.
    EXPECT_EQ(broken, failure >= 5) << failure;
    EXPECT_EQ(session->failureCount, failure);
    EXPECT_TRUE(session->contextOpen);
    EXPECT_EQ(g_uiLanguage.load(), kUiEnglish);
  }
  // The reopened context translates again.
  bool broken = true;
  EXPECT_EQ(session->Translate(u"Das Haus.", broken).rfind(u"<Translation>\u0414\u043E\u043C.</Translation>\n", 0), 0u);
  EXPECT_FALSE(broken);
}

}  // namespace
}  // namespace engine
