// The engine's markup helpers on text from outside: character references
// decoded and escaped, elements found from any position, web pages given a
// UTF-8 charset and a base address, frame tags searched, URLs decoded.
// Input: one byte of flags, then the text.
#include <cstdint>
#include <string>

#include "engine/common/markup_elements.h"
#include "engine/common/markup_entities.h"
#include "engine/common_locale/markup_builders.h"
#include "engine/common_locale/page_fixups.h"
#include "engine/common_locale/url_encoding.h"
#include "fuzz/fuzz_support.h"

namespace {

// Follows every element of one name through the text, as the readers do.
void WalkElements(const std::u16string& text, std::u16string_view tag) {
  std::int32_t position = 0;
  while (position >= 0 && static_cast<std::size_t>(position) <= text.size()) {
    const std::int32_t before = position;
    (void)engine::GetXmlElementTextFrom(text, tag, position);
    if (position >= 0 && position <= before) tavmor_fuzz::Fail("an element search did not move on");
  }
  (void)engine::GetXmlElementTexts(text, tag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t flags = tavmor_fuzz::TakeByte(data, size);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = tavmor_fuzz::TextOf(data, size);

  (void)engine::DecodeMarkupEntities(text, nullptr);
  (void)engine::EscapeMarkupText(text, (flags & 1) != 0, nullptr, (flags & 2) != 0);
  (void)engine::EncodeCharacterReferences(text, nullptr, (flags & 2) != 0);
  (void)engine::MakeMarkupName(text);
  WalkElements(text, u"Translation");
  WalkElements(text, u"a");
  std::int32_t position = 0;
  (void)engine::GetXmlElementTextFromA(bytes, "Sentence", position);
  (void)engine::GetXmlElementTextsA(bytes, "D");

  std::u16string page = text;
  std::u16string previousCharset;
  engine::ForceUtf8Charset(page, previousCharset);
  page = text;
  (void)engine::AddBaseHref(page, text.substr(0, 64));
  (void)engine::GetBaseHref(text, (flags & 4) != 0);
  (void)engine::GetBaseUrl(text, static_cast<char>(flags));
  bool inComment = false;
  for (int from = 0; from >= 0;) {
    const int at = engine::FindFrameTag(text, from, inComment);
    if (at >= static_cast<int>(text.size())) tavmor_fuzz::Fail("a frame tag found past the text");
    from = at < 0 ? -1 : at + 1;
  }

  // Percent-encoding gives back exactly what it was given.
  if (engine::UrlDecode(engine::UrlEncode(bytes)) != bytes) tavmor_fuzz::Fail("URL encoding does not come back");
  (void)engine::UrlDecodeW(text);
  (void)engine::UrlEncodeW(text);
  return 0;
}
