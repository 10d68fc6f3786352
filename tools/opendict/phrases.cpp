#include "tools/opendict/phrases.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "dictfile/resource_tables.h"
#include "tools/opendict/german_words.h"
#include "tools/opendict/russian_words.h"
#include "tools/opendict/text.h"
#include "tools/opendict/word_partners.h"

namespace opendict {

namespace {

constexpr std::size_t kMaxItemWords = 7;  // after the headword
constexpr std::size_t kMaxSideWords = 8;
constexpr std::size_t kMaxWordLength = 29;
constexpr std::size_t kMaxTranslations = 3;

// Slots for any word of a kind: the text never has them as written.
bool IsPlaceholder(const std::string& w) {
  static const std::set<std::string> kSlots = {
      "jemand", "jemandem", "jemanden", "jemandes", "etwas", "etw.", "jmdm.", "jmdn.", "jmds.", "sich",
      "seine",  "seinem",   "seinen",   "seiner",   "seines"};
  return kSlots.count(w) != 0;
}

// A preposition fused with the article, as a sentence's first word reaches the
// dictionary; inside a sentence the analysis reads the two words, so a phrase
// that opens with one and ends in a verb is an item of the preposition too
// (zur Sache kommen: zu + der Sache kommen), as the hand-written items are
// (am: an + dem).
struct Contraction {
  const char* fused;
  const char* preposition;
  const char* article;
};
constexpr Contraction kContractions[] = {{"am", "an", "dem"},  {"beim", "bei", "dem"}, {"im", "in", "dem"},
                                         {"ins", "in", "das"}, {"vom", "von", "dem"},  {"zum", "zu", "dem"},
                                         {"zur", "zu", "der"}};

bool StorableGerman(const std::string& w) {
  const std::u32string u = Decode(w);
  return !u.empty() && u.size() <= kMaxWordLength && IsGermanWord(u);
}

// The words of a side of an item line, its codes left out.
std::string WordsOf(std::string_view side) {
  std::string out;
  bool inCodes = false;
  std::string word;
  const auto flush = [&] {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
    word.clear();
  };
  for (const char c : side) {
    if (c == '[' || c == '{') inCodes = true;
    if (!inCodes && c != ' ') word += c;
    if (c == ' ' && !inCodes) flush();
    if (c == ']' || c == '}') inCodes = false;
  }
  flush();
  return out;
}

// The infinitive's stem as the verb groups are headed (treten: tret,
// sammeln: sammel).
std::string VerbStem(const std::string& infinitive) {
  if (infinitive.ends_with("en")) return infinitive.substr(0, infinitive.size() - 2);
  if (infinitive.ends_with("ln") || infinitive.ends_with("rn")) return infinitive.substr(0, infinitive.size() - 1);
  return {};
}

// A Russian word as the dictionaries store it: no stress mark, е for ё.
std::string StoredRussian(const std::string& w) {
  std::u32string u = Decode(w);
  std::erase(u, U'\u0301');
  const std::string out = PlainYo(Encode(u));
  const std::u32string plain = Decode(out);
  if (plain.empty() || plain.size() > kMaxWordLength || !IsRussianWord(plain)) return {};
  return out;
}

// Russian slots for any word (что-либо, кого-нибудь): never in a translation.
bool IsRussianPlaceholder(const std::string& w) {
  return w.find("-либо") != std::string::npos || w.find("-нибудь") != std::string::npos;
}

// A translation as a side of an item: a verb phrase's first word is the
// infinitive, coded by mkdict ([v], [w] reflexive; `perfective` its aspect), the other words as they
// stand; another phrase's translation opens with no verb. Empty when it does
// not fit the phrase's kind.
std::string TranslationSide(const RussianLexicon& russian, const std::string& t, bool verb, bool& perfective) {
  const std::vector<std::string> words = Split(t, ' ');
  if (words.empty() || words.size() > kMaxSideWords) return {};
  std::string side;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string w = StoredRussian(words[i]);
    if (w.empty() || IsRussianPlaceholder(w)) return {};
    std::string codes = "[d]";
    if (i == 0) {
      const RussianWord r = CodeRussianWord(russian, words[i], 'v');
      const bool infinitive = (r.pos == 'v' || r.pos == 'w') && PlainYo(r.lemma) == w;
      if (infinitive != verb) return {};
      if (verb) codes = r.pos == 'w' ? "[w]" : "[v]";
      perfective = verb && r.perfective;
    }
    if (!side.empty()) side += ' ';
    side += w + " " + codes;
  }
  return side;
}

struct Group {
  std::map<std::string, std::string> items;  // words -> item line, in byte order
  std::size_t source_items = 0;               // the lines of the items the source has
  // The words of its items marked as one-word phrases ({M=*}): the look-up
  // takes a longer phrase that opens with the same word as that word alone.
  std::set<std::string> marked;
};

class Writer {
 public:
  explicit Writer(const std::string& dr) {
    lines_ = Split(dr, '\n');
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string& l = lines_[i];
      if (l.empty() || l[0] == '#' || l[0] == '+') continue;
      const std::size_t open = l.find(" [");
      const std::string head = l.substr(0, std::min(open, l.find(" =")));
      const std::string first = head.substr(0, head.find('/'));
      first_group_.try_emplace(first, i);
      // A noun's or adjective's stems, which an inflected first word (offener
      // Brief, Luftschlösser bauen) begins with.
      if (open != std::string::npos && (l.compare(open, 4, " [n ") == 0 || l.compare(open, 4, " [n]") == 0 ||
                                        l.compare(open, 4, " [a ") == 0 || l.compare(open, 4, " [a]") == 0)) {
        for (const std::string& s : Split(head, '/')) declined_.try_emplace(s, i);
      }
      // A verb group with no separable particle.
      if (open == std::string::npos || (l.compare(open, 6, " [v _ ") != 0 && l.compare(open, 4, " [v]") != 0))
        continue;
      // A participle read on a stem of its own (ess: gess, gegessen) is not
      // taken for the verb where it stands apart from the phrase.
      const std::vector<std::string> spellings = Split(head, '/');
      if (std::find(spellings.begin(), spellings.end(), "g" + first) != spellings.end()) continue;
      const std::size_t close = l.find(']', open);
      if (close == std::string::npos) continue;
      // Not the auxiliaries (haben, sein, werden), which the search for a
      // phrase's verb standing apart passes over.
      const std::vector<std::string> codes = Split(l.substr(open + 2, close - open - 2), ' ');
      if (codes.size() > 3 && (codes[3] == "h" || codes[3] == "s" || codes[3] == "w")) continue;
      verb_codes_.try_emplace(first, first + l.substr(open, close - open + 1));
    }
  }

  // Adds the phrase of `words` with the entry's translations: 1 a verb
  // phrase, 0 another, -1 none (counted in `counts` when `count`).
  int Add(const std::vector<std::string>& words, const DictdEntry& e, const RussianLexicon& russian,
          PhraseCounts& counts, bool count) {
    std::size_t line = 0;
    if (const auto head = first_group_.find(words[0]); head != first_group_.end())
      line = head->second;
    else if (!DeclinedGroup(words[0], line))
      return count && ++counts.no_group, -1;
    // A last word in lower case that is the infinitive of a verb group.
    const std::string& last = words.back();
    const std::string stem = last[0] >= 'a' && last[0] <= 'z' ? VerbStem(last) : std::string();
    const auto verb = stem.empty() ? verb_codes_.end() : verb_codes_.find(stem);
    const bool is_verb = verb != verb_codes_.end();
    if (!is_verb && (e.pos == "v" || e.pos == "verb")) return count && ++counts.no_group, -1;
    std::string left;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (!left.empty()) left += ' ';
      left += i + 1 == words.size() && is_verb ? verb->second : words[i];
    }
    // A verb phrase's imperfective first: the item keeps its first
    // translation's aspect, and the present is the commoner tense.
    std::vector<std::pair<bool, std::string>> sides;
    std::set<std::string> taken;
    for (const std::string& t : e.translations) {
      bool perfective = false;
      const std::string side = TranslationSide(russian, t, is_verb, perfective);
      if (side.empty() || !taken.insert(side).second) continue;
      sides.emplace_back(perfective, side);
      if (sides.size() == kMaxTranslations) break;
    }
    std::stable_sort(sides.begin(), sides.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::string right;
    for (const auto& [perfective, side] : sides) right += (right.empty() ? " " : " ; ") + side;
    if (right.empty()) return count && ++counts.no_translation, -1;
    Group& g = At(line);
    if (g.marked.count(words[1]) || !g.items.try_emplace(WordsOf(left), "+ " + left + " =" + right).second)
      return count && ++counts.hand, -1;
    return is_verb ? 1 : 0;
  }

  // The source with each group's items after it, in byte order of their words.
  std::string Text() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      lines.push_back(lines_[i]);
      const auto g = groups_.find(i);
      if (g == groups_.end()) continue;
      for (const auto& [words, line] : g->second.items) lines.push_back(line);
      i += g->second.source_items;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
  }

 private:
  // The group of the line, with the items the source has, which stay as
  // written.
  Group& At(std::size_t line) {
    auto [it, fresh] = groups_.try_emplace(line);
    if (!fresh) return it->second;
    for (std::size_t j = line + 1; j < lines_.size() && !lines_[j].empty() && lines_[j][0] == '+'; ++j) {
      const std::string& item = lines_[j];
      const std::size_t eq = item.find(" = ");
      const std::string words = WordsOf(item.substr(1, eq == std::string::npos ? std::string::npos : eq - 1));
      it->second.items.try_emplace(words, item);
      if (item.find("{M=") != std::string::npos) it->second.marked.insert(words);
      ++it->second.source_items;
    }
    return it->second;
  }

  // The line of the group of a noun or adjective whose stem and a German
  // ending spell `word` (chemisch-e, Luftschlöss-er), as the analysis reads
  // it; false when there is none.
  bool DeclinedGroup(const std::string& word, std::size_t& line) const {
    for (const char* ending : {"e", "er", "es", "en", "em", "n", "s", "ern"}) {
      const std::string e(ending);
      if (word.size() <= e.size() || !word.ends_with(e)) continue;
      const auto it = declined_.find(word.substr(0, word.size() - e.size()));
      if (it == declined_.end()) continue;
      line = it->second;
      return true;
    }
    return false;
  }

  std::vector<std::string> lines_;
  std::map<std::string, std::size_t> first_group_;  // headword (first spelling) -> its first group's line
  std::map<std::string, std::size_t> declined_;     // every stem of a noun or adjective -> its first group's line
  std::map<std::string, std::string> verb_codes_;   // verb stem, no particle -> "stem [v ...]"
  std::map<std::size_t, Group> groups_;             // by the group line
};

}  // namespace

bool ReadPhraseList(const std::string& text, std::vector<DictdEntry>& dr, std::vector<DictdEntry>& rd,
                    std::string& error) {
  int number = 0;
  for (const std::string& raw : Split(text, '\n')) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t eq = line.find(" = ");
    const bool is_dr = line.starts_with("DR "), is_rd = line.starts_with("RD ");
    if (eq == std::string::npos || (!is_dr && !is_rd)) {
      error = "phrase list line " + std::to_string(number) + ": not \"DR words = translations\" or \"RD words = verb\"";
      return false;
    }
    const std::string left = Trim(line.substr(3, eq - 3));
    std::vector<std::string> right;
    for (const std::string& t : Split(line.substr(eq + 3), ';')) {
      if (!Trim(t).empty()) right.push_back(Trim(t));
    }
    if (left.empty() || right.empty() || (is_rd && (right.size() != 1 || left.find(' ') == std::string::npos))) {
      error = "phrase list line " + std::to_string(number) + ": a side is missing, or an RD line has not one verb";
      return false;
    }
    if (is_dr)
      dr.push_back({left, "", "", right, 0});
    else
      rd.push_back({right[0], "v", "", {left}, 0});
  }
  return true;
}

std::string AddGermanPhrases(const std::string& dr, const std::vector<DictdEntry>& entries,
                             const RussianLexicon& russian, PhraseCounts& counts) {
  Writer writer(dr);
  for (const DictdEntry& e : entries) {
    // A reflexive verb (sich freuen) is a word, not a phrase.
    const std::size_t blank = e.headword.find(' ', e.headword.starts_with("sich ") ? 5 : 0);
    if (e.agreed || blank == std::string::npos) continue;
    const std::vector<std::string> words = Split(e.headword, ' ');
    if (words.size() > kMaxItemWords + 1) {
      ++counts.long_phrases;
      continue;
    }
    if (std::any_of(words.begin(), words.end(), IsPlaceholder)) {
      ++counts.placeholder;
      continue;
    }
    if (!std::all_of(words.begin(), words.end(), StorableGerman)) {
      ++counts.no_group;
      continue;
    }
    const int added = writer.Add(words, e, russian, counts, true);
    if (added < 0) continue;
    ++counts.carried;
    if (added > 0) ++counts.verbs;
    // Only a verb phrase: before an adjective the rules read zu as слишком,
    // also after the other words of a phrase (zu dem ersten Mal glücklich).
    for (const Contraction& c : kContractions) {
      if (added == 0 || words[0] != c.fused || words.size() > kMaxItemWords) continue;
      std::vector<std::string> open = {c.preposition, c.article};
      open.insert(open.end(), words.begin() + 1, words.end());
      writer.Add(open, e, russian, counts, false);
    }
  }
  return writer.Text();
}

namespace {

// A German verb as the translation of a Russian word, coded as the inverted
// entries are: particle number, reflexive, perfect with sein or modal,
// participle without ge-, the stem's alternation; a strong verb the lexicon
// knows only as one word by a particle of the module's list and the verb
// after it (teilnehmen: nehm with teil). Empty when no rule builds its forms.
std::string GermanVerbTarget(const DictdEntry& e, const std::unordered_map<std::string, const Json*>& verbs) {
  std::string head = e.headword;
  const bool reflexive = head.starts_with("sich ");
  if (reflexive) head = head.substr(5);
  if (head.find(' ') != std::string::npos || !StorableGerman(head)) return {};
  GermanVerb v;
  const auto it = verbs.find(head);
  if (it == verbs.end() || !CodeGermanVerb(*it->second, v)) return {};
  if (v.irregular && v.particle.empty()) {
    for (std::size_t n = head.size() - 1; n >= 2; --n) {
      std::string latin;
      const auto base = verbs.find(head.substr(n));
      GermanVerb b;
      if (!ToLatin1(head.substr(0, n), latin) || mireld::SeparablePrefixes().Find(latin) == 0 ||
          base == verbs.end() || !CodeGermanVerb(*base->second, b) || !b.particle.empty())
        continue;
      b.prefix_number = mireld::SeparablePrefixes().Find(latin);
      b.sein = b.sein || IsMotionVerb(head.substr(n));
      v = b;
      break;
    }
  }
  if (v.irregular && v.bare_forms) return {};
  const auto byte = [](int x) { return x == 0 ? std::string("_") : "#" + std::to_string(x); };
  std::vector<std::string> bytes = {byte(v.prefix_number), reflexive ? "s" : "_",
                                    v.modal  ? "m"
                                    : v.sein ? "f"
                                             : "_",
                                    "_", v.no_ge ? "#128" : "_"};
  const std::string b = v.alt_row ? "#" + std::to_string(v.alt_pos) + "#" + std::to_string(v.alt_row) : "";
  if (b.empty()) {
    while (!bytes.empty() && bytes.back() == "_") bytes.pop_back();
  }
  std::string codes = "[v";
  for (const std::string& x : bytes) codes += " " + x;
  if (!b.empty()) codes += " B=" + b;
  return v.stem + " " + codes + "]";
}

// The infinitive of a Russian verb the lexicon has, and its aspect.
bool RussianInfinitive(const RussianLexicon& russian, const std::string& word, bool& perfective) {
  const RussianWord r = CodeRussianWord(russian, word, 'v');
  perfective = r.perfective;
  return (r.pos == 'v' || r.pos == 'w') && PlainYo(r.lemma) == PlainYo(word);
}

}  // namespace

int AddRussianVerbPhrases(std::string& rd, const std::vector<DictdEntry>& entries, const Json& german_verbs,
                          const RussianLexicon& russian) {
  std::unordered_map<std::string, const Json*> verbs;
  for (const auto& [k, v] : german_verbs.members) verbs.emplace(k, &v);
  // infinitive -> item words -> (rank, German word)
  std::map<std::string, std::map<std::string, std::vector<std::pair<std::size_t, std::string>>>> heads;
  std::size_t order = 0;
  for (const DictdEntry& e : entries) {
    if (e.agreed || e.pos != "v") continue;
    const std::string target = GermanVerbTarget(e, verbs);
    if (target.empty()) continue;
    for (const std::string& t : e.translations) {
      const std::vector<std::string> words = Split(t, ' ');
      if (words.size() < 2 || words.size() > kMaxItemWords + 1) continue;
      bool perfective = false;
      const std::string head = StoredRussian(words[0]);
      if (head.empty() || !RussianInfinitive(russian, words[0], perfective)) continue;
      std::string rest;
      for (std::size_t i = 1; i < words.size() && (i == 1 || !rest.empty()); ++i) {
        const std::string w = StoredRussian(words[i]);
        if (w.empty() || IsRussianPlaceholder(w)) {
          rest.clear();
          break;
        }
        // A noun as its lemma stands may take any case (не обратил
        // внимания); mkdict codes it. Other words as written (в виду).
        const RussianWord noun = CodeRussianWord(russian, words[i], 'n');
        const bool lemma = noun.pos == 'n' && PlainYo(noun.lemma) == w;
        rest += (i > 1 ? " " : "") + w + (lemma ? " [n]" : "");
      }
      if (rest.empty()) continue;
      std::vector<std::string> infinitives = {head};
      // The verb of the other aspect with the same words (принять участие).
      for (const std::string& p : AspectPartnerSpellings(head, perfective)) {
        bool other = false;
        if (RussianInfinitive(russian, p, other) && other != perfective) {
          infinitives.push_back(PlainYo(p));
          break;
        }
      }
      for (const std::string& infinitive : infinitives) heads[infinitive][rest].emplace_back(order++, target);
    }
  }
  int items = 0;
  std::string out = "\n# --- Russian verb phrases translating a German verb (tools/opendict) ---";
  for (const auto& [infinitive, phrases] : heads) {
    bool perfective = false;
    RussianInfinitive(russian, infinitive, perfective);
    out += "\n" + infinitive + " [" + (infinitive.ends_with("ся") || infinitive.ends_with("сь") ? "w" : "v") + "]";
    for (const auto& [words, list] : phrases) {
      std::string line = "+ " + words + " =";
      std::set<std::string> seen;
      for (const auto& [rank, german] : list) {
        if (!seen.insert(german).second) continue;
        line += (seen.size() == 1 ? " " : " ; ") + german;
        if (seen.size() == kMaxTranslations) break;
      }
      out += "\n" + line;
      ++items;
    }
  }
  if (items > 0) rd += out + "\n";
  return items;
}

namespace {

// The headwords of the groups of a dictionary source, each spelling.
std::set<std::string> GroupHeadwords(const std::string& source) {
  std::set<std::string> heads;
  for (const std::string& line : Split(source, '\n')) {
    if (line.empty() || line[0] == '#' || line[0] == '+') continue;
    const std::size_t end = line.find(' ');
    for (const std::string& h : Split(line.substr(0, end), '/')) heads.insert(h);
  }
  return heads;
}

// The German side of an entry that says how or when, each word as written
// (`zu [d] Fuß [d]`): a phrase of several words with no verb at its end and
// no slot for any word, or with `adverbs` an adverb of one word; empty for
// any other entry.
std::string AdverbialSide(const DictdEntry& e, const Json& german_verbs, bool adverbs) {
  if (e.agreed || e.from_base || e.headword.starts_with("sich ")) return {};
  const std::vector<std::string> words = Split(e.headword, ' ');
  if (words.size() > kMaxSideWords || !std::all_of(words.begin(), words.end(), StorableGerman) ||
      std::any_of(words.begin(), words.end(), IsPlaceholder))
    return {};
  if (words.size() == 1 ? !adverbs || e.pos != "adv" : german_verbs.Find(words.back()) != nullptr) return {};
  std::string side;
  for (const std::string& w : words) side += (side.empty() ? "" : " ") + w + " [d]";
  return side;
}

// The headword (its first spelling) of a group line of a preposition, an
// adverb or a conjunction, words that do not inflect; empty for another.
std::string InvariableHead(const std::string& line, char& pos) {
  if (line.empty() || line[0] == '#' || line[0] == '+') return {};
  const std::size_t open = line.find(" [");
  if (open == std::string::npos || open + 2 >= line.size()) return {};
  const std::size_t close = line.find(']', open);
  pos = line[open + 2];
  if (close == std::string::npos || line.substr(open, close - open).find("A=") != std::string::npos ||
      (pos != 'p' && pos != 'd' && pos != 'c'))
    return {};
  const std::string head = line.substr(0, open);
  return head.substr(0, head.find('/'));
}

// Whether the Russian word may be an adjective or a participle before a
// noun and no noun itself (этом, любом): a preposition's phrase ending in
// it is only the start of a noun group (на этом столе).
bool OpensNounGroup(const RussianLexicon& russian, const std::string& word) {
  bool modifier = false;
  for (const std::set<std::string>& g : russian.FormGrammemes(word)) {
    // A name (Того, the country) is not the word the phrase means.
    if (g.count("NOUN") && !g.count("Geox") && !g.count("Name") && !g.count("Surn") && !g.count("Orgn"))
      return false;
    modifier = modifier || g.count("ADJF") || g.count("PRTF");
  }
  return modifier;
}

// Whether the lexicon reads the Russian word only as a particle or a
// conjunction (ни, не, а): a phrase it opens is mostly one of negative
// concord (ни разу, ни в коем случае), whose verb keeps its не, which
// German says only once.
bool ParticleOnly(const RussianLexicon& russian, const std::string& word) {
  const std::vector<std::set<std::string>> readings = russian.FormGrammemes(word);
  return !readings.empty() && std::all_of(readings.begin(), readings.end(), [](const std::set<std::string>& g) {
    return g.count("PRCL") || g.count("CONJ") || g.count("INTJ");
  });
}

// A German phrase that says how or when: an adverb, or a prepositional
// phrase (auf jeden Fall, unter vier Augen), with no verb among its words.
bool GermanAdverbial(const DictdEntry& e, const Json& german_verbs, const std::set<std::string>& prepositions) {
  const std::vector<std::string> words = Split(e.headword, ' ');
  if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return german_verbs.Find(w) != nullptr; }))
    return false;
  if (e.pos == "adv") return true;
  const bool contraction = std::any_of(std::begin(kContractions), std::end(kContractions),
                                       [&](const Contraction& c) { return words[0] == c.fused; });
  return words.size() > 1 && (contraction || prepositions.count(words[0]) != 0);
}

// The words of an item line ("+ любом случае = ..."), its codes left out.
std::string ItemWords(const std::string& line) {
  const std::size_t eq = line.find(" = ");
  return WordsOf(line.substr(1, eq == std::string::npos ? std::string::npos : eq - 1));
}

// German sides ranked (rank in the entry's translations, order), as one
// item's translations: each once, at most kMaxTranslations.
using RankedSides = std::vector<std::tuple<std::size_t, std::size_t, std::string>>;
std::string JoinSides(RankedSides& sides) {
  std::sort(sides.begin(), sides.end());
  std::string out;
  std::set<std::string> seen;
  for (const auto& [rank, at, german] : sides) {
    if (!seen.insert(german).second) continue;
    out += (seen.size() == 1 ? " " : " ; ") + german;
    if (seen.size() == kMaxTranslations) break;
  }
  return out;
}

}  // namespace

int AddRussianFixedPhrases(std::string& rd, const std::vector<DictdEntry>& entries, const Json& german_verbs,
                           const RussianLexicon& russian) {
  const std::vector<std::string> lines = Split(rd, '\n');
  // headword -> its first group of a word that does not inflect, and its class
  std::map<std::string, std::pair<std::size_t, char>> groups;
  // The items of every group of a headword (a preposition has one per
  // case), and those marked as one-word phrases ({M=*}), which the look-up
  // takes for any longer one that opens with their word.
  std::map<std::string, std::set<std::string>> items_of, marked_of;
  std::string head_of_items;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!l.empty() && l[0] == '+') {
      items_of[head_of_items].insert(ItemWords(l));
      if (l.find("{M=") != std::string::npos) marked_of[head_of_items].insert(ItemWords(l));
      continue;
    }
    if (!l.empty() && l[0] != '#') head_of_items = l.substr(0, std::min(l.find(' '), l.find('/')));
    char pos = 0;
    const std::string head = InvariableHead(l, pos);
    if (!head.empty()) groups.try_emplace(head, i, pos);
  }
  std::set<std::string> prepositions;
  for (const DictdEntry& e : entries) {
    if (e.pos == "preposition" && e.headword.find(' ') == std::string::npos) prepositions.insert(e.headword);
  }
  std::map<std::string, std::map<std::string, RankedSides>> found;  // headword -> item words -> German sides
  std::size_t order = 0;
  for (const DictdEntry& e : entries) {
    const std::string side = AdverbialSide(e, german_verbs, true);
    if (side.empty() || !GermanAdverbial(e, german_verbs, prepositions)) continue;
    for (std::size_t i = 0; i < e.translations.size(); ++i) {
      // A phrase of a later sense is a rarer use (durchaus: 2. в том числе).
      const std::vector<std::string> words = Split(e.translations[i], ' ');
      if (words.size() < 2 || words.size() > kMaxItemWords + 1 || (i < e.senses.size() && e.senses[i] > 1)) continue;
      const auto group = groups.find(StoredRussian(words[0]));
      // A preposition with one noun is mostly the plain phrase, which an
      // attribute may follow (на улице Пушкина): a fixed one has more words.
      if (group == groups.end() || ParticleOnly(russian, group->first) ||
          (group->second.second == 'p' &&
           (words.size() < 3 || OpensNounGroup(russian, StoredRussian(words.back())))))
        continue;
      std::string rest;
      for (std::size_t k = 1; k < words.size(); ++k) {
        const std::string w = StoredRussian(words[k]);
        if (w.empty() || IsRussianPlaceholder(w)) {
          rest.clear();
          break;
        }
        rest += (rest.empty() ? "" : " ") + w;
      }
      if (!rest.empty()) found[group->first][rest].emplace_back(i, order++, side);
    }
  }
  std::map<std::size_t, std::string> head_at;  // group line -> its headword, where items are added
  for (const auto& [head, items] : found) head_at.emplace(groups[head].first, head);
  int items = 0;
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += (i ? "\n" : "") + lines[i];
    const auto at = head_at.find(i);
    if (at == head_at.end()) continue;
    std::map<std::string, std::string> merged;  // the group's own items stay
    std::size_t j = i + 1;
    for (; j < lines.size() && !lines[j].empty() && lines[j][0] == '+'; ++j)
      merged.try_emplace(ItemWords(lines[j]), lines[j]);
    for (auto& [words, sides] : found[at->second]) {
      if (marked_of[at->second].count(words.substr(0, words.find(' '))) || items_of[at->second].count(words)) continue;
      merged.emplace(words, "+ " + words + " =" + JoinSides(sides));
      ++items;
    }
    for (const auto& [words, line] : merged) out += "\n" + line;
    i = j - 1;
  }
  rd = out;
  return items;
}

int AddRussianAdverbsOfPhrases(std::string& rd, const std::vector<DictdEntry>& entries, const Json& german_verbs,
                               const RussianLexicon& russian) {
  const std::set<std::string> heads = GroupHeadwords(rd);
  // adverb -> (rank in the phrase's translations, order, the phrase's side)
  std::map<std::string, std::vector<std::tuple<std::size_t, std::size_t, std::string>>> adverbs;
  std::size_t order = 0;
  for (const DictdEntry& e : entries) {
    const std::string side = AdverbialSide(e, german_verbs, false);
    if (side.empty()) continue;
    for (std::size_t i = 0; i < e.translations.size(); ++i) {
      const std::string& t = e.translations[i];
      const std::string word = StoredRussian(t);
      if (word.empty() || heads.count(word)) continue;
      const RussianWord r = CodeRussianWord(russian, t, 'd');
      if (r.pos != 'd' || r.function_word || PlainYo(r.lemma) != word) continue;
      adverbs[word].emplace_back(i, order++, side);
    }
  }
  std::string out = "\n# --- Russian adverbs a German phrase translates (tools/opendict) ---";
  for (auto& [adverb, sides] : adverbs) {
    std::sort(sides.begin(), sides.end());
    std::string line = adverb + " [d] =";
    std::set<std::string> seen;
    for (const auto& [rank, at, side] : sides) {
      if (!seen.insert(side).second) continue;
      line += (seen.size() == 1 ? " " : " ; ") + side;
      if (seen.size() == kMaxTranslations) break;
    }
    out += "\n" + line;
  }
  if (!adverbs.empty()) rd += out + "\n";
  return static_cast<int>(adverbs.size());
}

}  // namespace opendict
