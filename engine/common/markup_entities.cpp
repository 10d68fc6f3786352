/*
 * Converts between plain UTF-16 text and markup character references. EscapeMarkupText copies
 * unchanged runs and writes a reference for each unit that needs one. DecodeMarkupEntities copies
 * text up to each "&" and hands it to DecodeReference, which tries the XML names first, then
 * numeric references, then the HTML names exactly, then the HTML names in any case. Both functions
 * report each replacement to an optional ReplacementRecorder. The two tables are constant arrays
 * that are searched linearly in their written order.
 */
#include "engine/common/markup_entities.h"
#include "platform/strings/ascii.h"

#include <cstdint>
#include <string>

namespace engine {

const std::array<EntityEntry, 5> g_xmlEntities = {{
    {0x003C, u"lt;"}, {0x003E, u"gt;"}, {0x0026, u"amp;"}, {0x0027, u"apos;"}, {0x0022, u"quot;"},
}};

// Searched from front to back. On a case-insensitive lookup the first matching name wins, so
// "&EACUTE;" gives the capital entry because it stands first. When escaping, the first entry with
// the wanted code wins.
const std::array<EntityEntry, 243> g_htmlEntities = {{
    {0x00A0, u"nbsp;"}, {0x00A1, u"iexcl;"}, {0x00A2, u"cent;"}, {0x00A3, u"pound;"},
    {0x00A4, u"curren;"}, {0x00A5, u"yen;"}, {0x00A6, u"brvbar;"}, {0x00A7, u"sect;"},
    {0x00A8, u"uml;"}, {0x00A9, u"copy;"}, {0x00AA, u"ordf;"}, {0x00AB, u"laquo;"},
    {0x00AC, u"not;"}, {0x00AD, u"shy;"}, {0x00AE, u"reg;"}, {0x00AF, u"macr;"},
    {0x00B0, u"deg;"}, {0x00B1, u"plusmn;"}, {0x00B2, u"sup2;"}, {0x00B3, u"sup3;"},
    {0x00B4, u"acute;"}, {0x00B5, u"micro;"}, {0x00B6, u"para;"}, {0x00B7, u"middot;"},
    {0x00B8, u"cedil;"}, {0x00B9, u"sup1;"}, {0x00BA, u"ordm;"}, {0x00BB, u"raquo;"},
    {0x00BC, u"frac14;"}, {0x00BD, u"frac12;"}, {0x00BE, u"frac34;"}, {0x00BF, u"iquest;"},
    {0x00C0, u"Agrave;"}, {0x00C1, u"Aacute;"}, {0x00C2, u"Acirc;"}, {0x00C3, u"Atilde;"},
    {0x00C4, u"Auml;"}, {0x00C5, u"Aring;"}, {0x00C6, u"AElig;"}, {0x00C7, u"Ccedil;"},
    {0x00C8, u"Egrave;"}, {0x00C9, u"Eacute;"}, {0x00CA, u"Ecirc;"}, {0x00CB, u"Euml;"},
    {0x00CC, u"Igrave;"}, {0x00CD, u"Iacute;"}, {0x00CE, u"Icirc;"}, {0x00CF, u"Iuml;"},
    {0x00D0, u"ETH;"}, {0x00D1, u"Ntilde;"}, {0x00D2, u"Ograve;"}, {0x00D3, u"Oacute;"},
    {0x00D4, u"Ocirc;"}, {0x00D5, u"Otilde;"}, {0x00D6, u"Ouml;"}, {0x00D7, u"times;"},
    {0x00D8, u"Oslash;"}, {0x00D9, u"Ugrave;"}, {0x00DA, u"Uacute;"}, {0x00DB, u"Ucirc;"},
    {0x00DC, u"Uuml;"}, {0x00DD, u"Yacute;"}, {0x00DE, u"THORN;"}, {0x00DF, u"szlig;"},
    {0x00E0, u"agrave;"}, {0x00E1, u"aacute;"}, {0x00E2, u"acirc;"}, {0x00E3, u"atilde;"},
    {0x00E4, u"auml;"}, {0x00E5, u"aring;"}, {0x00E6, u"aelig;"}, {0x00E7, u"ccedil;"},
    {0x00E8, u"egrave;"}, {0x00E9, u"eacute;"}, {0x00EA, u"ecirc;"}, {0x00EB, u"euml;"},
    {0x00EC, u"igrave;"}, {0x00ED, u"iacute;"}, {0x00EE, u"icirc;"}, {0x00EF, u"iuml;"},
    {0x00F0, u"eth;"}, {0x00F1, u"ntilde;"}, {0x00F2, u"ograve;"}, {0x00F3, u"oacute;"},
    {0x00F4, u"ocirc;"}, {0x00F5, u"otilde;"}, {0x00F6, u"ouml;"}, {0x00F7, u"divide;"},
    {0x00F8, u"oslash;"}, {0x00F9, u"ugrave;"}, {0x00FA, u"uacute;"}, {0x00FB, u"ucirc;"},
    {0x00FC, u"uuml;"}, {0x00FD, u"yacute;"}, {0x00FE, u"thorn;"}, {0x00FF, u"yuml;"},
    {0x0192, u"fnof;"}, {0x2002, u"ensp;"}, {0x2003, u"emsp;"}, {0x2009, u"thinsp;"},
    {0x200C, u"zwnj;"}, {0x200D, u"zwj;"}, {0x200E, u"lrm;"}, {0x200F, u"rlm;"},
    {0x2013, u"ndash;"}, {0x2014, u"mdash;"}, {0x2018, u"lsquo;"}, {0x2019, u"rsquo;"},
    {0x201A, u"sbquo;"}, {0x201C, u"ldquo;"}, {0x201D, u"rdquo;"}, {0x201E, u"bdquo;"},
    {0x2020, u"dagger;"}, {0x2021, u"Dagger;"}, {0x2030, u"permil;"}, {0x2039, u"lsaquo;"},
    {0x203A, u"rsaquo;"}, {0x20AC, u"euro;"}, {0x0391, u"Alpha;"}, {0x0392, u"Beta;"},
    {0x0393, u"Gamma;"}, {0x0394, u"Delta;"}, {0x0395, u"Epsilon;"}, {0x0396, u"Zeta;"},
    {0x0397, u"Eta;"}, {0x0398, u"Theta;"}, {0x0399, u"Iota;"}, {0x039A, u"Kappa;"},
    {0x039B, u"Lambda;"}, {0x039C, u"Mu;"}, {0x039D, u"Nu;"}, {0x039E, u"Xi;"},
    {0x039F, u"Omicron;"}, {0x03A0, u"Pi;"}, {0x03A1, u"Rho;"}, {0x03A3, u"Sigma;"},
    {0x03A4, u"Tau;"}, {0x03A5, u"Upsilon;"}, {0x03A6, u"Phi;"}, {0x03A7, u"Chi;"},
    {0x03A8, u"Psi;"}, {0x03A9, u"Omega;"}, {0x03B1, u"alpha;"}, {0x03B2, u"beta;"},
    {0x03B3, u"gamma;"}, {0x03B4, u"delta;"}, {0x03B5, u"epsilon;"}, {0x03B6, u"zeta;"},
    {0x03B7, u"eta;"}, {0x03B8, u"theta;"}, {0x03B9, u"iota;"}, {0x03BA, u"kappa;"},
    {0x03BB, u"lambda;"}, {0x03BC, u"mu;"}, {0x03BD, u"nu;"}, {0x03BE, u"xi;"},
    {0x03BF, u"omicron;"}, {0x03C0, u"pi;"}, {0x03C1, u"rho;"}, {0x03C2, u"sigmaf;"},
    {0x03C3, u"sigma;"}, {0x03C4, u"tau;"}, {0x03C5, u"upsilon;"}, {0x03C6, u"phi;"},
    {0x03C7, u"chi;"}, {0x03C8, u"psi;"}, {0x03C9, u"omega;"}, {0x03D1, u"thetasym;"},
    {0x03D2, u"upsih;"}, {0x03D6, u"piv;"}, {0x2013, u"ndash;"}, {0x2014, u"mdash;"},
    {0x2022, u"bull;"}, {0x2026, u"hellip;"}, {0x2032, u"prime;"}, {0x2033, u"Prime;"},
    {0x203E, u"oline;"}, {0x2044, u"frasl;"}, {0x2118, u"weierp;"}, {0x2111, u"image;"},
    {0x211C, u"real;"}, {0x2122, u"trade;"}, {0x2135, u"alefsym;"}, {0x2190, u"larr;"},
    {0x2191, u"uarr;"}, {0x2192, u"rarr;"}, {0x2193, u"darr;"}, {0x2194, u"harr;"},
    {0x21B5, u"crarr;"}, {0x21D0, u"lArr;"}, {0x21D1, u"uArr;"}, {0x21D2, u"rArr;"},
    {0x21D3, u"dArr;"}, {0x21D4, u"hArr;"}, {0x2200, u"forall;"}, {0x2202, u"part;"},
    {0x2203, u"exist;"}, {0x2205, u"empty;"}, {0x2207, u"nabla;"}, {0x2208, u"isin;"},
    {0x2209, u"notin;"}, {0x220B, u"ni;"}, {0x220F, u"prod;"}, {0x2211, u"sum;"},
    {0x2212, u"minus;"}, {0x2217, u"lowast;"}, {0x221A, u"radic;"}, {0x221D, u"prop;"},
    {0x221E, u"infin;"}, {0x2220, u"ang;"}, {0x2227, u"and;"}, {0x2228, u"or;"},
    {0x2229, u"cap;"}, {0x222A, u"cup;"}, {0x222B, u"int;"}, {0x2234, u"there4;"},
    {0x223C, u"sim;"}, {0x2245, u"cong;"}, {0x2248, u"asymp;"}, {0x2260, u"ne;"},
    {0x2261, u"equiv;"}, {0x2264, u"le;"}, {0x2265, u"ge;"}, {0x2282, u"sub;"},
    {0x2283, u"sup;"}, {0x2284, u"nsub;"}, {0x2286, u"sube;"}, {0x2287, u"supe;"},
    {0x2295, u"oplus;"}, {0x2297, u"otimes;"}, {0x22A5, u"perp;"}, {0x22C5, u"sdot;"},
    {0x2308, u"lceil;"}, {0x2309, u"rceil;"}, {0x230A, u"lfloor;"}, {0x230B, u"rfloor;"},
    {0x2329, u"lang;"}, {0x232A, u"rang;"}, {0x25CA, u"loz;"}, {0x2660, u"spades;"},
    {0x2663, u"clubs;"}, {0x2665, u"hearts;"}, {0x2666, u"diams;"},
}};

// Spans over the whole arrays, for callers that should not depend on the fixed sizes.
std::span<const EntityEntry> XmlEntityTable() { return g_xmlEntities; }
std::span<const EntityEntry> HtmlEntityTable() { return g_htmlEntities; }

namespace {

// Covers the C0 controls, DEL and the C1 range up to 0x9F.
bool IsControl(char16_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// The three markup characters are always replaced and non-ASCII units only on request. Controls
// are replaced except tab, line feed and carriage return.
bool NeedsReplacing(char16_t c, bool escapeNonAscii) {
  if (c == u'&' || c == u'<' || c == u'>') return true;
  if (escapeNonAscii && c > 0x7F) return true;
  return IsControl(c) && c != u'\t' && c != u'\n' && c != u'\r';
}

// std::to_string yields ASCII digits, and each is widened to one UTF-16 unit, so 233 gives
// "&#233;".
void AppendDecimalReference(std::u16string& out, unsigned value) {
  out += u"&#";
  std::string digits = std::to_string(value);
  out.append(digits.begin(), digits.end());
  out += u';';
}


// The views must have equal length, and each pair of units is compared after folding both with
// platform::AsciiLower.
bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (platform::AsciiLower(a[i]) != platform::AsciiLower(b[i])) return false;
  }
  return true;
}

// The entry whose name stands after the "&" at `p`, or null.
const EntityEntry* MatchName(std::u16string_view text, std::size_t p, std::span<const EntityEntry> table,
                             bool ignoreCase) {
  // Linear scan in table order that returns the first entry that matches.
  for (const EntityEntry& entry : table) {
    std::size_t length = entry.name.size();
    // Stored names end in ";", so the unit at p+length must be that ";", and the size check keeps
    // that index inside the text. For "amp;" this checks text[p+4] and compares text[p+1..p+4].
    if (p + length >= text.size() || text[p + length] != u';') continue;
    std::u16string_view candidate = text.substr(p + 1, length);
    if (ignoreCase ? EqualIgnoringAsciiCase(candidate, entry.name) : candidate == entry.name) return &entry;
  }
  return nullptr;
}

// Returns the value of one digit, or -1. Hex letters in either case count only when hex is set.
int DigitValue(char16_t c, bool hex) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (hex && c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (hex && c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Decodes a numeric reference at `p` into `out`; returns the index after its
// ";", or 0 when there is none.
std::size_t DecodeNumeric(std::u16string_view text, std::size_t p, std::u16string& out,
                          ReplacementRecorder* recorder) {
  // Only a lowercase "x" marks hexadecimal, so "&#X41;" is read as decimal, finds no digits and is
  // rejected.
  if (p + 1 >= text.size() || text[p + 1] != u'#') return 0;
  bool hex = p + 2 < text.size() && text[p + 2] == u'x';
  std::size_t start = p + (hex ? 3 : 2);
  std::uint32_t value = 0;
  std::size_t digits = 0;
  // Reads at most six digits. Up to five are accepted, and reaching six rejects the reference,
  // which also keeps the value far below the uint32 limit. "&#00065;" passes and "&#0000065;"
  // fails.
  while (digits < 6 && start + digits < text.size()) {
    int d = DigitValue(text[start + digits], hex);
    if (d < 0) break;
    value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    ++digits;
  }
  if (digits == 0 || digits == 6) return 0;
  std::size_t end = start + digits;  // must hold the ";"
  if (end >= text.size() || text[end] != u';') return 0;
  // Zero, surrogate values and anything past U+10FFFF are not decoded and stay as written.
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return 0;
  int units = 1;
  // A value above U+FFFF becomes a surrogate pair. For 0x1F600: subtracting 0x10000 gives 0xF600,
  // so the units are 0xD800+0x3D and 0xDC00+0x200.
  if (value > 0xFFFF) {
    value -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (value >> 10));
    out += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    units = 2;
  } else {
    out += static_cast<char16_t>(value);
  }
  // Reports the index of the "&" and the change in length. A pair adds one unit, so "&#x1F600;" (9
  // units becoming 2) reports -7.
  if (recorder) recorder->Replaced(static_cast<int>(p), -static_cast<int>(end - p) + (units - 1));
  return end + 1;
}

// Decodes the reference at `p` into `out`; returns the index after it, or 0.
std::size_t DecodeReference(std::u16string_view text, std::size_t p, std::u16string& out,
                            ReplacementRecorder* recorder) {
  // XML names are tried first and in any case, so "&LT;" decodes. Numeric references come before
  // HTML names, and an exact HTML match is preferred over a case-insensitive one.
  const EntityEntry* entry = MatchName(text, p, g_xmlEntities, true);
  if (!entry) {
    if (std::size_t next = DecodeNumeric(text, p, out, recorder)) return next;
    entry = MatchName(text, p, g_htmlEntities, false);
    if (!entry) entry = MatchName(text, p, g_htmlEntities, true);
    if (!entry) return 0;
  }
  out += entry->code;
  std::size_t length = entry->name.size();
  // Named references report the index of their ";" (p plus the name length) and minus the name
  // length. For example, "&eacute;" at 11 reports 18 and -7.
  if (recorder) recorder->Replaced(static_cast<int>(p + length), -static_cast<int>(length));
  return p + length + 1;
}

}  // namespace

std::u16string EscapeMarkupText(std::u16string_view text, bool escapeNonAscii, ReplacementRecorder* recorder,
                                bool useNamedEntities) {
  // When no unit needs replacing, the input is returned as a single copy and nothing is built.
  std::size_t i = 0;
  while (i < text.size() && !NeedsReplacing(text[i], escapeNonAscii)) ++i;
  if (i == text.size()) return std::u16string(text);

  std::u16string out;
  // This is only a first guess; long references such as "&eacute;" can make the string grow past
  // it.
  out.reserve(2 * text.size());
  std::size_t runStart = 0;
  for (; i < text.size(); ++i) {
    char16_t c = text[i];
    if (!NeedsReplacing(c, escapeNonAscii)) continue;
    out.append(text.substr(runStart, i - runStart));
    // The replaced unit is skipped, since the unchanged run before it has just been copied.
    runStart = i + 1;
    std::size_t before = out.size();
    const EntityEntry* named = nullptr;
    // Names are used only for units above U+007F and are found by linear search on the code. C1
    // controls, surrogate halves and characters without an entry fall through to a decimal
    // reference.
    if (escapeNonAscii && c > 0x7F && useNamedEntities) {
      for (const EntityEntry& entry : g_htmlEntities) {
        if (entry.code == c) {
          named = &entry;
          break;
        }
      }
    }
    if (named) {
      out += u'&';
      out += named->name;
    } else if (c == u'&') {
      out += u"&amp;";
    } else if (c == u'<') {
      out += u"&lt;";
    } else if (c == u'>') {
      out += u"&gt;";
    } else {
      AppendDecimalReference(out, c);
    }
    // The position is the index in the input. The change is the written length minus the one unit
    // replaced, so "&" becoming "&amp;" gives 4.
    if (recorder) recorder->Replaced(static_cast<int>(i), static_cast<int>(out.size() - before) - 1);
  }
  out.append(text.substr(runStart));
  return out;
}

std::u16string DecodeMarkupEntities(std::u16string_view text, ReplacementRecorder* recorder) {
  if (text.empty()) return {};
  std::size_t p = text.find(u'&');
  // Input without any "&" is returned as a plain copy.
  if (p == std::u16string_view::npos) return std::u16string(text);

  std::u16string out;
  out.reserve(text.size());
  std::size_t runStart = 0;
  while (p != std::u16string_view::npos) {
    out.append(text.substr(runStart, p - runStart));
    // The output is never rescanned, so each reference is decoded only once: "&amp;lt;" gives
    // "&lt;".
    if (std::size_t next = DecodeReference(text, p, out, recorder)) {
      runStart = next;
    } else {
      // An "&" that starts no reference is kept, and the search resumes right after it, so in
      // "&&amp;" the second one still decodes.
      out += u'&';
      runStart = p + 1;
    }
    p = text.find(u'&', runStart);
  }
  out.append(text.substr(runStart));
  return out;
}

}  // namespace engine
