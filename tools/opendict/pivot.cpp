/*
 * Builds Russian translations for German headwords by pivoting through other languages whose words
 * are written in Latin letters. ReadMueller turns a dictd index and text into a map from such a
 * word or phrase to Russian words. Agreement::AddLanguage merges, under each language name,
 * German-to-X entries with that X-to-Russian map. Reach and its wrappers count how many languages
 * and X words lead from a German word to each Russian word. Entries keeps German words that at
 * least two languages carry and gives them only the Russian words that at least two languages
 * agree on.
 */
#include "tools/opendict/pivot.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "tools/opendict/text.h"
#include "tools/opendict/word_partners.h"

namespace opendict {

namespace {

// Folds capitals to small letters for ASCII, 0xC0–0xDE except 0xD7, the Latin Extended-A ranges
// where the capital is the even (or, in two ranges, odd) member of a pair, and А–Я; Ё and ё both
// become е, and anything else is returned unchanged. Example: 0x104 is even, so it becomes 0x105;
// 0x139 is odd, so it becomes 0x13A.
char32_t Lower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if ((c >= 0x100 && c < 0x138 && c % 2 == 0) || (c >= 0x139 && c < 0x149 && c % 2 == 1) ||
      (c >= 0x14A && c < 0x178 && c % 2 == 0) || (c >= 0x179 && c < 0x17F && c % 2 == 1))
    return c + 1;
  if (c >= U'А' && c <= U'Я') return c + 0x20;
  if (c == U'Ё' || c == U'ё') return U'е';
  return c;
}

// Combining accents such as 0x301 count as neither Cyrillic nor Latin here; Latin excludes only
// 0xD7 and 0xF7 inside 0xC0–0x24F.
bool Cyrillic(char32_t c) { return (c >= 0x400 && c <= 0x4FF); }
bool Latin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7); }

std::u32string LowerText(std::u32string w) {
  for (char32_t& c : w) c = Lower(c);
  return w;
}

// Drops what stands between the brackets of each pair (notes, grammar,
// pronunciation), nested or not; a closing bracket without its opening one
// stays (Mueller's "1)").
std::u32string WithoutNotes(std::u32string_view s) {
  std::u32string out;
  int depth = 0;
  for (char32_t c : s) {
    // All four bracket kinds share one depth counter, so "(a]" also closes. Removing a note can
    // leave a double blank ("go (went) away" gives "go  away"), which Squeeze later collapses.
    if (c == '(' || c == '[' || c == '{' || c == '<')
      ++depth;
    else if ((c == ')' || c == ']' || c == '}' || c == '>') && depth > 0)
      --depth;
    else if (depth == 0)
      out.push_back(c);
  }
  return out;
}

// Blanks collapsed and trimmed.
std::u32string Squeeze(std::u32string_view s) {
  std::u32string out;
  for (char32_t c : s) {
    if (c == ' ' || c == '\t') {
      // Tabs turn into single spaces, and leading blanks are dropped because nothing precedes
      // them: "\t a  b " gives "a b".
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Counts spaces plus one, so it is exact only on squeezed text; empty text has 0 words.
std::size_t Words(std::u32string_view s) { return s.empty() ? 0 : 1 + std::count(s.begin(), s.end(), U' '); }

// An X word or phrase of Latin letters (apostrophes and hyphens inside), up
// to four words; an English infinitive without "to".
std::string LatinKey(std::u32string_view raw) {
  // Lowering comes before the "to " check, so "To Go" becomes "go".
  std::u32string s = LowerText(Squeeze(raw));
  if (s.starts_with(U"to ")) s = s.substr(3);
  if (s.empty() || Words(s) > 4) return {};
  for (char32_t c : s) {
    // A digit, period or any other symbol rejects the whole phrase; callers treat the empty result
    // as having no key.
    if (!Latin(c) && c != ' ' && c != '-' && c != '\'') return {};
  }
  return Encode(s);
}

// Russian words of a list "сила, мощь" (up to four words each).
void AddRussian(std::u32string_view list, std::vector<std::string>& out) {
  std::u32string part;
  // Each comma-separated part is squeezed and then kept only if it is Cyrillic letters, spaces and
  // hyphens, up to four words.
  const auto flush = [&] {
    const std::u32string s = Squeeze(part);
    part.clear();
    if (s.empty() || Words(s) > 4) return;
    for (char32_t c : s) {
      if (!Cyrillic(c) && c != ' ' && c != '-') return;
    }
    // The folded key is deduplicated against out, which may already hold words from earlier
    // segments of the same article.
    std::string k = RussianKey(Encode(s));
    if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(std::move(k));
  };
  for (char32_t c : list) {
    if (c == ',')
      flush();
    else
      part.push_back(c);
  }
  // Flushes the text after the last comma, or the whole list when it has no comma.
  flush();
}

// True for "12. text": at least one digit, a period, then a space. "1." alone and "a. b" are
// false.
bool OpensSense(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  return i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ';
}

// Reads a dictd base-64 number, most significant digit first: "BA" is 1*64+0 = 64, and an empty
// string is 0. Any character outside the alphabet gives all ones, which then fails the bounds
// check in ReadMueller.
std::uint64_t DictdNumber(std::string_view s) {
  static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::uint64_t v = 0;
  for (char c : s) {
    const std::size_t d = kDigits.find(c);
    if (d == std::string_view::npos) return ~std::uint64_t{0};
    v = v * 64 + d;
  }
  return v;
}

}  // namespace

// Makes stressed and plain spellings meet: ё→е, Ё→Е, and combining acute and grave accents are
// removed. Letter case is otherwise kept.
std::string RussianKey(std::string_view word) {
  std::u32string w = Decode(word);
  for (char32_t& c : w) c = c == U'ё' ? U'е' : c == U'Ё' ? U'Е' : c;
  w.erase(std::remove_if(w.begin(), w.end(), [](char32_t c) { return c == 0x301 || c == 0x300; }), w.end());
  return Encode(w);
}

// Only a leading "sich " is stripped: "sich waschen" gives "waschen", while "sich" alone stays as
// it is.
std::string GermanKey(std::string_view headword) {
  return std::string(headword.starts_with("sich ") ? headword.substr(5) : headword);
}

// Reads the first non-empty line and any later line that opens a sense number, skipping the rest.
// It turns semicolons into commas and keys each piece, keeping the first occurrence in order: "1.
// aller, marcher 2." yields aller and marcher.
std::vector<std::string> LatinTranslations(std::string_view body) {
  std::vector<std::string> out;
  bool first = true;
  for (const std::string& line : Split(body, '\n')) {
    if (line.empty()) continue;
    const bool take = first || OpensSense(line);
    first = false;
    if (!take) continue;
    std::u32string s = WithoutNotes(Decode(line));
    // The sense numbers a line opens or closes with (1. aller, marcher 2.).
    std::u32string plain;
    for (char32_t c : s) plain.push_back(c == ';' ? U',' : c);
    for (const std::string& part : Split(Encode(plain), ',')) {
      std::string t = Trim(part);
      while (!t.empty() && ((t.back() >= '0' && t.back() <= '9') || t.back() == '.')) t.pop_back();
      std::size_t i = 0;
      while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) ++i;
      // Trimmed again because cutting "1." from "1. aller" leaves a leading blank.
      const std::string key = LatinKey(Decode(Trim(t.substr(i))));
      if (!key.empty() && std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
    }
  }
  return out;
}

// Each index line must have three tab fields: headword, offset and length. Entries starting with
// "00database" or "00-database" are skipped. The result maps an English key to Russian keys, from
// the article's headword and from multi-word example phrases.
std::unordered_map<std::string, std::vector<std::string>> ReadMueller(std::string_view index, std::string_view text) {
  std::unordered_map<std::string, std::vector<std::string>> out;
  std::set<std::uint64_t> read;
  for (const std::string& line : Split(index, '\n')) {
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 3 || f[0].starts_with("00database") || f[0].starts_with("00-database")) continue;
    const std::uint64_t off = DictdNumber(f[1]), len = DictdNumber(Trim(f[2]));
    // The check is written as len > size - off so it cannot overflow. Several index lines pointing
    // at one offset read that article only once.
    if (off > text.size() || len > text.size() - off || !read.insert(off).second) continue;
    const std::string_view body = text.substr(off, len);
    // The body's first line is its headword; a body with no newline has no senses and is skipped.
    const std::size_t nl = body.find('\n');
    if (nl == std::string_view::npos) continue;
    const std::string head = LatinKey(Decode(Trim(body.substr(0, nl))));
    if (head.empty()) continue;
    std::u32string joined;
    // Newlines become spaces before notes are dropped, so a bracket opened on one line can close
    // on the next.
    for (char32_t c : Decode(body.substr(nl + 1))) joined.push_back(c == '\n' ? U' ' : c);
    joined = WithoutNotes(joined);
    // Segments: between semicolons and sense marks (1), 2., _n., _тех.).
    std::vector<std::u32string> segments(1);
    std::u32string word;
    // A mark is a word starting with '_' or a word of at least two characters whose last is ')' or
    // '.' and whose others are all digits. "1)" and "12." are marks; "1" and "a)" are not. A mark
    // opens a new segment and is itself dropped.
    const auto end_word = [&] {
      const bool mark = (!word.empty() && word.front() == '_') ||
                        (word.size() >= 2 && (word.back() == ')' || word.back() == '.') &&
                         std::all_of(word.begin(), word.end() - 1, [](char32_t c) { return c >= '0' && c <= '9'; }));
      if (mark) {
        segments.emplace_back();
      } else if (!word.empty()) {
        if (!segments.back().empty()) segments.back().push_back(' ');
        segments.back() += word;
      }
      word.clear();
    };
    for (char32_t c : joined) {
      if (c == ' ' || c == '\t') {
        end_word();
      } else if (c == ';' || c == ':') {
        end_word();
        // Semicolons and colons also close a segment; the empty segments this can leave are
        // skipped below because they hold no Cyrillic.
        segments.emplace_back();
      } else {
        word.push_back(c);
      }
    }
    end_word();
    for (const std::u32string& seg : segments) {
      const auto cyr = std::find_if(seg.begin(), seg.end(), Cyrillic);
      if (cyr == seg.end()) continue;
      // A segment with Cyrillic and no Latin letter is a translation list for the headword.
      // out[head] is created even if no part of it passes AddRussian.
      if (std::none_of(seg.begin(), seg.end(), Latin)) {
        AddRussian(seg, out[head]);
        continue;
      }
      // An example: the English phrase, then its Russian words.
      const std::u32string russian(cyr, seg.end());
      // A mixed segment is used only when everything from its first Cyrillic letter on has no
      // Latin letter.
      if (std::any_of(russian.begin(), russian.end(), Latin)) continue;
      const std::string english = LatinKey(std::u32string(seg.begin(), cyr));
      // Only phrases of two or more words are keyed, so "make up составлять" adds составлять under
      // "make up", while a one-word English part is ignored.
      if (!english.empty() && english.find(' ') != std::string::npos) AddRussian(russian, out[english]);
    }
  }
  return out;
}

void Agreement::AddLanguage(const std::string& name, const std::vector<DictdEntry>& german,
                            const std::unordered_map<std::string, std::vector<std::string>>& russian) {
  // Calling again with the same name merges into the existing language.
  Language& l = languages_[name];
  for (const DictdEntry& e : german) {
    // Some write no class: a word in small letters may be the verb.
    if (GermanKey(e.headword) != e.headword)
      l.verbs_with_sich.insert(e.headword);
    else if (e.pos == "v" || (e.pos.empty() && !e.headword.empty() && e.headword[0] >= 'a' && e.headword[0] <= 'z'))
      l.verbs_without.insert(e.headword);
    // Each counter pair holds flagged entries and all entries per language, key and pos. They are
    // counted before the translation check, so entries without translations count too.
    std::pair<int, int>& regional = regional_[name + '\t' + GermanKey(e.headword) + '\t' + e.pos];
    regional.first += e.regional ? 1 : 0;
    ++regional.second;
    std::pair<int, int>& dated = dated_[name + '\t' + GermanKey(e.headword) + '\t' + e.pos];
    dated.first += e.dated ? 1 : 0;
    ++dated.second;
    if (e.translations.empty()) continue;
    // Records languages that give this word with translations but no class; Carriers uses this for
    // nouns.
    if (e.pos.empty()) unclassed_[GermanKey(e.headword)].insert(name);
    // Keyed by GermanKey, so "sich waschen" and "waschen" share one list; order of first
    // appearance is kept for MainSenseReached.
    std::vector<std::string>& xs = l.german[GermanKey(e.headword)];
    for (const std::string& x : e.translations) {
      if (std::find(xs.begin(), xs.end(), x) == xs.end()) xs.push_back(x);
    }
    const std::string key = GermanKey(e.headword) + '\t' + e.pos;
    GermanWord& w = german_words_[key];
    // The first entry fixes the headword as spelled; a later entry only fills a missing gender.
    if (w.headword.empty()) w = {e.headword, e.pos, e.gender, 0};
    if (w.gender.empty()) w.gender = e.gender;
    // carried_ makes languages count each language name once per key and pos, even across repeated
    // calls.
    if (carried_[key].insert(name).second) ++w.languages;
  }
  for (const auto& [x, rs] : russian) {
    // Merged without duplicates in first-seen order; MainSenseReached takes the leading words of
    // these lists.
    std::vector<std::string>& to = l.russian[x];
    for (const std::string& r : rs) {
      if (std::find(to.begin(), to.end(), r) == to.end()) to.push_back(r);
    }
  }
}

std::map<std::string, Agreement::Support> Agreement::Reach(const std::string& german_headword,
                                                          bool partners_too) const {
  const std::string key = GermanKey(german_headword);
  std::vector<std::map<std::string, int>> per_language;  // Russian key -> X words leading to it
  std::set<std::string> all;
  for (const auto& [name, l] : languages_) {
    const auto it = l.german.find(key);
    if (it == l.german.end()) continue;
    // seen[r] is the number of this language's X words that lead to r.
    std::map<std::string, int>& seen = per_language.emplace_back();
    for (const std::string& x : it->second) {
      const auto jt = l.russian.find(x);
      if (jt == l.russian.end()) continue;
      for (const std::string& r : jt->second) {
        ++seen[r];
        all.insert(r);
      }
    }
  }
  std::map<std::string, std::vector<std::string>> partners;
  for (const std::string& r : all) {
    for (const bool perfective : {false, true}) {
      // Without partners_too the map stays empty, so each language counts only what it reaches
      // directly.
      if (!partners_too) break;
      for (const std::string& p : AspectPartnerSpellings(r, perfective)) {
        if (p != r && all.count(p) != 0) partners[r].push_back(p);
      }
    }
  }
  std::map<std::string, Support> out;
  for (const std::map<std::string, int>& seen : per_language) {
    // Each count also goes to r's partners in this language. Example: A reaches r through 2 X
    // words, and B reaches partner p through 1. Then r and p each get 2 languages and 3 words.
    std::map<std::string, int> with_partners = seen;
    for (const auto& [r, n] : seen) {
      const auto it = partners.find(r);
      if (it == partners.end()) continue;
      for (const std::string& p : it->second) with_partners[p] += n;
    }
    for (const auto& [r, n] : with_partners) {
      ++out[r].languages;
      out[r].words += n;
    }
  }
  return out;
}

std::map<std::string, int> Agreement::ReachedThroughWords(const std::string& german_headword) const {
  std::map<std::string, int> out;
  // Counts X words, with no aspect partners merged.
  for (const auto& [r, s] : Reach(german_headword, false)) out[r] = s.words;
  return out;
}

// Unions, over every language with the word, the first russian_words Russian words of each of its
// first x_words X translations; zero for either gives an empty set.
std::set<std::string> Agreement::MainSenseReached(const std::string& german_headword, std::size_t x_words,
                                                  std::size_t russian_words) const {
  std::set<std::string> out;
  for (const auto& [name, l] : languages_) {
    const auto it = l.german.find(GermanKey(german_headword));
    if (it == l.german.end()) continue;
    for (std::size_t i = 0; i < it->second.size() && i < x_words; ++i) {
      const auto jt = l.russian.find(it->second[i]);
      if (jt == l.russian.end()) continue;
      for (std::size_t k = 0; k < jt->second.size() && k < russian_words; ++k) out.insert(jt->second[k]);
    }
  }
  return out;
}

std::map<std::string, int> Agreement::Reached(const std::string& german_headword, bool partners_too) const {
  std::map<std::string, int> out;
  // Counts languages, optionally with aspect partners merged.
  for (const auto& [r, s] : Reach(german_headword, partners_too)) out[r] = s.languages;
  return out;
}

bool Agreement::Dated(const std::string& headword, const std::string& pos) const {
  for (const auto& [name, l] : languages_) {
    const auto it = dated_.find(name + '\t' + GermanKey(headword) + '\t' + pos);
    // True when, in some language, every entry for this key and pos was flagged dated.
    if (it != dated_.end() && it->second.first > 0 && it->second.first == it->second.second) return true;
  }
  return false;
}

bool Agreement::Regional(const std::string& headword, const std::string& pos) const {
  for (const auto& [name, l] : languages_) {
    const auto it = regional_.find(name + '\t' + GermanKey(headword) + '\t' + pos);
    if (it != regional_.end() && it->second.first > 0 && it->second.first == it->second.second) return true;
  }
  return false;
}

// Copies are returned in german_words_ key order.
std::vector<Agreement::GermanWord> Agreement::GermanWords() const {
  std::vector<GermanWord> out;
  for (const auto& [k, w] : german_words_) out.push_back(w);
  return out;
}

// Counts languages giving the word in this class. For a capitalised noun, it adds each language
// that gave the key with no class and does not already carry it as a noun. Example: a noun carried
// by one language and listed unclassed by another counts 2.
int Agreement::Carriers(const GermanWord& w) const {
  const std::string key = GermanKey(w.headword);
  const auto it = unclassed_.find(key);
  if (it == unclassed_.end() || key.empty()) return w.languages;
  // German writes its nouns with a capital; a word in small letters may be
  // of any other class, so it counts for none.
  const char32_t first = Decode(key).front();
  // A first letter that Lower leaves unchanged counts as small, so letters outside its table never
  // count as capitals.
  if (w.pos != "n" || Lower(first) == first) return w.languages;
  const auto jt = carried_.find(key + '\t' + w.pos);
  int n = w.languages;
  for (const std::string& name : it->second) n += jt == carried_.end() || jt->second.count(name) == 0;
  return n;
}

// Walks the ordered keys "key\tpos" from lower_bound onward. Any class other than none, "adv" or
// "Adverb" counts as another class.
bool Agreement::OfOtherClass(const std::string& key) const {
  for (auto it = german_words_.lower_bound(key + '\t'); it != german_words_.end() && it->first.starts_with(key + '\t');
       ++it) {
    const std::string& pos = it->second.pos;
    if (!pos.empty() && pos != "adv" && pos != "Adverb") return true;
  }
  return false;
}

// Sets "adv" on unclassed one-word entries when some language gave the exact headword as an adverb
// and none gave it another class. Returns how many entries changed.
int Agreement::GiveAdverbClass(std::vector<DictdEntry>& entries) const {
  int given = 0;
  for (DictdEntry& e : entries) {
    if (!e.pos.empty() || e.headword.empty() || e.headword.find(' ') != std::string::npos) continue;
    const auto it = german_words_.find(e.headword + "\tadv");
    if (it == german_words_.end() || OfOtherClass(e.headword)) continue;
    e.pos = "adv";
    ++given;
  }
  return given;
}

// Prefixes "sich " to a one-word verb when at least two of the named languages list "sich " plus
// it and none lists the bare verb. Unknown names are skipped. Returns the number changed.
int Agreement::GiveReflexiveMark(std::vector<DictdEntry>& entries, const std::vector<std::string>& languages) const {
  int given = 0;
  for (DictdEntry& e : entries) {
    if (e.pos != "v" || e.headword.find(' ') != std::string::npos) continue;
    int with_sich = 0;
    bool without = false;
    for (const std::string& name : languages) {
      const auto it = languages_.find(name);
      if (it == languages_.end()) continue;
      with_sich += it->second.verbs_with_sich.count("sich " + e.headword) != 0;
      without = without || it->second.verbs_without.count(e.headword) != 0;
    }
    if (with_sich < 2 || without) continue;
    e.headword = "sich " + e.headword;
    ++given;
  }
  return given;
}

// Unlike GiveReflexiveMark, one named language listing the "sich " form is enough here.
bool Agreement::HasReflexiveUse(const std::string& headword, const std::vector<std::string>& languages) const {
  for (const std::string& name : languages) {
    const auto it = languages_.find(name);
    if (it != languages_.end() && it->second.verbs_with_sich.count("sich " + headword) != 0) return true;
  }
  return false;
}

// Returns agreed entries only for German words the direct entries lack in that class, sorted by
// carriers, most first.
std::vector<DictdEntry> Agreement::Entries(const std::vector<DictdEntry>& direct) const {
  std::set<std::string> have, direct_words;
  for (const DictdEntry& e : direct) {
    have.insert(GermanKey(e.headword) + '\t' + e.pos);
    direct_words.insert(GermanKey(e.headword));
  }
  std::vector<std::pair<int, DictdEntry>> found;
  for (const auto& [k, w] : german_words_) {
    const std::string key = GermanKey(w.headword);
    // An adverb only where the pair has the word in no class and no third
    // language gives it another: most German adjectives serve as adverbs
    // too, and the adjective says it; a conjunction or preposition (indem,
    // jenseits) is the rules'.
    const int carriers = Carriers(w);
    // have.insert runs last, so only words that pass every other test are recorded. It also keeps
    // one entry per key and class.
    if (carriers < 2 || (w.pos != "n" && w.pos != "v" && w.pos != "adj" && w.pos != "adv") ||
        (w.pos == "n" && w.gender.empty()) || (w.pos == "adv" && (direct_words.count(key) != 0 || OfOtherClass(key))) ||
        key.empty() || key.find(' ') != std::string::npos || !have.insert(key + '\t' + w.pos).second)
      continue;
    // With no pair to follow, a language that reaches a verb's other aspect
    // reaches the verb: one gives происходить, another произойти. Among
    // equals the one more X words lead to (Benutzung: use, usage and
    // utilisation to использование, usage alone to обычай).
    std::vector<std::tuple<int, int, std::string>> agreed;
    for (const auto& [r, support] : Reach(w.headword, true)) {
      // The values are negated so an ascending sort puts most languages first, then most X words,
      // then spelling.
      if (support.languages >= 2) agreed.emplace_back(-support.languages, -support.words, r);
    }
    if (agreed.empty()) continue;
    std::sort(agreed.begin(), agreed.end());
    DictdEntry e;
    e.headword = w.headword;
    e.pos = w.pos;
    e.gender = w.gender;
    e.agreed = true;
    // A verb's other aspect is its partner, which the build adds beside it,
    // not a sense of its own; of the two the imperfective stands for both
    // (объяснять, not объяснить), as the present needs it.
    std::set<std::string> partners, listed;
    for (const auto& [n, words, r] : agreed) listed.insert(r);
    // Each candidate already covered as a partner is skipped. Otherwise the first spelling from
    // AspectPartnerSpellings(r, true) that is also listed stands in for r. Then r, that spelling
    // and all their partner spellings of either aspect are marked as covered.
    for (const auto& [n, words, r] : agreed) {
      if (partners.count(r) != 0) continue;
      std::string main = r;
      for (const std::string& p : AspectPartnerSpellings(r, true)) {
        if (listed.count(p) != 0) {
          main = p;
          break;
        }
      }
      e.translations.push_back(main);
      for (const std::string& verb : {r, main}) {
        partners.insert(verb);
        for (const bool perfective : {false, true}) {
          for (const std::string& p : AspectPartnerSpellings(verb, perfective)) partners.insert(p);
        }
      }
    }
    found.emplace_back(-carriers, std::move(e));
  }
  // The stable sort keeps german_words_ key order among equal carrier counts.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DictdEntry> out;
  for (auto& [n, e] : found) out.push_back(std::move(e));
  return out;
}

}  // namespace opendict
