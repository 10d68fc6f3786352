// Russian source-word analysis of the sample words against the sample
// dictionary and tables in build/bin: the cost of one word, readings built and
// freed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictfile/dict_entry.h"
#include "dictfile/dict_set.h"
#include "dictfile/inflection_tables.h"
#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/russian_analysis.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

void BM_AnalyseRussianWord(benchmark::State& state) {
  const std::string bin = TAVMOR_BIN_DIR;
  // Without the built Russian-source dictionary, the benchmark is skipped before any table is
  // loaded.
  if (!std::filesystem::exists(bin + "/DIC/gen_RD.dic")) {
    state.SkipWithError("sample data not built");
    return;
  }
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  Sentence& sn = cx.sentence;
  LookupState& lookup = cx.lookup;
  TDictSet& DictSet = cx.dictionaries.DictSet;
  sn.Source = &kRussianToGerman;
  LoadDataTables(cx.dictionaries.Tables, bin + "/", true);
  AllocateEntryBuffer(DictSet);
  DictionaryPaths paths;
  paths[0] = bin + "/DIC/gen_";
  std::int16_t status = 0;
  if (!OpenDictSet(DictSet, paths, 0, status, kRussianSource)) {
    state.SkipWithError("dictionary not opened");
    return;
  }
  std::vector<LookAheadWordArray> windows;
  // Each window puts the word under test in slot 1 and "что" in slot 2 as the word that follows.
  // The last word is in Latin letters.
  for (const char* w : {"Мой", "друг", "читает", "книгу", "Женщина", "и", "ребенок", "живут", "в", "городе", "потому",
                        "хорошей", "радуется", "xyz"}) {
    LookAheadWordArray window;
    window[1] = testkit::Russian(w);
    window[2] = testkit::Russian("что");
    windows.push_back(window);
  }
  // Word 1 is the only slot the analysis works on. WordCount goes back to 0 before the
  // dictionaries are closed.
  sn.WordCount = 1;
  std::size_t i = 0;
  for (auto _ : state) {
    // The capital code of word 1 is set back to 0 before every call, so each word starts from the
    // same state.
    lookup.LookAheadCaps[1] = 0;
    AnalyseRussianWord(cx, 1, 2, windows[i]);
    benchmark::DoNotOptimize(sn.WordReadings);
    // The readings are freed inside the timed loop, so each run measures building and freeing one
    // word; i cycles through the 14 windows.
    FreeReadingList(sn, sn.WordReadings);
    i = (i + 1) % windows.size();
  }
  sn.WordCount = 0;
  CloseDictSet(DictSet);
  FreeEntryBuffer(DictSet);
}
BENCHMARK(BM_AnalyseRussianWord);

}  // namespace
