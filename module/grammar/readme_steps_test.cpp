// Each README's step table names the steps in the order the code runs them:
// a row's step is called after the step of the row before it in the file
// that runs them, or in its table of steps.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace mireld {
namespace {

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(TAVMOR_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names in backquotes in the given column of the table that follows
// the heading, row by row (a row may name none: a prose row).
std::vector<std::vector<std::string>> StepColumn(const std::string& readme, const std::string& heading, int column) {
  std::vector<std::vector<std::string>> rows;
  const std::size_t at = readme.find("\n" + heading + "\n");
  if (at == std::string::npos) return rows;
  std::istringstream lines(readme.substr(at + heading.size() + 2));
  std::string line;
  bool inTable = false;
  int row = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("|", 0) != 0) {
      if (inTable) break;
      if (line.rfind("#", 0) == 0) break;
      continue;
    }
    inTable = true;
    if (row++ < 2) continue;  // the header and its rule
    std::vector<std::string> cells;
    std::size_t from = 1;
    for (std::size_t bar = line.find('|', from); bar != std::string::npos; bar = line.find('|', from)) {
      cells.push_back(line.substr(from, bar - from));
      from = bar + 1;
    }
    std::vector<std::string> names;
    if (column < static_cast<int>(cells.size())) {
      static const std::regex kName("`([A-Za-z_][A-Za-z_0-9]*)`");
      const std::string& cell = cells[static_cast<std::size_t>(column)];
      for (std::sregex_iterator m(cell.begin(), cell.end(), kName), end; m != end; ++m) names.push_back((*m)[1]);
    }
    rows.push_back(names);
  }
  return rows;
}

struct StepTable {
  const char* readme;
  const char* heading;
  int column;          // of the step's name
  const char* runner;    // the file whose function calls the steps
  const char* function;  // the start of that function
  // A step the runner reaches under another name (through its steps object).
  std::map<std::string, std::string> calledAs;
};

TEST(ReadmeStepsTest, TablesNameTheStepsInTheOrderTheyRun) {
  const StepTable tables[] = {
      // German to Russian: the passes, then the construction steps.
      {"module/rules_de_ru/README.md", "## The passes, in order", 1, "module/rules_de_ru/german_source_rules.cpp",
       "void GermanSourceRules(", {{"GermanWordRules", "steps.WordRules("}}},
      {"module/rules_de_ru/README.md", "## Construction steps", 0, "module/rules_de_ru/construction_steps.cpp",
       "constexpr ConstructionStep kSteps[]", {}},
      {"module/rules_de_ru/README.md", "## At the lookup of a word", 0, "module/driver/word_lookup.cpp",
       "void LookupCurrentWord(",
       {{"GermanUnknownName", "Passes->UnknownName("}, {"GermanNameAfterTitle", "Passes->NameAfterTitle("}}},
      // Russian to German: one table per function that runs steps.
      {"module/rules_ru_de/README.md", "### `RussianSourceRules`", 0, "module/rules_ru_de/russian_source_rules.cpp",
       "void RussianSourceRules(", {}},
      {"module/rules_ru_de/README.md", "### `RussianConstructionRules`", 0,
       "module/rules_ru_de/russian_construction_rules.cpp", "constexpr ru_de::ConstructionStep kConstructionSteps[]", {}},
      {"module/rules_ru_de/README.md", "### `RussianNounConstructions`", 0,
       "module/rules_ru_de/russian_noun_constructions.cpp", "constexpr ru_de::ConstructionStep kNounConstructionSteps[]", {}},
      {"module/rules_ru_de/README.md", "### `RussianVerbRules`", 0, "module/rules_ru_de/russian_verb_rules.cpp",
       "constexpr ru_de::ConstructionStep kVerbRuleSteps[]", {}},
      {"module/rules_ru_de/README.md", "### `RussianVerbSenses`", 0, "module/rules_ru_de/russian_verb_senses.cpp",
       "constexpr ru_de::ConstructionStep kVerbSenseSteps[]", {}},
      {"module/rules_ru_de/README.md", "### `BuildGermanSentence`", 0, "module/rules_ru_de/german_sentence.cpp",
       "void BuildGermanSentence(", {}},
      {"module/rules_ru_de/README.md", "### `PlanGermanClause`", 0, "module/rules_ru_de/german_clause_plan.cpp",
       "void PlanGermanClause(", {}},
      // Morphology: the analyses of one word, the synthesis of the sentence.
      {"module/morphology/README.md", "### German analysis of one word", 0, "module/morphology/german_analysis.cpp",
       "void AnalyseGermanWord(", {}},
      {"module/morphology/README.md", "One attempt (`Attempt`):", 0, "module/morphology/german_analysis.cpp",
       "void Attempt(", {}},
      {"module/morphology/README.md", "### Russian analysis of one word", 0, "module/morphology/russian_analysis.cpp",
       "void AnalyseRussianWord(", {}},
      {"module/morphology/README.md", "### Synthesis of the target sentence", 0,
       "module/morphology/target_synthesis.cpp", "void SynthesizeTargetForms(", {}},
      {"module/morphology/README.md", "One member (`SynthesizeEntry`):", 0, "module/morphology/target_synthesis.cpp",
       "void SynthesizeEntry(", {}},
  };
  for (const StepTable& table : tables) {
    SCOPED_TRACE(std::string(table.readme) + " " + table.heading);
    const std::string readme = ReadSource(table.readme);
    const std::string source = ReadSource(table.runner);
    const std::size_t start = source.find(table.function);
    ASSERT_NE(start, std::string::npos) << table.function << " is not in " << table.runner;
    const std::string runner = source.substr(start);
    ASSERT_FALSE(readme.empty());
    const auto rows = StepColumn(readme, table.heading, table.column);
    ASSERT_FALSE(rows.empty()) << "no step table";
    std::size_t last = 0;
    std::string lastName = "(start)";
    for (const auto& names : rows) {
      for (const std::string& name : names) {
        const auto alias = table.calledAs.find(name);
        const std::string call = alias != table.calledAs.end() ? alias->second : name + "(";
        // A runner may hold its steps in a table: {Name, its trigger}.
        std::size_t at = runner.find(call);
        if (at == std::string::npos && alias == table.calledAs.end()) {
          at = runner.find("{" + name + ",");
          if (at == std::string::npos) at = runner.find("{" + name + "}");
        }
        ASSERT_NE(at, std::string::npos) << name << " is not called in " << table.runner;
        EXPECT_GT(at, last) << name << " runs before " << lastName << " though the table lists it after";
        last = at;
        lastName = name;
      }
    }
  }
}

}  // namespace
}  // namespace mireld
