/*
 * Builds short Russian comparatives and -о adverbs from adjective stems in Windows-1251, where
 * each letter is one byte. RussianComparative first looks the stem up in two parallel
 * space-separated lists, where Nth pairs the n-th stem with the n-th form. Failing that, it
 * replaces a final ст, ск, г, к or х, or else appends ее, and turns ё into е in both of these
 * fallbacks.
 */
#include "module/morphology/russian_degrees.h"

#include "platform/strings/literals.h"

namespace mireld {

namespace {

using platform::cp1251;

// Comparatives from another root or with a changed end: stem n of the
// first list, form n of the second.
constexpr auto kStems = cp1251(
    "больш велик маленьк мал хорош плох ранн поздн стар молод долг коротк близк низк узк высок широк "
    "далек далёк глубок тонк сладк гладк редк дешев дешёв мелк крут богат тверд твёрд горьк лучш худш ");
// Must hold one form per stem of kStems, in the same order. Both ё and е spellings of a stem are
// listed (дешев, дешёв) because table forms skip WithoutYo.
constexpr auto kForms = cp1251(
    "больше больше меньше меньше лучше хуже раньше позже старше моложе дольше короче ближе ниже уже выше шире "
    "дальше дальше глубже тоньше слаще глаже реже дешевле дешевле мельче круче богаче тверже тверже горче лучше хуже ");

// The n-th space-separated word of a list.
std::string_view Nth(std::string_view list, std::size_t n) {
  for (std::size_t i = 0;; ++i) {
    const std::size_t space = list.find(' ');
    if (i == n) return list.substr(0, space);
    // Both lists end in a space, so the index just past the last word yields an empty word, which
    // ends TableForm's scan.
    if (space == std::string_view::npos) return {};
    list.remove_prefix(space + 1);
  }
}

std::string_view TableForm(std::string_view stem) {
  for (std::size_t i = 0;; ++i) {
    const std::string_view s = Nth(kStems.view(), i);
    if (s.empty()) return {};
    if (s == stem) return Nth(kForms.view(), i);
  }
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

constexpr auto kYo = cp1251("ёе");
// Each ending is paired with the word at the same position in kChanged. ск is tried before к, so a
// stem in ск loses both letters.
constexpr auto kEndings = cp1251("ст ск г к х");
constexpr auto kChanged = cp1251("ще ще же че ше");
constexpr auto kEe = cp1251("ее");

std::string WithoutYo(std::string s) {
  for (char& c : s)
    if (c == kYo.data[0]) c = kYo.data[1];
  return s;
}

}  // namespace

std::string RussianComparative(std::string_view stem) {
  // Empty and one-letter stems give an empty result, as the test's а shows.
  if (stem.size() < 2) return {};
  if (const std::string_view t = TableForm(stem); !t.empty()) return std::string(t);
  for (std::size_t i = 0;; ++i) {
    const std::string_view end = Nth(kEndings.view(), i);
    if (end.empty()) break;
    // At least two letters must remain before the ending: тих (3 letters, ending 1) gives ти + ше
    // = тише.
    if (EndsWith(stem, end) && stem.size() > end.size() + 1)
      return WithoutYo(std::string(stem.substr(0, stem.size() - end.size())) + std::string(Nth(kChanged.view(), i)));
  }
  // быстр gives быстрее; весёл gives весёлее, which becomes веселее.
  return WithoutYo(std::string(stem) + std::string(kEe.view()));
}

std::string RussianComparativeOfAdverb(std::string_view adverb) {
  static constexpr auto kMnogo = cp1251("много");
  static constexpr auto kMalo = cp1251("мало");
  static constexpr auto kBolshe = cp1251("больше");
  static constexpr auto kMenshe = cp1251("меньше");
  if (adverb == kMnogo.view()) return std::string(kBolshe.view());
  if (adverb == kMalo.view()) return std::string(kMenshe.view());
  return {};
}

std::string RussianAdverb(std::string_view stem) {
  static constexpr auto kRann = cp1251("ранн");
  static constexpr auto kRano = cp1251("рано");
  static constexpr auto kO = cp1251("о");
  if (stem == kRann.view()) return std::string(kRano.view());
  return std::string(stem) + std::string(kO.view());
}

}  // namespace mireld
