#include "module/rules_ru_de/german_articles.h"

#include <algorithm>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/russian_noun_readings.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;
using namespace german_generation;

namespace {

namespace lexicon = ru_de::lexicon;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The word of нет or не that the possessive haben at `verb` left before its
// clause's mark (a comma or the sentence's end); 0 when it says nothing is had.
int ParkedNegation(Sentence& sn, int verb) {
  int end = verb + 1;
  while (end < sn.WordCount && SourceOf(sn, end) != ",") ++end;
  for (int w = end - 1; w > verb && SubIsZero(sn, w, 1); --w)
    if (GetRussianSourceWord(sn, w) == kNet.view() || GetRussianSourceWord(sn, w) == kNe.view()) return w;
  return 0;
}

// The first accusative noun group after word `verb`, outside prepositional
// phrases: its first word, and its noun in `noun`; 0 when there is none.
int AccusativeGroupAfter(Sentence& sn, int verb, int& noun) {
  for (int n = verb + 1; n < sn.WordCount; ++n) {
    if (SourceOf(sn, n) == ",") return 0;
    if (!WordClassIs(sn, n, 1, WordClass::Noun) || CaseAt(sn, n, 1) != Case::Accusative) continue;
    int first = n;
    while (first - 1 > verb && WordClassIs(sn, first - 1, 1, WordClass::Adjective)) --first;
    if (WordClassIs(sn, first - 1, 1, WordClass::Preposition)) continue;
    noun = n;
    return first;
  }
  return 0;
}

// A German noun of a list, whatever the capital of its first letter.
bool IsListedNoun(const grammar::RuleList& list, std::string_view noun) {
  if (noun.empty()) return false;
  platform::String255 key(noun);
  key[1] = UpCaseGerman(key[1]);
  return list.Contains(key.view());
}


std::string_view WithoutArticle(std::string_view f) {
  const std::size_t space = f.rfind(' ');
  return space == std::string_view::npos ? f : f.substr(space + 1);
}

// What a measure holds (стакан воды), from word w on: a Russian genitive
// right after a noun that the rules gave another German case (after a
// preposition the preposition's case is another matter: до конца → bis zum
// Ende).
bool IsMeasuredAt(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  return w > 1 && WordClassIs(sn, w - 1, 1, WordClass::Noun) && m != nullptr &&
         m->Pair(1).AsCase() == Case::Genitive && m->TargetCase != 0 && !m->TargetCaseIs(Case::Genitive);
}

// An adjective of the measured group that starts at w.
bool InMeasuredGroup(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  return m != nullptr && m->Pair(1).AsCase() == Case::Genitive && m->TargetCase != 0 &&
         !m->TargetCaseIs(Case::Genitive);
}

// The noun group of noun n says which thing it means: a genitive attribute
// or a relative clause follows it, a definite adjective stands in it, or the
// noun came earlier in the sentence.
bool SaysWhichOne(Sentence& sn, int first, int n) {
  const int next = n + 1;
  if (next < sn.WordCount &&
      (WordClassIs(sn, next, 1, WordClass::Noun) || WordClassIs(sn, next, 1, WordClass::Adjective)) &&
      CaseAt(sn, next, 1) == Case::Genitive && !IsMeasuredAt(sn, next))
    return true;
  if (SourceOf(sn, next) == "," && StartsWith(GetRussianSourceWord(sn, next + 1).view(), kKotorStem.view())) return true;
  for (int a = first; a < n; ++a) {
    const platform::String255 form = NormalizeGermanForm(sn, a, WordEntry(sn, a, 1)->Form.view());
    if (IsDefiniteAdjective(WithoutArticle(form.view()))) return true;
  }
  const TReading* noun = FirstReadingOf(sn, n);
  for (int w = 1; w < first; ++w)
    if (WordClassIs(sn, w, 1, WordClass::Noun) && !noun->BaseText.empty() &&
        FirstReadingOf(sn, w)->BaseText == noun->BaseText)
      return true;
  return false;
}

// A не in the clause before word w: the accusative after a negated verb is
// a known thing (Ich habe das Buch nicht gelesen); the unknown one stands in
// the genitive.
bool NegatedClauseBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && SourceOf(sn, x) != ","; --x)
    if (GetRussianSourceWord(sn, x) == kNe.view()) return true;
  return false;
}

// An imperative (person digit 4 of the Russian verb) tells of things at
// hand: Lies das Buch!
bool HasImperative(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w)
    if (WordClassIs(sn, w, 1, WordClass::Verb) && PersonAt(sn, w, 1) == Person::Imperative) return true;
  return false;
}

// The noun group in case c ending at noun n outside a prepositional phrase:
// its first word; 0 when n is no such noun.
int GroupAt(Sentence& sn, int n, Case c) {
  if (!WordClassIs(sn, n, 1, WordClass::Noun) || CaseAt(sn, n, 1) != c) return 0;
  int first = n;
  while (first > 1 && WordClassIs(sn, first - 1, 1, WordClass::Adjective)) --first;
  if (first > 1 && WordClassIs(sn, first - 1, 1, WordClass::Preposition)) return 0;
  // в то время: the pronoun read as an adverb between.
  if (first > 2 && WordClassIs(sn, first - 1, 1, WordClass::Adverb) &&
      WordClassIs(sn, first - 2, 1, WordClass::Preposition))
    return 0;
  return first;
}

// The weak -e of a masculine nominative adjective made strong: guter.
void MasculineStrongEnding(Sentence& sn, int a) {
  const platform::String255 form = NormalizeGermanForm(sn, a, WordEntry(sn, a, 1)->Form.view());
  if (!form.view().ends_with('e')) return;
  platform::String255 masculine = form;
  masculine += "r";
  StoreGermanForm(sn, a, 1, FirstReadingOf(sn, a), masculine.view());
}

// Turns the definite article of the noun group [first, n] into the article of
// a first mention; false when it has none to turn.
bool MakeFirstMention(Sentence& sn, int first, int n, bool negated) {
  TReading* r = FirstReadingOf(sn, first);
  const platform::String255 f = NormalizeGermanForm(sn, first, EntryOf(r, 1)->Form.view());
  const platform::String255 nounForm = NormalizeGermanForm(sn, n, WordEntry(sn, n, 1)->Form.view());
  const std::string_view noun = WithoutArticle(nounForm.view());
  if (IsListedNoun(lexicon::kUniqueNouns, noun)) return false;
  const bool plural = GenderAt(sn, n, 1) == Gender::Plural;
  platform::String255 out;
  if (!FirstMentionArticle(f.view(), plural || (IsListedNoun(lexicon::kMassNouns, noun) && !negated), negated, out)) return false;
  StoreGermanForm(sn, first, 1, r, out.view());
  // Without an article or after ein, the adjective shows the gender: ein
  // neues Auto, ein großer Garten, kaltes Wasser, neue Bücher.
  const std::string_view article = DefiniteArticleOf(f.view());
  const bool strong = plural ? !negated : article == kDas || (article == kDer && CaseAt(sn, n, 1) == Case::Nominative);
  for (int a = first; a < n && strong; ++a) {
    if (article == kDer && !plural) {
      MasculineStrongEnding(sn, a);
      continue;
    }
    StrongAdjectiveEnding(sn, a, plural);
  }
  return true;
}

}  // namespace

// A form of sein or werden, the copula German writes before a predicate
// noun: ist, war, wäre, wird, ist geworden.
bool IsCopulaForm(std::string_view form) {
  const std::size_t blank = form.find(' ');
  const std::string_view head = form.substr(0, blank);
  for (std::string_view c : kCopulaForms)
    if (head == c) {
      const std::string_view rest = blank == std::string_view::npos ? std::string_view() : form.substr(blank + 1);
      // The future of werden too: Er wird Ingenieur werden.
      return rest.empty() || rest == kGewesen || rest == kGeworden || rest == kWerden;
    }
  return false;
}

// The nominative noun group after the copula at word v, over adverbs and
// не: its first word, and its noun in `noun`; 0 when none follows in the
// clause.
int PredicateGroupAfter(Sentence& sn, int v, int& noun) {
  for (int n = v + 1; n < sn.WordCount; ++n) {
    if (SourceOf(sn, n) == "," || SubIsVerb(sn, n, 1)) return 0;
    // A prepositional phrase between: Die Lüge ist für ihn ein Spiel.
    if (WordClassIs(sn, n, 1, WordClass::Preposition)) {
      while (n + 1 < sn.WordCount && !WordClassIs(sn, n + 1, 1, WordClass::Noun)) ++n;
      ++n;
      continue;
    }
    if (!WordClassIs(sn, n, 1, WordClass::Noun)) continue;
    const int first = GroupAt(sn, n, Case::Nominative);
    if (first <= v) return 0;
    noun = n;
    return first;
  }
  return 0;
}

namespace {

// A subject before the copula at word v in its clause, so that the noun
// after it is the predicate (not so in Wo ist das Haus?).
bool SubjectBefore(Sentence& sn, int v) {
  for (int x = v - 1; x >= 1 && SourceOf(sn, x) != ","; --x) {
    if (SourceOf(sn, x) == kEto.view() || SourceOf(sn, x) == kEtoCap.view()) return true;
    // A subject pronoun has no case pairs: Он был учителем → Er war ein Lehrer.
    if (rules_ru::SubjectPronounAt(sn, x) != nullptr) return true;
    if (WordClassIs(sn, x, 1, WordClass::Noun) &&
        (CaseAt(sn, x, 1) == Case::Nominative || CaseAt(sn, x, 1) == Case::Blank))
      return true;
  }
  return false;
}

// A name right after the noun, or a word the dictionary lacks, is its owner
// (der Hund Kens): the article stays.
bool NameAfter(Sentence& sn, int noun) {
  if (noun + 1 >= sn.WordCount) return false;
  const TWordSlot* slot = WordAt(sn, noun + 1);
  const TReading* r = FirstReadingOf(sn, noun + 1);
  return (slot != nullptr && slot->CapCode == 1) || (r != nullptr && r->WordSpan == 0);
}

// не right before the copula, or нет/не parked on it: kein.
// The не that negates the copula at v: before a written one (не был), after
// one the copula steps supplied, adverbs between (Он уже не ребёнок → Er ist
// schon kein Kind); 0 for none.
int NegationOfCopula(Sentence& sn, int v, int first) {
  if (v > 1 && GetRussianSourceWord(sn, v - 1) == kNe.view()) return v - 1;
  for (int w = v + 1; w < first && EntryCountOf(sn, w) == 1 && WordClassIs(sn, w, 1, WordClass::Adverb); ++w)
    if (SourceOf(sn, w) == kNe.view()) return w;
  return 0;
}

}  // namespace

// An adjective of the list, with or without its ending.
bool IsListedAdjective(const grammar::RuleList& list, std::string_view form) {
  if (list.Contains(form)) return true;
  for (std::string_view ending : kAdjectiveEndings)
    if (form.size() > ending.size() && form.ends_with(ending) && list.Contains(form.substr(0, form.size() - ending.size())))
      return true;
  return false;
}

bool IsDefiniteAdjective(std::string_view form) { return IsListedAdjective(lexicon::kDefiniteAdjectives, form); }

bool FirstMentionArticle(std::string_view f, bool plural, bool negated, platform::String255& out) {
  const std::string_view article = DefiniteArticleOf(f);
  if (article != kDen && article != kDas && article != kDie && article != kDer) return false;
  // A Russian plural that German has in the singular (деньги, Geld) is a
  // mass noun: no article, or kein.
  std::string_view written;
  if (plural && article == kDie) written = negated ? kKeine : std::string_view();
  else if (plural && !negated) written = {};
  else if (article == kDen) written = negated ? kKeinen : kEinen;
  else if (article == kDas || article == kDer) written = negated ? kKein : kEin;
  else written = negated ? kKeine : kEine;
  out = written;
  if (!written.empty()) out += ' ';
  out += f.substr(article.size() + 1);
  return true;
}

void StrongAdjectiveEnding(Sentence& sn, int w, bool plural) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* m = EntryOf(r, 1);
    if (m == nullptr) continue;
    platform::String255 form = NormalizeGermanForm(sn, w, m->Form.view());
    std::string_view f = form.view();
    platform::String255 strong(f);
    if (plural && f.size() > 2 && f.ends_with(kEndingEn)) strong = f.substr(0, f.size() - 1);
    else if (!plural && f.ends_with('e')) strong += "s";
    else continue;
    StoreGermanForm(sn, w, 1, r, strong.view());
  }
}

namespace {

// What the haben at `verb` says is had, in its own clause.
void FirstMentionOfWhatIsHadAt(Sentence& sn, int verb) {
  const int negation = ParkedNegation(sn, verb);
  int noun = 0;
  const int first = AccusativeGroupAfter(sn, verb, noun);
  TReading* r = first == 0 ? nullptr : FirstReadingOf(sn, first);
  TReadingEntry* m = r == nullptr ? nullptr : EntryOf(r, 1);
  const bool plural = noun != 0 && GenderAt(sn, noun, 1) == Gender::Plural;
  const platform::String255 nounForm = noun == 0 ? platform::String255() : NormalizeGermanForm(sn, noun, WordEntry(sn, noun, 1)->Form.view());
  const bool mass = negation == 0 && IsListedNoun(lexicon::kMassNouns, WithoutArticle(nounForm.view()));
  platform::String255 out;
  if (m == nullptr ||
      !FirstMentionArticle(NormalizeGermanForm(sn, first, m->Form.view()).view(), plural || mass, negation != 0, out)) {
    if (negation != 0) StoreGermanForm(sn, negation, 1, FirstReadingOf(sn, negation), kNicht);
    return;
  }
  StoreGermanForm(sn, first, 1, r, out.view());
  const bool einWithoutEnding = OpensWithArticle(out.view(), kEin) || OpensWithArticle(out.view(), kKein);
  if (first < noun && ((plural && negation == 0) || einWithoutEnding)) StrongAdjectiveEnding(sn, first, plural);
}

}  // namespace

// What у X есть says someone has is a first mention: "У меня есть книга" →
// "Ich habe ein Buch"; "У меня нет книги" → "Ich habe kein Buch". Without an
// article to turn (dein Buch), the negation is nicht.
void FirstMentionOfWhatIsHad(Sentence& sn) {
  // The haben keeps the source text of у, capital and all.
  for (int w = 1; w < sn.WordCount; ++w)
    if ((SourceOf(sn, w) == kU.view() || SourceOf(sn, w) == kUCap.view()) && WordClassIs(sn, w, 1, WordClass::Verb))
      FirstMentionOfWhatIsHadAt(sn, w);
}

void FirstMentionOfObject(Sentence& sn) {
  if (HasImperative(sn)) return;
  for (int n = 1; n < sn.WordCount; ++n) {
    const int first = GroupAt(sn, n, Case::Accusative);
    if (first == 0 || SaysWhichOne(sn, first, n) || NegatedClauseBefore(sn, first)) continue;
    MakeFirstMention(sn, first, n, false);
  }
}

namespace {

// A noun alone that synthesis wrote without an article (after a dative
// pronoun: mir Geld) takes the accusative of kein by its German gender.
bool KeinBeforeBareNoun(Sentence& sn, int first, int n) {
  TReading* r = FirstReadingOf(sn, n);
  const TReadingEntry* m = WordEntry(sn, n, 1);
  if (first != n || r == nullptr || r->ListedName) return false;
  // The form as stored: the noun keeps its capital.
  const platform::String255 form(m->Form.view());
  if (form.empty() || form.view().find(' ') != std::string_view::npos) return false;
  std::string_view kein;
  switch (m->NounGender()) {
    case Gender::Masculine: kein = kKeinen; break;
    case Gender::Neuter: kein = kKein; break;
    case Gender::Feminine:
    case Gender::Plural: kein = kKeine; break;
    default: return false;
  }
  platform::String255 out(kein);
  out += ' ';
  out += form.view();
  StoreGermanForm(sn, n, 1, r, out.view());
  return true;
}

}  // namespace

void KeinForGenitiveOfNegation(Sentence& sn) {
  for (int n = 2; n < sn.WordCount; ++n) {
    const TReadingEntry* m = WordEntry(sn, n, 1);
    if (!WordClassIs(sn, n, 1, WordClass::Noun) || CaseAt(sn, n, 1) != Case::Genitive ||
        m->TargetCase != static_cast<char>(Case::Accusative))
      continue;
    // A personal pronoun takes no kein (Мне не хотелось его обижать → ihn
    // nicht).
    if (IsObjectPronoun(SourceOf(sn, n))) continue;
    int first = n;
    while (first > 1 && WordClassIs(sn, first - 1, 1, WordClass::Adjective)) --first;
    // Over adverbs and an object pronoun (dir) back to the verb.
    int v = first - 1;
    while (v > 1 && (WordClassIs(sn, v, 1, WordClass::Adverb) ||
                     (WordClassIs(sn, v, 1, WordClass::Noun) && CaseAt(sn, v, 1) != Case::Genitive)))
      --v;
    if (v < 2 || !WordClassIs(sn, v, 1, WordClass::Verb) || EntryCountOf(sn, v - 1) != 1 ||
        (SourceOf(sn, v - 1) != kNe.view() && SourceOf(sn, v - 1) != kNeCap.view()))
      continue;
    // kein says the negation: the nicht of не goes.
    if (MakeFirstMention(sn, first, n, true) || KeinBeforeBareNoun(sn, first, n)) WordEntry(sn, v - 1, 1)->Form = "*";
  }
}

namespace {

// The verb of the clause before word `first`, with не right before it: the
// не's word; 0 when the clause has no such verb there.
int NegationOfVerbBefore(Sentence& sn, int first) {
  for (int v = first - 1; v > 1 && SourceOf(sn, v) != ","; --v) {
    if (!WordClassIs(sn, v, 1, WordClass::Verb)) continue;
    const bool ne = EntryCountOf(sn, v - 1) == 1 && GetRussianSourceWord(sn, v - 1) == kNe.view();
    return ne ? v - 1 : 0;
  }
  return 0;
}

// The object group whose noun is n: in the accusative, or after an
// imperative, which has no subject, in a nominative the analysis chose for a
// form both cases share (тяжёлые предметы) and whose German form is the
// accusative's too (not der); 0 when n is no such noun.
int ObjectGroupAt(Sentence& sn, int n) {
  if (const int first = GroupAt(sn, n, Case::Accusative); first != 0) return first;
  const int first = GroupAt(sn, n, Case::Nominative);
  if (first < 2 || !HasImperative(sn)) return 0;
  const platform::String255 f = NormalizeGermanForm(sn, first, WordEntry(sn, first, 1)->Form.view());
  return DefiniteArticleOf(f.view()) == kDer ? 0 : first;
}

// Whether some word of the sentence is не right before a verb.
bool HasNegatedVerb(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w)
    if (WordClassIs(sn, w + 1, 1, WordClass::Verb) && GetRussianSourceWord(sn, w) == kNe.view()) return true;
  return false;
}

}  // namespace

void KeinForNegatedKind(Sentence& sn) {
  if (!HasNegatedVerb(sn)) return;
  for (int n = 2; n < sn.WordCount; ++n) {
    // Only after a negated verb: the group's forms are looked at last.
    const int any = std::max(GroupAt(sn, n, Case::Accusative), GroupAt(sn, n, Case::Nominative));
    if (any < 2 || NegationOfVerbBefore(sn, any) == 0) continue;
    const int first = ObjectGroupAt(sn, n);
    if (first < 2) continue;
    const platform::String255 nounForm = NormalizeGermanForm(sn, n, WordEntry(sn, n, 1)->Form.view());
    // A plural German writes as one too (die schweren): not das abrasive
    // Mittel, a plural synthesis took for a singular.
    const platform::String255 groupForm = NormalizeGermanForm(sn, first, WordEntry(sn, first, 1)->Form.view());
    const bool plural = GenderAt(sn, n, 1) == Gender::Plural && DefiniteArticleOf(groupForm.view()) == kDie;
    const bool kind = (plural && first < n) || IsListedNoun(lexicon::kMassNouns, WithoutArticle(nounForm.view()));
    if (!kind || SaysWhichOne(sn, first, n)) continue;
    // kein says the negation: the nicht of не goes.
    if (MakeFirstMention(sn, first, n, true)) WordEntry(sn, NegationOfVerbBefore(sn, first), 1)->Form = "*";
  }
}

void FirstMentionOfWhatIs(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    const std::string_view src = SourceOf(sn, w);
    // не было, не будет of absence: their не reads as нет (NotBeingIsAbsence).
    const bool notBeing = w > 1 && !WordClassIs(sn, w - 1, 1, WordClass::Verb) && SourceOf(sn, w - 1) == kNet.view();
    if (!WordClassIs(sn, w, 1, WordClass::Verb) ||
        (src != kEst.view() && src != kEstCap.view() && src != kNet.view() && !notBeing))
      continue;
    int from = w, to = w;
    while (from > 1 && SourceOf(sn, from - 1) != ",") --from;
    while (to + 1 < sn.WordCount && SourceOf(sn, to + 1) != ",") ++to;
    for (int n = from; n <= to; ++n) {
      const int first = GroupAt(sn, n, Case::Nominative);
      if (first == 0 || SaysWhichOne(sn, first, n) || !MakeFirstMention(sn, first, n, src == kNet.view() || notBeing))
        continue;
      // kein says the negation: the nicht of не goes.
      if (notBeing) WordEntry(sn, w - 1, 1)->Form = "*";
    }
  }
}

bool IsCopulaVerbAt(Sentence& sn, int v) {
  const TReadingEntry* m = WordEntry(sn, v, 1);
  // Asked of every verb: one whose plain form cannot begin as a copula does
  // is passed without making it.
  static const FirstBytes kFirst = FirstBytesOf(kCopulaForms);
  return m != nullptr && WordClassIs(sn, v, 1, WordClass::Verb) && GermanPlainFormMayBeginWithAny(m->Form.view(), kFirst) &&
         IsCopulaForm(NormalizeGermanForm(sn, v, m->Form.view()).view());
}

void FirstMentionOfPredicate(Sentence& sn) {
  for (int v = 1; v < sn.WordCount; ++v) {
    if (!IsCopulaVerbAt(sn, v)) continue;
    int noun = 0;
    const int first = PredicateGroupAfter(sn, v, noun);
    if (first == 0 || !SubjectBefore(sn, v) || SaysWhichOne(sn, first, noun) || NameAfter(sn, noun)) continue;
    const int negation = NegationOfCopula(sn, v, first);
    // kein says the negation: the nicht of не goes.
    if (MakeFirstMention(sn, first, noun, negation != 0) && negation != 0) {
      TReadingEntry* ne = WordEntry(sn, negation, 1);
      if (ne != nullptr) ne->Form = "*";
    }
  }
}


namespace {

// The strong ending of an adjective that the definite article `article`
// gave the weak one in case c: das kalte → kaltes, der heiße → heißer, dem
// kalten → kaltem, der (dative) frischen → frischer; the plural's -en → -e.
void StrongEndingAfter(Sentence& sn, int a, std::string_view article, Case c) {
  if (article == kDas) return StrongAdjectiveEnding(sn, a, false);
  if (article == kDie && c != Case::Nominative && c != Case::Accusative) return;
  for (TReading* r = FirstReadingOf(sn, a); r != nullptr; r = r->Next) {
    TReadingEntry* m = EntryOf(r, 1);
    if (m == nullptr) continue;
    platform::String255 form = NormalizeGermanForm(sn, a, m->Form.view());
    std::string_view f = form.view();
    platform::String255 strong(f);
    if (article == kDer && c == Case::Nominative && f.ends_with('e')) strong += "r";
    else if (article == kDem && f.ends_with(kEndingEn)) strong[strong.size()] = 'm';
    else if (article == kDer && c == Case::Dative && f.ends_with(kEndingEn)) strong[strong.size()] = 'r';
    else if (article == kDie && f.ends_with(kEndingEn)) strong = f.substr(0, f.size() - 1);
    else continue;
    StoreGermanForm(sn, a, 1, r, strong.view());
  }
}

// The group from word w to its noun loses the definite article its first
// word was written with; its adjectives take the strong ending.
void DropDefiniteArticle(Sentence& sn, int w, int noun) {
  const Case c = static_cast<Case>(WordEntry(sn, noun, 1)->TargetCase);
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* m = EntryOf(r, 1);
    if (m == nullptr) continue;
    platform::String255 form = NormalizeGermanForm(sn, w, m->Form.view());
    const std::string_view article = DefiniteArticleOf(form.view());
    if (article.empty()) continue;
    StoreGermanForm(sn, w, 1, r, form.view().substr(article.size() + 1));
    if (r == FirstReadingOf(sn, w)) {
      for (int a = w; a < noun; ++a) StrongEndingAfter(sn, a, article, c);
    }
  }
}

}  // namespace

void MeasuredGroupWithoutArticle(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (!IsMeasuredAt(sn, w)) continue;
    int noun = w;
    while (noun < sn.WordCount && WordClassIs(sn, noun, 1, WordClass::Adjective) && InMeasuredGroup(sn, noun + 1)) ++noun;
    if (!WordClassIs(sn, noun, 1, WordClass::Noun)) continue;
    DropDefiniteArticle(sn, w, noun);
    w = noun;
  }
}

void SalutationWithoutArticle(Sentence& sn) {
  if (!IsSalutationAt(sn, 1) || !WordClassIs(sn, 1, 1, WordClass::Adjective)) return;
  const platform::String255 form = NormalizeGermanForm(sn, 1, WordEntry(sn, 1, 1)->Form.view());
  if (IsListedAdjective(lexicon::kSalutationAdjectives, WithoutArticle(form.view()))) DropDefiniteArticle(sn, 1, 2);
}

void NoArticleAfterOhne(Sentence& sn) {
  for (int p = 1; p + 1 < sn.WordCount; ++p) {
    if (GetRussianSourceWord(sn, p) != kBez.view() || !WordClassIs(sn, p, 1, WordClass::Preposition)) continue;
    int noun = p + 1;
    while (noun < sn.WordCount && WordClassIs(sn, noun, 1, WordClass::Adjective)) ++noun;
    if (noun < sn.WordCount && WordClassIs(sn, noun, 1, WordClass::Noun) && !SaysWhichOne(sn, p + 1, noun))
      DropDefiniteArticle(sn, p + 1, noun);
  }
}

// A numeral that counts from two: a member of class a (or a Russian noun of
// number, тысяча) marked as a numeral, other than ein.
bool CountsMany(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (m == nullptr || m->TargetAdjectiveKind() != AdjectiveKind::TargetNumeral) return false;
  return !StartsWith(NormalizeGermanForm(sn, w, m->Form.view()).view(), kEin);
}

void StrongAdjectivesAfterNumeral(Sentence& sn) {
  for (int w = 1; w + 2 < sn.WordCount; ++w) {
    if (!CountsMany(sn, w)) continue;
    int noun = w + 1;
    while (noun < sn.WordCount && WordClassIs(sn, noun, 1, WordClass::Adjective)) ++noun;
    const TReadingEntry* n = WordEntry(sn, noun, 1);
    if (noun == w + 1 || n == nullptr || !WordClassIs(sn, noun, 1, WordClass::Noun) || n->TargetCaseIs(Case::Dative)) continue;
    for (int a = w + 1; a < noun; ++a) StrongAdjectiveEnding(sn, a, true);
  }
}

namespace {

bool IsEinWordWithoutEnding(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  if (m == nullptr) return false;
  // Asked of every word: one whose plain form cannot begin as any of the
  // list's does is passed without making it.
  static const FirstBytes kFirst = FirstBytesOf(kEinWordsWithoutEnding);
  if (!GermanPlainFormMayBeginWithAny(m->Form.view(), kFirst)) return false;
  const platform::String255 form = NormalizeGermanForm(sn, w, m->Form.view());
  for (std::string_view d : kEinWordsWithoutEnding)
    if (form.view() == d) return true;
  return false;
}

}  // namespace

void StrongEndingAfterEinWord(Sentence& sn) {
  for (int w = 1; w + 2 < sn.WordCount; ++w) {
    if (!IsEinWordWithoutEnding(sn, w)) continue;
    int noun = w + 1;
    while (noun < sn.WordCount && WordClassIs(sn, noun, 1, WordClass::Adjective)) ++noun;
    const TReadingEntry* n = WordEntry(sn, noun, 1);
    if (noun == w + 1 || n == nullptr || !WordClassIs(sn, noun, 1, WordClass::Noun)) continue;
    const Gender gender = n->NounGender();
    for (int a = w + 1; a < noun; ++a) {
      if (gender == Gender::Neuter) {
        StrongAdjectiveEnding(sn, a, false);
        continue;
      }
      if (gender == Gender::Masculine) MasculineStrongEnding(sn, a);
    }
    w = noun;
  }
}

}  // namespace mireld
