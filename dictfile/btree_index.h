// Dictionary index B-trees: files of 2048-byte pages whose entries are
// prefix-compressed keys with record pointers. Two layouts share the code:
// the dictionaries' .NDI (3-byte pointers) and the user dictionary's word
// index .NDX (child number and 4-byte pointer, trailing length byte).
//
// Every page begins with copies of the entries of earlier pages whose keys are
// prefixes of its first own key, so that all headwords that are prefixes of a
// word sit on the one leaf the word descends to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictfile/internal_error.h"

namespace mireld {

inline constexpr std::uint32_t kIndexPageSize = 2048;
inline constexpr std::int64_t kIndexRootPos = 6;  // root page number in the header page
inline constexpr std::size_t kIndexMaxDepth = 16;  // inner levels a descent may pass
inline constexpr std::size_t kMaxPrefixResults = 40;

enum class IndexLayout : std::uint8_t { Ndi, Ndx };

// A page that cannot be read or is malformed (code 100), or a page that cannot
// be written (code 101). Like every internal error it ends the current call
// of the module, which the exported functions report as a failure.
class IndexPageError : public InternalError {
 public:
  IndexPageError(int code, const std::string& what) : InternalError(what), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};
inline constexpr int kIndexReadFailure = 100;
inline constexpr int kIndexWriteFailure = 101;

// Where the pages live: the index file itself or its copy in memory.
class IndexStore {
 public:
  virtual ~IndexStore() = default;
  virtual std::int64_t Size() = 0;
  // Whole transfers only; a short read or write is a failure.
  virtual bool Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) = 0;
  virtual bool Write(std::int64_t pos, const std::uint8_t* buffer, std::size_t count) = 0;
};

// An index held in a byte vector; writes past the end grow it.
class MemoryIndexStore final : public IndexStore {
 public:
  MemoryIndexStore() = default;
  explicit MemoryIndexStore(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
  bool Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) override;
  bool Write(std::int64_t pos, const std::uint8_t* buffer, std::size_t count) override;

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class TStreamObj;

// The pages in a module stream: the index file's disk stream, or the
// global-memory stream that holds its copy. A failed transfer leaves the
// stream's status clear again, so the stream stays usable for the next call.
class StreamIndexStore final : public IndexStore {
 public:
  explicit StreamIndexStore(TStreamObj* stream) : stream_(stream) {}
  std::int64_t Size() override;
  bool Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) override;
  bool Write(std::int64_t pos, const std::uint8_t* buffer, std::size_t count) override;
  TStreamObj* Stream() const { return stream_; }

 private:
  TStreamObj* stream_;
};

// An index read whole into memory that nothing changes while it is searched
// (a dictionary's copy of its .NDI): searches use its pages in place, and a
// page is checked only the first time a search reaches it. Writes fail.
class IndexImageStore final : public IndexStore {
 public:
  IndexImageStore(const std::uint8_t* bytes, std::size_t size);
  std::int64_t Size() override { return static_cast<std::int64_t>(size_); }
  bool Read(std::int64_t pos, std::uint8_t* buffer, std::size_t count) override;
  bool Write(std::int64_t, const std::uint8_t*, std::size_t) override { return false; }

  const std::uint8_t* Bytes() const { return bytes_; }
  bool PageChecked(std::uint32_t page) const { return page < checked_.size() && checked_[page]; }
  void MarkPageChecked(std::uint32_t page) {
    if (page < checked_.size()) checked_[page] = true;
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::vector<bool> checked_;
};

struct TBTree {
  IndexStore* Stream = nullptr;
  IndexLayout Layout = IndexLayout::Ndi;
  std::int64_t RootPos = kIndexRootPos;
  std::uint16_t RootPage = 0;
  std::int32_t LockCount = 0;
};

// Sets the handle up on an open index. FALSE when the file is not a whole
// number of pages, has no page besides the header, or names a root page that
// is not one of its pages; the handle is then unusable.
bool InitBTree(TBTree& tree, IndexStore* stream, IndexLayout layout = IndexLayout::Ndi);

// The headwords whose keys are prefixes of key (or equal to it), longest first;
// equal keys the one stored last first. Each result holds the covered length
// in bits 24-31 and the record pointer in bits 0-23. Returns how many were
// stored, at most results.size(); the longest ones are kept. Keys are compared
// as unsigned bytes; only the first 255 bytes of key count.
// Throws IndexPageError on an unreadable or malformed page.
std::size_t FindPrefixes(TBTree& tree, std::string_view key, std::span<std::uint32_t> results);

// Adds (key, pointer), splitting pages as needed, and writes the pages back.
// TRUE when the pair is in the index afterwards (also when it already was).
// FALSE, with nothing written, when the key is empty or too long for an entry
// (over 251 bytes for .NDI, 247 for .NDX), the pointer does not fit 24 bits
// in an .NDI, the file would need more than 65535 pages, or no page could be
// split within 2048 bytes. Throws IndexPageError on a read or write failure.
bool InsertKey(TBTree& tree, std::string_view key, std::uint32_t pointer);

// The image of an index with no keys: the header page and one empty leaf.
std::vector<std::uint8_t> EmptyIndexImage();

}  // namespace mireld
