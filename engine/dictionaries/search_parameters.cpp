/*
 * Builds the search-parameter description a host reads for the user dictionary: where to search,
 * the search types, the part-of-speech choices and the entry fields, each with a label in the
 * interface language. Labels and fields are constant tables. MakeDictionaryMetaData turns them
 * into a DictionaryMetaData, choosing labels with PickLabel from the process-wide language and
 * resolving which side each field binds to from DirectionSettings. DescribeSearchParameters sets
 * that language from the request code first and then formats the result.
 */
#include "engine/dictionaries/search_parameters.h"

#include <string>
#include <string_view>

#include "engine/common/ui_language.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"

namespace engine {
namespace {

namespace schema = UserDictionarySchema;

// Each label lists its texts in the order English, Chinese, Dutch, French, German, Italian,
// Portuguese, Spanish, and PickLabel reads them by name.
constexpr LocalizedLabel kSourceLabel = {"Source", "源文件", "Bron", "Source", "Ausgangstext", "Origine", "Original", "Origen"};

constexpr LocalizedLabel kExactLabel = {"Exact Match",           "精确匹配",          "Exacte Gelijkheid",
                                        "Correspondance exacte", "Exakte Übereinstimmung", "Corrispondenza esatta",
                                        "Palavra exata",         "Coincidencia exacta"};
constexpr LocalizedLabel kStartLabel = {"Starts With", "开始与",     "Start Met", "Commence par",
                                        "Beginnt mit", "Inizia con", "Começa em", "Empieza por"};
constexpr LocalizedLabel kAllLabel = {"All Entries",   "所有条目",          "Alle Invoer",       "Toutes les entrées",
                                      "Alle Einträge", "Tutte le voci", "Todas as entradas", "Todas las entradas"};

struct PosChoice {
  std::u16string_view name;
  LocalizedLabel abbr;
};

// The choices go into the POS list in this order. Each one pairs a schema name with a short label
// per language, so German shows s for a noun and Italian shows agg for an adjective.
constexpr PosChoice kPosChoices[] = {
    {schema::kNoun, {"n", "n", "n", "n", "s", "n", "s", "n"}},
    {schema::kVerb, {"v", "v", "v", "v", "v", "v", "v", "v"}},
    {schema::kAdjective, {"adj", "adj", "adj", "adj", "adj", "agg", "adj", "adj"}},
    {schema::kAdverb, {"adv", "adv", "adv", "adv", "adv", "avv", "adv", "adv"}},
    {schema::kArticle, {"art", "art", "art", "art", "art", "art", "art", "art"}},
    {schema::kConjunction, {"conj", "conj", "conj", "conj", "konj", "cong", "conj", "conj"}},
    {schema::kParticiple, {"part", "part", "part", "part", "part", "part", "part", "part"}},
    {schema::kPreposition, {"prep", "prep", "prep", "prép", "präp", "prep", "prep", "prep"}},
    {schema::kSpecial, {"Special", "特殊词", "Speciaal", "Spécial", "Spezial", "Speciale", "Especial", "Especial"}},
};

// Which side of an entry a field belongs to.
enum class Side { kSource, kTranslation, kBoth, kRussian, kGerman };

// One entry field: the schema name and value type, the side it binds to, the column value and
// shown flag, which are copied as they stand, and the label.
struct FieldEntry {
  std::u16string_view name;
  std::u16string_view type;
  Side side;
  std::int32_t column;
  bool shown;
  LocalizedLabel label;
};

constexpr LocalizedLabel kTypeLabel = {"Type", "类型", "Type", "Type", "Typ", "Tipo", "Tipo", "Tipo"};

constexpr FieldEntry kSourceField = {schema::kSource, schema::kString, Side::kSource, 120, true, kSourceLabel};
constexpr FieldEntry kTranslationField = {
    schema::kTranslation, schema::kString, Side::kTranslation, 120, true,
    {"Translation", "译文", "Vertaling", "Traduction", "Übersetzung", "Traduzione", "Tradução", "Traducción"}};
// POS binds to the source side whatever the direction, unlike the Russian-side fields below it.
constexpr FieldEntry kPosField = {
    schema::kPOS, schema::kString, Side::kSource, 60, true,
    {"POS", "POS", "POS", "POS", "POS", "POS", "Função gramatical", "POS"}};
constexpr FieldEntry kGenderField = {
    schema::kGender, schema::kString, Side::kRussian, 60, false,
    {"Gender", "性别", "Geslacht", "Genre", "Geschlecht", "Genere", "Gênero", "Género"}};
constexpr FieldEntry kAnimateField = {schema::kNoun_AnimateObject,
                                      schema::kBoolean,
                                      Side::kRussian,
                                      60,
                                      false,
                                      {"Animate Object", "动画对象", "Telbaar Object", "Objet animé",
                                       "Lebendiges Objekt", "Oggetto animato", "Objeto animado", "Objeto animado"}};
// AttributeType and VerbType share the single Type label.
constexpr FieldEntry kAttributeTypeField = {schema::kAttributeType, schema::kString, Side::kRussian, 60, false, kTypeLabel};
constexpr FieldEntry kFixedGenderField = {schema::kFixedGender,
                                          schema::kString,
                                          Side::kRussian,
                                          60,
                                          false,
                                          {"Fixed Gender", "固定的性别", "Vast Geslacht", "Genre fixe",
                                           "Feststehendes Geschlecht", "Genere fissato", "Gênero fixo",
                                           "Género único"}};
// VerbType is the only field bound to the German side, so it always lands opposite the
// Russian-side fields.
constexpr FieldEntry kVerbTypeField = {schema::kVerbType, schema::kString, Side::kGerman, 60, false, kTypeLabel};
constexpr FieldEntry kVerbAspectField = {
    schema::kVerbAspect, schema::kString, Side::kRussian, 60, false,
    {"Aspect", "外表", "Aspect", "Aspect", "Aspekt", "Aspetto", "Aspecto", "Aspecto"}};
// This is the only entry with column 40; the others use 60 or 120.
constexpr FieldEntry kVerbRequiresThatField = {schema::kVerbRequiresThat,
                                               schema::kBoolean,
                                               Side::kRussian,
                                               40,
                                               false,
                                               {"Requires 'that'", "命令 '是'", "Vereist 'dat'", "Exige 'que'",
                                                "Erfordert 'dass'", "Richiede 'that'", "Exige \"que\"",
                                                "Necesita 'that'"}};
constexpr FieldEntry kRequiresField = {
    schema::kRequires, schema::kString, Side::kRussian, 60, false,
    {"Requires", "命令", "Vereist", "Exige", "Erfordert", "Richiede", "Exige", "Necesita"}};
constexpr FieldEntry kInflectionPatternField = {schema::kInflection_Pattern,
                                                schema::kString,
                                                Side::kRussian,
                                                120,
                                                true,
                                                {"Inflection Pattern", "变形模式", "Verbuigings Patroon",
                                                 "Schéma de flexion", "Beugungsmuster", "Modello di coniugazione",
                                                 "Padrão de flexão", "Pauta de inflexión"}};
// All eight texts are empty, so this field has an empty label in every language.
constexpr FieldEntry kSpecialInflectionsField = {
    schema::kSpecialInflections, schema::kString, Side::kRussian, 120, false, {"", "", "", "", "", "", "", ""}};
constexpr FieldEntry kTranslationInflectionsField = {
    schema::kTranslation_Inflections,
    schema::kString,
    Side::kRussian,
    120,
    true,
    {"Translation Inflections", "译文变形", "Vertaalverbuigingen", "Flexions de la traduction",
     "Beugungen Übersetzung", "Coniugazioni traduzione", "Flexões da tradução", "Inflexiones de traducción"}};
constexpr FieldEntry kSourceInflectionsField = {
    schema::kSource_Inflections,
    schema::kString,
    Side::kRussian,
    120,
    true,
    {"Source Inflections", "源文件变形", "Bronverbuigingen", "Flexions de la source", "Beugungen Ausgangstext",
     "Coniugazioni origine", "Flexões do original", "Inflexiones de origen"}};
constexpr FieldEntry kSemanticFeaturesField = {schema::kSemanticFeatures,
                                               schema::kString,
                                               Side::kBoth,
                                               120,
                                               true,
                                               {"Semantic Features", "语义的特性", "Semantische Aspecten",
                                                "Traits sémantiques", "Semantische Merkmale", "Funzioni semantiche",
                                                "Recursos semânticos", "Funciones semánticas"}};
constexpr FieldEntry kDictionaryField = {
    schema::kDictionary, schema::kString, Side::kBoth, 120, true,
    {"Dictionary", "词典", "Woordenboek", "Dictionnaire", "Wörterbuch", "Dizionario", "Dicionário", "Diccionario"}};

// Source, translation and both bind as named. A Russian-side field goes to whichever side holds
// Russian, and a German-side field goes to the other. With russianOnSourceSide false, Gender binds
// to the translation and VerbType to the source.
std::u16string_view BindingOf(Side side, const DirectionSettings& direction) {
  switch (side) {
    case Side::kSource:
      return schema::kBindingSource;
    case Side::kTranslation:
      return schema::kBindingTranslation;
    case Side::kBoth:
      return schema::kBindingBoth;
    case Side::kRussian:
      return direction.russianOnSourceSide ? schema::kBindingSource : schema::kBindingTranslation;
    case Side::kGerman:
      return direction.russianOnSourceSide ? schema::kBindingTranslation : schema::kBindingSource;
  }
  // This is reached only for a value outside the enumerators.
  return u"";
}

// The label is picked at call time, so it follows whatever g_uiLanguage holds while the metadata
// is being built.
SearchParamValue MakeField(const FieldEntry& entry, const DirectionSettings& direction) {
  SearchParamValue value;
  value.name = entry.name;
  value.uiName = PickLabel(entry.label);
  value.type = entry.type;
  value.binding = BindingOf(entry.side, direction);
  value.column = entry.column;
  value.shown = entry.shown;
  return value;
}

}  // namespace

int UiLanguageOfRequest(const std::u16string& code) {
  // The whole text must be the code, so a NUL inside it cannot cut it short.
  if (code.find(u'\0') != std::u16string::npos) return kUiEnglish;
  return LanguageIdFromCode(code.c_str());
}

// Any language id without its own case here, English included, gets the English text. For the
// labels in this file the returned pointer refers to a string literal, so it stays valid for the
// life of the program.
const char* PickLabel(const LocalizedLabel& label) {
  switch (g_uiLanguage.load()) {
    case kUiChinese:
      return label.chinese;
    case kUiDutch:
      return label.dutch;
    case kUiFrench:
      return label.french;
    case kUiGerman:
      return label.german;
    case kUiItalian:
      return label.italian;
    case kUiPortuguese:
      return label.portuguese;
    case kUiSpanish:
      return label.spanish;
    default:
      return label.english;
  }
}

DictionaryMetaData MakeDictionaryMetaData(const DirectionSettings& direction) {
  DictionaryMetaData data;

  // Source is the only search location offered.
  SearchParamField where;
  where.name = schema::kSearchWhereSource;
  where.uiName = PickLabel(kSourceLabel);
  data.searchWhere.push_back(where);

  // One record is changed and appended again, so "All" inherits nothing but
  // the allowed values set just before it.
  SearchParamField type;
  type.name = schema::kExact;
  type.uiName = PickLabel(kExactLabel);
  data.searchType.push_back(type);
  type.name = schema::kStart;
  type.uiName = PickLabel(kStartLabel);
  data.searchType.push_back(type);
  // Exact and Starts With carry an empty allowedFor. All is offered only when the direction allows
  // it, and then only for U and T.
  if (direction.hasAllEntriesSearch) {
    type.allowedFor.push_back(u'U');
    type.allowedFor.push_back(u'T');
    type.name = schema::kAll;
    type.uiName = PickLabel(kAllLabel);
    data.searchType.push_back(type);
  }

  // The POS abbreviations are picked under the same language as every other label in the result.
  for (const PosChoice& choice : kPosChoices) data.pos.push_back({std::u16string(choice.name), PickLabel(choice.abbr)});

  // The Russian-to-German program lists "Requires" before "VerbRequiresThat"
  // and carries the inflected forms on the source side.
  const bool russianSource = direction.russianOnSourceSide;
  // Sixteen fields in display order. Besides the bindings, the direction decides which inflections
  // field is used, by comparing inflectionsField with "Source_Inflections"; any other value,
  // including an empty one, gives Translation Inflections.
  const FieldEntry* fields[] = {
      &kSourceField,
      &kTranslationField,
      &kPosField,
      &kGenderField,
      &kAnimateField,
      &kAttributeTypeField,
      &kFixedGenderField,
      &kVerbTypeField,
      &kVerbAspectField,
      russianSource ? &kRequiresField : &kVerbRequiresThatField,
      russianSource ? &kVerbRequiresThatField : &kRequiresField,
      &kInflectionPatternField,
      &kSpecialInflectionsField,
      direction.inflectionsField == "Source_Inflections" ? &kSourceInflectionsField : &kTranslationInflectionsField,
      &kSemanticFeaturesField,
      &kDictionaryField,
  };
  // Each binding is resolved against the same direction that decided the ordering above.
  for (const FieldEntry* entry : fields) data.fields.push_back(MakeField(*entry, direction));
  return data;
}

std::u16string DescribeSearchParameters(const std::u16string& uiLanguage, const DirectionSettings& direction) {
  // The switch is made before any label is picked, so every PickLabel inside
  // MakeDictionaryMetaData sees the request's language. The object lives until the function
  // returns, which is after Format has finished.
  UiLanguageSwitch language(UiLanguageOfRequest(uiLanguage));
  return MakeDictionaryMetaData(direction).Format();
}

}  // namespace engine
