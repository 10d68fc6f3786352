#include "module/model/name_transcription.h"

#include <cstdint>

#include "module/model/letters.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

// Where a rule applies, besides its letters being there.
enum Where : std::uint8_t {
  kAnywhere,
  kAtStart,           // the word begins with the letters
  kAtEnd,             // nothing follows them
  kBeforeVowel,       // a vowel follows
  kBetweenVowels,     // a vowel before and after
  kAfterVowel,        // a or o or u (or their umlauts) before: Michael, Samuel
  kSilentH,           // h after a vowel, before a consonant or at the end
  kVoicedS,           // s before a vowel, at the start or after a vowel or l m n r
  kSoftL,             // l after a vowel, before a consonant or at the end
  kBeforeFrontVowel,  // c before e i y ä
  kAfterHushing,      // ё after ж ш ч щ
  kStartAfterVowelOrSign,  // е at the start, after a vowel, ь or ъ
};

struct Rule {
  char from[4] = {};
  std::uint8_t from_len = 0;
  char to[8] = {};
  std::uint8_t to_len = 0;
  Where where = kAnywhere;
  constexpr std::string_view From() const { return {from, from_len}; }
  constexpr std::string_view To() const { return {to, to_len}; }
};

template <typename From, typename To>
consteval Rule MakeRule(const From& f, const To& t, Where where) {
  Rule r;
  for (std::size_t i = 0; i < f.size; ++i) r.from[i] = f.data[i];
  for (std::size_t i = 0; i < t.size; ++i) r.to[i] = t.data[i];
  r.from_len = static_cast<std::uint8_t>(f.size);
  r.to_len = static_cast<std::uint8_t>(t.size);
  r.where = where;
  return r;
}

template <std::size_t A, std::size_t B>
consteval Rule DeRu(const char (&de)[A], const char (&ru)[B], Where where = kAnywhere) {
  return MakeRule(platform::latin1(de), platform::cp1251(ru), where);
}

template <std::size_t A, std::size_t B>
consteval Rule RuDe(const char (&ru)[A], const char (&de)[B], Where where = kAnywhere) {
  return MakeRule(platform::cp1251(ru), platform::latin1(de), where);
}

// German letters to Russian ones; the first rule that fits is taken, so
// longer groups and narrower places come first.
constexpr Rule kGermanToRussian[] = {
    DeRu("tsch", "ч"), DeRu("sch", "ш"), DeRu("chs", "кс"), DeRu("ch", "х"),
    DeRu("ck", "к"), DeRu("sp", "шп", kAtStart), DeRu("st", "шт", kAtStart),
    DeRu("tion", "цион"), DeRu("ph", "ф"), DeRu("th", "т"), DeRu("rh", "р"),
    DeRu("qu", "кв"), DeRu("tz", "ц"),
    DeRu("ei", "ай"), DeRu("ai", "ай"), DeRu("ey", "ай"), DeRu("ay", "ай"),
    DeRu("eu", "ой"), DeRu("äu", "ой"), DeRu("ie", "и"), DeRu("ia", "ия", kAtEnd),
    DeRu("ja", "я"), DeRu("ju", "ю"), DeRu("jü", "ю"), DeRu("j", "й"),
    DeRu("ss", "сс"), DeRu("ß", "сс", kBetweenVowels), DeRu("ß", "с"),
    DeRu("s", "з", kVoicedS), DeRu("s", "с"),
    DeRu("h", "", kSilentH), DeRu("h", "х"),
    DeRu("e", "э", kAtStart), DeRu("e", "э", kAfterVowel), DeRu("e", "е"),
    DeRu("ä", "э", kAtStart), DeRu("ä", "е"), DeRu("ö", "э", kAtStart), DeRu("ö", "ё"),
    DeRu("ü", "ю"), DeRu("l", "ль", kSoftL), DeRu("l", "л"),
    DeRu("c", "ц", kBeforeFrontVowel), DeRu("c", "к"),
    DeRu("a", "а"), DeRu("b", "б"), DeRu("d", "д"), DeRu("f", "ф"), DeRu("g", "г"),
    DeRu("i", "и"), DeRu("k", "к"), DeRu("m", "м"), DeRu("n", "н"), DeRu("o", "о"),
    DeRu("p", "п"), DeRu("q", "к"), DeRu("r", "р"), DeRu("t", "т"), DeRu("u", "у"),
    DeRu("v", "в"), DeRu("w", "в"), DeRu("x", "кс"), DeRu("y", "и"), DeRu("z", "ц"),
    // Letters of other languages' names in Latin-1.
    DeRu("é", "е"), DeRu("è", "е"), DeRu("ê", "е"), DeRu("ë", "е"), DeRu("á", "а"),
    DeRu("à", "а"), DeRu("â", "а"), DeRu("í", "и"), DeRu("î", "и"), DeRu("ï", "и"),
    DeRu("ó", "о"), DeRu("ò", "о"), DeRu("ô", "о"), DeRu("ú", "у"), DeRu("ù", "у"),
    DeRu("û", "у"), DeRu("ç", "с"), DeRu("ñ", "нь"), DeRu("ø", "ё"), DeRu("å", "о"),
};

// Russian letters to German ones (Duden).
constexpr Rule kRussianToGerman[] = {
    RuDe("кс", "x"), RuDe("ий", "i", kAtEnd), RuDe("ый", "y", kAtEnd),
    RuDe("й", "j", kBeforeVowel), RuDe("й", "i"),
    RuDe("ьи", "ji"), RuDe("ьо", "jo"), RuDe("ь", ""), RuDe("ъ", ""),
    RuDe("е", "je", kStartAfterVowelOrSign), RuDe("е", "e"),
    RuDe("ё", "o", kAfterHushing), RuDe("ё", "jo"),
    RuDe("ж", "sch"), RuDe("ш", "sch"), RuDe("щ", "schtsch"), RuDe("ч", "tsch"),
    RuDe("х", "ch"), RuDe("ц", "z"), RuDe("с", "ss", kBetweenVowels), RuDe("с", "s"),
    RuDe("з", "s"), RuDe("в", "w"), RuDe("ю", "ju"), RuDe("я", "ja"), RuDe("ы", "y"),
    RuDe("э", "e"), RuDe("а", "a"), RuDe("б", "b"), RuDe("г", "g"), RuDe("д", "d"),
    RuDe("и", "i"), RuDe("к", "k"), RuDe("л", "l"), RuDe("м", "m"), RuDe("н", "n"),
    RuDe("о", "o"), RuDe("п", "p"), RuDe("р", "r"), RuDe("т", "t"), RuDe("у", "u"),
    RuDe("ф", "f"),
};

constexpr auto kGermanVowels = platform::latin1("aeiouyäöü");
constexpr auto kRussianVowels = platform::cp1251("аеёиоуыэюя");
constexpr auto kHushing = platform::cp1251("жшчщ");
constexpr auto kSigns = platform::cp1251("ьъ");

bool In(std::string_view set, char c) { return c != 0 && set.find(c) != std::string_view::npos; }

// The lowered word and the rule table of its language.
struct Scan {
  std::string_view word;
  std::string_view vowels;
  std::size_t Size() const { return word.size(); }
  char At(std::size_t i) const { return i < word.size() ? word[i] : 0; }
  bool Vowel(std::size_t i) const { return i < word.size() && In(vowels, word[i]); }
  // The end of the word or of one part of it (Rimski-Korsakow).
  bool EndAt(std::size_t i) const {
    if (i >= word.size()) return true;
    const auto b = static_cast<unsigned char>(word[i]);
    return b < 0x80 && !((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'));
  }
};

bool Fits(const Scan& s, std::size_t at, const Rule& r) {
  if (!s.word.substr(at).starts_with(r.From())) return false;
  const std::size_t next = at + r.from_len;
  const bool start = at == 0;
  const bool afterVowel = !start && s.Vowel(at - 1);
  switch (r.where) {
    case kAnywhere: return true;
    case kAtStart: return start;
    case kAtEnd: return s.EndAt(next);
    case kBeforeVowel: return s.Vowel(next);
    case kBetweenVowels: return afterVowel && s.Vowel(next);
    case kAfterVowel: return !start && In(platform::latin1("aouäöü").view(), s.At(at - 1));
    case kSilentH: return afterVowel && !s.Vowel(next);
    case kVoicedS: return s.Vowel(next) && (start || afterVowel || In("lmnr", s.At(at - 1)));
    case kSoftL: return afterVowel && (s.EndAt(next) || !s.Vowel(next)) && s.At(next) != 'l';
    case kBeforeFrontVowel: return In(platform::latin1("eiyä").view(), s.At(next));
    case kAfterHushing: return !start && In(kHushing.view(), s.At(at - 1));
    case kStartAfterVowelOrSign: return start || afterVowel || In(kSigns.view(), s.At(at - 1));
  }
  return false;
}

}  // namespace

void TranscribeName(bool to_latin, std::string_view word, platform::String255& result) {
  auto is_upper = to_latin ? IsCyrUpper : IsGermanUpper;
  auto lower = to_latin ? LoCaseCyr : LoCaseGerman;
  auto upper = to_latin ? UpCaseGerman : UpCaseCyr;

  std::string lowered(word);
  auto is_lower = to_latin ? IsCyrLower : IsGermanLower;
  std::size_t capitals = 0;
  std::size_t letters = 0;
  for (char& c : lowered) {
    if (is_upper(c)) ++capitals;
    if (is_upper(c) || is_lower(c)) ++letters;
    c = lower(c);
  }
  const bool allCaps = letters >= 2 && capitals == letters;

  const Scan scan{lowered, to_latin ? kRussianVowels.view() : kGermanVowels.view()};
  result.clear();
  for (std::size_t at = 0; at < lowered.size();) {
    const Rule* rule = nullptr;
    if (to_latin) {
      for (const Rule& r : kRussianToGerman)
        if (Fits(scan, at, r)) { rule = &r; break; }
    } else {
      for (const Rule& r : kGermanToRussian)
        if (Fits(scan, at, r)) { rule = &r; break; }
    }
    if (rule != nullptr) {
      // A capital stays on the first letter of what its group became
      // (Lehmann-Schulz, McDonald).
      const std::size_t first = result.size() + 1;
      result += rule->To();
      if (!allCaps && is_upper(word[at]) && result.size() >= first) result[first] = upper(result[first]);
      at += rule->from_len;
      continue;
    }
    if (static_cast<unsigned char>(lowered[at]) < 0x80) result += lowered[at];
    ++at;
  }

  if (allCaps) {
    for (std::size_t i = 1; i <= result.size(); ++i) result[i] = upper(result[i]);
  }
}

}  // namespace mireld
