#include "tools/opendict/dictd.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/opendict/text.h"

namespace opendict {

namespace {

bool DictdNumber(std::string_view s, std::uint64_t& v) {
  static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  v = 0;
  if (s.empty() || s.size() > 10) return false;
  for (char c : s) {
    const std::size_t d = kDigits.find(c);
    if (d == std::string_view::npos) return false;
    v = v * 64 + d;
  }
  return true;
}

// The number a line of senses opens with ("2. идти"), 0 when none.
int SenseNumber(std::string_view line) {
  const std::string s = Trim(line);
  int n = 0;
  std::size_t i = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) n = n * 10 + (s[i++] - '0');
  return i > 0 && i < s.size() && s[i] == '.' ? n : 0;
}

// Strips stress marks and a leading or trailing sense number.
std::string CleanLine(std::string_view line) {
  std::u32string w = Decode(line);
  w.erase(std::remove_if(w.begin(), w.end(), [](char32_t c) { return c == 0x301 || c == 0x300; }), w.end());
  std::string s = Trim(Encode(w));
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  while (i < s.size() && is_digit(s[i])) ++i;
  if (i > 0 && i < s.size() && s[i] == '.') s = Trim(std::string_view(s).substr(i + 1));
  std::size_t j = s.size();
  if (j > 0 && s[j - 1] == '.') {
    std::size_t k = j - 1;
    while (k > 0 && is_digit(s[k - 1])) --k;
    if (k < j - 1 && (k == 0 || s[k - 1] == ' ')) s = Trim(std::string_view(s).substr(0, k));
  }
  return s;
}

// Whether the first line of an entry's senses bears a label of the German-
// English dictionary that names a region, not the whole language.
bool HasDatedLabel(std::string_view body) {
  std::string_view first = body.substr(0, body.find('\n'));
  while (true) {
    const std::size_t open = first.find_first_not_of(' ');
    if (open == std::string_view::npos || first[open] != '[') return false;
    const std::size_t close = first.find(']', open);
    if (close == std::string_view::npos) return false;
    const std::string_view label = first.substr(open, close - open + 1);
    for (std::string_view dated : {"[obs.]", "[archaic]", "[poet.]", "[dated]", "[rare]", "[veraltet]", "[veraltend]",
                                   "[altertümlich]", "[selten]"}) {
      if (label == dated) return true;
    }
    first = first.substr(close + 1);
  }
}

bool HasRegionLabel(std::string_view body) {
  const std::string_view first = body.substr(0, body.find('\n'));
  for (std::string_view label : {"[Ös.]", "[Schw.]", "[Süddt.]", "[Norddt.]", "[Ostdt.]", "[Bayr.]", "[BW]"}) {
    if (first.find(label) != std::string_view::npos) return true;
  }
  return false;
}

// A label the bilingual dictionary writes among a translation's words, no
// part of it: the aspect (увидеть св снова, защищать нсв).
bool IsGrammaticalLabel(std::string_view word) {
  return word == "св" || word == "нсв" || word == "сов." || word == "несов.";
}

// A label of register in the German explanations of the German-Russian
// dictionary: a sense seldom met in everyday text.
bool IsRegisterLabel(std::string_view label) {
  for (std::string_view l : {"selten", "veraltet", "veraltend", "altertümlich", "archaisch", "historisch", "gehoben",
                             "dichterisch", "poetisch", "regional", "landschaftlich", "mundartlich", "österreichisch",
                             "schweizerisch", "süddeutsch", "norddeutsch", "ostdeutsch", "salopp", "derb", "vulgär",
                             "Jargon", "Slang", "Jugendsprache", "fachsprachlich"}) {
    if (label == l) return true;
  }
  return false;
}

}  // namespace

std::vector<int> MarkedSenses(std::string_view body) {
  // Per sense: its explanations, and those that open with a label. A number
  // alone on its line opens another explanation of the same translations
  // (Ross: 2. конь, a horse, and " 3." the chess piece).
  std::map<int, std::pair<int, int>> explained;
  int sense = 0;
  bool awaited = false;
  for (const std::string& raw : Split(body, '\n')) {
    const std::string line = Trim(raw);
    if (const int n = SenseNumber(line); n > 0) {
      if (HasCyrillic(Decode(line))) sense = n;
      awaited = true;
      continue;
    }
    if (!awaited || line.empty() || HasCyrillic(Decode(line)) || !HasLatin(Decode(line))) continue;
    awaited = false;
    bool marked = false;
    // Each part of what stands before the colon is a label of its own
    // ("Plural selten" is grammar, not register).
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && colon <= 80) {
      std::string labels = line.substr(0, colon);
      std::replace(labels.begin(), labels.end(), ';', ',');
      for (const std::string& part : Split(labels, ',')) marked = marked || IsRegisterLabel(Trim(part));
    }
    std::pair<int, int>& e = explained[sense];
    ++e.first;
    e.second += marked ? 1 : 0;
  }
  // A translation is of a register where every explanation of it says so.
  std::vector<int> out;
  for (const auto& [n, e] : explained) {
    if (n > 0 && e.second == e.first) out.push_back(n);
  }
  return out;
}

std::vector<std::string> SplitTranslations(std::string_view body, std::vector<int>* senses) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  int sense = 0;
  for (const std::string& raw : Split(body, '\n')) {
    if (const int n = SenseNumber(raw); n > 0) sense = n;
    const std::string line = CleanLine(raw);
    const std::u32string w = Decode(line);
    if (!HasCyrillic(w) || HasLatin(w)) continue;
    std::string plain;
    int depth = 0;
    for (char c : line) {  // parenthesised notes are dropped
      if (c == '(')
        ++depth;
      else if (c == ')')
        depth = std::max(0, depth - 1);
      else if (depth == 0)
        plain.push_back(c == ';' ? ',' : c);
    }
    for (const std::string& part : Split(plain, ',')) {
      // Its words, single blanks between, labels left out.
      std::string u;
      for (const std::string& raw_word : Split(part, ' ')) {
        const std::string word = Trim(raw_word);
        if (word.empty() || IsGrammaticalLabel(word)) continue;
        u += (u.empty() ? "" : " ") + word;
      }
      if (u.empty() || !HasCyrillic(Decode(u)) || !seen.insert(u).second) continue;
      out.push_back(u);
      if (senses != nullptr) senses->push_back(sense);
    }
  }
  return out;
}

std::vector<DictdEntry> ReadDictd(std::string_view index, std::string_view text, bool latin) {
  std::vector<DictdEntry> out;
  std::set<std::pair<std::uint64_t, std::uint64_t>> read;
  for (const std::string& line : Split(index, '\n')) {
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 3 || f[0].starts_with("00database") || f[0].starts_with("00-database")) continue;
    std::uint64_t off = 0, len = 0;
    if (!DictdNumber(f[1], off) || !DictdNumber(Trim(f[2]), len) || off + len > text.size()) continue;
    if (!read.insert({off, len}).second) continue;
    const std::string_view body = text.substr(off, len);
    const std::size_t nl = body.find('\n');
    const std::string_view head = body.substr(0, nl);
    DictdEntry e;
    e.size = body.size();
    // The headword runs up to the pronunciation or the part of speech.
    std::size_t end = head.find(" /");
    end = std::min(end, head.find(" <"));
    e.headword = Trim(head.substr(0, end));
    const std::size_t lt = head.rfind('<'), gt = head.rfind('>');
    if (lt != std::string_view::npos && gt != std::string_view::npos && gt > lt) {
      const std::vector<std::string> tags = Split(head.substr(lt + 1, gt - lt - 1), ',');
      // The part of speech is the first tag that is no gender (Ding writes
      // <fem, n, sg>).
      for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::string t = Trim(tags[i]);
        if (t == "masc" || t == "fem" || t == "neut")
          e.gender = t;
        else if (e.pos.empty())
          e.pos = t;
      }
    }
    if (nl != std::string_view::npos) {
      e.translations = latin ? LatinTranslations(body.substr(nl + 1)) : SplitTranslations(body.substr(nl + 1), &e.senses);
      e.regional = latin && HasRegionLabel(body.substr(nl + 1));
      e.dated = latin && HasDatedLabel(body.substr(nl + 1));
      if (!latin) e.marked_senses = MarkedSenses(body.substr(nl + 1));
    }
    if (!e.headword.empty()) out.push_back(std::move(e));
  }
  return out;
}

}  // namespace opendict
