// The dictionary index reader: an index image as a dictionary's .NDI or as the
// user dictionary's .NDX, searched in place as a dictionary's copy is, then
// searched through a page store, given one key more and searched again.
// Input: one byte choosing the layout and the key added, then the image
// packed: the first 8 bytes of the header page (the root number at 6), then
// pages 1, 2, ... each as its bytes up to its used size (bytes 3-4), the rest
// of the page zeros. Packed, nearly every byte is one the reader looks at, and
// a tree of several pages stays a small seed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictfile/btree_index.h"
#include "fuzz/fuzz_support.h"

namespace {

// Stored forms: "дом" and "дома" in code page 866; the last key is too long
// to add, and is cut to 255 bytes when searched.
const std::array<std::string, 6> kKeys = {"a", "ab", "abc", "\xA4\xAE\xAC", "\xA4\xAE\xAC\xA0",
                                          std::string(300, 'z')};

// Enough for a few levels; more would only spend time clearing pages.
constexpr std::size_t kMaxPages = 64;
constexpr std::size_t kHeaderBytes = 8;

std::vector<std::uint8_t> Unpack(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> image(mireld::kIndexPageSize, 0);
  std::size_t pos = std::min(size, kHeaderBytes);
  std::copy(data, data + pos, image.begin());
  for (std::size_t pages = 0; pos < size && pages < kMaxPages; ++pages) {
    const std::size_t left = size - pos;
    std::size_t take = left;
    if (left >= 5) {
      const std::size_t used = data[pos + 3] | (data[pos + 4] << 8);
      take = std::min(left, std::clamp<std::size_t>(used, 6, mireld::kIndexPageSize));
    }
    const std::size_t start = image.size();
    image.resize(start + mireld::kIndexPageSize, 0);
    std::copy(data + pos, data + pos + take, image.begin() + static_cast<std::ptrdiff_t>(start));
    pos += take;
  }
  return image;
}

void Search(mireld::TBTree& tree) {
  std::array<std::uint32_t, mireld::kMaxPrefixResults> found{};
  for (const std::string& key : kKeys) (void)mireld::FindPrefixes(tree, key, found);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t choice = tavmor_fuzz::TakeByte(data, size);
  const auto layout = (choice & 1) != 0 ? mireld::IndexLayout::Ndx : mireld::IndexLayout::Ndi;
  const std::vector<std::uint8_t> image = Unpack(data, size);
  // A malformed page ends the call with IndexPageError, as it ends a module
  // call; anything else is a fault.
  {
    mireld::IndexImageStore pages(image.data(), image.size());
    mireld::TBTree tree;
    if (mireld::InitBTree(tree, &pages, layout)) {
      try {
        Search(tree);
      } catch (const mireld::IndexPageError&) {
      }
    }
  }
  mireld::MemoryIndexStore store(image);
  mireld::TBTree tree;
  if (!mireld::InitBTree(tree, &store, layout)) return 0;
  try {
    Search(tree);
    const std::string& key = kKeys[(choice >> 1) % kKeys.size()];
    if (mireld::InsertKey(tree, key, 0x10203u + choice)) Search(tree);
  } catch (const mireld::IndexPageError&) {
  }
  return 0;
}
