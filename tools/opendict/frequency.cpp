/*
 * Counts Russian word forms in the running text of a dictd dictionary and sums them over a lemma's
 * forms. AddRussianText reads each entry once through ForEachEntry, splits the decoded text into
 * runs of Russian letters, lowers them with ё folded to е and adds them to the shared map. Russian
 * reads one form from that map, and RussianLemma expands a lemma into its lexicon forms of the
 * wanted class before summing. Text must be added before queries, which give 0 while the map is
 * empty.
 */
#include "tools/opendict/frequency.h"

#include <cstdint>
#include <set>

#include "tools/opendict/text.h"

namespace opendict {

namespace {

// Each character is a digit by its place in the alphabet: "BA" is 1 * 64 + 0 = 64; an empty field
// gives false.
bool DictdOffset(std::string_view s, std::uint64_t& v) {
  static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  v = 0;
  for (const char c : s) {
    const std::size_t d = kDigits.find(c);
    if (d == std::string_view::npos) return false;
    v = v * 64 + d;
  }
  return !s.empty();
}

// Each entry's text once, in index order, without dictd's own entries.
template <typename F>
void ForEachEntry(std::string_view index, std::string_view text, F&& f) {
  std::set<std::uint64_t> read;
  for (const std::string& line : Split(index, '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() != 3 || fields[0].starts_with("00database") || fields[0].starts_with("00-database")) continue;
    std::uint64_t off = 0, len = 0;
    // The bound is tested as len > size - off so that off + len cannot overflow; entries are kept
    // apart by offset alone.
    if (!DictdOffset(fields[1], off) || !DictdOffset(Trim(fields[2]), len) || off > text.size() ||
        len > text.size() - off || !read.insert(off).second)
      continue;
    f(text.substr(off, len));
  }
}

bool RussianLetter(char32_t c) { return (c >= U'а' && c <= U'я') || (c >= U'А' && c <= U'Я') || c == U'ё' || c == U'Ё'; }

char32_t LowerRussian(char32_t c) {
  // Cyrillic capitals А to Я lie 0x20 below а to я, so one addition lowers them.
  if (c >= U'А' && c <= U'Я') return c + 0x20;
  if (c == U'Ё' || c == U'ё') return U'е';
  return c;
}

}  // namespace

void TextCounts::AddRussianText(std::string_view index, std::string_view text) {
  ForEachEntry(index, text, [&](std::string_view body) {
    std::u32string word;
    // A word after _ is a label (_уст., _мор., _разг.), no word of the text.
    bool label = false;
    char32_t before = 0;
    const auto flush = [&] {
      // One-letter words such as в, с and и are not counted.
      if (word.size() > 1 && !label) ++russian_[Encode(word)];
      word.clear();
    };
    for (const char32_t c : Decode(body)) {
      if (RussianLetter(c)) {
        // The flag is set from the character just before a word's first letter, so in _уст. the
        // word уст is skipped.
        if (word.empty()) label = before == '_';
        word.push_back(LowerRussian(c));
      } else if (c != 0x301 && c != 0x300) {  // a stress mark stands inside the word
        flush();
      }
      before = c;
    }
    flush();
  });
}

int TextCounts::Russian(const std::string& form) const {
  const auto it = russian_.find(form);
  return it == russian_.end() ? 0 : it->second;
}

int TextCounts::RussianLemma(const RussianLexicon& lexicon, const std::string& lemma, char pos) const {
  // 'v' and 'w' both want the infinitive's lexeme; any other pos, 0 included, leaves want null and
  // accepts every lexeme.
  const char* want = pos == 'n' ? "NOUN" : pos == 'a' ? "ADJF" : pos == 'v' || pos == 'w' ? "INFN" : nullptr;
  std::set<std::string> forms;
  const std::vector<RuLexeme> lexemes = lexicon.Lemma(PlainYo(lemma));
  if (lexemes.empty()) return Russian(PlainYo(lemma));
  for (const RuLexeme& l : lexemes) {
    if (l.paradigm == nullptr || l.paradigm->forms.empty()) continue;
    if (want != nullptr && l.paradigm->forms[0].grammemes.count(want) == 0) continue;
    for (const RuForm& f : l.paradigm->forms) {
      // Prefixed forms are left out, and the set counts a form that several cases or lexemes share
      // only once.
      if (!f.prefixed) forms.insert(PlainYo(l.stem + f.suffix));
    }
  }
  int n = 0;
  for (const std::string& f : forms) n += Russian(f);
  return n;
}

// Any positive count ranks 1, so the class tells only used words from unused ones.
int FrequencyClass(int count) { return count > 0 ? 1 : 0; }

}  // namespace opendict
