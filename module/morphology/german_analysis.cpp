/*
 * Analyses one German text word against one dictionary and stores its readings in the sentence.
 * AnalyseGermanWord fills a window of original and auxiliary-normalised look-ahead words, then
 * runs one to three case passes. Each pass repeats Attempt until S.cont is cleared or the attempt
 * cap is reached. Attempt looks the word up and walks each fitting entry's items through ItemStep;
 * otherwise it shortens the word by restoring a dropped e, splitting off a separable prefix or a
 * ge, or splitting a compound so that the rest, minus any linking letters, becomes the next word.
 * Compound parts are appended as sentence words and counted in partCount, and RemoveParts or
 * EndCompound takes them back when a split fails. All steps share AnalysisState and the context's
 * lookup state, and WorkWord indexes from 1, so word[1] is the first letter.
 */
#include "module/morphology/german_analysis.h"

#include <algorithm>

#include "dictfile/dict_set.h"
#include "dictfile/resource_tables.h"
#include "module/model/letters.h"
#include "module/model/reading_pool.h"
#include "module/morphology/german_analysis_state.h"
#include "module/morphology/german_endings.h"
#include "module/morphology/german_noun_phrase.h"
#include "module/morphology/german_stem_candidates.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/word_form_synthesis.h"
#include "platform/strings/ascii.h"

namespace mireld {

// One shared instance, built on the first call and returned by reference to every caller.
const GermanAnalysisRules& GermanAnalysisRules::Standard() {
  static const GermanAnalysisRules standard;
  return standard;
}

// Forwards unchanged to the free CheckNounContext, so the rules object adds nothing of its own
// here.
void GermanAnalysisRules::CheckNounContext(MorphologyContext& cx, TReading* reading, bool& drop, std::int16_t entry,
                                           std::string_view word) const {
  mireld::CheckNounContext(cx, reading, drop, entry, word);
}

// Narrows the word, entry, mode and form numbers to 16 bits before passing them to
// SynthesizeWordForm, so values beyond that range wrap.
platform::String255 GermanAnalysisRules::ParticipleForm(MorphologyContext& cx, std::uint8_t direction,
                                                        TReading* reading, int wordNo, int entryNo, int mode,
                                                        std::string_view groupKey, std::string_view paradigmKey,
                                                        char variant, int formNo) const {
  return SynthesizeWordForm(cx, direction, reading, static_cast<std::int16_t>(wordNo),
                            static_cast<std::int16_t>(entryNo), static_cast<std::int16_t>(mode), groupKey, paradigmKey,
                            variant, static_cast<std::int16_t>(formNo));
}

namespace german {

// readingCounter is taken from the lookup's WordReadingCount. AnalyseGermanWord zeroes it for
// dictionary 1 only, so later dictionaries of the same word go on counting from there.
AnalysisState::AnalysisState(MorphologyContext& context, std::uint8_t dict)
    : cx(context), dictNo(dict), readingCounter(context.lookup.WordReadingCount) {}

namespace {

// A pass ends after this many attempts whatever its flags say; every attempt
// that goes on shortens the word or moves into a compound, so real words need
// far fewer.
constexpr int kMaxAttempts = 64;

// Reduces the first window word's caps code to 0, 1 or 2. The analysis branches on 1 and 2, and
// the comment on extra passes treats 1 as a capitalised word.
std::uint8_t CapCase(LookupState& lookup) { return static_cast<std::uint8_t>(lookup.LookAheadCaps[1] % 3); }

// Maps a 1-based position in the prefixes' sort order to the prefix text, so callers can search
// the table alphabetically.
std::string_view PrefixAtSortPosition(int j) { return SeparablePrefixes().Entry(SeparablePrefixes().SortedEntry(j)); }

// Sentence words appended for compound parts since the call began go again.
void RemoveParts(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Sentence& sn = cx.sentence;
  // Slots are numbered from 1, so this frees every slot above savedWordCount, the count on entry,
  // and leaves the readings of earlier words untouched.
  for (int w = sn.WordCount; w > S.savedWordCount; --w) {
    TWordSlot& slot = SlotAt(sn, w);
    FreeReadingList(sn, slot.FirstReading);
    slot.ReadingCount = 0;
  }
  sn.WordCount = S.savedWordCount;
}

// Frees the tail of the head reading list and blanks the head's span and text. Zeroing
// readingCounter lets a later failed first try count as unread.
void ResetHead(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Sentence& sn = cx.sentence;
  FreeWordReadingsTail(sn);
  if (sn.WordReadings != nullptr) {
    sn.WordReadings->WordSpan = 0;
    sn.WordReadings->SourceText.clear();
  }
  S.readingCounter = 0;
}

void ItemStep(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  // Keeps this item's image in DictEntrySourceCopy before its readings are built.
  lookup.DictEntrySourceCopy = lookup.DictEntrySource;
  const TDictComponent& head = lookup.DictEntrySource.Component(1);
  MatchAblautGrades(S);
  // Inside a compound, only noun items other than the word er, and d and a items, count as a part.
  if (S.compound) {
    const bool used = (head.PosLetter == 'n' && head.Word != "er") || head.PosLetter == 'd' || head.PosLetter == 'a';
    if (!used) return;
    // The first item of a part raises partCount before anything is stored. If no sentence word is
    // then added, the count is lowered again below, so each part counts once.
    if (!S.compoundHit) ++S.partCount;
  }
  BuildEntryBaseText(S);
  const std::int16_t before = sn.WordCount;
  if (FirstEndingFits(S)) BuildItemReadings(S);
  // A grown WordCount means this item stored a part, and compoundHit then stops later items of the
  // same entry from counting it again.
  if (sn.WordCount > before && S.compound) {
    S.compoundHit = true;
  } else if (sn.WordCount == before && S.compound && !S.compoundHit) {
    --S.partCount;
  }
}

// Result k names a headword that begins the word but leaves no acceptable
// ending. TRUE when the result loop ends (a first part was stored).
bool SplitCompound(AnalysisState& S, std::size_t covered) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  S.endLength = 0;
  S.ending.clear();
  // compoundHit is set for the items below. If none of their readings sets singleHit, the word is
  // restored and the caller's result loop goes on.
  S.compound = true;
  S.compoundHit = true;
  S.singleHit = false;
  S.savedWord = S.word;
  while (FirstEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) {
    lookup.DictEntrySourceCopy = lookup.DictEntrySource;
    const TDictComponent& head = lookup.DictEntrySource.Component(1);
    // Fewer items may head a split than may end one: er, Ei, her, Ein and ein are refused as first
    // parts.
    const bool used = (head.PosLetter == 'n' && head.Word != "er" && head.Word != "Ei") ||
                      (head.PosLetter == 'd' && head.Word != "her") ||
                      (head.PosLetter == 'a' && head.Word != "Ein" && head.Word != "ein");
    if (!used) continue;
    BuildEntryBaseText(S);
    MatchAblautGrades(S);
    if (FirstEndingFits(S)) BuildItemReadings(S);
  }
  if (!S.singleHit) {
    S.compoundHit = false;
    S.word = S.savedWord;
    return false;
  }
  // The part is stored, and the rest after the covered letters, capitalised, becomes the next
  // word. For Arbeitszimmer with Arbeit covering 6, the rest is szimmer, which is looked up as
  // Szimmer.
  ++S.partCount;
  const WorkWord rest = S.word.view().substr(std::min(covered, S.word.size()));
  WorkWord capRest = rest;
  if (!capRest.empty()) capRest[1] = UpCaseGerman(capRest[1]);
  S.word = capRest;
  std::uint32_t results[kLookupResults];
  const std::uint8_t found = LookupInSlot(dicts.DictSet, capRest.view(), S.dictNo, results);
  const std::string_view r = rest.view();
  // Drops the linking letters in front of the next part.
  auto dropLink = [&](std::size_t n) {
    S.word = r.substr(std::min(n, r.size()));
    if (!S.word.empty()) S.word[1] = UpCaseGerman(S.word[1]);
  };
  // A rest the dictionary finds keeps its s but remembers it, so that EndCompound can retry the
  // rest without the s if the split goes no further. A single hit for a rest beginning Es does not
  // count as found here.
  if (found > 0 && !(found == 1 && capRest.view().starts_with("Es"))) {
    if (r.starts_with('s')) {
      S.sLinked = true;
      S.sLinkWord = capRest;
      S.sLinkPartCount = S.partCount;
    }
  } else if (found == 0 && capRest.size() >= 4 && (r.starts_with("es") || r.starts_with("en"))) {
    dropLink(2);
  } else if (found == 0 && capRest.size() >= 4 && (r.starts_with('s') || r.starts_with('n') || r.starts_with('e'))) {
    // -e- links a plural-like first part too (Hundebesitzer, Pferdestall).
    dropLink(1);
  } else if (r.starts_with("es") && LookupInSlot(dicts.DictSet, r, S.dictNo, results) == 1) {
    dropLink(2);
  } else {
    S.word = rest;
    S.compoundHit = false;
  }
  // Clearing matchSpan lets Attempt split the next part again.
  S.matchSpan = 0;
  return true;
}

void EndCompound(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  // If no part was stored from a capitalised word, the whole word is retried with a small first
  // letter, outside compound mode, and any appended words are removed.
  if (CapCase(lookup) == 1 && S.partCount == 0) {
    S.word = S.normWords[1];
    if (!S.word.empty() && platform::IsAsciiUpper(S.word[1])) S.word[1] = LoCaseGerman(S.word[1]);
    S.compound = false;
    RemoveParts(S);
    return;
  }
  if (S.sLinked) {
    // Back to the linking "s": the rest is tried without it.
    S.word = S.sLinkWord.view().substr(std::min<std::size_t>(1, S.sLinkWord.size()));
    if (!S.word.empty() && platform::IsAsciiLower(S.word[1])) S.word[1] = UpCaseGerman(S.word[1]);
    S.sLinked = false;
    // Only parts stored after the s-linked one are taken back. With WordCount 6, partCount 4 and
    // sLinkPartCount 2, keep is 5 and only slot 6 is freed.
    if (S.partCount > S.sLinkPartCount && sn.WordCount > 0) {
      // Never below the words the sentence had before this word.
      const int keep = std::max<int>(S.savedWordCount, sn.WordCount - (S.partCount - S.sLinkPartCount) + 1);
      for (int w = sn.WordCount; w > keep; --w) {
        TWordSlot& slot = SlotAt(sn, w);
        FreeReadingList(sn, slot.FirstReading);
        slot.ReadingCount = 0;
      }
      sn.WordCount = static_cast<std::int16_t>(keep);
      S.partCount = S.sLinkPartCount;
      ResetHead(S);
    }
    return;
  }
  // A failed split otherwise removes all its parts and head readings. A word that opened the
  // sentence with a single stored part and no s-link falls back to a separable prefix, unless one
  // was already split off.
  RemoveParts(S);
  ResetHead(S);
  S.compound = false;
  if (sn.WordCount == 0 && S.partCount == 1 && S.sLinkPartCount == 0) {
    S.word = S.savedWord;
    S.cont = !S.prefixFound && SplitSeparablePrefix(S);
  }
}

// A compound whose first part is a noun in -e that drops it (Schulhof,
// Kontrollleuchte, Grenzkontrolle): the word is read again with the e, so
// that the noun heads the split. The longest first part first; only where
// a headword begins the rest too, so that a name stays a name, and inside a
// sentence.
bool RestoreDroppedE(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  // The look-up may have tried it in small letters already. Not at a
  // sentence's start, where a verb is capitalised too (Entkalken Sie ...).
  if (S.cx.sentence.WordCount == 0 || S.normWords[1].empty() || !IsGermanUpper(S.normWords[1][1]) ||
      S.word.size() < 7 || S.word.size() >= 40)
    return false;
  WorkWord word = S.word;
  word[1] = UpCaseGerman(word[1]);
  const std::string_view w = word.view();
  std::uint32_t results[kLookupResults];
  // i runs over 0-based view positions from size-3 down to 3. Only a boundary between two
  // lower-case letters, where the left one is not e, is tried.
  for (std::size_t i = w.size() - 3; i >= 3; --i) {
    if (!IsGermanLower(w[i]) || w[i - 1] == 'e' || !IsGermanLower(w[i - 1])) continue;
    WorkWord rest;
    rest.assign(w.substr(i));
    rest[1] = UpCaseGerman(rest[1]);
    const std::uint8_t restFound = LookupInSlot(dicts.DictSet, rest.view(), S.dictNo, results);
    // The rest counts as a headword only if some result covers at least 3 letters and leaves at
    // most 3 unread.
    bool restCovered = false;
    for (std::uint8_t k = 0; k < restFound && k < kLookupResults; ++k) {
      const std::size_t covered = results[k] >> 24;
      restCovered = restCovered || (covered >= 3 && covered + 3 >= rest.size());
    }
    if (!restCovered) continue;
    // Schulhof: at i = 4 the rest Hof is covered and the probe is Schulehof, which is taken if
    // some result covers exactly i + 1 = 5 letters.
    WorkWord probe;
    probe.assign(w.substr(0, i));
    probe += 'e';
    probe += w.substr(i);
    const std::uint8_t n = LookupInSlot(dicts.DictSet, probe.view(), S.dictNo, results);
    for (std::uint8_t k = 0; k < n && k < kLookupResults; ++k) {
      if ((results[k] >> 24) != i + 1) continue;
      // The caller returns with cont still set, so the next attempt looks up the probe.
      S.word = probe;
      return true;
    }
  }
  return false;
}

void Attempt(AnalysisState& S) {
  MorphologyContext& cx = S.cx;
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  std::uint32_t results[kLookupResults];
  // A lower-case retry is made only on the first try, inside a sentence, for a capitalised word
  // that has no result.
  std::uint8_t n = LookupInSlot(dicts.DictSet, S.word.view(), S.dictNo, results);
  if (S.firstTry && n == 0 && sn.WordCount != 0 && CapCase(lookup) == 1 && !S.word.empty() &&
      platform::IsAsciiUpper(S.word[1])) {
    S.word[1] = LoCaseGerman(S.word[1]);
    n = LookupInSlot(dicts.DictSet, S.word.view(), S.dictNo, results);
  }
  for (std::uint8_t k = 0; k < n && k < kLookupResults; ++k) {
    // The top byte of each result is the number of letters its headword covers; the rest of the
    // word is the ending.
    const std::size_t covered = std::min<std::size_t>(results[k] >> 24, S.word.size());
    S.stem = S.word.view().substr(0, covered);
    S.ending = S.word.view().substr(covered);
    S.endLength = static_cast<std::int16_t>(S.word.size() - covered);
    S.endingOK = AcceptGermanEnding(S.ending.view(), S.endingClass);
    // EndingCodes[1] takes the class only of an accepted ending; a refused ending leaves the
    // previous value.
    if (S.endingOK) lookup.EndingCodes[1] = S.endingClass;
    // The entry is read only where its items are walked.
    if (S.endLength >= 0 && S.endLength <= 6 && S.endingOK) {
      ReadEntry(dicts.DictSet, results[k], S.dictNo);
      S.compoundHit = false;
      while (FirstEntryItem(dicts.DictSet, lookup.DictEntrySource) == 0) ItemStep(S);
      // Readings stored while in compound mode mean the last part was read, so splitting stops.
      if (S.compound && S.compoundHit) S.compound = false;
    } else if (S.matchSpan == 0 && !S.normWords[1].empty() && IsGermanUpper(S.normWords[1][1])) {
      ReadEntry(dicts.DictSet, results[k], S.dictNo);
      if (SplitCompound(S, covered)) break;
    }
    // Once partRefused is set, it ends the result loop.
    if (S.partRefused) break;
  }

  if (S.partRefused) {
    // The sentence is too full for further parts: the split fails.
    RemoveParts(S);
    ResetHead(S);
    S.compound = false;
    S.cont = false;
    return;
  }
  // After a first try with no result, or with no single or phrase hit, the word is shortened in
  // this order: restore the e (only while no reading exists), then split a separable prefix, then
  // strip a leading ge. If none applies, the pass ends.
  if ((n == 0 || (!S.singleHit && !S.phraseHit)) && S.firstTry) {
    if (S.readingCounter == 0 && RestoreDroppedE(S)) return;
    if (!SplitSeparablePrefix(S)) {
      if (S.word.view().starts_with("ge")) {
        lookup.GeStripped[1] = 1;
        S.word.erase(1, 2);
        S.compound = false;
      } else {
        S.cont = false;
      }
    }
  } else if (!S.compound && S.word.view().starts_with("ge")) {
    lookup.GeStripped[1] = 1;
    S.word.erase(1, 2);
  } else if (S.compound && n != 0 && S.compoundHit) {
    // The next part follows.
  } else {
    // Otherwise the pass goes on only for a capitalised compound with a stored part or a pending
    // s-link, which EndCompound resolves.
    S.cont = S.compound && CapCase(lookup) == 1 && (S.compoundHit || S.sLinked);
    if (S.compound) EndCompound(S);
  }
}

}  // namespace

bool SplitSeparablePrefix(AnalysisState& S) {
  if (S.word.empty()) return false;
  const std::string_view w = S.word.view();
  const char c = w[0];
  auto firstBelow = [&](int j) {
    const std::string_view p = PrefixAtSortPosition(j);
    return !p.empty() && static_cast<unsigned char>(p[0]) < static_cast<unsigned char>(c);
  };
  auto beginsWithC = [&](std::string_view p) { return !p.empty() && p[0] == c; };
  // Binary search for the first sort position whose prefix does not begin with a byte below the
  // word's first byte. Empty prefixes count as not below.
  int low = 1;
  int high = kPrefixEntryCount;
  while (low < high) {
    const int mid = (low + high) / 2;
    if (firstBelow(mid)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  bool found = false;
  std::string_view taken;
  // p advances only on a miss, so the scan stops at the first prefix shorter than the word that
  // the word begins with, or at the first prefix not beginning with c.
  for (int p = low; p <= kPrefixEntryCount && !found;) {
    const std::string_view pre = PrefixAtSortPosition(p);
    if (!beginsWithC(pre)) break;
    if (pre.size() < w.size() && w.starts_with(pre)) {
      found = true;
      taken = pre;
      S.prefixNumber = static_cast<std::uint8_t>(SeparablePrefixes().SortedEntry(p));
      // A longer prefix of the list that the word also begins with wins.
      int q = p + 1;
      // q skips entries that sort before the word's head of the same length, and the first entry
      // that does not is taken if the word begins with it. With vor and voran in that order,
      // voranstellen first matches vor and then takes voran.
      while (q < kPrefixEntryCount) {
        const std::string_view pq = PrefixAtSortPosition(q);
        if (!beginsWithC(pq) || pq.size() >= w.size() || w.substr(0, pq.size()) <= pq) break;
        ++q;
      }
      if (q < kPrefixEntryCount) {
        const std::string_view pq = PrefixAtSortPosition(q);
        if (beginsWithC(pq) && pq.size() < w.size() && w.starts_with(pq)) {
          taken = pq;
          S.prefixNumber = static_cast<std::uint8_t>(SeparablePrefixes().SortedEntry(q));
        }
      }
    } else {
      ++p;
    }
  }
  if (!found) return false;
  S.prefixFound = true;
  const std::size_t len = taken.size();
  // A zu right after the prefix is removed with it and sets zuFound. Since erase counts from 1,
  // aufzustehen with auf leaves stehen.
  if (w.substr(len, 2) == "zu") {
    S.zuFound = true;
    S.word.erase(1, len + 2);
  } else {
    S.word.erase(1, len);
  }
  return true;
}

void MatchAblautGrades(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  // Each item's own grades: a weak verb whose stem is a strong verb's past
  // (schalten, schalt of schelten) must not keep the item before it's.
  lookup.MatchedAblautVariants.fill(0);
  const TDictComponent& head = lookup.DictEntrySource.Component(1);
  // Nothing is matched for an item whose headword is the stem itself, or whose CodeB lacks its two
  // bytes: a 1-based stem position and an alternation row.
  if (head.Word == S.stem || !HasRealCodeB(head) || head.CodeB.size() < 2) return;
  const int pos = head.CodeB.byte(1);
  const int row = head.CodeB.byte(2);
  if (pos == 0) return;
  const std::string_view stem = S.stem.view();
  std::size_t k = 1;
  // Each of the row's four variants whose pattern occurs at that position is recorded in order
  // from slot 1. With position 3, the pattern is compared from the stem's third letter.
  for (int v = 1; v <= 4; ++v) {
    const int n = AlternationVariant(row, v);
    if (n < 1) continue;
    const std::string_view pattern = AlternationPattern(n);
    if (pattern.empty()) continue;
    const std::size_t at = static_cast<std::size_t>(pos - 1);
    if (at < stem.size() && stem.substr(at, pattern.size()) == pattern) {
      lookup.MatchedAblautVariants[k] = static_cast<std::uint8_t>(v);
      ++k;
    }
  }
}

platform::String255 MemberText(AnalysisState& S, int i) {
  LookupState& lookup = S.cx.lookup;
  const TDictComponent& c = lookup.DictEntrySource.Component(i);
  platform::String255 text = c.Word;
  // Only verb members with a ClassByte of 1 to 254 take a separable prefix, read as that entry of
  // the prefix table.
  if (c.PosLetter != 'v' || c.ClassByte < 1 || c.ClassByte > 254) return text;
  const std::string_view pre = SeparablePrefixes().Entry(c.ClassByte);
  const std::string_view orig = S.origWords[static_cast<std::size_t>(std::min(i, kWindowSize))].view();
  // The prefix is added only when the text word has it and the dictionary word lacks it. For
  // example, stehen with auf against aufzustehen gives aufzustehen.
  if (pre.empty() || c.Word.view().starts_with(pre) || !orig.starts_with(pre)) return text;
  text = pre;
  if (orig.substr(pre.size(), 2) == "zu") text += "zu";
  text += c.Word;
  return text;
}

void BuildEntryBaseText(AnalysisState& S) {
  LookupState& lookup = S.cx.lookup;
  S.wordText = MemberText(S, 1);
  // Members are joined by single spaces, stopping at the entry's component count or at
  // kMaxComponents.
  for (int i = 2; i <= lookup.DictEntrySource.ComponentCount && i <= kMaxComponents; ++i) {
    S.wordText += ' ';
    S.wordText += MemberText(S, i);
  }
}

bool ClassifyGermanEnding(AnalysisState& S, int memberCount, bool test) {
  LookupState& lookup = S.cx.lookup;
  // Member 1 uses the ending and class that Attempt found; later members use their chosen
  // look-ahead form.
  for (int i = 1; i <= memberCount && i <= kWindowSize; ++i) {
    const auto m = static_cast<std::size_t>(i);
    std::string_view ending;
    std::int16_t cls = 0;
    if (i == 1) {
      ending = S.ending.view();
      cls = S.endingClass;
    } else {
      // A later member that is not inflected, or is read in its whole form, gets code 0 and is not
      // tested.
      if (lookup.LookAheadInflected[m] == 0 || lookup.LookAheadFormChoice[m] == lookup.LookAheadWholeForm[m]) {
        lookup.EndingCodes[m] = 0;
        continue;
      }
      const std::size_t choice = std::min<std::size_t>(lookup.LookAheadFormChoice[m], kStemCandidates);
      const std::string_view f = lookup.LookAheadForms[m][choice].view();
      const std::string_view norm = S.normWords[m].view();
      // Where ge was stripped but the form lacks it, two more letters are skipped: gemacht with
      // the form mach gives the ending t.
      const std::size_t skip = lookup.GeStripped[m] != 0 && !f.starts_with("ge") ? f.size() + 2 : f.size();
      ending = norm.substr(std::min(skip, norm.size()));
      cls = CandidateClass(norm, S.origWords[m].view());
    }
    // Endings are cut to 5 letters, and an empty one gets code 0 without refinement.
    ending = ending.substr(0, 5);
    const std::int16_t code = ending.empty() ? 0 : RefineEndingCode(cls, ending);
    lookup.EndingCodes[m] = code;
    // Codes are stored for every member, but only members within the entry's components are
    // tested, and only when test is set. The first misfit returns false.
    if (!test || i > lookup.DictEntrySource.ComponentCount) continue;
    EndingFitContext ctx;
    ctx.geStripped = lookup.GeStripped[m] != 0;
    ctx.normWord = S.normWords[m].view();
    ctx.firstAblaut = lookup.MatchedAblautVariants[1];
    ctx.secondAblaut = lookup.MatchedAblautVariants[2];
    ctx.wordEnding = S.ending.view();
    ctx.opensSentence = i == 1 && S.savedWordCount == 0;
    if (!EndingCodeFits(code, lookup.DictEntrySource.Component(i), ctx)) return false;
  }
  return true;
}

bool IsVerbEndingCode(LookupState& lookup, int member) {
  // Members outside 1..kWindowSize never count as verb endings.
  if (member < 1 || member > kWindowSize) return false;
  return IsVerbEndingCodeValue(lookup.EndingCodes[static_cast<std::size_t>(member)]);
}

}  // namespace german

void AnalyseGermanWord(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t lookAheadCount,
                       const LookAheadWordArray& lookAheadWords) {
  Dictionaries& dicts = cx.dictionaries;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  german::AnalysisState S(cx, dictNo);
  S.singleHit = false;
  S.phraseHit = false;
  S.partRefused = false;
  // Dictionary 1 starts a fresh head reading for the word. Later dictionaries keep the existing
  // one and start bestSpan from its WordSpan.
  if (S.dictNo == 1 || sn.WordReadings == nullptr) {
    sn.WordReadings = NewReading(sn, nullptr, 0);
    S.bestSpan = 0;
  } else {
    S.bestSpan = sn.WordReadings->WordSpan;
  }
  if (S.dictNo < 1 || S.dictNo > dicts.DictSet.Count || dicts.DictSet.EntryBuffer == nullptr) return;
  // savedWordCount marks where this word's compound parts begin, which RemoveParts and EndCompound
  // never go below.
  S.lookAheadCount = std::clamp<std::int16_t>(lookAheadCount, 1, kWindowSize);
  S.savedWordCount = sn.WordCount;
  // The readings of all dictionaries of one word count together.
  if (S.dictNo == 1) S.readingCounter = 0;
  // Slots beyond the window are emptied. Each normalised word is its auxiliary stem where
  // AuxiliaryStem gives one, and otherwise the text word.
  for (std::size_t i = 1; i <= kWindowSize; ++i) {
    const bool inWindow = static_cast<std::int16_t>(i) <= S.lookAheadCount;
    S.origWords[i] = inWindow ? lookAheadWords[i].view() : std::string_view();
    const std::string_view aux = inWindow ? AuxiliaryStem(lookAheadWords[i].view()) : std::string_view();
    S.normWords[i] = aux.empty() ? S.origWords[i].view() : aux;
  }

  const std::uint8_t caps = static_cast<std::uint8_t>(lookup.LookAheadCaps[1] % 3);
  // caps 2 gives three passes and caps 1 at a sentence's start gives two; otherwise there is one.
  // The passes read the word as it stands, then with a small first letter, then in all capitals.
  int passes = caps == 2 ? 3 : (caps == 1 && sn.WordCount == 0 ? 2 : 1);
  for (int pass = 1; pass <= passes; ++pass) {
    // Each pass starts from the normalised word cut to 40 letters, which RestoreDroppedE's length
    // limit also respects.
    S.word = S.normWords[1].view().substr(0, 40);
    if (!S.word.empty() && pass == 2) {
      S.word[1] = LoCaseGerman(S.word[1]);
      // A sentence that opens with an auxiliary (Ist er da? Bist du müde?)
      // finds it by its stem, as the lower-case form does.
      const std::string_view aux = AuxiliaryStem(S.word.view());
      if (!aux.empty()) S.word = aux;
    }
    if (pass == 3) {
      for (std::size_t i = 1; i <= S.word.size(); ++i) S.word[i] = UpCaseGerman(S.word[i]);
    }
    // Per-pass state is reset here; singleHit, phraseHit and partRefused are not, so they carry
    // over between passes.
    lookup.MatchedAblautVariants.fill(0);
    S.prefixFound = false;
    lookup.GeStripped[1] = 0;
    S.cont = true;
    S.firstTry = true;
    S.compound = S.compoundHit = S.sLinked = S.zuFound = false;
    S.partCount = S.lastStoredPart = S.sLinkPartCount = 0;
    // Attempts run while cont is set, up to kMaxAttempts, and only the first attempt of a pass has
    // firstTry.
    for (int attempt = 0; S.cont && attempt < german::kMaxAttempts; ++attempt) {
      german::Attempt(S);
      S.firstTry = false;
    }
    // A capitalised word inside a sentence that nothing reads, before another
    // capitalised word, is an adjective of a name (das Statistische
    // Bundesamt, die Europäische Union): read in lower case too.
    if (passes == 1 && caps == 1 && S.readingCounter == 0 && S.lookAheadCount >= 2 &&
        lookup.LookAheadCaps[2] % 3 == 1)
      passes = 2;
  }
}

}  // namespace mireld
