// Making and freeing the readings of a sentence, as the text driver and the
// analyses do for every sentence: 90 words of 3 readings with 1..3 entries.
// The "heap_requests" counter shows how often the reading pool went to the
// heap per sentence (0 once the pool is warm).
#include <benchmark/benchmark.h>

#include "module/model/word_table.h"

namespace {

using namespace mireld;

constexpr int kWords = 90;
constexpr int kReadingsPerWord = 3;

void FillSentence(Sentence& sn) {
  for (int w = 1; w <= kWords; ++w) {
    TReading* head = nullptr;
    TReading* last = nullptr;
    for (int k = 0; k < kReadingsPerWord; ++k) {
      int entries = 1 + (w + k) % 3;
      TReading* r = NewReading(sn, last, entries);
      r->WordSpan = 1;
      r->EntryCount = r->EntryCount2 = static_cast<std::uint8_t>(entries);
      r->SourceText = "Wort";
      r->Entries[0].Form = "slovo";
      r->Entries[0].ClassCode = "n";
      r->Entries[0].SubclassCode = "n";
      if (last == nullptr) head = r;
      else last->Next = r;
      last = r;
    }
    TWordSlot& slot = sn.WordTable[static_cast<std::size_t>(w)];
    slot.FirstReading = head;
    slot.ReadingCount = kReadingsPerWord;
    slot.CapCode = 0;
  }
  sn.WordCount = kWords;
}

void BM_BuildAndFreeSentence(benchmark::State& state) {
  Sentence sn;
  auto& pool = sn.Pool;
  FillSentence(sn);  // warm the pool
  ClearSentence(sn);
  std::size_t before = pool.HeapRequests();
  for (auto _ : state) {
    FillSentence(sn);
    benchmark::DoNotOptimize(sn.WordTable[kWords].FirstReading);
    ClearSentence(sn);
  }
  state.counters["heap_requests"] =
      benchmark::Counter(static_cast<double>(pool.HeapRequests() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * kWords * kReadingsPerWord);
}
BENCHMARK(BM_BuildAndFreeSentence);

// The filters' pattern: delete readings of every word down to one.
void BM_DeleteDownToOneReading(benchmark::State& state) {
  Sentence sn;
  for (auto _ : state) {
    state.PauseTiming();
    FillSentence(sn);
    state.ResumeTiming();
    for (int w = 1; w <= kWords; ++w) {
      TReading* r = sn.WordTable[static_cast<std::size_t>(w)].FirstReading;
      while (r != nullptr) DeleteReading(sn, w, r);
    }
    state.PauseTiming();
    ClearSentence(sn);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteDownToOneReading);

}  // namespace
