// Test support: writes small flex0.dat / armoks.dat files into a temporary
// directory and loads them as the Russian-target paradigm tables.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictfile/inflection_tables.h"
#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "testkit/sentence_notation.h"
#include "testkit/temp_dir.h"

namespace mireld::testsupport {

// One paradigm row. Forms are UTF-8 Russian endings; "_" is the empty ending,
// "-" (or a missing form) a form the paradigm does not have.
struct TableRow {
  std::string group;
  std::string key;
  char selector;
  std::vector<std::string> forms;
  std::string imperative = {};  // the letter the row gives the imperative, if any
};

class ParadigmTables {
 public:
  // Rows must come ordered by group, key and selector, as the files are.
  ParadigmTables(InflectionTables& tables, const std::vector<TableRow>& rows) : tables_(tables) {
    std::vector<std::string> endings;
    auto number = [&](const std::string& utf8) -> std::uint16_t {
      if (utf8 == "-") return 0;
      const std::string e = utf8 == "_" ? std::string() : testkit::Russian(utf8);
      for (std::size_t i = 0; i < endings.size(); ++i)
        if (endings[i] == e) return static_cast<std::uint16_t>(i + 1);
      endings.push_back(e);
      return static_cast<std::uint16_t>(endings.size());
    };
    std::string armoks;
    for (const TableRow& row : rows) {
      std::array<unsigned char, 30> rec{};
      const std::string key = testkit::Russian(row.key);
      rec[0] = static_cast<unsigned char>(key.size());
      for (std::size_t i = 0; i < key.size(); ++i) rec[1 + i] = static_cast<unsigned char>(key[i]);
      for (std::size_t k = 0; k < row.forms.size() && k < 11; ++k) {
        const std::uint16_t n = number(row.forms[k]);
        rec[3 + 2 * k] = static_cast<unsigned char>(n & 0xFF);
        rec[4 + 2 * k] = static_cast<unsigned char>(n >> 8);
      }
      rec[25] = static_cast<unsigned char>(row.selector);
      if (!row.imperative.empty()) rec[26] = static_cast<unsigned char>(testkit::Russian(row.imperative)[0]);
      const std::string group = testkit::Russian(row.group);
      rec[27] = static_cast<unsigned char>(group.size());
      for (std::size_t i = 0; i < group.size(); ++i) rec[28 + i] = static_cast<unsigned char>(group[i]);
      armoks.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    std::string flex;
    for (const std::string& e : endings) {
      flex += static_cast<char>(e.size());
      flex += e;
    }
    std::ofstream(dir_ + "/flex0.dat", std::ios::binary) << flex;
    std::ofstream(dir_ + "/armoks.dat", std::ios::binary) << armoks;
    EXPECT_TRUE(LoadDataTables(tables, dir_ + "/", false)) << "fixture tables rejected";
  }
  ~ParadigmTables() { FreeDataTables(tables_); }
  ParadigmTables(const ParadigmTables&) = delete;
  ParadigmTables& operator=(const ParadigmTables&) = delete;

 private:
  InflectionTables& tables_;
  ::testkit::TempDir temp_{"synth_tables"};
  std::string dir_ = temp_.path();
};

}  // namespace mireld::testsupport
