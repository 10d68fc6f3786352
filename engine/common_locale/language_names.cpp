/*
 * Maps language codes to names and back through one 57-row table. Each row holds an English name
 * and up to seven names in user-interface languages. g_uiLanguage picks the column through
 * ColumnOf at each call, and NameIn falls back to English when there is no column or no entry.
 * Every lookup is a linear search with exact, length-aware comparison. Input that matches no row
 * is returned unchanged.
 */
#include "engine/common_locale/language_names.h"

#include <cstring>
#include <iterator>

#include "engine/common/code_page_codec.h"
#include "engine/common/ui_language.h"

namespace engine {
namespace {

// The user-interface languages with names of their own, in column order.
constexpr int kLocalisedLanguages[] = {kUiChinese, kUiDutch,   kUiFrench,     kUiGerman,
                                       kUiItalian, kUiPortuguese, kUiSpanish};
// Seven columns; ColumnOf indexes the localised arrays of LanguageRow with values below this
// count.
constexpr int kLocalisedCount = static_cast<int>(std::size(kLocalisedLanguages));

struct LanguageRow {
  const char* code;
  const char* english;
  // Chinese, Dutch, French, German, Italian, Portuguese, Spanish; all null
  // for a language that has only its English name.
  const char* localised[kLocalisedCount];
};

// UTF-8, which is what the ANSI code page widens from here. The braces in
// some names of the two Chinese scripts are meant, and so are the spellings.
constexpr LanguageRow kLanguages[] = {
    {"ar", "Arabic", {"阿拉伯语", "Arabisch", "Arabe", "Arabisch", "Arabo", "Árabe", "Árabe"}},
    {"zh", "Chinese", {"中文", "Chineese", "Chinois", "Chinesisch", "Cinese", "Chinês", "Chino"}},
    {"zh_s",
     "Chinese (Simplified)",
     {"中文(简体)", "Chineese (Versimpeld)", "Chinois {Simplifié}", "Chinesisch {vereinfacht}",
      "Cinese {semplificato}", "Chinês (simplificado)", "Chino {simplificado}"}},
    {"zh_t",
     "Chinese (Traditional)",
     {"中文(繁体)", "Chinese (Traditioneel)", "Chinois {Traditionnel}", "Chinesisch {traditionell}",
      "Cinese {tradizionale}", "Chinês (tradicional)", "Chino {tradicional}"}},
    {"nl", "Dutch", {"荷兰语", "Nederlands", "Néerlandais", "Niederländisch", "Olandese", "Holandês", "Holandés"}},
    {"en", "English", {"英语", "Engels", "Anglais", "Englisch", "Inglese", "Inglês", "Inglés"}},
    {"fa", "Persian", {"波斯语", "Persisch", "Persan", "Persisch", "Persico", "Pérsico", "Persa"}},
    {"fr", "French", {"法语", "Frans", "Français", "Französisch", "Francese", "Francês", "Francés"}},
    {"de", "German", {"德语", "Duits", "Allemand", "Deutsch", "Tedesco", "Alemão", "Alemán"}},
    {"he", "Hebrew", {"希伯来语", "Hebreeuws", "Hébreu", "Hebräisch", "Ebraico", "Hebraico", "Hebreo"}},
    {"id",
     "Indonesian",
     {"印度尼西亚语", "Indonesisch", "Indonésien", "Indonesisch", "Indonesiano", "Indonésio", "Indonesio"}},
    {"it", "Italian", {"意大利语", "Italiaans", "Italien", "Italienisch", "Italiano", "Italiano", "Italiano"}},
    {"ja", "Japanese", {"日语", "Japans", "Japonais", "Japanisch", "Giapponese", "Japonês", "Japonés"}},
    {"ko", "Korean", {"韩语", "Koreaans", "Coréen", "Koreanisch", "Coreano", "Coreano", "Coreano"}},
    {"ps", "Pashto", {"普什图语", "Pashto", "Pachto", "Pashto (Afghanisch)", "Pashto", "Pashto", "Pashto"}},
    {"pl", "Polish", {"波兰语", "Pools", "Polonais", "Polnisch", "Polacco", "Polonês", "Polaco"}},
    {"pt",
     "Portuguese",
     {"葡萄牙语", "Portugees", "Portugais", "Portugiesisch", "Portoghese", "Português", "Portugués"}},
    {"ru", "Russian", {"俄语", "Russisch", "Russe", "Russisch", "Russo", "Russo", "Ruso"}},
    {"es", "Spanish", {"西班牙语", "Spaans", "Espagnol", "Spanisch", "Spagnolo", "Espanhol", "Español"}},
    {"tl", "Tagalog", {"塔加路语", "Tagalog", "Tagalog", "Tagalog", "Tagalog", "Arquivo Tag", "Tagalo"}},
    {"tr", "Turkish", {"土耳其语", "Turks", "Turc", "Türkisch", "Turco", "Turco", "Turco"}},
    {"ur", "Urdu", {"Urdu", "Urdu", "Urdu", "Urdu", "Urdu", "Urdu", "Urdu"}},
    {"uk", "Ukrainian", {"乌克兰语", "Oekraiens", "Ukrainien", "Ukrainisch", "Ucraino", "Ucraniano", "Ucraniano"}},
    {"af", "Afrikaans", {}},
    {"sq", "Albanian", {}},
    {"be", "Belarus", {}},
    {"bg", "Bulgarian", {}},
    {"ca", "Catalan", {}},
    {"hr", "Croation", {}},
    {"cs", "Czech", {}},
    {"da", "Danish", {}},
    {"et", "Estonian", {}},
    {"fi", "Finnish", {}},
    {"gl", "Galician", {}},
    {"el", "Greek", {}},
    {"ht", "Haitian Creole", {}},
    {"hi", "Hindi", {}},
    {"hu", "Hungarian", {}},
    {"is", "Icelandic", {}},
    {"ga", "Irish", {}},
    {"lv", "Latvian", {}},
    {"lt", "Lithuanian", {}},
    {"mk", "Macedonian", {}},
    {"ms", "Malay", {}},
    {"ml", "Malayam", {}},
    {"mt", "Maltese", {}},
    {"no", "Norwegian", {}},
    {"ro", "Romanian", {}},
    {"sr", "Serbian", {}},
    {"sk", "Slovakian", {}},
    {"sl", "Slovenian", {}},
    {"sw", "Swahili", {}},
    {"sv", "Swedish", {}},
    {"th", "Thai", {}},
    {"vi", "Vietnamese", {}},
    {"cy", "Welsh", {}},
    {"yi", "Yiddish", {}},
};
// Guards the row count, so adding or removing a language means updating this number.
static_assert(std::size(kLanguages) == 57);

// The column of a user-interface language id, or -1 for English.
int ColumnOf(int uiLanguage) {
  for (int column = 0; column < kLocalisedCount; ++column) {
    if (kLocalisedLanguages[column] == uiLanguage) return column;
  }
  return -1;
}

// Rows written with {} have all seven entries null through aggregate initialisation, so they
// always give the English name.
const char* NameIn(const LanguageRow& row, int column) {
  if (column < 0 || row.localised[column] == nullptr) return row.english;
  return row.localised[column];
}

}  // namespace

// Comparing lengths first means a prefix or a view with an extra null unit never matches. memcmp
// runs only when the lengths agree, and is still valid for two empty strings.
bool StringEqualsCString(std::string_view text, const char* literal) {
  return text.size() == std::strlen(literal) && std::memcmp(text.data(), literal, text.size()) == 0;
}

std::string GetEnglishLanguageName(std::string_view code) {
  for (const LanguageRow& row : kLanguages) {
    if (StringEqualsCString(code, row.code)) return row.english;
  }
  return std::string(code);
}

// The first row in table order whose English name matches wins. A name like "Chinese" matches only
// the plain row, since the script rows are longer.
std::string GetLanguageCodeFromEnglishName(std::string_view name) {
  for (const LanguageRow& row : kLanguages) {
    if (StringEqualsCString(name, row.english)) return row.code;
  }
  return std::string(name);
}

// Under German, for example, "de" gives "Deutsch". A code without a localised entry, such as "af",
// gives "Afrikaans" under every language.
std::string GetLanguageDisplayName(std::string_view code) {
  int column = ColumnOf(g_uiLanguage);
  for (const LanguageRow& row : kLanguages) {
    if (StringEqualsCString(code, row.code)) return NameIn(row, column);
  }
  return std::string(code);
}

// Only names in the current language match, plus the English fallbacks. Under German "Deutsch"
// gives "de", but "German" matches no row and comes back unchanged.
std::string GetLanguageCodeFromDisplayName(std::string_view name) {
  int column = ColumnOf(g_uiLanguage);
  for (const LanguageRow& row : kLanguages) {
    if (StringEqualsCString(name, NameIn(row, column))) return row.code;
  }
  return std::string(name);
}

// True only when the lookup found a row, since no row's display name equals its code.
bool HasLanguageDisplayName(std::string_view code) { return GetLanguageDisplayName(code) != code; }

// Narrows the UTF-16 code through WideToAnsi before the lookup, so the name comes back as narrow
// text, and an unknown code comes back in its narrowed form.
std::string GetLanguageDisplayNameW(std::u16string_view code) { return GetLanguageDisplayName(WideToAnsi(code)); }

}  // namespace engine
