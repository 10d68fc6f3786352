/*
 * Compiles paradigm sources with CompileParadigms, writes the three files into a temporary
 * directory and reads them back with the module's own loader, either for generation (russian
 * false) or for analysis (russian true). FormOf and AnalysesOf walk the loaded tables the way the
 * two lookups do, so expectations are stated as endings and "key code pair" strings.
 * ExpectOrderedParadigms and ExpectConsistentIndex check the sort order the lookups rely on. The
 * error tests match each message by its "name:line:" prefix, and the capacity tests build sources
 * one item past each limit. SampleTablesTest reads the tables the build places in TAVMOR_BIN_DIR.
 */
#include "tools/mktables/paradigm_compiler.h"

#include <gtest/gtest.h>

#include <string>

#include "dictfile/inflection_tables.h"
#include "platform/strings/literals.h"
#include "testkit/temp_dir.h"

namespace {

using mireld::ArmokRowAt;
using mireld::EndingIndexAt;
using mireld::EndingString;
using mireld::ParadigmGroupAt;
using mireld::ParadigmRowAt;

// Tables hold Windows-1251 bytes, so every Cyrillic expectation passes through here; a failed
// conversion is reported as a test failure rather than thrown.
std::string W(std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(mktables::Utf8ToCp1251(utf8, out)) << utf8;
  return out;
}

// Loads tables from `dir` with the module's own loader, in one direction.
bool LoadFrom(mireld::InflectionTables& tables, const std::string& dir, bool russian) {
  // The loader joins the directory and file names directly, hence the added slash.
  return mireld::LoadDataTables(tables, dir + "/", russian);
}

// The ending of a form as the Russian-target lookup finds it: the row of the
// key whose selector is `selector`, or the key's first row for selector 0.
std::string FormOf(const mireld::InflectionTables& tables, std::string_view group, std::string_view key, char selector,
                   int form) {
  // Groups and rows are 1-based with inclusive bounds. Ending index 0 means the form is absent and
  // comes back as "-"; "?" means no group or key matched.
  for (int g = 1; g <= tables.ParadigmGroupCount; ++g) {
    if (ParadigmGroupAt(tables, g).Key != group) continue;
    for (int r = ParadigmGroupAt(tables, g).FirstRow; r <= ParadigmGroupAt(tables, g).LastRow; ++r) {
      const auto& row = ParadigmRowAt(tables, r);
      if (row.Key == key && (selector == 0 || row.Selector == selector)) {
        return row.Forms[form - 1] == 0 ? "-" : std::string(EndingString(tables, row.Forms[form - 1]));
      }
    }
  }
  return "?";
}

// The analysis rows of an ending as "key code f1f2" strings, in file order.
std::vector<std::string> AnalysesOf(const mireld::InflectionTables& tables, std::string_view ending) {
  std::vector<std::string> out;
  for (int k = 1; k <= tables.EndingIndexCount; ++k) {
    if (EndingString(tables, EndingIndexAt(tables, k).Ending) != ending) continue;
    // A run ends where the next ending's run begins; the last one ends past ArmokRowCount, the
    // exclusive bound of the loop below.
    const int end = k < tables.EndingIndexCount ? EndingIndexAt(tables, k + 1).FirstRow : tables.ArmokRowCount + 1;
    for (int i = EndingIndexAt(tables, k).FirstRow; i < end; ++i) {
      const auto& row = ArmokRowAt(tables, i);
      out.push_back(std::string(row.Key()) + " " + std::string(row.Code()) + " " + row.Byte6() + row.Byte7());
    }
  }
  return out;
}

// Every run of the index names a different ending, in ascending order, and
// every ending has its run: the analysis may search all of them.
void ExpectConsistentIndex(const mireld::InflectionTables& tables) {
  // Equal counts mean each ending has exactly one run, as the strict ordering below also rules out
  // repeats.
  EXPECT_EQ(tables.EndingIndexCount, tables.EndingCount);
  for (int k = 2; k <= tables.EndingIndexCount; ++k) {
    EXPECT_LT(EndingString(tables, EndingIndexAt(tables, k - 1).Ending),
              EndingString(tables, EndingIndexAt(tables, k).Ending))
        << k;
  }
}

void ExpectOrderedParadigms(const mireld::InflectionTables& tables) {
  for (int g = 1; g <= tables.ParadigmGroupCount; ++g) {
    const auto& group = ParadigmGroupAt(tables, g);
    if (g > 1) {
      EXPECT_LT(ParadigmGroupAt(tables, g - 1).Key, group.Key);
    }
    for (int r = group.FirstRow + 1; r <= group.LastRow; ++r) {
      const auto& a = ParadigmRowAt(tables, r - 1);
      const auto& b = ParadigmRowAt(tables, r);
      // Selectors compare as unsigned bytes, so that Windows-1251 letters above 0x7F sort after
      // ASCII digits even where char is signed.
      EXPECT_TRUE(a.Key < b.Key || (a.Key == b.Key && static_cast<unsigned char>(a.Selector) <
                                                          static_cast<unsigned char>(b.Selector)))
          << group.Key.str() << " row " << r;
    }
  }
}

class ParadigmCompilerTest : public ::testing::Test {
 protected:
  mireld::InflectionTables tables;
  // An empty path would put the files at the filesystem root.
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }
  // Runs after every test, including one that has already freed and reloaded the tables in the
  // other direction.
  void TearDown() override { mireld::FreeDataTables(tables); }
  void Compile(const std::string& source) {
    mktables::TableFiles files;
    std::string error;
    ASSERT_TRUE(mktables::CompileParadigms(source, "test", files, error)) << error;
    temp_.Write("flex0.dat", files.flex0);
    temp_.Write("armoks.dat", files.armoks);
    temp_.Write("armok.dat", files.armok);
  }
  ::testkit::TempDir temp_{"mktables"};
  // Must be declared after temp_: members are initialised in declaration order, and path() needs
  // the directory to exist.
  const std::string dir_ = temp_.path();
};

// Groups and rows out of order in the source come out sorted; every form is
// also an analysis row of its ending.
TEST_F(ParadigmCompilerTest, SortsAndDerivesTheAnalysis) {
  // In a features line an s in a pair takes the row's selector, while other pairs stay literal. So
  // б1 3's form 1 under 1=1s gives pair 13, а1 1's form 2 under 2=2s gives 21, and 4а's 3=31 gives
  // 31. An underscore is the empty ending and "-" is no form. The analyse line adds a row that no
  // paradigm form gives (ом 51).
  Compile(
      "group 33\n"
      "features 1=1s 2=2s 4=4s\n"
      "б1 3 а ы - у  # книг-а\n"
      "а1 1 _ а - _\n"
      "а1 0 - ов\n"
      "group 22\n"
      "features 1=1s\n"
      "01 2 ые\n"
      "analyse 33 а1 ом 51\n"
      "group 4а\n"
      "features 3=31\n"
      "01 0 - - ёт\n");
  ASSERT_TRUE(LoadFrom(tables, dir_, false));
  ASSERT_EQ(tables.ParadigmGroupCount, 3);
  EXPECT_EQ(ParadigmGroupAt(tables, 1).Key, "22");
  EXPECT_EQ(ParadigmGroupAt(tables, 2).Key, "33");
  EXPECT_EQ(ParadigmGroupAt(tables, 3).Key, W("4а"));
  ExpectOrderedParadigms(tables);
  // Group 22 holds one row, so row 2 opens group 33, and а1's selector 0 sorts before its selector
  // 1.
  EXPECT_EQ(ParadigmRowAt(tables, 2).Selector, '0');  // а1 0 before а1 1
  EXPECT_EQ(FormOf(tables, "33", W("а1"), '1', 2), W("а"));
  EXPECT_EQ(FormOf(tables, "33", W("а1"), '0', 2), W("ов"));
  EXPECT_EQ(FormOf(tables, "33", W("а1"), '0', 1), "-");
  EXPECT_EQ(FormOf(tables, "33", W("б1"), 0, 4), W("у"));
  EXPECT_EQ(FormOf(tables, W("4а"), "01", 0, 3), W("ёт"));

  mireld::FreeDataTables(tables);
  ASSERT_TRUE(LoadFrom(tables, dir_, true));
  ExpectConsistentIndex(tables);
  // Form 1 before form 4 of the same row, in file order.
  const std::vector<std::string> empty_ending = {"33 " + W("а1") + " 11", "33 " + W("а1") + " 41"};
  EXPECT_EQ(AnalysesOf(tables, ""), empty_ending);
  const std::vector<std::string> a = {"33 " + W("а1") + " 21", "33 " + W("б1") + " 13"};
  EXPECT_EQ(AnalysesOf(tables, W("а")), a);
  EXPECT_EQ(AnalysesOf(tables, W("ов")), std::vector<std::string>{"33 " + W("а1") + " 20"});
  EXPECT_EQ(AnalysesOf(tables, W("ом")), std::vector<std::string>{"33 " + W("а1") + " 51"});
  EXPECT_EQ(AnalysesOf(tables, W("ые")), std::vector<std::string>{"22 01 12"});
  // ё is also read as е.
  EXPECT_EQ(AnalysesOf(tables, W("ёт")), std::vector<std::string>{W("4а") + " 01 31"});
  EXPECT_EQ(AnalysesOf(tables, W("ет")), std::vector<std::string>{W("4а") + " 01 31"});
}

TEST(ParadigmCompilerErrorsTest, NamesTheLine) {
  const struct {
    std::string source;
    std::string error;
  } cases[] = {
      {"01 0 ы", "test:1: row before any group"},
      {"group 22\n01 1 ый", "test:2: form 1 has no features in group 22"},
      {"group 22\nfeatures 1=1s\n01 1 ый\n01 1 ая", "test:4: row 01 1 already given on line 3"},
      {"group 22\nfeatures 1=1s\n01 1 ый\nfeatures 2=2s", "test:4: features after the group's first row"},
      // A group named again continues it: its rows and features are checked as one.
      {"group 22\nfeatures 1=1s\n01 1 ый\ngroup 33\ngroup 22\n01 1 ая", "test:6: row 01 1 already given on line 3"},
      {"group 22\nfeatures 1=1s\n01 1 ый\ngroup 22\nfeatures 2=2s", "test:5: features after the group's first row"},
      {"group 223", "test:1: a key has one or two characters"},
      {"group 22\nfeatures 12=1s", "test:2: form numbers run from 1 to 11"},
      {"group 22\nfeatures 1=1", "test:2: a feature pair has two characters"},
      {"group 22\nfeatures 1=1s\n01 12 ый", "test:3: the selector is one character"},
      {"group 22\nfeatures 1=1s\n01 1 üb", "test:3: not a Russian letter or ASCII"},
      {"group 22\nfeatures 1=1s\n01 1", "test:3: a row is key, selector and at least one form"},
      {"group 22\nfeatures 1=1s\n01 1 a b c d e f g h i j k l", "test:3: a row has at most 11 forms"},
      {"analyse 22 01 ый", "test:1: analyse takes class, code, ending and pair"},
  };
  // Only the prefix must match, so each message may go on to explain further.
  for (const auto& c : cases) {
    mktables::TableFiles files;
    std::string error;
    EXPECT_FALSE(mktables::CompileParadigms(c.source, "test", files, error)) << c.source;
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.source;
  }
}

TEST(ParadigmCompilerErrorsTest, Capacities) {
  std::string groups;
  // Distinct two-digit group names, one group more than the capacity test expects to accept.
  for (int g = 0; g < 21; ++g) groups += "group " + std::to_string(10 + g) + "\n";
  std::string rows = "group 22\nfeatures 1=1s\n";
  // Keys of two digits, a selector per hundred rows.
  for (int r = 0; r <= mireld::kParadigmRowCapacity; ++r)
    rows += std::to_string(r % 100) + " " + static_cast<char>('0' + r / 100) + " a\n";
  std::string endings = "group 22\nfeatures 1=1s\n";
  // Each analyse line brings a distinct ending (e0, e1, ...), so the ending count reaches the
  // capacity plus one.
  for (int e = 0; e <= mireld::kEndingCapacity; ++e) endings += "analyse 22 01 e" + std::to_string(e) + " 11\n";
  const std::pair<std::string, std::string> cases[] = {
      {groups, "more than " + std::to_string(mireld::kParadigmGroupCapacity) + " groups"},
      {rows, "more than " + std::to_string(mireld::kParadigmRowCapacity) + " paradigm rows"},
      {endings, "more than " + std::to_string(mireld::kEndingCapacity) + " endings"},
  };
  for (const auto& [source, error] : cases) {
    mktables::TableFiles files;
    std::string message;
    EXPECT_FALSE(mktables::CompileParadigms(source, "test", files, message)) << error;
    // A search rather than a prefix match, as the message begins with the source name and a line
    // number.
    EXPECT_NE(message.find(error), std::string::npos) << message;
  }
}

// --- The sample tables the build puts beside the module ---
// A German source loads no analysis rows: the generation row carries the
// letter an imperative row adds to the present stem (the third person plural
// less two letters), and nothing where the imperative is of another shape.
TEST_F(ParadigmCompilerTest, ImperativeLetterInTheGenerationRow) {
  // Row 02's plural ят less two letters leaves nothing, and its imperative ь adds ь. Row 03's нут
  // leaves н, and нь adds ь. Row 06 adds и. Row 05 has only a plural imperative (42) and row 04 a
  // longer one, so neither carries a letter.
  Compile(
      "group 4а\n"
      "features 1=00 2=32\n"
      "01 0 ать ают    # чит-ать: no imperative row\n"
      "02 0 ить ят     # став-ить\n"
      "03 0 ть нут     # ста-ть\n"
      "04 0 вать ют    # да-вать: давай is not stem and letter\n"
      "05 0 ить ят     # a plural row alone\n"
      "06 0 ить ят     # установ-ить\n"
      "analyse 4а 02 ь 41\n"
      "analyse 4а 02 ьте 42\n"
      "analyse 4а 03 нь 41\n"
      "analyse 4а 04 вай 41\n"
      "analyse 4а 05 ьте 42\n"
      "analyse 4а 06 и 41\n");
  ASSERT_TRUE(LoadFrom(tables, dir_, false));
  const struct {
    const char* key;
    const char* letter;
  } cases[] = {{"01", ""}, {"02", "ь"}, {"03", "ь"}, {"04", ""}, {"05", ""}, {"06", "и"}};
  for (const auto& c : cases) {
    // The source defines one group only.
    const int group = 1;
    std::string got;
    for (int r = ParadigmGroupAt(tables, group).FirstRow; r <= ParadigmGroupAt(tables, group).LastRow; ++r) {
      const auto& row = ParadigmRowAt(tables, r);
      // Rows without a letter keep Spare at 0; the loop keeps the last row of the key that has
      // one.
      if (row.Key == c.key && row.Spare != 0) got = std::string(1, row.Spare);
    }
    EXPECT_EQ(got, W(c.letter)) << c.key;
  }
}

class SampleTablesTest : public ::testing::Test {
 protected:
  mireld::InflectionTables tables;
  void TearDown() override { mireld::FreeDataTables(tables); }
};

TEST_F(SampleTablesTest, GenerateForms) {
  // TAVMOR_BIN_DIR is supplied by the build and names where the sample tables are written.
  ASSERT_TRUE(LoadFrom(tables, TAVMOR_BIN_DIR, false));
  ExpectOrderedParadigms(tables);
  const struct {
    const char* group;
    const char* key;
    char selector;
    int form;
    const char* ending;
  } cases[] = {
      {"33", "м1", 0, 2, "а"},        // дома
      {"33", "п1", 0, 5, "ами"},      // домами
      {"33", "ж2", 0, 5, "ой"},       // книгой
      {"33", "м4", 0, 5, "нём"},      // днём
      {"33", "пД", 0, 2, "мён"},      // времён
      {"22", "01", '3', 4, "ую"},     // новую
      {"22", "03", '2', 2, "их"},     // хороших
      {"22", "04", '1', 5, "им"},     // большим
      {"20", "71", '4', 1, "ё"},      // моё
      {"25", "к1", 0, 3, "на"},       // должна
      {"4а", "01", 0, 3, "ет"},       // читает
      {"4а", "01", 0, 6, "ла"},       // читала
      {"4а", "05", 0, 4, "-"},        // идти has its past elsewhere
      {"4а", "06", 0, 4, "ёл"},       // шёл
      {"4а", "16", 0, 1, "овать"},    // радоваться, particle added later
      {"47", "е3", 0, 5, "гу"},       // могу
      {"40", "01", 0, 4, "н"},        // делан
  };
  for (const auto& c : cases) {
    // "-" stands for an absent form and is compared as it is, not converted.
    const std::string expected = std::string(c.ending) == "-" ? "-" : W(c.ending);
    EXPECT_EQ(FormOf(tables, W(c.group), W(c.key), c.selector, c.form), expected)
        << c.group << " " << c.key << " " << c.form;
  }
}

TEST_F(SampleTablesTest, AnalyseEndings) {
  ASSERT_TRUE(LoadFrom(tables, TAVMOR_BIN_DIR, true));
  ExpectConsistentIndex(tables);
  auto has = [this](std::string_view ending, const std::string& row) {
    const auto rows = AnalysesOf(tables, W(ending));
    // The expected row holds Cyrillic keys and must be converted before comparison, like the
    // ending.
    return std::find(rows.begin(), rows.end(), W(row)) != rows.end();
  };
  EXPECT_TRUE(has("", "33 м1 11"));        // дом
  EXPECT_TRUE(has("", "33 м1 41"));        // дом, accusative
  EXPECT_TRUE(has("ет", "4а 01 31"));      // читает
  EXPECT_TRUE(has("ет", "4а 02 31"));      // встает, written with е
  EXPECT_TRUE(has("гли", "47 е3 02"));     // могли
  EXPECT_TRUE(has("уется", "4б 16 31"));   // радуется
  EXPECT_TRUE(has("ую", "22 01 43"));      // новую
  EXPECT_FALSE(has("ет", "33 м1 11"));
  // The noun's nominative comes before its accusative.
  const auto empty = AnalysesOf(tables, "");
  const auto nom = std::find(empty.begin(), empty.end(), W("33 м1 11"));
  const auto acc = std::find(empty.begin(), empty.end(), W("33 м1 41"));
  // Comparing iterators checks the positions within the empty ending's run, not just that both
  // rows are present.
  EXPECT_LT(nom, acc);
}

}  // namespace
