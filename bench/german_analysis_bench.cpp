// German source-word analysis of sample words against the sample dictionary
// and tables in build/bin: the cost of one word (endings, prefixes, "ge",
// compounds, the phrase search over the next word), readings built and freed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictfile/dict_entry.h"
#include "dictfile/dict_set.h"
#include "dictfile/inflection_tables.h"
#include "dictfile/resource_tables.h"
#include "module/model/letters.h"
#include "module/model/word_table.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/morphology_context.h"
#include "testkit/sentence_notation.h"

namespace {

using namespace mireld;

void BM_AnalyseGermanWord(benchmark::State& state) {
  const std::string bin = TAVMOR_BIN_DIR;
  if (!std::filesystem::exists(bin + "/DIC/gen_DR.dic")) {
    state.SkipWithError("sample data not built");
    return;
  }
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  Sentence& sn = cx.sentence;
  LookupState& lookup = cx.lookup;
  TDictSet& DictSet = cx.dictionaries.DictSet;
  LoadDataTables(cx.dictionaries.Tables, bin + "/", false);
  AllocateEntryBuffer(DictSet);
  DictionaryPaths paths;
  paths[0] = bin + "/DIC/gen_";
  std::int16_t status = 0;
  if (!OpenDictSet(DictSet, paths, 0, status, kGermanSource)) {
    state.SkipWithError("dictionary not opened");
    return;
  }
  struct Word {
    const char* text;
    std::uint8_t caps;
  };
  std::vector<std::pair<LookAheadWordArray, std::uint8_t>> windows;
  for (Word w : std::initializer_list<Word>{{"Mann", 1},     {"liest", 0},      {"heute", 0},    {"Haustür", 1},
                                            {"gelesen", 0},  {"anzufangen", 0}, {"Schulen", 1},  {"schnellsten", 0},
                                            {"ist", 0},      {"zu", 0},         {"Xyzabc", 1}}) {
    LookAheadWordArray window;
    window[1] = testkit::German(w.text);
    window[2] = testkit::German("Hause");
    windows.emplace_back(window, w.caps);
  }
  // A word before the analysed one, so that the noun context rules have one.
  testkit::BuildSentence(sn, "src=heute d d сегодня\n");
  std::size_t i = 0;
  for (auto _ : state) {
    lookup.LookAheadCaps[1] = windows[i].second;
    lookup.LookAheadAnalysed.fill(0);
    AnalyseGermanWord(cx, 1, 2, windows[i].first);
    benchmark::DoNotOptimize(sn.WordReadings);
    FreeReadingList(sn, sn.WordReadings);
    // Compound parts joined the sentence: take them out again.
    for (int w = sn.WordCount; w > 1; --w) FreeReadingList(sn, SlotAt(sn, w).FirstReading);
    sn.WordCount = 1;
    i = (i + 1) % windows.size();
  }
  FreeReadingList(sn, SlotAt(sn, 1).FirstReading);
  sn.WordCount = 0;
  CloseDictSet(DictSet);
  FreeEntryBuffer(DictSet);
}
BENCHMARK(BM_AnalyseGermanWord);

// The phrase search at its most expensive: a headword with phrases, followed
// by seven inflected words that sort before every phrase, so that every
// combination of their stem candidates is compared.
void BM_PhraseSearchFullWindow(benchmark::State& state) {
  const std::string bin = TAVMOR_BIN_DIR;
  if (!std::filesystem::exists(bin + "/DIC/gen_DR.dic")) {
    state.SkipWithError("sample data not built");
    return;
  }
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  Sentence& sn = cx.sentence;
  LookupState& lookup = cx.lookup;
  TDictSet& DictSet = cx.dictionaries.DictSet;
  AllocateEntryBuffer(DictSet);
  DictionaryPaths paths;
  paths[0] = bin + "/DIC/gen_";
  std::int16_t status = 0;
  if (!OpenDictSet(DictSet, paths, 0, status, kGermanSource)) {
    state.SkipWithError("dictionary not opened");
    return;
  }
  LookAheadWordArray window;
  window[1] = "zu";
  for (std::size_t i = 2; i <= kWindowSize; ++i) window[i] = "Abenden";
  testkit::BuildSentence(sn, "src=heute d d сегодня\n");
  for (auto _ : state) {
    lookup.LookAheadCaps[1] = 0;
    lookup.LookAheadAnalysed.fill(0);
    AnalyseGermanWord(cx, 1, kWindowSize, window);
    benchmark::DoNotOptimize(sn.WordReadings);
    FreeReadingList(sn, sn.WordReadings);
  }
  FreeReadingList(sn, SlotAt(sn, 1).FirstReading);
  sn.WordCount = 0;
  CloseDictSet(DictSet);
  FreeEntryBuffer(DictSet);
}
BENCHMARK(BM_PhraseSearchFullWindow)->Unit(benchmark::kMillisecond);

// The phrase search after common words with the general dictionaries of
// build/bin (skipped without them): prepositions, articles and pronouns
// whose entries hold many phrases, before ordinary text that begins none of
// them, and one window that begins a phrase.
void BM_PhraseSearchCommonWords(benchmark::State& state) {
  const std::string bin = TAVMOR_GENERAL_DIR;
  if (!std::filesystem::exists(bin + "/DIC/gen_DR.dic") ||
      std::filesystem::file_size(bin + "/DIC/gen_DR.dic") < 100000) {
    state.SkipWithError("build/bin has no general dictionaries");
    return;
  }
  auto context = std::make_unique<MorphologyContext>();
  MorphologyContext& cx = *context;
  Sentence& sn = cx.sentence;
  LookupState& lookup = cx.lookup;
  TDictSet& DictSet = cx.dictionaries.DictSet;
  LoadDataTables(cx.dictionaries.Tables, bin + "/", false);
  AllocateEntryBuffer(DictSet);
  DictionaryPaths paths;
  paths[0] = bin + "/DIC/gen_";
  std::int16_t status = 0;
  if (!OpenDictSet(DictSet, paths, 0, status, kGermanSource)) {
    state.SkipWithError("dictionary not opened");
    return;
  }
  std::vector<LookAheadWordArray> windows;
  for (std::initializer_list<const char*> words :
       {std::initializer_list<const char*>{"mit", "Milch", "und", "esse", "ein", "Brot"},
        {"in", "einer", "kleinen", "Wohnung", "in", "der"},
        {"der", "Hund", "schläft", "unter", "dem", "Tisch"},
        {"ich", "früh", "auf"},
        {"zu", "unseren", "Eltern"},
        {"mit", "dem", "Fahrrad"}}) {
    LookAheadWordArray window;
    std::size_t i = 1;
    for (const char* w : words) window[i++] = testkit::German(w);
    windows.push_back(window);
  }
  testkit::BuildSentence(sn, "src=heute d d сегодня\n");
  std::size_t i = 0;
  std::int64_t words = 0;
  for (auto _ : state) {
    const LookAheadWordArray& window = windows[i];
    std::int16_t count = 0;
    while (count < static_cast<std::int16_t>(kWindowSize) && !window[static_cast<std::size_t>(count) + 1].empty()) ++count;
    lookup.LookAheadCaps.fill(0);
    lookup.LookAheadAnalysed.fill(0);
    AnalyseGermanWord(cx, 1, count, window);
    benchmark::DoNotOptimize(sn.WordReadings);
    FreeReadingList(sn, sn.WordReadings);
    for (int w = sn.WordCount; w > 1; --w) FreeReadingList(sn, SlotAt(sn, w).FirstReading);
    sn.WordCount = 1;
    i = (i + 1) % windows.size();
    ++words;
  }
  state.SetItemsProcessed(words);
  FreeReadingList(sn, SlotAt(sn, 1).FirstReading);
  sn.WordCount = 0;
  CloseDictSet(DictSet);
  FreeEntryBuffer(DictSet);
}
BENCHMARK(BM_PhraseSearchCommonWords)->Unit(benchmark::kMicrosecond);

}  // namespace
