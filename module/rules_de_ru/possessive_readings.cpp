/*
 * Settles which reading of an ihr form a sentence keeps by deleting the others, always through
 * KeepReadings, so no word ever loses its last reading. The ending forms keep determiner readings.
 * A capitalised Ihr inside the sentence keeps ваш and gets its capital. Ihr opening the sentence
 * before its noun keeps ее when nothing later is polite.
 */
#include "module/rules_de_ru/possessive_readings.h"

#include <cctype>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using de_ru::words::kEe;

namespace {

using de_ru::First;

// Looks only at a reading's first entry. Subclass adjective or article counts as the possessive.
bool IsDeterminer(const TReading* r) {
  const TReadingEntry* e = EntryOf(r, 1);
  return e != nullptr && (SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Article));
}


bool IsIhrWithEnding(std::string_view s) {
  for (std::string_view f : de_ru::words::kIhrWithEnding)
    if (s == f) return true;
  return false;
}

bool IsIhrForm(std::string_view s) { return s == de_ru::words::kIhr || IsIhrWithEnding(s); }

bool StartsUpper(Sentence& sn, int w) {
  const TReading* r = First(sn, w);
  return r != nullptr && !r->SourceText.empty() && IsGermanUpper(r->SourceText[1]);
}

// Drops word w's readings that fail `keep`, unless none passes.
template <class Keep>
void KeepReadings(Sentence& sn, int w, Keep keep) {
  bool any = false;
  // The first pass only asks whether any reading passes, so a word whose readings all fail is left
  // whole rather than emptied.
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) any = any || keep(r);
  if (!any) return;
  TReading* r = First(sn, w);
  while (r != nullptr) {
    if (keep(r)) r = r->Next;
    else DeleteReading(sn, w, r);
  }
}

// Sie, Ihnen or Ihr with a capital somewhere after word 1: the sentence
// speaks to someone.
bool PoliteLater(Sentence& sn) {
  // Starts at word 2 because a capital on word 1 proves nothing, and word 1 is the Ihr that
  // IhrAtStartIsHer is deciding.
  for (int w = 2; w <= sn.WordCount; ++w) {
    if (!StartsUpper(sn, w)) continue;
    const platform::String255 s = LowerSourceWord(sn, w);
    if (s == de_ru::words::kSie || s == de_ru::words::kIhnen || IsIhrForm(s.view())) return true;
  }
  return false;
}

}  // namespace

void IhrWithEndingIsPossessive(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w)
    if (IsIhrWithEnding(LowerSourceWord(sn, w).view())) KeepReadings(sn, w, IsDeterminer);
}

void PoliteIhrInsideSentence(Sentence& sn) {
  for (int w = 2; w <= sn.WordCount; ++w) {
    // A quotation or a sentence within the line starts anew.
    if (!StartsUpper(sn, w) || !IsIhrForm(LowerSourceWord(sn, w).view())) continue;
    const std::string_view before = First(sn, w - 1)->SourceText.view();
    // An empty previous word reads as a space and fails the test. After a letter, a digit or a
    // comma the capital can only be the polite one. After a full stop or another sign the word may
    // open a sentence and is skipped, so gut . Ihre Mutter keeps both readings.
    const char c = before.empty() ? ' ' : before[0];
    if (!(IsGermanUpper(c) || IsGermanLower(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 ||
          before.starts_with(",")))
      continue;
    const auto polite = [](const TReading* r) {
      return IsDeterminer(r) && EntryOf(r, 1)->Form.view() == de_ru::words::kVash.view();
    };
    KeepReadings(sn, w, polite);
    // When no reading had kVash, KeepReadings left them all and this loop rewrites nothing.
    for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
      if (polite(r)) EntryOf(r, 1)->Form = de_ru::words::kVashCapital.view();
  }
}

void IhrAtStartIsHer(Sentence& sn) {
  if (sn.WordCount < 3 || !IsIhrForm(LowerSourceWord(sn, 1).view()) || PoliteLater(sn)) return;
  // Before its noun: an adjective or a noun with its capital follows.
  const TReading* next = First(sn, 2);
  // Ihr seid müde stops here, since seid is neither adjective nor noun, and the pronoun reading
  // stays.
  const bool group = SubclassIs(EntryOf(next, 1), WordClass::Adjective) ||
                     (SubclassIs(EntryOf(next, 1), WordClass::Noun) && StartsUpper(sn, 2));
  if (!group) return;
  KeepReadings(sn, 1, [](const TReading* r) { return IsDeterminer(r) && EntryOf(r, 1)->Form.view() == kEe.view(); });
}

}  // namespace mireld
