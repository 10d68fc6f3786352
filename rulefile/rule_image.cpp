/*
 * Reads and writes the rule lexicon's binary image. Load parses it with a bounds-checked
 * little-endian reader and checks each directory, offset and cell against the image's size. Only
 * then does it move the parsed vectors into the lexicon, whose string views point into the
 * caller's image. Lookups first ask a 512-bit two-hash filter built at load time for each list or
 * table, and only then binary-search the sorted words or keys.
 */
#include "rulefile/rule_image.h"

#include <algorithm>

namespace mireld::rulefile {

namespace {

// Reads the image's numbers in order, refusing to run past its end.
class ImageReader {
 public:
  explicit ImageReader(std::span<const std::uint8_t> image) : image_(image) {}

  // Builds four bytes least-significant first, so bytes 01 02 00 00 give 0x201. It fails without
  // moving when fewer than 4 bytes remain.
  bool Next(std::uint32_t& value) {
    if (image_.size() - pos_ < 4) return false;
    value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | image_[pos_ + i];
    pos_ += 4;
    return true;
  }
  std::size_t Remaining() const { return image_.size() - pos_; }
  const std::uint8_t* Here() const { return image_.data() + pos_; }

 private:
  std::span<const std::uint8_t> image_;
  std::size_t pos_ = 0;
};

// Byte order, as the image sorts. Most keys part at their first byte, which
// is told without a call to compare the rest.
bool ByteLess(std::string_view a, std::string_view b) {
  // The first bytes are compared as unsigned char, so bytes from 0x80 up sort after ASCII. This is
  // the same order that string_view's own comparison gives for the rest.
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}

// Two bit numbers (0..511) of a word, from its length and first and last bytes.
std::pair<unsigned, unsigned> FilterBits(std::string_view word) {
  const std::uint32_t first = word.empty() ? 0 : static_cast<unsigned char>(word.front());
  const std::uint32_t last = word.empty() ? 0 : static_cast<unsigned char>(word.back());
  // Packs the first byte, last byte and length (capped at 255) into one number: "ab" gives 0x61 |
  // 0x62<<8 | 2<<16 = 0x26261. Each multiply keeps its top 9 of 32 bits, giving a bit number from
  // 0 to 511. Words with the same length and outer bytes always share both bits.
  const std::uint32_t mix = first | last << 8 | static_cast<std::uint32_t>(std::min<std::size_t>(word.size(), 255)) << 16;
  return {(mix * 0x9E3779B1u) >> 23, (mix * 0x85EBCA6Bu) >> 23};
}

}  // namespace

void RuleLexicon::KeyFilter::Add(std::string_view word) {
  const auto [a, b] = FilterBits(word);
  // a / 64 picks one of the eight words and a % 64 picks the bit, so bit 300 is bit 44 of word 4.
  bits_[a / 64] |= std::uint64_t{1} << (a % 64);
  bits_[b / 64] |= std::uint64_t{1} << (b % 64);
}

bool RuleLexicon::KeyFilter::MayHold(std::string_view word) const {
  const auto [a, b] = FilterBits(word);
  // Returns false only when a bit is clear, which proves the word was never added. A true result
  // may still be an absent word, so callers search afterwards.
  return (bits_[a / 64] >> (a % 64) & 1) != 0 && (bits_[b / 64] >> (b % 64) & 1) != 0;
}

std::string_view RuleRow::operator[](Column c) const { return lexicon_->String(cells_[c.index]); }

char RuleRow::CaseDigit(Column c) const {
  const std::string_view s = (*this)[c];
  return s.empty() ? '\0' : s[0];
}

bool RuleLexicon::Load(std::span<const std::uint8_t> image, std::string& error) {
  *this = RuleLexicon();
  ImageReader in(image);
  // Every failure resets the lexicon, so a refused image leaves it empty.
  auto fail = [&](const char* what) {
    *this = RuleLexicon();
    error = what;
    return false;
  };
  std::uint32_t magic = 0, listCount = 0, tableCount = 0;
  if (!in.Next(magic) || magic != kRuleImageMagic) return fail("not a rule lexicon image");
  if (!in.Next(listCount) || !in.Next(tableCount)) return fail("the image ends in its header");
  // Each entry needs 8 bytes, so a count above the remaining bytes cannot be real. Sizing the
  // vector to 0 then fails the next test instead of allocating for a corrupt count.
  std::vector<List> lists(listCount > in.Remaining() ? 0 : listCount);
  if (lists.size() != listCount) return fail("the image ends in its list directory");
  for (List& l : lists)
    if (!in.Next(l.first) || !in.Next(l.count)) return fail("the image ends in its list directory");
  std::vector<Table> tables(tableCount > in.Remaining() ? 0 : tableCount);
  if (tables.size() != tableCount) return fail("the image ends in its table directory");
  for (Table& t : tables)
    if (!in.Next(t.columns) || !in.Next(t.rows) || !in.Next(t.firstCell))
      return fail("the image ends in its table directory");
  std::uint32_t cellCount = 0;
  // Checking cellCount against the remaining 4-byte words means the unchecked reads below cannot
  // run out.
  if (!in.Next(cellCount) || cellCount > in.Remaining() / 4) return fail("the image ends in its cells");
  std::vector<std::uint32_t> cells(cellCount);
  for (std::uint32_t& c : cells) in.Next(c);
  std::uint32_t stringCount = 0;
  // The strict < leaves room for the S + 1 offsets, where the extra offset ends the last string.
  if (!in.Next(stringCount) || stringCount >= in.Remaining() / 4) return fail("the image ends in its strings");
  std::vector<std::uint32_t> offsets(stringCount + 1);
  for (std::uint32_t& o : offsets) in.Next(o);
  const std::uint8_t* bytes = in.Here();
  const std::size_t byteCount = in.Remaining();
  std::vector<std::string_view> strings;
  strings.reserve(stringCount);
  for (std::uint32_t n = 0; n < stringCount; ++n) {
    // String n spans offsets[n] to offsets[n+1] within the bytes after the offsets, so the offsets
    // must not fall.
    if (offsets[n] > offsets[n + 1] || offsets[n + 1] > byteCount) return fail("a string lies outside the image");
    strings.emplace_back(reinterpret_cast<const char*>(bytes) + offsets[n], offsets[n + 1] - offsets[n]);
  }
  for (const List& l : lists) {
    // Subtracting first from stringCount, rather than adding first to count, keeps the test from
    // wrapping.
    if (l.first > stringCount || l.count > stringCount - l.first) return fail("a list lies outside the strings");
    if (!std::is_sorted(strings.begin() + l.first, strings.begin() + l.first + l.count))
      return fail("a list is not sorted");
  }
  for (const Table& t : tables) {
    const std::uint64_t size = std::uint64_t{t.columns} * t.rows;
    // The 64-bit product keeps columns × rows from wrapping, and once it fits, r * columns below
    // stays under cellCount. Zero columns are refused because the row iterator steps by the width.
    if (t.columns == 0 || t.firstCell > cellCount || size > cellCount - t.firstCell)
      return fail("a table lies outside the cells");
  }
  for (std::uint32_t c : cells)
    if (c >= stringCount) return fail("a cell names no string");
  // Rows of one key may repeat, keeping their source order, so only a decrease is refused.
  for (const Table& t : tables)
    for (std::uint32_t r = 1; r < t.rows; ++r)
      if (strings[cells[t.firstCell + r * t.columns]] < strings[cells[t.firstCell + (r - 1) * t.columns]])
        return fail("a table is not sorted by its first column");
  for (List& l : lists)
    for (std::uint32_t n = l.first; n < l.first + l.count; ++n) l.words.Add(strings[n]);
  for (Table& t : tables)
    for (std::uint32_t r = 0; r < t.rows; ++r) t.keys.Add(strings[cells[t.firstCell + r * t.columns]]);
  strings_ = std::move(strings);
  lists_ = std::move(lists);
  tables_ = std::move(tables);
  cells_ = std::move(cells);
  return true;
}

bool RuleLexicon::Contains(std::size_t list, std::string_view word) const {
  // Most misses stop at the filter. binary_search with ByteLess is valid because Load refused any
  // list not sorted in that same order.
  if (!lists_.at(list).words.MayHold(word)) return false;
  const std::span<const std::string_view> words = Words(list);
  return std::binary_search(words.begin(), words.end(), word, ByteLess);
}

std::span<const std::string_view> RuleLexicon::Words(std::size_t list) const {
  const List& l = lists_.at(list);
  return std::span<const std::string_view>(strings_.data() + l.first, l.count);
}

RuleRows RuleLexicon::Rows(std::size_t table) const {
  const Table& t = tables_.at(table);
  return RuleRows(this, cells_.data() + t.firstCell, t.rows, t.columns);
}

RuleRows RuleLexicon::Rows(std::size_t table, std::string_view key) const {
  const Table& t = tables_.at(table);
  // A filter miss returns an empty range that still carries the table's width.
  if (!t.keys.MayHold(key)) return RuleRows(this, cells_.data() + t.firstCell, 0, t.columns);
  std::uint32_t lo = 0, hi = t.rows;
  auto keyOf = [&](std::uint32_t r) { return strings_[cells_[t.firstCell + r * t.columns]]; };
  // This is a lower bound. For keys a, b, b, c and key b, lo ends at 1, and the scan below stops
  // at end 3, giving two rows.
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (ByteLess(keyOf(mid), key)) lo = mid + 1;
    else hi = mid;
  }
  std::uint32_t end = lo;
  while (end < t.rows && keyOf(end) == key) ++end;
  return RuleRows(this, cells_.data() + t.firstCell + lo * t.columns, end - lo, t.columns);
}

namespace {

void Put(std::vector<std::uint8_t>& image, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

// Writes in the order Load reads: the header, the list and table directories, the cells, then the
// string offsets and bytes.
std::vector<std::uint8_t> WriteRuleImage(const RuleImageParts& parts) {
  std::vector<std::uint8_t> image;
  Put(image, kRuleImageMagic);
  Put(image, static_cast<std::uint32_t>(parts.lists.size()));
  Put(image, static_cast<std::uint32_t>(parts.tables.size()));
  for (const auto& [first, count] : parts.lists) {
    Put(image, first);
    Put(image, count);
  }
  for (const RuleImageParts::Table& t : parts.tables) {
    Put(image, t.columns);
    Put(image, t.rows);
    Put(image, t.firstCell);
  }
  Put(image, static_cast<std::uint32_t>(parts.cells.size()));
  for (std::uint32_t v : parts.cells) Put(image, v);
  Put(image, static_cast<std::uint32_t>(parts.strings.size()));
  std::uint32_t offset = 0;
  Put(image, offset);
  // Offsets are running sums from 0, so strings "ab", "", "c" give 0, 2, 2, 3, with the empty
  // string spanning no bytes.
  for (const std::string& s : parts.strings) Put(image, offset += static_cast<std::uint32_t>(s.size()));
  for (const std::string& s : parts.strings) image.insert(image.end(), s.begin(), s.end());
  return image;
}

}  // namespace mireld::rulefile
