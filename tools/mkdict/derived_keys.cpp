#include "tools/mkdict/derived_keys.h"

namespace mkdict {

namespace {

using opendict::ParadigmUnit;
using opendict::RussianWord;

// A key of the paradigm table (UTF-8) as the dictionary stores it.
std::string KeyBytes(const std::string& key, const std::string& where) {
  std::string out;
  for (char32_t c : DecodeUtf8(key, where)) {
    out += static_cast<char>(c >= 0x410 && c <= 0x44F ? c - 0x410 + 0xC0 : c);
  }
  return out;
}

std::string KeyText(const std::string& bytes) {
  std::u32string out;
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    out += u >= 0xC0 ? static_cast<char32_t>(0x410 + (u - 0xC0)) : static_cast<char32_t>(u);
  }
  return EncodeUtf8(out);
}

// A Russian word with only its part of speech, of a class that inflects.
bool WantsDerivation(const SourceComponent& c) {
  const std::uint8_t pos = c.codes[0];
  if (pos != 'n' && pos != 'a' && pos != 'v' && pos != 'w') return false;
  if (c.word.empty()) return false;
  for (char32_t ch : c.word) {
    if (!((ch >= 0x410 && ch <= 0x44F) || ch == 0x401 || ch == 0x451)) return false;  // "*", Latin letters
  }
  for (std::size_t i = 1; i < c.codes.size(); ++i) {
    if (c.codes[i] != 0) return false;
  }
  return c.code_a.empty() && c.code_b.empty();
}

// The codes the general dictionaries give the word (as opendict writes them):
// as a translation, or as a Russian source word.
void SetCodes(SourceComponent& c, const RussianWord& w, bool source) {
  c.codes = {};
  const bool verb = w.pos == 'v' || w.pos == 'w';
  c.codes[0] = static_cast<std::uint8_t>(source && verb ? 'v' : w.pos);
  if (w.pos == 'n') {
    c.codes[1] = static_cast<std::uint8_t>(w.gender);
    if (w.animate) c.codes[2] = 'a';
  } else if (verb && source) {
    c.codes[1] = w.perfective ? '3' : '0';
    if (w.pos == 'v' && w.transitive) c.codes[2] = '4';
  } else if (w.pos == 'v') {
    if (w.passive && !c.code_b.empty()) c.codes[1] = '3';
    if (w.transitive) c.codes[2] = '4';
  }
}

// The word with its stem, keys and codes; what stands in the way when it
// cannot be (empty when done).
std::string Derive(SourceComponent& c, bool source, const opendict::RussianLexicon& lexicon,
                   const opendict::ParadigmTable& table, const std::string& paradigms) {
  const std::string written = EncodeUtf8(c.word);
  const char want = static_cast<char>(c.codes[0] == 'w' ? 'v' : c.codes[0]);
  const RussianWord w = opendict::CodeRussianWord(lexicon, written, want);
  const bool verb = want == 'v';
  if (w.pos == 0 || w.a.empty() || (verb ? (w.pos != 'v' && w.pos != 'w') : w.pos != want)) {
    return "the Russian word \"" + written + "\" [" + static_cast<char>(c.codes[0]) +
           "] is not one the Russian lexicon inflects as such";
  }
  const std::string a = table.KeyOf(w.a);
  const std::string b = w.b.empty() ? std::string() : table.KeyOf(w.b);
  if (a.empty() || (!w.b.empty() && b.empty())) {
    return "the Russian word \"" + written + "\" inflects with endings no paradigm row of " + paradigms + " has";
  }
  c.word = DecodeUtf8(w.stem, "");
  c.code_a = KeyBytes(a, "");
  c.code_b = KeyBytes(b, "");
  SetCodes(c, w, source);
  return {};
}

// The row whose first form is the citation form: a noun's of its gender, an
// adjective's masculine one, a verb's infinitive.
const opendict::ParadigmRow* CitationRow(const ParadigmUnit& rows, std::uint8_t pos, std::uint8_t gender) {
  for (const auto& r : rows) {
    if (pos == 'n' && gender != 0 && r.selector != static_cast<char>(gender)) continue;
    if (pos == 'a' && r.selector != '1') continue;
    return &r;
  }
  return rows.empty() ? nullptr : &rows.front();
}

void CheckKey(const SourceComponent& c, const opendict::RussianLexicon& lexicon,
              const opendict::ParadigmTable& table, const std::string& where) {
  const std::uint8_t pos = c.codes[0];
  if (c.code_a.empty() || (pos != 'n' && pos != 'a' && pos != 'v' && pos != 'w')) return;
  const std::string key = KeyText(c.code_a);
  const ParadigmUnit rows = table.RowsOf(key);  // the row found points into it
  const opendict::ParadigmRow* row = CitationRow(rows, pos, c.codes[1]);
  if (row == nullptr || row->endings[0] == "-") return;
  const std::string written = EncodeUtf8(c.word);
  const std::string citation = written + row->endings[0];
  const char want = static_cast<char>(pos == 'w' ? 'v' : pos);
  // Any word of that spelling will do (ты is a pronoun, not a noun).
  if (!lexicon.Lemma(citation).empty() || opendict::CodeRussianWord(lexicon, citation, want).pos != 0) return;
  // A word the lexicon does not know in this class (a name, a made stem)
  // cannot be checked.
  const char found = opendict::CodeRussianWord(lexicon, written, want).pos;
  if (found != want && !(want == 'v' && found == 'w')) return;
  throw SourceError(where + ": the key A=" + key + " inflects the Russian word \"" + written + "\" as \"" + citation +
                    "\", which is no word the open data knows; a word with a key is its stem (what comes before "
                    "the endings), or write the word alone with its part of speech and mkdict finds its keys");
}

struct Pass {
  const opendict::RussianLexicon& lexicon;
  const opendict::ParadigmTable& table;
  const std::string& paradigms;
  std::vector<std::string>& warnings;
};

void Treat(SourceComponent& c, bool source, const Pass& pass, const std::string& where) {
  if (!WantsDerivation(c)) {
    CheckKey(c, pass.lexicon, pass.table, where);
    return;
  }
  const std::string why = Derive(c, source, pass.lexicon, pass.table, pass.paradigms);
  if (!why.empty()) {
    pass.warnings.push_back(where + ": " + why + "; it is stored as written, without endings (give its stem and "
                                             "keys, A= and B=, to inflect it)");
  }
}

void TreatSide(SourceSide& side, bool source, const Pass& pass, const std::string& where) {
  for (auto& c : side.components) Treat(c, source, pass, where);
}

}  // namespace

void DeriveRussianWords(std::vector<SourceRecord>& records, Direction direction,
                        const opendict::RussianLexicon& lexicon, const opendict::ParadigmTable& table,
                        const std::string& paradigms, const std::string& name, std::vector<std::string>& warnings) {
  const Pass pass{lexicon, table, paradigms, warnings};
  const bool source_russian = direction == Direction::RussianToGerman;
  for (auto& record : records) {
    for (std::size_t g = 0; g < record.groups.size(); ++g) {
      SourceGroup& group = record.groups[g];
      const std::string gwhere = name + ":" + std::to_string(group.line);
      if (source_russian) {
        Treat(group.head, true, pass, gwhere);
        // The record is indexed under the stem.
        if (g == 0) record.headword = group.head.word;
      } else {
        for (auto& t : group.translations) TreatSide(t, false, pass, gwhere);
      }
      for (auto& item : group.items) {
        const std::string iwhere = name + ":" + std::to_string(item.line);
        if (source_russian) {
          TreatSide(item.phrase, true, pass, iwhere);
        } else {
          for (auto& t : item.translations) TreatSide(t, false, pass, iwhere);
        }
      }
    }
  }
}

}  // namespace mkdict
