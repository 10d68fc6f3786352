#include "module/rules_de_ru/adverb_order.h"

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

using de_ru::Sub;

constexpr auto kFrueher = platform::latin1("früher");
constexpr auto kZufaellig = platform::latin1("zufällig");
constexpr auto kHaeufig = platform::latin1("häufig");
constexpr auto kGewoehnlich = platform::latin1("gewöhnlich");
constexpr auto kUeberhauptNicht = platform::latin1("überhaupt nicht");
constexpr auto kSchliesslich = platform::latin1("schließlich");

// Single adverbs, in lower case.
constexpr std::string_view kBeforeVerb[] = {
    "immer", "schon", "bereits", "oft", kHaeufig.view(), "manchmal", "selten", "meistens", kGewoehnlich.view(),
    "normalerweise", "nie", "niemals", "gestern", "heute", "morgen", "bald", "jetzt", "nun", "endlich", "gerade",
    "eben", "noch", "wieder", "auch", "einmal", "damals", kFrueher.view(), "sofort", "gleich", "wirklich",
    "vielleicht", "fast", "kaum", "eigentlich", kSchliesslich.view(), "zuerst", "neulich", "oftmals", kZufaellig.view(),
    "viel", "wenig", "nirgends", "nirgendwo"};
// Phrases read as one word of the dictionary, in lower case.
constexpr std::string_view kPhrasesBeforeVerb[] = {"noch nicht",   "nicht mehr",   "noch einmal",
                                                   "schon wieder", "noch immer",   "immer noch",
                                                   "gar nicht",    kUeberhauptNicht.view(), "schon lange",
                                                   "nicht immer",  "noch nie"};
// Adverbs that belong to a noun group after them rather than to the verb:
// noch ein Bier, viel Wasser, auch Kaffee stays (тоже пьёт кофе is fine).
constexpr std::string_view kNounGroupAdverbs[] = {"noch", "viel", "wenig", "fast", "gerade", "eben"};
// Adverbs German puts after nicht (nicht immer, nicht viel): in Russian they
// follow не as well (не всегда, не много); the others come before it (heute
// nicht → сегодня не).
constexpr std::string_view kAfterNegation[] = {"immer", "oft", kHaeufig.view(), "viel", "wenig", "sofort", "gleich"};
// Adverbs of a point in time that may stay last, where Russian puts what is
// new (Он придёт завтра); before other words they go before the verb.
constexpr std::string_view kMayStayLast[] = {"heute", "gestern", "morgen", "jetzt", "bald",
                                             "sofort", "gleich", "damals", "nun"};
// Times of day that make one adverbial with heute, gestern, morgen.
constexpr std::string_view kTimesOfDay[] = {"Morgen", "Abend", "Nachmittag", "Vormittag", "Mittag", "Nacht"};
// Object pronouns an adverb may stand after: Ich habe ihn nie gesehen.
constexpr std::string_view kObjectPronouns[] = {"mich", "dich", "ihn", "uns", "euch", "ihnen", "Ihnen", "mir",
                                                "dir",  "ihm",  "es",  "sie", "ihr", "das"};

bool OneOf(std::string_view s, const auto& list) {
  for (std::string_view x : list)
    if (s == x) return true;
  return false;
}

bool EndsClause(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e == nullptr || Sub(e, "**") || Sub(e, "!!") || Sub(e, 'c');
}

// A word that continues the phrase before it: no source text and no base
// (a word the rules emptied keeps its base).
bool IsContinuation(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  return r != nullptr && r->SourceText.empty() && r->BaseText.empty();
}

// A phrase of the dictionary read as one word: its source has a blank.
bool IsPhrase(Sentence& sn, int w) {
  const TReading* r = de_ru::First(sn, w);
  return r != nullptr && r->SourceText.view().find(' ') != std::string_view::npos;
}

// The words (1 or more) of the adverbial at w that goes before the verb; 0
// for none.
int AdverbialLength(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return 0;
  const platform::String255 s = LowerSourceWord(sn, w);
  int length = 1;
  while (IsContinuation(sn, w + length)) ++length;
  if (length > 1) {
    platform::String255 phrase(de_ru::First(sn, w)->SourceText.view());
    phrase[1] = LoCaseGerman(phrase[1]);
    return OneOf(phrase.view(), kPhrasesBeforeVerb) ? length : 0;
  }
  if (!Sub(e, 'd') || !OneOf(s.view(), kBeforeVerb)) return 0;
  const TReadingEntry* next = WordEntry(sn, w + 1, 1);
  if (OneOf(s.view(), kNounGroupAdverbs) && (IsNounGroupWord(sn, w + 1) || Sub(next, 'n'))) return 0;
  if ((s == "heute" || s == "gestern" || s == "morgen") && Sub(next, 'n') &&
      OneOf(de_ru::First(sn, w + 1)->SourceText.view(), kTimesOfDay))
    return 2;
  return 1;
}

// A finite verb the translation writes, or the copula it leaves out.
bool IsFiniteVerbWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!(Sub(e, 'v') || Sub(e, 'w')) || !(ClassIs(e, 'v') || ClassIs(e, 'w'))) return false;
  return !IsInfinitiveWord(sn, w);
}

bool OpensClause(Sentence& sn, int w) { return w == 1 || EndsClause(sn, w - 1); }

// Where the adverb at a goes before verb v: before its не, unless German has
// the adverb after nicht.
int PlaceBeforeVerb(Sentence& sn, int v, int a) {
  static constexpr auto kNe = platform::cp1251("не");
  const TReadingEntry* before = WordEntry(sn, v - 1, 1);
  if (v == 1 || before == nullptr || before->Form.view() != kNe.view()) return v;
  return OneOf(LowerSourceWord(sn, a).view(), kAfterNegation) ? v : v - 1;
}

}  // namespace

void PhraseWordsTogether(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsPhrase(sn, w) || IsContinuation(sn, w + 1)) continue;
    for (int c = w + 2; c < sn.WordCount; ++c) {
      if (IsPhrase(sn, c)) break;
      if (!IsContinuation(sn, c)) continue;
      MoveWordLeft(sn, static_cast<std::int16_t>(w), static_cast<std::int16_t>(c));
      break;
    }
  }
}

void AdverbBeforeVerb(Sentence& sn) {
  for (int v = 2; v < sn.WordCount; ++v) {
    if (!IsFiniteVerbWord(sn, v) || OpensClause(sn, v)) continue;
    int a = v + 1;
    if (OneOf(de_ru::First(sn, a)->SourceText.view(), kObjectPronouns) && Sub(WordEntry(sn, a, 1), 'n')) ++a;
    const int place = PlaceBeforeVerb(sn, v, a);
    if (OpensClause(sn, place)) continue;
    int moved = 0;
    for (int length = AdverbialLength(sn, a); length > 0 && !EndsClause(sn, a); length = AdverbialLength(sn, a)) {
      if (EndsClause(sn, a + length) && OneOf(LowerSourceWord(sn, a).view(), kMayStayLast)) break;
      for (int i = 0; i < length; ++i)
        MoveWordLeft(sn, static_cast<std::int16_t>(place - 1 + moved + i), static_cast<std::int16_t>(a + i));
      moved += length;
      a += length;
    }
    v = a;
  }
}

}  // namespace mireld
