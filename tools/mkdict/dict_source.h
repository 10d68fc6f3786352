// The readable dictionary source (UTF-8), as data/README.md describes it:
//
//   Haus [n 4 A=ab] = дом [n 1] ; {L=2} здание [n 4]
//   + nach Hause = домой [d]
//
// A line that does not start with "+" is a group of its headword; the "+"
// lines after it are the group's phrase items. Consecutive groups of the same
// headword make one record. "les/lies/las" indexes the record of les also
// under lies and las.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mkdict {

// A fault in the source, with its place.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceComponent {
  std::u32string word;
  std::array<std::uint8_t, 6> codes{};  // PosLetter, ClassByte, code bytes 3..6; 0 absent
  std::string code_a;                   // engine bytes, 0..2 of them
  std::string code_b;
};

struct SourceSide {
  std::uint8_t flag = 0;
  std::uint8_t level = 0;
  std::uint8_t mark = 0;
  std::vector<SourceComponent> components;
};

struct SourceItem {
  SourceSide phrase;  // the phrase's words after the headword
  std::vector<SourceSide> translations;
  int line = 0;
};

struct SourceGroup {
  SourceComponent head;  // its word is the record's headword
  std::vector<SourceSide> translations;
  std::vector<SourceItem> items;
  int line = 0;
};

struct SourceRecord {
  std::u32string headword;
  // Further index keys of the record: stem variants written "les/lies/las".
  std::vector<std::u32string> variants;
  std::vector<SourceGroup> groups;
  int line = 0;
};

// Parses a whole source; `name` is used in error messages. Throws SourceError.
std::vector<SourceRecord> ParseSource(std::string_view text, const std::string& name);

// UTF-8 to code points; throws SourceError (with `where`) on a bad sequence.
std::u32string DecodeUtf8(std::string_view s, const std::string& where);
std::string EncodeUtf8(std::u32string_view s);

}  // namespace mkdict
