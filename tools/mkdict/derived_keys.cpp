/*
 * Fills in stems, paradigm keys and class codes for the Russian words of parsed source records, or
 * checks a key given with one. DeriveRussianWords walks every group and item and passes each
 * Russian component through Treat. When Russian is the source, those are the heads and phrases;
 * otherwise, the translations. A bare inflecting Cyrillic word is derived, and any other component
 * is key-checked. A derivation failure only adds a warning and leaves the word as written, while a
 * refused key throws SourceError. Pass bundles the lexicon, table, paradigm source name and
 * warning list that every call shares.
 */
#include "tools/mkdict/derived_keys.h"

#include "tools/mkdict/russian_word_keys.h"

namespace mkdict {

namespace {

using opendict::ParadigmUnit;

// A Russian word with only its part of speech, of a class that inflects.
bool WantsDerivation(const SourceComponent& c) {
  // Only the part-of-speech code may be set, and only to one of the four inflecting classes. A
  // component with further codes or an A or B key is checked rather than derived.
  const std::uint8_t pos = c.codes[0];
  if (pos != 'n' && pos != 'a' && pos != 'v' && pos != 'w') return false;
  if (c.word.empty()) return false;
  // Every character must be Cyrillic А–я, Ё or ё; one other character stops derivation.
  for (char32_t ch : c.word) {
    if (!((ch >= 0x410 && ch <= 0x44F) || ch == 0x401 || ch == 0x451)) return false;  // "*", Latin letters
  }
  for (std::size_t i = 1; i < c.codes.size(); ++i) {
    if (c.codes[i] != 0) return false;
  }
  return c.code_a.empty() && c.code_b.empty();
}

// The word with its stem, keys and codes; what stands in the way when it
// cannot be (empty when done).
std::string Derive(SourceComponent& c, bool source, const opendict::RussianLexicon& lexicon,
                   const opendict::ParadigmTable& table, const std::string& paradigms) {
  russian_keys::DerivedWord derived;
  const std::string why =
      russian_keys::DeriveRussianWord(EncodeUtf8(c.word), static_cast<char>(c.codes[0]), lexicon, table, paradigms,
                                      derived);
  // On failure the component is untouched and stays as written. On success the word becomes the
  // stem, and its codes are replaced by the class codes for this side.
  if (!why.empty()) return why;
  c.word = DecodeUtf8(derived.stem, "");
  c.code_a = derived.key_a;
  c.code_b = derived.key_b;
  c.codes = russian_keys::ClassCodes(derived, source);
  return {};
}

void CheckKey(const SourceComponent& c, const opendict::RussianLexicon& lexicon,
              const opendict::ParadigmTable& table, const std::string& where) {
  const std::uint8_t pos = c.codes[0];
  // Only components with an A key in an inflecting class are checked.
  if (c.code_a.empty() || (pos != 'n' && pos != 'a' && pos != 'v' && pos != 'w')) return;
  const std::string key = russian_keys::KeyText(c.code_a);
  const ParadigmUnit rows = table.RowsOf(key);  // the row found points into it
  const opendict::ParadigmRow* row = russian_keys::CitationRow(rows, pos, c.codes[1]);
  // Without a citation row, or with a citation ending written "-", there is no form to build and
  // check.
  if (row == nullptr || row->endings[0] == "-") return;
  const std::string written = EncodeUtf8(c.word);
  const std::string citation = written + row->endings[0];
  // A 'w' word is looked up as a verb.
  const char want = static_cast<char>(pos == 'w' ? 'v' : pos);
  // Any word of that spelling will do (ты is a pronoun, not a noun).
  if (!lexicon.Lemma(citation).empty() || opendict::CodeRussianWord(lexicon, citation, want).pos != 0) return;
  // A word the lexicon does not know in this class (a name, a made stem)
  // cannot be checked.
  const char found = opendict::CodeRussianWord(lexicon, written, want).pos;
  // Only a word the lexicon knows as written in the wanted class reaches the refusal; a 'w' found
  // for a wanted verb counts too.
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

// Derivation failures become warnings prefixed with the source location, whereas CheckKey failures
// throw.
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
      // Each location is the source name and the group's or item's own line, so warnings and
      // errors point to the line that caused them.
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
