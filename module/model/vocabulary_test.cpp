#include "module/model/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "module/model/word_table.h"

namespace mireld {
namespace {

// Each named class stores exactly the code the letter literals stored, and
// reads back from it; the empty code and the code of one byte 0 stay apart.
TEST(VocabularyTest, WordClassesAreTheStoredCodes) {
  struct Row {
    WordClass cls;
    std::string_view code;
  } rows[] = {
      // one letter
      {WordClass::Noun, "n"},
      {WordClass::Verb, "v"},
      {WordClass::Subordinator, "2"},
      {WordClass::Particle, "1"},
      // two letters
      {WordClass::Dash, "**"},
      {WordClass::Bracket, "()"},
      {WordClass::ClauseBreak, "!!"},
      {WordClass::Apostrophe, "66"},
      // no word, no code
      {WordClass::Zero, std::string_view("\0", 1)},
      {WordClass::None, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.code));
    const Code2 code(row.code);
    EXPECT_EQ(CodeOf(row.cls).view(), row.code);
    EXPECT_EQ(ClassOfCode(code), row.cls);
    EXPECT_TRUE(CodeIs(code, row.cls));
  }
  // Whole codes compare: "nn" is no noun, "" no Zero, "\0" no None.
  EXPECT_FALSE(CodeIs(Code2("nn"), WordClass::Noun));
  EXPECT_FALSE(CodeIs(Code2(""), WordClass::Zero));
  EXPECT_FALSE(CodeIs(Code2(std::string_view("\0", 1)), WordClass::None));
  EXPECT_FALSE(CodeIs(Code2("*"), WordClass::Dash));
}

// The typed setters write the bytes the fields held before.
TEST(VocabularyTest, EntrySettersWriteTheStoredBytes) {
  TReadingEntry e;
  e.SetClasses(WordClass::Adverb);
  EXPECT_EQ(e.ClassCode.view(), "d");
  EXPECT_EQ(e.SubclassCode.view(), "d");
  e.SetTargetClass(WordClass::Zero);
  EXPECT_EQ(e.ClassCode.view(), std::string_view("\0", 1));
  EXPECT_EQ(e.TargetClass(), WordClass::Zero);
  EXPECT_EQ(e.SourceClass(), WordClass::Adverb);
  e.SetVerb(VerbType::Modal);
  EXPECT_EQ(e.VerbKind, 'm');
  e.SetParticiple(ParticipleKind::GeStripped);
  EXPECT_EQ(e.PartKind, 'g');
  e.Pair(1).SetCase(Case::Dative);
  e.Pair(1).SetGender(Gender::Feminine);
  EXPECT_EQ(e.Pair(1).c[0], '3');
  EXPECT_EQ(e.Pair(1).c[1], '3');
  EXPECT_TRUE(e.Pair(1).CaseIs(Case::Dative));
  e.SourceClassByte() = "7";
  EXPECT_EQ(e.Code32.view(), "7");

  TReading r;
  EXPECT_EQ(r.Mark(), WordMark::None);
  r.SetMark(WordMark::Conditional);
  EXPECT_EQ(r.WordCode.view(), "k");
  r.SetMark(WordMark::None);
  EXPECT_TRUE(r.WordCode.empty());
  r.SetSense(SenseMark::Phrase);
  EXPECT_EQ(r.SemCode.view(), "^");
  EXPECT_EQ(r.Sense(), SenseMark::Phrase);
}

// The class bytes, the past pair and the target case and gender read and
// write the bytes the literals held; an empty class byte is no value.
TEST(VocabularyTest, ClassBytesAndPastPairAreTheStoredBytes) {
  TReadingEntry e;
  EXPECT_NE(e.NounGender(), Gender::None);
  e.SetNounGender(Gender::SecondPersonPlural);
  EXPECT_EQ(e.Code30.view(), "8");
  e.SetSourceNounGender(Gender::Feminine);
  EXPECT_EQ(e.Code32.view(), "3");
  EXPECT_EQ(e.SourceAdjectiveKind(), AdjectiveKind::Numeral);
  e.SetVerbAspect(Aspect::Perfective);
  EXPECT_EQ(e.Code30.view(), "3");
  EXPECT_EQ(e.VerbAspect(), Aspect::Perfective);
  e.Code30 = "7";
  EXPECT_EQ(e.GovernedCase(), Case::ByNoun);
  e.SetTargetCase(Case::Genitive);
  e.SetTargetGender(Gender::Neuter);
  EXPECT_EQ(e.TargetCase, '2');
  EXPECT_EQ(e.TargetGender, '4');
  EXPECT_TRUE(e.TargetCaseIs(Case::Genitive));
  e.SetObjectKind(VerbObject::TakesSya);
  EXPECT_EQ(e.InflVariant, 'T');

  FeaturePair p;
  p.SetPast(Gender::Feminine);
  EXPECT_EQ(p, (FeaturePair{{'0', '3'}}));
  EXPECT_EQ(p.AsGender(), Gender::Feminine);
  EXPECT_TRUE(p.PersonIs(Person::None));
  p.Set(Person::Imperative, Number::Plural);
  EXPECT_EQ(p, (FeaturePair{{'4', '2'}}));
  p.SetPerson(Person::Third);
  EXPECT_EQ(p, (FeaturePair{{'3', '2'}}));
}

// An empty class byte and byte 0 read as no value, never as a digit; the
// pronoun persons and the source side's case are the stored bytes.
TEST(VocabularyTest, EmptyClassBytesReadAsUnset) {
  TReadingEntry e;
  EXPECT_EQ(e.SourceNounGender(), Gender::Unset);
  EXPECT_EQ(e.VerbAspect(), Aspect::None);
  e.Code30 = std::string_view("\0", 1);
  EXPECT_EQ(e.NounGender(), Gender::Unset);
  e.Code30 = "0";
  EXPECT_EQ(e.VerbAspect(), Aspect::Imperfective);
  EXPECT_EQ(e.NounGender(), Gender::None);
  e.SetNounGender(Gender::FirstPersonPlural);
  EXPECT_EQ(e.Code30.view(), "6");
  e.SetSourceGovernedCase(Case::Accusative);
  EXPECT_EQ(e.Code32.view(), "4");
  EXPECT_EQ(e.SourceGovernedCase(), Case::Accusative);
  EXPECT_FALSE(e.IsDeterminerLike());
  e.Code32 = "2";
  EXPECT_TRUE(e.IsDeterminerLike());
  EXPECT_TRUE(e.TargetCaseIs(Case::Unset));
}

// The adjective kinds each side reads, the paradigm keys as two stored bytes
// (a key of one byte or of the bytes reversed is none), and an infinitive's
// pair.
TEST(VocabularyTest, AdjectiveKindsParadigmKeysAndPersonlessPairs) {
  TReadingEntry e;
  e.SetTargetAdjectiveKind(AdjectiveKind::TargetNumeral);
  EXPECT_EQ(e.Code30.view(), "\x02");
  EXPECT_EQ(e.TargetAdjectiveKind(), AdjectiveKind::TargetNumeral);
  e.Code32 = "3";
  EXPECT_EQ(e.SourceAdjectiveKind(), AdjectiveKind::HourNumeral);
  EXPECT_EQ(e.SourceAdjectiveKind(), AdjectiveKind::Numeral);
  e.SetSourceVerbAspect(Aspect::Imperfective);
  EXPECT_EQ(e.Code32.view(), "0");

  struct Row {
    std::string_view key;
    ParadigmKey k;
    bool is;
  } rows[] = {
      {"03", ParadigmKey::Kakoj, true},
      {"04", ParadigmKey::Takoj, true},
      {"14", ParadigmKey::Chej, true},
      {"17", ParadigmKey::Tot, true},
      {"30", ParadigmKey::Kakoj, false},
      {"0", ParadigmKey::Kakoj, false},
      {"", ParadigmKey::Tot, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key));
    e.InflKey0 = row.key;
    EXPECT_EQ(e.InflKeyIs(row.k), row.is);
  }

  FeaturePair p;
  EXPECT_FALSE(p.Personless());  // blank
  p.Set(Person::None, Number::None);
  EXPECT_TRUE(p.Personless());
  p.SetPast(Gender::Feminine);
  EXPECT_FALSE(p.Personless());
}

}  // namespace
}  // namespace mireld
