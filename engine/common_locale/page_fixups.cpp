/*
 * Applies the page fix-ups by searching a lower-cased copy of the page, made once per call, and
 * editing the caller's page at the positions found. Those positions hold in the page only until
 * its first edit, so ForceUtf8Charset carries the drift in `offset` and AddBaseHref inserts at
 * most once.
 */
#include "engine/common_locale/page_fixups.h"

#include <cstddef>

#include "engine/common/markup_entities.h"
#include "engine/common/string_utilities.h"
#include "engine/common_locale/url_encoding.h"

namespace engine {

const std::u16string g_baseTagStart = u"<base";
const std::u16string g_hrefAttributeStart = u"href=\"";

namespace {

constexpr std::size_t kNone = std::u16string::npos;

constexpr std::u16string_view kMetaLine = u"<meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\">\n";
constexpr std::u16string_view kHeadBlock =
    u"<head><meta content=\"text/html; charset=UTF-8\" http-equiv=\"Content-Type\"></head>\n";
constexpr std::u16string_view kCharsetMark = u"charset=";

std::u16string LowerCopy(std::u16string_view page) {
  std::u16string lower(page);
  MakeLowerWide(lower);
  return lower;
}

bool EndsCharsetValue(char16_t c) { return c == u' ' || c == u'"' || c == u'\'' || c == u'>' || c == 0; }

// The base address goes inside a double-quoted attribute: a quote or markup in
// it must not end the attribute or the tag.
std::u16string EscapeAttributeValue(std::u16string_view value) {
  std::u16string escaped;
  for (char16_t c : EscapeMarkupText(value, false, nullptr, false)) {
    // Markup is escaped first, so the '&' of each &quot; added here is not escaped again.
    if (c == u'"') {
      escaped += u"&quot;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

void ForceUtf8Charset(std::u16string& page, std::u16string& previousCharset) {
  const std::u16string lower = LowerCopy(page);
  const std::size_t html = lower.find(u"<html");
  // Without '<html' nothing changes; the script check below applies only when '<html' starts at
  // index 10 or later, so 'write('<html' at index 7 is handled as a page.
  if (html == kNone) return;
  // A page that a script writes out is not the page itself.
  if (html >= 10 && lower.compare(html - 7, 7, u"write('") == 0) return;

  const std::size_t head = lower.find(u"<head", html);
  if (head == kNone) {
    // The head block goes right after the first '<html>' without attributes, else at the page
    // start.
    const std::size_t afterHtml = lower.find(u"<html>");
    page.insert(afterHtml == kNone ? 0 : afterHtml + 6, kHeadBlock);
    return;
  }
  const std::size_t body = lower.find(u"<body", head);
  if (body == kNone) return;

  const std::u16string_view headPart = std::u16string_view(lower).substr(0, body);
  std::ptrdiff_t offset = 0;  // how far the page has moved against the copy
  std::size_t from = head;
  // The next search starts after the value just replaced: a value holding
  // "charset=" itself must not be found again inside text already rewritten.
  for (std::size_t mark; (mark = headPart.find(kCharsetMark, from)) != kNone;) {
    std::size_t start = mark + kCharsetMark.size();
    if (start < body && (lower[start] == u'"' || lower[start] == u'\'')) ++start;
    std::size_t end = start;
    if (start < body) {
      // The value takes at least one unit even when that unit would end it: in charset="" the
      // closing quote becomes the value and is replaced.
      end = start + 1;
      while (end < body && !EndsCharsetValue(lower[end])) ++end;
    }
    const std::size_t at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(start) + offset);
    if (previousCharset.empty()) previousCharset = StripDoubleQuotes(std::u16string_view(page).substr(at, end - start));
    page.replace(at, end - start, u"UTF-8");
    // 'windows-1251' (12 units) becoming 'UTF-8' (5 units) moves later text back by 7.
    offset += 5 - static_cast<std::ptrdiff_t>(end - start);
    // `end` is a copy index, the space headPart is searched in.
    from = end;
  }

  // Nothing before the head start tag has moved, so its position holds in the page.
  const std::size_t tagEnd = page.find(u'>', head + 5);
  if (tagEnd != kNone) page.insert(tagEnd + 1, kMetaLine);
}

std::u16string StripDoubleQuotes(std::u16string_view text) {
  if (text.size() < 2) return std::u16string(text);
  if (text.front() == u'"') text.remove_prefix(1);
  if (!text.empty() && text.back() == u'"') text.remove_suffix(1);
  return std::u16string(text);
}

int FindFrameTag(std::u16string_view text, int from, bool& inComment) {
  inComment = false;
  if (from < 0) return -1;
  const std::size_t frame = text.find(u"<frame", static_cast<std::size_t>(from));
  if (frame == kNone) return -1;
  // The last comment start at or before the tag; the tag is inside it when that comment's first
  // '-->' comes after the tag, and an unclosed comment does not count.
  const std::size_t comment = text.rfind(u"<!--", frame);
  if (comment == kNone) return static_cast<int>(frame);
  const std::size_t commentEnd = text.find(u"-->", comment);
  if (commentEnd != kNone && commentEnd > frame) {
    inComment = true;
    return static_cast<int>(commentEnd);
  }
  return static_cast<int>(frame);
}

std::u16string GetBaseUrl(std::u16string_view pageUrl, char separator) {
  static const std::u16string g_httpScheme = u"http://";
  std::u16string url = UrlDecodeW(pageUrl);
  if (!EqualNoCaseNW(url, g_httpScheme, 7)) url.insert(0, g_httpScheme);
  const std::size_t lastSlash = url.rfind(u'/');
  // Through signed char, bytes 0x80 to 0xFF become U+FF80 to U+FFFF.
  const auto sep = static_cast<char16_t>(static_cast<signed char>(separator));
  if (lastSlash != kNone && lastSlash != 6 && url.find(sep, lastSlash) != kNone) url.resize(lastSlash + 1);
  return url;
}

std::u16string GetBaseHref(std::u16string page, bool keepCase) {
  if (!keepCase) MakeLowerWide(page);
  const std::size_t tag = page.find(g_baseTagStart);
  if (tag == kNone) return {};
  const std::size_t from = tag + g_baseTagStart.size();
  const std::size_t tagEnd = page.find(u'>', from);
  const std::size_t href = page.find(g_hrefAttributeStart, from);
  if (tagEnd == kNone || href == kNone || href > tagEnd) return {};
  const std::size_t start = href + g_hrefAttributeStart.size();
  std::size_t end = page.find(u'"', start);
  // With no closing quote inside the tag the value runs to '>'; a backslash just before the quote
  // is dropped.
  if (end == kNone || tagEnd < end) {
    end = tagEnd;
  } else if (end > start && page[end - 1] == u'\\') {
    --end;
  }
  return page.substr(start, end - start);
}

std::u16string AddBaseHref(std::u16string& page, std::u16string_view pageUrl) {
  const std::u16string lower = LowerCopy(page);
  // Passing the lower-cased copy with keepCase lets the marks match any case and returns an
  // existing address lower-cased.
  std::u16string existing = GetBaseHref(lower, true);
  if (!existing.empty()) return existing;

  std::u16string base = GetBaseUrl(pageUrl, '?');
  const std::u16string baseTag = u"<base href=\"" + EscapeAttributeValue(base) + u"\">\n";

  const std::size_t head = lower.find(u"<head");
  const std::size_t headEnd = lower.find(u"</head>", head == kNone ? 0 : head);
  const std::size_t body = lower.find(u"<body", headEnd == kNone ? 0 : headEnd);
  // No head, or a body before it: a new head goes before the body or at the start. The body search
  // starts at '</head>', so a body before a closed head is not seen.
  if (head == kNone || (body != kNone && body < head)) {
    page.insert(body == kNone ? 0 : body, u"<head>\n" + baseTag + u"</head>\n");
  } else if (headEnd != kNone) {
    // The tag goes before the first '<link' in the whole page, else before '</head>'; a head never
    // closed gets none, yet the address is still returned.
    const std::size_t link = lower.find(u"<link");
    page.insert(link == kNone ? headEnd : link, baseTag);
  }
  return base;
}

}  // namespace engine
