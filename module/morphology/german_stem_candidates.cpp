/*
 * Builds the lookahead stem candidates of one window word. ShapeOf reads the word's last letters
 * into an ending line and a class. AnalyseGermanVerbForm turns that line into cuts of the word,
 * forms without a leading "ge" and the word itself. CandidateList writes these in order into the
 * word's LookAheadForms slots, and CandidateClass reports the same class without writing anything.
 * A word whose normalised and written texts differ skips the ending analysis and gets both texts
 * instead.
 */
#include "module/morphology/german_stem_candidates.h"

#include <algorithm>
#include <cstddef>

#include "module/morphology/morphology_context.h"

namespace mireld {

namespace {

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The ending line a word falls under.
enum class Line {
  None,
  Plain,      // w-1, W
  E2,         // w-2, w-1, W
  E3,         // w-3 .. W
  E4,         // w-4 .. W
  E5,         // w-5 .. W
  St,         // w-2, w-1, W, w-2 + "t"
  Et,         // w-2, w-1, W (class 37)
  GePlain,    // [ge] w-1, W [ge]
  GeEn,       // [ge] w-2, w-1, W [ge]
};

// The default, line None with class 0, is what a word that gets no candidates receives.
struct Shape {
  Line line = Line::None;
  std::int16_t cls = 0;
};

Shape ShapeOf(std::string_view w) {
  const std::size_t s = w.size();
  // Words under three letters never get candidates.
  if (s < 3) return {};
  auto ends = [&](std::string_view e) { return w.ends_with(e); };
  // Whether the letter in front of an ending of n letters is a consonant.
  auto consonantBefore = [&](std::size_t n) { return s > n && !IsVowel(w[s - n - 1]); };
  switch (w.back()) {
    case 's':
      return {ends("es") ? Line::E2 : Line::Plain, 1};
    case 'e':
      if (ends("ete")) return {Line::E3, 2};
      if (ends("te")) return {Line::E2, 2};
      return {Line::Plain, 2};
    case 't':
      // Longer endings are tried before the shorter ones they contain. machtest (8 letters) fails
      // "etest" but ends in "test" after the consonant h, so it is E4 with class 3 and yields
      // mach, macht, machte, machtes, machtest.
      if (s >= 7 && ends("etest")) return {Line::E5, 3};
      if (s >= 6 && ends("test") && consonantBefore(4)) return {Line::E4, 3};
      if (s >= 5 && ends("est")) return {Line::E3, 3};
      if (ends("st")) return {Line::St, 3};
      if (s >= 6 && ends("etet")) return {Line::E4, 3};
      if (s >= 5 && ends("tet") && consonantBefore(3)) return {Line::E3, 3};
      // redet fails every longer ending and falls to Et with class 37, giving red, rede, redet.
      if (ends("et")) return {Line::Et, 37};
      return {Line::GePlain, 3};
    case 'n':
      if (s >= 7 && ends("enden")) return {Line::E5, 4};
      if (s >= 6 && ends("eten")) return {Line::E4, 4};
      if (s >= 5 && ends("ten") && consonantBefore(3)) return {Line::E3, 4};
      if (ends("en")) return {Line::GeEn, 4};
      if (ends("ern")) return {Line::E3, 4};
      return {Line::GePlain, 4};
    case 'r':
      return {ends("er") ? Line::E2 : Line::Plain, 5};
    case 'm':
      return {ends("em") ? Line::E2 : Line::Plain, 7};
    default:
      return {};
  }
}

// Writes candidates into one member's row of LookAheadForms from slot first onward; slot 0 is
// never written.
class CandidateList {
 public:
  CandidateList(LookupState& lookup, int member, int first)
      : forms_(lookup.LookAheadForms[static_cast<std::size_t>(member)]), next_(first) {}
  void Add(std::string_view text) {
    // Slots past kStemCandidates are dropped silently, so Next stops at kStemCandidates + 1 and
    // the stored count at kStemCandidates.
    if (next_ > kStemCandidates) return;
    forms_[static_cast<std::size_t>(next_)] = text;
    ++next_;
  }
  int Next() const { return next_; }

 private:
  std::array<StemCandidate, kStemCandidates + 1>& forms_;
  int next_;
};

}  // namespace

std::int16_t CandidateClass(std::string_view norm, std::string_view orig) {
  // A replaced text gets no class, matching the branch of AnalyseGermanVerbForm that never calls
  // ShapeOf.
  if (norm != orig) return 0;
  return ShapeOf(norm).cls;
}

void AnalyseGermanVerbForm(LookupState& lookup, int member, std::string_view w, std::string_view orig) {
  const auto m = static_cast<std::size_t>(member);
  const std::size_t s = w.size();
  // More than four letters are needed, so a four-letter word starting with ge is never stripped.
  // The flag is also set on lines that make no forms without "ge", as gehst shows.
  const bool ge = s > 4 && w.starts_with("ge");
  lookup.GeStripped[m] = ge ? 1 : 0;
  // For members beyond 2, slot 1 is left empty and the candidates start at slot 2.
  const int first = member > 2 ? 2 : 1;
  if (member > 2) lookup.LookAheadForms[m][1].clear();
  CandidateList list(lookup, member, first);
  int whole = first;
  bool added = false;

  // w without its last k letters; the short cuts hold 20 characters.
  auto cut = [&](std::size_t k) {
    const std::string_view r = w.substr(0, s - k);
    return k <= 3 ? r.substr(0, 20) : r;
  };
  auto noGe = [](std::string_view t) { return t.size() >= 2 ? t.substr(2) : std::string_view(); };

  if (w != orig) {
    const std::string_view lo = std::min(w, orig);
    const std::string_view hi = std::max(w, orig);
    list.Add(lo);
    list.Add(hi);
    // whole points at whichever slot holds orig. For sei written as ist, the smaller ist sits in
    // slot first, so whole is first.
    whole = orig == lo ? first : first + 1;
    added = true;
  } else {
    const Shape shape = ShapeOf(w);
    if (shape.line != Line::None) {
      lookup.EndingCodes[m] = shape.cls;
      added = true;
      // Adds the cuts longest first, from cut(from) down to cut(1), records the next slot as the
      // whole word's, then adds the word.
      auto cutsThenWhole = [&](std::size_t from) {
        for (std::size_t k = from; k >= 1; --k) list.Add(cut(k));
        whole = list.Next();
        list.Add(w);
      };
      switch (shape.line) {
        case Line::Plain: cutsThenWhole(1); break;
        case Line::E2:
        case Line::Et: cutsThenWhole(2); break;
        case Line::E3: cutsThenWhole(3); break;
        case Line::E4: cutsThenWhole(4); break;
        case Line::E5: cutsThenWhole(5); break;
        case Line::St:
          cutsThenWhole(2);
          // For gehst, after geh, gehs and gehst comes geht: the two-letter cut with t.
          list.Add((platform::ShortString<21>(cut(2)) + "t").view());
          break;
        case Line::GePlain:
        case Line::GeEn: {
          const std::size_t from = shape.line == Line::GeEn ? 2 : 1;
          // Forms without "ge" go in front when they sort before the word.
          const bool front = w.substr(2, 2) <= std::string_view("ge");
          auto addGe = [&] {
            if (!ge) return;
            for (std::size_t k = from; k >= 1; --k) list.Add(noGe(cut(k)));
            list.Add(noGe(w));
          };
          if (front) addGe();
          cutsThenWhole(from);
          if (!front) addGe();
          break;
        }
        case Line::None: break;
      }
    }
  }

  // With no ending line, the word alone goes in slot first, marked as not inflected with ending
  // code 0.
  if (!added) {
    lookup.LookAheadForms[m][static_cast<std::size_t>(first)] = w;
    lookup.LookAheadWholeForm[m] = static_cast<std::uint8_t>(first);
    lookup.LookAheadFormCount[m] = static_cast<std::uint8_t>(first);
    lookup.LookAheadInflected[m] = 0;
    lookup.EndingCodes[m] = 0;
    return;
  }
  lookup.LookAheadWholeForm[m] = static_cast<std::uint8_t>(whole);
  // The count is the last slot written, including the empty slot 1 when the list began at slot 2.
  lookup.LookAheadFormCount[m] = static_cast<std::uint8_t>(list.Next() - 1);
  lookup.LookAheadInflected[m] = 1;
}

}  // namespace mireld
