#include "tools/mkdict/russian_word_keys.h"

#include "tools/opendict/text.h"

namespace russian_keys {

std::string KeyBytes(std::string_view key) {
  std::string out;
  for (char32_t c : opendict::Decode(key)) {
    out += static_cast<char>(c >= 0x410 && c <= 0x44F ? c - 0x410 + 0xC0 : c);
  }
  return out;
}

std::string KeyText(std::string_view bytes) {
  std::u32string out;
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    out += u >= 0xC0 ? static_cast<char32_t>(0x410 + (u - 0xC0)) : static_cast<char32_t>(u);
  }
  return opendict::Encode(out);
}

namespace {

// The rows of a word cut after a shorter stem: `moved`, the letters after
// it, begin every ending.
opendict::ParadigmUnit WithLettersMoved(opendict::ParadigmUnit unit, const std::string& moved) {
  for (opendict::ParadigmRow& r : unit) {
    for (std::string& e : r.endings) {
      if (e != "-") e = moved + e;
    }
    for (std::string& e : r.imperative) {
      if (e != "-") e = moved + e;
    }
  }
  return unit;
}

}  // namespace

std::string DeriveRussianWord(std::string_view written, char pos, const opendict::RussianLexicon& lexicon,
                              const opendict::ParadigmTable& table, const std::string& paradigms, DerivedWord& out) {
  const char want = pos == 'w' ? 'v' : pos;
  const opendict::RussianWord w =
      opendict::CodeRussianWord(lexicon, written, want, opendict::OtherStemPast::LeaveOut);
  const bool verb = want == 'v';
  if (w.pos == 0 || w.a.empty() || (verb ? (w.pos != 'v' && w.pos != 'w') : w.pos != want)) {
    return "the Russian word \"" + std::string(written) + "\" [" + pos +
           "] is not one the Russian lexicon inflects as such";
  }
  // A verb without its past of another stem is whole only with a hand-written
  // row whose synthesis builds that past (и-дти), which may cut the stem
  // shorter than the forms share (ид) and write ё; other words take the row
  // of their own stem exactly.
  const std::u32string stem = opendict::Decode(w.stem);
  std::string a, b;
  auto keys = [&](const std::string& moved) {
    a = w.past_left_out ? table.KeyOfReadingYoAsE(WithLettersMoved(w.a, moved)) : table.KeyOf(w.a);
    if (w.b.empty()) return !a.empty();
    b = w.past_left_out ? table.KeyOfReadingYoAsE(WithLettersMoved(w.b, moved)) : table.KeyOf(w.b);
    return !a.empty() && !b.empty();
  };
  std::size_t length = stem.size();
  while (length > 0 && !keys(opendict::Encode(stem.substr(length)))) length = w.past_left_out ? length - 1 : 0;
  if (length == 0) {
    return "the Russian word \"" + std::string(written) + "\" inflects with endings no paradigm row of " +
           paradigms + " has";
  }
  out.stem = opendict::Encode(stem.substr(0, length));
  out.key_a = KeyBytes(a);
  out.key_b = KeyBytes(b);
  out.word = w;
  return {};
}

std::array<std::uint8_t, 6> ClassCodes(const DerivedWord& derived, bool source) {
  const opendict::RussianWord& w = derived.word;
  std::array<std::uint8_t, 6> codes{};
  const bool verb = w.pos == 'v' || w.pos == 'w';
  codes[0] = static_cast<std::uint8_t>(source && verb ? 'v' : w.pos);
  if (w.pos == 'n') {
    codes[1] = static_cast<std::uint8_t>(w.gender);
    if (w.animate) codes[2] = 'a';
  } else if (verb && source) {
    codes[1] = w.perfective ? '3' : '0';
    if (w.pos == 'v' && w.transitive) codes[2] = '4';
  } else if (verb) {
    // The aspect, as the open data's entries give it: the rules choose the
    // past's verb by it (ist in Kraft getreten: вступил), and either aspect
    // reads participles through the second key.
    if (!derived.key_b.empty() || w.pos == 'w') codes[1] = w.perfective ? '3' : '0';
    if (w.pos == 'v' && w.transitive) codes[2] = '4';
  }
  return codes;
}

const opendict::ParadigmRow* CitationRow(const opendict::ParadigmUnit& rows, std::uint8_t pos, std::uint8_t gender) {
  for (const auto& r : rows) {
    if (pos == 'n' && gender != 0 && r.selector != static_cast<char>(gender)) continue;
    if (pos == 'a' && r.selector != '1') continue;
    return &r;
  }
  return rows.empty() ? nullptr : &rows.front();
}

std::optional<std::string> CitationEnding(const opendict::ParadigmTable& table, std::string_view key_bytes,
                                          std::uint8_t pos, std::uint8_t gender) {
  const opendict::ParadigmUnit rows = table.RowsOf(KeyText(key_bytes));
  const opendict::ParadigmRow* row = CitationRow(rows, pos, gender);
  if (row == nullptr || row->endings[0] == "-") return std::nullopt;
  return row->endings[0] == "_" ? std::string() : row->endings[0];
}

}  // namespace russian_keys
