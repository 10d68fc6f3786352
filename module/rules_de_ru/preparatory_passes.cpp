#include "module/rules_de_ru/preparatory_passes.h"

#include <cstdint>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/model/reading_queries.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/clause_passes.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

using namespace de_ru;

namespace {

bool IsInfinitiveClass(const TReadingEntry* e) { return e->FormClass == 43 || e->FormClass == 45; }

// "zufolge" after a noun group goes in front of the group.
bool MoveZufolge(Sentence& sn, int w) {
  if (w <= 1 || !SourceIs(sn, w, kZufolge)) return false;
  SentenceCursor c{static_cast<std::int16_t>(w - 1), LastMemberOf(sn, w - 1)};
  if (!SubclassIs(WordEntry(sn, c), WordClass::Noun)) return true;
  bool atStart = !c.Prev(sn);
  while (!atStart && (SubclassIs(WordEntry(sn, c), WordClass::Adjective) ||
                      SubclassIs(WordEntry(sn, c), WordClass::PronounAdjective))) {
    if (!c.Prev(sn)) { atStart = true; break; }
    if (SubclassIs(WordEntry(sn, c), WordClass::Dash) || SubclassIs(WordEntry(sn, c), WordClass::Conjunction)) {
      if (!c.Prev(sn)) atStart = true;
    }
  }
  if (!atStart && SubclassIs(WordEntry(sn, c), WordClass::Adverb)) {
    if (!c.Prev(sn)) atStart = true;
  }
  if (!atStart && SubclassIs(WordEntry(sn, c), WordClass::Article)) {
    if (!c.Prev(sn)) atStart = true;
  }
  MoveWordLeft(sn, atStart ? std::int16_t{0} : c.word, static_cast<std::int16_t>(w));
  return true;
}

// "sein" before a noun group is the possessive, elsewhere the verb.
bool ChooseSein(Sentence& sn, int w) {
  if (!SourceIs(sn, w, kSein)) return false;
  SentenceCursor c{static_cast<std::int16_t>(w + 1), 1};
  bool more = InSentence(sn, w + 1);
  if (more && SubclassIs(WordEntry(sn, c), WordClass::Adverb)) more = c.Next(sn);
  while (more && (SubclassIs(WordEntry(sn, c), WordClass::Adjective) ||
                  SubclassIs(WordEntry(sn, c), WordClass::PronounAdjective))) {
    more = c.Next(sn);
    if (more && (SubclassIs(WordEntry(sn, c), WordClass::Dash) || SubclassIs(WordEntry(sn, c), WordClass::Conjunction)))
      more = c.Next(sn);
  }
  const bool beforeNoun = more && SubclassIs(WordEntry(sn, c), WordClass::Noun);
  KeepReadingsOfSubclass(sn, w, beforeNoun ? WordClass::Adjective : WordClass::Verb);
  return true;
}

}  // namespace

bool OnPastStem(const TReading* r) { return r->AblautVariants[0] >= 2; }

void GermanSieRules(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    TReading* r = First(sn, w);
    if (r->WordSpan == 0 || !SourceIs(sn, w + 1, kPoliteSie) || OnPastStem(r)) continue;
    for (int m = r->EntryCount; m >= 1; --m) {
      const TReadingEntry* e = EntryAt(r, m);
      if (!SubclassIs(e, WordClass::Verb) || !IsInfinitiveClass(e) || e->Verb() == VerbType::Modal ||
          IsAuxiliaryEntry(sn, w, m))
        continue;
      KeepFirstReading(sn, w + 1);
      TReadingEntry* sie = WordEntry(sn, w + 1, 1);
      if (sie != nullptr) {
        sie->Form.clear();
        sie->SetClasses(WordClass::Adverb);
      }
      for (TReading* x = First(sn, w); x != nullptr; x = x->Next) x->SetMark(WordMark::Imperative);
      break;
    }
  }
}

int ImperativeVerbWord(Sentence& sn) {
  if (sn.WordCount < 2 || !(SourceIs(sn, sn.WordCount, kExclamationMark) || SourceIs(sn, sn.WordCount, kFullStop)))
    return 0;
  const TReading* first = First(sn, 1);
  if (first != nullptr && (first->SourceText.view() == kCapitalBitte || first->SourceText.view() == kBitte) &&
      sn.WordCount > 2)
    return 2;
  return 1;
}

namespace {

// Sei ruhig!, Seid still!, Seien Sie vorsichtig!: the imperative of sein,
// будь and будьте; Sie after it says nothing more. True when the word is one.
bool SeinImperative(Sentence& sn, int v) {
  const TReading* r = First(sn, v);
  if (r == nullptr) return false;
  const std::string_view s = r->SourceText.view();
  const bool singular = s == kCapitalSei || s == kSei;
  if (!singular && s != kCapitalSeid && s != kSeid && s != kCapitalSeien && s != kSeien) return false;
  for (std::string_view subject : {kIch, kDu, kEr, kSie, kEs, kWir, kIhr})
    if (SourceIs(sn, v + 1, subject)) return false;
  WriteFixedWord(sn, v, singular ? kBud.view() : kBudte.view());
  if (SourceIs(sn, v + 1, kPoliteSie)) WriteFixedWord(sn, v + 1, kUnsaidForm);
  return true;
}

}  // namespace

bool SubjectPronounAfter(Sentence& sn, int v) {
  if (!SubjectPronounPerson(sn, v + 1).Found()) return false;
  if (!SourceIs(sn, v + 1, kEs) && !SourceIs(sn, v + 1, kSie)) return true;
  const TReading* r = First(sn, v);
  const TReadingEntry* e = EntryOf(r, 1);
  return !SubclassIs(e, WordClass::Verb) || e->Verb() == VerbType::Modal || OnPastStem(r) ||
         (e->FormClass != 0 && e->FormClass != 23);
}

namespace {

// Verb word v becomes the imperative, unless it is a modal, an auxiliary or
// has a subject pronoun after it. Its Russian verb gets person 4 (number 1,
// or 2 for ihr and Sie), which the synthesis builds as the Russian
// imperative.
void MakeImperative(Sentence& sn, int v) {
  TReading* head = First(sn, v);
  int m = 1;
  while (m <= head->EntryCount && !SubclassIs(EntryAt(head, m), WordClass::Verb)) ++m;
  if (m > head->EntryCount) return;
  const TReadingEntry* verb = EntryAt(head, m);
  if (verb->Verb() == VerbType::Modal || IsAuxiliaryEntry(sn, v, m)) return;
  if (!CodeIs(verb->ClassCode, WordClass::Verb) && !CodeIs(verb->ClassCode, WordClass::ReflexiveVerb)) return;
  // A du- or ihr-imperative after a subordinate clause is marked too; the
  // polite one has Sie after it.
  const bool marked = head->Mark() == WordMark::Imperative;
  const bool polite = marked && SourceIs(sn, v + 1, kPoliteSie);
  char number;
  if (polite) {
    number = '2';
  } else {
    if (SubjectPronounAfter(sn, v)) return;
    // Its es or sie is the object (Gib es mir → Дай его мне).
    if (SourceIs(sn, v + 1, kEs) || SourceIs(sn, v + 1, kSie))
      for (TReading* r = First(sn, v + 1); r != nullptr; r = r->Next)
        if (SubclassIs(EntryOf(r, 1), WordClass::Noun)) SetSingleFeature(r, 1, Case::Accusative);
    const std::int16_t c = verb->FormClass;
    if (c == 0 || c == 23) number = '1';
    else if (c == 37 || c == 38) number = '2';
    else return;
  }
  for (TReading* r = head; r != nullptr; r = r->Next) {
    if (marked) r->SetMark(WordMark::None);
    for (int k = 1; k <= r->EntryCount; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Verb)) continue;
      e->FeaturePairs.fill(FeaturePair{});
      e->Pair(1) = FeaturePair{{'4', number}};
      e->FeatureCount = 1;
    }
  }
}

// A past has no person where the clause passes gave it its number or gender
// (Als ich ankam, schliefen Sie schon).
bool IsPastVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && e->FeatureCount >= 1 && e->Pair(1).PersonIs(Person::None) && !e->Pair(1).Personless();
}

bool OpensClauseAfterComma(Sentence& sn, int w) {
  if (w <= 1 || IsPastVerb(sn, w)) return false;
  if (SourceIs(sn, w - 1, ",")) return true;
  const platform::String255 before = LowerSourceWord(sn, w - 1);
  for (std::string_view c : kClauseJoiners)
    if (before == c) return true;
  return false;
}

// A comma right after a verb of saying opens what is said, no relative
// clause: Der Minister sagte, die Brücke werde ... eröffnet.
bool AfterVerbOfSaying(Sentence& sn, int comma) {
  return comma > 1 && SubclassIs(WordEntry(sn, comma - 1, 1), WordClass::Verb) &&
         de_ru::BaseIn(sn, comma - 1, de_ru::lexicon::kSayingVerbs);
}

}  // namespace

bool OpensWithImperative(Sentence& sn) {
  const int v = ImperativeVerbWord(sn);
  if (v == 0) return false;
  TReading* head = First(sn, v);
  if (head == nullptr || head->WordSpan <= 0) return false;
  // GermanSieRules has read Lesen Sie … as the imperative of Sie.
  if (head->Mark() == WordMark::Imperative) return true;
  if (SubjectPronounAfter(sn, v)) return false;
  const TReadingEntry* e = EntryAt(head, 1);
  if (!SubclassIs(e, WordClass::Verb) || e->Verb() == VerbType::Modal || IsAuxiliaryEntry(sn, v, 1)) return false;
  // The bare stem or the stem in -e: mach, nimm, schließe.
  return e->FormClass == 0 || e->FormClass == 23;
}

// "Lies das Buch!", "Lest!", "Lesen Sie!": a finite verb that opens a
// sentence ending in "!" or ".", with no subject pronoun after it, is the
// imperative.
void GermanImperativeRules(Sentence& sn) {
  const int v = ImperativeVerbWord(sn);
  if (v == 0 || SeinImperative(sn, v)) return;
  MakeImperative(sn, v);
}

void ImperativeAfterClause(Sentence& sn) {
  if (ImperativeVerbWord(sn) == 0) return;
  for (int w = 2; w < sn.WordCount; ++w)
    if (First(sn, w)->Mark() == WordMark::Imperative && OpensClauseAfterComma(sn, w)) MakeImperative(sn, w);
}

void GermanPostpositionRules(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    if (MoveZufolge(sn, w)) continue;
    if (ChooseSein(sn, w)) continue;
    const TReadingEntry* e = WordEntry(sn, w, 1);
    if (w < sn.WordCount - 1 && SubclassIs(e, WordClass::Verb) && e->Verb() == VerbType::Modal &&
        SourceIs(sn, w + 1, kEs))
      MoveWordLeft(sn, static_cast<std::int16_t>(w - 1), static_cast<std::int16_t>(w + 1));
  }
}

void GermanDieRules(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    if (ReadingCountOf(sn, w) <= 1) continue;
    TReading* head = First(sn, w);
    if (HasArticleReading(head) && w < sn.WordCount - 1 && First(sn, w + 1)->WordSpan == 0) {
      PreferArticleReadings(sn, w, head);
      continue;
    }
    if (head->SourceText.view() != kDie) continue;
    SentenceCursor c{static_cast<std::int16_t>(w), 1};
    if (!c.Prev(sn)) {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::RelativePronoun);
    } else if (SubclassIs(WordEntry(sn, c), WordClass::Noun) ||
               (SourceIs(sn, c.word, ",") && !AfterVerbOfSaying(sn, c.word))) {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::Article);
    } else {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::RelativePronoun);
    }
  }
}

}  // namespace mireld
