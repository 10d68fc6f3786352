/*
 * Loads a Russian morphological dictionary directory and answers lookups in it. Load reads the
 * suffix and tag lists and builds each paradigm from paradigms.array as triples of suffix, tag set
 * and prefix flag. For every paradigm that opens with Abbr forms it keeps a copy without them, and
 * then it loads the word graph. Hits turns a word into (paradigm, form) pairs through that graph,
 * keyed in Windows-1251. FormGrammemes maps the pairs to tag sets, and Lemma turns them into
 * lexemes whose stem is the word less the form's suffix; all lookups need a successful Load first.
 */
#include "tools/opendict/opencorpora.h"

#include "tools/opendict/json.h"
#include "tools/opendict/text.h"

namespace opendict {

namespace {

bool StringList(const std::string& path, std::vector<std::string>& out, std::string& error) {
  std::string text;
  if (!ReadFile(path, text)) return error = "cannot read " + path, false;
  Json doc;
  if (!ParseJson(text, doc, error)) return error = path + ": " + error, false;
  if (doc.kind != Json::Kind::Array) return error = path + ": not a list", false;
  // List positions are the indices paradigms.array uses, so every item is kept, its text taken as
  // is.
  for (const auto& v : doc.items) out.emplace_back(v.text);
  return true;
}

// Word keys are stored in Windows-1251.
bool ToCp1251(std::string_view utf8, std::string& out) {
  out.clear();
  for (char32_t c : Decode(utf8)) {
    // ASCII stays as it is; U+0410 to U+044F, А to я, map in order onto 0xC0 to 0xFF (Б, U+0411,
    // becomes 0xC1); any other character fails the whole word.
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else if (c >= U'А' && c <= U'я')
      out.push_back(static_cast<char>(0xC0 + (c - U'А')));
    else if (c == U'ё')
      out.push_back(static_cast<char>(0xB8));
    else if (c == U'Ё')
      out.push_back(static_cast<char>(0xA8));
    else
      return false;
  }
  return true;
}

}  // namespace

// Splits a tag at commas and spaces, dropping empty pieces: "NOUN,anim,masc sing,nomn" gives NOUN,
// anim, masc, sing and nomn.
std::set<std::string> Grammemes(std::string_view tag) {
  std::set<std::string> g;
  std::string cur;
  for (char c : tag) {
    if (c == ',' || c == ' ') {
      if (!cur.empty()) g.insert(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) g.insert(cur);
  return g;
}

bool AzLexicon::Load(const std::string& dir, std::string& error) {
  std::vector<std::string> suffixes, tags;
  if (!StringList(dir + "/suffixes.json", suffixes, error)) return false;
  if (!StringList(dir + "/gramtab-opencorpora-int.json", tags, error)) return false;
  std::vector<std::set<std::string>> tag_sets;
  tag_sets.reserve(tags.size());
  for (const auto& t : tags) tag_sets.push_back(Grammemes(t));

  std::string bytes;
  if (!ReadFile(dir + "/paradigms.array", bytes)) return error = "cannot read " + dir + "/paradigms.array", false;
  std::size_t at = 0;
  // Little-endian 16-bit reads, false once fewer than two bytes are left.
  auto u16 = [&](std::uint32_t& v) {
    if (at + 2 > bytes.size()) return false;
    v = static_cast<std::uint8_t>(bytes[at]) |
        (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
    at += 2;
    return true;
  };
  std::uint32_t count = 0;
  // The first number is the paradigm count.
  if (!u16(count)) return error = "paradigms.array: empty", false;
  paradigms_.resize(count);
  for (auto& p : paradigms_) {
    std::uint32_t len = 0;
    // Each paradigm is a length and then that many numbers in three equal blocks: with length 6,
    // v[0] and v[1] index suffixes, v[2] and v[3] tag sets, and v[4] and v[5] are prefix flags.
    if (!u16(len) || len % 3 != 0) return error = "paradigms.array: bad paradigm", false;
    std::vector<std::uint32_t> v(len);
    for (auto& x : v) {
      if (!u16(x)) return error = "paradigms.array: cut short", false;
    }
    const std::size_t n = len / 3;
    p.forms.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      if (v[i] >= suffixes.size() || v[n + i] >= tag_sets.size()) return error = "paradigms.array: bad index", false;
      p.forms[i].suffix = suffixes[v[i]];
      p.forms[i].grammemes = tag_sets[v[n + i]];
      p.forms[i].prefixed = v[2 * n + i] != 0;
    }
  }

  for (std::size_t i = 0; i < paradigms_.size(); ++i) {
    const std::vector<RuForm>& forms = paradigms_[i].forms;
    // k counts the leading Abbr forms; a paradigm with none, or with nothing else, gets no copy.
    std::size_t k = 0;
    while (k < forms.size() && forms[k].grammemes.count("Abbr")) ++k;
    if (k == 0 || k == forms.size()) continue;
    RuParadigm full;
    full.forms.assign(forms.begin() + static_cast<std::ptrdiff_t>(k), forms.end());
    unabbreviated_.emplace(i, std::make_pair(k, std::move(full)));
  }

  if (!ReadFile(dir + "/words.dawg", bytes) || !words_.Load(bytes))
    return error = "cannot read " + dir + "/words.dawg", false;
  return true;
}

std::vector<std::pair<unsigned, unsigned>> AzLexicon::Hits(std::string_view word) const {
  // A word's entries are its key, a separator byte 1, and two numbers of
  // two bytes each, paradigm and form, written as ((b0 ^ 1) << 6) + (b1 >> 1).
  std::vector<std::pair<unsigned, unsigned>> hits;
  std::uint32_t index = 0;
  std::string key;
  // A word with a character outside ASCII and the Cyrillic letters has no key and so no hits.
  if (!ToCp1251(word, key)) return hits;
  // The separator ends the key, so only this exact word's entries follow it, not those of longer
  // words it begins.
  key.push_back('\x01');
  if (!words_.Follow(key, index)) return hits;
  words_.Complete(index, [&](std::string_view v) {
    if (v.size() < 4) return;
    auto b = [&](int i) { return static_cast<unsigned>(static_cast<std::uint8_t>(v[static_cast<std::size_t>(i)])); };
    hits.emplace_back(((b(0) ^ 1) << 6) + (b(1) >> 1), ((b(2) ^ 1) << 6) + (b(3) >> 1));
  });
  return hits;
}

std::vector<std::set<std::string>> AzLexicon::FormGrammemes(std::string_view word) const {
  std::vector<std::set<std::string>> out;
  // Pairs outside the loaded paradigms are skipped.
  for (auto [para, form] : Hits(word)) {
    if (para < paradigms_.size() && form < paradigms_[para].forms.size())
      out.push_back(paradigms_[para].forms[form].grammemes);
  }
  return out;
}

std::vector<RuLexeme> AzLexicon::Lemma(std::string_view lemma) const {
  std::vector<RuLexeme> out;
  const std::vector<std::pair<unsigned, unsigned>> hits = Hits(lemma);
  // The lemma itself; failing that, a plural nominative (фрукты, деньги),
  // which the dictionaries use as a plural-only noun, or a participle's or
  // superlative's masculine nominative (растерянный, ближайший), used as an
  // adjective; failing both,
  // an adjective's or participle's feminine nominative (безработная,
  // служащая), used as a noun.
  for (int pass = 0; pass < 3 && out.empty(); ++pass) {
    for (auto [para, form] : hits) {
      if (para >= paradigms_.size()) continue;
      const RuParadigm* pp = &paradigms_[para];
      // Forms at or past the Abbr count are rebased into the copy: with two Abbr forms, form 5
      // becomes form 3, and the copy's form 0 is the first full form, which pass 0 accepts.
      if (const auto it = unabbreviated_.find(para); it != unabbreviated_.end() && form >= it->second.first) {
        form -= static_cast<unsigned>(it->second.first);
        pp = &it->second.second;
      }
      const RuParadigm& p = *pp;
      if (form >= p.forms.size()) continue;
      const RuForm& f = p.forms[form];
      if (pass == 0 && form != 0) continue;
      const bool plural_noun = f.grammemes.count("NOUN") && f.grammemes.count("plur") && f.grammemes.count("nomn");
      const bool participle = (f.grammemes.count("PRTF") || (f.grammemes.count("ADJF") && f.grammemes.count("Supr"))) &&
                              f.grammemes.count("masc") && f.grammemes.count("nomn");
      const bool feminine = (f.grammemes.count("ADJF") || f.grammemes.count("PRTF")) && f.grammemes.count("femn") &&
                            f.grammemes.count("sing") && f.grammemes.count("nomn") && !f.grammemes.count("Supr");
      // The outer loop runs a later pass only while the earlier ones found nothing, so a word that
      // is itself a lemma never yields its plural or feminine readings.
      if ((pass == 1 && !plural_noun && !participle) || (pass == 2 && !feminine)) continue;
      // The stem is the lemma less the form's suffix, compared as bytes: фрукты with suffix ы
      // gives фрукт; forms marked prefixed are passed over.
      if (f.prefixed || lemma.size() < f.suffix.size() || lemma.substr(lemma.size() - f.suffix.size()) != f.suffix)
        continue;
      out.push_back({&p, std::string(lemma.substr(0, lemma.size() - f.suffix.size())), static_cast<int>(form)});
    }
  }
  return out;
}

}  // namespace opendict
