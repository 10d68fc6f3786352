// The reader of dictionary entry files (.dic): records read at a few offsets
// and walked group by group, item by item, translation by translation, as the
// analyses walk them; and the coded entry sides decoded on their own.
// Input: one byte choosing the direction and an offset, then the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictfile/btree_index.h"
#include "dictfile/dict_entry.h"
#include "dictfile/dict_set.h"
#include "dictfile/entry_file.h"
#include "fuzz/fuzz_support.h"

namespace {

std::string g_base;

void WalkRecord(mireld::TDictSet& set) {
  mireld::TDictEntry entry, target;
  // Each call moves on; the bounds only keep a broken promise from looping.
  for (int group = 0; group < 256 && mireld::FirstEntryItem(set, entry) == 0; ++group) {
    for (int t = 0; t < 256 && mireld::NextSubItem(set, target) == 0; ++t) {
    }
    for (int item = 0; item < 256 && mireld::NextEntryItem(set, entry) == 0; ++item) {
      for (int t = 0; t < 256 && mireld::NextSubItem(set, target) == 0; ++t) {
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/tavmor-fuzz-entries-XXXXXX";
  if (::mkdtemp(folder) == nullptr) tavmor_fuzz::Fail("cannot make a folder for the dictionary");
  g_base = std::string(folder) + "/fuzz_";
  // An index with no keys: the records are read at offsets of our choosing.
  const std::vector<std::uint8_t> index = mireld::EmptyIndexImage();
  for (std::uint8_t direction : {mireld::kGermanSource, mireld::kRussianSource}) {
    tavmor_fuzz::WriteFile(mireld::IndexFileName(g_base, direction, ".NDI"), index.data(), index.size());
  }
  std::atexit([] {
    for (std::uint8_t direction : {mireld::kGermanSource, mireld::kRussianSource}) {
      ::unlink(mireld::IndexFileName(g_base, direction, ".NDI").c_str());
      ::unlink(mireld::DicFileName(g_base, direction).c_str());
    }
    ::rmdir(g_base.substr(0, g_base.rfind('/')).c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t choice = tavmor_fuzz::TakeByte(data, size);
  const std::uint8_t direction = (choice & 1) != 0 ? mireld::kRussianSource : mireld::kGermanSource;

  for (int first : {1, 2}) {
    mireld::TDictEntry entry;
    (void)mireld::DecodeEntrySide(direction, entry, data, data + size, first);
  }

  tavmor_fuzz::WriteFile(mireld::DicFileName(g_base, direction), data, size);
  mireld::TDictSet set;
  mireld::InitDictSet(set);
  if (!mireld::AllocateEntryBuffer(set)) tavmor_fuzz::Fail("no entry buffer");
  mireld::DictionaryPaths paths;
  paths[0] = g_base;
  std::int16_t status = 0;
  if (!mireld::OpenDictSet(set, paths, 0, status, direction, true)) {
    tavmor_fuzz::Fail("the dictionary does not open: status " + std::to_string(status));
  }
  for (std::uint32_t offset : {0u, static_cast<std::uint32_t>(choice >> 1), static_cast<std::uint32_t>(size / 2)}) {
    if (mireld::ReadEntry(set, offset, 1) == 0) WalkRecord(set);
  }
  mireld::CloseDictSet(set);
  mireld::FreeEntryBuffer(set);
  return 0;
}
