/*
 * Works out which cases and which number a German source noun can take, given the words already in
 * the sentence, and writes them as feature pairs of the noun's entry. CheckNounContext handles
 * personal pronouns itself. Otherwise it walks a cursor back from the last word over adverbs,
 * kZeroCode entries, adjectives and prepositional groups to the article slot, then hands
 * NounContextState to AssignCasesByArticle or AssignCasesWithoutArticle. On the way it rewrites
 * the sentence: a participle after an article becomes an "r" adjective, an attribute slot keeps
 * only its "a" readings, and article readings are preferred or deleted. Last, the noun's pairs are
 * copied to the adjectives of its group.
 */
#include "module/morphology/german_noun_phrase.h"

#include <algorithm>

#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/german_endings.h"
#include "module/morphology/morphology_context.h"

namespace mireld {

namespace {

// The article text the case rules compare: its first 5 letters, a possessive
// or kein read as the ein form it declines like (meinen: einen).
platform::String255 ArticleText(const platform::String255& word) {
  // The first stem that prefixes the word wins, which is why euer is tried before eur; the letters
  // after the stem are kept as the ending, so meinen gives ein + en = einen, unserem gives einem
  // and keiner gives einer.
  for (std::string_view stem : {"mein", "dein", "sein", "ihr", "unser", "euer", "eur", "kein"}) {
    if (!word.view().starts_with(stem)) continue;
    platform::String255 t("ein");
    t += word.view().substr(stem.size());
    return t.copy(1, 5);
  }
  // Any other word keeps at most its first five characters, so der stays der and dieses comes back
  // as diese.
  return word.copy(1, 5);
}

bool CodeIs(const TReadingEntry* e, std::string_view code) { return e != nullptr && e->SubclassCode == code; }
bool EntryIs(Sentence& sn, int w, int e, std::string_view code) { return CodeIs(SlotEntry(sn, w, e), code); }

bool IsZeroCode(const TReadingEntry* e) { return e != nullptr && e->SubclassCode == kZeroCode; }

bool SlotHasArticle(Sentence& sn, int w) {
  // The bounds test keeps slot 0 and slots past WordCount from being read; such slots count as
  // having no article.
  const TReading* r = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  return r != nullptr && HasArticleReading(r);
}

bool WordCodeIs(Sentence& sn, int w, std::string_view code) {
  const TReading* r = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  return r != nullptr && r->WordCode == code;
}

bool SourceTextIs(Sentence& sn, int w, std::string_view s) {
  const TReading* r = w >= 1 && w <= sn.WordCount ? FirstReadingOf(sn, w) : nullptr;
  return r != nullptr && r->SourceText == s;
}

// A cursor built from an entry count stays within 1..kMaxEntries, so a reading with EntryCount 0
// is pointed at entry 1.
std::int16_t ClampEntry(int e) { return static_cast<std::int16_t>(std::clamp(e, 1, kMaxEntries)); }

// An adjective of the group without the determiner codes 1 and 2.
bool PlainAdjective(const TReadingEntry* e) {
  // Code32 "1" and "2" mark determiner-like adjectives (dieser, dieses in the tests);
  // CheckNounContext treats those as the article slot, not as attributes.
  return CodeIs(e, "a") && !(e->Code32 == "1") && !(e->Code32 == "2");
}

bool IsParticipleVerb(const TReadingEntry* e) {
  return CodeIs(e, "v") && (e->PartKind == 'G' || e->PartKind == 'g') && IsFiniteFormClass(e->FormClass);
}

constexpr std::string_view kPronouns[] = {"sie", "wir", "ihr", "Sie", "ich", "er", "es", "du"};

bool PersonalPronoun(MorphologyContext& cx, TReading* reading, std::int16_t n, std::string_view word) {
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  // A word outside kPronouns leaves the reading untouched and lets the full context check run.
  if (std::find(std::begin(kPronouns), std::end(kPronouns), word) == std::end(kPronouns)) return false;
  TReadingEntry* e = EntryOf(reading, n);
  // The pronoun gets exactly one pair with case digit 1; its gender digit stays blank when the
  // previous word could be an article, otherwise it is filled below.
  e->FeatureCount = 1;
  e->Pair(1) = FeaturePair{{'1', ' '}};
  // A possible article right before a pronoun cannot be one (das es), so that slot loses its
  // article readings and the pair keeps its blank gender; the test expects "1 ".
  if (sn.WordCount > 0 && SlotHasArticle(sn, sn.WordCount)) {
    DeleteArticleReadings(sn, sn.WordCount, FirstReadingOf(sn, sn.WordCount));
    return true;
  }
  // Gender digits: sie takes the ClassByte of dictionary component n, wir, ihr and Sie take 2, es
  // takes 4, and ich, er and du keep 1.
  char gender = '1';
  if (word == "sie") gender = static_cast<char>(lookup.DictEntrySource.Component(n).ClassByte);
  else if (word == "wir" || word == "ihr" || word == "Sie") gender = '2';
  else if (word == "es") gender = '4';
  e->Pair(1).c[1] = gender;
  return true;
}

// Turns a participle standing after an article into an adjective, in every
// reading of the slot.
void ParticiplesToAdjectives(Sentence& sn, int w, int e) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    // Readings whose EntryTotal is below e are skipped, so only readings reaching the cursor's
    // entry are converted.
    if (r->EntryTotal < e) continue;
    int used = e;
    TReadingEntry* entry = EntryOf(r, e);
    // A "p" entry right after the verb (e > 1) is blanked to kZeroCode in both codes, and the verb
    // one entry earlier is converted instead.
    if (CodeIs(entry, "p") && e > 1) {
      entry->SubclassCode = kZeroCode;
      entry->ClassCode = kZeroCode;
      used = e - 1;
    }
    TReadingEntry* verb = EntryOf(r, used);
    if (CodeIs(verb, "v")) {
      // The verb becomes an "r" adjective and InflKey1 takes InflKey2's value; in the test,
      // gemachte ends up with k1=ab k2=ab.
      verb->SubclassCode = "r";
      verb->ClassCode = "r";
      verb->InflKey1 = verb->InflKey2;
    }
  }
}

void CopyToGroupAdjectives(Sentence& sn, NounContextState& s) {
  const TReadingEntry* adj = SlotEntry(sn, s.adjWord, s.adjEntry);
  // Only the head reading (sn.WordReadings) copies its pairs, so checking another noun reading
  // leaves the adjectives unchanged.
  if (!(CodeIs(adj, "a") || CodeIs(adj, "r")) || s.reading != sn.WordReadings) return;
  CopyFeatures(s.reading, FirstReadingOf(sn, s.adjWord), s.n, s.adjEntry);
  if (s.adjWord <= 2) return;
  // Adjectives joined by commas or conjunctions all agree with the noun.
  const auto w = static_cast<std::int16_t>(s.adjWord - 1);
  SentenceCursor pos{w, ClampEntry(FirstReadingOf(sn, w)->EntryCount)};
  // The walk starts at the last entry of the word before the adjective: "a" and "r" entries
  // receive the pairs, "c" entries and commas are passed over, and anything else stops it; for die
  // alte und neue Frau, neue was copied above, und is passed, alte is copied and die stops the
  // walk.
  do {
    const TReadingEntry* entry = SlotEntry(sn, pos.word, pos.entry);
    if (CodeIs(entry, "a") || CodeIs(entry, "r")) {
      CopyFeatures(s.reading, FirstReadingOf(sn, pos.word), s.n, pos.entry);
    } else if (!CodeIs(entry, "c") && !SourceTextIs(sn, pos.word, ",")) {
      break;
    }
  } while (pos.Prev(sn));
}

}  // namespace

TReadingEntry* SlotEntry(Sentence& sn, int w, int e) {
  if (w < 1 || w > sn.WordCount || e < 1 || e > kMaxEntries) return nullptr;
  return EntryOf(FirstReadingOf(sn, w), e);
}

void AppendPair(TReadingEntry& entry, char caseDigit, char gender) {
  // Pairs past kMaxFeaturePairs are dropped silently, so FeatureCount never exceeds the cap.
  if (entry.FeatureCount >= kMaxFeaturePairs) return;
  ++entry.FeatureCount;
  entry.Pair(entry.FeatureCount) = FeaturePair{{caseDigit, gender}};
}

void CopyFeatures(TReading* src, TReading* dst, int srcEntry, int dstEntry) {
  const TReadingEntry* from = EntryOf(src, srcEntry);
  if (from == nullptr) return;
  const auto copy = [from](TReadingEntry& to) {
    to.FeatureCount = from->FeatureCount;
    to.FeaturePairs = from->FeaturePairs;
  };
  // With dst equal to src only that reading's entry is written, without the adjective test;
  // CheckNounContext relies on this for the adjective entry before the noun in a multi-word entry
  // such as rote Platz.
  if (dst == src) {
    if (TReadingEntry* to = EntryOf(dst, dstEntry)) copy(*to);
    return;
  }
  // Otherwise every reading from dst on is visited, and only entries coded "a" or "r" are
  // overwritten, so a verb or noun reading of the same slot keeps its pairs.
  for (TReading* r = dst; r != nullptr; r = r->Next) {
    TReadingEntry* to = EntryOf(r, dstEntry);
    if (CodeIs(to, "a") || CodeIs(to, "r")) copy(*to);
  }
}

namespace {

// The words a prepositional group may hold before its noun (im letzten Jahr,
// vor zwei Wochen, von meinem Bruder).
bool GroupWordBeforeNoun(Sentence& sn, int w) {
  return SlotHasArticle(sn, w) || EntryIs(sn, w, 1, "a") || EntryIs(sn, w, 1, "r") || EntryIs(sn, w, 1, "u");
}

// The longest stretch read between an article and its attribute.
constexpr int kMaxAttributeWords = 8;

// The article before the prepositional groups and adverbs that German puts
// between it and an attribute at word a (die im letzten Jahr renovierte
// Bibliothek, das von meinem Bruder gekaufte Auto, die vor zwei Wochen
// bestellten Bücher); 0 when no group stands there.
int ArticleBeforeGroups(Sentence& sn, int a) {
  int w = a - 1;
  bool group = false;
  // Word 1 is never examined inside the loop, and the scan gives up once it is kMaxAttributeWords
  // words back from a.
  while (w > 1 && a - w <= kMaxAttributeWords) {
    if (EntryIs(sn, w, 1, "d")) {
      --w;
      continue;
    }
    const TReading* r = FirstReadingOf(sn, w);
    // Each group must end in a word whose last entry is a noun; a comma or any other word ends the
    // scan.
    if (!EntryIs(sn, w, r->EntryCount, "n") || SourceTextIs(sn, w, ",")) break;
    int p = w - 1;
    while (p > 1 && a - p <= kMaxAttributeWords && !EntryIs(sn, p, 1, "p") && GroupWordBeforeNoun(sn, p)) --p;
    // Words before the group's noun that do not lead back to a preposition mean there is no group,
    // so the answer is 0.
    if (!EntryIs(sn, p, 1, "p")) return 0;
    group = true;
    w = p - 1;
  }
  // For das von meinem Bruder gekaufte (a = 5), Bruder ends in "n", the inner walk passes meinem
  // to von, w becomes 1 and das is returned; for die gestern im Park gefundene, the inner walk
  // stops at im, gestern is skipped as an adverb and 1 is returned.
  return group && w >= 1 && SlotHasArticle(sn, w) ? w : 0;
}

}  // namespace

bool IsParticipleAfterArticle(Sentence& sn, int w, int e) {
  const TReadingEntry* entry = SlotEntry(sn, w, e);
  const bool participle =
      IsParticipleVerb(entry) || (CodeIs(entry, "p") && e > 1 && IsParticipleVerb(SlotEntry(sn, w, e - 1)));
  if (!participle) return false;
  // Word 1 qualifies with nothing before it; otherwise an article directly before, an adverb ("d"
  // or "5") between article and participle, or prepositional groups found by ArticleBeforeGroups
  // make it qualify.
  if (w == 1 || SlotHasArticle(sn, w - 1)) return true;
  if (w > 2 && (EntryIs(sn, w - 1, 1, "d") || EntryIs(sn, w - 1, 1, "5")) && SlotHasArticle(sn, w - 2)) return true;
  return ArticleBeforeGroups(sn, w) != 0;
}

// A word between an article and the noun now looked up (other attributes
// between) that may be an adjective is the attribute, not a verb or an
// adverb of the same letters (einen langen Weg: lang, not langen; eine lange
// Reise: lang, not lange), so that the case rules see the article and the
// attribute.
void AttributeAfterArticle(Sentence& sn, SentenceCursor& pos) {
  const int w = pos.word;
  // Nothing is decided when the slot has a single reading or its first reading is already a plain
  // adjective, and slot 1 has no room for an article before it.
  if (w < 2 || sn.WordTable[w].ReadingCount < 2 || PlainAdjective(SlotEntry(sn, w, 1))) return;
  bool adjective = false;
  for (const TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next)
    adjective = adjective || PlainAdjective(EntryOf(r, 1));
  int d = w - 1;
  while (d > 1 && PlainAdjective(SlotEntry(sn, d, 1))) --d;
  if (!adjective || !(SlotHasArticle(sn, d) || ArticleBeforeGroups(sn, d + 1) != 0)) return;
  KeepReadingsOfSubclass(sn, w, "a");
  // KeepReadingsOfSubclass replaces the first reading, so the cursor's entry is reset to the new
  // first reading's last entry.
  pos.entry = ClampEntry(FirstReadingOf(sn, w)->EntryCount);
}

int ArticleBeforeNoun(Sentence& sn, int a) {
  const TReading* before = a >= 2 && a - 1 <= sn.WordCount ? FirstReadingOf(sn, a - 1) : nullptr;
  // Only a slot directly after a word ending in a noun entry is considered.
  if (before == nullptr || !EntryIs(sn, a - 1, before->EntryCount, "n")) return 0;
  // Article, preposition, noun, attribute: for die im Januar gemachte (a = 4), im at 2 and die at
  // 3 - 2 = 1 give 1.
  if (a > 3 && EntryIs(sn, a - 2, 1, "p") && SlotHasArticle(sn, a - 3)) return a - 3;
  // The noun ends a group between the article and its attribute (das von
  // meinem Bruder gekaufte): meinem is the group's.
  if (const int article = ArticleBeforeGroups(sn, a)) return article;
  if (a > 2 && SlotHasArticle(sn, a - 2)) return a - 2;
  return 0;
}

bool SharesCase(const TReading* reading1, int entry1, const TReading* reading2, int entry2) {
  const TReadingEntry* a = EntryOf(reading1, entry1);
  const TReadingEntry* b = EntryOf(reading2, entry2);
  if (a == nullptr || b == nullptr) return false;
  // Both loops stop at kMaxFeaturePairs; only case digits are compared, never gender digits.
  for (int i = 1; i <= std::min<int>(a->FeatureCount, kMaxFeaturePairs); ++i) {
    for (int j = 1; j <= std::min<int>(b->FeatureCount, kMaxFeaturePairs); ++j) {
      if (a->Pair(i).Case() == b->Pair(j).Case()) return true;
    }
  }
  return false;
}

void CheckNounContext(MorphologyContext& cx, TReading* reading, bool& drop, std::int16_t n, std::string_view word) {
  Sentence& sn = cx.sentence;
  // drop is cleared first, so every early return reports the reading as possible.
  drop = false;
  if (reading == nullptr || EntryOf(reading, n) == nullptr) return;
  if (PersonalPronoun(cx, reading, n, word)) return;

  NounContextState s;
  s.reading = reading;
  s.n = n;
  s.drop = &drop;

  // An empty sentence has no article, so the cases come from the noun alone (w = 0); in a
  // multi-word entry an adjective entry right before the noun gets the same pairs, as rote Platz
  // with n = 2 gives 11,31,41.
  if (sn.WordCount == 0) {
    AssignCasesWithoutArticle(cx, s, 0);
    if (n > 1 && CodeIs(EntryOf(reading, n - 1), "a")) CopyFeatures(reading, reading, n, n - 1);
    return;
  }

  // The cursor starts at the last entry of the last word and only moves backward.
  SentenceCursor pos{sn.WordCount, ClampEntry(FirstReadingOf(sn, sn.WordCount)->EntryCount)};
  if (pos.word > 1 && sn.WordTable[pos.word].CapCode == 2 && sn.WordTable[pos.word].ReadingCount == 0 &&
      FirstReadingOf(sn, pos.word)->SourceText.size() == 2) {
    --pos.word;
    pos.entry = ClampEntry(FirstReadingOf(sn, pos.word)->EntryCount);
  }

  // The participle is converted first, so the adjective steps below see it as an "r" attribute.
  if (IsParticipleAfterArticle(sn, pos.word, pos.entry)) ParticiplesToAdjectives(sn, pos.word, pos.entry);
  AttributeAfterArticle(sn, pos);

  if (WordCodeIs(sn, pos.word, "d") && EntryIs(sn, pos.word, pos.entry, "n")) {
    while (!pos.Blocked() && (WordCodeIs(sn, pos.word, "d") || WordCodeIs(sn, pos.word, "D")) &&
           (EntryIs(sn, pos.word, pos.entry, "n") || EntryIs(sn, pos.word, pos.entry, "d"))) {
      pos.Prev(sn);
    }
  } else if (IsZeroCode(SlotEntry(sn, pos.word, pos.entry))) {
    while (!pos.Blocked() && IsZeroCode(SlotEntry(sn, pos.word, pos.entry))) pos.Prev(sn);
    // After a run of kZeroCode entries, one "5" entry is also passed.
    if (!pos.Blocked() && EntryIs(sn, pos.word, pos.entry, "5")) pos.Prev(sn);
  }

  if (!pos.Blocked() && SlotHasArticle(sn, pos.word))
    PreferArticleReadings(sn, pos.word, FirstReadingOf(sn, pos.word));

  // An adjective at the cursor is recorded as the group's adjective; an "r" entry past word 2 lets
  // the cursor jump straight to the article ArticleBeforeNoun finds.
  if (!pos.Blocked() && (EntryIs(sn, pos.word, pos.entry, "a") || EntryIs(sn, pos.word, pos.entry, "r"))) {
    s.adjSeen = true;
    s.adjWord = pos.word;
    s.adjEntry = pos.entry;
    // The cursor keeps its entry; one the article slot lacks matches nothing.
    if (pos.word > 2 && EntryIs(sn, pos.word, pos.entry, "r")) {
      if (const int article = ArticleBeforeNoun(sn, pos.word)) pos.word = static_cast<std::int16_t>(article);
    }
  }

  const auto adjectiveHere = [&] {
    return PlainAdjective(SlotEntry(sn, pos.word, pos.entry)) || EntryIs(sn, pos.word, pos.entry, "r");
  };
  // The remaining adjectives and one adverb before them are passed; if the cursor then rests on no
  // article, ArticleBeforeGroups may find one before prepositional groups.
  if (!pos.Blocked() && (adjectiveHere() || WordCodeIs(sn, pos.word, "d"))) {
    while (!pos.Blocked() && adjectiveHere()) pos.Prev(sn);
    if (!pos.Blocked() && EntryIs(sn, pos.word, pos.entry, "d")) pos.Prev(sn);
    if (!pos.Blocked() && !SlotHasArticle(sn, pos.word))
      if (const int article = ArticleBeforeGroups(sn, pos.word + 1)) pos.word = static_cast<std::int16_t>(article);
  }

  // A word with WordSpan 0 between article and noun is passed over: das xyz Haus keeps das as the
  // article and gives 14,44.
  if (!SlotHasArticle(sn, pos.word) && pos.word > 1 && FirstReadingOf(sn, pos.word)->WordSpan == 0 &&
      SlotHasArticle(sn, pos.word - 1))
    --pos.word;

  if (!SlotHasArticle(sn, pos.word)) {
    AssignCasesWithoutArticle(cx, s, pos.word);
  } else {
    s.w = pos.word;
    // The first reading whose first entry is a determiner-like adjective (Code32 1 or 2) sets
    // detAdj1 or detAdj2 and detAdjClass, and stands as the group's adjective when none was seen,
    // so dieser Mann copies 11 onto dieser.
    for (const TReading* r = FirstReadingOf(sn, pos.word); r != nullptr; r = r->Next) {
      const TReadingEntry* first = EntryOf(r, 1);
      if (!CodeIs(first, "a") || !(first->Code32 == "1" || first->Code32 == "2")) continue;
      (first->Code32 == "1" ? s.detAdj1 : s.detAdj2) = true;
      s.detAdjClass = first->FormClass;
      if (!s.adjSeen) {
        s.adjSeen = true;
        s.adjWord = pos.word;
        s.adjEntry = 1;
      }
      break;
    }
    // s.t is taken after the reading changes above and is the only article text the case rules
    // get.
    s.t = ArticleText(GetGermanSourceWord(sn, pos.word));
    AssignCasesByArticle(cx, s);
  }

  if (s.adjSeen) CopyToGroupAdjectives(sn, s);
}

}  // namespace mireld
