// Multi-word dictionary phrases: the phrases of an accepted group are matched
// with the following text words, each offered as its list of stem candidates,
// the phrase in all its surface forms (vowel variants, separable prefixes).
#include <algorithm>
#include <bitset>

#include "dictfile/dict_set.h"
#include "dictfile/resource_tables.h"
#include "module/morphology/german_analysis.h"
#include "module/morphology/german_analysis_state.h"
#include "module/morphology/german_endings.h"
#include "module/morphology/german_stem_candidates.h"
#include "module/morphology/morphology_context.h"

namespace mireld::german {

namespace {

using Text = platform::String255;

// Texts that can change nothing are passed over, so a window takes tens of
// steps; the bound ends the search should a dictionary's phrases still make
// it walk on.
constexpr std::int32_t kMaxPhraseSteps = 20000;

bool IsPhraseMark(std::uint8_t b) { return b == '*' || b == '&'; }

// The current item is a phrase translated as a unit, by its own mark or its
// translations' (not by those of a translation decoded before).
bool TakenAsUnit(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  if (IsPhraseMark(lookup.DictEntrySource.Mark)) return true;
  const TSideMarks marks = FirstSubItemMarks(S.cx.dictionaries.DictSet);
  return IsPhraseMark(marks.Level) || IsPhraseMark(marks.Mark);
}

// Member numbers index the window's words: an entry never has more members
// than the window has words, so origWords[i] is in range for every member.
static_assert(kMaxComponents <= kWindowSize);

int ComponentCount(LookupState& lookup) {
  return std::clamp<int>(lookup.DictEntrySource.ComponentCount, 0, kMaxComponents);
}

Text JoinedSourceWords(LookupState& lookup) {
  Text t;
  for (int i = 1; i <= ComponentCount(lookup); ++i) {
    if (i > 1) t += ' ';
    t += lookup.DictEntrySource.Component(i).Word;
  }
  return t;
}

void NextPhrase(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  if (NextEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
    GenerateIdiomForms(S);
  } else {
    S.phraseStop = true;
  }
}

bool PhraseHasAlternatingMember(LookupState& lookup) {
  for (int i = 2; i <= ComponentCount(lookup); ++i) {
    if (HasRealCodeB(lookup.DictEntrySource.Component(i))) return true;
  }
  return false;
}

// The members before the last stand in the text as written (a noun may show
// its "en" plural). FALSE ends the detached-verb test.
bool LeadingMembersInText(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  S.pluralMark = false;
  for (int j = 1; j < ComponentCount(lookup) && j <= kWindowSize; ++j) {
    TDictComponent& c = lookup.DictEntrySource.Component(j);
    const std::uint8_t pos = c.PosLetter;
    if (pos != 'd' && pos != 'n' && pos != 'a' && pos != 'p' && pos != 0) return false;
    const std::string_view norm = S.normWords[static_cast<std::size_t>(j)].view();
    if (c.Word == norm) continue;
    if (norm.ends_with("en") && c.Word == norm.substr(0, norm.size() - 2)) {
      if (pos == 'n') {
        c.ClassByte = '2';
        S.pluralMark = true;
      }
      continue;
    }
    return false;
  }
  return true;
}

// A phrase with a verb first is not tested member by member, and none of
// its members is marked plural by an earlier phrase's test.
bool LeadingMembersFit(AnalysisState& S, bool headVerb) {
  if (!headVerb) return LeadingMembersInText(S);
  S.pluralMark = false;
  return true;
}

std::string_view LastWord(std::string_view form) {
  const std::size_t blank = form.rfind(' ');
  return blank == std::string_view::npos ? form : form.substr(blank + 1);
}

// Adds the phrase's "^" readings when its verb is not among the following words.
void DetachedVerbReadings(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const int count = ComponentCount(lookup);
  if (count < 1) return;
  const TDictComponent& head = lookup.DictEntrySource.Component(1);
  const bool headVerb = head.PosLetter == 'v';
  if (!LeadingMembersFit(S, headVerb)) return;
  const TDictComponent& last = lookup.DictEntrySource.Component(count);
  if (!(last.PosLetter == 'v' || (headVerb && IsVerbEndingCode(lookup, 1)))) return;
  if (S.lookAheadCount >= count && count <= kWindowSize) {
    const auto w = static_cast<std::size_t>(count);
    for (int b = 1; b <= lookup.LookAheadFormCount[w] && b <= kStemCandidates; ++b) {
      const std::string_view cand = lookup.LookAheadForms[w][static_cast<std::size_t>(b)].view();
      for (int k = 1; k <= S.phraseFormCount; ++k) {
        if (cand == LastWord(S.phraseForms[static_cast<std::size_t>(k)].view())) return;  // the verb is in place
      }
    }
  }
  if (S.prefixFound && !((last.PosLetter == 'v' && last.ClassByte == S.prefixNumber) ||
                         (headVerb && head.ClassByte == S.prefixNumber))) {
    return;
  }
  const Text joined = JoinedSourceWords(lookup);
  while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0) {
    S.bestSpan = 1;
    if (sn.WordReadings != nullptr && sn.WordReadings->WordSpan <= 1) AddCaretReading(S, joined.view(), joined.view());
  }
}

// The current entry's first two members, in `start`, where they decide its
// place in the order: not where it has one member, a verb among the first
// two, or vowel variants.
bool FirstTwoMembersDecide(AnalysisState& S, PhraseForm& start) {
  LookupState& lookup = S.cx.lookup;
  if (ComponentCount(lookup) < 2) return false;
  const TDictComponent& head = lookup.DictEntrySource.Component(1);
  const TDictComponent& second = lookup.DictEntrySource.Component(2);
  if (head.PosLetter == 'v' || second.PosLetter == 'v' || PhraseHasAlternatingMember(lookup)) return false;
  start = head.Word;
  start += ' ';
  start += second.Word;
  return true;
}

// What DetachedVerbReadings asks first, with its marks on the members: the
// entry adds no readings of a verb elsewhere in the sentence.
bool AddsNoDetachedVerb(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  return !LeadingMembersInText(S) || lookup.DictEntrySource.Component(ComponentCount(lookup)).PosLetter != 'v';
}

// True when the search at `text` would take the current entry and pass it
// over at once: its one form sorts before `text` and cannot equal it, and it
// adds no readings of a verb elsewhere in the sentence. Its forms are then
// not built. The form begins with the entry's first two members, which
// decide the order unless `text` begins with them too; an entry with vowel
// variants (several forms) or a verb second (the text may put its separable
// prefix in front) takes the full walk.
bool PassedOverUnbuilt(AnalysisState& S, std::string_view text) {
  PhraseForm start;
  if (!FirstTwoMembersDecide(S, start)) return false;
  if (!(start.view() < text) || text.starts_with(start.view())) return false;
  return AddsNoDetachedVerb(S);
}

// After the search has ended at `text`, the walk to the group's end stops at
// the first entry whose first form is not past `text`. An entry whose first
// two members already sort past it, and that adds no readings of a verb
// elsewhere in the sentence, is then passed over unbuilt: its forms all begin
// with those members, so none stops the walk.
bool PassedOverAfterEnd(AnalysisState& S, std::string_view text) {
  PhraseForm start;
  if (!FirstTwoMembersDecide(S, start)) return false;
  if (!(start.view() > text)) return false;
  return AddsNoDetachedVerb(S);
}

// NextPhrase for the walk to the group's end after the search ended at
// `text`. The forms it leaves at the group's end are read no more.
void NextPhraseAfterEnd(AnalysisState& S, std::string_view text) {
  Dictionaries& dicts = S.cx.dictionaries;
  LookupState& lookup = S.cx.lookup;
  while (NextEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
    if (!PassedOverAfterEnd(S, text)) {
      GenerateIdiomForms(S);
      return;
    }
  }
  S.phraseStop = true;
}

// NextPhrase for the search at `text`, passing over the entries it would pass
// over unbuilt. At the end of the group the last entry's forms stand, as the
// plain walk leaves them.
void NextPhraseAfter(AnalysisState& S, std::string_view text) {
  Dictionaries& dicts = S.cx.dictionaries;
  LookupState& lookup = S.cx.lookup;
  bool passed = false;
  while (NextEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
    if (!PassedOverUnbuilt(S, text)) {
      GenerateIdiomForms(S);
      return;
    }
    passed = true;
  }
  if (passed) GenerateIdiomForms(S);
  S.phraseStop = true;
}

void PhraseEndFits(AnalysisState& S, int m) {
  LookupState& lookup = S.cx.lookup;
  for (int i = 2; i <= m && i <= kWindowSize; ++i) {
    const auto w = static_cast<std::size_t>(i);
    if (lookup.LookAheadFormChoice[w] != lookup.LookAheadFormCount[w]) return;
  }
  S.phraseFound = true;
}

// Which stem candidate of the text's second word the current item's second
// member is (its only one after the head, or one of its vowel variants); 0
// for none.
int SecondMemberCandidate(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  if (S.lookAheadCount < 2) return 0;
  auto findCandidate = [&](std::string_view word) {
    for (int b = 1; b <= lookup.LookAheadFormCount[2] && b <= kStemCandidates; ++b) {
      if (lookup.LookAheadForms[2][static_cast<std::size_t>(b)] == word) return b;
    }
    return 0;
  };
  if (S.phraseAlternates && S.phraseFormCount > 1) {
    for (int k = 2; k <= S.phraseFormCount; ++k) {
      const std::string_view form = S.phraseForms[static_cast<std::size_t>(k)].view();
      const std::size_t blank = form.find(' ');
      const int b = findCandidate(blank == std::string_view::npos ? std::string_view() : form.substr(blank + 1));
      if (b != 0) return b;
    }
    return 0;
  }
  return ComponentCount(lookup) >= 2 ? findCandidate(lookup.DictEntrySource.Component(2).Word.view()) : 0;
}

// The current item is taken as it comes: a phrase translated as a unit whose
// second member stands in the text.
bool TakenAsItComes(AnalysisState& S) { return TakenAsUnit(S) && SecondMemberCandidate(S) != 0; }

// Phrases translated as a unit are taken as they come while their second
// member stands in the text; one that does not is left to the text's walk.
void MatchPhraseEntries(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  while (!S.phraseStop && TakenAsUnit(S)) {
    const int second = SecondMemberCandidate(S);
    if (second == 0) break;
    lookup.LookAheadFormChoice[2] = static_cast<std::uint8_t>(second);
    lookup.DictEntrySourceCopy = lookup.DictEntrySource;
    // The ending test covers the members the reading spans.
    if (ClassifyGermanEnding(S, 2, S.lastMemberInflected)) {
      while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0) {
        lookup.DictEntrySource = lookup.DictEntrySourceCopy;
        lookup.DictEntrySource.Mark = 0;
        AcceptDictionaryMatch(S, 2);
      }
    }
    NextPhrase(S);
  }
}

void MatchPhraseText(AnalysisState& S, std::string_view text, int m) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  int k = 1;
  S.wordText = S.phraseForms[1];
  const auto w = static_cast<std::size_t>(std::clamp(m, 1, kWindowSize));
  S.lastMemberInflected =
      m > 1 && lookup.LookAheadInflected[w] != 0 && lookup.LookAheadFormChoice[w] != lookup.LookAheadWholeForm[w];
  MatchPhraseEntries(S);
  auto formsLeft = [&] { return S.phraseAlternates && k <= S.phraseFormCount; };
  while (!S.phraseStop && (S.wordText.view() <= text || formsLeft())) {
    if (S.wordText == text) {
      S.phraseHit = true;
      lookup.DictEntrySourceCopy = lookup.DictEntrySource;
      // The members' codes are set in any case; they must fit when the last
      // member shows an ending.
      if (ClassifyGermanEnding(S, m, S.lastMemberInflected)) {
        while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0) {
          lookup.DictEntrySource = lookup.DictEntrySourceCopy;
          AcceptDictionaryMatch(S, m);
        }
      }
    }
    if (S.wordText.view() > text && !formsLeft()) break;
    if (formsLeft()) {
      ++k;
      if (k <= S.phraseFormCount) S.wordText = S.phraseForms[static_cast<std::size_t>(k)];
    } else {
      NextPhraseAfter(S, text);
    }
  }
}

}  // namespace

void AnalysePhraseMembers(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  for (int i = 2; i <= S.lookAheadCount && i <= kWindowSize; ++i) {
    const auto w = static_cast<std::size_t>(i);
    if (lookup.LookAheadAnalysed[w] != 0) continue;
    AnalyseGermanVerbForm(lookup, i, S.normWords[w].view(), S.origWords[w].view());
    lookup.LookAheadAnalysed[w] = 1;
  }
}

void SortIdiomForms(AnalysisState& S, int count) {
  count = std::min(count, kPhraseForms);
  for (int i = 1; i < count; ++i) {
    int smallest = i;
    for (int j = i + 1; j <= count; ++j) {
      if (S.phraseForms[static_cast<std::size_t>(j)] < S.phraseForms[static_cast<std::size_t>(smallest)]) smallest = j;
    }
    if (smallest != i) std::swap(S.phraseForms[static_cast<std::size_t>(i)], S.phraseForms[static_cast<std::size_t>(smallest)]);
  }
}

// Appends member i of the current entry as MemberText gives it.
void AppendMemberText(AnalysisState& S, int i, PhraseForm& form) {
  const TDictComponent& c = S.cx.lookup.DictEntrySource.Component(i);
  if (c.PosLetter == 'v' && c.ClassByte >= 1 && c.ClassByte <= 254) {
    const std::string_view pre = SeparablePrefixes().Entry(c.ClassByte);
    const std::string_view orig = S.origWords[static_cast<std::size_t>(std::min(i, kWindowSize))].view();
    if (!pre.empty() && !c.Word.view().starts_with(pre) && orig.starts_with(pre)) {
      form += pre;
      if (orig.substr(pre.size(), 2) == "zu") form += "zu";
    }
  }
  form += c.Word;
}

namespace {

// Member i of the current entry as its vowel variants show it in the phrase's
// forms (a strong verb's stem grades), with its separable prefix (and "zu")
// in front when the text word shows them.
class AlternatingMember {
 public:
  AlternatingMember(AnalysisState& S, int i) {
    const TDictComponent& c = S.cx.lookup.DictEntrySource.Component(i);
    const int pos = c.CodeB.size() >= 2 ? c.CodeB.byte(1) : 0;
    row_ = c.CodeB.size() >= 2 ? c.CodeB.byte(2) : 0;
    alternates_ = HasRealCodeB(c) && pos > 0 && row_ >= 1 && row_ <= kAlternationRowCount;
    if (!alternates_) return;
    replaced_ = AlternationReplacedLength(row_);
    w_ = c.Word.view();
    at_ = std::min<std::size_t>(static_cast<std::size_t>(pos - 1), w_.size());
    pre_ = c.ClassByte >= 1 && c.ClassByte <= 254 ? SeparablePrefixes().Entry(c.ClassByte) : std::string_view();
    const std::string_view orig = S.origWords[static_cast<std::size_t>(std::min(i, kWindowSize))].view();
    prefixed_ = c.PosLetter == 'v' && !pre_.empty() && !w_.starts_with(pre_) && orig.starts_with(pre_);
    zu_ = prefixed_ && orig.substr(pre_.size(), 2) == "zu";
  }

  bool Alternates() const { return alternates_; }
  bool HasVariant(int v) const { return AlternationVariant(row_, v) >= 1; }

  // Appends the text of variant v (HasVariant).
  void Append(int v, PhraseForm& form) const {
    if (zu_) {
      form += pre_;
      form += "zu";
      form += w_;
      return;
    }
    if (prefixed_) form += pre_;
    form += w_.substr(0, at_);
    form += AlternationPattern(AlternationVariant(row_, v));
    form += w_.substr(std::min(w_.size(), at_ + static_cast<std::size_t>(std::max(replaced_, 0))));
  }

 private:
  bool alternates_ = false;
  int row_ = 0;
  int replaced_ = 0;
  std::string_view w_;
  std::size_t at_ = 0;
  std::string_view pre_;
  bool prefixed_ = false;
  bool zu_ = false;
};

}  // namespace

// Forms past phraseFormCount are never read, so each form is built where it
// stays, and only the ones in use.
void GenerateIdiomForms(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  S.phraseForms[1] = lookup.DictEntrySource.Component(1).Word;
  S.phraseAlternates = PhraseHasAlternatingMember(lookup);
  int n = 2;
  for (int i = 2; i <= ComponentCount(lookup); ++i) {
    const AlternatingMember member(S, i);
    if (member.Alternates()) {
      for (int v = 1; v <= 4; ++v) {
        if (!member.HasVariant(v)) continue;
        if (n > kPhraseForms) continue;  // no room for further forms
        PhraseForm& form = S.phraseForms[static_cast<std::size_t>(n)];
        form = S.phraseForms[1];
        form += ' ';
        member.Append(v, form);
        ++n;
      }
    } else {
      for (int k = 2; k < n; ++k) {
        PhraseForm& form = S.phraseForms[static_cast<std::size_t>(k)];
        form += ' ';
        AppendMemberText(S, i, form);
      }
    }
    S.phraseForms[1] += ' ';
    AppendMemberText(S, i, S.phraseForms[1]);
  }
  S.phraseFormCount = static_cast<std::uint8_t>(n - 1);
  if (S.phraseFormCount > 1) SortIdiomForms(S, S.phraseFormCount);
  S.wordText = S.phraseForms[1];
  DetachedVerbReadings(S);
}

namespace {

// DetachedVerbReadings adds nothing for the current entry: what it asks
// before it looks at the text's verb.
bool AddsNoDetachedVerbReading(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  const int count = ComponentCount(lookup);
  if (count < 1) return true;
  const bool headVerb = lookup.DictEntrySource.Component(1).PosLetter == 'v';
  const TDictComponent& last = lookup.DictEntrySource.Component(count);
  // Most phrases have no verb: the text's words are then not compared.
  if (!headVerb && last.PosLetter != 'v') return true;
  if (!LeadingMembersFit(S, headVerb)) return true;
  return !(last.PosLetter == 'v' || (headVerb && IsVerbEndingCode(lookup, 1)));
}

// What the texts of the search and the forms of one entry have to do with
// each other, told by the second word: every text is the stem, a blank and a
// stem candidate of the window's second word, and more.
class SecondWords {
 public:
  explicit SecondWords(AnalysisState& S) : S_(S) {
    LookupState& lookup = S.cx.lookup;
    count_ = std::min<int>(lookup.LookAheadFormCount[2], kStemCandidates);
    if (count_ >= 1) last_ = lookup.LookAheadForms[2][static_cast<std::size_t>(count_)].view();
    for (int j = 1; j <= count_; ++j) {
      const std::string_view c = lookup.LookAheadForms[2][static_cast<std::size_t>(j)].view();
      if (c.empty()) {
        anyBegins_ = true;
      } else {
        firstLetters_.set(static_cast<unsigned char>(c[0]));
      }
    }
  }

  // Where the current entry's forms stand: 0 when a text may equal or begin
  // one of them (or the entry is taken as it comes), else -1 when they all
  // sort before every text whose second word is the last candidate, +1 when
  // they all sort after.
  int Side(bool sameHead) {
    const LookupState& lookup = S_.cx.lookup;
    const std::size_t headSize = lookup.DictEntrySource.Component(1).Word.size();
    if (ComponentCount(S_.cx.lookup) < 2) return 0;
    const TDictComponent& member2 = lookup.DictEntrySource.Component(2);
    int side = 0;
    auto take = [&](std::string_view w) {
      if (w.find(' ') != std::string_view::npos || headSize + 1 + w.size() >= PhraseForm::kCapacity ||
          NamesCandidate(w, false))
        return false;
      // Texts and forms with different heads sort the same way whatever
      // follows; with the same head the second word decides.
      const int here = !sameHead ? 1 : (w < last_ ? -1 : 1);
      if (side != 0 && here != side) return false;
      side = here;
      return true;
    };
    PhraseForm word;
    if (member2.PosLetter == 'v') {
      // A verb may show its separable prefix: as the entry stands, it is
      // what the search takes as it comes.
      if (NamesCandidate(member2.Word.view(), true)) return 0;
      AppendMemberText(S_, 2, word);
      if (!take(word.view())) return 0;
    } else if (!take(member2.Word.view())) {
      return 0;
    }
    if (!HasRealCodeB(member2)) return side;
    const AlternatingMember member(S_, 2);
    if (member.Alternates()) {
      for (int v = 1; v <= 4; ++v) {
        if (!member.HasVariant(v)) continue;
        word.clear();
        member.Append(v, word);
        if (!take(word.view())) return 0;
      }
    }
    return side;
  }

 private:
  // A candidate equals `w`, or (unless `exact`) begins it.
  bool NamesCandidate(std::string_view w, bool exact) const {
    if (!exact && anyBegins_) return true;
    if (w.empty() || !firstLetters_.test(static_cast<unsigned char>(w[0]))) return false;
    const LookupState& lookup = S_.cx.lookup;
    for (int j = 1; j <= count_; ++j) {
      const std::string_view c = lookup.LookAheadForms[2][static_cast<std::size_t>(j)].view();
      if (exact ? w == c : w.starts_with(c)) return true;
    }
    return false;
  }

  AnalysisState& S_;
  int count_ = 0;
  std::string_view last_;
  std::bitset<256> firstLetters_;  // of the candidates
  bool anyBegins_ = false;         // an empty candidate begins every word
};

// The search visits the texts of the window in order (EnumerateMemberForms):
// a bound on how many it may look at.
bool SearchStaysWithinSteps(AnalysisState& S, std::int32_t steps) {
  const LookupState& lookup = S.cx.lookup;
  if (S.lookAheadCount < 2) return false;
  std::int64_t nodes = 1;
  std::int64_t width = 1;
  for (int i = 2; i <= S.lookAheadCount && i <= kWindowSize; ++i) {
    const int candidates = std::min<int>(lookup.LookAheadFormCount[static_cast<std::size_t>(i)], kStemCandidates);
    if (candidates < 1) return false;
    width *= candidates;
    nodes += width;
    if (nodes > steps) return false;
  }
  return true;
}

}  // namespace

bool PhrasesPassedWithoutSearch(AnalysisState& S, std::size_t mark) {
  Dictionaries& dicts = S.cx.dictionaries;
  LookupState& lookup = S.cx.lookup;
  auto restore = [&] {
    SetEntryItemMark(dicts.DictSet, mark);
    NextEntryItem(dicts.DictSet, lookup.DictEntrySource);
    return false;
  };
  if (!SearchStaysWithinSteps(S, kMaxPhraseSteps)) return restore();
  SecondWords second(S);
  const bool sameHead = lookup.DictEntrySource.Component(1).Word == S.stem;
  // No text equals or begins a form, and the entries whose forms sort
  // before the last texts all come before those whose forms sort after: the
  // search then walks every entry and matches none, and what it leaves are
  // the detached-verb readings of the entries, in their order.
  std::array<std::size_t, 64> readers{};
  std::size_t readerCount = 0;
  bool after = false;
  std::size_t at = mark;
  for (int status = 0; status == 0; status = NextEntryItem(dicts.DictSet, lookup.DictEntrySource)) {
    const int side = second.Side(sameHead);
    if (side == 0 || (after && side < 0)) return restore();
    after = side > 0;
    if (!AddsNoDetachedVerbReading(S)) {
      if (readerCount == readers.size()) return restore();
      readers[readerCount++] = at;
    }
    at = EntryItemMark(dicts.DictSet);
  }
  for (std::size_t k = 0; k < readerCount; ++k) {
    SetEntryItemMark(dicts.DictSet, readers[k]);
    NextEntryItem(dicts.DictSet, lookup.DictEntrySource);
    GenerateIdiomForms(S);
  }
  SetEntryItemMark(dicts.DictSet, static_cast<std::size_t>(-1));
  S.phraseStop = true;
  S.phraseFound = true;
  return true;
}

namespace {

bool IsLeaf(const german::AnalysisState& S, int index) { return index == S.lookAheadCount + 1 || index > kWindowSize; }

// The texts below (index, text) all begin with `text`. When the current
// phrase can neither equal nor pass any of them, and no member before index
// stands at its last candidate all the way, every one of them would leave the
// search as it found it: the forms are walked and left, and the end test
// fails. The subtree is then passed over, leaving the state its last text
// would have left: each member at its last candidate, the last form current.
bool PassOverInertTexts(AnalysisState& S, int index, std::string_view text) {
  LookupState& lookup = S.cx.lookup;
  if (index <= 2 || S.phraseStop || S.phraseFormCount < 1) return false;
  bool allLast = true;
  for (int i = 2; i < index && allLast; ++i) {
    const auto w = static_cast<std::size_t>(i);
    allLast = lookup.LookAheadFormChoice[w] == lookup.LookAheadFormCount[w];
  }
  if (allLast) return false;
  const int forms = std::min<int>(S.phraseFormCount, kPhraseForms);
  for (int k = 1; k <= forms; ++k) {
    if (S.phraseForms[static_cast<std::size_t>(k)].view().starts_with(text)) return false;
  }
  const PhraseForm& lastForm = S.phraseForms[static_cast<std::size_t>(forms)];
  if (!(lastForm.view() > text) || TakenAsItComes(S)) return false;
  // The last text of the subtree: the last candidate of every member.
  int m = index - 1;
  for (int i = index; !IsLeaf(S, i); ++i) {
    const int last = std::min<int>(lookup.LookAheadFormCount[static_cast<std::size_t>(i)], kStemCandidates);
    if (last < 1) return false;
    m = i;
    if (last == 1) {
      m = i - 1;  // only the empty candidate: that text ends before member i
      break;
    }
  }
  for (int i = index; i <= m + 1 && !IsLeaf(S, i); ++i) {
    const auto w = static_cast<std::size_t>(i);
    lookup.LookAheadFormChoice[w] =
        static_cast<std::uint8_t>(std::min<int>(lookup.LookAheadFormCount[w], kStemCandidates));
  }
  const auto w = static_cast<std::size_t>(std::clamp(m, 1, kWindowSize));
  S.lastMemberInflected =
      m > 1 && lookup.LookAheadInflected[w] != 0 && lookup.LookAheadFormChoice[w] != lookup.LookAheadWholeForm[w];
  S.wordText = lastForm;
  return true;
}

}  // namespace

void EnumerateMemberForms(AnalysisState& S, int index, std::string_view text, bool ended) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  if (index == 2 && !ended) S.phraseSteps = 0;
  if (++S.phraseSteps > kMaxPhraseSteps) {
    S.phraseFound = true;
    return;
  }
  if (!ended && !IsLeaf(S, index) && PassOverInertTexts(S, index, text)) return;
  if (index == S.lookAheadCount + 1 || ended || index > kWindowSize) {
    const int m = ended ? index - 2 : index - 1;
    MatchPhraseText(S, text, m);
    if (S.phraseStop) {
      S.phraseFound = true;
    } else if (S.wordText.view().substr(0, text.size()) > text) {
      PhraseEndFits(S, m);
    }
    while (!S.phraseStop && S.wordText.view() > text && S.phraseFound) NextPhraseAfterEnd(S, text);
    return;
  }
  const auto w = static_cast<std::size_t>(index);
  for (int j = 1; j <= lookup.LookAheadFormCount[w] && j <= kStemCandidates; ++j) {
    lookup.LookAheadFormChoice[w] = static_cast<std::uint8_t>(j);
    if (j == 1 && index > 2) {
      EnumerateMemberForms(S, index + 1, text, true);
    } else {
      Text next(text);
      next += ' ';
      next += lookup.LookAheadForms[w][static_cast<std::size_t>(j)];
      EnumerateMemberForms(S, index + 1, next.view(), false);
    }
    if (S.phraseFound) break;
  }
}

void AddTrailingVerbReading(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  const int count = ComponentCount(lookup);
  if (count < 1) return;
  const TDictComponent& head = lookup.DictEntrySource.Component(1);
  const bool headVerb = head.PosLetter == 'v';
  if (!LeadingMembersFit(S, headVerb)) return;
  if (!(lookup.DictEntrySource.Component(count).PosLetter == 'v' || headVerb)) return;
  if (headVerb && HasRealCodeB(head) && lookup.MatchedAblautVariants[1] == 4 && !S.ending.view().starts_with('e'))
    return;
  const Text joined = JoinedSourceWords(lookup);
  while (NextSubItem(dicts.DictSet, lookup.DictEntryTarget) == 0)
    AddCaretReading(S, joined.view(), S.origWords[1].view());
}

}  // namespace mireld::german
