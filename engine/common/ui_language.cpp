/*
 * Keeps the process-wide UI language id and maps it to and from two-letter codes, Windows primary
 * language ids and localised resource names. One constant table drives every lookup: a code finds
 * its row by text, an id finds its row by id, and the locale finds its row by Windows primary id.
 * Ids and codes missing from the table fall back to English. g_uiLanguage is set from the locale
 * during static initialisation. UiLanguageSwitch and the save/restore pair write it for a scope.
 */
#include "engine/common/ui_language.h"

#include <string_view>

#include "platform/locale/locale.h"
#include "platform/resources/resources.h"

namespace engine {
namespace {

// One row per UiLanguageId. Rows whose uiCode is "en" while code is not have no texts of their
// own.
struct UiLanguageRow {
  int id;
  std::string_view code;      // accepted by LanguageIdFromCode
  std::string_view uiCode;    // given by UiLanguageCode
  int windowsPrimary;         // given by WindowsLanguageOfUi
  bool chosenFromLocale;      // has texts of its own
};

constexpr UiLanguageRow kRows[] = {
    {kUiArabic, "ar", "ar", 1, false},       {kUiChinese, "zh", "zh", 4, true},
    {kUiDutch, "nl", "nl", 19, true},        {kUiEnglish, "en", "en", 9, true},
    {kUiFarsi, "fa", "en", 41, false},       {kUiFrench, "fr", "fr", 12, true},
    {kUiGerman, "de", "de", 7, true},        {kUiHebrew, "he", "he", 13, false},
    {kUiIndonesian, "id", "en", 33, false},  {kUiItalian, "it", "it", 16, true},
    {kUiJapanese, "ja", "ja", 17, false},    {kUiKorean, "ko", "ko", 18, false},
    {kUiPashto, "ps", "en", 99, false},      {kUiPolish, "pl", "pl", 21, false},
    {kUiPortuguese, "pt", "pt", 22, true},   {kUiRussian, "ru", "ru", 25, false},
    {kUiSpanish, "es", "es", 10, true},      {kUiTagalog, "tl", "en", 177, false},
    {kUiTurkish, "tr", "en", 31, false},     {kUiUkrainian, "uk", "uk", 34, false},
    {kUiUrdu, "ur", "en", 32, false},
};

// Linear search; nullptr for any id outside the table (0, 22, -1), which callers turn into the
// English answer.
const UiLanguageRow* RowOf(int id) {
  for (const UiLanguageRow& row : kRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

template <class Char>
int IdFromCode(const Char* code) {
  // Only exactly two non-zero characters pass. Short-circuiting means code[1] is read only when
  // code[0] is set, and code[2] only when both are. So "d" stops at code[1] and "de-DE" stops at
  // code[2], both giving English.
  if (code == nullptr || code[0] == 0 || code[1] == 0 || code[2] != 0) return kUiEnglish;
  for (const UiLanguageRow& row : kRows) {
    // Compares character by character after widening the row's char, so matching is case-sensitive
    // ("UK" gives English). The first row that matches wins.
    if (code[0] == static_cast<Char>(row.code[0]) && code[1] == static_cast<Char>(row.code[1])) return row.id;
  }
  return kUiEnglish;
}

}  // namespace

std::atomic<int> g_uiLanguage{GetUiLanguageFromLocale()};

int GetUiLanguageFromLocale() {
  // Keeps only the primary-language bits of the locale id, so every regional variant (zh_TW,
  // de_CH) lands on its language's row.
  int primary = static_cast<int>(GetUserDefaultLCID() & 0x3FF);
  for (const UiLanguageRow& row : kRows) {
    // Rows without texts of their own are skipped, so a Japanese or Russian locale gives English.
    if (row.chosenFromLocale && row.windowsPrimary == primary) return row.id;
  }
  return kUiEnglish;
}

void InitUiLanguage() { g_uiLanguage = GetUiLanguageFromLocale(); }

int InitUiLanguageAndGet() {
  InitUiLanguage();
  return g_uiLanguage;
}

int LanguageIdFromCode(const char16_t* code) { return IdFromCode(code); }
int LanguageIdFromCodeA(const char* code) { return IdFromCode(code); }

std::string UiLanguageCode() {
  const UiLanguageRow* row = RowOf(g_uiLanguage);
  // The id is loaded from the atomic once, so a concurrent switch cannot mix two rows.
  return std::string(row ? row->uiCode : "en");
}

int WindowsLanguageOfUi(int id) {
  const UiLanguageRow* row = RowOf(id);
  return row ? row->windowsPrimary : 9;
}

std::string LocalizedResourceName(const std::string& base, const std::string& code, unsigned type) {
  std::string name = base + "_" + code;
  // Searches the executable's own module for the name and type. For example, "IDD_OPTIONS" with
  // "de" becomes "IDD_OPTIONS_de" only when such a resource exists.
  if (FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(static_cast<WORD>(type))) != nullptr) return name;
  return base;
}

std::string LocalizedDialogName(const std::string& base) {
  return LocalizedResourceName(base, UiLanguageCode(), kResourceTypeDialog);
}

std::string LocalizedMenuName(const std::string& base) {
  return LocalizedResourceName(base, UiLanguageCode(), kResourceTypeMenu);
}

std::string LocalizedBitmapName(const std::string& base) {
  return LocalizedResourceName(base, UiLanguageCode(), kResourceTypeBitmap);
}

SavedUiLanguage SaveUiLanguage() { return {g_uiLanguage}; }

void RestoreUiLanguage(const SavedUiLanguage& saved) { g_uiLanguage = saved.id; }

// saved_ is taken in the initialiser list before the body overwrites the id. Nested switches
// therefore unwind in reverse order to the right values.
UiLanguageSwitch::UiLanguageSwitch(const char16_t* code) : saved_(SaveUiLanguage()) {
  g_uiLanguage = LanguageIdFromCode(code);
}

UiLanguageSwitch::UiLanguageSwitch(int id) : saved_(SaveUiLanguage()) { g_uiLanguage = id; }

// Runs during exception unwinding too, before any catch block sees g_uiLanguage.
UiLanguageSwitch::~UiLanguageSwitch() { RestoreUiLanguage(saved_); }

}  // namespace engine
