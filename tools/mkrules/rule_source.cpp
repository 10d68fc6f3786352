/*
 * Turns the readable rule lexicon into a binary image plus C++ sources, and checks its words
 * against dictionary texts. ParseRuleSource reads headers and cells into list and table Blocks,
 * recording each row's line and keeping cells as written ("-" as empty). StoredCell both validates
 * a cell while parsing and encodes it, and BuildImage calls it again to sort and pack the bytes
 * for WriteRuleImage. GeneratedHeader names the lists, tables and columns by their indices in
 * RuleSource, matching the order BuildImage writes them. The readers extract headword classes, A=
 * keys and paradigm rows, which CheckWords and CheckKeys compare with the source, reporting every
 * fault as "file:line:".
 */
#include "tools/mkrules/rule_source.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>

#include "rulefile/rule_image.h"
#include "platform/strings/literals.h"

namespace mkrules {

namespace {

// A class word of a column type, and the headword letters that count as that class in each
// dictionary. A headword matches when it has any one of the letters.
struct ClassName {
  const char* name;
  const char* germanLetters;   // PosLetter of gen_DR headwords
  const char* russianLetters;  // PosLetter of gen_RD headwords
};

constexpr ClassName kClasses[] = {
    {"noun", "n", "n"},         {"verb", "v", "vw"},          {"adjective", "a", "ar"},
    {"adverb", "d", "d"},       {"preposition", "p", "p"},    {"conjunction", "c", "c2"},
};

// Linear search; returns nullptr for an unknown name. Callers later dereference the result for
// classes that ParseType has already accepted.
const ClassName* FindClass(std::string_view name) {
  for (const ClassName& c : kClasses)
    if (name == c.name) return &c;
  return nullptr;
}

// Removing \r as well lets CRLF files parse like LF ones.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Keeps empty parts, so "Wasser," yields "Wasser" and "", and the parser reports an empty word. A
// string without the separator, even an empty one, yields one part.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = s.find(sep);
    parts.push_back(Trim(s.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

bool IsName(std::string_view s) {
  if (s.empty() || !(s[0] >= 'a' && s[0] <= 'z')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Accepts "case", or "de-"/"ru-" followed by text, key (Russian only) or classes joined by '/'.
// Text and key columns leave classes empty, and CheckWords and CheckKeys rely on that to tell them
// from word columns.
bool ParseType(std::string_view s, ColumnType& type, std::string& error) {
  type = ColumnType();
  type.spelled = std::string(s);
  if (s == "case") {
    type.isCase = true;
    return true;
  }
  if (s.starts_with("de-")) type.language = Language::kGerman;
  else if (s.starts_with("ru-")) type.language = Language::kRussian;
  else {
    error = "unknown type \"" + std::string(s) + "\" (case, de-..., ru-...)";
    return false;
  }
  s.remove_prefix(3);
  if (s == "text") return true;
  if (s == "key") {
    if (type.language != Language::kRussian) {
      error = "a paradigm key is Russian: ru-key";
      return false;
    }
    type.isRussianKey = true;
    return true;
  }
  // A bare "de-" leaves s empty, so Split gives one empty part and the error names class "".
  for (std::string_view c : Split(s, '/')) {
    if (FindClass(c) == nullptr) {
      error = "unknown word class \"" + std::string(c) + "\" (noun, verb, adjective, adverb, preposition, conjunction, or text)";
      return false;
    }
    type.classes.emplace_back(c);
  }
  return true;
}

// "reciprocal_verbs" -> "ReciprocalVerbs".
std::string CamelName(std::string_view name) {
  std::string out;
  bool upper = true;
  for (char c : name) {
    if (c == '_') {
      upper = true;
      continue;
    }
    out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return out;
}

// Encodes one code point at a time into Latin-1 or Windows-1251: ä becomes \xE4, с becomes \xF1. A
// code point that maps to a negative or zero byte refuses the whole word.
bool Encode(std::string_view utf8, Language language, std::string& out) {
  out.clear();
  // decode_utf8 takes a C string and an index, and the loop depends on it moving i past each code
  // point.
  const std::string text(utf8);
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = platform::literals_detail::decode_utf8(text.c_str(), i);
    const int b = language == Language::kRussian ? platform::literals_detail::to_cp1251(cp)
                                                 : platform::literals_detail::to_latin1(cp);
    if (b < 0 || b == 0) return false;
    out += static_cast<char>(b);
  }
  return true;
}

// A German verb is written as its infinitive; the dictionary and the
// analysis know it by its stem.
bool GermanVerbStem(std::string_view infinitive, std::string& stem) {
  if (infinitive.size() > 3 && infinitive.ends_with("en")) stem = infinitive.substr(0, infinitive.size() - 2);
  else if (infinitive.size() > 2 && infinitive.ends_with("n")) stem = infinitive.substr(0, infinitive.size() - 1);
  else return false;
  return true;
}

// Only a column of exactly de-verb is stemmed, so de-verb/noun keeps its words as written.
bool IsGermanVerb(const ColumnType& type) {
  return type.language == Language::kGerman && type.classes.size() == 1 && type.classes[0] == "verb";
}

std::string Where(const RuleSource& source, int line) { return source.file + ":" + std::to_string(line) + ": "; }

}  // namespace

// An empty cell (a "-" in the source) passes as empty. A case must be one digit 1 to 6 and is kept
// as it is. Text and key cells may contain spaces, but a class cell must be one word. Parsing
// calls this only for the error and drops the result, and BuildImage calls it again for the bytes.
bool StoredCell(const ColumnType& type, const std::string& cell, std::string& out, std::string& error) {
  if (cell.empty()) {
    out.clear();
    return true;
  }
  if (type.isCase) {
    if (cell.size() != 1 || cell[0] < '1' || cell[0] > '6') {
      error = "a case is a digit from 1 to 6, not \"" + cell + "\"";
      return false;
    }
    out = cell;
    return true;
  }
  if (!type.classes.empty() && cell.find(' ') != std::string::npos) {
    error = "\"" + cell + "\" is not one word (a " + type.spelled + " column holds whole words)";
    return false;
  }
  std::string word = cell;
  if (IsGermanVerb(type) && !GermanVerbStem(cell, word)) {
    error = "\"" + cell + "\" is not a German infinitive (a de-verb is written as its infinitive)";
    return false;
  }
  if (!Encode(word, type.language, out)) {
    error = "\"" + cell + "\" has a character the module's " +
            (type.language == Language::kRussian ? "Windows-1251" : "Latin-1") + " text cannot hold";
    return false;
  }
  return true;
}

// Line numbers count every line, blanks and comments included, so messages point at the file's own
// lines. A header opens a block, and every following word line belongs to the last block opened.
bool ParseRuleSource(std::string_view text, const std::string& file, RuleSource& out, std::string& error) {
  out = RuleSource();
  out.file = file;
  // Points at the back of out.lists or out.tables and is reset after each push. A push to the
  // other vector leaves it valid.
  Block* block = nullptr;
  // Lists and tables share one set of names, so a list and a table cannot have the same name.
  std::set<std::string> names;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    error = file + ":" + std::to_string(lineNo) + ": " + what;
    return false;
  };
  while (!text.empty()) {
    ++lineNo;
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    const bool isList = line.starts_with("list ");
    if (isList || line.starts_with("table ")) {
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) return fail("a header is \"list NAME: TYPE\" or \"table NAME: COLUMN TYPE | ...\"");
      // The name is the trimmed text between the keyword and the colon: "list  a : de-noun" gives
      // a.
      const std::string name(Trim(line.substr(isList ? 5 : 6, colon - (isList ? 5 : 6))));
      if (!IsName(name)) return fail("\"" + name + "\" is not a name (a-z, 0-9 and _, a letter first)");
      if (!names.insert(name).second) return fail("a second list or table named " + name);
      Block b;
      b.isTable = !isList;
      b.name = name;
      const std::string_view spec = Trim(line.substr(colon + 1));
      if (isList) {
        ColumnSpec c;
        if (!ParseType(spec, c.type, error)) return fail(error);
        if (c.type.isCase) return fail("a list holds words, not cases");
        b.columns.push_back(c);
      } else {
        std::set<std::string> columnNames;
        // Each '|' part is split at its first space into name and type. Tables, unlike lists,
        // accept case columns.
        for (std::string_view part : Split(spec, '|')) {
          const std::size_t space = part.find(' ');
          if (space == std::string_view::npos) return fail("a column is \"NAME TYPE\", not \"" + std::string(part) + "\"");
          ColumnSpec c;
          c.name = std::string(part.substr(0, space));
          if (!IsName(c.name)) return fail("\"" + c.name + "\" is not a column name");
          if (!columnNames.insert(c.name).second) return fail("a second column named " + c.name);
          if (!ParseType(Trim(part.substr(space + 1)), c.type, error)) return fail(error);
          b.columns.push_back(c);
        }
      }
      // Lists and tables are numbered separately by order of appearance, and the generated header
      // and the image use those indices.
      auto& blocks = isList ? out.lists : out.tables;
      blocks.push_back(std::move(b));
      block = &blocks.back();
      continue;
    }
    if (block == nullptr) return fail("a word before any list or table header");
    const std::vector<std::string_view> cells = Split(line, block->isTable ? '|' : ',');
    if (block->isTable) {
      if (cells.size() != block->columns.size())
        return fail("a row of " + block->name + " has " + std::to_string(cells.size()) + " cells, not " +
                    std::to_string(block->columns.size()));
      std::vector<std::string> row;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        // Blank cells are refused so that "none" is always written as "-", which is stored as
        // empty. Only the key column must not be "-".
        if (cells[c].empty()) return fail("an empty cell (write - for none)");
        row.emplace_back(cells[c] == "-" ? std::string_view() : cells[c]);
        std::string stored;
        if (!StoredCell(block->columns[c].type, row.back(), stored, error)) return fail(error);
      }
      if (row[0].empty()) return fail("a row of " + block->name + " without its key (the first column)");
      block->rows.push_back(std::move(row));
      block->lines.push_back(lineNo);
    } else {
      for (std::string_view cell : cells) {
        if (cell.empty()) return fail("an empty word in list " + block->name);
        std::string stored;
        if (!StoredCell(block->columns[0].type, std::string(cell), stored, error)) return fail(error);
        // Duplicates are compared as written. Words that differ in text but are stored alike, such
        // as the de-verbs "warten" and "wartn", are refused later by BuildImage.
        for (const auto& row : block->rows)
          if (row[0] == cell) return fail("\"" + std::string(cell) + "\" twice in list " + block->name);
        block->rows.push_back({std::string(cell)});
        block->lines.push_back(lineNo);
      }
    }
  }
  // Emptiness is known only after the last line, since rows may come at any later line, so the
  // message has no line number.
  for (const auto* blocks : {&out.lists, &out.tables})
    for (const Block& b : *blocks)
      if (b.rows.empty()) {
        error = file + ": " + (b.isTable ? "table " : "list ") + b.name + " is empty";
        return false;
      }
  return true;
}

// Lists become runs of sorted stored words, each recorded as its first string index and its count.
// Tables become row-major cells, each cell taking its own string index, under a record of column
// count, row count and first cell. Rows are stably sorted by key, so equal keys keep source order.
bool BuildImage(const RuleSource& source, std::vector<std::uint8_t>& image, std::string& error) {
  mireld::rulefile::RuleImageParts parts;
  std::vector<std::string>& strings = parts.strings;
  for (const Block& b : source.lists) {
    std::vector<std::string> words;
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      std::string stored;
      // RuleSource keeps cells as written, so they are encoded again here, and any error is given
      // the row's file:line.
      if (!StoredCell(b.columns[0].type, b.rows[r][0], stored, error)) {
        error = Where(source, b.lines[r]) + error;
        return false;
      }
      words.push_back(stored);
    }
    std::sort(words.begin(), words.end());
    // After sorting, two words stored alike sit next to each other, so one adjacent_find finds any
    // pair.
    if (const auto twin = std::adjacent_find(words.begin(), words.end()); twin != words.end()) {
      error = source.file + ": two words of list " + b.name + " are stored as one (\"" + *twin + "\")";
      return false;
    }
    parts.lists.emplace_back(static_cast<std::uint32_t>(strings.size()), static_cast<std::uint32_t>(words.size()));
    strings.insert(strings.end(), words.begin(), words.end());
  }
  std::vector<std::uint32_t>& cells = parts.cells;
  for (const Block& b : source.tables) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      std::vector<std::string> row;
      for (std::size_t c = 0; c < b.columns.size(); ++c) {
        std::string stored;
        if (!StoredCell(b.columns[c].type, b.rows[r][c], stored, error)) {
          error = Where(source, b.lines[r]) + error;
          return false;
        }
        row.push_back(stored);
      }
      rows.push_back(std::move(row));
    }
    // The stable sort matters for repeated keys: the two sprechen rows stay mit, über.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
    parts.tables.push_back({static_cast<std::uint32_t>(b.columns.size()), static_cast<std::uint32_t>(rows.size()),
                            static_cast<std::uint32_t>(cells.size())});
    for (const auto& row : rows)
      for (const std::string& cell : row) {
        cells.push_back(static_cast<std::uint32_t>(strings.size()));
        strings.push_back(cell);
      }
  }
  image = mireld::rulefile::WriteRuleImage(parts);
  return true;
}

std::string GeneratedHeader(const RuleSource& source, std::string_view wing) {
  std::string h;
  std::string_view file = source.file;
  // Cutting at the last "data/rules/" keeps the generated comment the same wherever the source
  // tree lies.
  if (const std::size_t at = file.rfind("data/rules/"); at != std::string_view::npos) file.remove_prefix(at);
  h += "// Generated by mkrules from " + std::string(file) + ": the names of its lists and tables.\n";
  h += "#pragma once\n\n#include \"module/grammar/rule_lexicon.h\"\n\n";
  h += "namespace mireld::" + std::string(wing) + "::lexicon {\n\n";
  h += "const grammar::RuleLexicon& Rules();\n\n";
  // Index i is the list's position in source.lists, matching the order BuildImage wrote the lists.
  for (std::size_t i = 0; i < source.lists.size(); ++i)
    h += "inline constexpr grammar::RuleList k" + CamelName(source.lists[i].name) + "{&Rules, " + std::to_string(i) +
         "};  // " + source.lists[i].columns[0].type.spelled + "\n";
  for (std::size_t i = 0; i < source.tables.size(); ++i) {
    const Block& t = source.tables[i];
    h += "\ninline constexpr grammar::RuleTable k" + CamelName(t.name) + "{&Rules, " + std::to_string(i) + "};\n";
    // A table's name becomes a namespace as written; IsName allows only lowercase letters, digits
    // and _.
    h += "namespace " + t.name + " {\n";
    for (std::size_t c = 0; c < t.columns.size(); ++c)
      h += "inline constexpr grammar::Column k" + CamelName(t.columns[c].name) + "{" + std::to_string(c) + "};  // " +
           t.columns[c].type.spelled + "\n";
    h += "}  // namespace " + t.name + "\n";
  }
  h += "\n}  // namespace mireld::" + std::string(wing) + "::lexicon\n";
  return h;
}

// Writes the image as decimal bytes, sixteen to a line, with its size spelled out. Rules() builds
// the lexicon from them once, on first call, as a function-local static.
std::string GeneratedImageSource(const std::vector<std::uint8_t>& image, std::string_view wing) {
  std::string s;
  s += "// Generated by mkrules: the compiled rule lexicon.\n";
  s += "#include \"module/grammar/rule_names_" + std::string(wing) + ".h\"\n\n";
  s += "namespace mireld::" + std::string(wing) + "::lexicon {\n\nnamespace {\n\n";
  s += "constexpr std::uint8_t kImage[" + std::to_string(image.size()) + "] = {";
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i % 16 == 0) s += "\n   ";
    char buf[8];
    // " 255," and its terminator need six bytes, so eight is enough for any byte.
    std::snprintf(buf, sizeof buf, " %u,", static_cast<unsigned>(image[i]));
    s += buf;
  }
  s += "\n};\n\n}  // namespace\n\n";
  s += "const grammar::RuleLexicon& Rules() {\n";
  s += "  static const grammar::RuleLexicon lexicon = grammar::CompiledLexicon(kImage);\n";
  s += "  return lexicon;\n}\n\n";
  s += "}  // namespace mireld::" + std::string(wing) + "::lexicon\n";
  return s;
}

namespace {

// Each entry line of a dictionary source: its headword and what follows the
// blank after it. les/lies/las/läs: the first is the headword the analysis
// gives.
template <class OnEntry>
void ForEachEntry(std::string_view text, OnEntry onEntry) {
  // Skips blank, '#', '+' and indented lines. The headword ends at the first blank or '/',
  // whichever comes first, and the rest starts at that blank.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line[0] == '#' || line[0] == '+' || line[0] == ' ') continue;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) continue;
    onEntry(line.substr(0, std::min(space, line.find('/'))), line.substr(space));
  }
}

}  // namespace

// The class letter is the character after the first '['. Letters are collected once each per
// headword, so "sprech [v ...]" gives "v".
Headwords ReadHeadwords(std::string_view text) {
  Headwords words;
  ForEachEntry(text, [&](std::string_view headword, std::string_view rest) {
    const std::size_t bracket = rest.find('[');
    // Entries without a bracket, or ending at '[', are dropped before the map entry is created.
    if (bracket == std::string_view::npos || bracket + 1 >= rest.size()) return;
    std::string& letters = words[std::string(headword)];
    if (letters.find(rest[bracket + 1]) == std::string::npos) letters += rest[bracket + 1];
  });
  return words;
}

// Looks up every non-empty cell of a class column, by stem for de-verb. The cell passes when the
// headword has any letter of the column's classes. Text, key and case columns have no classes and
// are skipped.
std::vector<std::string> CheckWords(const RuleSource& source, const Headwords& german, const Headwords& russian) {
  std::vector<std::string> faults;
  auto check = [&](const Block& b, std::size_t r, std::size_t c) {
    const ColumnType& type = b.columns[c].type;
    const std::string& word = b.rows[r][c];
    if (type.classes.empty() || word.empty()) return;
    const bool isGerman = type.language == Language::kGerman;
    std::string letters, classes;
    for (const std::string& name : type.classes) {
      letters += isGerman ? FindClass(name)->germanLetters : FindClass(name)->russianLetters;
      classes += (classes.empty() ? "" : " or ") + name;
    }
    const Headwords& dictionary = isGerman ? german : russian;
    std::string headword = word;
    // The result is not checked: the parser accepted this cell only after GermanVerbStem
    // succeeded.
    if (IsGermanVerb(type)) GermanVerbStem(word, headword);
    const auto it = dictionary.find(headword);
    if (it != dictionary.end() && it->second.find_first_of(letters) != std::string::npos) return;
    std::string what = Where(source, b.lines[r]) + (b.isTable ? "table " : "list ") + b.name + ": \"" + word + "\"";
    if (headword != word) what += " (stem \"" + headword + "\")";
    what += " is no " + std::string(isGerman ? "German" : "Russian") + " " + classes + " of the dictionary";
    if (it != dictionary.end()) what += " (its headword is of class " + it->second + ")";
    faults.push_back(what);
  };
  for (const auto* blocks : {&source.lists, &source.tables})
    for (const Block& b : *blocks)
      for (std::size_t r = 0; r < b.rows.size(); ++r)
        for (std::size_t c = 0; c < b.columns.size(); ++c) check(b, r, c);
  return faults;
}

// Gathers, per headword, the A= key of each entry with the class letter that opens its brackets.
// The B= keys are ignored, and entries without A= add nothing.
HeadwordKeys ReadHeadwordKeys(std::string_view text) {
  HeadwordKeys keys;
  ForEachEntry(text, [&](std::string_view headword, std::string_view rest) {
    const std::size_t bracket = rest.find('[');
    const std::size_t close = rest.find(']', bracket);
    if (bracket == std::string_view::npos || close == std::string_view::npos || bracket + 1 >= close) return;
    const std::string_view codes = rest.substr(bracket + 1, close - bracket - 1);
    for (std::string_view code : Split(codes, ' ')) {
      if (code.starts_with("A=")) keys[std::string(headword)].emplace_back(codes[0], std::string(code.substr(2)));
    }
  });
  return keys;
}

// Comments after '#' are cut off. A "group NAME" line sets the group for the rows that follow, and
// each row's first word is its key, the rest joined by single spaces behind the group. Rows before
// any group, or with fewer than three words, are dropped, and a key seen in several groups gathers
// rows in file order.
ParadigmRows ReadParadigmRows(std::string_view text) {
  ParadigmRows rows;
  std::string group;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // find('#') searches the rest of the text, but a '#' on a later line lies past end, so min
    // still cuts at the line's end.
    std::string_view line = text.substr(0, std::min(end, text.find('#')));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::vector<std::string_view> words;
    for (std::string_view w : Split(line, ' ')) {
      if (!w.empty()) words.push_back(w);
    }
    if (words.empty() || words[0] == "features" || words[0] == "analyse") continue;
    if (words[0] == "group") {
      // A group line without exactly one name keeps the previous group.
      if (words.size() == 2) group = std::string(words[1]);
      continue;
    }
    if (words.size() < 3 || group.empty()) continue;
    std::string row = group;
    for (std::size_t i = 1; i < words.size(); ++i) row += " " + std::string(words[i]);
    rows[std::string(words[0])].push_back(row);
  }
  return rows;
}

// Checks each ru-key cell against the word in the nearest Russian class column to its left. It
// passes when a dictionary key of a matching class covers it. The message lists every matching
// dictionary key with its rows.
std::vector<std::string> CheckKeys(const RuleSource& source, const HeadwordKeys& russian, const ParadigmRows& paradigms) {
  std::vector<std::string> faults;
  // Joins a key's rows with "; " for messages. An unknown key gives "".
  auto rowsOf = [&](const std::string& key) {
    const auto it = paradigms.find(key);
    std::string out;
    if (it == paradigms.end()) return out;
    for (const std::string& r : it->second) out += (out.empty() ? "" : "; ") + r;
    return out;
  };
  // The named key's rows of the groups the dictionary's key has are rows of
  // it: a hand-written key may hold rows of other groups too (01: читать's
  // verb rows beside новый's adjective rows).
  auto covers = [&](const std::string& dictionaryKey, const std::string& named) {
    const auto d = paradigms.find(dictionaryKey), n = paradigms.find(named);
    if (d == paradigms.end() || n == paradigms.end()) return false;
    auto group = [](const std::string& row) { return row.substr(0, row.find(' ')); };
    bool any = false;
    for (const std::string& r : n->second) {
      const bool shared = std::any_of(d->second.begin(), d->second.end(), [&](const std::string& x) { return group(x) == group(r); });
      if (!shared) continue;
      if (std::find(d->second.begin(), d->second.end(), r) == d->second.end()) return false;
      any = true;
    }
    return any;
  };
  for (const Block& b : source.tables) {
    for (std::size_t c = 0; c < b.columns.size(); ++c) {
      if (!b.columns[c].type.isRussianKey) continue;
      // Walks left to the nearest Russian column with classes; the word is column w-1. w is 0 when
      // there is none.
      std::size_t w = c;
      while (w > 0 && !(b.columns[w - 1].type.language == Language::kRussian && !b.columns[w - 1].type.classes.empty())) --w;
      for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const std::string& key = b.rows[r][c];
        if (key.empty()) continue;
        std::string what = Where(source, b.lines[r]) + "table " + b.name + ": key \"" + key + "\"";
        if (w == 0) {
          faults.push_back(what + " follows no Russian word of a class");
          continue;
        }
        if (paradigms.count(key) == 0) {
          faults.push_back(what + " is no key of the paradigm source");
          continue;
        }
        const ColumnType& type = b.columns[w - 1].type;
        std::string letters;
        for (const std::string& name : type.classes) letters += FindClass(name)->russianLetters;
        const std::string& word = b.rows[r][w - 1];
        std::string found;
        bool ok = false;
        // Only dictionary keys whose class letter belongs to the column's classes count, so for
        // прав under noun/verb/adjective both the adjective's and the noun's keys are tried.
        if (const auto it = russian.find(word); it != russian.end()) {
          for (const auto& [letter, dictionaryKey] : it->second) {
            if (letters.find(letter) == std::string::npos) continue;
            ok = ok || covers(dictionaryKey, key);
            // Keeps gathering after a match, but the text is used only when no key covers.
            found += (found.empty() ? "" : ", ") + dictionaryKey + " (" + rowsOf(dictionaryKey) + ")";
          }
        }
        if (ok) continue;
        what += " (" + rowsOf(key) + ") is not how the dictionary inflects \"" + word + "\"";
        // Without any matching dictionary key, the message says the word has none, as for часто.
        faults.push_back(what + (found.empty() ? ": it gives the word no key" : ": its key is " + found));
      }
    }
  }
  return faults;
}

}  // namespace mkrules
