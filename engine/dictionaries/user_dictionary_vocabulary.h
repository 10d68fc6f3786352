// The fixed vocabulary of user dictionaries, dictionary browsing and the
// dictionary commands: element names, field values and command names. Every
// comparison against these texts is exact and case-sensitive. The constants
// are compile-time views, so they are usable from any static initialiser.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine::UserDictionarySchema {

// 1. Commands of ExecuteCommand.
inline constexpr std::u16string_view kCommand = u"Command";
// Together with kCommand, these ten command texts fill positions 0 to 9 of kAllTexts. Adding or
// removing one shifts every later index, such as Noun at 10.
inline constexpr std::u16string_view kInflect = u"Inflect";
inline constexpr std::u16string_view kGetInflectionPatterns = u"GetInflectionPatterns";
inline constexpr std::u16string_view kGetAlterationPatterns = u"GetAlterationPatterns";
inline constexpr std::u16string_view kGetPrefixAndSuffixLists = u"GetPrefixAndSuffixLists";
inline constexpr std::u16string_view kValidateEntry = u"ValidateEntry";
inline constexpr std::u16string_view kGetJPOSMenu = u"GetJPOSMenu";
inline constexpr std::u16string_view kGetKanaPostPositionMenu = u"GetKanaPostPositionMenu";
inline constexpr std::u16string_view kCompareUDWithSystem = u"CompareUDWithSystem";
inline constexpr std::u16string_view kBatchDelete = u"BatchDelete";

// 2. Parts of speech: values of POS.
inline constexpr std::u16string_view kNoun = u"Noun";
// The sixteen part-of-speech texts, from kNoun to kAnyPartOfSpeech, take positions 10 to 25 of
// kAllTexts. A change in their count moves the genders off position 26.
inline constexpr std::u16string_view kVerb = u"Verb";
inline constexpr std::u16string_view kVerb_Transitive = u"Verb_Transitive";
inline constexpr std::u16string_view kVerb_Intransitive = u"Verb_Intransitive";
inline constexpr std::u16string_view kAdjective = u"Adjective";
inline constexpr std::u16string_view kAdverb = u"Adverb";
inline constexpr std::u16string_view kParticiple = u"Participle";
inline constexpr std::u16string_view kPreposition = u"Preposition";
inline constexpr std::u16string_view kArticle = u"Article";
inline constexpr std::u16string_view kConjunction = u"Conjunction";
inline constexpr std::u16string_view kInterjection = u"Interjection";
inline constexpr std::u16string_view kPrefix = u"Prefix";
inline constexpr std::u16string_view kSuffix = u"Suffix";
// Same text as kGenderSpecial. Comparisons go by text alone, so only the element a value sits in
// tells which group a Special belongs to.
inline constexpr std::u16string_view kSpecial = u"Special";
// The blank inside is part of the text, so a form without it, or with a trailing space, matches
// nothing.
inline constexpr std::u16string_view kPrepositionalPhrase = u"Prepositional Phrase";
// Stored as a single asterisk and compared like any other text. It is the last part of speech, at
// position 25 of kAllTexts.
inline constexpr std::u16string_view kAnyPartOfSpeech = u"*";

// 3. Genders: values of Gender.
inline constexpr std::u16string_view kMasculine = u"Masculine";
// With kMasculine, the six gender texts take positions 26 to 31 of kAllTexts.
inline constexpr std::u16string_view kFeminine = u"Feminine";
inline constexpr std::u16string_view kNeuter = u"Neuter";
// Same text as kBindingBoth in the browsing group, where it is listed again.
inline constexpr std::u16string_view kBoth = u"Both";
inline constexpr std::u16string_view kPlural = u"Plural";
// Needs its own name because kSpecial already holds this text in the part-of-speech group.
// kAllTexts still lists Special once in each group.
inline constexpr std::u16string_view kGenderSpecial = u"Special";

// 4. Fields of a user-dictionary entry (element names).
inline constexpr std::u16string_view kSource = u"Source";
// With kSource, the forty-eight entry-field names from Source to PartizipII take positions 32 to
// 79 of kAllTexts.
inline constexpr std::u16string_view kTranslation = u"Translation";
// Same text as kPOSFilter, the browsing filter name.
inline constexpr std::u16string_view kPOS = u"POS";
inline constexpr std::u16string_view kInflection_Pattern = u"Inflection_Pattern";
// Neither this nor kTranslation_Inflections is in kEntryFields, although both are entry fields
// here.
inline constexpr std::u16string_view kSource_Inflections = u"Source_Inflections";
inline constexpr std::u16string_view kTranslation_Inflections = u"Translation_Inflections";
inline constexpr std::u16string_view kGender = u"Gender";
// Same text as kDictionaryList. An element named Dictionary matches both constants.
inline constexpr std::u16string_view kDictionary = u"Dictionary";
inline constexpr std::u16string_view kSemanticFeatures = u"SemanticFeatures";
inline constexpr std::u16string_view kRequires = u"Requires";
inline constexpr std::u16string_view kAttributeType = u"AttributeType";
inline constexpr std::u16string_view kFixedGender = u"FixedGender";
inline constexpr std::u16string_view kVerbAspect = u"VerbAspect";
inline constexpr std::u16string_view kVerbType = u"VerbType";
inline constexpr std::u16string_view kVerbRequiresThat = u"VerbRequiresThat";
inline constexpr std::u16string_view kNoun_AnimateObject = u"Noun_AnimateObject";
inline constexpr std::u16string_view kSpecialInflections = u"SpecialInflections";
inline constexpr std::u16string_view kAdjective_Short = u"Adjective_Short";
inline constexpr std::u16string_view kAlteration = u"Alteration";
inline constexpr std::u16string_view kSubPOS = u"SubPOS";
inline constexpr std::u16string_view kTranslationInflectionPattern = u"TranslationInflectionPattern";
// The blank in this and the next few field names is significant under exact comparison.
inline constexpr std::u16string_view kHebrewRoot = u"Hebrew Root";
inline constexpr std::u16string_view kVerbGroup = u"Verb Group";
inline constexpr std::u16string_view kPreferredPOS = u"PreferredPOS";
// Same text as the part of speech kPreposition. The Field prefix only keeps the two names apart in
// this namespace.
inline constexpr std::u16string_view kFieldPreposition = u"Preposition";
inline constexpr std::u16string_view kAdjectiveToBe = u"Adjective ToBe";
inline constexpr std::u16string_view kAdjectivePlacement = u"Adjective Placement";
// Same text as kVerbal among the field values.
inline constexpr std::u16string_view kFieldVerbal = u"Verbal";
inline constexpr std::u16string_view kReflexive = u"Reflexive";
inline constexpr std::u16string_view kNoun_Type = u"Noun_Type";
inline constexpr std::u16string_view kNoun_Person = u"Noun_Person";
inline constexpr std::u16string_view kNoun_Number = u"Noun_Number";
inline constexpr std::u16string_view kNoun_Article = u"Noun_Article";
inline constexpr std::u16string_view kNoun_DETranslation = u"Noun_DETranslation";
inline constexpr std::u16string_view kNoun_NITranslation = u"Noun_NITranslation";
inline constexpr std::u16string_view kNoun_GenitiveEnding = u"Noun_GenitiveEnding";
inline constexpr std::u16string_view kAdverb_Modifies = u"Adverb_Modifies";
inline constexpr std::u16string_view kAdverb_Negate = u"Adverb_Negate";
inline constexpr std::u16string_view kAdverb_Where = u"Adverb_Where";
inline constexpr std::u16string_view kAdjective_Restricted = u"Adjective_Restricted";
inline constexpr std::u16string_view kAdjective_Position = u"Adjective_Position";
inline constexpr std::u16string_view kPost_Position = u"Post_Position";
inline constexpr std::u16string_view kVerbPassive = u"VerbPassive";
inline constexpr std::u16string_view kHeadword = u"Headword";
inline constexpr std::u16string_view kTranslationHeadword = u"TranslationHeadword";
// kFieldPrefix and kFieldSuffix repeat the texts of kPrefix and kSuffix from the part-of-speech
// group.
inline constexpr std::u16string_view kFieldPrefix = u"Prefix";
inline constexpr std::u16string_view kFieldSuffix = u"Suffix";
// Last entry field, at position 79. The browsing group starts right after it, at 80.
inline constexpr std::u16string_view kPartizipII = u"PartizipII";

// The fields a user-dictionary entry is made of, besides the Russian side's
// word forms (Translation_Inflections German to Russian, Source_Inflections
// Russian to German). An entry with any other element is refused.
inline constexpr std::array<std::u16string_view, 16> kEntryFields = {
    kSource,        kTranslation, kPOS,         kDictionary,       kSemanticFeatures, kInflection_Pattern,
    kSpecialInflections, kRequires, kAttributeType, kFixedGender,  kVerbAspect,       kVerbRequiresThat,
    kVerbType,      kGender,      kNoun_AnimateObject, kAdjective_Short};

// 5. Names in the dictionary-browsing documents.
inline constexpr std::u16string_view kDictionaryMetaData = u"DictionaryMetaData";
// kItemName, kDictionaryName, kFieldName and kSemanticName all hold the same text. Which one
// applies depends only on where the text is read.
inline constexpr std::u16string_view kItemName = u"Name";
inline constexpr std::u16string_view kUIName = u"UIName";
inline constexpr std::u16string_view kAllowedFor = u"AllowedFor";
inline constexpr std::u16string_view kSearchWhere = u"SearchWhere";
// A single-letter name. Its values are the single letters S, T and B below, and each must match in
// upper case.
inline constexpr std::u16string_view kSW = u"SW";
inline constexpr std::u16string_view kSearchWhereSource = u"S";
inline constexpr std::u16string_view kSearchWhereTranslation = u"T";
inline constexpr std::u16string_view kSearchWhereBoth = u"B";
inline constexpr std::u16string_view kSearchType = u"SearchType";
// Like kSW, a short name whose values are the search-type texts that follow.
inline constexpr std::u16string_view kST = u"ST";
inline constexpr std::u16string_view kExact = u"Exact";
inline constexpr std::u16string_view kFindUndefinedWords = u"FindUndefinedWords";
inline constexpr std::u16string_view kStart = u"Start";
inline constexpr std::u16string_view kEnd = u"End";
inline constexpr std::u16string_view kRough = u"Rough";
inline constexpr std::u16string_view kAll = u"All";
// Same text as the entry field kPOS.
inline constexpr std::u16string_view kPOSFilter = u"POS";
inline constexpr std::u16string_view kP = u"P";
inline constexpr std::u16string_view kAbbr = u"Abbr";
inline constexpr std::u16string_view kFields = u"Fields";
inline constexpr std::u16string_view kF = u"F";
inline constexpr std::u16string_view kType = u"Type";
inline constexpr std::u16string_view kBoolean = u"Boolean";
inline constexpr std::u16string_view kNumber = u"Number";
inline constexpr std::u16string_view kString = u"String";
inline constexpr std::u16string_view kBinding = u"Binding";
// These three binding values repeat the texts of kSource, kTranslation and kBoth.
inline constexpr std::u16string_view kBindingSource = u"Source";
inline constexpr std::u16string_view kBindingTranslation = u"Translation";
inline constexpr std::u16string_view kBindingBoth = u"Both";
inline constexpr std::u16string_view kColumn = u"Column";
inline constexpr std::u16string_view kShown = u"Shown";
inline constexpr std::u16string_view kSearchParams = u"SearchParams";
inline constexpr std::u16string_view kText = u"Text";
// Same text as the entry field kDictionary.
inline constexpr std::u16string_view kDictionaryList = u"Dictionary";
inline constexpr std::u16string_view kD = u"D";
inline constexpr std::u16string_view kDictionaryInfo = u"DictionaryInfo";
inline constexpr std::u16string_view kDI = u"DI";
inline constexpr std::u16string_view kDictionaryName = u"Name";
inline constexpr std::u16string_view kSize = u"Size";
inline constexpr std::u16string_view kFieldUINames = u"FieldUINames";
inline constexpr std::u16string_view kField = u"Field";
inline constexpr std::u16string_view kFieldName = u"Name";
inline constexpr std::u16string_view kValue = u"Value";
inline constexpr std::u16string_view kV = u"V";
inline constexpr std::u16string_view kU = u"U";

// 9. Values of entry fields.
inline constexpr std::u16string_view kGeography = u"Geography";
inline constexpr std::u16string_view kTime = u"Time";
inline constexpr std::u16string_view kQuantity = u"Quantity";
inline constexpr std::u16string_view kNationality = u"Nationality";
// One of four constants whose text is Name.
inline constexpr std::u16string_view kSemanticName = u"Name";
inline constexpr std::u16string_view kProfession = u"Profession";
// Same text as kFieldVerbal. Here it is a value, there an element name.
inline constexpr std::u16string_view kVerbal = u"Verbal";
inline constexpr std::u16string_view kRequiresNominative = u"RequiresNominative";
inline constexpr std::u16string_view kRequiresGenitive = u"RequiresGenitive";
inline constexpr std::u16string_view kRequiresDative = u"RequiresDative";
inline constexpr std::u16string_view kRequiresAccusative = u"RequiresAccusative";
inline constexpr std::u16string_view kRequiresInstrumental = u"RequiresInstrumental";
inline constexpr std::u16string_view kRequiresPrepositional = u"RequiresPrepositional";
inline constexpr std::u16string_view kRequiresDativeAnimateAccusativeInanimate = u"RequiresDativeAnimateAccusativeInanimate";
inline constexpr std::u16string_view kAttributeType_Adjective = u"AttributeType_Adjective";
// Matched letter for letter as stored here. The test pins this exact spelling.
inline constexpr std::u16string_view kAttributeType_Possesive = u"AttributeType_Possesive";
inline constexpr std::u16string_view kAttributeType_Numeral = u"AttributeType_Numeral";
// These aspect values are lower case and contain blanks and a slash. Capitalised forms do not
// match.
inline constexpr std::u16string_view kImperfectInfinitivePresent = u"imperfect infinitive/present";
inline constexpr std::u16string_view kImperfectPast = u"imperfect past";
inline constexpr std::u16string_view kPerfectInfinitivePresent = u"perfect infinitive/present";
inline constexpr std::u16string_view kPerfectPast = u"perfect past";
// The lower-case transitive and reflexive differ from kVerb_Transitive and kReflexive, which are
// other texts.
inline constexpr std::u16string_view kAspectTransitive = u"transitive";
inline constexpr std::u16string_view kAspectReflexive = u"reflexive";
inline constexpr std::u16string_view kSimple = u"Simple";
inline constexpr std::u16string_view kModal = u"Modal";
inline constexpr std::u16string_view kAuxiliaryHave = u"AuxiliaryHave";
inline constexpr std::u16string_view kAuxiliaryIs = u"AuxiliaryIs";
inline constexpr std::u16string_view kAuxiliaryDo = u"AuxiliaryDo";
inline constexpr std::u16string_view kAuxiliaryBeen = u"AuxiliaryBeen";
inline constexpr std::u16string_view kVerbType_AuxiliaryHebben = u"VerbType_AuxiliaryHebben";
inline constexpr std::u16string_view kVerbType_AuxiliaryZijn = u"VerbType_AuxiliaryZijn";
inline constexpr std::u16string_view kVerbType_AuxiliaryWorden = u"VerbType_AuxiliaryWorden";
inline constexpr std::u16string_view kVerbType_AuxiliaryOther = u"VerbType_AuxiliaryOther";
inline constexpr std::u16string_view kVerbType_RequiresHebben = u"VerbType_RequiresHebben";
inline constexpr std::u16string_view kVerbType_RequiresZijn = u"VerbType_RequiresZijn";
inline constexpr std::u16string_view kVerbType_RequiresHebbenAndZijn = u"VerbType_RequiresHebbenAndZijn";

// Every text of the vocabulary, group by group, including the words of the
// wider user-dictionary model this engine never reads. Equal texts of
// different groups appear once per group.
inline constexpr std::size_t kVocabularySize = 370;
// Its length is fixed by kVocabularySize. A definition listing fewer texts would leave the
// remaining elements as empty views, which the test rejects.
extern const std::array<std::u16string_view, kVocabularySize> kAllTexts;

}  // namespace engine::UserDictionarySchema
