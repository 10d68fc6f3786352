#include "engine/dictionaries/server/german_word_forms.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "tools/mkdict/dict_source.h"
#include "tools/opendict/german_words.h"
#include "tools/opendict/text.h"

namespace engine::dictserver {

namespace {

// ---- the lexicon's tables ----

void SkipSpace(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
}

// Past the string that starts at `at`; false when it does not end.
bool SkipString(std::string_view text, std::size_t& at) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == '"') {
      ++at;
      return true;
    }
  }
  return false;
}

// Past the value that starts at `at`; false when it does not end.
bool SkipValue(std::string_view text, std::size_t& at) {
  if (at >= text.size()) return false;
  if (text[at] == '"') return SkipString(text, at);
  if (text[at] != '{' && text[at] != '[') {
    while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    return at < text.size();
  }
  int depth = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      if (!SkipString(text, at)) return false;
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if ((c == '}' || c == ']') && --depth == 0) {
      ++at;
      return true;
    }
    ++at;
  }
  return false;
}

// ---- words ----

std::string Latin1ToUtf8(std::string_view latin) {
  std::u32string text;
  for (char c : latin) text.push_back(static_cast<unsigned char>(c));
  return opendict::Encode(text);
}

// A noun's plural class and genitive as the dictionaries code them
// (data/README.md).
constexpr std::uint8_t kPluralE = 1, kPluralN = 2, kPluralEn = 3, kPluralS = 4, kPluralSe = 6;
constexpr std::uint8_t kGenitiveS = 1, kGenitiveEs = 2;
constexpr std::uint8_t kMasculine = '1', kFeminine = '3', kNeuter = '4';
constexpr std::uint8_t kReflexive = 's', kTransitive = 't';

bool EndsInOneOf(std::string_view word, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings) {
    if (word.size() > ending.size() && word.ends_with(ending)) return true;
  }
  return false;
}

// A noun the German lexicon lacks (Stint): its plural as its ending and
// gender suggest. A headword needs only the
// plurals the analysis reads by their code (after a consonant -e, -nis
// -se); a translation the plural and genitive the synthesis builds.
void CodeNounByEnding(mireld::TDictComponent& noun, bool source) {
  const std::string_view word = noun.Word.view();
  const bool vowel = EndsInOneOf(word, {"a", "i", "o", "u", "y", "\xE4", "\xF6", "\xFC"});
  const bool unchanged = EndsInOneOf(word, {"el", "er", "en", "chen", "lein"});
  std::uint8_t plural = 0;
  if (EndsInOneOf(word, {"nis"})) {
    plural = kPluralSe;
  } else if (EndsInOneOf(word, {"e"})) {
    plural = source ? 0 : kPluralN;
  } else if (vowel) {
    plural = source ? 0 : kPluralS;
  } else if (!unchanged) {
    plural = !source && noun.ClassByte == kFeminine ? kPluralEn : kPluralE;
  }
  noun.CodeByte3 = plural;
  if (!source && noun.ClassByte != kFeminine) {
    noun.CodeByte(4) = EndsInOneOf(word, {"s", "\xDF", "x", "z"}) ? kGenitiveEs : kGenitiveS;
  }
}

// The word and codes of a dictionary source line's headword ("Haus/Häus
// [n 4]") into `word` and `variants`; false when the line is not one the
// module can store.
bool ApplySourceLine(const std::string& line, mireld::TDictComponent& word, std::vector<std::string>& variants) {
  std::vector<mkdict::SourceRecord> records;
  try {
    records = mkdict::ParseSource(line, "German word");
  } catch (const mkdict::SourceError&) {
    return false;
  }
  if (records.size() != 1 || records[0].groups.size() != 1) return false;
  const mkdict::SourceRecord& record = records[0];
  const mkdict::SourceComponent& head = record.groups[0].head;
  std::string stem;
  if (!opendict::ToLatin1(mkdict::EncodeUtf8(record.headword), stem)) return false;
  word.Word = stem;
  for (int k = 1; k <= 6; ++k) word.CodeByte(k) = head.codes[static_cast<std::size_t>(k - 1)];
  word.CodeA = head.code_a;
  word.CodeB = head.code_b;
  variants.clear();
  for (const std::u32string& variant : record.variants) {
    std::string latin;
    if (opendict::ToLatin1(mkdict::EncodeUtf8(variant), latin)) variants.push_back(latin);
  }
  return true;
}

// A verb's separable particle (Latin-1) by its number in the module's list.
std::string ParticleOf(std::uint8_t prefixNumber) {
  return prefixNumber == 0 ? std::string() : std::string(mireld::SeparablePrefixes().Entry(prefixNumber));
}

// The module keeps a one-byte key with a zero byte after it.
std::string_view KeyOf(const mireld::TDictComponent& word) {
  const std::string_view key = word.CodeA.view();
  return key.substr(0, key.find('\0'));
}

// The suffixes that tell a German noun's gender (die Zeitung, das
// Mädchen); a noun with none of them is masculine. The Russian word's
// gender says nothing of the German one (der Stint, корюшка).
struct GenderSuffix {
  std::string_view suffix;  // Latin-1
  std::uint8_t gender;
};
constexpr GenderSuffix kGenderSuffixes[] = {
    {"ung", kFeminine},  {"heit", kFeminine}, {"keit", kFeminine}, {"schaft", kFeminine}, {"ion", kFeminine},
    {"t\xE4t", kFeminine}, {"erin", kFeminine}, {"ei", kFeminine},  {"ik", kFeminine},      {"e", kFeminine},
    {"chen", kNeuter},   {"lein", kNeuter},   {"um", kNeuter},     {"ment", kNeuter},      {"nis", kNeuter},
};

// A declension the lexicon gives nominalised adjectives (das Braune, des
// Braunen), which name no thing a compound ends in.
bool IsAdjectival(const opendict::Json& entry) {
  const opendict::Json* gender = entry.Find("G");
  const opendict::Json* nominative = entry.Find("NOM");
  const opendict::Json* genitive = entry.Find("GEN");
  if (gender == nullptr || gender->Str() != "N" || nominative == nullptr || genitive == nullptr) return false;
  const opendict::Json* nom = nominative->Find("SIN");
  const opendict::Json* gen = genitive->Find("SIN");
  if (nom == nullptr || gen == nullptr) return false;
  const std::string_view n = nom->Str(), g = gen->Str();
  return g.size() == n.size() + 1 && g.starts_with(n) && g.ends_with('n');
}

// The gender of the longest last part of a compound (Latin-1) that the
// lexicon has (Haustür: Tür), of at least three letters after at least
// two; 0 when none is there.
std::uint8_t GenderOfLastPart(const GermanLexicon& lexicon, std::string_view word) {
  constexpr std::size_t kFirstPart = 2, kLastPart = 3;
  for (std::size_t at = kFirstPart; at + kLastPart <= word.size(); ++at) {
    std::string part(word.substr(at));
    const auto first = static_cast<unsigned char>(part[0]);
    if (first >= 'a' && first <= 'z') {
      part[0] = static_cast<char>(first - 'a' + 'A');
    } else if (first == 0xE4 || first == 0xF6 || first == 0xFC) {
      part[0] = static_cast<char>(first - 0x20);  // Ä Ö Ü
    } else {
      continue;
    }
    const opendict::Json* entry = lexicon.Noun(Latin1ToUtf8(part));
    if (entry == nullptr || IsAdjectival(*entry)) continue;
    opendict::GermanNoun noun;
    if (opendict::CodeGermanNoun(Latin1ToUtf8(part), 0, entry, noun) && noun.gender != '2') {
      return static_cast<std::uint8_t>(noun.gender);
    }
  }
  return 0;
}

// The German gender of a noun the lexicon lacks (Latin-1): the general
// dictionary's, else its last part's where the lexicon has that, else its
// suffix's.
std::uint8_t GermanGenderOf(const GermanLexicon* lexicon, std::string_view word) {
  if (const auto general = CurrentGeneralNounGenders(); general != nullptr) {
    if (const std::uint8_t gender = general->Gender(word); gender != 0) return gender;
  }
  if (lexicon != nullptr) {
    if (const std::uint8_t gender = GenderOfLastPart(*lexicon, word); gender != 0) return gender;
  }
  for (const GenderSuffix& s : kGenderSuffixes) {
    if (word.size() > s.suffix.size() && word.ends_with(s.suffix)) return s.gender;
  }
  return kMasculine;
}

bool StoreNoun(const std::string& written, bool source, mireld::TDictComponent& word,
               std::vector<std::string>& variants) {
  const auto lexicon = CurrentGermanLexicon();
  const std::string utf8 = Latin1ToUtf8(written);
  const opendict::Json* entry = lexicon == nullptr ? nullptr : lexicon->Noun(utf8);
  opendict::GermanNoun noun;
  // The lexicon's gender, which a German article agrees with, before the
  // Russian word's.
  if (entry != nullptr && opendict::CodeGermanNoun(utf8, 0, entry, noun)) {
    const std::string line = source ? opendict::GermanNounSource(noun) : opendict::GermanNounTarget(noun);
    if (!line.empty() && ApplySourceLine(line, word, variants)) {
      // The analysis reads a plural in -se (Zeugnisse) only by its code,
      // which the general dictionaries do not write.
      if (source && noun.plural == kPluralSe) word.CodeByte3 = kPluralSe;
      return true;
    }
  }
  word.Word = written;
  word.ClassByte = GermanGenderOf(lexicon.get(), written);
  CodeNounByEnding(word, source);
  return true;
}

bool StoreVerb(const std::string& written, bool reflexive, bool source, bool transitive,
               mireld::TDictComponent& word, std::vector<std::string>& variants) {
  // A verb given in another form than its infinitive stays as given.
  const std::string plainStem = opendict::GermanVerbStem(written);
  if (plainStem.size() < 2) {
    if (reflexive) return false;
    word.Word = written;
    return true;
  }
  const auto lexicon = CurrentGermanLexicon();
  const opendict::GermanVerbLookup lookup = [&lexicon](const std::string& infinitive) {
    return lexicon == nullptr ? nullptr : lexicon->Verb(infinitive);
  };
  opendict::GermanVerb verb;
  mireld::TDictComponent coded = word;
  bool done = false;
  // A separable verb under its base verb's stem with its particle's number:
  // found in its split forms (ruft ... an) and built with them.
  if (opendict::CodeGermanVerbWord(Latin1ToUtf8(written), lookup, verb)) {
    const std::string line = source ? opendict::GermanVerbSource(verb, reflexive, transitive)
                                    : opendict::GermanVerbTarget(verb, reflexive);
    done = !line.empty() && ApplySourceLine(line, coded, variants);
    const std::string head = ParticleOf(coded.ClassByte) + std::string(coded.Word.view());
    done = done && written.starts_with(head) && written.size() > head.size();
  }
  if (!done) {
    // A word the lexicon lacks, or one whose forms no rule builds: its
    // stem, as a weak verb's.
    coded = word;
    coded.Word = plainStem;
    coded.CodeByte3 = reflexive ? kReflexive : source && transitive ? kTransitive : 0;
    variants.clear();
  }
  coded.CodeA = std::string_view(written).substr(ParticleOf(coded.ClassByte).size() + coded.Word.view().size());
  word = coded;
  return true;
}

}  // namespace

bool GermanLexicon::Table::Index(std::string text) {
  text_ = std::move(text);
  places_.clear();
  decoded_.clear();
  const std::string_view t = text_;
  std::size_t at = 0;
  SkipSpace(t, at);
  if (at >= t.size() || t[at] != '{') return false;
  ++at;
  for (bool first = true;; first = false) {
    SkipSpace(t, at);
    if (first && at < t.size() && t[at] == '}') return true;
    if (at >= t.size() || t[at] != '"') return false;
    const std::size_t keyStart = at;
    if (!SkipString(t, at)) return false;
    std::string_view key = t.substr(keyStart + 1, at - keyStart - 2);
    if (key.find('\\') != std::string_view::npos) {
      opendict::Json decoded;
      std::string error;
      if (!opendict::ParseJson(t.substr(keyStart, at - keyStart), decoded, error)) return false;
      key = decoded_.emplace_back(std::move(decoded.text));
    }
    SkipSpace(t, at);
    if (at >= t.size() || t[at] != ':') return false;
    ++at;
    SkipSpace(t, at);
    const std::size_t valueStart = at;
    if (!SkipValue(t, at)) return false;
    places_.push_back({key, valueStart, at - valueStart});
    SkipSpace(t, at);
    if (at < t.size() && t[at] == ',') {
      ++at;
      continue;
    }
    if (at >= t.size() || t[at] != '}') return false;
    // The first of a word written twice, as a JSON reader keeps one.
    std::stable_sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) { return a.word < b.word; });
    return true;
  }
}

const opendict::Json* GermanLexicon::Table::Find(const std::string& word) const {
  const auto place = std::lower_bound(places_.begin(), places_.end(), word,
                                      [](const Place& p, const std::string& w) { return p.word < w; });
  if (place == places_.end() || place->word != word) return nullptr;
  std::lock_guard<std::mutex> guard(lock_);
  std::unique_ptr<opendict::Json>& parsed = parsed_[word];
  if (parsed == nullptr) {
    auto entry = std::make_unique<opendict::Json>();
    std::string error;
    if (!opendict::ParseJson(std::string_view(text_).substr(place->at, place->size), *entry, error)) {
      return nullptr;
    }
    parsed = std::move(entry);
  }
  return parsed.get();
}

bool GermanLexicon::Load(std::string nouns, std::string verbs) {
  return nouns_.Index(std::move(nouns)) && verbs_.Index(std::move(verbs));
}

std::shared_ptr<const GermanLexicon> GermanLexicon::LoadFrom(const std::string& folder) {
  std::string nouns, verbs;
  const std::string dir = folder + "lexicon/german/";
  if (!opendict::ReadFile(dir + "words.json", nouns) || !opendict::ReadFile(dir + "verbs.json", verbs)) return nullptr;
  auto lexicon = std::make_shared<GermanLexicon>();
  if (!lexicon->Load(std::move(nouns), std::move(verbs))) return nullptr;
  return lexicon;
}

namespace {

struct LexiconInUse {
  std::mutex lock;
  std::string folder;
  bool loaded = true, gendersLoaded = true;
  std::shared_ptr<const GermanLexicon> lexicon;
  std::shared_ptr<const GeneralNounGenders> genders;
};

LexiconInUse& InUse() {
  static LexiconInUse in_use;
  return in_use;
}

}  // namespace

void UseGermanLexiconFrom(const std::string& folder) {
  LexiconInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  in_use.folder = folder;
  in_use.loaded = false;
  in_use.lexicon.reset();
  in_use.gendersLoaded = false;
  in_use.genders.reset();
}

void UseGermanLexicon(std::shared_ptr<const GermanLexicon> lexicon) {
  LexiconInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  in_use.loaded = true;
  in_use.lexicon = std::move(lexicon);
}

std::shared_ptr<const GermanLexicon> CurrentGermanLexicon() {
  LexiconInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  if (!in_use.loaded) {
    in_use.lexicon = GermanLexicon::LoadFrom(in_use.folder);
    in_use.loaded = true;
  }
  return in_use.lexicon;
}

void UseGeneralNounGenders(std::shared_ptr<const GeneralNounGenders> genders) {
  LexiconInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  in_use.gendersLoaded = true;
  in_use.genders = std::move(genders);
}

std::shared_ptr<const GeneralNounGenders> CurrentGeneralNounGenders() {
  LexiconInUse& in_use = InUse();
  std::lock_guard<std::mutex> lock(in_use.lock);
  if (!in_use.gendersLoaded) {
    in_use.genders = GeneralNounGenders::LoadFrom(in_use.folder);
    in_use.gendersLoaded = true;
  }
  return in_use.genders;
}

bool StoreGermanWord(const std::vector<std::string>& given, bool source, bool transitive, mireld::TDictComponent& word,
                     std::vector<std::string>& variants) {
  variants.clear();
  const std::uint8_t pos = word.PosLetter;
  const bool reflexive = pos == 'v' && given.size() == 2 && given[0] == "sich";
  if (given.size() != 1 && !reflexive) return false;
  const std::string& written = given.back();
  if (written.empty()) return false;
  mireld::TDictComponent coded = word;
  bool stored = false;
  if (pos == 'n') {
    stored = StoreNoun(written, source, coded, variants);
  } else if (pos == 'v') {
    stored = StoreVerb(written, reflexive, source, transitive, coded, variants);
  } else {
    coded.Word = written;
    stored = true;
  }
  if (!stored) {
    variants.clear();
    return false;
  }
  word = coded;
  return true;
}

std::vector<std::string> GivenGermanWords(const mireld::TDictComponent& word) {
  std::string given(word.Word.view());
  if (word.PosLetter != 'v') return {given};
  const std::string_view key = KeyOf(word);
  // Only a verb stored under its stem has an ending there.
  if (key != "en" && key != "n") return {given};
  given = ParticleOf(word.ClassByte) + given + std::string(key);
  if (word.CodeByte3 == kReflexive) return {"sich", given};
  return {given};
}

}  // namespace engine::dictserver
