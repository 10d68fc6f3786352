/*
 * Removes the possessive-adjective readings of a word that can also be read as a noun, when it
 * stands right after a verb and before a counted stretch of time. ObjectBeforeCountedSpan checks
 * the word's own readings and the verb before it, then asks CountsAGroup about the next word.
 * CountedNoun then walks past further counting words and adjectives to the noun, and
 * IsStretchOfTime tests that noun against the lexicon. The helpers only read the sentence; the one
 * change is the final deletion.
 */
#include "module/rules_ru_de/russian_object_before_span.h"

#include <cctype>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

namespace lexicon = ru_de::lexicon;

// Readings with a WordSpan of 0 are skipped, so their entries are never looked at.
bool AnyReadingOfClass(Sentence &sn, int w, WordClass c) {
  for (const TReading *r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    if (r->WordSpan != 0 && SubclassIs(EntryOf(r, 1), c))
      return true;
  return false;
}

// Word w counts the noun after it: a number in digits or in words, or a word
// of quantity or of span_quantifiers (весь, каждый).
bool CountsAGroup(Sentence &sn, int w) {
  const std::string_view source = SourceOf(sn, w);
  // A leading digit decides alone, as in 5 минут, without looking at readings.
  if (!source.empty() &&
      std::isdigit(static_cast<unsigned char>(source[0])) != 0)
    return true;
  const platform::String255 plain = GetRussianSourceWord(sn, w);
  if (IsQuantityWord(plain.view()) ||
      lexicon::kSpanQuantifiers.Contains(plain.view()))
    return true;
  for (const TReading *r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    // A reading with span 0 has no entry to ask, so it is treated as null and skipped.
    const TReadingEntry *e = r->WordSpan == 0 ? nullptr : EntryOf(r, 1);
    if (e != nullptr &&
        (e->SourceAdjectiveKind() == AdjectiveKind::CountingNumeral ||
         e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral))
      return true;
  }
  return false;
}

// The noun a counting word at w opens, over further counting words and
// adjectives (три долгих часа); 0 when none follows.
int CountedNoun(Sentence &sn, int w) {
  int n = w + 1;
  // Stops at the first word with a noun reading, even if that word also counts. Example: called at
  // три in три долгих часа, n starts at долгих, steps past it as an adjective and stops at часа.
  while (
      n < sn.WordCount && !AnyReadingOfClass(sn, n, WordClass::Noun) &&
      (CountsAGroup(sn, n) || AnyReadingOfClass(sn, n, WordClass::Adjective)))
    ++n;
  // Word WordCount itself is never returned; running off the end yields 0, which the caller reads
  // as no noun.
  return n < sn.WordCount ? n : 0;
}

bool IsStretchOfTime(Sentence &sn, int n) {
  for (const TReading *r = FirstReadingOf(sn, n); r != nullptr; r = r->Next) {
    const TReadingEntry *e = r->WordSpan == 0 ? nullptr : EntryOf(r, 1);
    // The test is on the entry's Form: Sekunde or Tag can match, Haus in два дома does not.
    if (SubclassIs(e, WordClass::Noun) &&
        lexicon::kStretchesOfTime.Contains(e->Form.view()))
      return true;
  }
  return false;
}

} // namespace

void ObjectBeforeCountedSpan(Sentence &sn, int w) {
  // w must have a verb before it and room for a counting word after it, and it must read both as
  // an adjective and as a noun, or there is nothing to choose. Example: in Держите её три секунды,
  // её is w=2, держите is w-1 and три is w+1.
  if (w < 2 || w + 2 > sn.WordCount ||
      !AnyReadingOfClass(sn, w, WordClass::Adjective) ||
      !AnyReadingOfClass(sn, w, WordClass::Noun) ||
      !AnyReadingOfClass(sn, w - 1, WordClass::Verb) ||
      !CountsAGroup(sn, w + 1))
    return;
  const int noun = CountedNoun(sn, w + 1);
  if (noun == 0 || !IsStretchOfTime(sn, noun))
    return;
  // Only the adjective readings go; the noun readings stay as they were.
  DeleteReadingsWithSubclassChar(sn, w, WordClass::Adjective);
}

} // namespace mireld
