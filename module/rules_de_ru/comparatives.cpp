#include "module/rules_de_ru/comparatives.h"

#include "module/grammar/sentence.h"
#include <initializer_list>
#include <string>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/morphology/russian_degrees.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kChem;
using de_ru::words::kKak;

namespace {

using de_ru::First;

// Umlauts read as their plain vowels: größer and groß compare.
struct Umlaut {
  char umlaut;  // Latin-1
  char vowel;
};
constexpr Umlaut kUmlauts[] = {{'\xE4', 'a'}, {'\xF6', 'o'}, {'\xFC', 'u'}};

std::string WithoutUmlauts(std::string_view s) {
  std::string out(s);
  for (char& letter : out)
    for (const Umlaut& u : kUmlauts)
      if (letter == u.umlaut) letter = u.vowel;
  return out;
}

// The word is its base with the comparative ending: größer (groß),
// teurer (teuer), dunkler (dunkel), leiser (leise).
bool ComparativeOfBase(std::string_view word, std::string_view base) {
  const std::string w = WithoutUmlauts(word), b = WithoutUmlauts(base);
  if (b.size() < 2 || w.size() <= b.size() || !w.ends_with("r")) return false;
  if (w == b + std::string(de_ru::words::kEndingEr) || (b.ends_with("e") && w == b + "r")) return true;
  // An -el or -er base loses its e: teuer → teurer, dunkel → dunkler.
  if (b.size() >= 4 && (b.ends_with(de_ru::words::kEndingEr) || b.ends_with(de_ru::words::kEndingEl)))
    return w == b.substr(0, b.size() - 2) + b.back() + std::string(de_ru::words::kEndingEr);
  return false;
}

// A noun group the adjective before w would be the attribute of (guter
// Wein); a pronoun is none (desto weniger ich schlafe).
bool IsNounGroupStart(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  const TReading* r = First(sn, w);
  if (SubclassIs(e, WordClass::Noun)) return r != nullptr && !r->SourceText.empty() && IsGermanUpper(r->SourceText[1]);
  return SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Article) ||
         SubclassIs(e, WordClass::PronounAdjective);
}

// The Russian comparative of word w's first reading, empty when it has none.
std::string ComparativeOf(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (r == nullptr || r->EntryCount != 1 || !(SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Adverb)))
    return {};
  if (!ComparativeOfBase(LowerSourceWord(sn, w).view(), r->BaseText.view())) return {};
  // Ordinals and pronoun-like adjectives in -er stand for a noun (als erster,
  // ein anderer): they have no comparative.
  const std::string base = WithoutUmlauts(r->BaseText.view());
  if (base == de_ru::words::kJedStem || base == de_ru::words::kAllStem ||
      de_ru::lexicon::kAdjectivesWithoutComparative.Contains(base))
    return {};
  // The word rules may have made the adjective an adverb in -о already: only
  // the Russian adverbs of quantity are read from a finished word.
  if (SubclassIs(e, WordClass::Adjective) && ClassIs(e, WordClass::Adjective))
    return RussianComparative(e->Form.view());
  if (ClassIs(e, WordClass::Adverb)) return RussianComparativeOfAdverb(e->Form.view());
  return {};
}

// No verb follows word w in its clause.
bool NoVerbAfter(Sentence& sn, int w) {
  for (int x = w + 1; x < sn.WordCount && !EndsClause(sn, x, kComparisonBoundary); ++x) {
    const TReading* r = First(sn, x);
    for (int k = 1; r != nullptr && k <= r->EntryCount; ++k)
      if (SubclassIs(WordEntry(sn, x, k), WordClass::Verb)) return false;
  }
  return true;
}

}  // namespace

bool de_ru::IsComparativeWord(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (e == nullptr) return false;
  if (e->Form.view().starts_with(de_ru::words::kBoleeBeforeWord.view())) return true;
  const platform::String255 s = LowerSourceWord(sn, w);
  if (de_ru::lexicon::kComparativeWords.Contains(s.view())) return true;
  const TReading* r = First(sn, w);
  return SubclassIs(e, WordClass::Adverb) && r != nullptr && ComparativeOfBase(s.view(), r->BaseText.view());
}

void PredicateComparative(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (w + 1 < sn.WordCount && IsNounGroupStart(sn, w + 1)) continue;
    // A letter's salutation before the name the word rules wrote (Lieber
    // Peter,: Дорогой Петер, not Дороже).
    if (w == 1 && de_ru::lexicon::kSalutations.Contains(First(sn, w)->SourceText.view()) &&
        !First(sn, w + 1)->SourceText.empty() && IsGermanUpper(First(sn, w + 1)->SourceText[1]))
      continue;
    if (w > 1 && SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Article)) continue;
    const std::string form = ComparativeOf(sn, w);
    if (!form.empty()) WriteFixedWord(sn, w, form);
  }
}

void MuchBeforeComparative(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w)
    if (LowerSourceWord(sn, w) == de_ru::words::kViel && de_ru::IsComparativeWord(sn, w + 1)) WriteFixedWord(sn, w, de_ru::words::kGorazdo.view());
}

void AlsAfterComparative(Sentence& sn) {
  for (int w = 2; w < sn.WordCount; ++w) {
    if (LowerSourceWord(sn, w) != de_ru::words::kAls) continue;
    // A clause of its own after the comma: größer, als ich dachte.
    const int from = de_ru::SourceIs(sn, w - 1, ",") ? w - 2 : w - 1;
    for (int x = from; x >= 1 && !EndsClause(sn, x, kComparisonBoundary); --x) {
      if (!de_ru::IsComparativeWord(sn, x)) continue;
      WriteFixedWord(sn, w, kChem.view());
      break;
    }
  }
}

void AlsBeforeNounGroup(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (LowerSourceWord(sn, w) != de_ru::words::kAls || !SubclassIs(e, WordClass::Conjunction) || !NoVerbAfter(sn, w))
      continue;
    WriteFixedWord(sn, w, kKak.view());
  }
}

}  // namespace mireld
