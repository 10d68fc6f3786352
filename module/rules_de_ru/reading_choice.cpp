#include "module/rules_de_ru/reading_choice.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

using namespace de_ru;

namespace {


// The first byte of class c's code is member e's whole source code, as the
// query below compares a code it is given.
bool SubclassIsFirstByteOf(const TReadingEntry* e, WordClass c) {
  const platform::ShortString<2> code = CodeOf(c);
  return e->SubclassCode.size() == std::min<std::size_t>(code.size(), 1) &&
         (code.empty() || e->SubclassCode[1] == code[1]);
}

// Word w has readings of both classes. The rules ask it of every word with
// readings of more than one kind: one whose first reading is of neither class
// is answered here as the query answers it, cursor and all, without its setup.
bool Ambiguous(Sentence& sn, int w, WordClass x, WordClass y) {
  const TReading* f = First(sn, w);
  if (f != nullptr && f->Next != nullptr) {
    const TReadingEntry* e = EntryOf(f, 1);
    if (e == nullptr || (!SubclassIsFirstByteOf(e, x) && !SubclassIsFirstByteOf(e, y))) {
      sn.CurReading = f->Next;
      return false;
    }
  }
  return WordHasReadingsWithCodes(sn, 2, w, 1, CodeOf(x).view(), CodeOf(y).view(), "");
}

// Word g opens a group (articles and adjectives, then a noun) whose noun has
// a reading in a case one of the preposition readings of word p governs.
bool GroupMayTakeCaseOf(Sentence& sn, int g, int p) {
  while (g < sn.WordCount && (SubclassIs(WordEntry(sn, g, 1), WordClass::Article) ||
                              SubclassIs(WordEntry(sn, g, 1), WordClass::Adjective)))
    ++g;
  if (!SubclassIs(WordEntry(sn, g, 1), WordClass::Noun)) return false;
  for (TReading* pr = First(sn, p); pr != nullptr; pr = pr->Next) {
    const TReadingEntry* e = EntryAt(pr, 1);
    if (e == nullptr || !SubclassIs(e, WordClass::Preposition)) continue;
    for (TReading* r = First(sn, g); r != nullptr; r = r->Next) {
      const TReadingEntry* x = EntryAt(r, 1);
      for (int k = 1; x != nullptr && k <= x->FeatureCount; ++k)
        if (x->Pair(k).AsCase() == e->SourceGovernedCase()) return true;
    }
  }
  return false;
}

bool IsDeterminerLike(const TReadingEntry* e) { return e != nullptr && e->IsDeterminerLike(); }

// One of the adjective's case and number pairs is one of the noun's (die
// letzten Wochen: the plural nominative both).
bool PairsAgree(const TReadingEntry* a, const TReadingEntry* noun) {
  for (int i = 1; i <= a->FeatureCount && i <= kMaxFeaturePairs; ++i)
    for (int k = 1; k <= noun->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (!a->Pair(i).Blank() && a->Pair(i).Case() == noun->Pair(k).Case() &&
          a->Pair(i).Gender() == noun->Pair(k).Gender())
        return true;
  return false;
}

// A noun follows word w, other adjectives between.
bool NounFollowsAdjectives(Sentence& sn, int w) {
  int n = w + 1;
  while (n < sn.WordCount && SubclassIs(WordEntry(sn, n, 1), WordClass::Adjective)) ++n;
  return SubclassIs(WordEntry(sn, n, 1), WordClass::Noun);
}

// An adjective reading agrees with the noun that follows its adjectives.
bool AdjectiveReadingAgrees(Sentence& sn, int w, const TReading* r) {
  SentenceCursor at{static_cast<std::int16_t>(w + 1), 1};
  for (int guard = 0; guard <= kMaxWords * kMaxEntries && SubclassIs(WordEntry(sn, at), WordClass::Adjective);
       ++guard) {
    if (!at.Next(sn)) return false;
  }
  const TReadingEntry* noun = WordEntry(sn, at);
  if (!SubclassIs(noun, WordClass::Noun)) return false;
  const TReadingEntry* a = EntryAt(const_cast<TReading*>(r), 1);
  if (PairsAgree(a, noun)) return true;
  const Case c = noun->FeatureCount > 0 ? noun->Pair(1).AsCase() : Case::Blank;
  if (a->FormClass == 23) return c == Case::Nominative || c == Case::Accusative;
  if (a->FormClass == 43) return c != Case::Nominative;
  return false;
}

bool IsCopula(Sentence& sn, int v) {
  return InSentence(sn, v) && SubclassIs(WordEntry(sn, v, 1), WordClass::Verb) &&
         lexicon::kCopulaVerbs.Contains(First(sn, v)->BaseText.view());
}

bool EndsItsClause(Sentence& sn, int w) { return EndsClause(sn, w + 1, kClauseBoundary | ClauseEnd::Comma); }

// Word w is the predicate of a copula of the rule lexicon's: right after it,
// adverbs passed over (ist sehr heiß); at its clause's end, with the copula
// the clause's verb before it (wird während des Betriebs sehr heiß) or the
// verb that ends a subordinate clause after it (weil der Tee heiß ist).
bool AfterCopula(Sentence& sn, int w) {
  if (EndsItsClause(sn, w + 1) && IsCopula(sn, w + 1)) return true;
  int v = w - 1;
  if (EndsItsClause(sn, w)) {
    while (v > 1 && !EndsClause(sn, v, kClauseBoundary | ClauseEnd::Comma) &&
           !SubclassIs(WordEntry(sn, v, 1), WordClass::Verb))
      --v;
  } else {
    while (v > 1 && SubclassIs(WordEntry(sn, v, 1), WordClass::Adverb)) --v;
  }
  return v >= 1 && IsCopula(sn, v);
}

// One of word w's verb readings is a past participle: with sein or werden
// it makes a perfect or a passive (ist gegangen, wurden verletzt).
bool MayBeParticiple(Sentence& sn, int w) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(r, 1);
    if (SubclassIs(e, WordClass::Verb) &&
        (e->Participle() == ParticipleKind::GeStripped || e->Participle() == ParticipleKind::WithoutGe))
      return true;
  }
  return false;
}

void ChooseAdjectiveOrVerb(Sentence& sn, int w) {
  if (!Ambiguous(sn, w, WordClass::Adjective, WordClass::Verb)) return;
  if (!MayBeParticiple(sn, w) && AfterCopula(sn, w)) {
    KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
    return;
  }
  // No verb stands between a preposition and its noun (im letzten Jahr: the
  // adjective, not letzen's past).
  if (w > 1 && !Ambiguous(sn, w - 1, WordClass::Preposition, WordClass::Adverb) &&
      SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Preposition) && NounFollowsAdjectives(sn, w)) {
    KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
    return;
  }
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (SubclassIs(EntryAt(const_cast<TReading*>(r), 1), WordClass::Adjective) && AdjectiveReadingAgrees(sn, w, r))
      return;
  KeepReadingsOfSubclass(sn, w, WordClass::Verb);
}

void ChooseNounOrPreposition(Sentence& sn, int w) {
  if (!Ambiguous(sn, w, WordClass::Noun, WordClass::Preposition)) return;
  std::int16_t nw = 0, ne = 0, notFound = 1;
  FindFollowingNoun(sn, w, nw, ne, notFound);
  if (notFound != 0) {
    KeepReadingsOfSubclass(sn, w, WordClass::Noun);
    return;
  }
  const TReadingEntry* noun = WordEntry(sn, nw, ne);
  bool governs = false;
  for (TReading* r = First(sn, w); r != nullptr && !governs; r = r->Next) {
    const TReadingEntry* p = EntryAt(r, 1);
    if (!SubclassIs(p, WordClass::Preposition) || p->Code32.empty() || noun == nullptr) continue;
    for (int k = 1; k <= noun->FeatureCount && k <= kMaxFeaturePairs; ++k)
      if (noun->Pair(k).Case() == p->Code32[1]) governs = true;
  }
  KeepReadingsOfSubclass(sn, w, governs ? WordClass::Preposition : WordClass::Noun);
}

void StoreFirstMember(Sentence& sn, int w, std::string_view form, std::string_view key) {
  KeepFirstReading(sn, w);
  TReading* r = First(sn, w);
  StoreRussianForm(sn, w, 1, r, form);
  if (TReadingEntry* e = EntryAt(r, 1)) e->InflKey1 = key;
}

// A word that is a preposition and a conjunction (während, seit) first in
// its sentence or after a comma opens a clause where a subject pronoun
// follows it or a verb ends the stretch up to the next comma: während die
// Eltern kochen → пока; während des Essens, die ich seit Jahren nicht
// gesehen habe, bis wann die Zahlung erfolgen muss keep the preposition.
bool HasReadingOfSubclass(Sentence& sn, int w, WordClass c) {
  for (TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (SubclassIs(EntryAt(r, 1), c)) return true;
  return false;
}

void ChooseConjunctionOrPreposition(Sentence& sn, int w) {
  if (!HasReadingOfSubclass(sn, w, WordClass::Conjunction) || !HasReadingOfSubclass(sn, w, WordClass::Preposition))
    return;
  int end = w + 1;
  while (end < sn.WordCount && !SourceIs(sn, end, ",")) ++end;
  // bis wann, seit wann: the question word is the preposition's object.
  bool beforeQuestionWord = false;
  if (w < sn.WordCount)
    for (std::string_view q : de_ru::words::kQuestionWords)
      beforeQuestionWord = beforeQuestionWord || LowerSourceWord(sn, w + 1) == q;
  const bool opens = (w == 1 || SourceIs(sn, w - 1, ",")) && !beforeQuestionWord;
  // First in a sentence with no comma, the stretch is the whole sentence,
  // whose verb ends it as a main clause's may (Bis Freitag muss die
  // Rechnung bezahlt werden); a clause it opens needs one after it.
  const bool wholeSentence = w == 1 && !SourceIs(sn, end, ",");
  const bool clause = opens && (SubjectPronounPerson(sn, w + 1).Found() ||
                                (!wholeSentence && end - 1 > w + 1 &&
                                 SubclassIs(WordEntry(sn, end - 1, 1), WordClass::Verb)));
  if (clause) KeepReadingsOfSubclass(sn, w, WordClass::Conjunction);
  else DeleteReadingsWithSubclassChar(sn, w, WordClass::Conjunction);
}

// Ich danke Ihnen, Ich bitte Sie um Hilfe: right after a subject pronoun
// that opens the sentence or follows a comma stands the finite verb of a
// main clause, so a word that is a particle and a verb is the verb there
// (danke, bitte: благодарю, прошу; not спасибо, пожалуйста).
void VerbAfterOpeningPronoun(Sentence& sn, int w) {
  if (w < 2 || (w > 2 && !SourceIs(sn, w - 2, ",")) || !Ambiguous(sn, w, WordClass::Verb, WordClass::Adverb)) return;
  if (SubjectPronounPerson(sn, w - 1).Found()) KeepReadingsOfSubclass(sn, w, WordClass::Verb);
}

// No verb follows a preposition: a number word that a verb's form shares
// (sieben, acht) is the number there (um sieben → в семь, not вокруг
// просеивать; gegen acht, nach sieben Tagen).
bool IsNumberWord(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Adjective) &&
         (e->SourceAdjectiveKind() == AdjectiveKind::Numeral || e->TargetAdjectiveKind() == AdjectiveKind::TargetNumeral);
}

void NumberAfterPreposition(Sentence& sn, int w) {
  if (w < 2 || !HasReadingOfSubclass(sn, w - 1, WordClass::Preposition) ||
      !HasReadingOfSubclass(sn, w, WordClass::Verb))
    return;
  bool number = false;
  for (TReading* r = First(sn, w); r != nullptr && !number; r = r->Next) number = IsNumberWord(EntryAt(r, 1));
  if (number) KeepReadingsOfSubclass(sn, w, WordClass::Adjective);
}

}  // namespace

void ChooseGermanReadings(Sentence& sn, int w) {
  if (!InSentence(sn, w)) return;
  if (w == 1 && BaseIs(sn, 1, kPoliteIhr) && Ambiguous(sn, 1, WordClass::Adjective, WordClass::Noun)) {
    const TReadingEntry* next = WordEntry(sn, 2, 1);
    if (next != nullptr && !SubclassIs(next, WordClass::Adjective) && !SubclassIs(next, WordClass::Noun) &&
        !SubclassIs(next, WordClass::PronounAdjective))
      DeleteReadingsWithSubclassChar(sn, 1, WordClass::Adjective);
  }
  bool skipArticleRules = false;
  if (w > 1 && ReadingCountOf(sn, w) > 1 && Ambiguous(sn, w, WordClass::Article, WordClass::RelativePronoun)) {
    DeleteReadingsWithSubclassChar(sn, w, SourceIs(sn, w - 1, ",") ? WordClass::Article : WordClass::RelativePronoun);
    skipArticleRules = true;
  }
  if (!skipArticleRules && ReadingCountOf(sn, w) > 1 && Ambiguous(sn, w, WordClass::Article, WordClass::Adjective)) {
    const TReadingEntry* next = WordEntry(sn, w + 1, 1);
    if (SubclassIs(next, WordClass::Adjective) && IsDeterminerLike(next)) {
      DeleteReadingsWithSubclassChar(sn, w, WordClass::Article);
      skipArticleRules = true;
    }
  }
  if (!skipArticleRules && ReadingCountOf(sn, w) > 1 &&
      Ambiguous(sn, w, WordClass::Verb, WordClass::PronounAdjective) &&
      SubclassIs(WordEntry(sn, w + 1, 1), WordClass::Article))
    DeleteReadingsWithSubclassChar(sn, w, WordClass::PronounAdjective);
  // Before a number an adjective without an ending says about how many: the
  // adverb (rund 5000 Wohnungen → примерно, not круглых).
  if (ReadingCountOf(sn, w) > 1 && Ambiguous(sn, w, WordClass::Adjective, WordClass::Adverb)) {
    const TReadingEntry* next = WordEntry(sn, w + 1, 1);
    if (SubclassIs(next, WordClass::Numeral) ||
        (SubclassIs(next, WordClass::Adjective) && next->SourceAdjectiveKind() == AdjectiveKind::Numeral))
      DeleteReadingsWithSubclassChar(sn, w, WordClass::Adjective);
  }
  // Before an article or a noun an adjective would carry an ending: a word
  // without one that may be a preposition is it, where the noun after it
  // may be in a case of the preposition's (laut der Regierung, laut
  // Polizei).
  if (ReadingCountOf(sn, w) > 1 && Ambiguous(sn, w, WordClass::Adjective, WordClass::Preposition) &&
      GroupMayTakeCaseOf(sn, w + 1, w))
    DeleteReadingsWithSubclassChar(sn, w, WordClass::Adjective);
  if (w > 1 && BaseIs(sn, w, kDir) && BaseIs(sn, w - 1, kMit)) StoreFirstMember(sn, w, kTyStem, kTyKey);
  if (w > 1 && SourceIs(sn, w, kPoliteSie) && BaseIs(sn, w - 1, kAn)) StoreFirstMember(sn, w, kVyStemCap, kVyKey);

  bool toAdjectiveRule = false;
  if (w == 1 && ReadingCountOf(sn, 1) > 1 && HasEntryWithSubclass(sn, 1, WordClass::Article) &&
      HasEntryWithSubclass(sn, 1, WordClass::RelativePronoun)) {
    DeleteReadingsWithSubclassChar(sn, 1, WordClass::RelativePronoun);
    toAdjectiveRule = true;
  }
  if (!toAdjectiveRule && w > 1 && ReadingCountOf(sn, w) > 1 && SourceIs(sn, w, kPoliteSie)) {
    TReading* r = First(sn, w);
    while (r != nullptr) {
      const TReadingEntry* e = EntryAt(r, 1);
      bool polite = e != nullptr && (e->Form.view() == kVyStem.view() || e->Form.view() == kVyStemCap.view());
      if (polite || SlotAt(sn, w).ReadingCount <= 1) {
        r = r->Next;
      } else {
        DeleteReading(sn, w, r);
      }
    }
    toAdjectiveRule = true;
  }
  if (!toAdjectiveRule && w == 1 && Ambiguous(sn, 1, WordClass::Noun, WordClass::Verb) && SourceIs(sn, 2, kPoliteSie)) {
    static constexpr std::string_view kInfinitiveEnding = "n";
    const TReadingEntry* e = WordEntry(sn, 1, 1);
    std::string_view src = First(sn, 1)->SourceText.view();
    if ((e->FormClass == 43 || e->FormClass == 45) || src.ends_with(kInfinitiveEnding))
      KeepReadingsOfSubclass(sn, 1, WordClass::Verb);
  }
  VerbAfterOpeningPronoun(sn, w);
  NumberAfterPreposition(sn, w);
  ChooseAdjectiveOrVerb(sn, w);
  ChooseNounOrPreposition(sn, w);
  ChooseConjunctionOrPreposition(sn, w);
}

}  // namespace mireld
