/*
 * Turns parsed source records into the byte records of a dictionary entry file and the key list
 * that indexes them. EncodeDictionary runs EncodeRecord on each record, appends the bytes, and
 * files the headword and each variant under the record's start offset. EncodeRecord lays out
 * groups and phrase items as length-prefixed blocks; each little-endian length is filled in once
 * its contents are written. Side packs a translation or phrase as a header byte, then all its
 * words in 4-bit units through Nibbles, then each word's code block from Codes. StoredWord checks
 * every word before it is packed, so StoredByte's -1 never reaches the packer.
 */
#include "tools/mkdict/dict_encoder.h"

#include <string_view>

namespace mkdict {

namespace {

constexpr std::size_t kMaxWord = 29;
constexpr std::size_t kMaxSide = 8;
constexpr std::size_t kMaxPhrase = 7;  // an item's words land after the headword
// Checked against a whole record after it is built. kFileLimit (1 << 24 = 16777216) bounds only
// the offset at which a record starts.
constexpr std::size_t kRecordLimit = 20480;
constexpr std::size_t kFileLimit = std::size_t{1} << 24;

// Letters of the word coding, in code order 15, 14, ..., 1; the ninth primary
// letter is the blank (the word end).
constexpr std::u32string_view kRuPrimary = U"оенаиртс влпкдм";
// A letter of a secondary table is written as the escape nibble 0 and then 15 minus its index, 8
// bits in all. A letter in neither table takes 0, 0 and the two nibbles of its stored byte, 16
// bits.
constexpr std::u32string_view kRuSecondary = U"у*збчгяжьышцхщф";
constexpr std::u32string_view kDePrimary = U"enrstiau glhocb";
constexpr std::u32string_view kDeSecondary = U"dfkmzApvwäBGESü";

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw SourceError(where + ": " + what); }

// Returns the single stored byte, or -1 when the language cannot hold the character. ASCII passes
// unchanged in both languages. Russian capitals start at 0x80, а–п at 0xA0 and р–я at 0xE0, so ё,
// which lies outside а–я, gets -1. German has only the umlauts and ß above ASCII.
int StoredByte(char32_t c, bool russian) {
  if (c < 0x80) return static_cast<int>(c);
  if (russian) {
    if (c >= U'А' && c <= U'Я') return static_cast<int>(0x80 + (c - U'А'));
    if (c >= U'а' && c <= U'п') return static_cast<int>(0xA0 + (c - U'а'));
    if (c >= U'р' && c <= U'я') return static_cast<int>(0xE0 + (c - U'р'));
    return -1;
  }
  switch (c) {
    case U'Ä': return 0xF2;
    case U'Ö': return 0xF3;
    case U'Ü': return 0xF4;
    case U'ä': return 0xF5;
    case U'ö': return 0xF6;
    case U'ü': return 0xF7;
    case U'ß': return 0xF8;
  }
  return -1;
}

// Packs 4-bit values, high half first. half_ is true while the last byte's low half is still free,
// so an odd count leaves that half 0. Example: Put(15), Put(13), Put(7) gives 0xFD, 0x70.
class Nibbles {
 public:
  void Put(unsigned v) {
    if (half_) {
      bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | v);
    } else {
      bytes_.push_back(static_cast<std::uint8_t>(v << 4));
    }
    half_ = !half_;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  bool half_ = false;
};

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

void AppendU16(std::vector<std::uint8_t>& out, std::size_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void SetU16(std::vector<std::uint8_t>& out, std::size_t at, std::size_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

std::uint8_t Count(std::size_t n, const std::string& where, const char* what) {
  if (n > 255) Fail(where, std::string("more than 255 ") + what);
  return static_cast<std::uint8_t>(n);
}

// The block is a mask byte, then each nonzero code byte, then two bytes per non-empty key. Mask
// bits 0–5 say which of the six codes follow, bit 6 marks code_a and bit 7 code_b. A one-character
// key gets 0 as its second byte. Example: codes 'n', '3' and code_a "x" give 0x43, 'n', '3', 'x',
// 0.
std::vector<std::uint8_t> Codes(const SourceComponent& c) {
  std::vector<std::uint8_t> out(1, 0);
  for (std::size_t i = 0; i < 6; ++i) {
    if (c.codes[i] != 0) {
      out[0] = static_cast<std::uint8_t>(out[0] | (1u << i));
      out.push_back(c.codes[i]);
    }
  }
  const std::string* strings[2] = {&c.code_a, &c.code_b};
  for (int s = 0; s < 2; ++s) {
    if (strings[s]->empty()) continue;
    out[0] = static_cast<std::uint8_t>(out[0] | (0x40u << s));
    out.push_back(static_cast<std::uint8_t>((*strings[s])[0]));
    out.push_back(strings[s]->size() > 1 ? static_cast<std::uint8_t>((*strings[s])[1]) : 0);
  }
  return out;
}

// The header holds the word count minus one in bits 0–2 and kind in bits 3–4 (1 for a phrase, 2
// for a translation). Bits 5–7 say which of flag, level and mark follow. Example: three words of
// kind 2 with a flag give 0x32 and then the flag byte. All words share one nibble stream, each
// ended by 7, and their code blocks follow in word order.
std::vector<std::uint8_t> Side(const SourceSide& side, unsigned kind, bool russian, const std::string& where) {
  if (side.components.empty() || side.components.size() > kMaxSide) Fail(where, "a side has 1 to 8 words");
  std::vector<std::uint8_t> out;
  unsigned header = static_cast<unsigned>(side.components.size() - 1) | (kind << 3);
  if (side.flag) header |= 0x20;
  if (side.level) header |= 0x40;
  if (side.mark) header |= 0x80;
  out.push_back(static_cast<std::uint8_t>(header));
  for (std::uint8_t b : {side.flag, side.level, side.mark}) {
    if (b) out.push_back(b);
  }
  std::u32string_view primary = russian ? kRuPrimary : kDePrimary;
  std::u32string_view secondary = russian ? kRuSecondary : kDeSecondary;
  Nibbles n;
  for (const auto& c : side.components) {
    StoredWord(c.word, russian, where);  // checks the letters
    for (char32_t ch : c.word) {
      std::size_t p = primary.find(ch);
      std::size_t s = secondary.find(ch);
      // The blank is left out because its code 7 marks a word's end, and StoredWord has already
      // refused spaces. So "он" packs as 15, 13, 7.
      if (p != std::u32string_view::npos && ch != U' ') {
        n.Put(15 - static_cast<unsigned>(p));
      } else if (s != std::u32string_view::npos) {
        n.Put(0);
        n.Put(15 - static_cast<unsigned>(s));
      } else {
        // StoredWord has already thrown for any character StoredByte rejects, so b here is a real
        // byte.
        auto b = static_cast<unsigned>(StoredByte(ch, russian));
        n.Put(0);
        n.Put(0);
        n.Put(b >> 4);
        n.Put(b & 0x0F);
      }
    }
    n.Put(7);
  }
  Append(out, n.Bytes());
  for (const auto& c : side.components) Append(out, Codes(c));
  return out;
}

}  // namespace

std::string StoredWord(const std::u32string& word, bool russian, const std::string& where) {
  if (word.empty()) Fail(where, "an empty word");
  if (word.size() > kMaxWord) Fail(where, "word longer than 29 characters: " + EncodeUtf8(word));
  std::string out;
  for (char32_t c : word) {
    // Storable, but a Latin "o" or "c" in a Russian word is a typing slip
    // that would never match a text word.
    if (russian && ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))) {
      Fail(where, "the Russian word \"" + EncodeUtf8(word) + "\" holds the Latin letter \"" +
                      EncodeUtf8(std::u32string(1, c)) + "\"; write Russian words in Cyrillic letters");
    }
    int b = StoredByte(c, russian);
    if (b < 0 || c == U' ') {
      std::string hint = c == U'ё' ? " (write е)" : c == U'Ё' ? " (write Е)" : "";
      Fail(where, "\"" + EncodeUtf8(std::u32string(1, c)) + "\" cannot be stored in the " +
                      (russian ? "Russian" : "German") + " word " + EncodeUtf8(word) + hint);
    }
    out += static_cast<char>(b);
  }
  return out;
}

std::vector<std::uint8_t> EncodeRecord(const SourceRecord& record, Direction direction, const std::string& name) {
  const bool source_russian = direction == Direction::RussianToGerman;
  const std::string where = name + ":" + std::to_string(record.line);
  std::string head = StoredWord(record.headword, source_russian, where);

  std::vector<std::uint8_t> out;
  AppendU16(out, 0);  // the length, set at the end
  out.push_back(Count(record.groups.size(), where, "groups"));
  // head.size() fits the byte because StoredWord allows at most 29 characters, each stored as one
  // byte.
  out.push_back(static_cast<std::uint8_t>(head.size()));
  out.insert(out.end(), head.begin(), head.end());

  for (const auto& group : record.groups) {
    const std::string gwhere = name + ":" + std::to_string(group.line);
    // Six bytes per group. [g, g+1] holds the group length after those two bytes. [g+2, g+3] holds
    // the length from the translation count through the last translation. Then come the
    // translation count and the item count. The inner length is set right after the translations,
    // the outer one after the items.
    std::size_t g = out.size();
    out.resize(g + 6);
    out[g + 4] = Count(group.translations.size(), gwhere, "translations");
    out[g + 5] = Count(group.items.size(), gwhere, "phrase items");
    Append(out, Codes(group.head));
    // Translations are written in the target language with kind 2; the group head's codes come
    // first.
    for (const auto& t : group.translations) Append(out, Side(t, 2, !source_russian, gwhere));
    SetU16(out, g + 2, out.size() - (g + 4));
    for (const auto& item : group.items) {
      const std::string iwhere = item.line ? name + ":" + std::to_string(item.line) : gwhere;
      if (item.phrase.components.size() > kMaxPhrase) {
        Fail(iwhere, "a phrase item has at most 7 words after the headword");
      }
      // Each item gets a three-byte prefix: its length after the two length bytes, then its
      // translation count. Its phrase is in the source language with kind 1.
      std::size_t i = out.size();
      out.resize(i + 3);
      out[i + 2] = Count(item.translations.size(), iwhere, "translations");
      Append(out, Side(item.phrase, 1, source_russian, iwhere));
      for (const auto& t : item.translations) Append(out, Side(t, 2, !source_russian, iwhere));
      SetU16(out, i, out.size() - (i + 2));
    }
    SetU16(out, g, out.size() - (g + 2));
    // Stops at the first group that passes the limit, so the check below throws without encoding
    // the remaining groups.
    if (out.size() > kRecordLimit) break;
  }
  if (out.size() > kRecordLimit) Fail(where, "the record of " + EncodeUtf8(record.headword) + " passes 20480 bytes");
  // The record length counts everything after its own two bytes.
  SetU16(out, 0, out.size() - 2);
  return out;
}

EncodedDictionary EncodeDictionary(const std::vector<SourceRecord>& records, Direction direction,
                                   const std::string& name) {
  EncodedDictionary d;
  const bool source_russian = direction == Direction::RussianToGerman;
  for (const auto& r : records) {
    std::vector<std::uint8_t> bytes = EncodeRecord(r, direction, name);
    // Records are appended only while the file so far is under 2^24 bytes, so every stored offset
    // fits in 24 bits.
    if (d.entries.size() >= kFileLimit) Fail(name, "the entry file passes the 16 MB the index can address");
    const auto offset = static_cast<std::uint32_t>(d.entries.size());
    const std::string where = name + ":" + std::to_string(r.line);
    // The headword and each variant become keys with the same offset, so keys stay in record order
    // with variants right after their headword.
    d.keys.push_back({StoredWord(r.headword, source_russian, where), offset});
    for (const auto& v : r.variants) d.keys.push_back({StoredWord(v, source_russian, where), offset});
    Append(d.entries, bytes);
  }
  return d;
}

}  // namespace mkdict
