/*
 * Transliterates one word between German Latin letters in Latin-1 and Russian Cyrillic in
 * Windows-1251. The rule tables are built at compile time from readable literals re-encoded into
 * those layouts. At each position the first rule whose source starts the rest of the word is
 * taken; otherwise the character is copied. Capitals are lowered before lookup and put back
 * afterwards on the first letter, on the letter after a leading hyphen, or on all letters.
 */
#include "module/model/translit.h"

#include <cstdint>
#include <string_view>

#include "module/model/letters.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// One letter or letter group and what it becomes. A group is taken only when
// all its letters are there; the rules of one letter are listed longest first.
struct Rule {
  // Fixed arrays with explicit lengths keep Rule constexpr: up to four source bytes ("tion") and
  // five output bytes, with no terminator.
  char from[4] = {};
  std::uint8_t from_len = 0;
  char to[5] = {};
  std::uint8_t to_len = 0;
  constexpr std::string_view From() const { return {from, from_len}; }
  constexpr std::string_view To() const { return {to, to_len}; }
};

template <typename Lit>
constexpr void CopyInto(const Lit& lit, char* out, std::uint8_t& len) {
  // Copies the encoded bytes of the literal, which must fit the array it goes into.
  for (std::size_t i = 0; i < lit.size; ++i) out[i] = lit.data[i];
  len = static_cast<std::uint8_t>(lit.size);
}

// Latin (as Latin-1) to Cyrillic (as Windows-1251).
template <std::size_t A, std::size_t B>
consteval Rule ToCyr(const char (&latin)[A], const char (&cyr)[B]) {
  Rule r;
  CopyInto(platform::latin1(latin), r.from, r.from_len);
  CopyInto(platform::cp1251(cyr), r.to, r.to_len);
  return r;
}

// Cyrillic (as Windows-1251) to Latin letters.
template <std::size_t A, std::size_t B>
consteval Rule ToLat(const char (&cyr)[A], const char (&latin)[B]) {
  Rule r;
  CopyInto(platform::cp1251(cyr), r.from, r.from_len);
  CopyInto(platform::latin1(latin), r.to, r.to_len);
  return r;
}

// FindRule takes the first match, so "sch" precedes "s" and "tion" precedes "ti" and "t". For
// example, "Kachel" is lowered, then k, a, ch, e and l become "кахел", which is capitalised to
// "Кахел".
constexpr Rule kLatinToCyr[] = {
    ToCyr("ah", "а"),    ToCyr("a", "а"),   ToCyr("b", "б"),   ToCyr("ch", "х"),
    ToCyr("c", "к"),     ToCyr("d", "д"),   ToCyr("ei", "ай"), ToCyr("e", "е"),
    ToCyr("f", "ф"),     ToCyr("gy", "джи"), ToCyr("g", "г"),  ToCyr("h", "х"),
    ToCyr("ia", "ья"),   ToCyr("ie", "и"),  ToCyr("io", "ьо"), ToCyr("iu", "ю"),
    ToCyr("i", "и"),     ToCyr("jah", "я"), ToCyr("ja", "я"),  ToCyr("je", "е"),
    ToCyr("ju", "ю"),    ToCyr("j", "й"),   ToCyr("kh", "х"),  ToCyr("k", "к"),
    ToCyr("l", "л"),     ToCyr("m", "м"),   ToCyr("n", "н"),   ToCyr("oh", "о"),
    ToCyr("o", "о"),     ToCyr("ph", "ф"),  ToCyr("p", "п"),   ToCyr("q", "к"),
    ToCyr("r", "р"),     ToCyr("sch", "ш"), ToCyr("s", "с"),   ToCyr("tion", "цион"),
    ToCyr("ti", "ци"),   ToCyr("t", "т"),   ToCyr("uh", "у"),  ToCyr("u", "у"),
    ToCyr("v", "ф"),     ToCyr("w", "в"),   ToCyr("x", "кс"),  ToCyr("ya", "я"),
    ToCyr("ye", "е"),    ToCyr("yu", "ью"), ToCyr("y", "и"),   ToCyr("z", "ц"),
    ToCyr("ä", "э"),     ToCyr("ö", "о"),   ToCyr("ü", "ю"),   ToCyr("ß", "с"),
};

// Groups precede their single letters: "дж" before "д", and "ьо", "ью", "ья" before the soft sign,
// which alone yields nothing.
constexpr Rule kCyrToLatin[] = {
    ToLat("а", "a"),  ToLat("б", "b"),  ToLat("в", "v"),    ToLat("г", "g"),
    ToLat("дж", "j"), ToLat("д", "d"),  ToLat("е", "e"),    ToLat("ё", "e"),
    ToLat("ж", "zh"), ToLat("з", "z"),  ToLat("и", "i"),    ToLat("й", "i"),
    ToLat("кс", "x"), ToLat("к", "k"),  ToLat("л", "l"),    ToLat("м", "m"),
    ToLat("н", "n"),  ToLat("о", "o"),  ToLat("п", "p"),    ToLat("р", "r"),
    ToLat("с", "s"),  ToLat("т", "t"),  ToLat("у", "u"),    ToLat("ф", "f"),
    ToLat("х", "kh"), ToLat("ц", "ts"), ToLat("ч", "tsch"), ToLat("ш", "sh"),
    ToLat("щ", "shch"), ToLat("ъ", ""), ToLat("ы", "y"),    ToLat("ьо", "io"),
    ToLat("ью", "iu"), ToLat("ья", "ia"), ToLat("ь", ""),   ToLat("э", "e"),
    ToLat("ю", "iu"), ToLat("я", "ya"),
};

template <std::size_t N>
const Rule* FindRule(const Rule (&rules)[N], std::string_view rest) {
  for (const Rule& r : rules) {
    if (rest.starts_with(r.From())) return &r;
  }
  return nullptr;
}

enum class Caps { kNone, kFirst, kAfterHyphen, kAll };

}  // namespace

void TranslitWord(bool to_latin, const platform::String255& word, platform::String255& result) {
  // Capitals are read with the source alphabet's functions and restored with the target
  // alphabet's.
  auto is_upper = to_latin ? IsCyrUpper : IsGermanUpper;
  auto lower = to_latin ? LoCaseCyr : LoCaseGerman;
  auto upper = to_latin ? UpCaseGerman : UpCaseCyr;

  platform::String255 w = word;
  const std::size_t n = w.size();
  Caps caps = Caps::kNone;
  // w is 1-based. Two leading capitals lower the whole word and mark all letters; a single leading
  // capital marks only the first.
  if (n >= 1 && is_upper(w[1])) {
    if (n >= 2 && is_upper(w[2])) {
      for (std::size_t i = 1; i <= n; ++i) w[i] = lower(w[i]);
      caps = Caps::kAll;
    } else {
      w[1] = lower(w[1]);
      caps = Caps::kFirst;
    }
  } else if (n >= 2 && w[1] == '-' && is_upper(w[2])) {
    if (n >= 3 && is_upper(w[3])) {
      for (std::size_t i = 2; i <= n; ++i) w[i] = lower(w[i]);
      caps = Caps::kAll;
    } else {
      w[2] = lower(w[2]);
      caps = Caps::kAfterHyphen;
    }
  }

  result.clear();
  const std::string_view text = w.view();
  for (std::size_t p = 1; p <= n;) {
    // A German word loses its final e (Schule -> Шул), a one-letter word does not.
    if (!to_latin && p == n && n >= 2 && w[p] == 'e') break;
    // text is the 0-based view of w, so substr(p - 1) is the rest of the word from position p.
    const Rule* rule = to_latin ? FindRule(kCyrToLatin, text.substr(p - 1))
                                : FindRule(kLatinToCyr, text.substr(p - 1));
    if (rule) {
      result += rule->To();
      p += rule->from_len;
    } else {
      // Characters without a rule, such as digits or a hyphen, pass through unchanged.
      result += w[p];
      ++p;
    }
  }

  // Only characters that exist get a capital: "Ъ" leaves nothing to mark.
  switch (caps) {
    case Caps::kNone:
      break;
    case Caps::kFirst:
      if (result.size() >= 1) result[1] = upper(result[1]);
      break;
    case Caps::kAfterHyphen:
      // Index 2 is the letter after the copied hyphen, since "-" has no rule in either table.
      if (result.size() >= 2) result[2] = upper(result[2]);
      break;
    case Caps::kAll:
      for (std::size_t i = 1; i <= result.size(); ++i) result[i] = upper(result[i]);
      break;
  }
}

}  // namespace mireld
