/*
 * Joins the parts of a German word group that stand apart in the sentence: a separable verb's
 * detached particle, the further word of a two-word dictionary phrase, and the further words or
 * the verb of an idiom. JoinSeparatedParts makes two passes over every word but the last. The
 * first runs reading choice and particle joining per word; the second joins phrases and idioms. A
 * joined word is not removed but emptied in place, and head-word readings the sentence does not
 * bear out are deleted while at least one stays. The idiom helpers pass the reading being joined
 * through sn.CurReading, which they leave on the last reading they rewrote.
 */
#include "module/rules_de_ru/separable_parts.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "dictfile/resource_tables.h"
#include "module/grammar/sentence.h"
#include "module/model/letters.h"
#include "module/model/reading_pool.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "module/rules_de_ru/reading_choice.h"
#include "module/grammar/walk_direction.h"

namespace mireld {

using namespace de_ru::words;

using namespace de_ru;

namespace {

// Members that may carry a separable prefix in the detached-prefix checks. VerbLikeNarrow, used to
// pick and prune readings in JoinParticles, leaves out reflexive verbs.
bool VerbLike(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::ReflexiveVerb) ||
         SubclassIs(e, WordClass::Gerund) || SubclassIs(e, WordClass::PronounAdjective);
}
bool VerbLikeNarrow(const TReadingEntry* e) {
  return SubclassIs(e, WordClass::Verb) || SubclassIs(e, WordClass::PronounAdjective) ||
         SubclassIs(e, WordClass::Gerund);
}

// Prefix indices outside 1..254 have no text, so a member without a prefix (index 0) gives an
// empty view.
std::string_view PrefixText(const TReadingEntry* e) {
  if (e == nullptr || e->PrefixIndex < 1 || e->PrefixIndex > 254) return {};
  return SeparablePrefixes().Entry(e->PrefixIndex);
}

bool HasPrefix(const TReadingEntry* e) { return !PrefixText(e).empty(); }

// Word k of a blank-separated text; the last word serves for any later k.
std::string_view TextWord(std::string_view text, int k) {
  std::string_view word = text;
  // For "a b c": k = 2 gives "b"; k = 5 stops at "c" once no blank is left; k <= 0 takes no step
  // and gives the whole text.
  for (int i = 1; i <= k; ++i) {
    std::size_t blank = text.find(' ');
    word = text.substr(0, blank);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return word;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Member k is checked against word k of the reading's own source text. The prefix counts as
// attached when that word starts with it, also after lowering the word's first letter (Anrufen
// with an). Phrase readings never count, and an empty word counts as detached. Example: ruft does
// not start with an, so that reading has a detached prefix.
bool ReadingHasDetachedPrefix(const TReading* r) {
  if (r->Sense() == SenseMark::Phrase) return false;
  for (int k = 1; k <= r->EntryTotal; ++k) {
    const TReadingEntry* e = EntryAt(const_cast<TReading*>(r), k);
    std::string_view p = PrefixText(e);
    if (!VerbLike(e) || p.empty()) continue;
    std::string_view word = TextWord(r->SourceText.view(), k);
    if (StartsWith(word, p)) continue;
    if (!word.empty()) {
      char lowered[2] = {LoCaseGerman(word[0]), 0};
      if (StartsWith(std::string_view(lowered, 1), p.substr(0, 1)) && StartsWith(word.substr(1), p.substr(1)))
        continue;
    }
    return true;
  }
  return false;
}

// Gives the first word from `from` on whose whole source text equals text, or 0 when there is
// none.
int WordWithSource(Sentence& sn, int from, std::string_view text) {
  for (int x = from; x <= sn.WordCount; ++x)
    if (SourceIs(sn, x, text)) return x;
  return 0;
}

// Checks whether word x is itself a particle verb whose particle stands later, scanning all of x's
// readings from its first. FindParticle stops there, since a later particle then belongs to that
// nearer verb.
bool NearerParticleVerb(Sentence& sn, int x) {
  const TReading* f = First(sn, x);
  return HasDetachedPrefix(f) && DetachedPrefixFollows(sn, x, f);
}

// A joined word is emptied in place, so the word count does not change. It keeps one reading, with
// no source text, and every member's form is cleared and its codes zeroed.
void EmptyWord(Sentence& sn, int p) {
  KeepFirstReading(sn, p);
  TReading* r = First(sn, p);
  r->SourceText.clear();
  for (int k = 1; k <= r->EntryTotal; ++k) {
    TReadingEntry* e = EntryAt(r, k);
    e->Form.clear();
    SetZeroCodes(*e);
  }
}

// The word where the search for particle P stops: P itself, a verb with a
// particle of its own, or 0 at the sentence end.
int FindParticle(Sentence& sn, int w, std::string_view p) {
  // The cursor starts on the first member of word w + 1. If that word lies outside the sentence,
  // nothing is searched and 0 comes back.
  SentenceCursor c{static_cast<std::int16_t>(w + 1), 1};
  bool more = InSentence(sn, w + 1);
  while (more) {
    if (SourceIs(sn, c.word, p)) return c.word;
    if (VerbLike(WordEntry(sn, c)) && NearerParticleVerb(sn, c.word)) return c.word;
    more = c.Next(sn);
  }
  return 0;
}

// zu and an infinitive at word z: a zu-infinitive put after the particle
// that ends its clause (Er hörte auf zu rauchen, Sie fing an zu lachen).
bool ZuInfinitiveAt(Sentence& sn, int z) {
  // Word z + 1 must come before the last word. A match is any reading of z + 1 whose first member
  // is a verb of form class 43 or 45.
  if (z + 1 >= sn.WordCount || !SourceIs(sn, z, kZu)) return false;
  for (const TReading* r = First(sn, z + 1); r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryOf(r, 1);
    if (SubclassIs(e, WordClass::Verb) && (e->FormClass == 43 || e->FormClass == 45)) return true;
  }
  return false;
}

// Joins the detached particle of w's particle-verb readings, judging each reading by its first
// prefixed verb member. A reading whose prefix was joined, or that has no prefix, stays. One whose
// particle is not found at a clause end is deleted, but only while w has more than one reading.
// Once a particle is joined, readings that are a lone adjective, or whose verb has no prefix, go
// as well.
void JoinParticles(Sentence& sn, int w) {
  int last = 0;
  // Many readings of w share a prefix: a search that joined nothing changed
  // no word after w, so its answer stands until a particle is joined.
  std::bitset<256> refused;
  TReading* r = First(sn, w);
  while (r != nullptr) {
    TReadingEntry* m = nullptr;
    for (int k = 1; k <= r->EntryTotal && m == nullptr; ++k)
      if (VerbLikeNarrow(EntryAt(r, k)) && HasPrefix(EntryAt(r, k))) m = EntryAt(r, k);
    // A reading with the same prefix as the one just joined is kept without a second search,
    // because its particle word is already emptied.
    if (m == nullptr || m->PrefixIndex == last) {
      r = r->Next;
      continue;
    }
    std::string_view prefix = PrefixText(m);
    bool accepted = false;
    if (!refused.test(m->PrefixIndex)) {
      const int p = FindParticle(sn, w, prefix);
      // FindParticle may stop at a nearer particle verb instead, hence the check that p holds the
      // particle. The particle must end its clause: p is the word before the last (ruft him an .
      // has 4 words, an is word 3), or a comma, und or a zu-infinitive follows it.
      accepted = p != 0 && SourceIs(sn, p, prefix) &&
                 (p == sn.WordCount - 1 || SourceIs(sn, p + 1, ",") || SourceIs(sn, p + 1, kUnd) ||
                  ZuInfinitiveAt(sn, p + 1));
      if (accepted) {
        EmptyWord(sn, p);
        TReadingEntry* e = WordEntry(sn, p, 1);
        if (e != nullptr) SetZeroCodes(*e);
        refused.reset();
      } else {
        refused.set(m->PrefixIndex);
      }
    }
    if (accepted) {
      last = m->PrefixIndex;
      r = r->Next;
    } else if (SlotAt(sn, w).ReadingCount > 1) {
      DeleteReading(sn, w, r);
    } else {
      r = r->Next;
    }
  }
  // With no particle joined, the readings without a prefix are not pruned.
  if (last == 0) return;
  r = First(sn, w);
  while (r != nullptr) {
    bool drop = false;
    // A lone adjective reading, or one whose first verb member has no prefix, competes with the
    // joined particle verb. As above, one reading always stays.
    if (r->EntryTotal == 1 && SubclassIs(EntryAt(r, 1), WordClass::Adjective)) {
      drop = true;
    } else {
      for (int k = 1; k <= r->EntryTotal; ++k) {
        const TReadingEntry* e = EntryAt(r, k);
        if (VerbLikeNarrow(e)) {
          drop = e->PrefixIndex == 0;
          break;
        }
      }
    }
    if (drop && SlotAt(sn, w).ReadingCount > 1) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

// No particle of w stands later in the sentence, so every reading with a prefixed verb member goes
// unless it is the last one left. This includes prefixes written on the word.
void DropParticleReadings(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  while (r != nullptr) {
    bool prefixed = false;
    for (int k = 1; k <= r->EntryTotal; ++k)
      if (VerbLike(EntryAt(r, k)) && HasPrefix(EntryAt(r, k))) prefixed = true;
    if (prefixed && SlotAt(sn, w).ReadingCount > 1) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

// These are the words the search for a non-Run phrase part steps over: members with a zero class
// code, adverbs, articles and adjectives.
bool SkippedByAmpersand(const TReadingEntry* e) {
  return e != nullptr && (IsZeroCode(e->ClassCode) || CodeIs(e->ClassCode, WordClass::Adverb) ||
                          CodeIs(e->ClassCode, WordClass::Article) || CodeIs(e->ClassCode, WordClass::Adjective));
}

// Where the search for a phrase's further part S ends; 0 when nowhere.
int SearchPhrasePart(Sentence& sn, int w, SenseMark sem, std::string_view s, bool forward) {
  // A Run phrase's part must be among the 5 words next to w, and going forward it may not pass the
  // word before the last. Example: w = 1 reaches words 2 to 6, so a part at word 7 is not found.
  if (sem == SenseMark::Run) {
    for (int i = 1; i <= 5; ++i) {
      int x = forward ? w + i : w - i;
      if (x < 1 || (forward && x > sn.WordCount - 1)) break;
      if (SourceIs(sn, x, s)) return x;
    }
    return 0;
  }
  // Otherwise the search starts next to w, on its first member going forward or its last member
  // going back. It steps over the words SkippedByAmpersand accepts and returns the word where it
  // stops, even at the sentence edge. The caller checks whether that word is the part.
  const std::int16_t start = static_cast<std::int16_t>(forward ? w + 1 : w - 1);
  SentenceCursor c{start, forward ? std::int16_t{1} : LastMemberOf(sn, start)};
  if (!InSentence(sn, start)) return 0;
  const Direction way = forward ? Direction::TowardEnd : Direction::TowardStart;
  while (SkippedByAmpersand(WordEntry(sn, c))) {
    if (!StepToward(c, sn, way)) break;
  }
  return c.word;
}

// Turns word p, the joined part of phrase w, into one fresh reading with one member. If the phrase
// has two or more members, its second member's form and codes move to p and are cleared at w, so
// that text is said only at p; the form class stays on both. A one-member phrase leaves p with the
// unsaid form and a zero target class.
void RebuildJoinedWord(Sentence& sn, int w, int p) {
  if (SlotAt(sn, p).ReadingCount > 1) KeepFirstReading(sn, p);
  TReading* r = First(sn, p);
  // The old entries go back to the pool first; then the reading is set up again with a single
  // member.
  sn.Pool.FreeEntries(r->Entries);
  InitReading(*r);
  SlotAt(sn, p).ReadingCount = 1;
  r->WordSpan = 1;
  r->EntryCount = 1;
  r->EntryCount2 = 1;
  AllocateEntries(sn, *r, 1);
  TReadingEntry& e = *EntryOf(r, 1);
  e = TReadingEntry{};
  TReading* phrase = First(sn, w);
  if (phrase->EntryTotal >= 2) {
    TReadingEntry& second = *EntryOf(phrase, 2);
    e.Form = second.Form;
    e.Code30 = second.Code30;
    e.ClassCode = second.ClassCode;
    e.FormClass = second.FormClass;
    second.Form.clear();
    second.Code30.clear();
    second.ClassCode.clear();
  } else {
    e.Form = kUnsaidForm;
    e.SetTargetClass(WordClass::Zero);
  }
}

// Words of an idiom's text after its first one, taken one at a time.
class IdiomWords {
 public:
  explicit IdiomWords(std::string_view rest) : rest_(rest) {}
  bool Empty() const { return rest_.empty(); }
  // True while at least two words are left.
  bool RestHasBlank() const { return rest_.find(' ') != std::string_view::npos; }
  // Returns the text up to the first blank and keeps the rest. After the last word the rest is
  // empty, and further calls return empty views.
  std::string_view Next() {
    std::size_t blank = rest_.find(' ');
    std::string_view word = rest_.substr(0, blank);
    rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
    return word;
  }

 private:
  std::string_view rest_;
};

std::string_view AfterFirstWord(std::string_view text) {
  std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// d grows over as many idiom words as the text word spans; true when they match.
bool MatchTextWord(std::string_view text, platform::String255& d, IdiomWords& words, bool exact) {
  // text is the source text of one sentence word and may itself span blanks. It has to begin with
  // d.
  if (text.substr(0, d.size()) != d.view()) return false;
  // While d is a proper prefix of text it compares less. The loop adds idiom words but always
  // holds the last one back, because RestHasBlank needs two words left.
  while (d.view() < text && text.find(' ') != std::string_view::npos && words.RestHasBlank()) {
    d += ' ';
    d += words.Next();
  }
  if (!exact) return true;
  // With exact set, that last word may be added here. Example: text "in Kraft", d "in", rest
  // "Kraft": the loop adds nothing, this step makes d "in Kraft", and the match holds. Without
  // exact, only the start of text is checked.
  if (d.view() != text && !words.Empty() && d.view() < text && text.find(' ') != std::string_view::npos) {
    d += ' ';
    d += words.Next();
  }
  return d.view() == text;
}

void EmptyIdiomWord(Sentence& sn, int p) { EmptyWord(sn, p); }

// The idiom's further words stand as written from word `from` on.
bool VerifyIdiomWords(Sentence& sn, int from) {
  // Matching begins at the idiom's second word, because its first is w's own. Each sentence word
  // from `from` on must match the next idiom words in turn, and the first mismatch fails. Running
  // out of idiom words or of sentence counts as success.
  IdiomWords words(AfterFirstWord(sn.CurReading->SourceText.view()));
  platform::String255 d = words.Next();
  for (int i = from; i <= sn.WordCount; ++i) {
    if (!MatchTextWord(First(sn, i)->SourceText.view(), d, words, true)) return false;
    if (words.Empty() || i == sn.WordCount) return true;
    d = words.Next();
  }
  return true;
}

// Rewrites the readings from sn.CurReading on that share its base text. For each verb member, the
// first word of the reading's source text becomes the first word of w's first reading. If that
// first reading's first member is a verb, its form class is copied. sn.CurReading ends on the last
// reading walked, which is where JoinIdiom resumes.
void PropagateVerbText(Sentence& sn, int w) {
  TReading* head = First(sn, w);
  platform::ShortString<80> baseText = sn.CurReading->BaseText;
  for (TReading* r = sn.CurReading; r != nullptr && r->BaseText.view() == baseText.view(); r = r->Next) {
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (!SubclassIs(e, WordClass::Verb)) continue;
      std::string_view old = r->SourceText.view();
      std::size_t blank = old.find(' ');
      ReadingText text = TextWord(head->SourceText.view(), 1);
      if (blank != std::string_view::npos) text += old.substr(blank);
      r->SourceText = text;
      if (SubclassIs(EntryAt(head, 1), WordClass::Verb)) e->FormClass = EntryAt(head, 1)->FormClass;
    }
    sn.CurReading = r;
  }
}

// The idiom's verb is its first member: its further words are sought as text.
void FindWordForm(Sentence& sn, std::string_view t, int w, bool& found, Direction way, SentenceCursor& at) {
  // Searches from `at` in direction way for a word whose source or base form is t, the idiom's
  // second word, and leaves `at` on it. Nothing changes unless the idiom's further words stand
  // there in order.
  bool more = InSentence(sn, at.word);
  while (more && !SourceIs(sn, at.word, t) && !BaseIs(sn, at.word, t)) more = StepToward(at, sn, way);
  if (!more || !VerifyIdiomWords(sn, at.word)) return;
  const std::int16_t word = at.word;
  if (!found) {
    TReading* idiom = sn.CurReading;
    IdiomWords words(AfterFirstWord(idiom->SourceText.view()));
    platform::String255 d = words.Next();
    // Each sentence word that matches the next idiom words is emptied, except w itself. A word
    // that does not match is passed over and d stays unchanged.
    for (int i = word; i <= sn.WordCount; ++i) {
      if (!MatchTextWord(First(sn, i)->SourceText.view(), d, words, true)) continue;
      if (i != w) {
        EmptyIdiomWord(sn, i);
        TReadingEntry* second = EntryAt(idiom, 2);
        // In a two-member idiom whose second member is a preposition, that preposition's form and
        // codes move to the emptied word. The idiom keeps an unsaid accusative preposition if its
        // verb is transitive; otherwise its second member is cleared. Example: nimmt Rücksicht,
        // whose verb is not transitive, leaves Rücksicht as с and the member empty.
        if (idiom->EntryTotal == 2 && SubclassIs(second, WordClass::Preposition)) {
          TReadingEntry* m = WordEntry(sn, i, 1);
          m->SetClasses(WordClass::Preposition);
          m->Form = second->Form;
          m->Code32 = second->Code32;
          m->Code30 = second->Code30;
          const TReadingEntry* verb = EntryAt(idiom, 1);
          if (SubclassIs(verb, WordClass::Verb) && verb->ObjectKind() == VerbObject::Transitive) {
            second->SetClasses(WordClass::Preposition);
            second->SetSourceGovernedCase(Case::Accusative);
            second->SetGovernedCase(Case::Accusative);
            second->Form = kUnsaidForm;
          } else {
            SetZeroCodes(*second);
            second->Form.clear();
          }
        }
      }
      // The last word of the idiom goes too, or it would also stand alone.
      if (words.Empty()) break;
      d = words.Next();
    }
    found = true;
  }
  PropagateVerbText(sn, w);
}

// Works like EmptyWord, but also clears the base text and sets the given mark on the word.
void EmptyWithMark(Sentence& sn, int p, WordMark mark) {
  EmptyWord(sn, p);
  First(sn, p)->BaseText.clear();
  First(sn, p)->SetMark(mark);
}

// The idiom's verb is member k > 1: the verb is sought by its dictionary form.
void FindExpressionPart(Sentence& sn, std::string_view t, int w, int k, bool& found, Direction way,
                        SentenceCursor& pos) {
  // Used for an idiom whose verb is member k > 1. It searches from pos for the first entry that is
  // a verb or PronounAdjective and not of the Haben type, and only that entry is tried.
  bool more = InSentence(sn, pos.word);
  while (more) {
    const TReadingEntry* m = WordEntry(sn, pos);
    if ((SubclassIs(m, WordClass::Verb) || SubclassIs(m, WordClass::PronounAdjective)) && m->Verb() != VerbType::Haben)
      break;
    more = StepToward(pos, sn, way);
  }
  if (!more) return;
  int p = pos.word, e = pos.entry;
  const TReadingEntry* verb = WordEntry(sn, p, e);
  const TReadingEntry* idiomVerb = EntryAt(sn.CurReading, k);
  // The verb must have t, the idiom's last word, as its base or source text, and the same prefix
  // index as the idiom's verb. A verb found after w must not directly follow und.
  if ((!BaseIs(sn, p, t) && !SourceIs(sn, p, t)) || idiomVerb == nullptr ||
      verb->PrefixIndex != idiomVerb->PrefixIndex || (p > w && SourceIs(sn, p - 1, kUnd)))
    return;
  if (!found) {
    IdiomWords words(sn.CurReading->SourceText.view());
    platform::String255 d = words.Next();
    // The idiom's words are matched from w on. At w itself, d grows over w's own text, taken from
    // its first non-phrase reading, but only if w has one reading or its first reading is a
    // phrase. The walk stops when at most one idiom word, the verb, is left.
    for (int i = w; i <= sn.WordCount; ++i) {
      if (i == w) {
        if (SlotAt(sn, w).ReadingCount == 1 || First(sn, w)->Sense() == SenseMark::Phrase) {
          const TReading* plain = First(sn, w);
          while (plain != nullptr && plain->Sense() == SenseMark::Phrase) plain = plain->Next;
          if (plain == nullptr) plain = First(sn, w);
          MatchTextWord(plain->SourceText.view(), d, words, false);
        }
        if (!words.RestHasBlank()) break;
        d = words.Next();
        continue;
      }
      if (i == p || !MatchTextWord(First(sn, i)->SourceText.view(), d, words, true)) continue;
      EmptyIdiomWord(sn, i);
      // The verb, the idiom's last word, is joined below, not absorbed.
      if (words.RestHasBlank()) d = words.Next();
      else break;
    }
    found = true;
  }
  // The verb's entry and text are copied here, because its word is emptied at the end.
  TReadingEntry verbCopy = *verb;
  ReadingText verbText = First(sn, p)->SourceText;
  // politeSie holds when Sie follows a verb of form class 43 or 45 that is neither modal nor an
  // auxiliary. The idiom is then marked imperative, and Sie is left as a single adverb reading
  // without a form.
  bool politeSie = SourceIs(sn, p + 1, kPoliteSie) && (verbCopy.FormClass == 43 || verbCopy.FormClass == 45) &&
                   verbCopy.Verb() != VerbType::Modal && !IsAuxiliaryEntry(sn, p, e);
  bool afterZu = p > 1 && BaseIs(sn, p - 1, kZu);
  platform::ShortString<80> baseText = sn.CurReading->BaseText;
  for (TReading* r = sn.CurReading; r != nullptr && r->BaseText.view() == baseText.view(); r = r->Next) {
    for (int j = 1; j <= r->EntryTotal; ++j) {
      TReadingEntry* m = EntryAt(r, j);
      if (!SubclassIs(m, WordClass::Verb)) continue;
      std::string_view old = r->SourceText.view();
      // The first occurrence of t in the idiom's text is replaced by the verb as written:
      // Rücksicht nehmen with nimmt becomes Rücksicht nimmt.
      std::size_t at = old.find(t);
      if (at != std::string_view::npos) {
        ReadingText text = old.substr(0, at);
        text += verbText.view();
        text += old.substr(at + t.size());
        r->SourceText = text;
      }
      if (politeSie) {
        r->SetMark(WordMark::Imperative);
        KeepFirstReading(sn, p + 1);
        TReadingEntry* sie = WordEntry(sn, p + 1, 1);
        sie->Form.clear();
        sie->SetClasses(WordClass::Adverb);
      }
      if (afterZu) r->SetMark(WordMark::AfterZu);
      // The verb's features, form class and participle kind move onto the idiom's verb member.
      m->FeaturePairs = verbCopy.FeaturePairs;
      m->FeatureCount = verbCopy.FeatureCount;
      m->FormClass = verbCopy.FormClass;
      // A participle stays one, so that the verb group makes the phrase's
      // perfect; a verb without an object has no passive, so with sein it is
      // the perfect too (ist in Kraft getreten: вступил, not вступается).
      m->PartKind = verbCopy.PartKind;
      if (verbCopy.PartKind != 0 && m->ObjectKind() != VerbObject::Transitive) m->SetVerb(VerbType::SeinPerfect);
    }
    sn.CurReading = r;
  }
  // The verb's word is emptied with a mark, and a zu directly before it is emptied too.
  EmptyWithMark(sn, p, WordMark::VerbMoved);
  if (p > 1 && GetGermanSourceWord(sn, p - 1).view() == kZu) EmptyWithMark(sn, p - 1, WordMark::AfterZu);
}

bool ReadingInWord(Sentence& sn, int w, const TReading* x) {
  for (const TReading* r = First(sn, w); r != nullptr; r = r->Next)
    if (r == x) return true;
  return false;
}

// Returns the reading the walk over w goes on with.
TReading* JoinIdiom(Sentence& sn, int w, TReading* r, bool& found, bool& backward, int& joined) {
  // The search term is the idiom's second text word if its verb is member 1, and its last word
  // otherwise, cut to 29 characters. The search first goes forward from w + 1, unless w is the
  // last or next-to-last word. If nothing is found, it goes backward from the last member of w -
  // 1. joined gets the word where the cursor stopped.
  int k = 1;
  while (k <= r->EntryTotal && !SubclassIs(EntryAt(r, k), WordClass::Verb)) ++k;
  // A reading without a verb member is left as it is.
  if (k > r->EntryTotal) return r->Next;
  std::string_view text = r->SourceText.view();
  ReadingText t = k == 1 ? TextWord(text, 2) : text.substr(text.rfind(' ') == std::string_view::npos ? 0 : text.rfind(' ') + 1);
  platform::ShortString<29> term = t.view();
  found = false;
  backward = false;
  sn.CurReading = r;
  SentenceCursor at{static_cast<std::int16_t>(w + 1), 1};
  if (w < sn.WordCount - 1) {
    if (k == 1) FindWordForm(sn, term.view(), w, found, Direction::TowardEnd, at);
    else FindExpressionPart(sn, term.view(), w, k, found, Direction::TowardEnd, at);
  }
  if (!found && w > 1) {
    backward = true;
    sn.CurReading = r;
    at = SentenceCursor{static_cast<std::int16_t>(w - 1), LastMemberOf(sn, w - 1)};
    if (k == 1) FindWordForm(sn, term.view(), w, found, Direction::TowardStart, at);
    else FindExpressionPart(sn, term.view(), w, k, found, Direction::TowardStart, at);
  }
  joined = at.word;
  // While w has other readings, a failed idiom is deleted. A completed one keeps only readings
  // with its source text, and the walk resumes after the last reading rewritten, or ends if that
  // reading was freed.
  if (SlotAt(sn, w).ReadingCount > 1) {
    if (!found) {
      DeleteReading(sn, w, r);
      return r;
    }
    TReading* left = sn.CurReading;
    KeepReadingsWithSameText(sn, w, r);
    return ReadingInWord(sn, w, left) ? left->Next : nullptr;
  }
  // A failed idiom that is w's only reading is kept but blanked: span 0, members' forms and class
  // codes cleared. Its first member shows the base text, up to 29 characters.
  if (!found) {
    r->SetSense(SenseMark::Blank);
    r->WordSpan = 0;
    for (int j = 1; j <= r->EntryTotal; ++j) {
      TReadingEntry* m = EntryAt(r, j);
      m->Form.clear();
      m->ClassCode.clear();
      m->SubclassCode.clear();
    }
    if (TReadingEntry* m = EntryAt(r, 1)) m->Form = r->BaseText.view().substr(0, 29);
  }
  return found ? sn.CurReading->Next : r->Next;
}

// Walks w's readings. A Run or Pair phrase spanning one word, with a further part in its text,
// looks for that part; it also looks backward when its first member is a verb and w is not the
// first word. The first match keeps readings with the same text, rebuilds the part's word and ends
// the walk. A miss deletes the reading while others remain. Idiom readings are handed to
// JoinIdiom.
void JoinPhrases(Sentence& sn, int w) {
  TReading* r = First(sn, w);
  bool found = false, backward = false;
  int joined = 0;
  while (r != nullptr) {
    const SenseMark sem = r->Sense();
    std::string_view text = r->SourceText.view();
    std::size_t blank = text.find(' ');
    if ((sem == SenseMark::Run || sem == SenseMark::Pair) && blank != std::string_view::npos && r->WordSpan == 1) {
      // The part is everything after the first blank, up to 40 characters, and is compared with a
      // word's whole source text.
      std::string_view s = text.substr(blank + 1, 40);
      found = false;
      backward = false;
      int p = SearchPhrasePart(sn, w, sem, s, true);
      if (!SourceIs(sn, p, s) && w > 1 && SubclassIs(EntryAt(r, 1), WordClass::Verb)) {
        p = SearchPhrasePart(sn, w, sem, s, false);
        backward = SourceIs(sn, p, s);
      }
      if (SourceIs(sn, p, s)) {
        found = true;
        joined = p;
        if (SlotAt(sn, w).ReadingCount > 1) KeepReadingsWithSameText(sn, w, r);
        RebuildJoinedWord(sn, w, p);
        break;
      }
      if (SlotAt(sn, w).ReadingCount > 1) {
        DeleteReading(sn, w, r);
        continue;
      }
    } else if (sem == SenseMark::Phrase) {
      r = JoinIdiom(sn, w, r, found, backward, joined);
      continue;
    }
    r = r->Next;
  }
  // After a backward join, a man right after the joined verb is moved behind w. Example: Gestern
  // nahm man Rücksicht nehmen . puts man after the idiom.
  if (found && backward && SourceIs(sn, joined + 1, kMan))
    MoveWordRight(sn, static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(joined + 1));
}

}  // namespace

bool HasDetachedPrefix(const TReading* r) {
  for (; r != nullptr; r = r->Next)
    if (ReadingHasDetachedPrefix(r)) return true;
  return false;
}

// A word's readings repeat the same few prefixes: each is sought once, and
// the words after w are walked once for all of them.
bool DetachedPrefixFollows(Sentence& sn, int w, const TReading* r) {
  // Distinct prefixes, by index, fill up to 16 slots; any further prefix is looked for at once
  // with WordWithSource. One walk then compares each later word's first source text with the
  // gathered prefixes, exactly and with case. A prefix counts whether or not it is written on its
  // word.
  std::bitset<256> seen;
  std::array<std::string_view, 16> prefixes;
  std::size_t count = 0;
  for (; r != nullptr; r = r->Next)
    for (int k = 1; k <= r->EntryTotal; ++k) {
      const TReadingEntry* e = EntryAt(const_cast<TReading*>(r), k);
      if (!VerbLike(e) || !HasPrefix(e) || seen.test(e->PrefixIndex)) continue;
      seen.set(e->PrefixIndex);
      if (count == prefixes.size()) {
        if (WordWithSource(sn, w + 1, PrefixText(e)) != 0) return true;
        continue;
      }
      prefixes[count++] = PrefixText(e);
    }
  if (count == 0) return false;
  for (int x = w + 1; x <= sn.WordCount; ++x) {
    const TReading* f = First(sn, x);
    if (f == nullptr) continue;
    const std::string_view text = f->SourceText.view();
    for (std::size_t i = 0; i < count; ++i)
      if (text == prefixes[i]) return true;
  }
  return false;
}

// Kept readings follow r in their former list order, whether they stood before or after r.
void KeepReadingsWithSameText(Sentence& sn, int w, TReading*& r) {
  TWordSlot& slot = SlotAt(sn, w);
  TReading* head = r;
  TReading* tail = head;
  TReading* x = slot.FirstReading;
  // Appending to head rewrites its Next before the walk reaches it.
  TReading* afterHead = head->Next;
  slot.FirstReading = head;
  head->Prev = nullptr;
  std::uint8_t count = 1;
  while (x != nullptr) {
    TReading* next = x == head ? afterHead : x->Next;
    if (x != head) {
      if (x->SourceText.view() == head->SourceText.view()) {
        tail->Next = x;
        x->Prev = tail;
        tail = x;
        ++count;
      } else {
        FreeReading(sn, x);
      }
    }
    x = next;
  }
  tail->Next = nullptr;
  slot.ReadingCount = count;
  r = tail;
}

// Words up to the one before the last are handled, and ChooseGermanReadings runs first, so the
// prefix checks see the readings it leaves. Phrases are joined only in the second pass, after
// every particle word has been emptied.
void JoinSeparatedParts(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    ChooseGermanReadings(sn, w);
    if (!HasDetachedPrefix(First(sn, w))) continue;
    if (DetachedPrefixFollows(sn, w, First(sn, w))) JoinParticles(sn, w);
    else DropParticleReadings(sn, w);
  }
  for (int w = 1; w <= sn.WordCount - 1; ++w) JoinPhrases(sn, w);
}

}  // namespace mireld
