/*
 * Rewrites two Russian constructions for German in one left-to-right walk that skips words whose
 * first reading has a zero WordSpan. FallsRule recognizes "в том случае , если" however the
 * dictionary split its first part. It turns those words into * placeholders and makes если the
 * subordinator falls. A NeedConstruction is built for each нужно with several readings. It finds
 * the infinitive, turns the dative person after or before нужно into a nominative, and rewrites
 * нужно as the modal soll, whose gender comes from subject_.
 */
#include "module/rules_ru_de/russian_conditional_rules.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/sentence_searches.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/russian_rule_helpers.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

using rules_ru::CaseOf;
using rules_ru::IsNulCode;

namespace {

// cp1251 byte strings that SetSollVerb writes into soll's InflKey0 and InflKey1.
constexpr auto kParadigmE1 = platform::cp1251("е1");
constexpr auto kParadigmE0 = platform::cp1251("е0");
// Step bound for every cursor walk here, so a walk ends even if the cursor never blocks.
constexpr int kWalkLimit = kMaxWords * kMaxEntries;

// Leaves the word as one reading with absorbed entries and source text *, the placeholder the
// tests expect.
void AbsorbWord(Sentence& sn, int w) {
  KeepFirstReading(sn, w);
  TReading* r = FirstReadingOf(sn, w);
  rules_ru::AbsorbEntries(r);
  r->SourceText = "*";
}

// "в том случае , если" in one, two or three dictionary words.
bool FallsRule(Sentence& sn, int w, std::string_view t) {
  struct Row {
    std::string_view text;
    int absorbed;  // words w .. w + absorbed - 1
  };
  // The three dictionary splits: the whole phrase as one word, "в том" plus случае, or в, том,
  // случае apart. absorbed counts the words that make up "в том случае".
  static constexpr std::array<Row, 3> kRows{{{kVTomSluchae, 1}, {kVTom, 2}, {kV, 3}}};
  static constexpr std::array<std::string_view, 4> kTail{kTom, kSluchae, ",", kEsli};
  for (const Row& row : kRows) {
    if (t != row.text) continue;
    // The words after w: the rest of "том случае", then the comma and "если".
    const int first_tail = 3 - row.absorbed + 1;  // index into kTail of w + 1
    // Example with three separate words (absorbed 3): first_tail is 1, so the check starts at
    // kTail[0] (том) on w + 1, and esli is w + 4. With one word (absorbed 1), first_tail is 3, the
    // check starts at the comma on w + 1, and esli is w + 2.
    const int esli = w + row.absorbed + 1;
    // A phrase cut off by the sentence end, like any mismatch below, still returns true with
    // nothing changed. The caller then skips the нужно check for w.
    if (esli > sn.WordCount - 1) return true;
    for (int x = w + 1, i = first_tail - 1; x <= esli; ++x, ++i) {
      std::string_view want = kTail[static_cast<std::size_t>(i)];
      // The comma is compared on the raw source text of the first reading; the other words go
      // through GetRussianSourceText.
      bool ok = want == "," ? FirstReadingOf(sn, x)->SourceText == "," : GetRussianSourceText(sn, x) == want;
      if (!ok) return true;
    }
    // Only the words of "в том случае" are absorbed; the comma stays.
    for (int x = w; x < w + row.absorbed; ++x) AbsorbWord(sn, x);
    // если keeps only its first reading, so a second reading such as ob drops out. With no entry
    // 1, nothing is rewritten.
    KeepFirstReading(sn, esli);
    TReading* r = FirstReadingOf(sn, esli);
    TReadingEntry* e = EntryOf(r, 1);
    if (e != nullptr) {
      e->SetSourceClass(WordClass::Subordinator);
      e->SetTargetClass(WordClass::Subordinator);
      StoreGermanForm(sn, esli, 1, r, kFalls);
    }
    return true;
  }
  // False only when t matches none of the three splits.
  return false;
}

// One "нужно" construction: the person becomes the subject of "soll".
class NeedConstruction {
 public:
  explicit NeedConstruction(int w) : w_(w) {}

  void Run(Sentence& sn) {
    const int wc = sn.WordCount;
    // The first verb after нужно; 0 means none, and nothing changes.
    int v = FindNextVerbWord(sn, static_cast<std::uint8_t>(w_), static_cast<std::uint8_t>(wc));
    if (v == 0) return;
    int aux = 0;
    platform::String255 vs = GetRussianSourceWord(sn, v);
    // будет or было before the verb is an auxiliary: the wanted verb is the next one, and the noun
    // search starts after the auxiliary.
    if (vs == kBudet.view() || vs == kBylo.view()) {
      aux = v;
      v = FindNextVerbWord(sn, static_cast<std::uint8_t>(aux), static_cast<std::uint8_t>(wc));
      if (v == 0) return;
    }
    // Only a verb with no person goes on; a finite verb such as иду leaves the sentence alone.
    if (!VerbEntryHasNoPerson(sn, v)) return;
    // The noun search starts after the auxiliary, else at ли right after нужно, else at нужно
    // itself.
    const int s = aux != 0 ? aux + 1 : (GetRussianSourceWord(sn, w_ + 1) == kLi.view() ? w_ + 1 : w_);
    std::int16_t p = 0, q = 0, not_found = 1;
    FindFollowingNoun(sn, s, p, q, not_found);
    // A person found after нужно goes to the nominative, with every adjective member from s to it.
    // In the test, моему брату goes from f=31 to f=11.
    if (not_found == 0 && IsPerson(WordEntry(sn, p, q))) {
      DativeToNominative(sn, p, q);
      for (int x = s; x <= p; ++x) {
        const TReading* r = FirstReadingOf(sn, x);
        if (r == nullptr) continue;
        for (int k = 1; k <= r->EntryCount && k <= kMaxEntries; ++k)
          if (SubclassIs(WordEntry(sn, x, k), WordClass::Adjective)) SetAdjectiveNominative(sn, x, k);
      }
      SetSollVerb(sn);
      return;
    }
    if (w_ <= 1) return;
    SentenceCursor at{static_cast<std::int16_t>(w_), 1};
    // Prev fails at the sentence start. StepOverFillers then passes adverbs and class-less members
    // before the person.
    if (!at.Prev(sn) || !StepOverFillers(sn, at)) return;
    if (!IsPerson(WordEntry(sn, at))) return;
    DativeToNominative(sn, at.word, at.entry);
    at.Prev(sn);
    // Walks left over the person's adjectives. After each one, a conjunction or comma is passed
    // once so coordinated adjectives are reached too.
    for (int guard = 0; guard < kWalkLimit && !at.Blocked() && SubclassIs(WordEntry(sn, at), WordClass::Adjective);
         ++guard) {
      SetAdjectiveNominative(sn, at.word, at.entry);
      if (!at.Prev(sn) || !StepOverFillers(sn, at)) break;
      if (SubclassIs(WordEntry(sn, at), WordClass::Conjunction) || FirstReadingOf(sn, at.word)->SourceText == ",")
        at.Prev(sn);
    }
    SetSollVerb(sn);
  }

 private:
  // The person is a noun in the dative, or a noun with an empty InflKey0.
  static bool IsPerson(const TReadingEntry* e) {
    return SubclassIs(e, WordClass::Noun) && (CaseOf(e) == Case::Dative || e->InflKey0.empty());
  }

  // Steps back over adverbs and class-less members; false when the sentence
  // start stops it.
  static bool StepOverFillers(Sentence& sn, SentenceCursor& at) {
    for (int guard = 0; guard < kWalkLimit; ++guard) {
      const TReadingEntry* e = WordEntry(sn, at);
      if (!(SubclassIs(e, WordClass::Adverb) || (e != nullptr && IsNulCode(e->SubclassCode)))) return true;
      if (!at.Prev(sn)) return false;
    }
    return true;
  }

  // For each reading of word p, a German dative pronoun takes the table's nominative and gender
  // code. Otherwise a dative source noun gets pair 1 set to the nominative. Either way subject_
  // records the gender for soll; an empty Code32 records Gender::Blank.
  void DativeToNominative(Sentence& sn, int p, int q) {
    for (TReading* r = FirstReadingOf(sn, p); r != nullptr; r = r->Next) {
      const int m = EntryAt(r, q) != nullptr ? MatchEntryByClass(r, q) : 0;
      TReadingEntry* target = m != 0 ? EntryAt(r, m) : nullptr;
      if (target == nullptr) continue;
      platform::String255 form = NormalizeGermanForm(sn, w_, target->Form.view());
      if (const GermanDativePronoun* row = GermanDativePronounOf(form.view())) {
        StoreGermanForm(sn, w_, m, r, row->nominative);
        target->SetSourceNounGender(row->code32);
        subject_ = row->subject;
        continue;
      }
      TReadingEntry* source = EntryOf(r, q);
      if (SubclassIs(source, WordClass::Noun) && CaseOf(source) == Case::Dative) {
        source->Pair(1).SetCase(Case::Nominative);
        const TReadingEntry* head = WordEntry(sn, p, q);
        subject_ = head != nullptr && !head->Code32.empty() ? head->SourceNounGender() : Gender::Blank;
      }
    }
  }

  static void SetAdjectiveNominative(Sentence& sn, int p, int q) {
    for (TReading* r = FirstReadingOf(sn, p); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryAt(r, q);
      if (SubclassIs(e, WordClass::Adjective)) e->Pair(1).SetCase(Case::Nominative);
    }
  }

  // Makes нужно one reading with no source text, a modal imperfective verb kSollStem. Pair 1 has
  // no person and the subject's gender. Entries 2 and up become unsaid adverbs, so they write
  // nothing.
  void SetSollVerb(Sentence& sn) {
    KeepFirstReading(sn, w_);
    TReading* r = FirstReadingOf(sn, w_);
    r->SourceText.clear();
    StoreGermanForm(sn, w_, 1, r, kSollStem);
    TReadingEntry* e = EntryOf(r, 1);
    if (e == nullptr) return;
    e->SetSourceClass(WordClass::Verb);
    e->SetTargetClass(WordClass::Verb);
    e->SetSourceVerbAspect(Aspect::Imperfective);
    e->Code30 = kZeroCode;
    e->FormClass = 0;
    e->InflKey0 = kParadigmE1.view();
    e->InflKey1 = kParadigmE0.view();
    e->InflKey2.clear();
    e->PrefixIndex = 0;
    e->InflVariant = 0;
    e->SetVerb(VerbType::Modal);
    e->SetParticiple(ParticipleKind::GeStripped);
    // No person: the verb takes it from the subject's class byte.
    e->Pair(1).SetPerson(Person::Blank);
    e->Pair(1).SetGender(subject_);
    // The person goes to the verb in pair 1, which must then be in use.
    if (e->FeatureCount == 0) e->FeatureCount = 1;
    for (int k = 2; k <= r->EntryTotal; ++k) {
      TReadingEntry* x = EntryOf(r, k);
      x->Form = kUnsaidForm;
      x->SetSourceClass(WordClass::Adverb);
      x->SetTargetClass(WordClass::Adverb);
    }
  }

  int w_;
  Gender subject_ = Gender::Blank;  // none recorded
};

}  // namespace

void RussianConditionalRules(Sentence& sn) {
  // Both rules are tried only while w < WordCount - 3, so at least three words follow w.
  for (int w = 1; w <= sn.WordCount - 1; ++w) {
    const TReading* f = FirstReadingOf(sn, w);
    if (f == nullptr || f->WordSpan == 0) continue;
    platform::String255 t = GetRussianSourceText(sn, w);
    if (w < sn.WordCount - 3 && FallsRule(sn, w, t.view())) continue;
    // нужно with one reading is left alone. Each qualifying нужно gets a fresh NeedConstruction,
    // so subject_ never carries over.
    if (w < sn.WordCount - 3 && GetRussianSourceWord(sn, w) == kNuzhno.view() && WordAt(sn, w)->ReadingCount > 1)
      NeedConstruction(w).Run(sn);
  }
}

}  // namespace mireld
