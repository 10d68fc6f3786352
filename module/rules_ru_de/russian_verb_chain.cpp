/*
 * Keeps only the past-verb readings of a word that an earlier subject pronoun's chain of past
 * verbs reaches, and drops the rest, such as a noun of the same letters. PastVerbOfTheSubject
 * filters each ambiguous word in three steps: a cheap scan for any personless verb reading, then
 * OpensPart for its position, then ChainSubject. ChainSubject walks back to the nearest subject
 * pronoun and gives up where a finite verb between disagrees or a subordinator or kKotorStem word
 * is passed first. PastAgrees and IsPastOf give the gender test that both the chain check and the
 * final pruning use.
 */
#include "module/rules_ru_de/russian_verb_chain.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;
using german_generation::SourceOf;

namespace {

// The past's gender digit that agrees with the pronoun: я and ты either
// singular gender.
bool PastAgrees(const PersonalPronoun& p, Gender g) {
  // A plural pronoun agrees only with the plural gender digit.
  if (p.number == Number::Plural) return g == Gender::Plural;
  // A first- or second-person singular does not show its gender, so either masculine or feminine
  // agrees.
  if (p.person != Person::Third) return g == Gender::Masculine || g == Gender::Feminine;
  if (p.possessive == kIhr) return g == Gender::Feminine;
  // A third-person singular other than the kIhr one is neuter for kOno and masculine otherwise.
  return p.nominative == kOno.view() ? g == Gender::Neuter : g == Gender::Masculine;
}

bool IsPastOf(const TReadingEntry* e, const PersonalPronoun& p) {
  // Only the Verb subclass counts here, so a reflexive verb's reading never passes as a past.
  return SubclassIs(e, WordClass::Verb) && e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None) &&
         PastAgrees(p, e->Pair(1).AsGender());
}

bool IsFinite(const TReadingEntry* e) {
  return (SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb)) && e->FeatureCount >= 1 &&
         !e->Pair(1).Personless();
}

// The subject pronoun whose chain of past verbs reaches word w; null when a
// subordinator, a relative word or a verb of another form stands between.
const PersonalPronoun* ChainSubject(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1; --x) {
    if (const PersonalPronoun* p = rules_ru::SubjectPronounAt(sn, x)) {
      // Every finite verb between the pronoun and w must be a past of its gender; in the test "она
      // знает , начала", знает breaks the chain.
      for (int y = x + 1; y < w; ++y) {
        const TReadingEntry* e = WordEntry(sn, y, 1);
        if (IsFinite(e) && !IsPastOf(e, *p)) return nullptr;
      }
      return p;
    }
    // A word passed before any pronoun is found ends the search when it opens a clause with its
    // own subject.
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (SubclassIs(e, WordClass::Subordinator) || ClassIs(e, WordClass::Subordinator) ||
        GetRussianBaseWord(sn, x) == kKotorStem.view())
      return nullptr;
  }
  return nullptr;
}

// In "она видела села" the word before села is a verb, none of the three openers, so села keeps
// its noun reading.
bool OpensPart(Sentence& sn, int w) {
  return w > 1 && (SourceOf(sn, w - 1) == "," || JoinsVerbs(GetRussianSourceWord(sn, w - 1).view()) ||
                   rules_ru::SubjectPronounAt(sn, w - 1) != nullptr);
}

}  // namespace

void PastVerbOfTheSubject(Sentence& sn) {
  // This starts at 2 because the first word has nothing before it to open a part or name a
  // subject.
  for (int w = 2; w <= sn.WordCount; ++w) {
    TReading* first = FirstReadingOf(sn, w);
    // A word with one reading has nothing to choose, and a word whose first reading is already
    // finite is left as it is.
    if (first == nullptr || first->Next == nullptr || IsFinite(EntryAt(first, 1))) continue;
    // The cheap test first: most words have no past among their readings.
    bool past = false;
    // This scans only the later readings, since the first one is not finite and is checked at the
    // agreement test below.
    for (TReading* r = first->Next; r != nullptr && !past; r = r->Next) {
      const TReadingEntry* e = EntryAt(r, 1);
      past = SubclassIs(e, WordClass::Verb) && e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None);
    }
    if (!past || !OpensPart(sn, w)) continue;
    const PersonalPronoun* p = ChainSubject(sn, w);
    if (p == nullptr) continue;
    bool verb = false;
    for (TReading* r = first; r != nullptr && !verb; r = r->Next) verb = IsPastOf(EntryAt(r, 1), *p);
    if (!verb) continue;
    // The loop has no step of its own: the keep branch moves r on, and the other branch leaves
    // that to DeleteOrSkip.
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr;) {
      if (IsPastOf(EntryAt(r, 1), *p))
        r = r->Next;
      else
        rules_ru::DeleteOrSkip(sn, w, r);
    }
  }
}

}  // namespace mireld
