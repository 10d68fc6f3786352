#include "module/rules_ru_de/russian_verb_senses.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "dictfile/resource_tables.h"
#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "module/rules_ru_de/russian_shared_forms.h"
#include "module/rules_ru_de/russian_step_triggers.h"
#include "platform/strings/literals.h"

namespace mireld {
using rules_ru::StartsWith;
using rules_ru::words::kEs;

namespace {

namespace lexicon = ru_de::lexicon;

bool IsVerbEntry(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb);
}

bool IsInfinitiveEntry(const TReadingEntry* e) {
  return IsVerbEntry(e) && e->Pair(1).Personless();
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
  return lexicon::kInfinitiveVerbs.Contains(NormalizeGermanForm(sn, w, stem).view());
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

// A row of the verbs_before_infinitive table.
struct VerbSense {
  std::string_view stem;  // German stem and separable prefix
  std::string_view prefix;
  std::string_view vowel;      // #position#row, as the dictionary writes it
  std::string_view pastModal;  // in the past, this modal instead
  bool always = false;         // the sense without an infinitive too
};

// The first verbs_before_infinitive row of a reading of word w.
bool VerbSenseOf(Sentence& sn, int w, VerbSense& v) {
  namespace c = lexicon::verbs_before_infinitive;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    const grammar::RuleRows rows = lexicon::kVerbsBeforeInfinitive.Rows(r->BaseText.view());
    if (rows.empty()) continue;
    const grammar::RuleRow row = rows.front();
    v = {row[c::kGerman], row[c::kPrefix], row[c::kVowel], row[c::kPastModal], !row[c::kAlways].empty()};
    return true;
  }
  return false;
}

// InflKey2 of a vowel change written #position#row (#3#20: the i of zwing at
// 3, row 20: zwang, gezwungen); empty when none is written.
Code2 AlternationKey(std::string_view vowel) {
  Code2 key;
  constexpr char kMark = '#';
  if (vowel.size() < 4 || vowel[0] != kMark) return key;
  const std::size_t second = vowel.find(kMark, 1);
  if (second == std::string_view::npos) return key;
  int position = 0, row = 0;
  for (char ch : vowel.substr(1, second - 1)) position = position * 10 + (ch - '0');
  for (char ch : vowel.substr(second + 1)) row = row * 10 + (ch - '0');
  const char bytes[2] = {static_cast<char>(position), static_cast<char>(row)};
  key = std::string_view(bytes, 2);
  return key;
}

void BecomeGermanVerb(Sentence& sn, int w, const VerbSense& v) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  TReadingEntry* e = EntryAt(r, 1);
  const bool past = e->Pair(1).PersonIs(Person::None);
  const bool modal = past && !v.pastModal.empty();
  StoreGermanForm(sn, w, 1, r, modal ? v.pastModal : v.stem);
  e->SetSourceClass(WordClass::Verb);
  e->SetTargetClass(WordClass::Verb);
  e->Code30 = kZeroCode;
  e->InflKey2 = modal ? Code2() : AlternationKey(v.vowel);
  e->PrefixIndex = modal || v.prefix.empty() ? 0 : static_cast<std::uint8_t>(SeparablePrefixes().Find(v.prefix));
  e->InflVariant = 0;
  e->SetVerb(modal ? VerbType::Modal : VerbType::None);
  e->SetParticiple(ParticipleKind::GeStripped);
}

}  // namespace

void VerbBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    VerbSense v;
    if (!VerbSenseOf(sn, w, v) || !IsFiniteVerbAt(sn, w) || !(v.always || InfinitiveFollows(sn, w))) continue;
    BecomeGermanVerb(sn, w, v);
  }
}

namespace {

// The German verbs whose person object stands with them before the
// zu-infinitive (jemanden zwingen, bitten, jemandem helfen, erlauben).
bool TakesPersonAndInfinitive(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return false;
  return lexicon::kPersonAndInfinitiveVerbs.Contains(NormalizeGermanForm(sn, w, e->Form.view()).view());
}

}  // namespace

void PersonBeforeInfinitive(Sentence& sn) {
  for (int w = 1; w + 2 <= sn.WordCount; ++w) {
    if (!IsFiniteVerbAt(sn, w) || !TakesPersonAndInfinitive(sn, w)) continue;
    // One word, a pronoun or a name, between the verb and its infinitive.
    if (!SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Noun) || !InfinitiveFollows(sn, w + 1)) continue;
    // Adverbs and не may stand before the infinitive (посоветовал мне больше
    // гулять).
    int x = w + 2;
    while (x < sn.WordCount && SubclassIs(WordEntry(sn, x, 1), WordClass::Adverb)) ++x;
    const bool next = IsInfinitiveEntry(WordEntry(sn, x, 1));
    if (!next) continue;
    MoveWordLeft(sn, static_cast<std::int16_t>(w - 1), static_cast<std::int16_t>(w + 1));
    ++w;
  }
}

void LocatedIsBefinden(Sentence& sn) {
  namespace c = lexicon::reflexive_senses;
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (!SubclassIs(e, WordClass::ReflexiveVerb)) continue;
      std::string_view reflexive;
      for (const grammar::RuleRow row : lexicon::kReflexiveSenses.Rows(r->BaseText.view()))
        if (NormalizeGermanForm(sn, w, e->Form.view()) == row[c::kGerman]) reflexive = row[c::kReflexive];
      if (reflexive.empty()) continue;
      StoreGermanForm(sn, w, 1, r, reflexive);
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
  static constexpr auto kEndingList = platform::cp1251("ую;уешь;ует;уем;уете;уют");
  // Cut into its endings once, not for every word.
  static const std::vector<std::string_view> kEndings = [] {
    std::vector<std::string_view> endings;
    std::string_view list = kEndingList.view();
    while (!list.empty()) {
      const std::size_t end = std::min(list.find(';'), list.size());
      endings.push_back(list.substr(0, end));
      list.remove_prefix(std::min(end + 1, list.size()));
    }
    return endings;
  }();
  for (int w = 1; w <= sn.WordCount; ++w) {
    const std::string_view v = GetRussianSourceWord(sn, w).view();
    bool biaspectual = false;
    for (std::size_t i = 0; i < kEndings.size() && !biaspectual; ++i) {
      const std::string_view ending = kEndings[i];
      biaspectual = v.size() > ending.size() + 4 && v.substr(v.size() - ending.size()) == ending &&
                    v.substr(v.size() - ending.size() - 2, 2) == kIr.view();
    }
    if (!biaspectual) continue;
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (IsVerbEntry(e) && e->SourceVerbAspect() == Aspect::Perfective) e->SetSourceVerbAspect(Aspect::Imperfective);
    }
  }
}

void PerfectiveModalIsPresent(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, 1);
      if (IsVerbEntry(e) && e->Verb() == VerbType::Modal && e->SourceVerbAspect() == Aspect::Perfective)
        e->SetSourceVerbAspect(Aspect::Imperfective);
    }
  }
}

namespace {

// The verb of the weather a noun of it goes with: дождь идёт, es regnet.
std::string_view WeatherVerbOf(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, WordClass::Noun)) return {};
  platform::String255 noun = NormalizeGermanForm(sn, w, e->Form.view());
  // At the sentence start the noun may come in lower case.
  std::string capital(noun.view());
  if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
  const grammar::RuleRows rows = lexicon::kWeatherVerbs.Rows(capital);
  return rows.empty() ? std::string_view() : rows.front()[lexicon::weather_verbs::kVerb];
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

// A verb a noun of the weather makes the weather's verb: идти of the
// lexicon's weather_going_verbs, or a form of быть (был дождь, будет снег).
bool GoesWithWeather(Sentence& sn, int w) {
  if (!IsFiniteVerbAt(sn, w)) return false;
  const platform::String255 src = GetRussianSourceWord(sn, w);
  if (StartsWith(src.view(), rules_ru::words::kByl.view()) || StartsWith(src.view(), rules_ru::words::kBud.view()))
    return true;
  return lexicon::kWeatherGoingVerbs.Contains(NormalizeGermanForm(sn, w, WordEntry(sn, w, 1)->Form.view()).view());
}

}  // namespace

void WeatherVerbs(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    if (!GoesWithWeather(sn, w)) continue;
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

// The adverb a liking_verbs row gives word w's first reading; empty when none.
std::string_view LikingAdverb(Sentence& sn, int w) {
  namespace c = lexicon::liking_verbs;
  const TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (r == nullptr || e == nullptr) return {};
  for (const grammar::RuleRow row : lexicon::kLikingVerbs.Rows(r->BaseText.view()))
    if (NormalizeGermanForm(sn, w, e->Form.view()) == row[c::kGerman]) return row[c::kAdverb];
  return {};
}

void LikeToIsGern(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const TReadingEntry* like = WordEntry(sn, w, 1);
    const std::string_view adverb = LikingAdverb(sn, w);
    if (adverb.empty() || !IsFiniteVerbAt(sn, w) || !IsInfinitiveEntry(WordEntry(sn, w + 1, 1))) continue;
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
    StoreGermanForm(sn, w, 1, r, adverb);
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

namespace {

constexpr ru_de::ConstructionStep kVerbSenseSteps[] = {
    {CommonVerbOfSharedForm},
    {SenseBeforeInfinitive},
    {VerbBeforeInfinitive, {.bases = lexicon::kVerbsBeforeInfinitive}},
    {PersonBeforeInfinitive},
    {LocatedIsBefinden, {.bases = lexicon::kReflexiveSenses}},
    {BiaspectualIsPresent},
    {PerfectiveModalIsPresent},
    {WeatherVerbs},
    {LikeToIsGern, {.bases = lexicon::kLikingVerbs}},
};

}  // namespace

void RussianVerbSenses(Sentence& sn) {
  static const ru_de::StepTriggerIndex index(kVerbSenseSteps);
  index.Run(sn);
}

}  // namespace mireld
