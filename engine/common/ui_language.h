#pragma once
// The user-interface language: one process-wide id that picks the language of
// every text the engine writes for a person.

#include <atomic>
#include <string>

namespace engine {

enum UiLanguageId : int {
  kUiArabic = 1,
  kUiChinese = 2,
  kUiDutch = 3,
  kUiEnglish = 4,
  kUiFarsi = 5,
  kUiFrench = 6,
  kUiGerman = 7,
  kUiHebrew = 8,
  kUiIndonesian = 9,
  kUiItalian = 10,
  kUiJapanese = 11,
  kUiKorean = 12,
  kUiPashto = 13,
  kUiPolish = 14,
  kUiPortuguese = 15,
  kUiRussian = 16,
  kUiSpanish = 17,
  kUiTagalog = 18,
  kUiTurkish = 19,
  kUiUkrainian = 20,
  kUiUrdu = 21,
};

// Set from the user's locale before main; switched per request by callers
// that hold the engine lock. Atomic because threads outside a request may
// read it while a request switches it.
extern std::atomic<int> g_uiLanguage;

// The id for the user's locale: only the languages with texts of their own
// are chosen, everything else is English.
int GetUiLanguageFromLocale();
void InitUiLanguage();
int InitUiLanguageAndGet();

// The id whose two-letter code equals the whole text, case-sensitively;
// anything else (empty, "EN", "de-DE") gives English.
int LanguageIdFromCode(const char16_t* code);
int LanguageIdFromCodeA(const char* code);

// The code of the current id; languages without texts of their own say "en".
std::string UiLanguageCode();
// The Windows primary language id of a UI language id (English for others).
int WindowsLanguageOfUi(int id);

// The resource types of the localised variants below.
inline constexpr unsigned kResourceTypeBitmap = 2;
inline constexpr unsigned kResourceTypeMenu = 4;
inline constexpr unsigned kResourceTypeDialog = 5;

// base + "_" + code when the executable holds a resource of that name and
// type, else the base name.
std::string LocalizedResourceName(const std::string& base, const std::string& code, unsigned type);
// The variant for the current language's code.
std::string LocalizedDialogName(const std::string& base);
std::string LocalizedMenuName(const std::string& base);
std::string LocalizedBitmapName(const std::string& base);

// A saved id, written back by RestoreUiLanguage.
struct SavedUiLanguage {
  int id;
};
SavedUiLanguage SaveUiLanguage();
void RestoreUiLanguage(const SavedUiLanguage& saved);

// Switches the language for one scope and restores the saved id when the
// scope is left, normally or by an exception.
class UiLanguageSwitch {
 public:
  explicit UiLanguageSwitch(const char16_t* code);
  explicit UiLanguageSwitch(int id);
  ~UiLanguageSwitch();
  UiLanguageSwitch(const UiLanguageSwitch&) = delete;
  UiLanguageSwitch& operator=(const UiLanguageSwitch&) = delete;

 private:
  SavedUiLanguage saved_;
};

}  // namespace engine
