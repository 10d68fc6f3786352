// The loader of the inflection tables flex0.dat, armoks.dat and armok.dat,
// and everything the loaded tables then hand out.
// Input: one byte choosing which file the rest is (the other two are small
// sound ones), then that file's bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dictfile/inflection_tables.h"
#include "fuzz/fuzz_support.h"

namespace {

std::string g_folder;

// Eight endings: "", "a", "y", "e", "u", "om", "ov", "ami".
const std::string kEndings("\x00\x01" "a\x01" "y\x01" "e\x01" "u\x02" "om\x02" "ov\x03" "ami", 20);

std::string Paradigms() {
  std::string rec(30, '\0');
  rec[0] = 1;
  rec[1] = 'm';
  for (int k = 0; k < 11; ++k) rec[3 + 2 * k] = static_cast<char>(1 + k % 8);
  rec[25] = 'a';
  rec[27] = 1;
  rec[28] = 'n';
  return rec + rec;
}

std::string EndingIndex() {
  std::string file("\x02\x00", 2);
  file += std::string("\x01" "m\x00\x02" "m1ab", 8);
  file += std::string("\x01" "f\x00\x02" "f2ab", 8);
  file += std::string("\x02\x00\x06\x00", 4);
  return file;
}

void Write(const char* name, const std::uint8_t* data, std::size_t size) {
  tavmor_fuzz::WriteFile(g_folder + "/" + name, data, size);
}

void Write(const char* name, const std::string& bytes) {
  Write(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Every ending, row, group and index entry the loader published, and the
// endings they name.
void Walk(const mireld::InflectionTables& tables) {
  std::size_t letters = 0;
  for (int k = 1; k <= tables.EndingCount; ++k) letters += mireld::EndingString(tables, k).size();
  for (int r = 1; r <= tables.ParadigmRowCount; ++r) {
    for (std::uint16_t form : mireld::ParadigmRowAt(tables, r).Forms) {
      letters += mireld::EndingString(tables, form).size();
    }
  }
  for (int g = 1; g <= tables.ParadigmGroupCount; ++g) {
    const mireld::ParadigmGroupRecord& group = mireld::ParadigmGroupAt(tables, g);
    if (group.FirstRow < 1 || group.LastRow > tables.ParadigmRowCount || group.FirstRow > group.LastRow) {
      tavmor_fuzz::Fail("a paradigm group outside its rows");
    }
  }
  for (int i = 1; i <= tables.ArmokRowCount; ++i) letters += mireld::ArmokRowAt(tables, i).Key().size();
  for (int k = 1; k <= tables.EndingIndexCount; ++k) {
    const mireld::EndingIndexEntry& entry = mireld::EndingIndexAt(tables, k);
    letters += mireld::EndingString(tables, entry.Ending).size();
    letters += mireld::ArmokRowAt(tables, entry.FirstRow).Code().size();
  }
  if (letters == static_cast<std::size_t>(-1)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/tavmor-fuzz-inflection-XXXXXX";
  if (::mkdtemp(folder) == nullptr) tavmor_fuzz::Fail("cannot make a folder for the tables");
  g_folder = folder;
  std::atexit([] {
    for (const char* name : {"flex0.dat", "armoks.dat", "armok.dat"}) ::unlink((g_folder + "/" + name).c_str());
    ::rmdir(g_folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t which = tavmor_fuzz::TakeByte(data, size) % 3;
  Write("flex0.dat", kEndings);
  Write("armoks.dat", Paradigms());
  Write("armok.dat", EndingIndex());
  Write(which == 0 ? "flex0.dat" : which == 1 ? "armoks.dat" : "armok.dat", data, size);
  mireld::InflectionTables tables;
  for (bool russianSource : {false, true}) {
    (void)mireld::LoadDataTables(tables, g_folder + "/", russianSource);
    Walk(tables);
  }
  return 0;
}
