/*
 * Checks that every CodeA/CodeB inflection key on the Russian side of parsed records is among the
 * known paradigm keys, and throws SourceError for the first one that is not. Which side is Russian
 * follows the direction: for Russian to German it is the headwords and phrase words, and for
 * German to Russian it is the translations of groups and items. German codes are never looked at.
 * Readable turns the offending key back into text for the message.
 */
#include "tools/mkdict/inflection_keys.h"

namespace mkdict {

namespace {

// A key as the source wrote it: Cyrillic back from Windows-1251, ASCII as
// it is, anything else as bytes by number (#n).
std::string Readable(const std::string& key) {
  std::u32string letters;
  std::string numbered;
  bool by_number = false;
  for (char ch : key) {
    const auto b = static_cast<unsigned char>(ch);
    numbered += "#" + std::to_string(b);
    // Bytes 0xC0..0xFF are taken as the Windows-1251 letters in order, e.g. #200 (0xC8) becomes
    // U+0418, И.
    if (b >= 0xC0) {
      letters += static_cast<char32_t>(0x410 + (b - 0xC0));
    } else if (b >= 0x80 || b <= 0x20) {
      by_number = true;
    } else {
      letters += static_cast<char32_t>(b);
    }
  }
  return by_number ? numbered : EncodeUtf8(letters);
}

void CheckWord(const SourceComponent& c, const std::set<std::string>& keys, const std::string& paradigms,
               const std::string& where) {
  const std::pair<char, const std::string*> codes[] = {{'A', &c.code_a}, {'B', &c.code_b}};
  for (const auto& [letter, key] : codes) {
    // An empty key is an absent code and is skipped. A is checked before B, so a word with both
    // keys wrong is reported for A.
    if (key->empty() || keys.count(*key)) continue;
    const std::string readable = Readable(*key);
    throw SourceError(where + ": the Russian word \"" + EncodeUtf8(c.word) + "\" names the inflection key \"" +
                      readable + "\" (" + letter + "=" + readable + "), which no paradigm row of " + paradigms +
                      " has");
  }
}

void CheckSide(const SourceSide& side, const std::set<std::string>& keys, const std::string& paradigms,
               const std::string& where) {
  for (const auto& c : side.components) CheckWord(c, keys, paradigms, where);
}

}  // namespace

void CheckInflectionKeys(const std::vector<SourceRecord>& records, Direction direction,
                         const std::set<std::string>& keys, const std::string& paradigms, const std::string& name) {
  const bool source_russian = direction == Direction::RussianToGerman;
  for (const auto& record : records) {
    for (const auto& group : record.groups) {
      // Group faults name the group's line; item faults name the item's own line.
      const std::string gwhere = name + ":" + std::to_string(group.line);
      if (source_russian) {
        CheckWord(group.head, keys, paradigms, gwhere);
      } else {
        for (const auto& t : group.translations) CheckSide(t, keys, paradigms, gwhere);
      }
      for (const auto& item : group.items) {
        const std::string iwhere = name + ":" + std::to_string(item.line);
        if (source_russian) {
          CheckSide(item.phrase, keys, paradigms, iwhere);
        } else {
          for (const auto& t : item.translations) CheckSide(t, keys, paradigms, iwhere);
        }
      }
    }
  }
}

}  // namespace mkdict
