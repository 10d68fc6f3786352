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

// Sentence marks and closing brackets: no blank before them.
bool IsMarkWithoutBlank(char c) { return std::string_view("!),.:;?]}").find(c) != std::string_view::npos; }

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

// Text the reader kept as the page wrote it (html_reader.cpp: an entity, a
// character the engine's text cannot hold).
bool IsKeptText(const TTokenItem& item) { return item.Kind == '&' || item.Kind >= 0x80; }

// A no-break space kept as the page wrote it: the blank between the words.
bool IsNoBreakSpace(const TTokenItem& item) {
  return item.Kind == '&' && std::string_view(reinterpret_cast<const char*>(item.Payload()), item.PayloadSize()) == "nbsp;";
}

}  // namespace

// ---- writer ----------------------------------------------------------------

THtmlWriter::THtmlWriter(Context& cx, TStreamObj* stream, HtmlRunState& page)
    : TTextWriter(cx, stream), cx_(cx), page_(page) {
  KindSet.set(kItemQuote);  // quotes move with their words
  KindSet.set(kItemWordTag);  // so do the tags of a word's elements
  KindSet.set(kItemInnerWordTag);
}

namespace {

// A quote item (html_reader.cpp): the quote, its side, the text it stood as.
std::string_view QuoteText(const TTokenItem& item) {
  const std::string_view payload(reinterpret_cast<const char*>(item.Payload()), item.PayloadSize());
  return payload.size() > 2 ? payload.substr(2) : std::string_view("\"");
}

// A tag inside a word (kItemInnerWordTag): where it stood and its text.
struct InnerTag {
  std::size_t offset;
  std::size_t length;
  char before;
  std::string text;
};

// The tags of the word's elements, taken out of its items: those before its
// text, inside it and after it.
struct WordTags {
  std::vector<std::string> before, after;
  std::vector<InnerTag> inner;
};

WordTags TakeWordTags(TTokenItem*& items) {
  WordTags tags;
  for (TTokenItem** link = &items; *link != nullptr;) {
    TTokenItem* item = *link;
    const auto* payload = reinterpret_cast<const char*>(item->Payload());
    if (item->Kind == kItemWordTag) {
      (IsOpeningWordTag(*item) ? tags.before : tags.after).emplace_back(payload, item->PayloadSize());
    } else if (item->Kind == kItemInnerWordTag && item->PayloadSize() >= kInnerTagHeader) {
      tags.inner.push_back({item->Word(0), item->Word(1), payload[4],
                            std::string(payload + kInnerTagHeader, item->PayloadSize() - kInnerTagHeader)});
    } else {
      link = &item->Next;
      continue;
    }
    *link = item->Next;
    FreeTokenItem(item);
  }
  return tags;
}

// Whether the word stands as it was read, so that the tags inside it go back
// to their places: as long as it was, each tag after the character it
// followed (a capital aside).
bool WrittenAsRead(std::string_view word, const std::vector<InnerTag>& inner) {
  for (const InnerTag& tag : inner) {
    if (word.size() != tag.length || tag.offset == 0 || tag.offset >= word.size()) return false;
    const char c = word[tag.offset - 1];
    if (c != tag.before && platform::AsciiLower(c) != platform::AsciiLower(tag.before)) return false;
  }
  return true;
}

// The name of a tag's element in upper case, and whether the tag closes it.
std::string TagElement(std::string_view tag, bool& closing) {
  std::size_t i = 1;
  closing = i < tag.size() && tag[i] == '/';
  if (closing) ++i;
  std::string name;
  for (; i < tag.size() && (platform::IsAsciiLetter(static_cast<unsigned char>(tag[i])) || (tag[i] >= '0' && tag[i] <= '9')); ++i) {
    name += platform::AsciiUpper(tag[i]);
  }
  return name;
}

// How many characters at the start of the word stand as they were read
// where the rest does not: a mark before its first letter (-Datei as -файл),
// when a tag of the word's elements follows it.
std::size_t LeadAsRead(std::string_view word, const std::vector<InnerTag>& inner) {
  if (word.size() < 2 || platform::IsAsciiLetter(static_cast<unsigned char>(word[0])) ||
      static_cast<unsigned char>(word[0]) >= 0x80) {
    return 0;
  }
  for (const InnerTag& tag : inner) {
    if (tag.offset == 1 && tag.before == word[0]) return 1;
  }
  return 0;
}

// The tags around and inside a word whose text no longer stands as it was
// read: those before it, its lead as read with the tags after that, the text,
// the rest after it; an element left with nothing inside is left out, so no
// empty element comes of a split word.
std::string TagsAroundText(const WordTags& tags, std::string_view lead, std::string_view text) {
  struct Piece {
    std::string_view text;
    bool tag;
  };
  std::vector<Piece> out;
  auto add = [&](std::string_view tag) {
    bool closing = false;
    const std::string name = TagElement(tag, closing);
    if (closing && !out.empty() && out.back().tag) {
      bool openedClosing = false;
      if (TagElement(out.back().text, openedClosing) == name && !openedClosing) {
        out.pop_back();
        return;
      }
    }
    out.push_back({tag, true});
  };
  for (const std::string& tag : tags.before) add(tag);
  if (!lead.empty()) {
    out.push_back({lead, false});
    for (const InnerTag& tag : tags.inner) {
      if (tag.offset == lead.size()) add(tag.text);
    }
  }
  out.push_back({text, false});
  for (const InnerTag& tag : tags.inner) {
    if (lead.empty() || tag.offset != lead.size()) add(tag.text);
  }
  for (const std::string& tag : tags.after) add(tag);
  std::string joined;
  for (const Piece& piece : out) joined += piece.text;
  return joined;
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
  const WordTags tags = TakeWordTags(items);
  if (flags & kWordOpensGroup) {
    InGroup = 1;
    WriteStr("<variants:");
  } else if (InGroup && (flags & kWordFirstOfForm)) {
    WriteStr("|");
  } else if ((!word.empty() || !opens.empty() || !tags.before.empty() || !tags.inner.empty()) && !GlueNext && !page_.SpacingWritten) {
    // A mark in quotes („.“) takes the blank its opening quote had.
    const bool noBlank =
        (word.size() == 1 && HtmlNoSpaceBefore(word[0]) && (flags & kWordStandsApart) == 0 && opens.empty()) ||
        (flags & kWordJoinsBefore) != 0;
    if (!noBlank) WriteStr(" ");
  }
  // The page's blank that stood before a word the rules moved away stays
  // out before a mark that takes none ("Hund ." after a moved verb).
  if (blankEnd_ >= 0 && blankEnd_ == GetPos() && Cur > BufStart && opens.empty() && word.size() == 1 &&
      IsMarkWithoutBlank(word[0])) {
    --Cur;
  }
  blankEnd_ = -1;
  page_.SpacingWritten = false;
  GlueNext = word.size() == 1 && HtmlNoSpaceAfter(word[0]) && (flags & kWordStandsApart) == 0 ? 1 : 0;

  WriteStr(opens);
  if (!word.empty()) {
    textInBlock_ = true;
    blankWritten_ = false;
  }

  // Untranslated words are source-language text and keep its letters.
  const bool cyrillic = (flags & kWordUntranslated) ? sn.Source->Is(Language::Russian) : sn.Source->TargetIs(Language::Russian);
  std::size_t nextInner = 0;
  if (tags.inner.empty() || WrittenAsRead(word, tags.inner)) {
    for (const std::string& tag : tags.before) WriteStr(tag);
    std::size_t from = 0;
    for (const InnerTag& tag : tags.inner) {
      WriteStr(PageText(word.substr(from, tag.offset - from), cyrillic, inner, nextInner));
      WriteStr(tag.text);
      from = tag.offset;
    }
    WriteStr(PageText(word.substr(from), cyrillic, inner, nextInner));
    for (const std::string& tag : tags.after) WriteStr(tag);
  } else {
    const std::size_t lead = LeadAsRead(word, tags.inner);
    const std::string leadText = PageText(word.substr(0, lead), cyrillic, inner, nextInner);
    WriteStr(TagsAroundText(tags, leadText, PageText(word.substr(lead), cyrillic, inner, nextInner)));
  }
  WriteStr(closes);
  // Quotes inside the word that its form has no apostrophe for.
  for (; nextInner < inner.size(); ++nextInner) WriteStr(inner[nextInner]);
  if (flags & kWordClosesGroup) {
    WriteStr(">");
    InGroup = 0;
  }
  if (items != nullptr) WriteItems(items);
}

bool THtmlWriter::ClosesWord(const TTokenItem& item) const {
  if (item.Kind == kItemQuote) return text_format::QuoteSide(item) == text_format::kQuoteCloses;
  return item.Kind == kItemWordTag && !IsOpeningWordTag(item);
}

bool THtmlWriter::EnclosesWord(const TTokenItem* items) const {
  bool opens = false, closes = false;
  for (const TTokenItem* item = items; item != nullptr; item = item->Next) {
    if (item->Kind != kItemWordTag) continue;
    (IsOpeningWordTag(*item) ? opens : closes) = true;
  }
  return opens && closes;
}

int THtmlWriter::ElementDepthChange(const TTokenItem* items) const {
  int change = 0;
  for (const TTokenItem* item = items; item != nullptr; item = item->Next) {
    const std::size_t skip = item->Kind == kItemInnerWordTag ? kInnerTagHeader : 0;
    if ((item->Kind != kItemWordTag && item->Kind != kItemInnerWordTag) || item->PayloadSize() <= skip + 1) continue;
    change += item->Payload()[skip + 1] == '/' ? -1 : 1;
  }
  return change;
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
    if (items->Kind == kItemWordTag || items->Kind == kItemInnerWordTag) {
      // The tag of a word that was not written: it stays where it stood.
      const std::size_t skip = items->Kind == kItemInnerWordTag ? kInnerTagHeader : 0;
      if (items->PayloadSize() > skip) WriteBytes(items->Payload() + skip, items->PayloadSize() - skip);
      blankWritten_ = false;
      GlueNext = 1;
      textInBlock_ = true;
      FreeTokenItem(items);
      items = next;
      continue;
    }
    if (IsBlankItem(*items)) {
      // The page's blank beside an inline tag; the next word needs no other.
      if (textInBlock_ && !page_.SpacingWritten && !blankWritten_) {
        WriteBytes(&items->Kind, 1);
        blankEnd_ = GetPos();
      }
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
    } else if (IsKeptText(*items) && !IsNoBreakSpace(*items)) {
      // Text between words: the word after it takes a blank of its own.
      GlueNext = 0;
    } else if (items->Kind == '<' || items->Kind == '"' || items->Kind == '\'' || IsNoBreakSpace(*items)) {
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
