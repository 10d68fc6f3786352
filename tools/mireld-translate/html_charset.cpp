/*
 * Finds the character set an HTML page declares and prepares the page for the module, then cleans
 * up its output. PrepareHtmlPage strips a byte-order mark, refuses binary or invalid UTF-8 bytes,
 * and inserts an http-equiv declaration where none is found. It records where that declaration
 * went in a fragment, and FinishHtmlPage later takes it out of the module's output at that offset.
 * All tag matching works on an ASCII lower-cased copy, so positions in the copy equal positions in
 * the original bytes.
 */
#include "tools/mireld-translate/html_charset.h"

#include "platform/strings/ascii.h"
#include "tools/mireld-translate/input_text.h"

namespace translate_cli {

namespace {

std::string Lower(std::string_view s) { return platform::AsciiLowered(std::string(s)); }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// The position after the '>' of the first tag `name` ("<head", ...), npos
// when there is none. "<header" is not "<head".
std::size_t AfterTag(const std::string& lower, std::string_view name) {
  // Each hit must be followed by a blank or '>' to count: for "<header><head id=h>" the first hit
  // is followed by 'e' and skipped, and the second ends at the ">" after "id=h". A name that ends
  // the string is never taken.
  for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
    const std::size_t next = at + name.size();
    if (next < lower.size() && (IsSpace(lower[next]) || lower[next] == '>')) {
      const std::size_t gt = lower.find('>', next);
      // A tag name with no closing '>' anywhere after it gives npos, as if the tag were absent.
      return gt == std::string::npos ? std::string::npos : gt + 1;
    }
  }
  return std::string::npos;
}

// The value of "charset=" in a lower-cased tag, empty when it has none.
std::string CharsetIn(std::string_view tag) {
  // Only the first "charset" in the tag is looked at, so "content='text/html;charset=koi8-r'"
  // yields "koi8-r" through the '=' and the quote that are skipped.
  const std::size_t at = tag.find("charset");
  if (at == std::string_view::npos) return {};
  std::size_t i = at + 7;
  while (i < tag.size() && IsSpace(tag[i])) ++i;
  if (i >= tag.size() || tag[i] != '=') return {};
  ++i;
  while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '"' || tag[i] == '\'')) ++i;
  std::string name;
  for (; i < tag.size(); ++i) {
    const char c = tag[i];
    // Characters outside this set end the name; a closing quote or ';' stops it, and an upper-case
    // letter would too, which is why callers pass a lower-cased tag.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
    if (!ok) break;
    name += c;
  }
  return name;
}

}  // namespace

HtmlCharset FindHtmlCharset(std::string_view page) {
  const std::string lower = Lower(page);
  HtmlCharset html5;
  std::size_t pos = 0;
  // `pos` moves past each comment or tag, so a '<' inside a comment is never taken for a tag.
  for (std::size_t lt = lower.find('<'); lt != std::string::npos; lt = lower.find('<', pos)) {
    if (lower.compare(lt, 4, "<!--") == 0) {
      const std::size_t end = lower.find("-->", lt + 4);
      // An unclosed comment ends the search; whatever follows it is treated as commented out.
      if (end == std::string::npos) break;
      pos = end + 3;
      continue;
    }
    pos = lt + 1;
    if (lower.compare(lt, 5, "<meta") != 0 || lt + 5 >= lower.size()) continue;
    const char after = lower[lt + 5];
    // Requires a blank, '/' or '>' after "<meta", so "<metadata charset=x>" is not read as a
    // declaration.
    if (!IsSpace(after) && after != '/' && after != '>') continue;
    std::size_t gt = lower.find('>', lt);
    // A tag cut off by the end of the page runs to the end, so its charset is still read.
    if (gt == std::string::npos) gt = lower.size();
    // The search goes on after the tag, so each byte is looked at once.
    pos = gt;
    const std::string_view tag = std::string_view(lower).substr(lt, gt - lt);
    const std::string name = CharsetIn(tag);
    if (name.empty()) continue;
    const bool http_equiv = tag.find("http-equiv") != std::string_view::npos;
    // The first http-equiv Content-Type declaration wins at once, even after an earlier <meta
    // charset>; an http-equiv tag of another kind is ignored.
    if (http_equiv && tag.find("content-type") != std::string_view::npos) return {true, name};
    if (!http_equiv && html5.name.empty()) html5.name = name;
  }
  return html5;
}

bool IsUtf8CharsetName(std::string_view name) {
  const std::string n = Lower(name);
  return n == "utf-8" || n == "utf8" || n == "unicode-1-1-utf-8" || n == "unicode-2-0-utf-8" ||
         n == "x-unicode-2-0-utf-8";
}

std::size_t DeclarationPlace(std::string_view page) {
  const std::string lower = Lower(page);
  // Falls through the places in order of preference; a page with none of them gets the declaration
  // at offset 0.
  if (std::size_t at = AfterTag(lower, "<head"); at != std::string::npos) return at;
  if (std::size_t at = AfterTag(lower, "<html"); at != std::string::npos) return at;
  std::size_t i = 0;
  while (i < lower.size() && IsSpace(lower[i])) ++i;
  // compare clamps the length, so a page shorter than nine bytes after its blanks simply fails the
  // match.
  if (lower.compare(i, 9, "<!doctype") == 0) {
    const std::size_t gt = lower.find('>', i);
    if (gt != std::string::npos) return gt + 1;
  }
  return 0;
}

std::string CharsetDeclaration(std::string_view name) {
  return "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + std::string(name) + "\">";
}

std::optional<std::string> PrepareHtmlPage(std::string bytes, HtmlPage& page) {
  StripUtf8Bom(bytes);
  // The binary check runs first, also dropping one trailing ^Z, so the charset search and the
  // UTF-8 check never see a NUL.
  if (Refusal r = RefuseBinaryBytes(bytes)) return r;
  const HtmlCharset cs = FindHtmlCharset(bytes);
  // An undeclared page is treated as UTF-8, the reading the inserted declaration will force on the
  // module.
  page.charset = cs.name.empty() ? "utf-8" : cs.name;
  if (IsUtf8CharsetName(page.charset)) {
    if (Refusal r = RefuseInvalidUtf8(bytes)) {
      // The hint only makes sense when the module was not already told the charset; an http-equiv
      // page that fails as UTF-8 gets the bare reason.
      if (!cs.declared_for_module) *r += ", or declare the page's character set in a <meta> tag";
      return r;
    }
  }
  if (!cs.declared_for_module) {
    const std::size_t at = DeclarationPlace(bytes);
    const std::string lower = Lower(bytes);
    // At <head> or <body> the module writes a declaration of its own.
    if (cs.name.empty() && AfterTag(lower, "<head") == std::string::npos &&
        AfterTag(lower, "<body") == std::string::npos) {
      // The offset is the place before insertion, which is where the declaration itself begins in
      // the bytes given to the module.
      page.own_declaration = at;
    }
    // The declaration carries page.charset, so a page with only <meta charset="koi8-r"> is
    // declared as koi8-r, not as UTF-8.
    bytes.insert(at, CharsetDeclaration(page.charset));
  }
  page.bytes = std::move(bytes);
  return std::nullopt;
}

std::optional<std::string> FinishHtmlPage(const HtmlPage& page, std::string& output) {
  constexpr std::string_view kUnreadable = "Unacceptable character set</B>";
  // Trailing blanks and line ends are ignored, so "...</B>\n" still counts as ending with the
  // message.
  const std::size_t end = output.find_last_not_of(" \t\r\n");
  const std::string_view kept = std::string_view(output).substr(0, end == std::string::npos ? 0 : end + 1);
  // A page that itself contains the message text is not refused, since the output may then be just
  // its translation.
  if (kept.ends_with(kUnreadable) && page.bytes.find(kUnreadable) == std::string::npos) {
    return "the page's character set \"" + page.charset + "\" is not one the translator reads; save the page as UTF-8";
  }
  // The text before the declaration is markup, copied as it was but for the
  // page's language named in its <html> tag, so the declaration is the first
  // after the place it was put.
  const std::string own = CharsetDeclaration("utf-8");
  // The search starts at the recorded offset and takes the first exact copy of the UTF-8
  // declaration; nothing is erased when no own declaration was placed or none is found.
  const std::size_t at = page.own_declaration == std::string::npos ? page.own_declaration
                                                                    : output.find(own, page.own_declaration);
  if (at != std::string::npos) output.erase(at, own.size());
  return std::nullopt;
}

}  // namespace translate_cli
