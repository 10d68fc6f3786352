// Index pages for tests, encoded and decoded here and not by the module or
// the builder, so that a mistake in either cannot hide in both.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dictfile/btree_index.h"

namespace mireld::test_pages {

using Bytes = std::vector<std::uint8_t>;

struct FxEntry {
  std::string key;
  std::uint32_t pointer = 0;  // record offset; the child number on inner .NDI pages
  std::uint16_t child = 0;    // .NDX only
};

// Builds one page: byte 5 holds the level, bytes 3 and 4 the little-endian end of the used area,
// and entries start at byte 6. Each key is stored as the count of leading bytes it shares with the
// previous key plus the rest. Example: after "dom", "doma" is stored as shared 3 and suffix "a".
inline Bytes FxPage(std::uint8_t level, const std::vector<FxEntry>& entries, IndexLayout layout = IndexLayout::Ndi) {
  Bytes page(kIndexPageSize, 0);
  page[0] = 5;
  page[5] = level;
  std::size_t pos = 6;
  std::string prev;
  for (const FxEntry& e : entries) {
    std::size_t shared = 0;
    while (shared < prev.size() && shared < e.key.size() && prev[shared] == e.key[shared]) ++shared;
    const std::string suffix = e.key.substr(shared);
    if (layout == IndexLayout::Ndi) {
      // The length byte counts the bytes after itself: three offset bytes, the shared count and
      // the suffix. Only the low 24 bits of the offset are kept.
      page[pos] = static_cast<std::uint8_t>(4 + suffix.size());
      page[pos + 1] = e.pointer & 0xFF;
      page[pos + 2] = (e.pointer >> 8) & 0xFF;
      page[pos + 3] = (e.pointer >> 16) & 0xFF;
      page[pos + 4] = static_cast<std::uint8_t>(shared);
      std::memcpy(&page[pos + 5], suffix.data(), suffix.size());
      pos += 5 + suffix.size();
    } else {
      // Here the length counts the child number, four offset bytes, the shared count, the suffix
      // and a trailing copy of this length byte, so the entry takes 9 + suffix bytes.
      page[pos] = static_cast<std::uint8_t>(8 + suffix.size());
      page[pos + 1] = e.child & 0xFF;
      page[pos + 2] = e.child >> 8;
      for (int b = 0; b < 4; ++b) page[pos + 3 + b] = (e.pointer >> (8 * b)) & 0xFF;
      page[pos + 7] = static_cast<std::uint8_t>(shared);
      std::memcpy(&page[pos + 8], suffix.data(), suffix.size());
      page[pos + 8 + suffix.size()] = page[pos];
      pos += 9 + suffix.size();
    }
    prev = e.key;
  }
  page[3] = pos & 0xFF;
  page[4] = pos >> 8;
  return page;
}

// Pages 1.. in order; page 0 holds only the root number.
inline Bytes FxIndex(std::uint16_t root, const std::vector<Bytes>& pages) {
  Bytes image(kIndexPageSize, 0);
  image[6] = root & 0xFF;
  image[7] = root >> 8;
  for (const Bytes& p : pages) image.insert(image.end(), p.begin(), p.end());
  return image;
}

struct FxPageView {
  std::uint8_t level;
  std::size_t used;
  std::vector<FxEntry> entries;
};

// Decodes what FxPage encodes: each key is the previous key's first shared bytes plus the stored
// suffix, and the next entry starts len + 1 bytes on. Reading stops at the used count, so an empty
// page gives no entries; on .NDI pages child stays 0.
inline FxPageView FxRead(const Bytes& image, std::size_t number, IndexLayout layout = IndexLayout::Ndi) {
  const std::uint8_t* p = image.data() + number * kIndexPageSize;
  FxPageView v{p[5], static_cast<std::size_t>(p[3] | (p[4] << 8)), {}};
  std::string prev;
  for (std::size_t pos = 6; pos < v.used;) {
    const std::size_t len = p[pos];
    FxEntry e;
    if (layout == IndexLayout::Ndi) {
      e.pointer = p[pos + 1] | (p[pos + 2] << 8) | (p[pos + 3] << 16);
      e.key = prev.substr(0, p[pos + 4]) + std::string(reinterpret_cast<const char*>(p + pos + 5), len - 4);
    } else {
      e.child = static_cast<std::uint16_t>(p[pos + 1] | (p[pos + 2] << 8));
      e.pointer = p[pos + 3] | (p[pos + 4] << 8) | (p[pos + 5] << 16) | (std::uint32_t{p[pos + 6]} << 24);
      e.key = prev.substr(0, p[pos + 7]) + std::string(reinterpret_cast<const char*>(p + pos + 8), len - 8);
    }
    prev = e.key;
    v.entries.push_back(e);
    pos += len + 1;
  }
  return v;
}

}  // namespace mireld::test_pages
