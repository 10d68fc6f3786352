#include "module/rules_ru_de/russian_verb_senses.h"

#include <algorithm>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {
using rules_ru::StartsWith;
using rules_ru::words::kEs;

namespace {

bool IsVerbEntry(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

bool IsInfinitiveEntry(const TReadingEntry* e) {
  return IsVerbEntry(e) && e->Pair(1).c[0] == '0' && e->Pair(1).c[1] == '0';
}

// The next verb of w's clause is an infinitive (стараюсь не смотреть,
// заставили меня спеть).
bool InfinitiveFollows(Sentence& sn, int w) {
  for (int x = w + 1; x <= sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (IsVerbEntry(e)) return IsInfinitiveEntry(e);
  }
  return false;
}

// A finite verb (not itself an infinitive).
bool IsFiniteVerbAt(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return IsVerbEntry(e) && !IsInfinitiveEntry(e);
}

bool GovernsInfinitive(Sentence& sn, int w, std::string_view stem) {
  static constexpr auto kBemueh = platform::latin1("bemüh");
  for (std::string_view s : {kBemueh.view(), std::string_view("versuch"), std::string_view("beginn"),
                             std::string_view("vergess"), std::string_view("entscheid"), std::string_view("beschlie\xDF")})
    if (NormalizeGermanForm(sn, w, stem) == s) return true;
  return false;
}

}  // namespace

void SenseBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReading* first = FirstReadingOf(sn, w);
    if (first == nullptr || first->Next == nullptr || !IsFiniteVerbAt(sn, w) || !InfinitiveFollows(sn, w)) continue;
    if (GovernsInfinitive(sn, w, EntryAt(first, 1)->Form.view())) continue;
    TReading* chosen = nullptr;
    for (TReading* r = first->Next; r != nullptr && chosen == nullptr; r = r->Next)
      if (IsVerbEntry(EntryAt(r, 1)) && GovernsInfinitive(sn, w, EntryAt(r, 1)->Form.view())) chosen = r;
    if (chosen == nullptr) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr;) {
      if (r == chosen) r = r->Next;
      else rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

namespace {

struct VerbSense {
  std::string_view russian;  // the start of every form of the Russian verb
  std::string_view stem;     // German stem and separable prefix
  std::string_view prefix;
  std::string_view alternation;  // InflKey2: the vowel's position and row
  std::string_view pastModal;    // in the past, this modal instead
  bool always = false;           // the sense without an infinitive too
};

constexpr auto kSobira = platform::cp1251("собира");
constexpr auto kZastav = platform::cp1251("застав");
constexpr auto kPeresta = platform::cp1251("переста");
// zwing: the i at 3, row 20 (ang, ung, äng: zwang, gezwungen).
constexpr char kZwingKey[] = {'\x03', '\x14'};

const VerbSense* VerbSenseOf(std::string_view word) {
  static const VerbSense kRows[] = {
      {kSobira.view(), "hab", "vor", {}, "woll"},
      {kZastav.view(), "zwing", {}, std::string_view(kZwingKey, 2), {}, true},
      {kPeresta.view(), "h\xF6r", "auf", {}, {}},
  };
  for (const VerbSense& v : kRows)
    if (StartsWith(word, v.russian)) return &v;
  return nullptr;
}

void BecomeGermanVerb(Sentence& sn, int w, const VerbSense& v) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* e = EntryAt(r, 1);
  const bool past = e->Pair(1).c[0] == '0';
  const bool modal = past && !v.pastModal.empty();
  StoreGermanForm(sn, w, 1, r, modal ? v.pastModal : v.stem);
  e->SetSourceClass(WordClass::Verb);
  e->SetTargetClass(WordClass::Verb);
  e->Code30 = kZeroCode;
  e->InflKey2 = modal ? std::string_view() : v.alternation;
  e->PrefixIndex = modal || v.prefix.empty() ? 0 : static_cast<std::uint8_t>(SeparablePrefixes().Find(v.prefix));
  e->InflVariant = 0;
  e->VerbKind = modal ? 'm' : 0;
  e->SetParticiple(ParticipleKind::GeStripped);
}

}  // namespace

void VerbBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const VerbSense* v = VerbSenseOf(GetRussianSourceWord(sn, w).view());
    if (v == nullptr || !IsFiniteVerbAt(sn, w) || !(v->always || InfinitiveFollows(sn, w))) continue;
    BecomeGermanVerb(sn, w, *v);
  }
}

namespace {

// The German verbs whose person object stands with them before the
// zu-infinitive (jemanden zwingen, bitten, jemandem helfen, erlauben).
bool TakesPersonAndInfinitive(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return false;
  const platform::String255 stem = NormalizeGermanForm(sn, w, e->Form.view());
  for (std::string_view s : {"zwing", "bitt", "helf", "erlaub", "verbiet", "zwang"})
    if (stem == s) return true;
  return false;
}

}  // namespace

void PersonBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (!IsFiniteVerbAt(sn, w) || !TakesPersonAndInfinitive(sn, w)) continue;
    // One word, a pronoun or a name, between the verb and its infinitive.
    if (!SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Noun) || !InfinitiveFollows(sn, w + 1)) continue;
    const bool next = IsInfinitiveEntry(WordEntry(sn, w + 2, 1)) ||
                      (GetRussianSourceWord(sn, w + 2) == platform::cp1251("не").view() &&
                       IsInfinitiveEntry(WordEntry(sn, w + 3, 1)));
    if (!next) continue;
    MoveWordLeft(sn, static_cast<std::int16_t>(w - 1), static_cast<std::int16_t>(w + 1));
    ++w;
  }
}

void LocatedIsBefinden(Sentence& sn) {
  static constexpr auto kNahodi = platform::cp1251("находи");
  static constexpr auto kNahodya = platform::cp1251("находя");
  for (int w = 1; w <= sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    if (!StartsWith(word.view(), kNahodi.view()) && !StartsWith(word.view(), kNahodya.view())) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (!SubclassIs(e, WordClass::ReflexiveVerb) || NormalizeGermanForm(sn, w, e->Form.view()) != "find") continue;
      StoreGermanForm(sn, w, 1, r, "befind");
      // be- takes no ge- (befunden), and the vowel moves two places on.
      e->PartKind = 0;
      if (e->InflKey2.size() >= 2) {
        const char key[2] = {static_cast<char>(e->InflKey2.byte(1) + 2), static_cast<char>(e->InflKey2.byte(2))};
        e->InflKey2 = std::string_view(key, 2);
      }
    }
  }
}

void BiaspectualIsPresent(Sentence& sn) {
  static constexpr auto kIr = platform::cp1251("ир");
  static constexpr auto kEndings = platform::cp1251("ую;уешь;ует;уем;уете;уют");
  for (int w = 1; w <= sn.WordCount; ++w) {
    const platform::String255 word = GetRussianSourceWord(sn, w);
    std::string_view list = kEndings.view();
    bool biaspectual = false;
    while (!list.empty() && !biaspectual) {
      const std::size_t end = std::min(list.find(';'), list.size());
      const std::string_view ending = list.substr(0, end);
      const std::string_view v = word.view();
      biaspectual = v.size() > ending.size() + 4 && v.substr(v.size() - ending.size()) == ending &&
                    v.substr(v.size() - ending.size() - 2, 2) == kIr.view();
      list.remove_prefix(std::min(end + 1, list.size()));
    }
    if (!biaspectual) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (IsVerbEntry(e) && e->Code32 == "3") e->Code32 = "0";
    }
  }
}

namespace {

// The verb of the weather a noun of it goes with: дождь идёт, es regnet.
std::string_view WeatherVerbOf(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun)) return {};
  const platform::String255 noun = NormalizeGermanForm(sn, w, e->Form.view());
  if (noun == "Regen" || noun == "regen") return "regn";
  if (noun == "Schnee" || noun == "schnee") return "schnei";
  if (noun == "Hagel" || noun == "hagel") return "hagel";
  return {};
}

void BecomeWeatherVerb(Sentence& sn, int w, std::string_view stem) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* e = EntryAt(r, 1);
  StoreGermanForm(sn, w, 1, r, stem);
  e->SetSourceClass(WordClass::Verb);
  e->SetTargetClass(WordClass::Verb);
  e->Code30 = kZeroCode;
  e->InflKey2.clear();
  e->PrefixIndex = 0;
  e->InflVariant = 0;
  e->VerbKind = 0;
  e->SetParticiple(ParticipleKind::GeStripped);
}

}  // namespace

void WeatherVerbs(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReadingEntry* verb = WordEntry(sn, w, 1);
    if (!IsFiniteVerbAt(sn, w) || NormalizeGermanForm(sn, w, verb->Form.view()) != "geh") continue;
    // The noun right before or after the verb: дождь идёт, шёл снег.
    int noun = 0;
    std::string_view stem;
    for (int x : {w + 1, w - 1}) {
      if (x < 1 || x > sn.WordCount) continue;
      stem = WeatherVerbOf(sn, x);
      if (!stem.empty()) {
        noun = x;
        break;
      }
    }
    if (noun == 0) continue;
    BecomeWeatherVerb(sn, w, stem);
    KeepFirstReading(sn, noun);
    StoreGermanForm(sn, noun, 1, FirstReadingOf(sn, noun), kEs);
    // es stands where the subject does, before the verb.
    if (noun == w + 1) {
      MoveWordLeft(sn, static_cast<std::int16_t>(w - 1), static_cast<std::int16_t>(noun));
      ++w;
    }
  }
}

void LikeToIsGern(Sentence& sn) {
  static constexpr auto kLyub = platform::cp1251("люб");
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReadingEntry* like = WordEntry(sn, w, 1);
    if (!StartsWith(GetRussianSourceWord(sn, w).view(), kLyub.view()) || !IsFiniteVerbAt(sn, w) ||
        NormalizeGermanForm(sn, w, like->Form.view()) != "lieb" || !IsInfinitiveEntry(WordEntry(sn, w + 1, 1)))
      continue;
    // The infinitive takes the person and tense of любить.
    const FeaturePair person = like->Pair(1);
    const Code1 tense = like->Code32;
    KeepFirstReading(sn, w + 1);
    TReadingEntry* verb = WordEntry(sn, w + 1, 1);
    verb->FeaturePairs.fill(FeaturePair{});
    verb->Pair(1) = person;
    verb->FeatureCount = 1;
    verb->Code32 = tense;
    KeepFirstReading(sn, w);
    TReading* r = FirstReadingOf(sn, w);
    TReadingEntry* gern = EntryAt(r, 1);
    StoreGermanForm(sn, w, 1, r, "gern");
    gern->SetSourceClass(WordClass::Adverb);
    gern->SetTargetClass(WordClass::Adverb);
    gern->FeaturePairs.fill(FeaturePair{});
    gern->FeatureCount = 0;
    gern->Code32.clear();
    // The verb first, gern after it: Ich lese gern.
    MoveWordLeft(sn, static_cast<std::int16_t>(w - 1), static_cast<std::int16_t>(w + 1));
    ++w;
  }
}

void RussianVerbSenses(Sentence& sn) {
  SenseBeforeInfinitive(sn);
  VerbBeforeInfinitive(sn);
  PersonBeforeInfinitive(sn);
  LocatedIsBefinden(sn);
  BiaspectualIsPresent(sn);
  WeatherVerbs(sn);
  LikeToIsGern(sn);
}

}  // namespace mireld
