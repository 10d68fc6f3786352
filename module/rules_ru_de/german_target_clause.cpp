#include "module/rules_ru_de/german_target_clause.h"

#include <cstdint>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/agreement.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/morphology/sentence_searches.h"
#include "module/rules_ru_de/german_bare_infinitive.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_articles.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_going_to_do.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

using namespace german_generation;


bool IsNounMember(Sentence& sn, int w, int e) { return WordClassIs(sn, w, e, WordClass::Noun); }
bool IsSubjectNoun(Sentence& sn, int w, int e) {
  return IsNounMember(sn, w, e) && (CaseAt(sn, w, e) == Case::Nominative || EmptyParadigm(sn, w, e));
}
bool NomOrAcc(Sentence& sn, int w, int e) { return EntryFeatureEquals(sn, w, e, Case::Nominative, Case::Accusative); }

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// An adverb that links its clause to the one before (…, поэтому мы остались
// дома): after a comma it opens a main clause of its own, which it fronts
// (…, deshalb sind wir zu Hause geblieben).
bool OpensLinkedMainClause(Sentence& sn, int w) {
  return w <= sn.WordCount && ru_de::lexicon::kClauseLinkingAdverbs.Contains(GetRussianSourceWord(sn, w).view());
}

bool HasClassSMember(Sentence& sn, int w) {
  for (int e = 1; e <= EntryCountOf(sn, w); ++e)
    if (WordClassIs(sn, w, e, WordClass::ShortAdjective)) return true;
  return false;
}

bool HasSubjectFrom(Sentence& sn, int w) {
  if (w < 1 || w > sn.WordCount) return false;
  SentenceCursor at{static_cast<std::int16_t>(w), 1};
  for (int guard = 0; guard <= kMaxWords * kMaxEntries; ++guard) {
    if ((IsNounMember(sn, at.word, at.entry) && CaseAt(sn, at.word, at.entry) == Case::Nominative) ||
        IsGermanPersonalPronoun(sn, at.word))
      return true;
    if (!at.Next(sn)) return false;
  }
  return false;
}

bool Member1IsVerb(Sentence& sn, int w) {
  return WordClassIs(sn, w, 1, WordClass::Verb) || WordClassIs(sn, w, 1, WordClass::ShortAdjective) ||
         WordClassIs(sn, w, 1, WordClass::ReflexiveVerb);
}

// After the comma at x: a subject and a verb, in either order.
bool SubjectAndVerbFollow(Sentence& sn, int x) {
  if (x + 1 > sn.WordCount) return false;
  SentenceCursor at{static_cast<std::int16_t>(x + 1), 1};
  bool verbFirst = false;
  for (;;) {
    if (Member1IsVerb(sn, at.word)) {
      verbFirst = true;
      break;
    }
    if (IsSubjectNoun(sn, at.word, 1)) break;
    if (!at.Next(sn)) return false;
  }
  if (verbFirst) {
    if (!at.Next(sn)) return false;
    for (;;) {
      if (IsSubjectNoun(sn, at.word, 1)) return true;
      if (!at.Next(sn)) return false;
    }
  }
  for (;;) {
    if (WordClassIs(sn, at.word, at.entry, WordClass::Verb) ||
        WordClassIs(sn, at.word, at.entry, WordClass::ShortAdjective) ||
        WordClassIs(sn, at.word, 1, WordClass::ReflexiveVerb))
      return true;
    if (!at.Next(sn)) return false;
  }
}

// A word of state that stands as a predicate: in -о, or of the rule
// lexicon's predicative_words (трудно, жаль).
bool IsWordOfState(Sentence& sn, int w) {
  const platform::String255 src = GetRussianSourceWord(sn, w);
  return (!src.empty() && src.view().back() == kO.view().front()) ||
         ru_de::lexicon::kPredicativeWords.Contains(src.view());
}

// Where the comma before the infinitive at `second` that the finite verb at
// vw governs goes: right after the verb, or after a linking verb's predicate
// or an inserted copula's predicate (an adjective, a short adjective, a word
// of state and the adverbs before it), which stays in the main clause (Я был очень рад видеть тебя → Ich war
// sehr froh, dich zu sehen; Было трудно найти работу → Es war schwer, eine
// Arbeit zu finden).
int CommaBeforeGovernedInfinitive(Sentence& sn, int vw, int second) {
  // The copula steps insert a settled sein of no source word (Я рад тебя
  // видеть → Ich bin froh, dich zu sehen).
  const TReading* r = FirstReadingOf(sn, vw);
  const bool copula = r != nullptr && SourceOf(sn, vw).empty() && r->Mark() == WordMark::Settled;
  if (!copula && !LinkingVerbFormAt(sn, vw)) return vw + 1;
  int predicate = 0;
  // A word of state may be read as a verb too: the infinitive comes later.
  for (int x = vw + 1; x <= second; ++x) {
    const bool adjective = HasClassSMember(sn, x) || WordClassIs(sn, x, 1, WordClass::Adjective);
    const bool adverb = WordClassIs(sn, x, 1, WordClass::Adverb);
    if (adjective || (adverb && predicate == 0 && IsWordOfState(sn, x)))
      predicate = x;
    else if (!adverb || predicate != 0)
      break;
  }
  return predicate == 0 ? vw + 1 : predicate + 1;
}

class ClauseFinder {
 public:
  ClauseFinder(Sentence& sentence, TargetClause& out) : sn(sentence), out_(out) {}

  int Run(int start) {
    kind_ = kClauseUnknown;
    out_ = TargetClause{};
    fronted_ = false;
    at_ = SentenceCursor{static_cast<std::int16_t>(start), 1};
    if (at_.word > sn.WordCount) return kind_;
    if (at_.word == 1 && WordClassIs(sn, 1, 1, WordClass::Adverb) && SourceOf(sn, 1) == kLi.view()) at_.Next(sn);
    if (at_.word == 1) SkipLeadingCommaPhrase();

    if (WordClassIs(sn, at_.word, at_.entry, WordClass::Subordinator) ||
        ClassIs(WordEntry(sn, at_.word, at_.entry), WordClass::Subordinator)) {
      kind_ = kClauseSubordinate;
      ++at_.word;
      at_.entry = 1;
    } else if (WordClassIs(sn, at_.word, at_.entry, WordClass::Conjunction) &&
               ClassIs(WordEntry(sn, at_.word, at_.entry), WordClass::Conjunction)) {
      const TReadingEntry* m = WordEntry(sn, at_.word, at_.entry);
      platform::String255 form = NormalizeGermanForm(sn, at_.word, m->Form.view());
      for (std::string_view c : kFrontingConjunctions)
        if (form == c) fronted_ = true;
      ++at_.word;
      at_.entry = 1;
    }
    if (at_.word > sn.WordCount) return kind_;

    if ((WordClassIs(sn, at_.word, at_.entry, WordClass::Numeral) ||
         WordClassIs(sn, at_.word, at_.entry, WordClass::Adverb) ||
         SubIsZero(sn, at_.word, at_.entry)) &&
        SenseIs(at_.word, SenseMark::Date)) {
      fronted_ = true;
      at_.Next(sn);
    }

    // Its first word's class (к, тем) says nothing of the phrase: an adverb.
    if (at_.entry == 1 && IsPhraseAdverb(sn, at_.word) && at_.word < sn.WordCount) {
      fronted_ = true;
      ++at_.word;
    }

    if (WordClassIs(sn, at_.word, at_.entry, WordClass::Preposition)) {
      FindFollowingNoun(sn, at_.word, nw_, ne_, notFound_);
      if (notFound_ == 0) {
        if (CaseAt(sn, nw_, ne_) == Case::Nominative) return kind_;
      } else if (!(WordClassIs(sn, at_.word + 1, 1, WordClass::Numeral) && SenseIs(at_.word + 1, SenseMark::Date))) {
        return kind_;
      }
      at_.word = notFound_ == 0 ? nw_ : static_cast<std::int16_t>(at_.word + 1);
      fronted_ = true;
      FindFollowingNoun(sn, at_.word, nw_, ne_, notFound_);
      if (notFound_ == 0) ClauseWithSubject(at_.word);
      return kind_;
    }

    FindFollowingNoun(sn, at_.word - 1, nw_, ne_, notFound_);
    if (notFound_ == 0) {
      ClauseWithSubject(at_.word - 1);
      return kind_;
    }
    bool adverbSkipped = false;
    bool atEnd = false;
    while (WordClassIs(sn, at_.word, at_.entry, WordClass::Adverb) || SubIsZero(sn, at_.word, at_.entry)) {
      if (!at_.Next(sn)) {
        atEnd = true;
        break;
      }
      adverbSkipped = true;
    }
    if (!atEnd) {
      FindFollowingNoun(sn, at_.word - 1, nw_, ne_, notFound_);
      if (notFound_ == 0) {
        fronted_ = fronted_ || adverbSkipped;
        ClauseWithSubject(at_.word - 1);
        return kind_;
      }
    }
    if (adverbSkipped && SourceOf(sn, at_.word) == "," &&
        (WordClassIs(sn, at_.word + 1, 1, WordClass::Conjunction) ||
         WordClassIs(sn, at_.word + 1, 1, WordClass::Subordinator))) {
      if (SubjectAndVerbFollow(sn, at_.word)) out_.nextStart = at_.word + 1;
      return kind_;
    }
    VerbFirstClause();
    return kind_;
  }

 private:
  Sentence& sn;
  bool SenseIs(int w, SenseMark m) {
    const TReading* r = (w >= 1 && w <= sn.WordCount) ? FirstReadingOf(sn, w) : nullptr;
    return r != nullptr && r->Sense() == m;
  }

  // A subordinate clause keeps its kind.
  void SetKind(int kind) {
    if (kind_ != kClauseSubordinate) kind_ = kind;
  }

  void SkipLeadingCommaPhrase() {
    std::int16_t nw = 0, ne = 0, nf = 1;
    FindFollowingNoun(sn, 0, nw, ne, nf);
    if (nf == 0) {
      if (CaseAt(sn, nw, ne) == Case::Nominative && SourceOf(sn, nw + 1) == "," && HasSubjectFrom(sn, nw + 2)) {
        at_.word = static_cast<std::int16_t>(nw + 2);
        at_.entry = 1;
      }
      return;
    }
    SentenceCursor at{1, 1};
    while (SubIsZero(sn, at.word, at.entry))
      if (!at.Next(sn)) return;
    if (SourceOf(sn, at.word) == "," && HasSubjectFrom(sn, at.word + 1)) {
      at_.word = static_cast<std::int16_t>(at.word + 1);
      at_.entry = 1;
    }
  }

  // Steps on from (w, e), moving before the first test, to a verb member.
  bool FindVerbAfter(std::int16_t w, std::int16_t e, int& verbWord, int& verbMember) {
    SentenceCursor at{w, e};
    while (at.Next(sn)) {
      if (SubIsVerb(sn, at.word, at.entry)) {
        verbWord = at.word;
        verbMember = at.entry;
        return true;
      }
    }
    return false;
  }

  // German puts no comma between a modal verb, the future's werden or a
  // verb of the lernen kind and its bare infinitive.
  bool TakesBareInfinitive(int verbWord, int second) {
    return FindPrecedingBareInfinitiveGovernor(sn, second) != 0 ||
           StartsWith(SourceOf(sn, verbWord), kBud.view()) || GoesToDoBare(sn, verbWord);
  }

  void InsertComma(bool placePrefix, int second) {
    int vw = out_.verbWord;
    const TReadingEntry* verb = WordEntry(sn, vw, out_.verbMember);
    int prefix = verb == nullptr ? 0 : verb->PrefixIndex;
    const int at = CommaBeforeGovernedInfinitive(sn, vw, second);
    if (!InsertPlaceholderWord(sn, at)) return;
    TReading* r = FirstReadingOf(sn, at);
    TReadingEntry* m = EntryOf(r, 1);
    r->SourceText = ",";
    m->SetSourceClass(WordClass::ClauseBreak);
    m->SetTargetClass(WordClass::ClauseBreak);
    m->Form = ",";
    if (placePrefix && prefix >= 1 && prefix <= 254 && SeparablePrefixes().IsUsed(prefix)) {
      FormString f(SeparablePrefixes().Entry(prefix));
      f += ",";
      m->Form = f;
    }
  }

  // From (scan, 1), testing first, to the first comma that `accept` takes.
  template <typename Accept>
  int FindComma(int scan, Accept accept) {
    if (scan < 1 || scan > sn.WordCount) return 0;
    SentenceCursor at{static_cast<std::int16_t>(scan), 1};
    do {
      if (SourceOf(sn, at.word) == "," && accept(at.word)) return at.word;
    } while (at.Next(sn));
    return 0;
  }

  // An infinitive after the finite verb at vw that a comma or a conjunction
  // already parts from it (Я здесь, чтобы победить; Он пришёл и лёг спать) is
  // another clause's: no comma goes in for it.
  bool GovernedInfinitive(int vw, int second) {
    if (!VerbEntryHasNoPerson(sn, second)) return false;
    for (int x = vw + 1; x < second; ++x)
      if (SourceOf(sn, x) == "," || WordClassIs(sn, x, 1, WordClass::Subordinator) ||
          JoinsVerbs(GetRussianSourceWord(sn, x).view()))
        return false;
    return true;
  }

  // An object opens the clause at nw; the subject follows.
  void ClauseOpenedByObject(std::int16_t nw) {
    std::int16_t sw = 0, se = 0, nf = 1;
    FindFollowingNoun(sn, nw, sw, se, nf);
    if (nf != 0 || !IsSubjectNoun(sn, sw, se)) return;
    out_.anchor = nw + 1;
    if (!FindVerbAfter(sw, se, out_.verbWord, out_.verbMember)) return;
    int second =
        FindNextVerbWord(sn, static_cast<std::uint8_t>(out_.verbWord), static_cast<std::uint8_t>(sn.WordCount));
    if (second == 0) {
      SetKind(kClauseFronted);
      return;
    }
    int scan = 0;
    if (GovernedInfinitive(out_.verbWord, second)) {
      if (!TakesBareInfinitive(out_.verbWord, second)) InsertComma(true, second);
      scan = second + 1;
      SetKind(kClauseFronted);
    } else if (WordClassIs(sn, out_.verbWord, out_.verbMember, WordClass::Verb) && BeForm(out_.verbWord) &&
               HasClassSMember(sn, second)) {
      scan = second + 1;
      SetKind(kClauseFronted);
    } else {
      scan = out_.verbWord + 1;
      // An infinitive of another clause leaves this one fronted all the same.
      if (VerbEntryHasNoPerson(sn, second)) SetKind(kClauseFronted);
    }
    int x = FindComma(scan, [&](int c) {
      return WordClassIs(sn, c + 1, 1, WordClass::Conjunction) || WordClassIs(sn, c + 1, 1, WordClass::Subordinator) ||
             OpensLinkedMainClause(sn, c + 1);
    });
    if (x != 0 && SubjectAndVerbFollow(sn, x)) {
      out_.nextStart = x + 1;
      SetKind(kClauseFronted);
    }
  }

  void ClauseWithSubject(int a) {
    std::int16_t nw = nw_, ne = ne_;
    if (IsNounMember(sn, nw, ne) && CaseAt(sn, nw, ne) != Case::None && CaseAt(sn, nw, ne) != Case::Nominative) {
      ClauseOpenedByObject(nw);
      return;
    }

    if (!IsNounMember(sn, nw, ne) || !(CaseAt(sn, nw, ne) == Case::Nominative || IsGermanPersonalPronoun(sn, nw)))
      return;
    out_.anchor = a + 1;
    std::int16_t sw = nw, se = ne;
    if (NomOrAcc(sn, sw, se)) {
      std::int16_t w2 = 0, e2 = 0, nf = 1;
      FindFollowingNoun(sn, sw, w2, e2, nf);
      if (nf == 0 && IsSubjectNoun(sn, w2, e2) && !NomOrAcc(sn, w2, e2)) {
        out_.anchor = sw + 1;
        sw = w2;
        se = e2;
        fronted_ = true;
      }
    }
    if (!FindVerbAfter(sw, se, out_.verbWord, out_.verbMember)) return;
    const int vw = out_.verbWord;
    int second = FindNextVerbWord(sn, static_cast<std::uint8_t>(vw), static_cast<std::uint8_t>(sn.WordCount));
    if (second == 0) {
      if (fronted_) {
        SetKind(kClauseFronted);
        return;
      }
      const TReadingEntry* after = WordEntry(sn, vw, out_.verbMember + 1);
      if (after != nullptr && after->SourceClass() == WordClass::Preposition &&
          after->SourceGovernedCase() == Case::Accusative &&
          NomOrAcc(sn, sw, se)) {
        std::int16_t w2 = 0, e2 = 0, nf = 1;
        FindFollowingNoun(sn, vw, w2, e2, nf);
        if (nf == 0 && IsSubjectNoun(sn, w2, e2) && !NomOrAcc(sn, w2, e2)) {
          out_.anchor = vw + 1;
          SetKind(kClauseFronted);
          return;
        }
      }
      SetKind(kClauseSubjectFirst);
      return;
    }
    ClauseAfterSecondVerb(vw, second);
  }

  // The clause of the finite verb at vw, with another verb at `second`
  // after it: a comma before a governed infinitive, the kind, and where the
  // next clause starts.
  void ClauseAfterSecondVerb(int vw, int second) {
    int scan = 0;
    bool counted = true;
    if (GovernedInfinitive(vw, second)) {
      const TReading* r = FirstReadingOf(sn, vw);
      if (TakesBareInfinitive(vw, second)) {
        scan = second + 1;
      } else {
        InsertComma(r->Mark() != WordMark::WerdenForm, second);
        scan = second + 2;
      }
    } else if (WordClassIs(sn, vw, out_.verbMember, WordClass::Verb) && BeForm(vw) && HasClassSMember(sn, second)) {
      scan = second + 1;
    } else {
      scan = vw + 1;
      counted = VerbEntryHasNoPerson(sn, second);
    }
    if (counted) SetKind(fronted_ ? kClauseFronted : kClauseSubjectFirst);
    const int kind = kind_;
    int x = FindComma(scan, [this, kind](int c) {
      return kind == kClauseSubordinate || WordClassIs(sn, c + 1, 1, WordClass::Conjunction) ||
             WordClassIs(sn, c + 1, 1, WordClass::Subordinator) ||
             ClassIs(WordEntry(sn, c + 1, 1), WordClass::Conjunction) ||
             ClassIs(WordEntry(sn, c + 1, 1), WordClass::Subordinator) ||
             GetRussianSourceWord(sn, c + 1) == kKogda.view() || OpensIndirectQuestion(sn, c + 1) ||
             OpensLinkedMainClause(sn, c + 1);
    });
    if (x != 0 && SubjectAndVerbFollow(sn, x)) {
      out_.nextStart = x + 1;
      SetKind(fronted_ ? kClauseFronted : kClauseSubjectFirst);
    }
  }

  bool BeForm(int w) {
    std::string_view s = SourceOf(sn, w);
    return StartsWith(s, kByl.view()) || StartsWith(s, kBud.view());
  }

  // Synthesis leaves a separable prefix to the comma before a governed
  // zu-infinitive, which an imperative gets nowhere else (Hör auf, zu
  // schreien!, not Hör zu schreien!); a verb without one keeps no comma.
  void PrefixBeforeGovernedInfinitive(int vw) {
    const TReadingEntry* verb = WordEntry(sn, vw, out_.verbMember);
    if (verb == nullptr || verb->PrefixIndex == 0 || !verb->Pair(1).PersonIs(Person::Imperative)) return;
    const int second = FindNextVerbWord(sn, static_cast<std::uint8_t>(vw), static_cast<std::uint8_t>(sn.WordCount));
    if (second != 0 && GovernedInfinitive(vw, second) && !TakesBareInfinitive(vw, second)) InsertComma(true, second);
  }

  void VerbFirstClause() {
    // The walk stops on a mark as well as at the end.
    SentenceCursor at = at_;
    at.last = CursorStep::Moved;
    while (!at.Blocked() && !at.OnToken() &&
           (WordClassIs(sn, at.word, at.entry, WordClass::Adverb) || SubIsZero(sn, at.word, at.entry)))
      at.Next(sn);
    const std::int16_t w = at.word, e = at.entry;
    if (!SubIsVerb(sn, w, e)) return;
    out_.verbWord = w;
    out_.verbMember = e;
    PrefixBeforeGovernedInfinitive(w);
    // An imperative: no person of its own, the wir or du it speaks to.
    if (WordClassIs(sn, w, e, WordClass::Verb) && PersonAt(sn, w, e) == Person::Blank &&
        (GenderAt(sn, w, e) == Gender::FirstPersonPlural || GenderAt(sn, w, e) == Gender::SecondPersonSingular)) {
      kind_ = kClauseImperative;
      return;
    }
    bool subjectFound = false;
    int s = w;
    while (s < sn.WordCount && SourceOf(sn, s) != "," && !subjectFound) {
      std::int16_t nw = 0, ne = 0, nf = 1;
      FindFollowingNoun(sn, s, nw, ne, nf);
      if (nf == 0 && (CaseAt(sn, nw, ne) == Case::Nominative || IsGermanPersonalPronoun(sn, nw))) {
        out_.anchor = s + 1;
        subjectFound = true;
      } else {
        s = nf == 0 ? nw : s + 1;
      }
    }
    int second = FindNextVerbWord(sn, static_cast<std::uint8_t>(out_.anchor), static_cast<std::uint8_t>(sn.WordCount));
    if (second != 0) {
      int scan = subjectFound ? out_.anchor + 1 : out_.verbWord + 1;
      const int kind = kind_;
      int x = FindComma(scan, [this, kind](int c) {
        return kind == kClauseSubordinate || WordClassIs(sn, c + 1, 1, WordClass::Conjunction) ||
               WordClassIs(sn, c + 1, 1, WordClass::Subordinator) || OpensLinkedMainClause(sn, c + 1);
      });
      if (x != 0 && SubjectAndVerbFollow(sn, x)) out_.nextStart = x + 1;
    }
    if (subjectFound && kind_ != kClauseSubordinate) kind_ = fronted_ ? kClauseVerbFirstFronted : kClauseVerbFirst;
  }

  TargetClause& out_;
  int kind_ = kClauseUnknown;
  bool fronted_ = false;
  SentenceCursor at_{1, 1};
  std::int16_t nw_ = 0, ne_ = 0, notFound_ = 1;
};

}  // namespace

bool IsPhraseAdverb(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  // A salutation the dictionary gives as one phrase (Уважаемые коллеги:
  // Liebe Kolleginnen und Kollegen) addresses someone and keeps its comma.
  if (m == nullptr || m->TargetClass() != WordClass::Adverb || SourceOf(sn, w).find(' ') == std::string_view::npos)
    return false;
  const std::string_view form = m->Form.view();
  return !IsListedAdjective(ru_de::lexicon::kSalutationAdjectives, form.substr(0, form.find(' ')));
}

bool IsFiniteVerbMember(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  // A predicate with the copula the copula steps joined to it (ist wichtig)
  // has no person of its own.
  return SubIsVerb(sn, w, e) && (!m->Pair(1).Personless() || WordClassIs(sn, w, e, WordClass::ShortAdjective));
}

void FirstFiniteVerb(Sentence& sn, int start, TargetClause& clause) {
  for (int w = start + 1; w <= sn.WordCount && SourceOf(sn, w) != ","; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    for (int e = 1; r != nullptr && e <= r->EntryCount; ++e) {
      if (!IsFiniteVerbMember(sn, w, e)) continue;
      clause.verbWord = w;
      clause.verbMember = e;
      return;
    }
  }
}

bool OpensRelativeClause(Sentence& sn, int w) {
  if (w < 2 || w > sn.WordCount || SourceOf(sn, w - 1) != ",") return false;
  if (WordClassIs(sn, w, 1, WordClass::Preposition)) ++w;
  return w <= sn.WordCount && RussianBaseWordIs(sn, w, kKotorStem.view());
}

bool OpensIndirectQuestion(Sentence& sn, int w) {
  if (w < 2 || w > sn.WordCount || SourceOf(sn, w - 1) != ",") return false;
  if (WordClassIs(sn, w, 1, WordClass::Preposition) && w < sn.WordCount)
    return IsQuestionPronounAfterPreposition(GetRussianSourceWord(sn, w + 1).view());
  return IsIndirectQuestionWord(GetRussianSourceWord(sn, w).view());
}

int FindTargetClause(Sentence& sn, int start, TargetClause& clause) {
  ClauseFinder finder(sn, clause);
  // A relative clause or an indirect question is a subordinate one: its verb
  // goes last.
  const int kind = OpensRelativeClause(sn, start) || OpensIndirectQuestion(sn, start)
                       ? (clause = TargetClause{}, kClauseSubordinate)
                       : finder.Run(start);
  // A subordinate clause wants its verb last wherever its subject is: a
  // copula the rules put before the predicate (dass das die Unwahrheit ist)
  // stands before the only noun the finder takes for the subject.
  if (kind == kClauseSubordinate && clause.verbWord == 0) FirstFiniteVerb(sn, start, clause);
  // A subordinate clause ends at the comma after its verb even when no
  // subject follows it (Если ты готов, начинаем → Wenn du bereit bist, ...),
  // and at the comma put in before an infinitive its verb governs, which the
  // finder looked past (Когда он решил купить дом, ... → Als er beschlossen
  // hat, ein Haus zu kaufen, ...).
  if (kind == kClauseSubordinate && clause.verbWord != 0) {
    for (int w = clause.verbWord + 1; w + 1 < sn.WordCount; ++w)
      if (SourceOf(sn, w) == ",") {
        if (clause.nextStart == 0 || w + 1 < clause.nextStart) clause.nextStart = w + 1;
        break;
      }
  }
  return kind;
}

}  // namespace mireld
