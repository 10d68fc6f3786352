/*
 * Tests how the engine's features document is built, written and read back. A fixture points the
 * registry store at a temporary folder so stored configuration values stay inside the test.
 * Another fixture lays out a folder of user dictionary files and checks which ones the
 * option-driven listing keeps and how it names them. The remaining tests run the XML writer and
 * reader against each other, and check the labels that follow the UI language and the executable
 * base name that the configuration key depends on.
 */
#include "engine/server/features_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/common/ui_language.h"
#include "engine/server/direction_settings.h"
#include "testkit/registry_store.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Widens each byte to one UTF-16 unit, so it only gives the right text for ASCII input.
std::u16string Wide(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Goes through FormatOptionList and SetOptions, so the options are parsed from their text form as
// a host would send them.
TranslationOptions Options(const OptionMap& map) {
  TranslationOptions options;
  options.SetOptions(FormatOptionList(map));
  return options;
}

class FeaturesTest : public ::testing::Test {
 protected:
  // The registry directory is the fixture's own temporary folder, so values stored by one test
  // start out absent in the next.
  void SetUp() override { env_.Set("TAVMOR_REGISTRY_DIR", dir_.path()); }

  // Writes to Software\<maker>\Configuration\<exe base name>, with the DWORD stored as its raw
  // bytes in host byte order.
  void StoreMaximum(HKEY root, const char* maker, DWORD value) {
    std::string path = std::string("Software\\") + maker + "\\Configuration\\" + GetExeBaseName();
    testkit::StoreRegistryValue(root, path, "Maximum Dictionaries", REG_DWORD,
                                std::string(reinterpret_cast<const char*>(&value), sizeof value));
  }

  // Declared before env_, so the folder exists before the variable names it and outlives it on
  // teardown.
  testkit::TempDir dir_{"tavmor-features"};
  testkit::ScopedEnv env_;
};

// With no options and a folder that does not exist, the document is fixed. Its lines are 17 inner
// lines plus the closing </Features> line, which gives 18 newlines.
TEST_F(FeaturesTest, EmptyOptionsWithDefaultsGiveTheFixedDocument) {
  const std::u16string inner =
      u"<VendorCode>MIREL</VendorCode>\n"
      u"<SupportAlternateWord>S</SupportAlternateWord>\n"
      u"<SupportsDictionaryBrowsing>N</SupportsDictionaryBrowsing>\n"
      u"<IsCompositeEngine>0</IsCompositeEngine>\n"
      u"<SupportCreatingUDs>0</SupportCreatingUDs>\n"
      u"<SupportDeletingUDs>0</SupportDeletingUDs>\n"
      u"<TopLevelFeatures><t:Option Name=\"MaximumDictionaries\">3</t:Option>\n"
      u"<t:Option Name=\"MaximumUserDictionaries\">1</t:Option></TopLevelFeatures>\n"
      u"<FL><Name>Input</Name>\n"
      u"<UIName>Input</UIName>\n"
      u"<SourceLanguage>1</SourceLanguage>\n"
      u"<F><Name>HandleInputEMailPrefixes</Name>\n"
      u"<UIName>Recognize email prefix quoting (e.g. '&gt;&gt;&gt;')</UIName>\n"
      u"<Type>CheckBox</Type>\n"
      u"<DefaultValue>1</DefaultValue>\n"
      u"</F>\n"
      u"</FL>\n";
  const std::u16string expected = u"<Features>" + inner + u"</Features>\n";
  std::u16string document = MakeFeaturesDocument(TranslationOptions{}, dir_.path() + "/none/");
  EXPECT_EQ(document, expected);
  EXPECT_EQ(std::count(document.begin(), document.end(), u'\n'), 18);
}

TEST_F(FeaturesTest, MaximumDictionariesComesFromTheConfigurationKey) {
  // With nothing stored the default is 3. Each store is expected to read back one lower: 1 gives
  // 0, 6 gives 5, and 0 gives -1.
  EXPECT_EQ(GetMaximumDictionaries(), 3);
  StoreMaximum(HKEY_LOCAL_MACHINE, "Brunhalt", 1);
  EXPECT_EQ(GetMaximumDictionaries(), 0);
  // The current-user key under the second maker name is stored after the local-machine one and its
  // value is the one read.
  StoreMaximum(HKEY_CURRENT_USER, "Tavmor", 6);
  EXPECT_EQ(GetMaximumDictionaries(), 5);
  StoreMaximum(HKEY_CURRENT_USER, "Tavmor", 0);
  EXPECT_EQ(GetMaximumDictionaries(), -1);
}

// Codes without their own labels (ja, ru and the unknown qq) fall back to the English labels. The
// labels here are plain text, so '>>>' is not escaped.
TEST(FeaturesLabelsTest, LabelsFollowTheUiLanguageWhichIsRestored) {
  const struct {
    std::u16string_view code;
    std::u16string group;
    std::u16string option;
  } cases[] = {
      {u"fr", u"Entr\u00e9e", u"Reconna\u00eetre les caract\u00e8res de pr\u00e9fixe email (ex. >>>)"},
      {u"de", u"Eingabe", u"Email-Zitaten-Pr\u00e4fix erkennen (z.B. '>>>')"},
      {u"pt", u"Entrada", u"Reconhecer prefixo de e-mail (por exemplo \">>>\")"},
      {u"zh", u"\u8f93\u5165", u"\u8bc6\u522b\u90ae\u4ef6\u524d\u7f00\u5f15\u7528 (e.g. '>>>')"},
      {u"ja", u"Input", u"Recognize email prefix quoting (e.g. '>>>')"},
      {u"ru", u"Input", u"Recognize email prefix quoting (e.g. '>>>')"},
      {u"qq", u"Input", u"Recognize email prefix quoting (e.g. '>>>')"},
  };
  // The UI language is set to Dutch around the loop, and every build must leave it Dutch
  // afterwards.
  UiLanguageSwitch outer(kUiDutch);
  for (const auto& c : cases) {
    EngineFeatures features =
        BuildEngineFeatures(Options({{u"UILanguage", std::u16string(c.code)}}), 3, false, true, "/nonexistent/");
    ASSERT_EQ(features.groups.size(), 1u);
    EXPECT_EQ(features.groups[0].uiName, c.group);
    ASSERT_EQ(features.groups[0].featureOptions.size(), 1u);
    EXPECT_EQ(features.groups[0].featureOptions[0].uiName, c.option);
    EXPECT_TRUE(features.technicalDictionaries.empty());
    EXPECT_EQ(g_uiLanguage.load(), kUiDutch);
  }
}

class UserDictionaryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = dir_.path() + "/User Dictionaries/";
    const std::string suffix(kDirection.dictionaryFileSuffix);
    std::string upper = suffix;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return std::toupper(c); });
    // The files are a plain name, a name with '&', a .dic name, the suffix in upper case, the
    // suffix twice, a .txt file and one file in a subfolder.
    for (const std::string& name : {"a" + suffix, "b&c" + suffix, std::string("c.dic"), "D" + upper,
                                    "x" + suffix + suffix, std::string("note.txt"), "sub/s" + suffix}) {
      Touch(base_ + name);
    }
    // A file one level above the dictionary base, so that the '..' cases would find something if
    // they were not refused.
    Touch(dir_.path() + "/escape" + suffix);
  }
  static void Touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "x";
  }
  std::u16string Suffixed(std::string_view name) {
    return Wide(name) + Wide(kDirection.dictionaryFileSuffix);
  }

  testkit::TempDir dir_{"tavmor-user-dictionaries"};
  std::string base_;
};

TEST_F(UserDictionaryListTest, ListsTheNamedFoldersWithTheSuffixCut) {
  // Upper-cases ASCII letters by subtracting 32. The name with the upper-case suffix is expected
  // whole, without the suffix cut.
  const std::u16string upper = [] {
    std::u16string s = Wide(kDirection.dictionaryFileSuffix);
    for (char16_t& c : s) c = static_cast<char16_t>(c >= u'a' && c <= u'z' ? c - 32 : c);
    return u"D" + s;
  }();
  const struct {
    const char* label;
    OptionMap options;
    std::vector<std::u16string> expected;
  } cases[] = {
      {"blank then subfolder",
       {{u"UDFolders_0", u" "}, {u"UDFolders_1", u"sub"}},
       {upper, u"a", u"b&c", u"c.dic", Suffixed("x"), u"sub\\s"}},
      {"no folder option", {}, {}},
      {"empty first stops the list", {{u"UDFolders_0", u""}, {u"UDFolders_1", u"sub"}}, {}},
      {"missing folder", {{u"UDFolders_0", u"missing"}}, {}},
      {"parent folder refused", {{u"UDFolders_0", u".."}}, {}},
      {"absolute folder refused", {{u"UDFolders_0", Wide(dir_.path())}}, {}},
      {"refused folder does not stop the list", {{u"UDFolders_0", u"..\\.."}, {u"UDFolders_1", u"sub"}}, {u"sub\\s"}},
  };
  // An empty folder option ends the list, while a refused one (parent or absolute) is only
  // skipped.
  for (const auto& c : cases) {
    TranslationOptions options;
    options.options = c.options;
    EXPECT_EQ(ListUserDictionaries(options, base_), c.expected) << c.label;
  }
}

// Builds without user dictionaries first, then with them. In the XML the '&' in a name appears
// once as &amp;, and no <TD> element is written when there are no technical dictionaries.
TEST_F(UserDictionaryListTest, UserDictionariesAppearOnlyWhenEnabledAndAreEscapedOnce) {
  TranslationOptions options = Options({{u"UDFolders_0", u" "}});
  EXPECT_TRUE(BuildEngineFeatures(options, 3, false, false, base_).userDictionaries.empty());
  std::u16string document = WriteFeaturesXml(BuildEngineFeatures(options, 3, true, true, base_));
  EXPECT_NE(document.find(u"<UD>b&amp;c</UD>\n"), std::u16string::npos);
  EXPECT_EQ(document.find(u"<TD>"), std::u16string::npos);
}

TEST(FeaturesXmlTest, WritesAndReadsBackEveryField) {
  EngineFeatures written(u"MIREL", 2, 1);
  written.isCompositeEngine = true;
  written.supportDeletingUDs = true;
  written.topLevelFeatures = {{u"MaximumDictionaries", u"5"}, {u"Other", u"x"}};
  FeatureGroup group;
  group.name = u"G";
  group.uiName = u"Gr\u00fcppe <1>";
  group.sourceLanguage = false;
  // Written as kFeatureCombo, this option reads back with the type text "Combo".
  FeatureOption option(u"O", "Label", kFeatureCombo, u"b");
  option.choices = {{u"a", u"A label"}, {u"b", u"B & label"}};
  group.featureOptions = {option, FeatureOption(u"P", "P label", kFeatureEditField, u"")};
  written.groups = {group, group};
  written.technicalDictionaries = {{u"med", u"Medicine"}};
  // A text that looks like a reference is itself escaped, and read back as written.
  written.userDictionaries = {u"one", u"sub\\two", u"a&lt;b"};

  std::u16string document = WriteFeaturesXml(written);
  EngineFeatures read(u"", 0, 0);
  ReadFeaturesXml(read, document);
  EXPECT_EQ(read.vendorCode, u"MIREL");
  EXPECT_EQ(read.supportAlternateWord, 2);
  EXPECT_EQ(read.supportsDictionaryBrowsing, 1);
  EXPECT_TRUE(read.isCompositeEngine);
  EXPECT_FALSE(read.supportCreatingUDs);
  EXPECT_TRUE(read.supportDeletingUDs);
  EXPECT_EQ(read.topLevelFeatures, written.topLevelFeatures);
  ASSERT_EQ(read.groups.size(), 2u);
  EXPECT_EQ(read.groups[1].uiName, group.uiName);
  EXPECT_FALSE(read.groups[1].sourceLanguage);
  ASSERT_EQ(read.groups[1].featureOptions.size(), 2u);
  EXPECT_EQ(read.groups[1].featureOptions[0].choices, option.choices);
  EXPECT_EQ(read.groups[1].featureOptions[0].type, u"Combo");
  EXPECT_EQ(read.groups[1].featureOptions[1].uiName, u"P label");
  EXPECT_EQ(read.technicalDictionaries, written.technicalDictionaries);
  EXPECT_EQ(read.userDictionaries, written.userDictionaries);
}

TEST(FeaturesXmlTest, UnknownCapabilityNumbersAndLettersAreLeftOut) {
  // A value of 3 and a value of -1 are left out of the document rather than written.
  EngineFeatures written(u"MIREL", 3, -1);
  std::u16string document = WriteFeaturesXml(written);
  EXPECT_EQ(document.find(u"SupportAlternateWord"), std::u16string::npos);
  EXPECT_EQ(document.find(u"SupportsDictionaryBrowsing"), std::u16string::npos);

  // The reader starts from 7 and 8; the unrecognized "X" and "EE" leave those values as they were.
  EngineFeatures read(u"", 7, 8);
  ReadFeaturesXml(read, u"<SupportAlternateWord>X</SupportAlternateWord><SupportsDictionaryBrowsing>EE"
                        u"</SupportsDictionaryBrowsing><FL></FL><UD></UD><FL><Name>n");
  EXPECT_EQ(read.supportAlternateWord, 7);
  EXPECT_EQ(read.supportsDictionaryBrowsing, 8);
  EXPECT_TRUE(read.groups.empty());  // no TopLevelFeatures: no group is read
  EXPECT_TRUE(read.userDictionaries.empty());
}

TEST(ExeBaseNameTest, CutsFolderAndEverythingFromTheFirstDot) {
  const std::pair<std::string, std::string> cases[] = {
      {"/opt/tavmor/engine.exe", "engine"}, {"C:\\x\\a.b.exe", "a"}, {"plain", "plain"}, {"/d/", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(ExeBaseNameOfPath(path), expected) << path;
  // The running test binary's own name with its extension cut.
  EXPECT_EQ(GetExeBaseName(), "engine_server_tests");
}

}  // namespace
}  // namespace engine
