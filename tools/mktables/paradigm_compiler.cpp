/*
 * Compiles a line-based paradigm source into three byte tables: the ending list, the generation
 * rows and the analysis rows. Run feeds the source line by line to Line, which opens or reopens a
 * group, sets its form features, records an extra analysis row, or adds a paradigm row to the
 * current group. Only after every line does Emit sort groups and rows, derive one analysis row per
 * given form, add the extra rows and their е-spelled copies, and number the distinct endings. The
 * three tables refer to endings by those numbers. All text is converted to Windows-1251 first, so
 * keys, selectors and endings compare and sort as bytes.
 */
#include "tools/mktables/paradigm_compiler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "dictfile/inflection_tables.h"

namespace mktables {

namespace {

// Capacities of the module's tables.
constexpr std::size_t kMaxEndings = mireld::kEndingCapacity;
constexpr std::size_t kMaxRows = mireld::kParadigmRowCapacity;
constexpr std::size_t kMaxGroups = mireld::kParadigmGroupCapacity;
constexpr std::size_t kMaxArmokRows = mireld::kArmokRowCapacity;
// A row gives at most eleven forms, and armoks stores one 16-bit ending number for each.
constexpr int kForms = 11;

// Key and selector identify a row within its group; forms[k] holds form k+1's ending in
// Windows-1251, an empty string for the "_" ending.
struct Row {
  std::string key;
  char selector;
  std::optional<std::string> forms[kForms];  // empty optional: no such form
  int line;
};

// features[k] is form k+1's pair and must be set before any row of the group gives that form.
struct Group {
  std::string key;
  std::optional<std::string> features[kForms];  // two characters, 's' = the selector
  std::vector<Row> rows;
  int line;
};

// One armok row: an ending read as class key (the group's), inflection code (a paradigm key) and
// the feature pair f1 f2.
struct AnalysisRow {
  std::string ending, key, code;
  char f1, f2;
};

class Compiler {
 public:
  Compiler(std::string_view name) : name_(name) {}

  // Gathers the Windows-1251 paradigm keys of all rows and the codes of analyse lines; it is
  // meaningful only after Run.
  void CollectKeys(std::set<std::string>& keys) const {
    for (const auto& g : groups_) {
      for (const auto& r : g.rows) keys.insert(r.key);
    }
    for (const auto& a : extra_) keys.insert(a.code);
  }

  bool Run(std::string_view source, TableFiles& out, std::string& error) {
    std::size_t pos = 0;
    int line_no = 0;
    // Using <= processes the text after the last newline too, so a source ending in '\n' yields
    // one empty last line, which Line skips.
    while (pos <= source.size()) {
      std::size_t end = source.find('\n', pos);
      if (end == std::string_view::npos) end = source.size();
      ++line_no;
      if (!Line(source.substr(pos, end - pos), line_no)) {
        error = error_;
        return false;
      }
      pos = end + 1;
    }
    // Emit waits for the whole source because a group reopened later may still gain rows.
    if (!Emit(out)) {
      error = error_;
      return false;
    }
    return true;
  }

 private:
  // Builds "name:line: what", omitting the line when it is 0 for faults of the whole source (for
  // example "src.txt: more than N groups"); returning false lets callers write return Fail(...).
  bool Fail(int line, const std::string& what) {
    std::ostringstream s;
    s << name_ << ":";
    if (line > 0) s << line << ":";
    s << " " << what;
    error_ = s.str();
    return false;
  }

  bool Text(std::string_view utf8, int line, std::string& out) {
    if (!Utf8ToCp1251(utf8, out)) return Fail(line, "not a Russian letter or ASCII: " + std::string(utf8));
    return true;
  }

  // One or two bytes after conversion, that is one or two Russian letters or ASCII characters.
  bool Key(std::string_view token, int line, std::string& out) {
    if (!Text(token, line, out)) return false;
    if (out.empty() || out.size() > 2) return Fail(line, "a key has one or two characters: " + std::string(token));
    return true;
  }

  // "_" is the empty ending.
  bool Ending(std::string_view token, int line, std::string& out) {
    if (token == "_") {
      out.clear();
      return true;
    }
    if (!Text(token, line, out)) return false;
    // flex0 stores each ending's length in one byte.
    if (out.size() > 255) return Fail(line, "ending longer than 255 characters");
    return true;
  }

  // Exactly two bytes; in a features line 's' stands for the row's selector, filled in by Emit.
  bool Pair(std::string_view token, int line, std::string& out) {
    if (!Text(token, line, out)) return false;
    if (out.size() != 2) return Fail(line, "a feature pair has two characters: " + std::string(token));
    return true;
  }

  bool Line(std::string_view line, int no) {
    // Everything from '#' on is dropped, so no token can contain '#'.
    if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> t;
    // Spaces, tabs and '\r' separate tokens, so CRLF sources parse like LF ones.
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      if (j > i) t.push_back(line.substr(i, j - i));
      i = j;
    }
    if (t.empty()) return true;

    if (t[0] == "group") {
      if (t.size() != 2) return Fail(no, "group takes one key");
      std::string key;
      if (!Key(t[1], no, key)) return false;
      // A group named again takes further rows (a generated source continues
      // the hand-written one); its features stay those given first.
      for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].key == key) {
          current_ = i;
          return true;
        }
      }
      groups_.push_back(Group{key, {}, {}, no});
      current_ = groups_.size() - 1;
      return true;
    }
    if (t[0] == "features") {
      if (groups_.empty()) return Fail(no, "features before any group");
      Group& g = groups_[current_];
      // Each row is checked against the features present when it is read, so features may not
      // change once the group has rows.
      if (!g.rows.empty()) return Fail(no, "features after the group's first row");
      // Each token is form=pair, for example "3=s2"; an empty number such as "=s2" yields form 0
      // and is rejected by the range check.
      for (std::size_t i = 1; i < t.size(); ++i) {
        const std::size_t eq = t[i].find('=');
        if (eq == std::string_view::npos) return Fail(no, "features are form=pair");
        int form = 0;
        for (char c : t[i].substr(0, eq)) {
          if (c < '0' || c > '9') return Fail(no, "bad form number in " + std::string(t[i]));
          form = form * 10 + (c - '0');
        }
        if (form < 1 || form > kForms) return Fail(no, "form numbers run from 1 to 11");
        std::string pair;
        if (!Pair(t[i].substr(eq + 1), no, pair)) return false;
        // A form named twice keeps the pair given last.
        g.features[form - 1] = pair;
      }
      return true;
    }
    // An analysis row not tied to any paradigm row: its pair is kept as written, with no 's'
    // substitution.
    if (t[0] == "analyse") {
      if (t.size() != 5) return Fail(no, "analyse takes class, code, ending and pair");
      AnalysisRow r;
      std::string pair;
      if (!Key(t[1], no, r.key) || !Key(t[2], no, r.code) || !Ending(t[3], no, r.ending) || !Pair(t[4], no, pair)) {
        return false;
      }
      r.f1 = pair[0];
      r.f2 = pair[1];
      extra_.push_back(r);
      return true;
    }

    // A paradigm row: key, selector, then the endings of forms 1.. in order.
    if (groups_.empty()) return Fail(no, "row before any group");
    Group& g = groups_[current_];
    // Three to thirteen tokens: key, selector, then forms 1 to 11.
    if (t.size() < 3) return Fail(no, "a row is key, selector and at least one form");
    if (t.size() > 2 + kForms) return Fail(no, "a row has at most 11 forms");
    Row row;
    row.line = no;
    std::string selector;
    if (!Key(t[0], no, row.key) || !Text(t[1], no, selector)) return false;
    if (selector.size() != 1) return Fail(no, "the selector is one character");
    row.selector = selector[0];
    // The duplicate check covers only the current group, including rows added before it was
    // reopened.
    for (const auto& other : g.rows) {
      if (other.key == row.key && other.selector == row.selector) {
        return Fail(no, "row " + std::string(t[0]) + " " + std::string(t[1]) + " already given on line " +
                            std::to_string(other.line));
      }
    }
    // Token i gives form i-1, so t[2] is form 1; "-" leaves the form absent (armoks then stores
    // 0), unlike "_", which is the empty ending.
    for (std::size_t i = 2; i < t.size(); ++i) {
      const int form = static_cast<int>(i) - 1;
      if (t[i] == "-") continue;
      if (!g.features[form - 1]) {
        return Fail(no, "form " + std::to_string(form) + " has no features in group " + std::string(g.key));
      }
      std::string ending;
      if (!Ending(t[i], no, ending)) return false;
      row.forms[form - 1] = ending;
    }
    g.rows.push_back(row);
    return true;
  }

  // A German source loads no analysis rows, so the generation row carries
  // what its imperative row says where it is the present stem (the third
  // person plural less its two last letters) and one letter: ставь, not
  // стави; 0 leaves the imperative to the rule of synthesis.
  char ImperativeLetter(const Group& g, const Row& r) const {
    const std::optional<std::string>& plural = r.forms[1];
    if (!plural || plural->size() < 2) return 0;
    const std::string_view stem = std::string_view(*plural).substr(0, plural->size() - 2);
    for (const AnalysisRow& a : extra_) {
      if (a.key != g.key || a.code != r.key || a.f1 != '4' || a.f2 != '1') continue;
      if (a.ending.size() == stem.size() + 1 && a.ending.starts_with(stem)) return a.ending.back();
    }
    return 0;
  }

  // Little-endian: 300 is written as 0x2C then 0x01.
  static void Put16(Bytes& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  }

  // Three bytes: the length, then the key zero-padded to two bytes; a one-letter key А gives 1,
  // 0xC0, 0.
  static void PutKey(Bytes& out, const std::string& key) {
    out.push_back(static_cast<std::uint8_t>(key.size()));
    for (std::size_t i = 0; i < 2; ++i) out.push_back(i < key.size() ? static_cast<std::uint8_t>(key[i]) : 0);
  }

  bool Emit(TableFiles& out) {
    if (groups_.size() > kMaxGroups) return Fail(0, "more than " + std::to_string(kMaxGroups) + " groups");
    // Groups by key and rows by key and selector, in byte order: the lookup of
    // generated forms walks them in that order.
    std::sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) { return a.key < b.key; });
    std::size_t row_count = 0;
    for (auto& g : groups_) {
      std::sort(g.rows.begin(), g.rows.end(), [](const Row& a, const Row& b) {
        if (a.key != b.key) return a.key < b.key;
        // Compared as unsigned so that Cyrillic bytes (0xA8 and up) sort after ASCII.
        return static_cast<std::uint8_t>(a.selector) < static_cast<std::uint8_t>(b.selector);
      });
      row_count += g.rows.size();
    }
    if (row_count > kMaxRows) return Fail(0, "more than " + std::to_string(kMaxRows) + " paradigm rows");

    // Every form of every row is also a row of the analysis, with the group's
    // key as class and the paradigm key as inflection code.
    std::vector<AnalysisRow> analysis;
    for (const auto& g : groups_) {
      for (const auto& r : g.rows) {
        for (int k = 0; k < kForms; ++k) {
          if (!r.forms[k]) continue;
          // Line rejects any form whose features are unset, so every form present has a pair here.
          const std::string& pair = *g.features[k];
          // 's' takes the row's selector: pair "s2" with selector 'a' gives f1 'a' and f2 '2'.
          auto feature = [&](char c) { return c == 's' ? r.selector : c; };
          analysis.push_back({*r.forms[k], g.key, r.key, feature(pair[0]), feature(pair[1])});
        }
      }
    }
    // Extra rows come after the generated ones, and the stable sort keeps them after rows of the
    // same ending, key and code.
    analysis.insert(analysis.end(), extra_.begin(), extra_.end());
    // Russian text mostly writes е for ё: an ending with ё is read in both
    // spellings, and generated with ё.
    const std::size_t own = analysis.size();
    for (std::size_t i = 0; i < own; ++i) {
      std::string plain = analysis[i].ending;
      // Only lowercase ё (0xB8) becomes е (0xE5); uppercase Ё (0xA8) is left alone.
      std::replace(plain.begin(), plain.end(), static_cast<char>(0xB8), static_cast<char>(0xE5));
      if (plain != analysis[i].ending) {
        AnalysisRow copy = analysis[i];
        copy.ending = plain;
        analysis.push_back(copy);
      }
    }
    // One ending's rows together, by class key; rows of one code keep the
    // order of the forms, so the first feature pair is that of the first form.
    std::stable_sort(analysis.begin(), analysis.end(), [](const AnalysisRow& a, const AnalysisRow& b) {
      if (a.ending != b.ending) return a.ending < b.ending;
      if (a.key != b.key) return a.key < b.key;
      return a.code < b.code;
    });
    // Removes a row equal in all five fields to the row just before it.
    analysis.erase(std::unique(analysis.begin(), analysis.end(),
                               [](const AnalysisRow& a, const AnalysisRow& b) {
                                 return a.ending == b.ending && a.key == b.key && a.code == b.code && a.f1 == b.f1 &&
                                        a.f2 == b.f2;
                               }),
                   analysis.end());
    if (analysis.size() > kMaxArmokRows) return Fail(0, "more than " + std::to_string(kMaxArmokRows) + " analysis rows");

    // Endings numbered in byte order, so the analysis rows (grouped by ending)
    // come out sorted by ending string. Every ending has analysis rows.
    std::map<std::string, int> number;
    // Repeated endings are ignored; numbers start at 1 in byte order because armoks uses 0 for an
    // absent form; endings "", "а" and "ам" get 1, 2 and 3.
    for (const auto& a : analysis) number.emplace(a.ending, 0);
    if (number.size() > kMaxEndings) return Fail(0, "more than " + std::to_string(kMaxEndings) + " endings");
    int n = 0;
    for (auto& [ending, k] : number) k = ++n;

    // Any earlier content of out is discarded, so the tables hold only this source.
    out = {};
    // Each entry is a length byte and then the bytes; the empty ending, if present, comes first as
    // a single zero byte.
    for (const auto& [ending, k] : number) {
      out.flex0.push_back(static_cast<std::uint8_t>(ending.size()));
      out.flex0.insert(out.flex0.end(), ending.begin(), ending.end());
    }
    // Each row takes 30 bytes, in sorted order: 3-byte key, eleven 16-bit ending numbers,
    // selector, imperative letter (0 for none) and the 3-byte group key.
    for (const auto& g : groups_) {
      for (const auto& r : g.rows) {
        PutKey(out.armoks, r.key);
        for (int k = 0; k < kForms; ++k) Put16(out.armoks, r.forms[k] ? number.at(*r.forms[k]) : 0);
        out.armoks.push_back(static_cast<std::uint8_t>(r.selector));
        out.armoks.push_back(static_cast<std::uint8_t>(ImperativeLetter(g, r)));
        PutKey(out.armoks, g.key);
      }
    }
    // A 16-bit count, then 8 bytes per row (class key, code, f1, f2).
    Put16(out.armok, static_cast<int>(analysis.size()));
    for (const auto& a : analysis) {
      PutKey(out.armok, a.key);
      PutKey(out.armok, a.code);
      out.armok.push_back(static_cast<std::uint8_t>(a.f1));
      out.armok.push_back(static_cast<std::uint8_t>(a.f2));
    }
    // Then a second array of the same length holding each row's 16-bit ending number, in the same
    // order.
    for (const auto& a : analysis) Put16(out.armok, number.at(a.ending));
    return true;
  }

  std::string name_;
  std::string error_;
  std::vector<Group> groups_;
  // Index into groups_ of the group taking features and rows; it stays valid because groups_ is
  // sorted only in Emit.
  std::size_t current_ = 0;
  // Rows from analyse lines, in source order; Emit adds them to the generated rows.
  std::vector<AnalysisRow> extra_;
};

}  // namespace

// Accepts ASCII and two-byte sequences only: U+0410..U+044F map linearly to 0xC0..0xFF (я, U+044F,
// gives 0xFF), Ё to 0xA8 and ё to 0xB8. Anything else fails, leaving out partly filled.
bool Utf8ToCp1251(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if ((b & 0xE0) != 0xC0 || i + 1 >= utf8.size()) return false;
    const auto c = static_cast<std::uint8_t>(utf8[i + 1]);
    if ((c & 0xC0) != 0x80) return false;
    const unsigned cp = ((b & 0x1Fu) << 6) | (c & 0x3Fu);
    if (cp >= 0x410 && cp <= 0x44F) {
      out += static_cast<char>(cp - 0x410 + 0xC0);
    } else if (cp == 0x401) {
      out += static_cast<char>(0xA8);
    } else if (cp == 0x451) {
      out += static_cast<char>(0xB8);
    } else {
      return false;
    }
    i += 2;
  }
  return true;
}

// A fresh Compiler for each call, so no state carries over between sources.
bool CompileParadigms(std::string_view source, std::string_view source_name, TableFiles& out, std::string& error) {
  return Compiler(source_name).Run(source, out, error);
}

// Runs the full compile, capacity checks included, and discards the tables; keys are added to the
// set without clearing it, in Windows-1251.
bool ReadParadigmKeys(std::string_view source, std::string_view source_name, std::set<std::string>& keys,
                      std::string& error) {
  Compiler compiler(source_name);
  TableFiles unused;
  if (!compiler.Run(source, unused, error)) return false;
  compiler.CollectKeys(keys);
  return true;
}

}  // namespace mktables
