/*
 * Builds the table of coded values a user dictionary entry's fields may hold, with their display
 * labels, and formats it as a reply. Each row pairs a field name and a value code with a label of
 * eight strings. MakeFieldValueTable picks one string of each label, widens it and sets it in a
 * FieldValueTable. DescribeFieldValues does the same while a UI-language switch for the request is
 * held, then formats the result. One code can stand under several fields and one label constant
 * under several rows, so Set takes field and code together.
 */
#include "engine/dictionaries/field_value_catalogue.h"

#include <string>
#include <string_view>

#include "engine/common/code_page_codec.h"
#include "engine/common/ui_language.h"
#include "engine/dictionaries/search_parameters.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"

namespace engine {
namespace {

namespace schema = UserDictionarySchema;

// Labels that stand under more than one field.
constexpr LocalizedLabel kMasculine = {"Masculine", "阳性",      "Mannelijk", "Masculin",
                                       "Maskulin",  "Maschile", "Masculino", "Masculino"};
// Used under both Gender and FixedGender, each time with the code kFeminine.
constexpr LocalizedLabel kFeminine = {"Feminine", "阴性",       "Vrouwelijk", "Féminin",
                                      "Feminin",  "Femminile", "Feminino",   "Femenino"};
// Plural is a value of Gender as well as of FixedGender.
constexpr LocalizedLabel kPlural = {"Plural", "复数", "Meervoud", "Pluriel", "Plural", "Plurale", "Plural", "Plural"};
// Labels kNeuter under Gender and under FixedGender alike.
constexpr LocalizedLabel kNeuter = {"Neuter", "中性", "Onzijdig", "Neutre", "Neuter", "Neutro", "Neutro", "Neutro"};
// The case labels serve both Gender rows and Requires rows, with the same kRequires codes. Only
// Requires also carries instrumental, prepositional and the mixed dative/accusative code.
constexpr LocalizedLabel kNominative = {"nominative", "主格",         "nominatief", "nominatif",
                                        "Nominativ",  "nominativo", "nominativo", "nominativo"};
constexpr LocalizedLabel kGenitive = {"genitive", "属格",       "genitief", "génitif",
                                      "Genitiv",  "genitivo", "genitivo", "genitivo"};
constexpr LocalizedLabel kDative = {"dative", "与格", "datief", "datif", "Dativ", "dativo", "dativo", "dativo"};
constexpr LocalizedLabel kAccusative = {"accusative", "宾格",          "accusatief", "accusatif",
                                        "Akkusativ",  "accusativo", "acusativo",  "acusativo"};
// kTrue and kFalse label the codes "1" and "0" of three yes/no fields: Adjective_Short,
// VerbRequiresThat and Noun_AnimateObject. The commands test sends Adjective_Short as 1 or 0 the
// same way.
constexpr LocalizedLabel kTrue = {"true", "true", "waar", "vrai", "wahr", "vero", "verdadeiro", "verdadero"};
constexpr LocalizedLabel kFalse = {"false", "false", "onwaar", "faux", "falsch", "falso", "falso", "falso"};

// One catalogue line: the field's element name, a code that field may hold, and the label shown
// for that code.
struct CatalogueRow {
  // Views of schema constants and literals, which a constexpr array can only point at if they have
  // static storage. MakeFieldValueTable copies them into owned strings.
  std::u16string_view field;
  std::u16string_view code;
  // Eight strings, of which PickLabel yields one. In the kSimple verb-type row all eight are a
  // single space.
  LocalizedLabel label;
};

// In the order the rows are set; the table sorts them.
constexpr CatalogueRow kRows[] = {
    {schema::kPOS, schema::kNoun,
     {"Noun", "名词", "Zelfstandig naamwoord", "Nom", "Substantiv", "Nome", "Substantivo", "Nombre"}},
    {schema::kPOS, schema::kVerb, {"Verb", "动词", "Werkwoord", "Verbe", "Verb", "Verbo", "Verbo", "Verbo"}},
    {schema::kPOS, schema::kAdjective,
     {"Adjective", "形容词", "Bijv. Naamwoord", "Adjectif", "Adjektiv", "Aggettivo", "Adjetivo", "Adjetivo"}},
    {schema::kPOS, schema::kAdverb,
     {"Adverb", "副词", "Bijwoord", "Adverbe", "Adverb", "Avverbio", "Advérbio", "Adverbio"}},
    {schema::kPOS, schema::kConjunction,
     {"Conjunction", "连词", "Voegwoord", "Conjonction", "Konjunktion", "Congiunzione", "Conjunção",
      "Conjunción"}},
    {schema::kPOS, schema::kInterjection,
     {"Interjection", "感叹词", "Tussenvoegsel", "Interjection", "Ausruf", "Interiezione", "Interjeição",
      "Interjección"}},
    {schema::kPOS, schema::kPreposition,
     {"Preposition", "介词", "Voorzetsel", "Préposition", "Präposition", "Preposizione", "Preposição",
      "Preposición"}},
    {schema::kPOS, schema::kPrepositionalPhrase,
     {"Prepositional Phrase", "介词短语", "Prepositionele Zin", "Locution prépositive",
      "Präpositionale Bestimmung", "Locuzione prepositiva", "Prepositional Phrase", "Locución preposicional"}},
    {schema::kPOS, schema::kSpecial,
     {"Special", "特殊词", "Speciaal", "Spécial", "Spezial", "Speciale", "Especial", "Especial"}},
    {schema::kGender, schema::kMasculine, kMasculine},
    {schema::kGender, schema::kFeminine, kFeminine},
    {schema::kGender, schema::kPlural, kPlural},
    {schema::kGender, schema::kNeuter, kNeuter},
    {schema::kGender, schema::kGenderSpecial,
     {"Special", "特殊", "Speciaal", "Spécial", "Spezial", "Speciale", "Especial", "Especial"}},
    {schema::kGender, schema::kRequiresNominative, kNominative},
    {schema::kGender, schema::kRequiresGenitive, kGenitive},
    {schema::kGender, schema::kRequiresDative, kDative},
    {schema::kGender, schema::kRequiresAccusative, kAccusative},
    {schema::kSemanticFeatures, schema::kGeography,
     {"geography", "地理", "geograpie", "géographie", "Geographie", "geografia", "geografia", "geografía"}},
    {schema::kSemanticFeatures, schema::kTime,
     {"time", "时间", "tijd", "heure", "Zeit", "tempo", "horas", "tiempo"}},
    {schema::kSemanticFeatures, schema::kQuantity,
     {"quantity", "数量", "hoeveelheid", "quantité", "Menge", "quantità", "quantidade", "cantidad"}},
    {schema::kSemanticFeatures, schema::kNationality,
     {"nationality", "国籍", "nationaliteit", "nationalité", "Nationalität", "nazionalità", "nacionalidade",
      "nacionalidad"}},
    {schema::kSemanticFeatures, schema::kSemanticName,
     {"name", "名字", "naam", "nom", "Name", "nome", "nome", "nombre"}},
    {schema::kSemanticFeatures, schema::kProfession,
     {"profession", "职业", "beroep", "profession", "Beruf", "professione", "profissão", "profesión"}},
    {schema::kAdjective_Short, u"1", kTrue},
    {schema::kAdjective_Short, u"0", kFalse},
    {schema::kRequires, schema::kRequiresNominative, kNominative},
    {schema::kRequires, schema::kRequiresGenitive, kGenitive},
    {schema::kRequires, schema::kRequiresDative, kDative},
    {schema::kRequires, schema::kRequiresAccusative, kAccusative},
    {schema::kRequires, schema::kRequiresInstrumental,
     {"instrumental", "仪器", "instrumentaal", "instrumental", "instrumental", "strumentale", "instrumental",
      "instrumental"}},
    {schema::kRequires, schema::kRequiresPrepositional,
     {"prepositional", "前置词", "voorzetsel", "prépositionnel", "präpositional", "preposizionale",
      "preposicional", "preposicional"}},
    {schema::kRequires, schema::kRequiresDativeAnimateAccusativeInanimate,
     {"dative animate/accusative inanimate", "与格的活性/没有生命的宾格", "datief levend/accusatief levenloos",
      "datif animé/accusatif inanimé", "Dativ lebendig/Akkusativ unbelebt", "dativo animato/accusativo inanimato",
      "dativo animado/acusativo inanimado", "dativo animado/acusativo inanimado"}},
    {schema::kAttributeType, schema::kAttributeType_Adjective,
     {"simple", "简单", "simpel", "simple", "einfach", "semplice", "simples", "simple"}},
    {schema::kAttributeType, schema::kAttributeType_Possesive,
     {"possessive/demonstrative", "占有/指示的", "bezittelik/aanwijzend", "possessif/démonstratif",
      "possessiv/demonstrativ", "possessivo/dimostrativo", "possessivo/demonstrativo", "posesivo/demostrativo"}},
    {schema::kAttributeType, schema::kAttributeType_Numeral,
     {"numeral", "数字", "numereik", "numéral", "numerisch", "numerale", "numeral", "numeral"}},
    {schema::kFixedGender, schema::kMasculine, kMasculine},
    {schema::kFixedGender, schema::kFeminine, kFeminine},
    {schema::kFixedGender, schema::kNeuter, kNeuter},
    {schema::kFixedGender, schema::kBoth,
     {"Both", "两者", "Beide", "Les deux", "Beide", "Entrambi", "Ambos", "Ambos"}},
    {schema::kFixedGender, schema::kPlural, kPlural},
    {schema::kVerbRequiresThat, u"1", kTrue},
    {schema::kVerbRequiresThat, u"0", kFalse},
    {schema::kNoun_AnimateObject, u"1", kTrue},
    {schema::kNoun_AnimateObject, u"0", kFalse},
    {schema::kVerbAspect, schema::kImperfectInfinitivePresent,
     {"imperfect infinitive/present", "完成形式/现在", "imperfect infinitief/tegenwoordige tijdpresent",
      "imparfait infinitif/présent", "Imperfekt Infinitiv/Präsens", "imperfetto infinito/presente",
      "infinitivo imperfeito/presente", "infinitivo imperfecto/presente"}},
    {schema::kVerbAspect, schema::kImperfectPast,
     {"imperfect past", "过去完成", "onvoltoiid verleden tijd", "plus-que-parfait", "Imperfekt Vergangenheit",
      "imperfetto passato", "passado imperfeito", "pasado imperfecto"}},
    {schema::kVerbAspect, schema::kPerfectInfinitivePresent,
     {"perfect infinitive/present", "不定式的完成式/现在", "voltooid infinitief/tegenwoordige tijd",
      "parfait infinitif/présent", "Perfekt Infinitiv/Präsens", "perfetto infinito/presente",
      "infinitivo perfeito/presente", "infinitivo perfecto/presente"}},
    {schema::kVerbAspect, schema::kPerfectPast,
     {"perfect past", "过去完成", "voltooid verleden tijd", "parfait passé", "Plusquamperfekt", "perfetto passato",
      "passado perfeito", "pasado perfecto"}},
    {schema::kVerbType, schema::kSimple, {" ", " ", " ", " ", " ", " ", " ", " "}},
    {schema::kVerbType, schema::kModal, {"modal", "模式", "modaal", "modal", "modal", "modale", "modal", "modal"}},
    {schema::kVerbType, schema::kAuxiliaryHave,
     {"auxiliary 'have'", "辅助'have'", "hulpwerkwoord 'hebben'", "auxiliaire 'have'", "Hilfsverb 'haben'",
      "ausiliario 'have'", "auxiliar 'have'", "auxiliar 'have'"}},
    {schema::kVerbType, schema::kAuxiliaryIs, {"is", "is", "is", "is", "is", "is", "is", "is"}},
    {schema::kVerbType, schema::kAuxiliaryDo, {"do", "do", "doen", "do", "do", "do", "do", "do"}},
    {schema::kVerbType, schema::kAuxiliaryBeen,
     {"been", "been", "geweest", "been", "been", "been", "been", "been"}},
    {schema::kVerbType, schema::kVerbType_AuxiliaryHebben,
     {"auxiliary 'hebben'", "辅助 'hebben'", "hulpwerkwoord 'hebben'", "auxiliaire 'hebben'", "Hilfsverb 'hebben'",
      "ausiliare 'hebben'", "auxiliar 'hebben'", "auxiliar 'hebben'"}},
    {schema::kVerbType, schema::kVerbType_AuxiliaryZijn,
     {"auxiliary 'zijn'", "辅助 'zijn'", "hulpwerkwoord 'zijn'", "auxiliaire 'zijn'", "Hilfsverb 'zijn'",
      "ausiliare 'zijn'", "auxiliar 'zijn'", "auxiliar 'zijn'"}},
    {schema::kVerbType, schema::kVerbType_AuxiliaryWorden,
     {"auxiliary 'worden'", "辅助 'worden'", "hulpwerkwoord 'worden'", "auxiliaire 'worden'", "Hilfsverb 'worden'",
      "ausiliare 'worden'", "auxiliar 'worden'", "auxiliar 'worden'"}},
    {schema::kVerbType, schema::kVerbType_AuxiliaryOther,
     {"other auxiliary", "其它辅助", "ander hulpwerkwoord", "autre auxiliaire", "anderes Hilfsverb",
      "altro ausiliare", "outro auxiliar", "otro auxiliar"}},
    {schema::kVerbType, schema::kVerbType_RequiresHebben,
     {"requires 'hebben'", "需要 'hebben'", "vereist 'hebben'", "nécessite 'hebben'", "'hebben' erforderlich",
      "richiede 'hebben'", "exige 'hebben'", "requiere 'hebben'"}},
    {schema::kVerbType, schema::kVerbType_RequiresZijn,
     {"requires 'zijn'", "需要 'zijn'", "vereist  'zijn'", "nécessite 'zijn'", "'zijn' erforderlich",
      "richiede 'zijn'", "exige 'zijn'", "requiere 'zijn'"}},
    {schema::kVerbType, schema::kVerbType_RequiresHebbenAndZijn,
     {"requires 'hebben' and 'zijn'", "需要 'hebben' and 'zijn'", "vereist 'hebben' en 'zijn'",
      "nécessite 'hebben' et 'zijn'", "'hebben' und 'zijn' erforderlich", "richiede 'hebben' e 'zijn'",
      "exige 'hebben' e 'zijn'", "requiere 'hebben' y 'zijn'"}},
};

}  // namespace

// Builds a new table on every call, setting one row per kRows entry in array order. Set receives
// copies, so the table owns all its strings. Each label is cut down to one string by PickLabel and
// widened by AnsiToWide before it is stored.
FieldValueTable MakeFieldValueTable() {
  FieldValueTable table;
  for (const CatalogueRow& row : kRows) {
    table.Set(std::u16string(row.field), std::u16string(row.code), AnsiToWide(PickLabel(row.label)));
  }
  return table;
}

std::u16string DescribeFieldValues(const std::u16string& uiLanguage) {
  // The switch is a local object alive until the function returns. The table is therefore both
  // built and formatted while the request's UI language is switched in.
  UiLanguageSwitch language(UiLanguageOfRequest(uiLanguage));
  return MakeFieldValueTable().Format();
}

}  // namespace engine
