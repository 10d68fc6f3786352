/*
 * Checks the plain-form getters, form storing, and the look-ahead and look-back tests over the
 * sentence. The sentences are built by the fixture from text: one line per word, "||" between
 * readings and ";" between entries. Most tests are tables of cases with one Build per row, and
 * SCOPED_TRACE names the failing row. By the tables, CapCode % 3 gives the case (0 lower, 1
 * capitalised, 2 all capitals) and CapCode / 3 the apostrophes (none, leading, trailing, both).
 * Codes of 100 and above mean mixed case.
 */
#include "module/model/word_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "dictfile/internal_error.h"
#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::German;
using testkit::Russian;
using testkit::SentenceTest;

class WordFormsTest : public SentenceTest {};

// Plain forms ---------------------------------------------------------------------

TEST_F(WordFormsTest, GermanSourceWord) {
  // Read the rows by the CapCode table. Code 4 is capitalised with a leading apostrophe, so
  // "'Haus" loses both the apostrophe and the capital. Code 10 records both apostrophes; "'Haus"
  // lacks the trailing one, so nothing is removed or lowered. Codes of 100 and above lower the
  // first letter but remove no apostrophe, so "'McD" under 103 stays as it is.
  struct Case {
    int cap;
    const char* src;  // UTF-8
    const char* expected;
  } cases[] = {
      {4, "'Haus", "haus"},         // capitalised, leading apostrophe
      {8, "HAUS'", "haus"},         // all capitals, trailing apostrophe
      {11, "'HAUS'", "haus"},       // both
      {10, "'Haus", "'Haus"},       // both recorded, only one there: nothing removed or lowered
      {0, "Haus", "Haus"},          // code 0: the getters change nothing
      {1, "am Ende", "am"},         // up to the first blank; first letter not upper
      {1, "Ärger", "ärger"},
      {2, "ÄRGER", "ärger"},
      {2, "aBC", "aBC"},            // all capitals recorded, first letter lower: unchanged
      {3, "x'", "x'"},              // leading apostrophe recorded but absent
      {9, "'", "'"},                // a lone apostrophe is not both ends
      {100, "McDonald", "mcDonald"},  // mixed case counts as capitalised
      {103, "'McD", "'McD"},         // and as carrying no apostrophe
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.src) + " cap " + std::to_string(c.cap));
    // The source text is quoted so that a text with a blank, such as "am Ende", stays one word.
    Build("cap=" + std::to_string(c.cap) + " src=\"" + c.src + "\" n n x\n");
    // The expectation is written in UTF-8 and passed through German(), so it compares in the
    // getter's encoding.
    EXPECT_EQ(GetGermanSourceWord(sn, 1).str(), German(c.expected));
  }
}

// The forms are kept with the sentence; each answer follows what its word
// holds now: its text changed in place, its capitals, the other language.
TEST_F(WordFormsTest, KeptFormsFollowTheirWord) {
  // There are two words so that word 2's kept form can be shown to stand while word 1's form is
  // remade.
  Build("cap=1 src=Haus n n x\n"
        "cap=1 src=Baum n n y\n");
  TReading* first = FirstReadingOf(sn, 1);
  // This is a reference into word 2's memo. It is read only after the loop, and it stays good
  // because word 2 is never asked for again.
  const platform::String255& second = GetGermanSourceWord(sn, 2);
  // Each step changes word 1's text or CapCode, then asks for both memo slots: the form as written
  // and the lowered one.
  struct Step {
    const char* name;
    const char* text;  // UTF-8; null keeps the text
    int cap;
    const char* word;
    const char* lower;
  } steps[] = {
      {"as built", nullptr, 1, "haus", "haus"},
      {"asked again", nullptr, 1, "haus", "haus"},
      {"text changed in place", "Über", 1, "über", "über"},
      {"capitals changed", nullptr, 0, "Über", "über"},
      {"longer text, same start", "Über alles", 0, "Über", "über"},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.name);
    // The new text has the same length as "Haus" in the getter's encoding, so only the
    // byte-by-byte compare in the memo notices the change.
    if (st.text != nullptr) first->SourceText = German(st.text);
    // The CapCode is stored on every step. Under code 0 the form as written keeps "Über", while
    // the lowered form still begins with "ü".
    SlotAt(sn, 1).CapCode = static_cast<std::uint8_t>(st.cap);
    EXPECT_EQ(GetGermanSourceWord(sn, 1).str(), German(st.word));
    EXPECT_EQ(GetLowerGermanSourceWord(sn, 1).str(), German(st.lower));
  }
  EXPECT_EQ(second.str(), "baum");  // the other words' forms stand
  // German and Russian share memo slot 0. The Russian ask therefore finds a German kind byte there
  // and makes the form anew.
  first->SourceText = Russian("Дом");
  SlotAt(sn, 1).CapCode = 1;
  EXPECT_EQ(GetRussianSourceWord(sn, 1).str(), Russian("дом"));
}

TEST_F(WordFormsTest, RussianGetters) {
  const auto dir = testkit::Direction::RussianToGerman;
  // Word 1 has a blank in both its text and its base. Word 2, under code 5 (all capitals, leading
  // apostrophe), loses the apostrophe and its capitals.
  Build("cap=1 src=\"Добрый день\" base=\"Добрый день\" n n x\n"
        "cap=5 src=\"'ДОМ\" base=дом n n y\n",
        dir);
  EXPECT_EQ(GetRussianSourceWord(sn, 1).str(), Russian("добрый"));
  // Unlike the source word, the source text goes on past the blank, with only its first letter
  // lowered.
  EXPECT_EQ(GetRussianSourceText(sn, 1).str(), Russian("добрый день"));
  EXPECT_EQ(GetRussianBaseWord(sn, 1).str(), Russian("добрый"));
  EXPECT_EQ(GetRussianSourceWord(sn, 2).str(), Russian("дом"));
  EXPECT_EQ(GetRussianBaseWord(sn, 2).str(), Russian("дом"));
  // Word 3 lies inside the table but past WordCount 2, so it answers the empty form.
  EXPECT_EQ(GetRussianSourceWord(sn, 3).str(), "");  // past the sentence
  // Word 101 lies outside the 100-slot table and throws instead.
  EXPECT_THROW(GetRussianSourceWord(sn, 101), InternalError);
}

TEST_F(WordFormsTest, NormalizeGermanForm) {
  // Unlike the getters, code 0 lowers the first letter. Code 3 (lower case, leading apostrophe)
  // leaves "Haus" as given. Code 7 (capitalised, trailing apostrophe) drops the apostrophe and
  // lowers the letter.
  struct Case {
    int cap;
    const char* form;
    const char* expected;
  } cases[] = {
      {0, "Haus", "haus"},  // unlike the getters, code 0 lowers the first letter
      {1, "Haus", "haus"},
      {3, "Haus", "Haus"},
      {2, "ÜBER", "über"},
      {7, "Haus'", "haus"},
      {0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " cap " + std::to_string(c.cap));
    // No src is given. The form is passed in, and only word 1's CapCode shapes it.
    Build("cap=" + std::to_string(c.cap) + " n n x\n");
    EXPECT_EQ(NormalizeGermanForm(sn, 1, German(c.form)).str(), German(c.expected));
  }
}

// The quick tests that turn words away before a plain form is made never
// turn away a word whose plain form would match.
TEST_F(WordFormsTest, QuickTestsAgreeWithThePlainForm) {
  const auto dir = testkit::Direction::RussianToGerman;
  // The quick length test must agree with the full base word. Under codes 4 and 10 the base is one
  // or two bytes longer than the stem, and it still matches. A longer word "который" and a shorter
  // word "кот" do not match.
  struct Base {
    const char* word;
    const char* stem;
    bool is;
  } bases[] = {
      {"cap=1 src=Котор base=Котор n n x", "котор", true},
      {"cap=4 src=\"'Котор\" base=\"'Котор\" n n x", "котор", true},
      {"cap=10 src=\"'Котор'\" base=\"'Котор'\" n n x", "котор", true},
      {"src=который base=который n n x", "котор", false},
      {"src=кот base=кот n n x", "котор", false},
  };
  for (const Base& c : bases) {
    SCOPED_TRACE(c.word);
    Build(std::string(c.word) + "\n", dir);
    EXPECT_EQ(RussianBaseWordIs(sn, 1, Russian(c.stem)), c.is);
    EXPECT_EQ(GetRussianBaseWord(sn, 1).str() == Russian(c.stem), c.is);
  }

  // FirstBytesOf marks 'e' and 'k', the first bytes of these two words.
  constexpr std::string_view kWords[] = {"ein", "kein"};
  const FirstBytes first = FirstBytesOf(kWords);
  struct Form {
    int cap;
    const char* form;
    bool may;
  } forms[] = {
      {1, "Ein", true}, {4, "'ein", true}, {2, "KEIN", true}, {0, "Haus", false}, {10, "'Haus'", true}, {0, "", false},
  };
  // For each form, the quick tests are checked against NormalizeGermanForm under the row's code. A
  // quick "no" must never meet a plain form that matches.
  for (const Form& c : forms) {
    SCOPED_TRACE(std::string(c.form) + " cap " + std::to_string(c.cap));
    Build("cap=" + std::to_string(c.cap) + " n n x\n");
    const std::string plain = NormalizeGermanForm(sn, 1, c.form).str();
    EXPECT_EQ(GermanPlainFormMayBeginWithAny(c.form, first), c.may);
    // The quick test may say yes where the plain form does not match. For "'Haus'" under code 10,
    // any leading apostrophe answers true, although "haus" begins with neither listed byte.
    if (!plain.empty() && first[static_cast<unsigned char>(plain[0])]) {
      EXPECT_TRUE(c.may);
    }
    for (std::string_view word : kWords) {
      // Example: "'Haus'" is 6 bytes, so it may stand for words of 4 to 6 bytes. For "ein" (3) it
      // is turned away, so its plain form "haus" must differ from "ein".
      if (!PlainFormMayBeOfSize(c.form, word.size())) {
        EXPECT_NE(plain, word);
      }
    }
  }
}

// Storing forms --------------------------------------------------------------------

TEST_F(WordFormsTest, StoreFormShapesByCapCode) {
  // n = 2 stores into Entries[1], because entry numbers start at 1. In the last row, the leading
  // apostrophe makes 30 bytes, and the cut to 29 drops the final "C". "ß" stays lower case under
  // code 2.
  struct Case {
    int cap;
    bool russian;
    const char* form;
    const char* expected;
  } cases[] = {
      {0, false, "dom", "dom"},
      {1, false, "über", "Über"},
      {2, false, "straße", "STRAßE"},  // ß has no capital
      {3, false, "dom", "'dom"},
      {4, false, "dom", "'Dom"},
      {5, false, "dom", "'DOM"},
      {6, false, "dom", "dom'"},
      {7, false, "dom", "Dom'"},
      {8, true, "дом", "ДОМ'"},
      {9, true, "дом", "'дом'"},
      {10, true, "ёж", "'Ёж'"},
      {11, true, "дом", "'ДОМ'"},
      {100, false, "dom", "Dom"},  // mixed case: capital, no apostrophes
      {106, false, "dom", "Dom"},
      {109, false, "dom", "Dom"},
      {1, false, "", ""},
      {9, false, "abcdefghijklmnopqrstuvwxyzABC", "'abcdefghijklmnopqrstuvwxyzAB"},  // cut to 29
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " cap " + std::to_string(c.cap));
    // The word gets two entries so that entry 1, left as "x", shows that only entry n is written.
    Build("cap=" + std::to_string(c.cap) + " n n x ; n n y\n");
    TReading* r = sn.WordTable[1].FirstReading;
    std::string form = c.russian ? Russian(c.form) : German(c.form);
    if (c.russian) StoreRussianForm(sn, 1, 2, r, form);
    else StoreGermanForm(sn, 1, 2, r, form);
    EXPECT_EQ(r->Entries[1].Form.str(), c.russian ? Russian(c.expected) : German(c.expected));
    EXPECT_EQ(r->Entries[0].Form, "x");
  }
}

TEST_F(WordFormsTest, StoreFormOnAnyReadingOfTheWord) {
  // Word 1 has two readings, a and b; word 2 is "c". The form goes into the second reading and is
  // capitalised by word 1's code 1.
  Build("cap=1 n n a || n n b\nn n c\n");
  TReading* second = sn.WordTable[1].FirstReading->Next;
  StoreGermanForm(sn, 1, 1, second, "haus");
  // The second reading has only entry 1, so n = 3 is passed over without a throw.
  StoreGermanForm(sn, 1, 3, second, "zzz");  // the reading has no entry 3: nothing
  EXPECT_EQ(Dump(), "cap=1 n n a || n n Haus\nn n c\n");
  // Entry 9 throws, where entry 3 was only skipped.
  EXPECT_THROW(StoreGermanForm(sn, 1, 9, second, "x"), InternalError);
  // Word 3 is past WordCount 2. Storing there throws, whereas the getters answer an empty form.
  EXPECT_THROW(StoreGermanForm(sn, 3, 1, second, "x"), InternalError);  // not a word of the sentence
}

// Tests over the sentence ------------------------------------------------------------

TEST_F(WordFormsTest, PersonalPronounAndFormSearch) {
  // A span-0 word with only a source text is not a pronoun, and neither is "ihre". "WIR" under
  // code 2 is.
  struct Case {
    const char* word;
    bool pronoun;
  } cases[] = {
      {"cap=1 n n Er", true}, {"n n Ihr", true}, {"n n ihre", false}, {"cap=2 n n WIR", true}, {"span=0 src=x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Build(std::string(c.word) + "\n");
    EXPECT_EQ(IsGermanPersonalPronoun(sn, 1), c.pronoun);
  }

  // ec=1 limits the first reading to its first entry, so its "Haus" in entry 2 is not searched.
  // The match comes from the second reading.
  Build("cap=1 ec=1 n n Tisch ; n n Haus || a a Alt ; n n Haus\n");
  // On a match, CurReading is left on the reading that held it.
  EXPECT_TRUE(HasReadingWithForm(sn, 1, "haus"));  // entry 2 of the second reading
  EXPECT_EQ(sn.CurReading, sn.WordTable[1].FirstReading->Next);
  EXPECT_TRUE(HasReadingWithForm(sn, 1, "alt"));
  // The search matches the lowered "haus" and "alt" but not the capitalised "Haus". A failed
  // search leaves CurReading null.
  EXPECT_FALSE(HasReadingWithForm(sn, 1, "Haus"));
  EXPECT_EQ(sn.CurReading, nullptr);
}

TEST_F(WordFormsTest, VerbEntryHasNoPerson) {
  // The f= pairs are read from the first verb entry ("v" or "w") within EntryCount. "00" there
  // gives true; a different pair, or no pair at all, gives false.
  struct Case {
    const char* word;
    bool expected;
  } cases[] = {
      {"n n a ; v v b f=00", true},
      {"w w b f=00,11", true},
      {"v v b f=10", false},
      {"v v b", false},  // no pair: blanks
      {"v v b f=10 ; v v c f=00", false},  // the first verb entry decides
      {"ec=1 n n a ; v v b f=00", false},  // beyond EntryCount
      {"n n a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Build(std::string(c.word) + "\n");
    EXPECT_EQ(VerbEntryHasNoPerson(sn, 1), c.expected);
  }
}

// Each row puts a verb at word 1, the group after it, and a span-0 "." at the end. Some rows show
// the two tests disagreeing: an "r" word blocks the search but not the group test, and a filler
// after "und" is found by the search but fails the group test.
TEST_F(WordFormsTest, NounGroupLookAhead) {
  struct Case {
    const char* name;
    const char* group;  // words 2.. between the verb at 1 and the final "."
    int noun_word;      // 0 when FindFollowingNoun finds nothing
    int noun_entry;
    bool group_test;    // TestFollowingNounGroup (1)
  } cases[] = {
      {"noun", "n n Mann\n", 2, 1, true},
      {"article and noun", "t t der\nn n Mann\n", 3, 1, true},
      {"coordinated adjectives", "t t der\na a alte\nspan=0 src=, \\0 \\0 ,\na a kranke\nn n Mann\n", 6, 1, true},
      {"r is not an adjective for the search", "t t der\nr r sehr\na a alte\nn n Mann\n", 0, 0, true},
      {"filler before adjectives", "d d sehr\na a alte\nn n Mann\n", 4, 1, true},
      {"filler after a conjunction", "a a alte\nc c und\nd d sehr\na a neue\nn n Haus\n", 6, 1, false},
      {"second filler after an opening filler", "d d sehr\na a alte\nc c und\nd d ganz\na a neue\nn n Haus\n", 0, 0,
       false},
      {"filler without adjective", "d d sehr\nn n Mann\n", 0, 0, false},
      {"members of one word", "t t der ; a a alte ; n n Mann\n", 2, 3, true},
      {"verb instead of noun", "t t der\nv v geht\n", 0, 0, false},
      {"adjectives to the end", "a a alte\n", 0, 0, false},
      {"separator not followed by adjective", "a a alte\nc c und\nn n Mann\n", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(std::string("v v sieht\n") + c.group + "span=0 src=. \\0 \\0 .\n");
    // Odd starting values show that a failed search leaves word and entry untouched, and that
    // notFound is always written.
    std::int16_t word = 77, entry = 7, not_found = 5;
    FindFollowingNoun(sn, 1, word, entry, not_found);
    if (c.noun_word != 0) {
      EXPECT_EQ(not_found, 0);
      EXPECT_EQ(word, c.noun_word);
      EXPECT_EQ(entry, c.noun_entry);
    } else {
      EXPECT_EQ(not_found, 1);
      EXPECT_EQ(word, 77);  // position left alone
      EXPECT_EQ(entry, 7);
    }
    EXPECT_EQ(TestFollowingNounGroup(sn, 1), c.group_test);
  }
}

TEST_F(WordFormsTest, NounGroupLookAheadAtTheEnd) {
  Build("v v sieht\nn n Mann\nn n Frau\n");
  std::int16_t word = 0, entry = 0, not_found = 0;
  // With w = 2, word w + 1 is the last word, so nothing is looked at and both tests fail.
  FindFollowingNoun(sn, 2, word, entry, not_found);  // w + 1 is the last word: not looked at
  EXPECT_EQ(not_found, 1);
  EXPECT_FALSE(TestFollowingNounGroup(sn, 2));
  FindFollowingNoun(sn, 5, word, entry, not_found);
  EXPECT_EQ(not_found, 1);
  // A word far past the sentence gives false, but a negative word throws.
  EXPECT_FALSE(TestFollowingNounGroup(sn, 40));
  EXPECT_THROW(TestFollowingNounGroup(sn, -1), InternalError);
}

TEST_F(WordFormsTest, HasPrecedingGermanSubject) {
  // Each row checks the words before entry n of word w, going leftwards. A pair f=11 is taken as a
  // nominative subject and f=41 is passed over. A word without pairs counts by its source text. A
  // preposition or a "**" or "2" code stops the search, while a "d" filler is passed over.
  struct Case {
    const char* name;
    const char* sentence;
    int w, n;
    bool expected;
  } cases[] = {
      {"nominative noun", "n n Mann f=11\nv v geht\n", 2, 1, true},
      {"accusative noun is passed over", "n n Mann f=41\nv v geht\n", 2, 1, false},
      {"pronoun without pairs", "src=er n n он\nv v geht\n", 2, 1, true},
      {"capitalised pronoun", "cap=1 src=Sie n n она\nv v geht\n", 2, 1, true},
      {"other word without pairs", "src=Mann n n x\nv v geht\n", 2, 1, false},
      {"preposition stops", "n n Mann f=11\np p mit\nv v geht\n", 3, 1, false},
      {"filler passed over", "n n Mann f=11\nd d oft\nv v geht\n", 3, 1, true},
      {"two-character stop code", "n n Mann f=11\n** ** x\nv v geht\n", 3, 1, false},
      {"subordinating stop code", "n n Mann f=11\n2 2 dass\nv v geht\n", 3, 1, false},
      {"from inside a word", "n n er f=11 ; v v geht\n", 1, 2, true},
      {"the start position is not looked at", "n n Mann f=11\n", 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.sentence);
    EXPECT_EQ(HasPrecedingGermanSubject(sn, c.w, c.n), c.expected);
  }
}

}  // namespace
}  // namespace mireld
