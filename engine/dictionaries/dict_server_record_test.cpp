/*
 * Checks how a dictionary entry's fields become a pair of fixed-layout server records and how they
 * are read back. Entries are filled in directly or read from markup, and EncodeRecords writes the
 * source and translation records. ReadRecordWords, DecodeGrammarCodes and DecodeSemanticFeatures
 * then rebuild the fields so that ToMarkup can be compared. Further cases pin the word cutting,
 * the code bytes for each part of speech, the two pattern-key slots, the bounds kept when reading
 * a record, the markup reader and writer, and the single-value encode and decode tables.
 */
#include "engine/dictionaries/dict_server_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dictionaries/inflection_table.h"

namespace engine {
namespace {

// Pattern keys come from the sample tables in build/bin/Tables: "стол" is
// row m1 of the singular table, "столы" p1 of the plural one, "ножницы" q1
// of the plural-only one, "нов" s1 of the short adjectives.

std::vector<int> CodeBytesOf(const DictServerRecord& record, std::size_t count) {
  // Only the first record's code area is read, and `count` must not exceed the size of that area.
  const auto codes = record.Codes(0);
  return std::vector<int>(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string WordOf(const DictServerRecord& record, std::size_t k) {
  const auto field = record.Word(k);
  // Going through c_str() cuts the copy at the first zero byte, so a word shorter than its fixed
  // field reads back without its zero padding.
  return std::string(field.begin(), field.end()).c_str();
}

// Example: "zu  Hause" has two spaces, so the empty piece between them is kept and there are three
// words. An empty text still yields one empty word.
TEST(SplitWords, CutsAtEverySpaceKeepingEmptyPieces) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> words;
  };
  const Case cases[] = {
      {u"", {u""}},
      {u"Haus", {u"Haus"}},
      {u"zu Hause", {u"zu", u"Hause"}},
      {u"zu  Hause", {u"zu", u"", u"Hause"}},
      {u"zu ", {u"zu", u""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWords(c.text), c.words);
}

// The word count sits in byte 3 of the source record. A nine-word source keeps only its first
// eight words, a 40-letter word is stored as 29 bytes, and "für" is stored one byte per letter and
// reads back under code page 1252.
TEST(DictServerRecord, WordsAreCountedCutAndStoredInTheSidesCodePage) {
  struct Case {
    std::u16string source;
    int count;
    std::vector<std::string> words;  // stored bytes, in order
  };
  const Case cases[] = {
      {u"zu Hause", 2, {"zu", "Hause"}},
      {u"zu  Hause", 3, {"zu", "", "Hause"}},
      {u"", 1, {""}},
      {u"a b c d e f g h i", 8, {"a", "b", "c", "d", "e", "f", "g", "h"}},
      {std::u16string(40, u'x'), 1, {std::string(29, 'x')}},
      {u"f\u00FCr", 1, {"f\xFCr"}},
  };
  for (const Case& c : cases) {
    DictionaryEntryFields entry;
    entry.source = c.source;
    entry.translation = u"\u0434\u043E\u043C";  // дом
    DictServerRecord source;
    DictServerRecord translation;
    entry.EncodeRecords(source, translation, kGermanToRussian);
    EXPECT_EQ(source.bytes[3], c.count);
    for (std::size_t k = 0; k < c.words.size(); ++k) EXPECT_EQ(WordOf(source, k), c.words[k]);
    // The translation is stored in its own side's code page, one byte per Cyrillic letter here.
    EXPECT_EQ(WordOf(translation, 0), "\xE4\xEE\xEC");
    // Reading back joins the stored words with single spaces, so the expected text is the source
    // itself except where storing cut it: the first eight words of the nine-word case, or the 29
    // kept letters of the long word. The double space survives because its empty word is stored.
    EXPECT_EQ(ReadRecordWords(source, 1252), c.count == 8 ? u"a b c d e f g h" : (c.source.size() == 40
                                                                                     ? std::u16string(29, u'x')
                                                                                     : c.source));
  }
}

// In both directions the grammar code bytes go into whichever record holds the Russian text and
// stay zero in the other. The semantic byte at offset 1 always goes into the translation record;
// the test expects 163 there, the same code DecodeTables maps back to Geography.
TEST(DictServerRecord, GrammarCodesRideOnTheRussianSideAndTheSemanticCodeOnTheTranslationSide) {
  DictionaryEntryFields entry;
  entry.source = u"Haus";
  entry.translation = u"\u0434\u043E\u043C";
  entry.partOfSpeech = u"Noun";
  entry.gender = u"Masculine";
  entry.semanticFeatures = u"Geography";
  for (const DirectionSettings* direction : {&kGermanToRussian, &kRussianToGerman}) {
    DictServerRecord source;
    DictServerRecord translation;
    entry.EncodeRecords(source, translation, *direction);
    const DictServerRecord& russian = direction->russianOnSourceSide ? source : translation;
    const DictServerRecord& other = direction->russianOnSourceSide ? translation : source;
    EXPECT_EQ(russian.Codes(0)[0], 'n');
    EXPECT_EQ(other.Codes(0)[0], 0);
    EXPECT_EQ(translation.bytes[1], 163);
    EXPECT_EQ(source.bytes[1], 0);
  }
}

// Code bytes as the cases pin them: byte 0 is the part-of-speech letter, byte 1 carries the gender
// for nouns, and bytes 6 to 8 and 9 to 11 are two pattern-key slots. Each slot is a length byte
// followed by two key bytes.
TEST(DictServerRecord, GrammarCodesByPartOfSpeech) {
  struct Case {
    const char* what;
    DictionaryEntryFields fields;
    std::vector<int> codes;  // code bytes 0 to 11
  };
  // Builds an entry from a lambda so each case sets only the fields it needs, and all other fields
  // keep their defaults.
  auto make = [](auto fill) {
    DictionaryEntryFields f;
    fill(f);
    return f;
  };
  const Case cases[] = {
      {"noun with both patterns", make([](auto& f) {
         // Both keys are stored: the singular pattern goes in slot 0, and the special inflections,
         // looked up in the plural table, go in slot 1.
         f.partOfSpeech = u"Noun", f.gender = u"Masculine", f.nounAnimateObject = u"1",
         f.requiredCase = u"RequiresGenitive", f.inflectionPattern = u"\u0441\u0442\u043E\u043B",
         f.specialInflections = u"\u0441\u0442\u043E\u043B\u044B";
       }),
       {'n', '1', 'a', '2', 0, 0, 2, 'm', '1', 2, 'p', '1'}},
      {"plural-only noun: one key", make([](auto& f) {
         // With gender Plural the pattern is looked up in the plural-only table and stored in slot
         // 0, and the special inflections are not stored at all.
         f.partOfSpeech = u"Noun", f.gender = u"Plural",
         f.inflectionPattern = u"\u043D\u043E\u0436\u043D\u0438\u0446\u044B",
         f.specialInflections = u"\u0441\u0442\u043E\u043B\u044B";
       }),
       {'n', '2', 0, 0, 0, 0, 2, 'q', '1', 0, 0, 0}},
      {"noun with unknown pattern names", make([](auto& f) {
         // A pattern name that matches no row leaves its slot's length byte at zero, while the
         // gender is still encoded.
         f.partOfSpeech = u"Noun", f.gender = u"Neuter", f.inflectionPattern = u"nope";
       }),
       {'n', '4', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"verb", make([](auto& f) {
         // For a verb, byte 2 holds the required case, byte 3 the requires-that flag and byte 4
         // the verb type. The pattern slots stay zero.
         f.partOfSpeech = u"Verb", f.verbAspect = u"perfect past", f.requiredCase = u"RequiresDative",
         f.verbRequiresThat = u"1", f.verbType = u"VerbType_AuxiliaryHebben";
       }),
       {'v', '4', '3', '+', 'h', 0, 0, 0, 0, 0, 0, 0}},
      {"short adjective: no pattern key", make([](auto& f) {
         // A short adjective stores no pattern key even though one is named; the round trip below
         // shows the same.
         f.partOfSpeech = u"Adjective", f.adjectiveShort = u"1", f.attributeType = u"AttributeType_Numeral",
         f.fixedGender = u"Neuter", f.inflectionPattern = u"\u043D\u043E\u0432";
       }),
       {'s', 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"adjective", make([](auto& f) { f.partOfSpeech = u"Adjective", f.adjectiveShort = u"0"; }),
       {'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"preposition", make([](auto& f) {
         f.partOfSpeech = u"Preposition", f.requiredCase = u"RequiresDativeAnimateAccusativeInanimate";
       }),
       {'p', '7', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"unknown part of speech", make([](auto& f) { f.partOfSpeech = u"noun", f.gender = u"Masculine"; }),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // The lower-case "noun" case shows that part-of-speech names are matched exactly, so every code
  // byte stays zero.
  for (const Case& c : cases) {
    DictServerRecord record;
    c.fields.EncodeGrammarCodes(record.Codes(0));
    EXPECT_EQ(CodeBytesOf(record, 12), c.codes) << c.what;
  }
}

// WritePatternKey stores a key's full length but only its first two bytes, and ReadPatternKey
// reads back at most two characters, so "abc" returns as "ab" while the length byte stays 3. Slot
// 1 occupies code bytes 9 to 11 and slot 0 occupies bytes 6 to 8.
TEST(DictServerRecord, PatternKeysKeepTwoBytesAndTheFullLength) {
  struct Case {
    std::u16string key;
    std::vector<int> stored;
    std::u16string readBack;
  };
  const Case cases[] = {
      {u"", {0, 0, 0}, u""},
      {u"\u044E", {1, 0xFE, 0}, u"\u044E"},
      {u"m1", {2, 'm', '1'}, u"m1"},
      {u"abc", {3, 'a', 'b'}, u"ab"},
  };
  for (const Case& c : cases) {
    DictServerRecord record;
    WritePatternKey(record.Codes(0), 1, c.key);
    const auto codes = record.Codes(0);
    EXPECT_EQ((std::vector<int>{codes[9], codes[10], codes[11]}), c.stored);
    EXPECT_EQ(ReadPatternKey(codes, 1), c.readBack);
    // Writing slot 1 leaves slot 0 empty.
    EXPECT_EQ(ReadPatternKey(codes, 0), u"");
  }
  // A length byte above 2 never reads past the two key bytes.
  DictServerRecord record;
  record.Codes(0)[6] = 200;
  record.Codes(0)[7] = 'x';
  record.Codes(0)[8] = 'y';
  EXPECT_EQ(ReadPatternKey(record.Codes(0), 0), u"xy");
}

// A word field filled to its end with no zero byte reads back whole, 30 characters here, without
// running into the next field.
TEST(DictServerRecord, ReadRecordWordsStaysInsideTheRecord) {
  DictServerRecord record;
  record.bytes[3] = 255;  // read as 8
  for (std::size_t k = 0; k < 8; ++k) {
    auto word = record.Word(k);
    std::fill(word.begin(), word.end(), static_cast<std::uint8_t>('a' + k));  // no zero byte
  }
  std::u16string expected;
  // Expected: eight runs of 30 equal letters, a to h, separated by single spaces.
  for (char16_t c = u'a'; c < u'a' + 8; ++c) expected += (expected.empty() ? u"" : u" ") + std::u16string(30, c);
  EXPECT_EQ(ReadRecordWords(record, 1252), expected);

  DictServerRecord gaps;
  // Words 0 and 2 are left empty. The leading empty word adds nothing, so the text starts at "b",
  // and empty word 2 adds only its separating space.
  gaps.bytes[3] = 4;
  gaps.Word(1)[0] = 'b';
  gaps.Word(3)[0] = 'd';
  EXPECT_EQ(ReadRecordWords(gaps, 1252), u"b  d");  // empty words between add only spaces
}

// One round-trip case: `filter` is the part-of-speech filter passed to DecodeGrammarCodes, and
// `kept` is its expected result.
struct RoundTrip {
  const char* what;
  std::u16string markup;
  std::u16string filter;
  bool kept;
  std::u16string decoded;  // ToMarkup of the decoded entry
};

// Runs markup through ReadFromMarkup and EncodeRecords, then rebuilds a fresh entry from the two
// records alone and compares its markup.
void RunRoundTrips(const RoundTrip* begin, const RoundTrip* end, const DirectionSettings& direction) {
  for (const RoundTrip* c = begin; c != end; ++c) {
    DictionaryEntryFields entry;
    entry.ReadFromMarkup(c->markup, direction);
    DictServerRecord source;
    DictServerRecord translation;
    entry.EncodeRecords(source, translation, direction);

    DictionaryEntryFields back;
    // Each side is read with its own code page from the direction.
    back.source = ReadRecordWords(source, static_cast<int>(direction.sourceCodePage));
    back.translation = ReadRecordWords(translation, static_cast<int>(direction.translationCodePage));
    const DictServerRecord& russian = direction.russianOnSourceSide ? source : translation;
    // Grammar codes are decoded from the Russian record on whichever side it is, with severalWords
    // false. A rejected filter leaves the grammar fields empty, as the dropped cases show.
    EXPECT_EQ(back.DecodeGrammarCodes(russian.Codes(0), c->filter, false, direction), c->kept) << c->what;
    // The semantic code is read from the translation record only.
    back.semanticFeatures = DecodeSemanticFeatures(translation.bytes[1]);
    EXPECT_EQ(back.ToMarkup(direction), c->decoded) << c->what;
  }
}

// After the fixed eight fields, a noun adds Gender and Noun_AnimateObject and a verb adds
// VerbAspect, VerbRequiresThat and VerbType. Fields the decoder does not restore, such as
// Requires, are lost.
TEST(DictServerRecord, RoundTripGermanToRussian) {
  const RoundTrip cases[] = {
      {"noun: singular forms, then plural forms, each once",
       u"<Source>Tisch</Source><Translation>\u0441\u0442\u043E\u043B</Translation><POS>Noun</POS>"
       u"<Gender>Masculine</Gender><Noun_AnimateObject>0</Noun_AnimateObject><SemanticFeatures>Geography"
       u"</SemanticFeatures><Inflection_Pattern>\u0441\u0442\u043E\u043B</Inflection_Pattern>"
       u"<SpecialInflections>\u0441\u0442\u043E\u043B\u044B</SpecialInflections>",
       u"*", true,
       u"<Source>Tisch</Source>\n<Translation>\u0441\u0442\u043E\u043B</Translation>\n<POS>Noun</POS>\n"
       u"<Dictionary></Dictionary>\n<SemanticFeatures>Geography</SemanticFeatures>\n"
       u"<Inflection_Pattern>\u0441\u0442\u043E\u043B</Inflection_Pattern>\n"
       u"<Translation_Inflections>\u0441\u0442\u043E\u043B, \u0441\u0442\u043E\u043B\u0430, "
       u"\u0441\u0442\u043E\u043B\u0443, \u0441\u0442\u043E\u043B\u043E\u043C, \u0441\u0442\u043E\u043B\u0435, "
       u"\u0441\u0442\u043E\u043B\u044B, \u0441\u0442\u043E\u043B\u043E\u0432, "
       u"\u0441\u0442\u043E\u043B\u0430\u043C, \u0441\u0442\u043E\u043B\u0430\u043C\u0438, "
       u"\u0441\u0442\u043E\u043B\u0430\u0445</Translation_Inflections>\n"
       u"<SpecialInflections>\u0441\u0442\u043E\u043B\u044B</SpecialInflections>\n"
       u"<Gender>Masculine</Gender>\n<Noun_AnimateObject>0</Noun_AnimateObject>\n"},
      {"verb: Hebben comes back as AuxiliaryHave, Requires is not decoded",
       u"<Source>haben</Source><Translation>x</Translation><POS>Verb</POS><VerbAspect>transitive</VerbAspect>"
       u"<Requires>RequiresDative</Requires><VerbType>VerbType_AuxiliaryHebben</VerbType>",
       u"Verb", true,
       u"<Source>haben</Source>\n<Translation>x</Translation>\n<POS>Verb</POS>\n<Dictionary></Dictionary>\n"
       u"<SemanticFeatures></SemanticFeatures>\n<Inflection_Pattern></Inflection_Pattern>\n"
       u"<Translation_Inflections></Translation_Inflections>\n<SpecialInflections></SpecialInflections>\n"
       u"<VerbAspect>transitive</VerbAspect>\n<VerbRequiresThat>0</VerbRequiresThat>\n"
       u"<VerbType>AuxiliaryHave</VerbType>\n"},
      {"short adjective without a stored key",
       u"<Source>neu</Source><Translation>\u043D\u043E\u0432</Translation><POS>Adjective</POS>"
       u"<Adjective_Short>1</Adjective_Short><Inflection_Pattern>\u043D\u043E\u0432</Inflection_Pattern>",
       u"*", true,
       u"<Source>neu</Source>\n<Translation>\u043D\u043E\u0432</Translation>\n<POS>Adjective</POS>\n"
       u"<Dictionary></Dictionary>\n<SemanticFeatures></SemanticFeatures>\n"
       u"<Inflection_Pattern></Inflection_Pattern>\n<Translation_Inflections></Translation_Inflections>\n"
       u"<SpecialInflections></SpecialInflections>\n<AttributeType>AttributeType_Adjective</AttributeType>\n"
       u"<FixedGender>Masculine</FixedGender>\n<Adjective_Short>1</Adjective_Short>\n"},
      {"unknown part of speech decodes to Special and nothing more",
       u"<Source>oh</Source><Translation>o</Translation><POS>Exclamation</POS><Gender>Neuter</Gender>", u"*", true,
       u"<Source>oh</Source>\n<Translation>o</Translation>\n<POS>Special</POS>\n<Dictionary></Dictionary>\n"
       u"<SemanticFeatures></SemanticFeatures>\n<Inflection_Pattern></Inflection_Pattern>\n"
       u"<Translation_Inflections></Translation_Inflections>\n<SpecialInflections></SpecialInflections>\n"},
  };
  RunRoundTrips(std::begin(cases), std::end(cases), kGermanToRussian);
}

// With Russian as the source, the forms appear under Source_Inflections. A filter of "*" or the
// entry's own part of speech keeps the entry; another part of speech or an empty filter rejects
// it, and only the source, translation and empty fixed fields come back.
TEST(DictServerRecord, RoundTripRussianToGermanAndFilters) {
  const std::u16string noun =
      u"<Source>\u043B\u0435\u0441</Source><Translation>Wald</Translation><POS>Noun</POS>"
      u"<Gender>Masculine</Gender><Inflection_Pattern>\u043B\u0435\u0441</Inflection_Pattern>";
  const std::u16string kept =
      u"<Source>\u043B\u0435\u0441</Source>\n<Translation>Wald</Translation>\n<POS>Noun</POS>\n"
      u"<Dictionary></Dictionary>\n<SemanticFeatures></SemanticFeatures>\n"
      u"<Inflection_Pattern>\u043B\u0435\u0441</Inflection_Pattern>\n"
      u"<Source_Inflections>\u043B\u0435\u0441, \u043B\u0435\u0441\u0430, \u043B\u0435\u0441\u0443, "
      u"\u043B\u0435\u0441\u043E\u043C</Source_Inflections>\n<SpecialInflections></SpecialInflections>\n"
      u"<Gender>Masculine</Gender>\n<Noun_AnimateObject>0</Noun_AnimateObject>\n";
  const std::u16string dropped =
      u"<Source>\u043B\u0435\u0441</Source>\n<Translation>Wald</Translation>\n<POS>Noun</POS>\n"
      u"<Dictionary></Dictionary>\n<SemanticFeatures></SemanticFeatures>\n<Inflection_Pattern></Inflection_Pattern>\n"
      u"<Source_Inflections></Source_Inflections>\n<SpecialInflections></SpecialInflections>\n";
  const RoundTrip cases[] = {
      {"every part of speech", noun, u"*", true, kept},
      {"its own part of speech", noun, u"Noun", true, kept},
      {"another part of speech", noun, u"Verb", false, dropped},
      {"empty filter", noun, u"", false, dropped},
  };
  RunRoundTrips(std::begin(cases), std::end(cases), kRussianToGerman);
}

// ToMarkup writes the eight fixed fields even when they are empty, and writes values unescaped.
// ReadFromMarkup skips leading text and ignores the other direction's inflection element, so
// reading and rewriting gives back the same markup.
TEST(DictionaryEntryFields, MarkupWritesTheFirstEightAlwaysAndValuesUnescaped) {
  DictionaryEntryFields entry;
  entry.source = u"a<b&c";
  entry.dictionary = u"Mine";
  entry.gender = u"Neuter";
  const std::u16string markup = entry.ToMarkup(kGermanToRussian);
  EXPECT_EQ(markup,
            u"<Source>a<b&c</Source>\n<Translation></Translation>\n<POS></POS>\n<Dictionary>Mine</Dictionary>\n"
            u"<SemanticFeatures></SemanticFeatures>\n<Inflection_Pattern></Inflection_Pattern>\n"
            u"<Translation_Inflections></Translation_Inflections>\n<SpecialInflections></SpecialInflections>\n"
            u"<Gender>Neuter</Gender>\n");
  DictionaryEntryFields back;
  back.ReadFromMarkup(u"junk" + markup + u"<Source_Inflections>x</Source_Inflections>", kGermanToRussian);
  EXPECT_EQ(back.ToMarkup(kGermanToRussian), markup);
}

// UnknownEntryField names an element that is not an entry field for the direction, or returns
// empty when all elements are known. Only the direction's own inflection element counts as known.
// Spaces after a tag name are accepted, and a self-closing tag is named without its slash.
TEST(DictionaryEntryFields, UnknownFieldsAreNamed) {
  struct Case {
    const DirectionSettings* direction;
    std::u16string_view markup;
    std::u16string_view unknown;
  };
  const Case cases[] = {
      // Every field of an entry, the direction's word forms among them.
      {&kGermanToRussian, u"<Source>Flunder</Source><Translation>камбала</Translation><POS>Noun</POS>"
                          u"<Gender>Feminine</Gender><Translation_Inflections>x</Translation_Inflections>", u""},
      {&kRussianToGerman, u"<Source_Inflections>x</Source_Inflections><Noun_AnimateObject>1</Noun_AnimateObject>", u""},
      // A field no entry has, or the other direction's word forms.
      {&kGermanToRussian, u"<Source>Flunder</Source><Animate>Yes</Animate>", u"Animate"},
      {&kGermanToRussian, u"<Source_Inflections>x</Source_Inflections>", u"Source_Inflections"},
      {&kRussianToGerman, u"<Gender  >Feminine</Gender><Headword/>", u"Headword"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnknownEntryField(c.markup, *c.direction), c.unknown);
}

// Each decoder takes one code byte and returns a value, either empty or a default for codes it
// does not know. Part of speech falls back to Special, fixed gender 0 gives Masculine, and the
// animate field reads an unknown code as "0".
TEST(DictServerRecord, DecodeTables) {
  struct Case {
    std::u16string (*decode)(std::uint8_t);
    int code;
    std::u16string value;
  };
  const Case cases[] = {
      {DecodePartOfSpeech, 's', u"Adjective"},     {DecodePartOfSpeech, 'c', u"Conjunction"},
      {DecodePartOfSpeech, 0, u"Special"},         {DecodeGender, '5', u"Special"},
      {DecodeGender, '9', u""},                    {DecodeRequires, 'g', u"RequiresGenitive"},
      {DecodeRequires, 'o', u"RequiresInstrumental"}, {DecodeRequires, 0, u""},
      {DecodeVerbType, 0, u"Simple"},              {DecodeVerbType, 'x', u""},
      {DecodeAttributeType, 3, u""},               {DecodeAttributeType, 6, u"AttributeType_Numeral"},
      {DecodeFixedGender, 0, u"Masculine"},        {DecodeSemanticFeatures, 0xA3, u"Geography"},
      {DecodeSemanticFeatures, 0, u""},            {DecodeNounAnimateObject, 'p', u"1"},
      {DecodeNounAnimateObject, 'x', u"0"},        {DecodeVerbRequiresThat, '+', u"1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.decode(static_cast<std::uint8_t>(c.code)), c.value) << c.code;
  // PartOfSpeechCode and EncodePartOfSpeech are separate mappings: Participle has no code in the
  // first but encodes to 'r' in the second.
  EXPECT_EQ(PartOfSpeechCode(u"Participle"), 0);
  EXPECT_EQ(EncodePartOfSpeech(u"Participle"), 'r');
  // Special decodes from '5' yet encodes as 0, while Simple is verb type 0 in both directions.
  EXPECT_EQ(EncodeGender(u"Special"), 0);
  EXPECT_EQ(EncodeVerbType(u"Simple"), 0);
}

}  // namespace
}  // namespace engine
