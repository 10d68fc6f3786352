// HTML pages, from a file, a memory block or the clipboard ("HTML Format",
// whose data starts with a small header of byte offsets). The reader hands the
// visible text (and the alternative text of images, the captions of buttons)
// to the text driver; tags, comments, script-like content, URLs and entities it
// cannot convert become text items that come back unchanged at their place.
// Block-level tags end the sentence. A page that turns out to be in another
// language is given back unchanged. The writer is in html_writer.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "module/driver/format_core.h"
#include "module/model/token_items.h"

namespace mireld {

class TStreamObj;
struct Context;

// ---- run state -------------------------------------------------------------

// The input bytes of the character read last, so that markup keeps the bytes
// it was written in (a UTF-8 page stays UTF-8 inside its tags).
struct HtmlRawChar {
  std::uint8_t bytes[8] = {};
  std::uint8_t length = 0;
};

// One character given back to be read again.
struct HtmlPushback {
  bool has = false;
  std::uint8_t c = 0;
  HtmlRawChar raw;
};

// Where a tag of a word's elements stands: before its first character,
// inside it (after `offset` characters of a word of `length`), or after it.
struct HtmlWordTag {
  enum Place : std::uint8_t { Before, Inside, After };
  Place place = Before;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;
};

struct HtmlRunState {
  // How input bytes are read: 0 unknown, 1 Latin-1/ASCII family,
  // 2 Windows-1251, 3 KOI8, 4 Windows-1250, 5 UTF-8, 6 Latin-2.
  std::uint8_t CharsetType = 2;
  // The input is exhausted, ended by a zero byte, refused or given up.
  std::uint8_t InputEnded = 0;
  std::uint8_t MetaWritten = 0;
  std::uint8_t ClipboardMode = 0;
  std::int32_t WordsWritten = 0;
  std::int32_t UntranslatedWords = 0;
  // Clipboard header bookkeeping: the output's header length and the
  // positions found while writing.
  std::int32_t HeaderVersionLength = 0;
  std::int32_t HeaderStart = 0;
  std::int32_t EndHtmlPos = 0;
  std::int32_t StartFragmentPos = 0;
  std::int32_t EndFragmentPos = 0;
  // The page's own blanks or line ends were written after the last word, so
  // the next word needs no blank of its writer's.
  bool SpacingWritten = false;
  // The last character of the page's text was white space: a tag after it
  // gets a blank item before it, so the blank stays outside the tag.
  bool BlankBefore = false;
  // The last character of the page's text, as the text driver got it.
  std::uint8_t TextBefore = ' ';
  // An apostrophe opened a quotation that another one closes.
  bool SingleQuoteOpen = false;

  // Inline tags that open the elements of one word: held until that word's
  // first character, so that they join the word and move with it.
  TTokenItem* WordTagsAhead = nullptr;
  // The tags still to come of the word whose elements were read ahead, in
  // their order: they join the word too.
  std::deque<HtmlWordTag> WordTags;
  // The characters of the word being read so far (letters, dots and a
  // path's slashes), as the text driver got them.
  std::uint16_t WordChars = 0;
  // The word being read began with "/": a path, whose slashes the text
  // driver keeps in it (/proc/PID/stat).
  bool PathWord = false;

  std::deque<std::uint8_t> CharQueue;
  CharSet ValueEnd;
  std::uint8_t ValueQuote = 0;  // the quote of the value being read; 0 unquoted
  bool GivenUp = false;
  HtmlRawChar LastRaw;
  HtmlPushback Pushed;
};

// The item of the page's white space beside an inline tag: its first
// character, written where the page had it instead of the blank the writer
// would put before the next word. An item of one white-space kind and no
// payload.
inline constexpr std::string_view kBlankItem = " ";
inline bool IsBlankItem(const TTokenItem& item) {
  const std::uint8_t k = item.Kind;
  return item.PayloadSize() == 0 && (k == ' ' || k == '\t' || k == '\r' || k == '\n');
}

// A tag of an inline element that holds one word, its whole text as the
// payload: it belongs to the word and moves with it, the opening one written
// before the word's text, the closing one after it.
inline constexpr std::uint8_t kItemWordTag = 6;
inline bool IsOpeningWordTag(const TTokenItem& item) {
  return item.Kind == kItemWordTag && !(item.PayloadSize() > 1 && item.Payload()[1] == '/');
}

// A tag inside a word whose elements split it (<i>Datei</i><b>.deb</b>): it
// moves with the word like a word tag. The payload: the offset and the length
// of the word (16 bits each, little-endian), the word's character before the
// tag, then the tag's text. The writer puts it back at that offset where the
// word is written as it stood, else after the word's text.
inline constexpr std::uint8_t kItemInnerWordTag = 7;
inline constexpr std::size_t kInnerTagHeader = 5;

// The meta tag put into every page.
inline constexpr std::string_view kUtf8MetaTag = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";

// ---- driver and reader -----------------------------------------------------

// 0 on success, 3 when a buffer or the writer cannot be allocated, 7 in
// clipboard mode when the data has no valid header.
std::uint16_t HtmlDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, bool clipboard);

// What the reader is in the middle of: the page's text, the text of an
// attribute value it translates, or only what is queued (the page was
// refused).
enum class HtmlReadMode : std::uint8_t { Text, AttrValue, QueueOnly };

class HtmlReader final : public FormatReader {
 public:
  HtmlReader(Context& cx, bool clipboard);
  ~HtmlReader() override;

  // Between sentences: writes white space and markup as they stood; gives
  // the page up when it is mostly left untranslated.
  bool EndOfInput() override;
  void Finish(bool cancelled, TStreamObj* outStream) override;

  // The run's page state; the writer keeps its counts and positions in it.
  HtmlRunState& State() { return state_; }
  const HtmlRunState& State() const { return state_; }

 protected:
  std::uint8_t NextChar() override;

 private:
  Context& cx_;
  HtmlRunState state_;
  HtmlReadMode mode_ = HtmlReadMode::Text;
};

// One input byte as text of the page's character set (KOI8 becomes
// Windows-1251 for a Russian source).
std::uint8_t HtmlConvertChar(std::uint8_t c, std::uint8_t charsetType, bool russianSource);

// Whether a tag of this name (any case) ends the sentence before it.
bool IsHtmlBlockTag(std::string_view name);

}  // namespace mireld
