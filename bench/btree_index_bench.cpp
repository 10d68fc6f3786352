// Prefix lookups per second on an index of 100,000 keys, held in memory the
// way the dictionary set holds its indexes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dictfile/btree_index.h"
#include "dictfile/streams.h"

namespace {

using mireld::FindPrefixes;
using mireld::InitBTree;
using mireld::InsertKey;
using mireld::MemoryIndexStore;
using mireld::TBTree;

// Words of stored-form Cyrillic letters, 2 to 12 of them.
std::string Word(std::mt19937& rng) {
  std::string w(2 + rng() % 11, ' ');
  for (char& c : w) {
    const unsigned letter = rng() % 32;
    c = static_cast<char>(letter < 16 ? 0xA0 + letter : 0xE0 + letter - 16);
  }
  return w;
}

struct Fixture {
  std::vector<std::uint8_t> image;
  std::vector<std::string> queries;
};

const Fixture& Index100k() {
  static const Fixture fixture = [] {
    Fixture f;
    std::mt19937 rng(2024);
    MemoryIndexStore store(mireld::EmptyIndexImage());
    TBTree tree;
    InitBTree(tree, &store);
    std::vector<std::string> keys;
    for (std::uint32_t i = 0; keys.size() < 100000; ++i) {
      std::string key = Word(rng);
      if (InsertKey(tree, key, i * 16)) keys.push_back(std::move(key));
    }
    // Looked-up words: headwords followed by an ending, and words of no entry.
    for (int i = 0; i < 4096; ++i) {
      f.queries.push_back(i % 4 == 3 ? Word(rng) : keys[rng() % keys.size()] + Word(rng).substr(0, 2));
    }
    f.image = store.Bytes();
    return f;
  }();
  return fixture;
}

// Prefix searches of the fixture's queries, in turn, through `store`.
void RunFindPrefixes(benchmark::State& state, const Fixture& f, mireld::IndexStore& store) {
  TBTree tree;
  InitBTree(tree, &store);
  std::uint32_t results[mireld::kMaxPrefixResults];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindPrefixes(tree, f.queries[i++ % f.queries.size()], results));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FindPrefixes(benchmark::State& state) {
  const Fixture& f = Index100k();
  MemoryIndexStore store(f.image);
  RunFindPrefixes(state, f, store);
}
BENCHMARK(BM_FindPrefixes);

// The same through the global-memory stream that holds an index copy.
void BM_FindPrefixesGlobalMemStream(benchmark::State& state) {
  const Fixture& f = Index100k();
  mireld::StreamPtr copy(mireld::TGlobalMemStream::InitMoveable(static_cast<std::int32_t>(f.image.size())));
  copy->Write(f.image.data(), static_cast<std::uint32_t>(f.image.size()));
  mireld::StreamIndexStore store(copy.get());
  RunFindPrefixes(state, f, store);
}
BENCHMARK(BM_FindPrefixesGlobalMemStream);

// The same on the copy a dictionary keeps of its index: pages searched in
// place, each checked once.
void BM_FindPrefixesImage(benchmark::State& state) {
  const Fixture& f = Index100k();
  mireld::IndexImageStore store(f.image.data(), f.image.size());
  RunFindPrefixes(state, f, store);
}
BENCHMARK(BM_FindPrefixesImage);

}  // namespace
