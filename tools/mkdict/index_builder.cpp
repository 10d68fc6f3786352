/*
 * Turns a list of keys into a paged B-tree image. BuildIndex validates, sorts and deduplicates the
 * keys, then calls LayOutLevel once per level. Each call packs one level into new 2048-byte pages
 * and returns one item per page for the level above, until a level fits on one page, which becomes
 * the root. PutEntry writes prefix-compressed entries whose shared count is measured against the
 * entry before it on the same page, and EntryBytes predicts that size so space is checked before
 * writing. Page 0 is the header and holds only the root number; every other page starts with a
 * six-byte header carrying its used length and height.
 */
#include "tools/mkdict/index_builder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace mkdict {
namespace {

constexpr std::size_t kPageSize = 2048;
constexpr std::size_t kFirstEntry = 6;
constexpr std::size_t kMaxInnerLevels = 16;
constexpr std::size_t kMaxPages = 0xFFFF;  // numbers 0..0xFFFE; 0xFFFF never names a root

using Page = std::array<std::uint8_t, kPageSize>;

struct Item {
  std::string key;
  std::uint32_t pointer;  // record offset (leaves), or what the inner entry carries
  std::uint16_t child;    // page below (inner entries)
};

bool KeyLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

bool IsPrefix(const std::string& prefix, const std::string& s) {
  return prefix.size() <= s.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Counts the leading bytes the key shares with the entry written before it on the page; a null
// prev, as for a page's first entry, shares nothing.
std::size_t Shared(const std::string* prev, const std::string& key) {
  if (prev == nullptr) return 0;
  std::size_t n = 0;
  while (n < prev->size() && n < key.size() && (*prev)[n] == key[n]) ++n;
  return n;
}

std::size_t FixedBytes(IndexFormat f) { return f == IndexFormat::Ndi ? 4 : 8; }  // counted in the length byte

std::size_t EntryBytes(IndexFormat f, const std::string* prev, const std::string& key) {
  return 1 + FixedBytes(f) + key.size() - Shared(prev, key);
}

// Appends one entry at pos; the caller has checked that it fits.
std::size_t PutEntry(Page& page, std::size_t pos, IndexFormat f, bool inner, const std::string* prev,
                     const Item& item) {
  const std::size_t shared = Shared(prev, item.key);
  const std::size_t suffix = item.key.size() - shared;
  std::uint8_t* p = page.data() + pos;
  // The length byte holds fixed bytes plus the suffix, not the key's full length; BuildIndex's
  // limit of 255 - FixedBytes per key keeps it within one byte.
  p[0] = static_cast<std::uint8_t>(FixedBytes(f) + suffix);
  std::size_t at;
  if (f == IndexFormat::Ndi) {
    // .NDI has one 3-byte slot: inner entries put their child page number there, leaves put the
    // record offset.
    const std::uint32_t v = inner ? item.child : item.pointer;
    p[1] = static_cast<std::uint8_t>(v & 0xFF);
    p[2] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    p[3] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
    p[4] = static_cast<std::uint8_t>(shared);
    at = 5;
  } else {
    // .NDX leaves store child 0, and every entry keeps its 4-byte pointer, so inner entries also
    // carry the record offset of their page's first key.
    const std::uint32_t child = inner ? item.child : 0;
    p[1] = static_cast<std::uint8_t>(child & 0xFF);
    p[2] = static_cast<std::uint8_t>((child >> 8) & 0xFF);
    for (int b = 0; b < 4; ++b) p[3 + b] = static_cast<std::uint8_t>((item.pointer >> (8 * b)) & 0xFF);
    p[7] = static_cast<std::uint8_t>(shared);
    at = 8;
  }
  if (suffix != 0) std::memcpy(p + at, item.key.data() + shared, suffix);
  // The length copy after the suffix ends every .NDX entry; EntryBytes counts it through
  // FixedBytes.
  if (f == IndexFormat::Ndx) p[at + suffix] = p[0];
  return pos + at + suffix + (f == IndexFormat::Ndx ? 1 : 0);
}

// Zeroing leaves header bytes 1..2 and all unused space at 0; height 0 marks a leaf.
void StartPage(Page& page, std::uint8_t height) {
  page.fill(0);
  page[0] = 5;  // header bytes after this one
  page[5] = height;
}

// used is the offset just past the last entry, stored little-endian in bytes 3..4; a page with no
// entries has 6.
void FinishPage(Page& page, std::size_t used) {
  page[3] = static_cast<std::uint8_t>(used & 0xFF);
  page[4] = static_cast<std::uint8_t>(used >> 8);
}

// Lays one level out on new pages, each beginning with the chain of earlier
// items that are prefixes of its first own key. Returns the items of the
// level above: each page's first own key and number.
std::vector<Item> LayOutLevel(const std::vector<Item>& items, std::uint8_t height, IndexFormat f,
                              std::vector<Page>& pages) {
  const bool inner = height != 0;
  std::vector<Item> above;
  // Indexes of earlier items whose keys are prefixes of items[i].key; being
  // nested, those that stop qualifying are always on top.
  std::vector<std::size_t> prefixes;
  std::size_t i = 0;
  while (i < items.size()) {
    if (pages.size() >= kMaxPages) throw IndexBuildError("index needs more than 65535 pages");
    const auto number = static_cast<std::uint16_t>(pages.size());
    Page page;
    StartPage(page, height);
    std::size_t pos = kFirstEntry;
    const std::string* prev = nullptr;
    // This first pass only measures the prefix chain, so a page that cannot hold the chain plus
    // its first own entry is refused before anything is written.
    for (std::size_t c : prefixes) {
      pos += EntryBytes(f, prev, items[c].key);
      prev = &items[c].key;
    }
    if (pos + EntryBytes(f, prev, items[i].key) > kPageSize)
      throw IndexBuildError("too many entries share a prefix with \"" + items[i].key + "\" to fit a page");
    // The second pass writes the chain for real; prev restarts at null on each page, so the first
    // copied entry shares nothing.
    pos = kFirstEntry;
    prev = nullptr;
    for (std::size_t c : prefixes) {
      pos = PutEntry(page, pos, f, inner, prev, items[c]);
      prev = &items[c].key;
    }
    // The level above gets this page's first own key. Inner .NDI entries write the child number,
    // while .NDX inner entries keep the first key's record offset in pointer.
    above.push_back(Item{items[i].key, f == IndexFormat::Ndi ? number : items[i].pointer, number});
    // Fills until the next entry would overflow. The check above guarantees the first entry fits,
    // so each page takes at least one own item and the outer loop always advances.
    while (i < items.size() && pos + EntryBytes(f, prev, items[i].key) <= kPageSize) {
      pos = PutEntry(page, pos, f, inner, prev, items[i]);
      prev = &items[i].key;
      prefixes.push_back(i);
      ++i;
      // After each item, prefixes that do not begin the next key are dropped, leaving exactly the
      // chain a new page would copy. E.g. keys a, ab, abc, b: before abc the stack holds a and ab;
      // before b it is empty. An equal key counts as a prefix, so duplicates with different
      // pointers stay in the chain.
      if (i < items.size())
        while (!prefixes.empty() && !IsPrefix(items[prefixes.back()].key, items[i].key)) prefixes.pop_back();
    }
    FinishPage(page, pos);
    pages.push_back(page);
  }
  return above;
}

}  // namespace

std::vector<std::uint8_t> BuildIndex(std::vector<IndexKey> keys, IndexFormat format) {
  // 251 bytes for .NDI, 247 for .NDX, so an entry with nothing shared still fits its length byte.
  const std::size_t maxKey = 255 - FixedBytes(format);
  for (const IndexKey& k : keys) {
    if (k.key.empty()) throw IndexBuildError("empty index key");
    if (k.key.size() > maxKey) throw IndexBuildError("index key too long: \"" + k.key + "\"");
    if (format == IndexFormat::Ndi && k.pointer > 0xFFFFFF)
      throw IndexBuildError("record offset beyond 16 MB for \"" + k.key + "\"");
  }
  // Ordering by unsigned bytes and then by pointer puts a key before the longer keys it begins and
  // makes equal pairs adjacent; both the prefix chains and unique rely on this.
  std::sort(keys.begin(), keys.end(), [](const IndexKey& a, const IndexKey& b) {
    if (a.key != b.key) return KeyLess(a.key, b.key);
    return a.pointer < b.pointer;
  });
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const IndexKey& a, const IndexKey& b) { return a.key == b.key && a.pointer == b.pointer; }),
             keys.end());

  std::vector<Page> pages(1);  // page 0: the header
  pages[0].fill(0);
  std::uint16_t root = 1;
  // With no keys there is still a header page and one empty leaf (used = 6), which stays root 1.
  if (keys.empty()) {
    Page leaf;
    StartPage(leaf, 0);
    FinishPage(leaf, kFirstEntry);
    pages.push_back(leaf);
  } else {
    std::vector<Item> level;
    level.reserve(keys.size());
    for (IndexKey& k : keys) level.push_back(Item{std::move(k.key), k.pointer, 0});
    std::uint8_t height = 0;
    for (;;) {
      std::vector<Item> above = LayOutLevel(level, height, format, pages);
      // A single item above means the level just laid out fit on one page, and that page is the
      // root.
      if (above.size() == 1) {
        root = above[0].child;
        break;
      }
      // height counts inner levels, leaves being 0; the throw fires when a seventeenth inner level
      // would be needed.
      if (height == kMaxInnerLevels) throw IndexBuildError("index deeper than 16 levels");
      ++height;
      level = std::move(above);
    }
  }
  // The root number goes little-endian into header bytes 6..7; the rest of page 0 stays zero.
  pages[0][6] = static_cast<std::uint8_t>(root & 0xFF);
  pages[0][7] = static_cast<std::uint8_t>(root >> 8);

  std::vector<std::uint8_t> image;
  image.reserve(pages.size() * kPageSize);
  for (const Page& p : pages) image.insert(image.end(), p.begin(), p.end());
  return image;
}

}  // namespace mkdict
