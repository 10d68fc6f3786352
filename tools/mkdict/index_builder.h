// Bulk builder of dictionary index files (.NDI, and the user dictionary's
// .NDX): sorts the keys, fills leaves of 2048-byte pages, starting every leaf
// with copies of the earlier entries whose keys are prefixes of its first own
// key, builds the inner levels over them and writes the header page.
//
// Written apart from the module's own insertion code on purpose: the tests
// check that an index built here and one built by insertion answer alike.
//
// Build: tools/mkdict/index_builder.cmake defines the static library
// `mkdict_index` (no dependencies besides the standard library); include it
// and link that target.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mkdict {

enum class IndexFormat : std::uint8_t {
  Ndi,  // 3-byte record offsets
  Ndx,  // child number, 4-byte record offset, trailing length byte
};

struct IndexKey {
  std::string key;        // bytes as the index orders them (already converted)
  std::uint32_t pointer;  // record offset in the entry file
};

class IndexBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole index file. Keys are ordered as unsigned bytes (a key before the
// longer keys it begins), equal keys by pointer; repeated pairs are kept once.
// Throws IndexBuildError for an empty key, a key too long for an entry (over
// 251 bytes, 247 for .NDX), an .NDI pointer beyond 24 bits, more than 65535
// pages, or a prefix chain that leaves no room on a page.
std::vector<std::uint8_t> BuildIndex(std::vector<IndexKey> keys, IndexFormat format);

}  // namespace mkdict
