#include "tools/opendict/russian_words.h"

#include <algorithm>

#include "tools/opendict/text.h"

namespace opendict {

namespace {

using Grams = std::set<std::string>;

bool Has(const Grams& g, const char* x) { return g.count(x) != 0; }

// A spelling the lexicon lists beside the plain one: a variant (V-...), or a
// literary, archaic, misspelt or distorted form (огнь beside огонь).
bool IsVariantForm(const Grams& g) {
  for (const auto& x : g)
    if (x.rfind("V-", 0) == 0) return true;
  return Has(g, "Litr") || Has(g, "Arch") || Has(g, "Erro") || Has(g, "Dist");
}

bool Fits(const RuForm& f, const std::vector<std::string>& need, const std::vector<std::string>& avoid) {
  // A superlative (ближайший among близкий's forms) only where asked for.
  if (f.prefixed || (Has(f.grammemes, "Supr") && std::find(need.begin(), need.end(), "Supr") == need.end()))
    return false;
  for (const std::string& n : need) {
    if (f.grammemes.count(n) == 0) return false;
  }
  for (const std::string& a : avoid) {
    if (f.grammemes.count(a) != 0) return false;
  }
  return true;
}

// The first form carrying all of `need` and none of `avoid`; variant
// spellings only when nothing else fits.
const RuForm* FindForm(const RuParadigm& p, const std::vector<std::string>& need,
                       const std::vector<std::string>& avoid = {}) {
  const RuForm* variant = nullptr;
  for (const auto& f : p.forms) {
    if (!Fits(f, need, avoid)) continue;
    if (!IsVariantForm(f.grammemes)) return &f;
    if (variant == nullptr) variant = &f;
  }
  return variant;
}

// A second plain spelling of the form `first` (цветок: цветки and цветы,
// килограмм: килограмм and килограммов, болеть: болеет and болит), which
// the lexicon lists as no variant: text uses both. Null when there is none.
const RuForm* FindSecondForm(const RuParadigm& p, const RuForm* first, const std::vector<std::string>& need,
                             const std::vector<std::string>& avoid = {}) {
  if (first == nullptr || IsVariantForm(first->grammemes)) return nullptr;
  for (const auto& f : p.forms) {
    if (&f == first || f.suffix == first->suffix || IsVariantForm(f.grammemes) || !Fits(f, need, avoid)) continue;
    return &f;
  }
  return nullptr;
}

const char* kCases[6] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};

// Full forms of a row, "" where the form is absent.
using FormRow = std::array<std::u32string, kForms>;
struct Draft {
  std::string group;
  char selector;
  FormRow forms;
  std::array<bool, kForms> present{};
  FormRow seconds;  // a second spelling of a form, "" where there is none
};

// Forms are kept with е for ё: the dictionaries store е, and a stem cut
// before an ё that only some forms have (сестра, сёстры) would shrink to a
// letter or two.
void Put(Draft& d, int form, const std::u32string& stem, const RuForm* f) {
  if (f == nullptr) return;
  d.forms[static_cast<std::size_t>(form)] = Decode(PlainYo(Encode(stem + Decode(f->suffix))));
  d.present[static_cast<std::size_t>(form)] = true;
}

// The form and its second spelling, if the lexicon has one.
void Fill(Draft& d, int form, const std::u32string& stem, const RuParadigm& p, const std::vector<std::string>& need,
          const std::vector<std::string>& avoid = {}) {
  const RuForm* f = FindForm(p, need, avoid);
  Put(d, form, stem, f);
  if (const RuForm* second = FindSecondForm(p, f, need, avoid))
    d.seconds[static_cast<std::size_t>(form)] = Decode(PlainYo(Encode(stem + Decode(second->suffix))));
}

std::size_t CommonPrefix(const std::vector<const Draft*>& drafts) {
  std::u32string const* first = nullptr;
  std::size_t n = std::u32string::npos;
  for (const Draft* d : drafts) {
    for (int k = 0; k < kForms; ++k) {
      if (!d->present[static_cast<std::size_t>(k)]) continue;
      const std::u32string& w = d->forms[static_cast<std::size_t>(k)];
      if (first == nullptr) {
        first = &w;
        n = w.size();
        continue;
      }
      std::size_t i = 0;
      while (i < n && i < w.size() && w[i] == (*first)[i]) ++i;
      n = i;
    }
  }
  return first == nullptr ? 0 : n;
}

ParadigmRow RowOf(const Draft& d, std::size_t stem_len) {
  ParadigmRow r;
  r.group = d.group;
  r.selector = d.selector;
  for (int k = 0; k < kForms; ++k) {
    const auto i = static_cast<std::size_t>(k);
    r.endings[i] = d.present[i] ? Encode(std::u32string_view(d.forms[i]).substr(stem_len)) : "-";
    // A second spelling of another stem (год: лет) is no ending of this one.
    const std::u32string& second = d.seconds[i];
    if (!d.present[i] || second.size() < stem_len || second.compare(0, stem_len, d.forms[i], 0, stem_len) != 0)
      continue;
    const std::string ending = Encode(std::u32string_view(second).substr(stem_len));
    if (ending != r.endings[i]) r.seconds.emplace_back(k, ending);
  }
  return r;
}

// The imperative's endings after the stem's first `stem_len` letters; a form
// that does not begin with the stem is left out.
void PutImperative(ParadigmRow& r, const RuParadigm& p, const std::u32string& lexeme_stem, std::size_t stem_len,
                   const std::u32string& stem) {
  const char* numbers[] = {"sing", "plur"};
  for (std::size_t i = 0; i < 2; ++i) {
    const RuForm* f = FindForm(p, {"VERB", numbers[i], "impr"}, {"incl"});
    if (f == nullptr) continue;
    const std::u32string form = Decode(PlainYo(Encode(lexeme_stem + Decode(f->suffix))));
    if (form.size() <= stem_len || form.compare(0, stem_len, stem) != 0) continue;
    // Spelt as another form of the verb (прорасти, the infinitive): that
    // form's reading is the one to keep.
    const std::string ending = Encode(std::u32string_view(form).substr(stem_len));
    if (std::find(r.endings.begin(), r.endings.end(), ending) == r.endings.end()) r.imperative[i] = ending;
  }
}

bool AllPresent(const Draft& d, int count) {
  for (int k = 0; k < count; ++k) {
    if (!d.present[static_cast<std::size_t>(k)]) return false;
  }
  return true;
}

char ClassOf(const Grams& g) {
  if (Has(g, "NOUN")) return 'n';
  if (Has(g, "ADJF")) return 'a';
  if (Has(g, "INFN")) return 'v';
  if (Has(g, "ADVB") || Has(g, "PRED") || Has(g, "PRCL") || Has(g, "COMP")) return 'd';
  if (Has(g, "CONJ")) return 'c';
  if (Has(g, "PREP")) return 'p';
  return 0;
}

bool CodeNoun(const RuLexeme& lx, RussianWord& w) {
  const RuParadigm& p = *lx.paradigm;
  const Grams& g0 = p.forms[0].grammemes;
  const std::u32string stem = Decode(lx.stem);
  w.animate = Has(g0, "anim");
  char gender = Has(g0, "masc") || Has(g0, "ms-f") ? '1' : Has(g0, "femn") ? '3' : Has(g0, "neut") ? '4' : 0;
  Draft sg{"33", gender, {}, {}}, pl{"33", '2', {}, {}};
  for (int c = 0; c < 6; ++c) {
    Fill(sg, c, stem, p, {"NOUN", "sing", kCases[c]});
    Fill(pl, c, stem, p, {"NOUN", "plur", kCases[c]});
  }
  // Looked up as a plural (фрукты): the word is used in the plural only.
  const bool has_sg = AllPresent(sg, 6) && gender != 0 && lx.form == 0;
  const bool has_pl = AllPresent(pl, 6);
  if (!has_sg && !has_pl) return false;
  if (!has_sg) {
    // Plural only (ножницы): the plural row is the word's main row.
    const std::size_t n = CommonPrefix({&pl});
    if (n == 0) return false;
    w.gender = '2';
    w.stem = PlainYo(Encode(std::u32string_view(pl.forms[0]).substr(0, n)));
    w.a = {RowOf(pl, n)};
    return true;
  }
  w.gender = gender;
  std::size_t n = has_pl ? CommonPrefix({&sg, &pl}) : 0;
  bool with_plural = has_pl && n > 0;
  // A plural of another stem (ребёнок, дети) is left out.
  if (!with_plural) n = CommonPrefix({&sg});
  if (n == 0) return false;
  w.stem = PlainYo(Encode(std::u32string_view(sg.forms[0]).substr(0, n)));
  w.a = {RowOf(sg, n)};
  if (with_plural) w.b = {RowOf(pl, n)};
  return true;
}

// An adjective's or participle's feminine used as a noun (безработная,
// служащая: a woman out of work, in service): its feminine and plural forms,
// a person's, so the plural accusative is the genitive.
bool CodeFeminineOfAdjective(const RuLexeme& lx, RussianWord& w) {
  const RuParadigm& p = *lx.paradigm;
  const Grams& g = p.forms[static_cast<std::size_t>(lx.form)].grammemes;
  std::vector<std::string> kind = {"ADJF"};
  if (Has(g, "PRTF")) kind = {"PRTF", Has(g, "pssv") ? "pssv" : "actv", Has(g, "past") ? "past" : "pres"};
  auto need = [&](std::vector<std::string> more) {
    more.insert(more.end(), kind.begin(), kind.end());
    return more;
  };
  const std::u32string stem = Decode(lx.stem);
  Draft sg{"33", '3', {}, {}}, pl{"33", '2', {}, {}};
  for (int c = 0; c < 6; ++c) {
    Put(sg, c, stem, FindForm(p, need({"femn", "sing", kCases[c]})));
    Put(pl, c, stem, FindForm(p, need({"plur", c == 3 ? "gent" : kCases[c]})));
  }
  if (!AllPresent(sg, 6) || !AllPresent(pl, 6)) return false;
  const std::size_t n = CommonPrefix({&sg, &pl});
  if (n == 0) return false;
  w.gender = '3';
  w.animate = true;
  w.stem = PlainYo(Encode(std::u32string_view(sg.forms[0]).substr(0, n)));
  w.a = {RowOf(sg, n)};
  w.b = {RowOf(pl, n)};
  return true;
}

bool CodeAdjective(const RuLexeme& lx, RussianWord& w) {
  const RuParadigm& p = *lx.paradigm;
  const std::u32string stem = Decode(lx.stem);
  // A participle looked up by its form (растерянный) inflects as an
  // adjective through the forms of its voice and tense; a superlative
  // (ближайший) through the superlative's forms.
  std::vector<std::string> kind = {"ADJF"};
  if (lx.form != 0) {
    const Grams& g = p.forms[static_cast<std::size_t>(lx.form)].grammemes;
    kind = Has(g, "Supr") ? std::vector<std::string>{"ADJF", "Supr"}
                          : std::vector<std::string>{"PRTF", Has(g, "pssv") ? "pssv" : "actv", Has(g, "past") ? "past" : "pres"};
  }
  auto need = [&](std::vector<std::string> more) {
    more.insert(more.end(), kind.begin(), kind.end());
    return more;
  };
  Draft blocks[4] = {{"22", '1', {}, {}}, {"22", '2', {}, {}}, {"22", '3', {}, {}}, {"22", '4', {}, {}}};
  for (int c = 0; c < 6; ++c) {
    // The accusative of things, as the sample rows have it (новый, новые).
    Fill(blocks[0], c, stem, p, need({"masc", "sing", kCases[c]}), {"anim"});
    Fill(blocks[1], c, stem, p, need({"plur", kCases[c]}), {"anim"});
    Fill(blocks[2], c, stem, p, need({"femn", "sing", kCases[c]}));
    Fill(blocks[3], c, stem, p, need({"neut", "sing", kCases[c]}));
  }
  for (const auto& b : blocks) {
    if (!AllPresent(b, 6)) return false;
  }
  // A superlative of several spellings (хороший: наилучший, лучший) only
  // where its first is the word looked up.
  if (kind.back() == "Supr" && blocks[0].forms[0] != Decode(PlainYo(lx.stem + p.forms[static_cast<std::size_t>(lx.form)].suffix)))
    return false;
  const std::size_t n = CommonPrefix({&blocks[0], &blocks[1], &blocks[2], &blocks[3]});
  if (n == 0) return false;
  w.stem = PlainYo(Encode(std::u32string_view(blocks[0].forms[0]).substr(0, n)));
  for (const auto& b : blocks) w.a.push_back(RowOf(b, n));
  // The short masculine with a vowel the stem lacks (голоден, спокоен).
  if (lx.form == 0) {
    if (const RuForm* f = FindForm(p, {"ADJS", "masc", "sing"}); f != nullptr) {
      const std::string s = PlainYo(lx.stem + f->suffix);
      if (s != w.stem && s.size() > w.stem.size() / 2) w.short_masculine = s;
    }
  }
  // The comparative the adjective's rows lack (важнее), not the colloquial
  // -ей nor the forms with по- (поважнее).
  for (const RuForm& f : p.forms) {
    if (!Has(f.grammemes, "COMP") || f.prefixed) continue;
    const std::string c = PlainYo(lx.stem + f.suffix);
    if (c.ends_with("е") && std::find(w.comparatives.begin(), w.comparatives.end(), c) == w.comparatives.end())
      w.comparatives.push_back(c);
  }
  return true;
}

// A verb's forms in the rows of group 4а: infinitive, third persons, past,
// first and second persons.
Draft VerbDraft(const RuLexeme& lx, const char* tense) {
  const RuParadigm& p = *lx.paradigm;
  const std::u32string stem = Decode(lx.stem);
  Draft v{"4а", '0', {}, {}};
  Put(v, 0, stem, &p.forms[0]);
  Fill(v, 1, stem, p, {"VERB", "plur", "3per", tense}, {"impr"});
  Fill(v, 2, stem, p, {"VERB", "sing", "3per", tense}, {"impr"});
  Fill(v, 3, stem, p, {"VERB", "masc", "sing", "past"}, {"impr"});
  Fill(v, 4, stem, p, {"VERB", "plur", "past"}, {"impr"});
  Fill(v, 5, stem, p, {"VERB", "femn", "sing", "past"}, {"impr"});
  Fill(v, 6, stem, p, {"VERB", "neut", "sing", "past"}, {"impr"});
  Fill(v, 7, stem, p, {"VERB", "sing", "1per", tense}, {"impr"});
  Fill(v, 8, stem, p, {"VERB", "plur", "1per", tense}, {"impr", "incl"});
  Fill(v, 9, stem, p, {"VERB", "sing", "2per", tense}, {"impr"});
  Fill(v, 10, stem, p, {"VERB", "plur", "2per", tense}, {"impr"});
  return v;
}

// A verb's second spellings of a shorter stem (болеть: болеет, be ill, and
// болит, hurt) are read too, never built: the stem shrinks to what both
// begin with, not below three letters (a stem of two, ты-кать, would stand
// beside the pronoun).
std::size_t ShrinkToSeconds(const Draft& v, std::size_t n) {
  // Only a stem that ends in its theme vowel (боле-, двига-, хныка-: хнычет),
  // where the consonant before it alternates; a stem in a consonant has a
  // second spelling of another word's kind (поднять: подн-, подымет).
  constexpr std::u32string_view kVowels = U"аеиоуыэюя";
  if (n == 0 || n > v.forms[0].size() || kVowels.find(v.forms[0][n - 1]) == std::u32string_view::npos) return n;
  std::size_t shrunk = n;
  for (std::size_t k = 1; k < static_cast<std::size_t>(kForms); ++k) {
    if (!v.present[k] || v.seconds[k].empty()) continue;
    std::size_t i = 0;
    while (i < shrunk && i < v.seconds[k].size() && v.seconds[k][i] == v.forms[0][i]) ++i;
    if (i >= 3) shrunk = i;
  }
  return shrunk;
}

bool CodeVerb(const RuLexeme& lx, RussianWord& w, OtherStemPast pastOfOtherStem) {
  const RuParadigm& p = *lx.paradigm;
  const Grams& g0 = p.forms[0].grammemes;
  const std::u32string stem = Decode(lx.stem);
  w.perfective = Has(g0, "perf");
  w.both_aspects = w.perfective && FindForm(p, {"VERB", "impf", "pres"}) != nullptr;
  w.transitive = Has(g0, "tran");
  const char* tense = w.perfective ? "futr" : "pres";
  Draft v = VerbDraft(lx, tense);
  // The past and the third persons at least; impersonal verbs lack the rest.
  if (!v.present[1] || !v.present[2] || !v.present[3]) return false;
  // A past of another stem (идти, шёл) is left out where asked, as a noun's
  // plural of another stem is: the row of the present leaves the past to
  // synthesis.
  if (pastOfOtherStem == OtherStemPast::LeaveOut && CommonPrefix({&v}) == 0) {
    Draft present = v;
    for (std::size_t k = 3; k <= 6; ++k) present.present[k] = false;
    w.past_left_out = CommonPrefix({&present}) > 0;
    if (w.past_left_out) v = present;
  }

  const std::u32string inf = v.forms[0];
  w.reflexive = inf.size() > 2 && (inf.ends_with(U"ся") || inf.ends_with(U"сь"));
  if (w.reflexive) {
    // Read with the particle (4б) and without it (4а), over one stem.
    Draft bare = v;
    bare.group = "4а";
    for (int k = 0; k < kForms; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (!bare.present[i]) continue;
      std::u32string& f = bare.forms[i];
      if (f.size() < 2 || f[f.size() - 2] != U'с' || (f.back() != U'я' && f.back() != U'ь')) return false;
      f.erase(f.size() - 2);
      std::u32string& second = bare.seconds[i];
      const bool particle = second.size() > 2 && second[second.size() - 2] == U'с' && (second.back() == U'я' || second.back() == U'ь');
      if (particle) second.erase(second.size() - 2);
      else second.clear();
    }
    const std::size_t n = ShrinkToSeconds(bare, CommonPrefix({&bare}));
    if (n == 0) return false;
    v.group = "4б";
    w.stem = PlainYo(Encode(std::u32string_view(bare.forms[0]).substr(0, n)));
    w.a = {RowOf(bare, n), RowOf(v, n)};
    PutImperative(w.a[1], p, stem, n, bare.forms[0].substr(0, n));
    return true;
  }

  // Group 40: the polite second person plural (form 3) and the short
  // passive participles (forms 4..7).
  Draft extra{"40", '0', {}, {}};
  Put(extra, 2, stem, FindForm(p, {"VERB", "plur", "2per", tense}, {"impr"}));
  Put(extra, 3, stem, FindForm(p, {"PRTS", "pssv", "masc", "sing", "past"}));
  Put(extra, 4, stem, FindForm(p, {"PRTS", "pssv", "plur", "past"}));
  Put(extra, 5, stem, FindForm(p, {"PRTS", "pssv", "femn", "sing", "past"}));
  Put(extra, 6, stem, FindForm(p, {"PRTS", "pssv", "neut", "sing", "past"}));
  std::size_t n = CommonPrefix({&v, &extra});
  const std::size_t n_alone = CommonPrefix({&v});
  bool with_extra = extra.present[2] && n > 0;
  if (with_extra && n < n_alone) {
    // Participles of a shorter stem would lengthen every ending: keep the
    // polite form only.
    for (int k = 3; k < 7; ++k) extra.present[static_cast<std::size_t>(k)] = false;
    n = CommonPrefix({&v, &extra});
  }
  if (!with_extra) n = n_alone;
  if (n == 0) return false;
  n = ShrinkToSeconds(v, n);
  w.passive = with_extra && extra.present[3];
  w.stem = PlainYo(Encode(std::u32string_view(v.forms[0]).substr(0, n)));
  w.a = {RowOf(v, n)};
  PutImperative(w.a[0], p, stem, n, v.forms[0].substr(0, n));
  if (with_extra) w.b = {RowOf(extra, n)};
  return true;
}

}  // namespace

RussianWord CodeRussianWord(const RussianLexicon& lexicon, std::string_view lemma, char want,
                            OtherStemPast pastOfOtherStem) {
  RussianWord w;
  w.lemma = std::string(lemma);
  std::u32string word = Decode(lemma);
  if (!IsRussianWord(word) || word.size() > 29) return w;
  // Names are looked up in lower case and keep their capital.
  const bool capital = (word[0] >= U'А' && word[0] <= U'Я') || word[0] == U'Ё';
  for (std::size_t i = 1; i < word.size(); ++i) {
    if ((word[i] >= U'А' && word[i] <= U'Я') || word[i] == U'Ё') return w;  // abbreviations
  }
  if (capital) word[0] = word[0] == U'Ё' ? U'ё' : word[0] + (U'а' - U'А');
  std::vector<RuLexeme> lexemes = lexicon.Lemma(Encode(word));
  if (lexemes.empty()) {
    // Written with е where the lexicon has ё.
    for (std::size_t i = 0; i < word.size() && lexemes.empty(); ++i) {
      if (word[i] != U'е') continue;
      std::u32string yo = word;
      yo[i] = U'ё';
      lexemes = lexicon.Lemma(Encode(yo));
    }
  }
  // Only a noun is a name: an adjective of a place (украинский, Geox) is a
  // common word.
  auto is_name = [](const Grams& g) {
    return Has(g, "NOUN") && (Has(g, "Name") || Has(g, "Surn") || Has(g, "Geox") || Has(g, "Orgn"));
  };
  std::stable_sort(lexemes.begin(), lexemes.end(), [&](const RuLexeme& a, const RuLexeme& b) {
    const Grams& ga = a.paradigm->forms[0].grammemes;
    const Grams& gb = b.paradigm->forms[0].grammemes;
    if ((is_name(ga) == capital) != (is_name(gb) == capital)) return is_name(ga) == capital;
    if ((ClassOf(ga) == want) != (ClassOf(gb) == want)) return ClassOf(ga) == want;
    // Of two nouns spelt alike the inanimate one is the everyday word (язык the
    // language, not the captive; тип the type): its accusative is the nominative.
    return !Has(ga, "anim") && Has(gb, "anim") && ClassOf(ga) == 'n' && ClassOf(gb) == 'n';
  });
  for (const RuLexeme& lx : lexemes) {
    const Grams& g0 = lx.paradigm->forms[0].grammemes;
    if (Has(g0, "Abbr") || Has(g0, "Patr") || (is_name(g0) && !capital)) continue;
    RussianWord c = w;
    c.function_word = Has(g0, "PRCL") || Has(g0, "CONJ") || Has(g0, "INTJ");
    c.pronoun = Has(g0, "Apro");
    // Found by another form: a plural noun, a participle used as an
    // adjective, or an adjective's feminine used as a noun.
    const Grams& found = lx.paradigm->forms[static_cast<std::size_t>(lx.form)].grammemes;
    const bool feminine = lx.form != 0 && !Has(found, "NOUN") && Has(found, "femn");
    if (feminine && want != 'n') continue;
    const bool adjective = Has(found, "PRTF") || (Has(found, "ADJF") && Has(found, "Supr"));
    c.pos = lx.form == 0 ? ClassOf(g0) : adjective && !feminine ? 'a' : 'n';
    bool ok = false;
    switch (c.pos) {
      case 'n':
        ok = feminine ? CodeFeminineOfAdjective(lx, c) : CodeNoun(lx, c);
        break;
      case 'a':
        ok = CodeAdjective(lx, c);
        break;
      case 'v':
        ok = CodeVerb(lx, c, pastOfOtherStem);
        if (ok && c.reflexive) c.pos = 'w';
        break;
      case 'd':
      case 'c':
      case 'p':
        c.stem = PlainYo(Encode(word));
        ok = true;
        break;
      default:
        break;
    }
    if (!ok || c.stem.empty()) continue;
    if (capital) {
      std::u32string s = Decode(c.stem);
      if (s[0] >= U'а' && s[0] <= U'я') s[0] -= U'а' - U'А';
      c.stem = Encode(s);
    }
    if (Decode(c.stem).size() <= 29) return c;
  }
  return w;
}

std::vector<ParticipleForm> RussianParticiples(const RussianLexicon& lexicon, std::string_view lemma,
                                               bool perfective) {
  std::vector<ParticipleForm> out;
  for (const RuLexeme& lx : lexicon.Lemma(lemma)) {
    const Grams& g0 = lx.paradigm->forms[0].grammemes;
    if (lx.form != 0 || !Has(g0, "INFN") || Has(g0, "perf") != perfective) continue;
    struct Want {
      ParticipleKind kind;
      std::vector<std::string> need;
    };
    const Want wants[] = {
        {ParticipleKind::ActivePresent, {"PRTF", "actv", "pres", "masc", "sing", "nomn"}},
        {ParticipleKind::ActivePast, {"PRTF", "actv", "past", "masc", "sing", "nomn"}},
        {ParticipleKind::PassivePresent, {"PRTF", "pssv", "pres", "masc", "sing", "nomn"}},
        {ParticipleKind::PassivePast, {"PRTF", "pssv", "past", "masc", "sing", "nomn"}},
        {ParticipleKind::GerundPresent, {"GRND", "pres"}},
        {ParticipleKind::GerundPast, {"GRND", "past"}},
    };
    for (const Want& w : wants) {
      if (const RuForm* f = FindForm(*lx.paradigm, w.need)) out.push_back({w.kind, lx.stem + f->suffix});
    }
    break;
  }
  return out;
}

// --- The table ----------------------------------------------------------

bool ParadigmTable::LoadSource(std::string_view source, std::string& error) {
  std::string group;
  int line_no = 0;
  for (const std::string& raw : Split(source, '\n')) {
    ++line_no;
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> t;
    for (const std::string& part : Split(line, ' ')) {
      std::string s = Trim(part);
      if (!s.empty()) t.push_back(s);
    }
    if (t.empty()) continue;
    auto fail = [&](const char* why) {
      error = "line " + std::to_string(line_no) + ": " + why;
      return false;
    };
    if (t[0] == "group") {
      if (t.size() != 2) return fail("group takes one key");
      group = t[1];
      continue;
    }
    if (t[0] == "features") {
      for (std::size_t i = 1; i < t.size(); ++i) {
        const std::size_t eq = t[i].find('=');
        if (eq == std::string::npos) return fail("features are form=pair");
        const int form = std::atoi(t[i].substr(0, eq).c_str());
        if (form < 1 || form > kForms) return fail("bad form number");
        features_[group][static_cast<std::size_t>(form - 1)] = t[i].substr(eq + 1);
      }
      continue;
    }
    if (t[0] == "analyse") {
      if (t.size() != 5) return fail("analyse takes four fields");
      taken_.insert(t[2]);
      const std::string ending = t[3] == "_" ? "" : t[3];
      analysis_.insert(ending + '\t' + t[1] + '\t' + t[2] + '\t' + t[4]);
      endings_.insert(ending);
      // An imperative belongs to its key's row of the group, so that a word
      // coded again (mkdict's citation forms) finds the key; in a noun's or
      // adjective's group the pair is an accusative.
      if ((t[4] == "41" || t[4] == "42") && (t[1] == "4а" || t[1] == "4б")) {
        for (ParadigmRow& r : loaded_[t[2]]) {
          std::string& slot = r.imperative[t[4] == "41" ? 0 : 1];
          if (r.group == t[1] && slot == "-") slot = ending;
        }
        continue;
      }
      // The pair of a form the key's row has: a second spelling of it.
      for (ParadigmRow& r : loaded_[t[2]]) {
        if (r.group != t[1]) continue;
        for (int k = 0; k < kForms; ++k) {
          const std::string& own = r.endings[static_cast<std::size_t>(k)];
          if (own == "-" || own == ending || PairOf(r, k) != t[4]) continue;
          r.seconds.emplace_back(k, ending);
          break;
        }
      }
      continue;
    }
    if (t.size() < 3 || group.empty()) return fail("not a paradigm row");
    ParadigmRow r;
    r.group = group;
    r.selector = t[1][0];
    for (int k = 0; k < kForms; ++k) {
      const auto i = static_cast<std::size_t>(k) + 2;
      r.endings[static_cast<std::size_t>(k)] = i < t.size() ? (t[i] == "_" ? "" : t[i]) : "-";
    }
    Cost c = CostOf({r}, t[0]);
    analysis_.insert(c.analysis.begin(), c.analysis.end());
    endings_.insert(c.endings.begin(), c.endings.end());
    rows_ += c.rows;
    taken_.insert(t[0]);
    loaded_[t[0]].push_back(std::move(r));
  }
  return true;
}

std::string ParadigmTable::KeyOf(const ParadigmUnit& unit) const {
  if (auto it = units_.find(unit); it != units_.end()) return it->second;
  ParadigmUnit sorted = unit;
  std::sort(sorted.begin(), sorted.end());
  for (const auto& [key, rows] : loaded_) {
    if (rows.size() != sorted.size()) continue;
    ParadigmUnit other = rows;
    std::sort(other.begin(), other.end());
    if (other == sorted) return key;
  }
  // A word the table has no unit of its own for (a phrase's noun, тон in на
  // другой тон) still inflects by the rows without its second spellings.
  ParadigmUnit plain = unit;
  bool seconds = false;
  for (ParadigmRow& r : plain) {
    seconds = seconds || !r.seconds.empty();
    r.seconds.clear();
  }
  return seconds ? KeyOf(plain) : std::string();
}

namespace {

ParadigmUnit SortedWithE(ParadigmUnit unit) {
  for (ParadigmRow& r : unit) {
    for (std::string& e : r.endings) e = PlainYo(e);
    for (std::string& e : r.imperative) e = PlainYo(e);
    for (auto& [k, e] : r.seconds) e = PlainYo(e);
  }
  std::sort(unit.begin(), unit.end());
  return unit;
}

}  // namespace

std::string ParadigmTable::KeyOfReadingYoAsE(const ParadigmUnit& unit) const {
  const std::string exact = KeyOf(unit);
  if (!exact.empty()) return exact;
  const ParadigmUnit wanted = SortedWithE(unit);
  std::set<std::string> groups;
  for (const ParadigmRow& r : unit) groups.insert(r.group);
  for (const auto& [key, rows] : loaded_) {
    // A hand-written key may name rows of other groups too (и-дти's 05 of
    // group 4а beside жи-вёте's of group 40).
    ParadigmUnit same;
    for (const ParadigmRow& r : rows) {
      if (groups.count(r.group) != 0) same.push_back(r);
    }
    if (same.size() == wanted.size() && SortedWithE(same) == wanted) return key;
  }
  return {};
}

ParadigmUnit ParadigmTable::RowsOf(const std::string& key) const {
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  for (const auto& [k, unit] : added_) {
    if (k == key) return unit;
  }
  return {};
}

std::string ParadigmTable::PairOf(const ParadigmRow& r, int k) const {
  auto f = features_.find(r.group);
  std::string pair = f == features_.end() ? "??" : f->second[static_cast<std::size_t>(k)];
  if (pair.size() != 2) pair = "??";
  for (char& ch : pair) {
    if (ch == 's') ch = r.selector;
  }
  return pair;
}

ParadigmTable::Cost ParadigmTable::CostOf(const ParadigmUnit& unit, const std::string& key) const {
  Cost c;
  for (const ParadigmRow& r : unit) {
    ++c.rows;
    auto read = [&](const std::string& e, const std::string& pair) {
      // An ending with ё is also read with е.
      for (const std::string& spelling : {e, PlainYo(e)}) {
        const std::string tuple = spelling + '\t' + r.group + '\t' + key + '\t' + pair;
        if (!analysis_.count(tuple)) c.analysis.insert(tuple);
        if (!endings_.count(spelling)) c.endings.insert(spelling);
      }
    };
    for (int k = 0; k < kForms; ++k) {
      const std::string& e = r.endings[static_cast<std::size_t>(k)];
      if (e != "-") read(e, PairOf(r, k));
    }
    for (const auto& [k, e] : r.seconds) read(e, PairOf(r, k));
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string& e = r.imperative[i];
      if (e == "-") continue;
      const std::string tuple = e + '\t' + r.group + '\t' + key + '\t' + (i == 0 ? "41" : "42");
      if (!analysis_.count(tuple)) c.analysis.insert(tuple);
      if (!endings_.count(e)) c.endings.insert(e);
    }
  }
  return c;
}

std::string ParadigmTable::NextKey() {
  // Latin capitals and digits: the hand-written keys are digits and
  // Cyrillic letters.
  static constexpr char kFirst[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr char kSecond[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (;; ++next_key_) {
    const int a = next_key_ / 36, b = next_key_ % 36;
    if (a >= 26) return {};
    std::string key{kFirst[a], kSecond[b]};
    if (!taken_.count(key)) return key;
  }
}

bool ParadigmTable::Fits(const ParadigmUnit& unit) const {
  if (units_.count(unit)) return true;
  for (const ParadigmRow& r : unit) {
    auto f = features_.find(r.group);
    if (f == features_.end()) return false;
    for (int k = 0; k < kForms; ++k) {
      if (r.endings[static_cast<std::size_t>(k)] != "-" && f->second[static_cast<std::size_t>(k)].size() != 2)
        return false;
    }
  }
  const Cost c = CostOf(unit, "\x01\x01");
  return rows_ + c.rows <= limits.rows && analysis_.size() + c.analysis.size() <= limits.analysis &&
         endings_.size() + c.endings.size() <= limits.endings;
}

std::string ParadigmTable::Add(const ParadigmUnit& unit) {
  if (auto it = units_.find(unit); it != units_.end()) return it->second;
  if (!Fits(unit)) return {};
  const std::string key = NextKey();
  if (key.empty()) return {};
  const Cost c = CostOf(unit, key);
  ++next_key_;
  taken_.insert(key);
  analysis_.insert(c.analysis.begin(), c.analysis.end());
  endings_.insert(c.endings.begin(), c.endings.end());
  rows_ += c.rows;
  units_.emplace(unit, key);
  added_.emplace_back(key, unit);
  return key;
}

std::string ParadigmTable::GeneratedSource() const {
  // Group by group, rows in the order they were added.
  std::vector<std::string> order;
  for (const auto& [key, unit] : added_) {
    for (const auto& r : unit) {
      if (std::find(order.begin(), order.end(), r.group) == order.end()) order.push_back(r.group);
    }
  }
  std::sort(order.begin(), order.end());
  std::string out;
  for (const std::string& g : order) {
    out += "\ngroup " + g + "\n";
    for (const auto& [key, unit] : added_) {
      for (const auto& r : unit) {
        if (r.group != g) continue;
        std::string line = key + " " + r.selector;
        int last = kForms;
        while (last > 0 && r.endings[static_cast<std::size_t>(last - 1)] == "-") --last;
        for (int k = 0; k < last; ++k) {
          const std::string& e = r.endings[static_cast<std::size_t>(k)];
          line += " " + (e.empty() ? std::string("_") : e);
        }
        out += line + "\n";
      }
    }
  }
  // The imperatives and second spellings, read but never built from the rows.
  for (const auto& [key, unit] : added_) {
    for (const auto& r : unit) {
      for (std::size_t i = 0; i < 2; ++i) {
        if (r.imperative[i] == "-") continue;
        out += "analyse " + r.group + " " + key + " " + (r.imperative[i].empty() ? "_" : r.imperative[i]) + " " +
               (i == 0 ? "41" : "42") + "\n";
      }
      for (const auto& [k, e] : r.seconds)
        out += "analyse " + r.group + " " + key + " " + (e.empty() ? "_" : e) + " " + PairOf(r, k) + "\n";
    }
  }
  return out;
}

}  // namespace opendict
