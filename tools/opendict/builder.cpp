#include "tools/opendict/builder.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "dictfile/resource_tables.h"
#include "tools/opendict/german_words.h"
#include "tools/opendict/text.h"
#include "tools/opendict/word_partners.h"

namespace opendict {

namespace {

constexpr std::size_t kMaxTranslations = 6;

// The third languages whose dictionaries write sich with a reflexive verb.
const std::vector<std::string> kReflexiveWriters = {"eng", "nld", "ita"};

// Prefixes that make a perfective of an imperfective (читать: прочитать).
const char* const kPrefixes[] = {"по", "с", "со", "про", "на", "за", "у", "вы", "раз", "рас", "при", "из", "ис", "о"};

// A name or a constellation: Кит, Лебедь.
bool IsCapitalised(const std::string& word) {
  const std::u32string u = Decode(word);
  return !u.empty() && ((u[0] >= U'А' && u[0] <= U'Я') || u[0] == U'Ё');
}

// Whether `p` is the other aspect of the verb `m`: by the suffix (отвечать:
// ответить), or by a prefix (дарить: подарить).
bool IsAspectPartner(const RussianWord& m, const RussianWord& p) {
  if (p.pos != m.pos || p.perfective == m.perfective) return false;
  for (const std::string& s : AspectPartnerSpellings(m.lemma, m.perfective)) {
    if (s == p.lemma) return true;
  }
  const std::string& imperfective = m.perfective ? p.lemma : m.lemma;
  const std::string& perfective = m.perfective ? m.lemma : p.lemma;
  for (const char* prefix : kPrefixes) {
    if (perfective == prefix + imperfective) return true;
  }
  return false;
}

// Whether `prefixed` conjugates as `verb` with a prefix before it: each form
// both have is the verb's after the prefix, or after the prefix and the о it
// takes before some stems (сшить, сошью: шить, шью); a homograph of another
// conjugation is another verb's (нажать, нажму: not жать, жну, reap).
bool ConjugatesAsPrefixed(const RussianWord& verb, const RussianWord& prefixed) {
  if (!prefixed.lemma.ends_with(verb.lemma)) return false;
  const std::string prefix = prefixed.lemma.substr(0, prefixed.lemma.size() - verb.lemma.size());
  for (const ParadigmRow& x : verb.a) {
    for (const ParadigmRow& y : prefixed.a) {
      if (x.group != y.group || x.selector != y.selector) continue;
      for (std::size_t i = 0; i < x.endings.size(); ++i) {
        if (x.endings[i] == "-" || y.endings[i] == "-") continue;
        const std::string form = verb.stem + x.endings[i], with = prefixed.stem + y.endings[i];
        if (with != prefix + form && with != prefix + "о" + form) return false;
      }
    }
  }
  return true;
}

// Whether `other` is `verb` with its prefix `from` turned into `to`, in the
// same aspect and conjugating alike (послать, пошлю: прислать, пришлю).
bool ConjugatesWithOtherPrefix(const RussianWord& verb, std::string_view from, const RussianWord& other,
                               std::string_view to) {
  if (other.pos != verb.pos || other.perfective != verb.perfective || !verb.lemma.starts_with(from) ||
      !verb.stem.starts_with(from) || !other.lemma.starts_with(to) ||
      other.lemma.substr(to.size()) != verb.lemma.substr(from.size()))
    return false;
  const std::string stem = std::string(to) + verb.stem.substr(from.size());
  for (const ParadigmRow& x : verb.a) {
    for (const ParadigmRow& y : other.a) {
      if (x.group != y.group || x.selector != y.selector) continue;
      for (std::size_t i = 0; i < x.endings.size() && i < y.endings.size(); ++i) {
        if (x.endings[i] == "-" || y.endings[i] == "-") continue;
        if (stem + x.endings[i] != other.stem + y.endings[i]) return false;
      }
    }
  }
  return true;
}

using Index = std::unordered_map<std::string, const Json*>;

Index IndexOf(const Json& j) {
  Index m;
  for (const auto& [k, v] : j.members) m.emplace(k, &v);
  return m;
}

const Json* Lookup(const Index& m, const std::string& k) {
  auto it = m.find(k);
  return it == m.end() ? nullptr : it->second;
}

// Every headword and stem variant of a hand-written source.
std::set<std::string> HandHeadwords(const std::string& source) {
  std::set<std::string> out;
  for (const std::string& line : Split(source, '\n')) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#' || t[0] == '+') continue;
    const std::string head = t.substr(0, t.find_first_of(" ["));
    for (const std::string& s : Split(head, '/')) out.insert(s);
  }
  return out;
}

// For each headword and stem variant of a hand-written source, the parts of
// speech of its groups: `f` for a function word (article, pronoun,
// preposition, conjunction, determiner, numeral), else the class letter.
std::map<std::string, std::string> HandPartsOfSpeech(const std::string& source) {
  std::map<std::string, std::string> out;
  for (const std::string& line : Split(source, '\n')) {
    const std::string t = Trim(line);
    const std::size_t open = t.find('[');
    if (t.empty() || t[0] == '#' || t[0] == '+' || open == std::string::npos || open + 1 >= t.size()) continue;
    const char pos = t[open + 1];
    const std::size_t eq = t.find(" = ");
    const bool function = std::string_view("tnp4c").find(pos) != std::string_view::npos ||
                          (pos == 'a' && t.compare(open + 2, 2, " 1") == 0) ||
                          (eq != std::string::npos && t.find("[a #2", eq) != std::string::npos);
    for (const std::string& s : Split(t.substr(0, t.find_first_of(" [")), '/')) {
      const char c = function ? 'f' : pos;
      if (out[s].find(c) == std::string::npos) out[s].push_back(c);
    }
  }
  return out;
}

std::string LowerGerman(std::string_view word) {
  std::u32string w = Decode(word);
  for (char32_t& c : w) {
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (c == U'Ä' || c == U'Ö' || c == U'Ü') c = c + (U'ä' - U'Ä');
  }
  return Encode(w);
}

struct Coded {
  RussianWord word;
  std::string key_a, key_b;
  bool shadows = false;  // written as it stands, yet a known word under its е spelling
  // Coded only as a word one third language alone reaches: no word of the
  // data's, whose forms would hide others' (participles, imperatives).
  bool tentative = false;
};

std::string RussianTarget(const Coded& c) {
  const RussianWord& w = c.word;
  switch (w.pos) {
    case 'n':
      return w.stem + " " +
             Codes('n', {std::string(1, w.gender), w.animate ? "a" : "_", "_", "_", "_"}, c.key_a, c.key_b);
    case 'a':
      return w.stem + " " + Codes('a', {"_", "_", "_", "_", "_"}, c.key_a);
    // The aspect: the rules build the future (буду читать, прочитаю) and
    // choose the past's verb by it, and either aspect reads participles
    // through the second key.
    case 'v':
      return w.stem + " " +
             Codes('v', {w.perfective ? "3" : "0", w.transitive ? "4" : "_", "_", "_", "_"}, c.key_a, c.key_b);
    case 'w':
      return w.stem + " " + Codes('w', {w.perfective ? "3" : "0", "_", "_", "_", "_"}, c.key_a);
    default:
      return w.stem + " " + Codes(w.pos, {});
  }
}

// A verb of both aspects read in a text says the present by its non-past
// forms, its everyday sense (Я использую: ich benutze, not ich werde
// benutzen); as a translation it serves the perfective's uses too.
std::string RussianSource(const Coded& c) {
  const RussianWord& w = c.word;
  const char* tense = w.perfective && !w.both_aspects ? "3" : "0";
  switch (w.pos) {
    case 'v':
      return w.stem + " " + Codes('v', {tense, w.transitive ? "4" : "_", "_", "_", "_"}, c.key_a);
    case 'w':
      return w.stem + " " + Codes('v', {tense, "_", "_", "_", "_"}, c.key_a);
    default:
      return RussianTarget(c);
  }
}

struct GermanSide {
  char pos = 0;
  bool reflexive = false;
  GermanNoun noun;
  GermanVerb verb;
  std::string word;  // adjectives, adverbs, conjunctions
  std::vector<std::string> adj_variants;
  std::string comparative;  // adjectives: wichtiger

  std::string Key() const { return pos == 'n' ? noun.word : pos == 'v' ? verb.stem : word; }

  std::string Source(bool transitive) const {
    switch (pos) {
      case 'n':
        return GermanNounSource(noun);
      case 'v':
        return GermanVerbSource(verb, reflexive, transitive);
      default:
        return WithVariants(Key(), adj_variants) + " " + Codes(pos, {});
    }
  }

  // The German word as a translation of a Russian one; empty when its forms
  // cannot be built by rule.
  std::string Target() const {
    switch (pos) {
      case 'n':
        return GermanNounTarget(noun);
      case 'v':
        return GermanVerbTarget(verb, reflexive);
      default:
        return word + " " + Codes(pos, {});
    }
  }
};

bool CodeGerman(const DictdEntry& e, const Index& nouns, const Index& verbs, const Index& adjectives, GermanSide& g) {
  std::string head = e.headword;
  if (e.pos == "v" && head.starts_with("sich ")) {
    g.reflexive = true;
    head = head.substr(5);
  }
  if (head.find(' ') != std::string::npos || head.empty()) return false;
  const std::u32string w = Decode(head);
  if (!IsGermanWord(w) || w.size() > 29) return false;
  if (e.pos == "n") {
    const char gender = e.gender == "masc" ? '1' : e.gender == "fem" ? '3' : e.gender == "neut" ? '4' : 0;
    if (w[0] < 'A' || (w[0] > 'Z' && w[0] != U'Ä' && w[0] != U'Ö' && w[0] != U'Ü')) return false;
    g.pos = 'n';
    const Json* entry = Lookup(nouns, head);
    if (entry == nullptr &&
        CodeGermanCompoundNoun(head, gender, [&](const std::string& k) { return Lookup(nouns, k); }, g.noun))
      return true;
    // Names the German lexicon lacks and the bilingual dictionary gives no
    // gender (Martinique, Achilles): neuter, as most place names are.
    if (gender == 0 && entry == nullptr) return CodeGermanNoun(head, '4', nullptr, g.noun);
    return CodeGermanNoun(head, gender, entry, g.noun);
  }
  if (e.pos == "v") {
    g.pos = 'v';
    return CodeGermanVerbWord(head, [&](const std::string& word) { return Lookup(verbs, word); }, g.verb);
  }
  if (e.pos == "adj" || e.pos == "adv" || e.pos == "Adverb" || e.pos == "conjunction") {
    if (w[0] >= 'A' && w[0] <= 'Z') return false;
    g.pos = e.pos == "adj" ? 'a' : e.pos == "conjunction" ? 'c' : 'd';
    g.word = head;
    if (g.pos == 'a') {
      g.adj_variants = GermanAdjectiveVariants(head, Lookup(adjectives, head));
      g.comparative = GermanComparative(head, Lookup(adjectives, head));
    }
    return true;
  }
  return false;
}

// One translation: a word, or a phrase of up to four words whose members
// that are not lemmas (лица in выражение лица) are written as they stand.
struct Translation {
  std::vector<const Coded*> words;
  // The other aspect of a verb of the translations, added for gen_DR only:
  // gen_RD keeps deriving it from the word it is formed from.
  bool partner = false;
  int sense = 0;  // the numbered sense of the bilingual entry it is listed under
  // The dictionaries that give it: the bilingual one, and each third
  // language whose dictionaries lead to it.
  int paths = 0;
  // First in the pair's own order: the German word a Russian one is the
  // main translation of keeps that rank in gen_RD.
  bool pair_first = false;
  // Not given by the pair: reached by third languages only.
  bool reached_only = false;
  // Reached by one third language alone: for gen_RD only, and only a
  // Russian word nothing else translates.
  bool single_path = false;
  int x_words = 0;  // of a single path: the X words that lead to it (kindlich: childlike, childish)
  // Of a sense the bilingual dictionary labels rare, out of use, a region's,
  // slang or a trade's.
  bool marked = false;
  // How often running text uses a noun or adjective (FrequencyClass).
  int frequency = 0;
  // For gen_RD only: a partner of a hand-written verb, or a perfective by a
  // prefix, which gen_DR would put in place of a perfective a rule or a
  // person chose (lernen: выучить, not научить).
  bool rd_only = false;
  // For gen_DR only: the partner of a verb listed among verbs of the other
  // aspect (gewinnen: выигрывать ; выиграть ; ... заинтересовать), there for
  // the past; in gen_RD it would outrank the word's own German verbs (бросать:
  // aufgeben, by бросить's paths, before werfen).
  bool dr_only = false;
  bool Usable() const {
    for (const Coded* w : words) {
      if (!w->word.a.empty() && w->key_a.empty()) return false;
    }
    return true;
  }
  const Coded* Head() const {
    for (const Coded* w : words) {
      if (w->word.pos == 'n' || w->word.pos == 'v' || w->word.pos == 'w') return w;
    }
    return words.front();
  }
  std::string Text() const {
    std::string s;
    for (const Coded* w : words) s += (s.empty() ? "" : " ") + RussianTarget(*w);
    return s;
  }
};

struct Candidate {
  GermanSide german;
  std::vector<Translation> russian;
  std::vector<Translation> beyond;  // past the sixth: for gen_RD only (gehen gives уйти its German word)
  std::size_t senses = 0;  // size of the bilingual entry: common words have long ones
  bool known = false;      // a noun of the gender the German lexicon gives the word
  bool hand = false;       // the headword is written by hand: inverted only
  bool preferred = false;  // its first translation is the one the senses file asks for
  bool agreed = false;     // not in the bilingual dictionary: entered by the third languages' agreement
  bool dated = false;      // a third language labels the headword out of use or rare
  bool from_base = false;  // a separable verb translated as its verb without the particle: gen_DR only
  std::string headword;    // as the bilingual dictionary writes it
};

}  // namespace

std::string AppendHandWritten(const std::string& base, const std::string& more) {
  const std::set<std::string> replaced = HandHeadwords(more);
  std::string out;
  bool skipping = false;
  std::vector<std::string> lines = Split(base, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (const std::string& line : lines) {
    const std::string t = Trim(line);
    if (!t.empty() && t[0] != '#' && t[0] != '+') {
      const std::string head = t.substr(0, t.find_first_of(" ["));
      skipping = false;
      for (const std::string& s : Split(head, '/')) skipping = skipping || replaced.count(s) != 0;
    }
    if (!skipping) out += line + "\n";
  }
  return out + more;
}

bool ReadSenses(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
  int line_no = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++line_no;
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const std::size_t eq = t.find(" = ");
    const std::string dir = t.substr(0, 3);
    if ((dir != "DR " && dir != "RD ") || eq == std::string::npos || eq <= 3)
      return error = "senses line " + std::to_string(line_no) + ": not \"DR word = translation\"", false;
    out[t.substr(0, 2) + '\t' + Trim(t.substr(3, eq - 3))] = Trim(t.substr(eq + 3));
  }
  return true;
}

bool ReadWordList(const std::string& text, std::vector<DictdEntry>& out, std::string& error) {
  int line_no = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++line_no;
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const std::size_t open = t.find(" ["), close = t.find("] = ");
    auto fail = [&] { return error = "word list line " + std::to_string(line_no) + ": not \"word [class] = translation ; ...\"", false; };
    if (open == std::string::npos || close == std::string::npos || close < open) return fail();
    DictdEntry e;
    e.headword = t.substr(0, open);
    const std::vector<std::string> codes = Split(t.substr(open + 2, close - open - 2), ' ');
    e.pos = codes[0];
    if (codes.size() > 1) e.gender = codes[1];
    for (const std::string& tr : Split(t.substr(close + 4), ';')) {
      if (!Trim(tr).empty()) e.translations.push_back(Trim(tr));
    }
    if (e.headword.empty() || e.pos.empty() || e.translations.empty() || codes.size() > 2) return fail();
    // Everyday words: before the bilingual dictionary's homographs.
    e.size = 1000;
    e.hand_listed = true;
    out.push_back(std::move(e));
  }
  return true;
}

namespace {

// The stem of a passive participle's short forms, the long one's without
// its second н (прочитанн: прочитан); empty for another word.
std::string ShortParticipleStem(const RussianWord& w) {
  if (w.pos != 'a' || !w.stem.ends_with("нн")) return {};
  return w.stem.substr(0, w.stem.size() - std::string("н").size());
}

// Whether a participle's or gerund's spellings, and the short forms the
// analysis reads from an adjective's stem (прочитан-а), are forms of
// another word: it would hide that word (бывший, следующий, читаем).
bool ClashesWith(const RussianWord& w, const std::unordered_set<std::string>& taken) {
  std::set<std::string> spellings;
  for (const ParadigmRow& row : w.a) {
    for (const std::string& e : row.endings) {
      if (e != "-") spellings.insert(PlainYo(w.stem + e));
    }
  }
  spellings.insert(PlainYo(w.stem));
  if (w.pos == 'a') {
    for (const std::string& stem : {w.stem, ShortParticipleStem(w)}) {
      if (stem.empty()) continue;
      for (const char* e : {"а", "о", "ы", "и"}) spellings.insert(PlainYo(stem + e));
      spellings.insert(PlainYo(stem));
    }
  }
  for (const std::string& s : spellings) {
    if (taken.count(s)) return true;
  }
  return false;
}

// The Russian side of the gen_RD inversion: one group per source coding.
using RankedTargets = std::vector<std::pair<std::tuple<int, int, int, int, int, int>, std::string>>;  // rank, text

struct RdGroup {
  std::string source;
  // An adjective's short masculine spelt otherwise than its stem (голоден),
  // a stem variant where the group is its stem's only one.
  std::string short_masculine;
  RankedTargets targets;
  // Phrase items: the words after the headword -> their German words.
  std::map<std::string, RankedTargets> items;
};

// A Russian plural-only noun's group whose best German word is a plural-only
// noun.
bool PluralOfPlural(const RdGroup& g) {
  if (g.source.find(" [n 2") == std::string::npos || g.targets.empty()) return false;
  return std::min_element(g.targets.begin(), g.targets.end())->second.ends_with(" [n 2]");
}

// At most six German words of a Russian word or phrase, the best ranked
// first, each once; the rest are counted in `cut`.
std::string JoinTargets(RankedTargets& targets, int& cut) {
  std::sort(targets.begin(), targets.end());
  std::vector<std::string> seen;
  for (const auto& [rank, t] : targets) {
    if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
    if (seen.size() < kMaxTranslations)
      seen.push_back(t);
    else
      ++cut;
  }
  std::string line;
  for (std::size_t i = 0; i < seen.size(); ++i) line += (i ? " ; " : " ") + seen[i];
  return line;
}

// One gen_DR line, or (for a headword written by hand) only the entry its
// translations are inverted from.
struct DrLine {
  std::string key, text;
  const Candidate* cand;
  std::vector<const Translation*> russian;
  bool hand = false;
};

// A verb and its -ся form that third languages both reach (marry: женить,
// жениться): the pair's own verb tells which the German verb is (heiraten:
// сочетаться браком, so жениться), and that one counts the paths of both.
void KeepTheReflexiveOfThePair(const std::vector<Translation>& pair, std::vector<std::pair<int, std::string>>& more) {
  int reflexive = -1;
  for (const Translation& t : pair) {
    const char p = t.Head()->word.pos;
    if (p == 'v' || p == 'w') {
      reflexive = p == 'w';
      break;
    }
  }
  if (reflexive < 0) return;
  std::map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < more.size(); ++i) at[more[i].second] = i;
  std::set<std::size_t> dropped;
  for (std::size_t i = 0; i < more.size(); ++i) {
    const std::string& r = more[i].second;
    if (!r.ends_with("ся") && !r.ends_with("сь")) continue;
    const auto base = at.find(r.substr(0, r.size() - std::string("ся").size()));
    if (base == at.end()) continue;
    const std::size_t keep = reflexive ? i : base->second, drop = reflexive ? base->second : i;
    more[keep].first = std::min(more[keep].first, more[drop].first);
    dropped.insert(drop);
  }
  for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) more.erase(more.begin() + static_cast<std::ptrdiff_t>(*it));
}

// The build in its steps: the German sides and their Russian words, the
// paradigm table, gen_DR, gen_RD.
class Builder {
 public:
  Builder(const GermanLexicon& german, const RussianLexicon& russian, const HandWritten& hand, BuildResult& out,
          const Agreement* agreement, const TextCounts* counts)
      : russian_(russian),
        agreement_(agreement),
        counts_(counts),
        hand_(hand),
        out_(out),
        st_(out.stats),
        nouns_(IndexOf(german.nouns)),
        verbs_(IndexOf(german.verbs)),
        adjectives_(IndexOf(german.adjectives)),
        hand_de_(HandHeadwords(hand.dr)),
        hand_de_pos_(HandPartsOfSpeech(hand.dr)),
        hand_verbs_(HandVerbs(hand.dr)),
        hand_ru_(HandClasses(hand.rd, russian)),
        hand_items_(HandItems(hand.rd)),
        function_words_(FunctionWords(hand.dr)) {}

  bool Run(const std::vector<DictdEntry>& entries, const TableLimits& limits, std::string& error) {
    for (const DictdEntry& e : entries) {
      // A guessed particle verb is no compound of the data's.
      if (e.headword.find(' ') != std::string::npos || e.from_base) continue;
      const std::string h = LowerGerman(e.headword);
      heads_.push_back(h);
      std::string r(h.rbegin(), h.rend());
      heads_reversed_.push_back(r);
    }
    std::sort(heads_.begin(), heads_.end());
    std::sort(heads_reversed_.begin(), heads_reversed_.end());
    table_.limits = limits;
    if (!table_.LoadSource(hand_.paradigms, error)) return error = "hand-written paradigms: " + error, false;
    if (!ReadSenses(hand_.senses, senses_, error)) return false;
    for (const DictdEntry& e : entries) AddEntry(e);
    for (Candidate& c : candidates_) AddAspectPartners(c);
    const std::set<std::string> met = MetWords();
    for (Candidate& c : candidates_) MainSensePartnerNext(c, met);
    DerivePartners();
    CollectPhraseAdjectives();
    DropImperativesOfHandWrittenForms();
    DeriveParticiples();
    FillTable();
    FillParticipleRows();
    AddHandWrittenRows();
    const std::vector<DrLine> dr = WriteDr();
    WriteRd(dr);
    out_.paradigms = hand_.paradigms + "\n# --- Generated from the open lexical data (tools/opendict) ---\n" +
                     table_.GeneratedSource();
    st_.used.rows = table_.rows();
    st_.used.endings = table_.endings();
    st_.used.analysis = table_.analysis();
    return true;
  }

 private:
  // A source side's class letter, with a verb's aspect: "v 0" for
  // "[v 0 4 _ _ _ A=01]".
  static std::string Signature(const std::string& side) {
    const std::size_t open = side.find('[');
    if (open == std::string::npos || open + 1 >= side.size()) return {};
    std::string s(1, side[open + 1]);
    if (s == "v" && open + 3 < side.size() && side[open + 2] == ' ') s += side[open + 3];
    return s;
  }

  // A hand-written source group: its class signature and the word it
  // writes, as a citation form (нравиться [w]: the lexicon's lemma and
  // rows), a stem with its paradigm keys (чита [v 0 4 _ _ _ A=01]), or a word
  // written whole (сто [a #2]).
  struct HandRu {
    std::string signature, key_a, key_b, lemma;
    ParadigmUnit rows;
  };

  static std::string KeyIn(const std::string& side, const char* name) {
    const std::size_t at = side.find(name);
    if (at == std::string::npos) return {};
    const std::size_t from = at + 3;
    return side.substr(from, side.find_first_of(" ]", from) - from);
  }

  // The hand-written groups of every stem of a hand-written source; a word
  // written in its citation form under the stem mkdict gives it.
  static std::map<std::string, std::vector<HandRu>> HandClasses(const std::string& source,
                                                               const RussianLexicon& russian) {
    std::map<std::string, std::vector<HandRu>> out;
    for (const std::string& line : Split(source, '\n')) {
      const std::string t = Trim(line);
      if (t.empty() || t[0] == '#' || t[0] == '+') continue;
      const std::string side = t.substr(0, t.find(" = "));
      const std::string sig = Signature(side);
      const std::string key_a = KeyIn(side, " A="), key_b = KeyIn(side, " B=");
      for (const std::string& s : Split(t.substr(0, t.find_first_of(" [")), '/')) {
        out[s].push_back({sig, key_a, key_b, key_a.empty() ? PlainYo(s) : "", {}});
        const std::size_t open = side.find('[');
        if (open != std::string::npos && side.compare(open, 3, "[" + sig.substr(0, 1) + "]") == 0) {
          const RussianWord w = CodeRussianWord(russian, s, sig[0] == 'w' ? 'v' : sig[0]);
          if (w.pos == 0 || w.stem.empty()) continue;
          HandRu h{sig, "", "", PlainYo(w.lemma), w.a};
          h.rows.insert(h.rows.end(), w.b.begin(), w.b.end());
          out[w.stem].push_back(h);
        }
      }
    }
    return out;
  }

  // The citation form a hand-written stem and key make: the first form of
  // the key's row in the group of the word's class (чита + 01: читать);
  // empty when the table has no such row.
  std::string HandLemma(const std::string& stem, const HandRu& h) const {
    if (!h.lemma.empty() || h.key_a.empty()) return h.lemma;
    const char pos = h.signature.empty() ? 0 : h.signature[0];
    const std::string group = pos == 'v' || pos == 'w' ? "4а" : pos == 'n' ? "33" : pos == 'a' ? "22" : "";
    for (const ParadigmRow& row : table_.RowsOf(h.key_a)) {
      if (row.group == group && row.endings[0] != "-") return PlainYo(stem + row.endings[0]);
    }
    return {};
  }

  // Every form the stem takes with the rows (a word written whole: the stem).
  static std::set<std::string> FormsOf(const std::string& stem, const ParadigmUnit& rows) {
    std::set<std::string> out;
    for (const ParadigmRow& row : rows) {
      for (const std::string& e : row.endings) {
        if (e != "-") out.insert(PlainYo(stem + e));
      }
    }
    if (rows.empty()) out.insert(PlainYo(stem));
    return out;
  }

  std::set<std::string> HandForms(const std::string& stem, const HandRu& h) const {
    if (h.key_a.empty()) return FormsOf(stem, h.rows);
    ParadigmUnit rows = table_.RowsOf(h.key_a);
    if (!h.key_b.empty()) {
      const ParadigmUnit b = table_.RowsOf(h.key_b);
      rows.insert(rows.end(), b.begin(), b.end());
    }
    return FormsOf(stem, rows);
  }

  // The forms of a hand-written word its commonest uses read: a noun's or
  // adjective's nominative and accusative, every form of another class.
  std::set<std::string> HandCoreForms(const std::string& stem, const HandRu& h) const {
    if (h.key_a.empty()) return FormsOf(stem, h.rows);
    ParadigmUnit rows = table_.RowsOf(h.key_a);
    if (!h.key_b.empty()) {
      const ParadigmUnit b = table_.RowsOf(h.key_b);
      rows.insert(rows.end(), b.begin(), b.end());
    }
    std::set<std::string> out;
    for (const ParadigmRow& row : rows) {
      const bool declined = row.group == "33" || row.group == "22" || row.group == "20";
      for (std::size_t i = 0; i < row.endings.size(); ++i) {
        if (row.endings[i] != "-" && (!declined || i == 0 || i == 3)) out.insert(PlainYo(stem + row.endings[i]));
      }
    }
    return out;
  }

  // A generated word yields to a hand-written word of its stem that is the
  // same word, or has its nominative or accusative as a form (the magpie's
  // genitive plural сорок beside the numeral, треть's instrumental третью
  // beside третий): it would take the hand-written word's place in its
  // commonest uses. One that shares only another form with it (семья and
  // семь: семью, the numeral's instrumental) is a word of its own. A homograph of another lemma
  // with forms of its own (искать beside идти, stem и; стоять beside сто;
  // сон beside the preposition с) is a word of its own. Where the
  // hand-written word's lemma is not known, to one of its class, unless that
  // is a verb of the other aspect.
  bool YieldsToHand(const Coded& r, const std::string& signature) const {
    const auto it = hand_ru_.find(r.word.stem);
    if (it == hand_ru_.end()) return false;
    const std::string plain = PlainYo(r.word.lemma);
    std::set<std::string> forms = FormsOf(r.word.stem, r.word.a);
    if (!r.word.b.empty()) {
      const std::set<std::string> b = FormsOf(r.word.stem, r.word.b);
      forms.insert(b.begin(), b.end());
    }
    for (const HandRu& h : it->second) {
      const std::string hand_lemma = HandLemma(r.word.stem, h);
      if (hand_lemma.empty()) {
        const bool verbs = signature.size() == 2 && signature[0] == 'v' && h.signature.size() == 2 &&
                           h.signature[0] == 'v';
        if (!verbs || h.signature == signature) return true;
        continue;
      }
      if (hand_lemma == plain || HandForms(r.word.stem, h).count(plain)) return true;
      for (const std::string& f : HandCoreForms(r.word.stem, h)) {
        if (forms.count(f)) return true;
      }
    }
    return false;
  }

  static bool SharesAFormWith(const RussianWord& w, const std::unordered_set<std::string>& forms) {
    if (forms.count(PlainYo(w.lemma))) return true;
    // The analysis reads an adjective's short forms from its stem (должный:
    // должны, the hand-written modal's).
    if (w.pos == 'a') {
      for (const char* end : {"", "а", "о", "ы", "и"}) {
        if (forms.count(w.stem + end)) return true;
      }
    }
    for (const ParadigmUnit* rows : {&w.a, &w.b}) {
      for (const std::string& f : FormsOf(w.stem, *rows)) {
        if (forms.count(f)) return true;
      }
    }
    return false;
  }

  static bool HasFormOfOther(const RussianWord& w, const std::set<std::string>& met,
                             const std::set<std::string>& hand_forms) {
    for (const ParadigmUnit* rows : {&w.a, &w.b}) {
      for (const std::string& f : FormsOf(w.stem, *rows)) {
        if ((f != PlainYo(w.lemma) && met.count(f)) || hand_forms.count(f)) return true;
      }
    }
    return false;
  }

  // An imperative spelt as a form of a hand-written word (весь, нашей: the
  // imperatives of весить, нашить) or of another word of the data (вышли,
  // выслать's, is выйти's past; простой, простоять's, the adjective) would
  // read that commoner form as a verb: such an imperative is left unread.
  void DropImperativesOfHandWrittenForms() {
    std::unordered_set<std::string> hand_forms;
    for (const auto& [stem, list] : hand_ru_) {
      for (const HandRu& h : list) {
        const std::set<std::string> f = HandForms(stem, h);
        hand_forms.insert(f.begin(), f.end());
      }
    }
    for (const auto& [k, c] : coded_) {
      if (c.word.pos == 0 || c.tentative) continue;
      for (const ParadigmUnit* rows : {&c.word.a, &c.word.b}) {
        for (const std::string& f : FormsOf(c.word.stem, *rows)) hand_forms.insert(f);
      }
    }
    for (auto& [k, c] : coded_) {
      for (ParadigmRow& row : c.word.a) {
        for (std::string& e : row.imperative) {
          if (e != "-" && hand_forms.count(PlainYo(c.word.stem + e))) e = "-";
        }
      }
    }
  }

  // Lower-case headwords of the hand-written function words: articles and
  // determiners, pronouns, prepositions, conjunctions.
  static std::set<std::string> FunctionWords(const std::string& source) {
    std::set<std::string> out;
    for (const std::string& line : Split(source, '\n')) {
      const std::string t = Trim(line);
      const std::size_t open = t.find('[');
      if (t.empty() || t[0] < 'a' || t[0] > 'z' || open == std::string::npos || open + 2 >= t.size()) continue;
      const char pos = t[open + 1];
      const bool determiner = pos == 'a' && t.compare(open + 2, 2, " 1") == 0;
      if (std::string_view("tnp4c").find(pos) == std::string_view::npos && !determiner) continue;
      // Determiners are met with their endings (Seine, Ihre).
      for (const std::string& s : Split(t.substr(0, t.find_first_of(" [")), '/')) {
        out.insert(s);
        if (pos == 't' || determiner) {
          for (const char* ending : {"e", "en", "er", "es", "em"}) out.insert(s + ending);
        }
      }
    }
    return out;
  }

  // A noun that is a function word's form with a capital (Es, Seine, Ihre):
  // the rare noun would take the function word's place at a sentence's start.
  bool ShadowsFunctionWord(const std::string& noun) const {
    std::u32string w = Decode(noun);
    if (w.empty() || w[0] < 'A' || w[0] > 'Z') return false;
    w[0] = w[0] - 'A' + 'a';
    return function_words_.count(Encode(w)) != 0;
  }

  // Whether the hand-written source has the word: a group of its stem; for
  // a verb one of its particle (the hand-written kauf leaves einkaufen to the
  // data), and a verb whose stem is only a hand-written function word's is
  // not (the numeral acht, the verb achten).
  bool WrittenByHand(const GermanSide& g) const {
    const auto it = hand_de_pos_.find(g.Key());
    if (it == hand_de_pos_.end()) return false;
    if (g.pos != 'v') return true;
    if (g.verb.prefix_number != 0) return hand_verbs_.count(g.Key() + '\t' + Byte(g.verb.prefix_number)) != 0;
    return it->second.find_first_not_of('f') != std::string::npos;
  }

  // "stem TAB particle byte" of every hand-written verb group.
  static std::set<std::string> HandVerbs(const std::string& source) {
    std::set<std::string> out;
    for (const std::string& line : Split(source, '\n')) {
      const std::string t = Trim(line);
      const std::size_t open = t.find(" [v");
      if (t.empty() || t[0] == '#' || t[0] == '+' || open == std::string::npos) continue;
      const std::size_t close = t.find(']', open);
      const std::vector<std::string> codes = Split(t.substr(open + 2, close - open - 2), ' ');
      const std::string particle = codes.size() > 1 ? codes[1] : "_";
      for (const std::string& s : Split(t.substr(0, open), '/')) out.insert(s + '\t' + particle);
    }
    return out;
  }

  void CountGermanLoss(const DictdEntry& e) {
    LossCounts& l = st_.losses;
    std::string head = e.headword;
    if (head.starts_with("sich ")) head = head.substr(5);
    if (head.find(' ') != std::string::npos)
      ++l.german_phrase;
    else if (e.pos != "n" && e.pos != "v" && e.pos != "adj" && e.pos != "adv" && e.pos != "Adverb" &&
             e.pos != "conjunction")
      ++l.german_class;
    else
      ++l.german_uncoded;
  }

  const Coded* CodeMember(const std::string& part, char want, std::size_t parts);
  const Coded* ReflexiveForm(const Coded& verb) const;
  bool AddTranslation(const std::string& t, int sense, char want, std::vector<Translation>& same,
                      std::vector<Translation>& other, std::vector<Translation>& fallback);
  void AddEntry(const DictdEntry& e);
  void PreferSense(Candidate& c);
  void AddAspectPartners(Candidate& c);
  std::set<std::string> MetWords() const;
  const Coded* LexiconPartner(const RussianWord& m, const std::set<std::string>& met);
  void MainSensePartnerNext(Candidate& c, const std::set<std::string>& met);
  void DerivePartners();
  void DeriveByAnotherPrefix(const std::set<std::string>& met);
  void CollectPhraseAdjectives();
  bool AddPartner(const Coded* base, const std::string& lemma, char want, const std::set<std::string>& met,
                  bool (*fits)(const RussianWord& base, const RussianWord& partner));
  void FillTable();
  void DeriveParticiples();
  void FillParticipleRows();
  void AddHandWrittenRows();
  struct VerbTarget {
    const Coded* verb;
    std::tuple<int, int, int, int, int, int> rank;
    const GermanSide* german;
  };
  void AddParticiples(std::map<std::string, std::map<std::string, RdGroup>>& rd,
                      const std::vector<VerbTarget>& verbs);
  std::vector<DrLine> WriteDr();
  std::string WithPerfectives(const std::vector<DrLine>& dr) const;
  void WriteRd(const std::vector<DrLine>& dr);
  void AddComparatives(std::map<std::string, std::map<std::string, RdGroup>>& rd, const Coded& r, int rank,
                       const Candidate& c, int& order);

  int Compounds(const Candidate& c) const;
  void CommonerSynonymsFirst(std::vector<Translation>& same) const;

  // Whether the hand-written gen_RD has a phrase item under the stem whose
  // next word begins with `next` (добр: + утро = guten Morgen).
  bool HandPhrase(const std::string& stem, const std::string& next) const {
    const auto it = hand_items_.find(stem);
    if (it == hand_items_.end()) return false;
    for (const std::string& w : it->second) {
      if (w.starts_with(next)) return true;
    }
    return false;
  }

  // The first word of each phrase item of the hand-written gen_RD, by the
  // stems of its group's headword.
  static std::map<std::string, std::set<std::string>> HandItems(const std::string& source) {
    std::map<std::string, std::set<std::string>> out;
    std::vector<std::string> heads;
    for (const std::string& line : Split(source, '\n')) {
      const std::string t = Trim(line);
      if (t.empty() || t[0] == '#') continue;
      if (t[0] != '+') {
        heads = Split(t.substr(0, t.find_first_of(" [")), '/');
        continue;
      }
      const std::string words = Trim(t.substr(1));
      const std::string first = words.substr(0, words.find_first_of(" [="));
      for (const std::string& h : heads) out[h].insert(PlainYo(first));
    }
    return out;
  }

  const RussianLexicon& russian_;
  const Agreement* agreement_;
  const TextCounts* counts_;
  // The Russian words the entry being added reaches through third languages.
  std::map<std::string, int> reached_;
  bool entry_agreed_ = false;  // the entry AddEntry reads is one by agreement
  std::vector<int> marked_senses_;  // of the entry AddEntry reads
  // Words met only in entries entered by agreement: their paradigm rows come
  // after those of the bilingual dictionary's words.
  std::set<const Coded*> late_;
  const HandWritten& hand_;
  std::vector<std::string> heads_, heads_reversed_;  // one-word headwords, lower case; reversed
  BuildResult& out_;
  BuildStats& st_;
  const Index nouns_, verbs_, adjectives_;
  const std::set<std::string> hand_de_;
  const std::map<std::string, std::string> hand_de_pos_;
  const std::set<std::string> hand_verbs_;
  const std::map<std::string, std::vector<HandRu>> hand_ru_;
  const std::map<std::string, std::set<std::string>> hand_items_;
  const std::set<std::string> function_words_;
  ParadigmTable table_;
  std::map<std::pair<std::string, char>, Coded> coded_;
  bool tentative_ = false;  // CodeMember codes a word one path reaches
  std::vector<Candidate> candidates_;
  std::map<std::string, std::string> senses_;
  // Words the data lacks that a word of its translations implies (the other
  // aspect, the adverb), by the word; and all of them.
  std::map<const Coded*, std::vector<const Coded*>> partners_;
  std::vector<const Coded*> partner_bases_;  // partners_' keys as met: addresses would order them by chance
  std::set<const Coded*> derived_;
  // The adjective, as a lemma, that opens a translation of a German noun
  // (автобусная остановка: автобусный), by the translation.
  std::map<const Translation*, const Coded*> phrase_adjectives_;
  std::vector<const Coded*> phrase_adjectives_met_;  // its values as met, for the same reason
  // The participles and gerunds of the verbs, by the verb; the words
  // themselves by their spelling (pos 0: left out).
  std::map<const Coded*, std::vector<std::pair<ParticipleKind, const Coded*>>> participles_;
  std::map<std::string, Coded> participle_words_;
};

// The -ся verb of a verb, where the tables carry it (открыть: открыться,
// нести: нестись); nullptr for none.
const Coded* Builder::ReflexiveForm(const Coded& verb) const {
  const std::string& lemma = verb.word.lemma;
  const auto it = coded_.find({lemma + (lemma.ends_with("ти") ? "сь" : "ся"), 'v'});
  if (it == coded_.end() || it->second.word.pos != 'w' || it->second.key_a.empty() || it->second.shadows ||
      it->second.tentative)
    return nullptr;
  return &it->second;
}

// A member of a translation: a lemma coded from the lexicon; in a phrase, a
// word that is not a lemma, or a preposition, is written as it stands.
const Coded* Builder::CodeMember(const std::string& part, char want, std::size_t parts) {
  auto [it, fresh] = coded_.try_emplace({part, parts == 1 ? want : 0});
  if (fresh) {
    it->second.word = CodeRussianWord(russian_, part, parts == 1 ? want : 0);
    it->second.tentative = tentative_;
  } else if (!tentative_) {
    it->second.tentative = false;
  }
  const Coded* r = &it->second;
  if (parts > 1 && (r->word.pos == 0 || r->word.pos == 'p')) {
    auto [jt, new_fixed] = coded_.try_emplace({part, '='});
    if (new_fixed) {
      jt->second.word.lemma = part;
      jt->second.word.pos = IsRussianWord(Decode(part)) && Decode(part).size() <= 29 ? 'd' : 0;
      jt->second.word.stem = PlainYo(part);
    }
    r = &jt->second;
  }
  return r;
}

// Sorts one translation into those of the German word's class, those of
// another, or (a noun the lexicon lacks) the fallback. False when unusable.
bool Builder::AddTranslation(const std::string& t, int sense, char want, std::vector<Translation>& same,
                             std::vector<Translation>& other, std::vector<Translation>& fallback) {
  const std::vector<std::string> parts = Split(t, ' ');
  if (parts.size() > 4) return ++st_.losses.russian_phrase_long, false;
  Translation tr;
  tr.sense = sense;
  tr.marked = sense > 0 && std::find(marked_senses_.begin(), marked_senses_.end(), sense) != marked_senses_.end();
  const auto reached = reached_.find(RussianKey(t));
  tr.paths = reached == reached_.end() ? 0 : reached->second;
  bool inflected = false;
  for (const std::string& part : parts) {
    const Coded* r = CodeMember(part, want, parts.size());
    if (parts.size() == 1 && r->word.pos == 0 && want == 'n' && IsRussianWord(Decode(part)) &&
        Decode(part).size() <= 29) {
      // A noun the lexicon lacks (names, rare terms) is written as it
      // stands, when nothing else translates the entry.
      auto [jt, new_fixed] = coded_.try_emplace({part, '!'});
      if (new_fixed) {
        const std::u32string u = Decode(part);
        const char32_t last = u.back();
        jt->second.word.lemma = part;
        jt->second.word.pos = 'n';
        jt->second.word.gender = last == U'а' || last == U'я' ? '3' : last == U'о' || last == U'е' ? '4' : '1';
        jt->second.word.stem = PlainYo(part);
        // Under its е spelling a word the lexicon knows (нёбо, небо): not
        // offered as a source word of its own.
        jt->second.shadows = CodeRussianWord(russian_, PlainYo(part), 0).pos != 0;
      }
      tr.words.push_back(&jt->second);
      fallback.push_back(tr);
      return false;
    }
    if (r->word.pos == 0 || r->word.pos == 'p') {
      if (parts.size() == 1) ++st_.losses.russian_unknown;
      return false;
    }
    // A noun or verb translated by a particle or conjunction (handeln: это,
    // from "es handelt sich um") is a note on usage, not a translation; so
    // is one of an adverb that third languages alone give (dennoch: а).
    if (parts.size() == 1 && (want == 'n' || want == 'v' || (want == 'd' && entry_agreed_)) &&
        r->word.function_word) {
      ++st_.losses.junk;
      return false;
    }
    if (!r->word.a.empty()) inflected = true;
    tr.words.push_back(r);
  }
  if (parts.size() > 1 && !inflected) return false;
  const char rp = tr.Head()->word.pos == 'w' ? 'v' : tr.Head()->word.pos;
  (rp == want ? same : other).push_back(tr);
  return true;
}

void Builder::AddEntry(const DictdEntry& e) {
  ++st_.entries;
  Candidate c;
  if (!CodeGerman(e, nouns_, verbs_, adjectives_, c.german)) return CountGermanLoss(e);
  // A headword written by hand keeps its entry; its translations still
  // give the Russian words their German ones (купить: kaufen).
  if (c.german.pos == 'n' && ShadowsFunctionWord(c.german.Key())) {
    ++st_.losses.junk;
    return;
  }
  c.hand = WrittenByHand(c.german);
  if (!c.hand) ++st_.entries_usable;
  c.senses = e.size;
  c.agreed = e.agreed;
  c.dated = agreement_ != nullptr && agreement_->Dated(e.headword, e.pos);
  c.from_base = e.from_base;
  entry_agreed_ = e.agreed;
  marked_senses_ = e.marked_senses;
  reached_.clear();
  // An entry by agreement ranks as the agreement chose it: a verb's other
  // aspect counts for it.
  if (agreement_ != nullptr) reached_ = agreement_->Reached(e.headword, e.agreed);
  std::vector<Translation> same, other, fallback;
  // Words two third languages reach that gen_DR leaves out: gen_RD gives
  // them the German word where the data never translates them (спорить:
  // streiten, which the pair gives as ссориться).
  std::vector<Translation> spared;
  for (std::size_t i = 0; i < e.translations.size(); ++i)
    AddTranslation(e.translations[i], i < e.senses.size() ? e.senses[i] : 0, c.german.pos, same, other, fallback);
  // The bilingual dictionary counts as one path of its own.
  if (!e.agreed) {
    for (auto* list : {&same, &other, &fallback}) {
      for (Translation& t : *list) ++t.paths;
    }
  }
  if (!e.agreed) {
    // A word of the German word's class that three third languages reach
    // and the pair does not give competes with the pair's (Luft: the pair's
    // люфт, and воздух by three).
    std::set<std::string> given;
    for (const std::string& t : e.translations) given.insert(RussianKey(t));
    std::vector<std::pair<int, std::string>> more;
    // Verbs are the pivots' commonest words (give, take, call): a verb only
    // where no third language confirms any the pair gives (heiraten:
    // жениться before сочетаться браком; schenken keeps дарить before дать).
    int confirmed = 0;
    for (const Translation& t : same) confirmed = std::max(confirmed, t.paths);
    for (const auto& [r, n] : reached_) {
      if (n >= 2 && !given.count(r)) more.emplace_back(-n, r);
    }
    if (c.german.pos == 'v') KeepTheReflexiveOfThePair(same, more);
    std::sort(more.begin(), more.end());
    // A verb of the other aspect of one the pair gives is its partner, not
    // a sense of its own (sehen: видеть, and no узреть).
    const auto partner_of_given = [&](const Translation& t) {
      if (t.words.size() != 1) return false;
      for (const Translation& g : same) {
        if (!g.reached_only && g.words.size() == 1 && IsAspectPartner(g.words[0]->word, t.words[0]->word)) return true;
      }
      return false;
    };
    std::vector<Translation> unused, unused_fallback;
    for (const auto& [n, r] : more) {
      const std::size_t before = same.size();
      AddTranslation(r, 0, c.german.pos, same, unused, unused_fallback);
      if (same.size() == before) continue;
      same.back().reached_only = true;
      if (partner_of_given(same.back())) {
        same.pop_back();
      } else if (n > -3 || (c.german.pos == 'v' && confirmed > 1)) {
        spared.push_back(same.back());
        same.pop_back();
      }
    }
    // Only where it outranks all the pair gives (Luft: воздух before the
    // pair's люфт); behind them it would be a rarer sense, and a verb there
    // would give the past its aspect (sehen: узреть).
    int best = 0;
    for (const Translation& t : same) {
      if (!t.reached_only) best = std::max(best, t.paths);
    }
    for (const Translation& t : same) {
      if (t.reached_only && t.paths <= best) spared.push_back(t);
    }
    // A single word of the class that one third language alone reaches:
    // gen_RD gives it this German word where no dictionary translates it
    // (рейс: Flug, through flight), after any that more paths lead to.
    const std::set<std::string> main_senses =
        agreement_ == nullptr ? std::set<std::string>{} : agreement_->MainSenseReached(e.headword, 2, 4);
    const std::map<std::string, int> x_words =
        main_senses.empty() ? std::map<std::string, int>{} : agreement_->ReachedThroughWords(e.headword);
    for (const auto& [r, n] : reached_) {
      if (n != 1 || given.count(r) || !main_senses.count(r) || r.find(' ') != std::string::npos) continue;
      std::vector<Translation> single, elsewhere, none;
      // A word left out here is no loss of the data's.
      const LossCounts losses = st_.losses;
      tentative_ = true;
      const bool coded = AddTranslation(r, 0, c.german.pos, single, elsewhere, none);
      tentative_ = false;
      st_.losses = losses;
      if (!coded || single.empty()) continue;
      // Only a noun, adjective or verb: the pivots' adverbs and pronouns are
      // words of degree and reference that a single path confuses (ранее:
      // oben, любой: einfach).
      const RussianWord& w = single.back().words[0]->word;
      if (w.function_word || w.pronoun || (w.pos != 'n' && w.pos != 'a' && w.pos != 'v' && w.pos != 'w')) continue;
      single.back().reached_only = true;
      single.back().single_path = true;
      single.back().x_words = x_words.count(r) ? x_words.at(r) : 1;
      spared.push_back(single.back());
    }
    std::erase_if(same, [&](const Translation& t) { return t.reached_only && t.paths <= best; });
  }
  // A hand-written list names the senses it wants, in its order: what third
  // languages reach besides is for gen_RD only (anziehen: надевать, where
  // their agreement put одеть and привлекать first).
  if (e.hand_listed) {
    for (const Translation& t : same) {
      if (t.reached_only) spared.push_back(t);
    }
    std::erase_if(same, [](const Translation& t) { return t.reached_only; });
  }
  // The translations more dictionaries agree on first; among equals a plain
  // sense before one of a register (Ross: конь before the elevated скакун),
  // then single words before phrases, each kind in the dictionary's order.
  const auto by_agreement = [](const Translation& x, const Translation& y) {
    if (x.paths != y.paths) return x.paths > y.paths;
    if (x.marked != y.marked) return y.marked;
    if (x.reached_only != y.reached_only) return y.reached_only;
    return x.words.size() == 1 && y.words.size() != 1;
  };
  const std::string first_before = same.empty() ? "" : same.front().Text();
  // The first of the pair's order: a single word of the class, else its
  // first phrase, else a single word of another class, else its first. Not
  // one of a sense of a register: the Russian word is not the German word's
  // main sense (отстоять: verstehen, seldom so; сексуальный: geil, slang).
  const auto single = [](const Translation& x) { return x.words.size() == 1; };
  Translation* first = nullptr;
  if (const auto it = std::find_if(same.begin(), same.end(), single); it != same.end())
    first = &*it;
  else if (!same.empty())
    first = &same.front();
  else if (const auto jt = std::find_if(other.begin(), other.end(), single); jt != other.end())
    first = &*jt;
  else if (!other.empty())
    first = &other.front();
  if (first != nullptr) first->pair_first = !e.agreed && !first->marked;
  // A hand-written list keeps its order.
  if (!e.hand_listed) {
    std::stable_sort(same.begin(), same.end(), by_agreement);
    CommonerSynonymsFirst(same);
  }
  std::stable_partition(other.begin(), other.end(), [](const Translation& x) { return x.words.size() == 1; });
  std::stable_sort(other.begin(), other.end(),
                   [](const Translation& x, const Translation& y) { return x.paths > y.paths; });
  if (!same.empty() && !first_before.empty() && same.front().Text() != first_before) ++st_.reranked;
  c.russian = same;
  // An entry by agreement takes words of its own class only.
  if (!e.agreed) c.russian.insert(c.russian.end(), other.begin(), other.end());
  if (c.russian.empty() && !fallback.empty() && !e.agreed) c.russian.push_back(fallback.front());
  c.headword = e.headword;
  PreferSense(c);
  if (c.russian.size() > kMaxTranslations) {
    c.beyond.assign(c.russian.begin() + kMaxTranslations, c.russian.end());
    c.russian.resize(kMaxTranslations);
  }
  c.beyond.insert(c.beyond.end(), spared.begin(), spared.end());
  if (c.russian.empty()) {
    if (!c.hand) ++st_.losses.dr_no_translation;
    return;
  }
  if (c.german.pos == 'n') {
    const Json* entry = Lookup(nouns_, c.german.noun.word);
    const Json* g = entry == nullptr ? nullptr : entry->Find("G");
    const char lexicon_gender = g == nullptr     ? 0
                                : g->text == "M" ? '1'
                                : g->text == "F" ? '3'
                                : g->text == "N" ? '4'
                                                 : 0;
    c.known = lexicon_gender == c.german.noun.gender;
    if (c.german.noun.plural == -1 && c.german.noun.variants.empty()) ++st_.losses.plural_uncoded;
    if (c.german.noun.by_last_part) ++st_.compounds_by_last_part;
  }
  candidates_.push_back(std::move(c));
}

// Synonyms of one numbered sense that as many dictionaries give: a word the
// running text never uses after one it uses (Akronym: аббревиатура before
// акроним, Stagnation: застой before стагнация, Portemonnaie: кошелёк
// before портмоне). Not across senses, nor between two words the text uses,
// where the commoner is mostly the vaguer one (Ausfall: недостаток for
// авария). Nouns and adjectives only: a verb's count mixes its aspects and
// homographs (пасть, fall and the jaws).
void Builder::CommonerSynonymsFirst(std::vector<Translation>& same) const {
  if (counts_ == nullptr) return;
  for (Translation& t : same) {
    const RussianWord& w = t.words[0]->word;
    if (t.words.size() == 1 && (w.pos == 'n' || w.pos == 'a'))
      t.frequency = FrequencyClass(counts_->RussianLemma(russian_, w.lemma, w.pos));
  }
  const auto alike = [](const Translation& x, const Translation& y) {
    return x.paths == y.paths && x.marked == y.marked && x.reached_only == y.reached_only && x.sense == y.sense &&
           x.words.size() == 1 && y.words.size() == 1;
  };
  for (auto run = same.begin(); run != same.end();) {
    auto end = run + 1;
    while (end != same.end() && alike(*run, *end)) ++end;
    std::stable_sort(run, end, [](const Translation& x, const Translation& y) { return x.frequency > y.frequency; });
    run = end;
  }
}

// How many headwords of the bilingual dictionary are compounds that begin
// or end with the word (Hand: Handschuh, Handtasche; Tasche: Handtasche): a
// word that builds many compounds is a common one. The rest must be a
// headword too, after a linking s, es, n or en: Para begins Paradies and
// Paragraph, which are no compounds of it.
int Builder::Compounds(const Candidate& c) const {
  std::string w = LowerGerman(c.headword);
  if (c.german.pos == 'v') w = c.german.verb.stem;
  if (Decode(w).size() < 3) return 0;
  const auto is_head = [&](const std::string& part) {
    return part.size() >= 3 && std::binary_search(heads_.begin(), heads_.end(), part);
  };
  const auto rest_is_word = [&](std::string rest, bool after) {
    if (is_head(rest)) return true;
    for (const char* link : {"s", "es", "n", "en"}) {
      const std::string l(link);
      if (after && rest.starts_with(l) && is_head(rest.substr(l.size()))) return true;
      if (!after && rest.ends_with(l) && is_head(rest.substr(0, rest.size() - l.size()))) return true;
    }
    return false;
  };
  int n = 0;
  for (auto it = std::lower_bound(heads_.begin(), heads_.end(), w); it != heads_.end() && it->starts_with(w); ++it) {
    if (*it != w && rest_is_word(it->substr(w.size()), true)) ++n;
  }
  const std::string r(w.rbegin(), w.rend());
  for (auto it = std::lower_bound(heads_reversed_.begin(), heads_reversed_.end(), r);
       it != heads_reversed_.end() && it->starts_with(r); ++it) {
    if (*it == r) continue;
    const std::string front(it->rbegin(), it->rend() - static_cast<std::ptrdiff_t>(r.size()));
    if (rest_is_word(front, false)) ++n;
  }
  return n;
}

// The senses file's translation first, when the entry has it.
void Builder::PreferSense(Candidate& c) {
  auto it = senses_.find("DR\t" + c.headword);
  if (it == senses_.end()) return;
  auto same = [&](const Translation& t) {
    std::string lemmas;
    for (const Coded* w : t.words) lemmas += (lemmas.empty() ? "" : " ") + w->word.lemma;
    return lemmas == it->second;
  };
  const auto found = std::find_if(c.russian.begin(), c.russian.end(), same);
  if (found == c.russian.end()) return;  // another homograph's (Vogel the name)
  std::rotate(c.russian.begin(), found, found + 1);
  c.preferred = true;
}

bool Builder::AddPartner(const Coded* base, const std::string& lemma, char want, const std::set<std::string>& met,
                         bool (*fits)(const RussianWord& base, const RussianWord& partner)) {
  if (met.count(lemma)) return false;
  auto [it, fresh] = coded_.try_emplace({lemma, '+'});
  if (fresh) it->second.word = CodeRussianWord(russian_, lemma, want);
  const Coded* p = &it->second;
  if (p->word.pos == 0 || !fits(base->word, p->word)) return false;
  const auto [entry, new_base] = partners_.try_emplace(base);
  if (new_base) partner_bases_.push_back(base);
  std::vector<const Coded*>& list = entry->second;
  if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
  derived_.insert(p);
  return true;
}

// A German verb the data translates in one aspect only takes the other
// aspect's partner the Russian lexicon knows after the first of its verbs:
// the imperfective of a perfective (ändern: изменить ; изменять), so that the
// present is no future (Ich ändere den Plan: Я изменяю план), and the
// perfective of an imperfective by its suffix (öffnen: открывать ; открыть),
// so that the past and the passive find it (Er hat die Tür geöffnet: открыл;
// wurde geöffnet: был открыт); the same for the reflexive verbs.
void Builder::AddAspectPartners(Candidate& c) {
  if (c.german.pos != 'v') return;
  for (const char pos : {'v', 'w'}) {
    std::size_t base = c.russian.size();
    bool perfective = false, imperfective = false;
    for (std::size_t i = 0; i < c.russian.size(); ++i) {
      const Translation& t = c.russian[i];
      if (t.words.size() != 1 || t.words[0]->word.pos != pos) continue;
      (t.words[0]->word.perfective ? perfective : imperfective) = true;
      if (base == c.russian.size()) base = i;
    }
    if (!perfective && !imperfective) continue;
    // Both aspects, of other verbs: the first verb still needs its own
    // partner, or the past takes the other perfective, a rarer sense
    // (gewinnen: выигрывать ; ... заинтересовать gave заинтересовал). Only
    // the one its suffix gives, where the list lacks it (kommen: приходить ;
    // прийти) and a third language leads to it too: a spelling may be
    // another verb (хватать: хватить, not схватить; спать: спить).
    const bool mixed = perfective && imperfective;
    const RussianWord& b = c.russian[base].words[0]->word;
    const std::map<std::string, int> reached =
        agreement_ != nullptr ? agreement_->Reached(c.headword) : std::map<std::string, int>{};
    const auto paths_to = [&](const std::string& lemma) {
      const auto it = reached.find(RussianKey(lemma));
      return it == reached.end() ? 0 : it->second;
    };
    // By the suffix; else a perfective's verb without a prefix that makes
    // mostly pure perfectives (потерять: терять), where a third language
    // leads to it from the German verb too, as the rest may be another verb
    // (сказать: казать). Not вы-, при-, раз-, из-, which make verbs of
    // their own (выглядеть, look: глядеть, glance).
    std::vector<std::string> spellings = AspectPartnerSpellings(b.lemma, b.perfective);
    const std::size_t by_suffix = spellings.size();
    if (b.perfective) {
      for (const char* prefix : {"по", "с", "со", "про", "на", "за", "у", "ис", "о"}) {
        const std::string pre(prefix);
        if (b.lemma.starts_with(pre) && b.lemma.size() > pre.size() + 4) spellings.push_back(b.lemma.substr(pre.size()));
      }
    } else {
      // An imperfective's perfective by a prefix (делать: сделать), likewise
      // only where a third language leads to it.
      for (const char* prefix : kPrefixes) spellings.push_back(prefix + b.lemma);
      // And one of another prefix that a third language leads to, which
      // conjugates as the verb behind it (ждать: подождать).
      const std::string plain = PlainYo(b.lemma);
      for (const auto& [r, n] : reached) {
        if (r.size() > plain.size() + 2 && r.size() <= plain.size() + 8 && r.ends_with(plain) &&
            std::find(spellings.begin(), spellings.end(), r) == spellings.end())
          spellings.push_back(r);
      }
    }
    const std::size_t by_list = b.perfective ? spellings.size() : by_suffix + std::size(kPrefixes);
    const auto listed = [&](const std::string& lemma) {
      for (const Translation& t : c.russian) {
        if (t.words.size() == 1 && PlainYo(t.words[0]->word.lemma) == PlainYo(lemma)) return true;
      }
      return false;
    };
    for (std::size_t k = 0; k < (mixed ? by_suffix : spellings.size()); ++k) {
      const std::string& lemma = spellings[k];
      if (mixed && listed(lemma)) break;
      const Coded* p = CodeMember(lemma, 'v', 1);
      if (p->word.pos != pos || p->word.perfective == b.perfective) continue;
      if (mixed && paths_to(lemma) == 0) continue;
      if (k >= by_suffix && paths_to(lemma) == 0) continue;
      if (k >= by_list && !ConjugatesAsPrefixed(b, p->word)) continue;
      Translation t;
      t.words.push_back(p);
      t.partner = true;
      t.rd_only = c.hand || (k >= by_suffix && !b.perfective);
      t.dr_only = mixed;
      // The third languages that lead to it too: a spelling's partner may be
      // another verb (купать: купить), which none reaches from baden.
      t.paths = paths_to(lemma);
      c.russian.insert(c.russian.begin() + static_cast<std::ptrdiff_t>(base) + 1, t);
      break;
    }
  }
}

// The words the data translates by themselves (a word met only inside a
// phrase, ответить in "ответить на вопрос", has no entry of its own).
std::set<std::string> Builder::MetWords() const {
  std::set<std::string> met;
  for (const Candidate& c : candidates_) {
    for (const Translation& t : c.russian) {
      if (t.words.size() == 1 && t.words[0]->word.pos != 0 && !t.partner && !t.reached_only)
        met.insert(t.words[0]->word.lemma);
    }
  }
  return met;
}

// The other aspect of `m` that the data translates elsewhere, by the
// suffix, else for an imperfective by a prefix (дарить: подарить); nullptr
// when there is none. A spelling the lexicon has but the data never uses is
// more often another word (умирать: умирить).
const Coded* Builder::LexiconPartner(const RussianWord& m, const std::set<std::string>& met) {
  for (const std::string& lemma : AspectPartnerSpellings(m.lemma, m.perfective)) {
    if (!met.count(lemma)) continue;
    const Coded* p = CodeMember(lemma, 'v', 1);
    if (IsAspectPartner(m, p->word)) return p;
  }
  if (m.perfective) return nullptr;
  for (const char* prefix : kPrefixes) {
    const std::string lemma = prefix + m.lemma;
    if (!met.count(lemma)) continue;
    const Coded* p = CodeMember(lemma, 'v', 1);
    if (IsAspectPartner(m, p->word)) return p;
  }
  return nullptr;
}

// The rules take the first verb of the aspect a form asks for (the past
// the perfective, the present the imperfective). That must be the main
// translation's partner, not a verb of a rarer sense the entry lists before
// it (schenken: 1. дарить 2. выслушать, where the perfect took выслушать;
// anrufen: 1. позвать 2. звонить, позвонить, with звонить the senses
// file's). A verb of the other aspect in the main translation's sense is
// its partner, suppletive ones too (говорить, сказать); else one the entry
// gives by its spelling moves up, else one the lexicon knows is added.
void Builder::MainSensePartnerNext(Candidate& c, const std::set<std::string>& met) {
  if (c.german.pos != 'v' || c.russian.size() < 2 || c.russian[0].words.size() != 1) return;
  const RussianWord& m = c.russian[0].words[0]->word;
  const int sense = c.russian[0].sense;
  if (m.pos != 'v' && m.pos != 'w') return;
  const auto other = [&](const Translation& t) {
    return t.words.size() == 1 && t.words[0]->word.pos == m.pos && t.words[0]->word.perfective != m.perfective;
  };
  const auto first = std::find_if(c.russian.begin() + 1, c.russian.end(), other);
  // One aspect only: AddAspectPartners has seen to it.
  if (first == c.russian.end() || first->sense == sense || IsAspectPartner(m, first->words[0]->word)) return;
  auto given = std::find_if(first, c.russian.end(), [&](const Translation& t) { return other(t) && t.sense == sense; });
  if (given == c.russian.end())
    given = std::find_if(first, c.russian.end(),
                         [&](const Translation& t) { return other(t) && IsAspectPartner(m, t.words[0]->word); });
  if (given != c.russian.end()) {
    std::rotate(c.russian.begin() + 1, given, given + 1);
    return;
  }
  const Coded* p = LexiconPartner(m, met);
  if (p == nullptr) return;
  Translation t;
  t.words.push_back(p);
  t.partner = true;
  t.sense = sense;
  c.russian.insert(c.russian.begin() + 1, t);
}

// The data translates many Russian verbs in one aspect only (отвечать, not
// ответить) and adjectives without their adverbs (вкусный, not вкусно): such
// a word the lexicon knows takes the German words of the word it is formed
// from. The other aspect by its suffix first (ответить from отвечать, помочь
// from помогать); an imperfective's prefixed perfective (услышать, научить)
// only for a word no suffix pairs.
void Builder::DerivePartners() {
  const std::set<std::string> met = MetWords();
  std::vector<const Coded*> bases;
  for (const Candidate& c : candidates_) {
    for (const Translation& t : c.russian) {
      const Coded* w = t.words.size() == 1 && !t.partner ? t.words[0] : nullptr;
      if (w == nullptr || w->word.pos == 0 || std::find(bases.begin(), bases.end(), w) != bases.end()) continue;
      if ((c.german.pos == 'v' && (w->word.pos == 'v' || w->word.pos == 'w')) ||
          (c.german.pos == 'a' && w->word.pos == 'a'))
        bases.push_back(w);
    }
  }
  const auto other_aspect = [](const RussianWord& b, const RussianWord& p) {
    return p.pos == b.pos && p.perfective != b.perfective;
  };
  const auto perfective = [](const RussianWord& b, const RussianWord& p) {
    return p.pos == b.pos && p.perfective && ConjugatesAsPrefixed(b, p);
  };
  const auto adverb = [](const RussianWord&, const RussianWord& p) { return p.pos == 'd' && !p.function_word; };
  std::set<std::string> paired;
  for (const Coded* b : bases) {
    if (b->word.pos == 'a') {
      const std::string adv = AdverbSpelling(b->word.lemma);
      if (!adv.empty()) AddPartner(b, adv, 'd', met, adverb);
      continue;
    }
    for (const std::string& lemma : AspectPartnerSpellings(b->word.lemma, b->word.perfective)) {
      if (AddPartner(b, lemma, 'v', met, other_aspect)) paired.insert(lemma);
    }
  }
  // A verb of both aspects is the imperfective of its prefixed perfectives
  // too (бежать: прибежать, побежать). The prefixes of a direction or a
  // limit (доехать, вбежать, подлететь) make a perfective the data seldom
  // translates, whose German is its verb's (доехать: fahren, bis ...): such
  // a word takes it too, after those of the prefixes above. Not от- and
  // об-, which as often end or turn round what the verb does (отцвести,
  // обмануть); nor a stem of under three letters, whose forms may be a
  // preposition's (в-зять, об-ить).
  static const char* const kPrefixesOfDirection[] = {"до", "в", "во", "под", "подо"};
  for (const bool direction : {false, true}) {
    for (const Coded* b : bases) {
      if (b->word.pos == 'a' || (b->word.perfective && !b->word.both_aspects)) continue;
      for (const char* prefix : direction ? std::span<const char* const>(kPrefixesOfDirection)
                                          : std::span<const char* const>(kPrefixes)) {
        const std::string lemma = prefix + b->word.lemma;
        if (paired.count(lemma)) continue;
        if (direction) {
          const RussianWord w = CodeRussianWord(russian_, lemma, 'v');
          if (w.pos == 0 || Decode(w.stem).size() < 3) continue;
        }
        AddPartner(b, lemma, 'v', met, perfective);
      }
    }
  }
  DeriveByAnotherPrefix(met);
}

// A verb of motion or sending with по- gives its German words to the verb
// of its root with при- (послать, посылать: прислать, присылать), and the
// one with при-, else по-, to the verb with от- (принести: отнести), where
// the data lacks that verb; only the roots of motion, as other roots make
// verbs of their own with these prefixes (получать, отлучать; полагать,
// прилагать). A partner of the other aspect gives no German words of its
// own in gen_RD: what is formed from it goes with the verb it follows.
void Builder::DeriveByAnotherPrefix(const std::set<std::string>& met) {
  static const char* const kMotionRoots[] = {"слать",  "сылать", "везти",  "возить", "нести",   "носить", "вести",
                                             "водить", "ехать",  "езжать", "бежать", "бегать",  "лететь", "летать",
                                             "плыть",  "плывать", "ползти", "ползать", "тащить", "таскивать"};
  const auto motion_root = [&](const std::string& lemma, std::string_view prefix) {
    if (!lemma.starts_with(prefix)) return false;
    const std::string root = lemma.substr(prefix.size());
    return std::any_of(std::begin(kMotionRoots), std::end(kMotionRoots),
                       [&](const char* r) { return root == r || root == std::string(r) + "ся"; });
  };
  std::map<std::string, std::pair<const Coded*, const Coded*>> moving;  // lemma: the verb, and who gives its German words
  for (const Candidate& c : candidates_) {
    if (c.german.pos != 'v') continue;
    for (std::size_t i = 0; i < c.russian.size(); ++i) {
      const Translation& t = c.russian[i];
      const Coded* w = t.words.size() == 1 ? t.words[0] : nullptr;
      if (w == nullptr || (w->word.pos != 'v' && w->word.pos != 'w') ||
          !(motion_root(w->word.lemma, "по") || motion_root(w->word.lemma, "при")))
        continue;
      const Coded* owner = w;
      if (t.partner) owner = i > 0 && c.russian[i - 1].words.size() == 1 ? c.russian[i - 1].words[0] : nullptr;
      if (owner != nullptr) moving.try_emplace(w->word.lemma, w, owner);
    }
  }
  const auto take = [&](const std::string& root, std::string_view from, std::string_view to) {
    const auto it = moving.find(std::string(from) + root);
    if (it == moving.end()) return false;
    const std::string lemma = std::string(to) + root;
    const auto known = coded_.find({lemma, '+'});
    if (met.count(lemma) || (known != coded_.end() && derived_.count(&known->second))) return true;
    const auto& [verb, owner] = it->second;
    if (!ConjugatesWithOtherPrefix(verb->word, from, CodeRussianWord(russian_, lemma, verb->word.pos), to)) return false;
    return AddPartner(owner, lemma, verb->word.pos, met, [](const RussianWord&, const RussianWord&) { return true; });
  };
  std::set<std::string> roots;
  for (const auto& [lemma, verb] : moving) roots.insert(lemma.substr(std::string_view(lemma.starts_with("при") ? "при" : "по").size()));
  for (const std::string& root : roots) {
    take(root, "по", "при");
    if (!take(root, "при", "от")) take(root, "по", "от");
  }
}

// The participles and gerunds of the data's verbs (прочитанный, работающий,
// прочитав): words of their own, as the analysis reads no verb form as them.
void Builder::DeriveParticiples() {
  // Every form of another word; a verb's short passive participles (group
  // 40: прочитан) are the participle's own.
  std::unordered_set<std::string> taken;
  const auto take = [&](const std::string& stem, const ParadigmUnit& rows) {
    ParadigmUnit other;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(other), [](const ParadigmRow& r) { return r.group != "40"; });
    if (other.empty() && !rows.empty()) return;
    for (const std::string& f : FormsOf(stem, other)) taken.insert(f);
  };
  for (const auto& [stem, list] : hand_ru_) {
    for (const HandRu& h : list) {
      if (h.key_a.empty()) {
        take(stem, h.rows);
        continue;
      }
      take(stem, table_.RowsOf(h.key_a));
      if (!h.key_b.empty()) take(stem, table_.RowsOf(h.key_b));
    }
  }
  for (const auto& [k, c] : coded_) {
    if (c.word.pos == 0 || c.tentative) continue;
    take(c.word.stem, c.word.a);
    take(c.word.stem, c.word.b);
    // An adjective's short forms, which its rows lack: благодарен is
    // благодарный's, not a participle of благодарить.
    if (c.word.pos != 'a') continue;
    const std::u32string stem = Decode(c.word.stem);
    for (const char* e : {"", "а", "о", "ы", "и"}) taken.insert(PlainYo(c.word.stem + e));
    if (stem.size() > 2 && (stem.back() == U'н' || stem.back() == U'к')) {
      for (const char32_t vowel : {U'е', U'о'})
        taken.insert(PlainYo(Encode(stem.substr(0, stem.size() - 1) + vowel + stem.back())));
    }
  }
  for (const auto& [k, c] : coded_) {
    if (c.word.pos != 'v' && c.word.pos != 'w') continue;
    for (const ParticipleForm& f : RussianParticiples(russian_, c.word.lemma, c.word.perfective)) {
      const bool gerund = f.kind == ParticipleKind::GerundPresent || f.kind == ParticipleKind::GerundPast;
      auto [it, fresh] = participle_words_.try_emplace(PlainYo(f.form));
      Coded& p = it->second;
      if (fresh) {
        const std::u32string letters = Decode(f.form);
        if (!gerund) {
          p.word = CodeRussianWord(russian_, f.form, 'a');
        } else if (IsRussianWord(letters) && letters.size() <= 29) {
          p.word.lemma = f.form;
          p.word.pos = 'd';
          p.word.stem = PlainYo(f.form);
        }
        if (p.word.pos != (gerund ? 'd' : 'a') || ClashesWith(p.word, taken)) p.word.pos = 0;
      }
      if (p.word.pos != 0) participles_[&c].push_back({f.kind, &p});
    }
  }
}

// After the data's words: a participle's rows are mostly an adjective's.
void Builder::FillParticipleRows() {
  for (auto& [spelling, p] : participle_words_) {
    if (p.word.pos == 'a') p.key_a = table_.Add(p.word.a);
  }
}

// Each participle and gerund takes the German participles of its verb's
// German verbs, ranked as the verb ranks them: Partizip II for the passive
// (прочитанный: gelesen) and the perfective gerund (прочитав: gelesen),
// Partizip I for the active present and the imperfective gerund (читая:
// lesend), and for the active past unless the German verb takes sein
// (прибывший: angekommen, but читавший: lesend). A short passive participle
// reads from the long one's stem without its second н (прочитан-а).
void Builder::AddParticiples(std::map<std::string, std::map<std::string, RdGroup>>& rd,
                             const std::vector<VerbTarget>& verbs) {
  for (const VerbTarget& v : verbs) {
    const auto it = participles_.find(v.verb);
    if (it == participles_.end() || v.german->verb.modal) continue;
    for (const auto& [kind, p] : it->second) {
      if (p->word.pos == 'a' && p->key_a.empty()) continue;
      const GermanVerb& g = v.german->verb;
      const bool first = kind == ParticipleKind::ActivePresent || kind == ParticipleKind::GerundPresent ||
                         (kind == ParticipleKind::ActivePast && !g.sein);
      const std::string& german = first ? g.participle1 : g.participle2;
      std::string latin;
      if (german.empty() || !ToLatin1(german, latin)) continue;
      std::string src = RussianSource(*p);
      if (YieldsToHand(*p, Signature(src))) continue;
      const std::string short_stem = ShortParticipleStem(p->word);
      if (!short_stem.empty()) src.insert(p->word.stem.size(), "/" + short_stem);
      RdGroup& group = rd[p->word.stem][src];
      if (group.targets.empty()) ++st_.rd_participles;
      group.source = src;
      group.targets.emplace_back(v.rank, german + (p->word.pos == 'd' ? " [d]" : " [a]"));
    }
  }
}

// A German noun the data translates by an adjective and a noun (Cousine:
// двоюродная сестра) gives the Russian phrase its German word: the
// adjective, whose lemma the data rarely translates by itself, heads a phrase
// item of gen_RD whose noun may stand in any case. The data writes the
// adjective in its noun's gender, which gen_DR would keep in every case.
void Builder::CollectPhraseAdjectives() {
  for (Candidate& c : candidates_) {
    if (c.german.pos != 'n') continue;
    for (Translation& t : c.russian) {
      if (t.words.size() != 2 || t.words[1]->word.pos != 'n') continue;
      if (t.words[0]->word.pos == 'a') {  // a masculine: the lemma itself
        phrase_adjectives_[&t] = t.words[0];
        phrase_adjectives_met_.push_back(t.words[0]);
        continue;
      }
      if (t.words[0]->word.pos != 'd') continue;
      const std::string form = PlainYo(t.words[0]->word.lemma);
      for (const std::string& lemma : AdjectiveLemmaSpellings(form)) {
        const Coded* a = CodeMember(lemma, 'a', 1);
        if (a->word.pos != 'a' || a->word.a.empty() || !FormsOf(a->word.stem, a->word.a).count(form)) continue;
        // Written by its lemma, the adjective agrees with its noun in every
        // case (в вечерней школе, not в вечерняя школе), as a masculine does.
        t.words[0] = a;
        phrase_adjectives_[&t] = a;
        phrase_adjectives_met_.push_back(a);
        break;
      }
    }
  }
}

// The paradigm rows most used first: a main translation counts three times,
// an alternative once.
// A hand-written Russian word in its citation form (послать [v]) is coded
// by mkdict from the rows of the table: those the generated words do not
// bring are added last, so the keys of the others stay as they were.
void Builder::AddHandWrittenRows() {
  for (const std::string& line : Split(hand_.rd, '\n')) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#' || t[0] == '+') continue;
    const std::string side = t.substr(0, t.find(" = "));
    const std::string sig = Signature(side);
    const std::size_t open = side.find('[');
    if (sig.empty() || open == std::string::npos || side.compare(open, 3, "[" + sig.substr(0, 1) + "]") != 0) continue;
    const RussianWord w = CodeRussianWord(russian_, side.substr(0, open - 1), sig[0] == 'w' ? 'v' : sig[0]);
    if (w.pos == 0 || w.a.empty() || !table_.Fits(w.a) || (!w.b.empty() && !table_.Fits(w.b))) continue;
    table_.Add(w.a);
    if (!w.b.empty()) table_.Add(w.b);
  }
}

void Builder::FillTable() {
  std::map<const Coded*, int> weight;
  std::vector<const Coded*> first_seen;
  std::set<const Coded*> of_data;
  for (const Candidate& c : candidates_) {
    for (std::size_t i = 0; i < c.russian.size() + c.beyond.size(); ++i) {
      const Translation& t = i < c.russian.size() ? c.russian[i] : c.beyond[i - c.russian.size()];
      for (const Coded* w : t.words) {
        if (w->word.a.empty()) continue;
        if (!weight.count(w)) first_seen.push_back(w);
        weight[w] += i == 0 ? 3 : 1;
        if (!c.agreed && !t.single_path) of_data.insert(w);
      }
    }
  }
  for (const Coded* w : first_seen) {
    if (!of_data.count(w)) late_.insert(w);
  }
  // A word the data lacks, once for each word it is formed from.
  for (const Coded* base : partner_bases_) {
    for (const Coded* p : partners_.at(base)) {
      if (p->word.a.empty()) continue;
      if (!weight.count(p)) first_seen.push_back(p);
      weight[p] += 1;
    }
  }
  for (const Coded* adjective : phrase_adjectives_met_) {
    if (!weight.count(adjective)) first_seen.push_back(adjective);
    weight[adjective] += 1;
  }
  std::map<ParadigmUnit, int> unit_weight;
  for (const Coded* r : first_seen) {
    unit_weight[r->word.a] += weight[r];
    if (!r->word.b.empty()) unit_weight[r->word.b] += weight[r];
  }
  // The words of the data before the words formed from them.
  std::stable_sort(first_seen.begin(), first_seen.end(), [&](const Coded* x, const Coded* y) {
    if (late_.count(x) != late_.count(y)) return late_.count(y) != 0;
    if (derived_.count(x) != derived_.count(y)) return derived_.count(y) != 0;
    const int wx = std::min(unit_weight[x->word.a], x->word.b.empty() ? 1 << 30 : unit_weight[x->word.b]);
    const int wy = std::min(unit_weight[y->word.a], y->word.b.empty() ? 1 << 30 : unit_weight[y->word.b]);
    return wx > wy;
  });
  for (const Coded* r : first_seen) {
    Coded* m = const_cast<Coded*>(r);
    m->key_a = table_.Add(r->word.a);
    if (!m->key_a.empty() && !r->word.b.empty()) m->key_b = table_.Add(r->word.b);
    if (m->key_a.empty()) ++st_.losses.russian_no_room;
  }
  for (const auto& [k, c] : coded_) {
    if (c.tentative) continue;
    if (derived_.count(&c)) {
      ++st_.derived;
      if (c.word.a.empty() || !c.key_a.empty()) ++st_.derived_in_table;
      continue;
    }
    if (k.second == '+') continue;  // a guessed spelling the lexicon lacks
    ++st_.russian_words;
    if (c.word.pos != 0) ++st_.russian_coded;
    if (c.word.pos != 0 && (c.word.a.empty() || !c.key_a.empty())) ++st_.russian_in_table;
    if (c.word.pos != 0 && !c.word.a.empty() && Decode(c.word.stem).size() == 1) ++st_.losses.short_stems;
  }
}

// The hand-written gen_DR source, its verb groups that have no perfective
// translation given the one the data lists (kaufen: купить), so that the past
// and the future find it (Er hat ein Auto gekauft: Он купил машину).
std::string Builder::WithPerfectives(const std::vector<DrLine>& dr) const {
  std::map<std::string, std::string> perfective;  // "stem TAB prefix byte TAB s" -> target text
  for (const DrLine& l : dr) {
    if (!l.hand || l.cand->german.pos != 'v') continue;
    for (const Translation* t : l.russian) {
      if (t->words.size() != 1 || !t->words[0]->word.perfective || t->rd_only) continue;
      const GermanSide& g = l.cand->german;
      perfective.try_emplace(l.key + '\t' + Byte(g.verb.prefix_number) + '\t' + (g.reflexive ? "s" : ""), t->Text());
      break;
    }
  }
  std::string out;
  std::set<std::string> done;
  for (const std::string& line : Split(hand_.dr, '\n')) {
    out += line;
    const std::size_t open = line.find(" ["), eq = line.find(" = ");
    if (!line.empty() && line[0] != '#' && line[0] != '+' && open != std::string::npos && eq != std::string::npos &&
        line.compare(open, 4, " [v ") == 0) {
      const std::vector<std::string> codes = Split(line.substr(open + 2, line.find(']', open) - open - 2), ' ');
      const std::string head = line.substr(0, line.find_first_of(" /"));
      const std::string key =
          head + '\t' + (codes.size() > 1 ? codes[1] : "_") + '\t' + (codes.size() > 2 && codes[2] == "s" ? "s" : "");
      const std::string rest = line.substr(eq);
      const bool has_perfective = rest.find("[v 3") != std::string::npos || rest.find("[w 3") != std::string::npos;
      auto it = perfective.find(key);
      if (it != perfective.end() && !has_perfective && done.insert(key).second) out += " ; " + it->second;
    }
    out += '\n';
  }
  out.pop_back();  // the newline after the last piece, which had none
  return out;
}

// gen_DR: the hand-written source, then the generated entries; entries of
// one headword stay together and form one record.
std::vector<DrLine> Builder::WriteDr() {
  std::vector<DrLine> dr;
  for (const Candidate& c : candidates_) {
    std::vector<const Translation*> kept;
    for (const Translation& r : c.russian) {
      if (r.Usable()) kept.push_back(&r);
    }
    if (kept.empty()) {
      if (!c.hand) ++st_.dropped_no_paradigm;
      continue;
    }
    std::string line = c.german.Source(kept[0]->Head()->word.transitive) + " =";
    for (std::size_t i = 0, n = 0; i < kept.size(); ++i) {
      if (!kept[i]->rd_only) line += (n++ ? " ; " : " ") + kept[i]->Text();
    }
    dr.push_back({c.german.Key(), line, &c, kept, c.hand});
    if (c.agreed && !c.hand && !c.from_base) ++st_.agreed_entered;
  }
  // Homographs of one headword form one record, the commonest first (a
  // noun of the German lexicon's gender, then the longer entry): the
  // analysis tries its groups in order.
  std::stable_sort(dr.begin(), dr.end(), [](const DrLine& a, const DrLine& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.cand->preferred != b.cand->preferred) return a.cand->preferred;
    if (a.cand->known != b.cand->known) return a.cand->known;
    return a.cand->senses > b.cand->senses;
  });
  out_.dr = WithPerfectives(dr) + "\n# --- Generated from the open lexical data (tools/opendict) ---\n";
  std::set<std::string> generated_de;
  for (const DrLine& l : dr) {
    if (l.hand) continue;
    out_.dr += l.text + "\n";
    generated_de.insert(l.key);
  }
  st_.dr_generated = static_cast<int>(generated_de.size());
  std::set<std::string> de_all = hand_de_;
  de_all.insert(generated_de.begin(), generated_de.end());
  st_.dr_headwords = static_cast<int>(de_all.size());
  return dr;
}

// The comparative of a Russian adjective, which its rows lack, translates
// as an adverb by the German adjective's comparative (важнее: wichtiger),
// as the comparison rules read the hand-written ones (старше: älter); a
// hand-written word of that spelling keeps its own.
void Builder::AddComparatives(std::map<std::string, std::map<std::string, RdGroup>>& rd, const Coded& r, int rank,
                              const Candidate& c, int& order) {
  if (c.german.comparative.empty()) return;
  for (const std::string& form : r.word.comparatives) {
    if (hand_ru_.count(form)) continue;
    RdGroup& g = rd[form][form + " [d]"];
    if (g.source.empty()) ++st_.rd_comparatives;
    g.source = form + " [d]";
    g.targets.emplace_back(std::make_tuple(0, 0, rank, -Compounds(c), -static_cast<int>(c.senses), order++),
                           c.german.comparative + " [d]");
  }
}

// The translation whose other aspect the one at `i` is in gen_DR: the
// partner added after its verb, or the main translation's partner that
// follows it; nullptr for any other.
const Translation* AspectBase(const std::vector<const Translation*>& russian, std::size_t i) {
  if (i == 0 || russian[i]->words.size() != 1) return nullptr;
  const Translation* base = russian[i - 1];
  if (base->words.size() != 1) return nullptr;
  const RussianWord& b = base->words[0]->word;
  const RussianWord& p = russian[i]->words[0]->word;
  if ((b.pos != 'v' && b.pos != 'w') || p.pos != b.pos || p.perfective == b.perfective) return nullptr;
  if (russian[i]->partner) return base;
  return i == 1 && (russian[i]->sense == base->sense || IsAspectPartner(b, p)) ? base : nullptr;
}

// A Russian word the data translates that three third languages reach from
// a German word which the data does not give it: that German word joins
// its German words in gen_RD, ranked by the paths (бак: Behälter before
// Zisterne, каприз: Laune before Kapriole, вскоре: bald before demnächst,
// ещё: noch). With two, the data's words stay alone: two pivots often
// meet in a rarer word.
bool AgreedByThree(const Translation& t, const std::set<std::string>& met) {
  return t.reached_only && !t.single_path && t.paths >= 3 && t.words.size() == 1 &&
         met.count(t.words[0]->word.lemma) != 0;
}

// The Russian words some German word has as its first translation, in the
// pair or by the third languages' agreement.
std::set<std::string> FirstTranslations(const std::vector<DrLine>& dr) {
  std::set<std::string> out;
  for (const DrLine& l : dr) {
    for (std::size_t i = 0; i < l.russian.size(); ++i) {
      const Translation* t = l.russian[i];
      if ((t->pair_first || (i == 0 && l.cand->agreed)) && t->words.size() == 1) out.insert(t->words[0]->word.lemma);
    }
  }
  return out;
}

// gen_RD: inverted. A Russian word's German translations: those it is the
// main translation of first.
void Builder::WriteRd(const std::vector<DrLine>& dr) {
  std::map<std::string, std::map<std::string, RdGroup>> rd;  // stem -> source codes -> group
  std::set<std::string> irregular;
  const std::set<std::string> met = MetWords();
  std::set<std::string> derived;
  for (const Coded* p : derived_) derived.insert(p->word.lemma);
  std::set<std::string> hand_forms;
  for (const auto& [stem, list] : hand_ru_) {
    for (const HandRu& h : list) {
      const std::set<std::string> f = HandForms(stem, h);
      hand_forms.insert(f.begin(), f.end());
    }
  }
  const std::set<std::string> first_translations = FirstTranslations(dr);
  std::set<std::string> single_path_words;
  std::unordered_set<std::string> data_forms(hand_forms.begin(), hand_forms.end());
  for (const auto& [k, c] : coded_) {
    if (c.word.pos == 0 || (!met.count(c.word.lemma) && !derived.count(c.word.lemma))) continue;
    for (const ParadigmUnit* rows : {&c.word.a, &c.word.b}) {
      for (const std::string& f : FormsOf(c.word.stem, *rows)) data_forms.insert(f);
    }
    data_forms.insert(PlainYo(c.word.lemma));
  }
  // And the Russian words the hand-written German-Russian source writes with
  // their keys, which the rules may read by their forms (долж-ен, должны).
  for (const std::string& line : Split(hand_.dr, '\n')) {
    const std::size_t eq = line.find(" = ");
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    for (const std::string& t : Split(line.substr(eq + 3), ';')) {
      const std::string side = Trim(t);
      const std::string key = KeyIn(side, " A=");
      if (key.empty()) continue;
      for (const std::string& f : FormsOf(side.substr(0, side.find(' ')), table_.RowsOf(key))) data_forms.insert(f);
    }
  }
  int order = 0;
  std::vector<VerbTarget> verbs;  // each German verb a Russian one takes, with its rank
  for (const DrLine& l : dr) {
    // A guess from the verb without its particle translates no Russian word.
    if (l.cand->from_base) continue;
    const std::string target = l.cand->german.Target();
    if (target.empty() || Decode(l.cand->german.Key()).size() > 29) {
      irregular.insert(l.key);
      continue;
    }
    // A Russian verb in -ся takes the German verb with sich where it has a
    // reflexive use (оказываться: sich herausstellen, изменяться: sich
    // ändern), which the pair does not write.
    const GermanSide& gs = l.cand->german;
    const std::string reflexive_target =
        gs.pos == 'v' && !gs.reflexive && agreement_ != nullptr &&
                agreement_->HasReflexiveUse(l.cand->headword, kReflexiveWriters)
            ? GermanVerbTarget(gs.verb, true)
            : std::string();
    // `lemma` names the senses line that applies: a word formed from another
    // takes that word's (ответить: отвечать).
    const auto add = [&](const Coded& r, const std::string& lemma, int rank, int paths, const std::string& german,
                         bool own_first = false) {
      if (r.shadows) return;
      // A separable verb the German lexicon lacks, split by us (abhängen,
      // kennenlernen, steckenbleiben), translates only the word the pair
      // gives it first: the agreement of the pivots' common verbs would
      // put the rarer ones (dichthalten, kundmachen) before the word's own.
      if (gs.pos == 'v' && gs.verb.split && rank != 0) return;
      // A German noun the data translates by an adverb names a use (Schatz:
      // дорогой, the address), and the adverb's whole word would hide the
      // adjective it is spelt as.
      if (r.word.pos == 'd' && l.cand->german.pos == 'n') return;
      auto sense = senses_.find("RD\t" + lemma);
      const bool preferred = sense != senses_.end() && sense->second == l.cand->headword;
      // Those more dictionaries link it with first, the German word whose
      // first translation it is in the pair counting one more (власть:
      // Macht by four, Herrschaft by the pair and two; among equals the one
      // whose own first translation it is, not its other aspect's: beenden
      // before erledigen for закончить), then the one whose
      // first translation it is, the commonest (by the compounds they build,
      // then the entry's size). A German word
      // the pair lacks comes after those it gives: third languages lead
      // rare words (dezidieren, dolmetschen) to the commonest Russian ones
      // (решить, объяснить).
      // A German word of another class comes after those of the Russian
      // word's (русский: russisch before Russe, which uses it as a noun), a
      // word out of use after the others of its class (казаться: scheinen
      // before dünken).
      const char rp = r.word.pos == 'w' ? 'v' : r.word.pos, gp = l.cand->german.pos;
      const bool same_class = rp == gp || (rp == 'd' && gp == 'a');
      const auto ranked = std::make_tuple(preferred ? -1 : (same_class ? 0 : 2) + (l.cand->agreed ? 4 : 0) + (l.cand->dated ? 1 : 0),
                                          -2 * (paths + (rank == 0 ? 1 : 0)) - (own_first ? 1 : 0), rank,
                                          -Compounds(*l.cand),
                                          -static_cast<int>(l.cand->senses), order++);
      // A hand-written verb's participles are the data's still.
      if ((r.word.pos == 'v' || r.word.pos == 'w') && l.cand->german.pos == 'v' && !l.cand->german.reflexive)
        verbs.push_back({&r, ranked, &l.cand->german});
      const std::string src = RussianSource(r);
      if (YieldsToHand(r, Signature(src))) {
        ++st_.losses.rd_hand;
        return;
      }
      RdGroup& g = rd[r.word.stem][src];
      if (!hand_forms.count(r.word.short_masculine)) g.short_masculine = r.word.short_masculine;
      g.source = src;
      g.targets.emplace_back(ranked, r.word.pos == 'w' && german == target && !reflexive_target.empty()
                                         ? reflexive_target
                                         : german);
    };
    // Without the partners gen_DR alone carries: they would shift the
    // places that tell a verb's other aspect (AspectBase).
    std::vector<const Translation*> russian;
    for (const Translation* t : l.russian) {
      if (!t->dr_only) russian.push_back(t);
    }
    for (std::size_t i = 0; i < russian.size(); ++i) {
      const auto phrase = phrase_adjectives_.find(russian[i]);
      if (phrase != phrase_adjectives_.end()) {
        const Coded& a = *phrase->second;
        const Coded& noun = *russian[i]->words[1];
        if (a.key_a.empty() || noun.key_a.empty() || HandPhrase(a.word.stem, noun.word.stem)) continue;
        // Beside the noun alone the adjective is the data's, not the German
        // word's (Morgen: утро ; доброе утро, the greeting).
        const auto alone = [&](const Translation* t) {
          return t->words.size() == 1 && t->words[0]->word.lemma == noun.word.lemma;
        };
        if (std::any_of(russian.begin(), russian.end(), alone)) continue;
        RdGroup& g = rd[a.word.stem][RussianSource(a)];
        g.source = RussianSource(a);
        g.items[RussianSource(noun)].emplace_back(
            std::make_tuple(0, russian[i]->pair_first ? 0 : 1, -russian[i]->paths, -Compounds(*l.cand),
                            -static_cast<int>(l.cand->senses), order++),
            target);
        continue;
      }
      if (russian[i]->words.size() != 1) continue;
      const Translation* base = AspectBase(russian, i);
      if (russian[i]->partner) {
        // A word the data translates elsewhere (убить: ermorden) is the
        // German verb's too, as the other aspect of its translation (töten:
        // убивать ; убить), where a third language leads to it as well; one
        // the data never translates is formed from that translation below.
        if (base == nullptr || russian[i]->paths == 0 || !met.count(russian[i]->words[0]->word.lemma)) continue;
      }
      // A word only third languages give keeps the German words the data
      // gives it; one the data never translates takes this one (жениться:
      // heiraten); three of them agreeing join the data's (AgreedByThree).
      if (russian[i]->reached_only && !AgreedByThree(*russian[i], met) &&
          (met.count(russian[i]->words[0]->word.lemma) || derived.count(russian[i]->words[0]->word.lemma)))
        continue;
      const Coded& r = *russian[i]->words[0];
      // The other aspect of a translation ranks as that translation
      // (verkaufen: продавать, продать; verlieren: потерять ; терять), not
      // behind the rare verbs it is the first translation of (verramschen),
      // and the paths that lead to either aspect lead to both (öffnen:
      // открывать by six, so открыть before aufklappen, which the pair
      // gives it by three; beenden: закончить ; заканчивать, so закончить
      // before erledigen, which gives it as заканчивать's other aspect).
      const Translation& ranked = base != nullptr ? *base : *russian[i];
      int paths = std::max(ranked.paths, russian[i]->paths);
      if (i + 1 < russian.size() && AspectBase(russian, i + 1) == russian[i])
        paths = std::max(paths, russian[i + 1]->paths);
      const int rank = ranked.pair_first || russian[i]->pair_first ? 0 : 1;
      // A German adjective translating an adverb is used as one, without an
      // ending (вдруг: plötzlich).
      const bool adverb = r.word.pos == 'd' && l.cand->german.pos == 'a';
      add(r, r.word.lemma, rank, paths, adverb ? l.cand->german.word + " [d]" : target, russian[i]->pair_first);
      // The verb's -ся form takes the German verb with sich where a third
      // language writes it so and one leads to that form from it, and no
      // German word has the form as its first translation (встретить:
      // treffen, so встретиться: sich treffen before the pair's
      // zusammenstoßen; находиться keeps sein), by the paths to the verb.
      if (r.word.pos == 'v' && !reflexive_target.empty()) {
        const Coded* w = ReflexiveForm(r);
        if (w != nullptr && !first_translations.count(w->word.lemma) &&
            agreement_->Reached(l.cand->headword, true).count(RussianKey(w->word.lemma)) != 0)
          add(*w, w->word.lemma, 1, paths, target);
      }
      if (l.cand->german.pos == 'a' && r.word.pos == 'a') AddComparatives(rd, r, rank, *l.cand, order);
      const auto it = partners_.find(&r);
      if (it == partners_.end()) continue;
      for (const Coded* p : it->second) {
        if (!p->word.a.empty() && p->key_a.empty()) continue;
        // An adverb's German word is the adjective, uninflected.
        // The paths lead to the word it is formed from, not to it (нести:
        // tragen by more than bringen, принести bringen's): by the rank.
        if (p->word.pos == 'd' && l.cand->german.pos == 'a')
          add(*p, r.word.lemma, rank + 2, 0, l.cand->german.word + " [d]");
        else if (p->word.pos != 'd')
          add(*p, r.word.lemma, rank + 2, 0, target);
      }
    }
    for (const Translation& t : l.cand->beyond) {
      if (t.words.size() != 1 || t.partner || !t.Usable()) continue;
      // A spared word the data never translates, and no name (Кит, Лебедь:
      // the constellations): the common noun is the word. Nor one spelt in
      // a form as a word the data has (мор, prepositional море) or as a
      // form of a hand-written word (дно, дне: день): a rare word would
      // take that word's place.
      const std::string& lemma = t.words[0]->word.lemma;
      if (t.reached_only && !AgreedByThree(t, met) &&
          (met.count(lemma) || derived.count(lemma) || IsCapitalised(lemma) ||
           HasFormOfOther(t.words[0]->word, met, hand_forms)))
        continue;
      if (t.single_path) {
        // One path is a weaker witness: no form of it may be one of a word
        // the data translates (дела, the plural noun, beside дело's).
        // Nor a participle the lexicon also lists as an adjective
        // (потерянный): it is its verb's, translated by the verb's.
        if (SharesAFormWith(t.words[0]->word, data_forms) || participle_words_.count(PlainYo(lemma))) continue;
        single_path_words.insert(lemma);
      }
      // Of the German words one path leads to, the one more X words lead to
      // it from first (детский: kindlich by childlike and childish before
      // grundlegend by elementary).
      add(*t.words[0], t.words[0]->word.lemma, t.single_path ? 1 + std::max(0, 9 - t.x_words) : 1, t.paths, target);
    }
  }
  st_.rd_single_path = static_cast<int>(single_path_words.size());
  AddParticiples(rd, verbs);
  st_.losses.rd_german_irregular = static_cast<int>(irregular.size());
  out_.rd = hand_.rd + "\n# --- Generated from the open lexical data (tools/opendict) ---\n";
  for (auto& [stem, groups] : rd) {
    // A plural-only noun whose first German word is a plural-only one too
    // goes before the singular noun of its stem, so that a plural form of
    // both reads as it (родители: Eltern, not Elternteile; расходы: Kosten).
    // Not one translated by a singular (часы: Uhr), whose genitive plural
    // after a numeral is the singular noun's (пять часов: fünf Stunden).
    std::vector<RdGroup*> ordered;
    for (const bool plural : {true, false}) {
      for (auto& [src, g] : groups) {
        if (PluralOfPlural(g) == plural) ordered.push_back(&g);
      }
    }
    for (RdGroup* group : ordered) {
      RdGroup& g = *group;
      // A group of phrases alone has no translations of its own. Another
      // group of the stem, a record of its own once the headword differs,
      // would read differently: no variant beside one.
      std::string source = g.source;
      if (groups.size() == 1 && !g.short_masculine.empty()) source.insert(stem.size(), "/" + g.short_masculine);
      out_.rd += source + (g.targets.empty() ? "" : " =" + JoinTargets(g.targets, st_.losses.rd_cut)) + "\n";
      // In byte order, as the phrase search walks them.
      for (auto& [words, targets] : g.items) {
        out_.rd += "+ " + words + " =" + JoinTargets(targets, st_.losses.rd_cut) + "\n";
        ++st_.rd_phrases;
      }
    }
  }
  std::set<std::string> ru_all;
  for (const std::string& h : HandHeadwords(hand_.rd)) ru_all.insert(h);
  for (const auto& [stem, g] : rd) ru_all.insert(stem);
  st_.rd_headwords = static_cast<int>(ru_all.size());
}

}  // namespace

bool BuildSources(const std::vector<DictdEntry>& entries, const GermanLexicon& german, const RussianLexicon& russian,
                  const HandWritten& hand, const TableLimits& limits, BuildResult& out, std::string& error,
                  const Agreement* agreement, const TextCounts* counts) {
  out = BuildResult{};
  return Builder(german, russian, hand, out, agreement, counts).Run(entries, limits, error);
}

}  // namespace opendict
