#include "module/rules_ru_de/german_clause_plan.h"

#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_forms.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_counted_subject.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_interrupted_clause.h"

namespace mireld {

namespace {

using namespace german_generation;
using namespace rules_ru::words;

constexpr std::string_view kExclamationMark = "!";

bool EndsWithQuestionMark(Sentence& sn) { return SourceOf(sn, sn.WordCount) == "?"; }

// The start of the next clause that a comma and a subordinating conjunction
// open after word `from` (", что ...", ", когда ..."); 0 when none. The clause
// finder gives it only after a clause whose subject and verb it found; the
// subordinate clause needs its verb last all the same (Все знают, что ...).
int NextSubordinateClause(Sentence& sn, int from) {
  for (int w = from + 1; w + 1 < sn.WordCount; ++w)
    if (OpensSubordinateClause(sn, w + 1)) return w + 1;
  return 0;
}

// The conjunction after the first comma that a joining conjunction (и, а,
// но, или) follows after word `from`; 0 when none. Where the clause finder
// saw no second clause there (its verb unknown: Он открыл окно, и в комнату
// влетела птица), the first clause ends at the comma all the same, so that
// its verb bracket closes before it (Er hat das Fenster geöffnet, und ...).
int NextJoinedClause(Sentence& sn, int from) {
  for (int w = from + 1; w + 1 < sn.WordCount; ++w)
    if (SourceOf(sn, w) == "," && JoinsVerbs(GetRussianSourceWord(sn, w + 1).view())) return w + 1;
  return 0;
}

// The next clause's first word after the clause at `start`: the clause
// finder's, else the nearer of a subordinate and a joined clause's. A
// relative clause or another subordinate one before the finder's start still
// ends the clause: the finder looks past it for the next subject and verb
// (Я знаю девушку, которая живёт здесь, но ... → ..., das hier wohnt, aber ...).
int NextClauseStart(Sentence& sn, int start, int found) {
  const int subordinate = NextSubordinateClause(sn, start);
  if (found != 0) return subordinate != 0 && subordinate < found ? subordinate : found;
  const int joined = NextJoinedClause(sn, start);
  if (subordinate == 0 || joined == 0) return subordinate + joined;
  return subordinate < joined ? subordinate : joined;
}

// A question's main clause, also where a subordinate clause follows it (Ты
// знаешь, где он? → Weißt du, wo ...?).
bool QuestionMainClause(Sentence& sn, ClausePlan& p) {
  if (!EndsWithQuestionMark(sn) || p.kind == kClauseSubordinate) return false;
  if (p.next != 0 && !(p.start == 1 && OpensSubordinateClause(sn, p.next))) return false;
  p.type = ClauseType::Question;
  return true;
}

// A subordinate clause: its finite verb last. Without one, a clause that a
// conjunction opens (um zu, ohne zu) is an infinitive clause, its infinitive
// last.
bool VerbLastClause(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseSubordinate) return false;
  if (!IsFiniteVerbMember(sn, p.found.verbWord, p.found.verbMember))
    p.type = ClauseType::Infinitive;
  else
    p.type = OpensRelativeClause(sn, p.start) ? ClauseType::Relative : ClauseType::Subordinate;
  return true;
}

// After an opening subordinate clause or phrase the main clause's finite verb
// comes right after the comma: that clause is its first field.
bool MainAfterOpeningClause(Sentence&, ClausePlan& p) {
  if (p.previousKind != kClauseSubordinate || !p.opening) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::OpeningClause;
  return true;
}

// An object, adverbs or a phrase before the subject: the clause finder's
// anchor ends the first field.
bool FrontedMainClause(Sentence&, ClausePlan& p) {
  if (p.kind != kClauseFronted || p.found.verbWord == 0) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::Fronted;
  return true;
}

// The subject among words first .. verb - 1: the first noun in the
// nominative or personal pronoun (not a possessive: Ihr Gesuch); 0 when none.
int SubjectBefore(Sentence& sn, int first, int verb) {
  for (int w = first; w < verb; ++w)
    if (WordClassIs(sn, w, 1, WordClass::Noun) &&
        (CaseAt(sn, w, 1) == Case::Nominative || IsGermanPersonalPronoun(sn, w)))
      return w;
  return 0;
}

// The first word of the subject's group: the adjectives in the nominative
// before the subject (мой брат, новая программа).
int SubjectGroupStart(Sentence& sn, int subject) {
  int w = subject;
  while (w > 1 && WordClassIs(sn, w - 1, 1, WordClass::Adjective) && CaseAt(sn, w - 1, 1) == Case::Nominative) --w;
  return w;
}

// A word of a phrase that may stand in the first field: a preposition, an
// adverb, a number, a noun or an adjective in an oblique case. An unknown
// word (mostly a name or an adjective the dictionary lacks) may be the
// subject's own.
bool FirstFieldWord(Sentence& sn, int w) {
  if (SourceOf(sn, w) == "," || WordClassIs(sn, w, 1, WordClass::Conjunction)) return false;
  if (SubIsZero(sn, w, 1) || WordClassIs(sn, w, 1, WordClass::Adverb) ||
      WordClassIs(sn, w, 1, WordClass::Preposition) || WordClassIs(sn, w, 1, WordClass::Numeral))
    return true;
  const Case c = CaseAt(sn, w, 1);
  const bool oblique = c != Case::Nominative && c != Case::None && c != Case::Blank;
  return oblique && (WordClassIs(sn, w, 1, WordClass::Noun) || WordClassIs(sn, w, 1, WordClass::Adjective));
}

// A main clause whose first field runs up to word `anchor`, its finite verb
// that of `verb`. Always true: the step that calls it decides.
bool FrontedUpTo(ClausePlan& p, const TargetClause& verb, int anchor) {
  p.type = ClauseType::Main;
  p.field = FirstField::Fronted;
  p.found.verbWord = verb.verbWord;
  p.found.verbMember = verb.verbMember;
  p.found.anchor = anchor;
  return true;
}

// The rest of a main clause after a relative clause on its subject: the
// subject stood before the relative clause, so the finite verb comes first
// here (Студенты, которые учатся здесь, много работают → Die Studenten, die
// hier lernen, arbeiten viel). Not where the part before the relative clause
// had a verb of its own or this part has a subject.
bool MainAfterRelativeClause(Sentence& sn, ClausePlan& p) {
  if (p.previousKind != kClauseSubordinate || p.start < 4 || SourceOf(sn, p.start - 1) != ",") return false;
  int open = p.start - 2;
  while (open > 1 && SourceOf(sn, open) != ",") --open;
  if (open <= 1 || !OpensRelativeClause(sn, open + 1)) return false;
  int first = open - 1;
  while (first > 1 && !EndsClause(sn, first - 1, kPunctuationEnd)) --first;
  for (int w = first; w < open; ++w)
    if (IsFiniteVerbMember(sn, w, 1)) return false;
  TargetClause verb;
  FirstFiniteVerb(sn, p.start - 1, verb);
  const int end = p.next == 0 ? sn.WordCount : p.next;
  if (verb.verbWord == 0 || verb.verbWord >= end || !IsFiniteVerbMember(sn, verb.verbWord, verb.verbMember) ||
      SubjectBefore(sn, p.start, verb.verbWord) != 0 || WordClassIs(sn, p.start, 1, WordClass::Conjunction))
    return false;
  return FrontedUpTo(p, verb, p.start);
}

// A phrase before the subject (a prepositional phrase, a time phrase, adverbs)
// is the first field: the verb comes right before the subject's group (В 2019
// году он переехал в Берлин → Im Jahr 2019 ist er nach Berlin umgezogen; и в
// январе он уехал → und im Januar ist er weggefahren). Where the clause
// finder found no kind, its first finite verb counts.
bool PhraseBeforeSubject(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseSubjectFirst && p.kind != kClauseUnknown) return false;
  const int first = WordClassIs(sn, p.start, 1, WordClass::Conjunction) ? p.start + 1 : p.start;
  TargetClause verb = p.found;
  if (verb.verbWord == 0) FirstFiniteVerb(sn, first, verb);
  const TReadingEntry* v = WordEntry(sn, verb.verbWord, verb.verbMember);
  if (v == nullptr || v->Pair(1).Personless()) return false;
  const int subject = SubjectBefore(sn, first, verb.verbWord);
  const int group = subject != 0 ? SubjectGroupStart(sn, subject)
                                 : CountedSubjectStart(sn, first, verb.verbWord, verb.verbMember);
  if (group == 0) return false;
  if (group <= first) {
    // The subject opens the clause: the finder saw no kind where a clause
    // without a subject follows (Man hat die Bewohner gewarnt, dass es kein
    // Wasser geben wird).
    if (p.kind != kClauseUnknown || group < first) return false;
    p.type = ClauseType::Main;
    p.field = FirstField::SubjectGroup;
    p.found.verbWord = verb.verbWord;
    p.found.verbMember = verb.verbMember;
    return true;
  }
  // чем + a comparative opens a clause of its own (je ... desto).
  if (GetRussianSourceWord(sn, first) == kChem.view()) return false;
  for (int w = first; w < group; ++w) {
    // A preposition's noun group, numerals and all, belongs to its phrase.
    std::int16_t nw = 0, ne = 0, notFound = 1;
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) FindFollowingNoun(sn, w, nw, ne, notFound);
    if (notFound == 0 && nw < group) {
      w = nw;
      continue;
    }
    if (!FirstFieldWord(sn, w)) return false;
  }
  return FrontedUpTo(p, verb, group);
}

// The first word of a clause after its conjunction and bitte.
int FirstWordAfterConjunction(Sentence& sn, int start) {
  int first = WordClassIs(sn, start, 1, WordClass::Conjunction) ? start + 1 : start;
  if (GetRussianSourceWord(sn, first) == kPozhaluysta.view()) ++first;
  return first;
}

// The first finite verb of a main clause, from the clause's first word after
// a conjunction and bitte (`first`), when it is an imperative.
bool ImperativeOfMainClause(Sentence& sn, const ClausePlan& p, int& first, TargetClause& verb) {
  if (p.kind == kClauseSubordinate) return false;
  first = FirstWordAfterConjunction(sn, p.start);
  // The search starts after the word it is given: the clause's first word counts.
  FirstFiniteVerb(sn, first - 1, verb);
  const TReadingEntry* v = WordEntry(sn, verb.verbWord, verb.verbMember);
  return v != nullptr && v->Pair(1).PersonIs(Person::Imperative);
}

// An imperative that already opens its clause (after a conjunction and
// bitte) keeps its place: what follows it is no subject to put first, even a
// noun in a form the nominative shares (Дайте мне стакан воды → Geben Sie mir
// ein Glas Wasser, not Mir das Glas geben Sie Wasser; Принесите нам меню).
bool ImperativeAlreadyFirst(Sentence& sn, ClausePlan& p) {
  int first = 0;
  TargetClause verb;
  if (!ImperativeOfMainClause(sn, p, first, verb) || verb.verbWord != first) return false;
  p.type = ClauseType::Unplaced;
  return true;
}

// An imperative opens its clause, after a conjunction and bitte: what Russian
// put before it (adverbs, phrases, не) follows it (Перед началом работы
// внимательно прочитайте инструкцию → Lesen Sie vor dem Beginn der Arbeit
// aufmerksam ...; Регулярно проверяйте давление → Prüfen Sie regelmäßig den
// Druck). A nominative before it may be a subject the imperative speaks to.
bool ImperativeFirst(Sentence& sn, ClausePlan& p) {
  int first = 0;
  TargetClause verb;
  if (!ImperativeOfMainClause(sn, p, first, verb) || verb.verbWord <= first ||
      SubjectBefore(sn, first, verb.verbWord) != 0)
    return false;
  return FrontedUpTo(p, verb, first);
}

// The finite verb after the conjunction at c (и, а, но, или) that shares the
// subject before it: between them only adverbs and prepositional phrases, no
// word that may be a subject or an object, no subordinator, no comma. An
// imperative is ordered by its own step; a neuter past mostly has no subject
// (и стало холодно, а потом оказалось).
bool VerbOfSharedSubject(Sentence& sn, int c, TargetClause& verb) {
  if (c < 2 || !JoinsVerbs(GetRussianSourceWord(sn, c).view())) return false;
  FirstFiniteVerb(sn, c, verb);
  const TReadingEntry* v = WordEntry(sn, verb.verbWord, verb.verbMember);
  if (v == nullptr || v->Pair(1).Personless() || v->Pair(1).PersonIs(Person::Imperative) ||
      (v->Pair(1).PersonIs(Person::None) && v->Pair(1).AsGender() == Gender::Neuter))
    return false;
  for (int w = c + 1; w < verb.verbWord; ++w) {
    // A preposition's noun group belongs to its phrase.
    std::int16_t nw = 0, ne = 0, notFound = 1;
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) FindFollowingNoun(sn, w, nw, ne, notFound);
    if (notFound == 0 && nw < verb.verbWord) {
      w = nw;
      continue;
    }
    if (WordClassIs(sn, w, 1, WordClass::Noun) || WordClassIs(sn, w, 1, WordClass::Subordinator) ||
        ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator))
      return false;
  }
  return true;
}

// The conjunction that opens the clause at `start`, after a comma or not; 0
// when none.
int OpeningConjunction(Sentence& sn, int start) {
  if (JoinsVerbs(GetRussianSourceWord(sn, start).view())) return start;
  return start > 2 && SourceOf(sn, start - 2) != "," ? start - 1 : 0;
}

// A second verb of the same subject goes right after its conjunction, the
// rest after it (Он пришёл домой и сразу лёг спать → ... und ging sofort
// schlafen; а потом рано лёг спать → und ging dann früh schlafen).
bool VerbAfterJoiningConjunction(Sentence& sn, ClausePlan& p) {
  const int c = OpeningConjunction(sn, p.start);
  TargetClause verb;
  if (c == 0 || !VerbOfSharedSubject(sn, c, verb)) return false;
  return FrontedUpTo(p, verb, c + 1);
}

// A main clause ends at a conjunction that joins a second verb of its
// subject, so that its verb bracket closes before it (Er ist nach Hause
// gekommen und ...): the next clause starts after the conjunction, or at it
// after a comma, which ends the clause then.
void EndBeforeJoinedVerb(Sentence& sn, ClausePlan& p) {
  if (p.type != ClauseType::Main || p.found.verbWord == 0) return;
  const int end = p.next == 0 ? sn.WordCount : p.next - 1;
  for (int c = p.found.verbWord + 1; c < end; ++c) {
    TargetClause verb;
    if (VerbOfSharedSubject(sn, c, verb) && verb.verbWord <= end) {
      p.next = SourceOf(sn, c - 1) == "," ? c : c + 1;
      return;
    }
  }
}

// Whether a noun group in the accusative (a span of time: весь день) opens at
// `end`, after a phrase that ends in a noun or a word of time (В субботу, Вчера),
// not a quantity's adverb (несколько дней).
bool AccusativeOfTimeAfter(Sentence& sn, int end) {
  if (end <= 1 || end >= sn.WordCount || CaseAt(sn, end, 1) != Case::Accusative ||
      !(WordClassIs(sn, end, 1, WordClass::Adjective) || WordClassIs(sn, end, 1, WordClass::Noun)))
    return false;
  const TReading* before = FirstReadingOf(sn, end - 1);
  return WordClassIs(sn, end - 1, 1, WordClass::Noun) || (before != nullptr && before->Sense() == SenseMark::Date);
}

// The end of the first phrase of a first field that opens at `first`, where
// another phrase follows it: after a preposition's noun group and the
// genitives after it (в центре города), after a noun group in an oblique
// case (Летом), or after a run of adverbs (Завтра утром), another phrase
// next; 0 otherwise.
int FirstPhraseEnd(Sentence& sn, int first) {
  int end = first;
  if (WordClassIs(sn, first, 1, WordClass::Preposition)) {
    std::int16_t nw = 0, ne = 0, notFound = 1;
    FindFollowingNoun(sn, first, nw, ne, notFound);
    if (notFound != 0) return 0;
    end = nw + 1;
    while (end < sn.WordCount && CaseAt(sn, end, 1) == Case::Genitive &&
           (WordClassIs(sn, end, 1, WordClass::Noun) || WordClassIs(sn, end, 1, WordClass::Adjective)))
      ++end;
  } else if (FirstFieldWord(sn, first) && !WordClassIs(sn, first, 1, WordClass::Adverb)) {
    // A noun group in an oblique case, adjectives before it (Летом, Ранним
    // утром: im Sommer, am frühen Morgen).
    while (end < sn.WordCount && WordClassIs(sn, end, 1, WordClass::Adjective) && FirstFieldWord(sn, end)) ++end;
    if (!WordClassIs(sn, end, 1, WordClass::Noun) || !FirstFieldWord(sn, end)) return 0;
    ++end;
  } else {
    while (end < sn.WordCount && WordClassIs(sn, end, 1, WordClass::Adverb)) ++end;
    if (end == first) return 0;
  }
  // Another phrase follows: a prepositional one, adverbs, or a noun group in
  // an oblique case (В субботу весь день ...: Am Samstag hat es den ganzen
  // Tag geregnet).
  const bool next = WordClassIs(sn, end, 1, WordClass::Preposition) || WordClassIs(sn, end, 1, WordClass::Adverb) ||
                    AccusativeOfTimeAfter(sn, end);
  return next ? end : 0;
}

// The last word of a subject group that opens at w: its adjectives in the
// nominative, then a noun in the nominative or a personal pronoun; 0 when
// none opens there.
int SubjectGroupFrom(Sentence& sn, int w, int verb) {
  while (w < verb && WordClassIs(sn, w, 1, WordClass::Adjective) && CaseAt(sn, w, 1) == Case::Nominative) ++w;
  const bool subject = WordClassIs(sn, w, 1, WordClass::Noun) &&
                       (CaseAt(sn, w, 1) == Case::Nominative || IsGermanPersonalPronoun(sn, w));
  return w < verb && subject ? w : 0;
}

// A first field of two phrases or more before the subject keeps only the
// first: the verb follows it, the subject follows the verb, the other
// phrases follow the subject (В этом году в городе построят школу → In
// diesem Jahr wird man in der Stadt eine Schule bauen; Вчера в парке я видел
// брата → Gestern habe ich im Park ... gesehen).
void OnePhraseInFirstField(Sentence& sn, ClausePlan& p) {
  p.subjectFrom = p.subjectTo = 0;
  if (p.type != ClauseType::Main || p.field != FirstField::Fronted || p.found.verbWord <= p.found.anchor) return;
  const int first = WordClassIs(sn, p.start, 1, WordClass::Conjunction) ? p.start + 1 : p.start;
  const int end = FirstPhraseEnd(sn, first);
  int subject = SubjectGroupFrom(sn, p.found.anchor, p.found.verbWord);
  if (subject == 0) subject = CountedSubjectFrom(sn, p.found.anchor, p.found.verbWord, p.found.verbMember);
  if (end == 0 || end >= p.found.anchor || subject == 0) return;
  for (int w = end; w < p.found.anchor; ++w) {
    // A preposition's noun group belongs to its phrase.
    std::int16_t nw = 0, ne = 0, notFound = 1;
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) FindFollowingNoun(sn, w, nw, ne, notFound);
    if (notFound == 0 && nw < p.found.anchor) {
      w = nw;
      continue;
    }
    if (!FirstFieldWord(sn, w)) return;
  }
  p.subjectFrom = p.found.anchor;
  p.subjectTo = subject;
  p.found.anchor = end;
}

// Whether a subject Russian says (not a pronoun put in for it) follows the
// verb at v, before `end`.
bool SubjectOfItsOwnAfter(Sentence& sn, int v, int end) {
  const int subject = SubjectBefore(sn, v + 1, end);
  return subject != 0 && !SourceOf(sn, subject).empty();
}

// Two phrases or more before a verb whose subject follows it (Летом в горах
// лежит снег; В прошлом году в городе открылась школа): the first phrase is
// the first field, the verb right after it, the others after the verb (Im
// Sommer liegt im Gebirge der Schnee). A single phrase is German's order
// already; without a subject after the verb the second phrase may be the
// first one's own (В ответ на Ваш запрос сообщаю). Where the clause finder
// found no kind.
bool PhrasesBeforeVerb(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseUnknown) return false;
  const int first = WordClassIs(sn, p.start, 1, WordClass::Conjunction) ? p.start + 1 : p.start;
  TargetClause verb;
  FirstFiniteVerb(sn, first - 1, verb);
  const TReadingEntry* v = WordEntry(sn, verb.verbWord, verb.verbMember);
  const int end = first < sn.WordCount ? FirstPhraseEnd(sn, first) : 0;
  if (v == nullptr || v->Pair(1).Personless() || v->Pair(1).PersonIs(Person::Imperative) || end == 0 ||
      end >= verb.verbWord || (p.next != 0 && verb.verbWord >= p.next) || SubjectBefore(sn, first, verb.verbWord) != 0 ||
      !SubjectOfItsOwnAfter(sn, verb.verbWord, p.next != 0 ? p.next : sn.WordCount))
    return false;
  for (int w = end; w < verb.verbWord; ++w) {
    // A preposition's noun group belongs to its phrase.
    std::int16_t nw = 0, ne = 0, notFound = 1;
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) FindFollowingNoun(sn, w, nw, ne, notFound);
    if (notFound == 0 && nw < verb.verbWord) {
      w = nw;
      continue;
    }
    if (!FirstFieldWord(sn, w) || SourceOf(sn, w) == kNe.view()) return false;
  }
  return FrontedUpTo(p, verb, end);
}

// A focus particle before the subject belongs to the subject's field: the
// verb comes after the subject group (Только он знает ответ → Nur er kennt die
// Antwort; Даже дети понимают это → Sogar die Kinder verstehen das).
bool FocusedSubjectFirst(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseFronted && p.kind != kClauseSubjectFirst && p.kind != kClauseUnknown) return false;
  const int first = WordClassIs(sn, p.start, 1, WordClass::Conjunction) ? p.start + 1 : p.start;
  if (!IsFocusParticle(sn, first)) return false;
  int x = first;
  while (IsFocusParticle(sn, x)) ++x;
  while (WordClassIs(sn, x, 1, WordClass::Adjective) && CaseAt(sn, x, 1) == Case::Nominative) ++x;
  if (!WordClassIs(sn, x, 1, WordClass::Noun) || !(CaseAt(sn, x, 1) == Case::Nominative || IsGermanPersonalPronoun(sn, x)))
    return false;
  TargetClause verb = p.found;
  if (verb.verbWord == 0) FirstFiniteVerb(sn, first, verb);
  if (verb.verbWord <= x || !IsFiniteVerbMember(sn, verb.verbWord, verb.verbMember)) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::SubjectGroup;
  p.found.verbWord = verb.verbWord;
  p.found.verbMember = verb.verbMember;
  return true;
}

bool SubjectFirstMainClause(Sentence&, ClausePlan& p) {
  if (p.kind != kClauseSubjectFirst || p.found.verbWord == 0) return false;
  p.type = ClauseType::Main;
  p.field = FirstField::SubjectGroup;
  return true;
}

// Adverbs or a phrase before a verb whose subject follows it (Скоро придёт
// зима, Вечером будет собрание) are German's order already: the verb stays
// second, the subject after it (Bald wird der Winter kommen), where the
// subject first would put the verb third.
bool PhraseBeforeVerbFirst(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseVerbFirst || p.found.verbWord == 0) return false;
  const int first = WordClassIs(sn, p.start, 1, WordClass::Conjunction) ? p.start + 1 : p.start;
  if (p.found.verbWord <= first) return false;
  for (int w = first; w < p.found.verbWord; ++w) {
    // A preposition's noun group belongs to its phrase.
    std::int16_t nw = 0, ne = 0, notFound = 1;
    if (WordClassIs(sn, w, 1, WordClass::Preposition)) FindFollowingNoun(sn, w, nw, ne, notFound);
    if (notFound == 0 && nw < p.found.verbWord) {
      w = nw;
      continue;
    }
    if (!FirstFieldWord(sn, w) || SourceOf(sn, w) == kNe.view()) return false;
  }
  return FrontedUpTo(p, p.found, p.found.verbWord);
}

// Russian put the verb before its subject; German puts the subject first,
// except in an exclamation and after a subordinate clause.
bool VerbFirstMainClause(Sentence& sn, ClausePlan& p) {
  if (p.kind != kClauseVerbFirst || p.found.verbWord == 0 || SourceOf(sn, sn.WordCount) == kExclamationMark ||
      p.previousKind == kClauseSubordinate)
    return false;
  p.type = ClauseType::Main;
  p.field = FirstField::Subject;
  return true;
}

}  // namespace

bool IsFocusParticle(Sentence& sn, int w) {
  return ru_de::lexicon::kFocusParticles.Contains(GetRussianSourceWord(sn, w).view());
}

bool OpensSubordinateClause(Sentence& sn, int w) {
  return w >= 2 && w <= sn.WordCount && SourceOf(sn, w - 1) == "," &&
         (WordClassIs(sn, w, 1, WordClass::Subordinator) || ClassIs(WordEntry(sn, w, 1), WordClass::Subordinator) ||
          OpensRelativeClause(sn, w) || OpensIndirectQuestion(sn, w));
}

void PlanGermanClause(Sentence& sn, ClausePlan& plan) {
  plan.found = TargetClause{};
  plan.kind = FindTargetClause(sn, plan.start, plan.found);
  plan.next = NextClauseStart(sn, plan.start, plan.found.nextStart);
  plan.type = ClauseType::Unplaced;
  plan.field = FirstField::None;
  // The first step that knows the clause decides.
  static_cast<void>(QuestionMainClause(sn, plan) || SubordinateCutByRelativeClause(sn, plan) ||
                    VerbLastClause(sn, plan) || SubordinateAfterRelativeClause(sn, plan) ||
                    InfinitiveOfSubordinateClause(sn, plan) ||
                    VerbAfterJoiningConjunction(sn, plan) || MainAfterOpeningClause(sn, plan) ||
                    MainAfterRelativeClause(sn, plan) ||
                    ImperativeAlreadyFirst(sn, plan) || ImperativeFirst(sn, plan) || FocusedSubjectFirst(sn, plan) || FrontedMainClause(sn, plan) ||
                    PhraseBeforeSubject(sn, plan) || PhrasesBeforeVerb(sn, plan) || SubjectFirstMainClause(sn, plan) ||
                    PhraseBeforeVerbFirst(sn, plan) || VerbFirstMainClause(sn, plan));
  EndBeforeJoinedVerb(sn, plan);
  OnePhraseInFirstField(sn, plan);
}

}  // namespace mireld
