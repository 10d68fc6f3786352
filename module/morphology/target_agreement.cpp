/*
 * Works out the case and gender each target word is built in, from the source analysis.
 * PropagatePrepositionCases and PropagateTargetGender each walk the whole sentence once. They
 * write TargetCase and TargetGender into target entries wherever a preposition or noun changes
 * case or gender between the languages. WorkOutGenderDigit and WorkOutCaseDigit then settle the
 * digits for the single entry (s.W, s.E), reading those marks first and storing what they derive
 * back into the entry, so a later call for the same entry takes the stored value. NumeralAgreement
 * switches a counted noun between its singular and plural rows, and the Find*Entry functions pair
 * members of a word's first reading by class code.
 */
#include "module/morphology/target_agreement.h"

#include <initializer_list>

#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace synth;
using platform::String255;

namespace {

using Pos = std::int16_t;

// Both digits of the first feature pair must match: c the case, g the gender.
bool Pair1Is(const TReadingEntry* e, char c, char g) {
  FeaturePair p = Pair1(e);
  return e != nullptr && p.Case() == c && p.Gender() == g;
}

bool IsAdjLike(const TReadingEntry* e) { return SubclassIs(e, "a") || SubclassIs(e, "r"); }

// Entry number 0 is how the Find* matchers report no match, so it yields no entry.
TReadingEntry* EntryOfFirst(Sentence& sn, int w, int k) { return k == 0 ? nullptr : WordEntry(sn, w, k); }

void SetTargetCase(Sentence& sn, int w, int k, char c) {
  if (TReadingEntry* e = EntryOfFirst(sn, w, k)) e->TargetCase = c;
}
void SetTargetGender(Sentence& sn, int w, int k, char g) {
  if (TReadingEntry* e = EntryOfFirst(sn, w, k)) e->TargetGender = g;
}

// Only the word's first reading counts. In this file the code "o" picks '3' over '4' for a
// preposition marked '7' and keeps a Russian accusative apart from the nominative.
bool SemIsO(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && r->SemCode.view() == "o";
}

std::string_view SourceTextOf(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  return r == nullptr ? std::string_view() : r->SourceText.view();
}
std::string_view BaseTextOf(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  return r == nullptr ? std::string_view() : r->BaseText.view();
}

// Searches the target members after (w, e) for an "n" whose first reading
// decides between dative and accusative.
char CaseByNounAfter(Sentence& sn, int w) {
  // Walks forward over target members only. The first noun decides; 0 means there is no noun up to
  // the end of the sentence.
  if (w + 1 > sn.WordCount) return 0;
  SentenceCursor c{static_cast<Pos>(w + 1), 1};
  do {
    if (SubclassIs(WordEntry(sn, c), "n")) return SemIsO(sn, c.word) ? '3' : '4';
  } while (c.Next(sn, Members::Target));
  return 0;
}

char CaseByNounBefore(Sentence& sn, int w) {
  if (w - 1 < 1) return 0;
  TReading* r = FirstReadingOf(sn, w - 1);
  // Starts from the word before at its EntryCount2-th entry and walks back over target members.
  if (r == nullptr || r->EntryCount2 < 1) return 0;
  SentenceCursor c{static_cast<Pos>(w - 1), r->EntryCount2};
  do {
    if (SubclassIs(WordEntry(sn, c), "n")) return SemIsO(sn, c.word) ? '3' : '4';
  } while (c.Prev(sn, Members::Target));
  return 0;
}

// A preposition, a member of subclass 2 or a verb ends a preposition's group. A nominative noun
// ends it when it has a single feature pair, or two pairs when the preposition's source case src
// is not '4'.
bool IsGroupEnd(const TReadingEntry* e, char src) {
  if (e == nullptr) return false;
  if (SubclassIs(e, "p") || SubclassIs(e, "2") || SubclassIs(e, "v")) return true;
  if (SubclassIs(e, "n") && Pair1(e).Case() == '1') return e->FeatureCount == 1 || (e->FeatureCount == 2 && src != '4');
  return false;
}

// Walks from c in one direction over all members until it meets another subject: a nominative
// noun, a subject pronoun of the source language or, walking back, a member of subclass 2. Each
// verb-like member (v, w, r, s) agreeing with the source gender sg gets tg on the target entry
// FindTargetEntryLoose pairs with it.
void MarkAgreeingVerbs(Sentence& sn, SentenceCursor c, bool backward, char tg, char sg) {
  do {
    const Pos w = c.word, e = c.entry;
    const TReadingEntry* x = WordEntry(sn, w, e);
    if (backward && SubclassIs(x, "2")) return;
    if (SubclassIs(x, "n") && Pair1(x).Case() == '1') return;
    if (IsSubjectPronoun(sn, sn.Source->Text.Id, w)) return;
    if (x != nullptr && (SubclassIs(x, "v") || SubclassIs(x, "w") || SubclassIs(x, "r") || SubclassIs(x, "s"))) {
      bool agrees = false;
      if (x->FeatureCount == 1) {
        // A German verb of a person has a number, not a gender, in that digit.
        agrees = x->Pair(1).Gender() == sg && !(sn.Source->Text.Id == Language::German && SubclassIs(x, "v") &&
                                                x->Pair(1).Case() != '0');
      } else if (x->FeatureCount > 1) {
        // With several pairs, agreement needs one whose case digit is '0' and whose gender is sg.
        for (int i = 1; i <= x->FeatureCount && i <= kMaxFeaturePairs; ++i)
          if (x->Pair(i).Case() == '0' && x->Pair(i).Gender() == sg) agrees = true;
      }
      if (agrees) {
        SetTargetGender(sn, w, FindTargetEntryLoose(sn, w, e), tg);
        // After sei the predicate adjective takes the gender too, whether it follows at once or
        // after one member of subclass d. The bounds on w keep w + 1 and w + 2 inside the
        // sentence.
        if (BaseTextOf(sn, w) == "sei") {
          if (w < sn.WordCount - 1 && SubclassIs(WordEntry(sn, w + 1, 1), "a")) {
            WordEntry(sn, w + 1, 1)->TargetGender = tg;
          } else if (w < sn.WordCount - 2 && SubclassIs(WordEntry(sn, w + 1, 1), "d") &&
                     SubclassIs(WordEntry(sn, w + 2, 1), "a")) {
            WordEntry(sn, w + 2, 1)->TargetGender = tg;
          }
        }
      }
    }
  } while (backward ? c.Prev(sn) : c.Next(sn));
}

// Each walk starts one member away from the noun, so the noun itself never stops it. A side with
// no neighbour is not walked.
void MarkSubjectVerbs(Sentence& sn, Pos w, Pos e, char tg, char sg) {
  SentenceCursor back{w, e};
  if (back.Prev(sn)) MarkAgreeingVerbs(sn, back, true, tg, sg);
  SentenceCursor on{w, e};
  if (on.Next(sn)) MarkAgreeingVerbs(sn, on, false, tg, sg);
}

// Gender of a noun member for an agreeing word: its own target gender, else
// the gender of its matched source analysis. Byte 0 when neither is known.
char NounGender(Sentence& sn, Pos nw, Pos ne) {
  const TReadingEntry* n = WordEntry(sn, nw, ne);
  if (n == nullptr) return 0;
  if (Ch(n->Code30) != 0) return Ch(n->Code30);
  int k = FindSourceEntry(sn, nw, ne);
  if (k == 0) return 0;
  return Pair1(WordEntry(sn, nw, k)).Gender();
}

// A Russian noun that follows its adjective in one word (Ladegerät:
// зарядное устройство) has no case of its own: the German noun's is its.
char NounCase(Sentence& sn, Pos nw, Pos ne) {
  const TReadingEntry* n = WordEntry(sn, nw, ne);
  if (n == nullptr) return 0;
  // A noun with feature pairs of its own, or the word's first member, keeps its own case. A later
  // member without pairs borrows the case of its matched source entry.
  if (n->FeatureCount > 0 || ne == 1) return Pair1(n).Case();
  const int k = FindSourceEntry(sn, nw, ne);
  return k != 0 ? Pair1(WordEntry(sn, nw, k)).Case() : Pair1(n).Case();
}

bool IsSkippedBeforeNoun(const TReadingEntry* e) {
  return ClassIs(e, "a") || ClassIs(e, "r") || ClassIs(e, "d") || ClassIs(e, "c");
}

// For d = '1': "21" and "1" end in it, "11" does not.
bool EndsIn(std::string_view t, char d) {
  // The last digit, not part of a teen number.
  return !t.empty() && t.back() == d && !(t.size() >= 2 && t[t.size() - 2] == '1');
}

bool IsNumeral(const TReadingEntry* e) {
  return ClassIs(e, "u") || (ClassIs(e, "a") && e->Code30.view() == std::string_view("\x02", 1));
}

// Numerals are excluded, so a walk over a group's adjectives stops at its numeral.
bool IsAdjectiveBetween(const TReadingEntry* e) { return (ClassIs(e, "a") || ClassIs(e, "r")) && !IsNumeral(e); }

// The word before w's noun group, its adjectives passed over: where a Russian
// target looks for the numeral that counts the group.
Pos WordBeforeGroup(Sentence& sn, Pos w) {
  // For три больших дома with w at дома (slot 3): p starts at 2, больших is passed over, and p
  // becomes 1, три's slot, where the loop stops. For a German target p stays w - 1.
  Pos p = static_cast<Pos>(w - 1);
  if (!sn.Source->TargetIs(Language::Russian)) return p;
  while (p > 1 && IsAdjectiveBetween(WordEntry(sn, p, 1))) --p;
  return p;
}

// A numeral other than one (and its compounds) counts the noun group of word
// w: in Russian its adjectives, and a predicate of it, are plural.
// The noun of the group word w stands in, adjectives passed over; 0 if none.
Pos GroupNoun(Sentence& sn, Pos w) {
  // Stops at the first noun. Any member that is not an adjective or participle, numerals included,
  // ends the search with 0.
  for (Pos p = w; p <= sn.WordCount; ++p) {
    const TReadingEntry* e = WordEntry(sn, p, 1);
    if (ClassIs(e, "n")) return p;
    if (!IsAdjectiveBetween(e)) return 0;
  }
  return 0;
}

// Source text "3" or "11" counts in plural; "21" and "1" do not, nor does a numeral whose German
// source word is ein. Without a numeral right before the group the answer is false.
bool CountedInPlural(Sentence& sn, Pos w) {
  if (!sn.Source->TargetIs(Language::Russian) || w < 2) return false;
  const Pos p = WordBeforeGroup(sn, w);
  if (p < 1 || !IsNumeral(WordEntry(sn, p, 1))) return false;
  const std::string_view t = SourceTextOf(sn, p);
  return !(EndsWith(t, "1") && !EndsWith(t, "11")) && GetGermanSourceWord(sn, p) != "ein";
}

}  // namespace

// Returns the first entry of the first reading whose SubclassCode equals target entry b's
// ClassCode, or 0 when b or a match is missing.
int FindSourceEntry(Sentence& sn, int w, int b) {
  TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* target = EntryAt(r, b);
  if (target == nullptr) return 0;
  for (int i = 1; i <= r->EntryTotal; ++i)
    if (EntryOf(r, i)->SubclassCode == target->ClassCode) return i;
  return 0;
}

// Besides an exact match, accepts the listed (target class, source subclass) pairs, such as a
// target v with a source r. The first entry that matches either way wins, even over an exact match
// further on.
int FindSourceEntryLoose(Sentence& sn, int w, int b) {
  TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* target = EntryAt(r, b);
  if (target == nullptr) return 0;
  const Code2& c = target->ClassCode;
  for (int i = 1; i <= r->EntryTotal; ++i) {
    const Code2& s = EntryOf(r, i)->SubclassCode;
    if (s == c) return i;
    static constexpr const char* kPairs[][2] = {{"v", "r"}, {"y", "v"}, {"v", "s"}, {"v", "w"}, {"s", "v"},
                                                {"s", "a"}, {"s", "w"}, {"r", "a"}, {"r", "v"},
                                                {"w", "v"}};
    for (const auto& p : kPairs)
      if (c.view() == p[0] && s.view() == p[1]) return i;
  }
  return 0;
}

// The reverse pairing: from source entry b's subclass to a target entry's class, with a shorter
// list of accepted pairs.
int FindTargetEntryLoose(Sentence& sn, int w, int b) {
  TReading* r = FirstReadingOf(sn, w);
  const TReadingEntry* source = EntryAt(r, b);
  if (source == nullptr) return 0;
  const Code2& s = source->SubclassCode;
  for (int i = 1; i <= r->EntryTotal; ++i) {
    const Code2& c = EntryOf(r, i)->ClassCode;
    if (c == s) return i;
    static constexpr const char* kPairs[][2] = {{"v", "r"}, {"v", "w"}, {"w", "v"}, {"r", "v"}};
    for (const auto& p : kPairs)
      if (s.view() == p[0] && c.view() == p[1]) return i;
  }
  return 0;
}

// Walks every member once. For a source preposition with a target member, src is the source case
// and tgt the target case; where they differ, the group after the preposition gets tgt as its
// target case.
void PropagatePrepositionCases(Sentence& sn) {
  if (sn.WordCount < 1 || FirstReadingOf(sn, 1) == nullptr) return;
  SentenceCursor c{1, 1};
  while (true) {
    const TReadingEntry* x = WordEntry(sn, c);
    bool stay = false;
    if (SubclassIs(x, "p")) {
      if (TReadingEntry* t = TargetMemberOf(FirstReadingOf(sn, c.word), c.entry)) {
        const char src = Ch(x->Code32);
        char tgt = Ch(t->Code30);
        // '7' leaves the choice to the words around: the first noun after decides, else '4' at the
        // start of the sentence, else the last noun before. The choice is written back so later
        // reads see it; with no noun at all, '7' stays.
        if (tgt == '7') {
          char found = CaseByNounAfter(sn, c.word);
          if (found == 0) found = (c.word == 1) ? '4' : CaseByNounBefore(sn, c.word);
          if (found != 0) tgt = found;
          t->Code30 = std::string_view(&tgt, 1);
        }
        if (src != tgt) {
          bool nounSeen = false, coordSeen = false;
          c.Next(sn);
          while (!c.Blocked() && !IsGroupEnd(WordEntry(sn, c), src)) {
            const TReadingEntry* y = WordEntry(sn, c);
            // Only members still in the source case change. After the first noun, a further member
            // changes only once a conjunction or "**" member has come between them.
            if ((SubclassIs(y, "a") || SubclassIs(y, "r") || SubclassIs(y, "n")) && Pair1(y).Case() == src &&
                (!nounSeen || coordSeen)) {
              if (SubclassIs(y, "n")) nounSeen = true;
              SetTargetCase(sn, c.word, MatchEntryByClass(FirstReadingOf(sn, c.word), c.entry), tgt);
            }
            c.Next(sn);
            const TReadingEntry* z = WordEntry(sn, c);
            if (!c.Blocked() && nounSeen && (SubclassIs(z, "c") || SubclassIs(z, "**"))) coordSeen = true;
          }
          // The sentence ended inside the group, so nothing is left to walk.
          if (c.Blocked()) return;
          stay = true;  // look at the group's end again: it may start the next group
        }
      }
    }
    if (!stay) {
      if (!c.Next(sn)) return;
    }
  }
}

// For each source noun whose target gender differs from its source gender, carries the target
// gender to the words that agree with it. These are the verbs when the noun is nominative, the
// adjectives and participles before it back to the previous noun, and those after it that do not
// lead on to a noun of their own.
void PropagateTargetGender(Sentence& sn) {
  if (sn.WordCount < 1 || FirstReadingOf(sn, 1) == nullptr) return;
  SentenceCursor c{1, 1};
  while (true) {
    const TReadingEntry* x = WordEntry(sn, c);
    bool stay = false;
    if (SubclassIs(x, "n")) {
      if (const TReadingEntry* t = TargetMemberOf(FirstReadingOf(sn, c.word), c.entry)) {
        // tg is the target member's gender, sg the source member's.
        const char tg = Ch(t->Code30);
        const char sg = Ch(x->Code32);
        if (sg != tg) {
          const char cs = Pair1(x).Case();
          if (cs == '1') MarkSubjectVerbs(sn, c.word, c.entry, tg, sg);

          SentenceCursor back = c;
          back.Prev(sn);
          // One member of class Zero right before the noun is passed over before the adjectives.
          if (!back.Blocked() && SubclassIs(WordEntry(sn, back), WordClass::Zero)) back.Prev(sn);
          while (!back.Blocked() && !SubclassIs(WordEntry(sn, back), "n")) {
            const TReadingEntry* y = WordEntry(sn, back);
            if (IsAdjLike(y) && Pair1Is(y, cs, sg))
              SetTargetGender(sn, back.word, FindTargetEntryLoose(sn, back.word, back.entry), tg);
            back.Prev(sn);
          }

          c.Next(sn);
          while (!c.Blocked() && !SubclassIs(WordEntry(sn, c), "n")) {
            const TReadingEntry* y = WordEntry(sn, c);
            if (IsAdjLike(y) && Pair1Is(y, cs, sg)) {
              // Looks past conjunctions, "**" members, d members and further adjectives of the
              // same case and gender to see what the run leads to.
              SentenceCursor look = c;
              look.Next(sn);
              while (!look.Blocked()) {
                if (SubclassIs(WordEntry(sn, look), "**") || SubclassIs(WordEntry(sn, look), "c")) {
                  if (!look.Next(sn)) break;
                }
                if (SubclassIs(WordEntry(sn, look), "d")) {
                  if (!look.Next(sn)) break;
                }
                const TReadingEntry* z = WordEntry(sn, look);
                if (IsAdjLike(z) && Pair1Is(z, cs, sg)) {
                  look.Next(sn);
                  continue;
                }
                break;
              }
              const TReadingEntry* next = WordEntry(sn, look);
              // If the run ends at the sentence's end or at a noun of the same case and gender,
              // the adjective is left alone. Otherwise it belongs to this noun and gets tg on the
              // entry FindSourceEntryLoose pairs with it.
              const bool nextNoun = look.Blocked() || (SubclassIs(next, "n") && Pair1Is(next, cs, sg));
              if (!nextNoun) SetTargetGender(sn, c.word, FindSourceEntryLoose(sn, c.word, c.entry), tg);
            }
            c.Next(sn);
          }
          if (c.Blocked()) return;
          // As in the case walk, the member the walk stopped at, the next noun, is looked at
          // again.
          stay = true;
        }
      }
    }
    if (!stay) {
      if (!c.Next(sn)) return;
    }
  }
}

// Compares the word with a fixed Russian list for a Russian source, and with the German list for
// any other source.
bool IsSubjectPronoun(Sentence& sn, Language source, int w) {
  if (source == Language::Russian) {
    const String255& s = GetRussianSourceWord(sn, w);
    static constexpr auto kRu = platform::cp1251("я мы ты вы он она они оно");
    std::string_view list = kRu.view();
    while (!list.empty()) {
      const std::size_t blank = list.find(' ');
      if (s == list.substr(0, blank)) return true;
      list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
    }
    return false;
  }
  const String255& s = GetGermanSourceWord(sn, w);
  static constexpr std::string_view kDe[] = {"ich", "du", "er", "sie", "es", "wir", "ihr"};
  for (std::string_view p : kDe)
    if (s == p) return true;
  return false;
}

// Looks at the entry right after the verb's matched source entry. Returns '4' when it is a
// preposition for which CodeOf reports 4 in Code32. Returns '0' otherwise, and also when there is
// no match or nothing after it.
char PrepositionCaseAfterVerb(Sentence& sn, int w, int b) {
  const int k = FindSourceEntryLoose(sn, w, b);
  TReading* r = FirstReadingOf(sn, w);
  if (k == 0 || r == nullptr || k >= r->EntryTotal) return '0';
  const TReadingEntry* next = EntryOf(r, k + 1);
  return (SubclassIs(next, "p") && CodeOf(next->Code32, "4")) ? '4' : '0';
}

namespace {

bool HasPairOfCase(const TReadingEntry* e, char caseDigit) {
  for (int i = 1; i <= std::min<int>(e->FeatureCount, kMaxFeaturePairs); ++i)
    if (e->Pair(i).Case() == caseDigit) return true;
  return false;
}

}  // namespace

namespace {

// A noun whose row is only a plural takes the singular of another stem where
// one is known (дети: четыре ребёнка).
void SingularOfOtherStem(const OtherStemPlurals& stems, TReadingEntry* x) {
  const NounSingular singular = stems.SingularOf(x->Form.view());
  // No singular is known, so the plural row stays.
  if (singular.stem.empty() || singular.gender == 0) return;
  x->Form = singular.stem;
  x->Code30 = std::string_view(&singular.gender, 1);
  x->InflKey1 = singular.key;
}

}  // namespace

// s.W is the numeral. Adjectives after it are passed over to the noun, and anything else there
// ends the call. s.NounForm gets the numeral's German source word, which the Russian branch tests
// against zwei, drei and vier.
void NumeralAgreement(Sentence& sn, const OtherStemPlurals& stems, SynthesisState& s) {
  const std::string_view text = SourceTextOf(sn, s.W);
  if (s.W + 1 > sn.WordCount) return;
  SentenceCursor pos{static_cast<Pos>(s.W + 1), 1};
  while (ClassIs(WordEntry(sn, pos), "a")) {
    if (!pos.Next(sn, Members::Target)) return;
  }
  TReadingEntry* noun = WordEntry(sn, pos);
  if (!ClassIs(noun, "n")) return;
  s.NounForm = GetGermanSourceWord(sn, s.W);

  auto ends = [&](char d) { return EndsIn(text, d); };
  if (sn.Source->TargetIs(Language::German)) {
    // German counts in the plural from two on (drei Hunde, einundzwanzig
    // Hunde), where Russian keeps the singular after 2-4 and numbers in 1.
    // ein (один, одна) counts one: the noun stays singular (eine Tochter).
    const TReadingEntry* numeral = WordEntry(sn, s.W, s.E);
    if (text == "1" || (numeral != nullptr && numeral->Form.view() == "ein")) return;
    // Every reading of the noun's slot is switched, not only the first.
    for (TReading* r = FirstReadingOf(sn, pos.word); r != nullptr; r = r->Next) {
      TReadingEntry* x = EntryAt(r, pos.entry);
      if (ClassIs(x, "n") && !CodeOf(x->Code30, "2")) x->Code30 = "2";
    }
    return;
  }
  const bool zwei = s.NounForm == "zwei";
  // rest covers numbers ending in 2, 3 or 4, and drei and vier. few adds numbers ending in 1, and
  // zwei unless the noun's PrefixIndex is '3'; few2 adds zwei in every case. With 5, few2 is
  // false, so a singular noun is made plural. With 3, a plural noun in an open case goes singular.
  const bool rest = ends('2') || s.NounForm == "drei" || ends('3') || s.NounForm == "vier" || ends('4');
  const bool few = ends('1') || (zwei && noun->PrefixIndex != '3') || rest;
  const bool few2 = ends('1') || zwei || rest;

  const char tc = noun->TargetCase;
  const char pc = Pair1(noun).Case();
  // A person or animal whose case is still open may be an object, whose
  // accusative after 2-4 is the genitive plural (вижу трёх кошек).
  const bool person = SemIsO(sn, pos.word);
  const bool mayBeObject = tc == 0 && person && HasPairOfCase(noun, '4');
  // The case is open when the target case is '1', when there is none yet and the source gives '1'
  // or '4' (unless it may be a person's object), or when the target case is '4' and the noun is no
  // person.
  const bool open = tc == '1' || (tc == 0 && (pc == '1' || pc == '4') && !mayBeObject) || (tc == '4' && !person);

  const bool plural = CodeOf(noun->Code30, "2");
  if (plural && few && open) {
    for (TReading* r = FirstReadingOf(sn, pos.word); r != nullptr; r = r->Next) {
      TReadingEntry* x = EntryAt(r, pos.entry);
      if (!ClassIs(x, "n") || !CodeOf(x->Code30, "2")) continue;
      // PrefixIndex holds the singular's gender digit and InflKey2 its key. A row with PrefixIndex
      // 0 takes the singular of another stem instead.
      if (x->PrefixIndex == 0) {
        SingularOfOtherStem(stems, x);
        continue;
      }
      const char g = static_cast<char>(x->PrefixIndex);
      x->Code30 = std::string_view(&g, 1);
      x->InflKey1 = x->InflKey2;
    }
  } else if (!plural && !few2) {
    for (TReading* r = FirstReadingOf(sn, pos.word); r != nullptr; r = r->Next) {
      TReadingEntry* x = EntryAt(r, pos.entry);
      // A singular becomes plural only where a second key is stored.
      if (!ClassIs(x, "n") || CodeOf(x->Code30, "2") || x->InflKey2.empty()) continue;
      x->Code30 = "2";
      x->InflKey1 = x->InflKey2;
    }
  }
}

// Sets s.GenderDigit for entry (s.W, s.E) of class s.CurClass. A noun takes its own Code30, and an
// entry already marked keeps its TargetGender. Adjectives and participles are settled from the
// words around them and stored in TargetGender. '0' stands for unknown.
void WorkOutGenderDigit(Sentence& sn, SynthesisState& s) {
  TReadingEntry* x = WordEntry(sn, s.W, s.E);
  if (x == nullptr) {
    s.GenderDigit = '0';
    return;
  }
  if (CodeIs(s.CurClass, "n")) {
    s.GenderDigit = Ch(x->Code30);
    return;
  }
  if (x->TargetGender != 0) {
    s.GenderDigit = x->TargetGender;
    return;
  }
  const bool adj = CodeIs(s.CurClass, "a");
  const bool part = CodeIs(s.CurClass, "r");
  const bool die = SourceTextOf(sn, s.W) == "die";

  // An adjective, or a participle whose source text is not die, looks forward past skipped members
  // and nicht; the walk stops at the first other member, and only a noun there gives a gender. In
  // три больших дома, больших gets '2' since its group is counted in plural.
  if (adj || (part && !die)) {
    SentenceCursor pos{s.W, s.E};
    while (pos.Next(sn, Members::Target)) {
      const TReadingEntry* y = WordEntry(sn, pos);
      if (IsSkippedBeforeNoun(y) || SourceTextOf(sn, pos.word) == "nicht") continue;
      if (ClassIs(y, "n")) {
        TReading* r = FirstReadingOf(sn, pos.word);
        if (r != nullptr && r->WordCode.view() == "d") continue;
        const char g = NounGender(sn, pos.word, pos.entry);
        if (g != 0) x->TargetGender = g;
        // Between a numeral and its noun: три больших дома.
        if (adj && CountedInPlural(sn, s.W)) x->TargetGender = '2';
      }
      break;
    }
  } else if (part && die) {
    SentenceCursor pos{s.W, s.E};
    while (pos.Prev(sn, Members::Target)) {
      const TReadingEntry* y = WordEntry(sn, pos);
      if (ClassIs(y, "n") && (CodeOf(y->Code32, "3") || CodeOf(y->Code32, "2"))) {
        x->TargetGender = Ch(y->Code30);
        break;
      }
    }
  }

  // With no gender found after it, the nearest non-skipped member before decides. A noun gives its
  // gender, and a verb its first pair's gender; after sei the nominative noun before the verb
  // gives it, so in три дома были большие the adjective большие is plural.
  if (x->TargetGender == 0 && (adj || (part && !die))) {
    SentenceCursor pos{s.W, s.E};
    while (pos.Prev(sn, Members::Target)) {
      const TReadingEntry* y = WordEntry(sn, pos);
      if (IsSkippedBeforeNoun(y)) continue;
      if (ClassIs(y, "n")) {
        char g = NounGender(sn, pos.word, pos.entry);
        // A counted subject: три дома большие.
        if (CountedInPlural(sn, pos.word)) g = '2';
        if (g != 0) x->TargetGender = g;
      } else if (ClassIs(y, "v")) {
        char g = Pair1(WordEntry(sn, pos.word, 1)).Gender();
        if (BaseTextOf(sn, pos.word) == "sei") {
          SentenceCursor before{pos.word, pos.entry};
          while (before.Prev(sn, Members::Target)) {
            const TReadingEntry* n = WordEntry(sn, before);
            if (ClassIs(n, "n") && NounCase(sn, before.word, before.entry) == '1') {
              if (Ch(n->Code30) != 0) g = Ch(n->Code30);
              // A counted subject: три дома были большие.
              if (CountedInPlural(sn, before.word)) g = '2';
              break;
            }
          }
        }
        if (g != '0' && g != 0) x->TargetGender = g;
      }
      break;
    }
  }

  const TReadingEntry* src = s.SourceEntryNo != 0 ? WordEntry(sn, s.W, s.SourceEntryNo) : nullptr;
  // A member of class s whose source is an adjective takes the gender of the nearest nominative
  // noun before it.
  if (x->TargetGender == 0 && CodeIs(s.CurClass, "s") && SubclassIs(src, "a")) {
    SentenceCursor pos{s.W, s.E};
    while (pos.Prev(sn, Members::Target)) {
      const TReadingEntry* n = WordEntry(sn, pos);
      if (ClassIs(n, "n") && NounCase(sn, pos.word, pos.entry) == '1') {
        if (Ch(n->Code30) != 0) x->TargetGender = Ch(n->Code30);
        break;
      }
    }
  }
  // As a last resort, the source's own first-pair gender is used unless it is a blank.
  if (x->TargetGender == 0 && src != nullptr && Pair1(src).Gender() != ' ') x->TargetGender = Pair1(src).Gender();
  s.GenderDigit = x->TargetGender != 0 ? x->TargetGender : '0';
}

// The source member matched to target entry e of word w has cases, all of
// them genitive or dative.
bool OnlyObliqueSource(Sentence& sn, int w, int e) {
  const int k = FindSourceEntry(sn, w, e);
  const TReadingEntry* src = k != 0 ? WordEntry(sn, w, k) : nullptr;
  if (src == nullptr || src->FeatureCount == 0) return false;
  for (int j = 1; j <= src->FeatureCount && j <= kMaxFeaturePairs; ++j)
    if (src->Pair(j).Case() != '2' && src->Pair(j).Case() != '3') return false;
  return true;
}

// The same for the noun of the group that entry e of word w opens or is.
bool GroupNounOnlyOblique(Sentence& sn, int w, int e) {
  SentenceCursor pos{static_cast<Pos>(w), static_cast<Pos>(e)};
  while (!ClassIs(WordEntry(sn, pos), "n")) {
    const TReadingEntry* y = WordEntry(sn, pos);
    if (!(ClassIs(y, "a") || ClassIs(y, "r") || IsSkippedBeforeNoun(y))) return false;
    if (!pos.Next(sn, Members::Target)) return false;
  }
  return OnlyObliqueSource(sn, pos.word, pos.entry);
}

namespace {

// The word that governs the group of (s.W, s.E): the nearest member before it
// that is not an adjective or a skipped word; a conjunction between two nouns
// hands it on to the preposition before the first.
void FindGovernor(Sentence& sn, const SynthesisState& s, Pos& cw, Pos& ce) {
  // In mit Vater und Mutter, the nearest member before Mutter is und. The nearest preposition
  // before it is mit, and FindFollowingNoun from mit reports Vater right before und, so mit
  // becomes the governor.
  SentenceCursor governor{s.W, s.E};
  bool moved = governor.Prev(sn, Members::Target);
  // A relative pronoun (в котором мы) is its preposition's whole group: the
  // words after it are not.
  while (moved && ClassIs(WordEntry(sn, governor), "a") && !SubclassIs(WordEntry(sn, governor), "4"))
    moved = governor.Prev(sn, Members::Target);
  while (moved && (ClassIs(WordEntry(sn, governor), "d") || ClassIs(WordEntry(sn, governor), WordClass::Zero)))
    moved = governor.Prev(sn, Members::Target);
  cw = governor.word;
  ce = governor.entry;

  if (!ClassIs(WordEntry(sn, cw, ce), "c")) return;
  SentenceCursor preposition{cw, 1};
  bool found = false;
  do {
    if (SubclassIs(WordEntry(sn, preposition), "p")) {
      found = true;
      break;
    }
  } while (preposition.Prev(sn));
  const Pos pw = preposition.word, pe = preposition.entry;
  if (found) {
    Pos nw = 0, ne = 0, notFound = 1;
    FindFollowingNoun(sn, pw, nw, ne, notFound);
    if (notFound == 0 && nw == cw - 1) {
      cw = pw;
      ce = pe;
    }
  }
}

// The case the preposition (cw, ce) governs, taken by the group of x.
void CaseAfterPreposition(Sentence& sn, SynthesisState& s, TReadingEntry* x, Pos cw, Pos ce) {
  const int W = s.W;
  const TReadingEntry* c = WordEntry(sn, cw, ce);
  // Only a preposition whose Code30 lies between "2" and "7" sets a case.
  if (!(ClassIs(c, "p") && c->Code30.view() >= std::string_view("2") && c->Code30.view() <= std::string_view("7")))
    return;
  const TReadingEntry* before = ce > 1 ? WordEntry(sn, cw, ce - 1) : nullptr;
  TReading* next = FirstReadingOf(sn, W + 1);
  // If a modal verb stands in the preposition's slot before it, and the next word is a verb whose
  // second entry is a preposition, that preposition's case is taken.
  if (before != nullptr && ClassIs(before, "v") && before->VerbKind == 'm' && ClassIs(WordEntry(sn, W + 1, 1), "v") &&
      next != nullptr && next->EntryTotal > 1 && ClassIs(EntryOf(next, 2), "p")) {
    s.CaseDigit = Ch(EntryOf(next, 2)->Code30);
  } else if (CodeOf(c->Code30, "7")) {
    s.CaseDigit = SemIsO(sn, W) ? '3' : '4';
  } else {
    s.CaseDigit = Ch(c->Code30);
  }
  // An entry whose single pair is nominative keeps no TargetCase from this, though s.CaseDigit is
  // still set.
  if (!(x->FeatureCount == 1 && x->Pair(1).Case() == '1')) x->TargetCase = s.CaseDigit;
  // A verb's object case is that of its direct object: a group whose noun
  // the source gives only the genitive or dative is its other object.
  if (before != nullptr && ClassIs(before, "v") && GroupNounOnlyOblique(sn, W, s.E)) {
    x->TargetCase = 0;
    s.CaseDigit = '0';
  }
}

// The verb-object case: a noun after a modal verb takes the case its
// infinitive governs.
void CaseOfModalObject(Sentence& sn, SynthesisState& s, Pos cw) {
  const int W = s.W;
  s.CaseDigit = '0';
  const TReadingEntry* head = WordEntry(sn, cw, 1);
  if (!(ClassIs(head, "v") && head->VerbKind == 'm')) return;
  Pos nw = 0, ne = 0, notFound = 1;
  // After a preposition the noun is searched from W + 1, or from W + 2 when that word is a lone
  // article entry. Otherwise word W is the noun itself. The verb right after the noun gives the
  // case.
  if (ClassIs(WordEntry(sn, W + 1, 1), "p")) {
    TReading* r2 = FirstReadingOf(sn, W + 2);
    const bool article = r2 != nullptr && r2->EntryTotal == 1 && SubclassIs(EntryOf(r2, 1), "t");
    FindFollowingNoun(sn, article ? W + 2 : W + 1, nw, ne, notFound);
  } else {
    nw = static_cast<Pos>(W);
    notFound = 0;
  }
  if (notFound == 0 && ClassIs(WordEntry(sn, nw + 1, 1), "v")) {
    TReading* vr = FirstReadingOf(sn, nw + 1);
    if (vr->EntryTotal > 1 && ClassIs(EntryOf(vr, 2), "p"))
      s.CaseDigit = Ch(EntryOf(vr, 2)->Code30);
    else s.CaseDigit = PrepositionCaseAfterVerb(sn, nw + 1, 1);
  }
}

// An adjective or pronoun takes the case of the noun its group leads to.
void CaseOfGroupNoun(Sentence& sn, SynthesisState& s) {
  s.CaseDigit = '0';
  SentenceCursor pos{s.W, s.E};
  while (true) {
    if (!pos.Next(sn, Members::Target)) return;
    const TReadingEntry* y = WordEntry(sn, pos);
    if (IsSkippedBeforeNoun(y)) continue;
    if (ClassIs(y, "n")) {
      if (y->TargetCase != 0) {
        s.CaseDigit = y->TargetCase;
      } else {
        // The rule below reads s.GenderDigit as already worked out for this entry.
        const int k = FindSourceEntry(sn, pos.word, pos.entry);
        s.CaseDigit = k != 0 ? Pair1(WordEntry(sn, pos.word, k)).Case() : '0';
        // Russian builds an inanimate accusative like the nominative;
        // German keeps its accusative (diesen Mann).
        if (s.CaseDigit == '4' && sn.Source->TargetIs(Language::Russian) && !SemIsO(sn, pos.word) &&
            s.GenderDigit != '3')
          s.CaseDigit = '1';
      }
    }
    return;
  }
}

// Genitive after numerals, for the noun and the adjectives between them;
// German keeps the case of the group (zwei englische Wörter).
void GenitiveAfterNumeral(Sentence& sn, SynthesisState& s, TReadingEntry* x) {
  const int W = s.W;
  if (!((CodeIs(s.CurClass, "a") || CodeIs(s.CurClass, "r")) && !IsNumeral(x) && CountedInPlural(sn, W))) return;
  const Pos noun = GroupNoun(sn, W);
  // A nominative, or an accusative of an inanimate group noun, becomes genitive: три больших дома.
  if (s.CaseDigit == '1' || (s.CaseDigit == '4' && noun != 0 && !SemIsO(sn, noun))) {
    s.CaseDigit = '2';
    x->TargetCase = '2';
  }
}

// A noun after a numeral or a word of quantity takes the genitive.
void GenitiveOfCountedNoun(Sentence& sn, SynthesisState& s, TReadingEntry* x) {
  const int W = s.W;
  if (!(CodeIs(s.CurClass, "n") && W > 1 && (s.CaseDigit == '1' || (s.CaseDigit == '4' && !SemIsO(sn, W))))) return;
  const Pos before = WordBeforeGroup(sn, W);
  const String255 prev = GetGermanSourceWord(sn, before);
  const std::string_view t = SourceTextOf(sn, before);
  // Russian words of quantity govern the genitive: много домов.
  static constexpr auto kMnogo = platform::cp1251("много");
  static constexpr auto kMalo = platform::cp1251("мало");
  static constexpr auto kNeskolko = platform::cp1251("несколько");
  const TReadingEntry* quantity = WordEntry(sn, before, 1);
  const std::string_view q =
      quantity != nullptr && sn.Source->TargetIs(Language::Russian) ? quantity->Form.view() : std::string_view();
  // пять домов: 5 is a numeral, not ein and not ending in 1, so it takes the genitive. With 21,
  // endsOne blocks it. With zwei, drei, vier or a number ending in 2, 3 or 4, a plural noun whose
  // PrefixIndex is '3' is left as it is.
  bool genitive = t == "viel" || t == "mehr" || q == kMnogo.view() || q == kMalo.view() || q == kNeskolko.view();
  if (!genitive) {
    const bool endsOne = EndsWith(t, "1") && !EndsWith(t, "11");
    const bool fewPlural = s.GenderDigit == '2' && x->PrefixIndex == '3' &&
                           (prev == "zwei" || prev == "drei" || prev == "vier" || EndsWith(t, "2") ||
                            EndsWith(t, "3") || EndsWith(t, "4"));
    genitive = prev != "ein" && !endsOne && !fewPlural && IsNumeral(WordEntry(sn, before, 1));
  }
  if (genitive) {
    s.CaseDigit = '2';
    x->TargetCase = '2';
  }
}

}  // namespace

// Sets s.CaseDigit for (s.W, s.E). A case already in TargetCase is taken as is. Otherwise the
// governor's preposition, a modal's infinitive or the group's noun decides, then the source's
// first pair, and the result is stored in TargetCase. For a Russian target the numeral rules run
// after either path and may turn the case into the genitive.
void WorkOutCaseDigit(Sentence& sn, SynthesisState& s) {
  TReadingEntry* x = WordEntry(sn, s.W, s.E);
  if (x == nullptr) {
    s.CaseDigit = '0';
    return;
  }
  if (x->TargetCase != 0) {
    s.CaseDigit = x->TargetCase;
  } else {
    s.CaseDigit = '0';
    Pos cw = 0, ce = 0;
    FindGovernor(sn, s, cw, ce);
    CaseAfterPreposition(sn, s, x, cw, ce);
    if (x->TargetCase == 0 && CodeIs(s.CurClass, "n"))
      CaseOfModalObject(sn, s, cw);
    else if (x->TargetCase == 0 && (CodeIs(s.CurClass, "a") || CodeIs(s.CurClass, "r")))
      CaseOfGroupNoun(sn, s);

    if (s.CaseDigit != '0') x->TargetCase = s.CaseDigit;
    const TReadingEntry* src = s.SourceEntryNo != 0 ? WordEntry(sn, s.W, s.SourceEntryNo) : nullptr;
    if (x->TargetCase == 0 && src != nullptr && Pair1(src).Case() != ' ') {
      s.CaseDigit = Pair1(src).Case();
      x->TargetCase = s.CaseDigit;
    }
    // Case digit '5' is stored as '3' in the entry, while s.CaseDigit keeps '5'.
    if (s.CaseDigit == '5') x->TargetCase = '3';
  }

  if (sn.Source->TargetIs(Language::Russian)) {
    GenitiveAfterNumeral(sn, s, x);
    GenitiveOfCountedNoun(sn, s, x);
  }
}

}  // namespace mireld
