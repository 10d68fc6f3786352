// Fix-ups of an HTML page held as UTF-16 text: declare UTF-8 as its
// character set, give it a base address, find frame tags outside comments.
// Nothing parses the page: fixed marks are searched in a copy with A-Z
// lower-cased (same length, so positions carry over) and text is inserted or
// replaced in the page itself.
#pragma once

#include <string>
#include <string_view>

namespace engine {

extern const std::u16string g_baseTagStart;         // "<base"
extern const std::u16string g_hrefAttributeStart;   // "href=\""

// Makes a page with html, head and body declare UTF-8: every charset value in
// its head becomes "UTF-8" and a meta line follows the head start tag. A page
// without "<html" (or written out by a script "write('<html"), or with a
// head but no body, stays as it is; a page without a head gets one.
// `previousCharset`, when empty, receives the first charset value found.
void ForceUtf8Charset(std::u16string& page, std::u16string& previousCharset);

// Drops one double quote at either end of a text of two or more characters.
std::u16string StripDoubleQuotes(std::u16string_view text);

// Position of the next "<frame" at or after `from`, or -1. When a comment
// that starts before it is still open there, gives the position of that
// comment's "-->" instead and sets `inComment`.
int FindFrameTag(std::u16string_view text, int from, bool& inComment);

// The page address, percent-decoded and with "http://" in front unless it has
// it, cut after its last "/" when `separator` occurs at or after that "/".
std::u16string GetBaseUrl(std::u16string_view pageUrl, char separator);

// The href value of the page's first base tag, or empty. Without `keepCase`
// the marks match in any case and the value comes back lower-cased.
std::u16string GetBaseHref(std::u16string page, bool keepCase);

// Gives a page without a base tag one made from `pageUrl` and returns the
// base address in effect (the page's own when it has one).
std::u16string AddBaseHref(std::u16string& page, std::u16string_view pageUrl);

}  // namespace engine
