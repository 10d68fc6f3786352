/*
 * Converts a user-dictionary entry between its markup fields and the two fixed server records, one
 * per side. ReadFromMarkup and ToMarkup move fields to and from elements. EncodeRecords puts the
 * grammar codes into word 0's code bytes of the Russian side, the semantic code into the
 * translation side's byte 1, and each side's words in that side's code page. DecodeGrammarCodes
 * reverses the codes once source and translation are filled, and turns the stored pattern keys
 * into pattern names through the inflection tables, appending word forms to `inflections`.
 * Single-byte codes come from small value/code tables, where the first matching row wins in either
 * direction.
 */
#include "engine/dictionaries/dict_server_record.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/common/code_page_codec.h"
#include "engine/common/markup_elements.h"
#include "engine/dictionaries/inflection_table.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"

namespace engine {

namespace schema = UserDictionarySchema;

namespace {

// Pattern keys always use this one code page, whatever code pages the direction gives its two
// sides.
constexpr int kPatternKeyCodePage = 1251;

// One table row: a schema value and the byte that stands for it in a record.
struct Code {
  std::u16string_view value;
  std::uint8_t code;
};

// Scans rows in order and returns the first code whose value matches; an unknown or empty value
// gives 0, the same byte a zeroed record already holds.
std::uint8_t Encode(std::span<const Code> table, std::u16string_view value) {
  for (const Code& entry : table) {
    if (entry.value == value) return entry.code;
  }
  return 0;
}

// Returns the first row with this code, so where a code appears twice the earlier row wins; an
// unknown code gives an empty string.
std::u16string Decode(std::span<const Code> table, std::uint8_t code) {
  for (const Code& entry : table) {
    if (entry.code == code) return std::u16string(entry.value);
  }
  return {};
}

// Used for encoding, with one code per part of speech; decoding uses the wider table below.
constexpr Code kPartsOfSpeech[] = {
    {schema::kAdjective, 'a'},   {schema::kAdverb, 'd'},      {schema::kNoun, 'n'},
    {schema::kVerb, 'v'},        {schema::kPreposition, 'p'}, {schema::kArticle, 't'},
    {schema::kConjunction, '2'}, {schema::kInterjection, '6'}, {schema::kParticiple, 'r'},
};
// Decode-only aliases: 's' (the short-adjective code written by EncodeGrammarCodes) reads back as
// adjective, and 'c' as conjunction.
constexpr Code kPartsOfSpeechDecoded[] = {
    {schema::kAdjective, 'a'},   {schema::kAdjective, 's'},    {schema::kAdverb, 'd'},
    {schema::kNoun, 'n'},        {schema::kVerb, 'v'},         {schema::kPreposition, 'p'},
    {schema::kArticle, 't'},     {schema::kConjunction, '2'},  {schema::kConjunction, 'c'},
    {schema::kInterjection, '6'}, {schema::kParticiple, 'r'},
};
// Codes '5' to '8' all decode to kGenderSpecial, but EncodeGender never writes any of them and
// gives 0 for that value instead.
constexpr Code kGenders[] = {
    {schema::kMasculine, '1'}, {schema::kPlural, '2'}, {schema::kFeminine, '3'}, {schema::kNeuter, '4'},
    {schema::kGenderSpecial, '5'}, {schema::kGenderSpecial, '6'}, {schema::kGenderSpecial, '7'},
    {schema::kGenderSpecial, '8'},
};
// Encode stops at the first matching row, so each case encodes to its digit; a legacy letter must
// stay after its digit row or it would be written instead.
constexpr Code kRequires[] = {
    {schema::kRequiresNominative, '1'},
    {schema::kRequiresGenitive, '2'},
    {schema::kRequiresDative, '3'},
    {schema::kRequiresAccusative, '4'},
    {schema::kRequiresInstrumental, '5'},
    {schema::kRequiresPrepositional, '6'},
    {schema::kRequiresDativeAnimateAccusativeInanimate, '7'},
    // Codes older records may hold; they decode only.
    {schema::kRequiresGenitive, 'a'},
    {schema::kRequiresGenitive, 'g'},
    {schema::kRequiresGenitive, 'l'},
    {schema::kRequiresDative, 'i'},
    {schema::kRequiresAccusative, 'b'},
    {schema::kRequiresAccusative, 'e'},
    {schema::kRequiresAccusative, 'j'},
    {schema::kRequiresAccusative, 'n'},
    {schema::kRequiresInstrumental, 'd'},
    {schema::kRequiresInstrumental, 'm'},
    {schema::kRequiresInstrumental, 'o'},
};
// On decode, bytes with no row here leave verbAspect empty.
constexpr Code kVerbAspects[] = {
    {schema::kImperfectInfinitivePresent, '0'}, {schema::kImperfectPast, '2'},
    {schema::kPerfectInfinitivePresent, '3'},   {schema::kPerfectPast, '4'},
    {schema::kAspectTransitive, 't'},           {schema::kAspectReflexive, 's'},
};
// "VerbType_AuxiliaryHebben" shares "h" with "AuxiliaryHave" and comes back
// as the latter, so it sits after it.
constexpr Code kVerbTypes[] = {
    {schema::kSimple, 0},
    {schema::kModal, 'm'},
    {schema::kAuxiliaryHave, 'h'},
    {schema::kAuxiliaryIs, 'i'},
    {schema::kAuxiliaryDo, 'd'},
    {schema::kAuxiliaryBeen, 'b'},
    {schema::kVerbType_AuxiliaryHebben, 'h'},
    {schema::kVerbType_AuxiliaryZijn, 's'},
    {schema::kVerbType_AuxiliaryWorden, 'w'},
    {schema::kVerbType_AuxiliaryOther, 'a'},
    {schema::kVerbType_RequiresHebben, 'H'},
    {schema::kVerbType_RequiresZijn, 'S'},
    {schema::kVerbType_RequiresHebbenAndZijn, '&'},
};
// Code 0 decodes to the adjective type, so an unset byte reads back as that type; 5 and 6 read
// back as numeral, which encodes as 2.
constexpr Code kAttributeTypes[] = {
    {schema::kAttributeType_Adjective, 0}, {schema::kAttributeType_Possesive, 1},
    {schema::kAttributeType_Numeral, 2},   {schema::kAttributeType_Numeral, 5},
    {schema::kAttributeType_Numeral, 6},
};
// Masculine has code 0, so an unknown fixed gender (encoded as 0) reads back as masculine.
constexpr Code kFixedGenders[] = {
    {schema::kMasculine, 0}, {schema::kPlural, 1}, {schema::kFeminine, 2}, {schema::kNeuter, 3},
};
// Only the translation side's semantic byte uses this table; an unknown value writes 0, which
// decodes to an empty string.
constexpr Code kSemanticFeatures[] = {
    {schema::kGeography, 0xA3}, {schema::kTime, 't'}, {schema::kQuantity, 'd'},
    {schema::kNationality, 'l'}, {schema::kSemanticName, 'n'}, {schema::kProfession, 'p'},
};

// Replaces the adjective code in codes[0]; on decode it selects the short-adjective inflection
// table and sets adjectiveShort to "1".
constexpr std::uint8_t kShortAdjectiveCode = 's';

// Keeps at most 8 words and at most 29 bytes of each, so a zero always ends the word within its
// 30-byte field; extra words are dropped. For example, "a b" gives count 2 with "a\0" and "b\0".
void WriteWords(DictServerRecord& record, std::u16string_view text, int codePage) {
  const std::vector<std::u16string> words = SplitWords(text);
  const std::size_t count = std::min(words.size(), DictServerRecord::kMaxWords);
  record.bytes[DictServerRecord::kWordCountOffset] = static_cast<std::uint8_t>(count);
  // Clears word 0's code bytes 12 to 15, past the two 3-byte pattern-key slots at 6 to 11. The
  // grammar codes written before it stay intact.
  std::fill_n(record.Codes(0).begin() + 12, 4, 0);
  for (std::size_t k = 0; k < count; ++k) {
    const std::string bytes = WideToCodePage(words[k], codePage);
    const std::size_t length = std::min(bytes.size(), DictServerRecord::kWordSize - 1);
    auto field = record.Word(k);
    std::memcpy(field.data(), bytes.data(), length);
    field[length] = 0;
  }
}

bool RussianOnSource(const DirectionSettings& direction) { return direction.russianOnSourceSide; }

}  // namespace

// Picks the source-side or translation-side inflections element, whichever side holds Russian for
// this direction.
std::u16string_view InflectionsElement(const DirectionSettings& direction) {
  return RussianOnSource(direction) ? schema::kSource_Inflections : schema::kTranslation_Inflections;
}

// Visits each '<' and skips closing tags. A name ends at '>', space, '/', tab, CR or LF, or at the
// end of the text. Example: "<Source>x</Source><Foo/>" returns "Foo". Known names are the schema's
// entry fields plus this direction's inflections element.
std::u16string UnknownEntryField(std::u16string_view markup, const DirectionSettings& direction) {
  for (std::size_t open = markup.find(u'<'); open != std::u16string_view::npos; open = markup.find(u'<', open + 1)) {
    if (open + 1 < markup.size() && markup[open + 1] == u'/') continue;
    const std::size_t end = markup.find_first_of(u"> /\t\r\n", open + 1);
    const std::u16string_view name = markup.substr(open + 1, end == std::u16string_view::npos ? end : end - open - 1);
    const bool known = name == InflectionsElement(direction) ||
                       std::find(schema::kEntryFields.begin(), schema::kEntryFields.end(), name) !=
                           schema::kEntryFields.end();
    if (!known) return std::u16string(name);
  }
  return {};
}

// Overwrites every field. The word forms are taken from whichever inflections element this
// direction uses.
void DictionaryEntryFields::ReadFromMarkup(std::u16string_view markup, const DirectionSettings& direction) {
  source = GetXmlElementText(markup, schema::kSource);
  translation = GetXmlElementText(markup, schema::kTranslation);
  partOfSpeech = GetXmlElementText(markup, schema::kPOS);
  dictionary = GetXmlElementText(markup, schema::kDictionary);
  semanticFeatures = GetXmlElementText(markup, schema::kSemanticFeatures);
  inflectionPattern = GetXmlElementText(markup, schema::kInflection_Pattern);
  inflections = GetXmlElementText(markup, InflectionsElement(direction));
  specialInflections = GetXmlElementText(markup, schema::kSpecialInflections);
  requiredCase = GetXmlElementText(markup, schema::kRequires);
  attributeType = GetXmlElementText(markup, schema::kAttributeType);
  fixedGender = GetXmlElementText(markup, schema::kFixedGender);
  verbAspect = GetXmlElementText(markup, schema::kVerbAspect);
  verbRequiresThat = GetXmlElementText(markup, schema::kVerbRequiresThat);
  verbType = GetXmlElementText(markup, schema::kVerbType);
  gender = GetXmlElementText(markup, schema::kGender);
  nounAnimateObject = GetXmlElementText(markup, schema::kNoun_AnimateObject);
  adjectiveShort = GetXmlElementText(markup, schema::kAdjective_Short);
}

// The first eight elements are written even when empty, in this fixed order; the grammar elements
// that follow appear only when non-empty.
std::u16string DictionaryEntryFields::ToMarkup(const DirectionSettings& direction) const {
  std::u16string markup;
  markup.reserve(1000);
  const std::pair<std::u16string_view, const std::u16string*> always[] = {
      {schema::kSource, &source},
      {schema::kTranslation, &translation},
      {schema::kPOS, &partOfSpeech},
      {schema::kDictionary, &dictionary},
      {schema::kSemanticFeatures, &semanticFeatures},
      {schema::kInflection_Pattern, &inflectionPattern},
      {InflectionsElement(direction), &inflections},
      {schema::kSpecialInflections, &specialInflections},
  };
  for (const auto& [name, value] : always) markup += MakeXmlElement(name, *value, {});
  const std::pair<std::u16string_view, const std::u16string*> optional[] = {
      {schema::kRequires, &requiredCase},         {schema::kAttributeType, &attributeType},
      {schema::kFixedGender, &fixedGender},       {schema::kVerbAspect, &verbAspect},
      {schema::kVerbRequiresThat, &verbRequiresThat}, {schema::kVerbType, &verbType},
      {schema::kGender, &gender},                 {schema::kNoun_AnimateObject, &nounAnimateObject},
      {schema::kAdjective_Short, &adjectiveShort},
  };
  for (const auto& [name, value] : optional) {
    if (!value->empty()) markup += MakeXmlElement(name, *value, {});
  }
  return markup;
}

// Code bytes not touched by EncodeGrammarCodes are never cleared here, which is why both records
// must arrive zeroed. The semantic byte goes to the translation side whatever the direction.
void DictionaryEntryFields::EncodeRecords(DictServerRecord& sourceSide, DictServerRecord& translationSide,
                                          const DirectionSettings& direction) const {
  DictServerRecord& russianSide = RussianOnSource(direction) ? sourceSide : translationSide;
  EncodeGrammarCodes(russianSide.Codes(0));
  translationSide.bytes[DictServerRecord::kSemanticOffset] = EncodeSemanticFeatures(semanticFeatures);
  WriteWords(sourceSide, source, static_cast<int>(direction.sourceCodePage));
  WriteWords(translationSide, translation, static_cast<int>(direction.translationCodePage));
}

// codes[0] holds the part of speech; the meaning of bytes 1 to 4 depends on it. Only nouns get
// pattern keys: a plural-only noun stores its pattern in slot 0 from the plural-only table. Any
// other noun stores its singular pattern in slot 0 and its special inflections in slot 1. Example:
// noun, gender kPlural gives codes[1] = '2', with the key in bytes 6 to 8.
void DictionaryEntryFields::EncodeGrammarCodes(CodeBytes codes) const {
  codes[0] = EncodePartOfSpeech(partOfSpeech);
  if (partOfSpeech == schema::kNoun) {
    codes[1] = EncodeGender(gender);
    codes[2] = nounAnimateObject == u"1" ? 'a' : 0;
    codes[3] = EncodeRequires(requiredCase);
  } else if (partOfSpeech == schema::kVerb) {
    codes[1] = EncodeVerbAspect(verbAspect);
    codes[2] = EncodeRequires(requiredCase);
    codes[3] = verbRequiresThat == u"1" ? '+' : 0;
    codes[4] = EncodeVerbType(verbType);
  } else if (partOfSpeech == schema::kAdjective) {
    // Overwrites the 'a' written just above.
    if (adjectiveShort == u"1") codes[0] = kShortAdjectiveCode;
    codes[1] = EncodeAttributeType(attributeType);
    codes[2] = EncodeFixedGender(fixedGender);
  } else if (partOfSpeech == schema::kPreposition) {
    codes[1] = EncodeRequires(requiredCase);
  }
  if (partOfSpeech != schema::kNoun) return;
  if (gender == schema::kPlural) {
    EncodePatternCode(codes, 0, inflectionPattern, g_nounPluralOnlyTable, false);
  } else {
    EncodePatternCode(codes, 0, inflectionPattern, g_nounSingularTable, false);
    EncodePatternCode(codes, 1, specialInflections, g_nounPluralTable, false);
  }
}

// An unknown pattern name leaves the codes untouched. With firstCharacterOnly, only the key's
// first byte is written, at codes[slot + 1] instead of the key slot.
void DictionaryEntryFields::EncodePatternCode(CodeBytes codes, int slot, std::u16string_view patternName,
                                              InflectionTable& table, bool firstCharacterOnly) {
  const std::u16string* key = table.FindKeyByPatternName(patternName);
  if (key == nullptr) return;
  if (!firstCharacterOnly) {
    WritePatternKey(codes, slot, *key);
    return;
  }
  const std::string bytes = WideToCodePage(key->substr(0, 1), kPatternKeyCodePage);
  codes[static_cast<std::size_t>(slot) + 1] = bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
}

// Slot k occupies bytes 6+3k to 8+3k: a length byte, then the key's first two bytes. A 3-byte key
// stores length 3 but only two of its bytes; the length keeps only its low 8 bits.
void WritePatternKey(CodeBytes codes, int slot, std::u16string_view key) {
  const std::string bytes = WideToCodePage(key, kPatternKeyCodePage);
  const std::size_t base = 6 + 3 * static_cast<std::size_t>(slot);
  codes[base] = static_cast<std::uint8_t>(bytes.size() & 0xFF);
  codes[base + 1] = bytes.size() > 0 ? static_cast<std::uint8_t>(bytes[0]) : 0;
  codes[base + 2] = bytes.size() > 1 ? static_cast<std::uint8_t>(bytes[1]) : 0;
}

// A length byte of 0 yields an empty key, which the tables then look up as given.
std::u16string ReadPatternKey(ConstCodeBytes codes, int slot) {
  const std::size_t base = 6 + 3 * static_cast<std::size_t>(slot);
  const std::uint8_t length = codes[base];
  // Only two key bytes are stored, whatever the length byte says.
  std::string bytes;
  if (length >= 1) bytes.push_back(static_cast<char>(codes[base + 1]));
  if (length >= 2) bytes.push_back(static_cast<char>(codes[base + 2]));
  return CodePageToWide(bytes, kPatternKeyCodePage);
}

// Never returns an empty vector: "" gives one empty word, and "a  b" gives "a", "" and "b".
// WriteWords then writes those empty words as word slots of their own.
std::vector<std::u16string> SplitWords(std::u16string_view text) {
  std::vector<std::u16string> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = text.find(u' ', start);
    if (space == std::u16string_view::npos) {
      words.emplace_back(text.substr(start));
      return words;
    }
    words.emplace_back(text.substr(start, space - start));
    start = space + 1;
  }
}

// The count byte is capped at 8. Each word runs to its first zero or the end of its 30-byte field,
// and words are joined by single spaces.
std::u16string ReadRecordWords(const DictServerRecord& record, int codePage) {
  std::u16string text;
  const std::size_t count =
      std::min<std::size_t>(record.bytes[DictServerRecord::kWordCountOffset], DictServerRecord::kMaxWords);
  for (std::size_t k = 0; k < count; ++k) {
    if (!text.empty()) text += u' ';
    const auto field = record.Word(k);
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    text += CodePageToWide(std::string(field.begin(), end), codePage);
  }
  return text;
}

// The Russian side's text is the word whose forms are generated. When the filter rejects the
// entry, only partOfSpeech has been set. Fields that belong to other parts of speech keep their
// previous values.
bool DictionaryEntryFields::DecodeGrammarCodes(ConstCodeBytes codes, std::u16string_view filter, bool severalWords,
                                               const DirectionSettings& direction) {
  // Entries of several words get no treatment of their own.
  (void)severalWords;
  const std::u16string word = RussianOnSource(direction) ? source : translation;
  partOfSpeech = DecodePartOfSpeech(codes[0]);
  if (filter != schema::kAnyPartOfSpeech && filter != partOfSpeech) return false;
  if (partOfSpeech == schema::kNoun) {
    gender = DecodeGender(codes[1]);
    nounAnimateObject = DecodeNounAnimateObject(codes[2]);
    requiredCase = DecodeRequires(codes[3]);
  } else if (partOfSpeech == schema::kVerb) {
    verbAspect = DecodeVerbAspect(codes[1]);
    verbRequiresThat = DecodeVerbRequiresThat(codes[3]);
    verbType = DecodeVerbType(codes[4]);
  } else if (partOfSpeech == schema::kAdjective) {
    // An adjective decoded from 'a' gets "0", so this field is always set for adjectives.
    adjectiveShort = codes[0] == kShortAdjectiveCode ? u"1" : u"0";
    attributeType = DecodeAttributeType(codes[1]);
    fixedGender = DecodeFixedGender(codes[2]);
  } else if (partOfSpeech == schema::kPreposition) {
    requiredCase = DecodeRequires(codes[1]);
  }
  // One list is shared by both pattern lookups of a noun, so the second lookup sees what the first
  // passed in.
  std::vector<std::u16string> seen;
  if (partOfSpeech == schema::kNoun) {
    if (gender != schema::kPlural) {
      inflectionPattern = DecodePattern(ReadPatternKey(codes, 0), word, g_nounSingularTable, seen);
      specialInflections = DecodePattern(ReadPatternKey(codes, 1), word, g_nounPluralTable, seen);
    } else {
      inflectionPattern = DecodePattern(ReadPatternKey(codes, 0), word, g_nounPluralOnlyTable, seen);
    }
  } else if (partOfSpeech == schema::kAdjective && codes[0] == kShortAdjectiveCode) {
    inflectionPattern = DecodePattern(ReadPatternKey(codes, 0), word, g_adjectiveShortTable, seen);
  }
  return true;
}

// Forwards to DecodePatternRow, appending to this entry's inflections.
std::u16string DictionaryEntryFields::DecodePattern(std::u16string_view key, std::u16string_view word,
                                                    InflectionTable& table, std::vector<std::u16string>& seen) {
  return DecodePatternRow(key, word, table, seen, inflections);
}

// An unknown key returns an empty name and leaves `inflections` unchanged.
std::u16string DecodePatternRow(std::u16string_view key, std::u16string_view word, InflectionTable& table,
                                std::vector<std::u16string>& seen, std::u16string& inflections) {
  const InflectionCells* cells = table.FindByKey(key);
  if (cells == nullptr) return {};
  AppendInflectedForms(word, inflections, seen, *cells);
  return PatternName(*cells);
}

std::uint8_t EncodePartOfSpeech(std::u16string_view value) { return Encode(kPartsOfSpeech, value); }

// Same as EncodePartOfSpeech, except that a participle gives 0 instead of 'r'.
std::uint8_t PartOfSpeechCode(std::u16string_view value) {
  return value == schema::kParticiple ? 0 : Encode(kPartsOfSpeech, value);
}

// kGenderSpecial gives 0, and kGenders has no row for 0, so it reads back empty.
std::uint8_t EncodeGender(std::u16string_view value) {
  return value == schema::kGenderSpecial ? 0 : Encode(kGenders, value);
}
std::uint8_t EncodeRequires(std::u16string_view value) { return Encode(kRequires, value); }
std::uint8_t EncodeVerbAspect(std::u16string_view value) { return Encode(kVerbAspects, value); }
std::uint8_t EncodeVerbType(std::u16string_view value) { return Encode(kVerbTypes, value); }
std::uint8_t EncodeAttributeType(std::u16string_view value) { return Encode(kAttributeTypes, value); }
std::uint8_t EncodeFixedGender(std::u16string_view value) { return Encode(kFixedGenders, value); }
std::uint8_t EncodeSemanticFeatures(std::u16string_view value) { return Encode(kSemanticFeatures, value); }

// Any code without a row, 0 included, reads back as kSpecial rather than empty.
std::u16string DecodePartOfSpeech(std::uint8_t code) {
  std::u16string value = Decode(kPartsOfSpeechDecoded, code);
  return value.empty() ? std::u16string(schema::kSpecial) : value;
}
std::u16string DecodeGender(std::uint8_t code) { return Decode(kGenders, code); }
std::u16string DecodeRequires(std::uint8_t code) { return Decode(kRequires, code); }
std::u16string DecodeVerbAspect(std::uint8_t code) { return Decode(kVerbAspects, code); }
std::u16string DecodeVerbType(std::uint8_t code) { return Decode(kVerbTypes, code); }
std::u16string DecodeAttributeType(std::uint8_t code) { return Decode(kAttributeTypes, code); }
std::u16string DecodeFixedGender(std::uint8_t code) { return Decode(kFixedGenders, code); }
std::u16string DecodeSemanticFeatures(std::uint8_t code) { return Decode(kSemanticFeatures, code); }
// The encoder writes only 'a'; 'p' is also read as animate.
std::u16string DecodeNounAnimateObject(std::uint8_t code) { return code == 'a' || code == 'p' ? u"1" : u"0"; }
std::u16string DecodeVerbRequiresThat(std::uint8_t code) { return code == '+' ? u"1" : u"0"; }

}  // namespace engine
