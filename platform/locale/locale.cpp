/*
 * Turns the POSIX locale environment into a Windows language id. UserLanguageCode extracts the
 * language part, PrimaryLanguageOfCode looks it up in a fixed table, and GetUserDefaultLangID
 * combines the result with the default sublanguage.
 */
#include "platform/locale/locale.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

struct LanguageRow {
  std::string_view code;
  std::uint16_t primary;
};

// Windows primary language ids of the languages a user's locale names.
constexpr LanguageRow kLanguages[] = {
    {"af", 0x36}, {"ar", 0x01}, {"be", 0x23}, {"bg", 0x02}, {"bn", 0x45}, {"ca", 0x03}, {"cs", 0x05},
    {"da", 0x06}, {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"et", 0x25}, {"eu", 0x2D},
    {"fa", 0x29}, {"fi", 0x0B}, {"fil", 0x64}, {"fr", 0x0C}, {"ga", 0x3C}, {"gl", 0x56}, {"he", 0x0D},
    {"hi", 0x39}, {"hr", 0x1A}, {"hu", 0x0E}, {"hy", 0x2B}, {"id", 0x21}, {"is", 0x0F}, {"it", 0x10},
    {"ja", 0x11}, {"ka", 0x37}, {"kk", 0x3F}, {"ko", 0x12}, {"lt", 0x27}, {"lv", 0x26}, {"mk", 0x2F},
    {"ms", 0x3E}, {"nb", 0x14}, {"nl", 0x13}, {"nn", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"ps", 0x63},
    {"pt", 0x16}, {"ro", 0x18}, {"ru", 0x19}, {"sk", 0x1B}, {"sl", 0x24}, {"sq", 0x1C}, {"sr", 0x1A},
    {"sv", 0x1D}, {"sw", 0x41}, {"th", 0x1E}, {"tr", 0x1F}, {"uk", 0x22}, {"ur", 0x20}, {"uz", 0x43},
    {"vi", 0x2A}, {"zh", 0x04},
};

constexpr std::uint16_t kEnglish = 0x09;
constexpr std::uint16_t kSublangDefault = 0x01;

}  // namespace

std::string UserLanguageCode() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view locale(value);
    // A C or POSIX locale ends the search, so later variables are not consulted and the caller
    // falls back to English.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "";
    std::string code;
    for (char c : locale) {
      // The code is everything before the first territory, encoding, modifier or dash separator,
      // lowercased: "nl@euro" gives "nl".
      if (c == '_' || c == '.' || c == '@' || c == '-') break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
  }
  return "";
}

std::uint16_t PrimaryLanguageOfCode(const std::string& code) {
  // This is a linear scan of the table; nb, nn and no all give 0x14, and hr and sr both give 0x1A.
  for (const LanguageRow& row : kLanguages) {
    if (row.code == code) return row.primary;
  }
  return 0;
}

}  // namespace platform

extern "C" {

LANGID GetUserDefaultLangID() {
  std::string code = platform::UserLanguageCode();
  std::uint16_t primary = code.empty() ? platform::kEnglish : platform::PrimaryLanguageOfCode(code);
  // The sublanguage sits above the 10-bit primary id: German 0x07 gives 0x0407, and an unknown
  // code gives 0x0400.
  return static_cast<LANGID>(primary | (platform::kSublangDefault << 10));
}

// The sort id bits stay zero, so the locale id is the language id widened.
LCID GetUserDefaultLCID() { return GetUserDefaultLangID(); }

}  // extern "C"
