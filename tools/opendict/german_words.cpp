#include "tools/opendict/german_words.h"

#include <algorithm>
#include <set>

#include "dictfile/resource_tables.h"
#include "tools/opendict/text.h"

namespace opendict {

namespace {

std::string Lower(std::string_view s) {
  std::u32string w = Decode(s);
  for (char32_t& c : w) {
    if (c >= 'A' && c <= 'Z')
      c = c - 'A' + 'a';
    else if (c == U'Ä')
      c = U'ä';
    else if (c == U'Ö')
      c = U'ö';
    else if (c == U'Ü')
      c = U'ü';
  }
  return Encode(w);
}

std::string FormOf(const Json* entry, std::initializer_list<const char*> path) {
  const Json* v = entry;
  for (const char* p : path) {
    if (v == nullptr) return {};
    v = v->Find(p);
  }
  return v == nullptr ? std::string() : std::string(v->Str());
}

int UmlautRow(char32_t c) {
  switch (c) {
    case 'a':
      return 80;
    case 'o':
      return 81;
    case 'u':
      return 82;
    case 'A':
      return 84;
    case 'O':
      return 85;
    case 'U':
      return 86;
  }
  return 0;
}

// Perfect with sein: these verbs, and any separable verb built on a verb of
// motion (ankommen, aufstehen, weggehen).
const std::set<std::string> kSeinVerbs = {
    "sein",         "werden",      "bleiben",    "folgen",     "begegnen",     "geschehen",   "passieren",
    "gelingen",     "misslingen",  "erscheinen", "entstehen",  "verschwinden", "einschlafen", "aufwachen",
    "erwachen",     "aufstehen",   "gelangen",   "sterben",    "wachsen",      "zerfallen",   "ertrinken",
    "verunglücken", "explodieren", "landen",     "vergehen",   "entkommen",    "genesen",     "erlöschen",
    "verfallen",    "umziehen",    "abfahren",   "auswandern", "einwandern",   "geraten"};
const std::set<std::string> kMotionVerbs = {"gehen",      "kommen",    "fahren",    "fliegen", "laufen",  "rennen",
                                            "reisen",     "springen",  "steigen",   "fallen",  "sinken",  "kriechen",
                                            "reiten",     "schreiten", "gleiten",   "eilen",   "wandern", "klettern",
                                            "schleichen", "fließen",   "stürzen",   "treten",  "wachsen", "sterben",
                                            "ziehen",     "rücken",    "schwimmen", "segeln",  "stehen"};
const std::set<std::string> kModals = {"können", "müssen", "dürfen", "sollen", "wollen", "mögen"};

const mireld::TPrefixList& Prefixes() {
  return mireld::SeparablePrefixes();
}

bool Alternations() {
  return mireld::StemAlternations().Loaded();
}

// The stem of variant v (1..4) of an alternation row at a position, or the
// stem itself when the row leaves that variant alone; empty when the row
// does not apply. Works on Latin-1.
std::string Variant(const std::string& stem, int pos, int row, int v) {
  const int len = mireld::AlternationReplacedLength(row);
  if (len <= 0 || pos < 1 || static_cast<std::size_t>(pos - 1 + len) > stem.size()) return {};
  const int p = mireld::AlternationVariant(row, v);
  if (p == 0) return stem;
  const std::string_view pattern = mireld::AlternationPattern(p);
  return stem.substr(0, static_cast<std::size_t>(pos - 1)) + std::string(pattern) +
         stem.substr(static_cast<std::size_t>(pos - 1 + len));
}

// ß and ss alike, in UTF-8 or Latin-1.
std::string WithSs(std::string s) {
  for (const char* sharp : {"\xC3\x9F", "\xDF"}) {
    for (std::size_t p; (p = s.find(sharp)) != std::string::npos;) s.replace(p, std::string_view(sharp).size(), "ss");
  }
  return s;
}

bool SameSpelling(const std::string& a, const std::string& b) { return a == b || WithSs(a) == WithSs(b); }

std::string Latin1ToUtf8(std::string_view s) {
  std::u32string w;
  for (char c : s) w.push_back(static_cast<unsigned char>(c));
  return Encode(w);
}

}  // namespace

bool ToLatin1(std::string_view utf8, std::string& out) {
  out.clear();
  for (char32_t c : Decode(utf8)) {
    if (c > 0xFF || c == 0xFFFD) return false;
    out.push_back(static_cast<char>(c));
  }
  return true;
}

bool CodeGermanNoun(std::string_view word, char gender, const Json* entry, GermanNoun& out) {
  out = GermanNoun{};
  out.word = std::string(word);
  if (!IsGermanWord(Decode(word)) || Decode(word).size() > 29) return false;
  if (gender == 0 && entry != nullptr) {
    const std::string g = FormOf(entry, {"G"});
    gender = g == "M" ? '1' : g == "F" ? '3' : g == "N" ? '4' : 0;
    if (gender == 0 && FormOf(entry, {"NOM", "SIN"}).empty() && !FormOf(entry, {"NOM", "PLU"}).empty()) gender = '2';
  }
  if (gender == 0) return false;
  out.gender = gender;
  if (entry == nullptr || gender == '2') return true;

  const std::u32string sin = Decode(word);
  const std::u32string plu = Decode(FormOf(entry, {"NOM", "PLU"}));
  if (!plu.empty()) {
    std::u32string plain = plu;
    for (std::size_t i = 0; i < sin.size() && i < plain.size(); ++i) {
      if (plain[i] == sin[i]) continue;
      if (plain[i] == Umlaut(sin[i]) && out.umlaut_pos == 0) {
        out.umlaut_pos = static_cast<int>(i) + 1;
        out.umlaut_row = UmlautRow(sin[i]);
        plain[i] = sin[i];
        std::u32string variant = sin;
        variant[i] = plu[i];
        out.variants.push_back(Encode(variant));
        continue;
      }
      break;
    }
    if (plain == sin) {
      out.plural = 0;
    } else if (plain.starts_with(sin)) {
      const std::u32string suffix = plain.substr(sin.size());
      static const std::u32string kSuffixes[] = {U"e", U"n", U"en", U"s", U"er", U"se"};
      out.plural = -1;
      for (int k = 0; k < 6; ++k) {
        if (suffix == kSuffixes[k]) out.plural = k + 1;
      }
    } else {
      out.plural = -1;
    }
    // A plural no class builds, and one in -se (Ergebnisse, Busse), which
    // the analysis reads by no ending: indexed whole.
    if ((out.plural == -1 || out.plural == 6) && out.umlaut_pos == 0 && IsGermanWord(plu) && plu.size() <= 29)
      out.variants.push_back(Encode(plu));
  }
  if (gender != '3') {
    const std::string gen = FormOf(entry, {"GEN", "SIN"});
    if (gen == std::string(word) + "es")
      out.genitive = 2;
    else if (gen == std::string(word) + "s")
      out.genitive = 1;
    // -ses (Busses, Ergebnisses): without it a masculine whose plural takes
    // an ending declines as a weak noun (den Busen).
    else if (gen == std::string(word) + "ses")
      out.genitive = 7;
  }
  return true;
}

bool CodeGermanCompoundNoun(std::string_view word, char gender, const GermanNounLookup& nouns, GermanNoun& out) {
  const std::u32string w = Decode(word);
  // A first part of two letters at least (Abfall: Fall), a last of three
  // (Bahnhof: Hof); the longest last part wins, as German compounds nest.
  for (std::size_t i = 2; i + 3 <= w.size(); ++i) {
    const char32_t c = w[i];
    const char32_t upper = (c >= 'a' && c <= 'z') ? c - 0x20 : c == U'ä' ? U'Ä' : c == U'ö' ? U'Ö' : c == U'ü' ? U'Ü' : 0;
    if (upper == 0) continue;
    const std::string part = Encode(std::u32string(1, upper) + w.substr(i + 1));
    const Json* entry = nouns(part);
    if (entry == nullptr) continue;
    GermanNoun head;
    // The bilingual dictionary's gender must be the last part's, or the
    // split is wrong (or the gender is).
    if (!CodeGermanNoun(part, gender, entry, head) || head.gender == '2') continue;
    if (gender != 0 && FormOf(entry, {"G"}) != (gender == '1' ? "M" : gender == '3' ? "F" : "N")) continue;
    if (head.plural == 0 && head.umlaut_pos == 0 && FormOf(entry, {"NOM", "PLU"}).empty()) continue;
    out = head;
    out.word = std::string(word);
    out.by_last_part = true;
    const std::u32string prefix = w.substr(0, i);
    out.variants.clear();
    for (const std::string& v : head.variants) {
      std::u32string lowered = Decode(v);
      lowered[0] += 0x20;  // A-Z and Ä Ö Ü lie 0x20 below their small letters
      out.variants.push_back(Encode(prefix + lowered));
    }
    if (head.umlaut_pos != 0) {
      out.umlaut_pos = head.umlaut_pos + static_cast<int>(i);
      out.umlaut_row = UmlautRow(w[static_cast<std::size_t>(out.umlaut_pos) - 1]);
    }
    return true;
  }
  return false;
}

std::string GermanVerbStem(std::string_view infinitive) {
  if (infinitive.ends_with("en")) return std::string(infinitive.substr(0, infinitive.size() - 2));
  if (infinitive.ends_with("n")) return std::string(infinitive.substr(0, infinitive.size() - 1));
  return {};
}

bool IsMotionVerb(const std::string& infinitive) { return kMotionVerbs.count(infinitive) != 0; }

namespace {

// The prefixes that leave a verb's first syllable unstressed, so that its
// participle takes no ge (besucht, erzählt).
constexpr const char* kUnstressedPrefixes[] = {"be", "emp", "ent", "er", "ge", "miss", "ver", "zer"};

// A verb of a separable particle and a verb of the lexicon, the longest
// particle first; false when none fits.
bool CodeSeparableVerb(const std::string& head, const GermanVerbLookup& verbs, GermanVerb& out) {
  for (std::size_t n = head.size() - 1; n >= 2; --n) {
    const std::string particle = head.substr(0, n);
    std::string latin;
    if (!ToLatin1(particle, latin) || mireld::SeparablePrefixes().Find(latin) == 0) continue;
    const Json* base = verbs(head.substr(n));
    GermanVerb v;
    if (base == nullptr || !CodeGermanVerb(*base, v) || !v.particle.empty()) continue;
    v.infinitive = head;
    v.particle = particle;
    v.prefix_number = mireld::SeparablePrefixes().Find(latin);
    v.sein = v.sein || IsMotionVerb(head.substr(n));
    v.split = true;
    if (!v.participle1.empty()) v.participle1 = particle + v.participle1;
    if (!v.participle2.empty()) v.participle2 = particle + v.participle2;
    out = v;
    return true;
  }
  return false;
}

// The weak participle: no ge- after an unstressed prefix or before -ieren
// (besucht, studiert), -et after a stem in t or d (gearbeitet).
std::string WeakParticiple(const std::string& stem) {
  bool ge = !stem.ends_with("ier");
  for (const char* p : kUnstressedPrefixes) ge = ge && !stem.starts_with(p);
  const bool et = stem.ends_with("t") || stem.ends_with("d");
  return (ge ? "ge" : "") + stem + (et ? "et" : "t");
}

// The particle the verb table gives a verb it marks separable; empty when
// it marks none.
std::string LexiconParticle(const Json* entry) {
  const Json* has = entry == nullptr ? nullptr : entry->Find("hasPrefix");
  if (has == nullptr || !has->boolean) return {};
  const Json* pres = entry->Find("PRÄ");
  const Json* s3 = pres == nullptr || pres->Find("S") == nullptr ? nullptr : pres->Find("S")->Find("3");
  if (s3 == nullptr || s3->kind != Json::Kind::Array || s3->items.size() < 2) return {};
  return s3->items[1].text;
}

// Whether the verb table cuts the particle of `head` short: it gives a
// shorter particle that `particle` begins with, and the verb after it is
// one it marks separable again (her and ausstellen for herausstellen, which
// no verb has; not ab and erkennen for aberkennen).
bool CutShort(const std::string& head, const std::string& particle, const GermanVerbLookup& verbs) {
  const std::string given = LexiconParticle(verbs(head));
  if (given.empty() || given.size() >= particle.size() || !particle.starts_with(given)) return false;
  return !LexiconParticle(verbs(head.substr(given.size()))).empty();
}

}  // namespace

bool CodeGermanVerbWord(const std::string& head, const GermanVerbLookup& verbs, GermanVerb& out) {
  const Json* v = verbs(head);
  if (v != nullptr && CodeGermanVerb(*v, out) && !out.irregular) return true;
  // A separable verb the lexicon lacks, or knows only as one word
  // (mitkommen, klarkommen): its particle and the verb after it.
  if (CodeSeparableVerb(head, verbs, out)) {
    // The lexicon marks it separable but cuts its particle short (her and
    // ausstellen for herausstellen): the longer particle is the one it means.
    out.split = !CutShort(head, out.particle, verbs);
    return true;
  }
  if (v != nullptr) return CodeGermanVerb(*v, out);
  // Not in the verb tables: a weak verb by its infinitive (sammeln: sammel).
  const std::string stem = GermanVerbStem(head);
  if (head.size() < 4 || stem.empty()) return false;
  out = GermanVerb{};
  out.infinitive = head;
  out.stem = stem;
  out.participle1 = head + "d";
  out.participle2 = WeakParticiple(stem);
  out.no_ge = !out.participle2.starts_with("ge" + stem);  // as its participle: probiert, not geprobiert
  return true;
}

std::string Byte(int v) { return v == 0 ? "_" : "#" + std::to_string(v); }

std::string Codes(char pos, std::vector<std::string> bytes, const std::string& a, const std::string& b) {
  while (!bytes.empty() && bytes.back() == "_" && a.empty() && b.empty()) bytes.pop_back();
  std::string s = "[";
  s.push_back(pos);
  for (const auto& x : bytes) s += " " + x;
  if (!a.empty()) s += " A=" + a;
  if (!b.empty()) s += " B=" + b;
  return s + "]";
}

std::string WithVariants(std::string head, const std::vector<std::string>& variants) {
  for (const auto& v : variants) {
    if (Decode(v).size() <= 29) head += "/" + v;
  }
  return head;
}

std::string GermanNounSource(const GermanNoun& noun) {
  // The plurals the analysis reads only by their code: -e (Preise, Hände)
  // and -s (Autos).
  const int plural = noun.plural == 1 || noun.plural == 4 ? noun.plural : 0;
  return WithVariants(noun.word, noun.variants) + " " + Codes('n', {std::string(1, noun.gender), Byte(plural)});
}

std::string GermanVerbSource(const GermanVerb& verb, bool reflexive, bool transitive) {
  // A verb no alternation row builds, whose forms include a bare stem,
  // takes the row that changes nothing, as the modals do: the analysis then
  // reads the stems indexed beside it without an ending too (weiß, fiel).
  const std::string b = verb.alt_row      ? "#" + std::to_string(verb.alt_pos) + "#" + std::to_string(verb.alt_row)
                        : verb.bare_forms ? "#1#1"
                                          : "";
  return WithVariants(verb.stem, verb.variants) + " " +
         Codes('v',
               {Byte(verb.prefix_number),
                reflexive    ? "s"
                : transitive ? "t"
                             : "_",
                // The perfect with sein: ist gestorben is a past, not a passive.
                verb.modal  ? "m"
                : verb.sein ? "f"
                            : "_",
                "_", verb.no_ge ? "#128" : "_"},
               "", b);
}

std::string GermanNounTarget(const GermanNoun& noun) {
  // A plural-only noun (Eltern, Kosten) is its plural throughout.
  if (noun.gender == '2') return noun.word + " " + Codes('n', {"2", "_", "_", "_", "_"});
  // An irregular plural (Museen) is built as an unchanged one.
  const std::string b =
      noun.umlaut_row ? "#" + std::to_string(noun.umlaut_pos) + "#" + std::to_string(noun.umlaut_row) : "";
  return noun.word + " " +
         Codes('n', {std::string(1, noun.gender), Byte(std::max(noun.plural, 0)), Byte(noun.genitive), "_", "_"}, "",
               b);
}

namespace {

// A particle found by us is surely separable where no inseparable prefix is
// spelt so: über-, unter-, um-, durch- make one word as often (überbuchen,
// unterbezahlen, umfangen), so such a verb's split may be wrong; aber and
// ob are ab and a verb in er-, and a stem in ob- (aberkennen, observieren).
bool SurelySeparable(const std::string& particle) {
  for (const char* p : {"über", "unter", "um", "durch", "wider", "hinter", "voll", "wieder", "miss", "ob", "aber"}) {
    if (particle == p) return false;
  }
  return true;
}

}  // namespace

std::string GermanVerbTarget(const GermanVerb& verb, bool reflexive) {
  // A particle the lexicon does not give is ours: the Russian side keeps
  // the words the lexicon vouches for. An irregular verb whose present is
  // weak and whose past ends in -te (denken, bringen, kennen, senden) is
  // built as a weak one: the synthesis gives the mixed verbs their
  // participle (gedacht, gebracht), and the others have a weak one beside
  // the strong (gesendet).
  if ((verb.irregular && verb.bare_forms) || (verb.split && !SurelySeparable(verb.particle))) return {};
  const std::string b = verb.alt_row ? "#" + std::to_string(verb.alt_pos) + "#" + std::to_string(verb.alt_row) : "";
  return verb.stem + " " +
         Codes('v',
               {Byte(verb.prefix_number), reflexive ? "s" : "_",
                verb.modal  ? "m"
                : verb.sein ? "f"
                            : "_",
                "_", verb.no_ge ? "#128" : "_"},
               "", b);
}

namespace {

// The lexicon marks every verb that opens with a particle separable, also
// those whose participle shows the particle unstressed (überprüft,
// unterschrieben, wiederholt: no ge after it). A participle without ge after
// the particle, where the verb after it would take ge (not an unstressed
// prefix, not -ieren), makes the verb one word; where the lexicon gives both
// participles (übersetzt, übergesetzt) the one-word verb is the commoner.
// `pa2` gets that participle.
bool InseparableAfterAll(const Json& entry, std::string& pa2) {
  const std::string particle = LexiconParticle(&entry);
  const std::string infinitive = FormOf(&entry, {"INF"});
  if (particle.empty() || !infinitive.starts_with(particle)) return false;
  const std::string rest = infinitive.substr(particle.size());
  if (rest.ends_with("ieren")) return false;
  for (const char* p : kUnstressedPrefixes) {
    if (rest.starts_with(p)) return false;
  }
  // A second particle keeps the ge after itself (wiederhergestellt).
  std::string second;
  for (std::size_t n = 2; n + 4 <= rest.size(); ++n) {
    std::string latin;
    if (ToLatin1(rest.substr(0, n), latin) && Prefixes().Find(latin) != 0) second = rest.substr(0, n);
  }
  const Json* forms = entry.Find("PA2");
  if (forms == nullptr) return false;
  const std::vector<Json> one{*forms};
  for (const Json& f : forms->kind == Json::Kind::Array ? forms->items : one) {
    const std::string form(f.Str());
    const std::string after = form.substr(std::min(particle.size(), form.size()));
    if (form.starts_with(particle) && !after.starts_with("ge") && (second.empty() || !after.starts_with(second + "ge"))) {
      pa2 = form;
      return true;
    }
  }
  return false;
}

}  // namespace

bool CodeGermanVerb(const Json& entry, GermanVerb& out) {
  out = GermanVerb{};
  out.infinitive = FormOf(&entry, {"INF"});
  if (out.infinitive.empty() || !IsGermanWord(Decode(out.infinitive))) return false;
  std::string base = out.infinitive;
  std::string pa2 = FormOf(&entry, {"PA2"});
  out.participle1 = FormOf(&entry, {"PA1"});
  // The lexicon writes an inseparable verb's finite forms apart as well
  // (prüft über): they are one word.
  std::string joined;
  if (InseparableAfterAll(entry, pa2)) joined = LexiconParticle(&entry);
  out.participle2 = pa2;
  if (const Json* has = entry.Find("hasPrefix"); has != nullptr && has->boolean && joined.empty()) {
    const Json* pres = entry.Find("PRÄ");
    const Json* s3 = pres == nullptr || pres->Find("S") == nullptr ? nullptr : pres->Find("S")->Find("3");
    if (s3 == nullptr || s3->kind != Json::Kind::Array || s3->items.size() < 2) return false;
    out.particle = s3->items[1].text;
    if (!base.starts_with(out.particle)) return false;
    base = base.substr(out.particle.size());
    std::string latin;
    if (!ToLatin1(out.particle, latin) || (out.prefix_number = Prefixes().Find(latin)) == 0) return false;
    if (pa2.starts_with(out.particle)) pa2 = pa2.substr(out.particle.size());
  }
  out.modal = kModals.count(out.infinitive) != 0;
  // Verbs of motion take sein, but stehen, ziehen, treten and rücken only
  // with a particle (aufstehen, umziehen): alone they mostly take haben.
  static const std::set<std::string> kHabenAlone = {"stehen", "ziehen", "treten", "rücken"};
  out.sein = kSeinVerbs.count(out.infinitive) != 0 ||
             (kMotionVerbs.count(base) != 0 && (!out.particle.empty() || kHabenAlone.count(base) == 0));
  const std::string stem = GermanVerbStem(base);
  if (stem.empty()) return false;
  out.stem = stem;

  const std::string pr3 = joined + FormOf(&entry, {"PRÄ", "S", "3"});
  const std::string prt = joined + FormOf(&entry, {"PRT", "S", "1"});
  const std::string kj2 = FormOf(&entry, {"KJ2", "S", "1"}).empty() ? "" : joined + FormOf(&entry, {"KJ2", "S", "1"});
  if (pr3.empty() || prt.empty() || pa2.empty()) return false;

  // Weak verbs: -te in the past, -t in the participle. The lexicon mixes the
  // spellings ß and ss (passen: paßt, gepasst), so forms compare in either.
  const auto is = [](const std::string& form, const std::string& built) { return SameSpelling(form, built); };
  const bool weak_past = is(prt, stem + "te") || is(prt, stem + "ete");
  const bool weak_pa2 = is(pa2, "ge" + stem + "t") || is(pa2, "ge" + stem + "et") || is(pa2, stem + "t") ||
                        is(pa2, stem + "et");
  const bool weak_pr3 = is(pr3, stem + "t") || is(pr3, stem + "et") || (stem.ends_with("t") && is(pr3, stem));
  if (weak_past && weak_pa2 && weak_pr3) {
    out.no_ge = !pa2.starts_with("ge" + stem);
    return true;
  }
  // Two verbs the lexicon merges, a weak and a strong one (bereiten,
  // bereitete, prepare, and beritt, ride; bewegen, bewog): a weak
  // participle it lists first, beside a strong one, is the commoner verb's.
  const Json* participles = entry.Find("PA2");
  if (weak_pa2 && weak_pr3 && participles != nullptr && participles->kind == Json::Kind::Array &&
      participles->items.size() >= 2) {
    out.no_ge = !pa2.starts_with("ge" + stem);
    return true;
  }

  // Strong verbs: the first position and row that build the third person,
  // the past and the participle, and the subjunctive where given; failing
  // that, one that builds all but the subjunctive (stehen: stünde, where the
  // rows have stände), which the translations hardly use.
  std::string l_stem, l_pr3, l_prt, l_pa2, l_kj2;
  if (Alternations() && ToLatin1(stem, l_stem) && ToLatin1(pr3, l_pr3) && ToLatin1(prt, l_prt) &&
      ToLatin1(pa2, l_pa2) && ToLatin1(kj2, l_kj2)) {
    for (int pass = 0; pass < 2 && out.alt_row == 0; ++pass) {
      for (int pos = 1; pos <= static_cast<int>(l_stem.size()) && out.alt_row == 0; ++pos) {
        for (int row = 1; row <= mireld::kAlternationRowCount; ++row) {
          const std::string s1 = Variant(l_stem, pos, row, 1), s2 = Variant(l_stem, pos, row, 2),
                            s3 = Variant(l_stem, pos, row, 3), s4 = Variant(l_stem, pos, row, 4);
          if (s1.empty()) continue;
          const bool ok1 = is(l_pr3, s1 + "t") || is(l_pr3, s1 + "et") || (s1.ends_with("t") && is(l_pr3, s1)) ||
                           (s1.ends_with("\xDF") && is(l_pr3, s1 + "t"));
          const bool ok2 = is(l_prt, s2);
          const bool with_ge = is(l_pa2, "ge" + s3 + "en") || is(l_pa2, "ge" + s3 + "n");
          const bool without_ge = is(l_pa2, s3 + "en") || is(l_pa2, s3 + "n");
          const bool ok4 = pass == 1 || l_kj2.empty() || is(l_kj2, s4 + "e");
          if (ok1 && ok2 && (with_ge || without_ge) && ok4 && s2 != l_stem) {
            out.alt_pos = pos;
            out.alt_row = row;
            out.no_ge = !with_ge;
            // Both spellings of a stem with ß are met in texts (iß, iss).
            for (const std::string* s : {&s1, &s2, &s3, &s4}) {
              for (const std::string& u : {Latin1ToUtf8(*s), WithSs(Latin1ToUtf8(*s))}) {
                if (u != stem && std::find(out.variants.begin(), out.variants.end(), u) == out.variants.end()) {
                  out.variants.push_back(u);
                }
              }
            }
            break;
          }
        }
      }
    }
  }
  if (out.alt_row != 0) return true;

  // Irregular: index the stems of its forms so the analysis finds them.
  out.irregular = true;
  // A stem that begins with ge (gefallen, genießen) takes no further ge.
  out.no_ge = !pa2.starts_with("ge") || (stem.starts_with("ge") && !pa2.starts_with("gege"));
  // A strong past (fiel, verstand) or a present without -t (weiß); the
  // mixed verbs' past stems (kannte: kann) take endings only.
  out.bare_forms = !(prt.ends_with("te") || prt.ends_with("ete")) || !pr3.ends_with("t");
  auto add = [&](std::string s) {
    if (!s.empty() && s != stem && IsGermanWord(Decode(s)) &&
        std::find(out.variants.begin(), out.variants.end(), s) == out.variants.end()) {
      out.variants.push_back(s);
    }
  };
  add(pr3.ends_with("t") ? pr3.substr(0, pr3.size() - 1) : pr3);
  add(prt.ends_with("te") ? prt.substr(0, prt.size() - 2) : prt);
  std::string p = out.no_ge ? pa2 : pa2.substr(2);
  if (p.ends_with("en"))
    p.resize(p.size() - 2);
  else if (p.ends_with("t"))
    p.resize(p.size() - 1);
  add(p);
  if (kj2.ends_with("e")) add(kj2.substr(0, kj2.size() - 1));
  return true;
}

// The stems of the comparison forms the endings alone do not reach: the
// umlaut of the common adjectives that take it (älter, jünger), and before
// -ste a stem in a dental or a sibilant takes -e- (älteste: älte + ste, read
// as a superlative); hoch and nah change their consonant too.
std::vector<std::string> ComparisonStems(std::string_view word) {
  static const std::set<std::string> kUmlaut = {"alt",  "arm",   "dumm",  "gesund", "grob",    "hart",
                                                "jung", "kalt",  "klug",  "krank",  "kurz",    "lang",
                                                "nass", "scharf", "schwach", "stark", "schwarz", "warm"};
  if (word == "hoch") return {"höh", "höch"};
  if (word == "nah") return {"näh", "näch"};
  const std::string w(word);
  if (kUmlaut.count(w) == 0) return {};
  std::u32string u = Decode(w);
  for (char32_t& c : u) {
    if (Umlaut(c) != 0) {
      c = Umlaut(c);
      break;
    }
  }
  const std::string umlaut = Encode(u);
  const char last = w.back();
  if (last == 't' || last == 'd' || last == 'z' || last == 's') return {umlaut, umlaut + "e"};
  return {umlaut};
}

std::vector<std::string> GermanAdjectiveVariants(std::string_view word, const Json* entry) {
  std::vector<std::string> out = ComparisonStems(word);
  const std::string m = FormOf(entry, {"NOM", "SOL", "M"});
  if (m.ends_with("er")) {
    const std::string stem = m.substr(0, m.size() - 2);
    if (stem != word && Lower(stem) == stem && IsGermanWord(Decode(stem)) &&
        std::find(out.begin(), out.end(), stem) == out.end())
      out.push_back(stem);
  }
  return out;
}

std::string GermanComparative(std::string_view word, const Json* entry) {
  const std::vector<std::string> umlaut = ComparisonStems(word);
  if (!umlaut.empty()) return umlaut.front() + "er";
  // The strong masculine nominative drops what the comparative drops
  // (dunkler, teurer, leiser).
  const std::string m = FormOf(entry, {"NOM", "SOL", "M"});
  if (m.ends_with("er") && m.size() > 3 && IsGermanWord(Decode(m))) return m;
  return std::string(word) + (word.ends_with("e") ? "r" : "er");
}

}  // namespace opendict
