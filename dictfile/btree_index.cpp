#include "dictfile/btree_index.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "dictfile/streams.h"
#include "platform/bytes/little_endian.h"

namespace mireld {

bool MemoryIndexStore::Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) {
  if (pos < 0 || static_cast<std::uint64_t>(pos) + count > bytes_.size()) return false;
  if (count != 0) std::memcpy(buffer, bytes_.data() + pos, count);
  return true;
}

bool MemoryIndexStore::Write(std::int64_t pos, const std::uint8_t* buffer, std::size_t count) {
  if (pos < 0) return false;
  const std::uint64_t end = static_cast<std::uint64_t>(pos) + count;
  if (end > bytes_.size()) bytes_.resize(end);
  if (count != 0) std::memcpy(bytes_.data() + pos, buffer, count);
  return true;
}

IndexImageStore::IndexImageStore(const std::uint8_t* bytes, std::size_t size)
    : bytes_(bytes), size_(bytes == nullptr ? 0 : size), checked_(size_ / kIndexPageSize, false) {}

bool IndexImageStore::Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) {
  if (pos < 0 || static_cast<std::uint64_t>(pos) + count > size_) return false;
  if (count != 0) std::memcpy(buffer, bytes_ + pos, count);
  return true;
}

std::int64_t StreamIndexStore::Size() { return stream_ == nullptr ? 0 : stream_->GetSize(); }

namespace {

// Seek, transfer, and report whether the stream stayed clear.
template <typename Transfer>
bool StreamTransfer(TStreamObj* stream, std::int64_t pos, std::size_t count, Transfer&& transfer) {
  if (stream == nullptr || pos < 0 || pos + static_cast<std::int64_t>(count) > std::numeric_limits<std::int32_t>::max()) return false;
  stream->Reset();
  stream->Seek(static_cast<std::int32_t>(pos));
  if (stream->Status == kStreamOk) transfer(static_cast<std::uint32_t>(count));
  const bool ok = stream->Status == kStreamOk;
  stream->Reset();
  return ok;
}

}  // namespace

bool StreamIndexStore::Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) {
  return StreamTransfer(stream_, pos, count, [&](std::uint32_t n) { stream_->Read(buffer, n); });
}

bool StreamIndexStore::Write(std::int64_t pos, const std::uint8_t* buffer, std::size_t count) {
  return StreamTransfer(stream_, pos, count, [&](std::uint32_t n) { stream_->Write(buffer, n); });
}

namespace {

constexpr std::size_t kFirstEntry = 6;
constexpr std::size_t kMaxKey = 255;
constexpr std::uint32_t kMaxPageNumber = 0xFFFE;  // 0xFFFF never names a root
constexpr std::size_t kMaxEntriesPerPage = (kIndexPageSize - kFirstEntry) / 5 + 1;

using Page = std::array<std::uint8_t, kIndexPageSize>;


// Bytes of an entry before its suffix, and the smallest length byte.
std::size_t HeadBytes(IndexLayout layout) { return layout == IndexLayout::Ndi ? 5 : 8; }
std::size_t MinLength(IndexLayout layout) { return layout == IndexLayout::Ndi ? 4 : 8; }
std::uint32_t MaxPointer(IndexLayout layout) {
  return layout == IndexLayout::Ndi ? 0xFFFFFFu : 0xFFFFFFFFu;
}

// One entry read in place from a checked page.
struct EntryRef {
  std::size_t size;  // bytes the entry takes on the page
  std::uint8_t prefix;
  const std::uint8_t* suffix;
  std::size_t suffixLen;
  std::uint32_t pointer;
  std::uint16_t child;
};

// Inlined: the scans call it for every entry they pass.
[[gnu::always_inline]] inline EntryRef EntryAt(const std::uint8_t* page, std::size_t pos, IndexLayout layout) {
  const std::uint8_t* e = page + pos;
  const std::size_t len = e[0];
  EntryRef r{};
  r.size = len + 1;
  if (layout == IndexLayout::Ndi) {
    r.pointer = platform::LoadLe24(e + 1);
    r.child = platform::LoadLe16(e + 1);
    r.prefix = e[4];
    r.suffix = e + 5;
    r.suffixLen = len - 4;
  } else {
    r.child = platform::LoadLe16(e + 1);
    r.pointer = platform::LoadLe32(e + 3);
    r.prefix = e[7];
    r.suffix = e + 8;
    r.suffixLen = len - 8;
  }
  return r;
}

std::size_t PageUsed(const std::uint8_t* page) { return platform::LoadLe16(page + 3); }
std::uint8_t PageLevel(const std::uint8_t* page) { return page[5]; }

[[noreturn]] void ReadFailure(std::uint32_t page, const char* why) {
  throw IndexPageError(kIndexReadFailure,
                       "index page " + std::to_string(page) + " unreadable: " + why);
}

// Everything the scans rely on: the used part inside the page, each entry
// inside the used part, lengths that hold the fixed fields, prefix counts that
// refer to bytes the previous key has, inner entries that name a tree page.
void CheckPage(const std::uint8_t* page, std::uint32_t number, IndexLayout layout,
               std::uint32_t pageCount) {
  const std::size_t used = PageUsed(page);
  if (used < kFirstEntry || used > kIndexPageSize) ReadFailure(number, "bad used size");
  const bool inner = PageLevel(page) != 0;
  std::size_t pos = kFirstEntry;
  std::size_t prevLen = 0;
  std::size_t count = 0;
  while (pos < used) {
    const std::size_t len = page[pos];
    if (len < MinLength(layout)) ReadFailure(number, "entry too short");
    if (pos + len + 1 > used) ReadFailure(number, "entry past the used part");
    const EntryRef e = EntryAt(page, pos, layout);
    if (e.prefix > prevLen) ReadFailure(number, "prefix count past the previous key");
    const std::size_t keyLen = e.prefix + e.suffixLen;
    if (keyLen > kMaxKey) ReadFailure(number, "key too long");
    if (inner && (e.child == 0 || e.child >= pageCount)) ReadFailure(number, "bad child page");
    prevLen = keyLen;
    pos += e.size;
    ++count;
  }
  if (inner && count == 0) ReadFailure(number, "inner page without entries");
}

std::uint32_t PageCount(TBTree& tree) {
  const std::int64_t size = tree.Stream->Size();
  return size <= 0 ? 0 : static_cast<std::uint32_t>(std::min<std::int64_t>(size / kIndexPageSize, 0x10000));
}

void ReadPage(TBTree& tree, std::uint32_t number, std::uint32_t pageCount, Page& page) {
  if (number == 0 || number >= pageCount) ReadFailure(number, "no such page");
  if (!tree.Stream->Read(static_cast<std::int64_t>(number) * kIndexPageSize, page.data(), page.size()))
    ReadFailure(number, "read failed");
  CheckPage(page.data(), number, tree.Layout, pageCount);
}

int ComparePointers(std::uint32_t a, std::uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

struct PageHit {
  bool found;
  std::size_t pos;     // where the search stopped (the used size when at the end)
  std::size_t last;    // the last entry passed, 0 when none
  std::size_t index;   // ordinal of the entry at pos
};

// The in-place search of one page for (key, pointer), keeping m, the number of
// leading bytes of key known to equal the previous entry's key.
PageHit SearchPage(const std::uint8_t* page, IndexLayout layout, std::string_view key,
                   std::uint32_t pointer) {
  const auto* k = reinterpret_cast<const std::uint8_t*>(key.data());
  const std::size_t used = PageUsed(page);
  std::size_t m = 0;
  std::size_t last = 0;
  std::size_t pos = kFirstEntry;
  std::size_t index = 0;
  for (; pos < used; ++index) {
    const EntryRef e = EntryAt(page, pos, layout);
    if (e.prefix < m) return {false, pos, last, index};
    if (e.prefix == m) {
      const std::size_t keyLen = e.prefix + e.suffixLen;
      const std::size_t n = std::min(keyLen, key.size()) - m;
      std::size_t i = 0;
      while (i < n && e.suffix[i] == k[m + i]) ++i;
      if (i < n) {
        if (e.suffix[i] > k[m + i]) return {false, pos, last, index};
        m += i;
      } else if (keyLen < key.size()) {
        m = keyLen;
      } else if (keyLen > key.size()) {
        return {false, pos, last, index};
      } else {
        const int c = ComparePointers(e.pointer, pointer);
        if (c > 0) return {false, pos, last, index};
        if (c == 0) return {true, pos, last, index};
        m = keyLen;
      }
    }
    last = pos;
    pos += e.size;
  }
  return {false, pos, last, index};
}

// The entry a descent follows on an inner page: the one found, else the last
// one passed, else the first.
std::pair<std::size_t, std::size_t> FollowedEntry(const PageHit& hit) {
  if (hit.found) return {hit.pos, hit.index};
  if (hit.pos <= kFirstEntry) return {kFirstEntry, 0};
  return {hit.last, hit.index - 1};
}

struct PathStep {
  std::uint16_t page;
  std::size_t index;  // ordinal of the entry followed
};

// Descends from the root to the leaf for (key, pointer); getPage(n) yields a
// checked page. The path gets one step per inner level.
template <typename GetPage>
std::uint16_t Descend(TBTree& tree, GetPage&& getPage, std::string_view key, std::uint32_t pointer,
                      std::vector<PathStep>* path) {
  std::uint16_t number = tree.RootPage;
  const std::uint8_t* page = getPage(number);
  std::size_t depth = 0;
  while (PageLevel(page) != 0) {
    if (++depth > kIndexMaxDepth) ReadFailure(number, "tree deeper than supported");
    const PageHit hit = SearchPage(page, tree.Layout, key, pointer);
    const auto [pos, index] = FollowedEntry(hit);
    if (path != nullptr) path->push_back({number, index});
    number = EntryAt(page, pos, tree.Layout).child;
    page = getPage(number);
  }
  return number;
}

// ---- Insertion works on decoded pages and writes them back when done.

struct Entry {
  std::string key;
  std::uint32_t pointer = 0;
  std::uint16_t child = 0;
};

struct DecodedPage {
  std::uint8_t level = 0;
  std::uint8_t reserved[2] = {0, 0};
  std::vector<Entry> entries;
};

DecodedPage Decode(const std::uint8_t* page, IndexLayout layout) {
  DecodedPage d;
  d.level = PageLevel(page);
  d.reserved[0] = page[1];
  d.reserved[1] = page[2];
  const std::size_t used = PageUsed(page);
  std::string prev;
  for (std::size_t pos = kFirstEntry; pos < used;) {
    const EntryRef e = EntryAt(page, pos, layout);
    Entry out;
    out.key.assign(prev, 0, e.prefix);
    out.key.append(reinterpret_cast<const char*>(e.suffix), e.suffixLen);
    out.pointer = e.pointer;
    out.child = e.child;
    prev = out.key;
    d.entries.push_back(std::move(out));
    pos += e.size;
  }
  return d;
}

std::size_t Common(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

constexpr std::size_t kNoFit = static_cast<std::size_t>(-1);

// Bytes the entries take after prefix compression, or kNoFit when an entry's
// length byte cannot hold its suffix.
std::size_t EncodedSize(const std::vector<Entry>& entries, std::size_t from, std::size_t to,
                        const std::string* before, IndexLayout layout) {
  std::size_t total = 0;
  const std::string* prev = before;
  for (std::size_t i = from; i < to; ++i) {
    const std::size_t shared = prev ? Common(*prev, entries[i].key) : 0;
    const std::size_t len = MinLength(layout) + entries[i].key.size() - shared;
    if (len > 255) return kNoFit;
    total += len + 1;
    prev = &entries[i].key;
  }
  return total;
}

std::size_t PageBytes(const std::vector<Entry>& entries, IndexLayout layout) {
  const std::size_t body = EncodedSize(entries, 0, entries.size(), nullptr, layout);
  return body == kNoFit ? kNoFit : kFirstEntry + body;
}

// Fills page from d; the caller has made sure it fits.
void Encode(const DecodedPage& d, IndexLayout layout, Page& page) {
  page.fill(0);
  page[0] = 5;
  page[1] = d.reserved[0];
  page[2] = d.reserved[1];
  page[5] = d.level;
  std::size_t pos = kFirstEntry;
  const std::string* prev = nullptr;
  for (const Entry& e : d.entries) {
    const std::size_t shared = prev ? Common(*prev, e.key) : 0;
    const std::size_t suffixLen = e.key.size() - shared;
    std::uint8_t* p = page.data() + pos;
    p[0] = static_cast<std::uint8_t>(MinLength(layout) + suffixLen);
    if (layout == IndexLayout::Ndi) {
      const std::uint32_t v = d.level != 0 ? e.child : e.pointer;
      platform::StoreLe24(p + 1, v);
      p[4] = static_cast<std::uint8_t>(shared);
    } else {
      platform::StoreLe16(p + 1, e.child);
      platform::StoreLe16(p + 3, e.pointer);
      platform::StoreLe16(p + 5, e.pointer >> 16);
      p[7] = static_cast<std::uint8_t>(shared);
    }
    std::memcpy(p + HeadBytes(layout), e.key.data() + shared, suffixLen);
    if (layout == IndexLayout::Ndx) p[HeadBytes(layout) + suffixLen] = p[0];
    pos += p[0] + 1u;
    prev = &e.key;
  }
  platform::StoreLe16(page.data() + 3, static_cast<std::uint32_t>(pos));
}

// Keys compare as unsigned bytes, a key before the longer keys it begins.
int CompareKeys(std::string_view a, std::string_view b) {
  const std::size_t n = Common(a, b);
  if (n < a.size() && n < b.size())
    return static_cast<std::uint8_t>(a[n]) < static_cast<std::uint8_t>(b[n]) ? -1 : 1;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool KeyLess(std::string_view a, std::string_view b) { return CompareKeys(a, b) < 0; }

int CompareEntry(const Entry& e, std::string_view key, std::uint32_t pointer) {
  const int c = CompareKeys(e.key, key);
  return c != 0 ? c : ComparePointers(e.pointer, pointer);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// The pages one insertion reads and changes; nothing reaches the file before
// Commit, so a refused insertion leaves the index as it was.
class Transaction {
 public:
  explicit Transaction(TBTree& tree)
      : tree_(tree), pageCount_(PageCount(tree)), firstNew_(pageCount_), root_(tree.RootPage) {}

  std::uint16_t Root() const { return root_; }
  void SetRoot(std::uint16_t r) { root_ = r; }

  const std::uint8_t* Raw(std::uint32_t number) {
    auto it = pages_.find(number);
    if (it != pages_.end()) return it->second.data();
    Page page;
    ReadPage(tree_, number, pageCount_, page);
    return pages_.emplace(number, page).first->second.data();
  }

  DecodedPage Load(std::uint16_t number) { return Decode(Raw(number), tree_.Layout); }

  void Store(std::uint16_t number, const DecodedPage& d) {
    Encode(d, tree_.Layout, pages_[number]);
    dirty_[number] = true;
  }

  std::optional<std::uint16_t> Append(const DecodedPage& d) {
    if (pageCount_ > kMaxPageNumber) return std::nullopt;
    const auto number = static_cast<std::uint16_t>(pageCount_++);
    Store(number, d);
    return number;
  }

  void Commit() {
    IndexStore& s = *tree_.Stream;
    // New pages first, at the end of the file, so an interrupted commit leaves
    // the old tree readable.
    for (std::uint32_t n = firstNew_; n < pageCount_; ++n) {
      if (!s.Write(static_cast<std::int64_t>(n) * kIndexPageSize, pages_[n].data(), kIndexPageSize))
        WriteFailure(n);
    }
    for (const auto& [n, isDirty] : dirty_) {
      if (n >= firstNew_) continue;
      const Page& p = pages_[n];
      if (!s.Write(static_cast<std::int64_t>(n) * kIndexPageSize, p.data(), PageUsed(p.data())))
        WriteFailure(n);
    }
    if (root_ != tree_.RootPage) {
      std::uint8_t b[2];
      platform::StoreLe16(b, root_);
      if (!s.Write(tree_.RootPos, b, 2)) WriteFailure(0);
      tree_.RootPage = root_;
    }
  }

 private:
  [[noreturn]] static void WriteFailure(std::uint32_t page) {
    throw IndexPageError(kIndexWriteFailure, "index page " + std::to_string(page) + " not written");
  }

  TBTree& tree_;
  std::uint32_t pageCount_;
  std::uint32_t firstNew_;
  std::uint16_t root_;
  std::map<std::uint32_t, Page> pages_;
  std::map<std::uint32_t, bool> dirty_;
};

// Entries of the left part whose keys are prefixes of (or equal to) key.
std::vector<Entry> PrefixChain(const std::vector<Entry>& left, std::size_t count, std::string_view key) {
  std::vector<Entry> chain;
  for (std::size_t i = 0; i < count; ++i)
    if (StartsWith(key, left[i].key)) chain.push_back(left[i]);
  return chain;
}

// The split point: the first entry boundary at or beyond half the used size,
// else the nearest boundary that leaves both halves within a page and keeps
// the separator at or above the key the parent holds for this page.
std::optional<std::size_t> ChooseSplit(const DecodedPage& d, const std::string* lowBound,
                                       IndexLayout layout) {
  const std::size_t n = d.entries.size();
  if (n < 2) return std::nullopt;
  std::vector<std::size_t> offset(n + 1);
  offset[0] = kFirstEntry;
  const std::string* prev = nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t size = EncodedSize(d.entries, i, i + 1, prev, layout);
    if (size == kNoFit) return std::nullopt;
    offset[i + 1] = offset[i] + size;
    prev = &d.entries[i].key;
  }
  const std::size_t half = offset[n] / 2;
  std::size_t s0 = 1;
  while (s0 < n - 1 && offset[s0] < half) ++s0;

  // The chain of entry s: the earlier entries whose keys begin its key. Being
  // nested prefixes, each compresses to its extra bytes, and the entry itself
  // to the bytes past the last of them.
  struct Chain {
    std::size_t count, firstLen, lastLen;
  };
  std::vector<Chain> chain(n);
  std::vector<std::size_t> nested;
  for (std::size_t i = 0; i < n; ++i) {
    while (!nested.empty() && !StartsWith(d.entries[i].key, d.entries[nested.back()].key)) nested.pop_back();
    chain[i] = {nested.size(), nested.empty() ? 0 : d.entries[nested.front()].key.size(),
                nested.empty() ? 0 : d.entries[nested.back()].key.size()};
    nested.push_back(i);
  }
  const std::size_t fixed = MinLength(layout);
  auto valid = [&](std::size_t s) {
    if (offset[s] > kIndexPageSize) return false;
    const Entry& sep = d.entries[s];
    if (lowBound != nullptr && KeyLess(sep.key, *lowBound)) return false;
    const Chain& c = chain[s];
    if (fixed + c.firstLen > 255 || fixed + sep.key.size() - c.lastLen > 255) return false;
    const std::size_t bytes = kFirstEntry + (c.count + 1) * (fixed + 1) + sep.key.size() + (offset[n] - offset[s + 1]);
    return bytes <= kIndexPageSize;
  };
  for (std::size_t step = 0; step < n; ++step) {
    if (s0 >= step && s0 - step >= 1 && valid(s0 - step)) return s0 - step;
    if (step != 0 && s0 + step <= n - 1 && valid(s0 + step)) return s0 + step;
  }
  return std::nullopt;
}

// Adds (key, pointer) to the leaf that a descent for (dkey, dpointer) reaches,
// splitting upwards as needed.
bool InsertIntoLeaf(TBTree& tree, Transaction& txn, std::string_view key, std::uint32_t pointer,
                    std::string_view dkey, std::uint32_t dpointer) {
  const IndexLayout layout = tree.Layout;
  std::vector<PathStep> path;
  TBTree view = tree;
  view.RootPage = txn.Root();
  std::uint16_t number =
      Descend(view, [&](std::uint32_t n) { return txn.Raw(n); }, dkey, dpointer, &path);
  DecodedPage page = txn.Load(number);
  auto& entries = page.entries;
  std::size_t at = 0;
  for (; at < entries.size(); ++at) {
    const int c = CompareEntry(entries[at], key, pointer);
    if (c == 0) return true;
    if (c > 0) break;
  }
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{std::string(key), pointer, 0});

  for (;;) {
    const std::size_t bytes = PageBytes(page.entries, layout);
    if (bytes != kNoFit && bytes <= kIndexPageSize) {
      txn.Store(number, page);
      return true;
    }
    std::optional<std::string> lowBound;
    if (!path.empty()) {
      const DecodedPage parent = txn.Load(path.back().page);
      lowBound = parent.entries[path.back().index].key;
    }
    const auto s = ChooseSplit(page, lowBound ? &*lowBound : nullptr, layout);
    if (!s) return false;
    const Entry sep = page.entries[*s];
    DecodedPage right;
    right.level = page.level;
    right.entries = PrefixChain(page.entries, *s, sep.key);
    right.entries.insert(right.entries.end(), page.entries.begin() + static_cast<std::ptrdiff_t>(*s),
                         page.entries.end());
    page.entries.resize(*s);
    const std::size_t rightBytes = PageBytes(right.entries, layout);
    if (rightBytes == kNoFit || rightBytes > kIndexPageSize) return false;  // an unsorted page
    const auto newNumber = txn.Append(right);
    if (!newNumber) return false;
    txn.Store(number, page);
    Entry up{sep.key, layout == IndexLayout::Ndi ? *newNumber : sep.pointer, *newNumber};

    if (path.empty()) {
      DecodedPage root;
      root.level = 1;
      root.entries.push_back(Entry{std::string(), layout == IndexLayout::Ndi ? number : 0u, number});
      root.entries.push_back(std::move(up));
      const auto rootNumber = txn.Append(root);
      if (!rootNumber) return false;
      txn.SetRoot(*rootNumber);
      return true;
    }
    const PathStep step = path.back();
    path.pop_back();
    number = step.page;
    page = txn.Load(number);
    page.entries.insert(page.entries.begin() + static_cast<std::ptrdiff_t>(step.index + 1), std::move(up));
  }
}

// The key of the first subtree after the leaf that (key, highest pointer)
// descends to, if there is one.
std::optional<std::string> NextSeparator(TBTree& tree, Transaction& txn, std::string_view key) {
  std::vector<PathStep> path;
  TBTree view = tree;
  view.RootPage = txn.Root();
  Descend(view, [&](std::uint32_t n) { return txn.Raw(n); }, key, MaxPointer(tree.Layout), &path);
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const DecodedPage page = txn.Load(it->page);
    if (it->index + 1 < page.entries.size()) return page.entries[it->index + 1].key;
  }
  return std::nullopt;
}

}  // namespace

bool InitBTree(TBTree& tree, IndexStore* stream, IndexLayout layout) {
  tree = TBTree{};
  tree.Stream = stream;
  tree.Layout = layout;
  if (stream == nullptr) return false;
  const std::int64_t size = stream->Size();
  if (size < 2 * static_cast<std::int64_t>(kIndexPageSize) || size % kIndexPageSize != 0) return false;
  std::uint8_t b[2];
  if (!stream->Read(tree.RootPos, b, 2)) return false;
  tree.RootPage = platform::LoadLe16(b);
  return tree.RootPage >= 1 && tree.RootPage < PageCount(tree);
}

std::size_t FindPrefixes(TBTree& tree, std::string_view key, std::span<std::uint32_t> results) {
  if (key.size() > kMaxKey) key = key.substr(0, kMaxKey);
  if (key.empty() || tree.Stream == nullptr) return 0;
  const std::uint32_t pageCount = PageCount(tree);
  auto* image = dynamic_cast<IndexImageStore*>(tree.Stream);
  Page copy;
  const std::uint8_t* leaf = nullptr;
  auto getPage = [&](std::uint32_t n) {
    if (image != nullptr) {
      if (n == 0 || n >= pageCount) ReadFailure(n, "no such page");
      leaf = image->Bytes() + static_cast<std::size_t>(n) * kIndexPageSize;
      if (!image->PageChecked(n)) {
        CheckPage(leaf, n, tree.Layout, pageCount);
        image->MarkPageChecked(n);
      }
    } else {
      ReadPage(tree, n, pageCount, copy);
      leaf = copy.data();
    }
    return leaf;
  };
  Descend(tree, getPage, key, MaxPointer(tree.Layout), nullptr);

  // The leaf scan: entries whose whole key matches the first bytes of key.
  const auto* k = reinterpret_cast<const std::uint8_t*>(key.data());
  std::array<std::uint32_t, kMaxEntriesPerPage> found;
  std::size_t count = 0;
  const std::size_t used = PageUsed(leaf);
  std::size_t m = 0;
  for (std::size_t pos = kFirstEntry; pos < used;) {
    const EntryRef e = EntryAt(leaf, pos, tree.Layout);
    pos += e.size;
    if (e.prefix > m) continue;
    if (e.prefix < m) break;
    const std::size_t keyLen = e.prefix + e.suffixLen;
    const std::size_t n = std::min(keyLen, key.size()) - m;
    std::size_t i = 0;
    while (i < n && e.suffix[i] == k[m + i]) ++i;
    if (i < n) {
      if (e.suffix[i] > k[m + i]) break;
      m += i;
      continue;
    }
    if (keyLen > key.size()) break;
    found[count++] = (static_cast<std::uint32_t>(keyLen) << 24) | (e.pointer & 0xFFFFFFu);
    m = keyLen;
  }
  const std::size_t out = std::min(count, results.size());
  for (std::size_t i = 0; i < out; ++i) results[i] = found[count - 1 - i];
  return out;
}

bool InsertKey(TBTree& tree, std::string_view key, std::uint32_t pointer) {
  if (tree.Stream == nullptr || key.empty()) return false;
  if (key.size() + MinLength(tree.Layout) > 255) return false;
  if (pointer > MaxPointer(tree.Layout)) return false;
  const std::uint32_t highest = MaxPointer(tree.Layout);
  Transaction txn(tree);
  // The leaf the pair sorts into, then the leaf every word equal to the key
  // reaches, then each following leaf whose first key begins with the key:
  // their prefix chains must hold it too.
  if (!InsertIntoLeaf(tree, txn, key, pointer, key, pointer)) return false;
  if (!InsertIntoLeaf(tree, txn, key, pointer, key, highest)) return false;
  std::string current(key);
  for (;;) {
    std::optional<std::string> next = NextSeparator(tree, txn, current);
    if (!next || !KeyLess(current, *next) || !StartsWith(*next, key)) break;
    if (!InsertIntoLeaf(tree, txn, key, pointer, *next, highest)) return false;
    current = std::move(*next);
  }
  txn.Commit();
  return true;
}

std::vector<std::uint8_t> EmptyIndexImage() {
  std::vector<std::uint8_t> image(2 * kIndexPageSize, 0);
  image[kIndexRootPos] = 1;
  std::uint8_t* leaf = image.data() + kIndexPageSize;
  leaf[0] = 5;
  leaf[3] = static_cast<std::uint8_t>(kFirstEntry);
  return image;
}

}  // namespace mireld
