/*
 * Keeps two sets of code-page names and builds the list of code pages this system can convert.
 * g_codePageNames holds one fixed English name per page for CodePageDisplayName, and
 * kLocalisedNames holds a name per user-interface language that LocalizedCodePageName picks by
 * g_uiLanguage. EnumerateSystemCodePages probes every number in kKnownCodePages with
 * MultiByteToWideChar. It passes each page that converts as decimal text to CodePageEnumProc,
 * which parses it back and appends it to g_systemCodePages. It then adds the three Unicode pages
 * if they are missing and sorts the list. Nothing here clears the list, so callers that want a
 * fresh list must clear it before enumerating.
 */
#include "engine/common_locale/code_page_names.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>

#include "engine/common/code_page_codec.h"
#include "engine/common/ui_language.h"
#include "platform/codepage/codepage.h"

namespace engine {

// Only ever appended to here, by CodePageEnumProc and AddCodePageIfMissing, and reordered only by
// the final sort.
std::vector<std::int32_t> g_systemCodePages;

// Supplies the values for g_codePageNames at static initialisation; the strings are returned
// exactly as the lists show them.
CodePageNames InitCodePageNames() {
  CodePageNames names;
  names.unicode = "UNICODE {wide characters}";
  names.unicodeBigEndian = "UNICODE {wide characters - big endian}";
  names.ansi = "ANSI (1252)";
  names.mac = "MAC (2)";
  names.ibmPcUnitedStates = "IBM PC United States code page (437)";
  names.japaneseSjis = "Japanese SJIS {932}";
  names.unicodeUtf7 = "UNICODE {UTF-7}";
  names.unicodeUtf8 = "UNICODE {UTF-8}";
  names.latin1MsDos = "Latin I - MS-DOS Multilingual (850)";
  names.latin2MsDos = "Latin II - MS-DOS Slavic (850)";
  names.russianMsDos = "Russian - MS-DOS (866)";
  names.chineseSimplified = "Chinese {Simplfied} (936)";
  names.korean = "Korean (949)";
  names.chineseTraditional = "Chinese {Traditional} (950)";
  names.easternEuropean = "Eastern European Windows (1250)";
  names.cyrillic = "Cyrilic (1251)";
  names.romanMacintosh = "Roman {Macintosh} (10000)";
  names.japaneseMacintosh = "Japanese {Macintosh} (10001)";
  names.japaneseJis = "Japanese JIS (50220)";
  return names;
}

// Dynamically initialised, so its order against globals in other translation units is unspecified,
// and their initialisers must not read it.
CodePageNames g_codePageNames = InitCodePageNames();

namespace {

// The Windows code-page numbers whose converter support we look for.
constexpr int kKnownCodePages[] = {
    37,    437,   500,   708,   720,   737,   775,   850,   851,   852,   855,   857,   858,   860,
    861,   862,   863,   864,   865,   866,   869,   870,   874,   875,   932,   936,   949,   950,
    1026,  1047,  1140,  1141,  1142,  1143,  1144,  1145,  1146,  1147,  1148,  1149,  1250,  1251,
    1252,  1253,  1254,  1255,  1256,  1257,  1258,  1361,  10000, 10001, 10002, 10003, 10004, 10005,
    10006, 10007, 10008, 10010, 10017, 10021, 10029, 10079, 10081, 10082, 20127, 20866, 20932, 20936,
    20949, 21866, 28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 28603, 28605, 50220,
    50221, 50222, 51932, 51936, 51949, 54936, 65000, 65001,
};

// Asks only for the length of the wide text one plain byte would become, with no output buffer. A
// positive count means the converter handles the page; zero means it fails or does not know the
// page.
bool ConverterKnows(int codePage) {
  const char probe = 'A';
  return MultiByteToWideChar(static_cast<UINT>(codePage), 0, &probe, 1, nullptr, 0) > 0;
}

// Hands every code page the converter knows to `callback` as decimal text,
// until the callback returns FALSE.
void EnumerateConvertibleCodePages(BOOL (*callback)(const char*)) {
  // Pages are offered in table order, which is ascending, but EnumerateSystemCodePages sorts
  // afterwards anyway.
  for (int codePage : kKnownCodePages) {
    if (!ConverterKnows(codePage)) continue;
    // The decimal text is a temporary that dies at the end of this statement, so a callback must
    // copy what it needs and not keep the pointer.
    if (!callback(std::to_string(codePage).c_str())) return;
  }
}

// Chinese, Dutch, French, German, Italian, Portuguese, Spanish.
constexpr int kLocalisedLanguages[] = {kUiChinese, kUiDutch,      kUiFrench, kUiGerman,
                                       kUiItalian, kUiPortuguese, kUiSpanish};
// Seven columns; every localised array below has exactly this many entries, and ColumnOf returns
// indexes into them.
constexpr int kLanguageCount = static_cast<int>(std::size(kLocalisedLanguages));

struct LocalisedCodePage {
  int codePage;
  const char* english;
  const char* localised[kLanguageCount];
};

// UTF-8, which is what the ANSI code page widens from here. The spellings
// are meant, and so is the blank that begins the German name of 851.
constexpr LocalisedCodePage kLocalisedNames[] = {
    {2, "MAC", {"MAC", "MAC", "MAC", "MAC", "MAC", "MAC", "MAC"}},
    {65000,
     "Unicode {UTF-7}",
     {"Unicode {UTF-7}", "Unicode {UTF-7}", "Unicode {UTF-7}", "Unicode {UTF-7}", "Unicode {UTF-7}",
      "Unicode {UTF-7}", "Unicode {UTF-7}"}},
    {65001,
     "Unicode {UTF-8}",
     {"Unicode {UTF-8}", "Unicode {UTF-8}", "Unicode {UTF-8}", "Unicode {UTF-8}", "Unicode {UTF-8}",
      "Unicode {UTF-8}", "Unicode {UTF-8}"}},
    {1200,
     "Unicode {wide characters}",
     {"Unicode {宽字符}", "Unicode {brede tekens}", "Unicode {caractères larges}", "Unicode {Wide Characters}",
      "Unicode {caratteri estesi}", "Unicode {caracteres largos}", "Unicode {caracteres anchos}"}},
    {1201,
     "Unicode {wide characters - big endian}",
     {"Unicode {宽字符 - 大字节序}", "Unicode {brede tekens - big-endian}",
      "Unicode {caractères larges – big endian}", "Unicode {Wide Characters - Big Endian}",
      "Unicode {caratteri estesi - big endian}", "Unicode {caracteres largos - bid endian}",
      "Unicode {caracteres anchos: big endian}"}},
    {437,
     "IBM PC United States code page",
     {"IBM PC美国代码页", "IBM PC VErenigde Staten code pagina", "IBM PC page de code Etats Unis",
      "IBM PC Codepage USA", "Tabella codici Stati Uniti PC IBM", "página de código IBM PC Estados Unidos",
      "Página de códigos para PC IBM de Estados Unidos"}},
    {850,
     "Latin I - MS-DOS Multilingual",
     {"拉丁语 I - MS-DOS 多语言", "Latin I - MS-DOS Meertalig", "Latin I - MS-DOS Multilingue",
      "Lateinisch I - MS-DOS Mehrsprachig", "Latino I - MS-DOS multilingue", "Latino I - MS-DOS Multilíngüe",
      "Latino I - MS-DOS Multilingüe"}},
    {851,
     "Latin II - MS-DOS Slavic",
     {"拉丁语 II - MS-DOS 斯拉夫语", "Latin II - MS-DOS Slavisch", "Latin II - MS-DOS Slave",
      " Lateinisch II - MS-DOS Slawisch", "Latino II - MS-DOS slavo", "Latino II - MS-DOS Eslavo",
      "Latino II - MS-DOS eslavo"}},
    {866,
     "Russian - MS-DOS",
     {"俄语 - MS-DOS", "Russisch- MS-DOS", "Russe - MS-DOS", "Russisch - MS-DOS", "Russo - MS-DOS",
      "Russo - MS-DOS", "Ruso - MS-DOS"}},
    {932,
     "Japanese SJIS",
     {"日语 SJIS", "Japans SJIS", "Japonais SJIS", "Japanisch SJIS", "Giapponese SJIS", "Japonês SJIS",
      "SJIS japonés"}},
    {936,
     "Chinese {Simplified}",
     {"中文 {简体}", "Chinese {Versimpeld}", "Chinois {Simplifié}", "Chinesisch {vereinfacht}",
      "Cinese {semplificato}", "Chinês {simplificado}", "Chino {simplificado}"}},
    {949, "Korean", {"韩语", "Koreaans", "Coréen", "Koreanisch", "Coreano", "Coreano", "Coreano"}},
    {950,
     "Chinese {Traditional}",
     {"中文 {繁体}", "Chinees {Traditioneel}", "Chinois {Traditionnel}", "Chinesisch {traditionell}",
      "Cinese {tradizionale}", "Chinês {tradicional}", "Chino {tradicional}"}},
    {1250,
     "Eastern European",
     {"东欧", "Oost Europess", "Européen oriental", "Osteuropäisch", "Europa orientale", "Europa oriental",
      "Europa del este"}},
    {1251, "Cyrillic", {"西里尔", "Cyrillisch", "Cyrillique", "Kyrillisch", "Cirillico", "Círilico", "Cirílico"}},
    {1252,
     "Western European",
     {"西欧", "West Europees", "Européen occidental", "Westeuropäisch", "Europa occidentale", "Europa ocidental",
      "Europa occidental"}},
    {1253, "Greek", {"希腊语", "Grieks", "Grec", "Griechisch", "Greco", "Grego", "Griego"}},
    {1254, "Turkish", {"土耳其语", "Turks", "Turc", "Türkisch", "Turco", "Turco", "Turco"}},
    {1255, "Hebrew", {"希伯来语", "Hebreeuws", "Hébreu", "Hebräisch", "Ebraico", "Hebraico", "Hebreo"}},
    {1256, "Arabic", {"阿拉伯语", "Arabisch", "Arabe", "Arabisch", "Arabo", "Árabe", "Árabe"}},
    {1257, "Baltic", {"波罗的海", "Baltisch", "Baltique", "Baltisch", "Baltico", "Báltico", "Báltico"}},
    {10000,
     "Roman {Macintosh}",
     {"罗马人 {Macintosh}", "Roman {Macintosh}", "Romain {Macintosh}", "Roman {Macintosh}", "Romano {Macintosh}",
      "Roman {Macintosh}", "Latino {Macintosh}"}},
    {10001,
     "Japanese {Macintosh}",
     {"日语 {Macintosh}", "Japans {Macintosh}", "Japonais {Macintosh}", "Japanisch {Macintosh}",
      "Giapponese {Macintosh}", "Japonês {Macintosh}", "Japonés {Macintosh}"}},
    {50220,
     "Japanese JIS",
     {"日语 JIS", "Japans JIS", "Japonais JIS", "Japanisch JIS", "Giapponese JIS", "Japonês JIS", "JIS japonés"}},
};
// Guards the row count, so adding or removing a page means updating this number.
static_assert(std::size(kLocalisedNames) == 24);

// The French names of these pages run straight into the parenthesis.
bool FrenchWithoutBlank(int codePage) { return codePage == 437 || codePage == 1250 || codePage == 1252; }

// Returns -1 for any language not in kLocalisedLanguages, for example English, Russian or
// Japanese, and callers then use the English name.
int ColumnOf(int uiLanguage) {
  for (int column = 0; column < kLanguageCount; ++column) {
    if (kLocalisedLanguages[column] == uiLanguage) return column;
  }
  return -1;
}

}  // namespace

// Parses like atoi but saturates instead of overflowing. Digits accumulate in a long long capped
// at INT_MAX + 1, so the negative side can still reach INT_MIN. For example "99999999999" stops at
// 2147483648 and is clamped to 2147483647, while "-99999999999" becomes -2147483648. Parsing stops
// at the first non-digit, so "65001x" gives 65001, and text with no digits gives 0. It always
// returns TRUE, so enumeration never stops early.
BOOL CodePageEnumProc(const char* text) {
  const char* p = text;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = std::min<long long>(value * 10 + (*p - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  value = std::clamp<long long>(value, INT_MIN, INT_MAX);
  g_systemCodePages.push_back(static_cast<std::int32_t>(value));
  return TRUE;
}

// A linear search; it only prevents adding this page twice and leaves any duplicates already in
// the list alone.
void AddCodePageIfMissing(int codePage) {
  if (std::find(g_systemCodePages.begin(), g_systemCodePages.end(), codePage) == g_systemCodePages.end()) {
    g_systemCodePages.push_back(codePage);
  }
}

// Enumerating first lets AddCodePageIfMissing skip pages the converter already reported, such as
// 65001, which is in kKnownCodePages. The sort comes last so the added pages land in order. On a
// second call the converter pages are appended again and so appear twice, while the three fixed
// pages stay single because they are found.
void EnumerateSystemCodePages() {
  EnumerateConvertibleCodePages(CodePageEnumProc);
  AddCodePageIfMissing(kCodePageUtf16Le);
  AddCodePageIfMissing(kCodePageUtf16Be);
  AddCodePageIfMissing(kCodePageUtf8);
  std::sort(g_systemCodePages.begin(), g_systemCodePages.end());
}

// Independent of the user-interface language. A page with no case, including 0 and negative
// numbers, becomes its decimal text, for example -5 gives "-5". Case 2 is written through
// CP_MACCP.
std::string CodePageDisplayName(int codePage) {
  const CodePageNames& names = g_codePageNames;
  switch (codePage) {
    case 1200: return names.unicode;
    case 1201: return names.unicodeBigEndian;
    case 1252: return names.ansi;
    case static_cast<int>(CP_MACCP): return names.mac;
    case 437: return names.ibmPcUnitedStates;
    case 932: return names.japaneseSjis;
    case 65000: return names.unicodeUtf7;
    case 65001: return names.unicodeUtf8;
    case 850: return names.latin1MsDos;
    case 851: return names.latin2MsDos;
    case 866: return names.russianMsDos;
    case 936: return names.chineseSimplified;
    case 949: return names.korean;
    case 950: return names.chineseTraditional;
    case 1250: return names.easternEuropean;
    case 1251: return names.cyrillic;
    case 10000: return names.romanMacintosh;
    case 10001: return names.japaneseMacintosh;
    case 50220: return names.japaneseJis;
    default: return std::to_string(codePage);
  }
}

// The language is read on each call, so a change to g_uiLanguage shows in the next name. A blank
// goes before the parenthesis except for the three French pages. For example, French with 1252
// gives "Européen occidental(1252)", and German with 1253 gives "Griechisch (1253)". A page not in
// the table returns its number alone, for example "852".
std::string LocalizedCodePageName(int codePage) {
  std::string number = std::to_string(codePage);
  for (const LocalisedCodePage& entry : kLocalisedNames) {
    if (entry.codePage != codePage) continue;
    int language = g_uiLanguage;
    int column = ColumnOf(language);
    std::string name = column < 0 ? entry.english : entry.localised[column];
    if (!(language == kUiFrench && FrenchWithoutBlank(codePage))) name += ' ';
    return name + "(" + number + ")";
  }
  return number;
}

}  // namespace engine
