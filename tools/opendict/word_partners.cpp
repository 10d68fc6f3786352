#include "tools/opendict/word_partners.h"

#include <algorithm>
#include <utility>

#include "tools/opendict/text.h"

namespace opendict {

namespace {

using S = std::u32string;

bool Cut(const S& w, std::u32string_view tail, S& head) {
  if (w.size() <= tail.size() || !w.ends_with(tail)) return false;
  head = w.substr(0, w.size() - tail.size());
  return true;
}

// The consonant change between a perfective in -ить and its imperfective in
// -ать/-ять (ответить: отвечать, пригласить: приглашать, влюбить: влюблять,
// сократить: сокращать), as pairs of the perfective's and the
// imperfective's stem ends.
const std::pair<std::u32string_view, std::u32string_view> kMutations[] = {
    {U"ст", U"щ"}, {U"т", U"ч"},  {U"т", U"щ"}, {U"д", U"жд"}, {U"д", U"ж"},  {U"с", U"ш"},  {U"з", U"ж"},
    {U"б", U"бл"}, {U"п", U"пл"}, {U"в", U"вл"}, {U"м", U"мл"}, {U"ф", U"фл"}, {U"к", U"ч"},
    {U"г", U"ж"},  {U"х", U"ш"}};

// Stems with the change applied (to_imperfective) or undone.
std::vector<S> Mutated(const S& stem, bool to_imperfective) {
  std::vector<S> out;
  for (const auto& [perf, impf] : kMutations) {
    const std::u32string_view from = to_imperfective ? perf : impf;
    const std::u32string_view to = to_imperfective ? impf : perf;
    S head;
    if (Cut(stem, from, head)) out.push_back(head + S(to));
  }
  return out;
}

// Prefixes of motion verbs that take -о- before йти (подойти, войти).
bool IsVowel(char32_t c) { return std::u32string_view(U"аеёиоуыэюя").find(c) != std::u32string_view::npos; }

S LinkO(const S& prefix) { return prefix.ends_with(U"о") ? prefix : prefix + U"о"; }

// The stem with its last vowel turned from `from` to `to` (the root's о of
// a perfective is а in its imperfective in -ывать, -ивать: опоздать:
// опаздывать, спросить: спрашивать, успокоить: успокаивать); empty when
// the last vowel is another.
S LastVowel(const S& stem, char32_t from, char32_t to) {
  static constexpr std::u32string_view kVowels = U"аеёиоуыэюя";
  for (std::size_t i = stem.size(); i-- > 0;) {
    if (kVowels.find(stem[i]) == std::u32string_view::npos) continue;
    if (stem[i] != from) return {};
    S out = stem;
    out[i] = to;
    return out;
  }
  return {};
}

std::vector<S> Perfectives(const S& w) {
  std::vector<S> out;
  S x;
  if (Cut(w, U"ывать", x)) {
    // рассказывать: рассказать, открывать: открыть; never -ить, which the
    // lexicon may have as another verb (простывать: простыть, not простить).
    for (const S& stem : {x, LastVowel(x, U'а', U'о')}) {
      if (stem.empty()) continue;
      for (const char32_t* end : {U"ать", U"ыть", U"еть"}) out.push_back(stem + end);
    }
    S y;
    if (Cut(x, U"з", y)) out.push_back(y + U"звать");  // называть: назвать
  } else if (Cut(w, U"ивать", x)) {
    // выучивать: выучить, переживать: пережить, спрашивать: спросить.
    for (const char32_t* end : {U"ать", U"ить", U"еть"}) out.push_back(x + end);
    for (const S& m : Mutated(x, false)) out.push_back(m + U"ить");
    // With the root's о only in -ить (поворачивать is not поворочать's).
    if (const S o = LastVowel(x, U'а', U'о'); !o.empty()) {
      out.push_back(o + U"ить");
      for (const S& m : Mutated(o, false)) out.push_back(m + U"ить");
    }
  } else if (Cut(w, U"езжать", x)) {
    out.push_back(x + U"ехать");  // переезжать: переехать
  } else if (Cut(w, U"бегать", x)) {
    out.push_back(x + U"бежать");  // прибегать: прибежать
  } else if (Cut(w, U"евать", x)) {
    out.push_back(x + U"еть");  // успевать: успеть, надевать: надеть
    out.push_back(x + U"ять");  // застревать: застрять
  } else if (Cut(w, U"инать", x)) {
    out.push_back(x + U"нить");  // вспоминать: вспомнить
    out.push_back(x + U"ать");   // начинать: начать
  } else if (Cut(w, U"авать", x)) {
    out.push_back(x + U"ать");  // узнавать: узнать, уставать: устать
  } else if (Cut(w, U"ходить", x)) {
    out.push_back(x + U"йти");  // приходить: прийти, уходить: уйти
    out.push_back(LinkO(x) + U"йти");  // входить: войти, подходить: подойти
    S y;
    if (Cut(x, U"с", y)) out.push_back(y + U"зойти");  // происходить: произойти
  } else if (Cut(w, U"ать", x) || Cut(w, U"ять", x)) {
    // Stems that change inside: принимать: принять, нажимать: нажать,
    // собирать: собрать, посылать: послать.
    static const std::pair<std::u32string_view, std::u32string_view> kInside[] = {
        {U"ним", U"ня"}, {U"жим", U"жа"}, {U"бир", U"бра"}, {U"сыл", U"сла"}};
    for (const auto& [impf, perf] : kInside) {
      S y;
      if (w.ends_with(U"ать") && Cut(x, impf, y)) out.push_back(y + S(perf) + U"ть");
    }
    out.push_back(x + U"ить");  // решать: решить, объяснять: объяснить
    for (const S& m : Mutated(x, false)) out.push_back(m + U"ить");  // отвечать: ответить
    out.push_back(x + U"ти");                                        // спасать: спасти
    // A perfective in -нуть after the root's consonant, behind a prefix
    // (исчезать: исчезнуть, возникать: возникнуть, привыкать: привыкнуть);
    // a bare root's -нуть does a thing once (капать, капнуть), no aspect.
    if (w.ends_with(U"ать") && x.size() >= 5 && !IsVowel(x.back())) out.push_back(x + U"нуть");
    S y;
    if (Cut(x, U"г", y) || Cut(x, U"к", y)) out.push_back(y + U"чь");  // помогать: помочь
    if (Cut(x, U"д", y)) out.push_back(y + U"сть");                    // попадать: попасть
  }
  return out;
}

std::vector<S> Imperfectives(const S& w) {
  std::vector<S> out;
  S x;
  if (Cut(w, U"йти", x)) {
    out.push_back(x + U"ходить");  // прийти: приходить
    S y;
    if (Cut(x, U"о", y)) out.push_back(y + U"ходить");  // войти: входить
    if (Cut(x, U"зо", y)) out.push_back(y + U"сходить");  // произойти: происходить
  } else if (Cut(w, U"ить", x)) {
    for (const S& m : Mutated(x, true)) {
      out.push_back(m + U"ать");  // ответить: отвечать
      out.push_back(m + U"ять");  // влюбить: влюблять
    }
    out.push_back(x + U"ать");    // решить: решать
    out.push_back(x + U"ять");    // объяснить: объяснять
    out.push_back(x + U"ивать");  // выучить: выучивать
    out.push_back(x + U"ывать");
    S y;
    if (Cut(x, U"н", y)) out.push_back(y + U"инать");  // вспомнить: вспоминать
    std::vector<S> stems = Mutated(x, true);
    stems.push_back(x);
    for (const S& m : stems) {
      const S a = LastVowel(m, U'о', U'а');
      if (!a.empty()) out.push_back(a + U"ивать");  // спросить: спрашивать, успокоить: успокаивать
    }
  } else if (Cut(w, U"ехать", x)) {
    out.push_back(x + U"езжать");  // переехать: переезжать
  } else if (Cut(w, U"бежать", x)) {
    out.push_back(x + U"бегать");  // прибежать: прибегать
  } else if (Cut(w, U"еть", x)) {
    out.push_back(x + U"евать");  // успеть: успевать
  } else if (Cut(w, U"ать", x) || Cut(w, U"ять", x)) {
    // принять: принимать, нажать: нажимать, собрать: собирать, послать:
    // посылать, назвать: называть.
    static const std::pair<std::u32string_view, std::u32string_view> kInside[] = {
        {U"ня", U"ним"}, {U"жа", U"жим"}, {U"бра", U"бир"}, {U"сла", U"сыл"}, {U"зва", U"зыв"}};
    for (const auto& [perf, impf] : kInside) {
      S y;
      if (Cut(w.substr(0, w.size() - 2), perf, y)) out.push_back(y + S(impf) + U"ать");
    }
    out.push_back(w.substr(0, w.size() - 2) + U"вать");  // узнать: узнавать
    out.push_back(x + U"ывать");                         // рассказать: рассказывать
    out.push_back(x + U"ивать");
    const S a = LastVowel(x, U'о', U'а');
    if (!a.empty()) out.push_back(a + U"ывать");  // опоздать: опаздывать
  } else if (Cut(w, U"нуть", x)) {
    if (x.size() >= 5 && !IsVowel(x.back())) out.push_back(x + U"ать");  // исчезнуть: исчезать
  } else if (Cut(w, U"чь", x)) {
    out.push_back(x + U"гать");  // помочь: помогать
    out.push_back(x + U"кать");  // привлечь: привлекать
  } else if (Cut(w, U"сть", x)) {
    out.push_back(x + U"дать");  // попасть: попадать
  } else if (Cut(w, U"ти", x)) {
    out.push_back(x + U"ать");  // спасти: спасать
  }
  return out;
}

}  // namespace

std::vector<std::string> AspectPartnerSpellings(std::string_view infinitive, bool perfective) {
  S w = Decode(infinitive);
  S particle;
  if (w.ends_with(U"ся") || w.ends_with(U"сь")) {
    particle = w.substr(w.size() - 2);
    w.resize(w.size() - 2);
  }
  std::vector<std::string> out;
  for (S p : perfective ? Imperfectives(w) : Perfectives(w)) {
    if (p.size() < 4 || p == w) continue;
    // The particle follows the new ending: -ся after a consonant, -сь after a vowel.
    if (!particle.empty()) p += p.back() == U'и' ? U"сь" : U"ся";
    const std::string s = Encode(p);
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
  return out;
}

std::string AdverbSpelling(std::string_view adjective) {
  const S w = Decode(adjective);
  S x;
  if (!Cut(w, U"ый", x) && !Cut(w, U"ий", x) && !Cut(w, U"ой", x)) return {};
  if (x.size() < 2) return {};
  if (x.ends_with(U"ск") || x.ends_with(U"цк")) return Encode(x + U"и");  // английский: английски
  // -о; the few in -е (певуче) are not guessed.
  return Encode(x + U"о");
}

std::vector<std::string> AdjectiveLemmaSpellings(std::string_view form) {
  const S w = Decode(form);
  static const std::pair<std::u32string_view, std::vector<std::u32string_view>> kEndings[] = {
      {U"ый", {U"ый"}}, {U"ий", {U"ий"}}, {U"ой", {U"ой"}},
      {U"ая", {U"ый", U"ой", U"ий"}}, {U"яя", {U"ий"}},
      {U"ое", {U"ый", U"ой"}}, {U"ее", {U"ий"}},
      {U"ые", {U"ый", U"ой"}}, {U"ие", {U"ий", U"ой"}}};
  std::vector<std::string> out;
  for (const auto& [ending, lemmas] : kEndings) {
    S x;
    if (!Cut(w, ending, x) || x.size() < 2) continue;
    for (const std::u32string_view l : lemmas) out.push_back(Encode(x + S(l)));
  }
  return out;
}

}  // namespace opendict
