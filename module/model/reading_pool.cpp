/*
 * Hands out TReading records and entry blocks of 1 to 8 TReadingEntry from bump-allocated 64 KB
 * slabs. Freed readings go on one LIFO free list and freed blocks on one list per entry count, and
 * a block's count is stored in a header just before its entries. The destructor gives slabs, and
 * in sanitizer builds the records still held, back to the heap without destroying the records.
 */
#include "module/model/reading_pool.h"

#include <cstdlib>
#include <new>

#include "dictfile/internal_error.h"
#include "module/model/word_table.h"

#if defined(__SANITIZE_ADDRESS__)
#define MIRELD_POOL_BYPASS 1
#else
#define MIRELD_POOL_BYPASS 0
#endif

namespace mireld {

namespace {

// An entry block carries its size in front so that it is freed into the right
// list whatever the reading's EntryTotal says by then.
struct alignas(std::max_align_t) BlockHeader {
  // Aligning the header to max_align_t makes its size a multiple of that alignment, so the entries
  // placed right after it stay aligned.
  int count;
};

constexpr std::size_t kSlabBytes = 64 * 1024;

constexpr std::size_t RoundUp(std::size_t n) {
  constexpr std::size_t a = alignof(std::max_align_t);
  // Rounds up to the next multiple of the alignment: with an alignment of 16, 40 becomes 48 and 48
  // stays 48.
  return (n + a - 1) / a * a;
}

constexpr std::size_t kReadingBytes = RoundUp(sizeof(TReading));

constexpr std::size_t BlockBytes(int count) {
  return RoundUp(sizeof(BlockHeader) + static_cast<std::size_t>(count) * sizeof(TReadingEntry));
}

}  // namespace

static_assert(kMaxEntries + 1 == 9, "one free list per entry block size");

ReadingPool::~ReadingPool() {
  for (void* p : heap_records_) ::operator delete(p);
  while (slabs_ != nullptr) {
    Slab* next = slabs_->next;
    ::operator delete(slabs_);
    slabs_ = next;
  }
}

void* ReadingPool::FromSlab(std::size_t size) {
  // When the rest of the current slab is too small, a new slab is pushed onto the list, and the
  // unused tail of the old slab is never handed out.
  if (slab_pos_ == nullptr || static_cast<std::size_t>(slab_end_ - slab_pos_) < size) {
    auto* slab = static_cast<Slab*>(::operator new(kSlabBytes));
    ++heap_requests_;
    slab->next = slabs_;
    slabs_ = slab;
    // The slab's first bytes hold its link, so records start after the rounded link.
    slab_pos_ = reinterpret_cast<char*>(slab) + RoundUp(sizeof(Slab));
    slab_end_ = reinterpret_cast<char*>(slab) + kSlabBytes;
  }
  void* p = slab_pos_;
  slab_pos_ += size;
  return p;
}

void* ReadingPool::TakeStorage(std::size_t size) {
  if (MIRELD_POOL_BYPASS) {
    ++heap_requests_;
    void* p = ::operator new(size);
    heap_records_.insert(p);
    return p;
  }
  return FromSlab(size);
}

TReading* ReadingPool::AllocReading() {
  void* p;
  if (free_readings_ != nullptr) {
    p = free_readings_;
    free_readings_ = free_readings_->next;
  } else {
    p = TakeStorage(kReadingBytes);
  }
  ++live_readings_;
  // Placement new resets the record, since a reused one still holds the free-list link and its old
  // fields.
  return new (p) TReading();
}

void ReadingPool::FreeReading(TReading* reading) {
  if (reading == nullptr) return;
  if (live_readings_ == 0) throw InternalError("reading freed twice");
  --live_readings_;
  if (MIRELD_POOL_BYPASS) {
    heap_records_.erase(reading);
    ::operator delete(reading);
    return;
  }
  auto* node = reinterpret_cast<FreeNode*>(reading);
  node->next = free_readings_;
  free_readings_ = node;
}

TReadingEntry* ReadingPool::AllocEntries(int count) {
  // The count indexes free_blocks_ directly, so it is checked before use.
  if (count < 1 || count > kMaxEntries) throw InternalError("entry block size out of range");
  void* p;
  if (free_blocks_[count] != nullptr) {
    p = free_blocks_[count];
    free_blocks_[count] = free_blocks_[count]->next;
  } else {
    p = TakeStorage(BlockBytes(count));
  }
  ++live_blocks_;
  auto* header = new (p) BlockHeader{count};
  auto* entries = reinterpret_cast<TReadingEntry*>(reinterpret_cast<char*>(header) + sizeof(BlockHeader));
  for (int i = 0; i < count; ++i) new (entries + i) TReadingEntry();
  return entries;
}

void ReadingPool::FreeEntries(TReadingEntry* entries) {
  if (entries == nullptr) return;
  if (live_blocks_ == 0) throw InternalError("entry block freed twice");
  // Steps back over the header that AllocEntries wrote, so only pointers returned by AllocEntries
  // may be passed here.
  auto* header = reinterpret_cast<BlockHeader*>(reinterpret_cast<char*>(entries) - sizeof(BlockHeader));
  int count = header->count;
  if (count < 1 || count > kMaxEntries) throw InternalError("entry block corrupted");
  --live_blocks_;
  if (MIRELD_POOL_BYPASS) {
    heap_records_.erase(header);
    ::operator delete(header);
    return;
  }
  auto* node = reinterpret_cast<FreeNode*>(header);
  node->next = free_blocks_[count];
  free_blocks_[count] = node;
}

}  // namespace mireld
