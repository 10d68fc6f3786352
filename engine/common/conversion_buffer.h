// Scratch room for one code-page conversion: inline for the common short
// text, one heap block beyond that.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace engine {

template <typename T, std::size_t InlineRoom>
class ConversionBuffer {
 public:
  ConversionBuffer() = default;
  ConversionBuffer(const ConversionBuffer&) = delete;
  ConversionBuffer& operator=(const ConversionBuffer&) = delete;

  T* data() { return heap_ ? heap_.get() : inline_; }
  std::size_t room() const { return heap_ ? heapRoom_ : InlineRoom; }
  bool onHeap() const { return heap_ != nullptr; }

  // Makes room for at least n elements, keeping what the present room holds.
  // Throws std::bad_alloc when the block cannot be had.
  void Grow(std::size_t n) {
    std::size_t present = room();
    if (present >= n) return;
    // Sizes past what can be counted in bytes are refused here rather than by
    // operator new[], whose answer to them differs between compilers and
    // sanitizers.
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max() / sizeof(T);
    if (n > most) throw std::bad_alloc();
    std::size_t size = std::max(n, present > most / 2 ? n : present * 2);
    auto block = std::make_unique_for_overwrite<T[]>(size);
    std::memcpy(block.get(), data(), present * sizeof(T));
    heap_ = std::move(block);
    heapRoom_ = size;
  }

 private:
  T inline_[InlineRoom];
  std::unique_ptr<T[]> heap_;
  std::size_t heapRoom_ = 0;
};

using ByteConversionBuffer = ConversionBuffer<char, 4097>;
using WideConversionBuffer = ConversionBuffer<char16_t, 2049>;

}  // namespace engine
