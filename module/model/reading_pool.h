// Storage for readings and their entry blocks. Readings are made and freed for
// every word of every sentence, so freed records go to per-size free lists and
// are reused; new storage is taken from the heap a slab at a time. Each
// sentence has its own pool; what is still live goes with the pool.
// Sanitizer builds take every record straight from the heap so that a leak or a
// use after free is reported at the record that caused it.
#pragma once

#include <cstddef>

#include <unordered_set>

namespace mireld {

struct TReading;
struct TReadingEntry;

class ReadingPool {
 public:
  ReadingPool() = default;

  TReading* AllocReading();  // default-initialised record
  void FreeReading(TReading* reading);
  TReadingEntry* AllocEntries(int count);  // 1..8 default entries
  void FreeEntries(TReadingEntry* entries);

  std::size_t LiveReadings() const { return live_readings_; }
  std::size_t LiveEntryBlocks() const { return live_blocks_; }
  // Heap requests made so far (slabs, or single records in sanitizer builds).
  std::size_t HeapRequests() const { return heap_requests_; }

  ReadingPool(const ReadingPool&) = delete;
  ReadingPool& operator=(const ReadingPool&) = delete;
  ~ReadingPool();

 private:
  // Entry blocks hold 1..8 entries (index 0 unused).
  static constexpr int kBlockSizes = 9;
  struct FreeNode { FreeNode* next; };
  struct Slab { Slab* next; };

  void* TakeStorage(std::size_t size);
  void* FromSlab(std::size_t size);

  FreeNode* free_readings_ = nullptr;
  FreeNode* free_blocks_[kBlockSizes] = {};
  Slab* slabs_ = nullptr;
  char* slab_pos_ = nullptr;
  char* slab_end_ = nullptr;
  std::size_t live_readings_ = 0;
  std::size_t live_blocks_ = 0;
  std::size_t heap_requests_ = 0;
  // Sanitizer builds: the records taken straight from the heap and not yet
  // given back.
  std::unordered_set<void*> heap_records_;
};

}  // namespace mireld
