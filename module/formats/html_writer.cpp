#include "module/formats/html_writer.h"

#include <string>

#include "module/driver/context.h"
#include "module/formats/html_reader.h"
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

THtmlWriter::THtmlWriter(Context& cx, TStreamObj* stream, THtmlRunState& page)
    : TTextWriter(cx, stream), cx_(cx), page_(page) {}

void THtmlWriter::WriteWord(std::string_view word, TTokenItem* items, std::uint16_t flags) {
  Sentence& sn = cx_.sentence;
  ++page_.WordsWritten;
  if (flags & kWordUntranslated) ++page_.UntranslatedWords;
  if (flags & kWordOpensGroup) {
    InGroup = 1;
    WriteStr("<variants:");
  } else if (InGroup && (flags & kWordFirstOfForm)) {
    WriteStr("|");
  } else if (!word.empty() && !GlueNext && !page_.SpacingWritten) {
    const bool noBlank = (word.size() == 1 && HtmlNoSpaceBefore(word[0])) || (word.size() > 1 && word[0] == '-');
    if (!noBlank) WriteStr(" ");
  }
  page_.SpacingWritten = false;
  GlueNext = word.size() == 1 && HtmlNoSpaceAfter(word[0]) ? 1 : 0;
  if (!word.empty()) {
    textInBlock_ = true;
    blankWritten_ = false;
  }

  // Untranslated words are source-language text and keep its letters.
  const bool cyrillic = (flags & kWordUntranslated) ? sn.Source->Is(Language::Russian) : sn.Source->TargetIs(Language::Russian);
  std::string out;
  out.reserve(word.size() * 2);
  for (char c : word) {
    if (c == '&') {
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
  WriteStr(out);
  if (flags & kWordClosesGroup) {
    WriteStr(">");
    InGroup = 0;
  }
  if (items != nullptr) WriteItems(items);
}

void THtmlWriter::WriteItems(TTokenItem* items) {
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    if (items->Kind == kBlankItem[0] && items->PayloadSize() == 0) {
      // The page's blank beside an inline tag; the next word needs no other.
      if (textInBlock_ && !page_.SpacingWritten && !blankWritten_) WriteBytes(kBlankItem.data(), 1);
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
    } else if (items->Kind == '<') {
      // Around an inline tag the page's own blanks (blank items) stand.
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
