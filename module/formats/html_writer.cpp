#include "module/formats/html_writer.h"

#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/formats/html_reader.h"
#include "module/formats/text_format_common.h"
#include "module/model/char_conversion.h"
#include "module/model/word_table.h"
#include "platform/strings/ascii.h"

namespace mireld {

namespace {

bool HtmlNoSpaceBefore(char c) { return std::string_view("\n\r!\"%')+,./:;=?\\]|}").find(c) != std::string_view::npos; }

bool HtmlNoSpaceAfter(char c) { return std::string_view("\n\r(+/=[\\`{|").find(c) != std::string_view::npos; }

bool ItemStarts(const TTokenItem* item, std::string_view prefix, bool ignoreCase) {
  if (prefix.empty() || item->PayloadSize() + 1 < prefix.size()) return false;
  std::string text(1, static_cast<char>(item->Kind));
  text.append(reinterpret_cast<const char*>(item->Payload()), prefix.size() - 1);
  return ignoreCase ? platform::EqualIgnoringAsciiCase(text, prefix) : text == prefix;
}

// Markup after which a run of text begins afresh: a block tag (the reader
// ends a sentence before it) or the opening of a translated attribute value.
// The first word after it gets no blank.
bool TextStartsAfter(const TTokenItem* item) {
  if (item->Kind != '<') return false;
  std::string_view rest(reinterpret_cast<const char*>(item->Payload()), item->PayloadSize());
  if (rest.size() >= 2 && rest.substr(rest.size() - 2) == "=\"") return true;
  if (!rest.empty() && rest[0] == '/') rest.remove_prefix(1);
  std::size_t n = 0;
  while (n < rest.size() &&
         (platform::IsAsciiLetter(static_cast<unsigned char>(rest[n])) || (rest[n] >= '0' && rest[n] <= '9'))) {
    ++n;
  }
  return n > 0 && IsHtmlBlockTag(rest.substr(0, n));
}

}  // namespace

// ---- writer ----------------------------------------------------------------

THtmlWriter::THtmlWriter(Context& cx, TStreamObj* stream, HtmlRunState& page)
    : TTextWriter(cx, stream), cx_(cx), page_(page) {
  KindSet.set(kItemQuote);  // quotes move with their words
  KindSet.set(kItemWordTag);  // so do the tags of an element of one word
}

namespace {

// A quote item (html_reader.cpp): the quote, its side, the text it stood as.
std::string_view QuoteText(const TTokenItem& item) {
  const std::string_view payload(reinterpret_cast<const char*>(item.Payload()), item.PayloadSize());
  return payload.size() > 2 ? payload.substr(2) : std::string_view("\"");
}

// Takes the tags of the word's element out of its items: the opening ones
// into `before`, the closing ones into `after`.
void TakeWordTags(TTokenItem*& items, std::string& before, std::string& after) {
  for (TTokenItem** link = &items; *link != nullptr;) {
    TTokenItem* item = *link;
    if (item->Kind != kItemWordTag) {
      link = &item->Next;
      continue;
    }
    (IsOpeningWordTag(*item) ? before : after).append(reinterpret_cast<const char*>(item->Payload()), item->PayloadSize());
    *link = item->Next;
    FreeTokenItem(item);
  }
}

// The word as the page's UTF-8 text, markup characters as entities; its
// apostrophes stand for the quotes in `inner` from `nextInner` on, as far as
// they go.
std::string PageText(std::string_view word, bool cyrillic, const std::vector<std::string_view>& inner,
                     std::size_t& nextInner) {
  std::string out;
  out.reserve(word.size() * 2);
  for (char c : word) {
    if (c == '\'' && nextInner < inner.size()) {
      out += inner[nextInner++];
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      char16_t u = SingleToWide(c, cyrillic);
      if (u < 0x80) {
        out += static_cast<char>(u);
      } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
      } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
      }
    }
  }
  return out;
}

}  // namespace

void THtmlWriter::WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) {
  Sentence& sn = cx_.sentence;
  ++page_.WordsWritten;
  if (flags & kWordUntranslated) ++page_.UntranslatedWords;

  // Quotes at the word's ends come back before and after its text, whatever
  // the form kept of the apostrophes that stood for them; one inside the word
  // where the form keeps its apostrophe.
  std::string opens = std::move(pendingOpens_), closes;
  pendingOpens_.clear();
  std::vector<std::string_view> inner;
  bool leadTaken = false, trailTaken = false;
  for (TTokenItem* item = items; item != nullptr; item = item->Next) {
    if (item->Kind != kItemQuote) continue;
    const std::uint8_t side = text_format::QuoteSide(*item);
    if (side == text_format::kQuoteOpens) {
      if (!leadTaken && !word.empty() && word.front() == '\'') word.remove_prefix(1);
      leadTaken = true;
      opens += QuoteText(*item);
    } else if (side == text_format::kQuoteCloses) {
      if (!trailTaken && !word.empty() && word.back() == '\'') word.remove_suffix(1);
      trailTaken = true;
      closes += QuoteText(*item);
    } else if (side == text_format::kQuoteNoSide) {
      inner.push_back(QuoteText(*item));
    } else {
      continue;
    }
    text_format::SetQuoteSide(*item, text_format::kQuoteWritten);
  }
  const bool quoted = leadTaken || trailTaken || !inner.empty();
  const bool apostropheOnly = word.empty() && (leadTaken || trailTaken);
  // The text driver may read a quote's apostrophe as a word of its own: an
  // opening one opens the next word; the one after a closing quote is that
  // quote, already written.
  if ((apostropheOnly && closes.empty() && InGroup == 0) || (word == "'" && !quoted && closedQuote_)) {
    pendingOpens_ = std::move(opens);
    closedQuote_ = false;
    if (items != nullptr) WriteItems(items);
    return;
  }
  closedQuote_ = !closes.empty();
  std::string tagsBefore, tagsAfter;
  TakeWordTags(items, tagsBefore, tagsAfter);
  if (flags & kWordOpensGroup) {
    InGroup = 1;
    WriteStr("<variants:");
  } else if (InGroup && (flags & kWordFirstOfForm)) {
    WriteStr("|");
  } else if ((!word.empty() || !opens.empty() || !tagsBefore.empty()) && !GlueNext && !page_.SpacingWritten) {
    const bool noBlank = (word.size() == 1 && HtmlNoSpaceBefore(word[0])) || (word.size() > 1 && word[0] == '-');
    if (!noBlank) WriteStr(" ");
  }
  page_.SpacingWritten = false;
  GlueNext = word.size() == 1 && HtmlNoSpaceAfter(word[0]) ? 1 : 0;

  WriteStr(opens);
  WriteStr(tagsBefore);
  if (!word.empty()) {
    textInBlock_ = true;
    blankWritten_ = false;
  }

  // Untranslated words are source-language text and keep its letters.
  const bool cyrillic = (flags & kWordUntranslated) ? sn.Source->Is(Language::Russian) : sn.Source->TargetIs(Language::Russian);
  std::size_t nextInner = 0;
  WriteStr(PageText(word, cyrillic, inner, nextInner));
  WriteStr(tagsAfter);
  WriteStr(closes);
  // Quotes inside the word that its form has no apostrophe for.
  for (; nextInner < inner.size(); ++nextInner) WriteStr(inner[nextInner]);
  if (flags & kWordClosesGroup) {
    WriteStr(">");
    InGroup = 0;
  }
  if (items != nullptr) WriteItems(items);
}

void THtmlWriter::WriteItems(TTokenItem* items) {
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    if (items->Kind == kItemQuote) {
      // A quote of a word not written: an opening one opens the next word,
      // another stays where it stood.
      const std::uint8_t side = text_format::QuoteSide(*items);
      if (side == text_format::kQuoteOpens) {
        pendingOpens_ += QuoteText(*items);
      } else if (side != text_format::kQuoteWritten) {
        WriteStr(pendingOpens_);
        pendingOpens_.clear();
        WriteStr(QuoteText(*items));
      }
      FreeTokenItem(items);
      items = next;
      continue;
    }
    if (items->Kind == kItemWordTag) {
      // The tag of a word that was not written: it stays where it stood.
      WriteBytes(items->Payload(), items->PayloadSize());
      blankWritten_ = false;
      GlueNext = 1;
      textInBlock_ = true;
      FreeTokenItem(items);
      items = next;
      continue;
    }
    if (IsBlankItem(*items)) {
      // The page's blank beside an inline tag; the next word needs no other.
      if (textInBlock_ && !page_.SpacingWritten && !blankWritten_) WriteBytes(&items->Kind, 1);
      blankWritten_ = true;
      GlueNext = 1;
      FreeTokenItem(items);
      items = next;
      continue;
    }
    if (page_.ClipboardMode != 0 && ItemStarts(items, "<!--EndFragment-->", false))
      page_.EndFragmentPos = GetPos();
    WriteBytes(&items->Kind, 1);
    WriteBytes(items->Payload(), items->PayloadSize());
    blankWritten_ = false;
    if (TextStartsAfter(items)) {
      GlueNext = 1;
      textInBlock_ = false;
    } else if (items->Kind == '<' || items->Kind == '"' || items->Kind == '\'') {
      // Around an inline tag (or the rest of one after a translated value)
      // the page's own blanks (blank items) stand.
      GlueNext = 1;
      textInBlock_ = true;
    }
    if (page_.ClipboardMode != 0) {
      if (ItemStarts(items, "</html>", true)) page_.EndHtmlPos = GetPos();
      if (ItemStarts(items, "<!--StartFragment-->", false)) page_.StartFragmentPos = GetPos();
    }
    FreeTokenItem(items);
    items = next;
  }
}

}  // namespace mireld
